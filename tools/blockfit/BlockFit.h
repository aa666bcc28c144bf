#pragma once

// How many lines the certificate's descriptive blocks need when filled from
// a scheme: for every stage and grade level, a student with a tick in every
// element at that level (the longest sentence of the level or the first
// one), a girl or a boy, named by declined first name or as "uczeń". The
// layout is the templates' own (width, indent, font, no-break words).

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace werdana {

class TDokDokument;

struct BlockNeed
{
    QString scheme;          // file name
    QString stage;
    int rank = 0;            // grade level counted from the top of each element's scale
    bool longest = false;    // the longest sentence of the level, else the first
    bool girl = false;
    bool named = false;      // declined first names
    QString templateName;
    std::string field;
    int lines = 0;           // lines the text needs
    int slotCount = 0;       // lines the field has
};

// Measures the blocks "zachowanie" and "obow_edukacyjne" of the given
// templates for one scheme file. wordList is the no-break list.
std::vector<BlockNeed> MeasureBlocks(const QString &schemePath,
    const std::vector<std::pair<QString, const TDokDokument *>> &templates, const QStringList &wordList);

} // namespace werdana
