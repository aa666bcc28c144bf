#pragma once

#include "printing/TRvProject.h"
#include "printing/connections/StatisticsConnection.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace werdana {

class TOcena;
class TRvSystem;
class TUczen;
class TWerdana;

// "Wydruk zestawień statystycznych": picks a report of "statystyka.rav"
// and the scope (the whole group or the current student) and prints the
// spread of the ticked expressions over the levels, element by element,
// through the engine's windows. The element list is built once per scope
// and used again by the next print with the same scope.
class TDrukStatystyk : public QDialog
{
    Q_OBJECT

public:
    // student may be null (the student scope is then disabled). folder: where
    // the project lies (the program's folder when empty).
    TDrukStatystyk(TRvSystem &engine, const TWerdana &group, const TUczen *student, const TOcena &assessment,
        QWidget *parent = nullptr, const QString &folder = QString());

    // Creates the window, shows it modally, destroys it.
    static void Run(TRvSystem &engine, const TWerdana &group, const TUczen *student, const TOcena &assessment,
        QWidget *parent);

    QComboBox *RodzDok() const { return m_reports; }
    QRadioButton *StatGrupy() const { return m_groupScope; }
    QRadioButton *StatUcznia() const { return m_studentScope; }
    QPushButton *Drukuj() const { return m_print; }
    TRvProject &project() { return m_project; }
    StatisticsConnection &connection() { return m_connection; }

    // "&Drukuj": sets the parameters and runs the chosen report; the window
    // stays open. False when nothing was printed.
    bool print();

private:
    void reportChosen();
    std::int32_t scope() const;

    const TWerdana &m_group;
    const TUczen *m_currentStudent;
    const TOcena &m_assessment;
    TRvProject m_project{QStringLiteral("statystyka.rav")};
    StatisticsConnection m_connection;
    QComboBox *m_reports;
    QRadioButton *m_groupScope;
    QRadioButton *m_studentScope;
    QPushButton *m_print;
};

} // namespace werdana
