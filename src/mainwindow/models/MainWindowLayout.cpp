/*
 * Reads and writes the main window's layout in the per-user configuration: each call selects the
 * user root, opens the one section, reads or writes every value and closes it again, so both
 * functions must use the same keys. The splitter keys and the four report margins sit in tables,
 * pairing each key with a member pointer or an index, so loading and saving walk the same list.
 */
#include "mainwindow/models/MainWindowLayout.h"

#include "core/TConfig.h"

namespace werdana {

namespace {

const QString Section = QStringLiteral("Okno główne");

struct SplitterValue
{
    const char16_t *name;
    // The int member of MainWindowLayout that this key loads into and saves from.
    int MainWindowLayout::*member;
};

const SplitterValue Splitters[] = {
    {u"Podział", &MainWindowLayout::podzial},
    {u"Podział panelu", &MainWindowLayout::podzialPanelu},
    {u"Podział oceny", &MainWindowLayout::podzialOceny},
    {u"Podział wymagań", &MainWindowLayout::podzialWymagan},
    {u"Podział zaleceń", &MainWindowLayout::podzialZalecen},
    {u"Podział stat", &MainWindowLayout::podzialStat},
    {u"Podział stat info", &MainWindowLayout::podzialStatInfo},
};

const char16_t *const ReportNames[4] = {u"Raport lewo", u"Raport góra", u"Raport prawo", u"Raport dół"};

} // namespace

MainWindowLayout LoadMainWindowLayout(TConfig &config, const QRect &designedPlacement)
{
    MainWindowLayout layout;
    config.UseUser();
    config.OpenSection(Section);
    layout.placement = QRect(config.ReadInteger(QStringLiteral("Pozycja X"), designedPlacement.x()),
        config.ReadInteger(QStringLiteral("Pozycja Y"), designedPlacement.y()),
        config.ReadInteger(QStringLiteral("Szerokość"), designedPlacement.width()),
        config.ReadInteger(QStringLiteral("Wysokość"), designedPlacement.height()));
    // A missing key reads as 1, so a first start opens maximised; any nonzero stored value counts
    // as maximised, and Minimized is never produced here.
    layout.state = config.ReadInteger(QStringLiteral("Maksymalizacja"), 1) != 0 ? MainWindowLayout::WindowState::Maximized
                                                                                : MainWindowLayout::WindowState::Normal;
    for (const SplitterValue &s : Splitters)
        layout.*s.member = config.ReadInteger(QString::fromUtf16(s.name), layout.*s.member);
    for (int i = 0; i < 4; ++i)
        layout.raport[std::size_t(i)] = config.ReadDouble(QString::fromUtf16(ReportNames[i]), layout.raport[std::size_t(i)]);
    layout.kolumnaUczniow = config.ReadInteger(QStringLiteral("Kolumna uczniów"), layout.kolumnaUczniow);
    config.Close();
    return layout;
}

void SaveMainWindowLayout(TConfig &config, const MainWindowLayout &layout)
{
    config.UseUser();
    config.OpenSection(Section);
    // Placement is written only for a normal window, so a maximised or minimised one keeps the
    // last normal placement stored for the next restore.
    switch (layout.state) {
    case MainWindowLayout::WindowState::Maximized:
        config.WriteInteger(QStringLiteral("Maksymalizacja"), 1);
        break;
    case MainWindowLayout::WindowState::Normal:
        config.WriteInteger(QStringLiteral("Maksymalizacja"), 0);
        config.WriteInteger(QStringLiteral("Pozycja X"), layout.placement.x());
        config.WriteInteger(QStringLiteral("Pozycja Y"), layout.placement.y());
        config.WriteInteger(QStringLiteral("Szerokość"), layout.placement.width());
        config.WriteInteger(QStringLiteral("Wysokość"), layout.placement.height());
        break;
    case MainWindowLayout::WindowState::Minimized:
        break;
    }
    for (const SplitterValue &s : Splitters)
        config.WriteInteger(QString::fromUtf16(s.name), layout.*s.member);
    for (int i = 0; i < 4; ++i)
        config.WriteDouble(QString::fromUtf16(ReportNames[i]), layout.raport[std::size_t(i)]);
    config.WriteInteger(QStringLiteral("Kolumna uczniów"), layout.kolumnaUczniow);
    config.Close();
}

} // namespace werdana
