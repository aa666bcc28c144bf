#pragma once

// A temporary folder for a test, with the settings store and the user's
// folders moved into it so that no test touches the real ones.
//
// When it ends, the variables are put back as they were before it, and a
// log that InitSupport moved into it goes back with them: the next test of
// the same program finds every folder, the log's too, still on disk. The
// outermost one puts back folders that last until the program ends, never
// the user's real ones.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <optional>

// From core/Support.h, which is not included: the names it brings would
// clash with helpers of the tests that include this file.
namespace werdana {
void InitSupport();
QString LogFileName();
} // namespace werdana

class TempEnv
{
public:
    TempEnv() : m_previous(depth() == 0 ? betweenTests().variables() : current())
    {
        ++depth();
        inside(m_dir.path()).apply();
    }

    ~TempEnv()
    {
        const bool logInside = werdana::LogFileName().startsWith(m_dir.path() + QLatin1Char('/'));
        m_previous.apply();
        --depth();
        if (logInside)
            werdana::InitSupport();
    }

    TempEnv(const TempEnv &) = delete;
    TempEnv &operator=(const TempEnv &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

private:
    static constexpr std::array<const char *, 5> Names = {
        "WERDANA_SETTINGS_ROOT", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "HOME"};

    // The variables' values (none: unset), in the order of Names.
    struct Variables
    {
        std::array<std::optional<QByteArray>, Names.size()> values;

        void apply() const
        {
            for (std::size_t i = 0; i < Names.size(); ++i) {
                if (values[i])
                    setenv(Names[i], values[i]->constData(), 1);
                else
                    unsetenv(Names[i]);
            }
        }
    };

    static Variables current()
    {
        Variables v;
        for (std::size_t i = 0; i < Names.size(); ++i)
            if (qEnvironmentVariableIsSet(Names[i]))
                v.values[i] = qgetenv(Names[i]);
        return v;
    }

    // Every folder inside root.
    static Variables inside(const QString &root)
    {
        const QByteArray r = root.toLocal8Bit();
        QDir().mkpath(root + QStringLiteral("/home"));
        return Variables{{r + "/settings", r + "/config", r + "/data", r + "/state", r + "/home"}};
    }

    // The folders between tests, removed when the program ends.
    class BetweenTests
    {
    public:
        Variables variables() const { return inside(m_dir.path()); }

    private:
        QTemporaryDir m_dir;
    };

    static const BetweenTests &betweenTests()
    {
        static const BetweenTests folders;
        return folders;
    }

    // TempEnvs alive now; they nest.
    static int &depth()
    {
        static int count = 0;
        return count;
    }

    QTemporaryDir m_dir;
    Variables m_previous;
};
