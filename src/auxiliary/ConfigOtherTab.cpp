/*
 * Builds the tab of one check box per Option from a static table of object names, labels and
 * optional tool tips. settingsOf returns pointers to the matching settings in the same order, so
 * load and apply walk both arrays side by side; the table, settingsOf and the enum must keep one
 * order. The printer option goes into a nested "Zaawansowane" group and warns when ticked by the
 * user while the settings in force still have it off. Every toggle emits edited.
 */
#include "ConfigOtherTab.h"

#include "core/Config.h"
#include "core/Messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace werdana {

namespace {

// One row of Options: an ASCII object name, a UTF-16 label with an '&' mnemonic, and a tool tip or
// nullptr for none.
struct OptionText
{
    const char *name;
    const char16_t *text;
    const char16_t *hint;
};

// Rows are in Option order; the array bound ties their count to OptionCount.
constexpr OptionText Options[ConfigOtherTab::OptionCount] = {
    {"I_AutoUpdate", u"Przy każdym uruchomieniu sprawdzaj, czy są dostępne a&ktualizacje", nullptr},
    {"I_PokazujGilosz", u"Pokazuj tło &gilosza na podglądzie świadectwa", nullptr},
    {"I_SprawdzajPESEL", u"Sprawdzaj poprawność numeru &PESEL", nullptr},
    {"I_PoradaDnia", u"Pokaż p&oradę dnia po uruchomieniu programu", nullptr},
    {"I_KopiujSchemat", u"Instaluj domyślny schemat oceniania w &Moich dokumentach", nullptr},
    {"I_SeriaImieNazwisko", u"Nanoś nazwiska uczniów na a&rkusze ocen drukowane seryjnie",
        u"Drukuje imiona i nazwiska uczniów poza obrębem arkusza ocen"},
    {"I_AutoUchwalaArk", u"Synchronizuj datę &uchwały rady pedagogicznej na arkuszu ocen",
        u"Automatycznie zmienia datę uchwały rady pedagogicznej na arkuszu ocen po zmianie na świadectwie"},
    {"I_NiePytajOSchemat", u"Automatycznie &wybieraj plik schematu oceniania",
        u"Wyłącz tę opcję, jeśli przy tworzeniu nowych ocen chcesz używać niestandardowych plików schematu "
        u"oceniania"},
    {"I_SprawdzajPisownie", u"Sprawd&zaj pisownię",
        u"Podkreśla nieznane słowa w polach, w których wpisuje się tekst, i proponuje poprawki"},
    {"I_NieUstawiajPap",
        u"&Nie ustawiaj parametrów drukarki - sam(a) będę ustawiać przed każdym wydrukiem rozmiar papieru, "
        u"orientację i dupleks (NIEZALECANE!)",
        nullptr},
};

// The settings behind the boxes, in the order of Option.
template <class Settings> auto settingsOf(Settings &s)
{
    // Deduces from the argument: a const ConfigVariables yields pointers to const fields for load,
    // a non-const one writable pointers for apply.
    return std::array {&s.autoUpdate, &s.pokazujGilosz, &s.sprawdzajPesel, &s.poradaDnia, &s.instalujDomyslnySchemat,
        &s.idUczniowNaSeriachArkuszy, &s.automatycznaDataUchwaly, &s.niePytajOSchemat, &s.sprawdzajPisownie,
        &s.nieUstawiajPapieru};
}

} // namespace

ConfigOtherTab::ConfigOtherTab(const ConfigVariables &settings, QWidget *parent)
    : ConfigTab(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("Inne"));
    auto *box = new QGroupBox(QStringLiteral("Inne"), this);
    box->setAccessibleName(box->title());
    auto *boxLayout = new QVBoxLayout(box);
    auto *advanced = new QGroupBox(QStringLiteral("Zaawansowane"), box);
    advanced->setAccessibleName(advanced->title());
    auto *advancedLayout = new QVBoxLayout(advanced);
    for (int i = 0; i < OptionCount; ++i) {
        const OptionText &o = Options[i];
        // Only DoNotSetPaper goes into the advanced group; every other box goes into the main one.
        QWidget *owner = i == DoNotSetPaper ? advanced : box;
        auto *check = new QCheckBox(QString::fromUtf16(o.text), owner);
        check->setObjectName(QLatin1String(o.name));
        // The accessible name drops the mnemonic marker, e.g. "Sprawd&zaj pisownię" becomes
        // "Sprawdzaj pisownię".
        check->setAccessibleName(QString::fromUtf16(o.text).remove(QLatin1Char('&')));
        if (o.hint)
            check->setToolTip(QString::fromUtf16(o.hint));
        connect(check, &QCheckBox::toggled, this, &ConfigTab::edited);
        (i == DoNotSetPaper ? advancedLayout : boxLayout)->addWidget(check);
        // The index into m_boxes equals the Option value, which option() relies on.
        m_boxes[std::size_t(i)] = check;
    }
    // The long text of the last option wraps in no check box; keep it whole.
    m_boxes[DoNotSetPaper]->setText(m_boxes[DoNotSetPaper]->text().replace(
        QStringLiteral("- sam(a)"), QStringLiteral("-\nsam(a)")));
    // Added after the loop so the advanced group sits below all the other boxes.
    boxLayout->addWidget(advanced);
    // clicked, not toggled, fires only on user action, so setChecked in load never raises the
    // warning.
    connect(m_boxes[DoNotSetPaper], &QCheckBox::clicked, this, [this](bool ticked) {
        // m_settings refers to the settings in force, so the warning appears only when going from
        // off to on; unticking, or ticking while the setting is already on, stays silent.
        if (ticked && !m_settings.nieUstawiajPapieru)
            ShowMessage(QStringLiteral("Przed każdym wydrukiem konieczne będzie otwarcie okna właściwości drukarki i "
                                       "ustawienie rozmiaru papieru, jego orientacji, parametrów dupleksu oraz "
                                       "innych ustawień."),
                QStringLiteral("Ostrzeżenie"), MessageKind::Warning);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch(1);
}

void ConfigOtherTab::load(const ConfigVariables &settings)
{
    const auto values = settingsOf(settings);
    // Box i shows the setting at index i of settingsOf, relying on the shared order.
    for (int i = 0; i < OptionCount; ++i)
        m_boxes[std::size_t(i)]->setChecked(*values[std::size_t(i)]);
}

void ConfigOtherTab::apply(ConfigVariables &settings) const
{
    const auto values = settingsOf(settings);
    // Fails the build unless settingsOf lists exactly OptionCount settings.
    static_assert(std::tuple_size_v<std::remove_const_t<decltype(values)>> == OptionCount);
    for (int i = 0; i < OptionCount; ++i)
        *values[std::size_t(i)] = m_boxes[std::size_t(i)]->isChecked();
}

} // namespace werdana
