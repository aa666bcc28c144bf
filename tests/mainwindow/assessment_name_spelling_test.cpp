// The assessment's name is checked for spelling as it is typed.

#include "MainWindowTestSupport.h"
#include "TestSpellChecker.h"

#include "mainwindow/grading/TOcenaForm.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace werdana;

// A misspelt word in the name field is underlined, and the underline clears once the text is spelt
// correctly.
TEST(AssessmentNameSpelling, AMisspeltNameIsUnderlined)
{
    TestApp();
    TestSpellChecker checker;
    // Without the Polish dictionary the spelling cannot be judged, so the test is skipped on such
    // a machine rather than failed.
    if (!checker.ready())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    TOcenaForm form(nullptr);
    form.show();
    // The field is looked up by its object name, so renaming that widget in the form makes this
    // lookup return null and the test stop.
    auto *name = form.findChild<QLineEdit *>(QStringLiteral("NazwaOceny"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("Ocena końcoworoczna wspułpracy"));
    EXPECT_TRUE(ShowsSpellingUnderline(*name));
    name->setText(QStringLiteral("Ocena śródroczna"));
    EXPECT_FALSE(ShowsSpellingUnderline(*name));
}
