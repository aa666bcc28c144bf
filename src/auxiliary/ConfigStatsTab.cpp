/*
 * Builds the tab that edits the eight statistics colours straight in the referenced settings:
 * changing or restoring a colour writes m_settings.kolorStat at once. A list picks the entry, a
 * framed swatch shows its colour, and the buttons change one colour, reset it to the
 * ConfigVariables default, or reset them all. Colours are stored as integers with red in the low
 * byte, and ToColor and FromColor convert them. m_askColour holds the colour prompt so it can be
 * replaced.
 */
#include "ConfigStatsTab.h"

#include "core/Config.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

ConfigStatsTab::ConfigStatsTab(ConfigVariables &settings, QWidget *parent) : ConfigTab(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("Statystyka"));
    auto *box = new QGroupBox(QStringLiteral("Kolory odpowiadające kolejnym stopniom"), this);
    box->setAccessibleName(box->title());
    m_colour = new QComboBox(box);
    m_colour->setObjectName(QStringLiteral("S_Kolor"));
    m_colour->setAccessibleName(QStringLiteral("Stopień"));
    m_swatch = new QFrame(box);
    m_swatch->setObjectName(QStringLiteral("S_KolorPanel"));
    m_swatch->setAccessibleName(QStringLiteral("Kolor stopnia"));
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setMinimumSize(64, 24);
    m_swatch->setAutoFillBackground(true);
    m_change = new QPushButton(QStringLiteral("&Zmień..."), box);
    m_default = new QPushButton(QStringLiteral("&Przywróć domyślny"), box);
    m_allDefaults = new QPushButton(QStringLiteral("Przywróć domyślne kolory (&wszystkie)"), box);
    for (QPushButton *b : {m_change, m_default, m_allDefaults}) {
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
        b->setAutoDefault(false);
    }

    auto *grid = new QGridLayout(box);
    grid->addWidget(m_colour, 0, 0);
    grid->addWidget(m_swatch, 0, 1);
    grid->addWidget(m_change, 1, 0);
    grid->addWidget(m_default, 1, 1);
    grid->addWidget(m_allDefaults, 2, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch(1);

    connect(m_colour, &QComboBox::currentIndexChanged, this, &ConfigStatsTab::showSwatch);
    connect(m_change, &QPushButton::clicked, this, &ConfigStatsTab::changeColour);
    connect(m_default, &QPushButton::clicked, this, &ConfigStatsTab::restoreDefault);
    connect(m_allDefaults, &QPushButton::clicked, this, &ConfigStatsTab::restoreAllDefaults);
    // Default prompt; QColorDialog returns an invalid colour on cancel, which changeColour
    // ignores.
    m_askColour = [](const QColor &initial, QWidget *parent) {
        return QColorDialog::getColor(initial, parent, QStringLiteral("Kolor"));
    };
}

// Reads red from bits 0–7, green from 8–15 and blue from 16–23, e.g. 0x000080FF gives red 255,
// green 128, blue 0; higher bits are ignored.
QColor ConfigStatsTab::ToColor(std::int32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::int32_t ConfigStatsTab::FromColor(const QColor &color)
{
    // Inverse of ToColor; alpha is dropped.
    return std::int32_t(color.red() | (color.green() << 8) | (color.blue() << 16));
}

// The argument is unused because colours are read from m_settings; the list is refilled with
// "Kolor 1" to "Kolor 8".
void ConfigStatsTab::load(const ConfigVariables &)
{
    m_colour->clear();
    for (int i = 1; i <= 8; ++i)
        m_colour->addItem(QStringLiteral("Kolor %1").arg(i));
    // Adding items to an empty list selects the first, so the selection is cleared to leave the
    // swatch neutral and both buttons disabled until an entry is picked.
    m_colour->setCurrentIndex(-1);
    showSwatch();
}

void ConfigStatsTab::showSwatch()
{
    const int entry = m_colour->currentIndex();
    QPalette palette = m_swatch->palette();
    // With no entry selected the swatch takes the tab's own window colour.
    palette.setColor(QPalette::Window,
        entry >= 0 ? ToColor(m_settings.kolorStat[std::size_t(entry)]) : this->palette().color(QPalette::Window));
    m_swatch->setPalette(palette);
    m_change->setEnabled(entry >= 0);
    m_default->setEnabled(entry >= 0);
}

void ConfigStatsTab::changeColour()
{
    const int entry = m_colour->currentIndex();
    if (entry < 0)
        return;
    // The prompt opens at the entry's current colour.
    const QColor chosen = m_askColour(ToColor(m_settings.kolorStat[std::size_t(entry)]), this);
    if (!chosen.isValid())
        return;
    m_settings.kolorStat[std::size_t(entry)] = FromColor(chosen);
    showSwatch();
}

void ConfigStatsTab::restoreDefault()
{
    const int entry = m_colour->currentIndex();
    if (entry < 0)
        return;
    // A default-constructed ConfigVariables supplies the default for this entry alone.
    m_settings.kolorStat[std::size_t(entry)] = ConfigVariables().kolorStat[std::size_t(entry)];
    showSwatch();
}

void ConfigStatsTab::restoreAllDefaults()
{
    // Replaces all eight colours with the defaults at once; the swatch then refreshes for
    // whichever entry is selected.
    m_settings.kolorStat = ConfigVariables().kolorStat;
    showSwatch();
}

} // namespace werdana
