#pragma once

// TOMDokument: one page of the certificate as it will be printed, filled with
// the values of a value provider, on a coloured background with millimetre
// rulers, at any zoom. The field under the mouse is tracked and marked with
// guide lines; a click (or Enter, or Tab) edits it in place: a drop-down
// list or a line for one-line fields, a multi-line editor for text blocks.
// The page is drawn by the page painter, which also prints it, so the
// screen and the paper break lines at the same words.
//
// Repaints are kept small: scrolling moves the pixels and paints only the
// uncovered strip, the hot field repaints only its guide lines, a stored
// edit repaints that field alone (re-wrapping only its own text), and a
// zoom step re-measures but never re-wraps.

#include "certificate/FieldChoices.h"
#include "certificate/PagePainter.h"
#include "certificate/Positions.h"
#include "certificate/Values.h"
#include "certificate/FieldOrder.h"
#include "certificate/ui/ViewGeometry.h"

#include <QAbstractScrollArea>
#include <QBrush>
#include <QCursor>
#include <QFont>
#include <QPen>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace werdana {

class TCertificateRuler;

class TOMDokument : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // Asked before a field is edited: set handled when the owner dealt with
    // it, blokada to refuse the edit.
    using ZdarzenieEdycji = std::function<void(int indeks, bool &handled, bool &blokada)>;
    // Fills the choices of a one-line field.
    using ZdarzenieListy = std::function<void(int indeks, TListaWyboru &lista)>;

    explicit TOMDokument(QWidget *parent = nullptr);
    ~TOMDokument() override;

    // --- Template and page ----------------------------------------------------

    // Takes the template (or none): ends editing, rebuilds the editing order,
    // the pictures and the layouts; no page is shown until UstawStrone.
    void UstawDokument(std::unique_ptr<TDokDokument> dokument);
    const TDokDokument *Dokument() const { return m_dokument.get(); }
    void UstawStrone(int index);
    int NrStrony() const { return m_nrStrony; }
    const TDokStrona *Strona() const;
    void UstawKatalogObrazow(const QString &folder);

    // --- Providers (not owned; none gives a base provider of the view's own) --

    void UstawWartosci(TWartoscPola *wartosci);
    TWartoscPola *Wartosci() const { return m_wartosci; }
    void UstawPozycje(TPozycjaPola *pozycje);
    TPozycjaPola *Pozycje() const { return m_pozycje; }
    // After values changed behind the view's back: every text block is laid
    // out again at the next paint.
    void ZerujUklady();

    // --- Formats and words ----------------------------------------------------------

    // The primary override slot (the student's own formats; not owned).
    void UstawFormaty(const std::vector<const TDokFormat *> &formaty);
    void UstawFormatyDodatkowe(const std::vector<const TDokFormat *> &formaty);
    const TDokFormat *ZnajdzFormat(const std::string &nazwa);
    void UstawListeWyrazow(const QStringList &wyrazy);

    // --- Modes --------------------------------------------------------------------

    void UstawBlokade(bool zablokowana);
    bool Zablokowana() const { return m_zablokowana; }
    void UstawPozycjonowanie(bool on);
    bool Pozycjonowanie() const { return m_rysownik.Pozycjonowanie; }
    void UstawKontur(bool on);
    bool Kontur() const { return m_kontur; }
    void UstawKreskowanie(bool pola, bool czesciPol);
    bool KreskujPola() const { return m_rysownik.KreskujPola; }
    bool KreskujCzesciPol() const { return m_rysownik.KreskujCzesciPol; }
    void UstawPokazTlo(bool on);
    bool PokazTlo() const { return m_rysownik.PokazTlo; }
    void UstawSzerokoscKresek(double tenthsMm);

    // --- Zoom and scrolling ---------------------------------------------------------

    int Zoom() const { return m_geometria.Zoom; }
    void UstawZoom(int percent);
    // Device pixels per inch; 0 takes the screen's.
    void UstawDpi(int dpiX, int dpiY);
    QPoint Przesuniecie() const;
    void UstawPrzesuniecie(QPoint przesuniecie);
    // A wheel turn (see PrzewinKolkiem in ViewGeometry.h); ignored while editing.
    void PrzewinKolkiem(int delta);

    // --- Look -----------------------------------------------------------------------------

    int RulerWidth() const { return m_rulerWidth; }
    int RulerInterior() const { return m_rulerInterior; }
    QColor BkColor() const { return m_bkColor; }
    void UstawBkColor(const QColor &colour);
    QFont TekstLinijki;
    QBrush TloLinijki = QBrush(QColor(255, 255, 225));
    QPen KreskiLinijki = QPen(Qt::black);
    QPen Wskaznik = QPen(QColor(0, 0, 128));
    QCursor DragCursor = QCursor(Qt::SizeAllCursor);

    // --- Editing ----------------------------------------------------------------------------

    void UstawZdarzenieEdycji(ZdarzenieEdycji zdarzenie) { m_onEdit = std::move(zdarzenie); }
    void UstawZdarzenieListy(ZdarzenieListy zdarzenie) { m_onEditGetList = std::move(zdarzenie); }

    int AktywnePole() const { return m_aktywne; }
    int EdytowanePole() const { return m_edytowane; }
    bool Edycja() const { return m_edycja; }
    // Edits the hot field; true when an editor opened or the owner handled it.
    bool RozpocznijEdycje();
    // Stores the open editor's text (unless cancelled) and closes it.
    void ZakonczEdycje(QWidget *control = nullptr);
    // Walks the editing order from a field (step 1, -1, or 0 for that field
    // alone) and edits the first field that can be edited.
    void EdytujOd(int start, int step);
    // Makes a field hot as if the mouse were over it (-1: none).
    void UstawAktywnePole(int index);

    // The editors, for the owner's keyboard paths and for tests.
    QComboBox *Lista() const { return m_combo; }
    QPlainTextEdit *Memo() const { return m_memo; }
    // Whether the one-line editor is a drop-down list (not free text).
    bool TrybListy() const { return m_trybListy; }

    // --- Geometry --------------------------------------------------------------------------

    const TGeometriaWidoku &Geometria() const { return m_geometria; }
    // The page's place in the viewport.
    QRect ObszarStrony() const;
    // A field of the displayed page in the viewport, as drawn.
    QRect ObszarPola(int index) const;
    // The field under a viewport point, as the mouse finds it.
    int PoleWPunkcie(QPoint punkt) const;

    // The painter, for printing the page as it is shown.
    TRysownikStrony &Rysownik() { return m_rysownik; }

    // Repaints the whole page.
    void Przerysuj();

signals:
    // Enter committed an edit.
    void returnPressed();
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class TCertificateRuler;

    void UaktualnijGeometrie();
    void UaktualnijPaski();
    void UaktualnijLinijki();
    void UstawGorace(int index);
    QRegion ObszarWskaznikow(const QRect &pole) const;
    QRect DoOdswiezenia(int index) const;
    void PokazPole(const QRect &pole);
    QFont CzcionkaEdytora(const std::string &format);
    void OtworzListe(int index, const TDokPole &pole, const QString &tekst, const QRect &obszar);
    void OtworzMemo(int index, const TDokPole &pole, const QString &tekst, const QRect &obszar);
    void PrzelaczNaWolnyTekst();
    // The box's line (made anew whenever the box becomes editable) serves
    // every one-line field in turn: its keys come here, and it is
    // spell-checked for the fields of free text.
    void PrzygotujLinie(const std::string &nazwa);
    void PrzelaczNaListe();
    bool KlawiszListy(QKeyEvent *event);
    bool KlawiszMemo(QKeyEvent *event);
    void EdytorStracilFokus();
    void LapaczFokusu(int which);
    void RysujLinijke(QPainter &painter, Qt::Orientation orientation, const QRect &strip);

    std::unique_ptr<TDokDokument> m_dokument;
    int m_nrStrony = -1;
    TRysownikStrony m_rysownik;
    TWartoscPola m_bazaWartosci;
    TPozycjaPola m_bazaPozycji;
    TWartoscPola *m_wartosci = &m_bazaWartosci;
    TPozycjaPola *m_pozycje = &m_bazaPozycji;
    TKolejnoscPol m_kolejnosc;
    std::vector<const TDokFormat *> m_formatyGlowne, m_formatyDodatkowe;

    TGeometriaWidoku m_geometria;
    int m_dpiX = 0, m_dpiY = 0;
    int m_rulerWidth = 24;
    int m_rulerInterior = 20;
    QColor m_bkColor = QColor(0xA6, 0xCA, 0xF0);
    bool m_kontur = false;
    bool m_zablokowana = false;

    int m_aktywne = -1;
    QRect m_obszarAktywnego;
    int m_edytowane = -1;
    bool m_edycja = false;
    bool m_konczenie = false;

    bool m_przeciaganie = false;
    QPoint m_poczatekPrzeciagania;

    QComboBox *m_combo = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QWidget *m_edytor = nullptr;       // the open editor
    int m_tagEdytora = -1;             // the edited field; -1 drops the text
    bool m_trybListy = false;
    bool m_kodowanaLista = false;      // typing a grade's code picks it
    TListaWyboru m_wpisy;
    QPushButton *m_lapacze[3] = {};

    TCertificateRuler *m_linijkaPozioma = nullptr;
    TCertificateRuler *m_linijkaPionowa = nullptr;

    ZdarzenieEdycji m_onEdit;
    ZdarzenieListy m_onEditGetList;
};

} // namespace werdana
