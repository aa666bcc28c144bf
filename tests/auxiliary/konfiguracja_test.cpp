/*
 * Tests the settings dialog TKonfiguracjaForm through its tabs: what it shows from Cfg(), that
 * edits stay in the dialog until OK or Zastosuj and mark their tab, that colours and copy commands
 * act at once, how adding and removing words behaves, and what ConfigChanges reports. Each test
 * starts from default ConfigVariables with fixed school data, three listed words and two template
 * files in a temporary folder, which is given to the dialog as its folder. MessageRecorder
 * captures message boxes and answers them from a queue.
 */
#include "MessageRecorder.h"
#include "TempEnv.h"
#include "TestSpellChecker.h"
#include "WidgetTestApp.h"

#include "auxiliary/ConfigAnnotationTab.h"
#include "auxiliary/ConfigOtherTab.h"
#include "auxiliary/ConfigPrintTab.h"
#include "auxiliary/ConfigSchoolTab.h"
#include "auxiliary/ConfigStatsTab.h"
#include "auxiliary/ConfigWordsTab.h"
#include "auxiliary/KonfiguracjaForm.h"
#include "core/Config.h"
#include "core/TConfig.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace werdana;

namespace {

class KonfiguracjaTest : public ::testing::Test
{
protected:
    KonfiguracjaTest()
    {
        WidgetTestApp();
        MainConfig().Close();
        // Each test starts from defaults, so nothing carries over from an earlier test through the
        // process-wide Cfg().
        Cfg() = ConfigVariables();
        // Seven school fields in the order of the school tab's edits: edit(1), edit(3) and edit(5)
        // show indexes 1, 3 and 5, and the voivodeship box shows index 6.
        Cfg().daneSzkoly = {QStringLiteral("Publicznej"), QString(), QStringLiteral("5"),
            QStringLiteral("Marii Konopnickiej"), QString(), QStringLiteral("Krakowie"), QStringLiteral("małopolskie")};
        Cfg().listaWyrazow = {QStringLiteral("i"), QStringLiteral("w"), QStringLiteral("z")};
        // The print tab offers a template set only when its file is in the folder, so both files
        // are created, empty.
        for (const char *name : {"MENiS_I_1_2.xml", "wzór_szkolny.xml"})
            touch(QString::fromUtf8(name));
    }
    ~KonfiguracjaTest() override
    {
        // Reset again so that tests outside this fixture do not see these settings.
        Cfg() = ConfigVariables();
        MainConfig().Close();
    }

    void touch(const QString &name)
    {
        QFile file(env.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString folder() const { return env.path() + QLatin1Char('/'); }

    TempEnv env;
    MessageRecorder messages;
};

TEST_F(KonfiguracjaTest, ShowsEverySettingAndOkWithoutChangesOnlyEndsTheFirstStart)
{
    // Each of these is checked below against the control that shows it.
    Cfg().drukNaGiloszu = false;
    Cfg().zestawWzorow = 1;
    Cfg().odmieniajImie = true;
    Cfg().numerNaSwiadectwie = 0;
    Cfg().kreskowanieCzesciowe = true;
    Cfg().sprawdzajPesel = false;
    Cfg().nieUstawiajPapieru = true;
    const ConfigVariables before = Cfg();

    TKonfiguracjaForm dialog(nullptr, nullptr, folder());
    ASSERT_TRUE(ShowActive(dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Konfiguracja"));
    EXPECT_EQ(dialog.tabs()->count(), 6);
    EXPECT_EQ(dialog.tabs()->currentIndex(), 0);
    ConfigPrintTab *print = dialog.printTab();
    EXPECT_TRUE(print->preprintedButton()->isChecked());
    EXPECT_EQ(print->templateSetBox()->count(), 2);
    EXPECT_TRUE(print->templateSetBox()->isEnabled());
    // zestawWzorow 1 selects the second of the two sets, and numerNaSwiadectwie 0 shows as the
    // register number button.
    EXPECT_EQ(print->templateSetBox()->currentText(), QStringLiteral("Wzór szkolny"));
    EXPECT_TRUE(print->firstNameButton()->isChecked());
    EXPECT_TRUE(print->registerNumberButton()->isChecked());
    EXPECT_FALSE(print->secondNameBox()->isChecked());
    EXPECT_TRUE(print->hatchingBox()->isChecked());
    EXPECT_TRUE(print->partialHatchingBox()->isChecked());
    EXPECT_EQ(dialog.schoolTab()->edit(3)->text(), QStringLiteral("Marii Konopnickiej"));
    EXPECT_EQ(dialog.schoolTab()->voivodeshipBox()->currentText(), QStringLiteral("małopolskie"));
    EXPECT_EQ(dialog.schoolTab()->voivodeshipBox()->count(), 17);
    EXPECT_EQ(dialog.annotationTab()->firstLine()->text(), Cfg().adnotacja1);
    EXPECT_TRUE(dialog.annotationTab()->isLocked());
    EXPECT_FALSE(dialog.annotationTab()->firstLine()->isEnabled());
    EXPECT_EQ(dialog.wordsTab()->list()->count(), 3);
    EXPECT_FALSE(dialog.otherTab()->option(ConfigOtherTab::CheckPesel)->isChecked());
    EXPECT_TRUE(dialog.otherTab()->option(ConfigOtherTab::DoNotSetPaper)->isChecked());
    EXPECT_EQ(dialog.statsTab()->colourBox()->count(), 8);
    // No colour is picked at first, so the change button stays disabled until one is.
    EXPECT_EQ(dialog.statsTab()->colourBox()->currentIndex(), -1);
    EXPECT_FALSE(dialog.statsTab()->changeButton()->isEnabled());
    EXPECT_FALSE(dialog.applyButton()->isEnabled());
    for (int t = 0; t < TKonfiguracjaForm::TabCount; ++t)
        EXPECT_FALSE(dialog.isMarked(TKonfiguracjaForm::Tab(t)));

    // OK with no marked tab writes nothing but clears pierwszaKonfiguracja.
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ConfigVariables expected = before;
    expected.pierwszaKonfiguracja = false;
    EXPECT_TRUE(Cfg() == expected);
}

TEST_F(KonfiguracjaTest, WritesExactlyWhatItShows)
{
    const ConfigVariables before = Cfg();
    TKonfiguracjaForm dialog(nullptr, nullptr, folder());
    ASSERT_TRUE(ShowActive(dialog));

    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::DrukTab);
    dialog.printTab()->preprintedButton()->click();
    // Each edit here changes a value listed in the expected settings below; voivodeship index 12
    // is stored as "śląskie".
    dialog.printTab()->templateSetBox()->setCurrentIndex(1);
    dialog.printTab()->firstNameButton()->click();
    dialog.printTab()->registerNumberButton()->click();
    dialog.printTab()->secondNameBox()->click();
    dialog.printTab()->leadingZeroBox()->click();

    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::DaneTab);
    dialog.schoolTab()->edit(1)->setText(QStringLiteral("z Oddziałami Integracyjnymi"));
    dialog.schoolTab()->voivodeshipBox()->setCurrentIndex(12);

    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::AdnotacjaTab);
    // The annotation lines can be edited only after the padlock is opened.
    dialog.annotationTab()->padlock()->click();
    EXPECT_TRUE(dialog.annotationTab()->firstLine()->isEnabled());
    dialog.annotationTab()->secondLine()->setText(QStringLiteral("wydanego przez poradnię w"));

    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::InneTab);
    dialog.otherTab()->option(ConfigOtherTab::AutoUpdate)->click();
    dialog.otherTab()->option(ConfigOtherTab::NamesOnSerialSheets)->click();
    EXPECT_TRUE(dialog.otherTab()->option(ConfigOtherTab::CheckSpelling)->isChecked());
    dialog.otherTab()->option(ConfigOtherTab::CheckSpelling)->click();

    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::WyrazyTab);
    // The word question is replaced by a lambda that answers "Oraz" and confirms, so no prompt
    // opens.
    dialog.wordsTab()->setWordQuestion([](QWidget *, QString &word) {
        word = QStringLiteral("Oraz");
        return true;
    });
    dialog.wordsTab()->addButton()->click();

    for (auto t : {TKonfiguracjaForm::DrukTab, TKonfiguracjaForm::DaneTab, TKonfiguracjaForm::AdnotacjaTab,
             TKonfiguracjaForm::InneTab, TKonfiguracjaForm::WyrazyTab})
        EXPECT_TRUE(dialog.isMarked(t)) << t;
    EXPECT_TRUE(Cfg() == before) << "nothing is written before OK or Zastosuj";

    dialog.okButton()->click();
    ConfigVariables expected = before;
    expected.pierwszaKonfiguracja = false;
    expected.drukNaGiloszu = false;
    expected.zestawWzorow = 1;
    expected.odmieniajImie = true;
    expected.numerNaSwiadectwie = 0;
    expected.drugieImie = true;
    expected.wiodaceZero = true;
    expected.daneSzkoly[1] = QStringLiteral("z Oddziałami Integracyjnymi");
    expected.daneSzkoly[6] = QStringLiteral("śląskie");
    expected.adnotacja2 = QStringLiteral("wydanego przez poradnię w");
    expected.autoUpdate = false;
    expected.idUczniowNaSeriachArkuszy = true;
    expected.sprawdzajPisownie = false;
    // The added word is stored in lower case and sorted among the others.
    expected.listaWyrazow = {QStringLiteral("i"), QStringLiteral("oraz"), QStringLiteral("w"), QStringLiteral("z")};
    EXPECT_TRUE(Cfg() == expected);

    // What the program writes at its end is what the dialog showed.
    SaveAll(MainConfig(), Cfg());
    ConfigVariables reread;
    LoadAll(MainConfig(), reread);
    // The two directory fields are blanked on both sides, so the round trip is compared without
    // them.
    reread.ostatniKatalog = expected.ostatniKatalog = QString();
    reread.ostatniKatalogSmt = expected.ostatniKatalogSmt = QString();
    EXPECT_TRUE(reread == expected);
}

TEST_F(KonfiguracjaTest, ApplyFollowsTheMarks)
{
    TKonfiguracjaForm dialog(nullptr, nullptr, folder());
    ASSERT_TRUE(ShowActive(dialog));
    EXPECT_FALSE(dialog.applyButton()->isEnabled());

    // A change marks the tab that is showing.
    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::InneTab);
    dialog.otherTab()->option(ConfigOtherTab::TipOfTheDay)->click();
    EXPECT_TRUE(dialog.applyButton()->isEnabled());
    EXPECT_TRUE(dialog.isMarked(TKonfiguracjaForm::InneTab));
    EXPECT_FALSE(dialog.isMarked(TKonfiguracjaForm::DrukTab));

    // Zastosuj writes the marked tab, clears its mark and the first-start flag, and leaves the
    // dialog open.
    dialog.applyButton()->click();
    EXPECT_FALSE(Cfg().poradaDnia);
    EXPECT_FALSE(Cfg().pierwszaKonfiguracja);
    EXPECT_FALSE(dialog.applyButton()->isEnabled());
    EXPECT_FALSE(dialog.isMarked(TKonfiguracjaForm::InneTab));
    EXPECT_TRUE(dialog.isVisible());

    // Cancel drops marked changes but keeps colours, which are set at once.
    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::DrukTab);
    // A marked change that Cancel must drop: kreskowanie is still on afterwards.
    dialog.printTab()->hatchingBox()->click();
    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::StatystykaTab);
    ConfigStatsTab *stats = dialog.statsTab();
    stats->setColourQuestion([](const QColor &initial, QWidget *) {
        EXPECT_EQ(initial, QColor(0xFF, 0xCE, 0xCE)); // 0xCECEFF, red in the lowest byte
        return QColor(10, 20, 30);
    });
    stats->colourBox()->setCurrentIndex(0);
    EXPECT_TRUE(stats->changeButton()->isEnabled());
    EXPECT_EQ(stats->swatch()->palette().color(QPalette::Window), QColor(0xFF, 0xCE, 0xCE));
    stats->changeButton()->click();
    // Colours bypass the marks and are written at once, red in the lowest byte: (10, 20, 30)
    // becomes 0x1E140A.
    EXPECT_EQ(Cfg().kolorStat[0], 0x1E140A);
    EXPECT_EQ(stats->swatch()->palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_FALSE(dialog.isMarked(TKonfiguracjaForm::StatystykaTab));
    stats->colourBox()->setCurrentIndex(7);
    // Changed directly, so that the default button visibly restores index 7's default.
    Cfg().kolorStat[7] = 1;
    stats->defaultButton()->click();
    EXPECT_EQ(Cfg().kolorStat[7], 0x800000);
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(Cfg().kreskowanie) << "the marked change was not applied";
    EXPECT_EQ(Cfg().kolorStat[0], 0x1E140A);

    TKonfiguracjaForm again(nullptr, nullptr, folder());
    ASSERT_TRUE(ShowActive(again));
    again.statsTab()->allDefaultsButton()->click();
    // A fresh dialog's all-defaults button restores every colour to the defaults of
    // ConfigVariables.
    EXPECT_EQ(Cfg().kolorStat, ConfigVariables().kolorStat);
}

TEST_F(KonfiguracjaTest, TemplateListOffersOnlyTheSetsPresent)
{
    // With only one set's file left, the list has one entry and is disabled.
    QFile::remove(env.file(QStringLiteral("MENiS_I_1_2.xml")));
    Cfg().zestawWzorow = 1;
    TKonfiguracjaForm dialog(nullptr, nullptr, folder());
    ASSERT_TRUE(ShowActive(dialog));
    QComboBox *sets = dialog.printTab()->templateSetBox();
    EXPECT_EQ(sets->count(), 1);
    EXPECT_FALSE(sets->isEnabled());
    EXPECT_EQ(sets->currentText(), QStringLiteral("Wzór szkolny"));

    // With the set's file missing nothing is chosen, and applying keeps the setting.
    Cfg().zestawWzorow = 0;
    dialog.loadAll();
    EXPECT_EQ(sets->currentIndex(), -1);
    dialog.printTab()->secondNameBox()->click();
    // Applying while the set list shows nothing keeps zestawWzorow at 0 rather than storing an
    // empty choice.
    dialog.applyMarked();
    EXPECT_EQ(Cfg().zestawWzorow, 0);
}

TEST_F(KonfiguracjaTest, WordsAreAddedOnceAndRemovedAfterAQuestion)
{
    TKonfiguracjaForm dialog(nullptr, nullptr, folder());
    ASSERT_TRUE(ShowActive(dialog));
    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::WyrazyTab);
    ConfigWordsTab *words = dialog.wordsTab();
    words->setWordQuestion([](QWidget *, QString &word) {
        word = QStringLiteral("W");
        return true;
    });
    // Lowered, "W" is already listed, so nothing is added, the existing item is made current and
    // the tab stays unmarked.
    words->addButton()->click();
    EXPECT_EQ(words->list()->count(), 3);
    EXPECT_EQ(words->list()->currentItem()->text(), QStringLiteral("w"));
    EXPECT_FALSE(dialog.isMarked(TKonfiguracjaForm::WyrazyTab));

    // Answers are taken from the queue in order: No leaves the list as it was, and Yes removes the
    // word and marks the tab.
    messages.answers = {MessageResult::No};
    words->removeButton()->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Czy na pewno usunąć wyraz \"w\" ?"));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Pytanie"));
    EXPECT_EQ(messages.shown[0].defaultButton, MessageResult::No);
    EXPECT_EQ(words->list()->count(), 3);
    messages.answers = {MessageResult::Yes};
    words->removeButton()->click();
    EXPECT_EQ(words->list()->count(), 2);
    EXPECT_TRUE(dialog.isMarked(TKonfiguracjaForm::WyrazyTab));
}

TEST_F(KonfiguracjaTest, ManualPaperWarnsOnlyWhenItIsSwitchedOn)
{
    TKonfiguracjaForm dialog(nullptr, nullptr, folder());
    ASSERT_TRUE(ShowActive(dialog));
    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::InneTab);
    QCheckBox *manual = dialog.otherTab()->option(ConfigOtherTab::DoNotSetPaper);
    // Ticking the option shows one warning and unticking shows none, yet both clicks are changes
    // that mark the tab.
    manual->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Ostrzeżenie"));
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Przed każdym wydrukiem")));
    manual->click(); // unticked: no warning
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(dialog.isMarked(TKonfiguracjaForm::InneTab));
}

TEST_F(KonfiguracjaTest, CopyCommandsNeedAGroupAndChangeItAtOnce)
{
    {
        TKonfiguracjaForm dialog(nullptr, nullptr, folder());
        EXPECT_FALSE(dialog.schoolTab()->copyToAssessmentButton()->isEnabled());
        EXPECT_FALSE(dialog.schoolTab()->copyToGroupButton()->isEnabled());
        EXPECT_FALSE(dialog.annotationTab()->copyButton()->isEnabled());
    }

    GroupDocument document;
    document.newGroup("Klasa 1a");
    TWerdana &group = *document.group();
    group.assessments.push_back(NewAssessment(group, "I semestr", 1, "Klasa 1"));
    group.assessments.push_back(NewAssessment(group, "Roczna", 1, "Klasa 1"));
    // The student ewa ends up second, after a student inserted at the front, and assessment 1 is
    // current, so the copies must reach a student who is not first and an assessment that is not
    // the first.
    auto student = AddStudent(group);
    TUczen *ewa = student.get();
    group.students.push_back(std::move(student));
    group.students.insert(group.students.begin(), AddStudent(group));
    document.setCurrentAssessment(group.assessments[1].get());
    document.setCurrentStudent(ewa);
    ASSERT_FALSE(document.modified());

    TKonfiguracjaForm dialog(&document, nullptr, folder());
    ASSERT_TRUE(ShowActive(dialog));
    EXPECT_TRUE(dialog.schoolTab()->copyToAssessmentButton()->isEnabled());
    EXPECT_TRUE(dialog.annotationTab()->copyButton()->isEnabled());

    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::DaneTab);
    dialog.schoolTab()->edit(5)->setText(QStringLiteral("Tarnowie"));
    // Copying to the assessment first applies the tab, then writes the town only to the current
    // assessment and marks the document modified; copying to the group then reaches assessment 0
    // as well.
    dialog.schoolTab()->copyToAssessmentButton()->click();
    EXPECT_EQ(Cfg().daneSzkoly[5], QStringLiteral("Tarnowie")) << "the tab is applied first";
    EXPECT_EQ(GetValue(group.assessments[1]->values, "szkola_w"), "Tarnowie");
    EXPECT_EQ(GetValue(group.assessments[0]->values, "szkola_w"), "Krakowie");
    EXPECT_TRUE(document.modified());
    dialog.schoolTab()->copyToGroupButton()->click();
    EXPECT_EQ(GetValue(group.assessments[0]->values, "szkola_w"), "Tarnowie");

    dialog.tabs()->setCurrentIndex(TKonfiguracjaForm::AdnotacjaTab);
    dialog.annotationTab()->setLocked(false);
    dialog.annotationTab()->firstLine()->setText(QStringLiteral("realizowała program"));
    dialog.annotationTab()->copyButton()->click();
    // The annotation goes into ewa's certificate data for the current assessment's number; the
    // expected value is written as the bytes that the group's values hold.
    const TUczenWypDok *data = StudentCertificateData(*ewa, group.assessments[1]->Numer);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(GetValue(data->values, "adnotacja_1"), "realizowa\xB3" "a program");
    EXPECT_EQ(Cfg().adnotacja1, QStringLiteral("realizowała program"));
    EXPECT_FALSE(document.history()->canUndo()) << "the shown student's part is no step of its own";

    // Not undone by Cancel.
    dialog.cancelButton()->click();
    EXPECT_EQ(GetValue(group.assessments[0]->values, "szkola_w"), "Tarnowie");
}

TEST_F(KonfiguracjaTest, ChangesReportWhatTheWindowMustRefresh)
{
    ConfigVariables before;
    ConfigVariables after = before;
    // Equal settings report no change.
    EXPECT_FALSE(ConfigChanges::Between(before, after).any());
    after.odmieniajImie = true;
    after.kreskowanieCzesciowe = true;
    after.numerNaSwiadectwie = 0;
    after.poradaDnia = false;
    // Changing these four fields sets odmieniajImie, viewOptions, certificateTemplate and
    // anyOther, and leaves drukNaGiloszu, wordList and schoolData clear.
    const ConfigChanges c = ConfigChanges::Between(before, after);
    EXPECT_TRUE(c.odmieniajImie);
    EXPECT_TRUE(c.viewOptions);
    EXPECT_TRUE(c.certificateTemplate);
    EXPECT_TRUE(c.anyOther);
    EXPECT_FALSE(c.drukNaGiloszu);
    EXPECT_FALSE(c.wordList);
    EXPECT_FALSE(c.schoolData);

    // The first start opens the dialog only while its setting is on.
    Cfg().pierwszaKonfiguracja = false;
    EXPECT_FALSE(TKonfiguracjaForm::RunIfFirstStart(nullptr));
}

} // namespace

// The annotation's lines are printed on certificates: a typo in them is
// underlined; the school's data are names and are not checked.
TEST_F(KonfiguracjaTest, AnnotationLinesAreSpellChecked)
{
    TestSpellChecker checker;
    if (!checker.ready())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    ConfigAnnotationTab tab;
    tab.show();
    // Typed while locked, as the settings load it, and shown once unlocked.
    tab.firstLine()->setText(QStringLiteral("Uczeń realizował program nauczania dla uczniuw"));
    tab.setLocked(false);
    // The first line's last word is misspelt, so unlocking must show an underline over text set
    // while the box was disabled; the second line's words are all correct.
    EXPECT_TRUE(ShowsSpellingUnderline(*tab.firstLine()));
    tab.secondLine()->setText(QStringLiteral("z niepełnosprawnością intelektualną w stopniu lekkim"));
    EXPECT_FALSE(ShowsSpellingUnderline(*tab.secondLine()));
}
