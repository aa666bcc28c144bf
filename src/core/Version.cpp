/*
 * Answers questions about the running program and its user from build-time macros, the password
 * database, the C library and the file system.
 */
#include "Support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace werdana {

QString FileVersion()
{
    return QStringLiteral(WERDANA_VERSION);
}

QString WindowsUserName()
{
    QString name;
    // sysconf gives -1 when the system sets no limit, so a fixed size is used instead.
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufferSize <= 0)
        bufferSize = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize));
    passwd entry {};
    passwd *found = nullptr;
    // A failed lookup, including one whose buffer is too small for the entry, leaves the name
    // empty and falls back to the USER, then LOGNAME, environment variables.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        name = QString::fromLocal8Bit(found->pw_name);
    if (name.isEmpty())
        name = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    return name.left(256);
}

QString SystemErrorText(int code)
{
    // Zero and negative numbers are not error numbers and give empty text.
    if (code <= 0)
        return {};
    char buffer[256] = {};
    // The GNU strerror_r may return a static text instead of filling the buffer.
    const char *text = strerror_r(code, buffer, sizeof buffer);
    return text ? QString::fromLocal8Bit(text) : QString();
}

QString ProgramFolder()
{
    QString folder;
    if (QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    else
        folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString ProgramDataFolder()
{
    const QString beside = ProgramFolder();
    // The word list ships with every build, so it tells where the data are.
    const QString marker = QStringLiteral("wyrazy.txt");
    if (QFileInfo::exists(beside + marker))
        return beside;
    // For a program in /usr/bin/ this is /usr/share/werdana/; when neither folder holds the word
    // list, the program's folder is used.
    const QString installed = QDir::cleanPath(beside + QStringLiteral("../share/werdana")) + QLatin1Char('/');
    if (QFileInfo::exists(installed + marker))
        return installed;
    return beside;
}

} // namespace werdana
