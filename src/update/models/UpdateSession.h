#pragma once

// One run of the update dialog's check: the signed update list, the
// package's size, the download with progress and cancel, the package's
// checks against its list entry and its own signature, and the hand-over to
// the software installer. Runs in the window's thread and keeps it
// responsive by waiting for each transfer in a local event loop. The window
// shows what the signals tell and answers the question.

#include "update/models/UpdateList.h"
#include "update/models/UpdateServer.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QFile;
class QNetworkReply;
class QTemporaryDir;

namespace werdana {

class InstallerLauncher;

class UpdateSession : public QObject
{
    Q_OBJECT

public:
    // Larger packages are refused rather than filling the disk.
    static constexpr qint64 MaximumPackageSize = qint64(512) * 1024 * 1024;
    // The name the package must carry in its control fields.
    static constexpr const char *PackageName = "werdana";

    UpdateSession(UpdateSessionSettings settings, InstallerLauncher &launcher, QObject *parent = nullptr);
    ~UpdateSession() override;

    // Yes to "Czy chcesz teraz pobrać..." (the text is the whole question).
    std::function<bool(const QString &question)> askDownload;
    // A box with the caption "Informacja" / "Błąd".
    std::function<void(const QString &text)> showInformation;
    std::function<void(const QString &text)> showWarning;

    // One check; true when a verified package was handed to the installer.
    bool run();
    // Ends the transfer or the wait for the installer in progress; a
    // download ends as cancelled.
    void cancel();
    bool isRunning() const { return m_running; }
    // The downloaded package, in a folder of its own that only this account
    // can enter; empty when none was kept.
    QString packagePath() const { return m_path; }

signals:
    void started();
    void lineAdded(const QString &line);
    // The last line is an address or command the user may copy.
    void copyableLineShown();
    void progressRangeChanged(int maximum);
    void progressChanged(int value);
    void downloadingChanged(bool downloading);
    void finished();

private:
    enum class Method { Get, Head };
    struct Failure
    {
        QString className;
        QString message;
        bool connection = false;
    };

    bool check();
    std::optional<QString> signedListValue();
    bool downloadInto(QFile &file, const QString &address);
    bool verifyPackage();
    bool handOver();
    void rejectPackage(const QString &reason, const QString &line);

    QNetworkReply *send(Method method, const QString &address);
    void waitFor(QNetworkReply *reply);
    QByteArray fetch(const QString &address, qint64 limit);
    Failure failureOf(QNetworkReply *reply) const;

    void addLine(const QString &line);
    void showLink();
    void showNoUpdate();

    UpdateSessionSettings m_settings;
    InstallerLauncher &m_launcher;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_current;
    bool m_running = false;
    bool m_handingOver = false;
    int m_cancelMark = 0;
    std::optional<UpdateEntry> m_entry;
    bool m_entryRejected = false;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

} // namespace werdana
