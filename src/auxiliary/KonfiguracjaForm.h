#pragma once

#include "ConfigChanges.h"

#include <QDialog>

#include <array>

class QPushButton;
class QTabWidget;
class QToolButton;

namespace werdana {

class ConfigAnnotationTab;
class ConfigOtherTab;
class ConfigPrintTab;
class ConfigSchoolTab;
class ConfigStatsTab;
class ConfigTab;
class ConfigWordsTab;
class GroupDocument;
class LetterList;

// "Konfiguracja": the program's settings on six tabs. Every tab is loaded
// when the dialog is shown; a change marks the tab showing at that moment
// and enables "Z&astosuj", which (like OK) writes the marked tabs into the
// settings in memory. The settings reach the settings store when the
// program ends. Three commands copy school data and annotation lines into
// the open group at once.
class TKonfiguracjaForm : public QDialog
{
    Q_OBJECT

public:
    enum Tab { DrukTab, DaneTab, AdnotacjaTab, WyrazyTab, InneTab, StatystykaTab, TabCount };

    // document: the open group and its current assessment (null or closed:
    // no group). templateFolder: where the template sets are looked for.
    explicit TKonfiguracjaForm(GroupDocument *document, QWidget *parent = nullptr,
        const QString &templateFolder = QString());
    ~TKonfiguracjaForm() override;

    // Shows the dialog; true when closed with OK. changes (optional) tells
    // what differs in the settings afterwards, whichever way it closed
    // (colours and the copy commands take effect without OK).
    static bool Run(QWidget *parent, GroupDocument *document, ConfigChanges *changes = nullptr);
    // At the first start ("Pierwsza konfiguracja" on): the dialog without a
    // group. False when the setting was off and nothing was shown.
    static bool RunIfFirstStart(QWidget *parent, ConfigChanges *changes = nullptr);

    // Loads every tab from the settings and clears the marks (done when the
    // dialog is shown).
    void loadAll();
    // "Z&astosuj".
    void applyMarked();
    bool isMarked(Tab tab) const { return m_marks[std::size_t(tab)]; }

    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *applyButton() const { return m_apply; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QToolButton *lettersButton() const { return m_lettersButton; }
    LetterList *letterList() const { return m_letters; }
    ConfigPrintTab *printTab() const { return m_print; }
    ConfigSchoolTab *schoolTab() const { return m_school; }
    ConfigAnnotationTab *annotationTab() const { return m_annotation; }
    ConfigWordsTab *wordsTab() const { return m_words; }
    ConfigOtherTab *otherTab() const { return m_other; }
    ConfigStatsTab *statsTab() const { return m_stats; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void markShowingTab();
    void clearMarks();
    void copySchoolDataToAssessment();
    void copySchoolDataToGroup();
    void copyAnnotationToAssessment();
    void toggleLetters();

    GroupDocument *m_document;
    QTabWidget *m_tabs = nullptr;
    ConfigPrintTab *m_print = nullptr;
    ConfigSchoolTab *m_school = nullptr;
    ConfigAnnotationTab *m_annotation = nullptr;
    ConfigWordsTab *m_words = nullptr;
    ConfigOtherTab *m_other = nullptr;
    ConfigStatsTab *m_stats = nullptr;
    std::array<ConfigTab *, TabCount> m_tabPages{};
    std::array<bool, TabCount> m_marks{};
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_apply = nullptr;
    QToolButton *m_lettersButton = nullptr;
    LetterList *m_letters = nullptr;
    QWidget *m_letterTarget = nullptr;
    bool m_loaded = false;
    bool m_loading = false;
};

} // namespace werdana
