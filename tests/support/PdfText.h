#pragma once

// The text of a PDF file as poppler's pdftotext lays it out (-layout), for
// tests that read back what was printed. Empty when the tool is missing.

#include <QProcess>
#include <QString>

inline QString PdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
