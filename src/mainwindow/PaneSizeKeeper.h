#pragma once

// Keeps one pane of a splitter at the size the teacher left it, whatever
// the window does around it. A splitter given its sizes before it has its
// real size spreads them in proportion once it gets it, so a restored
// layout would drift a little at every start; the keeper instead puts the
// kept size back on every resize, until the teacher drags the handle, which
// makes the dragged size the one kept.

#include <QObject>

class QSplitter;

namespace werdana {

class PaneSizeKeeper : public QObject
{
    Q_OBJECT

public:
    // pane: 0 or 1 of a two-pane splitter; the other pane takes the rest.
    PaneSizeKeeper(QSplitter *splitter, int pane);

    // The size to keep; applied now when the splitter has room for it.
    void setSize(int size);
    // The size kept: the one given, or the one the teacher dragged to.
    int size() const { return m_size; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    int length() const;

    QSplitter *m_splitter;
    int m_pane;
    int m_size = -1;
    bool m_applying = false;
};

} // namespace werdana
