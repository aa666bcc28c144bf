#include "mainwindow/StartWarmUp.h"

#include "core/SpeedUps.h"

#include <QCollator>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace werdana {

namespace {

void readCollation()
{
    // ICU keeps the collation data it loads for every later collator.
    QCollator polish(QLocale(QLocale::Polish, QLocale::Poland));
    polish.compare(QStringLiteral("Żak"), QStringLiteral("Zając"));
}

// Qt keeps, for every thread, the fonts that stand in for characters the
// interface font lacks; looking them up asks fontconfig to sort all fonts.
void readFallbackFonts()
{
    QFontMetrics(QGuiApplication::font()).lineSpacing();
}

} // namespace

StartWarmUp::StartWarmUp()
{
    if (SpeedUpTurnedOff("font-warm-up")) {
        m_fontsRead.count_down();
        return;
    }
    m_thread = std::thread([this, application = m_application.get_future()]() mutable {
        // Qt's own FcInit then finds the configuration loaded.
        FcInit();
        const bool applicationExists = application.get();
        if (applicationExists)
            QFontDatabase::families();
        m_fontsRead.count_down();
        if (applicationExists) {
            readCollation();
            readFallbackFonts();
        }
    });
}

StartWarmUp::~StartWarmUp()
{
    finish();
}

StartWarmUp::Running StartWarmUp::applicationMade()
{
    tell(true);
    return Running(*this);
}

void StartWarmUp::finish()
{
    tell(false);
    if (m_thread.joinable())
        m_thread.join();
}

void StartWarmUp::tell(bool applicationExists)
{
    if (m_told)
        return;
    m_told = true;
    m_application.set_value(applicationExists);
}

} // namespace werdana
