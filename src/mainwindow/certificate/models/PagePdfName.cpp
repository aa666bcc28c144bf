#include "mainwindow/certificate/models/PagePdfName.h"

namespace werdana {

QString PagePdfFileName(const QString &studentName, int page)
{
    QString name;
    for (const QChar c : studentName.simplified()) {
        const bool forbidden = c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
        name += forbidden ? QLatin1Char('_') : c;
    }
    const QString rest = QStringLiteral("świadectwo, strona %1.pdf").arg(page);
    // A name of dots alone would make a hidden file or a folder's name.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        return rest;
    return name + QStringLiteral(" - ") + rest;
}

} // namespace werdana
