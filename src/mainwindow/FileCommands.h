#pragma once

// The file commands of the main window: new group, open (group, UCZ and SOU
// files), save, save as, close with the unsaved-changes question, copying a
// group file from and to the removable medium and sending it by e-mail. The
// open group lives in the GroupDocument; this class asks the user and runs
// the document's operations.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace werdana {

class GroupDocument;

// What a file dialog is asked for; tests answer instead of a real dialog.
struct FileDialogRequest
{
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString folder;       // initial folder
    QString fileName;     // proposed file (with or without folder)
    QString filter;       // Qt form
    QString selectedFilter;
    QString defaultSuffix; // without the dot
};

class FileCommands : public QObject
{
    Q_OBJECT

public:
    FileCommands(GroupDocument &document, QWidget *window);

    // Shows a file dialog; returns the chosen path or empty. Replaced by tests.
    std::function<QString(const FileDialogRequest &)> fileDialog;

    // Pieces other parts of the window plug in:
    // commits pending edits (summary text, grade sheet, requirements memo)
    // before the unsaved-changes question and before every save; false stops
    // the command.
    std::function<bool()> commitPendingEdits;
    // opens the group-data dialog for a new group and hands what it changed
    // to the document (one step to undo); true when confirmed.
    std::function<bool()> editGroupData;
    // shows a UCZ file for printing only.
    std::function<void(const QString &path)> openUczFile;
    // makes a new group from an SOU file.
    std::function<void(const QString &path)> openSouFile;
    // runs the unattended UCZ import for a group file older than version 7.
    std::function<void(const QString &groupPath)> importUczOfOldGroup;
    // remembers a group file among the recent files.
    std::function<void(const QString &path)> rememberRecentFile;

    // The unsaved-changes question; true when the caller may go on.
    bool askToSave();
    // Asks to save, then drops the group; true when closed (or none open).
    bool closeGroup();
    // Opens a file by its extension; true only for a group file read.
    bool openFile(const QString &path);
    // Writes the group; with an empty path asks for one. With remember the
    // path becomes the group's and the group is clean.
    bool saveAs(const QString &path, bool remember);

    // The commands.
    void newGroup();      // PlikNowy
    void open();          // PlikOtworz
    void save();          // PlikZapisz
    void saveAsCommand(); // PlikZapiszJako
    void openRecent(const QString &path);
    void copyFromFloppy(); // OtworzZDyskietki
    void saveToFloppy();   // ZapiszNaDyskietke
    void sendByMail();     // WyslijMailem

    // Remembers the folder of a group file as "Ostatni katalog".
    static void rememberFolder(const QString &path);
    // The folder the group dialogs start in.
    static QString groupFolder();

private:
    // The window's pending edits into the group; false when the teacher cancelled.
    bool commitEdits();
    QString askFile(const FileDialogRequest &request) const;
    bool openGroupFile(const QString &path);

    GroupDocument &m_document;
    QWidget *m_window;
};

} // namespace werdana
