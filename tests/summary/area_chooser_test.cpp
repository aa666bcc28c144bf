// The page area chooser widget: dragging a corner with the mouse, a press
// away from the edges, the cursor shapes.

#include "WidgetTestApp.h"

#include "certificate/ui/TWyborObszaru.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace werdana;

TEST(AreaChooserWidgetTest, MouseDragsAnEdgeAndAPressElsewhereMovesNothing)
{
    WidgetTestApp();
    TWyborObszaru chooser;
    chooser.resize(210, 297);
    chooser.setSelRight(190);
    chooser.setSelBottom(277);
    chooser.setSelLeft(20);
    chooser.setSelTop(20);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy changes(&chooser, &TWyborObszaru::OnChange);

    // Inside the rectangle, away from every edge.
    QTest::mouseMove(&chooser, QPoint(100, 100));
    QTest::mousePress(&chooser, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&chooser, QPoint(120, 140));
    QTest::mouseRelease(&chooser, Qt::LeftButton, {}, QPoint(120, 140));
    EXPECT_EQ(changes.count(), 0);

    // The bottom-right corner.
    QTest::mouseMove(&chooser, QPoint(189, 278));
    EXPECT_EQ(chooser.cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(&chooser, Qt::LeftButton, {}, QPoint(189, 278));
    EXPECT_TRUE(chooser.dragging());
    QTest::mouseMove(&chooser, QPoint(150, 200));
    QTest::mouseRelease(&chooser, Qt::LeftButton, {}, QPoint(150, 200));
    EXPECT_FALSE(chooser.dragging());
    EXPECT_EQ(chooser.cursor().shape(), Qt::ArrowCursor);
    EXPECT_DOUBLE_EQ(chooser.SelRight(), 150);
    EXPECT_DOUBLE_EQ(chooser.SelBottom(), 200);
    EXPECT_DOUBLE_EQ(chooser.SelLeft(), 20);
    EXPECT_EQ(changes.count(), 2);
}
