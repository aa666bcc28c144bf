#pragma once

// The sizes a teacher gave the panes of one splitter, kept across restarts.
// Every pane but one has a size of its own; the remaining pane takes what is
// left. A splitter that has not been laid out yet squeezes its panes into
// whatever height it has, so the sizes given are handed to it again when it
// first shows at its real size, and read back from it only after that.

#include <QList>
#include <QObject>

class QSplitter;

namespace werdana {

class SplitterSizes : public QObject
{
    Q_OBJECT

public:
    // filling: the pane that takes the rest.
    SplitterSizes(QSplitter *splitter, int filling);

    // The pane's size in pixels (ignored for the filling pane).
    void setSize(int pane, int pixels);
    // The size shown once laid out; until then the size given.
    int size(int pane) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QSplitter *m_splitter;
    int m_filling;
    QList<int> m_wanted; // -1: not given
    bool m_laidOut = false;
};

} // namespace werdana
