#pragma once

// TFormatTekstu, the dialog "Format tekstu": a student's own font and
// alignment for four kinds of certificate text, kept as overrides of the
// template's formats in the student's list (per assessment). Changes act
// on the lists at once; the dialog only reports whether anything changed.

#include "core/SerialObject.h"

#include <QDialog>
#include <QFont>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace werdana {

class TDokDokument;
class TDokFormatWrapper;
class TUczen;

class TFormatTekstu : public QDialog
{
    Q_OBJECT

public:
    // students: every student of the group, or empty (a UCZ file is shown);
    // overrides: the list being edited; assessment: its identifier.
    TFormatTekstu(const std::vector<TUczen *> &students, const TDokDokument &wzor,
        TList<TDokFormatWrapper> &overrides, std::int32_t assessment, QWidget *parent = nullptr);

    // Shows the dialog modally; true when anything was changed.
    static bool Edytuj(const std::vector<TUczen *> &students, const TDokDokument &wzor,
        TList<TDokFormatWrapper> &overrides, std::int32_t assessment, QWidget *parent = nullptr);

    bool Zmieniono() const { return m_zmieniono; }

    // How a font is chosen; tests replace the font dialog.
    using WyborCzcionki = std::function<bool(QFont &font)>;
    void UstawWyborCzcionki(WyborCzcionki wybor) { m_wyborCzcionki = std::move(wybor); }

    QComboBox *RodzajTekstu() const { return m_rodzaj; }
    QComboBox *Wyrownanie() const { return m_wyrownanie; }
    QLabel *Podglad() const { return m_podglad; }
    QPushButton *Zmien() const { return m_zmien; }
    QPushButton *KopiujWszystkim() const { return m_kopiujWszystkim; }
    QPushButton *Zlikwiduj() const { return m_zlikwiduj; }
    QPushButton *ZlikwidujWszystkim() const { return m_zlikwidujWszystkim; }

    // The four kinds: format name and label.
    struct Rodzaj
    {
        const char *format;
        const char *etykieta;
        bool wyrownanie;
    };
    static const std::vector<Rodzaj> &Rodzaje();

private:
    void PokazRodzaj();
    void ZmienCzcionke();
    void ZmienWyrownanie(int choice);
    void UsunDlaUcznia();
    void UsunDlaWszystkich();
    void KopiujDlaWszystkich();
    std::string NazwaFormatu() const;
    void Wlacz(bool zmien, bool zlikwiduj, bool kopiuj, bool zlikwidujWszystkim, bool wyrownanie);

    std::vector<TUczen *> m_students;
    const TDokDokument &m_wzor;
    TList<TDokFormatWrapper> &m_overrides;
    std::int32_t m_assessment;
    bool m_zmieniono = false;
    bool m_wypelnianie = false;
    WyborCzcionki m_wyborCzcionki;

    QComboBox *m_rodzaj = nullptr;
    QGroupBox *m_ustawienia = nullptr;
    QLabel *m_podglad = nullptr;
    QLabel *m_wyrownanieLabel = nullptr;
    QComboBox *m_wyrownanie = nullptr;
    QPushButton *m_zmien = nullptr;
    QPushButton *m_kopiujWszystkim = nullptr;
    QPushButton *m_zlikwiduj = nullptr;
    QPushButton *m_zlikwidujWszystkim = nullptr;
};

} // namespace werdana
