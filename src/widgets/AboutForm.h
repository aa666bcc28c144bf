#pragma once

#include "widgets/AboutTexts.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPoint>

class QLabel;
class QPushButton;

namespace werdana {

// "O programie": the program's name, its subtitle and its version, on the
// program's picture when there is one. The box can be dragged by any point of
// its surface. Shown modally; OK, Enter and Esc close it.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    // Client size of the box without a picture.
    static constexpr QSize DesignedSize {402, 139};

    explicit TAboutForm(const AboutTexts &texts, QWidget *parent = nullptr);

    bool hasPicture() const { return !m_picture.isNull(); }
    QLabel *versionLabel() const { return m_version; }
    const QList<QLabel *> &labels() const { return m_labels; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *addLabel(const QString &text, const QString &name, int pixelSize, bool bold);

    QPixmap m_picture;
    QList<QLabel *> m_labels;
    QLabel *m_version = nullptr;
    bool m_dragging = false;
    QPoint m_grabOffset;
};

} // namespace werdana
