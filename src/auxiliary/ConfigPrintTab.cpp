/*
 * Builds the print settings tab: three two-choice radio groups, a template set list and four check
 * boxes, each emitting edited when changed. The list holds only the sets whose file exists in the
 * given folder and stores each set number as item data, so load and apply translate between that
 * number and the list position. Each radio pair encodes one setting: load checks the button
 * matching the value, and apply reads it back from one button of the pair.
 */
#include "ConfigPrintTab.h"

#include "certificate/TemplateSets.h"
#include "core/Config.h"
#include "widgets/DialogHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

// A titled group of two radio buttons, one of them always chosen.
QGroupBox *radioPair(const QString &title, const QString &name, QRadioButton *&first, const QString &firstText,
    QRadioButton *&second, const QString &secondText, QWidget *parent)
{
    // The group box carries the object name, and its title doubles as the accessible name.
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setAccessibleName(title);
    first = new QRadioButton(firstText, box);
    second = new QRadioButton(secondText, box);
    // The button group, owned by the box, keeps the two buttons mutually exclusive.
    auto *group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    auto *layout = new QVBoxLayout(box);
    for (QRadioButton *b : {first, second}) {
        b->setAccessibleName(WithoutMnemonic(b->text()));
        layout->addWidget(b);
    }
    return box;
}

} // namespace

ConfigPrintTab::ConfigPrintTab(const QString &templateFolder, QWidget *parent) : ConfigTab(parent)
{
    setObjectName(QStringLiteral("Druk"));
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(radioPair(QStringLiteral("Sposób drukowania"), QStringLiteral("SposobDrukowania"), m_preprinted,
        QStringLiteral("Na świadectwie z nadrukiem wg wzoru MENiS"), m_blankPaper,
        QStringLiteral("Na czystym giloszu świadectwa (bez nadruku) wg wzoru MENiS"), this));

    m_templateSet = new QComboBox(this);
    m_templateSet->setObjectName(QStringLiteral("ZestawWzorow"));
    m_templateSet->setAccessibleName(QStringLiteral("Wzór świadectwa"));
    // Sets whose file is missing are skipped, so list positions need not match set numbers: if set
    // 1 is missing, set 2 sits at index 1, which is why its number is kept as item data.
    for (int set = 0; set < TemplateSetCount; ++set)
        if (QFileInfo::exists(templateFolder + TemplateFileName(set)))
            m_templateSet->addItem(TemplateDisplayName(set), set);
    // With one set or none there is nothing to choose, so the list is disabled.
    m_templateSet->setEnabled(m_templateSet->count() > 1);
    auto *templateLabel = new QLabel(QStringLiteral("&Wzór świadectwa:"), this);
    templateLabel->setBuddy(m_templateSet);
    auto *templateRow = new QHBoxLayout;
    templateRow->addWidget(templateLabel);
    templateRow->addWidget(m_templateSet, 1);
    layout->addLayout(templateRow);

    layout->addWidget(radioPair(QStringLiteral("Forma używana na świadectwach i w raportach"),
        QStringLiteral("FormaUcznia"), m_studentWord, QStringLiteral("Uczeń / uczennica"), m_firstName,
        QStringLiteral("Imię"), this));
    layout->addWidget(radioPair(QStringLiteral("Numer na świadectwie"), QStringLiteral("NumerNaSw"),
        m_registerNumber, QStringLiteral("&Numer z dziennika"), m_evidenceNumber, QStringLiteral("Numer &ewidencyjny"),
        this));

    // Creates a check box in this tab, appends it to the layout in call order and wires it to
    // edited.
    auto check = [this, layout](const QString &text, const QString &name) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(name);
        box->setAccessibleName(WithoutMnemonic(text));
        layout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &ConfigTab::edited);
        return box;
    };
    m_secondName = check(QStringLiteral("D&rugie imię w linijce \"Imię i nazwisko\""), QStringLiteral("DrugieImie"));
    m_hatching = check(QStringLiteral("Wy&kreskowane puste pola"), QStringLiteral("KreskowaniePol"));
    m_partialHatching = check(QStringLiteral("Wykreskowane &puste części pól"), QStringLiteral("KreskowanieCzesciPol"));
    m_leadingZero = check(QStringLiteral("&Jednocyfrowe daty dzienne poprzedzaj cyfrą 0 (np. 02 lutego)"),
        QStringLiteral("WiodaceZero"));
    layout->addStretch(1);

    // toggled fires for both the button being unchecked and the one being checked, so one choice
    // emits edited twice.
    for (QRadioButton *b : {m_preprinted, m_blankPaper, m_studentWord, m_firstName, m_registerNumber, m_evidenceNumber})
        connect(b, &QRadioButton::toggled, this, &ConfigTab::edited);
    connect(m_templateSet, &QComboBox::currentIndexChanged, this, &ConfigTab::edited);
}

void ConfigPrintTab::load(const ConfigVariables &settings)
{
    (settings.drukNaGiloszu ? m_blankPaper : m_preprinted)->setChecked(true);
    // The entry of the chosen set, none when its file is missing.
    m_templateSet->setCurrentIndex(m_templateSet->findData(settings.zestawWzorow));
    (settings.odmieniajImie ? m_firstName : m_studentWord)->setChecked(true);
    (settings.numerNaSwiadectwie == 0 ? m_registerNumber : m_evidenceNumber)->setChecked(true);
    m_secondName->setChecked(settings.drugieImie);
    m_hatching->setChecked(settings.kreskowanie);
    m_partialHatching->setChecked(settings.kreskowanieCzesciowe);
    m_leadingZero->setChecked(settings.wiodaceZero);
}

void ConfigPrintTab::apply(ConfigVariables &settings) const
{
    // drukNaGiloszu is true for blank guilloche paper and false for preprinted certificates.
    settings.drukNaGiloszu = m_blankPaper->isChecked();
    // With no entry selected (e.g. the saved set's file is missing), the stored set number is left
    // as it was.
    if (m_templateSet->currentIndex() >= 0)
        settings.zestawWzorow = m_templateSet->currentData().toInt();
    settings.odmieniajImie = m_firstName->isChecked();
    // Writes 0 for the register number and 1 for the evidence number; load treats any non-zero
    // value as the evidence number.
    settings.numerNaSwiadectwie = m_registerNumber->isChecked() ? 0 : 1;
    settings.drugieImie = m_secondName->isChecked();
    settings.kreskowanie = m_hatching->isChecked();
    settings.kreskowanieCzesciowe = m_partialHatching->isChecked();
    settings.wiodaceZero = m_leadingZero->isChecked();
}

} // namespace werdana
