/*
 * Builds the six-row case dialog and copies it back into the student. The constructor fills one
 * line edit per case from the student's stored name forms, and Run executes the dialog modally.
 * Only an accepted dialog calls applyTo, which replaces the whole list of forms. Enter walks the
 * six edits in order and presses OK after the last one.
 */
#include "mainwindow/students/DeclensionForm.h"

#include "widgets/DialogHelpers.h"

#include "mainwindow/students/EnterMovesOn.h"

#include "core/Win1250.h"
#include "group/Group.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

struct CaseRow
{
    const char16_t *label;
    const char16_t *hint;
    const char *name;
};

// One row per grammatical case, in the order of the student's name forms: row i is shown from
// nameForms[i] and written back to it. The array is sized by CaseCount, so an extra initializer
// would not compile.
constexpr CaseRow Cases[TPrzypadkiForm::CaseCount] = {
    {u"&Mianownik", u"kto? co?", "Mianownik"},
    {u"&Dopełniacz", u"kogo? czego?", "Dopelniacz"},
    {u"&Celownik", u"komu? czemu?", "Celownik"},
    {u"&Biernik", u"kogo? co?", "Biernik"},
    {u"&Narzędnik", u"z kim? z czym?", "Narzednik"},
    {u"Miej&scownik", u"o kim? o czym?", "Miejscownik"},
};

} // namespace

TPrzypadkiForm::TPrzypadkiForm(const TUczen &student, const QString &nominativeSuggestion, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TPrzypadkiForm"));
    setWindowTitle(QStringLiteral("Odmiana przez przypadki"));

    auto *grid = new QGridLayout;
    for (int i = 0; i < CaseCount; ++i) {
        const CaseRow &row = Cases[i];
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(row.name));
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 28);
        // A student with fewer than six stored forms leaves the remaining edits empty; only the
        // first six forms are ever read.
        if (std::size_t(i) < student.nameForms.size())
            edit->setText(FromWin1250(student.nameForms[std::size_t(i)]->Tekst));
        auto *label = new QLabel(QString::fromUtf16(row.label), this);
        label->setBuddy(edit);
        auto *hint = new QLabel(QString::fromUtf16(row.hint), this);
        hint->setEnabled(false);
        // The accessible name is the caption with every '&' removed, so "&Mianownik" gives
        // "Mianownik", and the greyed question becomes its description.
        edit->setAccessibleName(QString::fromUtf16(row.label).remove(QLatin1Char('&')));
        edit->setAccessibleDescription(hint->text());
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(hint, i, 2);
        m_edits[std::size_t(i)] = edit;
    }
    // The suggestion fills only the nominative, and only for a student with no forms at all;
    // stored forms always take precedence over it.
    if (student.nameForms.empty() && !nominativeSuggestion.isEmpty())
        m_edits[0]->setText(nominativeSuggestion);

    QPushButton *ok = nullptr;
    auto *buttons = OkCancelButtons(this, &ok);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *enter = new EnterMovesOn(this, nullptr, ok);
    enter->setFields({m_edits.begin(), m_edits.end()});
}

void TPrzypadkiForm::applyTo(TUczen &student) const
{
    // Clearing first makes the result exactly six forms, one per edit, including empty ones, each
    // converted to Windows-1250.
    student.nameForms.clear();
    for (const QLineEdit *edit : m_edits)
        student.nameForms.push_back(std::make_unique<TSerialString>(ToWin1250(edit->text())));
}

bool TPrzypadkiForm::Run(QWidget *parent, TUczen &student, const QString &nominativeSuggestion)
{
    TPrzypadkiForm dialog(student, nominativeSuggestion, parent);
    // On cancel the student is left as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.applyTo(student);
    return true;
}

} // namespace werdana
