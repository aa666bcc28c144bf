#pragma once

// The file and folder dialogs the interchange commands and the UCZ wizard
// ask. The window uses the system's dialogs; tests answer in code.

#include <QString>

class QWidget;

namespace werdana {

struct FileRequest
{
    QString title;
    QString filter;        // Qt form: "Pliki SOU (*.sou *.xml);;Wszystkie pliki (*)"
    QString defaultSuffix; // added to a typed name without one, e.g. "sou"
    QString folder;        // where the dialog starts
    QString fileName;      // proposed name (save dialogs)
};

class FilePicker
{
public:
    virtual ~FilePicker() = default;
    // An existing file, or empty when the user cancelled.
    virtual QString openFile(QWidget *parent, const FileRequest &request) = 0;
    // A file to write (the user was asked before an existing one is
    // replaced), or empty when the user cancelled.
    virtual QString saveFile(QWidget *parent, const FileRequest &request) = 0;
    // A folder of the file system, or empty when the user cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder) = 0;
};

} // namespace werdana
