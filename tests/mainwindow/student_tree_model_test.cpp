/*
 * Checks the model behind the student tree. It shows one root row for the open group with its
 * students below it, sorted by name or by register number, and it follows students added, edited
 * and removed through the GroupDocument. The fixture adopts the small class into a document before
 * each test and wraps the model in QAbstractItemModelTester in fatal mode, so each change the
 * document signals is also checked against the item-model contract. A separate test checks the
 * static comparison rule the model sorts with, and a last test compares each baked tree icon with
 * the picture drawn now.
 */
#include "ClassFixture.h"
#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"

#include "group/GroupOperations.h"
#include "mainwindow/students/StudentTreeIcons.h"
#include "mainwindow/students/models/StudentTreeModel.h"
#include "widgets/BakedIcons.h"
#include "widgets/DrawnIcon.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

using namespace werdana;
using namespace class_fixture;

namespace {

// Member order matters here: env is built first, then the document, then the model over it, then
// the tester over the model; destruction runs the other way, so the tester goes before the model
// it watches.
class StudentTreeModelTest : public ::testing::Test
{
protected:
    // First, so that the application exists before any widget member.
    MainWindowEnv env;

    StudentTreeModelTest()
    {
        // The test application is in place before the document is filled and the model starts
        // receiving its signals.
        TestApp();
        // Adopting with an empty path fills the document after the model and tester already exist,
        // so both see the rows arrive.
        document.adopt(SmallClass(), QString());
    }

    // Collects the display text of each child row under the group index in row order, which is the
    // order the model currently sorts students into.
    QStringList names() const
    {
        QStringList out;
        const QModelIndex root = model.groupIndex();
        for (int i = 0; i < model.rowCount(root); ++i)
            out << model.index(i, 0, root).data().toString();
        return out;
    }

    GroupDocument document;
    StudentTreeModel model{document};
    // Fatal mode ends the test at the first breach of the model contract found during any later
    // change.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(StudentTreeModelTest, ShowsTheGroupWithItsStudentsSorted)
{
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.groupIndex().data().toString(), QStringLiteral("Klasa 2b"));
    EXPECT_TRUE(model.groupIndex().data(StudentTreeModel::IsGroupRole).toBool());
    EXPECT_EQ(names(), QStringList({QStringLiteral("Adamska Ewa"), QStringLiteral("Kowalski Jan"),
                           QStringLiteral("Nowak Zofia")}));
    // Display order differs from storage order: row 1 under the group is students[1], while
    // students[0] is shown at row 2.
    EXPECT_EQ(model.studentAt(model.index(1, 0, model.groupIndex())), document.group()->students[1].get());
    EXPECT_EQ(model.indexOf(document.group()->students[0].get()).row(), 2);

    // With register numbers 3, 7 and 12, Kowalski moves to the top and Adamska and Nowak follow.
    model.setSortCriterion(StudentTreeModel::ByRegisterNumber); // 3, 7, 12
    EXPECT_EQ(names(), QStringList({QStringLiteral("Kowalski Jan"), QStringLiteral("Adamska Ewa"),
                           QStringLiteral("Nowak Zofia")}));

    // Closing the document leaves no group row at all, so groupIndex becomes invalid.
    document.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.groupIndex().isValid());
}

TEST_F(StudentTreeModelTest, SortRules)
{
    struct Case
    {
        const char16_t *surnameA, *firstA, *numberA, *surnameB, *firstB, *numberB;
        int criterion;
        bool aFirst;
    };
    // Each case compares a with b. Criterion 1 sorts by register number and 0 by name. A number
    // decides only when both are whole numbers and they differ; "3a", an empty number or equal
    // numbers fall back to the surname and then the first name.
    const Case cases[] = {
        // Whole register numbers decide with criterion 1 only.
        {u"Zając", u"Ola", u"3", u"Adamczyk", u"Piotr", u"12", 1, true},
        {u"Zając", u"Ola", u"3", u"Adamczyk", u"Piotr", u"12", 0, false},
        // "3a" is not a number: the names decide.
        {u"Zając", u"Ola", u"3a", u"Adamczyk", u"Piotr", u"12", 1, false},
        {u"Zając", u"Ola", u"", u"Adamczyk", u"Piotr", u"1", 1, false},
        // Equal numbers fall back to the names.
        {u"Zając", u"Ola", u"5", u"Adamczyk", u"Piotr", u"5", 1, false},
        // Equal surnames: the first names.
        {u"Nowak", u"Zofia", u"", u"Nowak", u"Adam", u"", 0, false},
        // Polish letters in their place.
        {u"Lis", u"Ola", u"", u"Łukasiewicz", u"Ola", u"", 0, true},
        {u"Łukasiewicz", u"Ola", u"", u"Mazur", u"Ola", u"", 0, true},
        {u"Żak", u"Ola", u"", u"Zych", u"Ola", u"", 0, false},
    };
    for (const Case &c : cases) {
        auto a = Student(1, QString::fromUtf16(c.surnameA), QString::fromUtf16(c.firstA), SexFemale,
            QString::fromUtf16(c.numberA));
        auto b = Student(2, QString::fromUtf16(c.surnameB), QString::fromUtf16(c.firstB), SexFemale,
            QString::fromUtf16(c.numberB));
        // The Polish collator puts Ł after L and before M, and Ż after Z, which the last three
        // cases check.
        const QCollator polish(QLocale(QLocale::Polish, QLocale::Poland));
        const int result = StudentTreeModel::Compare(*a, *b, c.criterion, polish);
        EXPECT_EQ(result < 0, c.aFirst) << QString::fromUtf16(c.surnameA).toStdString() << " / "
                                        << QString::fromUtf16(c.surnameB).toStdString() << " criterion "
                                        << c.criterion;
        // The same pair compared the other way round must give the opposite answer, so the order
        // holds from both sides.
        EXPECT_EQ(StudentTreeModel::Compare(*b, *a, c.criterion, polish) < 0, !c.aFirst);
    }
}

// The added student gets register number 4 after the three fixture students, and the model places
// him in name order, second.
TEST_F(StudentTreeModelTest, FollowsAddEditAndRemoveThroughTheDocument)
{
    TWerdana &group = *document.group();
    auto added = AddStudent(group);
    added->pd(PdNazwisko) = w(QStringLiteral("Bąk"));
    added->pd(PdImie) = w(QStringLiteral("Igor"));
    TUczen *bak = document.addStudent(std::move(added));
    EXPECT_EQ(bak->Numer, 4);
    EXPECT_EQ(names(), QStringList({QStringLiteral("Adamska Ewa"), QStringLiteral("Bąk Igor"),
                           QStringLiteral("Kowalski Jan"), QStringLiteral("Nowak Zofia")}));

    // A persistent index follows its student through a move.
    QPersistentModelIndex kept(model.indexOf(bak));
    // Renaming to Wróbel moves the row from second to last; studentEdited is what tells the model,
    // and the persistent index moves with the row to 3.
    bak->pd(PdNazwisko) = w(QStringLiteral("Wróbel"));
    document.studentEdited(bak);
    EXPECT_EQ(names().last(), QStringLiteral("Wróbel Igor"));
    EXPECT_EQ(kept.row(), 3);
    EXPECT_EQ(model.studentAt(kept), bak);

    // In storage order students[1] is Kowalski; removing him shifts the rows below up, so the kept
    // index drops from 3 to 2.
    TUczen *kowalski = group.students[1].get();
    document.removeStudent(kowalski);
    EXPECT_EQ(names(), QStringList({QStringLiteral("Adamska Ewa"), QStringLiteral("Nowak Zofia"),
                           QStringLiteral("Wróbel Igor")}));
    EXPECT_EQ(kept.row(), 2);

    // The new group name reaches the model only once groupDataEdited is called on the document.
    group.name = w(QStringLiteral("Klasa 3b"));
    document.groupDataEdited();
    EXPECT_EQ(model.groupIndex().data().toString(), QStringLiteral("Klasa 3b"));
}

} // namespace

// The group and student pictures were baked when the program was built as
// they are drawn now.
TEST(StudentTreeIcons, AreBakedAsTheyAreDrawn)
{
    TestApp();
    // Each size of each recipe must have a baked image that matches, pixel for pixel, what
    // DrawGridPicture paints now.
    for (const GridRecipe &recipe : StudentTreeIconRecipes())
        for (int size : recipe.sizes) {
            const QImage baked = BakedIcon(recipe.name, size, false);
            ASSERT_FALSE(baked.isNull()) << recipe.name.toStdString() << " " << size;
            EXPECT_EQ(baked, DrawGridPicture(recipe.painter, size, false, recipe.grid))
                << recipe.name.toStdString() << " " << size;
        }
    // The student node icon at 16 pixels must equal the second recipe's baked picture; the pixmap
    // is converted to premultiplied ARGB before the two images are compared.
    EXPECT_EQ(StudentNodeIcon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        BakedIcon(StudentTreeIconRecipes().at(1).name, 16, false));
}
