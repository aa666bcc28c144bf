/*
 * Builds the update site from the built-in defaults, then lets the administrator's file override
 * them. ReadUpdateSite opens the file and checks the open descriptor and its folder for owner and
 * write bits. It then caps the size and parses name=value lines. Only known names are taken, and
 * only with values that pass isPlainHost, isPlainFolder or a fixed choice; every refusal is added
 * to one "; "-separated problem text. UpdateServer joins scheme, trimmed host, folder and entry
 * name into addresses.
 */
#include "update/site/UpdateSite.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>

namespace werdana {

namespace {

// The read takes one byte more than this limit, so an oversized file can be told apart from one of
// exactly 64 KiB.
constexpr qint64 SiteFileSizeLimit = 64 * 1024;

// Owned by owner and writable by no one else.
bool isTrusted(const struct stat &status, uid_t owner)
{
    // For example, mode 0644 owned by owner passes, 0664 fails on group write, and 0646 fails on
    // other write.
    return status.st_uid == owner && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// host or host:port, nothing that would change what the address means.
bool isPlainHost(const QString &host)
{
    if (host.isEmpty())
        return false;
    // The allowlist leaves out '@', '/', '?' and '#'. ':' admits a port, and the brackets admit an
    // IPv6 literal.
    for (const QChar c : host) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char(':')
                || c == QLatin1Char('[') || c == QLatin1Char(']')))
            return false;
    }
    const QUrl url(QStringLiteral("https://") + host + QLatin1Char('/'), QUrl::StrictMode);
    // The StrictMode parse must find a host, no user info, and a path of exactly "/". So
    // "mirror.local:8443" passes, and nothing in the value can move into the path.
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() && url.path() == QLatin1String("/");
}

bool isPlainFolder(const QString &folder)
{
    // "/Werdana/3/" passes, while "Werdana/3" or "/a/../b/" fail. '%' is refused below, so no
    // percent-escape can appear in the folder.
    if (!folder.startsWith(QLatin1Char('/')) || !folder.endsWith(QLatin1Char('/')))
        return false;
    for (const QString &piece : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("..") || piece == QLatin1String("."))
            return false;
    }
    for (const QChar c : folder) {
        if (c.isSpace() || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('\\')
            || c == QLatin1Char('%'))
            return false;
    }
    return true;
}

void note(QString *problem, const QString &text)
{
    // Several problems join into one line, e.g. "a; b".
    if (problem)
        *problem += (problem->isEmpty() ? QString() : QStringLiteral("; ")) + text;
}

} // namespace

QString UpdateServer::scheme() const
{
    return plainHttp ? QStringLiteral("http") : QStringLiteral("https");
}

QString UpdateServer::listAddress() const
{
    return installerAddress(QStringLiteral("update.ini"));
}

QString UpdateServer::listSignatureAddress() const
{
    return installerAddress(QStringLiteral("update.ini.sig"));
}

QString UpdateServer::installerAddress(const QString &entry) const
{
    return scheme() + QStringLiteral("://") + host.trimmed() + folder + entry;
}

UpdateSite BuiltInUpdateSite()
{
    UpdateSite site;
    site.server.host = QStringLiteral(WERDANA_UPDATE_SERVER);
    site.server.folder = QStringLiteral("/Werdana/" WERDANA_VERSION_MAJOR_TEXT "/");
    return site;
}

UpdateSite ReadUpdateSite(const QString &path, uid_t owner, QString *problem)
{
    // Every failure before parsing returns the build's site unchanged. A bad line during parsing
    // is skipped on its own.
    UpdateSite site = BuiltInUpdateSite();
    QFile file(path);
    // A missing file is the normal case and adds no problem.
    if (!file.exists())
        return site;
    if (!file.open(QIODevice::ReadOnly)) {
        note(problem, QStringLiteral("nie można odczytać pliku ") + path);
        return site;
    }
    // The open file itself is checked, so that it cannot be swapped after the check.
    struct stat status {};
    struct stat folderStatus {};
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // fstat checks the descriptor already open, while the folder is checked by path with stat.
    if (fstat(file.handle(), &status) != 0 || !S_ISREG(status.st_mode) || !isTrusted(status, owner)
        || stat(folder.constData(), &folderStatus) != 0 || !isTrusted(folderStatus, owner)) {
        note(problem, QStringLiteral("plik %1 lub jego folder może zmieniać nie tylko administrator").arg(path));
        return site;
    }
    const QByteArray content = file.read(SiteFileSizeLimit + 1);
    if (content.size() > SiteFileSizeLimit) {
        note(problem, QStringLiteral("plik %1 jest za duży").arg(path));
        return site;
    }

    // trimmed() also strips the '\r' of CRLF lines.
    for (const QString &raw : QString::fromUtf8(content).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        // A line with no '=' gives equals -1, so left(-1) yields the whole line and value is
        // empty.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString name = line.left(equals).trimmed();
        const QString value = equals < 0 ? QString() : line.mid(equals + 1).trimmed();
        // An empty value clears the host, which leaves isSet false and sends no request; a bare
        // "Serwer aktualizacji" line with no '=' has the same effect.
        if (name == QStringLiteral("Serwer aktualizacji") && (value.isEmpty() || isPlainHost(value)))
            site.server.host = value;
        else if (name == QStringLiteral("Podkatalog aktualizacji") && isPlainFolder(value))
            site.server.folder = value;
        else if (name == QStringLiteral("Klucz aktualizacji") && !value.isEmpty())
            site.keys.append(value);
        else if (name == QStringLiteral("Protokół aktualizacji")
            && (value == QLatin1String("http") || value == QLatin1String("https")))
            site.server.plainHttp = value == QLatin1String("http");
        else
            note(problem, QStringLiteral("pominięto wiersz: ") + line.left(80));
    }
    return site;
}

} // namespace werdana
