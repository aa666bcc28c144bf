#pragma once

// What a print job asks of the printer: copies, collation, duplex and, from
// the preview, the range of pages.

#include <QPageLayout>
#include <QString>

namespace werdana {

enum class DuplexMode { Simplex, LongSide, ShortSide };

struct PrintSettings
{
    QString printerName; // empty: the default printer
    int copies = 1;
    bool collate = false;
    DuplexMode duplex = DuplexMode::Simplex;
    bool duplexSet = false; // the job asked for a duplex mode (else the printer's default stays)
    int firstPage = 1;
    int lastPage = 9999;
    QString rangeText;      // "1-3,5"; empty: every page
    // Paper chosen in the printer's properties; it is used when paper is set
    // by hand ("Nie ustawiaj papieru"). Invalid: none chosen.
    QPageLayout pageLayout;
};

} // namespace werdana
