// werdana started as its main() starts it, splash included, with the example
// class, linked as werdana is. It ends
// - without an argument: after the main window's first paint;
// - with --ready: once the start's work is all done (the tabs and projects
//   made after the first paint, the dictionary read) and the event loop
//   waits for the teacher;
// - with --click-certificate: once the certificate tab, clicked right after
//   the first paint, has painted; it writes "click-ms" and the milliseconds
//   from the click to that paint.

#include "FirstPaintExit.h"

#include "core/Config.h"
#include "core/Heap.h"
#include "core/Support.h"
#include "mainwindow/GuardedApplication.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/StartWarmUp.h"
#include "spelling/SpellChecker.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include <cstring>

namespace {

using namespace werdana;

// Ends the program the first time the event loop has nothing left to do.
void exitWhenIdle()
{
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
        [] { ExitWithWidgetCount(); });
}

// Ends the program once the start's work is done: the work after the first
// paint (onFirstShown comes at its end), then the dictionary.
void exitWhenReady(MainWindow &window)
{
    const std::function<void()> firstShown = window.onFirstShown;
    window.onFirstShown = [firstShown] {
        if (firstShown)
            firstShown();
        SpellChecker *checker = SpellChecker::instance();
        if (checker && checker->isLoading())
            QObject::connect(checker, &SpellChecker::dictionaryLoaded, qApp, [] { exitWhenIdle(); });
        else
            exitWhenIdle();
    };
}

// Clicks the certificate tab right after the first paint and ends the
// program once the certificate tab has painted, children included.
class CertificateClick : public QObject
{
public:
    explicit CertificateClick(MainWindow &window) : m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_clicked && watched == &m_window) {
            m_clicked = true;
            QTimer::singleShot(0, qApp, [this] { click(); });
        } else if (m_clicked && !m_painted && insideCertificateTab(watched)) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [this] {
                std::printf("click-ms %.3f\n", m_sinceClick.nsecsElapsed() / 1e6);
                ExitWithWidgetCount();
            });
        }
        return false;
    }

private:
    void click()
    {
        auto *tabs = m_window.findChild<QTabWidget *>(QStringLiteral("Zakladki"));
        if (!tabs) {
            std::fprintf(stderr, "no tabs to click\n");
            std::_Exit(1);
        }
        QTabBar *bar = tabs->tabBar();
        const QPointF at = bar->tabRect(MainWindow::TabSwiadectwo).center();
        const QPointF global = bar->mapToGlobal(at);
        m_sinceClick.start();
        QCoreApplication::postEvent(bar, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                             Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(bar, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                             Qt::NoButton, Qt::NoModifier));
    }

    static bool insideCertificateTab(QObject *object)
    {
        for (; object; object = object->parent())
            if (object->inherits("werdana::CertificateTab"))
                return true;
        return false;
    }

    MainWindow &m_window;
    QElapsedTimer m_sinceClick;
    bool m_clicked = false;
    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    ConfigureHeap();
    StartWarmUp warmUp;
    GuardedApplication app(argc, argv);
    const StartWarmUp::Running warmingUp = warmUp.applicationMade();
    const bool ready = argc > 1 && std::strcmp(argv[1], "--ready") == 0;
    const bool click = argc > 1 && std::strcmp(argv[1], "--click-certificate") == 0;
    FirstPaintExit firstPaint;
    std::unique_ptr<CertificateClick> certificateClick;
    return RunWerdana(app, &warmingUp, ProgramFolder() + QStringLiteral("examples/Przykładowa klasa 2b.wdn"),
        [&](MainWindow &window) {
            // Neither the first start's configuration nor the tip of the
            // day: the window is measured, not the teacher.
            Cfg().pierwszaKonfiguracja = false;
            Cfg().poradaDnia = false;
            if (ready) {
                exitWhenReady(window);
            } else if (click) {
                certificateClick = std::make_unique<CertificateClick>(window);
                qApp->installEventFilter(certificateClick.get());
            } else {
                window.installEventFilter(&firstPaint);
            }
        });
}
