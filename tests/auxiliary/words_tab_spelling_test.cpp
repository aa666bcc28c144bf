// The word editor of "Wyrazy" checks the spelling of the word typed.

#include "AuxiliaryTestApp.h"
#include "TestSpellChecker.h"

#include "auxiliary/ConfigWordsTab.h"
#include "widgets/EditStringDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace werdana;

TEST(WordsTabSpelling, TheWordBeingAddedIsUnderlinedWhenMisspelt)
{
    AuxiliaryTestApp();
    TestSpellChecker checker;
    // Skips rather than fails when no Polish dictionary is available to the checker.
    if (!checker.ready())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    ConfigWordsTab tab;
    tab.show();
    bool seen = false;
    // click() below opens the word dialog and does not return until it closes. The zero-delay
    // timer runs inside that dialog's event loop, so it finds the dialog as the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TEditString *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->edit()->setText(QStringLiteral("wspułpracuje"));
        EXPECT_TRUE(ShowsSpellingUnderline(*dialog->edit()));
        dialog->edit()->setText(QStringLiteral("oraz"));
        EXPECT_FALSE(ShowsSpellingUnderline(*dialog->edit()));
        // Closing the dialog lets click() return, after which seen shows the timer really ran.
        dialog->reject();
    });
    tab.addButton()->click();
    EXPECT_TRUE(seen);
}
