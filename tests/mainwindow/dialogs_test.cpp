/*
 * Tests three dialogs without running them: each is driven by calling accept() directly, and
 * result() tells whether validation let it close. TOcenaForm requires a name and, when given a
 * stage list, a chosen stage; without a list it shows the stage read-only. TWybierzSkaleOcen
 * requires a chosen scale and preselects a lone one. TPowiazaniaForm shows one combo box per
 * element, preselects each element's current key, and returns the chosen keys in element order.
 * Refused accepts are recorded by MessageRecorder instead of being shown.
 */
#include "MainWindowTestSupport.h"
#include "group_fixture.h"

#include "group/GroupDocument.h"
#include "group/GroupOperations.h"

#include "mainwindow/grading/TOcenaForm.h"
#include "mainwindow/certificate/TPowiazaniaForm.h"
#include "mainwindow/grading/TWybierzSkaleOcen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace werdana;
using namespace group_fixture;

namespace {

class DialogsTest : public ::testing::Test
{
protected:
    MainWindowEnv app;
    MessageRecorder messages;
};

} // namespace

TEST_F(DialogsTest, AssessmentDialogNeedsANameAndInCreationAStage)
{
    TList<TEtapKsztal> stages;
    // The stage numbers 4 and 7 differ from the box positions, which shows that stage() returns
    // the picked stage's own number: index 1 gives 7.
    stages.push_back(std::make_unique<TEtapKsztal>(4, w("klasa I")));
    stages.push_back(std::make_unique<TEtapKsztal>(7, w("klasa II")));
    TOcenaForm form(&stages);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ocena"));
    ASSERT_NE(form.stageBox(), nullptr);
    EXPECT_EQ(form.stageBox()->objectName(), QStringLiteral("EtapCB"));
    EXPECT_EQ(form.stageBox()->count(), 2);

    // The empty name is checked before the stage, each failure leaving the dialog rejected with
    // its own message. The accepted name comes back trimmed.
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Należy podać nazwę oceny."));
    form.nameEdit()->setText(QStringLiteral("  Ocena roczna "));
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Należy wybrać etap kształcenia."));
    EXPECT_EQ(messages.shown.last().caption, QStringLiteral("Informacja"));
    form.stageBox()->setCurrentIndex(1);
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.assessmentName(), QStringLiteral("Ocena roczna"));
    EXPECT_EQ(form.stage(), 7);
    EXPECT_EQ(form.stageName(), QStringLiteral("klasa II"));

    // Without a stage list there is no combo box, and the stage set by the caller is shown
    // read-only and accepted unchanged.
    TOcenaForm edit(nullptr);
    edit.setAssessmentName(QStringLiteral("Śródroczna"));
    edit.setStageName(QStringLiteral("klasa III"));
    EXPECT_EQ(edit.stageBox(), nullptr);
    EXPECT_TRUE(edit.stageEdit()->isReadOnly());
    edit.accept();
    EXPECT_EQ(edit.result(), QDialog::Accepted);
    EXPECT_EQ(edit.stageName(), QStringLiteral("klasa III"));
}

TEST_F(DialogsTest, ScaleDialogNeedsAChoiceAndOffersASingleScaleAtOnce)
{
    TList<TSkalaOcen> scales;
    scales.push_back(makeScale(2, "opisowa", {"słabo", "dobrze"}));
    scales.push_back(makeScale(5, "punktowa", {"1", "2"}));
    TWybierzSkaleOcen dialog(scales);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Skala ocen"));
    // With two scales nothing is preselected, so accepting at once is refused.
    EXPECT_EQ(dialog.chosenScale(), nullptr);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Należy wybrać skalę ocen."));
    dialog.scaleBox()->setCurrentIndex(1);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenScale(), scales[1].get());

    scales.pop_back();
    // With a single scale that scale is chosen as soon as the dialog is built.
    TWybierzSkaleOcen single(scales);
    EXPECT_EQ(single.chosenScale(), scales[0].get());
}

TEST_F(DialogsTest, LinkDialogShowsOneRowPerTopLevelElementAndWritesTheKeys)
{
    TList<TOcenaElementSch> elements;
    elements.push_back(makeElement(1, "Kompetencje edukacji"));
    elements.back()->section = "obow_edukacyjne";
    // Names with "&&" and "&" check that the row labels keep the names exactly as given.
    elements.push_back(makeElement(2, "Zachowanie && kultura"));
    elements.back()->section = "nieznane";
    elements.push_back(makeElement(3, "Koła &zainteresowań"));
    elements.back()->section = "dod_edukacyjne";

    TPowiazaniaForm form(elements);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Powiązanie pól świadectw"));
    ASSERT_EQ(form.rowCount(), 3);
    QComboBox *first = form.sectionBox(0);
    // Six items, the first empty. Each element's stored key selects its item, so obow_edukacyjne
    // preselects index 2.
    ASSERT_EQ(first->count(), 6);
    EXPECT_EQ(first->itemText(0), QString());
    EXPECT_EQ(first->itemText(2), QStringLiteral("obowiązkowe zajęcia edukacyjne"));
    EXPECT_EQ(first->currentIndex(), 2);
    // A key that matches no item leaves the box with no selection. Each row's label is the buddy
    // of its combo box.
    EXPECT_EQ(form.sectionBox(1)->currentIndex(), -1) << "an unknown link selects nothing";
    EXPECT_EQ(form.elementLabel(1)->buddy(), form.sectionBox(1));
    // The rows are captioned with the names as they stand, and nothing else.
    const QStringList names{QStringLiteral("Kompetencje edukacji"), QStringLiteral("Zachowanie && kultura"),
        QStringLiteral("Koła &zainteresowań")};
    QStringList captions;
    for (const QLabel *label : form.findChildren<QLabel *>())
        captions << label->text();
    captions.sort();
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(captions, sorted);

    // Choosing the empty item yields an empty key, and untouched rows keep their original key.
    form.sectionBox(0)->setCurrentIndex(0);   // the empty item clears
    form.sectionBox(1)->setCurrentIndex(1);   // zachowanie
    EXPECT_EQ(form.links(), (std::vector<std::string>{"", "zachowanie", "dod_edukacyjne"}));

    std::vector<std::string> links{"x"};
    // An empty element list returns false without opening a dialog, and the caller's links stay
    // exactly as they were.
    EXPECT_FALSE(TPowiazaniaForm::Run(TList<TOcenaElementSch>(), links, nullptr)) << "no elements, no dialog";
    EXPECT_EQ(links, std::vector<std::string>{"x"});
}
