// Spell-checking in a free-text editor: the underline while typing and the
// context menu's suggestions, "Dodaj do słownika" and "Pomiń wszystkie".

#include "widgets/SpellCheckedEdit.h"
#include "widgets/SpellHighlighter.h"
#include "widgets/SpellCheckedLine.h"
#include "widgets/ProgramSetup.h"

#include "spelling/SpellChecker.h"
#include "spelling/SpellingSetup.h"

#include "TempEnv.h"
#include "WidgetTestApp.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// The underlined parts of the editor's first paragraph.
QStringList underlined(QPlainTextEdit &edit)
{
    // Reads the formats stored on the first block's layout, not the characters' own formats, and
    // returns the text covered by each range whose underline style is SpellCheckUnderline. Later
    // paragraphs are never looked at, and every text set below is a single line.
    const QTextBlock block = edit.document()->firstBlock();
    QStringList parts;
    for (const QTextLayout::FormatRange &r : block.layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            parts.append(block.text().mid(r.start, r.length));
    return parts;
}

class SpellCheckedEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Static, so the dictionary is opened once for the whole test program and shared by every
        // test. When it cannot be opened, GTEST_SKIP in SetUp skips the test body, so no test
        // fails because it is absent.
        static const std::shared_ptr<const HunspellDictionary> dictionary = OpenPolishDictionary();
        if (!dictionary)
            GTEST_SKIP() << "no Polish Hunspell dictionary installed";
        // Each test gets its own checker whose user word list is a file inside the temporary
        // environment, so a word added through the menu lands there. The checker is registered
        // with setInstance before any editor below gets spell-checking.
        checker = std::make_unique<SpellChecker>(dictionary, UserWordList(env.file(QStringLiteral("słownik.txt"))));
        SpellChecker::setInstance(checker.get());
        edit.resize(420, 120);
    }

    // Opens the context menu over the first character of `word`, hands the
    // menu to `use` and closes it.
    void withMenuAt(const QString &word, const std::function<void(QMenu &)> &use)
    {
        // The cursor goes one character into the word, so the point below lies over the word and
        // not on the gap before it. The word must occur in the text, because indexOf's -1 would
        // put the cursor at 0.
        QTextCursor c(edit.document());
        c.setPosition(int(edit.toPlainText().indexOf(word)) + 1);
        const QPoint at = edit.cursorRect(c).center();
        bool seen = false;
        // A zero timer fires only once an event loop runs, so this relies on the menu running
        // modally inside sendEvent. The lambda then finds it as the active popup, uses it and
        // closes it, which lets sendEvent return. A failed ASSERT leaves only the lambda, so seen
        // stays false and the check after sendEvent reports it too.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            seen = true;
            use(*menu);
            menu->close();
        });
        // cursorRect gives viewport coordinates, so the event goes to the viewport with that point
        // and its global equivalent.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit.viewport()->mapToGlobal(at));
        QApplication::sendEvent(edit.viewport(), &event);
        EXPECT_TRUE(seen);
    }

    // Compares the whole text, the '&' mnemonic included, and returns the first match, or nullptr
    // when none matches.
    static QAction *actionNamed(QMenu &menu, const QString &text)
    {
        for (QAction *a : menu.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // The application first: the editor below needs it.
    bool m_app = (WidgetTestApp(), true);
    TempEnv env;
    std::unique_ptr<SpellChecker> checker;
    QPlainTextEdit edit;
};

} // namespace

TEST_F(SpellCheckedEditTest, UnderlinesWhileTypingAndFollowsTheSetting)
{
    EnableSpellChecking(&edit);
    edit.setPlainText(QStringLiteral("Ola czyta ładnię i wspułpracuje z kolegami."));
    EXPECT_EQ(underlined(edit), (QStringList{"ładnię", "wspułpracuje"}));

    QTextCursor c(edit.document());
    // "ładnię" has six letters, so index + 5 sits before the final "ę". Deleting it and inserting
    // "e" gives "ładnie", which must lose its underline while the other word keeps its own.
    c.setPosition(int(edit.toPlainText().indexOf(QStringLiteral("ładnię"))) + 5);
    c.deleteChar();
    c.insertText(QStringLiteral("e"));
    EXPECT_EQ(underlined(edit), QStringList{"wspułpracuje"});

    // Turning the checker off must clear the underline in an editor whose text was not set again.
    checker->setEnabled(false);
    EXPECT_TRUE(underlined(edit).isEmpty());
}

TEST_F(SpellCheckedEditTest, ExpressionEditorsReadTemplatesAsTheChildrenWill)
{
    EnableSpellChecking(&edit, SpellChecker::TextKind::Expression);
    edit.setPlainText(QStringLiteral("$M zawsze jest zdyscyplinowan[a/yy] i posłuszn[a/y]."));
    // The one underlined part is "zdyscyplinowan[a/yy", which stops before the closing bracket,
    // while "$M" and "posłuszn[a/y]" carry no underline.
    EXPECT_EQ(underlined(edit), QStringList{"zdyscyplinowan[a/yy"});
}

TEST_F(SpellCheckedEditTest, ContextMenuReplacesTheWordWithASuggestion)
{
    EnableSpellChecking(&edit);
    edit.setPlainText(QStringLiteral("Chętnie wspułpracuje w grupie."));
    withMenuAt(QStringLiteral("wspułpracuje"), [&](QMenu &menu) {
        QStringList suggestions;
        // The suggestions are the actions before the first separator. The fixed entries are found
        // by their texts with the '&' mnemonic.
        for (QAction *a : menu.actions()) {
            if (a->isSeparator())
                break;
            suggestions.append(a->text());
        }
        EXPECT_LE(suggestions.size(), 8);
        EXPECT_TRUE(suggestions.contains(QStringLiteral("współpracuje")));
        ASSERT_NE(actionNamed(menu, QStringLiteral("&Dodaj do słownika")), nullptr);
        ASSERT_NE(actionNamed(menu, QStringLiteral("&Pomiń wszystkie")), nullptr);
        actionNamed(menu, QStringLiteral("współpracuje"))->trigger();
    });
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Chętnie współpracuje w grupie."));
    EXPECT_TRUE(underlined(edit).isEmpty());
}

TEST_F(SpellCheckedEditTest, AddedAndSkippedWordsLoseTheirUnderlineEverywhere)
{
    // A second editor that is never clicked shows that adding or skipping a word reaches every
    // spell-checked editor, not only the one whose menu was used.
    QPlainTextEdit other;
    EnableSpellChecking(&edit);
    EnableSpellChecking(&other);
    edit.setPlainText(QStringLiteral("Brzdącowo i kwiatuszkowy"));
    other.setPlainText(QStringLiteral("kwiatuszkowy"));
    withMenuAt(QStringLiteral("Brzdącowo"),
        [&](QMenu &menu) { actionNamed(menu, QStringLiteral("&Dodaj do słownika"))->trigger(); });
    // "kwiatuszkowy" also occurs in edit, so its menu opens there, yet other must lose its
    // underline too.
    withMenuAt(QStringLiteral("kwiatuszkowy"),
        [&](QMenu &menu) { actionNamed(menu, QStringLiteral("&Pomiń wszystkie"))->trigger(); });
    EXPECT_TRUE(underlined(edit).isEmpty());
    EXPECT_TRUE(underlined(other).isEmpty());
    // Adding writes the word to the user list, while skipping all keeps it out of that list.
    EXPECT_TRUE(checker->userWords().contains(QStringLiteral("Brzdącowo")));
    EXPECT_FALSE(checker->userWords().contains(QStringLiteral("kwiatuszkowy")));
}

// A screen reader reaches the menu from the editor, hears its name and the
// suggestions, and can press one.
TEST_F(SpellCheckedEditTest, AScreenReaderReadsTheMenuBelowItsEditor)
{
    QLineEdit line;
    EnableSpellChecking(&edit);
    EnableSpellChecking(&line);
    edit.setPlainText(QStringLiteral("Chętnie wspułpracuje w grupie."));
    line.setText(QStringLiteral("Chętnie wspułpracuje"));
    // Used for both editors. The menu's accessible name is "Pisownia: " plus the word, and its
    // accessible parent is the editor. The suggestion's index among the accessible children equals
    // its action's index in menu.actions(), and pressing it through the action interface applies
    // the suggestion.
    const auto readMenu = [](QMenu &menu, QWidget &editor) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&menu);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->role(), QAccessible::PopupMenu);
        EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Pisownia: wspułpracuje"));
        ASSERT_NE(read->parent(), nullptr);
        EXPECT_EQ(read->parent()->object(), &editor);
        QAccessibleInterface *suggestion = nullptr;
        for (int i = 0; i < read->childCount(); ++i)
            if (QAccessibleInterface *item = read->child(i); item && item->text(QAccessible::Name) == "współpracuje")
                suggestion = item;
        ASSERT_NE(suggestion, nullptr);
        EXPECT_EQ(suggestion->role(), QAccessible::MenuItem);
        EXPECT_EQ(suggestion->parent(), read);
        EXPECT_EQ(read->indexOfChild(suggestion), int(menu.actions().indexOf(qobject_cast<QAction *>(suggestion->object()))));
        ASSERT_NE(suggestion->actionInterface(), nullptr);
        suggestion->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    withMenuAt(QStringLiteral("wspułpracuje"), [&](QMenu &menu) { readMenu(menu, edit); });
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Chętnie współpracuje w grupie."));

    line.resize(300, line.sizeHint().height());
    ASSERT_TRUE(ShowActive(line));
    // Position 10 is two characters into "wspułpracuje", which starts at index 8 after "Chętnie ".
    line.setCursorPosition(10);
    const QPoint pos = line.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        seen = true;
        readMenu(*menu, line);
        menu->close();
    });
    // Unlike the plain-text editor, the line edit takes the event itself, with the point in its
    // own coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, line.mapToGlobal(pos));
    QApplication::sendEvent(&line, &event);
    EXPECT_TRUE(seen);
    EXPECT_EQ(line.text(), QStringLiteral("Chętnie współpracuje"));
}

// Pictures of the underline and the menu for a person to look at; made only
// when WERDANA_SHOT_DIR names a folder.
TEST_F(SpellCheckedEditTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("WERDANA_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "WERDANA_SHOT_DIR not set";
    checker->setDocumentWords({QStringLiteral("Zuzia")});
    EnableSpellChecking(&edit);
    QFont font = edit.font();
    font.setPointSize(12);
    edit.setFont(font);
    edit.setPlainText(QStringLiteral("Zuzia chętnie wspułpracuje w grupie, ładnię czyta i pisze. Rozwiązuje zadania "
                                     "tekstowe."));
    edit.resize(460, 110);
    ASSERT_TRUE(ShowActive(edit));
    // The editor is grabbed before any menu opens, so the first picture shows only the underline.
    edit.grab().save(folder + QStringLiteral("/spelling_underline.png"));
    withMenuAt(QStringLiteral("wspułpracuje"), [&](QMenu &menu) {
        // Lets pending layout and paint events reach the open menu before it is grabbed.
        QApplication::processEvents();
        menu.grab().save(folder + QStringLiteral("/spelling_menu.png"));
    });
}

// The same for a one-line box, with Qt's own entries in Polish as the
// programs show them.
TEST_F(SpellCheckedEditTest, OneLineScreenshots)
{
    const QString folder = qEnvironmentVariable("WERDANA_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "WERDANA_SHOT_DIR not set";
    PrepareWindowProgram(WidgetTestApp());
    QLineEdit line;
    EnableSpellChecking(&line);
    QFont font = line.font();
    font.setPointSize(12);
    line.setFont(font);
    line.setText(QStringLiteral("Poradnia psychologiczno-pedagogiczna, która wspułpracuje ze szkołą"));
    line.resize(520, line.sizeHint().height());
    ASSERT_TRUE(ShowActive(line));
    line.setCursorPosition(0);
    line.grab().save(folder + QStringLiteral("/spelling_line.png"));
    // Two characters into the misspelled word, so the menu opens for that word.
    const int at = int(line.text().indexOf(QStringLiteral("wspułpracuje"))) + 2;
    line.setCursorPosition(at);
    const QPoint pos = line.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        seen = true;
        QApplication::processEvents();
        menu->grab().save(folder + QStringLiteral("/spelling_line_menu.png"));
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, line.mapToGlobal(pos));
    QApplication::sendEvent(&line, &event);
    EXPECT_TRUE(seen);
}
