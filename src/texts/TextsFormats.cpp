/*
 * Renders DescriptiveTexts as plain text and HTML for one student, and as plain text, CSV or an
 * ODF document for a class. WriteClassTexts picks the format from the file's extension. Every file
 * goes through QSaveFile, which replaces the target only when commit() succeeds, so a failed write
 * leaves an earlier file as it was. Fields without text are left out everywhere except the CSV,
 * which keeps one column for each field.
 */
#include "TextsFormats.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace werdana {

namespace {

QString CsvField(const QString &value)
{
    // Quoting is needed only for a comma, a double quote or a line break. Inner quotes are then
    // doubled, so a"b becomes "a""b".
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    // Without a successful commit() the temporary file is discarded and false is returned.
    return file.commit();
}

} // namespace

QString StudentPlainText(const DescriptiveTexts &texts)
{
    QStringList parts;
    for (int i = 0; i < DescriptiveFieldCount; ++i) {
        const QStringList &field = texts.fields[std::size_t(i)];
        if (!field.isEmpty())
            parts.append(DescriptiveFieldHeadings()[std::size_t(i)] + u'\n' + field.join(u'\n'));
    }
    // Fields are parted by an empty line and the result ends with a newline. A student with no
    // text gives an empty string, which the class writers test for.
    return parts.isEmpty() ? QString() : parts.join(QStringLiteral("\n\n")) + u'\n';
}

QString StudentHtml(const DescriptiveTexts &texts)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
    for (int i = 0; i < DescriptiveFieldCount; ++i) {
        const QStringList &field = texts.fields[std::size_t(i)];
        if (field.isEmpty())
            continue;
        // Headings and paragraphs are HTML-escaped, so a "<" typed by the teacher stays text.
        html += QStringLiteral("<h3>%1</h3>\n").arg(DescriptiveFieldHeadings()[std::size_t(i)].toHtmlEscaped());
        for (const QString &paragraph : field)
            html += QStringLiteral("<p>%1</p>\n").arg(paragraph.toHtmlEscaped());
    }
    html += QStringLiteral("</body></html>\n");
    return html;
}

QByteArray ClassPlainText(const QList<DescriptiveTexts> &students, const QString &title)
{
    // The underline has one "=" for each UTF-16 unit of the title, so "Klasa 1a" gets eight.
    QString text = title + u'\n' + QString(title.size(), u'=') + QStringLiteral("\n\n");
    for (const DescriptiveTexts &student : students) {
        text += student.name + u'\n' + QString(student.name.size(), u'-') + u'\n';
        const QString body = StudentPlainText(student);
        text += body.isEmpty() ? QStringLiteral("(brak tekstów)\n") : body;
        text += u'\n';
    }
    return text.toUtf8();
}

QByteArray ClassCsv(const QList<DescriptiveTexts> &students)
{
    QStringList header{QStringLiteral("Nr w dzienniku"), QStringLiteral("Uczeń")};
    for (const QString &heading : DescriptiveFieldHeadings())
        header.append(heading);
    QString csv;
    auto row = [&csv](const QStringList &cells) {
        QStringList quoted;
        for (const QString &cell : cells)
            quoted.append(CsvField(cell));
        // Rows end in CRLF, while line breaks inside a quoted cell stay a bare "\n".
        csv += quoted.join(u',') + QStringLiteral("\r\n");
    };
    row(header);
    for (const DescriptiveTexts &student : students) {
        QStringList cells{student.registerNumber, student.name};
        for (const QStringList &field : student.fields)
            cells.append(field.join(u'\n'));
        row(cells);
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

bool WriteClassOdt(const QList<DescriptiveTexts> &students, const QString &title, const QString &path)
{
    QTextDocument document;
    QTextCursor cursor(&document);

    // The first heading reuses the document's existing empty block instead of inserting one, so
    // the document does not open with a blank paragraph.
    auto heading = [&cursor](const QString &text, int level, bool first = false) {
        QTextBlockFormat block;
        block.setHeadingLevel(level);
        block.setTopMargin(level == 1 ? 12 : 6);
        block.setBottomMargin(3);
        QTextCharFormat chars;
        chars.setFontWeight(QFont::Bold);
        // The title (level 1) is 16 pt with 12 pt above it, a student (level 2) is 13 pt and a
        // field (level 3) is 11 pt; the last two get 6 pt above.
        chars.setFontPointSize(level == 1 ? 16 : level == 2 ? 13 : 11);
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        cursor.setBlockCharFormat(chars);
        cursor.insertText(text, chars);
    };
    auto paragraph = [&cursor](const QString &text) {
        QTextBlockFormat block;
        block.setBottomMargin(6);
        QTextCharFormat chars;
        // Weight and size are set explicitly, so a paragraph after a bold heading is plain 11 pt.
        chars.setFontWeight(QFont::Normal);
        chars.setFontPointSize(11);
        cursor.insertBlock(block, chars);
        cursor.insertText(text, chars);
    };

    heading(title, 1, true);
    for (const DescriptiveTexts &student : students) {
        heading(student.name, 2);
        bool any = false;
        for (int i = 0; i < DescriptiveFieldCount; ++i) {
            const QStringList &field = student.fields[std::size_t(i)];
            if (field.isEmpty())
                continue;
            any = true;
            heading(DescriptiveFieldHeadings()[std::size_t(i)], 3);
            // One paragraph per field; the field's own paragraphs become line
            // breaks inside it.
            paragraph(field.join(QChar::LineSeparator));
        }
        if (!any)
            paragraph(QStringLiteral("(brak tekstów)"));
    }

    // The ODF writer closes its device when done, which a QSaveFile must not
    // be; the document is made in memory and then saved whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    // A failed ODF conversion returns false before the target file is touched.
    if (!writer.write(&document))
        return false;
    return WriteBytes(path, buffer.data());
}

TextsFileFormat TextsFileFormatOf(const QString &path)
{
    // The suffix is lower-cased, so "Klasa.ODT" counts as ODT. It is the part after the last dot,
    // so "a.tar.csv" counts as CSV.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"odt")
        return TextsFileFormat::Odt;
    if (suffix == u"txt")
        return TextsFileFormat::Text;
    if (suffix == u"csv")
        return TextsFileFormat::Csv;
    return TextsFileFormat::Unknown;
}

QString WriteClassTexts(const QList<DescriptiveTexts> &students, const QString &title, const QString &path)
{
    bool written = false;
    switch (TextsFileFormatOf(path)) {
    case TextsFileFormat::Odt:
        written = WriteClassOdt(students, title, path);
        break;
    case TextsFileFormat::Text:
        written = WriteBytes(path, ClassPlainText(students, title));
        break;
    case TextsFileFormat::Csv:
        written = WriteBytes(path, ClassCsv(students));
        break;
    case TextsFileFormat::Unknown:
        // An unknown extension returns at once and nothing is written.
        return QStringLiteral("Nieznany rodzaj pliku %1: oceny opisowe można zapisać w pliku .odt, .txt albo .csv.")
            .arg(QDir::toNativeSeparators(path));
    }
    if (!written)
        return QStringLiteral("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(path));
    return {};
}

} // namespace werdana
