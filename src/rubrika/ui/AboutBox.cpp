/*
 * Builds the about box as a fixed-size column of centred labels followed by a single OK button,
 * and lets the user move the box by dragging anywhere on it with the left button. The labels let
 * mouse events through, so every click lands in the dialog's own handlers. Press records where the
 * cursor grabbed the frame, move keeps that point under the cursor, and release ends the drag.
 */
#include "AboutBox.h"

#include "core/Support.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

// pointDelta is added to the inherited point size, so 0 keeps the size and 10 turns a 9-point font
// into 19 points. bold is always applied, so false clears any inherited boldness.
QLabel *centred(const QString &text, QWidget *parent, int pointDelta = 0, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    // Clicks go to the box, so that it can be dragged by its labels too.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = label->font();
    font.setBold(bold);
    if (pointDelta)
        font.setPointSizeF(font.pointSizeF() + pointDelta);
    label->setFont(font);
    return label;
}

} // namespace

TOProgramie::TOProgramie(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("O programie"));
    setObjectName(QStringLiteral("TOProgramie"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 16);
    layout->setSpacing(6);
    layout->addWidget(centred(QStringLiteral("Edytor schematów oceniania"), this, 4, true));
    layout->addWidget(centred(QStringLiteral("składnik pakietu"), this));
    layout->addWidget(centred(QStringLiteral("WERDANA"), this, 10, true));
    layout->addWidget(centred(QStringLiteral("dla nauczania zintegrowanego w szkole podstawowej"), this));
    layout->addSpacing(8);
    // The object name lets the version label be found by name among the dialog's children.
    QLabel *version = centred(QStringLiteral("ver. ") + FileVersion(), this);
    version->setObjectName(QStringLiteral("Wersja"));
    layout->addWidget(version);
    layout->addSpacing(8);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TOProgramie::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The offset from the frame's top-left to the cursor is kept for the whole drag. With the
        // cursor at (500,300) and the frame at (450,280), the offset is (50,20), so each move puts
        // the frame at the cursor minus (50,20).
        m_grabOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void TOProgramie::mouseMoveEvent(QMouseEvent *event)
{
    // The button test stops a move from dragging the box if a release went unseen and the flag was
    // left set.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - m_grabOffset);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void TOProgramie::mouseReleaseEvent(QMouseEvent *event)
{
    // The flag is cleared on release of any button, so a later move never drags without a new left
    // press.
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace werdana
