/*
 * Owns the one open scheme together with its path and modified flag, and keeps the three
 * consistent. create, open and close replace all three. saveAs changes the path and flag only
 * after the write succeeds. Errors are reported to the user here, so callers only check the
 * returned bool.
 */
#include "SchemeDocument.h"

#include "SchemeEdits.h"
#include "core/Errors.h"
#include "core/Messages.h"

#include <QFileInfo>

namespace werdana {

void TSchemeDocument::create()
{
    m_scheme = NewScheme();
    m_path.clear();
    m_modified = true;
}

bool TSchemeDocument::open(const QString &path)
{
    // Any open scheme is dropped before the new file is checked, so a failed open leaves nothing
    // open.
    close();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxFileSize) {
        // A folder, a device or an enormous file: the same answer as for a damaged one.
        ShowMessage(QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format."),
            QStringLiteral("Błąd otwarcia pliku"), MessageKind::Warning);
        return false;
    }
    m_scheme = LoadSchemeFile(path, false);
    if (!m_scheme)
        return false;
    m_path = path;
    m_modified = false;
    return true;
}

bool TSchemeDocument::saveAs(const QString &path)
{
    if (!m_scheme)
        return false;
    try {
        SaveSchemeFile(*m_scheme, path);
    } catch (const WerdanaError &) {
        ShowMessage(QStringLiteral("Nie udało się zapisać pliku. Sprawdź, czy masz prawo zapisu w podane miejsce."),
            QStringLiteral("Błąd zapisu pliku"), MessageKind::Warning);
        return false;
    }
    m_path = path;
    m_modified = false;
    return true;
}

void TSchemeDocument::close()
{
    m_scheme.reset();
    m_path.clear();
    m_modified = false;
}

QString TSchemeDocument::fileName() const
{
    return QFileInfo(m_path).fileName();
}

} // namespace werdana
