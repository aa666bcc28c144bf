/*
 * Drives the UczWizardFlow state machine through scripted walks without any widgets. After each
 * action it checks the page, whether Next and Back are enabled, the Next caption and what pressing
 * Next would do. walk keeps one flow for a whole test, so every step starts from the state the
 * earlier steps left. The two tests cover the single-file way (Start to WybierzPlik) and the
 * folder way (Start, WieleUCZ, WieleUCZImport). Both also press Next or Back where the
 * expectations say they are disabled and check that nothing changes.
 */
#include "interchange/ui/UczWizardFlow.h"

#include <gtest/gtest.h>

#include <functional>

using namespace werdana;

namespace {

using Page = UczWizardPage;
using Action = UczWizardFlow::NextAction;

// One step of a walk through the wizard and what the buttons are after it.
struct Step
{
    // Label passed to SCOPED_TRACE, so a failed expectation names the step it came from.
    const char *what;
    std::function<void(UczWizardFlow &)> act;
    // The fields from page to action are the expected state after act has run, not before it.
    Page page;
    bool next;
    bool back;
    const char *nextCaption;
    Action action;
};

void walk(const std::vector<Step> &steps)
{
    // One flow for the whole list with no reset between steps, so the order of the steps is part
    // of the test.
    UczWizardFlow flow;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.act(flow);
        EXPECT_EQ(flow.page(), s.page);
        EXPECT_EQ(flow.nextEnabled(), s.next);
        EXPECT_EQ(flow.backEnabled(), s.back);
        // Built from UTF-8 because captions such as "&Zakończ" hold non-ASCII letters; the '&'
        // marks stay in both sides of the comparison.
        EXPECT_EQ(flow.nextCaption(), QString::fromUtf8(s.nextCaption));
        EXPECT_EQ(flow.nextAction(), s.action);
    }
}

// Used where a step only checks the state, such as the freshly opened wizard.
const auto nothing = [](UczWizardFlow &) {};
// goNext and goBack are called even when the expected state has the button disabled, which checks
// that a disabled button leaves page and caption as they were.
const auto next = [](UczWizardFlow &f) { f.goNext(); };
const auto back = [](UczWizardFlow &f) { f.goBack(); };

} // namespace

TEST(UczWizardFlow, SingleFileWay)
{
    walk({
        {"opened", nothing, Page::Start, false, false, "Dalej &>>", Action::Nothing},
        {"Next without a choice", next, Page::Start, false, false, "Dalej &>>", Action::Nothing},
        {"single file chosen", [](UczWizardFlow &f) { f.setChoice(UczWizardChoice::SingleFile); }, Page::Start, true,
            false, "Dalej &>>", Action::GoToPage},
        {"Next", next, Page::WybierzPlik, false, true, "&Importuj", Action::Nothing},
        {"file read, student and assessment chosen", [](UczWizardFlow &f) { f.setSingleFileReady(true); },
            Page::WybierzPlik, true, true, "&Importuj", Action::ImportSingleFile},
        {"Import does not change the page", next, Page::WybierzPlik, true, true, "&Importuj",
            Action::ImportSingleFile},
        {"student unselected", [](UczWizardFlow &f) { f.setSingleFileReady(false); }, Page::WybierzPlik, false, true,
            "&Importuj", Action::Nothing},
        {"Back restores the caption", back, Page::Start, true, false, "Dalej &>>", Action::GoToPage},
        {"Back on Start does nothing", back, Page::Start, true, false, "Dalej &>>", Action::GoToPage},
    });
}

TEST(UczWizardFlow, FolderWay)
{
    walk({
        {"all files chosen", [](UczWizardFlow &f) { f.setChoice(UczWizardChoice::AllFiles); }, Page::Start, true,
            false, "Dalej &>>", Action::GoToPage},
        {"Next", next, Page::WieleUCZ, false, true, "&Importuj", Action::Nothing},
        {"Next with no files found", next, Page::WieleUCZ, false, true, "&Importuj", Action::Nothing},
        {"files found", [](UczWizardFlow &f) { f.setFileCount(3); }, Page::WieleUCZ, true, true, "&Importuj",
            Action::GoToPage},
        {"Import", [](UczWizardFlow &f) {
             // goNext comes before setImportRunning(true); the expected state (WieleUCZImport,
             // both buttons off, caption "&Zakończ") follows from both together.
             f.goNext();
             f.setImportRunning(true);
         },
            Page::WieleUCZImport, false, false, "&Zakończ", Action::Nothing},
        {"Back while importing", back, Page::WieleUCZImport, false, false, "&Zakończ", Action::Nothing},
        {"import done", [](UczWizardFlow &f) { f.setImportRunning(false); }, Page::WieleUCZImport, true, true,
            "&Zakończ", Action::Finish},
        {"Back to the folder", back, Page::WieleUCZ, true, true, "&Importuj", Action::GoToPage},
        {"another folder without files", [](UczWizardFlow &f) { f.setFileCount(0); }, Page::WieleUCZ, false, true,
            "&Importuj", Action::Nothing},
        {"Back to Start, then the other choice",
            [](UczWizardFlow &f) {
                // The choice changes only after returning to Start; setSingleFileReady was never
                // set in this walk, so WybierzPlik opens with Next off.
                f.goBack();
                f.setChoice(UczWizardChoice::SingleFile);
                f.goNext();
            },
            Page::WybierzPlik, false, true, "&Importuj", Action::Nothing},
    });
}
