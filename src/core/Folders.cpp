/*
 * Works out the documents, data, temporary and log-file paths once, in InitSupport, and stores
 * them in a function-local record read by plain getters; these return empty strings until
 * InitSupport has run. Folder paths keep a trailing '/' so file names can be appended directly.
 * FullFileName resolves a last path part holding '*' or '?' to the first matching folder entry.
 */
#include "Support.h"

#include "LogFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>

namespace werdana {

namespace {

struct Folders
{
    QString documents;
    QString data;
    QString temp;
    QString logFile;
};

Folders &folders()
{
    static Folders f;
    return f;
}

QString withSlash(const QString &folder)
{
    // An empty folder stays empty, so a missing folder never turns into "/".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString logFileTitle()
{
    return QStringLiteral("Werdana %1.log").arg(WERDANA_VERSION_MAJOR);
}

// Only '*' and '?' are wildcards, as in the file names users type.
QRegularExpression wildcardPattern(const QString &name)
{
    QString pattern;
    for (QChar c : name) {
        if (c == QLatin1Char('*'))
            pattern += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            pattern += QLatin1Char('.');
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    // Anchored and case-insensitive: "*.TXT" matches "a.txt" but not "a.txt.bak".
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString SpecialFolder(SpecialFolderId id)
{
    // Initialised so that location has a value even when id is outside the listed cases.
    QStandardPaths::StandardLocation location = QStandardPaths::DocumentsLocation;
    switch (id) {
    case SpecialFolderId::Documents:
        location = QStandardPaths::DocumentsLocation;
        break;
    case SpecialFolderId::LocalAppData:
        location = QStandardPaths::GenericDataLocation;
        break;
    case SpecialFolderId::AppData:
        location = QStandardPaths::GenericConfigLocation;
        break;
    }
    QString path = QStandardPaths::writableLocation(location);
    // A missing folder is created; one that cannot be created counts as unavailable.
    if (path.isEmpty() || !QDir().mkpath(path))
        return {};
    // Trailing slashes are removed, but a lone "/" is kept.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void InitSupport()
{
    Folders f;
    f.documents = withSlash(SpecialFolder(SpecialFolderId::Documents));

    // The base falls back from local data to configuration to documents. When all three are empty,
    // data stays empty and the log file name is its bare title.
    QString base = SpecialFolder(SpecialFolderId::LocalAppData);
    if (base.isEmpty())
        base = SpecialFolder(SpecialFolderId::AppData);
    if (base.isEmpty())
        base = SpecialFolder(SpecialFolderId::Documents);
    if (!base.isEmpty()) {
        const QString data = withSlash(base) + QStringLiteral("Certowin");
        if (QDir().mkpath(data))
            f.data = withSlash(data);
    }

    f.temp = withSlash(QDir::tempPath());
    f.logFile = f.data + logFileTitle();
    // The shared record is replaced as a whole, only once every path has been worked out.
    folders() = f;
    RearmLogWarning();

    if (f.temp.isEmpty())
        Log(LogLevel::Warning,
            QStringLiteral("Nie można ustalić ścieżki katalogu dla plików tymczasowych: ") + SystemErrorText(errno));

    RotateLogFile(f.logFile);
}

QString DocumentsFolder()
{
    return folders().documents;
}

QString DataFolder()
{
    return folders().data;
}

QString TempFolder()
{
    return folders().temp;
}

QString LogFileName()
{
    return folders().logFile;
}

QString FullFileName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folderPart = path.left(slash + 1);
    const QString name = path.mid(slash + 1);

    // A name without wildcards is returned unchanged when it exists, even as a dangling symbolic
    // link.
    if (!name.isEmpty() && !name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
        QFileInfo exact(path);
        if (exact.exists() || exact.isSymLink())
            return path;
    }

    int errorCode = ENOENT;
    if (!name.isEmpty()) {
        // An empty folder part means the current directory. Entries come sorted by name, so the
        // first match in name order wins.
        QDir dir(folderPart.isEmpty() ? QStringLiteral(".") : folderPart);
        if (dir.exists() && !dir.isReadable())
            errorCode = EACCES;
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        const QRegularExpression pattern = wildcardPattern(name);
        for (const QString &entry : entries)
            if (pattern.match(entry).hasMatch())
                return folderPart + entry;
    }

    // When nothing matches, errorCode only reaches the debug log, and the path comes back as
    // given.
    Log(LogLevel::Debug, QStringLiteral("PelnaNazwaPliku(") + path + QStringLiteral("): ") + QString::number(errorCode));
    return path;
}

} // namespace werdana
