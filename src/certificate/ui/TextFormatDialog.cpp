/*
 * Edits the text formats of a template for one assessment. The kinds listed by Rodzaje that the
 * template has are offered, and the chosen kind is shown through its override in m_overrides if
 * one exists, otherwise through the template's own format. Changing the font or alignment finds or
 * creates that override. Other buttons remove it, remove the kind's overrides of every student, or
 * copy the shown font and alignment to every student. Each change goes straight into the
 * referenced lists and sets m_zmieniono.
 */
#include "certificate/ui/TextFormatDialog.h"

#include "certificate/StudentFormats.h"
#include "certificate/Template.h"
#include "certificate/ui/TextFontDialog.h"
#include "core/Messages.h"
#include "group/Group.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace werdana {

namespace {

constexpr int MinFontSize = TextFontDialog::MinSize;
constexpr int MaxFontSize = TextFontDialog::MaxSize;

// Maps a stored alignment code to the preview's alignment. Any code other than JustPrawo and
// JustCentruj shows as left, and the text is always centred vertically.
Qt::Alignment AlignmentOf(int code)
{
    switch (code) {
    case JustPrawo:
        return Qt::AlignRight | Qt::AlignVCenter;
    case JustCentruj:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Alignment choices in list order and their codes.
constexpr int AlignmentCodes[3] = {JustLewo, JustPrawo, JustCentruj};

// Returns the index of a code in AlignmentCodes, which follows the order of the alignment combo
// items; an unknown code gives 0, the left choice.
int ChoiceOf(int code)
{
    for (int i = 0; i < 3; ++i)
        if (AlignmentCodes[i] == code)
            return i;
    return 0;
}

QPushButton *Button(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    QString name = caption;
    button->setAccessibleName(name.remove(QLatin1Char('&')));
    // No auto-default, so Enter triggers only the button made default explicitly, Zmień czcionkę.
    button->setAutoDefault(false);
    return button;
}

} // namespace

const std::vector<TFormatTekstu::Rodzaj> &TFormatTekstu::Rodzaje()
{
    // The third value of each entry tells whether the kind may be aligned. PokazRodzaj enables the
    // alignment combo from it, so the combo stays disabled for opis_memo.
    static const std::vector<Rodzaj> kinds = {
        {"nazwisko", "Imię i nazwisko", true},
        {"strona1", "Pierwsza strona", true},
        {"oceny", "Druga strona - oceny", true},
        {"opis_memo", "Druga strona - pola opisowe", false},
    };
    return kinds;
}

TFormatTekstu::TFormatTekstu(const std::vector<TUczen *> &students, const TDokDokument &wzor,
    TList<TDokFormatWrapper> &overrides, std::int32_t assessment, QWidget *parent)
    : QDialog(parent), m_students(students), m_wzor(wzor), m_overrides(overrides), m_assessment(assessment)
{
    setWindowTitle(QStringLiteral("Format tekstu"));
    setAccessibleName(windowTitle());
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *rodzajLabel = new QLabel(QStringLiteral("Zmień format &tekstu:"), this);
    m_rodzaj = new QComboBox(this);
    m_rodzaj->setAccessibleName(QStringLiteral("Zmień format tekstu"));
    rodzajLabel->setBuddy(m_rodzaj);
    for (const Rodzaj &kind : Rodzaje()) {
        // Only kinds the template defines are offered; the item data keeps the format key read by
        // NazwaFormatu.
        if (wzor.formaty.Find(kind.format))
            m_rodzaj->addItem(QString::fromUtf8(kind.etykieta), QString::fromLatin1(kind.format));
    }
    // No kind is selected at first, and this runs before the connections. PokazRodzaj therefore
    // first runs when the user picks a kind, and until then Wlacz below keeps the settings
    // disabled.
    m_rodzaj->setCurrentIndex(-1);
    top->addWidget(rodzajLabel);
    top->addWidget(m_rodzaj, 1);
    layout->addLayout(top);

    m_ustawienia = new QGroupBox(QStringLiteral("Ustawienia"), this);
    auto *group = new QVBoxLayout(m_ustawienia);
    m_podglad = new QLabel(QStringLiteral("Podgląd formatu tekstu"), m_ustawienia);
    m_podglad->setObjectName(QStringLiteral("Podglad"));
    m_podglad->setMinimumSize(360, 70);
    m_podglad->setFrameShape(QFrame::StyledPanel);
    group->addWidget(m_podglad);
    auto *alignRow = new QHBoxLayout;
    m_wyrownanieLabel = new QLabel(QStringLiteral("Wy&równanie do"), m_ustawienia);
    m_wyrownanie = new QComboBox(m_ustawienia);
    m_wyrownanie->setAccessibleName(QStringLiteral("Wyrównanie do"));
    m_wyrownanie->addItems({QStringLiteral("lewej"), QStringLiteral("prawej"), QStringLiteral("środka")});
    m_wyrownanieLabel->setBuddy(m_wyrownanie);
    m_zmien = Button(QStringLiteral("Zmień &czcionkę"), m_ustawienia);
    m_zmien->setDefault(true);
    alignRow->addWidget(m_wyrownanieLabel);
    alignRow->addWidget(m_wyrownanie);
    alignRow->addStretch(1);
    alignRow->addWidget(m_zmien);
    group->addLayout(alignRow);
    m_kopiujWszystkim = Button(QStringLiteral("&Ustaw taki format tekstu wszystkim uczniom"), m_ustawienia);
    m_zlikwiduj = Button(QStringLiteral("Przywróć &domyślne ustawienia dla bieżącego ucznia"), m_ustawienia);
    m_zlikwidujWszystkim = Button(QStringLiteral("Przywróć domyślne ustawienia dla &wszystkich uczniów"), m_ustawienia);
    group->addWidget(m_kopiujWszystkim);
    group->addWidget(m_zlikwiduj);
    group->addWidget(m_zlikwidujWszystkim);
    layout->addWidget(m_ustawienia);

    auto *bottom = new QHBoxLayout;
    auto *zamknij = Button(QStringLiteral("Zamknij"), this);
    bottom->addStretch(1);
    bottom->addWidget(zamknij);
    layout->addLayout(bottom);

    Wlacz(false, false, false, false, false);
    m_podglad->setEnabled(false);

    connect(m_rodzaj, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { PokazRodzaj(); });
    // activated is emitted only for a user's choice, not for setCurrentIndex in PokazRodzaj, so
    // showing a kind never writes an override.
    connect(m_wyrownanie, qOverload<int>(&QComboBox::activated), this, &TFormatTekstu::ZmienWyrownanie);
    connect(m_zmien, &QPushButton::clicked, this, &TFormatTekstu::ZmienCzcionke);
    connect(m_zlikwiduj, &QPushButton::clicked, this, &TFormatTekstu::UsunDlaUcznia);
    connect(m_zlikwidujWszystkim, &QPushButton::clicked, this, &TFormatTekstu::UsunDlaWszystkich);
    connect(m_kopiujWszystkim, &QPushButton::clicked, this, &TFormatTekstu::KopiujDlaWszystkich);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);

    // Default font chooser: opens TextFontDialog on the given font and writes the choice back only
    // when it is accepted. A false result leaves the font untouched.
    m_wyborCzcionki = [this](QFont &font) {
        TextFontDialog dialog(font, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        font = dialog.chosenFont();
        return true;
    };
}

bool TFormatTekstu::Edytuj(const std::vector<TUczen *> &students, const TDokDokument &wzor,
    TList<TDokFormatWrapper> &overrides, std::int32_t assessment, QWidget *parent)
{
    TFormatTekstu dialog(students, wzor, overrides, assessment, parent);
    // The result of exec is not used. Changes are already written into the lists, and Zmieniono()
    // tells the caller whether any were made.
    dialog.exec();
    return dialog.Zmieniono();
}

std::string TFormatTekstu::NazwaFormatu() const
{
    // The format key stored as item data for the selected kind.
    return m_rodzaj->currentData().toString().toStdString();
}

void TFormatTekstu::Wlacz(bool zmien, bool zlikwiduj, bool kopiuj, bool zlikwidujWszystkim, bool wyrownanie)
{
    m_zmien->setEnabled(zmien);
    m_zlikwiduj->setEnabled(zlikwiduj);
    m_kopiujWszystkim->setEnabled(kopiuj);
    m_zlikwidujWszystkim->setEnabled(zlikwidujWszystkim);
    m_wyrownanie->setEnabled(wyrownanie);
    m_wyrownanieLabel->setEnabled(wyrownanie);
}

// An override for m_assessment wins over the template's format. Without either, the preview falls
// back to the dialog's font and all settings are disabled.
void TFormatTekstu::PokazRodzaj()
{
    const std::string name = NazwaFormatu();
    const TDokFormatWrapper *override = FindOverride(m_overrides, m_assessment, name);
    TDokFormat format;
    bool found = true;
    if (override) {
        format = FormatFromData(override->format);
    } else if (const TDokFormat *base = m_wzor.formaty.Find(name)) {
        format = *base;
    } else {
        found = false;
    }
    if (!found) {
        m_podglad->setFont(font());
        m_podglad->setEnabled(false);
        Wlacz(false, false, false, false, false);
        return;
    }
    bool alignable = false;
    for (const Rodzaj &kind : Rodzaje())
        if (name == kind.format)
            alignable = kind.wyrownanie;
    const bool students = !m_students.empty();
    m_podglad->setEnabled(true);
    m_podglad->setFont(format.Czcionka());
    m_podglad->setAlignment(AlignmentOf(format.just));
    // m_wypelnianie marks this programmatic index change so that ZmienWyrownanie ignores it.
    m_wypelnianie = true;
    m_wyrownanie->setCurrentIndex(ChoiceOf(format.just));
    m_wypelnianie = false;
    // Changing the font is always enabled. Removing for this student and copying need an existing
    // override, and copying also needs students. Removing for all needs only students, and
    // alignment depends on the kind.
    Wlacz(true, override != nullptr, override != nullptr && students, students, alignable);
}

void TFormatTekstu::ZmienCzcionke()
{
    // Starts from the preview's font, which is the format shown now. The chosen size is clamped as
    // in the font dialog, so a 90-point result is stored as 72.
    QFont font = m_podglad->font();
    if (!m_wyborCzcionki || !m_wyborCzcionki(font))
        return;
    const int size = font.pointSize() > 0 ? font.pointSize() : int(font.pointSizeF() + 0.5);
    font.setPointSize(std::clamp(size, MinFontSize, MaxFontSize));
    m_podglad->setFont(font);
    // The font is written into the override for this kind, found or created. After that, both the
    // remove and the copy buttons apply.
    TDokFormatWrapper &override = FindOrCreateOverride(m_overrides, m_assessment, NazwaFormatu(), m_wzor);
    SetFontOfData(override.format, font);
    m_zlikwiduj->setEnabled(true);
    m_kopiujWszystkim->setEnabled(!m_students.empty());
    m_zmieniono = true;
}

void TFormatTekstu::ZmienWyrownanie(int choice)
{
    // Ignores the index change made while filling the combo and any choice outside the three
    // items.
    if (m_wypelnianie || choice < 0 || choice > 2)
        return;
    m_podglad->setAlignment(AlignmentOf(AlignmentCodes[choice]));
    TDokFormatWrapper &override = FindOrCreateOverride(m_overrides, m_assessment, NazwaFormatu(), m_wzor);
    override.format.alignment = std::uint8_t(AlignmentCodes[choice]);
    m_zlikwiduj->setEnabled(true);
    m_kopiujWszystkim->setEnabled(!m_students.empty());
    m_zmieniono = true;
}

void TFormatTekstu::UsunDlaUcznia()
{
    // After removing, PokazRodzaj shows the format as it now stands and sets the buttons again.
    RemoveOverrides(m_overrides, m_assessment, NazwaFormatu());
    m_zmieniono = true;
    PokazRodzaj();
}

void TFormatTekstu::UsunDlaWszystkich()
{
    if (ShowMessage(QStringLiteral("Czy na pewno przywrócić wszystkim uczniom domyślny format tekstu?"),
            QStringLiteral("Pytanie"), MessageKind::Question, MessageButtons::YesNo, MessageResult::No)
        != MessageResult::Yes)
        return;
    // Acts on each student's own textFormats list, skipping null entries. The question defaults to
    // No.
    for (TUczen *student : m_students)
        if (student)
            RemoveOverrides(student->textFormats, m_assessment, NazwaFormatu());
    m_zmieniono = true;
    PokazRodzaj();
}

void TFormatTekstu::KopiujDlaWszystkich()
{
    if (ShowMessage(QStringLiteral("Czy na pewno ustawić format tekstu wszystkim uczniom?"), QStringLiteral("Pytanie"),
            MessageKind::Question, MessageButtons::YesNo, MessageResult::No)
        != MessageResult::Yes)
        return;
    // Clamping turns an unset index (-1) into the left choice, so the value is always a valid
    // index into AlignmentCodes.
    const int choice = std::clamp(m_wyrownanie->currentIndex(), 0, 2);
    for (TUczen *student : m_students) {
        if (!student)
            continue;
        TDokFormatWrapper &override = FindOrCreateOverride(student->textFormats, m_assessment, NazwaFormatu(), m_wzor);
        // Every student gets the preview's font and the combo's alignment, in an override found or
        // created for this kind.
        SetFontOfData(override.format, m_podglad->font());
        override.format.alignment = std::uint8_t(AlignmentCodes[choice]);
    }
    m_zmieniono = true;
}

} // namespace werdana
