#pragma once

// TPrzesunPole, the tool window "Ustalanie przesunięcia": the offsets of one
// field (with its groups) or of the whole page, the height change of a text
// block and the spreading of a vertical group, in millimetres. It stays on
// top and closing only hides it. What the controls do lives in
// TUstalaniePrzesuniecia; this window shows its state.

#include "certificate/PositionsTool.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace werdana {

class TPrzesunPole : public QDialog
{
    Q_OBJECT

public:
    // redraw: repaints the view after a change.
    TPrzesunPole(TZmiennePozycje &pozycje, std::function<void()> redraw, QWidget *parent = nullptr);

    // Shows the window for a field of the current page, or for the page (-1).
    void Pokaz(int index);
    int Indeks() const { return m_logika.Biezacy().Indeks; }

    QLineEdit *OffsetX() const { return m_offsetX; }
    QLineEdit *OffsetY() const { return m_offsetY; }
    QLineEdit *ZmRozmY() const { return m_zmRozmY; }
    QLineEdit *Rozmieszczenie() const { return m_rozmieszczenie; }
    QWidget *PanelGrupa() const { return m_panelGrupa; }
    QWidget *PanelRozmiarY() const { return m_panelRozmiarY; }
    QPushButton *RozmiescButton() const { return m_rozmiesc; }
    QPushButton *CofnijButton() const { return m_cofnij; }
    QPushButton *PrzywrocButton() const { return m_przywroc; }
    QCheckBox *BezGrup() const { return m_bezGrup; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Odswiez();
    void ZastosujPrzesuniecie();
    void ZastosujWysokosc();
    QWidget *Wiersz(const QString &label, QLineEdit *&edit, QToolButton **up, QToolButton **down, QWidget *parent);

    TUstalaniePrzesuniecia m_logika;
    QChar m_separator;
    QLineEdit *m_offsetX = nullptr;
    QLineEdit *m_offsetY = nullptr;
    QLineEdit *m_zmRozmY = nullptr;
    QLineEdit *m_rozmieszczenie = nullptr;
    QPushButton *m_przywroc = nullptr;
    QCheckBox *m_bezGrup = nullptr;
    QWidget *m_panelGrupa = nullptr;
    QWidget *m_panelRozmiarY = nullptr;
    QPushButton *m_rozmiesc = nullptr;
    QPushButton *m_cofnij = nullptr;
};

} // namespace werdana
