#pragma once

// The settings store as the program uses it: a root (machine-wide or
// per-user), one open section below the program's key, and typed reads and
// writes that never fail their caller. Reads give the default when the value
// is missing or of another type; writes return false when the section is not
// open for writing.

#include "core/SettingsStore.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace werdana {

// Program keys, with their trailing '\'.
QString WerdanaProgramKey();      // "Software\Velmor\Werdana <major version>\"
QString SchemeEditorProgramKey(); // "Software\Velmor\Edytor schematów oceniania\"

class TConfig
{
public:
    // The store starts with the machine-wide root selected.
    explicit TConfig(QString programKey);

    TConfig(const TConfig &) = delete;
    TConfig &operator=(const TConfig &) = delete;

    void UseMachine();
    void UseUser();

    // Opens programKey + name for writing (creating it), else read-only;
    // nothing happens when that name is already the open section.
    void OpenSection(const QString &name);

    QString ReadString(const QString &name, const QString &defaultValue) const;
    int ReadInteger(const QString &name, int defaultValue) const;
    bool ReadFlag(const QString &name, bool defaultValue) const;
    // An 8-byte binary value holding an IEEE-754 double.
    double ReadDouble(const QString &name, double defaultValue) const;

    bool WriteString(const QString &name, const QString &value);
    bool WriteInteger(const QString &name, int value);
    bool WriteFlag(const QString &name, bool value);
    bool WriteDouble(const QString &name, double value);

    // Sets of names: each name is a value holding zero bytes.
    void GetNames(QStringList &list) const;
    bool AddName(const QString &name);
    bool DeleteValue(const QString &name);
    bool DeleteAllValues();
    // Leaves exactly the listed names in the section (in one write).
    bool WriteNames(const QStringList &list);

    void Close();

    // A read-only store opens every section read-only, so that it neither
    // creates keys nor writes values (the command-line tool reads settings
    // but never changes them).
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; Close(); }

    SettingsRoot root() const { return m_root; }
    const QString &programKey() const { return m_programKey; }
    // Empty when no section is open.
    const QString &sectionName() const { return m_sectionName; }
    bool isSectionWritable() const { return m_key && m_key->isWritable(); }

private:
    void selectRoot(SettingsRoot root);

    QString m_programKey;
    SettingsRoot m_root = SettingsRoot::Machine;
    std::optional<RegistryKey> m_key;
    QString m_sectionName;
    bool m_readOnly = false;
};

// The main program's store, one for the whole process.
TConfig &MainConfig();

} // namespace werdana
