/*
 * Student personal-data dialog. Construction builds a top part and five tab pages, recording each
 * field's control in m_controls at its PersonalField index. showEntry loads a StudentEntry into
 * these controls and entry reads them back. OK and "Dodaj kolejnego ucznia" both run confirm,
 * which checks the entry, settles PESEL disagreements by questions and remembers the places;
 * finish then writes the entry into the student and closes with the result. The last confirmed
 * birth date is kept in a function-local static shared by every dialog of the run.
 */
#include "mainwindow/students/StudentDataForm.h"

#include "mainwindow/students/BirthDateField.h"

#include "mainwindow/students/DeclensionForm.h"
#include "mainwindow/students/EnterMovesOn.h"
#include "mainwindow/students/models/PeselFacts.h"
#include "mainwindow/students/models/RememberedPlaces.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/TConfig.h"
#include "widgets/DialogHelpers.h"
#include "widgets/LetterList.h"

#include "widgets/SpellCheckedLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace werdana {

namespace {

QDate &lastBirthDate()
{
    // Initialized to today's date on first use; the value then lasts for the whole run.
    static QDate date = QDate::currentDate();
    return date;
}

QLabel *labelFor(QWidget *control, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(control);
    // An accessible name set earlier is kept; otherwise the caption is passed through
    // WithoutMnemonic with every ':' removed.
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(WithoutMnemonic(text).remove(QLatin1Char(':')));
    return label;
}

} // namespace

TDaneUczniaWDN::TDaneUczniaWDN(TUczen &student, bool addMode, const TWerdana &group, QWidget *parent)
    : QDialog(parent), m_student(student), m_addMode(addMode), m_group(group)
{
    setObjectName(QStringLiteral("TDaneUczniaWDN"));
    setWindowTitle(QStringLiteral("Dane ucznia"));
    setSizeGripEnabled(true);
    setMinimumSize(368, 430);
    buildControls();

    // Opening: the picker starts at the last birth date entered; the stored
    // date replaces it when there is one.
    m_birthDate->setDate(LastBirthDate());
    showEntry(StudentEntry::FromStudent(student));
    // The flag records that the teacher typed or picked a date, and fillFromPesel then leaves the
    // date alone.
    connect(m_birthDate, &BirthDateField::dateEdited, this, [this] { m_birthDateTouched = true; });

    // The add-another button appears only when adding.
    m_addAnother->setVisible(addMode);
    showDataProtection();
}

TDaneUczniaWDN::~TDaneUczniaWDN()
{
    // Hiding the dialog as it goes takes the focus from a field, whose
    // signals would call back into this half-destroyed window.
    for (QWidget *field : findChildren<QWidget *>())
        field->disconnect(this);
}

TDaneUczniaWDN::Result TDaneUczniaWDN::Run(
    QWidget *parent, TUczen &student, bool addMode, const TWerdana &group, bool *nameFormsChanged)
{
    TDaneUczniaWDN dialog(student, addMode, group, parent);
    // exec returns the int passed to done. Any value other than the two confirm results, including
    // the one from reject, becomes Cancelled.
    const int result = dialog.exec();
    // The flag is reported even after a cancel, because the declension dialog writes into the
    // student at once.
    if (nameFormsChanged)
        *nameFormsChanged = dialog.nameFormsChanged();
    return result == ConfirmedAddAnother ? ConfirmedAddAnother : result == Confirmed ? Confirmed : Cancelled;
}

QDate TDaneUczniaWDN::LastBirthDate()
{
    return lastBirthDate();
}

void TDaneUczniaWDN::SetLastBirthDate(const QDate &date)
{
    // An invalid date, from an empty or unfinished field, keeps the previous value.
    if (date.isValid())
        lastBirthDate() = date;
}

// --- Building ------------------------------------------------------------------

QLineEdit *TDaneUczniaWDN::makeEdit(PersonalField field, const QString &name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    // Every PersonalField slot has to be filled by makeEdit, makePlaceBox or by hand, because
    // showEntry and entry visit all PersonalDataCount slots.
    m_controls[std::size_t(field)] = edit;
    return edit;
}

QComboBox *TDaneUczniaWDN::makePlaceBox(PersonalField field, const QString &name, const QString &section)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->setEditable(true);
    // With NoInsert, Enter does not add typed text to the list; the list grows only through
    // RememberPlace when the dialog is confirmed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(RememberedPlaces(MainConfig(), section));
    // With no item chosen and an empty edit text, a new student starts with a blank place instead
    // of the first remembered one.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    // The box is watched for FocusOut, which capitalizes the place whenever it is left.
    box->installEventFilter(this);
    m_controls[std::size_t(field)] = box;
    return box;
}

void TDaneUczniaWDN::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopPart());
    buildTabs();
    layout->addWidget(m_tabs, 1);

    m_annotation = new QCheckBox(QStringLiteral("Adnotac&ja na świadectwie o lekkim upośledzeniu umysłowym"), this);
    m_annotation->setObjectName(QStringLiteral("Adnotacja"));
    m_annotation->setAccessibleName(WithoutMnemonic(m_annotation->text()));
    layout->addWidget(m_annotation);

    m_declension = new QPushButton(QStringLiteral("Prz&ypadki"), this);
    m_declension->setObjectName(QStringLiteral("Przypadki"));
    m_declension->setToolTip(QStringLiteral("Odmiana imienia ucznia przez przypadki"));
    // Only OK is the default button; the other buttons do not take Enter for themselves.
    m_declension->setAutoDefault(false);
    connect(m_declension, &QPushButton::clicked, this, &TDaneUczniaWDN::editDeclension);

    m_lettersButton = CreateLettersButton(this);
    connect(m_lettersButton, &QToolButton::clicked, this, &TDaneUczniaWDN::toggleLetters);

    m_addAnother = new QPushButton(QStringLiteral("Dodaj &kolejnego ucznia"), this);
    m_addAnother->setObjectName(QStringLiteral("DodajKolejnego"));
    m_addAnother->setAutoDefault(false);
    connect(m_addAnother, &QPushButton::clicked, this, [this] {
        // This runs the same checks as OK but closes with ConfirmedAddAnother, which addStudent
        // treats as a request for another student.
        if (confirm())
            finish(ConfirmedAddAnother);
    });
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_ok->setToolTip(QStringLiteral("Zapisuje dane ucznia (Ctrl+Enter)"));
    connect(m_ok, &QPushButton::clicked, this, &TDaneUczniaWDN::accept);
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancel->setObjectName(QStringLiteral("Anuluj"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &TDaneUczniaWDN::reject);
    for (QPushButton *b : {m_declension, m_addAnother, m_ok, m_cancel})
        b->setAccessibleName(WithoutMnemonic(b->text()));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_declension);
    buttons->addWidget(m_lettersButton);
    buttons->addStretch(1);
    buttons->addWidget(m_addAnother);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    m_letters = CreateLetterList(this, &m_letterTarget);

    // Creation: digits only where the numbers allow nothing else.
    DigitsOnly(static_cast<QLineEdit *>(fieldControl(PdNrWDzienniku)));
    DigitsOnly(static_cast<QLineEdit *>(fieldControl(PdNrLokalu)));
    DigitsOnly(static_cast<QLineEdit *>(fieldControl(PdPesel)));
    // A PESEL number has eleven digits, so the length limit together with DigitsOnly admits
    // nothing longer.
    static_cast<QLineEdit *>(fieldControl(PdPesel))->setMaxLength(11);
    // These name and street fields are capitalized once, the first time the focus leaves them.
    for (PersonalField f : {PdImie, PdDrugieImie, PdNazwisko, PdUlica, PdImieOjca, PdImieMatki}) {
        fieldControl(f)->installEventFilter(this);
        m_capitalizeOnce.insert(fieldControl(f));
    }
    // editingFinished fires on Enter or when the field is left, which is when the sex and date are
    // taken from the number.
    connect(static_cast<QLineEdit *>(fieldControl(PdPesel)), &QLineEdit::editingFinished, this,
        &TDaneUczniaWDN::fillFromPesel);

    // Enter walks the fields: the top part, then each tab in turn.
    m_enter = new EnterMovesOn(this, m_tabs, m_ok);
    // The data-entry date and the user name are not listed, so Enter never stops on them; from the
    // last tab only the data source is reached.
    m_enter->setFields({fieldControl(PdNazwisko), fieldControl(PdImie), fieldControl(PdDrugieImie), m_sex,
        m_birthDate, fieldControl(PdMiejsceUrodzenia), m_voivodeship, fieldControl(PdNrEwidencyjny),
        fieldControl(PdNrWDzienniku), fieldControl(PdUlica), fieldControl(PdNrDomu), fieldControl(PdNrLokalu),
        fieldControl(PdMiejscowosc), fieldControl(PdKodPocztowy), fieldControl(PdTelefon),
        fieldControl(PdTelefon2), fieldControl(PdImieOjca), fieldControl(PdImieMatki), fieldControl(PdPesel),
        fieldControl(PdNrPolisy), fieldControl(PdNrLegitymacji), fieldControl(PdPoradnia),
        fieldControl(PdZrodloDanych)});
}

QWidget *TDaneUczniaWDN::buildTopPart()
{
    auto *top = new QWidget(this);
    auto *grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);

    QLineEdit *surname = makeEdit(PdNazwisko, QStringLiteral("Nazwisko"));
    QLineEdit *firstName = makeEdit(PdImie, QStringLiteral("Imie"));
    QLineEdit *secondName = makeEdit(PdDrugieImie, QStringLiteral("DrugieImie"));
    grid->addWidget(labelFor(surname, QStringLiteral("&Nazwisko"), top), 0, 0);
    grid->addWidget(surname, 0, 1, 1, 3);
    grid->addWidget(labelFor(firstName, QStringLiteral("&Imię"), top), 1, 0);
    grid->addWidget(firstName, 1, 1, 1, 3);
    grid->addWidget(labelFor(secondName, QStringLiteral("Dru&gie imię"), top), 2, 0);
    grid->addWidget(secondName, 2, 1, 1, 3);

    m_sex = new QComboBox(top);
    m_sex->setObjectName(QStringLiteral("Plec"));
    // The index doubles as the sex value, so item 0 must stay female and item 1 male: showEntry
    // sets the index from entry.sex, and entry reads it back as out.sex.
    m_sex->addItems({SexText(SexFemale), SexText(SexMale)});
    m_sex->setItemData(0, QStringLiteral("K (kobieta)"), Qt::AccessibleTextRole);
    m_sex->setItemData(1, QStringLiteral("M (mężczyzna)"), Qt::AccessibleTextRole);
    // Index -1 means no sex has been chosen yet; focusFirstEmptyRequired and fillFromPesel test
    // for it.
    m_sex->setCurrentIndex(-1);
    m_sex->setMinimumContentsLength(3);
    m_birthDate = new BirthDateField(top);
    m_birthDate->setObjectName(QStringLiteral("DataUrodzenia"));
    // The birth date is not built by makeEdit, so its slot is filled here by hand.
    m_controls[std::size_t(PdDataUrodzenia)] = m_birthDate;
    // Captions of our own take only keys no caption of the dialog uses
    // ("Płeć" has none left: P is "Nr &polisy"'s).
    grid->addWidget(labelFor(m_sex, QStringLiteral("Płeć"), top), 3, 0);
    grid->addWidget(m_sex, 3, 1);
    auto *dateLabel = labelFor(m_birthDate, QStringLiteral("Data urod&zenia"), top);
    dateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(dateLabel, 3, 2);
    grid->addWidget(m_birthDate, 3, 3);

    QComboBox *birthplace =
        makePlaceBox(PdMiejsceUrodzenia, QStringLiteral("MiejsceUrodzenia"), QString::fromUtf8(BirthplacesSection));
    grid->addWidget(labelFor(birthplace, QStringLiteral("Urodzon(y/a) w(e)"), top), 4, 0);
    grid->addWidget(birthplace, 4, 1, 1, 3);

    m_voivodeship = new QComboBox(top);
    m_voivodeship->setObjectName(QStringLiteral("Wojewodztwo"));
    QStringList voivodeships;
    FillVoivodeships(voivodeships);
    m_voivodeship->addItems(voivodeships);
    m_voivodeship->setMaxVisibleItems(17);
    grid->addWidget(labelFor(m_voivodeship, QStringLiteral("&Województwo"), top), 5, 0);
    grid->addWidget(m_voivodeship, 5, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return top;
}

void TDaneUczniaWDN::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("Zakladki"));
    m_tabs->setAccessibleName(QStringLiteral("Dane ucznia"));
    // Every tab caption whole: the tab bar asks for the width of all of
    // them instead of eliding the last behind scroll arrows.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);

    auto formPage = [this](const QString &title, const QString &name,
                        std::initializer_list<std::pair<QWidget *, QString>> rows) {
        auto *page = new QWidget(m_tabs);
        page->setObjectName(name);
        auto *form = new QFormLayout(page);
        for (const auto &[control, label] : rows) {
            // Reparenting to the page lets the ancestry checks of tabOf, focusField and
            // EnterMovesOn find the control on its tab.
            control->setParent(page);
            form->addRow(labelFor(control, label, page), control);
        }
        m_tabs->addTab(page, title);
        return page;
    };

    formPage(QStringLiteral("Ewiden&cja"), QStringLiteral("Ewidencja"),
        {{makeEdit(PdNrEwidencyjny, QStringLiteral("NrEwidencyjny")), QStringLiteral("Nr &ewidencyjny")},
            {makeEdit(PdNrWDzienniku, QStringLiteral("NrDziennika")), QStringLiteral("Nr &dziennika")}});

    // Address: the house and flat numbers share a line.
    auto *address = new QWidget(m_tabs);
    address->setObjectName(QStringLiteral("Adres"));
    auto *grid = new QGridLayout(address);
    QLineEdit *street = makeEdit(PdUlica, QStringLiteral("Ulica"));
    QLineEdit *house = makeEdit(PdNrDomu, QStringLiteral("NrDomu"));
    QLineEdit *flat = makeEdit(PdNrLokalu, QStringLiteral("NrLokalu"));
    QComboBox *town = makePlaceBox(PdMiejscowosc, QStringLiteral("Miejscowosc"), QString::fromUtf8(ResidencesSection));
    QLineEdit *code = makeEdit(PdKodPocztowy, QStringLiteral("KodPocztowy"));
    // Two digits, a dash and three digits, with blanks shown as '_'; an empty code then reads back
    // as "-", which entry clears.
    code->setInputMask(QStringLiteral("99-999;_"));
    code->setMaximumWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("00-0000")) + 16);
    house->setMaximumWidth(house->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    flat->setMaximumWidth(house->maximumWidth());
    for (QWidget *w : std::initializer_list<QWidget *>{street, house, flat, town, code})
        w->setParent(address);
    grid->addWidget(labelFor(street, QStringLiteral("&Ulica"), address), 0, 0);
    grid->addWidget(street, 0, 1, 1, 3);
    grid->addWidget(labelFor(house, QStringLiteral("Nr &domu"), address), 1, 0);
    grid->addWidget(house, 1, 1);
    auto *flatLabel = labelFor(flat, QStringLiteral("Nr &lok."), address);
    flatLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    flat->setAccessibleName(QStringLiteral("Nr lokalu"));
    grid->addWidget(flatLabel, 1, 2);
    grid->addWidget(flat, 1, 3);
    grid->addWidget(labelFor(town, QStringLiteral("Miejscowość"), address), 2, 0);
    grid->addWidget(town, 2, 1, 1, 3);
    code->setAccessibleName(QStringLiteral("Kod pocztowy"));
    grid->addWidget(labelFor(code, QStringLiteral("KOD"), address), 3, 0);
    grid->addWidget(code, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    m_tabs->addTab(address, QStringLiteral("&Adres"));

    formPage(QStringLiteral("Dane &rodziców"), QStringLiteral("DaneRodzicow"),
        {{makeEdit(PdTelefon, QStringLiteral("Telefon")), QStringLiteral("Tele&fon")},
            {makeEdit(PdTelefon2, QStringLiteral("Telefon2")), QStringLiteral("T&elefon 2")},
            {makeEdit(PdImieOjca, QStringLiteral("ImieOjca")), QStringLiteral("Imię &ojca")},
            {makeEdit(PdImieMatki, QStringLiteral("ImieMatki")), QStringLiteral("Imię &matki")}});

    formPage(QStringLiteral("Dane doda&tkowe"), QStringLiteral("DaneDodatkowe"),
        {{makeEdit(PdPesel, QStringLiteral("Pesel")), QStringLiteral("PE&SEL")},
            {makeEdit(PdNrPolisy, QStringLiteral("NrPolisy")), QStringLiteral("Nr &polisy")},
            {makeEdit(PdNrLegitymacji, QStringLiteral("NrLegitymacji")), QStringLiteral("Nr &legitymacji")},
            {makeEdit(PdPoradnia, QStringLiteral("Poradnia")), QStringLiteral("P&oradnia")}});

    QLineEdit *entered = makeEdit(PdDataWprowadzenia, QStringLiteral("DataWpisu"));
    QLineEdit *enteredBy = makeEdit(PdIdentyfikatorUzytkownika, QStringLiteral("OsobaWprowadzajaca"));
    // Read-only fields are filled by the program, and EnterMovesOn skips them.
    entered->setReadOnly(true);
    enteredBy->setReadOnly(true);
    m_dataProtectionTab = formPage(QStringLiteral("Ochrona danych"), QStringLiteral("OchronaDanych"),
        {{entered, QStringLiteral("&Data wpisu:")}, {enteredBy, QStringLiteral("&Osoba wprowadzająca dane:")},
            {makeEdit(PdZrodloDanych, QStringLiteral("ZrodloDanych")), QStringLiteral("Źródło danych osobowych:")}});
    // The fields of free text: the counselling centre and the source of the
    // data. Names, places, the street, dates, numbers and codes are not checked.
    for (PersonalField field : {PdPoradnia, PdZrodloDanych})
        EnableSpellChecking(static_cast<QLineEdit *>(fieldControl(field)));
}

// --- Opening -----------------------------------------------------------------------

void TDaneUczniaWDN::showEntry(const StudentEntry &entry)
{
    for (int f = 0; f < PersonalDataCount; ++f) {
        const QString &text = entry.fields[std::size_t(f)];
        QWidget *control = m_controls[std::size_t(f)];
        // BirthDateField is itself a QLineEdit, so it has to be tested before the plain edit
        // branch.
        if (auto *date = qobject_cast<BirthDateField *>(control)) {
            if (!text.isEmpty()) {
                try {
                    date->setDate(TextToDate(text));
                } catch (const std::invalid_argument &) {
                    // A damaged stored date is shown as it is, for the
                    // teacher to mend; it is never swapped for another day.
                    date->setText(text);
                }
            }
        } else if (auto *box = qobject_cast<QComboBox *>(control)) {
            box->setEditText(text);
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            // An empty stored code leaves the masked edit as it was built.
            if (f != PdKodPocztowy || !text.isEmpty())
                edit->setText(text);
        }
    }
    // Any stored value other than the two sexes shows as no selection.
    m_sex->setCurrentIndex(entry.sex == SexFemale || entry.sex == SexMale ? entry.sex : -1);
    m_voivodeship->setCurrentIndex(entry.voivodeship);
    m_annotation->setChecked(entry.annotation);
}

void TDaneUczniaWDN::showDataProtection()
{
    auto *entered = static_cast<QLineEdit *>(fieldControl(PdDataWprowadzenia));
    if (m_addMode) {
        // Adding stamps the time, the Windows user and a default data source. The clock refreshes
        // the time every second until finish stops it, so the stored time is within a second of
        // confirmation.
        entered->setText(NowText());
        static_cast<QLineEdit *>(fieldControl(PdIdentyfikatorUzytkownika))->setText(WindowsUserName());
        static_cast<QLineEdit *>(fieldControl(PdZrodloDanych))->setText(QStringLiteral("od osoby, której dane dotyczą"));
        m_entryClock = new QTimer(this);
        m_entryClock->setInterval(1000);
        connect(m_entryClock, &QTimer::timeout, this, [entered] { entered->setText(NowText()); });
        m_entryClock->start();
        return;
    }
    // When editing, the data-protection tab is shown only if at least one of its three fields
    // holds stored text.
    const bool any = !m_student.pd(PdDataWprowadzenia).empty() || !m_student.pd(PdIdentyfikatorUzytkownika).empty() ||
        !m_student.pd(PdZrodloDanych).empty();
    m_tabs->setTabVisible(m_tabs->indexOf(m_dataProtectionTab), any);
}

void TDaneUczniaWDN::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored; only the dialog's own show moves the focus.
    if (!event->spontaneous())
        focusFirstEmptyRequired();
}

void TDaneUczniaWDN::focusFirstEmptyRequired()
{
    // The checks go surname, first name, sex, birthplace; the first empty one gets the focus. An
    // empty surname, or all four filled, leaves the focus on the surname.
    const StudentEntry now = entry();
    QWidget *target = fieldControl(PdNazwisko);
    if (!now.field(PdNazwisko).isEmpty()) {
        if (now.field(PdImie).isEmpty())
            target = fieldControl(PdImie);
        else if (now.sex < 0)
            target = m_sex;
        else if (now.field(PdMiejsceUrodzenia).isEmpty())
            target = fieldControl(PdMiejsceUrodzenia);
    }
    target->setFocus(Qt::OtherFocusReason);
}

// --- Editing aids --------------------------------------------------------------------

bool TDaneUczniaWDN::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Losing focus to another window or to a pop-up, such as a combo list, does not count as
        // leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (auto *box = qobject_cast<QComboBox *>(watched)) {
                // Combo boxes are capitalized on every exit; the listed line edits only on the
                // first, so a later deliberate lower case survives.
                CapitalizeFirst(box);
            } else if (m_capitalizeOnce.contains(watched) && !m_leftOnce.contains(watched)) {
                m_leftOnce.insert(watched);
                CapitalizeFirst(static_cast<QLineEdit *>(watched));
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TDaneUczniaWDN::toggleLetters()
{
    if (m_letters->isVisible()) {
        HideLetters(this, m_letters, m_letterTarget);
        return;
    }
    m_letters->placeNear(m_lettersButton);
    m_letterTarget = ShowLetters(this, m_letters);
}

void TDaneUczniaWDN::editDeclension()
{
    const QString firstName = static_cast<QLineEdit *>(fieldControl(PdImie))->text();
    // The first name as typed now becomes the nominative suggestion; on OK the declension dialog
    // has already replaced the student's forms.
    if (TPrzypadkiForm::Run(this, m_student, firstName))
        m_nameFormsChanged = true;
}

void TDaneUczniaWDN::fillFromPesel()
{
    const QString pesel = static_cast<QLineEdit *>(fieldControl(PdPesel))->text();
    // Nothing is filled from a number that fails CheckPesel.
    if (!CheckPesel(pesel))
        return;
    // A sex already chosen is kept.
    if (m_sex->currentIndex() < 0)
        m_sex->setCurrentIndex(PeselSex(pesel));
    // Only a date nobody chose yet is taken from the number.
    const QDate date = PeselBirthDate(pesel);
    // The date is taken only if the teacher has not touched the field and the student has no
    // stored date; the blocker silences the field's signals while the date is set.
    if (date.isValid() && !m_birthDateTouched && m_student.pd(PdDataUrodzenia).empty()) {
        const QSignalBlocker blocker(m_birthDate);
        m_birthDate->setDate(date);
    }
}

// --- Confirming -------------------------------------------------------------------------

StudentEntry TDaneUczniaWDN::entry() const
{
    StudentEntry out;
    for (int f = 0; f < PersonalDataCount; ++f) {
        QWidget *control = m_controls[std::size_t(f)];
        QString &text = out.fields[std::size_t(f)];
        if (auto *date = qobject_cast<BirthDateField *>(control)) {
            // A date typed in part or wrongly goes on as typed, for the
            // checks to refuse; it never turns into some other day.
            const TypedDate typed = date->typed();
            // A whole date is stored in DateToText form; any other text is kept as typed, trimmed
            // of surrounding spaces.
            text = typed.state == TypedDate::State::Valid ? DateToText(typed.date) : date->text().trimmed();
        }
        else if (auto *box = qobject_cast<QComboBox *>(control))
            text = box->currentText();
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            text = edit->text();
    }
    // An untouched postal code edit holds just its separator.
    if (out.field(PdKodPocztowy) == QLatin1String("-"))
        out.field(PdKodPocztowy).clear();
    out.sex = m_sex->currentIndex();
    // No selected voivodeship is stored as index 0.
    out.voivodeship = qMax(0, m_voivodeship->currentIndex());
    out.annotation = m_annotation->isChecked();
    return out;
}

// Returns -1 for a field outside the tabs, such as those of the top part.
int TDaneUczniaWDN::tabOf(PersonalField field) const
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->widget(i)->isAncestorOf(fieldControl(field)))
            return i;
    return -1;
}

void TDaneUczniaWDN::focusField(QWidget *control)
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->widget(i)->isAncestorOf(control)) {
            // A hidden tab, such as the data-protection tab, is shown first so that the focused
            // field can be seen.
            m_tabs->setTabVisible(i, true);
            m_tabs->setCurrentIndex(i);
        }
    }
    control->setFocus(Qt::OtherFocusReason);
}

bool TDaneUczniaWDN::confirm()
{
    const StudentEntry now = entry();
    const bool checkPesel = Cfg().sprawdzajPesel;
    if (const StudentProblem problem = CheckStudentEntry(now, m_group, &m_student, checkPesel)) {
        // A missing sex focuses the sex combo, which has no PersonalField slot; any other problem
        // focuses its field's control.
        focusField(problem.kind == StudentProblem::MissingSex ? m_sex : fieldControl(problem.field));
        ShowMessage(problem.text, problem.caption, problem.icon);
        return false;
    }
    // Each mismatch is a Yes/No/Cancel question: Yes takes the value from the number, No keeps the
    // typed one, and Cancel ends confirm with focus on the control concerned.
    for (const PeselMismatch &mismatch : PeselMismatches(now, checkPesel)) {
        QWidget *control = mismatch.kind == PeselMismatch::BirthDate ? static_cast<QWidget *>(m_birthDate) : m_sex;
        switch (ShowMessage(mismatch.question, QStringLiteral("Pytanie"), MessageKind::Question,
            MessageButtons::YesNoCancel, MessageResult::Yes)) {
        case MessageResult::Yes:
            if (mismatch.kind == PeselMismatch::BirthDate)
                m_birthDate->setDate(mismatch.birthDate);
            else
                m_sex->setCurrentIndex(mismatch.sex);
            break;
        case MessageResult::No:
            break;
        default:
            focusField(control);
            return false;
        }
    }

    auto *birthplace = static_cast<QComboBox *>(fieldControl(PdMiejsceUrodzenia));
    auto *town = static_cast<QComboBox *>(fieldControl(PdMiejscowosc));
    // Places are capitalized before they are remembered, so the stored lists hold them
    // capitalized.
    CapitalizeFirst(birthplace);
    CapitalizeFirst(town);
    RememberPlace(MainConfig(), QString::fromUtf8(BirthplacesSection), birthplace->currentText());
    RememberPlace(MainConfig(), QString::fromUtf8(ResidencesSection), town->currentText());
    return true;
}

void TDaneUczniaWDN::accept()
{
    if (confirm())
        finish(Confirmed);
}

void TDaneUczniaWDN::finish(Result result)
{
    if (m_entryClock)
        m_entryClock->stop();
    // The birth date is saved for the next dialog; an unfinished date keeps the previous one.
    SetLastBirthDate(m_birthDate->date());
    // The entry is read again here rather than reused from confirm, because Yes answers there may
    // have changed the sex or the date.
    entry().writeTo(m_student);
    // done ends exec with Confirmed or ConfirmedAddAnother, which Run maps back to its Result.
    done(result);
}

} // namespace werdana
