#include "AboutForm.h"

#include "core/Messages.h"
#include "core/Support.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

TAboutForm::TAboutForm(const AboutTexts &texts, QWidget *parent) : QDialog(parent)
{
    const WaitCursor wait;
    setObjectName(QStringLiteral("TAboutForm"));
    setWindowTitle(QStringLiteral("O programie"));

    // Window-coloured background; labels are transparent over it.
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Base));
    setPalette(background);
    setAutoFillBackground(true);

    if (!texts.picturePath.isEmpty())
        m_picture.load(texts.picturePath);

    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    if (!texts.program.isEmpty())
        names->addWidget(addLabel(texts.program, QStringLiteral("Program"), 16, true));
    if (!texts.suite.isEmpty())
        names->addWidget(addLabel(texts.suite, QStringLiteral("Pakiet"), 14, false));
    names->addWidget(addLabel(texts.name, QStringLiteral("Nazwa"), 19, true));
    QLabel *subtitle = addLabel(texts.subtitle, QStringLiteral("Podtytul"), 16, false);

    m_version = addLabel(QStringLiteral("ver. ") + FileVersion(), QStringLiteral("NumerWersji"), 11, true);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The names beside the button, the subtitle under both, the version at
    // the bottom left.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(12, 10, 10, 8);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(4);
    layout->addLayout(names, 0, 0);
    layout->addWidget(ok, 0, 1, Qt::AlignTop | Qt::AlignRight);
    layout->addWidget(subtitle, 1, 0, 1, 2);
    layout->addWidget(m_version, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);

    const QColor textColour = hasPicture() ? QColor(Qt::white) : QColor(Qt::black);
    for (QLabel *label : m_labels) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, textColour);
        label->setPalette(p);
    }

    // The picture is the background and gives the box its size; the texts
    // never get cut, so a smaller picture only leaves the rest plain.
    const QSize wanted = hasPicture() ? m_picture.deviceIndependentSize().toSize() : DesignedSize;
    setFixedSize(wanted.expandedTo(layout->totalMinimumSize()));
}

QLabel *TAboutForm::addLabel(const QString &text, const QString &name, int pixelSize, bool bold)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAccessibleName(text);
    // Clicks go to the box, so that it can be dragged by its labels too.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Arial, or the face the system takes for it (Liberation Sans).
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    m_labels.append(label);
    return label;
}

void TAboutForm::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (hasPicture()) {
        QPainter painter(this);
        // The picture fills the box; it is stretched only where the texts
        // need more room than it has.
        painter.drawPixmap(rect(), m_picture);
    }
}

void TAboutForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_grabOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void TAboutForm::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - m_grabOffset);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void TAboutForm::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace werdana
