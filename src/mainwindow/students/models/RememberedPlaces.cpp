/*
 * Keeps place names as the entry names of a user config section: RememberedPlaces lists them in
 * locale collation order, and RememberPlace adds one.
 */
#include "mainwindow/students/models/RememberedPlaces.h"

#include "core/TConfig.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace werdana {

QStringList RememberedPlaces(TConfig &config, const QString &section)
{
    config.UseUser();
    config.OpenSection(section);
    QStringList names;
    config.GetNames(names);
    QCollator collator;
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

void RememberPlace(TConfig &config, const QString &section, const QString &name)
{
    // An empty name is never stored.
    if (name.isEmpty())
        return;
    config.UseUser();
    config.OpenSection(section);
    config.AddName(name);
}

} // namespace werdana
