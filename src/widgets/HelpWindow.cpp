/*
 * A non-modal help window with a row of navigation buttons above a QTextBrowser; showFile loads a
 * local page into the browser.
 */
#include "HelpWindow.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace werdana {

THelpWindow::THelpWindow(const QString &title, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setModal(false);

    m_browser = new QTextBrowser(this);
    // Links to outside pages open in the system's browser rather than inside the window.
    m_browser->setOpenExternalLinks(true);

    auto *back = new QPushButton(QStringLiteral("&Wstecz"), this);
    auto *forward = new QPushButton(QStringLiteral("&Dalej"), this);
    auto *home = new QPushButton(QStringLiteral("&Spis treści"), this);
    auto *close = new QPushButton(QStringLiteral("&Zamknij"), this);
    // Back and forward start disabled and then follow the browser's backwardAvailable and
    // forwardAvailable signals.
    back->setEnabled(false);
    forward->setEnabled(false);
    // No auto-default buttons, so Enter does not press one.
    for (QPushButton *b : {back, forward, home, close})
        b->setAutoDefault(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    // home returns to the first page the browser was given.
    connect(home, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto *bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(home);
    bar->addStretch();
    bar->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser);
    resize(760, 640);
}

bool THelpWindow::showFile(const QString &path)
{
    const QFileInfo info(path);
    // A missing, non-file or unreadable path returns false and leaves the current page as it was.
    if (!info.isFile() || !info.isReadable())
        return false;
    // An absolute file URL lets relative links and images in the page resolve against its folder.
    m_browser->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

} // namespace werdana
