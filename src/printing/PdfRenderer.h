#pragma once

// Report pages as a PDF file, each page in its own size.

#include "printing/TRvRenderer.h"

#include <QByteArray>

namespace werdana {

class PdfRenderer : public TRvRenderer
{
public:
    QString displayName() const override { return QStringLiteral("Dokument PDF"); }
    QString extension() const override { return QStringLiteral("pdf"); }
    void render(const ReportDocument &document, const QString &path) const override;

    // The PDF file's bytes.
    static QByteArray pdfBytes(const ReportDocument &document);
};

} // namespace werdana
