#pragma once

#include <QLabel>

namespace werdana {

// The statistics grid's hint: a small window in the system's tool-tip
// colours that shows a cell's counts next to the mouse.
class StatisticsHint : public QLabel
{
    Q_OBJECT

public:
    explicit StatisticsHint(QWidget *parent = nullptr);

    // Shows text at the global position, no wider than maxWidth.
    void showAt(const QPoint &globalPos, const QString &text, int maxWidth);
};

} // namespace werdana
