#include "AuxiliaryTestApp.h"
#include "LocalHttpServer.h"
#include "MessageRecorder.h"
#include "TempEnv.h"
#include "TestSigningKey.h"

#include "update/TUpdateForm.h"
#include "update/models/InstallerLauncher.h"
#include "core/Support.h"
#include "core/Win1250.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace werdana;

namespace {

class RecordingLauncher : public InstallerLauncher
{
public:
    bool open(const QString &packagePath) override
    {
        QFile file(packagePath);
        opened.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(brak pliku)"));
        return answer;
    }
    bool answer = true;
    QList<QByteArray> opened;
};

const QByteArray Folder = "/Werdana/4/";

// With WERDANA_SHOTS_DIR set, saves a picture of the dialog for a person to look at.
void saveShot(QWidget &form, const char *name)
{
    const QString folder = qEnvironmentVariable("WERDANA_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    form.show();
    QCoreApplication::processEvents();
    form.grab().save(folder + QStringLiteral("/aktualizacja-") + QLatin1String(name) + QStringLiteral(".png"));
}
const QString Version = QStringLiteral("2.1.0.17");

// Public throughout, so that the table's set-up functions can use it.
class UpdateDialog : public ::testing::Test
{
public:
    UpdateDialog() { InitSupport(); }

    UpdateSessionSettings settings() const
    {
        return {{server.host(), QString::fromLatin1(Folder)}, Version, maker.publicKey(), downloads.path() + '/'};
    }

    void publishList(const QByteArray &list) { server.serve(Folder + "update.ini", {200, "OK", list}); }
    // A package with its signature, as a release puts them on the server.
    void publish(const QByteArray &entry, const QByteArray &data, const TestSigningKey &signer)
    {
        server.serve(Folder + entry, {200, "OK", data});
        server.serve(Folder + entry + ".sig", {200, "OK", signer.sign(data)});
    }

    QString packagePath() const { return downloads.filePath(QLatin1String(UpdateSession::PackageFileName)); }
    QString address(const QString &entry) const
    {
        return QStringLiteral("http://") + server.host() + QString::fromLatin1(Folder) + entry;
    }

    QString logText() const
    {
        QFile log(LogFileName());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = log.readAll();
        return FromWin1250(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }

    // First, so that the server's socket has an event loop to report to.
    QApplication &app = AuxiliaryTestApp();
    TempEnv env;
    QTemporaryDir downloads;
    LocalHttpServer server;
    TestSigningKey maker;
    RecordingLauncher launcher;
    MessageRecorder messages;
};

const QByteArray Package = QByteArray("!<arch>\n") + QByteArray(2500, 'p');

struct FlowCase
{
    const char *name;
    std::function<void(UpdateDialog &, LocalHttpServer &, const TestSigningKey &)> setUp;
    QStringList lines; // the dialog's log; a line ending in '*' is a prefix
    bool handedOver;
    bool packageKept;
};

// The lines a run shows after offering an entry and its address.
QStringList linkLines(const QString &address)
{
    return {QStringLiteral("Aby pobrać aktualizację na innym komputerze, należy użyć poniższego odnośnika:"), address};
}

class UpdateFlow : public UpdateDialog, public ::testing::WithParamInterface<FlowCase>
{
};

} // namespace

TEST_P(UpdateFlow, ShowsEachStepAndHandsOverOnlyASignedPackage)
{
    const FlowCase &c = GetParam();
    c.setUp(*this, server, maker);
    messages.answers = {MessageResult::Yes};

    TUpdateForm form(settings(), launcher);
    form.PobierzClick();
    saveShot(form, c.name);

    QStringList lines = form.logMemo()->toPlainText().split(QLatin1Char('\n'));
    QStringList expected = c.lines;
    for (QString &line : expected)
        line.replace(QStringLiteral("{server}"), server.host()).replace(QStringLiteral("{path}"), packagePath());
    ASSERT_EQ(lines.size(), expected.size()) << lines.join('\n').toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (expected[i].endsWith(QLatin1Char('*')))
            EXPECT_TRUE(lines[i].startsWith(expected[i].chopped(1))) << lines[i].toStdString();
        else
            EXPECT_EQ(lines[i], expected[i]);
    }
    EXPECT_EQ(form.result(), c.handedOver ? 1 : 0);
    EXPECT_EQ(launcher.opened.isEmpty(), !c.handedOver);
    EXPECT_EQ(QFile::exists(packagePath()), c.packageKept);
    // The dialog is ready for another run.
    EXPECT_TRUE(form.downloadButton()->isEnabled());
    EXPECT_FALSE(form.downloadButton()->isHidden());
    EXPECT_TRUE(form.cancelButton()->isHidden());
    EXPECT_TRUE(form.progressBar()->isHidden());
}

namespace {

const QString ListLine = QStringLiteral("Pobieranie listy aktualizacji");
const QString Found = QStringLiteral("Znaleziono aktualizację.");
const QString Downloading = QStringLiteral("Pobieranie aktualizacji");
const QString Starting = QStringLiteral("Uruchamianie aktualizacji");
const QString BadSignature =
    QStringLiteral("BŁĄD: Pobrany plik nie ma prawidłowego podpisu producenta programu, więc został usunięty.");
const QString Link = QStringLiteral("http://{server}/Werdana/4/w.deb");

INSTANTIATE_TEST_SUITE_P(UpdateDialog, UpdateFlow,
    ::testing::Values(
        FlowCase {"ExactVersionLineWins",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &key) {
                t.publishList("2.2.0=nowsza.deb\r\n2.1.0=w.deb\r\n");
                t.publish("w.deb", Package, key);
            },
            {ListLine, Found, QStringLiteral("Rozmiar: 3 KB"), Downloading, Starting}, true, true},
        FlowCase {"SmallestNewerVersionWhenTheExactValueIsEmpty",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &key) {
                t.publishList("2.1.0=\n2.3.0=pozniej.deb\n2.2.1=w.deb\n2.0.0=stara.deb\n");
                t.publish("w.deb", QByteArray(1024, 'a'), key);
            },
            {ListLine, Found, QStringLiteral("Rozmiar: 1 KB"), Downloading, Starting}, true, true},
        FlowCase {"NoEntry",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) { t.publishList("2.0.0=stara.deb\n"); },
            {ListLine, QStringLiteral("Nie ma dostępnych aktualizacji dla tej wersji programu.")}, false, false},
        FlowCase {"HeadWithoutLengthStillDownloads",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &key) {
                t.publishList("2.1.0=w.deb\n");
                t.publish("w.deb", Package, key);
                server.serve(Folder + "w.deb", {200, "OK", Package, {}, false});
            },
            {ListLine, Found, QStringLiteral("Rozmiar nieznany."), Downloading, Starting}, true, true},
        FlowCase {"RedirectsAreFollowed",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &key) {
                server.redirect(Folder + "update.ini", "/lustro/update.ini");
                server.serve("/lustro/update.ini", {200, "OK", "2.1.0=w.deb"});
                t.publish("w.deb", Package, key);
                server.redirect(Folder + "w.deb", "/lustro/w.deb");
                server.serve("/lustro/w.deb", {200, "OK", Package});
            },
            {ListLine, Found, QStringLiteral("Rozmiar: 3 KB"), Downloading, Starting}, true, true},
        FlowCase {"RedirectOutOfHttpIsRefused",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &) {
                server.redirect(Folder + "update.ini", "file:///etc/passwd");
            },
            {ListLine, QStringLiteral("BŁĄD: *")}, false, false},
        FlowCase {"ListNotFound",
            [](UpdateDialog &, LocalHttpServer &, const TestSigningKey &) {},
            {ListLine, QStringLiteral("BŁĄD: HTTP 404 Not Found")}, false, false},
        FlowCase {"InstallerNotFoundShowsTheLink",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) { t.publishList("2.1.0=w.deb\n"); },
            QStringList {ListLine, Found, QStringLiteral("BŁĄD: HTTP 404 Not Found")} + linkLines(Link), false, false},
        FlowCase {"SignatureMissing",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &) {
                t.publishList("2.1.0=w.deb\n");
                server.serve(Folder + "w.deb", {200, "OK", Package});
            },
            QStringList {ListLine, Found, QStringLiteral("Rozmiar: 3 KB"), Downloading, BadSignature} + linkLines(Link),
            false, false},
        FlowCase {"SignedWithAnotherKey",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                t.publishList("2.1.0=w.deb\n");
                t.publish("w.deb", Package, TestSigningKey());
            },
            QStringList {ListLine, Found, QStringLiteral("Rozmiar: 3 KB"), Downloading, BadSignature} + linkLines(Link),
            false, false},
        FlowCase {"OneByteChangedOnTheServer",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &key) {
                t.publishList("2.1.0=w.deb\n");
                t.publish("w.deb", Package, key);
                QByteArray changed = Package;
                changed[100] = 'q';
                server.serve(Folder + "w.deb", {200, "OK", changed});
            },
            QStringList {ListLine, Found, QStringLiteral("Rozmiar: 3 KB"), Downloading, BadSignature} + linkLines(Link),
            false, false},
        FlowCase {"TruncatedTransfer",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &key) {
                t.publishList("2.1.0=w.deb\n");
                t.publish("w.deb", Package, key);
                // Declares the whole length, sends half and closes.
                LocalHttpServer::Response half {200, "OK", Package.left(1200), {{"Content-Length", "2508"}}, false};
                server.serve(Folder + "w.deb", half);
            },
            QStringList {ListLine, Found, QStringLiteral("Rozmiar: 3 KB"), Downloading, QStringLiteral("BŁĄD: *")}
                + linkLines(Link),
            false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UpdateDialog, SendsTheClientHeadersAndLogsTheSteps)
{
    publishList("2.1.0=w.deb\n");
    publish("w.deb", Package, maker);
    messages.answers = {MessageResult::Yes};
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();

    ASSERT_EQ(launcher.opened, QList<QByteArray> {Package});
    QStringList paths;
    for (const LocalHttpServer::Request &request : server.requests) {
        paths.append(QString::fromLatin1(request.method + ' ' + request.path));
        EXPECT_EQ(request.headers.value("user-agent"),
            "Mozilla/3.0 (compatible; Indy Library; Aktualizacja programu Werdana 2.1.0.17)");
        EXPECT_EQ(request.headers.value("accept"), "text/html, */*");
    }
    EXPECT_EQ(paths, (QStringList {"GET /Werdana/4/update.ini", "HEAD /Werdana/4/w.deb", "GET /Werdana/4/w.deb",
                         "GET /Werdana/4/w.deb.sig"}));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text,
        QStringLiteral("Czy chcesz teraz pobrać i zainstalować aktualizację programu?\r\n"
                       "Spowoduje to konieczność zamknięcia aplikacji.\r\nRozmiar: 3 KB"));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Pytanie"));
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Question);

    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Pobieranie aktualizacji: w.deb")));
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Uruchamianie aktualizacji: ") + packagePath()));
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Serwer aktualizacji: ")));
}

TEST_F(UpdateDialog, FailuresGoToTheLogInTheirOwnWords)
{
    publishList("2.0.0=stara.deb\n");
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Nie ma dostępnych aktualizacji dla tej wersji programu."));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Informacja"));

    server.redirect(Folder + "update.ini", "/inne/update.ini");
    form.PobierzClick();
    EXPECT_EQ(form.logMemo()->toPlainText(),
        QStringLiteral("Pobieranie listy aktualizacji\nBŁĄD: HTTP 404 Not Found")); // cleared for the new run

    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Brak aktualizacji")));
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Przekierowanie aktualizacji (HTTP 302 Found): http://")
        + server.host() + QStringLiteral("/inne/update.ini")));
    EXPECT_TRUE(log.contains(QStringLiteral("Błąd: Aktualizacja: QNetworkReply::ContentNotFoundError: HTTP 404 Not Found")));
}

TEST_F(UpdateDialog, NoAnswerFromAClosedPortIsAConnectionFailure)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    UpdateSessionSettings s = settings();
    s.server.host = QStringLiteral("127.0.0.1:%1").arg(port);
    TUpdateForm form(s, launcher);
    form.PobierzClick();
    saveShot(form, "brak-polaczenia");
    const QStringList lines = form.logMemo()->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("BŁĄD POŁĄCZENIA: "))) << lines[1].toStdString();
    EXPECT_TRUE(logText().contains(QStringLiteral("Błąd: Aktualizacja: QNetworkReply::ConnectionRefusedError: ")));
}

TEST_F(UpdateDialog, AnsweringNoOffersTheLinkSelectedForCopying)
{
    publishList("2.1.0=w.deb\n");
    publish("w.deb", Package, maker);
    messages.answers = {MessageResult::No};
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();

    EXPECT_EQ(form.logMemo()->textCursor().selectedText(), address(QStringLiteral("w.deb")));
    EXPECT_EQ(server.requests.size(), 2); // the list and HEAD, nothing downloaded
    EXPECT_FALSE(QFile::exists(packagePath()));
}

TEST_F(UpdateDialog, WithoutAnInstallerItShowsTheInstallCommand)
{
    publishList("2.1.0=w.deb\n");
    publish("w.deb", Package, maker);
    messages.answers = {MessageResult::Yes};
    launcher.answer = false;
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();
    saveShot(form, "bez-instalatora");

    const QString command = QStringLiteral("sudo apt install ") + packagePath();
    EXPECT_EQ(form.result(), 0);
    EXPECT_TRUE(QFile::exists(packagePath())); // verified, left for the command
    EXPECT_EQ(form.logMemo()->textCursor().selectedText(), command);
    EXPECT_TRUE(form.logMemo()->toPlainText().contains(QStringLiteral("\nNie można zainstalować aktualizacji.\n")));
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(messages.shown[1].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown[1].text.startsWith(
        QStringLiteral("Nie można zainstalować aktualizacji.\r\nAby usunąć problem, skontaktuj się z firmą Velmor.")));
    EXPECT_TRUE(messages.shown[1].text.endsWith(command));
    EXPECT_TRUE(logText().contains(QStringLiteral("Błąd: Nie udało się uruchomić aktualizacji: ") + packagePath()));
}

TEST_F(UpdateDialog, WithoutAServerNothingIsRequested)
{
    UpdateSessionSettings s = settings();
    s.server.host.clear();
    TUpdateForm form(s, launcher);
    saveShot(form, "start");
    form.PobierzClick();
    saveShot(form, "brak-serwera");
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(form.logMemo()->toPlainText(), QStringLiteral("Nie ustawiono serwera aktualizacji."));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Informacja"));
}

TEST_F(UpdateDialog, ReplacesAFileLeftInTheDownloadFolder)
{
    publishList("2.1.0=w.deb\n");
    publish("w.deb", Package, maker);
    {
        QFile stale(packagePath());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(10000, 's'));
    }
    messages.answers = {MessageResult::Yes};
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();
    EXPECT_EQ(launcher.opened, QList<QByteArray> {Package});
}

// The server sends part of the package and then goes quiet: the dialog keeps
// processing events (progress shows, Esc reaches "Anuluj"), and the cancelled
// download leaves nothing behind.
TEST_F(UpdateDialog, CancellingAStalledDownloadDeletesThePartialFile)
{
    publishList("2.1.0=w.deb\n");
    publish("w.deb", Package, maker);
    LocalHttpServer::Response stalled {200, "OK", Package};
    stalled.stallAfter = 1000;
    server.serve(Folder + "w.deb", stalled);
    messages.answers = {MessageResult::Yes};

    TUpdateForm form(settings(), launcher);
    form.show();
    bool cancelVisible = false;
    bool pressed = false;
    int maximum = 0;
    QObject::connect(form.progressBar(), &QProgressBar::valueChanged, &form, [&](int value) {
        if (pressed || value < 1000 || form.cancelButton()->isHidden())
            return;
        pressed = true;
        cancelVisible = form.cancelButton()->isVisible() && form.downloadButton()->isHidden();
        maximum = form.progressBar()->maximum();
        EXPECT_TRUE(QFile::exists(packagePath()));
        saveShot(form, "pobieranie");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    form.PobierzClick();
    saveShot(form, "anulowano");

    EXPECT_TRUE(pressed);
    EXPECT_TRUE(cancelVisible);
    EXPECT_EQ(maximum, Package.size());
    EXPECT_TRUE(form.isVisible()); // Esc cancelled the download, not the dialog
    EXPECT_TRUE(form.logMemo()->toPlainText().endsWith(QStringLiteral("\nAnulowano pobieranie aktualizacji.")));
    EXPECT_FALSE(QFile::exists(packagePath()));
    EXPECT_TRUE(launcher.opened.isEmpty());
    EXPECT_TRUE(form.downloadButton()->isVisible());
    EXPECT_TRUE(form.downloadButton()->isEnabled());
    EXPECT_TRUE(form.cancelButton()->isHidden());
    EXPECT_TRUE(logText().contains(QStringLiteral("Ostrzeżenie: Anulowano pobieranie aktualizacji: w.deb")));
}

} // namespace
