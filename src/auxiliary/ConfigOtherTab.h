#pragma once

#include "ConfigTab.h"

#include <array>

class QCheckBox;

namespace werdana {

// "&Inne": ten on/off settings of the program.
class ConfigOtherTab : public ConfigTab
{
    Q_OBJECT

public:
    enum Option {
        AutoUpdate,
        ShowGuilloche,
        CheckPesel,
        TipOfTheDay,
        InstallScheme,
        NamesOnSerialSheets,
        SyncResolutionDate,
        ChooseSchemeAutomatically,
        CheckSpelling,
        DoNotSetPaper,
        OptionCount
    };

    // settings: the settings in force, consulted when "Nie ustawiaj papieru"
    // is ticked (the warning is shown only when that setting is still off).
    explicit ConfigOtherTab(const ConfigVariables &settings, QWidget *parent = nullptr);

    void load(const ConfigVariables &settings) override;
    void apply(ConfigVariables &settings) const override;

    QCheckBox *option(Option o) const { return m_boxes.at(std::size_t(o)); }

private:
    const ConfigVariables &m_settings;
    std::array<QCheckBox *, OptionCount> m_boxes{};
};

} // namespace werdana
