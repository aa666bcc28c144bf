/*
 * Builds the non-modal, always-on-top tool window whose edits, arrow buttons and group panel drive
 * the TUstalaniePrzesuniecia held in m_logika. Each user action first hands the typed texts or the
 * command to m_logika. Odswiez then copies m_logika.Biezacy() back into the controls, so the
 * window keeps no values beyond the widgets and the decimal separator. An event filter screens
 * keys typed into the millimetre edits through FilterMmKey. It also makes Rozmieść the default
 * button only while its edit has focus, which keyPressEvent relies on for Enter. Closing only
 * hides the window, and Pokaz shows it again for another field or the page.
 */
#include "certificate/ui/FieldMoveWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

// Builds one small step arrow. Auto-repeat makes a held button keep emitting clicked, and with no
// focus policy a click never takes focus from the edit. The fixed 18 by 12 size lets two arrows
// stack beside one edit row.
QToolButton *Arrow(Qt::ArrowType type, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(type);
    button->setAccessibleName(name);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(18, 12);
    return button;
}

} // namespace

// The locale's decimal point is read twice, once for m_logika and once for the key filter, each
// time falling back to a comma when the locale gives an empty string, so both get the same
// character. m_logika is declared before m_separator, matching this order.
TPrzesunPole::TPrzesunPole(TZmiennePozycje &pozycje, std::function<void()> redraw, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_logika(pozycje, QLocale().decimalPoint().isEmpty() ? QChar(',') : QLocale().decimalPoint().at(0),
          std::move(redraw)),
      m_separator(QLocale().decimalPoint().isEmpty() ? QChar(',') : QLocale().decimalPoint().at(0))
{
    setWindowTitle(QStringLiteral("Ustalanie przesunięcia"));
    setAccessibleName(windowTitle());
    // Non-modal, so the rest of the application stays usable while the window is open.
    setModal(false);
    auto *layout = new QVBoxLayout(this);

    // Wiersz fills these through its out parameters; they are only needed for the connections
    // below.
    QToolButton *xUp, *xDown, *yUp, *yDown, *hUp, *hDown;
    layout->addWidget(Wiersz(QStringLiteral("Przesunięcie w po&ziomie:"), m_offsetX, &xUp, &xDown, this));
    layout->addWidget(Wiersz(QStringLiteral("Przesunięcie w p&ionie:"), m_offsetY, &yUp, &yDown, this));
    m_offsetX->setObjectName(QStringLiteral("OffsetX"));
    m_offsetY->setObjectName(QStringLiteral("OffsetY"));

    m_przywroc = new QPushButton(QStringLiteral("&Przywróć pierwotne położenie"), this);
    m_przywroc->setAccessibleName(QStringLiteral("Przywróć pierwotne położenie"));
    m_przywroc->setAutoDefault(false);
    layout->addWidget(m_przywroc);
    m_bezGrup = new QCheckBox(QStringLiteral("Przesuwaj &tylko zaznaczone pole"), this);
    m_bezGrup->setAccessibleName(QStringLiteral("Przesuwaj tylko zaznaczone pole"));
    layout->addWidget(m_bezGrup);

    m_panelGrupa = new QWidget(this);
    auto *group = new QHBoxLayout(m_panelGrupa);
    group->setContentsMargins(0, 0, 0, 0);
    auto *groupLabel = new QLabel(QStringLiteral("Wys. grupy pól:"), m_panelGrupa);
    m_rozmieszczenie = new QLineEdit(m_panelGrupa);
    m_rozmieszczenie->setObjectName(QStringLiteral("Rozmieszczenie"));
    m_rozmieszczenie->setAccessibleName(QStringLiteral("Wys. grupy pól"));
    m_rozmieszczenie->setMaxLength(5);
    m_rozmieszczenie->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")),
        m_rozmieszczenie));
    m_rozmieszczenie->setFixedWidth(60);
    groupLabel->setBuddy(m_rozmieszczenie);
    m_rozmiesc = new QPushButton(QStringLiteral("&Rozmieść"), m_panelGrupa);
    m_rozmiesc->setAccessibleName(QStringLiteral("Rozmieść"));
    m_cofnij = new QPushButton(QStringLiteral("&Cofnij"), m_panelGrupa);
    m_cofnij->setAccessibleName(QStringLiteral("Cofnij"));
    m_rozmiesc->setAutoDefault(false);
    m_cofnij->setAutoDefault(false);
    group->addWidget(groupLabel);
    group->addWidget(m_rozmieszczenie);
    group->addWidget(new QLabel(QStringLiteral("mm"), m_panelGrupa));
    group->addWidget(m_rozmiesc);
    group->addWidget(m_cofnij);
    layout->addWidget(m_panelGrupa);

    m_panelRozmiarY = Wiersz(QStringLiteral("Zmiana &wysokości pola:"), m_zmRozmY, &hUp, &hDown, this);
    m_zmRozmY->setObjectName(QStringLiteral("ZmRozmY"));
    layout->addWidget(m_panelRozmiarY);
    // With a fixed size constraint the window shrinks and grows to fit its content as Odswiez
    // shows or hides the group and height panels.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    using Pole = TUstalaniePrzesuniecia::Pole;
    // Arrows never take focus, so clicking one does not end editing and editingFinished does not
    // fire. step therefore hands the current edit text to m_logika before Krok, so a value typed
    // but not yet confirmed is passed on first. The height text goes only with the height arrows,
    // and both offset texts go with the offset arrows.
    const auto step = [this](Pole pole, bool up) {
        if (pole == Pole::ZmRozmY)
            m_logika.ZastosujWysokosc(m_zmRozmY->text());
        else
            m_logika.ZastosujPrzesuniecie(m_offsetX->text(), m_offsetY->text());
        m_logika.Krok(pole, up);
        Odswiez();
    };
    connect(xUp, &QToolButton::clicked, this, [=] { step(Pole::OffsetX, true); });
    connect(xDown, &QToolButton::clicked, this, [=] { step(Pole::OffsetX, false); });
    connect(yUp, &QToolButton::clicked, this, [=] { step(Pole::OffsetY, true); });
    connect(yDown, &QToolButton::clicked, this, [=] { step(Pole::OffsetY, false); });
    connect(hUp, &QToolButton::clicked, this, [=] { step(Pole::ZmRozmY, true); });
    connect(hDown, &QToolButton::clicked, this, [=] { step(Pole::ZmRozmY, false); });
    // editingFinished arrives on Enter or loss of focus; the slots skip the call when the text
    // still equals the shown state.
    connect(m_offsetX, &QLineEdit::editingFinished, this, &TPrzesunPole::ZastosujPrzesuniecie);
    connect(m_offsetY, &QLineEdit::editingFinished, this, &TPrzesunPole::ZastosujPrzesuniecie);
    connect(m_zmRozmY, &QLineEdit::editingFinished, this, &TPrzesunPole::ZastosujWysokosc);
    connect(m_przywroc, &QPushButton::clicked, this, [this] {
        m_logika.Przywroc();
        Odswiez();
    });
    // The check box only forwards its state to m_logika; the controls are not refreshed here.
    connect(m_bezGrup, &QCheckBox::toggled, this, [this](bool on) { m_logika.UstawBezGrup(on); });
    connect(m_rozmiesc, &QPushButton::clicked, this, [this] {
        m_logika.Rozmiesc(m_rozmieszczenie->text());
        Odswiez();
        // Selecting the whole entry lets the next typed height replace it.
        m_rozmieszczenie->selectAll();
    });
    connect(m_cofnij, &QPushButton::clicked, this, [this] {
        m_logika.Cofnij();
        Odswiez();
    });
    // textEdited fires only for user typing, not for setText, so a refresh never re-enables
    // Rozmieść through this path.
    connect(m_rozmieszczenie, &QLineEdit::textEdited, this, [this] {
        m_logika.ZmienionoRozmieszczenie();
        m_rozmiesc->setEnabled(true);
    });
    // Filtering these three edits routes their keys through FilterMmKey. m_rozmieszczenie is
    // filtered only for its focus changes, since its branch in eventFilter returns before the key
    // handling.
    for (QLineEdit *edit : {m_offsetX, m_offsetY, m_zmRozmY})
        edit->installEventFilter(this);
    m_rozmieszczenie->installEventFilter(this);
    // An explicit chain, because the rows are built as separate container widgets; the arrow
    // buttons take no focus and are left out.
    setTabOrder(m_offsetX, m_offsetY);
    setTabOrder(m_offsetY, m_przywroc);
    setTabOrder(m_przywroc, m_bezGrup);
    setTabOrder(m_bezGrup, m_rozmieszczenie);
    setTabOrder(m_rozmieszczenie, m_rozmiesc);
    setTabOrder(m_rozmiesc, m_cofnij);
    setTabOrder(m_cofnij, m_zmRozmY);
}

// Builds one labelled row and returns its container. edit is a reference to the caller's member
// pointer, so the new line edit is stored there. The accessible name drops the mnemonic and the
// colon, so "Przesunięcie w po&ziomie:" becomes "Przesunięcie w poziomie", and each arrow gets
// that name plus a direction.
QWidget *TPrzesunPole::Wiersz(const QString &label, QLineEdit *&edit, QToolButton **up, QToolButton **down,
    QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(0);
    auto *text = new QLabel(label, row);
    edit = new QLineEdit(row);
    QString plain = label;
    plain.remove(QLatin1Char('&'));
    plain.remove(QLatin1Char(':'));
    edit->setAccessibleName(plain);
    edit->setFixedWidth(70);
    edit->setAlignment(Qt::AlignRight);
    text->setBuddy(edit);
    *up = Arrow(Qt::UpArrow, plain + QStringLiteral(" w górę"), row);
    *down = Arrow(Qt::DownArrow, plain + QStringLiteral(" w dół"), row);
    // The label and the edit span both grid rows while the up and down arrows take one row each in
    // column 2, so the arrows sit stacked beside the edit; column 0 takes the spare width.
    layout->addWidget(text, 0, 0, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->addWidget(edit, 0, 1, 2, 1);
    layout->addWidget(*up, 0, 2);
    layout->addWidget(*down, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("mm"), row), 0, 3, 2, 1);
    return row;
}

// The state is loaded and written into the controls before showing, so the window never appears
// with the previous field's values. raise brings an already visible window to the front.
void TPrzesunPole::Pokaz(int index)
{
    m_logika.Pokaz(index);
    Odswiez();
    if (!isVisible())
        show();
    raise();
}

// Copies the current state into every control. The group and height panels appear only when the
// state asks for them, and the single-field check box is enabled only when Indeks is zero or more,
// not for the page (-1).
void TPrzesunPole::Odswiez()
{
    const auto &stan = m_logika.Biezacy();
    m_offsetX->setText(stan.OffsetX);
    m_offsetY->setText(stan.OffsetY);
    m_zmRozmY->setText(stan.ZmRozmY);
    m_panelGrupa->setVisible(stan.PanelGrupa);
    m_panelRozmiarY->setVisible(stan.PanelRozmiarY);
    m_rozmiesc->setEnabled(stan.RozmiescEnabled);
    m_cofnij->setEnabled(stan.CofnijRozmEnabled);
    m_bezGrup->setEnabled(stan.Indeks >= 0);
}

// Skipping unchanged text keeps focus changes, such as tabbing through the edits after Odswiez,
// from reapplying the same offsets to m_logika.
void TPrzesunPole::ZastosujPrzesuniecie()
{
    const auto &stan = m_logika.Biezacy();
    if (m_offsetX->text() == stan.OffsetX && m_offsetY->text() == stan.OffsetY)
        return;
    m_logika.ZastosujPrzesuniecie(m_offsetX->text(), m_offsetY->text());
}

// Same unchanged-text check as ZastosujPrzesuniecie, for the height edit alone.
void TPrzesunPole::ZastosujWysokosc()
{
    if (m_zmRozmY->text() == m_logika.Biezacy().ZmRozmY)
        return;
    m_logika.ZastosujWysokosc(m_zmRozmY->text());
}

bool TPrzesunPole::eventFilter(QObject *watched, QEvent *event)
{
    // The Rozmieść edit gets no key filtering. While it has focus Rozmieść is the default button,
    // which keyPressEvent checks before clicking it on Enter.
    if (watched == m_rozmieszczenie) {
        if (event->type() == QEvent::FocusIn)
            m_rozmiesc->setDefault(true);
        else if (event->type() == QEvent::FocusOut)
            m_rozmiesc->setDefault(false);
        return QDialog::eventFilter(watched, event);
    }
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Moving the caret and leaving the edit stay as they are.
        switch (key->key()) {
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
        case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Delete: case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        // Shortcuts and Alt mnemonics reach the dialog unchanged.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // FilterMmKey decides from the key, its text, the edit's current text, the caret position
        // and the separator. Pass lets the edit handle the key, Apply hands the current texts to
        // m_logika and consumes the key, and Drop consumes it with no effect. Only the height
        // edit's text goes to ZastosujWysokosc; either offset edit sends both offsets.
        switch (FilterMmKey(key->key(), key->text(), edit->text(), edit->cursorPosition(), m_separator)) {
        case MmKeyAction::Pass:
            return false;
        case MmKeyAction::Apply:
            if (edit == m_zmRozmY)
                m_logika.ZastosujWysokosc(edit->text());
            else
                m_logika.ZastosujPrzesuniecie(m_offsetX->text(), m_offsetY->text());
            return true;
        case MmKeyAction::Drop:
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPrzesunPole::keyPressEvent(QKeyEvent *event)
{
    // Enter belongs to the edits; Escape hides the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter clicks Rozmieść only while its edit has focus (so it is default), the button is
        // enabled and its panel is shown. In every other case Enter is swallowed here, so it never
        // reaches the dialog's own Enter handling.
        if (m_rozmiesc->isDefault() && m_rozmiesc->isEnabled() && m_panelGrupa->isVisible())
            m_rozmiesc->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPrzesunPole::closeEvent(QCloseEvent *event)
{
    // Ignoring the close keeps the dialog and m_logika alive; hiding it lets Pokaz show it again
    // with fresh state.
    event->ignore();
    hide();
}

} // namespace werdana
