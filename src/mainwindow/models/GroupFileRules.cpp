/*
 * Pure helpers behind the main window's file commands: they classify a path to open, build the
 * window caption and the proposed save name from a GroupDocument, copy the default scheme files
 * into the documents folder, and turn pipe-separated filter strings into Qt file-dialog filters.
 * The three filter functions return the pipe form that DialogFilter takes, so callers pass one
 * through the other.
 */
#include "mainwindow/models/GroupFileRules.h"

#include "core/Win1250.h"
#include "group/GroupDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace werdana {

OpenedFileKind FileKindOf(const QString &path)
{
    // Only an exact lowercase ending counts; anything else, a .wdn or backup file included, falls
    // through to Group.
    if (path.endsWith(QStringLiteral(".ucz"), Qt::CaseSensitive))
        return OpenedFileKind::Ucz;
    if (path.endsWith(QStringLiteral(".sou"), Qt::CaseSensitive))
        return OpenedFileKind::Sou;
    return OpenedFileKind::Group;
}

QString MainWindowCaption(const GroupDocument &document)
{
    const QString title = QStringLiteral("Werdana");
    if (!document.isOpen())
        return title;
    if (document.path().isEmpty())
        return title + QStringLiteral(" - (bez nazwy)");
    return title + QStringLiteral(" - ") + document.fileName();
}

QString ProposedGroupFileName(const GroupDocument &document)
{
    if (!document.isOpen())
        return QString();
    QString name = FromWin1250(document.group()->name);
    // The name becomes a file name: no folder may sneak in through it.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    // A name that ends up empty or is a bare dot entry would not name a file of its own, so the
    // fixed name is used; e.g. "3/b" becomes "3-b.wdn".
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        name = QStringLiteral("Nowa grupa");
    return name + QStringLiteral(".wdn");
}

int InstallDefaultSchemes(const QString &programFolder, const QString &documentsFolder)
{
    static const char16_t *const names[] = {
        u"Kształcenie zintegrowane 1-3 wersja 2.smt", u"Kształcenie zintegrowane 1-3 wersja 3.smt"};
    int copied = 0;
    QDir().mkpath(documentsFolder);
    for (const char16_t *name : names) {
        const QString file = QString::fromUtf16(name);
        const QString target = QDir(documentsFolder).filePath(file);
        const QString source = QDir(programFolder).filePath(file);
        // An existing target is never replaced and a missing source is skipped, so calling this at
        // every start copies each file at most once.
        if (QFileInfo::exists(target) || !QFileInfo(source).isFile())
            continue;
        if (QFile::copy(source, target))
            ++copied;
    }
    return copied;
}

QString DialogFilter(const QString &pairs, int selectedIndex, QString *selected)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // Fields are read in pairs; a trailing text without patterns is dropped, so "A|*.a|B" gives
    // one filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        QString patterns = parts[i + 1];
        // Qt separates patterns by spaces, so "*.wdn;*.ucz" becomes "*.wdn *.ucz", and "*.*"
        // becomes "*" so that files without a dot also show.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns == QStringLiteral("*.*"))
            patterns = QStringLiteral("*");
        // Qt reads the patterns from the last parentheses of the text.
        const int open = text.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            text = text.left(open).trimmed();
        filters.append(text + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    if (selected)
        *selected = selectedIndex >= 1 && selectedIndex <= filters.size() ? filters[selectedIndex - 1] : QString();
    return filters.join(QStringLiteral(";;"));
}

QString GroupOpenFilter()
{
    return QStringLiteral("Grupy (*.wdn)|*.wdn|Grupy i ich kopie zapasowe|*.wdn;*.wdn~|Pliki UCZ (*.ucz)|*.ucz|"
                          "Pliki SOU (*.sou)|*.sou|Grupy, pliki UCZ i SOU|*.wdn;*.ucz;*.sou|Wszystkie pliki|*.*");
}

QString GroupSaveFilter()
{
    return QStringLiteral("Grupy (*.wdn)|*.wdn|Wszystkie pliki|*.*");
}

QString SchemeFileFilter()
{
    return QStringLiteral("Schematy oceniania (*.smt)|*.smt|Wszystkie pliki|*.*");
}

} // namespace werdana
