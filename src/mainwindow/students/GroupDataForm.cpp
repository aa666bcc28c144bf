/*
 * Edits a group's name and assessor in a small fixed-size dialog. The constructor shows the
 * current values converted from Windows-1250, and Run executes the dialog. Only on OK does applyTo
 * write both texts back, converted again. Enter moves from the name to the assessor and then
 * presses OK.
 */
#include "mainwindow/students/GroupDataForm.h"

#include "widgets/DialogHelpers.h"
#include "widgets/SpellCheckedLine.h"

#include "mainwindow/students/EnterMovesOn.h"

#include "core/Win1250.h"
#include "group/Group.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

TDaneGrupy::TDaneGrupy(const TWerdana &group, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDaneGrupy"));
    setWindowTitle(QStringLiteral("Dane grupy"));

    m_name = new QLineEdit(FromWin1250(group.name), this);
    m_name->setObjectName(QStringLiteral("NazwaGrupy"));
    m_name->setAccessibleName(QStringLiteral("Nazwa grupy"));
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 40);
    // The name starts selected so that the first keystroke replaces it.
    m_name->selectAll();
    // The group's name is the teacher's own description ("Klasa pierwsza b")
    // and is checked; the assessor is a person's name and is not.
    EnableSpellChecking(m_name);
    m_assessor = new QLineEdit(FromWin1250(group.assessor), this);
    m_assessor->setObjectName(QStringLiteral("Oceniajacy"));
    m_assessor->setAccessibleName(QStringLiteral("Oceniający"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Nazwa grupy"), m_name);
    form->addRow(QStringLiteral("&Oceniający"), m_assessor);

    QPushButton *ok = nullptr;
    auto *buttons = OkCancelButtons(this, &ok);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // SetFixedSize keeps the dialog at the size its layout asks for, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *enter = new EnterMovesOn(this, nullptr, ok);
    enter->setFields({m_name, m_assessor});
}

void TDaneGrupy::applyTo(TWerdana &group) const
{
    group.name = ToWin1250(m_name->text());
    group.assessor = ToWin1250(m_assessor->text());
}

bool TDaneGrupy::Run(QWidget *parent, TWerdana &group)
{
    // A cancelled dialog leaves both values of the group unchanged.
    TDaneGrupy dialog(group, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.applyTo(group);
    return true;
}

} // namespace werdana
