#pragma once

// The descriptive texts written out: one student for the clipboard, a whole
// class to a file.

#include "texts/DescriptiveTexts.h"

#include <QByteArray>
#include <QString>

namespace werdana {

// Each field with text under its heading, fields parted by an empty line.
QString StudentPlainText(const DescriptiveTexts &texts);
// The same as HTML: a heading and one paragraph per paragraph of a field.
QString StudentHtml(const DescriptiveTexts &texts);

// Every student under a heading with the name, as UTF-8 plain text.
QByteArray ClassPlainText(const QList<DescriptiveTexts> &students, const QString &title);
// One row per student ("Nr w dzienniku", "Uczeń", the five fields), with
// RFC 4180 quoting and CRLF rows, UTF-8 with a byte-order mark so that
// spreadsheets read the Polish letters; a field's paragraphs are parted by a
// line break inside its cell.
QByteArray ClassCsv(const QList<DescriptiveTexts> &students);
// An ODF text document: the title, then each student as a heading, each field
// as a smaller heading and one paragraph. False when the file cannot be
// written.
bool WriteClassOdt(const QList<DescriptiveTexts> &students, const QString &title, const QString &path);

enum class TextsFileFormat { Odt, Text, Csv, Unknown };
// By the file name's extension (.odt, .txt, .csv).
TextsFileFormat TextsFileFormatOf(const QString &path);

// Writes the class in the format the name says; an empty result on success,
// otherwise the Polish message to show.
QString WriteClassTexts(const QList<DescriptiveTexts> &students, const QString &title, const QString &path);

} // namespace werdana
