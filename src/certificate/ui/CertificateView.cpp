/*
 * Shows one page of a certificate template in a scroll area with two rulers, in-place editors for
 * its fields and keyboard travel between fields. Drawing goes through m_rysownik, which reads
 * texts from the value provider m_wartosci and places from m_pozycje; both fall back to the view's
 * own objects and are shared, so most methods point them at the current page again before asking
 * them. A hot field follows the mouse; a click or Enter opens a combo box over a one-line field or
 * a plain text editor over a text block, at the page's zoom. ZakonczEdycje stores the editor's
 * text through the provider and repaints what changed. Tab moves along m_kolejnosc, and three
 * hidden buttons catch focus leaving an editor so Tab keeps cycling through fields.
 */
#include "certificate/ui/CertificateView.h"

#include "certificate/ui/CertificateRuler.h"

#include "certificate/SpellCheckedFields.h"
#include "core/PaperText.h"
#include "core/Win1250.h"

#include "widgets/SpellCheckedEdit.h"
#include "widgets/SpellCheckedLine.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace werdana {

namespace {

// Room around a field for what its drawing reaches beyond the rectangle
// (pen widths, descenders, the overflow band below a text block).
constexpr int FieldMargin = 6;
constexpr int OverflowBand = 32;

bool IsCodedList(const TDokPole &pole)
{
    // In these coded lists a typed printable character selects the entry with that code.
    return pole.edycja == "ocena" || pole.edycja == "ocena_zach";
}

} // namespace

TOMDokument::TOMDokument(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The margins leave room for the rulers along the top and left.
    setViewportMargins(m_rulerWidth, m_rulerWidth, 0, 0);
    // Tracking lets mouseMoveEvent follow the hot field with no button pressed.
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Świadectwo"));
    // The field editors take the fields' fonts and inherit the shaping the
    // page is printed with from here.
    setFont(PaperTextFont(font()));

    TekstLinijki = QFont(QStringLiteral("Arial"));
    TekstLinijki.setBold(true);
    TekstLinijki.setPixelSize(11);
    m_rysownik.CzcionkaKropek = PaperTextFont(QFont(QStringLiteral("Times New Roman")));
    m_rysownik.CzcionkaKropek.setPointSize(11);
    // The painter works through the view's own providers until UstawWartosci or UstawPozycje
    // replace them.
    m_rysownik.UstawWartosci(m_wartosci);
    m_rysownik.UstawPozycje(m_pozycje);

    m_linijkaPozioma = new TCertificateRuler(*this, Qt::Horizontal);
    m_linijkaPionowa = new TCertificateRuler(*this, Qt::Vertical);

    m_combo = new QComboBox(viewport());
    m_combo->setObjectName(QStringLiteral("EdytorListy"));
    m_combo->setAccessibleName(QStringLiteral("Wartość pola"));
    m_combo->setMaxVisibleItems(20);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setFocusPolicy(Qt::StrongFocus);
    m_combo->hide();
    m_combo->setEnabled(false);
    m_combo->installEventFilter(this);
    // An entry with code -1 is the way into free text: picking it makes the combo box editable.
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index >= 0 && index < int(m_wpisy.size()) && m_wpisy[std::size_t(index)].Kod == -1)
            PrzelaczNaWolnyTekst();
    });

    m_memo = new QPlainTextEdit(viewport());
    m_memo->setObjectName(QStringLiteral("EdytorTekstu"));
    m_memo->setAccessibleName(QStringLiteral("Tekst pola"));
    // Tab would insert a tab character, but eventFilter takes it first for moving between fields.
    m_memo->setTabChangesFocus(false);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->hide();
    m_memo->setEnabled(false);
    m_memo->installEventFilter(this);
    EnableSpellChecking(m_memo);

    // Three buttons outside the visible area catch the focus the window's
    // Tab order brings back from an editor (see LapaczFokusu).
    for (int i = 0; i < 3; ++i) {
        auto *catcher = new QPushButton(viewport());
        // Placed left of the viewport, out of sight yet reachable by Tab.
        catcher->setGeometry(-30, 0, 20, 20);
        catcher->setFocusPolicy(Qt::TabFocus);
        catcher->setAccessibleName(QStringLiteral("Przejście między polami"));
        catcher->installEventFilter(this);
        m_lapacze[i] = catcher;
    }
    // Chained right after the view, so Tab leaving an editor reaches a catcher, which eventFilter
    // turns into a move to another field.
    setTabOrder(this, m_lapacze[0]);
    setTabOrder(m_lapacze[0], m_lapacze[1]);
    setTabOrder(m_lapacze[1], m_lapacze[2]);

    UaktualnijGeometrie();
}

TOMDokument::~TOMDokument()
{
    // Cleared first, so focus and hide events during destruction find no edit to store.
    m_edycja = false;
    // The painter lets go of the template before the member holding it is destroyed.
    m_rysownik.UstawDokument(nullptr);
}

// --- Template and page -----------------------------------------------------------

void TOMDokument::UstawDokument(std::unique_ptr<TDokDokument> dokument)
{
    // An open edit is stored into the old template before it is replaced.
    ZakonczEdycje();
    // Providers, painter and order are detached before the assignment below frees the old
    // template.
    m_pozycje->UstawDokument(nullptr);
    m_rysownik.UstawDokument(nullptr);
    m_kolejnosc.Zbuduj(nullptr);
    m_dokument = std::move(dokument);
    m_pozycje->UstawDokument(m_dokument.get());
    // No page is chosen until UstawStrone picks one.
    m_nrStrony = -1;
    m_kolejnosc.Zbuduj(m_dokument.get());
    m_aktywne = -1;
    m_edytowane = -1;
    m_rysownik.EdytowanePole = -1;
    m_rysownik.UstawDokument(m_dokument.get());
    m_wartosci->UstawStrone(nullptr);
    UaktualnijGeometrie();
    if (m_dokument && horizontalScrollBar()->value() == 0) {
        // A template starts centred horizontally; one loaded again where the
        // teacher scrolled to stays there.
        const QPoint max = m_geometria.MaksymalnePrzesuniecie(*m_dokument);
        // Half the largest horizontal scroll: a maximum of 400 gives 200, the page centred.
        horizontalScrollBar()->setValue(max.x() / 2);
    }
    Przerysuj();
}

const TDokStrona *TOMDokument::Strona() const
{
    return m_dokument ? m_dokument->Strona(m_nrStrony) : nullptr;
}

void TOMDokument::UstawStrone(int index)
{
    // The edit ends before the index changes, so its value goes to the field on the old page.
    ZakonczEdycje();
    m_nrStrony = index;
    m_aktywne = -1;
    const TDokStrona *strona = Strona();
    m_wartosci->UstawStrone(strona);
    m_pozycje->UstawStrone(strona);
    UaktualnijGeometrie();
    Przerysuj();
}

void TOMDokument::UstawKatalogObrazow(const QString &folder)
{
    m_rysownik.UstawKatalogObrazow(folder);
    Przerysuj();
}

// --- Providers ---------------------------------------------------------------------

void TOMDokument::UstawWartosci(TWartoscPola *wartosci)
{
    ZakonczEdycje();
    // Null restores the view's own provider.
    m_wartosci = wartosci ? wartosci : &m_bazaWartosci;
    m_wartosci->UstawStrone(Strona());
    m_rysownik.UstawWartosci(m_wartosci);
    Przerysuj();
}

void TOMDokument::UstawPozycje(TPozycjaPola *pozycje)
{
    TPozycjaPola *nowe = pozycje ? pozycje : &m_bazaPozycji;
    // The same provider needs no rebinding; returning early also keeps the template attached to
    // it.
    if (nowe == m_pozycje)
        return;
    // The old provider lets go of the template before the new one takes it.
    m_pozycje->UstawDokument(nullptr);
    m_pozycje = nowe;
    m_pozycje->UstawDokument(m_dokument.get());
    m_pozycje->UstawStrone(Strona());
    m_rysownik.UstawPozycje(m_pozycje);
    Przerysuj();
}

void TOMDokument::ZerujUklady()
{
    ZakonczEdycje();
    m_rysownik.ZerujUklady();
    m_wartosci->UstawStrone(Strona());
    Przerysuj();
}

// --- Formats and words ----------------------------------------------------------------

void TOMDokument::UstawFormaty(const std::vector<const TDokFormat *> &formaty)
{
    m_formatyGlowne = formaty;
    m_rysownik.FormatyGlowne().SetList(m_formatyGlowne);
}

void TOMDokument::UstawFormatyDodatkowe(const std::vector<const TDokFormat *> &formaty)
{
    m_formatyDodatkowe = formaty;
    m_rysownik.FormatyDodatkowe().SetList(m_formatyDodatkowe);
}

const TDokFormat *TOMDokument::ZnajdzFormat(const std::string &nazwa)
{
    return m_rysownik.ZnajdzFormat(nazwa);
}

void TOMDokument::UstawListeWyrazow(const QStringList &wyrazy)
{
    m_rysownik.UstawListeWyrazow(wyrazy);
    // A new word list changes how texts are laid out, so the cached layouts are dropped.
    m_rysownik.ZerujUklady();
    Przerysuj();
}

// --- Modes --------------------------------------------------------------------------------

void TOMDokument::UstawBlokade(bool zablokowana)
{
    // Locking closes the editor and clears the hot field; unlocking restores nothing.
    if (zablokowana) {
        ZakonczEdycje();
        if (m_aktywne >= 0)
            UstawGorace(-1);
    }
    m_zablokowana = zablokowana;
}

void TOMDokument::UstawPozycjonowanie(bool on)
{
    ZakonczEdycje();
    m_rysownik.Pozycjonowanie = on;
    Przerysuj();
}

void TOMDokument::UstawKontur(bool on)
{
    m_kontur = on;
    Przerysuj();
}

void TOMDokument::UstawKreskowanie(bool pola, bool czesciPol)
{
    m_rysownik.KreskujPola = pola;
    m_rysownik.KreskujCzesciPol = czesciPol;
    Przerysuj();
}

void TOMDokument::UstawPokazTlo(bool on)
{
    m_rysownik.PokazTlo = on;
    Przerysuj();
}

void TOMDokument::UstawSzerokoscKresek(double tenthsMm)
{
    m_rysownik.SzerokoscKresek = tenthsMm;
    Przerysuj();
}

void TOMDokument::UstawBkColor(const QColor &colour)
{
    m_bkColor = colour;
    Przerysuj();
}

// --- Zoom and scrolling ----------------------------------------------------------------------

void TOMDokument::UstawZoom(int percent)
{
    percent = std::clamp(percent, 10, 1000);
    if (percent == m_geometria.Zoom)
        return;
    ZakonczEdycje();
    // Keep the middle of what is shown in the middle.
    const QPoint centre = Przesuniecie() + QPoint(m_geometria.Widok.width() / 2, m_geometria.Widok.height() / 2);
    // Keeps the centre: going from 100 to 200 with the centre at (500, 400) gives factor 2 and a
    // new centre at (1000, 800), less half the viewport.
    const double factor = double(percent) / m_geometria.Zoom;
    m_geometria.Zoom = percent;
    // Updated before scrolling, so the bars' ranges fit the new zoom and do not clamp the new
    // position to the old range.
    UaktualnijGeometrie();
    UstawPrzesuniecie(QPoint(int(centre.x() * factor) - m_geometria.Widok.width() / 2,
        int(centre.y() * factor) - m_geometria.Widok.height() / 2));
    Przerysuj();
    emit zoomChanged(percent);
}

void TOMDokument::UstawDpi(int dpiX, int dpiY)
{
    // A value of 0 or less falls back to the viewport's logical dpi.
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    UaktualnijGeometrie();
    Przerysuj();
}

QPoint TOMDokument::Przesuniecie() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TOMDokument::UstawPrzesuniecie(QPoint przesuniecie)
{
    horizontalScrollBar()->setValue(przesuniecie.x());
    verticalScrollBar()->setValue(przesuniecie.y());
}

void TOMDokument::PrzewinKolkiem(int delta)
{
    if (m_edycja)
        return;
    verticalScrollBar()->setValue(werdana::PrzewinKolkiem(verticalScrollBar()->value(), delta));
}

void TOMDokument::UaktualnijGeometrie()
{
    m_geometria.DpiX = m_dpiX > 0 ? m_dpiX : viewport()->logicalDpiX();
    m_geometria.DpiY = m_dpiY > 0 ? m_dpiY : viewport()->logicalDpiY();
    m_geometria.Widok = viewport()->size();
    // The bars are updated before the offset is read, since a smaller range can clamp their
    // values.
    UaktualnijPaski();
    m_geometria.Przesuniecie = Przesuniecie();
    UaktualnijLinijki();
}

void TOMDokument::UaktualnijPaski()
{
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    const QPoint max = m_dokument ? m_geometria.MaksymalnePrzesuniecie(*m_dokument) : QPoint();
    // Blocked so that range changes clamping a value do not call scrollContentsBy halfway through
    // the update.
    const QSignalBlocker blockH(h), blockV(v);
    h->setRange(0, max.x());
    v->setRange(0, max.y());
    // At least 1 even for an empty viewport.
    h->setPageStep(std::max(1, m_geometria.Widok.width()));
    v->setPageStep(std::max(1, m_geometria.Widok.height()));
    h->setSingleStep(20);
    v->setSingleStep(20);
}

void TOMDokument::UaktualnijLinijki()
{
    const QRect area = viewport()->geometry();
    // The rulers sit in the scroll area's coordinates: the horizontal one from x 0, over the
    // corner, to the viewport's right edge, the vertical one from the viewport's top.
    m_linijkaPozioma->setGeometry(0, area.top() - m_rulerWidth, area.right() + 1, m_rulerWidth);
    m_linijkaPionowa->setGeometry(area.left() - m_rulerWidth, area.top(), m_rulerWidth, area.height());
}

void TOMDokument::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UaktualnijGeometrie();
    Przerysuj();
}

bool TOMDokument::viewportEvent(QEvent *event)
{
    // Scroll bars coming or going resize the viewport alone.
    if (event->type() == QEvent::Resize && m_geometria.Widok != viewport()->size()) {
        UaktualnijGeometrie();
        Przerysuj();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TOMDokument::scrollContentsBy(int dx, int dy)
{
    // The geometry's offset follows the bars before any repaint uses it.
    m_geometria.Przesuniecie = Przesuniecie();
    // The open editor's stored rectangle moves with the pixels.
    if (m_edycja)
        m_obszarAktywnego.translate(dx, dy);
    // The pixels move; only the uncovered strip is painted.
    viewport()->scroll(dx, dy);
    m_linijkaPozioma->update();
    m_linijkaPionowa->update();
}

// --- Geometry ---------------------------------------------------------------------------------

QRect TOMDokument::ObszarStrony() const
{
    return m_dokument ? m_geometria.ObszarStrony(*m_dokument) : QRect();
}

QRect TOMDokument::ObszarPola(int index) const
{
    if (!m_dokument || !Strona())
        return {};
    // Called from const code, yet it points the shared positions provider at the current page
    // first.
    m_pozycje->UstawStrone(Strona());
    return m_geometria.ObszarPola(*m_dokument, *m_pozycje, index, true);
}

int TOMDokument::PoleWPunkcie(QPoint punkt) const
{
    if (!m_dokument || !Strona())
        return -1;
    m_pozycje->UstawStrone(Strona());
    m_wartosci->UstawStrone(Strona());
    return m_geometria.PoleWPunkcie(*m_dokument, *m_pozycje, *m_wartosci, punkt, m_kontur);
}

void TOMDokument::Przerysuj()
{
    viewport()->update();
    m_linijkaPozioma->update();
    m_linijkaPionowa->update();
}

// --- Painting ----------------------------------------------------------------------------------

void TOMDokument::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect all = viewport()->rect();
    // Nothing but the background without an enabled view, a template and a page.
    if (!isEnabled() || !m_dokument || !Strona()) {
        painter.fillRect(event->rect(), m_bkColor);
        return;
    }
    m_geometria.Przesuniecie = Przesuniecie();
    const QRect page = ObszarStrony();

    // Around the page: the background colour, each strip to the control's edge.
    const QRegion around = QRegion(all) - QRegion(page);
    for (const QRect &r : around.intersected(event->region()))
        painter.fillRect(r, m_bkColor);
    for (const QRect &r : event->region().intersected(page))
        painter.fillRect(r, Qt::white);

    // Clipped to the page, so the drawing stays on the white sheet.
    painter.setClipRegion(event->region().intersected(page));
    TCelRysowania cel;
    cel.Obszar = TProstokat::FromQRect(page);
    cel.SkalaX = m_geometria.SkalaX();
    cel.SkalaY = m_geometria.SkalaY();
    cel.PrzesuniecieX = m_geometria.Przesuniecie.x();
    cel.PrzesuniecieY = m_geometria.Przesuniecie.y();
    cel.Ekran = true;
    // The painter is told which field is being edited.
    m_rysownik.EdytowanePole = m_edytowane;
    m_rysownik.RysujStrone(painter, m_nrStrony, true, cel);
    m_wartosci->UstawStrone(Strona());
    m_pozycje->UstawStrone(Strona());

    if (m_aktywne >= 0) {
        m_obszarAktywnego = ObszarPola(m_aktywne);
        if (!m_obszarAktywnego.isEmpty()) {
            // The guide lines reach beyond the page, so the clip widens to the whole damaged
            // region.
            painter.setClipRegion(event->region());
            painter.setPen(Wskaznik);
            const QRect &f = m_obszarAktywnego;
            // Each guide line runs from the viewport's edge to the page's far edge through the
            // field's border.
            painter.drawLine(f.left(), 0, f.left(), page.bottom());
            painter.drawLine(f.right(), 0, f.right(), page.bottom());
            painter.drawLine(0, f.top(), page.right(), f.top());
            painter.drawLine(0, f.bottom(), page.right(), f.bottom());
        }
    }
}

QRegion TOMDokument::ObszarWskaznikow(const QRect &f) const
{
    if (f.isEmpty())
        return {};
    const QRect page = ObszarStrony();
    // A 1-pixel pen gives w 3, and each strip is w + 1 = 4 pixels wide, from 2 left of the line to
    // 1 right of it.
    const int w = std::max(1, Wskaznik.width()) + 2;
    QRegion region;
    region += QRect(f.left() - w / 2 - 1, 0, w + 1, page.bottom() + 1);
    region += QRect(f.right() - w / 2 - 1, 0, w + 1, page.bottom() + 1);
    region += QRect(0, f.top() - w / 2 - 1, page.right() + 1, w + 1);
    region += QRect(0, f.bottom() - w / 2 - 1, page.right() + 1, w + 1);
    return region;
}

QRect TOMDokument::DoOdswiezenia(int index) const
{
    const QRect f = ObszarPola(index);
    if (f.isEmpty())
        return {};
    // For a field at (10, 10) sized 100 by 20, the area grows 6 pixels on each side and another 32
    // below for the overflow band.
    return f.adjusted(-FieldMargin, -FieldMargin, FieldMargin, FieldMargin + OverflowBand);
}

void TOMDokument::UstawGorace(int index)
{
    if (index == m_aktywne)
        return;
    // Only the guide lines change: the field itself looks the same.
    const QRegion old = m_aktywne >= 0 ? ObszarWskaznikow(ObszarPola(m_aktywne)) : QRegion();
    m_aktywne = index;
    const QRegion now = m_aktywne >= 0 ? ObszarWskaznikow(ObszarPola(m_aktywne)) : QRegion();
    // Old and new lines are repainted in one update; the rulers show the lines as well.
    viewport()->update(old + now);
    m_linijkaPozioma->update();
    m_linijkaPionowa->update();
}

void TOMDokument::UstawAktywnePole(int index)
{
    UstawGorace(index);
}

// --- Mouse and keys ------------------------------------------------------------------------------

void TOMDokument::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (m_przeciaganie) {
        // The start is kept in content coordinates, so the scroll is the start less the current
        // point: start (300, 200) and pointer (250, 180) scroll to (50, 20). Below 0 is clamped
        // here, and the bars clamp the maximum.
        UstawPrzesuniecie(QPoint(std::max(0, m_poczatekPrzeciagania.x() - point.x()),
            std::max(0, m_poczatekPrzeciagania.y() - point.y())));
        return;
    }
    // Hovering marks no field while the view is locked.
    if (!m_dokument || !Strona() || !isEnabled() || m_zablokowana)
        return;
    UstawGorace(PoleWPunkcie(point));
}

void TOMDokument::mousePressEvent(QMouseEvent *event)
{
    // The editors leave presses of the other buttons to their parent: a
    // right-click inside the open editor is the start of its context menu
    // (the spelling suggestions), not a click beside it.
    if (m_edycja && m_edytor && event->button() != Qt::LeftButton
        && m_edytor->geometry().contains(event->position().toPoint())) {
        event->accept();
        return;
    }
    // Any other press closes the editor and stores its text.
    if (m_edycja)
        ZakonczEdycje();
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // A press with no hot field, or on a locked view, starts dragging the page.
    if (m_aktywne < 0 || m_zablokowana) {
        setFocus(Qt::MouseFocusReason);
        m_przeciaganie = true;
        m_poczatekPrzeciagania = event->position().toPoint() + Przesuniecie();
        viewport()->setCursor(DragCursor);
        return;
    }
    // The editor is placed over the hot field's current rectangle.
    m_obszarAktywnego = ObszarPola(m_aktywne);
    RozpocznijEdycje();
}

void TOMDokument::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_przeciaganie) {
        m_przeciaganie = false;
        viewport()->setCursor(Qt::PointingHandCursor);
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TOMDokument::wheelEvent(QWheelEvent *event)
{
    // Only the vertical wheel turn scrolls here; any other goes to the scroll area.
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    PrzewinKolkiem(delta);
    event->accept();
}

void TOMDokument::keyPressEvent(QKeyEvent *event)
{
    if (!Strona() || m_zablokowana) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter opens the hot field as a click would.
    if (enter && m_aktywne >= 0 && !m_edycja) {
        m_obszarAktywnego = ObszarPola(m_aktywne);
        RozpocznijEdycje();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool TOMDokument::focusNextPrevChild(bool next)
{
    // Tab on the view enters the editing order: forwards at its first
    // editable field, backwards at its last.
    if (Strona() && !m_zablokowana && !m_edycja) {
        // Only when this page has an editing order with fields in it.
        if (m_kolejnosc.LiczbaStron() > m_nrStrony && !m_kolejnosc.Kolejnosc(m_nrStrony).empty()) {
            const int first = m_kolejnosc.Kolejnosc(m_nrStrony).front();
            if (next) {
                // Step 0 tries the first field itself; when it cannot be edited, step 1 moves on
                // from it.
                EdytujOd(first, 0);
                if (!m_edycja)
                    EdytujOd(first, 1);
            } else {
                EdytujOd(first, -1);
            }
            if (m_edycja)
                return true;
        }
    }
    // Not handled here, the focus moves on as Qt chooses.
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void TOMDokument::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
}

void TOMDokument::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // Disabling the view closes the editor and stores its text.
        if (!isEnabled())
            ZakonczEdycje();
        Przerysuj();
    }
}

// --- Editing ---------------------------------------------------------------------------------------

QFont TOMDokument::CzcionkaEdytora(const std::string &format)
{
    const TDokFormat *f = ZnajdzFormat(format);
    if (!f)
        return font();
    QFont result = f->Czcionka();
    // The editor shows the text at the page's zoom.
    const double ppi = m_geometria.SkalaY() * 254.0;
    const int deviceDpi = viewport()->logicalDpiY();
    if (deviceDpi > 0)
        result.setPointSizeF(std::max(4.0, result.pointSizeF() * ppi / deviceDpi));
    return result;
}

bool TOMDokument::RozpocznijEdycje()
{
    m_edytowane = m_aktywne;
    bool handled = false, blokada = false;
    // The owner may edit the field itself (handled) or forbid editing; either way no editor opens
    // here, and the result is whether the owner handled it.
    if (m_onEdit)
        m_onEdit(m_edytowane, handled, blokada);
    if (handled || blokada)
        return handled;
    const TDokStrona *strona = Strona();
    const TDokPole *pole = strona ? strona->Pole(m_edytowane) : nullptr;
    // Only one-line fields and text blocks have editors.
    if (!pole || (pole->rodzaj != TRodzajPola::Tekst && pole->rodzaj != TRodzajPola::Blok))
        return false;
    m_wartosci->UstawStrone(strona);
    const QString tekst = FromWin1250(m_wartosci->TekstPola(m_edytowane));
    // The rectangle set by the caller, possibly moved by scrolling, is preferred to a new lookup.
    const QRect obszar = m_obszarAktywnego.isEmpty() ? ObszarPola(m_edytowane) : m_obszarAktywnego;
    if (pole->rodzaj == TRodzajPola::Tekst)
        OtworzListe(m_edytowane, *pole, tekst, obszar);
    else
        OtworzMemo(m_edytowane, *pole, tekst, obszar);
    m_edycja = true;
    m_edytor->setEnabled(true);
    m_edytor->show();
    m_edytor->raise();
    m_edytor->setFocus(Qt::OtherFocusReason);
    return true;
}

void TOMDokument::OtworzListe(int index, const TDokPole &pole, const QString &tekst, const QRect &obszar)
{
    TListaWyboru wybory;
    if (m_onEditGetList)
        m_onEditGetList(index, wybory);
    // UlozEdytor decides between list and free-text mode and which entry is selected.
    TUkladEdytora uklad = UlozEdytor(tekst, std::move(wybory));
    m_wpisy = uklad.Wpisy;
    m_trybListy = uklad.TrybListy;
    m_kodowanaLista = IsCodedList(pole);

    m_combo->clear();
    m_combo->setEditable(!m_trybListy);
    // Called after setEditable, since the line edit exists only while the combo box is editable.
    PrzygotujLinie(pole.nazwa);
    for (const TWpisListy &w : m_wpisy)
        m_combo->addItem(w.Tekst, w.Kod);
    if (m_trybListy) {
        // A negative selection falls back to the first entry.
        m_combo->setCurrentIndex(std::max(0, uklad.Wybrany));
    } else {
        m_combo->setCurrentIndex(-1);
        m_combo->setEditText(tekst);
    }
    m_combo->setFont(CzcionkaEdytora(pole.format));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The field's rectangle includes its right and bottom edges.
    int height = obszar.height();
    const int h = QFontMetrics(m_combo->font()).height();
    // At least one text line plus 8 pixels: a 14-pixel field with a 16-pixel font height becomes
    // 24 pixels tall.
    if (h + 8 >= height)
        height = h + 8;
    // Widened by a scroll bar's width, so the text gets the field's full width.
    m_combo->setGeometry(obszar.left(), obszar.top(), scrollBar + obszar.width(), height);
    m_tagEdytora = index;
    m_edytor = m_combo;
}

void TOMDokument::OtworzMemo(int index, const TDokPole &pole, const QString &tekst, const QRect &obszar)
{
    // The editor keeps lines as plain line feeds; stored text uses CR LF.
    QString shown = tekst;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_memo->setFont(CzcionkaEdytora(pole.format));
    m_memo->setPlainText(shown);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int height = obszar.height();
    const int h = QFontMetrics(m_memo->font()).height();
    if (h + 8 >= height)
        height = h + 8;
    m_memo->setGeometry(obszar.left(), obszar.top(), scrollBar + obszar.width(), height);
    m_memo->moveCursor(QTextCursor::End);
    m_tagEdytora = index;
    m_edytor = m_memo;
}

void TOMDokument::ZakonczEdycje(QWidget *control)
{
    // m_konczenie stops reentry: hiding the editor or moving focus raises focus events that call
    // back here.
    if (!m_edycja || m_konczenie)
        return;
    QWidget *editor = control ? control : m_edytor;
    if (!editor)
        return;
    m_konczenie = true;
    // A tag of -1, set by Escape, closes the editor without storing its text.
    const int index = m_tagEdytora;
    bool wszystko = false;
    bool zapisano = false;
    if (editor->isVisible() && index >= 0) {
        QString text;
        if (editor == m_memo) {
            text = m_memo->toPlainText();
        } else {
            text = m_combo->currentText();
            // The free-text entry of a list stores an empty text.
            if (m_trybListy && m_combo->currentData().toInt() == -1)
                text.clear();
        }
        // Stored even when unchanged: confirming a value also brings the
        // fields that follow it (the school year's partner) in line.
        m_wartosci->UstawStrone(Strona());
        if (editor == m_memo) {
            QString stored = text;
            stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            wszystko = m_wartosci->UstawWartosc(index, ToWin1250(stored));
            if (const TDokPole *pole = Strona() ? Strona()->Pole(index) : nullptr)
                m_rysownik.ZerujUklad(pole->nazwa);
        } else {
            wszystko = m_wartosci->UstawWartosc(index, ToWin1250(text));
        }
        zapisano = true;
    }
    m_edycja = false;
    m_tagEdytora = -1;
    m_edytor = nullptr;
    // Checked before the editor is hidden, while its focus is still known.
    const bool hadFocus = editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget())
        || (m_combo->view() && m_combo->view()->hasFocus());
    // The focus goes back to the view first: a hidden editor would hand it
    // to the next widget of the chain (a focus catcher).
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    editor->setEnabled(false);
    editor->hide();
    m_konczenie = false;
    // When the provider reports that other fields changed, the whole page is repainted; otherwise
    // only the field with its margins.
    if (wszystko)
        Przerysuj();
    else if (zapisano)
        viewport()->update(DoOdswiezenia(index));
}

void TOMDokument::PokazPole(const QRect &pole)
{
    // Bring a field scrolled out of sight into view before editing it.
    const QRect visible = viewport()->rect();
    QPoint scroll = Przesuniecie();
    // Scrolls by the overshoot plus 8: a field ending 30 pixels below the viewport scrolls it 38
    // down. Left and top are checked last, so they win when a field is larger than the viewport.
    if (pole.bottom() > visible.bottom())
        scroll.ry() += pole.bottom() - visible.bottom() + 8;
    if (pole.top() < visible.top())
        scroll.ry() -= visible.top() - pole.top() + 8;
    if (pole.right() > visible.right() && pole.width() < visible.width())
        scroll.rx() += pole.right() - visible.right() + 8;
    if (pole.left() < visible.left())
        scroll.rx() -= visible.left() - pole.left() + 8;
    if (scroll != Przesuniecie())
        UstawPrzesuniecie(scroll);
}

void TOMDokument::EdytujOd(int start, int step)
{
    const TDokStrona *strona = Strona();
    if (!strona || start < 0)
        return;
    m_wartosci->UstawStrone(strona);
    int f = start;
    // At most one round through the order (a start outside it never comes back).
    const int limit = m_kolejnosc.LiczbaStron() > m_nrStrony
        ? int(m_kolejnosc.Kolejnosc(m_nrStrony).size()) + 1 : 1;
    for (int round = 0; round <= limit; ++round) {
        if (step != 0)
            f = m_kolejnosc.Nastepne(m_nrStrony, f, step);
        const TDokPole *pole = strona->Pole(f);
        // Non-printed fields are skipped; in outline mode any printed field opens, even one the
        // provider does not let be edited.
        if (pole && !pole->nieDrukuj && (m_wartosci->Edytowalne(f) || m_kontur)) {
            ZakonczEdycje();
            // The field is made hot only for RozpocznijEdycje, then the hover's hot field is put
            // back.
            const int hot = m_aktywne;
            m_aktywne = f;
            PokazPole(ObszarPola(f));
            m_obszarAktywnego = ObszarPola(f);
            const bool opened = RozpocznijEdycje();
            m_aktywne = hot;
            if (opened || m_edycja)
                break;
        }
        // Step 0 tries only the start; coming back around to the start ends the search.
        if (step == 0 || f == start)
            break;
    }
}

void TOMDokument::PrzelaczNaWolnyTekst()
{
    // The free-text entry gives an empty text.
    const QString text = m_trybListy && m_combo->currentData().toInt() == -1 ? QString() : m_combo->currentText();
    m_trybListy = false;
    m_combo->setEditable(true);
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(text);
    const TDokStrona *strona = Strona();
    const TDokPole *pole = strona ? strona->Pole(m_tagEdytora) : nullptr;
    PrzygotujLinie(pole ? pole->nazwa : std::string());
    if (m_combo->lineEdit())
        m_combo->lineEdit()->setFocus();
}

void TOMDokument::PrzygotujLinie(const std::string &nazwa)
{
    QLineEdit *line = m_combo->lineEdit();
    if (!line)
        return;
    // Installed each time, since making the combo box editable may create a new line edit whose
    // keys must reach KlawiszListy.
    line->installEventFilter(this);
    // Spell checking depends on the field's name.
    if (IsSpellCheckedField(nazwa))
        EnableSpellChecking(line);
    else
        DisableSpellChecking(line);
}

void TOMDokument::PrzelaczNaListe()
{
    const QString text = m_combo->currentText();
    m_trybListy = true;
    m_combo->setEditable(false);
    const int at = m_combo->findText(text);
    // The entry holding the text, unless it is the free-text entry; otherwise the first entry.
    m_combo->setCurrentIndex(at >= 0 && m_combo->itemData(at).toInt() != -1 ? at : 0);
    m_combo->setFocus();
}

bool TOMDokument::KlawiszListy(QKeyEvent *event)
{
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // EdytujOd stores this field's text through ZakonczEdycje and opens the next or previous
        // field.
        EdytujOd(m_edytowane, key == Qt::Key_Backtab || shift ? -1 : 1);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ZakonczEdycje();
        // The text is stored before the signal goes out.
        emit returnPressed();
        return true;
    }
    if (key == Qt::Key_Escape) {
        m_tagEdytora = -1;
        ZakonczEdycje();
        return true;
    }
    if (key == Qt::Key_F5) {
        // F5 switches mode; into list mode only when there is more than one entry.
        if (m_trybListy)
            PrzelaczNaWolnyTekst();
        else if (m_combo->count() > 1)
            PrzelaczNaListe();
        return true;
    }
    if (m_trybListy) {
        // In list mode Backspace and Delete select an empty first entry when there is one.
        if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && m_combo->count() > 0
            && m_combo->itemText(0).isEmpty()) {
            m_combo->setCurrentIndex(0);
            return true;
        }
        // A printable key selects the entry with that code and is consumed even when no entry has
        // it.
        if (m_kodowanaLista && !event->text().isEmpty() && event->text().at(0).isPrint()) {
            const int at = WpisZKodem(m_wpisy, event->text().at(0).unicode());
            if (at >= 0)
                m_combo->setCurrentIndex(at);
            return true;
        }
    } else if (event->text() == QStringLiteral("\t")) {
        return true;
    }
    return false;
}

bool TOMDokument::KlawiszMemo(QKeyEvent *event)
{
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        EdytujOd(m_edytowane, key == Qt::Key_Backtab || shift ? -1 : 1);
        return true;
    }
    // In a text block plain Enter starts a new line; Shift+Enter finishes editing.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift) {
        ZakonczEdycje();
        emit returnPressed();
        return true;
    }
    if (key == Qt::Key_Escape) {
        m_tagEdytora = -1;
        ZakonczEdycje();
        return true;
    }
    return false;
}

void TOMDokument::EdytorStracilFokus()
{
    // Deferred: the focus may only be passing to the editor's own parts
    // (the drop-down list, the line inside the combo box).
    QTimer::singleShot(0, this, [this] {
        if (!m_edycja || !m_edytor)
            return;
        QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == m_edytor || m_edytor->isAncestorOf(focus)))
            return;
        // An open drop-down list keeps the edit going.
        if (m_edytor == m_combo && m_combo->view() && m_combo->view()->isVisible())
            return;
        ZakonczEdycje();
    });
}

void TOMDokument::LapaczFokusu(int which)
{
    if (m_edycja)
        return;
    // Catcher 1 is reached going backwards and moves to the previous field; any other moves to the
    // next, starting from the last edited field or 0.
    EdytujOd(std::max(0, m_edytowane), which == 1 ? -1 : 1);
    // With nothing to edit, the focus returns to the view.
    if (!m_edycja)
        setFocus(Qt::OtherFocusReason);
}

bool TOMDokument::eventFilter(QObject *watched, QEvent *event)
{
    // The scroll area watches its bars from its own constructor on, before
    // the editors exist.
    const bool combo = m_combo && (watched == m_combo || (m_combo->lineEdit() && watched == m_combo->lineEdit()));
    if (event->type() == QEvent::KeyPress && m_edycja) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (combo && m_edytor == m_combo)
            return KlawiszListy(key);
        if (watched == m_memo && m_edytor == m_memo)
            return KlawiszMemo(key);
    }
    // Accepting the override makes these keys arrive as key presses for the filter instead of
    // triggering window shortcuts; returning false lets the event go on.
    if (event->type() == QEvent::ShortcutOverride && m_edycja && (combo || watched == m_memo)) {
        // Keys the editors act on are theirs, not the window's shortcuts.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F5 || key->key() == Qt::Key_Return
            || key->key() == Qt::Key_Enter) {
            event->accept();
            return false;
        }
    }
    if (event->type() == QEvent::FocusOut && m_edycja && (combo || watched == m_memo)) {
        auto *focus = static_cast<QFocusEvent *>(event);
        // Focus lost to a popup, such as the drop-down or a context menu, does not end the edit.
        if (focus->reason() != Qt::PopupFocusReason)
            EdytorStracilFokus();
    }
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i) {
            if (watched == m_lapacze[i]) {
                auto *focus = static_cast<QFocusEvent *>(event);
                // Catcher 0, focus arriving while an edit is ending, or focus not brought by Tab
                // sends the focus back to the view; otherwise it moves to another field. Both are
                // deferred until the focus change completes.
                if (i == 0 || m_konczenie
                    || (focus->reason() != Qt::TabFocusReason && focus->reason() != Qt::BacktabFocusReason))
                    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
                else
                    QTimer::singleShot(0, this, [this, i] { LapaczFokusu(i); });
                return false;
            }
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

} // namespace werdana
