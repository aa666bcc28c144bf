/*
 * Builds the configuration dialog from six ConfigTab pages and tracks which pages were edited. The
 * tabs are filled from Cfg() once, on the first show the program requests; while they are loading,
 * edited() signals are ignored. After that, each edited() marks the tab that is current at that
 * moment and enables Apply. applyMarked(), which OK also runs, writes only the marked tabs into
 * Cfg() and clears the marks. The copy commands first apply the school or annotation tab into
 * Cfg(), then push those values into the open group's certificate values and notify the document.
 */
#include "KonfiguracjaForm.h"

#include "ConfigAnnotationTab.h"
#include "ConfigOtherTab.h"
#include "ConfigPrintTab.h"
#include "ConfigSchoolTab.h"
#include "ConfigStatsTab.h"
#include "ConfigWordsTab.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "group/CertificateValues.h"
#include "group/GroupDocument.h"
#include "widgets/DialogHelpers.h"
#include "widgets/LetterList.h"

#include <QHBoxLayout>

#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace werdana {

TKonfiguracjaForm::TKonfiguracjaForm(GroupDocument *document, QWidget *parent, const QString &templateFolder)
    : QDialog(parent), m_document(document)
{
    setObjectName(QStringLiteral("TKonfiguracjaForm"));
    setWindowTitle(QStringLiteral("Konfiguracja"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("Zakladki"));
    // An empty templateFolder falls back to the program data folder.
    m_print = new ConfigPrintTab(templateFolder.isEmpty() ? ProgramDataFolder() : templateFolder, m_tabs);
    m_school = new ConfigSchoolTab(m_tabs);
    m_annotation = new ConfigAnnotationTab(m_tabs);
    m_words = new ConfigWordsTab(m_tabs);
    m_other = new ConfigOtherTab(Cfg(), m_tabs);
    // The statistics tab keeps the reference to Cfg() it is given here and writes its colours into
    // it directly.
    m_stats = new ConfigStatsTab(Cfg(), m_tabs);
    // This order must match the Tab enum, because m_tabPages, m_marks and the titles are all
    // indexed by Tab values.
    m_tabPages = {m_print, m_school, m_annotation, m_words, m_other, m_stats};
    const QString titles[TabCount] = {QStringLiteral("&Druk świadectw"), QStringLiteral("Dane &szkoły"),
        QStringLiteral("Treść adnota&cji"), QStringLiteral("W&yrazy"), QStringLiteral("&Inne"),
        QStringLiteral("S&tatystyka")};
    for (int i = 0; i < TabCount; ++i) {
        m_tabs->addTab(m_tabPages[std::size_t(i)], titles[i]);
        // Every page feeds the same slot, which goes by the current tab index, not by which page
        // sent the signal.
        connect(m_tabPages[std::size_t(i)], &ConfigTab::edited, this, &TKonfiguracjaForm::markShowingTab);
    }
    m_tabs->setCurrentIndex(DrukTab);

    connect(m_school, &ConfigSchoolTab::copyToAssessmentRequested, this,
        &TKonfiguracjaForm::copySchoolDataToAssessment);
    connect(m_school, &ConfigSchoolTab::copyToGroupRequested, this, &TKonfiguracjaForm::copySchoolDataToGroup);
    connect(m_annotation, &ConfigAnnotationTab::copyRequested, this, &TKonfiguracjaForm::copyAnnotationToAssessment);

    m_lettersButton = CreateLettersButton(this);
    connect(m_lettersButton, &QToolButton::clicked, this, &TKonfiguracjaForm::toggleLetters);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_apply = new QPushButton(QStringLiteral("Z&astosuj"), this);
    m_apply->setToolTip(QStringLiteral("Zapisuje zmiany, nie zamykając okna"));
    m_apply->setAccessibleName(QStringLiteral("Zastosuj"));
    m_ok->setAccessibleName(QStringLiteral("OK"));
    m_cancel->setAccessibleName(QStringLiteral("Anuluj"));
    for (QPushButton *b : {m_cancel, m_apply})
        b->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &TKonfiguracjaForm::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TKonfiguracjaForm::reject);
    connect(m_apply, &QPushButton::clicked, this, &TKonfiguracjaForm::applyMarked);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_lettersButton);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    m_letters = CreateLetterList(this, &m_letterTarget);

    // With no document, or a closed one, all copy commands stay disabled; copying into the
    // assessment also needs a current assessment.
    const bool withGroup = m_document && m_document->isOpen();
    const bool withAssessment = withGroup && m_document->currentAssessment();
    m_school->setCopyEnabled(withGroup, withAssessment);
    m_annotation->copyButton()->setEnabled(withGroup && withAssessment);
    // Apply starts disabled; it is enabled only by an edit after loadAll().
    m_apply->setEnabled(false);
}

TKonfiguracjaForm::~TKonfiguracjaForm() = default;

bool TKonfiguracjaForm::Run(QWidget *parent, GroupDocument *document, ConfigChanges *changes)
{
    // The snapshot is taken before exec, so changes kept without OK still appear in the
    // comparison: colours, copies, or Apply followed by Cancel.
    const ConfigVariables before = Cfg();
    TKonfiguracjaForm dialog(document, parent);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (changes)
        *changes = ConfigChanges::Between(before, Cfg());
    return ok;
}

bool TKonfiguracjaForm::RunIfFirstStart(QWidget *parent, ConfigChanges *changes)
{
    if (!Cfg().pierwszaKonfiguracja)
        return false;
    // Run's result is dropped: returning true here means only that the dialog was shown, whichever
    // way it closed.
    Run(parent, nullptr, changes);
    return true;
}

void TKonfiguracjaForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring from minimised. They
    // never trigger loading, and m_loaded stops any later reload, so edits not yet applied are not
    // overwritten.
    if (!m_loaded && !event->spontaneous())
        loadAll();
}

void TKonfiguracjaForm::loadAll()
{
    WaitCursor wait;
    // m_loading makes markShowingTab ignore the edited() signals that filling the widgets may
    // send; clearMarks() then also disables Apply.
    m_loading = true;
    for (ConfigTab *tab : m_tabPages)
        tab->load(Cfg());
    m_loading = false;
    m_loaded = true;
    clearMarks();
}

void TKonfiguracjaForm::markShowingTab()
{
    if (m_loading)
        return;
    const int showing = m_tabs->currentIndex();
    // The value -1 means there is no current tab. The statistics tab is never marked because its
    // apply() does nothing.
    if (showing < 0 || showing == StatystykaTab)
        return;
    m_marks[std::size_t(showing)] = true;
    m_apply->setEnabled(true);
}

void TKonfiguracjaForm::clearMarks()
{
    m_marks.fill(false);
    m_apply->setEnabled(false);
}

void TKonfiguracjaForm::applyMarked()
{
    ConfigVariables &settings = Cfg();
    // Any Apply or OK clears the first-start flag, even with nothing marked, so RunIfFirstStart
    // shows the dialog only until it has once been confirmed.
    settings.pierwszaKonfiguracja = false;
    if (std::find(m_marks.begin(), m_marks.end(), true) != m_marks.end()) {
        WaitCursor wait;
        // Only these five tabs are applied, each one only when marked; the statistics tab is left
        // out.
        for (Tab tab : {DrukTab, DaneTab, AdnotacjaTab, InneTab, WyrazyTab})
            if (m_marks[std::size_t(tab)])
                m_tabPages[std::size_t(tab)]->apply(settings);
    }
    clearMarks();
}

void TKonfiguracjaForm::accept()
{
    applyMarked();
    QDialog::accept();
}

// --- Commands on the open group --------------------------------------------------
// They change certificate values of the group, so the document hears of it
// and the group counts as modified: the copies would otherwise be lost
// without the question about unsaved changes.

void TKonfiguracjaForm::copySchoolDataToAssessment()
{
    TOcena *assessment = m_document ? m_document->currentAssessment() : nullptr;
    if (!assessment)
        return;
    // The tab's current fields are written into Cfg() before the defaults are copied; the tab's
    // mark is left unchanged.
    m_school->apply(Cfg());
    SetSchoolDefaults(assessment->values);
    m_document->certificateValuesEdited(nullptr, assessment);
}

void TKonfiguracjaForm::copySchoolDataToGroup()
{
    TWerdana *group = m_document ? m_document->group() : nullptr;
    if (!group)
        return;
    m_school->apply(Cfg());
    // Every assessment of the group is updated and reported to the document separately, with no
    // student given.
    for (const auto &assessment : group->assessments) {
        SetSchoolDefaults(assessment->values);
        m_document->certificateValuesEdited(nullptr, assessment.get());
    }
}

void TKonfiguracjaForm::copyAnnotationToAssessment()
{
    TWerdana *group = m_document ? m_document->group() : nullptr;
    TOcena *assessment = m_document ? m_document->currentAssessment() : nullptr;
    if (!group || !assessment)
        return;
    m_annotation->apply(Cfg());
    // Every student's certificate data for the current assessment receives the annotation
    // defaults.
    for (const auto &student : group->students)
        SetAnnotationDefaults(StudentCertificateData(*student, assessment->Numer, true)->values);
    // One notice for the whole class: told student by student, the document
    // would take the shown student's part for a step of its own to undo.
    m_document->certificateValuesEdited(nullptr, nullptr);
}

void TKonfiguracjaForm::toggleLetters()
{
    // m_letterTarget, which was also handed to the letter list at creation, holds what ShowLetters
    // returned, and it is given back to HideLetters.
    if (m_letters->isVisible()) {
        HideLetters(this, m_letters, m_letterTarget);
        return;
    }
    m_letters->placeNear(m_lettersButton);
    m_letterTarget = ShowLetters(this, m_letters);
}

} // namespace werdana
