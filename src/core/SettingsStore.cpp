/*
 * Maps backslash key paths onto one settings file per program and reads and writes values through
 * the format code. RegistryKey::open checks the path with locateKey and takes the folder from
 * SettingsFolder. A read-only open then checks that the key exists, while a writable open creates
 * the folder, file and section as needed. Every read goes through loadDocument, which hands back a
 * cached parse while the file's stat identity stays the same. Every write loads the document,
 * changes this key's section through modify and saves the whole file through QSaveFile, which
 * refreshes a process-wide cache guarded by a mutex.
 */
#include "SettingsStore.h"

#include "FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <exception>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace werdana {

namespace {

struct KeyLocation
{
    QString program;
    QStringList sectionPath;
};

// "Software\Velmor\<program>\<section path>"; a leading '\' is allowed.
std::optional<KeyLocation> locateKey(const QString &keyPath)
{
    // Empty parts are dropped, so a leading, trailing or doubled '\' does no harm;
    // "\Software\<vendor>\App\A\B" gives program App and section path A, B.
    const QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.size() < 3 || !SameSettingsName(parts.at(0), QStringLiteral("Software"))
        || !SameSettingsName(parts.at(1), QStringLiteral("Velmor")))
        return std::nullopt;
    // The first two parts are matched case-insensitively; the program part is kept as written and
    // names the file.
    const QString &program = parts.at(2);
    // The program's name becomes a file name in the root folder.
    if (program == QLatin1String(".") || program == QLatin1String("..") || program.contains(QLatin1Char('/'))
        || program.contains(QChar(0)))
        return std::nullopt;
    // The section path may be empty, which addresses the program's own "[]" section.
    return KeyLocation{program, parts.mid(3)};
}

// Write permission as the file system reports it, and as the mode bits say:
// a folder or file without any write bit counts as read-only even for the
// superuser, who could otherwise write anything.
bool canWrite(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0
        && ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// Every value read goes through the whole file; the parsed document is
// kept while the file stays the same one (inode, size, change and
// modification times to the nanosecond), so a start that reads some
// hundred values reads the file once. Another process writing the file
// changes its identity and the file is read again.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity &other) const
    {
        // Any difference, down to the nanosecond fields, marks the cached parse as stale.
        return device == other.device && inode == other.inode && size == other.size
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
            && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<FileIdentity> identityOf(const QString &fileName)
{
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

struct KnownDocument
{
    FileIdentity identity;
    SettingsDocument document;
};

// Guards every access to the hash; the hash is a function-local static, built on first use.
std::mutex g_knownMutex;
QHash<QString, KnownDocument> &knownDocuments()
{
    static QHash<QString, KnownDocument> documents;
    return documents;
}

void remember(const QString &fileName, const FileIdentity &identity, const SettingsDocument &document)
{
    const std::lock_guard lock(g_knownMutex);
    knownDocuments().insert(fileName, KnownDocument{identity, document});
}

// When the saved file cannot be stat'ed, nothing is cached and the next read parses the file
// again.
void rememberDocument(const QString &fileName, const SettingsDocument &document)
{
    if (const std::optional<FileIdentity> identity = identityOf(fileName))
        remember(fileName, *identity, document);
}

std::optional<SettingsDocument> knownDocument(const QString &fileName)
{
    // stat runs before the lock is taken, so the mutex is never held across the call; a missing
    // file or a changed identity evicts the entry.
    const std::optional<FileIdentity> identity = identityOf(fileName);
    const std::lock_guard lock(g_knownMutex);
    auto it = knownDocuments().find(fileName);
    if (it == knownDocuments().end())
        return std::nullopt;
    if (!identity || !(it->identity == *identity)) {
        knownDocuments().erase(it);
        return std::nullopt;
    }
    // The document is copied out, so callers may change their copy without touching the cache.
    return it->document;
}

enum class FileState { Missing, Read, Unreadable };

FileState readSettingsFile(const QString &fileName, QByteArray &content)
{
    QFile file(fileName);
    // A missing file differs from an unreadable one: the first loads as an empty document, while
    // the second makes loads fail, so modify never saves over a file it could not read.
    if (!file.exists())
        return FileState::Missing;
    if (file.size() > MaxSettingsFileSize || !file.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    content = ReadAtMost(file, MaxSettingsFileSize + 1);
    // The length is checked again because the file may have grown after the size test above.
    if (content.size() > MaxSettingsFileSize || file.error() != QFileDevice::NoError)
        return FileState::Unreadable;
    return FileState::Read;
}

bool saveSettingsFile(const QString &fileName, const SettingsDocument &document)
{
    const QByteArray content = SerializeSettings(document);
    // The limit is checked on the serialized text, so a save that readSettingsFile would later
    // refuse fails here instead.
    if (content.size() > MaxSettingsFileSize)
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so readers see
    // either the whole old file or the whole new one.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        // Discards the temporary file and leaves the old file in place.
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // The saved document is cached under the new file's identity, so the next read skips parsing.
    rememberDocument(fileName, document);
    return true;
}

std::optional<SettingsDocument> loadDocument(const QString &fileName)
{
    if (std::optional<SettingsDocument> known = knownDocument(fileName))
        return known;
    // Identity is taken before reading so that a write by another process during the read can be
    // detected.
    const std::optional<FileIdentity> before = identityOf(fileName);
    QByteArray content;
    switch (readSettingsFile(fileName, content)) {
    case FileState::Missing:
        // A missing file reads as an empty document, which lets a writable open create it.
        return SettingsDocument{};
    case FileState::Read: {
        SettingsDocument document = ParseSettings(content);
        // Kept only when nobody wrote the file while it was read.
        if (const std::optional<FileIdentity> after = identityOf(fileName); before && after && *before == *after)
            remember(fileName, *after, document);
        return document;
    }
    case FileState::Unreadable:
        break;
    }
    return std::nullopt;
}

} // namespace

QString SettingsFolder(SettingsRoot root)
{
    // An environment override puts both roots into "user" and "machine" subfolders of one folder.
    const QString moved = qEnvironmentVariable("WERDANA_SETTINGS_ROOT");
    if (!moved.isEmpty())
        return QDir::cleanPath(moved + (root == SettingsRoot::User ? "/user" : "/machine")) + QLatin1Char('/');
    if (root == SettingsRoot::Machine)
        return QStringLiteral("/etc/xdg/Velmor/");
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative config home is ignored, as the XDG base directory specification requires.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return QDir::cleanPath(config + QLatin1String("/Velmor")) + QLatin1Char('/');
}

RegistryKey::RegistryKey(SettingsRoot root, QString fileName, QStringList sectionPath, bool writable)
    : m_root(root), m_fileName(std::move(fileName)), m_sectionPath(std::move(sectionPath)), m_writable(writable)
{
}

std::optional<RegistryKey> RegistryKey::open(SettingsRoot root, const QString &keyPath, Access access)
{
    try {
        const std::optional<KeyLocation> location = locateKey(keyPath);
        if (!location)
            return std::nullopt;
        const QString folder = SettingsFolder(root);
        const QString fileName = folder + location->program + QLatin1String(".ini");

        // A read-only open parses the file directly without the cache, and succeeds only when the
        // key or a key below it exists; a missing file fails.
        if (access == Access::ReadOnly) {
            QByteArray content;
            if (readSettingsFile(fileName, content) != FileState::Read
                || !ParseSettings(content).hasKey(location->sectionPath))
                return std::nullopt;
            return RegistryKey(root, fileName, location->sectionPath, false);
        }

        // The folder must be writable because QSaveFile creates its temporary file beside the
        // target.
        if (!QDir().mkpath(folder) || !canWrite(folder))
            return std::nullopt;
        if (QFileInfo::exists(fileName) && !canWrite(fileName))
            return std::nullopt;
        std::optional<SettingsDocument> document = loadDocument(fileName);
        if (!document)
            return std::nullopt;
        // A new key gets an empty section that is saved at once, so it exists on disk before any
        // value is written.
        if (!document->hasKey(location->sectionPath)) {
            document->findOrAdd(location->sectionPath);
            if (!saveSettingsFile(fileName, *document))
                return std::nullopt;
        }
        return RegistryKey(root, fileName, location->sectionPath, true);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<SettingsDocument> RegistryKey::load() const
{
    try {
        return loadDocument(m_fileName);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<SettingsSection> RegistryKey::section() const
{
    // Each call loads the document again (cache permitting), so two reads in a row are not one
    // snapshot.
    const std::optional<SettingsDocument> document = load();
    if (!document)
        return std::nullopt;
    if (const SettingsSection *found = document->find(m_sectionPath))
        return *found;
    return std::nullopt;
}

template<typename Change>
bool RegistryKey::modify(Change change)
{
    if (!m_writable)
        return false;
    try {
        std::optional<SettingsDocument> document = load();
        if (!document)
            return false;
        // findOrAdd creates the section again if it was removed from the file after open.
        if (!change(document->findOrAdd(m_sectionPath)))
            return false;
        return saveSettingsFile(m_fileName, *document);
    } catch (const std::exception &) {
        return false;
    }
}

std::optional<SettingsValue> RegistryKey::value(const QString &name) const
{
    const std::optional<SettingsSection> values = section();
    if (!values)
        return std::nullopt;
    if (const SettingsValue *found = values->find(name))
        return *found;
    return std::nullopt;
}

std::optional<QString> RegistryKey::readString(const QString &name) const
{
    const std::optional<SettingsValue> found = value(name);
    // A value of another type is treated like a missing one.
    if (!found || found->type != SettingsValue::Type::Text)
        return std::nullopt;
    return found->text;
}

std::optional<std::int32_t> RegistryKey::readInteger(const QString &name) const
{
    const std::optional<SettingsValue> found = value(name);
    if (!found || found->type != SettingsValue::Type::Integer)
        return std::nullopt;
    // Stored unsigned and cast back, so writeInteger(-1) is saved as dword:ffffffff and reads back
    // as -1.
    return std::int32_t(found->integer);
}

std::optional<QByteArray> RegistryKey::readBinary(const QString &name) const
{
    const std::optional<SettingsValue> found = value(name);
    if (!found || found->type != SettingsValue::Type::Binary)
        return std::nullopt;
    return found->bytes;
}

bool RegistryKey::hasValue(const QString &name) const
{
    // True for a value of any type.
    return value(name).has_value();
}

QStringList RegistryKey::valueNames() const
{
    QStringList names;
    if (const std::optional<SettingsSection> values = section()) {
        names.reserve(qsizetype(values->values.size()));
        for (const NamedSettingsValue &entry : values->values)
            names.append(entry.name);
    }
    return names;
}

QStringList RegistryKey::subKeyNames() const
{
    const std::optional<SettingsDocument> document = load();
    return document ? document->subKeyNames(m_sectionPath) : QStringList();
}

bool RegistryKey::writeValue(const QString &name, const SettingsValue &value)
{
    return modify([&](SettingsSection &section) {
        section.set(name, value);
        return true;
    });
}

bool RegistryKey::writeString(const QString &name, const QString &text)
{
    return writeValue(name, SettingsValue::fromText(text));
}

bool RegistryKey::writeInteger(const QString &name, std::int32_t value)
{
    return writeValue(name, SettingsValue::fromInteger(std::uint32_t(value)));
}

bool RegistryKey::writeBinary(const QString &name, const QByteArray &bytes)
{
    return writeValue(name, SettingsValue::fromBytes(bytes));
}

bool RegistryKey::deleteValue(const QString &name)
{
    // Returns false when the name is absent, and then nothing is saved.
    return modify([&](SettingsSection &section) { return section.remove(name); });
}

bool RegistryKey::deleteAllValues()
{
    // Clears the values but keeps the section, so the key itself stays present.
    return replaceAllValues({});
}

bool RegistryKey::replaceAllValues(const std::vector<NamedSettingsValue> &values)
{
    return modify([&](SettingsSection &section) {
        // Names that differ only in letter case are one value: the last one wins.
        section.values.clear();
        // Names are case-folded, so "Width" followed by "WIDTH" leaves one entry named "Width"
        // holding the second value.
        QHash<QString, std::size_t> placeOfName;
        for (const NamedSettingsValue &entry : values) {
            const QString key = entry.name.toCaseFolded();
            const auto found = placeOfName.constFind(key);
            if (found == placeOfName.constEnd()) {
                placeOfName.insert(key, section.values.size());
                section.values.push_back(entry);
            } else {
                section.values[*found].value = entry.value;
            }
        }
        return true;
    });
}

} // namespace werdana
