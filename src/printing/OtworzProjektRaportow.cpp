/*
 * Builds the project's path from a folder (the program data folder when the folder is empty) and
 * the project's own file name, then opens it. A WerdanaError turns into a closed project, a
 * reported error naming the path, and false.
 */
#include "printing/OtworzProjektRaportow.h"

#include "core/Errors.h"
#include "core/Support.h"
#include "printing/TRvProject.h"

namespace werdana {

bool OtworzProjektRaportow(TRvProject &project, const QString &folder)
{
    QString base = folder.isEmpty() ? ProgramDataFolder() : folder;
    // A separator is added only when it is missing, so "dir" and "dir/" both give "dir/" followed
    // by the file name.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString path = base + project.fileName();
    try {
        project.open(path);
        return true;
    } catch (const WerdanaError &e) {
        // Closing leaves no half-opened project for the caller. The path tried is appended to the
        // error detail.
        project.close();
        ReportError(QString::fromLatin1(e.className()), QString::fromUtf8(e.what()) + QStringLiteral(" (") + path + ')',
            QString::fromUtf8(ProjectOpenFailureCaption), QString::fromUtf8(ProjectOpenFailureText));
        return false;
    }
}

} // namespace werdana
