/*
 * Shows a modal open dialog for one existing scheme file and returns the chosen path, or an empty
 * string when the dialog is cancelled or nothing is selected.
 */
#include "mainwindow/grading/SchemeFileDialog.h"

#include "core/Config.h"
#include "core/Support.h"

#include <QFileDialog>
#include <QFileInfo>

namespace werdana {

QString ChooseSchemeFile(QWidget *parent, const QString &proposedFile)
{
    QFileDialog dialog(parent, QStringLiteral("Wybierz schemat oceniania"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters({QStringLiteral("Schematy oceniania (*.smt)"), QStringLiteral("Wszystkie pliki (*)")});
    dialog.setDefaultSuffix(QStringLiteral("smt"));
    // The dialog starts in the proposed file's folder when that folder exists, otherwise in the
    // last scheme folder from the configuration, and falls back to the documents folder when that
    // setting is empty.
    QString folder = Cfg().ostatniKatalogSmt;
    if (!proposedFile.isEmpty() && QFileInfo(proposedFile).absoluteDir().exists())
        folder = QFileInfo(proposedFile).absolutePath();
    if (folder.isEmpty())
        folder = DocumentsFolder();
    dialog.setDirectory(folder);
    if (!proposedFile.isEmpty())
        dialog.selectFile(QFileInfo(proposedFile).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace werdana
