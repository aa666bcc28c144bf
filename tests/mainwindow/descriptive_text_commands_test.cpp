// "Kopiuj teksty ucznia" and "Eksportuj oceny opisowe klasy...": what lands on
// the clipboard, which students go to the file in which order, and the
// warning about shared texts that does not stop the export.

#include "ClassFixture.h"
#include "MainWindowTestSupport.h"
#include "TempEnv.h"

#include "group/CertificateValues.h"
#include "group/StudentChooser.h"
#include "mainwindow/certificate/DescriptiveTextCommands.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using namespace werdana;
using namespace class_fixture;

namespace {

// Ticks the students with the given indexes.
class TickingChooser : public StudentChooser
{
public:
    explicit TickingChooser(std::set<int> ticked) : m_ticked(std::move(ticked)) {}
    // Reports the chooser as confirmed and ignores the entries, so only the preset indexes decide
    // the selection.
    bool choose(const std::vector<ChooserEntry> &) override { return true; }
    bool isChosen(int index) const override { return m_ticked.count(index) > 0; }

private:
    std::set<int> m_ticked;
};

class DescriptiveTextCommandsTest : public ::testing::Test
{
protected:
    // Declared first, so it is built before and destroyed after every other member.
    MainWindowEnv env;

    DescriptiveTextCommandsTest()
    {
        TestApp();
        document.adopt(SmallClass(), QStringLiteral("/tmp/klasa.wdn"));
        // Creates the student's certificate data for assessment number 1 if missing, then stores
        // the text in Windows-1250. The trailing and doubled spaces are deliberate. Copying shows
        // "Zosia jest uprzejma." without its trailing spaces, and the texts of students 1 and 2
        // differ only in spacing yet are reported as identical.
        auto set = [&](int student, const char *field, const QString &text) {
            TUczenWypDok *data = StudentCertificateData(*document.group()->students[std::size_t(student)], 1, true);
            SetValue(data->values, field, ToWin1250(text));
        };
        set(0, "zachowanie", QStringLiteral("Zosia jest uprzejma.  "));
        set(0, "obow_edukacyjne", QStringLiteral("Czyta płynnie. "));
        set(1, "zachowanie", QStringLiteral("Jest koleżeński."));
        set(2, "zachowanie", QStringLiteral("Jest  koleżeński. "));
    }

    TempEnv temp;
    QWidget window;
    GroupDocument document;
    DescriptiveTextCommands commands{document, &window};
};

} // namespace

// Copying stays disabled until both an assessment and a student are current. The plain text gives
// each field caption followed by its trimmed text, with a blank line between fields. The HTML form
// wraps them in h3 and p elements, and one status message names the student.
TEST_F(DescriptiveTextCommandsTest, CopiesTheCurrentStudentsTextsAsPlainTextAndHtml)
{
    EXPECT_FALSE(commands.copyAction()->isEnabled());
    EXPECT_EQ(commands.copyAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    document.setCurrentAssessment(document.group()->assessments[0].get());
    document.setCurrentStudent(document.group()->students[0].get());
    ASSERT_TRUE(commands.copyAction()->isEnabled());

    QSignalSpy status(&commands, &DescriptiveTextCommands::status);
    commands.copyAction()->trigger();
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(),
        QStringLiteral("Zachowanie\nZosia jest uprzejma.\n\nObowiązkowe zajęcia edukacyjne\nCzyta płynnie.\n"));
    EXPECT_TRUE(mime->html().contains(QStringLiteral("<h3>Obowiązkowe zajęcia edukacyjne</h3>\n<p>Czyta płynnie.</p>")));
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status[0][0].toString().contains(QStringLiteral("Nowak Zofia")));
}

// All three students are ticked. The file lists them by surname, and the first name's index is
// above zero because other text precedes it. The warning about the shared behaviour text is
// emitted once, yet the file is still written.
TEST_F(DescriptiveTextCommandsTest, ExportsTheChosenStudentsAlphabeticallyAndWarnsWithoutStopping)
{
    document.setCurrentAssessment(document.group()->assessments[0].get());
    ASSERT_TRUE(commands.exportAction()->isEnabled());
    commands.makeChooser = [](QWidget *) { return std::make_unique<TickingChooser>(std::set<int>{0, 1, 2}); };
    const QString path = temp.file(QStringLiteral("oceny.txt"));
    QString proposed;
    commands.pickFile = [&](QWidget *, const QString &p) {
        proposed = p;
        return path;
    };
    QSignalSpy warnings(&commands, &DescriptiveTextCommands::identicalTextsFound);
    commands.exportAction()->trigger();

    EXPECT_TRUE(proposed.endsWith(QStringLiteral("Oceny opisowe - Klasa 2b.odt")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype adamska = text.indexOf(QStringLiteral("Adamska Ewa"));
    const qsizetype kowalski = text.indexOf(QStringLiteral("Kowalski Jan"));
    const qsizetype nowak = text.indexOf(QStringLiteral("Nowak Zofia"));
    EXPECT_TRUE(adamska > 0 && adamska < kowalski && kowalski < nowak) << text.toStdString();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0][0].toString().contains(QStringLiteral("Adamska Ewa i Kowalski Jan (Zachowanie)")));

    // Cancelling the file dialog writes nothing.
    file.remove();
    // An empty path from the file dialog counts as cancelling, so no file is created.
    commands.pickFile = [](QWidget *, const QString &) { return QString(); };
    commands.exportAction()->trigger();
    EXPECT_FALSE(QFile::exists(path));
}
