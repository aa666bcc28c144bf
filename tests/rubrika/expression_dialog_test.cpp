/*
 * Drives TWyrazenieOceniajace, the dialog that edits one TWyrazenieOcen. setExpression fills the
 * stage box, the grade box and the text fields. accept() checks the choices and the text,
 * reporting through the recorded message boxes. applyTo copies the dialog's state back into an
 * expression. Further tests cover the case-symbol buttons, which insert into whichever text field
 * last had focus, the girl and boy previews that follow typing, warnings answered Yes or No, and
 * keyboard mnemonics that must not repeat.
 */
#include "RubrikaTestSupport.h"

#include "widgets/ExpressionDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace werdana;

namespace {

class ExpressionDialogTest : public ::testing::Test
{
protected:
    ExpressionDialogTest() { TestApp(); }

    // Delivers a FocusIn event straight to the widget, so the dialog registers which field had
    // focus without being shown.
    static void giveFocus(QWidget *w)
    {
        QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &event);
    }

    std::unique_ptr<TSchematOceniania> scheme = SampleScheme();
    // Records each message box the dialog would show; its answers list supplies the button replies
    // used in the warning test.
    MessageRecorder messages;
};

TEST_F(ExpressionDialogTest, OkRefusesAMissingStageThenAMissingGrade)
{
    TWyrazenieOcen expression;
    expression.Numer = 4;
    expression.stage = NoStage;
    expression.grade = 0;
    // A stage of NoStage and a grade of 0 leave both boxes with no selection (index -1), so accept
    // must refuse.
    TWyrazenieOceniajace dialog(&scheme->stages, QString(), scheme->scales[0].get());
    dialog.setExpression(expression);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wyrażenie oceniające"));
    EXPECT_EQ(dialog.stageBox()->count(), 3);
    EXPECT_EQ(dialog.stageBox()->currentIndex(), -1);
    EXPECT_EQ(dialog.gradeBox()->currentIndex(), -1);

    // The stage is checked before the grade, so this first refusal produces exactly one message,
    // about the stage.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Należy wybrać etap kształcenia."));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Informacja"));

    dialog.stageBox()->setCurrentIndex(2); // "Klasa 2"
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Należy wybrać ocenę."));

    dialog.gradeBox()->setCurrentIndex(0);
    dialog.textEdit()->setPlainText(QStringLiteral("$M czyta głośno."));
    dialog.studentAdviceEdit()->setPlainText(QStringLiteral("Czytaj codziennie."));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.applyTo(expression);
    EXPECT_EQ(expression.stage, 2);
    // Grade box index 0 becomes grade 1: indices are stored one higher. Stage index 2 is stored as
    // stage 2.
    EXPECT_EQ(expression.grade, 1);
    // Texts are kept as Windows-1250 bytes, so they are converted back before comparing with the
    // Unicode literal.
    EXPECT_EQ(FromWin1250(expression.text), QStringLiteral("$M czyta głośno."));
    // Parents' advice was never typed into, so it stays empty.
    EXPECT_TRUE(expression.parentsAdvice.empty());
    EXPECT_EQ(FromWin1250(expression.studentAdvice), QStringLiteral("Czytaj codziennie."));
    EXPECT_EQ(expression.Numer, 4);
}

TEST_F(ExpressionDialogTest, PreselectsTheExpressionsStageAndGrade)
{
    const TWyrazenieOcen &second = *scheme->elements[0]->expressions[1]; // stage 1, grade 2
    TWyrazenieOceniajace dialog(&scheme->stages, QString(), scheme->scales[0].get());
    dialog.setExpression(second);
    EXPECT_EQ(dialog.stageBox()->currentText(), QStringLiteral("Klasa 1"));
    EXPECT_EQ(dialog.gradeBox()->currentText(), QStringLiteral("dobrze"));

    TWyrazenieOcen everyStage;
    // AllStages shows as the "<wszystkie>" entry. Grade 9 lies outside the three-grade scale, so
    // no grade is selected; picking index 2 then stores grade 3.
    everyStage.stage = AllStages;
    everyStage.grade = 9; // outside the scale
    dialog.setExpression(everyStage);
    EXPECT_EQ(dialog.stageBox()->currentText(), QStringLiteral("<wszystkie>"));
    EXPECT_EQ(dialog.gradeBox()->currentIndex(), -1);
    dialog.gradeBox()->setCurrentIndex(2);
    dialog.applyTo(everyStage);
    EXPECT_EQ(everyStage.stage, AllStages);
    EXPECT_EQ(everyStage.grade, 3);
}

TEST_F(ExpressionDialogTest, AFixedStageAndNoScaleLeaveThoseFieldsAlone)
{
    TWyrazenieOcen expression;
    expression.stage = 7;
    expression.grade = -1;
    // With no stage list and no scale, both boxes are disabled. accept needs only text, and
    // applyTo leaves stage 7 and grade -1 untouched.
    TWyrazenieOceniajace dialog(nullptr, QStringLiteral("Klasa 3"), nullptr);
    dialog.setExpression(expression);
    EXPECT_FALSE(dialog.stageBox()->isEnabled());
    EXPECT_EQ(dialog.stageBox()->currentText(), QStringLiteral("Klasa 3"));
    EXPECT_FALSE(dialog.gradeBox()->isEnabled());

    dialog.textEdit()->setPlainText(QStringLiteral("tekst"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown.isEmpty());
    dialog.applyTo(expression);
    EXPECT_EQ(expression.stage, 7);
    EXPECT_EQ(expression.grade, -1);
    // The text is plain ASCII, so its Windows-1250 bytes can be compared with a byte literal
    // directly.
    EXPECT_EQ(expression.text, "tekst");
}

TEST_F(ExpressionDialogTest, CaseButtonsInsertTheirSymbolWhereTheLastTextHadTheCaret)
{
    TWyrazenieOcen expression;
    expression.text = "Brawo dla !";
    TWyrazenieOceniajace dialog(&scheme->stages, QString(), scheme->scales[0].get());
    dialog.setExpression(expression);

    // Before any text has had the focus, nothing happens.
    dialog.textEdit()->clearFocus();
    // A dialog in which no text field has ever had focus ignores the case buttons.
    TWyrazenieOceniajace fresh(&scheme->stages, QString(), nullptr);
    fresh.caseButton(0)->click();
    EXPECT_TRUE(fresh.textEdit()->toPlainText().isEmpty());

    giveFocus(dialog.textEdit());
    QTextCursor cursor = dialog.textEdit()->textCursor();
    // "Brawo dla " is ten characters, so position 10 sits just before the "!". Inserting "$C"
    // there gives "Brawo dla $C!".
    cursor.setPosition(10);
    dialog.textEdit()->setTextCursor(cursor);
    dialog.caseButton(2)->click(); // celownik
    EXPECT_EQ(dialog.textEdit()->toPlainText(), QStringLiteral("Brawo dla $C!"));

    // Once the parents' advice field has had focus, the buttons insert there: buttons 0 to 5 give
    // $M, $D, $C, $B, $N, $S in that order. The main text keeps its earlier insertion.
    giveFocus(dialog.parentsAdviceEdit());
    const QStringList symbols = {"$M", "$D", "$C", "$B", "$N", "$S"};
    for (int i = 0; i < 6; ++i)
        dialog.caseButton(i)->click();
    EXPECT_EQ(dialog.parentsAdviceEdit()->toPlainText(), symbols.join(QString()));
    EXPECT_EQ(dialog.textEdit()->toPlainText(), QStringLiteral("Brawo dla $C!"));
}

TEST_F(ExpressionDialogTest, ShowsTheSentenceAsPrintedForAGirlAndABoyWhileTyping)
{
    TWyrazenieOceniajace dialog(nullptr, QStringLiteral("Klasa 2"), nullptr);
    dialog.setExpression(TWyrazenieOcen());
    // An empty text gives an empty preview.
    EXPECT_TRUE(dialog.girlPreview().isEmpty());
    // In "[a/y]" the girl's preview takes the form before the slash and the boy's the form after
    // it. $M and $B become the name in two cases, and the previews end with a period the input
    // lacks.
    dialog.textEdit()->setPlainText(QStringLiteral("$M zawsze jest zdyscyplinowan[a/y], chwalimy $B"));
    EXPECT_EQ(dialog.girlPreview(), QStringLiteral("Ola zawsze jest zdyscyplinowana, chwalimy Olę."));
    EXPECT_EQ(dialog.boyPreview(), QStringLiteral("Jan zawsze jest zdyscyplinowany, chwalimy Jana."));
    dialog.textEdit()->moveCursor(QTextCursor::End);
    // Appending at the end updates the preview at once, here adding the $C form.
    dialog.textEdit()->insertPlainText(QStringLiteral(" i $C"));
    EXPECT_EQ(dialog.boyPreview(), QStringLiteral("Jan zawsze jest zdyscyplinowany, chwalimy Jana i Janowi."));
}

// Before OK the teacher hears of what would not print as meant; "Nie" keeps
// the dialog open at the first problem, "Tak" takes the sentence as it is.
TEST_F(ExpressionDialogTest, WarnsBeforeOkAboutWhatWouldNotPrintAsMeant)
{
    // Pairs a faulty text with a fragment that the warning must contain.
    struct Case
    {
        const char *text;
        const char *mentioned;
    };
    const Case cases[] = {
        {"$m czyta", "„$m” nie jest symbolem przypadku"},
        {"brawo dla $", "Znak „$” na końcu"},
        {"$M jest zdyscyplinowan[a/y i posłuszny", "Niedokończona forma rodzajowa od „[a/y”"},
        {"$M jest miły/miła", "Znak „/” stoi poza nawiasem"},
        {"$M jest grzeczn[a/y]]", "Znak „]” nie zamyka"},
        {"   ", "Treść wyrażenia jest pusta."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TWyrazenieOceniajace dialog(nullptr, QStringLiteral("Klasa 2"), nullptr);
        dialog.setExpression(TWyrazenieOcen());
        dialog.textEdit()->setPlainText(QString::fromUtf8(c.text));
        messages.shown.clear();
        // Answering No leaves the dialog Rejected. The same text is then accepted when the answer
        // is Yes.
        messages.answers = {MessageResult::No};
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // Only one warning appears per accept, even if the text has more than one problem.
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Ostrzeżenie"));
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(messages.shown[0].defaultButton, MessageResult::No);
        EXPECT_TRUE(messages.shown[0].text.contains(QString::fromUtf8(c.mentioned))) << messages.shown[0].text.toStdString();

        messages.answers = {MessageResult::Yes};
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }

    // A sound sentence, escapes included, passes without a word.
    messages.shown.clear();
    TWyrazenieOceniajace dialog(nullptr, QStringLiteral("Klasa 2"), nullptr);
    dialog.setExpression(TWyrazenieOcen());
    // "$$" stands for a literal dollar, and "[a/]" and "[$/]" are complete gender forms, so none
    // of them triggers a warning.
    dialog.textEdit()->setPlainText(QStringLiteral("$M zapłacił[a/] 5$$ za bilet [$/]"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ExpressionDialogTest, EveryMnemonicIsUsedOnce)
{
    TWyrazenieOceniajace dialog(&scheme->stages, QString(), scheme->scales[0].get());
    QMap<QChar, QString> seen;
    // Scans every label and button for the character after its first '&', compared in lower case.
    // Texts containing '<' are skipped as rich text.
    const auto controls = dialog.findChildren<QWidget *>();
    for (QWidget *w : controls) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QPushButton *>(w))
            text = button->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        // Skips texts with no '&', a trailing '&', or markup.
        if (amp < 0 || amp + 1 >= text.size() || text.contains(QLatin1Char('<')))
            continue;
        const QChar key = text.at(amp + 1).toLower();
        EXPECT_FALSE(seen.contains(key)) << "Alt+" << QString(key).toStdString() << ": " << text.toStdString()
                                         << " and " << seen.value(key).toStdString();
        seen.insert(key, text);
    }
    // The sixth case button's mnemonic is 'i', not its first letter.
    EXPECT_EQ(dialog.caseButton(5)->text(), QStringLiteral("m&iejscownik"));
}

} // namespace
