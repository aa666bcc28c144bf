/*
 * Serves rows held in the test through the TRvCustomConnection interface, either as a counted
 * table read by index or as a cursor walked with first, next and endOfData. In cursor mode open
 * reports CursorRows, otherwise the row count. open and close each count their calls, so a test
 * can check how often the engine opened and closed the connection.
 */
#pragma once

// A connection over rows held in the test, counted or by cursor, with an
// optional filter.

#include "printing/TRvCustomConnection.h"

#include <functional>

class TableConnection : public werdana::TRvCustomConnection
{
public:
    TableConnection(const QString &name, QVector<werdana::ConnectionColumn> columns, QList<QVariantList> rows,
        bool cursor = false)
        : TRvCustomConnection(name), m_columns(std::move(columns)), m_rows(std::move(rows)), m_cursor(cursor)
    {
    }

    std::function<bool(int)> filter;
    int opened = 0;
    int closed = 0;

    QVector<werdana::ConnectionColumn> columns() const override { return m_columns; }
    int open() override
    {
        ++opened;
        return m_cursor ? CursorRows : int(m_rows.size());
    }
    void first() override { m_position = 0; }
    void next() override { ++m_position; }
    bool endOfData() const override { return m_position >= m_rows.size(); }
    // In cursor mode the index is ignored and the cursor position picks the row; past the end,
    // value() gives an empty list.
    QVariantList row(int index) override { return m_rows.value(m_cursor ? int(m_position) : index); }
    // With no filter set, every row is accepted.
    bool acceptRow(int index) override { return !filter || filter(index); }
    void close() override { ++closed; }

private:
    QVector<werdana::ConnectionColumn> m_columns;
    QList<QVariantList> m_rows;
    bool m_cursor;
    qsizetype m_position = 0;
};
