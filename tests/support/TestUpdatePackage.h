/*
 * Builds small real Debian packages for the update tests and formats the update.ini value that
 * names one. TestUpdatePackage writes a control file and a README of 20000 pseudo-random bytes
 * under a temporary root, then runs dpkg-deb and returns the .deb bytes. Each name, version and
 * architecture is built once per process and served from a cache after that. TestListValue takes
 * those bytes and derives their size and SHA-256 for the line.
 */
#pragma once

// Small real Debian packages for the update tests, built once per control
// fields with dpkg-deb, and the list line that names one.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

inline QByteArray TestUpdatePackage(const QString &version, const QString &architecture = QStringLiteral("amd64"),
    const QString &name = QStringLiteral("werdana"))
{
    // Shared by every call in the process, so only the first call for a given id pays for running
    // dpkg-deb.
    static QMap<QString, QByteArray> built;
    // Key for the cache, for example "werdana 1.2 amd64" for name werdana, version 1.2 and
    // architecture amd64.
    const QString id = name + QLatin1Char(' ') + version + QLatin1Char(' ') + architecture;
    if (built.contains(id))
        return built[id];
    // The directory and everything in it is removed when the function returns, so the bytes must
    // be read before then.
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("root/DEBIAN")));
    QDir().mkpath(dir.filePath(QStringLiteral("root/usr/share/doc/") + name));
    QFile control(dir.filePath(QStringLiteral("root/DEBIAN/control")));
    control.open(QIODevice::WriteOnly);
    control.write(QStringLiteral("Package: %1\nVersion: %2\nArchitecture: %3\nMaintainer: Test <t@example.com>\n"
                                 "Description: test package\n")
                      .arg(name, version, architecture)
                      .toUtf8());
    control.close();
    QFile payload(dir.filePath(QStringLiteral("root/usr/share/doc/") + name + QStringLiteral("/README")));
    payload.open(QIODevice::WriteOnly);
    // Noise, so that the package stays some 20 kB after compression.
    QRandomGenerator noise(7);
    // The seed is fixed, so every package gets the same README bytes and only the control fields
    // differ between builds.
    QByteArray bytes(20000, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(noise.generate());
    payload.write(bytes);
    payload.close();
    QProcess build;
    // --root-owner-group makes the packed files root-owned whatever user runs the tests, and
    // -Zgzip picks gzip compression.
    build.start(QStringLiteral("dpkg-deb"), {QStringLiteral("--root-owner-group"), QStringLiteral("-Zgzip"),
                                                QStringLiteral("--build"), dir.filePath(QStringLiteral("root")),
                                                dir.filePath(QStringLiteral("p.deb"))});
    build.waitForFinished(30000);
    QFile deb(dir.filePath(QStringLiteral("p.deb")));
    deb.open(QIODevice::ReadOnly);
    return built[id] = deb.readAll();
}

// "file version size sha256", the value of a line of update.ini.
inline QByteArray TestListValue(const QByteArray &file, const QByteArray &version, const QByteArray &package)
{
    // For file "w.deb", version "2.1" and a 20480-byte package this gives "w.deb 2.1 20480 "
    // followed by 64 lowercase hex digits.
    return file + ' ' + version + ' ' + QByteArray::number(package.size()) + ' '
        + QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex();
}
