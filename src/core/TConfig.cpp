/*
 * Keeps one open RegistryKey below a program key and a chosen root, and turns every read into a
 * value or the caller's default and every write into true or false. Selecting another root or
 * calling Close drops the key and forgets the section name, so OpenSection must run again before
 * values reach the file. Doubles travel as eight little-endian bytes, and sets of names as values
 * holding zero bytes.
 */
#include "TConfig.h"

#include <QtEndian>

#include <bit>
#include <cstdint>

namespace werdana {

QString WerdanaProgramKey()
{
    // QT_STRINGIFY turns the major version macro into text at compile time, so with major version
    // 4 the key ends in "Werdana 4\".
    return QStringLiteral("Software\\Velmor\\Werdana " QT_STRINGIFY(WERDANA_VERSION_MAJOR) "\\");
}

QString SchemeEditorProgramKey()
{
    return QStringLiteral("Software\\Velmor\\Edytor schematów oceniania\\");
}

TConfig::TConfig(QString programKey) : m_programKey(std::move(programKey))
{
    // The trailing '\' lets OpenSection join the key and a section name directly.
    if (!m_programKey.endsWith(QLatin1Char('\\')))
        m_programKey += QLatin1Char('\\');
}

void TConfig::selectRoot(SettingsRoot root)
{
    if (root == m_root)
        return;
    // An open key belongs to the old root, so it is dropped; the same section name then opens
    // afresh under the new root.
    Close();
    m_root = root;
}

void TConfig::UseMachine()
{
    selectRoot(SettingsRoot::Machine);
}

void TConfig::UseUser()
{
    selectRoot(SettingsRoot::User);
}

void TConfig::OpenSection(const QString &name)
{
    // After a failed open the name stays empty, so the same name is tried again on the next call;
    // an empty name matches the cleared name and returns here.
    if (name == m_sectionName)
        return;
    Close();
    const QString path = m_programKey + name;
    if (!m_readOnly)
        m_key = RegistryKey::open(m_root, path, RegistryKey::Access::ReadWrite);
    // Falls back to read-only when writing is refused or turned off, so a section that cannot be
    // written can still be read.
    if (!m_key)
        m_key = RegistryKey::open(m_root, path, RegistryKey::Access::ReadOnly);
    if (m_key)
        m_sectionName = name;
}

void TConfig::Close()
{
    m_key.reset();
    m_sectionName.clear();
}

QString TConfig::ReadString(const QString &name, const QString &defaultValue) const
{
    if (!m_key)
        return defaultValue;
    return m_key->readString(name).value_or(defaultValue);
}

int TConfig::ReadInteger(const QString &name, int defaultValue) const
{
    if (!m_key)
        return defaultValue;
    return m_key->readInteger(name).value_or(defaultValue);
}

bool TConfig::ReadFlag(const QString &name, bool defaultValue) const
{
    if (!m_key)
        return defaultValue;
    const std::optional<std::int32_t> value = m_key->readInteger(name);
    // Any non-zero integer reads as true; a string or binary value of that name gives the default.
    return value ? *value != 0 : defaultValue;
}

double TConfig::ReadDouble(const QString &name, double defaultValue) const
{
    if (!m_key)
        return defaultValue;
    const std::optional<QByteArray> bytes = m_key->readBinary(name);
    if (!bytes || bytes->size() != sizeof(double))
        return defaultValue;
    // The bytes are read little-endian and reinterpreted bit for bit: 1.0 is stored as 00 00 00 00
    // 00 00 F0 3F.
    return std::bit_cast<double>(qFromLittleEndian<quint64>(bytes->constData()));
}

bool TConfig::WriteString(const QString &name, const QString &value)
{
    return m_key && m_key->writeString(name, value);
}

bool TConfig::WriteInteger(const QString &name, int value)
{
    return m_key && m_key->writeInteger(name, value);
}

bool TConfig::WriteFlag(const QString &name, bool value)
{
    return WriteInteger(name, value ? 1 : 0);
}

bool TConfig::WriteDouble(const QString &name, double value)
{
    QByteArray bytes(sizeof(double), Qt::Uninitialized);
    qToLittleEndian(std::bit_cast<quint64>(value), bytes.data());
    return m_key && m_key->writeBinary(name, bytes);
}

void TConfig::GetNames(QStringList &list) const
{
    list = m_key ? m_key->valueNames() : QStringList();
}

bool TConfig::AddName(const QString &name)
{
    return m_key && m_key->writeBinary(name, QByteArray());
}

bool TConfig::DeleteValue(const QString &name)
{
    return m_key && m_key->deleteValue(name);
}

bool TConfig::DeleteAllValues()
{
    return m_key && m_key->deleteAllValues();
}

bool TConfig::WriteNames(const QStringList &list)
{
    if (!m_key)
        return false;
    std::vector<NamedSettingsValue> names;
    names.reserve(std::size_t(list.size()));
    for (const QString &name : list)
        names.push_back({name, SettingsValue::fromBytes(QByteArray())});
    return m_key->replaceAllValues(names);
}

TConfig &MainConfig()
{
    static TConfig config(WerdanaProgramKey());
    return config;
}

} // namespace werdana
