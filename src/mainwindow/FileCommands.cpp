/*
 * Each command asks the user through askFile (the replaceable fileDialog) and ShowMessage, then
 * runs GroupDocument's load, save or close. Other parts of the window plug in through the
 * std::function members, and each is called only when set. askToSave commits pending edits and
 * asks about unsaved changes; closeGroup builds on it, and every command that drops the group goes
 * through one of them first. openFile sends a path by its kind, and only group files go through
 * openGroupFile, which runs the load upgrades and may ask for a scheme file. The folder last used
 * for groups is kept in Cfg().ostatniKatalog.
 */
#include "mainwindow/FileCommands.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "core/DriveKind.h"
#include "core/Support.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "mainwindow/models/GroupFileRules.h"
#include "mainwindow/models/LoadUpgrades.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace werdana {

namespace {

const QString InformationCaption = QStringLiteral("Informacja");
const QString OpenErrorCaption = QStringLiteral("Błąd otwarcia pliku");

// Open mode accepts only an existing file, while Save mode accepts any name. A cancelled dialog or
// an empty selection gives an empty string, which every caller takes as "stop".
QString showFileDialog(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.mode == FileDialogRequest::Mode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void noMediumMessage()
{
    ShowMessage(QStringLiteral("Nie znaleziono podłączonego nośnika wymiennego (pendrive'a ani karty pamięci).\r\n"
                               "Podłącz nośnik i spróbuj ponownie."),
        InformationCaption, MessageKind::Information);
}

} // namespace

FileCommands::FileCommands(GroupDocument &document, QWidget *window)
    : QObject(window), m_document(document), m_window(window)
{
    // The window's real dialog is the default; askFile returns empty while fileDialog is cleared.
    fileDialog = [this](const FileDialogRequest &request) { return showFileDialog(m_window, request); };
}

QString FileCommands::askFile(const FileDialogRequest &request) const
{
    return fileDialog ? fileDialog(request) : QString();
}

QString FileCommands::groupFolder()
{
    // With no folder remembered yet, the documents folder is used.
    return Cfg().ostatniKatalog.isEmpty() ? DocumentsFolder() : Cfg().ostatniKatalog;
}

void FileCommands::rememberFolder(const QString &path)
{
    // For example, "/home/n/grupy/7a.wdn" is stored as "/home/n/grupy/", always with a trailing
    // slash.
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    Cfg().ostatniKatalog = folder;
}

// No open group means there is nothing to lose. A refused commit stops the caller. A clean group
// needs no question. Yes saves, No discards, and Cancel or a closed box stops.
bool FileCommands::askToSave()
{
    if (!m_document.isOpen())
        return true;
    if (!commitEdits())
        return false;
    if (!m_document.modified())
        return true;
    switch (ShowMessage(QStringLiteral("Plik został zmieniony. Czy chcesz zapisać zmiany?"), m_document.fileName(),
        MessageKind::Warning, MessageButtons::YesNoCancel, MessageResult::Yes)) {
    case MessageResult::Yes:
        save();
        // The save can fail with a message or, for a group that was never saved, end in a
        // cancelled Save As dialog. Either way the group stays modified and the caller stops.
        return !m_document.modified();
    case MessageResult::No:
        return true;
    default:
        return false;
    }
}

bool FileCommands::closeGroup()
{
    if (!askToSave())
        return false;
    m_document.close();
    return true;
}

void FileCommands::newGroup()
{
    if (!closeGroup())
        return;
    // The group-data dialog's result is not checked: a cancelled dialog still leaves the new group
    // open.
    m_document.newGroup("Nowa grupa");
    if (editGroupData)
        editGroupData();
}

void FileCommands::open()
{
    // Unsaved changes are settled before the dialog appears.
    if (!askToSave())
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = QStringLiteral("Wybierz plik grupy lub plik UCZ");
    request.folder = groupFolder();
    request.filter = DialogFilter(GroupOpenFilter(), 5, &request.selectedFilter);
    request.defaultSuffix = QStringLiteral("wdn");
    const QString path = askFile(request);
    if (path.isEmpty())
        return;
    // Asks again only when the group is still modified (the first answer
    // was No).
    if (!closeGroup())
        return;
    openFile(path);
    rememberFolder(path);
}

void FileCommands::openRecent(const QString &path)
{
    // closeGroup repeats askToSave, but the question comes again only when the first answer was No
    // and the group is still modified.
    if (!askToSave() || !closeGroup())
        return;
    openFile(path);
    // The folder is remembered even when openFile returns false (a UCZ or SOU file, or a failed
    // read).
    rememberFolder(path);
}

// UCZ and SOU files go to their handlers and still return false. The result therefore means "a
// group file was read", and copyFromFloppy relies on that.
bool FileCommands::openFile(const QString &path)
{
    switch (FileKindOf(path)) {
    case OpenedFileKind::Ucz:
        if (openUczFile)
            openUczFile(path);
        return false;
    case OpenedFileKind::Sou:
        if (openSouFile)
            openSouFile(path);
        return false;
    case OpenedFileKind::Group:
        return openGroupFile(path);
    }
    return false;
}

bool FileCommands::openGroupFile(const QString &path)
{
    QString error;
    if (!m_document.load(path, &error)) {
        // A failed read leaves no group behind.
        m_document.close();
        ShowMessage(error, OpenErrorCaption, MessageKind::Error);
        return false;
    }
    // The recent list gets only files that were read successfully.
    if (rememberRecentFile)
        rememberRecentFile(path);

    TWerdana &group = *m_document.group();
    // Called back only when an upgrade needs a scheme file. It starts in the last scheme folder
    // with the proposed name, and returns empty when cancelled.
    const LoadUpgradeOutcome upgrades = RunLoadUpgrades(group, path, [this](const QString &proposed) {
        FileDialogRequest request;
        request.mode = FileDialogRequest::Mode::Open;
        request.title = QStringLiteral("Wybierz schemat oceniania");
        request.folder = Cfg().ostatniKatalogSmt.isEmpty() ? DocumentsFolder() : Cfg().ostatniKatalogSmt;
        request.fileName = proposed;
        request.filter = DialogFilter(SchemeFileFilter());
        request.defaultSuffix = QStringLiteral("smt");
        return askFile(request);
    });
    if (upgrades.chosenSchemeDamaged)
        ShowMessage(GroupReadErrorText(), OpenErrorCaption, MessageKind::Error);
    if (upgrades.schemeNeeded && !upgrades.schemeFound)
        ShowMessage(MissingSchemeWarningText(), QStringLiteral("Ostrzeżenie"), MessageKind::Warning);
    // Views re-read the group after the upgrades changed it.
    if (upgrades.changed)
        emit m_document.groupReset();
    // Groups read from a version older than 7 go on to the UCZ import once the upgrades and their
    // messages are done.
    if (group.versionRead < 7 && importUczOfOldGroup)
        importUczOfOldGroup(path);
    return true;
}

bool FileCommands::commitEdits()
{
    // Without a hook there is nothing pending, so the command goes on.
    return !commitPendingEdits || commitPendingEdits();
}

void FileCommands::save()
{
    // What the teacher is still typing (a grade-sheet field, the summary's
    // text) belongs to the file she saves.
    if (!m_document.isOpen() || !commitEdits())
        return;
    // A group never saved has no path, so Save becomes Save As with a dialog, and the chosen path
    // becomes the group's.
    if (m_document.path().isEmpty()) {
        saveAs(QString(), true);
        return;
    }
    QString error;
    if (!m_document.save(&error))
        ShowMessage(error, GroupWriteErrorCaption(), MessageKind::Error);
}

// The floppy copy passes remember = false, so neither the folder setting nor, going by the header,
// the group's own path changes.
bool FileCommands::saveAs(const QString &givenPath, bool remember)
{
    if (!m_document.isOpen() || !commitEdits())
        return false;
    QString path = givenPath;
    if (path.isEmpty()) {
        FileDialogRequest request;
        request.mode = FileDialogRequest::Mode::Save;
        request.folder = groupFolder();
        // The proposed name is placed inside the group folder, so the dialog opens on it.
        request.fileName = QDir(request.folder).filePath(ProposedGroupFileName(m_document));
        request.filter = DialogFilter(GroupSaveFilter(), 1, &request.selectedFilter);
        request.defaultSuffix = QStringLiteral("wdn");
        path = askFile(request);
        if (path.isEmpty())
            return false;
    }
    QString error;
    if (!m_document.saveAs(path, remember, &error)) {
        ShowMessage(error, GroupWriteErrorCaption(), MessageKind::Error);
        return false;
    }
    if (remember)
        rememberFolder(path);
    return true;
}

void FileCommands::saveAsCommand()
{
    if (!m_document.isOpen())
        return;
    if (m_document.path().isEmpty()) {
        saveAs(QString(), true);
        return;
    }
    // Unlike saveAs with an empty path, the dialog starts in the current file's own folder and
    // proposes its full path.
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.folder = QFileInfo(m_document.path()).absolutePath();
    request.fileName = m_document.path();
    request.filter = DialogFilter(GroupSaveFilter(), 1, &request.selectedFilter);
    request.defaultSuffix = QStringLiteral("wdn");
    const QString path = askFile(request);
    if (!path.isEmpty())
        saveAs(path, true);
}

// Settles unsaved changes, asks for a file on the removable medium, copies it into the documents
// folder and opens the copy, so changes never reach the medium directly.
void FileCommands::copyFromFloppy()
{
    if (!askToSave())
        return;
    const QString medium = FloppyFolder();
    if (medium.isEmpty()) {
        noMediumMessage();
        return;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = QStringLiteral("Wybierz plik grupy lub plik UCZ");
    request.folder = medium;
    request.filter = DialogFilter(GroupOpenFilter(), 5, &request.selectedFilter);
    request.defaultSuffix = QStringLiteral("wdn");
    const QString chosen = askFile(request);
    if (chosen.isEmpty())
        return;

    // For example, picking klasa.wdn on the medium gives DocumentsFolder() followed by
    // "klasa.wdn".
    const QString target = DocumentsFolder() + QFileInfo(chosen).fileName();
    // The picked file already is that copy, so it is opened in place instead of being copied onto
    // itself.
    if (QFileInfo(chosen).absoluteFilePath() == QFileInfo(target).absoluteFilePath()) {
        if (closeGroup()) {
            openFile(target);
            rememberFolder(target);
        }
        return;
    }
    if (QFileInfo::exists(target))
        SetAsideOldFile(target);
    if (!QFile::copy(chosen, target)) {
        ShowMessage(QStringLiteral("Plik na dyskietce jest uszkodzony."), OpenErrorCaption, MessageKind::Error);
        return;
    }
    // The group is closed only after a successful copy, so a failed copy leaves the open group
    // untouched.
    if (!closeGroup())
        return;
    // The copy notice appears only when a group was read. UCZ and SOU files return false and get
    // no notice.
    if (openFile(target)) {
        rememberFolder(target);
        ShowMessage(QStringLiteral("Utworzono kopię pliku z dyskietki:\r\n") + target
                + QStringLiteral("\r\nZmiany będą zapisywane tylko w tej kopii. Aby zapisać plik z powrotem na "
                                 "dyskietkę, użyj opcji \"Zapisz na dyskietkę\"."),
            InformationCaption, MessageKind::Information);
    } else if (FileKindOf(target) == OpenedFileKind::Group) {
        // A group copy that could not be read is removed. Copied UCZ and SOU files stay.
        QFile::remove(target);
    }
}

void FileCommands::saveToFloppy()
{
    if (!m_document.isOpen())
        return;
    const QString medium = FloppyFolder();
    if (medium.isEmpty()) {
        noMediumMessage();
        return;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.folder = medium;
    // The medium's folder is followed by the group's file name, or by the proposed name when the
    // group was never saved.
    request.fileName = medium
        + (m_document.path().isEmpty() ? ProposedGroupFileName(m_document) : m_document.fileName());
    request.filter = DialogFilter(GroupSaveFilter(), 1, &request.selectedFilter);
    request.defaultSuffix = QStringLiteral("wdn");
    const QString path = askFile(request);
    if (!path.isEmpty())
        saveAs(path, false);
}

void FileCommands::sendByMail()
{
    if (!m_document.isOpen())
        return;
    // The mailer attaches the saved file, so a group without a path cannot be sent.
    if (m_document.path().isEmpty()) {
        ShowMessage(QStringLiteral("Grupa nie została jeszcze zapisana w pliku.\r\n"
                                   "Zapisz ją, aby móc wysłać plik grupy e-mailem."),
            InformationCaption, MessageKind::Information);
        return;
    }
    // xdg-email must be found on the PATH.
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    const QString failed = QStringLiteral("Nie udało się przygotować wiadomości e-mail z plikiem grupy.\r\n"
                                          "Sprawdź, czy w systemie jest zainstalowany program pocztowy.");
    if (mailer.isEmpty()) {
        ShowMessage(failed, InformationCaption, MessageKind::Warning);
        return;
    }
    // The process is parented to this object and frees itself in one of the two handlers below.
    auto *process = new QProcess(this);
    connect(process, &QProcess::finished, this, [process, failed](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || exitCode != 0) {
            Log(LogLevel::Warning, QStringLiteral("xdg-email zakończył się kodem %1").arg(exitCode));
            ShowMessage(failed, InformationCaption, MessageKind::Warning);
        }
    });
    connect(process, &QProcess::errorOccurred, this, [process, failed](QProcess::ProcessError error) {
        // Other errors are followed by finished, which does the cleanup and the message, so
        // handling them here too would free the process twice.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        ShowMessage(failed, InformationCaption, MessageKind::Warning);
    });
    // The file is passed as one argument: no shell ever sees its name.
    process->start(mailer, {QStringLiteral("--subject"), QStringLiteral("Werdana - ") + m_document.fileName(),
                               QStringLiteral("--attach"), m_document.path()});
}

} // namespace werdana
