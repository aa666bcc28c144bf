#pragma once

// The settings store: registry-like keys with typed values, kept in two roots
// (machine-wide and per-user). Keys are named like
// "Software\Velmor\Werdana 4\Konfiguracja"; everything below
// "Software\Velmor\<program>\" lives in one file "<program>.ini" of the root
// folder (see SettingsFormat.h for its layout).
//
// Nothing is cached: every read goes to the file, every write replaces the
// file atomically. No operation throws; failures give nullopt or false.

#include "core/SettingsFormat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace werdana {

enum class SettingsRoot { Machine, User };

// The folder of a root, ending with '/': $XDG_CONFIG_HOME/Velmor/ (default
// ~/.config/Velmor/) and /etc/xdg/Velmor/; with WERDANA_SETTINGS_ROOT set,
// its "user" and "machine" subfolders.
QString SettingsFolder(SettingsRoot root);

// Files larger than this are not read (nor replaced): settings never need it.
inline constexpr qint64 MaxSettingsFileSize = 4 * 1024 * 1024;

class RegistryKey
{
public:
    enum class Access { ReadOnly, ReadWrite };

    // Opens an existing key read-only, or for writing, creating it when
    // missing. nullopt when the key cannot be opened that way: a path outside
    // "Software\Velmor\<program>", a missing key opened read-only, a folder
    // or file that cannot be written (for ReadWrite), an unreadable file.
    static std::optional<RegistryKey> open(SettingsRoot root, const QString &keyPath, Access access);

    SettingsRoot root() const { return m_root; }
    bool isWritable() const { return m_writable; }
    // The settings file holding the key.
    QString fileName() const { return m_fileName; }

    std::optional<SettingsValue> value(const QString &name) const;
    // The typed reads give nullopt when the value is missing or of another type.
    std::optional<QString> readString(const QString &name) const;
    std::optional<std::int32_t> readInteger(const QString &name) const;
    std::optional<QByteArray> readBinary(const QString &name) const;
    bool hasValue(const QString &name) const;
    QStringList valueNames() const;
    QStringList subKeyNames() const;

    bool writeValue(const QString &name, const SettingsValue &value);
    bool writeString(const QString &name, const QString &text);
    bool writeInteger(const QString &name, std::int32_t value);
    bool writeBinary(const QString &name, const QByteArray &bytes);
    // True only when the value existed and the file was rewritten without it.
    bool deleteValue(const QString &name);
    bool deleteAllValues();
    // Replaces every value of the key by the given ones in one write.
    bool replaceAllValues(const std::vector<NamedSettingsValue> &values);

private:
    RegistryKey(SettingsRoot root, QString fileName, QStringList sectionPath, bool writable);

    std::optional<SettingsDocument> load() const;
    std::optional<SettingsSection> section() const;
    template<typename Change>
    bool modify(Change change);

    SettingsRoot m_root;
    QString m_fileName;
    QStringList m_sectionPath;
    bool m_writable;
};

} // namespace werdana
