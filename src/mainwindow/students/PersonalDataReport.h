#pragma once

// "Drukuj raport danych osobowych": the current student's personal data on
// one sheet from "dane_osobowe.rav", which is opened on first use and stays
// open; its two connections give the student's filled data, 1 to 20 and the
// three record-keeping data apart.

#include "printing/TRvProject.h"
#include "printing/connections/PersonalDataConnection.h"

#include <QObject>

class QAction;

namespace werdana {

class GroupDocument;
class ReportSystem;

class PersonalDataReport : public QObject
{
    Q_OBJECT

public:
    PersonalDataReport(GroupDocument &document, ReportSystem &reports, QObject *parent = nullptr);

    // The command, enabled while a group is open.
    QAction *action() const { return m_action; }

    // Prints the current student's sheet; without a student the user is
    // told to pick one. False when nothing was printed.
    bool print();

    // The folder the project is opened from (the program's folder unless
    // set).
    void setProjectFolder(const QString &folder) { m_folder = folder; }
    TRvProject &project() { return m_project; }

private:
    GroupDocument &m_document;
    ReportSystem &m_reports;
    QAction *m_action;
    QString m_folder;
    TRvProject m_project{QStringLiteral("dane_osobowe.rav")};
    PersonalDataConnection m_personalA{QStringLiteral("RvDaneOsoboweA"), 1};
    PersonalDataConnection m_personalB{QStringLiteral("RvDaneOsoboweB"), 2};
};

} // namespace werdana
