/*
 * Implements the platform's file pickers with QFileDialog. Opening and saving build a dialog from
 * a FileRequest and return the first selected path, or an empty string when the dialog is
 * cancelled. Folders go through the static directory chooser.
 */
#include "interchange/ui/SystemFilePicker.h"

#include <QDir>
#include <QFileDialog>

namespace werdana {

namespace {

// Picks where the save dialog starts: the folder alone, the file name alone, or both joined. For
// example, folder "C:/dane" and name "a.sou" give "C:/dane/a.sou".
QString startPath(const FileRequest &request)
{
    if (request.fileName.isEmpty())
        return request.folder;
    if (request.folder.isEmpty())
        return request.fileName;
    return QDir(request.folder).filePath(request.fileName);
}

QString run(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString SystemFilePicker::openFile(QWidget *parent, const FileRequest &request)
{
    // Opening starts in the request's folder only; its file name is not used here.
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    return run(dialog);
}

QString SystemFilePicker::saveFile(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(parent, request.title, startPath(request), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    return run(dialog);
}

QString SystemFilePicker::chooseFolder(QWidget *parent, const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(parent, title, startFolder, QFileDialog::ShowDirsOnly);
}

} // namespace werdana
