#pragma once

// The context menu of a text editor for screen readers. A pop-up menu of
// Qt's has the application as its accessible parent and no name, and the
// application does not list pop-ups among its children, so a reader walking
// from the window never meets it: the editor's menu with the spelling
// suggestions went unread. A menu prepared here is named, hangs below its
// editor as a menu bar's menu hangs below its bar, and lists its commands
// as items a reader can name and press.

class QMenu;
class QString;
class QWidget;

namespace werdana {

// Makes editor the menu's parent (also as a widget, should it have none)
// and gives it the accessible name; call it before the menu is shown.
void MakeEditorMenuAccessible(QMenu *menu, QWidget *editor, const QString &name);

} // namespace werdana
