#include "update/models/UpdateSession.h"

#include "update/models/InstallerLauncher.h"
#include "update/models/UpdateList.h"
#include "update/models/UpdateSignature.h"
#include "core/Support.h"

#include <QEventLoop>
#include <QFile>
#include <QMetaEnum>
#include <QNetworkReply>

namespace werdana {

namespace {

const QString NoUpdateText = QStringLiteral("Nie ma dostępnych aktualizacji dla tej wersji programu.");
constexpr qint64 SignatureSizeLimit = 4096;

QString statusLine(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return QStringLiteral("HTTP %1 %2").arg(status).arg(reason).trimmed();
}

} // namespace

UpdateSession::UpdateSession(UpdateSessionSettings settings, InstallerLauncher &launcher, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_launcher(launcher)
{
}

UpdateSession::~UpdateSession()
{
    if (m_current)
        m_current->abort();
}

bool UpdateSession::run()
{
    if (m_running)
        return false;
    m_running = true;
    m_entry.clear();
    m_declaredSize = 0;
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
    m_running = false;
    emit finished();
    return handedOver;
}

void UpdateSession::cancel()
{
    m_cancelMark = -1;
    // Posted: cancel may be pressed from inside the reply's own progress signal.
    if (m_current)
        QMetaObject::invokeMethod(m_current.data(), &QNetworkReply::abort, Qt::QueuedConnection);
}

bool UpdateSession::check()
{
    if (!m_settings.server.isSet()) {
        const QString text = QStringLiteral("Nie ustawiono serwera aktualizacji.");
        addLine(text);
        Log(LogLevel::Warning, QStringLiteral("Aktualizacja: brak ustawienia \"Serwer aktualizacji\""));
        if (showInformation)
            showInformation(text + QStringLiteral("\r\nProgram nie może sprawdzić, czy są dostępne aktualizacje."));
        return false;
    }

    emit progressChanged(1);
    addLine(QStringLiteral("Pobieranie listy aktualizacji"));
    const QByteArray list = fetch(m_settings.server.listAddress(), UpdateListSizeLimit);
    emit progressChanged(2);
    const QString key = UpdateVersionKey(m_settings.programVersion);
    const QString entry = key.isEmpty() ? QString() : ZnajdzAktualizacje(key, UpdateListLines(list));
    emit progressChanged(3);

    if (entry.isEmpty()) {
        addLine(NoUpdateText);
        Log(LogLevel::Information, QStringLiteral("Brak aktualizacji"));
        if (showInformation)
            showInformation(NoUpdateText);
        return false;
    }

    m_entry = entry;
    const QString address = m_settings.server.installerAddress(entry);
    addLine(QStringLiteral("Znaleziono aktualizację."));
    QNetworkReply *head = send(Method::Head, address);
    waitFor(head);
    head->disconnect(this);
    head->deleteLater();
    if (head->error() != QNetworkReply::NoError)
        throw failureOf(head);
    const QVariant length = head->header(QNetworkRequest::ContentLengthHeader);
    QString sizeText = QStringLiteral("Rozmiar nieznany.");
    if (length.isValid() && length.toLongLong() >= 0) {
        m_declaredSize = length.toLongLong();
        sizeText = QStringLiteral("Rozmiar: %1 KB").arg((m_declaredSize + 1023) / 1024);
    }
    addLine(sizeText);

    const QString question = QStringLiteral("Czy chcesz teraz pobrać i zainstalować aktualizację programu?\r\n"
                                            "Spowoduje to konieczność zamknięcia aplikacji.\r\n")
        + sizeText;
    if (!askDownload || !askDownload(question)) {
        showLink();
        return false;
    }

    Log(LogLevel::Information, QStringLiteral("Pobieranie aktualizacji: ") + entry);
    addLine(QStringLiteral("Pobieranie aktualizacji"));
    m_path = m_settings.downloadFolder + QLatin1String(PackageFileName);
    emit progressChanged(0);
    // Never written through a link or a file someone else left there.
    QFile::remove(m_path);
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        Log(LogLevel::Error, QStringLiteral("Nie można utworzyć pliku aktualizacji: ") + m_path);
        addLine(QStringLiteral("BŁĄD: Nie można zapisać pliku ") + m_path);
        showLink();
        return false;
    }
    if (!downloadInto(file, address))
        return false;
    if (!verifyPackage())
        return false;
    return handOver();
}

bool UpdateSession::downloadInto(QFile &file, const QString &address)
{
    bool rangeSet = false;
    bool writeFailed = false;
    bool tooLarge = false;
    emit downloadingChanged(true);
    m_cancelMark = 0;
    QNetworkReply *reply = send(Method::Get, address);
    // Progress follows the data as it arrives: Qt holds back downloadProgress
    // signals that come quickly after one another.
    const auto showProgress = [&] {
        if (!rangeSet) {
            const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (total > 0 && total <= MaximumPackageSize) {
                rangeSet = true;
                emit progressRangeChanged(static_cast<int>(total));
            }
        }
        emit progressChanged(static_cast<int>(std::min(file.size(), MaximumPackageSize)));
    };
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        const QByteArray data = reply->readAll();
        if (file.size() + data.size() > MaximumPackageSize) {
            tooLarge = true;
            reply->abort();
        } else if (file.write(data) != data.size()) {
            writeFailed = true;
            reply->abort();
        } else {
            showProgress();
        }
    });
    waitFor(reply);
    reply->disconnect(this);
    reply->deleteLater();
    file.close();
    emit downloadingChanged(false);

    if (m_cancelMark == -1) {
        Log(LogLevel::Warning, QStringLiteral("Anulowano pobieranie aktualizacji: ") + m_entry);
        addLine(QStringLiteral("Anulowano pobieranie aktualizacji."));
        file.remove();
        return false;
    }
    // A part of a package is of no use to anyone: it goes, whatever broke it.
    if (writeFailed || tooLarge || reply->error() != QNetworkReply::NoError) {
        file.remove();
        if (writeFailed)
            throw Failure {QStringLiteral("QFileDevice::WriteError"), QStringLiteral("Nie można zapisać pliku ") + m_path};
        if (tooLarge)
            throw Failure {QStringLiteral("QNetworkReply::ContentAccessDenied"),
                QStringLiteral("Plik aktualizacji jest większy niż %1 MB.").arg(MaximumPackageSize / (1024 * 1024))};
        throw failureOf(reply);
    }
    emit progressRangeChanged(std::max(1, static_cast<int>(file.size())));
    emit progressChanged(std::max(1, static_cast<int>(file.size())));
    return true;
}

bool UpdateSession::verifyPackage()
{
    QByteArray signature;
    try {
        signature = fetch(m_settings.server.installerAddress(m_entry) + QStringLiteral(".sig"), SignatureSizeLimit);
    } catch (const Failure &failure) {
        Log(LogLevel::Warning, QStringLiteral("Aktualizacja: brak podpisu: ") + failure.message);
    }
    const SignatureVerdict verdict = VerifyUpdateSignature(m_path, signature, m_settings.publicKey);
    if (verdict == SignatureVerdict::Valid)
        return true;
    QFile::remove(m_path);
    Log(LogLevel::Error, QStringLiteral("Odrzucono aktualizację ") + m_entry + QStringLiteral(": ")
            + SignatureVerdictText(verdict));
    addLine(QStringLiteral("BŁĄD: Pobrany plik nie ma prawidłowego podpisu producenta programu, więc został usunięty."));
    showLink();
    return false;
}

bool UpdateSession::handOver()
{
    Log(LogLevel::Information, QStringLiteral("Uruchamianie aktualizacji: ") + m_path);
    addLine(QStringLiteral("Uruchamianie aktualizacji"));
    if (m_launcher.open(m_path))
        return true;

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
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        throw Failure {QStringLiteral("QUrl"), QStringLiteral("Nieprawidłowy adres: ") + address};
    const QNetworkRequest request = UpdateRequest(url, m_settings.programVersion);
    QNetworkReply *reply = method == Method::Head ? m_network.head(request) : m_network.get(request);
    m_current = reply;
    Log(LogLevel::Information,
        QStringLiteral("Serwer aktualizacji: Łączenie z %1:%2").arg(url.host()).arg(url.port(80)));
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply] {
        Log(LogLevel::Information, QStringLiteral("Serwer aktualizacji: Odpowiedź ") + statusLine(reply));
    });
    connect(reply, &QNetworkReply::redirected, this, [reply](const QUrl &target) {
        Log(LogLevel::Information, QStringLiteral("Przekierowanie aktualizacji (") + statusLine(reply)
                + QStringLiteral("): ") + target.toString());
        const QString scheme = target.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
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
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    m_current = nullptr;
}

QByteArray UpdateSession::fetch(const QString &address, qint64 limit)
{
    QNetworkReply *reply = send(Method::Get, address);
    bool tooLarge = false;
    connect(reply, &QNetworkReply::downloadProgress, this, [&tooLarge, reply, limit](qint64 received, qint64) {
        if (received > limit) {
            tooLarge = true;
            reply->abort();
        }
    });
    waitFor(reply);
    reply->disconnect(this);
    reply->deleteLater();
    if (tooLarge)
        throw Failure {QStringLiteral("QNetworkReply::ContentAccessDenied"),
            QStringLiteral("Odpowiedź serwera jest zbyt duża: ") + address};
    if (reply->error() != QNetworkReply::NoError)
        throw failureOf(reply);
    return reply->readAll();
}

UpdateSession::Failure UpdateSession::failureOf(QNetworkReply *reply) const
{
    Failure failure;
    const QNetworkReply::NetworkError code = reply->error();
    failure.className = QStringLiteral("QNetworkReply::")
        + QLatin1String(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    failure.message = status >= 400 ? statusLine(reply) : reply->errorString();
    switch (code) {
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

void UpdateSession::showLink()
{
    if (m_entry.isEmpty())
        return;
    addLine(QStringLiteral("Aby pobrać aktualizację na innym komputerze, należy użyć poniższego odnośnika:"));
    addLine(m_settings.server.installerAddress(m_entry));
    emit copyableLineShown();
}

} // namespace werdana
