/*
 * Widget tab that ties one memo to one student and assessment pair, held in the m_shown* pointers.
 * The tab follows the group document's selection and removal signals to keep that pair current.
 * The memo text goes back through StoreSummaryText when the memo loses focus, before the shown
 * pair changes and before printing. Each stored change is reported to the document with a snapshot
 * of the values before it. The check lists feed the composer that fills the memo. Printing passes
 * the memo's text and font, the frame box and the place page's area to PrintSummary.
 */
#include "mainwindow/summary/SummaryTab.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "group/Group.h"
#include "group/GroupDocument.h"
#include "mainwindow/summary/ReportPlacePage.h"
#include "mainwindow/summary/SummaryPrinting.h"
#include "mainwindow/summary/models/SummaryComposer.h"
#include "mainwindow/summary/models/SummaryText.h"
#include "printing/TRvProject.h"
#include "widgets/SpellCheckedEdit.h"
#include "widgets/DialogHelpers.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace werdana {

namespace {

// Builds one unchecked, user-checkable item per caption. Item i is at row i, which choice() and
// setChoice() rely on when they index by the enum values.
template<std::size_t N>
QListWidget *CheckList(const std::array<QString, N> &captions, const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    for (const QString &caption : captions) {
        auto *item = new QListWidgetItem(caption, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    const int rows = int(N);
    // The fixed height assumes every row is as tall as row 0, so all N rows show without a scroll
    // bar. For example, 4 rows of 18 px with a 1 px frame give 72 + 2 + 4 = 78 px.
    list->setFixedHeight(list->sizeHintForRow(0) * rows + 2 * list->frameWidth() + 4);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8);
    return list;
}

// The label's mnemonic moves focus to the buddy. The buddy's accessible name is the label text
// with its '&' removed.
QLabel *BuddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(WithoutMnemonic(text));
    return label;
}

QPushButton *Button(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(WithoutMnemonic(text));
    return button;
}

// The memo's font as designed: Arial, 13 pixels high.
QFont DesignedFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

} // namespace

SummaryTab::SummaryTab(GroupDocument &document, TRvProject &project, QWidget *parent)
    : QWidget(parent), m_document(document), m_project(project)
{
    setObjectName(QStringLiteral("ZakladkaZestawienie"));
    // Returns nothing when the dialog is cancelled, so chooseFont keeps the current font.
    fontDialog = [](const QFont &current, QWidget *parentWidget) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, parentWidget, QStringLiteral("Czcionka"));
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };
    // The controls must exist before the handlers and followSelection touch the memo. The first
    // followSelection always goes through, because m_shownGroup is still null, and so loads the
    // stored text and sets enabling.
    buildControls();
    connectDocument();
    followSelection();
}

void SummaryTab::buildControls()
{
    auto *source = new QGroupBox(QStringLiteral("Generowanie treści raportu na podstawie..."), this);
    source->setObjectName(QStringLiteral("GenerowanieTresci"));
    source->setAccessibleName(WithoutMnemonic(source->title()));
    // The lists take their items from the caption tables in enum order.
    m_schemeList = CheckList(SchemeItemCaptions(), QStringLiteral("OcenaSchemat"), source);
    m_certificateList = CheckList(CertificateItemCaptions(), QStringLiteral("TrescSwiadectwa"), source);
    m_create = Button(QStringLiteral("T&wórz zestawienie"), QStringLiteral("TworzZestawienie"), source);
    m_create->setToolTip(QStringLiteral("Tworzy treść raportu z zaznaczonych pozycji"));

    auto *sourceLayout = new QGridLayout(source);
    sourceLayout->addWidget(BuddyLabel(QStringLiteral("Ocena (sc&hemat):"), m_schemeList, source), 0, 0);
    sourceLayout->addWidget(m_schemeList, 1, 0);
    sourceLayout->addWidget(BuddyLabel(QStringLiteral("Treść św&iadectwa:"), m_certificateList, source), 0, 1);
    sourceLayout->addWidget(m_certificateList, 1, 1);
    sourceLayout->addWidget(m_create, 1, 2, Qt::AlignBottom);
    // Column 3 holds no widget; giving it the stretch keeps both lists and the button packed to
    // the left.
    sourceLayout->setColumnStretch(3, 1);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("StronyZestawienia"));
    m_memo = new QPlainTextEdit(m_pages);
    m_memo->setObjectName(QStringLiteral("TrescRaportu"));
    m_memo->setAccessibleName(QStringLiteral("Treść raportu"));
    m_memo->setFont(DesignedFont());
    m_memo->setTabChangesFocus(true);
    // The filter lets a focus loss on the memo commit its text.
    m_memo->installEventFilter(this);
    EnableSpellChecking(m_memo);
    m_placePage = new ReportPlacePage(m_pages);
    // The memo is added first, so it is the page shown until showPlace switches pages.
    m_pages->addWidget(m_memo);
    m_pages->addWidget(m_placePage);

    m_textButton = Button(QStringLiteral("<< &Treść"), QStringLiteral("PokazTresc"), this);
    m_textButton->setToolTip(QStringLiteral("Pokazuje treść raportu"));
    m_placeButton = Button(QStringLiteral("<< Mie&jsce"), QStringLiteral("PokazMiejsce"), this);
    m_placeButton->setToolTip(QStringLiteral("Pokazuje miejsce raportu na stronie"));
    m_font = Button(QStringLiteral("&Czcionka"), QStringLiteral("CzcionkaRaportu"), this);
    m_font->setToolTip(QStringLiteral("Ustawia czcionkę treści raportu"));
    m_frame = new QCheckBox(QStringLiteral("&Ramka"), this);
    m_frame->setObjectName(QStringLiteral("RamkaRaportu"));
    m_frame->setAccessibleName(QStringLiteral("Ramka"));
    m_frame->setToolTip(QStringLiteral("Drukuje ramkę wokół treści raportu"));
    m_print = Button(QStringLiteral("Dr&ukuj"), QStringLiteral("DrukujRaport"), this);
    m_print->setToolTip(QStringLiteral("Drukuje raport"));
    QFont bold = m_print->font();
    bold.setBold(true);
    m_print->setFont(bold);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_textButton);
    buttons->addWidget(m_placeButton);
    buttons->addStretch(1);
    buttons->addWidget(m_font);
    buttons->addWidget(m_frame);
    buttons->addWidget(m_print);

    auto *lower = new QHBoxLayout;
    lower->addWidget(m_pages, 1);
    lower->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addLayout(lower, 1);

    connect(m_create, &QPushButton::clicked, this, &SummaryTab::createSummary);
    connect(m_font, &QPushButton::clicked, this, &SummaryTab::chooseFont);
    connect(m_print, &QPushButton::clicked, this, &SummaryTab::print);
    connect(m_textButton, &QPushButton::clicked, this, &SummaryTab::showText);
    connect(m_placeButton, &QPushButton::clicked, this, &SummaryTab::showPlace);

    // The memo follows the create button in the tab order; Tab in the memo moves focus on, because
    // of setTabChangesFocus.
    setTabOrder(m_schemeList, m_certificateList);
    setTabOrder(m_certificateList, m_create);
    setTabOrder(m_create, m_memo);
}

void SummaryTab::connectDocument()
{
    // A new group: the old one and its students are gone, nothing to store.
    connect(&m_document, &GroupDocument::groupReset, this, [this] {
        // Forgetting first makes commitReportText inside followSelection return early, so no text
        // is written into the group that was replaced.
        forgetShown();
        followSelection();
    });
    connect(&m_document, &GroupDocument::currentStudentChanged, this, &SummaryTab::followSelection);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &SummaryTab::followSelection);
    // Dropping the pointers before the removal stops any later commit from touching the removed
    // student. Unsaved memo text for that student is not stored.
    connect(&m_document, &GroupDocument::studentAboutToBeRemoved, this, [this](TUczen *student) {
        if (student == m_shownStudent)
            forgetShown();
    });
    connect(&m_document, &GroupDocument::assessmentAboutToBeRemoved, this, [this](TOcena *assessment) {
        if (assessment == m_shownAssessment)
            forgetShown();
    });
    // Values replaced elsewhere (an import): show them unless the teacher
    // is typing.
    connect(&m_document, &GroupDocument::certificateValuesChanged, this, [this](TUczen *student, TOcena *assessment) {
        // A null student or assessment in the signal matches whatever is shown. For example,
        // (nullptr, A) refreshes the memo for any student while A is shown.
        const bool ours = (!student || student == m_shownStudent) && (!assessment || assessment == m_shownAssessment);
        // A modified memo is left as typed. Its text is stored over the replaced values at the
        // next commit.
        if (ours && !m_memo->document()->isModified())
            showStoredText();
    });
}

void SummaryTab::forgetShown()
{
    m_shownGroup = nullptr;
    m_shownStudent = nullptr;
    m_shownAssessment = nullptr;
}

void SummaryTab::commitReportText()
{
    // Nothing is stored when no pair is shown, or when the document's group is no longer the one
    // the pair belongs to.
    if (!m_shownStudent || !m_shownAssessment || m_shownGroup != m_document.group())
        return;
    // The snapshot must be taken before storing so the edit report carries the old values. The
    // report is sent only when StoreSummaryText returns true.
    CertificateSnapshot before = SnapshotCertificate(*m_shownStudent, *m_shownAssessment);
    if (StoreSummaryText(*m_shownStudent, *m_shownAssessment, m_memo->toPlainText()))
        m_document.certificateEdited(m_shownStudent, m_shownAssessment, std::move(before),
            QStringLiteral("zmiana treści raportu ucznia %1").arg(StudentCaption(*m_shownStudent)));
    // The flag is cleared even when nothing changed, so later certificateValuesChanged signals may
    // refresh the memo again.
    m_memo->document()->setModified(false);
}

void SummaryTab::followSelection()
{
    TUczen *student = m_document.currentStudent();
    TOcena *assessment = m_document.currentAssessment();
    // The extra m_shownGroup test makes a call with no group always go through, even when every
    // pointer is equal and null.
    if (student == m_shownStudent && assessment == m_shownAssessment && m_shownGroup == m_document.group()
        && m_shownGroup)
        return;
    // Committing must happen before the shown pointers are reassigned; otherwise the old text
    // would be stored for the new student.
    commitReportText();
    m_shownGroup = m_document.group();
    m_shownStudent = student;
    m_shownAssessment = assessment;
    showStoredText();
    updateEnabling();
}

void SummaryTab::showStoredText()
{
    // This is also reached with null pointers when no student or assessment is selected.
    m_memo->setPlainText(StoredSummaryText(m_shownStudent, m_shownAssessment));
    m_memo->document()->setModified(false);
}

void SummaryTab::updateEnabling()
{
    const bool selected = m_shownStudent && m_shownAssessment;
    m_create->setEnabled(selected);
    // Text typed without a student would have nowhere to go.
    m_memo->setEnabled(selected);
    // Print depends only on the project being open, not on a selection; print() checks the project
    // again.
    m_print->setEnabled(m_project.isOpen());
}

bool SummaryTab::eventFilter(QObject *watched, QEvent *event)
{
    // The text is committed on focus loss, and the event is then passed on so the memo still
    // handles it.
    if (watched == m_memo && event->type() == QEvent::FocusOut)
        commitReportText();
    return QWidget::eventFilter(watched, event);
}

SummaryChoice SummaryTab::choice() const
{
    SummaryChoice choice;
    // Reads row i for enum value i, so the lists must hold at least the counted items in caption
    // order.
    for (int i = 0; i < SchemeItemCount; ++i)
        choice.scheme[std::size_t(i)] = m_schemeList->item(i)->checkState() == Qt::Checked;
    for (int i = 0; i < CertificateItemCount; ++i)
        choice.certificate[std::size_t(i)] = m_certificateList->item(i)->checkState() == Qt::Checked;
    return choice;
}

void SummaryTab::setChoice(const SummaryChoice &choice)
{
    for (int i = 0; i < SchemeItemCount; ++i)
        m_schemeList->item(i)->setCheckState(choice.scheme[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < CertificateItemCount; ++i)
        m_certificateList->item(i)->setCheckState(choice.certificate[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

void SummaryTab::createSummary()
{
    // Uses the document's current selection. After followSelection this is the same pair the memo
    // shows.
    TWerdana *group = m_document.group();
    TUczen *student = m_document.currentStudent();
    TOcena *assessment = m_document.currentAssessment();
    if (!group || !student || !assessment)
        return;
    // An empty memo is replaced without asking. The question defaults to No, and any answer but
    // Yes keeps the text.
    if (!m_memo->toPlainText().isEmpty()
        && ShowMessage(QStringLiteral("Czy na pewno zastąpić obecną treść raportu?"), QStringLiteral("Pytanie"),
               MessageKind::Question, MessageButtons::YesNo, MessageResult::No)
            != MessageResult::Yes)
        return;

    const SummaryChoice chosen = choice();
    {
        WaitCursor wait;
        QStringList lines = SummaryHeaderLines(*group, *assessment, *student);
        // Matches ComposeSummary: with nothing ticked, only the four header lines are written.
        if (chosen.any())
            lines.append(SummarySectionLines(chosen, *assessment, *student, Cfg().odmieniajImie));
        m_memo->setPlainText(lines.join(QLatin1Char('\n')));
        // Marking the memo modified stops certificateValuesChanged from overwriting the generated
        // text before it is committed.
        m_memo->document()->setModified(true);
    }
    showText();
    // The header is still written when nothing is ticked; the user is then told to tick items, and
    // focus goes to the scheme list.
    if (!chosen.any()) {
        ShowMessage(QStringLiteral("Wybierz opcje treści raportu w ramce \"Generowanie treści raportu\"."),
            QStringLiteral("Informacja"), MessageKind::Information);
        m_schemeList->setFocus(Qt::OtherFocusReason);
    }
}

void SummaryTab::chooseFont()
{
    // The dialog function may have been cleared, for example by a test; then the command does
    // nothing.
    if (!fontDialog)
        return;
    if (const std::optional<QFont> font = fontDialog(m_memo->font(), this))
        m_memo->setFont(*font);
}

QFont SummaryTab::reportFont() const
{
    return m_memo->font();
}

void SummaryTab::print()
{
    if (!m_project.isOpen())
        return;
    // Committing first means the stored text is the same as the text sent to the printer.
    commitReportText();
    const std::array<double, 4> area = reportArea();
    QString message;
    // The area is left, top, right, bottom, used as the top-left and bottom-right corners. For
    // example, {20, 30, 190, 100} gives a 170 × 70 rectangle. A warning appears only for a
    // non-empty message.
    if (!PrintSummary(m_project, QRectF(QPointF(area[0], area[1]), QPointF(area[2], area[3])), frame(), reportFont(),
            m_memo->toPlainText(), &message)
        && !message.isEmpty())
        ShowMessage(message, QStringLiteral("Ostrzeżenie"), MessageKind::Warning);
}

void SummaryTab::showText()
{
    m_pages->setCurrentWidget(m_memo);
}

void SummaryTab::showPlace()
{
    m_pages->setCurrentWidget(m_placePage);
}

std::array<double, 4> SummaryTab::reportArea() const
{
    return m_placePage->area();
}

void SummaryTab::setReportArea(const std::array<double, 4> &area)
{
    m_placePage->setArea(area);
}

bool SummaryTab::frame() const
{
    return m_frame->isChecked();
}

void SummaryTab::setFrame(bool on)
{
    m_frame->setChecked(on);
}

} // namespace werdana
