#pragma once

#include <QDialog>
#include <QPoint>

namespace werdana {

// "O programie": what the program is and its version. The box can be
// dragged by any point of its surface.
class TOProgramie : public QDialog
{
    Q_OBJECT

public:
    explicit TOProgramie(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_grabOffset;
};

} // namespace werdana
