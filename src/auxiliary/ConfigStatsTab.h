#pragma once

#include "ConfigTab.h"

#include <QColor>

#include <cstdint>
#include <functional>

class QComboBox;
class QFrame;
class QPushButton;

namespace werdana {

// "S&tatystyka": the colours of the successive grades in the statistics.
// A colour changed here is a setting at once; nothing waits for "Zastosuj".
class ConfigStatsTab : public ConfigTab
{
    Q_OBJECT

public:
    explicit ConfigStatsTab(ConfigVariables &settings, QWidget *parent = nullptr);

    // Eight entries, none chosen.
    void load(const ConfigVariables &settings) override;
    void apply(ConfigVariables &) const override {}

    QComboBox *colourBox() const { return m_colour; }
    QFrame *swatch() const { return m_swatch; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *defaultButton() const { return m_default; }
    QPushButton *allDefaultsButton() const { return m_allDefaults; }

    // Platform colour values keep red in the lowest byte.
    static QColor ToColor(std::int32_t value);
    static std::int32_t FromColor(const QColor &color);

    // How a colour is chosen (the colour dialog); an invalid colour means
    // cancelled. Tests answer in code.
    using ColourQuestion = std::function<QColor(const QColor &initial, QWidget *parent)>;
    void setColourQuestion(ColourQuestion question) { m_askColour = std::move(question); }

private:
    void showSwatch();
    void changeColour();
    void restoreDefault();
    void restoreAllDefaults();

    ConfigVariables &m_settings;
    QComboBox *m_colour = nullptr;
    QFrame *m_swatch = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_default = nullptr;
    QPushButton *m_allDefaults = nullptr;
    ColourQuestion m_askColour;
};

} // namespace werdana
