/*
 * The constructor starts a thread that runs FcInit at once, then waits for tell. True from
 * applicationMade lets it also read Qt's font database; false from finish or the destructor skips
 * that. m_told makes set_value happen only once, and finish joins the thread.
 */
#include "mainwindow/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace werdana {

FontWarmUp::FontWarmUp()
    : m_thread([application = m_application.get_future()]() mutable {
          // Qt's own FcInit then finds the configuration loaded.
          FcInit();
          if (application.get())
              QFontDatabase::families();
      })
{
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

FontWarmUp::Reading FontWarmUp::applicationMade()
{
    tell(true);
    return Reading(*this);
}

void FontWarmUp::finish()
{
    tell(false);
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::tell(bool applicationExists)
{
    if (m_told)
        return;
    m_told = true;
    m_application.set_value(applicationExists);
}

} // namespace werdana
