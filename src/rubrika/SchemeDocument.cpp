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
    close();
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
