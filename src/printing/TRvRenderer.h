#pragma once

// An extra output renderer registered with the engine: offered in the setup
// window's format list and the preview's save dialog under its own name.

#include <QString>

namespace werdana {

class ReportDocument;

class TRvRenderer
{
public:
    virtual ~TRvRenderer() = default;
    // The name shown in the format list, e.g. "Dokument PDF".
    virtual QString displayName() const = 0;
    // Without the dot, e.g. "pdf".
    virtual QString extension() const = 0;
    // Writes the pages into the file; throws StreamWriteError.
    virtual void render(const ReportDocument &document, const QString &path) const = 0;

    // The save dialog's filter: "<name> (*.<ext>)|*.<ext>".
    QString filter() const
    {
        return QStringLiteral("%1 (*.%2)|*.%2").arg(displayName(), extension());
    }
};

} // namespace werdana
