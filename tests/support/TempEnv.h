#pragma once

// A temporary folder for a test, with the settings store and the user's
// folders moved into it so that no test touches the real ones.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

class TempEnv
{
public:
    TempEnv()
    {
        const QByteArray root = m_dir.path().toLocal8Bit();
        setenv("WERDANA_SETTINGS_ROOT", (root + "/settings").constData(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
        setenv("HOME", (root + "/home").constData(), 1);
        QDir().mkpath(m_dir.path() + "/home");
    }

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_dir;
};
