/*
 * Opens "statystyka.rav" on the given engine and fills the report combo with its report names.
 * reportChosen selects the combo's report in the project and enables "Drukuj" only when that
 * works. print sets the three text parameters, hands the scope to the statistics connection and
 * runs the project, and a failure is reported through the engine. The assessment is given to the
 * connection in the constructor. The group, student and assessment are held by reference or
 * pointer and must outlive the dialog.
 */
#include "printing/ui/TDrukStatystyk.h"

#include "core/Win1250.h"
#include "group/Group.h"
#include "printing/OtworzProjektRaportow.h"
#include "printing/PrintFailureMessage.h"
#include "printing/TRvSystem.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace werdana {

TDrukStatystyk::TDrukStatystyk(TRvSystem &engine, const TWerdana &group, const TUczen *student,
    const TOcena &assessment, QWidget *parent, const QString &folder)
    : QDialog(parent), m_group(group), m_currentStudent(student), m_assessment(assessment)
{
    setObjectName(QStringLiteral("TDrukStatystyk"));
    setWindowTitle(QStringLiteral("Wydruk zestawień statystycznych"));

    m_reports = new QComboBox(this);
    m_reports->setObjectName(QStringLiteral("RodzDok"));
    m_reports->setAccessibleName(QStringLiteral("Rodzaj druku:"));
    m_reports->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *reportLabel = new QLabel(QStringLiteral("&Rodzaj druku:"), this);
    reportLabel->setBuddy(m_reports);

    auto *scope = new QGroupBox(this);
    m_groupScope = new QRadioButton(QStringLiteral("Statystyka całej &grupy"), scope);
    m_groupScope->setObjectName(QStringLiteral("StatGrupy"));
    m_groupScope->setAccessibleName(QStringLiteral("Statystyka całej grupy"));
    m_groupScope->setToolTip(QStringLiteral("Na wydruku zostanie przedstawiona suma osiągnięć uczniów grupy"));
    m_groupScope->setChecked(true);
    m_studentScope = new QRadioButton(QStringLiteral("Statystyka tylko aktualnie wybranego &ucznia"), scope);
    m_studentScope->setObjectName(QStringLiteral("StatUcznia"));
    m_studentScope->setAccessibleName(QStringLiteral("Statystyka tylko aktualnie wybranego ucznia"));
    m_studentScope->setToolTip(QStringLiteral("Na wydruku zostaną przedstawione osiągnięcia aktualnie wybranego ucznia"));
    // With no current student this button stays disabled and the group button stays checked, so
    // scope() returns 0.
    m_studentScope->setEnabled(student != nullptr);
    auto *scopeLayout = new QVBoxLayout(scope);
    scopeLayout->addWidget(m_groupScope);
    scopeLayout->addWidget(m_studentScope);

    auto *note = new QLabel(
        QStringLiteral("Dokument będzie można obejrzeć na podglądzie wydruku, po kliknięciu przycisku \"Drukuj\"."), this);
    note->setWordWrap(true);

    m_print = new QPushButton(QStringLiteral("&Drukuj"), this);
    m_print->setObjectName(QStringLiteral("Drukuj"));
    m_print->setAccessibleName(QStringLiteral("Drukuj"));
    m_print->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("Anuluj"));
    close->setAccessibleName(QStringLiteral("Zamknij"));
    close->setAutoDefault(false);

    auto *reportRow = new QHBoxLayout;
    reportRow->addWidget(reportLabel);
    reportRow->addWidget(m_reports, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(reportRow);
    layout->addWidget(scope);
    layout->addWidget(note);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(m_reports, &QComboBox::currentIndexChanged, this, &TDrukStatystyk::reportChosen);
    connect(m_print, &QPushButton::clicked, this, &TDrukStatystyk::print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The connection and the engine are attached before the project is opened; when the open fails
    // the combo stays empty.
    m_connection.setAssessment(&assessment);
    m_project.setSystem(&engine);
    m_project.setConnection(&m_connection);
    if (OtworzProjektRaportow(m_project, folder)) {
        // Adding the first item would change the current index and call reportChosen halfway
        // through setup; it is blocked here and called once by hand below, which also disables
        // printing when nothing was added.
        const QSignalBlocker block(m_reports);
        m_reports->addItems(m_project.reportFullNames());
    }
    reportChosen();
}

void TDrukStatystyk::Run(TRvSystem &engine, const TWerdana &group, const TUczen *student, const TOcena &assessment,
    QWidget *parent)
{
    TDrukStatystyk window(engine, group, student, assessment, parent);
    window.exec();
}

void TDrukStatystyk::reportChosen()
{
    const QString chosen = m_reports->currentText();
    // Short-circuit order: an empty combo (index -1) or an unopened project never reaches
    // selectReport, and a name that selectReport refuses also disables printing and clears the
    // hint.
    const bool ok = m_reports->currentIndex() >= 0 && m_project.isOpen() && m_project.selectReport(chosen);
    m_print->setEnabled(ok);
    const QString hint = ok ? m_project.reportDescription() : QString();
    m_reports->setToolTip(hint);
    m_reports->setAccessibleDescription(hint);
}

std::int32_t TDrukStatystyk::scope() const
{
    // 0 stands for the whole group; otherwise the checked student's Numer, e.g. 7 when that
    // student's number is 7 and the student button is checked.
    return m_studentScope->isChecked() && m_currentStudent ? m_currentStudent->Numer : 0;
}

bool TDrukStatystyk::print()
{
    // print is public and can be called without the button, so the button's state guards against
    // running with no report selected.
    if (!m_print->isEnabled())
        return false;
    // Cleared first so no parameter from an earlier print stays set.
    m_project.clearParameters();
    const bool oneStudent = scope() != 0;
    // For one student this is the first name and surname joined by a space; for the group it is
    // the group's name. Every text is converted from Windows-1250.
    m_project.setParameter(QStringLiteral("Oceniany"),
        oneStudent ? FromWin1250(m_currentStudent->pd(PdImie)) + QLatin1Char(' ') + FromWin1250(m_currentStudent->pd(PdNazwisko))
                   : FromWin1250(m_group.name));
    m_project.setParameter(QStringLiteral("Oceniający"), FromWin1250(m_group.assessor));
    m_project.setParameter(QStringLiteral("Ocena"), FromWin1250(m_assessment.name));
    // The connection gets the same value the parameters were chosen by: 0 for the group, else the
    // student's number.
    m_connection.setScope(scope());
    const bool printed = m_project.execute();
    // A failure is reported only when the project has an engine, with the report's full name in
    // the message.
    if (!printed && m_project.system())
        ReportPrintFailure(*m_project.system(), QStringLiteral("statistics %1").arg(m_project.reportFullName()));
    return printed;
}

} // namespace werdana
