#pragma once

// Sizes of the window's panes worked out from what they show, for panes the
// teacher has not sized herself: the scheme trees wide enough for their
// element names, columns as wide as their longest text, memos tall enough
// for their lines, and the window's first placement on the screen.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QFontMetrics;

namespace werdana {

// A text broken into lines at spaces only. A word wider than the width has
// a line of its own, cut short with "…" (elided is then true).
struct WrappedText
{
    QStringList lines;
    bool elided = false;
};

WrappedText WrapAtWords(const QString &text, const QFontMetrics &metrics, int width);

// The narrowest width at which the text breaks at spaces into at most two
// lines (at least its widest word).
int TwoLineWidth(const QString &text, const QFontMetrics &metrics);

// One node of a tree as the tree lays it out: its text and how far the
// text starts from the tree's left edge.
struct IndentedText
{
    QString text;
    int indent = 0;
};

namespace PaneSizing {

// The width of a tree pane in which every text wraps at spaces into at most
// two lines, or the share of the tab's width when that is larger; never
// wider than a limit that leaves the tab's other panes their room. chrome:
// the pane's pixels besides its texts (frame, scroll bar, margins).
int TreeWidth(const QList<IndentedText> &nodes, const QFontMetrics &metrics, int chrome, int tabWidth);

// A column as wide as its widest text plus its padding, at most limit.
int ColumnWidth(const QStringList &texts, const QFontMetrics &metrics, int padding, int limit);

// A memo tall enough for its lines plus chrome, never lower than minimum
// nor higher than a share of the room its splitter has.
int MemoHeight(int lines, const QFontMetrics &metrics, int chrome, int minimum, int room);

// Where the window opens when no placement is stored: a screen the size of
// a small laptop's is filled, a larger one gets a centred window in
// proportion to its area.
QRect FirstPlacement(const QRect &available);

} // namespace PaneSizing

} // namespace werdana
