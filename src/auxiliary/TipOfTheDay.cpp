/*
 * Runs the non-modal tip window. Each show the program requests, and each click on the next
 * button, moves to the tip after the last one stored in the settings and writes that number back
 * at once. This lets the sequence continue across windows and runs. Closing goes through done(),
 * which stores the inverse of the checkbox as the show-at-start setting. With WA_DeleteOnClose,
 * the window is then deleted. showFor() reuses the owner's open tip window instead of opening a
 * second one.
 */
#include "TipOfTheDay.h"

#include "core/Config.h"
#include "core/Support.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace werdana {

namespace {

const QString PictureName = QStringLiteral("porada.png");

} // namespace

TPoradaDnia::TPoradaDnia(ConfigVariables &settings, TipsOfTheDay tips, QWidget *owner)
    : QDialog(owner), m_settings(settings), m_tips(std::move(tips))
{
    setObjectName(QStringLiteral("TPoradaDnia"));
    setWindowTitle(QStringLiteral("Porada dnia"));
    // Deletion happens after done(), and the object lingers until then, so showFor() checks
    // m_closing to skip a window that is on its way out.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto *heading = new QLabel(QStringLiteral("Czy wiesz, że..."), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont headingFont(QStringLiteral("Arial"));
    headingFont.setPixelSize(15);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    QPixmap picture;
    if (picture.load(ProgramDataFolder() + PictureName))
        image->setPixmap(picture);
    // The image label is hidden when the picture file is missing or cannot be loaded.
    image->setVisible(!picture.isNull());

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setAccessibleName(heading->text());
    m_memo->setReadOnly(true);
    m_memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The memo takes the tooltip colours from its own palette for its background and text.
    QPalette tooltip = m_memo->palette();
    tooltip.setColor(QPalette::Base, tooltip.color(QPalette::ToolTipBase));
    tooltip.setColor(QPalette::Text, tooltip.color(QPalette::ToolTipText));
    m_memo->setPalette(tooltip);
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(14);
    m_memo->setFont(memoFont);
    heading->setBuddy(m_memo);

    m_next = new QPushButton(QStringLiteral("&Następna porada >>"), this);
    m_next->setObjectName(QStringLiteral("Dalej"));
    m_next->setAccessibleName(QStringLiteral("Następna porada"));
    m_next->setAutoDefault(false);

    m_dontShow = new QCheckBox(QStringLiteral("Nie &pokazuj tego okienka przy starcie"), this);
    m_dontShow->setObjectName(QStringLiteral("NiePokazuj"));
    m_dontShow->setAccessibleName(QStringLiteral("Nie pokazuj tego okienka przy starcie"));
    // The checkbox is the inverse of the setting: checked means the window is not shown at start.
    m_dontShow->setChecked(!m_settings.poradaDnia);

    m_close = new QPushButton(QStringLiteral("Zamknij"), this);
    m_close->setObjectName(QStringLiteral("Zamknij"));
    m_close->setAccessibleName(QStringLiteral("Zamknij"));
    m_close->setDefault(true);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    grid->addWidget(image, 0, 0, 2, 1);
    grid->addWidget(heading, 0, 1);
    grid->addWidget(m_memo, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_dontShow);
    buttons->addStretch();
    buttons->addWidget(m_next);
    buttons->addWidget(m_close);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    setTabOrder(m_memo, m_next);
    setTabOrder(m_next, m_dontShow);
    setTabOrder(m_dontShow, m_close);

    connect(m_next, &QPushButton::clicked, this, &TPoradaDnia::DalejClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    // The window is at least 520 by 230, larger if the layout's minimum needs more, and cannot be
    // resized.
    setFixedSize(QSize(520, 230).expandedTo(grid->totalMinimumSize()));
    m_close->setFocus();
}

TPoradaDnia *TPoradaDnia::showFor(QWidget *owner)
{
    return showFor(owner, Cfg(), TipsOfTheDay::shipped());
}

TPoradaDnia *TPoradaDnia::showFor(QWidget *owner, ConfigVariables &settings, const TipsOfTheDay &tips)
{
    TPoradaDnia *window = nullptr;
    // Only direct children of the owner are searched, and any in done() are skipped; if several
    // qualify, the last one found is used. Without an owner, a new window is always created.
    if (owner)
        for (TPoradaDnia *child : owner->findChildren<TPoradaDnia *>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->m_closing)
                window = child;
    if (!window)
        window = new TPoradaDnia(settings, tips, owner);
    // show() on a window that is already visible sends no new show event, so the tip does not
    // advance; raise and activate only bring it to the front.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QString TPoradaDnia::shownText() const
{
    return m_memo->toPlainText();
}

void TPoradaDnia::DalejClick()
{
    showNextTip();
}

void TPoradaDnia::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring from minimised, neither move the window nor change the
    // tip.
    if (event->spontaneous())
        return;
    // The window is centred once, on the owner's screen or else the primary screen; later shows
    // keep wherever the user moved it.
    if (!m_placed) {
        m_placed = true;
        const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen)
            move(screen->availableGeometry().center() - rect().center());
    }
    showNextTip();
}

void TPoradaDnia::done(int result)
{
    // This is set before QDialog::done so that showFor() ignores the window while it awaits
    // deletion. Close, Esc and the title-bar close all end here, so the setting is stored for each
    // of them.
    m_closing = true;
    m_settings.poradaDnia = !m_dontShow->isChecked();
    QDialog::done(result);
}

void TPoradaDnia::showNextTip()
{
    // next() starts again at 1 past the end; for example, with eight tips a stored 8 gives 1.
    // Storing the number at once lets the next window or run continue after it.
    m_shown = m_tips.next(m_settings.ostatniaPorada);
    m_settings.ostatniaPorada = m_shown;
    m_memo->setPlainText(m_tips.tip(m_shown));
}

} // namespace werdana
