#include "RubrikaTestSupport.h"

#include "widgets/ExpressionDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace werdana;

namespace {

class ExpressionDialogTest : public ::testing::Test
{
protected:
    ExpressionDialogTest() { TestApp(); }

    static void giveFocus(QWidget *w)
    {
        QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &event);
    }

    std::unique_ptr<TSchematOceniania> scheme = SampleScheme();
    MessageRecorder messages;
};

TEST_F(ExpressionDialogTest, OkRefusesAMissingStageThenAMissingGrade)
{
    TWyrazenieOcen expression;
    expression.Numer = 4;
    expression.stage = NoStage;
    expression.grade = 0;
    TWyrazenieOceniajace dialog(&scheme->stages, QString(), scheme->scales[0].get());
    dialog.setExpression(expression);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wyrażenie oceniające"));
    EXPECT_EQ(dialog.stageBox()->count(), 3);
    EXPECT_EQ(dialog.stageBox()->currentIndex(), -1);
    EXPECT_EQ(dialog.gradeBox()->currentIndex(), -1);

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
    EXPECT_EQ(expression.grade, 1);
    EXPECT_EQ(FromWin1250(expression.text), QStringLiteral("$M czyta głośno."));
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
    TWyrazenieOceniajace fresh(&scheme->stages, QString(), nullptr);
    fresh.caseButton(0)->click();
    EXPECT_TRUE(fresh.textEdit()->toPlainText().isEmpty());

    giveFocus(dialog.textEdit());
    QTextCursor cursor = dialog.textEdit()->textCursor();
    cursor.setPosition(10);
    dialog.textEdit()->setTextCursor(cursor);
    dialog.caseButton(2)->click(); // celownik
    EXPECT_EQ(dialog.textEdit()->toPlainText(), QStringLiteral("Brawo dla $C!"));

    giveFocus(dialog.parentsAdviceEdit());
    const QStringList symbols = {"$M", "$D", "$C", "$B", "$N", "$S"};
    for (int i = 0; i < 6; ++i)
        dialog.caseButton(i)->click();
    EXPECT_EQ(dialog.parentsAdviceEdit()->toPlainText(), symbols.join(QString()));
    EXPECT_EQ(dialog.textEdit()->toPlainText(), QStringLiteral("Brawo dla $C!"));
}

} // namespace
