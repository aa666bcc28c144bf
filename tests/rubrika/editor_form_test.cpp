/*
 * Drives the scheme editor window through its commands on a sample scheme saved in a temporary
 * folder. The tests cover which commands each selected node enables on the left tree and on the
 * right tree of the selected element, and the stage and scale choices. They also cover deleting,
 * moving and dropping, in-place editing, the file commands with their questions, backups and
 * recent list, and closing. The fixture replaces the file dialogs and the expression dialog with
 * lambdas that answer from its fields. MessageRecorder records each message and answers from its
 * scripted list, so no window waits for a user.
 */
#include "RubrikaTestSupport.h"
#include "TempEnv.h"
#include "TestSpellChecker.h"

#include "core/FileIO.h"
#include "rubrika/SchemeEdits.h"
#include "rubrika/ui/EditorForm.h"
#include "schemes/ElementDepth.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTreeWidgetItemIterator>

using namespace werdana;

namespace {

class EditorFormTest : public ::testing::Test
{
protected:
    EditorFormTest()
    {
        // Each test starts from a fresh copy of the sample scheme in schemat.smt.
        TestApp();
        schemePath = env.file(QStringLiteral("schemat.smt"));
        SaveSchemeFile(*SampleScheme(), schemePath);
        // The open and save dialogs answer with nextOpenPath and nextSavePath. The new-scheme test
        // expects save to fail while nextSavePath has not been set.
        form.chooseOpenFile = [this](const QString &) { return nextOpenPath; };
        form.chooseSaveFile = [this](const QString &) { return nextSavePath; };
        // Records the stage of each expression the dialog is opened for. With expressionAnswer
        // false it acts as Cancel; otherwise it writes a fixed text with grade 2 and accepts.
        form.editExpression = [this](TWyrazenieOcen &e, const TList<TEtapKsztal> &, const TSkalaOcen *) {
            editedStages.push_back(e.stage);
            if (!expressionAnswer)
                return false;
            e.text = W(u"$M liczy w pamięci.");
            e.grade = 2;
            return true;
        };
    }

    // Selects the node and makes its tree the one the commands act on.
    QTreeWidgetItem *select(TSchemeTree *tree, NodeKind kind, const void *record)
    {
        // When the node is not found, neither the active tree nor the selection changes, and the
        // null return lets the caller assert.
        QTreeWidgetItem *item = tree->findNode(kind, record);
        if (item) {
            form.setActiveTree(tree);
            tree->setCurrentItem(item);
        }
        return item;
    }

    // Heading nodes have no record, so they are found by their kind with a null record.
    QTreeWidgetItem *selectHeading(TSchemeTree *tree, NodeKind kind) { return select(tree, kind, nullptr); }

    TSchematOceniania &scheme() { return *form.document().scheme(); }
    TElementSch *polish() { return scheme().elements[0].get(); }

    // Lists the texts of the heading's direct children in the right tree. The list is empty when
    // that heading is not shown.
    QStringList childTexts(NodeKind heading) const
    {
        QStringList out;
        if (QTreeWidgetItem *h = form.elementSch()->findNode(heading, nullptr))
            for (int i = 0; i < h->childCount(); ++i)
                out.append(h->child(i)->text(0));
        return out;
    }

    // The names are checked in a fixed order, so the expected lists in the tests must follow that
    // order.
    QStringList enabledCommands() const
    {
        QStringList out;
        for (const char *name : {"Dodaj", "Edytuj", "Usun", "PrzesunWGore", "PrzesunWDol"})
            if (form.command(name)->isEnabled())
                out.append(QString::fromLatin1(name));
        return out;
    }

    // Members are built in declaration order, so the application exists, and messages are being
    // recorded, before the form is constructed.
    AppGuard app;
    TempEnv env;
    MessageRecorder messages;
    TEdytorSchematowForm form;
    QString schemePath;
    QString nextOpenPath;
    QString nextSavePath;
    bool expressionAnswer = true;
    std::vector<std::int32_t> editedStages;
};

TEST_F(EditorFormTest, CommandsFollowTheSelectedNodeOfTheFocusedTree)
{
    // With no scheme open, the file and node commands and both panels are disabled.
    for (const char *name : {"PlikZapisz", "PlikZapiszJako", "PlikZamknij", "Dodaj", "Edytuj", "Usun"})
        EXPECT_FALSE(form.command(name)->isEnabled()) << name;
    EXPECT_FALSE(form.drzewoSch()->isEnabled());
    EXPECT_FALSE(form.rightPanel()->isEnabled());

    ASSERT_TRUE(form.openFile(schemePath));
    EXPECT_TRUE(form.command("PlikZapisz")->isEnabled());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Edytor schematów oceniania - schemat.smt[*]"));

    TSkalaOcen *scale = scheme().scales[0].get();
    struct Row
    {
        NodeKind kind;
        const void *record;
        QStringList enabled;
    };
    // The enabled commands differ by node: the first grade cannot move up, and the last element
    // cannot move down. A stage can be edited and deleted but not added to, and the root can only
    // be edited.
    const Row left[] = {
        {NodeKind::SchemeRoot, &scheme(), {"Edytuj"}},
        {NodeKind::StagesHeading, nullptr, {"Dodaj"}},
        {NodeKind::Stage, scheme().stages[0].get(), {"Edytuj", "Usun"}},
        {NodeKind::Scale, scale, {"Dodaj", "Edytuj", "Usun"}},
        {NodeKind::Grade, scale->grades[0].get(), {"Edytuj", "Usun", "PrzesunWDol"}},
        {NodeKind::Grade, scale->grades[1].get(), {"Edytuj", "Usun", "PrzesunWGore", "PrzesunWDol"}},
        {NodeKind::Element, scheme().elements[1].get(), {"Dodaj", "Edytuj", "Usun", "PrzesunWGore"}},
        {NodeKind::ElementsHeading, nullptr, {"Dodaj"}},
    };
    for (const Row &row : left) {
        ASSERT_TRUE(select(form.drzewoSch(), row.kind, row.record)) << int(row.kind);
        EXPECT_EQ(enabledCommands(), row.enabled) << int(row.kind);
    }

    // The right panel is enabled only while an element is selected on the left.
    EXPECT_FALSE(form.rightPanel()->isEnabled());
    select(form.drzewoSch(), NodeKind::Element, polish());
    EXPECT_TRUE(form.rightPanel()->isEnabled());
    EXPECT_EQ(form.shownElement(), polish());

    TWyrazenieOcen *withAdvice = polish()->expressions[0].get();
    // The right tree's element node is found with NodeKind::None and the element as its record.
    // The advice heading and the advice node are found by their expression.
    const Row right[] = {
        {NodeKind::None, polish(), {}},
        {NodeKind::RequirementsHeading, nullptr, {"Dodaj"}},
        {NodeKind::ExpressionsHeading, nullptr, {"Dodaj"}},
        {NodeKind::Expression, withAdvice, {"Edytuj", "Usun", "PrzesunWDol"}},
        {NodeKind::ParentsAdviceHeading, withAdvice, {}},
        {NodeKind::ParentsAdvice, withAdvice, {"Edytuj"}},
    };
    for (const Row &row : right) {
        ASSERT_TRUE(select(form.elementSch(), row.kind, row.record)) << int(row.kind);
        EXPECT_EQ(enabledCommands(), row.enabled) << int(row.kind);
    }

    // Back on the left tree, its own selection counts again.
    form.setActiveTree(form.drzewoSch());
    EXPECT_EQ(enabledCommands(), (QStringList{"Dodaj", "Edytuj", "Usun", "PrzesunWDol"}));

    // Closing clears the title, the tree and the stage choice.
    ASSERT_TRUE(form.closeScheme());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Edytor schematów oceniania"));
    EXPECT_FALSE(form.command("Dodaj")->isEnabled());
    EXPECT_EQ(form.drzewoSch()->topLevelItemCount(), 0);
    EXPECT_EQ(form.stageChoice()->count(), 0);
}

TEST_F(EditorFormTest, TheStageChoiceFiltersTheRightTreeAndStaysFromElementToElement)
{
    ASSERT_TRUE(form.openFile(schemePath));
    select(form.drzewoSch(), NodeKind::Element, polish());
    // Under "<wszystkie>" the test expects only the requirement for every stage, but all three
    // expressions.
    EXPECT_EQ(form.stageChoice()->currentText(), QStringLiteral("<wszystkie>"));
    EXPECT_EQ(childTexts(NodeKind::RequirementsHeading), QStringList{"Czyta ze zrozumieniem"});
    EXPECT_EQ(childTexts(NodeKind::ExpressionsHeading),
        (QStringList{"1-wspaniale: $M czyta płynnie.", "2-dobrze: $M pisze staranni[e/e].", "3-słabo: $M myli litery."}));

    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it by hand. Index 2 is the second stage, which shows only the stage-2 expression and
    // no requirement.
    form.stageChoice()->setCurrentIndex(2);
    emit form.stageChoice()->activated(2);
    EXPECT_TRUE(childTexts(NodeKind::RequirementsHeading).isEmpty());
    EXPECT_EQ(childTexts(NodeKind::ExpressionsHeading), QStringList{"3-słabo: $M myli litery."});

    // Selecting another element and then the first one again keeps the stage choice.
    select(form.drzewoSch(), NodeKind::Element, scheme().elements[1].get());
    select(form.drzewoSch(), NodeKind::Element, polish());
    EXPECT_EQ(form.stageChoice()->currentIndex(), 2);
    EXPECT_EQ(childTexts(NodeKind::ExpressionsHeading), QStringList{"3-słabo: $M myli litery."});

    // Nothing chosen: every requirement, each after its stage's name, and no in-place editing.
    form.stageChoice()->setCurrentIndex(-1);
    emit form.stageChoice()->activated(-1);
    EXPECT_EQ(childTexts(NodeKind::RequirementsHeading),
        (QStringList{"<wszystkie>: Czyta ze zrozumieniem", "Klasa 1: Pisze litery"}));
    select(form.elementSch(), NodeKind::Requirement, polish()->requirements[1].get());
    form.editNode();
    EXPECT_EQ(messages.texts(), QStringList{"Należy wybrać etap kształcenia."});
    // A new requirement needs a stage choice too.
    selectHeading(form.elementSch(), NodeKind::RequirementsHeading);
    // Adding a requirement with no stage chosen is refused with a second message, and the document
    // stays unmodified.
    form.addNode();
    EXPECT_EQ(polish()->requirements.size(), 2u);
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_FALSE(form.document().modified());
}

TEST_F(EditorFormTest, TheStageChoiceFollowsItsStageWhenStagesComeAndGo)
{
    ASSERT_TRUE(form.openFile(schemePath));
    TEtapKsztal *second = scheme().stages[1].get();
    form.stageChoice()->setCurrentIndex(2);
    emit form.stageChoice()->activated(2);

    // The scripted Yes answers the delete question.
    messages.answers = {MessageResult::Yes};
    select(form.drzewoSch(), NodeKind::Stage, scheme().stages[0].get());
    form.deleteNode();
    ASSERT_EQ(scheme().stages.size(), 1u);
    // After the first stage is deleted, the choice still names the second stage, even though its
    // index has moved.
    EXPECT_EQ(form.stageChoice()->currentText(), QStringLiteral("Klasa 2"));

    selectHeading(form.drzewoSch(), NodeKind::StagesHeading);
    form.addNode();
    // The new stage gets Numer 3 rather than the freed 1, and the choice stays on the second
    // stage.
    EXPECT_EQ(scheme().stages.back()->Numer, 3);
    EXPECT_EQ(form.stageChoice()->currentText(), QStringLiteral("Klasa 2"));

    messages.answers = {MessageResult::Yes};
    select(form.drzewoSch(), NodeKind::Stage, second);
    form.deleteNode();
    // Deleting the chosen stage leaves no choice. The two entries left are "<wszystkie>" and the
    // new stage.
    EXPECT_EQ(form.stageChoice()->currentIndex(), -1);
    EXPECT_EQ(form.stageChoice()->count(), 2);
}

TEST_F(EditorFormTest, TheScaleListIsEnabledOnlyWhileTheElementHasNoExpressions)
{
    ASSERT_TRUE(form.openFile(schemePath));
    select(form.drzewoSch(), NodeKind::Element, polish());
    EXPECT_FALSE(form.scaleChoice()->isEnabled());
    EXPECT_EQ(form.scaleChoice()->currentText(), QStringLiteral("Skala opisowa"));

    // Deleting the expressions, the last one enables the list again.
    messages.answers = {MessageResult::Yes, MessageResult::Yes, MessageResult::Yes};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(form.scaleChoice()->isEnabled());
        select(form.elementSch(), NodeKind::Expression, polish()->expressions[0].get());
        form.deleteNode();
    }
    EXPECT_TRUE(polish()->expressions.empty());
    EXPECT_TRUE(form.scaleChoice()->isEnabled());
    EXPECT_TRUE(form.document().modified());

    // An element without a scale cannot get expressions.
    TElementSch *maths = scheme().elements[1].get();
    select(form.drzewoSch(), NodeKind::Element, maths);
    // The second element has no scale, so nothing is chosen in the scale list.
    EXPECT_EQ(form.scaleChoice()->currentIndex(), -1);
    selectHeading(form.elementSch(), NodeKind::ExpressionsHeading);
    form.addNode();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Najpierw należy wybrać skalę ocen."));
    // The refused add never opened the expression dialog.
    EXPECT_TRUE(editedStages.empty());

    // Choosing the scale, then adding an expression for the chosen stage.
    form.scaleChoice()->setCurrentIndex(0);
    emit form.scaleChoice()->activated(0);
    // Choosing index 0 stores that scale's Numer, 1, in the element.
    EXPECT_EQ(maths->scale, 1);
    form.stageChoice()->setCurrentIndex(1);
    emit form.stageChoice()->activated(1);
    selectHeading(form.elementSch(), NodeKind::ExpressionsHeading);
    form.addNode();
    ASSERT_EQ(maths->expressions.size(), 1u);
    // Stage index 1 is the first stage, so the dialog is opened for stage Numer 1. The node text
    // then shows the grade as "2-dobrze".
    EXPECT_EQ(editedStages, std::vector<std::int32_t>{1});
    EXPECT_EQ(maths->expressions[0]->Numer, 1);
    EXPECT_FALSE(form.scaleChoice()->isEnabled());
    EXPECT_EQ(childTexts(NodeKind::ExpressionsHeading), QStringList{"2-dobrze: $M liczy w pamięci."});

    // Cancel in the expression dialog adds nothing.
    expressionAnswer = false;
    selectHeading(form.elementSch(), NodeKind::ExpressionsHeading);
    form.addNode();
    EXPECT_EQ(maths->expressions.size(), 1u);
}

TEST_F(EditorFormTest, DeletingAsksWithNoAsTheDefault)
{
    ASSERT_TRUE(form.openFile(schemePath));
    select(form.drzewoSch(), NodeKind::Element, polish());
    // No answer is scripted here; the test expects the element to stay.
    form.deleteNode();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text,
        QStringLiteral("Czy na pewno usunąć zaznaczony element schematu\r\n(wraz z ewentualnymi podelementami) ?"));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Usuwanie"));
    EXPECT_EQ(messages.shown[0].defaultButton, MessageResult::No);
    EXPECT_EQ(scheme().elements.size(), 2u);

    messages.answers = {MessageResult::Yes};
    form.deleteNode();
    EXPECT_EQ(scheme().elements.size(), 1u);
    // After the first element is deleted, the former second element is selected and shown on the
    // right.
    EXPECT_EQ(form.shownElement(), scheme().elements[0].get()) << "the next element is selected";
    EXPECT_TRUE(form.document().modified());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Edytor schematów oceniania - schemat.smt[*]"));
}

TEST_F(EditorFormTest, MovingAndDroppingReorderTheSchemeAndRefuseCycles)
{
    ASSERT_TRUE(form.openFile(schemePath));
    TSchemeTree *left = form.drzewoSch();
    TElementSch *speaking = polish()->children[0].get();
    TElementSch *grandchild = speaking->children[0].get();

    QTreeWidgetItem *polishNode = left->findNode(NodeKind::Element, polish());
    // Dropping the first element onto its own grandchild, or onto itself, would make a cycle and
    // is refused without modifying the document.
    EXPECT_FALSE(form.dropNode(left, polishNode, left->findNode(NodeKind::Element, grandchild)));
    EXPECT_FALSE(form.dropNode(left, polishNode, polishNode));
    EXPECT_FALSE(form.document().modified());

    // An element onto another one: the target's last child, in the tree as in the scheme.
    ASSERT_TRUE(form.dropNode(left, left->findNode(NodeKind::Element, grandchild),
        left->findNode(NodeKind::Element, scheme().elements[1].get())));
    EXPECT_EQ(scheme().elements[1]->children[0].get(), grandchild);
    EXPECT_TRUE(speaking->children.empty());
    EXPECT_EQ(left->findNode(NodeKind::Element, grandchild)->parent(),
        left->findNode(NodeKind::Element, scheme().elements[1].get()));
    EXPECT_TRUE(form.document().modified());

    // A grade onto a scale; a grade onto another grade is not a drop.
    TSkalaOcen *scale = scheme().scales[0].get();
    const TSerialString *best = scale->grades[0].get();
    // canDropNode refuses a grade onto another grade; dropped onto its scale, the grade becomes
    // the scale's last grade.
    EXPECT_FALSE(form.canDropNode(left, left->findNode(NodeKind::Grade, best),
        left->findNode(NodeKind::Grade, scale->grades[1].get())));
    ASSERT_TRUE(form.dropNode(left, left->findNode(NodeKind::Grade, best), left->findNode(NodeKind::Scale, scale)));
    EXPECT_EQ(scale->grades.back().get(), best);

    // Up and down on the right tree, and a drop before another expression.
    select(left, NodeKind::Element, polish());
    TSchemeTree *right = form.elementSch();
    TWyrazenieOcen *third = polish()->expressions[2].get();
    select(right, NodeKind::Expression, third);
    // Moving up swaps the third expression with the second, and the selection follows the moved
    // node.
    form.moveNodeUp();
    EXPECT_EQ(polish()->expressions[1].get(), third);
    EXPECT_EQ(right->currentItem(), right->findNode(NodeKind::Expression, third));
    // Dropped onto the first expression, the third one goes before it to index 0, after which
    // moving up changes nothing.
    ASSERT_TRUE(form.dropNode(right, right->findNode(NodeKind::Expression, third),
        right->findNode(NodeKind::Expression, polish()->expressions[0].get())));
    EXPECT_EQ(polish()->expressions[0].get(), third);
    form.moveNodeUp();
    EXPECT_EQ(polish()->expressions[0].get(), third) << "the first stays first";
    // Requirements and expressions do not mix.
    EXPECT_FALSE(form.canDropNode(right, right->findNode(NodeKind::Expression, third),
        right->findNode(NodeKind::Requirement, polish()->requirements[0].get())));
}

// Long sentences are shown whole: their rows grow to several lines and
// follow the tree's width.
TEST_F(EditorFormTest, LongSentencesAreShownWholeInTheElementTree)
{
    ASSERT_TRUE(form.openFile(schemePath));
    polish()->expressions[0]->text = W(u"$M czyta płynnie i ze zrozumieniem krótkie teksty, chętnie odpowiada na "
                                       u"pytania do tekstu i opowiada o przeczytanej lekturze własnymi słowami.");
    form.resize(900, 600);
    form.show();
    select(form.drzewoSch(), NodeKind::Element, polish());
    TSchemeTree *tree = form.elementSch();
    QTreeWidgetItem *longNode = tree->findNode(NodeKind::Expression, polish()->expressions[0].get());
    QTreeWidgetItem *shortNode = tree->findNode(NodeKind::Expression, polish()->expressions[1].get());
    ASSERT_TRUE(longNode && shortNode);
    // A short expression gives the height of one line.
    const int lineHeight = tree->visualItemRect(shortNode).height();
    tree->resize(300, 500);
    // processEvents lets the tree lay out its rows after the resize, before they are measured.
    QCoreApplication::processEvents();
    const QRect narrow = tree->visualItemRect(longNode);
    // At 300 pixels the long row must be at least three lines high, allowing 4 pixels of slack,
    // and must not reach past the viewport's right edge.
    EXPECT_GE(narrow.height(), 3 * lineHeight - 4) << "the sentence takes several lines";
    EXPECT_LE(narrow.right(), tree->viewport()->width());
    tree->resize(1400, 500);
    QCoreApplication::processEvents();
    EXPECT_LT(tree->visualItemRect(longNode).height(), narrow.height()) << "a wider tree needs fewer lines";
}

// In-place edits of requirements and recommendations underline a misspelt
// word; names of stages and elements are not checked.
TEST_F(EditorFormTest, InPlaceEditorsOfTextsAreSpellChecked)
{
    TestSpellChecker checker;
    // Without a Polish dictionary the checks cannot tell a misspelling, so the test is skipped.
    if (!checker.ready())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    form.resize(900, 600);
    form.show();
    ASSERT_TRUE(form.openFile(schemePath));
    select(form.drzewoSch(), NodeKind::Element, polish());

    struct Case
    {
        TSchemeTree *tree;
        NodeKind kind;
        const void *record;
        bool checked;
    };
    const Case cases[] = {
        {form.elementSch(), NodeKind::Requirement, polish()->requirements[0].get(), true},
        {form.elementSch(), NodeKind::ParentsAdvice, polish()->expressions[0].get(), true},
        {form.drzewoSch(), NodeKind::Stage, scheme().stages[0].get(), false},
        {form.drzewoSch(), NodeKind::Element, scheme().elements[1].get(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        ASSERT_NE(select(c.tree, c.kind, c.record), nullptr);
        form.editNode();
        // editNode opens a QLineEdit inside the tree's viewport.
        auto *editor = c.tree->viewport()->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("Chętnie wspułpracuje"));
        // The misspelt word is underlined only for requirements and advice; stage and element
        // names show no underline.
        EXPECT_EQ(ShowsSpellingUnderline(*editor), c.checked);
        editor->setText(QStringLiteral("Chętnie współpracuje"));
        EXPECT_FALSE(ShowsSpellingUnderline(*editor));
        // The editor is committed and the deferred deletions are run, so the next pass finds the
        // new editor rather than the old one.
        c.tree->commitOpenEditor();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The reader refuses elements nested deeper than it allows: adding one
// there is refused with a message and nothing changes.
TEST_F(EditorFormTest, AnElementTooDeepIsRefusedWithAMessage)
{
    auto deepScheme = SampleScheme();
    TElementSch *deepest = deepScheme->elements[0].get();
    // A chain of MaxElementDepth - 1 new elements is added below the first element, each the only
    // child of the one before it.
    for (int depth = 1; depth < MaxElementDepth; ++depth)
        deepest = &AddElement(deepest->children);
    SaveSchemeFile(*deepScheme, schemePath);
    ASSERT_TRUE(form.openFile(schemePath));
    TElementSch *bottom = polish();
    // Following the last child down reaches the deepest element of the chain, where another level
    // is refused.
    while (!bottom->children.empty())
        bottom = bottom->children.back().get();
    ASSERT_TRUE(select(form.drzewoSch(), NodeKind::Element, bottom));
    form.addNode();
    EXPECT_TRUE(bottom->children.empty());
    EXPECT_FALSE(form.document().modified());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, ElementDepthLimitText());
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Informacja"));
}

TEST_F(EditorFormTest, InPlaceEditsReachTheSchemeAndTheChoiceLists)
{
    ASSERT_TRUE(form.openFile(schemePath));
    TSchemeTree *left = form.drzewoSch();
    // Setting a node's text writes the name into the scheme in Windows-1250 and updates the stage
    // choice. The second stage is entry 2 because "<wszystkie>" comes first.
    left->findNode(NodeKind::Stage, scheme().stages[1].get())->setText(0, QStringLiteral("Klasa druga"));
    EXPECT_EQ(FromWin1250(scheme().stages[1]->name), QStringLiteral("Klasa druga"));
    EXPECT_EQ(form.stageChoice()->itemText(2), QStringLiteral("Klasa druga"));

    left->findNode(NodeKind::Scale, scheme().scales[0].get())->setText(0, QStringLiteral("Skala"));
    EXPECT_EQ(form.scaleChoice()->itemText(0), QStringLiteral("Skala"));

    select(left, NodeKind::Element, polish());
    left->findNode(NodeKind::Element, polish())->setText(0, QStringLiteral("Język polski"));
    EXPECT_EQ(FromWin1250(polish()->name), QStringLiteral("Język polski"));
    // The new element name also shows on the right tree's top node.
    EXPECT_EQ(form.elementSch()->topLevelItem(0)->text(0), QStringLiteral("Język polski"));

    // A recommendation edited to nothing loses its node.
    TWyrazenieOcen *first = polish()->expressions[0].get();
    form.elementSch()->findNode(NodeKind::ParentsAdvice, first)->setText(0, QString());
    // The empty advice's node is checked only after pending events have run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(first->parentsAdvice.empty());
    EXPECT_EQ(form.elementSch()->findNode(NodeKind::ParentsAdvice, first), nullptr);
    EXPECT_TRUE(form.document().modified());
}

TEST_F(EditorFormTest, TextStillBeingTypedInPlaceIsSavedWithTheScheme)
{
    form.show();
    ASSERT_TRUE(form.openFile(schemePath));
    select(form.drzewoSch(), NodeKind::Stage, scheme().stages[0].get());
    form.editNode();
    auto *editor = form.drzewoSch()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    // The text stays in the open editor without being committed.
    editor->setText(QStringLiteral("Klasa pierwsza"));

    // The save must take the uncommitted text, write it to the file and clear the modified flag.
    ASSERT_TRUE(form.save());
    EXPECT_FALSE(form.document().modified());
    EXPECT_EQ(FromWin1250(LoadSchemeFile(schemePath, true)->stages[0]->name), QStringLiteral("Klasa pierwsza"));
}

TEST_F(EditorFormTest, ANewSchemeIsSavedAndOpenedAgainThroughTheFileCommands)
{
    ASSERT_TRUE(form.newScheme());
    // A new scheme is modified from the start and titled "nowy schemat".
    EXPECT_TRUE(form.document().modified());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Edytor schematów oceniania - nowy schemat[*]"));
    TSchemeTree *left = form.drzewoSch();
    left->topLevelItem(0)->setText(0, QStringLiteral("Mój schemat"));

    selectHeading(left, NodeKind::StagesHeading);
    form.addNode();
    ASSERT_EQ(scheme().stages.size(), 1u);
    // Adding under a heading selects the new node, so its text can be set right away.
    EXPECT_EQ(left->currentItem(), left->findNode(NodeKind::Stage, scheme().stages[0].get()));
    left->currentItem()->setText(0, QStringLiteral("Klasa 3"));
    selectHeading(left, NodeKind::ScalesHeading);
    form.addNode();
    form.addNode(); // the new scale is selected: this adds its first grade
    ASSERT_EQ(scheme().scales[0]->grades.size(), 1u);
    selectHeading(left, NodeKind::ElementsHeading);
    form.addNode();
    form.addNode(); // a sub-element of the new element
    ASSERT_EQ(scheme().elements.size(), 1u);
    ASSERT_EQ(scheme().elements[0]->children.size(), 1u);

    // Save runs Save as for a new scheme; a cancelled dialog saves nothing.
    EXPECT_FALSE(form.save());
    EXPECT_TRUE(form.document().modified());
    nextSavePath = env.file(QStringLiteral("nowy.smt"));
    ASSERT_TRUE(form.save());
    EXPECT_FALSE(form.document().modified());
    EXPECT_EQ(form.document().path(), nextSavePath);
    // The folder of the save is remembered with a trailing slash.
    EXPECT_EQ(form.lastFolder(), env.path() + QLatin1Char('/'));
    // The bytes written by the first save are kept, to compare with the scheme after it is opened
    // again.
    const std::string saved = ReadWholeFile(nextSavePath);

    // Saving again sets the old file aside as a "~" backup.
    form.document().setModified();
    ASSERT_TRUE(form.save());
    const QStringList backups = QDir(env.path()).entryList({QStringLiteral("nowy *.smt~")}, QDir::Files);
    // The second save leaves exactly one backup matching "nowy *.smt~" in the folder.
    EXPECT_EQ(backups.size(), 1);

    ASSERT_TRUE(form.closeScheme());
    nextOpenPath = nextSavePath;
    ASSERT_TRUE(form.openScheme());
    EXPECT_FALSE(form.document().modified());
    // The reopened scheme serialises to the same bytes as the first save, so nothing is lost on
    // the way to the file and back.
    EXPECT_EQ(SaveSchemeToBytes(scheme()), saved);
    EXPECT_EQ(FromWin1250(scheme().name), QStringLiteral("Mój schemat"));
    EXPECT_EQ(FromWin1250(scheme().stages[0]->name), QStringLiteral("Klasa 3"));
    EXPECT_EQ(form.recentFiles().entries(), QStringList{nextSavePath});
    // The first recent-file command shows the path after the &1 accelerator, and the second
    // command stays hidden.
    EXPECT_EQ(form.command("OstatniPlik1")->text(), QStringLiteral("&1 ") + nextSavePath);
    EXPECT_TRUE(form.command("OstatniPlik1")->isVisible());
    EXPECT_FALSE(form.command("OstatniPlik2")->isVisible());
}

TEST_F(EditorFormTest, ChangesAreOfferedForSavingBeforeTheSchemeGoes)
{
    ASSERT_TRUE(form.openFile(schemePath));
    form.drzewoSch()->topLevelItem(0)->setText(0, QStringLiteral("Zmieniony"));
    ASSERT_TRUE(form.document().modified());

    // Cancel keeps the scheme open after one question, which names the file in its caption and
    // offers Yes, No and Cancel.
    messages.answers = {MessageResult::Cancel};
    EXPECT_FALSE(form.closeScheme());
    EXPECT_TRUE(form.document().isOpen());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Plik został zmieniony. Czy chcesz zapisać zmiany?"));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("schemat.smt"));
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNoCancel);

    // Yes with a save that fails keeps the scheme open and modified (a folder
    // now stands where the file was, so that even root cannot write it).
    ASSERT_TRUE(QFile::remove(schemePath));
    ASSERT_TRUE(QDir().mkdir(schemePath));
    messages.answers = {MessageResult::Yes};
    // After the failed save, the close is refused and the error message comes last.
    EXPECT_FALSE(form.closeScheme());
    EXPECT_TRUE(form.document().isOpen());
    EXPECT_TRUE(form.document().modified());
    EXPECT_EQ(messages.texts().last(),
        QStringLiteral("Nie udało się zapisać pliku. Sprawdź, czy masz prawo zapisu w podane miejsce."));
    EXPECT_EQ(messages.shown.last().caption, QStringLiteral("Błąd zapisu pliku"));

    // No goes on without saving.
    messages.answers = {MessageResult::No};
    EXPECT_TRUE(form.closeScheme());
    EXPECT_FALSE(form.document().isOpen());
    // No closes without writing, and the folder that stands where the file was is still there.
    EXPECT_TRUE(QFileInfo(schemePath).isDir());
}

TEST_F(EditorFormTest, ADamagedFileOpensNothingAndStaysOutOfTheRecentList)
{
    const QString damaged = env.file(QStringLiteral("zepsuty.smt"));
    std::string bytes = SaveSchemeToBytes(*SampleScheme());
    // Cutting the file in half leaves a damaged scheme.
    bytes.resize(bytes.size() / 2);
    WriteWholeFile(damaged, bytes);

    EXPECT_FALSE(form.openFile(damaged));
    EXPECT_FALSE(form.document().isOpen());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format."));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Błąd otwarcia pliku"));
    // A file that failed to open is not added to the recent list, and the title stays plain.
    EXPECT_TRUE(form.recentFiles().entries().isEmpty());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Edytor schematów oceniania"));

    // A folder and a file too large to be a scheme are refused before reading.
    QFile huge(env.file(QStringLiteral("ogromny.smt")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // The file is one byte over MaxFileSize.
    ASSERT_TRUE(huge.resize(TSchemeDocument::MaxFileSize + 1));
    huge.close();
    for (const QString &path : {env.path(), huge.fileName()}) {
        EXPECT_FALSE(form.openFile(path));
        EXPECT_FALSE(form.document().isOpen());
        EXPECT_EQ(messages.texts().last(), QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format."));
    }
    // Three messages in all: one for the damaged file and one each for the folder and the
    // oversized file.
    EXPECT_EQ(messages.shown.size(), 3);
}

TEST_F(EditorFormTest, ARecentFileIsOpenedAfterOneQuestion)
{
    const QString other = env.file(QStringLiteral("drugi.smt"));
    SaveSchemeFile(*SampleScheme(), other);
    ASSERT_TRUE(form.openFile(schemePath));
    ASSERT_TRUE(form.openFile(other));
    // The most recently opened file comes first in the list.
    EXPECT_EQ(form.recentFiles().entries(), (QStringList{other, schemePath}));

    form.document().setModified();
    messages.answers = {MessageResult::No};
    // Index 1 is the second entry, schemePath. Answering No to the single save question opens it,
    // and it moves to the front of the list.
    ASSERT_TRUE(form.openRecentFile(1));
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(form.document().path(), schemePath);
    EXPECT_EQ(form.recentFiles().entries(), (QStringList{schemePath, other}));
    EXPECT_EQ(form.command("OstatniPlik2")->text(), QStringLiteral("&2 ") + other);
}

TEST_F(EditorFormTest, ClosingTheWindowSavesTheSettingsAndCanBeCancelled)
{
    int saved = 0;
    // Each attempt to close writes the settings, so the count shows how many attempts were made.
    form.onSaveSettings = [&](const TEditorSettings &s) {
        ++saved;
        EXPECT_EQ(s.recentFiles.entries(), QStringList{schemePath});
        EXPECT_EQ(s.lastFolder, env.path() + QLatin1Char('/'));
    };
    form.show();
    ASSERT_TRUE(form.openFile(schemePath));
    form.document().setModified();

    messages.answers = {MessageResult::Cancel};
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.document().isOpen());
    // The settings are written even though Cancel keeps the window open.
    EXPECT_EQ(saved, 1) << "the settings are written before the question";

    messages.answers = {MessageResult::No};
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.document().isOpen());
    // The second close writes the settings again and closes the scheme.
    EXPECT_EQ(saved, 2);
}

TEST_F(EditorFormTest, HelpOpensTheShippedPageInAWindowOfItsOwn)
{
    form.showHelp();
    // No message means the help page was found and shown.
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    // The help window is a child of the form, so its QTextBrowser can be found from the form.
    auto *browser = form.findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    for (const char16_t *topic : {u"Jak zbudować schemat", u"$M", u"[żeńska/męska]"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(topic))) << QString::fromUtf16(topic).toStdString();
}

} // namespace
