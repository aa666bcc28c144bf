/*
 * Drives the update dialog TUpdateForm through whole runs against a local HTTP server. In each run
 * the dialog fetches update.ini and its signature and chooses an entry. It then checks the
 * package's size with HEAD, downloads the package and its signature, and checks the bytes against
 * the list and the key. Finally it hands the package to an InstallerLauncher. RecordingLauncher
 * and MessageRecorder stand in for the installer and the message boxes. The UpdateDialog fixture
 * ties together the server, the signing key, a temporary download folder and those recorders. A
 * table of FlowCase rows checks the dialog's log, the hand-over, the request count, leftover files
 * and the final state of the buttons. Other tests cover headers and the log file, a refused
 * connection, answering No, a key planted in the settings file, a private download folder, a
 * missing installer, cancelling, and XdgOpenLauncher driven by shell scripts.
 */
#include "AuxiliaryTestApp.h"
#include "LocalHttpServer.h"
#include "MessageRecorder.h"
#include "TempEnv.h"
#include "TestSigningKey.h"
#include "TestUpdatePackage.h"

#include "auxiliary/UpdateModule.h"
#include "update/TUpdateForm.h"
#include "update/models/InstallerLauncher.h"
#include "core/Config.h"
#include "core/Support.h"
#include "core/TConfig.h"
#include "core/Win1250.h"

#include <QFile>
#include <QFileInfo>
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

// Records the bytes of the package at the moment it is handed over, so later tests can compare
// exact contents. It also records the path and returns `answer`. If the file cannot be read, a
// placeholder is recorded.
class RecordingLauncher : public InstallerLauncher
{
public:
    bool open(const QString &packagePath) override
    {
        QFile file(packagePath);
        opened.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(brak pliku)"));
        paths.append(packagePath);
        return answer;
    }
    bool answer = true;
    QList<QByteArray> opened;
    QStringList paths;
};

// The server folder every published entry lives under. It must match the folder that settings()
// passes to the dialog.
const QByteArray Folder = "/Werdana/4/";

// With WERDANA_SHOTS_DIR set, saves a picture of the dialog for a person to look at.
void saveShot(QWidget &form, const char *name)
{
    // Without the variable nothing is shown or saved. With it, the form is shown and events are
    // processed so the grab captures the painted form.
    const QString folder = qEnvironmentVariable("WERDANA_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    form.show();
    QCoreApplication::processEvents();
    form.grab().save(folder + QStringLiteral("/aktualizacja-") + QLatin1String(name) + QStringLiteral(".png"));
}
// The running version. The list key "2.1.0" matches it exactly, and each offered release is
// compared against it.
const QString Version = QStringLiteral("2.1.0.17");

// The release after the running one, and the one after that.
QByteArray Next() { return TestUpdatePackage(QStringLiteral("2.1.0.18")); }
// A second, properly built release, used where the server offers something other than what the
// list names.
QByteArray Later() { return TestUpdatePackage(QStringLiteral("2.1.0.19")); }

// A line of update.ini naming the package.
QByteArray Line(const QByteArray &key, const QByteArray &file, const QByteArray &version, const QByteArray &package)
{
    // The value that TestListValue derives from the package bytes ties the line to exactly those
    // bytes, so any changed or swapped package no longer matches.
    return key + '=' + TestListValue(file, version, package) + '\n';
}

// Public throughout, so that the table's set-up functions can use it.
class UpdateDialog : public ::testing::Test
{
public:
    // The log file and other Support helpers used below depend on this set-up.
    UpdateDialog() { InitSupport(); }

    // Builds fresh settings on every call: the local server and folder, only the maker's key, the
    // running version, and the download folder with a trailing '/'. Tests copy the result and
    // change single fields.
    UpdateSessionSettings settings() const
    {
        UpdateSessionSettings s;
        s.site.server = {server.host(), QString::fromLatin1(Folder), true};
        s.site.keys = {maker.publicKey()};
        s.programVersion = Version;
        s.downloadFolder = downloads.path() + '/';
        return s;
    }

    // The list and its signature, as a release puts them on the server.
    void publishList(const QByteArray &list) { publishList(list, maker.signList(list)); }
    // Takes an explicit signature for the cases where the list is signed wrongly.
    void publishList(const QByteArray &list, const QByteArray &signature)
    {
        server.serve(Folder + "update.ini", {200, "OK", list});
        server.serve(Folder + "update.ini.sig", {200, "OK", signature});
    }
    // A package with its signature.
    void publish(const QByteArray &entry, const QByteArray &data) { publish(entry, data, maker.signPackage(data)); }
    // The same for a package and its ".sig" file.
    void publish(const QByteArray &entry, const QByteArray &data, const QByteArray &signature)
    {
        server.serve(Folder + entry, {200, "OK", data});
        server.serve(Folder + entry + ".sig", {200, "OK", signature});
    }
    // The usual release: the list names w.deb, the next release, under the running version's key.
    void publishNext()
    {
        publishList(Line("2.1.0", "w.deb", "2.1.0.18", Next()));
        publish("w.deb", Next());
    }

    QString address(const QString &entry) const
    {
        // The full address the dialog offers for an entry, which it selects in its log so the user
        // can copy it.
        return QStringLiteral("http://") + server.host() + QString::fromLatin1(Folder) + entry;
    }

    QString logText() const
    {
        // Returns empty when no log file has been written yet.
        QFile log(LogFileName());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = log.readAll();
        // The log file is stored in Windows-1250 and is decoded before the texts are compared.
        return FromWin1250(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }

    // First, so that the server's socket has an event loop to report to.
    QApplication &app = AuxiliaryTestApp();
    TempEnv env;
    QTemporaryDir downloads;
    LocalHttpServer server;
    TestSigningKey maker;
    // Passed by reference to every TUpdateForm, so its records show what each run handed over.
    RecordingLauncher launcher;
    // Supplies the answers in `answers` to the dialog's questions in order, and records each
    // message shown in `shown`.
    MessageRecorder messages;
};

struct FlowCase
{
    const char *name;
    // Receives the fixture, the server and the trusted key, so a case can use the publish helpers
    // or serve raw responses.
    std::function<void(UpdateDialog &, LocalHttpServer &, const TestSigningKey &)> setUp;
    QStringList lines; // the dialog's log; a line ending in '*' is a prefix
    bool handedOver;
    int requests = -1; // how many requests the run made; -1: not counted
};

// The lines a run shows after offering an entry: its address with the SHA-256 to check it by.
QStringList linkLines(const QByteArray &package)
{
    // The three lines the dialog writes after offering an entry. "{server}" is replaced with the
    // real host in the test body.
    return {QStringLiteral("Aby pobrać aktualizację na innym komputerze, należy użyć poniższego odnośnika:"),
        QStringLiteral("SHA-256: ")
            + QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()),
        QStringLiteral("http://{server}/Werdana/4/w.deb")};
}

// Joins the fixture with the parameter interface so each row's setUp can call the fixture's
// helpers.
class UpdateFlow : public UpdateDialog, public ::testing::WithParamInterface<FlowCase>
{
};

} // namespace

TEST_P(UpdateFlow, ShowsEachStepAndHandsOverOnlyThePackageTheSignedListNames)
{
    const FlowCase &c = GetParam();
    // The server content is set before the form exists, since the form reads nothing until the
    // click.
    c.setUp(*this, server, maker);
    // Answers Yes to the one question the dialog asks before downloading; runs that end earlier
    // never use it.
    messages.answers = {MessageResult::Yes};

    TUpdateForm form(settings(), launcher);
    // Runs the whole flow before returning, which is why the log and the files can be checked
    // right after.
    form.PobierzClick();
    saveShot(form, c.name);

    QStringList lines = form.logMemo()->toPlainText().split(QLatin1Char('\n'));
    QStringList expected = c.lines;
    for (QString &line : expected)
        line.replace(QStringLiteral("{server}"), server.host());
    ASSERT_EQ(lines.size(), expected.size()) << lines.join('\n').toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A trailing '*' in an expected line matches any line with that prefix, for texts with
        // sizes or system error messages.
        if (expected[i].endsWith(QLatin1Char('*')))
            EXPECT_TRUE(lines[i].startsWith(expected[i].chopped(1))) << lines[i].toStdString();
        else
            EXPECT_EQ(lines[i], expected[i]);
    }
    // The dialog's result is 1 only when the package was handed over.
    EXPECT_EQ(form.result(), c.handedOver ? 1 : 0);
    EXPECT_EQ(launcher.opened.isEmpty(), !c.handedOver);
    if (c.requests >= 0) {
        EXPECT_EQ(server.requests.size(), c.requests);
    }
    // Nothing is left in the download folder but a package handed over.
    const QStringList left = QDir(downloads.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    EXPECT_EQ(left.size(), c.handedOver ? 1 : 0) << left.join(' ').toStdString();
    // The dialog is ready for another run.
    EXPECT_TRUE(form.downloadButton()->isEnabled());
    EXPECT_FALSE(form.downloadButton()->isHidden());
    EXPECT_TRUE(form.cancelButton()->isHidden());
    EXPECT_TRUE(form.progressBar()->isHidden());
}

namespace {

const QString ListLine = QStringLiteral("Pobieranie listy aktualizacji");
const QString NoUpdate = QStringLiteral("Nie ma dostępnych aktualizacji dla tej wersji programu.");
const QString ListNotSigned = QStringLiteral("BŁĄD: Lista aktualizacji nie ma prawidłowego podpisu producenta programu.");
const QString Found = QStringLiteral("Znaleziono aktualizację.");
// The size text varies with the package, so only its prefix is matched.
const QString Size = QStringLiteral("Rozmiar: *");
const QString Downloading = QStringLiteral("Pobieranie aktualizacji");
const QString Starting = QStringLiteral("Uruchamianie aktualizacji");
const QString BadSignature =
    QStringLiteral("BŁĄD: Pobrany plik nie ma prawidłowego podpisu producenta programu, więc został usunięty.");
const QString NotListed = QStringLiteral("BŁĄD: Pobrany plik nie zgadza się z listą aktualizacji, więc został usunięty.");
const QString NotFound = QStringLiteral("BŁĄD: HTTP 404 (nie ma takiego pliku na serwerze)");
// The lines every run writes before the package download starts.
const QStringList UpToDownload {ListLine, Found, Size, Downloading};

INSTANTIATE_TEST_SUITE_P(UpdateDialog, UpdateFlow,
    ::testing::Values(
        FlowCase {"ExactVersionLineWins",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                // A newer key, 2.2.0, is listed first. The exact key 2.1.0 still wins. The five
                // requests are the list, its signature, HEAD, the package and the package
                // signature.
                t.publishList(Line("2.2.0", "nowsza.deb", "2.2.0.1", Later()) + Line("2.1.0", "w.deb", "2.1.0.18", Next()));
                t.publish("w.deb", Next());
            },
            UpToDownload + QStringList {Starting}, true, 5},
        FlowCase {"SmallestNewerVersionWhenTheExactValueIsEmpty",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                const QByteArray p = TestUpdatePackage(QStringLiteral("2.2.1.1"));
                // The empty value under the exact key counts as no entry. Then the smallest key
                // above the running version is taken: 2.2.1 before 2.3.0, with 2.0.0 ignored as
                // older. The CRLF after the empty value must also parse.
                t.publishList("2.1.0=\r\n" + Line("2.3.0", "pozniej.deb", "2.3.0.1", Later()) + Line("2.2.1", "w.deb", "2.2.1.1", p)
                    + Line("2.0.0", "stara.deb", "2.0.0.1", Later()));
                t.publish("w.deb", p);
            },
            UpToDownload + QStringList {Starting}, true},
        FlowCase {"NoEntry",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                // Only an older key is listed, so the run stops after the list and its signature.
                t.publishList(Line("2.0.0", "stara.deb", "2.0.0.3", Next()));
            },
            {ListLine, NoUpdate}, false, 2},
        FlowCase {"DowngradeToAnOlderSignedRelease",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                const QByteArray old = TestUpdatePackage(QStringLiteral("2.1.0.16"));
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.16", old));
                t.publish("w.deb", old);
            },
            {ListLine, NoUpdate}, false, 2},
        FlowCase {"TheRunningReleaseAgain",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                const QByteArray same = TestUpdatePackage(QStringLiteral("2.1.0.17-2"));
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.17-2", same));
                t.publish("w.deb", same);
            },
            {ListLine, NoUpdate}, false, 2},
        FlowCase {"HeadWithoutLengthStillDownloads",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &) {
                t.publishNext();
                // The package is served again with the last field false, so no Content-Length is
                // sent. HEAD then gives no length, and the download still goes ahead.
                server.serve(Folder + "w.deb", {200, "OK", Next(), {}, false});
            },
            UpToDownload + QStringList {Starting}, true},
        FlowCase {"RedirectsAreFollowed",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &key) {
                const QByteArray list = Line("2.1.0", "w.deb", "2.1.0.18", Next());
                // Both the list and the package move to another path and are fetched there. The
                // signatures stay at the original paths.
                server.redirect(Folder + "update.ini", "/lustro/update.ini");
                server.serve("/lustro/update.ini", {200, "OK", list});
                server.serve(Folder + "update.ini.sig", {200, "OK", key.signList(list)});
                t.publish("w.deb", Next());
                server.redirect(Folder + "w.deb", "/lustro/w.deb");
                server.serve("/lustro/w.deb", {200, "OK", Next()});
            },
            UpToDownload + QStringList {Starting}, true},
        FlowCase {"RedirectOutOfHttpIsRefused",
            [](UpdateDialog &, LocalHttpServer &server, const TestSigningKey &) {
                // A redirect to a file: address must end in an error, not in reading a local file.
                server.redirect(Folder + "update.ini", "file:///etc/passwd");
            },
            {ListLine, QStringLiteral("BŁĄD: *")}, false},
        FlowCase {"ListNotFound", [](UpdateDialog &, LocalHttpServer &, const TestSigningKey &) {}, {ListLine, NotFound},
            false},
        FlowCase {"ListSignatureMissing",
            [](UpdateDialog &, LocalHttpServer &server, const TestSigningKey &) {
                server.serve(Folder + "update.ini", {200, "OK", Line("2.1.0", "w.deb", "2.1.0.18", Next())});
            },
            {ListLine, ListNotSigned}, false, 2},
        FlowCase {"ListSignedWithAnotherKey",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                const QByteArray list = Line("2.1.0", "w.deb", "2.1.0.18", Next());
                // A signature by a key the dialog does not trust.
                t.publishList(list, TestSigningKey().signList(list));
            },
            {ListLine, ListNotSigned}, false, 2},
        FlowCase {"ListWithAPackageSignature",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &key) {
                const QByteArray list = Line("2.1.0", "w.deb", "2.1.0.18", Next());
                // The right key, but a package-type signature; it does not count for a list.
                t.publishList(list, key.signPackage(list));
            },
            {ListLine, ListNotSigned}, false, 2},
        FlowCase {"ListChangedAfterSigning",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &key) {
                const QByteArray list = Line("2.1.0", "w.deb", "2.1.0.18", Next());
                // A line added after signing breaks the signature.
                t.publishList(list + "2.5.0=inna.deb\n", key.signList(list));
            },
            {ListLine, ListNotSigned}, false, 2},
        FlowCase {"EntryNamingAnotherFolder",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                // An entry that leaves the folder is rejected as invalid before any package
                // request.
                t.publishList(Line("2.1.0", "../w.deb", "2.1.0.18", Next()));
            },
            {ListLine, QStringLiteral("BŁĄD: Lista aktualizacji zawiera nieprawidłowy wpis.")}, false, 2},
        FlowCase {"ListedSizeAboveTheLimitIsRefusedBeforeDownloading",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                // A raw line whose listed size is above the limit the error names, with a made-up
                // 64-character hash. The run stops after two requests, yet still offers the link
                // and that hash.
                t.publishList("2.1.0=w.deb 2.1.0.18 629145601 " + QByteArray(64, 'a') + '\n');
            },
            {ListLine, Found, QStringLiteral("BŁĄD: Pakiet aktualizacji jest większy niż 512 MB."),
                QStringLiteral("Aby pobrać aktualizację na innym komputerze, należy użyć poniższego odnośnika:"),
                QStringLiteral("SHA-256: ") + QString(64, 'a'), QStringLiteral("http://{server}/Werdana/4/w.deb")},
            false, 2},
        FlowCase {"InstallerNotFoundShowsTheLink",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                // The list names w.deb, but nothing is served there. The HEAD gets a 404, and the
                // link lines follow.
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.18", Next()));
            },
            QStringList {ListLine, Found, NotFound} + linkLines(Next()), false},
        FlowCase {"ServerDeclaresAnotherSize",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &) {
                t.publishNext();
                // One extra byte makes the length from HEAD differ from the list, so the run stops
                // after three requests, before the GET.
                server.serve(Folder + "w.deb", {200, "OK", Next() + 'x'});
            },
            {ListLine, Found, QStringLiteral("BŁĄD: Rozmiar pakietu na serwerze nie zgadza się z listą aktualizacji.")},
            false, 3},
        FlowCase {"MoreDataThanListed",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &) {
                t.publishNext();
                // Without a Content-Length the extra 100000 bytes show only during the download,
                // which must stop on them.
                server.serve(Folder + "w.deb", {200, "OK", Next() + QByteArray(100000, 'x'), {}, false});
            },
            UpToDownload + QStringList {QStringLiteral("BŁĄD: Serwer przesłał więcej danych, niż podaje lista aktualizacji.")},
            false},
        FlowCase {"PackageSignatureMissing",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &) {
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.18", Next()));
                // The package is served without a ".sig" file.
                server.serve(Folder + "w.deb", {200, "OK", Next()});
            },
            UpToDownload + QStringList {BadSignature}, false},
        FlowCase {"PackageSignedWithAnotherKey",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.18", Next()));
                // The package is signed with an untrusted key.
                t.publish("w.deb", Next(), TestSigningKey().signPackage(Next()));
            },
            UpToDownload + QStringList {BadSignature}, false},
        FlowCase {"PackageWithAListSignature",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &key) {
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.18", Next()));
                // The trusted key, but a list-type signature over package bytes.
                t.publish("w.deb", Next(), key.signList(Next()));
            },
            UpToDownload + QStringList {BadSignature}, false},
        FlowCase {"OneByteChangedOnTheServer",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &) {
                t.publishNext();
                QByteArray changed = Next();
                // One bit is flipped 100 bytes from the end, while the signature still covers the
                // original bytes. The line expected is the one about the list not matching.
                changed[changed.size() - 100] = changed[changed.size() - 100] ^ 1;
                server.serve(Folder + "w.deb", {200, "OK", changed});
            },
            UpToDownload + QStringList {NotListed}, false},
        FlowCase {"SwappedForAnotherSignedRelease",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.18", Next()));
                // A properly signed later release is served in place of the one the list names.
                t.publish("w.deb", Later());
                // The swapped package's length goes unannounced, so that the check after the download meets it.
                t.server.serve(Folder + "w.deb", {200, "OK", Later(), {}, false});
            },
            UpToDownload + QStringList {QStringLiteral("BŁĄD: *")}, false},
        FlowCase {"EntryVersionNotThePackages",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                // A signed list whose line gives the next release's version to the later one's file.
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.18", Later()));
                // The line's hash and signature fit Later(), but its version says 2.1.0.18. The
                // mismatch with the package's own version is reported as not matching the list.
                t.publish("w.deb", Later());
            },
            UpToDownload + QStringList {NotListed}, false},
        FlowCase {"PackageOfAnotherArchitecture",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                // The same version built for another architecture must be rejected.
                const QByteArray other = TestUpdatePackage(QStringLiteral("2.1.0.18"), QStringLiteral("arm64"));
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.18", other));
                t.publish("w.deb", other);
            },
            UpToDownload + QStringList {NotListed}, false},
        FlowCase {"AnotherProgramsPackage",
            [](UpdateDialog &t, LocalHttpServer &, const TestSigningKey &) {
                // A package of another program with the same version must be rejected.
                const QByteArray other =
                    TestUpdatePackage(QStringLiteral("2.1.0.18"), QStringLiteral("amd64"), QStringLiteral("rubryka"));
                t.publishList(Line("2.1.0", "w.deb", "2.1.0.18", other));
                t.publish("w.deb", other);
            },
            UpToDownload + QStringList {NotListed}, false},
        FlowCase {"TruncatedTransfer",
            [](UpdateDialog &t, LocalHttpServer &server, const TestSigningKey &) {
                t.publishNext();
                // Declares the whole length, sends half and closes.
                LocalHttpServer::Response half {200, "OK", Next().left(Next().size() / 2),
                    {{"Content-Length", QByteArray::number(Next().size())}}, false};
                server.serve(Folder + "w.deb", half);
            },
            UpToDownload + QStringList {QStringLiteral("BŁĄD: *")} + linkLines(Next()), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UpdateDialog, SendsTheClientHeadersAndLogsTheSteps)
{
    publishNext();
    messages.answers = {MessageResult::Yes};
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();

    // Exactly one hand-over, carrying the bytes of the next release.
    ASSERT_EQ(launcher.opened, QList<QByteArray> {Next()});
    QStringList paths;
    for (const LocalHttpServer::Request &request : server.requests) {
        paths.append(QString::fromLatin1(request.method + ' ' + request.path));
        // Every request carries this User-Agent, with the running version at its end, and this
        // Accept header.
        EXPECT_EQ(request.headers.value("user-agent"),
            "Mozilla/3.0 (compatible; Indy Library; Aktualizacja programu Werdana 2.1.0.17)");
        EXPECT_EQ(request.headers.value("accept"), "text/html, */*");
    }
    // The order of one successful run: the list, its signature, HEAD for the size, the package,
    // the package signature.
    EXPECT_EQ(paths, (QStringList {"GET /Werdana/4/update.ini", "GET /Werdana/4/update.ini.sig",
                         "HEAD /Werdana/4/w.deb", "GET /Werdana/4/w.deb", "GET /Werdana/4/w.deb.sig"}));
    ASSERT_EQ(messages.shown.size(), 1);
    // The size is shown in KB rounded up, (size + 1023) / 1024; a 1025-byte package shows as 2 KB.
    EXPECT_EQ(messages.shown[0].text,
        QStringLiteral("Czy chcesz teraz pobrać i zainstalować aktualizację programu?\r\n"
                       "Spowoduje to konieczność zamknięcia aplikacji.\r\nRozmiar: %1 KB")
            .arg((Next().size() + 1023) / 1024));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Pytanie"));
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Question);

    // The log file records the package name, the path handed over and the server.
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Pobieranie aktualizacji: w.deb")));
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Uruchamianie aktualizacji: ") + launcher.paths.value(0)));
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Serwer aktualizacji: ")));
}

TEST_F(UpdateDialog, FailuresGoToTheLogInTheirOwnWords)
{
    // Only an older entry is listed, so the first run ends with the "no update" box.
    publishList(Line("2.0.0", "stara.deb", "2.0.0.3", Next()));
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Nie ma dostępnych aktualizacji dla tej wersji programu."));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Informacja"));

    // The server's own reason phrase is never shown or logged.
    server.redirect(Folder + "update.ini", "/inne/update.ini");
    server.serve("/inne/update.ini", {404, "Zadzwon pod 0-700 i podaj haslo", "brak"});
    form.PobierzClick();
    EXPECT_EQ(form.logMemo()->toPlainText(),
        QStringLiteral("Pobieranie listy aktualizacji\nBŁĄD: HTTP 404 (nie ma takiego pliku na serwerze)"));

    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Brak aktualizacji")));
    // The log file names the redirect with its status and target, and the 404 by its Qt error code
    // and the dialog's own text.
    EXPECT_TRUE(log.contains(QStringLiteral("Informacja: Przekierowanie aktualizacji (HTTP 302 (przekierowanie)): http://")
        + server.host() + QStringLiteral("/inne/update.ini")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("Błąd: Aktualizacja: QNetworkReply::ContentNotFoundError: HTTP 404 (nie ma takiego pliku na serwerze)")));
    EXPECT_FALSE(log.contains(QStringLiteral("haslo")));
}

TEST_F(UpdateDialog, NoAnswerFromAClosedPortIsAConnectionFailure)
{
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the server right away leaves a port where
    // nothing listens, so the connection is refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    UpdateSessionSettings s = settings();
    // The host field carries the port as well.
    s.site.server.host = QStringLiteral("127.0.0.1:%1").arg(port);
    TUpdateForm form(s, launcher);
    form.PobierzClick();
    saveShot(form, "brak-polaczenia");
    const QStringList lines = form.logMemo()->toPlainText().split('\n');
    // Two lines: the list line and the connection error.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("BŁĄD POŁĄCZENIA: "))) << lines[1].toStdString();
    EXPECT_TRUE(logText().contains(QStringLiteral("Błąd: Aktualizacja: QNetworkReply::ConnectionRefusedError: ")));
}

TEST_F(UpdateDialog, AnsweringNoOffersTheLinkWithItsHashSelectedForCopying)
{
    publishNext();
    messages.answers = {MessageResult::No};
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();

    // After No, the address of the package is left selected in the log, ready to copy.
    EXPECT_EQ(form.logMemo()->textCursor().selectedText(), address(QStringLiteral("w.deb")));
    EXPECT_TRUE(form.logMemo()->toPlainText().contains(QStringLiteral("\nSHA-256: ")
        + QString::fromLatin1(QCryptographicHash::hash(Next(), QCryptographicHash::Sha256).toHex()) + '\n'));
    // Nothing is downloaded and the folder stays empty.
    EXPECT_EQ(server.requests.size(), 3); // the list, its signature and HEAD, nothing downloaded
    EXPECT_TRUE(QDir(downloads.path()).isEmpty());
}

// What the program checks with is built in and comes from the administrator's
// file, never from the settings file a teacher's account can write.
TEST_F(UpdateDialog, AKeyOnlyInTheSettingsFileIsIgnored)
{
    // An untrusted key that signs both the list and the package below.
    TestSigningKey stranger;
    {
        TConfig config(WerdanaProgramKey());
        // The key is written to the machine-wide settings file.
        config.UseMachine();
        config.OpenSection(QStringLiteral("Lista wyrazów"));
        ASSERT_TRUE(config.WriteString(QStringLiteral("Klucz aktualizacji"), stranger.publicKey()));
        config.Close();
    }
    Cfg() = ConfigVariables();
    LoadAll();
    // LoadAll really does read the key into the configuration; the test then shows the update path
    // does not use it.
    ASSERT_EQ(Cfg().kluczAktualizacji, stranger.publicKey());
    const QByteArray list = Line("2.1.0", "w.deb", "2.1.0.18", Next());
    publishList(list, stranger.signList(list));
    publish("w.deb", Next(), stranger.signPackage(Next()));

    // The global site is swapped for the test server with no keys, then restored along with Cfg(),
    // so no global state leaks into later tests.
    const UpdateSite saved = ProgramUpdateSite();
    ProgramUpdateSite() = settings().site;
    ProgramUpdateSite().keys.clear();
    UpdateSessionSettings s = ProgramUpdateSettings();
    ProgramUpdateSite() = saved;
    Cfg() = ConfigVariables();
    s.downloadFolder = downloads.path() + '/';
    // The settings that ProgramUpdateSettings builds must not contain the planted key.
    EXPECT_FALSE(s.site.keys.contains(stranger.publicKey()));

    messages.answers = {MessageResult::Yes};
    TUpdateForm form(s, launcher);
    form.PobierzClick();
    // The list signed by the planted key is refused, and nothing is handed over.
    EXPECT_EQ(form.logMemo()->toPlainText(), ListLine + '\n' + ListNotSigned);
    EXPECT_TRUE(launcher.opened.isEmpty());
}

// Whatever another account left in the shared download folder, a file or a
// link by any name, the package goes into a fresh folder only this account
// can enter, and is handed over read-only from there.
TEST_F(UpdateDialog, ThePackageIsKeptInAFolderOfItsOwn)
{
    publishNext();
    // Planted: a file that must stay untouched, a stale file with the fixed name, a link named
    // w.deb pointing at that file, and a folder with a werdana-aktualizacja- name.
    const QString victim = downloads.filePath(QStringLiteral("ofiara.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("nie ruszać");
        QFile stale(downloads.filePath(QStringLiteral("werdana-aktualizacja.deb")));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(10000, 's'));
    }
    ASSERT_TRUE(QFile::link(victim, downloads.filePath(QStringLiteral("w.deb"))));
    ASSERT_TRUE(QDir(downloads.path()).mkdir(QStringLiteral("werdana-aktualizacja-AAAAAA")));

    messages.answers = {MessageResult::Yes};
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();

    ASSERT_EQ(launcher.opened, QList<QByteArray> {Next()});
    const QFileInfo package(launcher.paths[0]);
    EXPECT_EQ(package.fileName(), QStringLiteral("w.deb"));
    // The package sits in its own folder, made directly inside the download folder.
    EXPECT_EQ(QFileInfo(package.absolutePath()).dir().absolutePath(), QDir(downloads.path()).absolutePath());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions folder = QFileInfo(package.absolutePath()).permissions();
    // The folder allows its owner to read, write and enter, and gives no rights to group or
    // others.
    EXPECT_EQ(folder & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | others),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The package handed over has no owner write permission and no rights for group or others.
    EXPECT_EQ(package.permissions() & (QFile::WriteOwner | others), QFile::Permissions());
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file behind the link and the stale file are unchanged, so neither was written through.
    EXPECT_EQ(file.readAll(), "nie ruszać");
    EXPECT_EQ(QFileInfo(downloads.filePath(QStringLiteral("werdana-aktualizacja.deb"))).size(), 10000);
}

TEST_F(UpdateDialog, WithoutAnInstallerItShowsTheInstallCommand)
{
    publishNext();
    messages.answers = {MessageResult::Yes};
    // The launcher reports failure, as when no installer can take the package.
    launcher.answer = false;
    TUpdateForm form(settings(), launcher);
    form.PobierzClick();
    saveShot(form, "bez-instalatora");

    const QString path = form.session().packagePath();
    const QString command = QStringLiteral("sudo apt install ") + path;
    EXPECT_EQ(form.result(), 0);
    // The package is verified and kept so that the command shown can install it.
    EXPECT_TRUE(QFile::exists(path)); // verified, left for the command
    EXPECT_EQ(form.logMemo()->textCursor().selectedText(), command);
    EXPECT_TRUE(form.logMemo()->toPlainText().contains(QStringLiteral("\nNie można zainstalować aktualizacji.\n")));
    // The first message is the download question; the second is the warning ending with the
    // command.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(messages.shown[1].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown[1].text.startsWith(
        QStringLiteral("Nie można zainstalować aktualizacji.\r\nAby usunąć problem, skontaktuj się z firmą Velmor.")));
    EXPECT_TRUE(messages.shown[1].text.endsWith(command));
    EXPECT_TRUE(logText().contains(QStringLiteral("Błąd: Nie udało się uruchomić aktualizacji: ") + path));
}

TEST_F(UpdateDialog, WithoutAServerNothingIsRequested)
{
    UpdateSessionSettings s = settings();
    // With no host the dialog must not make any request.
    s.site.server.host.clear();
    TUpdateForm form(s, launcher);
    saveShot(form, "start");
    form.PobierzClick();
    saveShot(form, "brak-serwera");
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(form.logMemo()->toPlainText(), QStringLiteral("Nie ustawiono serwera aktualizacji."));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Informacja"));
}

// The server sends part of the package and then goes quiet: the dialog keeps
// processing events (progress shows, Esc reaches "Anuluj"), and the cancelled
// download leaves nothing behind.
TEST_F(UpdateDialog, CancellingAStalledDownloadDeletesThePartialFile)
{
    // After 1000 bytes the server stops sending but keeps the connection open.
    publishNext();
    LocalHttpServer::Response stalled {200, "OK", Next()};
    stalled.stallAfter = 1000;
    server.serve(Folder + "w.deb", stalled);
    messages.answers = {MessageResult::Yes};

    TUpdateForm form(settings(), launcher);
    form.show();
    bool cancelVisible = false;
    bool pressed = false;
    int maximum = 0;
    // Fires while the download is running. That only happens if the dialog keeps processing events
    // during the download.
    QObject::connect(form.progressBar(), &QProgressBar::valueChanged, &form, [&](int value) {
        // Acts once, the first time at least 1000 bytes have arrived while the cancel button
        // shows.
        if (pressed || value < 1000 || form.cancelButton()->isHidden())
            return;
        pressed = true;
        cancelVisible = form.cancelButton()->isVisible() && form.downloadButton()->isHidden();
        maximum = form.progressBar()->maximum();
        EXPECT_FALSE(form.session().packagePath().isEmpty());
        saveShot(form, "pobieranie");
        // Esc is sent from inside the progress slot, in the middle of the download.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    form.PobierzClick();
    saveShot(form, "anulowano");

    EXPECT_TRUE(pressed);
    EXPECT_TRUE(cancelVisible);
    // The bar's maximum is the full package size, known before the download.
    EXPECT_EQ(maximum, Next().size());
    EXPECT_TRUE(form.isVisible()); // Esc cancelled the download, not the dialog
    EXPECT_TRUE(form.logMemo()->toPlainText().endsWith(QStringLiteral("\nAnulowano pobieranie aktualizacji.")));
    // The cancelled download leaves no partial file behind.
    EXPECT_TRUE(QDir(downloads.path()).isEmpty());
    EXPECT_TRUE(launcher.opened.isEmpty());
    EXPECT_TRUE(form.downloadButton()->isVisible());
    EXPECT_TRUE(form.downloadButton()->isEnabled());
    EXPECT_TRUE(form.cancelButton()->isHidden());
    EXPECT_TRUE(logText().contains(QStringLiteral("Ostrzeżenie: Anulowano pobieranie aktualizacji: w.deb")));
}

namespace {

struct HandOverCase
{
    const char *name;
    // The handler name the xdg-mime script prints; an empty one means no handler.
    const char *handler; // what xdg-mime prints
    int openExit;        // how xdg-open ends
    bool handedOver;
    // True when the xdg-open script ran and recorded its argument.
    bool opened;         // xdg-open was asked at all
};

class InstallerHandOver : public ::testing::TestWithParam<HandOverCase>
{
};

} // namespace

// xdg-open counts only where a handler for Debian packages exists and it
// ends with 0; both are called by the paths given, not looked up.
TEST_P(InstallerHandOver, CountsOnlyWhenAHandlerTookThePackage)
{
    // Creates the application object before the launcher is used.
    AuxiliaryTestApp();
    const HandOverCase &c = GetParam();
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("otwarto"));
    // Writes an executable shell script owned by the test and returns its path.
    const auto script = [&](const QString &name, const QByteArray &body) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    // The mime script fails with status 5 unless asked exactly for the default handler of Debian
    // packages. Otherwise it prints the case's handler.
    const QString mime = script(QStringLiteral("mime"),
        "[ \"$*\" = 'query default application/vnd.debian.binary-package' ] || exit 5\nprintf '%s' '"
            + QByteArray(c.handler) + "'\n");
    // The open script writes its first argument to the record file and exits with the case's
    // status.
    const QString open = script(QStringLiteral("open"),
        "printf '%s' \"$1\" > '" + QFile::encodeName(record) + "'\nexit " + QByteArray::number(c.openExit) + '\n');

    // Both tools are given by path, so the scripts are run and no system tool is looked up.
    XdgOpenLauncher launcher(open, mime);
    EXPECT_EQ(launcher.open(QStringLiteral("/tmp/w.deb")), c.handedOver);
    QFile opened(record);
    // The record file exists only when xdg-open was called.
    EXPECT_EQ(opened.exists(), c.opened);
    if (c.opened) {
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_EQ(opened.readAll(), "/tmp/w.deb");
    }
}

// A handler and exit 0 mean a hand-over. No handler means xdg-open is never run. A handler with
// exit 4 means xdg-open ran but the hand-over failed.
INSTANTIATE_TEST_SUITE_P(UpdateDialog, InstallerHandOver,
    ::testing::Values(HandOverCase {"HandlerAndSuccess", "gdebi.desktop\n", 0, true, true},
        HandOverCase {"NoHandler", "", 0, false, false},
        HandOverCase {"OpenFails", "gdebi.desktop\n", 4, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

// With no handler for Debian packages on the desktop the dialog stays and
// shows the command; xdg-open is never asked.
TEST_F(UpdateDialog, NoPackageHandlerKeepsTheDialogWithTheCommand)
{
    publishNext();
    messages.answers = {MessageResult::Yes};
    QTemporaryDir tools;
    // An xdg-mime that prints nothing and succeeds, so no handler is reported.
    const QString mime = tools.filePath(QStringLiteral("xdg-mime"));
    QFile file(mime);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    QFile::setPermissions(mime, QFile::ReadOwner | QFile::ExeOwner);
    // The xdg-open path is never created; the dialog must not need it.
    XdgOpenLauncher xdg(tools.filePath(QStringLiteral("xdg-open-brak")), mime);

    TUpdateForm form(settings(), xdg);
    form.PobierzClick();
    // Result 0: the dialog stays open with the install command selected and the package kept.
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(form.logMemo()->textCursor().selectedText(),
        QStringLiteral("sudo apt install ") + form.session().packagePath());
    EXPECT_TRUE(QFile::exists(form.session().packagePath()));
}

} // namespace
