#pragma once

// The text form of one settings file: the keys of one program, each a
// [section] of typed values. UTF-8, one value a line:
//
//   [Konfiguracja]
//   Adnotacja 2=sz:wydanego przez zespół orzekający działający w
//   Kreskowanie=dword:00000001
//   Raport lewo=hex:00,00,00,00,00,80,34,40
//
// A section header holds the key's path below the program key, its parts
// joined by '\' ("[Pozycje pól\MENiS\Strony]"; "[]" is the program key
// itself). Characters that would break the layout (line breaks and other
// control characters, '%', and in names '=', '[', ']', ';', '#', leading or
// trailing blanks) are written as %XX, so every name and text comes back
// exactly as it was written. Names of keys and values are compared without
// regard to letter case, as in the registry this store stands in for.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace werdana {

struct SettingsValue
{
    enum class Type { Text, Integer, Binary };

    Type type = Type::Text;
    QString text;
    std::uint32_t integer = 0;
    QByteArray bytes;

    static SettingsValue fromText(const QString &text);
    static SettingsValue fromInteger(std::uint32_t value);
    static SettingsValue fromBytes(const QByteArray &bytes);

    bool operator==(const SettingsValue &) const = default;
};

struct NamedSettingsValue
{
    QString name;
    SettingsValue value;
};

struct SettingsSection
{
    QStringList path; // parts of the key path below the program key
    std::vector<NamedSettingsValue> values;

    const SettingsValue *find(const QString &name) const;
    // Replaces the value of that name (keeping its place) or appends it.
    void set(const QString &name, const SettingsValue &value);
    bool remove(const QString &name);
};

struct SettingsDocument
{
    std::vector<SettingsSection> sections;

    SettingsSection *find(const QStringList &path);
    const SettingsSection *find(const QStringList &path) const;
    SettingsSection &findOrAdd(const QStringList &path);
    // True when the key or any key below it is present.
    bool hasKey(const QStringList &path) const;
    // Names of the keys directly below the given one.
    QStringList subKeyNames(const QStringList &path) const;
};

// Lines that cannot be understood are skipped; reading never fails.
SettingsDocument ParseSettings(const QByteArray &text);
QByteArray SerializeSettings(const SettingsDocument &document);

bool SameSettingsName(const QString &a, const QString &b);
bool SameSettingsPath(const QStringList &a, const QStringList &b);

} // namespace werdana
