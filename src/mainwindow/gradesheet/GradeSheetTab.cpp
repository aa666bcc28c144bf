/*
 * The grade-sheet tab builds its controls once and then follows the group document through
 * signals. When the current student or assessment changes, the tab first commits the teacher's
 * typing to the pair recorded as shown (m_shownStudent, m_shownAssessment) and then refills every
 * field from GradeSheetValues. m_edited stops refreshes from overwriting typing and decides
 * whether a commit happens at all. m_committing keeps the tab from refilling itself on signals
 * raised during its own commit. The combo box sets which report the project has selected; that
 * report's parameter names decide which descriptive tabs are visible and which control texts
 * printSheet sends to the printer.
 */
#include "mainwindow/gradesheet/GradeSheetTab.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "group/ChooserOrder.h"
#include "group/GroupDocument.h"
#include "group/StudentEntries.h"
#include "mainwindow/gradesheet/models/GradeSheetChoices.h"
#include "mainwindow/gradesheet/models/GradeSheetEdits.h"
#include "printing/GradeSheetPrint.h"
#include "printing/PrintFailureMessage.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"
#include "printing/ui/ReportSystem.h"
#include "widgets/DialogHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace werdana {

namespace {

// A field the program fills: read-only, in the button-face colour.
void MakeReadOnly(QWidget *control)
{
    // Base is the background role of text editors; setting it in all three colour groups keeps the
    // button colour whether the window is active, inactive or the control is disabled.
    QPalette palette = control->palette();
    const QColor face = palette.color(QPalette::Active, QPalette::Button);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, face);
    control->setPalette(palette);
    // Only line edits and plain-text memos get the read-only flag; any other widget only gets the
    // colour.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setReadOnly(true);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        memo->setReadOnly(true);
}

// QString::replace works in place, so the text is copied first; "a\r\nb" is shown as "a\nb", one
// line break instead of two characters.
QString ForDisplay(const QString &text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The descriptive tabs: caption and the memo that names the tab's
// parameter.
struct DescriptiveTab
{
    const char *caption;
    const char *memo;
};

// updateDescriptiveTabs reads this array by tab index, which holds only because buildControls adds
// the tabs in this same order. Each memo string is at once the memo's object name, its key in
// m_memos and in the sheet values, and the report parameter that decides the tab's visibility.
const DescriptiveTab DescriptiveTabs[] = {
    {"Za&chowanie", "zachowanie"},
    {"Edukacja &wczesnoszkolna", "edukacja_wczesnoszkolna"},
    {"Dodatkowe zajęcia edukac&yjne", "dod_edukacyjne"},
    {"Szczegó&lne osiągnięcia", "szczeg_osiag"},
    {"Ksz&tałcenie zintegrowane", "ksztalc_zintegr"},
};

} // namespace

GradeSheetTab::GradeSheetTab(GroupDocument &document, ReportSystem &reports, QWidget *parent)
    : QWidget(parent), m_document(document), m_reports(reports)
{
    setObjectName(QStringLiteral("ArkuszOcen"));
    setAccessibleName(QStringLiteral("Arkusz ocen"));
    // The default dialog, replaceable through setFontDialog; a cancelled dialog yields no font, so
    // chooseFont keeps the old one.
    m_fontDialog = [](const QFont &current, QWidget *owner) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, owner);
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };
    // Used until projectsOpened finds a font designed in the grade-sheet project.
    m_font = QFont(QStringLiteral("Times New Roman"), 11);

    m_serialPrint = new QAction(QStringLiteral("&Drukuj arkusze ocen seryjnie..."), this);
    m_serialPrint->setObjectName(QStringLiteral("DrukujArkuszeSeryjnie"));
    m_serialPrint->setStatusTip(QStringLiteral("Drukuje arkusze ocen wybranych uczniów w jednym wydruku"));
    connect(m_serialPrint, &QAction::triggered, this, &GradeSheetTab::printSeries);

    // Controls must exist before connectDocument, whose groupReset handler clears m_klasa, and
    // before updateEnabling touches the buttons and the serial-print action.
    buildControls();
    connectDocument();
    updateEnabling();
}

GradeSheetTab::~GradeSheetTab() = default;

void GradeSheetTab::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    m_nazwaArkusza = new QComboBox(this);
    m_nazwaArkusza->setObjectName(QStringLiteral("NazwaArkusza"));
    m_nazwaArkusza->setAccessibleName(QStringLiteral("Do wydruku:"));
    m_nazwaArkusza->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_nazwaArkusza->setMinimumContentsLength(30);
    auto *choiceLabel = new QLabel(QStringLiteral("Do wydruku:"), this);
    choiceLabel->setBuddy(m_nazwaArkusza);
    top->addWidget(choiceLabel);
    top->addWidget(m_nazwaArkusza, 1);
    m_czcionka = new QPushButton(QStringLiteral("Czc&ionka"), this);
    m_czcionka->setObjectName(QStringLiteral("Czcionka"));
    m_czcionka->setAccessibleName(QStringLiteral("Czcionka"));
    m_czcionka->setToolTip(QStringLiteral("Ustawia czcionkę tekstu w polach wypełnianych przez nauczyciela"));
    m_drukuj = new QPushButton(QStringLiteral("Druku&j"), this);
    m_drukuj->setObjectName(QStringLiteral("Drukuj"));
    m_drukuj->setAccessibleName(QStringLiteral("Drukuj"));
    m_drukuj->setToolTip(QStringLiteral("Drukuje arkusz ocen ucznia"));
    top->addWidget(m_czcionka);
    top->addWidget(m_drukuj);
    layout->addLayout(top);
    // currentIndexChanged also fires on programmatic changes such as preselectReport, while
    // activated fires only on the user's own pick, so only a pick by hand is remembered as the
    // teacher's choice for the group.
    connect(m_nazwaArkusza, &QComboBox::currentIndexChanged, this, &GradeSheetTab::reportChosen);
    connect(m_nazwaArkusza, &QComboBox::activated, this, &GradeSheetTab::teacherChoseReport);
    connect(m_czcionka, &QPushButton::clicked, this, &GradeSheetTab::chooseFont);
    connect(m_drukuj, &QPushButton::clicked, this, &GradeSheetTab::printSheet);

    auto *grid = new QGridLayout;
    // textEdited fires only for typing and not for setText, so fillSheet's refilling never sets
    // m_edited. The object name is the parameter name that fillSheet looks up and controlText
    // matches.
    const auto field = [&](const char *name, const QString &caption, bool editable) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(WithoutMnemonic(caption));
        if (editable)
            connect(edit, &QLineEdit::textEdited, this, [this] { m_edited = true; });
        else
            MakeReadOnly(edit);
        return edit;
    };
    const auto label = [&](const QString &caption, QWidget *buddy) {
        auto *l = new QLabel(caption, this);
        l->setBuddy(buddy);
        return l;
    };
    // The five editable fields are exactly the ones copied into GradeSheetEdits by commitTo; the
    // others show computed values.
    m_rokSzkolny = field("rok_szkolny", QStringLiteral("Rok szkolny"), false);
    m_klasa = field("klasa", QStringLiteral("&Klasa"), true);
    m_nrDziennika = field("nr_dziennika", QStringLiteral("Nr w dzienniku"), false);
    m_religia = field("religia", QStringLiteral("2. Religia / etyka"), false);
    m_uchwalaRady = field("uchwala_rady", QStringLiteral("5. Data uchwały &rady pedagogicznej"), true);
    m_dataIPodpis = field("data_i_podpis", QStringLiteral("6. Data i podpis oso&by wypełniającej arkusz ocen"), true);
    m_opuszczoneOgolem = field("opuszczone_ogolem", QStringLiteral("ogółem"), true);
    m_nieusprawiedliwionych = field("nieusprawiedliwionych", QStringLiteral("w tym nie&usprawiedliwionych"), true);

    auto *first = new QHBoxLayout;
    first->addWidget(label(QStringLiteral("Rok szkolny"), m_rokSzkolny));
    first->addWidget(m_rokSzkolny, 2);
    first->addSpacing(12);
    first->addWidget(label(QStringLiteral("&Klasa"), m_klasa));
    first->addWidget(m_klasa, 2);
    first->addSpacing(12);
    first->addWidget(label(QStringLiteral("Nr w dzienniku"), m_nrDziennika));
    first->addWidget(m_nrDziennika, 1);
    grid->addLayout(first, 0, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("2. Religia / etyka"), m_religia), 1, 0);
    grid->addWidget(m_religia, 1, 1);

    auto *absence = new QGroupBox(QStringLiteral("4. Liczba opuszczonych godzin"), this);
    absence->setObjectName(QStringLiteral("LiczbaOpuszczonychGodzin"));
    auto *absenceLayout = new QHBoxLayout(absence);
    absenceLayout->addWidget(label(QStringLiteral("ogółem"), m_opuszczoneOgolem));
    absenceLayout->addWidget(m_opuszczoneOgolem, 1);
    absenceLayout->addSpacing(12);
    absenceLayout->addWidget(label(QStringLiteral("w tym nie&usprawiedliwionych"), m_nieusprawiedliwionych));
    absenceLayout->addWidget(m_nieusprawiedliwionych, 1);
    grid->addWidget(absence, 2, 0, 1, 2);

    grid->addWidget(label(QStringLiteral("5. Data uchwały &rady pedagogicznej"), m_uchwalaRady), 3, 0);
    grid->addWidget(m_uchwalaRady, 3, 1);
    grid->addWidget(label(QStringLiteral("6. Data i podpis oso&by wypełniającej arkusz ocen"), m_dataIPodpis), 4, 0);
    grid->addWidget(m_dataIPodpis, 4, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    m_descriptive = new QTabWidget(this);
    m_descriptive->setObjectName(QStringLiteral("OpisoweZakladki"));
    m_descriptive->setAccessibleName(QStringLiteral("Oceny opisowe"));
    // clicked fires only on a user click. The options feed GradeSheetValues, so each click leads
    // to a commit and a refill through checkBoxClicked.
    const auto checkBox = [&](const char *name, const QString &caption) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(caption);
        connect(box, &QCheckBox::clicked, this, &GradeSheetTab::checkBoxClicked);
        return box;
    };
    // The check boxes are made before the tab loop, which moves them onto their tab pages.
    m_indTokDoEdukacjiWcz = checkBox("IndTokNaukiDoEdukacjiWcz", QStringLiteral("Dodaj indywidualny tok nauki"));
    m_dodEdukacyjneDoKsztalcZintegr =
        checkBox("DodEdukacyjneDoKsztalcZintegr", QStringLiteral("Dodaj dodatkowe zajęcia edukacyjne"));
    m_indTokDoKsztalcZintegr = checkBox("IndTokNaukiDoKsztalcZintegr", QStringLiteral("Dodaj indywidualny tok nauki"));
    m_szczegOsiagDoKsztalcZintegr =
        checkBox("SzczegOsiagDoKsztalcZintegr", QStringLiteral("Dodaj szczególne osiągnięcia"));
    for (const DescriptiveTab &tab : DescriptiveTabs) {
        auto *page = new QWidget(m_descriptive);
        auto *pageLayout = new QVBoxLayout(page);
        auto *memo = new QPlainTextEdit(page);
        const QString name = QString::fromLatin1(tab.memo);
        memo->setObjectName(name);
        memo->setAccessibleName(WithoutMnemonic(QString::fromUtf8(tab.caption)));
        // Descriptive texts are only shown here, never typed, so they get no textEdited hook.
        MakeReadOnly(memo);
        // Tab moves focus out of the memo instead of inserting a tab character.
        memo->setTabChangesFocus(true);
        pageLayout->addWidget(memo, 1);
        if (name == QLatin1String("edukacja_wczesnoszkolna")) {
            pageLayout->addWidget(m_indTokDoEdukacjiWcz);
        } else if (name == QLatin1String("ksztalc_zintegr")) {
            auto *boxes = new QHBoxLayout;
            boxes->addWidget(m_dodEdukacyjneDoKsztalcZintegr);
            boxes->addWidget(m_indTokDoKsztalcZintegr);
            boxes->addWidget(m_szczegOsiagDoKsztalcZintegr);
            boxes->addStretch(1);
            pageLayout->addLayout(boxes);
        }
        m_memos.insert(name, memo);
        m_descriptive->addTab(page, QString::fromUtf8(tab.caption));
    }
    layout->addWidget(m_descriptive, 1);
}

void GradeSheetTab::connectDocument()
{
    // Slots connected to one signal run in connection order, so on an assessment change the old
    // pair's edits are committed and the sheet refilled before preselectReport picks a report.
    connect(&m_document, &GroupDocument::currentStudentChanged, this, &GradeSheetTab::selectionChanging);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &GradeSheetTab::selectionChanging);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &GradeSheetTab::preselectReport);
    // Forgetting the shown student stops commitEdits from writing into a removed object; the
    // typing for that student is dropped.
    connect(&m_document, &GroupDocument::studentAboutToBeRemoved, this, [this](TUczen *student) {
        if (student == m_shownStudent) {
            m_shownStudent = nullptr;
            m_edited = false;
        }
    });
    connect(&m_document, &GroupDocument::assessmentAboutToBeRemoved, this, [this](TOcena *assessment) {
        if (assessment == m_shownAssessment) {
            m_shownAssessment = nullptr;
            m_edited = false;
        }
    });
    // On a new or reopened group, the stored report choice is read again for the new path before a
    // report is preselected.
    connect(&m_document, &GroupDocument::groupReset, this, [this] {
        // The window stores the edits before it closes a group.
        m_shownStudent = nullptr;
        m_shownAssessment = nullptr;
        m_edited = false;
        // The class belongs to the group closed: kept, it would be stored
        // into the next group's assessment.
        m_klasa->clear();
        m_ownChoice = StoredGradeSheetChoice(m_document.path());
        preselectReport();
        if (isVisible())
            fillSheet();
        updateEnabling();
    });
    // Refreshing is skipped during the tab's own commit, while the teacher's typing is uncommitted
    // (refilling would erase it), and while the tab is hidden (showEvent fills it later).
    const auto refresh = [this] {
        if (!m_committing && !m_edited && isVisible())
            fillSheet();
    };
    connect(&m_document, &GroupDocument::certificateValuesChanged, this, refresh);
    connect(&m_document, &GroupDocument::studentChanged, this, refresh);
    connect(&m_document, &GroupDocument::assessmentChanged, this, refresh);
}

TRvProject &GradeSheetTab::project() const
{
    return m_reports.gradeSheetProject();
}

void GradeSheetTab::projectsOpened()
{
    // The blocker stops clear, addItems and setCurrentIndex from each calling reportChosen; it is
    // called once, explicitly, at the end.
    const QSignalBlocker block(m_nazwaArkusza);
    m_nazwaArkusza->clear();
    if (project().isOpen()) {
        m_nazwaArkusza->addItems(project().reportFullNames(QStringLiteral("sp")));
        const int current = m_nazwaArkusza->findText(project().reportFullName());
        // When the project's current report is not in the list, the first entry is taken.
        m_nazwaArkusza->setCurrentIndex(current >= 0 ? current : 0);
        preselectReport();
        // The designed font is taken only on the first opening with an open project. m_fontSet
        // stays true even when there was no designed font, so a later reopening keeps the font the
        // teacher picked.
        if (!m_fontSet)
            if (const std::optional<QFont> designed = DesignedGradeSheetFont(project()))
                m_font = *designed;
        m_fontSet = true;
    }
    // With the project closed the list is empty and the index is -1; reportChosen then only makes
    // all descriptive tabs visible.
    reportChosen(m_nazwaArkusza->currentIndex());
    updateEnabling();
}

QString GradeSheetTab::chosenReport() const
{
    return m_nazwaArkusza->currentText();
}

void GradeSheetTab::chooseReport(const QString &fullName)
{
    // An unknown name leaves the current choice unchanged.
    const int index = m_nazwaArkusza->findText(fullName);
    if (index >= 0)
        m_nazwaArkusza->setCurrentIndex(index);
}

void GradeSheetTab::preselectReport()
{
    QString wanted = m_ownChoice;
    // The stored choice wins only while it is in the list. Otherwise FittingGradeSheet picks from
    // the listed names for the current assessment, which is null when no group is open. An empty
    // answer keeps the current entry.
    if (m_nazwaArkusza->findText(wanted) < 0) {
        QStringList names;
        for (int i = 0; i < m_nazwaArkusza->count(); ++i)
            names.append(m_nazwaArkusza->itemText(i));
        wanted = FittingGradeSheet(names, m_document.isOpen() ? m_document.currentAssessment() : nullptr);
    }
    if (!wanted.isEmpty())
        chooseReport(wanted);
}

void GradeSheetTab::teacherChoseReport(int index)
{
    // StoreGradeSheetChoice does nothing for a group with no file path, so such a choice lasts
    // only until the group is reset.
    m_ownChoice = m_nazwaArkusza->itemText(index);
    StoreGradeSheetChoice(m_document.path(), m_ownChoice);
}

void GradeSheetTab::reportChosen(int index)
{
    // Keeps the project's selected report in step with the combo box; the tooltip shows that
    // report's description. The tabs are updated even when nothing is selected.
    if (index >= 0 && project().isOpen()) {
        project().selectReport(m_nazwaArkusza->itemText(index));
        m_nazwaArkusza->setToolTip(project().reportDescription());
    }
    updateDescriptiveTabs();
}

void GradeSheetTab::updateDescriptiveTabs()
{
    // Without a report every tab stays, so that nothing the sheet holds is
    // hidden.
    const bool chosen = project().isOpen() && project().currentReport() && m_nazwaArkusza->count() > 0;
    // Example: with a report whose parameters include "zachowanie" and "szczeg_osiag", only those
    // two tabs stay visible.
    const QStringList parameters = chosen ? project().parameterNames() : QStringList();
    for (int i = 0; i < m_descriptive->count(); ++i) {
        const QString memo = QString::fromLatin1(DescriptiveTabs[i].memo);
        m_descriptive->setTabVisible(i, !chosen || parameters.contains(memo));
    }
    // When the current tab was hidden, the first visible tab becomes current; when none is
    // visible, the current index is left alone.
    if (!m_descriptive->isTabVisible(m_descriptive->currentIndex()))
        for (int i = 0; i < m_descriptive->count(); ++i)
            if (m_descriptive->isTabVisible(i)) {
                m_descriptive->setCurrentIndex(i);
                break;
            }
}

void GradeSheetTab::updateEnabling()
{
    // Typing needs both a student and an assessment, because the edits are stored per student in
    // an assessment.
    const bool selected = m_document.currentStudent() && m_document.currentAssessment();
    for (QLineEdit *edit : {m_klasa, m_uchwalaRady, m_dataIPodpis, m_opuszczoneOgolem, m_nieusprawiedliwionych})
        SetControlEnabled(edit, selected);
    const bool projectOpen = project().isOpen();
    m_drukuj->setEnabled(selected && projectOpen && m_nazwaArkusza->count() > 0);
    m_czcionka->setEnabled(projectOpen);
    // The series needs no current student, since the students are picked in the chooser, but it
    // does need an assessment and at least one listed report.
    m_serialPrint->setEnabled(m_document.isOpen() && m_document.currentAssessment() && projectOpen
        && m_nazwaArkusza->count() > 0);
}

GradeSheetOptions GradeSheetTab::options() const
{
    GradeSheetOptions o;
    o.indTokDoEdukacjiWcz = m_indTokDoEdukacjiWcz->isChecked();
    o.dodEdukacyjneDoKsztalcZintegr = m_dodEdukacyjneDoKsztalcZintegr->isChecked();
    o.indTokDoKsztalcZintegr = m_indTokDoKsztalcZintegr->isChecked();
    o.szczegOsiagDoKsztalcZintegr = m_szczegOsiagDoKsztalcZintegr->isChecked();
    // The automatic resolution date comes from the program configuration, not from a control on
    // this tab.
    o.automaticResolutionDate = Cfg().automatycznaDataUchwaly;
    return o;
}

void GradeSheetTab::fillSheet()
{
    // With no group open both are null, and GradeSheetValues still gets called; missing keys then
    // show as empty text through QHash::value.
    TUczen *student = m_document.isOpen() ? m_document.currentStudent() : nullptr;
    TOcena *assessment = m_document.isOpen() ? m_document.currentAssessment() : nullptr;
    // The class passed in is the field's current text, so a class just typed is used for the
    // values that depend on it.
    const QHash<QString, QString> values = GradeSheetValues(assessment, student, m_klasa->text(), options());
    for (QLineEdit *edit : {m_rokSzkolny, m_klasa, m_nrDziennika, m_religia, m_uchwalaRady, m_dataIPodpis,
             m_opuszczoneOgolem, m_nieusprawiedliwionych})
        edit->setText(ForDisplay(values.value(edit->objectName())));
    for (auto it = m_memos.cbegin(); it != m_memos.cend(); ++it) {
        const QString text = ForDisplay(values.value(it.key()));
        // setPlainText resets the memo's cursor and scroll position, so it is called only when the
        // text really changed.
        if (it.value()->toPlainText() != text)
            it.value()->setPlainText(text);
    }
    // The edits made from now on belong to this pair, even after the document's selection has
    // moved on.
    m_shownStudent = student;
    m_shownAssessment = assessment;
    m_edited = false;
    updateEnabling();
}

void GradeSheetTab::commitTo(TUczen *student, TOcena *assessment)
{
    GradeSheetEdits edits;
    edits.klasa = m_klasa->text();
    edits.uchwalaRady = m_uchwalaRady->text();
    edits.dataIPodpis = m_dataIPodpis->text();
    edits.opuszczoneOgolem = m_opuszczoneOgolem->text();
    edits.nieusprawiedliwionych = m_nieusprawiedliwionych->text();
    // Signals raised inside the commit would otherwise refill the sheet through the refresh lambda
    // and overwrite the fields being stored.
    m_committing = true;
    CommitGradeSheetEdits(m_document, student, assessment, edits);
    m_committing = false;
    m_edited = false;
}

void GradeSheetTab::commitEdits()
{
    if (m_edited)
        commitTo(m_shownStudent, m_shownAssessment);
}

void GradeSheetTab::selectionChanging()
{
    // The edits belong to the student and assessment shown until now.
    commitEdits();
    // When hidden, only the enabling is updated; showEvent fills the sheet later.
    if (isVisible())
        fillSheet();
    else
        updateEnabling();
}

void GradeSheetTab::checkBoxClicked()
{
    // fillSheet drops any typing not yet committed, so the commit comes first; the refill then
    // shows the values the new check-box options produce.
    commitEdits();
    fillSheet();
}

void GradeSheetTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fillSheet();
    // Makes the project's selected report match the combo box again and refreshes the visibility
    // of the descriptive tabs.
    reportChosen(m_nazwaArkusza->currentIndex());
}

void GradeSheetTab::hideEvent(QHideEvent *event)
{
    // Leaving the tab stores the typing, so nothing typed waits in the fields while another tab is
    // shown.
    commitEdits();
    QWidget::hideEvent(event);
}

QString GradeSheetTab::controlText(const QString &name) const
{
    // Memos are searched before the line edits; a name with no control gives a null QString, which
    // printSheet treats differently from empty text.
    if (QPlainTextEdit *memo = m_memos.value(name))
        return memo->toPlainText();
    for (QLineEdit *edit : {m_rokSzkolny, m_klasa, m_nrDziennika, m_religia, m_uchwalaRady, m_dataIPodpis,
             m_opuszczoneOgolem, m_nieusprawiedliwionych})
        if (edit->objectName() == name)
            return edit->text();
    return QString();
}

void GradeSheetTab::chooseFont()
{
    if (const std::optional<QFont> font = m_fontDialog(m_font, this))
        m_font = *font;
}

void GradeSheetTab::printSheet()
{
    TUczen *student = m_document.currentStudent();
    TOcena *assessment = m_document.currentAssessment();
    // Returns silently when there is nothing to print or no report is selected.
    if (!student || !assessment || !project().isOpen() || !project().currentReport())
        return;
    // The sheet is stored even when nothing was typed: what prints is what
    // the group keeps.
    commitTo(student, assessment);
    // The chosen font is applied to the project on each print, just before printing.
    ApplyGradeSheetFont(project(), m_font);
    QHash<QString, QString> values;
    for (const QString &name : project().parameterNames()) {
        const QString text = controlText(name);
        // An empty control's text may be null, so findChild by object name keeps controls that
        // exist but are empty; parameters with no widget of that name are left out of the values.
        if (!text.isNull() || findChild<QWidget *>(name))
            values.insert(name, text);
    }
    if (!PrintGradeSheet(project(), values))
        ReportPrintFailure(m_reports.engine(), QStringLiteral("grade sheet %1").arg(project().reportFullName()));
}

void GradeSheetTab::printSeries()
{
    TWerdana *group = m_document.group();
    TOcena *assessment = m_document.currentAssessment();
    // The chooser must have been set through setStudentChooser; without one the series does
    // nothing.
    if (!group || !assessment || !m_chooser || !project().isOpen() || !project().currentReport())
        return;
    // The shown student's typing goes into the group first, so the series prints the stored
    // values.
    commitEdits();
    const std::vector<ChooserEntry> entries = StudentChooserEntries(*group);
    // A cancelled chooser prints nothing.
    if (!m_chooser->choose(entries))
        return;
    GradeSheetSeries series;
    series.assessment = assessment;
    series.options = options();
    series.klasa = m_klasa->text();
    series.serialNames = Cfg().idUczniowNaSeriachArkuszy;
    // Students are collected in the chooser's display order, and each item's index points into
    // group->students.
    const ChooserOrder order(entries);
    for (const ChooserOrder::Item &item : order.items())
        if (m_chooser->isChosen(item.index))
            series.students.push_back(group->students[std::size_t(item.index)].get());
    // When no student is ticked, no job is started.
    if (series.students.empty())
        return;
    bool printed;
    {
        // The wait cursor lives only inside this block, so it is restored before any failure
        // message appears.
        WaitCursor wait;
        ApplyGradeSheetFont(project(), m_font);
        printed = PrintGradeSheetSeries(project(), series);
    }
    if (!printed)
        ReportPrintFailure(m_reports.engine(), QStringLiteral("grade sheet series %1").arg(project().reportFullName()));
}

} // namespace werdana
