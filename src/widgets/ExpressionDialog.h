#pragma once

#include "schemes/Scheme.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace werdana {

// "Wyrażenie oceniające": edits one assessment expression: its stage, its
// grade in the element's scale, its text and the two recommendations. The
// scheme editor offers the scheme's stages; the main program passes no stage
// list and the stage is shown as fixed text. Without a scale the grade choice
// is disabled and the grade is left as it was. As the sentence is typed it is
// shown as it will print for a girl and a boy; before OK the teacher is
// warned about what would not print as meant (and may confirm anyway).
class TWyrazenieOceniajace : public QDialog
{
    Q_OBJECT

public:
    TWyrazenieOceniajace(const TList<TEtapKsztal> *stages, const QString &fixedStageName, const TSkalaOcen *scale,
        QWidget *parent = nullptr);

    void setExpression(const TWyrazenieOcen &expression);
    // Writes the choices into the expression: the stage only when it could be
    // chosen, the grade only when there is a scale, the texts always.
    void applyTo(TWyrazenieOcen &expression) const;

    // Shows the dialog; only OK changes the expression.
    static bool Edit(TWyrazenieOcen &expression, const TList<TEtapKsztal> *stages, const QString &fixedStageName,
        const TSkalaOcen *scale, QWidget *parent);

    void accept() override;

    QComboBox *stageBox() const { return m_stage; }
    QComboBox *gradeBox() const { return m_grade; }
    QPlainTextEdit *textEdit() const { return m_text; }
    QPlainTextEdit *parentsAdviceEdit() const { return m_parentsAdvice; }
    QPlainTextEdit *studentAdviceEdit() const { return m_studentAdvice; }
    // The case buttons in order: mianownik, dopełniacz, celownik, biernik,
    // narzędnik, miejscownik.
    QPushButton *caseButton(int i) const { return m_caseButtons.at(std::size_t(i)); }
    // The sentence as it will print for a girl called Ola and a boy called
    // Jan, following the text as it is typed.
    QString girlPreview() const;
    QString boyPreview() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void insertCaseSymbol(const QString &symbol);
    void updatePreview();
    // Warns about what would not print as meant; true when there is nothing
    // or the user confirms anyway.
    bool confirmTemplateProblems();

    const TList<TEtapKsztal> *m_stages;
    const TSkalaOcen *m_scale;
    QComboBox *m_stage = nullptr;
    QComboBox *m_grade = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPlainTextEdit *m_parentsAdvice = nullptr;
    QPlainTextEdit *m_studentAdvice = nullptr;
    QPlainTextEdit *m_lastText = nullptr;
    QLabel *m_girlPreview = nullptr;
    QLabel *m_boyPreview = nullptr;
    std::array<QPushButton *, 6> m_caseButtons{};
};

} // namespace werdana
