/*
 * Runs one update in the dialog. It fetches and verifies the signed list, picks the entry for the
 * running version, checks the package's size with a HEAD request, asks the user, downloads into a
 * private temporary folder, checks size, SHA-256, signature and control fields, and hands the
 * package to the installer. Each network call is waited for in a nested event loop, so run()
 * blocks its caller while the window stays live and cancel() can arrive meanwhile. Log lines,
 * progress and links leave through signals, and failures thrown as Failure inside check() end in
 * run() as one error.
 */
#include "update/models/UpdateSession.h"

#include "update/models/InstallerLauncher.h"
#include "update/models/PackageControl.h"
#include "update/models/UpdateSignature.h"
#include "core/Support.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace werdana {

namespace {

const QString NoUpdateText = QStringLiteral("Nie ma dostępnych aktualizacji dla tej wersji programu.");
const QString NotSignedText =
    QStringLiteral("BŁĄD: Pobrany plik nie ma prawidłowego podpisu producenta programu, więc został usunięty.");
const QString NotListedText =
    QStringLiteral("BŁĄD: Pobrany plik nie zgadza się z listą aktualizacji, więc został usunięty.");

// The status in the program's own words: the server's reason phrase is its
// own text and is never shown.
QString statusLine(QNetworkReply *reply)
{
    // A reply without a status, as after a failed connection, reads 0 and is shown as "HTTP 0".
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString meaning;
    if (status >= 300 && status < 400)
        meaning = QStringLiteral("przekierowanie");
    else if (status == 401 || status == 403)
        meaning = QStringLiteral("brak dostępu");
    else if (status == 404 || status == 410)
        meaning = QStringLiteral("nie ma takiego pliku na serwerze");
    else if (status >= 400 && status < 500)
        meaning = QStringLiteral("nieprawidłowe zapytanie");
    else if (status >= 500)
        meaning = QStringLiteral("błąd serwera");
    return meaning.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : QStringLiteral("HTTP %1 (%2)").arg(status).arg(meaning);
}

QString megabytes(qint64 size)
{
    // Whole mebibytes, rounded down: 1.5 MiB shows as 1.
    return QString::number(size / (1024 * 1024));
}

} // namespace

UpdateSession::UpdateSession(UpdateSessionSettings settings, InstallerLauncher &launcher, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_launcher(launcher)
{
}

UpdateSession::~UpdateSession()
{
    // A transfer still running when the session goes is aborted.
    if (m_current)
        m_current->abort();
}

bool UpdateSession::run()
{
    // A second call while one is running, which a nested event loop makes possible, is refused.
    if (m_running)
        return false;
    m_running = true;
    // Clears what the previous run left; a folder it kept already has auto-removal off, so
    // resetting it leaves that package on disk.
    m_entry.reset();
    m_entryRejected = false;
    m_folder.reset();
    m_path.clear();
    emit started();

    bool handedOver = false;
    try {
        handedOver = check();
    } catch (const Failure &failure) {
        Log(LogLevel::Error, QStringLiteral("Aktualizacja: ") + failure.className + QStringLiteral(": ") + failure.message);
        addLine((failure.connection ? QStringLiteral("BŁĄD POŁĄCZENIA: ") : QStringLiteral("BŁĄD: ")) + failure.message);
        showLink();
    }
    // Only a package given to the installer, or left for the terminal
    // command, outlives the run.
    if (m_path.isEmpty())
        m_folder.reset();
    else if (m_folder)
        m_folder->setAutoRemove(false);
    m_running = false;
    emit finished();
    return handedOver;
}

void UpdateSession::cancel()
{
    // -1 tells downloadInto that the abort came from the user and not from the network.
    m_cancelMark = -1;
    // While open() is waiting for the installer, the launcher's wait is ended too.
    if (m_handingOver)
        m_launcher.cancel();
    // Posted: cancel may be pressed from inside the reply's own progress signal.
    if (m_current)
        QMetaObject::invokeMethod(m_current.data(), &QNetworkReply::abort, Qt::QueuedConnection);
}

bool UpdateSession::check()
{
    if (!m_settings.site.server.isSet()) {
        const QString text = QStringLiteral("Nie ustawiono serwera aktualizacji.");
        addLine(text);
        Log(LogLevel::Warning, QStringLiteral("Aktualizacja: brak ustawienia \"Serwer aktualizacji\""));
        if (showInformation)
            showInformation(text + QStringLiteral("\r\nProgram nie może sprawdzić, czy są dostępne aktualizacje."));
        return false;
    }

    // Progress counts steps 1 to 3 here, until the download sets the range to bytes.
    emit progressChanged(1);
    addLine(QStringLiteral("Pobieranie listy aktualizacji"));
    const std::optional<QString> value = signedListValue();
    emit progressChanged(2);
    // A rejected list has already been logged and shown by signedListValue.
    if (!value)
        return false;
    // Empty means no line for this version and none newer, or a version text with no key.
    if (value->isEmpty()) {
        showNoUpdate();
        return false;
    }
    const std::optional<UpdateEntry> entry = ParseUpdateEntry(*value);
    if (!entry) {
        Log(LogLevel::Error, QStringLiteral("Aktualizacja: nieprawidłowy wpis listy: ") + value->left(200));
        addLine(QStringLiteral("BŁĄD: Lista aktualizacji zawiera nieprawidłowy wpis."));
        return false;
    }
    // A list that offers this release or an older one is an old list sent
    // again, or an attempt to bring back a release with a known fault.
    if (!IsNewerRelease(entry->version, m_settings.programVersion)) {
        Log(LogLevel::Warning, QStringLiteral("Aktualizacja: pominięto wersję %1, nie nowszą niż %2")
                                   .arg(entry->version, m_settings.programVersion));
        showNoUpdate();
        return false;
    }
    emit progressChanged(3);

    m_entry = entry;
    const QString address = m_settings.site.server.installerAddress(entry->file);
    addLine(QStringLiteral("Znaleziono aktualizację."));
    // Checked before any request for the package, so an oversized entry costs no traffic; the link
    // is still shown for use on another computer.
    if (entry->size > MaximumPackageSize) {
        Log(LogLevel::Error, QStringLiteral("Aktualizacja: pakiet %1 ma %2 bajtów").arg(entry->file).arg(entry->size));
        addLine(QStringLiteral("BŁĄD: Pakiet aktualizacji jest większy niż %1 MB.").arg(megabytes(MaximumPackageSize)));
        showLink();
        return false;
    }
    // The HEAD reply comes before the question, so the user is asked only about a package the
    // server holds at the listed size.
    QNetworkReply *head = send(Method::Head, address);
    waitFor(head);
    // Disconnected before deleteLater so that the logging lambdas stop firing for it.
    head->disconnect(this);
    head->deleteLater();
    if (head->error() != QNetworkReply::NoError)
        throw failureOf(head);
    const QVariant length = head->header(QNetworkRequest::ContentLengthHeader);
    // A server that sends no length passes here; the download itself still holds the file to the
    // listed size.
    if (length.isValid() && length.toLongLong() != entry->size) {
        m_entryRejected = true;
        Log(LogLevel::Error, QStringLiteral("Aktualizacja: serwer podaje rozmiar %1 zamiast %2 dla %3")
                                 .arg(length.toLongLong())
                                 .arg(entry->size)
                                 .arg(entry->file));
        addLine(QStringLiteral("BŁĄD: Rozmiar pakietu na serwerze nie zgadza się z listą aktualizacji."));
        return false;
    }
    // Rounded up: 1025 bytes show as 2 KB.
    const QString sizeText = QStringLiteral("Rozmiar: %1 KB").arg((entry->size + 1023) / 1024);
    addLine(sizeText);

    const QString question = QStringLiteral("Czy chcesz teraz pobrać i zainstalować aktualizację programu?\r\n"
                                            "Spowoduje to konieczność zamknięcia aplikacji.\r\n")
        + sizeText;
    // With no callback there is nobody to ask, so nothing is downloaded.
    if (!askDownload || !askDownload(question)) {
        showLink();
        return false;
    }

    Log(LogLevel::Information, QStringLiteral("Pobieranie aktualizacji: ") + entry->file);
    addLine(QStringLiteral("Pobieranie aktualizacji"));
    emit progressChanged(0);
    // A fresh folder only this account can enter: nobody else can have put a
    // file or a link where the package goes, or swap it before it is opened.
    m_folder = std::make_unique<QTemporaryDir>(m_settings.downloadFolder + QStringLiteral("werdana-aktualizacja-XXXXXX"));
    // When the folder could not be made, this path serves only the error message below.
    const QString path = m_folder->isValid() ? m_folder->filePath(entry->file) : m_settings.downloadFolder + entry->file;
    QFile file(path);
    // NewOnly refuses a file or link that already exists at the path.
    if (!m_folder->isValid() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        Log(LogLevel::Error, QStringLiteral("Nie można utworzyć pliku aktualizacji: ") + path);
        addLine(QStringLiteral("BŁĄD: Nie można zapisać pliku ") + path);
        showLink();
        return false;
    }
    // Set before the download so that run() keeps the folder only if the path is still set at the
    // end; every failure below clears it.
    m_path = path;
    if (!downloadInto(file, address) || !verifyPackage())
        return false;
    return handOver();
}

std::optional<QString> UpdateSession::signedListValue()
{
    // A failed list fetch throws out to run(); a missing signature is only logged, and the empty
    // signature then fails the check below.
    const QByteArray list = fetch(m_settings.site.server.listAddress(), UpdateListSizeLimit);
    QByteArray signature;
    try {
        signature = fetch(m_settings.site.server.listSignatureAddress(), UpdateSignatureSizeLimit);
    } catch (const Failure &failure) {
        Log(LogLevel::Warning, QStringLiteral("Aktualizacja: brak podpisu listy: ") + failure.message);
    }
    QStringList keys = BuiltInUpdateKeys() + m_settings.site.keys;
    const SignatureVerdict verdict = VerifyUpdateSignature(SignedFile::List, Sha256(list), signature, keys);
    if (verdict != SignatureVerdict::Valid) {
        Log(LogLevel::Error, QStringLiteral("Odrzucono listę aktualizacji: ") + SignatureVerdictText(verdict));
        addLine(QStringLiteral("BŁĄD: Lista aktualizacji nie ma prawidłowego podpisu producenta programu."));
        return std::nullopt;
    }
    const QString key = UpdateVersionKey(m_settings.programVersion);
    // Without a version key no line can match, and the empty value is read as no update.
    return key.isEmpty() ? QString() : ZnajdzAktualizacje(key, UpdateListLines(list));
}

bool UpdateSession::downloadInto(QFile &file, const QString &address)
{
    const qint64 expected = m_entry->size;
    bool writeFailed = false;
    bool tooLarge = false;
    emit downloadingChanged(true);
    // The bar's range becomes the listed size in bytes.
    emit progressRangeChanged(static_cast<int>(expected));
    // Cleared so that only a cancel during this transfer counts.
    m_cancelMark = 0;
    QNetworkReply *reply = send(Method::Get, address);
    // Progress follows the data as it arrives: Qt holds back downloadProgress
    // signals that come quickly after one another.
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        const QByteArray data = reply->readAll();
        // Compared with the room left, so a server that sends even one byte more than listed is
        // aborted before that byte is written.
        if (data.size() > expected - file.size()) {
            tooLarge = true;
            reply->abort();
        } else if (file.write(data) != data.size()) {
            writeFailed = true;
            reply->abort();
        } else {
            emit progressChanged(static_cast<int>(file.size()));
        }
    });
    waitFor(reply);
    reply->disconnect(this);
    reply->deleteLater();
    const bool flushed = file.flush();
    file.close();
    emit downloadingChanged(false);

    // A user's cancel is reported as such and not thrown, so no error line follows it.
    if (m_cancelMark == -1) {
        Log(LogLevel::Warning, QStringLiteral("Anulowano pobieranie aktualizacji: ") + m_entry->file);
        addLine(QStringLiteral("Anulowano pobieranie aktualizacji."));
        file.remove();
        m_path.clear();
        return false;
    }
    // A part of a package is of no use to anyone: it goes, whatever broke it.
    if (writeFailed || !flushed || tooLarge || reply->error() != QNetworkReply::NoError) {
        file.remove();
        m_path.clear();
        // Write errors are reported first, since the abort they caused also leaves the reply with
        // an error.
        if (writeFailed || !flushed)
            throw Failure {QStringLiteral("QFileDevice::WriteError"), QStringLiteral("Nie można zapisać pliku ") + file.fileName()};
        if (tooLarge) {
            m_entryRejected = true;
            throw Failure {QStringLiteral("QNetworkReply::ContentAccessDenied"),
                QStringLiteral("Serwer przesłał więcej danych, niż podaje lista aktualizacji.")};
        }
        throw failureOf(reply);
    }
    // The bar is set full; a file shorter than listed is caught by the size check in
    // verifyPackage.
    emit progressChanged(static_cast<int>(expected));
    return true;
}

bool UpdateSession::verifyPackage()
{
    const QString file = m_entry->file;
    // Size and hash are compared with the list before the signature is fetched, so a mismatched
    // file costs no further request.
    const std::optional<QByteArray> sha256 = Sha256OfFile(m_path);
    if (!sha256 || QFileInfo(m_path).size() != m_entry->size || *sha256 != m_entry->sha256) {
        rejectPackage(QStringLiteral("rozmiar lub skrót SHA-256 inny niż na liście"), NotListedText);
        return false;
    }
    QByteArray signature;
    try {
        // The signature lives at the package's address with .sig appended; when it cannot be
        // fetched, the empty signature fails the verdict below.
        signature = fetch(m_settings.site.server.installerAddress(file) + QStringLiteral(".sig"), UpdateSignatureSizeLimit);
    } catch (const Failure &failure) {
        Log(LogLevel::Warning, QStringLiteral("Aktualizacja: brak podpisu: ") + failure.message);
    }
    // Checked against the hash just compared with the list, so the signed bytes are the bytes on
    // disk.
    const SignatureVerdict verdict =
        VerifyUpdateSignature(SignedFile::Package, *sha256, signature, BuiltInUpdateKeys() + m_settings.site.keys);
    if (verdict != SignatureVerdict::Valid) {
        rejectPackage(SignatureVerdictText(verdict), NotSignedText);
        return false;
    }
    // The control fields must name this program, exactly the listed version and the architecture
    // this build was made for.
    const std::optional<PackageControl> control = ReadPackageControl(m_path);
    if (!control || control->package != QLatin1String(PackageName) || control->version != m_entry->version
        || control->architecture != ProgramArchitecture()) {
        rejectPackage(control ? QStringLiteral("pakiet %1 %2 %3").arg(control->package, control->version,
                                    control->architecture)
                              : QStringLiteral("nie można odczytać pól pakietu"),
            NotListedText);
        return false;
    }
    // Read-only from here on: what is handed over is what was checked.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadUser);
    return true;
}

void UpdateSession::rejectPackage(const QString &reason, const QString &line)
{
    // A rejected entry no longer gets a download link from showLink.
    m_entryRejected = true;
    // Removing the file and clearing the path lets run() remove the folder too.
    QFile::remove(m_path);
    m_path.clear();
    Log(LogLevel::Error, QStringLiteral("Odrzucono aktualizację ") + m_entry->file + QStringLiteral(": ") + reason);
    addLine(line);
}

bool UpdateSession::handOver()
{
    Log(LogLevel::Information, QStringLiteral("Uruchamianie aktualizacji: ") + m_path);
    addLine(QStringLiteral("Uruchamianie aktualizacji"));
    // Lets cancel() reach the launcher while open() is waiting.
    m_handingOver = true;
    const bool opened = m_launcher.open(m_path);
    m_handingOver = false;
    if (opened)
        return true;

    // The package stays: the path remains set, so run() keeps its folder for the command shown
    // here.
    const QString command = PackageInstallCommand(m_path);
    addLine(QStringLiteral("Nie można zainstalować aktualizacji."));
    addLine(QStringLiteral("Aby zainstalować pobraną aktualizację, wpisz w terminalu polecenie:"));
    addLine(command);
    emit copyableLineShown();
    Log(LogLevel::Error, QStringLiteral("Nie udało się uruchomić aktualizacji: ") + m_path);
    if (showWarning)
        showWarning(QStringLiteral("Nie można zainstalować aktualizacji.\r\n"
                                   "Aby usunąć problem, skontaktuj się z firmą Velmor.\r\n\r\n"
                                   "Pobraną aktualizację można też zainstalować poleceniem:\r\n")
            + command);
    return false;
}

QNetworkReply *UpdateSession::send(Method method, const QString &address)
{
    // StrictMode and a required host keep a malformed server setting from turning into a request;
    // the Failure ends the run.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        throw Failure {QStringLiteral("QUrl"), QStringLiteral("Nieprawidłowy adres: ") + address};
    const QNetworkRequest request = UpdateRequest(url, m_settings.programVersion);
    // m_current is what cancel() aborts, so it always points at the request in progress.
    QNetworkReply *reply = method == Method::Head ? m_network.head(request) : m_network.get(request);
    m_current = reply;
    Log(LogLevel::Information, QStringLiteral("Serwer aktualizacji: Łączenie z %1:%2")
                                   .arg(url.host())
                                   .arg(url.port(url.scheme() == QLatin1String("https") ? 443 : 80)));
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply] {
        Log(LogLevel::Information, QStringLiteral("Serwer aktualizacji: Odpowiedź ") + statusLine(reply));
    });
    const UpdateServer server = m_settings.site.server;
    // Each redirect is logged with its status before it is approved or aborted.
    connect(reply, &QNetworkReply::redirected, this, [reply, server](const QUrl &target) {
        Log(LogLevel::Information, QStringLiteral("Przekierowanie aktualizacji (") + statusLine(reply)
                + QStringLiteral("): ") + target.toString());
        if (RedirectAllowed(reply->url(), target, server))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [] {
        Log(LogLevel::Information, QStringLiteral("Serwer aktualizacji: Rozłączono"));
    });
    return reply;
}

void UpdateSession::waitFor(QNetworkReply *reply)
{
    // A reply that has already finished will not emit finished again, and the loop would never
    // quit.
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Cleared so that a later cancel() posts no abort to a finished reply.
    m_current = nullptr;
}

QByteArray UpdateSession::fetch(const QString &address, qint64 limit)
{
    QNetworkReply *reply = send(Method::Get, address);
    bool tooLarge = false;
    // downloadProgress stops an oversized response early; the size check after readAll catches one
    // whose signals were held back.
    connect(reply, &QNetworkReply::downloadProgress, this, [&tooLarge, reply, limit](qint64 received, qint64) {
        if (received > limit) {
            tooLarge = true;
            reply->abort();
        }
    });
    waitFor(reply);
    reply->disconnect(this);
    reply->deleteLater();
    // Checked before the error, because the abort also leaves the reply with an error.
    if (tooLarge)
        throw Failure {QStringLiteral("QNetworkReply::ContentAccessDenied"),
            QStringLiteral("Odpowiedź serwera jest zbyt duża: ") + address};
    if (reply->error() != QNetworkReply::NoError)
        throw failureOf(reply);
    const QByteArray data = reply->readAll();
    if (data.size() > limit)
        throw Failure {QStringLiteral("QNetworkReply::ContentAccessDenied"),
            QStringLiteral("Odpowiedź serwera jest zbyt duża: ") + address};
    return data;
}

UpdateSession::Failure UpdateSession::failureOf(QNetworkReply *reply) const
{
    Failure failure;
    const QNetworkReply::NetworkError code = reply->error();
    // The error's enum name, such as QNetworkReply::HostNotFoundError, goes into the log entry.
    failure.className = QStringLiteral("QNetworkReply::")
        + QLatin1String(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // HTTP errors are shown with the program's own status text, other errors with Qt's error
    // string.
    failure.message = status >= 400 ? statusLine(reply) : reply->errorString();
    switch (code) {
    // These codes are shown with the connection-error prefix in run().
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        failure.connection = true;
        break;
    default:
        break;
    }
    return failure;
}

void UpdateSession::addLine(const QString &line)
{
    emit lineAdded(line);
}

void UpdateSession::showNoUpdate()
{
    addLine(NoUpdateText);
    Log(LogLevel::Information, QStringLiteral("Brak aktualizacji"));
    if (showInformation)
        showInformation(NoUpdateText);
}

// The address of a package the signed list named, with its SHA-256 to check
// it by; never for a package that failed its checks.
void UpdateSession::showLink()
{
    // Nothing to show before an entry was parsed, or after the entry or its package was rejected.
    if (!m_entry || m_entryRejected)
        return;
    addLine(QStringLiteral("Aby pobrać aktualizację na innym komputerze, należy użyć poniższego odnośnika:"));
    addLine(QStringLiteral("SHA-256: ") + QString::fromLatin1(m_entry->sha256.toHex()));
    addLine(m_settings.site.server.installerAddress(m_entry->file));
    emit copyableLineShown();
}

} // namespace werdana
