/*
 * Decides, from the page and four fields the wizard's widgets set, whether Next and Back work,
 * what Next is labelled, what it does and which page each button leads to. The methods build on
 * one another: nextAction on nextEnabled, nextPage on nextAction, backPage on backEnabled, and
 * goNext and goBack on those pages. So the enable rules alone decide whether m_page moves. The
 * widgets must keep the choice, readiness, file count and running flag current before asking.
 */
#include "interchange/ui/UczWizardFlow.h"

namespace werdana {

bool UczWizardFlow::nextEnabled() const
{
    switch (m_page) {
    case UczWizardPage::Start: return m_choice != UczWizardChoice::None;
    case UczWizardPage::WybierzPlik: return m_singleFileReady;
    // An empty folder scan (count 0) keeps Next off, so the folder path never reaches the import
    // page without files.
    case UczWizardPage::WieleUCZ: return m_fileCount > 0;
    case UczWizardPage::WieleUCZImport: return !m_importRunning;
    }
    // Reached only by a value outside the four pages.
    return false;
}

bool UczWizardFlow::backEnabled() const
{
    switch (m_page) {
    case UczWizardPage::Start: return false;
    case UczWizardPage::WybierzPlik:
    case UczWizardPage::WieleUCZ: return true;
    case UczWizardPage::WieleUCZImport: return !m_importRunning;
    }
    return false;
}

QString UczWizardFlow::nextCaption() const
{
    switch (m_page) {
    case UczWizardPage::Start: return QStringLiteral("Dalej &>>");
    case UczWizardPage::WybierzPlik:
    case UczWizardPage::WieleUCZ: return QStringLiteral("&Importuj");
    case UczWizardPage::WieleUCZImport: return QStringLiteral("&Zakończ");
    }
    return {};
}

UczWizardFlow::NextAction UczWizardFlow::nextAction() const
{
    if (!nextEnabled())
        return NextAction::Nothing;
    switch (m_page) {
    case UczWizardPage::Start:
    case UczWizardPage::WieleUCZ: return NextAction::GoToPage;
    // Next on the single-file page imports instead of moving, so nextPage returns the same page
    // and goNext returns false there.
    case UczWizardPage::WybierzPlik: return NextAction::ImportSingleFile;
    case UczWizardPage::WieleUCZImport: return NextAction::Finish;
    }
    return NextAction::Nothing;
}

UczWizardPage UczWizardFlow::nextPage() const
{
    if (nextAction() != NextAction::GoToPage)
        return m_page;
    if (m_page == UczWizardPage::Start)
        return m_choice == UczWizardChoice::SingleFile ? UczWizardPage::WybierzPlik : UczWizardPage::WieleUCZ;
    // Only WieleUCZ gets here: Start is handled above, and the other pages never yield GoToPage.
    return UczWizardPage::WieleUCZImport;
}

UczWizardPage UczWizardFlow::backPage() const
{
    if (!backEnabled())
        return m_page;
    // Back from WybierzPlik or WieleUCZ leads to Start. Back from the import page leads to
    // WieleUCZ, and only while no import runs.
    return m_page == UczWizardPage::WieleUCZImport ? UczWizardPage::WieleUCZ : UczWizardPage::Start;
}

bool UczWizardFlow::goNext()
{
    const UczWizardPage next = nextPage();
    if (next == m_page)
        return false;
    m_page = next;
    return true;
}

bool UczWizardFlow::goBack()
{
    const UczWizardPage back = backPage();
    if (back == m_page)
        return false;
    m_page = back;
    return true;
}

} // namespace werdana
