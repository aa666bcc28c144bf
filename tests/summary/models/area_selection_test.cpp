// The page area chooser's geometry: the limits its setters keep, the change
// notifications, the edges a point grabs with their cursors, drag steps.

#include "certificate/AreaSelection.h"

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// The defaulted equality compares all four edges at once, and the stream operator lets a failing
// EXPECT_EQ print them.
struct Area
{
    double left, top, right, bottom;
    bool operator==(const Area &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Area &a)
{
    return out << a.left << "," << a.top << "," << a.right << "," << a.bottom;
}

Area Of(const AreaSelection &s)
{
    return {s.selLeft(), s.selTop(), s.selRight(), s.selBottom()};
}

AreaSelection Default()
{
    AreaSelection s;
    s.setSelRight(190);
    s.setSelBottom(277);
    s.setSelLeft(20);
    s.setSelTop(20);
    return s;
}

} // namespace

TEST(AreaSelectionTest, SettersKeepTheMarginAndTheSmallestSize)
{
    struct Case
    {
        const char *what;
        void (AreaSelection::*setter)(double);
        double value;
        Area expected;
    };
    for (const Case &c : {
             // The expected values show a 15 mm margin on a 210 x 297 sheet and a smallest size of
             // 15 mm. Left 5 is raised to 15, and right 250 is cut to 195. Left 200 pushes right
             // to 215, which is cut to 195, pulling left back to 180. Right 25 pushes left to 10,
             // which is raised to 15, pushing right to 30. Top 275 pushes bottom to 290, which is
             // cut to 282, pulling top back to 267.
             Case{"left below the margin", &AreaSelection::setSelLeft, 5, {15, 20, 190, 277}},
             Case{"top below the margin", &AreaSelection::setSelTop, -3, {20, 15, 190, 277}},
             Case{"right past the sheet", &AreaSelection::setSelRight, 250, {20, 20, 195, 277}},
             Case{"bottom past the sheet", &AreaSelection::setSelBottom, 290, {20, 20, 190, 282}},
             Case{"left pushes right along", &AreaSelection::setSelLeft, 180, {180, 20, 195, 277}},
             Case{"left at the far side pulls back", &AreaSelection::setSelLeft, 200, {180, 20, 195, 277}},
             Case{"right pushes left along", &AreaSelection::setSelRight, 25, {15, 20, 30, 277}},
             Case{"bottom pushes top along", &AreaSelection::setSelBottom, 10, {20, 15, 190, 30}},
             Case{"top pushes bottom to its limit", &AreaSelection::setSelTop, 275, {20, 267, 190, 282}},
         }) {
        AreaSelection s = Default();
        (s.*c.setter)(c.value);
        EXPECT_EQ(Of(s), c.expected) << c.what;
    }
}

TEST(AreaSelectionTest, EverySetterCallNotifiesAlsoWhenCalledByAnother)
{
    AreaSelection s = Default();
    int changes = 0;
    s.changed = [&] { ++changes; };
    s.setSelLeft(100);
    EXPECT_EQ(changes, 1);
    // Left, then right pushed along.
    changes = 0;
    s.setSelLeft(178);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(s.selRight(), 193);
    // Left, right pushed to its limit, left pulled back.
    changes = 0;
    s.setSelLeft(200);
    EXPECT_EQ(changes, 3);
    changes = 0;
    // A sheet width below the smallest allowed is raised to 15, with a single notification.
    s.setDocWidth(5);
    EXPECT_EQ(s.docWidth(), 15);
    EXPECT_EQ(changes, 1);
}

// On a 15 x 15 sheet the margins and the smallest size cannot all hold, so the setters keep
// correcting each other; the bound on notifications catches that correcting going on without end.
TEST(AreaSelectionTest, SheetTooSmallForTheMarginsDoesNotLoopForever)
{
    AreaSelection s;
    s.setDocWidth(15);
    s.setDocHeight(15);
    int changes = 0;
    s.changed = [&] { ++changes; };
    s.setSelLeft(20);
    s.setSelBottom(20);
    EXPECT_LT(changes, 10);
}

TEST(AreaSelectionTest, DraggingTheLeftEdgePushesThenStopsAtTheLimit)
{
    AreaSelection s = Default();
    // A control at 1 pixel a millimetre.
    const QSize control(210, 297);
    // At this scale the point's x is the wanted left edge. From x 190 on, right is already at its
    // limit of 195, so left is pulled back to 180 each time.
    for (int x = 20; x <= 200; x += 10)
        s.dragTo(AreaSelection::Left, QPoint(x, 150), control);
    EXPECT_EQ(Of(s), (Area{180, 20, 195, 277}));
    // A corner moves both of its edges.
    s.dragTo(AreaSelection::Left | AreaSelection::Top, QPoint(50, 40), control);
    EXPECT_EQ(Of(s), (Area{50, 40, 195, 277}));
}

TEST(AreaSelectionTest, PointsGrabTheEdgesWithinFourPixels)
{
    const AreaSelection s = Default();
    // At this scale each edge doubles in pixels: 20 becomes 40, 190 becomes 380 and 277 becomes
    // 554.
    const QSize control(420, 594); // 2 pixels a millimetre
    EXPECT_EQ(s.pixelRect(control), (AreaSelection::PixelRect{40, 40, 380, 554}));
    struct Case
    {
        QPoint point;
        AreaSelection::Edges edges;
        Qt::CursorShape cursor;
    };
    using E = AreaSelection;
    for (const Case &c : {
             // The grab band reaches 4 pixels either side of an edge, inclusive: x 44 grabs the
             // left edge at 40 and x 45 does not. The point (384, 36) lies 4 past the right edge
             // and 4 above the top, so both are grabbed, with that corner's diagonal cursor. The
             // point (40, 560) is 6 below the bottom, past the end of the left edge's band, so
             // nothing is grabbed.
             Case{{40, 300}, E::Left, Qt::SizeHorCursor},
             Case{{44, 300}, E::Left, Qt::SizeHorCursor},
             Case{{45, 300}, E::NoEdge, Qt::ArrowCursor},
             Case{{384, 36}, E::Right | E::Top, Qt::SizeBDiagCursor},
             Case{{37, 37}, E::Left | E::Top, Qt::SizeFDiagCursor},
             Case{{380, 558}, E::Right | E::Bottom, Qt::SizeFDiagCursor},
             Case{{40, 554}, E::Left | E::Bottom, Qt::SizeBDiagCursor},
             Case{{200, 552}, E::Bottom, Qt::SizeVerCursor},
             // Beyond the ends of an edge's band.
             Case{{40, 560}, E::NoEdge, Qt::ArrowCursor},
             Case{{200, 300}, E::NoEdge, Qt::ArrowCursor},
         }) {
        const AreaSelection::Edges edges = s.edgesAt(c.point, control);
        EXPECT_EQ(edges, c.edges) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(AreaSelection::cursorFor(edges), c.cursor) << c.point.x() << "," << c.point.y();
    }
}

