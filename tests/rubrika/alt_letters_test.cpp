// No two controls a window of the scheme editor shows at once answer the
// same Alt letter: the editor with a scheme open (menu bar included), its
// help and about windows, and the expression dialog.

#include "AltLetters.h"
#include "RubrikaTestSupport.h"
#include "TempEnv.h"

#include "rubrika/ui/EditorForm.h"
#include "schemes/Scheme.h"
#include "widgets/ExpressionDialog.h"

#include <gtest/gtest.h>

using namespace werdana;

TEST(RubrikaAltLetters, EveryWindow)
{
    TestApp();
    TempEnv env;
    const QString path = env.file(QStringLiteral("schemat.smt"));
    SaveSchemeFile(*SampleScheme(), path);
    TEdytorSchematowForm form;
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(form.openFile(path));

    QStringList opened;
    QStringList shared = alt_letters::SharedAltLetters(&form);
    shared += alt_letters::SharedAltLettersOfWindowsOpenedBy([&] { form.showHelp(); }, &opened);
    shared += alt_letters::SharedAltLettersOfWindowsOpenedBy([&] { form.showAbout(); }, &opened);

    const auto scheme = SampleScheme();
    TWyrazenieOceniajace expression(&scheme->stages, QString(), scheme->scales[0].get(), &form);
    expression.show();
    shared += alt_letters::SharedAltLetters(&expression, QStringLiteral("TWyrazenieOceniajace"));

    EXPECT_EQ(opened, (QStringList{"werdana::THelpWindow", "werdana::TAboutForm"}));
    EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
}
