/*
 * Loads the program settings without writing to the store, and applies NAME=VALUE overrides to the
 * configuration in memory.
 */
#include "SettingOverrides.h"

#include "core/Config.h"
#include "core/TConfig.h"

namespace werdana {

void LoadProgramSettings()
{
    TConfig config(WerdanaProgramKey());
    config.setReadOnly(true);
    LoadAll(config, Cfg());
    config.Close();
    LoadDefaultWordsWhenEmpty();
}

QString ApplySettingOverride(const QString &setting)
{
    const qsizetype eq = setting.indexOf(QLatin1Char('='));
    // Rejects text with no '=' or with nothing before it, so "=1" fails while "x=" passes with an
    // empty value.
    if (eq <= 0)
        return QStringLiteral("Ustawienie należy podać jako NAZWA=WARTOŚĆ: %1").arg(setting);
    return SetConfigValue(Cfg(), setting.left(eq), setting.mid(eq + 1));
}

} // namespace werdana
