#pragma once

// A named data source that a report's detail bands read row by row. The
// program derives one per kind of data: it gives the columns, either the row
// count on opening (rows are then asked by index) or the cursor events
// first / next / end of data (when it picks the rows itself), the values of
// a row, and optionally a filter that drops rows.

#include <QString>
#include <QVariant>
#include <QVector>

namespace werdana {

enum class ColumnType { Text, Integer };

struct ConnectionColumn
{
    QString name;
    ColumnType type = ColumnType::Text;
    int width = 50; // characters
};

class TRvCustomConnection
{
public:
    // Returned by open() when the rows come through the cursor events.
    static constexpr int CursorRows = -1;

    explicit TRvCustomConnection(QString name) : m_name(std::move(name)) {}
    virtual ~TRvCustomConnection() = default;
    TRvCustomConnection(const TRvCustomConnection &) = delete;
    TRvCustomConnection &operator=(const TRvCustomConnection &) = delete;

    const QString &name() const { return m_name; }

    virtual QVector<ConnectionColumn> columns() const = 0;

    // Called before a band reads the connection: the number of rows, or
    // CursorRows.
    virtual int open() = 0;

    // Cursor events (only for connections whose open() gave CursorRows).
    virtual void first() {}
    virtual void next() {}
    virtual bool endOfData() const { return true; }

    // The values of a row, one per column in column order: a QString for a
    // text column, an int for an integer column. index is the row's 0-based
    // index for a counted connection, and the running index of the cursor's
    // current row otherwise.
    virtual QVariantList row(int index) = 0;

    // Whether a row is printed; asked before row().
    virtual bool acceptRow(int index) { return true; }

    virtual void close() {}

private:
    QString m_name;
};

} // namespace werdana
