// Qt's file dialogs write their dates in Polish on a desktop whose locale is
// English. The system locale is read once per process, so the dialog is
// shown by a second run of this test program, started with English locale
// variables.

#include "WidgetTestApp.h"

#include "widgets/ProgramSetup.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Set by the parent run in the environment of the second process; its presence tells the two runs
// apart.
const char *const ChildVariable = "WERDANA_FILE_DIALOG_CHILD";

} // namespace

// The part run by the second process only.
TEST(PolishFileDialog, ShowsAFileDate)
{
    // In an ordinary run this test only skips; the parent test starts a process in which it runs.
    if (!qEnvironmentVariableIsSet(ChildVariable))
        GTEST_SKIP() << "run by FileDialogDatesArePolishOnAnEnglishDesktop";
    // Called before the application is prepared, since the system locale is read only once per
    // process.
    UsePolishSystemLocale();
    PrepareWindowProgram(WidgetTestApp());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasa.wdn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A fixed time, so the text shown for it can be compared exactly.
    const QDateTime modified(QDate(2026, 12, 17), QTime(10, 5));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Otwórz"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto *model = dialog.findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    // Column 3 of QFileSystemModel holds the modification date.
    const auto shownDate = [&] { return model->index(path, 3).data().toString(); };
    // The model fills itself in the background, so the test waits up to 10 seconds for the date to
    // appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownDate().isEmpty(); }, 10000));
    EXPECT_EQ(shownDate().toStdString(), "17.12.2026 10:05");
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString().toStdString(), "Data modyfikacji");
}

TEST(PolishFileDialog, FileDialogDatesArePolishOnAnEnglishDesktop)
{
    // The second process skips this test, so it does not start yet another process.
    if (qEnvironmentVariableIsSet(ChildVariable))
        GTEST_SKIP();
    WidgetTestApp();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_TIME would override LANG, so they are removed for the English locale to take
    // effect.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_TIME"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test program, limited to the test that shows the dialog.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PolishFileDialog.ShowsAFileDate")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A skipped test also exits with 0, so the output must show that one test really passed.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
