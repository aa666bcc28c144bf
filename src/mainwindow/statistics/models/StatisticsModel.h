#pragma once

#include "printing/statistics/BranchStatistics.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

namespace werdana {

class GroupDocument;
class TOcena;
class TOcenaElementSch;

// "StatGrid" as a table: column 0 the students ("Uczniowie"), one column per
// grading scale of the chosen branch; one row per student plus "Cała
// grupa". A data cell gives its histogram to the delegate that draws the
// bar (HistogramRole) and its counts to screen readers as its accessible
// description. Without a chosen element the grid holds one row with
// "Wybierz element schematu" while an assessment is current.
//
// The chosen element is remembered by the numbers on its path, not by
// pointer, so that a branch removed or an assessment closed meanwhile only
// empties the grid; refresh() computes the branch again from the document.
class StatisticsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        HistogramRole = Qt::UserRole + 1, // const TLicznoscOcen * as quintptr, 0 for none
        DetailRole,                       // the detail text of a data cell
    };

    static inline const QString FirstHeader = QStringLiteral("Uczniowie");
    static inline const QString ChooseElement = QStringLiteral("Wybierz element schematu");
    static inline const QString NoGrades = QStringLiteral("Brak ocen w wybranej gałęzi schematu oceniania");

    explicit StatisticsModel(GroupDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Chooses the branch (null: the root or nothing) of the current
    // assessment and computes it.
    void setElement(const TOcenaElementSch *element);
    // The chosen element, looked up again in the current assessment; null
    // when it is gone.
    const TOcenaElementSch *element() const;
    // Empties the grid and forgets the chosen element.
    void clear();
    // Computes the chosen branch again from the document.
    void refresh();

    const BranchStatistics &statistics() const { return m_statistics; }
    bool hasData() const { return !m_statistics.empty(); }
    // A cell with a histogram slot: a student or the group row, a scale column.
    bool isDataCell(const QModelIndex &index) const;
    // The index of "Cała grupa" in column 1; invalid without data.
    QModelIndex groupRowFirstCell() const;

    // What the information memo shows for the cell: for a data cell the
    // row's name, "; " and the scale's name, then its counts or NoGrades;
    // empty for any other cell.
    QString cellInformation(const QModelIndex &index) const;
    // The hint of a cell: the counts of a data cell, the text of any other
    // cell (empty for the top-left header cell).
    QString hintText(int row, int column) const;

private:
    static std::vector<std::int32_t> pathOf(const TOcena &assessment, const TOcenaElementSch *element);
    QString placeholder() const;

    GroupDocument &m_document;
    const TOcena *m_assessment = nullptr;
    std::vector<std::int32_t> m_path; // Numer of each element from the top
    // A node was chosen (the root too, which shows nothing).
    bool m_chosen = false;
    BranchStatistics m_statistics;
};

} // namespace werdana
