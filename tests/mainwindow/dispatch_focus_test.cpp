/*
 * Checks that DispatchFocusTracker keeps EditDispatch's focused control, and so its command state,
 * in step with keyboard focus. One window holds a tree watched as SchemeTree and an unwatched line
 * edit. A pop-up menu and a second top-level window are then opened over it. processEvents follows
 * every focus change so that the focus events reach the tracker before each check.
 */
#include "MainWindowTestSupport.h"

#include "mainwindow/DispatchFocusTracker.h"
#include "mainwindow/models/EditDispatch.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

using namespace werdana;

// The dispatch follows the keyboard focus: one of its controls turns its
// table on, any other control turns the commands off, a pop-up menu opened
// from a control or another window of the program leaves them as they
// are.
TEST(DispatchFocusTracker, FollowsTheFocusedControl)
{
    MainWindowEnv env;
    EditDispatch dispatch;
    dispatch.setGroupOpen(true);
    dispatch.setTable(EditControl::SchemeTree, EditTable{[] {}, [] {}, nullptr});
    QWidget window;
    auto *tree = new QTreeView(&window);
    auto *other = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(tree);
    layout->addWidget(other);
    DispatchFocusTracker::For(dispatch).watch(tree, EditControl::SchemeTree);
    // For returns the same tracker on every call for one dispatch, so watching through one call
    // affects later ones.
    EXPECT_EQ(&DispatchFocusTracker::For(dispatch), &DispatchFocusTracker::For(dispatch)) << "one per dispatch";
    window.show();
    // The window is made active so that setFocus actually moves keyboard focus into it.
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();

    tree->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(dispatch.focusedControl(), EditControl::SchemeTree);
    EXPECT_EQ(dispatch.state(), (EditCommandState{true, true, false, false}));

    QMenu menu(&window);
    menu.addAction(QStringLiteral("x"));
    menu.popup(window.mapToGlobal(QPoint(5, 5)));
    QApplication::processEvents();
    EXPECT_EQ(dispatch.focusedControl(), EditControl::SchemeTree);
    menu.close();
    QApplication::processEvents();

    // A second top-level window takes focus, yet the dispatch keeps SchemeTree, including after
    // focus returns to the main window.
    QWidget tipWindow;
    auto *tipButton = new QLineEdit(&tipWindow);
    tipWindow.show();
    QApplication::setActiveWindow(&tipWindow);
    tipButton->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(tipButton->hasFocus());
    EXPECT_EQ(dispatch.focusedControl(), EditControl::SchemeTree) << "another window of the program";
    tipWindow.close();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    EXPECT_EQ(dispatch.focusedControl(), EditControl::SchemeTree);

    // Focus on a control that was never watched sets the dispatch to None, and every command flag
    // returns to its default.
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dispatch.focusedControl(), EditControl::None);
    EXPECT_EQ(dispatch.state(), EditCommandState{});
}
