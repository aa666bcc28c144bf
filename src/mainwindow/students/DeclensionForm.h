#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

namespace werdana {

class TUczen;

// "Odmiana przez przypadki": the student's first name in the six cases, as
// the sentences of the certificate use it. OK replaces the student's name
// forms at once with exactly these six texts.
class TPrzypadkiForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int CaseCount = 6;

    // nominativeSuggestion fills "&Mianownik" when the student has no name
    // forms yet (the first name typed in the student dialog).
    TPrzypadkiForm(const TUczen &student, const QString &nominativeSuggestion, QWidget *parent = nullptr);

    QLineEdit *caseEdit(int i) const { return m_edits.at(std::size_t(i)); }
    void applyTo(TUczen &student) const;

    // True when the dialog was confirmed (and the forms replaced).
    static bool Run(QWidget *parent, TUczen &student, const QString &nominativeSuggestion = QString());

private:
    std::array<QLineEdit *, CaseCount> m_edits{};
};

} // namespace werdana
