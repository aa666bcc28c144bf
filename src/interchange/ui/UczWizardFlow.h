#pragma once

// The page flow of the UCZ import wizard and which of its buttons work when,
// kept apart from the widgets so that it can be checked as a table.

#include <QString>

namespace werdana {

enum class UczWizardPage { Start, WybierzPlik, WieleUCZ, WieleUCZImport };
enum class UczWizardChoice { None, AllFiles, SingleFile };

class UczWizardFlow
{
public:
    UczWizardPage page() const { return m_page; }
    UczWizardChoice choice() const { return m_choice; }

    void setChoice(UczWizardChoice choice) { m_choice = choice; }
    // Single file: a record was read, a student and an assessment are chosen.
    void setSingleFileReady(bool ready) { m_singleFileReady = ready; }
    // Folder: the number of UCZ files the scan found.
    void setFileCount(int count) { m_fileCount = count; }
    // The folder import of the last page is running.
    void setImportRunning(bool running) { m_importRunning = running; }

    bool nextEnabled() const;
    bool backEnabled() const;
    // "Dalej &>>", or "&Importuj" / "&Zakończ" on the pages that do the work.
    QString nextCaption() const;
    static QString backCaption() { return QStringLiteral("&<< Wstecz"); }
    static QString cancelCaption() { return QStringLiteral("Anuluj"); }

    // What Next does on the current page.
    enum class NextAction { Nothing, GoToPage, ImportSingleFile, Finish };
    NextAction nextAction() const;
    // The page Next or Back leads to (the current page when it leads nowhere).
    UczWizardPage nextPage() const;
    UczWizardPage backPage() const;

    // Moves to nextPage() / backPage() when the button is enabled; true when
    // the page changed.
    bool goNext();
    bool goBack();

private:
    UczWizardPage m_page = UczWizardPage::Start;
    UczWizardChoice m_choice = UczWizardChoice::None;
    bool m_singleFileReady = false;
    int m_fileCount = 0;
    bool m_importRunning = false;
};

} // namespace werdana
