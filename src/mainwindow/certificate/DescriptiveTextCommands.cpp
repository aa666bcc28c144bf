/*
 * Implements the two descriptive-text commands on top of the group document. The constructor
 * creates both actions, installs the default chooser factory and save dialog (both replaceable),
 * and ties every group, student and assessment signal to updateActions, so the actions' enabled
 * state follows the document. Copying collects the current student's texts for the current
 * assessment and puts them on the clipboard as plain text and HTML. Exporting asks the chooser for
 * students and the dialog for a path, writes the file, then looks for texts that students share.
 * Results leave only through the status and identicalTextsFound signals.
 */
#include "DescriptiveTextCommands.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/ChooserOrder.h"
#include "group/StudentEntries.h"
#include "texts/IdenticalTexts.h"
#include "texts/TextsFormats.h"
#include "widgets/GroupStudentChooser.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

namespace werdana {

namespace {

// Offers ODF, text and CSV filters, with ODF preselected. When the typed name has no recognised
// extension, the extension of the filter left selected is appended: for example "klasa" with the
// CSV filter becomes "klasa.csv". An empty name, meaning cancel, is returned unchanged.
QString SaveFileName(QWidget *parent, const QString &proposed)
{
    const QString odt = QStringLiteral("Dokument tekstowy ODF (*.odt)");
    const QString txt = QStringLiteral("Tekst UTF-8 (*.txt)");
    const QString csv = QStringLiteral("Arkusz CSV (*.csv)");
    QString filter = odt;
    QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Eksportuj oceny opisowe klasy"), proposed,
        QStringList{odt, txt, csv}.join(QStringLiteral(";;")), &filter);
    if (!name.isEmpty() && TextsFileFormatOf(name) == TextsFileFormat::Unknown)
        name += filter == csv ? QStringLiteral(".csv") : filter == txt ? QStringLiteral(".txt") : QStringLiteral(".odt");
    return name;
}

} // namespace

DescriptiveTextCommands::DescriptiveTextCommands(GroupDocument &document, QWidget *window)
    : QObject(window), m_document(document), m_window(window)
{
    // These defaults are set before anything runs, so tests can overwrite makeChooser and pickFile
    // after construction and before triggering a command.
    makeChooser = [](QWidget *parent) -> std::unique_ptr<StudentChooser> {
        return std::make_unique<TWybierzUczniowWDN>(parent);
    };
    pickFile = &SaveFileName;

    m_copy = new QAction(QStringLiteral("&Kopiuj teksty ucznia"), this);
    m_copy->setObjectName(QStringLiteral("KopiujTekstyUcznia"));
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copy->setShortcutContext(Qt::WindowShortcut);
    m_copy->setToolTip(QStringLiteral("Kopiuje opisowe pola świadectwa ucznia do schowka (do wklejenia w dzienniku "
                                      "elektronicznym)"));
    m_copy->setStatusTip(m_copy->toolTip());
    connect(m_copy, &QAction::triggered, this, &DescriptiveTextCommands::copyStudentTexts);

    m_export = new QAction(QStringLiteral("Eksportuj &oceny opisowe klasy..."), this);
    m_export->setObjectName(QStringLiteral("EksportujOcenyOpisowe"));
    m_export->setToolTip(QStringLiteral("Zapisuje opisowe pola świadectw wybranych uczniów w dokumencie ODF, pliku "
                                        "tekstowym lub pliku CSV"));
    m_export->setStatusTip(m_export->toolTip());
    connect(m_export, &QAction::triggered, this, &DescriptiveTextCommands::exportClassTexts);

    // Any change to the group, its students or the current selection re-evaluates enabling, and
    // the last call sets the state for the document as it is at construction.
    for (auto signal : {&GroupDocument::groupReset, &GroupDocument::studentsReset, &GroupDocument::studentRemoved,
             &GroupDocument::assessmentRemoved})
        connect(&document, signal, this, &DescriptiveTextCommands::updateActions);
    connect(&document, &GroupDocument::currentStudentChanged, this, &DescriptiveTextCommands::updateActions);
    connect(&document, &GroupDocument::currentAssessmentChanged, this, &DescriptiveTextCommands::updateActions);
    connect(&document, &GroupDocument::studentAdded, this, &DescriptiveTextCommands::updateActions);
    updateActions();
}

DescriptiveTextCommands::~DescriptiveTextCommands() = default;

void DescriptiveTextCommands::updateActions()
{
    const TWerdana *group = m_document.group();
    // assessment is false whenever group is null, so group is never dereferenced below when it is
    // missing. Copy also needs a current student, and export needs at least one student in the
    // group.
    const bool assessment = group && m_document.currentAssessment();
    m_copy->setEnabled(assessment && m_document.currentStudent());
    m_export->setEnabled(assessment && !group->students.empty());
}

void DescriptiveTextCommands::copyStudentTexts()
{
    const TUczen *student = m_document.currentStudent();
    const TOcena *assessment = m_document.currentAssessment();
    if (!student || !assessment)
        return;
    // Texts are looked up by the assessment's Numer. An empty result only reports on the status
    // bar.
    const DescriptiveTexts texts = CollectDescriptiveTexts(*student, assessment->Numer);
    if (texts.isEmpty()) {
        emit status(QStringLiteral("%1: brak tekstów opisowych w ocenie \"%2\" - schowek nie został zmieniony.")
                        .arg(texts.name, FromWin1250(assessment->name)));
        return;
    }
    // The clipboard takes ownership of the QMimeData, so it is not deleted here. Carrying both
    // forms lets the pasting program pick HTML or plain text.
    auto *mime = new QMimeData;
    mime->setText(StudentPlainText(texts));
    mime->setHtml(StudentHtml(texts));
    QGuiApplication::clipboard()->setMimeData(mime);
    emit status(QStringLiteral("Teksty ucznia %1 są w schowku.").arg(texts.name));
}

void DescriptiveTextCommands::exportClassTexts()
{
    const TWerdana *group = m_document.group();
    const TOcena *assessment = m_document.currentAssessment();
    if (!group || !assessment || group->students.empty())
        return;

    const std::vector<ChooserEntry> entries = StudentChooserEntries(*group);
    std::unique_ptr<StudentChooser> chooser = makeChooser(m_window);
    // Cancelling the chooser ends the command silently, and so does ticking nobody (checked
    // below).
    if (!chooser->choose(entries))
        return;
    // The chooser's alphabetical order.
    std::vector<std::int32_t> chosen;
    const ChooserOrder order(entries);
    // item.index is a position in group->students. The students are passed on by their Numer, not
    // by position.
    for (const ChooserOrder::Item &item : order.items())
        if (chooser->isChosen(item.index))
            chosen.push_back(group->students[std::size_t(item.index)]->Numer);
    if (chosen.empty())
        return;

    // The proposal lies in the last used folder and is named after the group, or after the
    // assessment when the group's name is blank after trimming; a group "3a" gives "Oceny opisowe
    // - 3a.odt".
    const QString proposed = QDir(Cfg().ostatniKatalog).filePath(
        QStringLiteral("Oceny opisowe - %1.odt").arg(FromWin1250(group->name).trimmed().isEmpty()
                ? FromWin1250(assessment->name)
                : FromWin1250(group->name)));
    const QString path = pickFile(m_window, proposed);
    if (path.isEmpty())
        return;

    const QList<DescriptiveTexts> texts = CollectClassTexts(*group, assessment->Numer, chosen);
    const QString title = QStringLiteral("Oceny opisowe: %1").arg(FromWin1250(assessment->name));
    QString error;
    {
        // The wait cursor is scoped to the write, so it is gone before any message box appears.
        WaitCursor wait;
        error = WriteClassTexts(texts, title, path);
    }
    // A non-empty string from WriteClassTexts is the error. It is logged and shown, and neither
    // the status line nor the shared-text check follows.
    if (!error.isEmpty()) {
        Log(LogLevel::Error, error);
        ShowMessage(error, QStringLiteral("Błąd zapisu pliku"), MessageKind::Error);
        return;
    }
    emit status(QStringLiteral("Zapisano oceny opisowe %1 uczniów w pliku %2.")
                    .arg(texts.size())
                    .arg(QDir::toNativeSeparators(path)));
    // The shared-text check runs only after a successful write, on the same collected texts. The
    // log gets the warning on one line, while the signal carries it with its line breaks.
    const QString warning = IdenticalTextsWarning(FindIdenticalTexts(texts));
    if (!warning.isEmpty()) {
        Log(LogLevel::Warning, QString(warning).replace(u'\n', u' '));
        emit identicalTextsFound(warning);
    }
}

} // namespace werdana
