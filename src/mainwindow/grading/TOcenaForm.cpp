/*
 * Builds and checks the assessment dialog: a spell-checked name line, plus a stage field whose
 * kind depends on whether a stage list was passed. With a list, a combo box filled from it starts
 * with no choice, and accept keeps the dialog open until both a name and a stage are given.
 * Without a list, a read-only line shows the stage that setStageName writes. Callers fill the
 * fields after construction and read assessmentName, stage and stageName once the dialog is
 * accepted.
 */
#include "mainwindow/grading/TOcenaForm.h"

#include "widgets/DialogHelpers.h"
#include "widgets/SpellCheckedLine.h"

#include "core/Messages.h"
#include "core/Win1250.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

TOcenaForm::TOcenaForm(const TList<TEtapKsztal> *stages, QWidget *parent) : QDialog(parent), m_stages(stages)
{
    setWindowTitle(QStringLiteral("Ocena"));
    setObjectName(QStringLiteral("TOcenaForm"));

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("NazwaOceny"));
    m_name->setAccessibleName(QStringLiteral("Nazwa oceny"));
    m_name->setMinimumWidth(280);
    EnableSpellChecking(m_name);
    auto *nameLabel = new QLabel(QStringLiteral("&Nazwa oceny"), this);
    nameLabel->setBuddy(m_name);

    auto *form = new QFormLayout;
    form->addRow(nameLabel, m_name);
    auto *stageLabel = new QLabel(QStringLiteral("&Etap kształcenia"), this);
    // The stage list fixes the mode for the dialog's whole life. Only one of m_stageBox and
    // m_stageEdit is created and the other stays null, which setStageName, stage, stageName and
    // accept all test.
    if (m_stages) {
        m_stageBox = new QComboBox(this);
        m_stageBox->setObjectName(QStringLiteral("EtapCB"));
        m_stageBox->setAccessibleName(QStringLiteral("Etap kształcenia"));
        m_stageBox->setPlaceholderText(QStringLiteral("wybierz etap"));
        // Each item carries the stage's Numer as user data, which stage() returns. The shown name
        // is converted from Windows-1250.
        for (const auto &stage : *m_stages)
            m_stageBox->addItem(FromWin1250(stage->name), stage->Numer);
        // Index -1 shows the placeholder, so a stage must be picked on purpose. accept refuses the
        // dialog while the index stays -1.
        m_stageBox->setCurrentIndex(-1);
        stageLabel->setBuddy(m_stageBox);
        form->addRow(stageLabel, m_stageBox);
    } else {
        m_stageEdit = new QLineEdit(this);
        m_stageEdit->setObjectName(QStringLiteral("EtapKsztalcenia"));
        m_stageEdit->setAccessibleName(QStringLiteral("Etap kształcenia"));
        m_stageEdit->setReadOnly(true);
        stageLabel->setBuddy(m_stageEdit);
        form->addRow(stageLabel, m_stageEdit);
    }

    auto *box = OkCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_name->setFocus();
}

void TOcenaForm::setAssessmentName(const QString &name)
{
    m_name->setText(name);
    // Selecting the whole text lets a newly typed name replace the old one at once.
    m_name->selectAll();
}

void TOcenaForm::setStageName(const QString &stageName)
{
    if (m_stageEdit)
        m_stageEdit->setText(stageName);
    else if (m_stageBox)
        m_stageBox->setCurrentIndex(m_stageBox->findText(stageName));
}

QString TOcenaForm::assessmentName() const
{
    // Trimming means a name made only of spaces counts as empty in accept.
    return m_name->text().trimmed();
}

std::int32_t TOcenaForm::stage() const
{
    return m_stageBox && m_stageBox->currentIndex() >= 0 ? m_stageBox->currentData().toInt() : -1;
}

QString TOcenaForm::stageName() const
{
    if (m_stageEdit)
        return m_stageEdit->text();
    return m_stageBox->currentIndex() >= 0 ? m_stageBox->currentText() : QString();
}

void TOcenaForm::accept()
{
    const QString info = QStringLiteral("Informacja");
    if (assessmentName().isEmpty()) {
        // Without a name the assessment could not be told apart in the list.
        ShowMessage(QStringLiteral("Należy podać nazwę oceny."), info, MessageKind::Information);
        m_name->setFocus();
        return;
    }
    // This check runs only in creation mode. In edit mode the stage is read-only, so nothing is
    // checked.
    if (m_stageBox && m_stageBox->currentIndex() < 0) {
        ShowMessage(QStringLiteral("Należy wybrać etap kształcenia."), info, MessageKind::Information);
        // Each failed check keeps the dialog open and moves focus to the field that still needs
        // filling.
        m_stageBox->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace werdana
