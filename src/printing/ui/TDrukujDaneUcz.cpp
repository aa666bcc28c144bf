/*
 * Turns the group's student chooser into a print dialog. Its OK button is rewired from accept to
 * print, and a document combo, a title line and twelve field check boxes are placed to the right
 * of the chooser's list. Two projects share the engine: the class lists, and the field-choice
 * project, whose one report is added as the combo's last item only when that project opens.
 * documentChosen keeps the hint, the title and the field boxes in step with the combo. print sends
 * the title to both projects, builds the rows from the list in its own order with each row's tick,
 * and runs the project the combo points to.
 */
#include "printing/ui/TDrukujDaneUcz.h"

#include "core/Win1250.h"
#include "group/Group.h"
#include "printing/OtworzProjektRaportow.h"
#include "printing/PrintFailureMessage.h"
#include "printing/TRvSystem.h"
#include "widgets/SpellCheckedLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

// Object name and caption of one field check box.
struct FieldBox
{
    const char *name;
    const char *caption;
};

// The order matters: entry 0 is the name box, which is always on, and the entries after it feed
// choices() in the same order.
const FieldBox FieldBoxes[12] = {{"CBNazwiskoImie", "Nazwisko i imię"}, {"CBDataUr", "Data urodzenia"},
    {"CBAdres", "Adres"}, {"CBTel1", "Telefon 1"}, {"CBTel2", "Telefon 2"}, {"CBNrEw", "Nr ewidencyjny"},
    {"CBNrDz", "Nr w dzienniku"}, {"CBImieOjca", "Imię ojca"}, {"CBImieMatki", "Imię matki"}, {"CBPesel", "PESEL"},
    {"CBNrPolisy", "Nr polisy"}, {"CBNrLegit", "Nr legitymacji"}};

} // namespace

TDrukujDaneUcz::TDrukujDaneUcz(TRvSystem &engine, const TWerdana &group, QWidget *parent, const QString &folder)
    : TWybierzUczniowWDN(parent), m_group(group)
{
    setObjectName(QStringLiteral("TDrukujDaneUcz"));
    setWindowTitle(QStringLiteral("Drukuj dane uczniów"));
    setMinimumSize(520, 436);
    resize(640, 480);

    // OK prints and keeps the window; cancel closes it.
    QPushButton *ok = okButton();
    ok->setText(QStringLiteral("&Drukuj"));
    ok->setAccessibleName(QStringLiteral("Drukuj"));
    // Removing the accept connection lets OK print while the window stays open.
    disconnect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ok, &QPushButton::clicked, this, &TDrukujDaneUcz::print);
    // The cancel button is looked up by object name; when none is found its text stays as it was.
    if (auto *cancel = findChild<QPushButton *>(QStringLiteral("Anuluj"))) {
        cancel->setText(QStringLiteral("Zamknij"));
        cancel->setAccessibleName(QStringLiteral("Zamknij"));
    }

    auto *documentBox = new QGroupBox(QStringLiteral("Rodzaj dokumentu"), this);
    documentBox->setAccessibleName(documentBox->title());
    m_documents = new QComboBox(documentBox);
    m_documents->setObjectName(QStringLiteral("RodzDok"));
    m_documents->setAccessibleName(QStringLiteral("Rodzaj dokumentu"));
    auto *documentLayout = new QVBoxLayout(documentBox);
    documentLayout->addWidget(m_documents);

    m_title = new QLineEdit(QStringLiteral("Lista uczniów"), this);
    m_title->setObjectName(QStringLiteral("LblEdTytul"));
    m_title->setAccessibleName(QStringLiteral("Tytuł dokumentu"));
    auto *titleLabel = new QLabel(QStringLiteral("&Tytuł dokumentu"), this);
    titleLabel->setBuddy(m_title);
    // The title is the teacher's own words, printed above the list.
    EnableSpellChecking(m_title);
    // Her own title stays whatever document she chooses; emptied, the box
    // follows the document again.
    connect(m_title, &QLineEdit::textEdited, this,
        [this](const QString &text) { m_ownTitle = !text.trimmed().isEmpty(); });

    auto *fieldsBox = new QGroupBox(QStringLiteral("Wybór pól do drukowania"), this);
    fieldsBox->setObjectName(QStringLiteral("WyborPol"));
    fieldsBox->setAccessibleName(fieldsBox->title());
    auto *fieldsLayout = new QGridLayout(fieldsBox);
    for (int i = 0; i < 12; ++i) {
        auto *box = new QCheckBox(QString::fromUtf8(FieldBoxes[i].caption), fieldsBox);
        box->setObjectName(QString::fromLatin1(FieldBoxes[i].name));
        box->setAccessibleName(box->text());
        box->setChecked(true);
        // Two columns of six: indexes 0 to 5 fill column 0 and 6 to 11 fill column 1; e.g. index
        // 7, "Imię ojca", goes to row 1, column 1.
        fieldsLayout->addWidget(box, i % 6, i / 6);
        m_boxes[std::size_t(i)] = box;
    }
    // The name box stays checked and cannot be changed.
    m_boxes[0]->setEnabled(false);

    // The chooser's own frame stays on the left, the document on the right.
    auto *main = qobject_cast<QVBoxLayout *>(layout());
    // The first item of the base layout, the chooser's frame, is taken out so that it can sit in
    // the new row; this happens only when the base layout is a QVBoxLayout.
    QLayoutItem *chooserItem = main ? main->takeAt(0) : nullptr;
    auto *right = new QVBoxLayout;
    right->addWidget(documentBox);
    right->addWidget(titleLabel);
    right->addWidget(m_title);
    right->addWidget(fieldsBox);
    right->addStretch();
    auto *row = new QHBoxLayout;
    if (chooserItem && chooserItem->widget())
        row->addWidget(chooserItem->widget(), 1);
    // takeAt gives up ownership of the layout item; its widget now belongs to row, so only the
    // wrapping item is deleted.
    delete chooserItem;
    row->addLayout(right);
    if (main)
        main->insertLayout(0, row, 1);

    setTabOrder(m_documents, m_title);
    // Tab order runs combo, title, then boxes 1 to 11; box 0 is disabled and is left out.
    setTabOrder(m_title, m_boxes[1]);
    for (int i = 1; i < 11; ++i)
        setTabOrder(m_boxes[std::size_t(i)], m_boxes[std::size_t(i) + 1]);

    for (TRvProject *project : {&m_lists, &m_fields})
        project->setSystem(&engine);
    m_lists.setConnection(&m_listConnection);
    m_fields.setConnection(&m_fieldConnection);
    {
        // Filling the combo would call documentChosen for each change of index; it is connected
        // only afterwards and called once by hand.
        const QSignalBlocker block(m_documents);
        if (OtworzProjektRaportow(m_lists, folder))
            m_documents->addItems(m_lists.reportFullNames(QStringLiteral("Dane uczniów")));
        if (OtworzProjektRaportow(m_fields, folder))
            m_documents->addItem(FieldChoiceReport);
    }
    connect(m_documents, &QComboBox::currentIndexChanged, this, &TDrukujDaneUcz::documentChosen);
    if (m_documents->count() > 0)
        m_documents->setCurrentIndex(0);
    documentChosen();

    // Set once here; print never clears the parameters, so it stays for every print.
    m_lists.setParameter(QStringLiteral("Nazwa grupy"), FromWin1250(group.name));
    DodajUczniowGrupy(group.students);
}

void TDrukujDaneUcz::Run(TRvSystem &engine, const TWerdana &group, QWidget *parent)
{
    TDrukujDaneUcz window(engine, group, parent);
    window.exec();
}

bool TDrukujDaneUcz::fieldChoiceChosen() const
{
    // The field-choice entry is found by position: with three list reports and the field entry,
    // count is 4 and index 3 means field choice. When m_fields did not open, the last item is a
    // list report and this is false.
    return m_fields.isOpen() && m_documents->currentIndex() >= 0
        && m_documents->currentIndex() == m_documents->count() - 1;
}

void TDrukujDaneUcz::documentChosen()
{
    const bool fieldChoice = fieldChoiceChosen();
    QString hint;
    if (m_documents->currentIndex() >= 0) {
        TRvProject &project = fieldChoice ? m_fields : m_lists;
        // The field project's report is selected by its fixed name, the list project's by the
        // combo text.
        if (project.selectReport(fieldChoice ? FieldChoiceReport : m_documents->currentText()))
            hint = project.reportDescription();
    }
    m_documents->setToolTip(hint);
    m_documents->setAccessibleDescription(hint);
    // Until the user types a title, the title follows the chosen document's name.
    if (!m_ownTitle && m_documents->currentIndex() >= 0)
        m_title->setText(m_documents->currentText());
    // Boxes 1 to 11 can be changed only for the field-choice list; box 0 stays disabled.
    for (int i = 1; i < 12; ++i)
        m_boxes[std::size_t(i)]->setEnabled(fieldChoice);
}

StudentDataChoices TDrukujDaneUcz::choices() const
{
    StudentDataChoices chosen{};
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = m_boxes[i + 1]->isChecked();
    return chosen;
}

bool TDrukujDaneUcz::print()
{
    const QString title = m_title->text();
    // The title goes to both projects before the empty-combo check, so it is stored even when
    // nothing prints.
    m_lists.setParameter(QStringLiteral("Tytuł listy"), title);
    m_fields.setParameter(QStringLiteral("Tytuł listy"), title);
    if (m_documents->count() == 0)
        return false;
    // The rows are the ticked entries of the list, in its order.
    std::vector<StudentRowEntry> entries;
    for (int i = 0; i < list()->count(); ++i) {
        const QListWidgetItem *item = list()->item(i);
        // Each list item holds its student's index into group.students under Qt::UserRole; indexes
        // outside the vector are skipped, and unticked students are kept as entries marked false.
        const int index = item->data(Qt::UserRole).toInt();
        if (index >= 0 && std::size_t(index) < m_group.students.size())
            entries.push_back({m_group.students[std::size_t(index)].get(), item->checkState() == Qt::Checked});
    }
    // Both connections were built on m_rows, so this one call gives the rows to whichever project
    // runs.
    m_rows.setEntries(std::move(entries));
    TRvProject *project = &m_lists;
    // Field choice first gets the ticked fields; otherwise the list project must have opened, or
    // nothing is run.
    if (fieldChoiceChosen()) {
        m_fieldConnection.setChoices(choices());
        project = &m_fields;
    } else if (!m_lists.isOpen()) {
        return false;
    }
    const bool printed = project->execute();
    if (!printed && project->system())
        ReportPrintFailure(*project->system(), QStringLiteral("student list %1").arg(project->reportFullName()));
    return printed;
}

} // namespace werdana
