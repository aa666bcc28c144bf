#pragma once

// When the statistics grid's hint shows, moves or hides as the mouse moves:
// nothing happens while the mouse stays in one cell; entering another cell
// shows that cell's text, or hides the hint for the top-left cell (and
// outside the cells, which count as the top-left one) or an empty text.

#include <QString>

namespace werdana {

struct GridCell
{
    int column = 0;
    int row = 0; // 0 is the header row
    bool operator==(const GridCell &) const = default;
};

class HintTracker
{
public:
    enum class Action { Keep, Show, Hide };

    // text: the hint of the cell (asked only for a new cell).
    template <class TextOf>
    Action move(GridCell cell, TextOf textOf)
    {
        if (m_known && cell == m_last)
            return Action::Keep;
        m_known = true;
        m_last = cell;
        if (cell == GridCell{})
            return Action::Hide;
        m_text = textOf(cell);
        return m_text.isEmpty() ? Action::Hide : Action::Show;
    }

    // The grid changed or the hint was hidden from outside: the next move
    // counts as a new cell.
    void reset() { m_known = false; }

    const QString &text() const { return m_text; }

private:
    GridCell m_last;
    bool m_known = false;
    QString m_text;
};

} // namespace werdana
