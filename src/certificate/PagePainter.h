#pragma once

// Draws one certificate page on any QPainter at any resolution: the screen
// view, the printer and PDF output all use it, so paper shows what the
// screen shows. Field texts come from a value provider, places from a
// position provider; text blocks are wrapped once per change (see
// TMultilinia) and only measured and justified when painted.

#include "certificate/Layout.h"
#include "certificate/Template.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>

class QPainter;

namespace werdana {

class TPozycjaPola;
class TWartoscPola;

// Where and at what scale a page is drawn.
struct TCelRysowania
{
    TProstokat Obszar;          // the target rectangle on the device
    double SkalaX = 1;          // device pixels per 0.1 mm
    double SkalaY = 1;
    int PrzesuniecieX = 0;      // scroll offset in device pixels
    int PrzesuniecieY = 0;
    // The screen view: screen-only fields are drawn, the overflow warning is
    // shown, and fields outside the painter's clip box are skipped.
    bool Ekran = false;

    // A given canvas (printer, PDF, picture) of targetW x targetH pixels.
    // With a document size (both at least 1) the scales are the target size
    // over it; otherwise scale X is the width for scale over the template's
    // page width and the divisor, scale Y the height for scale over the
    // template's page height.
    static TCelRysowania NaPlotnie(const TDokDokument &dokument, int targetW, int targetH, int dzielnikPoziomy,
        int szerokoscDoSkali, int wysokoscDoSkali, int przesuniecieX, int przesuniecieY, int szerokoscDokumentu,
        int wysokoscDokumentu);
};

class TRysownikStrony
{
public:
    TRysownikStrony();
    ~TRysownikStrony();
    TRysownikStrony(const TRysownikStrony &) = delete;
    TRysownikStrony &operator=(const TRysownikStrony &) = delete;

    // The template to draw (not owned), or none. Rebuilds the text block
    // layouts and reloads the pictures.
    void UstawDokument(const TDokDokument *dokument);
    const TDokDokument *Dokument() const { return m_dokument; }

    // The folder of the picture files; a trailing separator is added.
    // Reloads the pictures.
    void UstawKatalogObrazow(const QString &folder);
    QString KatalogObrazow() const { return m_katalogObrazow; }

    // Providers are not owned; the painter needs both to draw.
    void UstawWartosci(TWartoscPola *wartosci);
    void UstawPozycje(TPozycjaPola *pozycje);
    TWartoscPola *Wartosci() const { return m_wartosci; }
    TPozycjaPola *Pozycje() const { return m_pozycje; }

    // The words that must not end a line; every layout is dropped.
    void UstawListeWyrazow(const QStringList &wyrazy);
    // Drops every text block layout (after a change of values, fonts or sizes).
    void ZerujUklady();
    // Drops the layout of the text blocks of one name (after editing one).
    void ZerujUklad(const std::string &nazwa);
    // The layout of a text block name, or null.
    TMultilinia *Uklad(const std::string &nazwa);

    // Format override slots, looked up before the template's own formats.
    TFormatOverrideSlot &FormatyGlowne() { return m_formatyGlowne; }
    TFormatOverrideSlot &FormatyDodatkowe() { return m_formatyDodatkowe; }
    const TDokFormat *ZnajdzFormat(const std::string &nazwa);

    // Whether a picture of that name is loaded.
    bool MaObraz(const std::string &nazwa) const { return m_obrazy.count(nazwa) != 0; }

    // Drawing options.
    bool KreskujPola = false;       // strike through empty editable fields and unused line slots
    bool KreskujCzesciPol = false;  // also the rest of a paragraph's last line
    double SzerokoscKresek = 2;     // strike pen width, 0.1 mm
    QColor KolorKresek = Qt::black;
    QFont CzcionkaKropek;           // font of the dots, in points
    bool Pozycjonowanie = false;    // editable fields drawn as boxes
    bool PokazTlo = true;           // show the screen-only background picture
    int EdytowanePole = -1;         // the field being moved, outlined in green

    // Draws page nrStrony. With pelne off only editable fields are drawn and
    // no dots (paper that already carries the fixed texts). Returns whether
    // the field aktywne was drawn, and then its rectangle in *obszarAktywnego.
    bool RysujStrone(QPainter &painter, int nrStrony, bool pelne, const TCelRysowania &cel, int aktywne = -1,
        QRect *obszarAktywnego = nullptr);

    // A point size as it has to be given for painter's device so that the
    // text is drawn at ppi pixels per inch.
    static QFont CzcionkaDlaUrzadzenia(const QFont &font, QPainter &painter, int ppi);

private:
    void WczytajObrazy();
    void ZbudujUklady();
    void RysujPole(QPainter &painter, TPlotno &plotno, int index, const TDokPole &pole, bool editable,
        const TProstokat &r, const QRectF &exact, const TCelRysowania &cel, const TOpcjeRysowania &opcje, int ppi);
    void RysujObraz(QPainter &painter, const TDokPole &pole, const TProstokat &r, const TCelRysowania &cel);
    void RysujElipse(QPainter &painter, const TDokPole &pole, const TProstokat &r, const TCelRysowania &cel, int ppi);
    void RysujPasek(QPainter &painter, const TDokPole &pole, const TProstokat &r, const TCelRysowania &cel);

    const TDokDokument *m_dokument = nullptr;
    TWartoscPola *m_wartosci = nullptr;
    TPozycjaPola *m_pozycje = nullptr;
    QString m_katalogObrazow;
    QStringList m_listaWyrazow;
    std::map<std::string, QImage> m_obrazy;
    struct TPrzeskalowany
    {
        QImage obraz;
    };
    std::map<std::string, TPrzeskalowany> m_przeskalowane; // screen pictures at their last drawn size
    std::map<std::string, std::unique_ptr<TMultilinia>> m_uklady;
    TFormatOverrideSlot m_formatyGlowne;
    TFormatOverrideSlot m_formatyDodatkowe;
};

} // namespace werdana
