/*
 * Builds the school data tab: six line edits described by a static table plus a voivodeship list,
 * in a grid mirroring the certificate heading. Positions 0 to 5 of daneSzkoly map to the edits in
 * table order, and position 6 holds the voivodeship's text. Each edit or list change emits edited.
 * The two copy buttons only emit signals, and setCopyEnabled enables each one separately.
 */
#include "ConfigSchoolTab.h"

#include "core/Config.h"
#include "core/Support.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

// One row of SchoolEdits: object name, accessible name and placeholder example.
struct SchoolEdit
{
    const char *objectName;
    const char16_t *accessibleName;
    const char16_t *example;
};

// In the order of the section "Dane szkoły".
constexpr SchoolEdit SchoolEdits[6] = {
    {"Edit7", u"Tekst przed słowami Szkoły Podstawowej", u"np. Publicznej"},
    {"Edit10", u"Tekst po słowach Szkoły Podstawowej", u"np. z Oddziałami Integracyjnymi"},
    {"Edit13", u"Numer szkoły", u"np. 5"},
    {"Edit11", u"Imię szkoły, pierwsza linijka", u"np. Marii Konopnickiej"},
    {"Edit8", u"Imię szkoły, druga linijka", u"dalszy ciąg imienia szkoły"},
    {"Edit12", u"Miejscowość szkoły", u"np. Krakowie"},
};

} // namespace

ConfigSchoolTab::ConfigSchoolTab(QWidget *parent) : ConfigTab(parent)
{
    setObjectName(QStringLiteral("Dane"));
    auto *box = new QGroupBox(QStringLiteral("Dane na świadectwach"), this);
    box->setAccessibleName(box->title());
    // The loop index is at once the table row, the m_edits slot and the position in daneSzkoly.
    for (int i = 0; i < 6; ++i) {
        auto *edit = new QLineEdit(box);
        edit->setObjectName(QLatin1String(SchoolEdits[i].objectName));
        edit->setAccessibleName(QString::fromUtf16(SchoolEdits[i].accessibleName));
        edit->setPlaceholderText(QString::fromUtf16(SchoolEdits[i].example));
        connect(edit, &QLineEdit::textChanged, this, &ConfigTab::edited);
        m_edits[std::size_t(i)] = edit;
    }
    m_voivodeship = new QComboBox(box);
    m_voivodeship->setObjectName(QStringLiteral("Wojewodztwo"));
    m_voivodeship->setAccessibleName(QStringLiteral("Województwo szkoły"));
    m_voivodeship->setMaxVisibleItems(17);
    QStringList voivodeships;
    // These strings are what load matches exactly and what apply stores.
    FillVoivodeships(voivodeships);
    m_voivodeship->addItems(voivodeships);
    connect(m_voivodeship, &QComboBox::currentIndexChanged, this, &ConfigTab::edited);

    auto label = [box](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, box);
        l->setBuddy(buddy);
        return l;
    };
    // The lines of the certificate's heading.
    auto *grid = new QGridLayout(box);
    // Five columns: row 0 is the text before plus the fixed "Szkoły Podstawowej", row 1 the text
    // after, row 2 number and name, row 3 the second name line, row 4 town and voivodeship.
    grid->addWidget(m_edits[0], 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Szkoły Podstawowej"), box), 0, 3, 1, 2);
    grid->addWidget(m_edits[1], 1, 0, 1, 5);
    grid->addWidget(label(QStringLiteral("Nr"), m_edits[2]), 2, 0);
    grid->addWidget(m_edits[2], 2, 1);
    grid->addWidget(label(QStringLiteral("im."), m_edits[3]), 2, 2);
    grid->addWidget(m_edits[3], 2, 3, 1, 2);
    grid->addWidget(m_edits[4], 3, 0, 1, 5);
    grid->addWidget(label(QStringLiteral("w"), m_edits[5]), 4, 0);
    grid->addWidget(m_edits[5], 4, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("woj."), m_voivodeship), 4, 3);
    grid->addWidget(m_voivodeship, 4, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 2);
    // Caps the number field at the width of seven zeros plus 16 px, since a school number is
    // short.
    m_edits[2]->setMaximumWidth(m_edits[2]->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    auto *note = new QLabel(QStringLiteral("Układ pól odpowiada ich rozmieszczeniu na świadectwach."), box);
    note->setWordWrap(true);
    grid->addWidget(note, 5, 0, 1, 5);

    m_copyToAssessment = new QPushButton(QStringLiteral("Zastosuj do bieżącej oceny w otwartej grupie"), this);
    m_copyToAssessment->setObjectName(QStringLiteral("DS_KopiujDoOceny"));
    m_copyToAssessment->setToolTip(
        QStringLiteral("Kopiuje dane z tej zakładki na świadectwa wybranej oceny wszystkim uczniom otwartej grupy."));
    m_copyToGroup = new QPushButton(QStringLiteral("Zastosuj do wszystkich ocen w otwartej grupie"), this);
    m_copyToGroup->setObjectName(QStringLiteral("DS_KopiujDoGrupy"));
    m_copyToGroup->setToolTip(
        QStringLiteral("Kopiuje dane z tej zakładki na wszystkie świadectwa wszystkim uczniom otwartej grupy."));
    // With autoDefault off, Enter in a field does not trigger a copy.
    for (QPushButton *b : {m_copyToAssessment, m_copyToGroup}) {
        b->setAccessibleName(b->text());
        b->setAutoDefault(false);
    }
    connect(m_copyToAssessment, &QPushButton::clicked, this, &ConfigSchoolTab::copyToAssessmentRequested);
    connect(m_copyToGroup, &QPushButton::clicked, this, &ConfigSchoolTab::copyToGroupRequested);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_copyToAssessment);
    layout->addWidget(m_copyToGroup);
    layout->addStretch(1);
}

void ConfigSchoolTab::setCopyEnabled(bool withGroup, bool withAssessment)
{
    m_copyToGroup->setEnabled(withGroup);
    m_copyToAssessment->setEnabled(withAssessment);
}

void ConfigSchoolTab::load(const ConfigVariables &settings)
{
    for (int i = 0; i < 6; ++i)
        m_edits[std::size_t(i)]->setText(settings.daneSzkoly[std::size_t(i)]);
    // findText gives -1 for a voivodeship that is not in the list, leaving nothing selected.
    m_voivodeship->setCurrentIndex(m_voivodeship->findText(settings.daneSzkoly[6], Qt::MatchExactly));
}

void ConfigSchoolTab::apply(ConfigVariables &settings) const
{
    for (int i = 0; i < 6; ++i)
        settings.daneSzkoly[std::size_t(i)] = m_edits[std::size_t(i)]->text();
    // With nothing selected an empty string is stored, so an unknown saved voivodeship is cleared
    // by load followed by apply.
    settings.daneSzkoly[6] = m_voivodeship->currentIndex() >= 0 ? m_voivodeship->currentText() : QString();
}

} // namespace werdana
