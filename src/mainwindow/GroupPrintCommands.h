#pragma once

// The printing commands of the "&Grupa" menu: "D&rukuj statystyki..."
// (with a group and a current assessment) and "Drukuj dane &uczniów..."
// (with a group). Each opens its window on the window's report engine.

#include <QObject>

class QAction;
class QWidget;

namespace werdana {

class GroupDocument;
class TRvSystem;

class GroupPrintCommands : public QObject
{
    Q_OBJECT

public:
    // window: the parent of the printing windows.
    GroupPrintCommands(GroupDocument &document, TRvSystem &engine, QWidget *window);

    QAction *drukujStatystyki() const { return m_statistics; }
    QAction *drukujDaneUczniow() const { return m_studentData; }

    void printStatistics();
    void printStudentData();

private:
    void updateEnabled();

    GroupDocument &m_document;
    TRvSystem &m_engine;
    QWidget *m_window;
    QAction *m_statistics;
    QAction *m_studentData;
};

} // namespace werdana
