/*
 * Gives screen readers a view of an editor's context menu. MakeEditorMenuAccessible marks the menu
 * with a property and reparents it under its editor. On its first call it also installs a factory.
 * From then on, whenever Qt asks for the accessible interface of a marked QMenu, the factory
 * returns an EditorMenuInterface. That interface reports the editor as its parent and each of the
 * menu's actions as a child; the first time an action is asked for, it creates a
 * MenuItemAccessible and registers it, so later queries find the same one.
 */
#include "EditorMenuAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPointer>

namespace werdana {

namespace {

// Dynamic property that marks a menu as prepared; the factory answers only for menus where it
// reads true.
const char *const PreparedProperty = "werdana_editorMenu";

// Strips mnemonic markers from a caption: "Save && &Close" becomes "Save \x01 &Close", then "Save
// \x01 Close", then "Save & Close".
QString Plain(QString text)
{
    // "&&" stands for one ampersand, a single one marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// One command of the menu.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QMenu *menu, QAction *action) : m_menu(menu), m_action(action) {}

    // Both pointers are QPointers, so the item turns invalid as soon as the menu or its action is
    // destroyed; most methods check this first.
    bool isValid() const override { return m_menu && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    // The parent is the menu's own interface, which the factory makes an EditorMenuInterface for a
    // prepared menu.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return Plain(m_action->text());
        // The shortcut in the platform's own notation; empty when the action has none.
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_menu->actionGeometry(m_action);
        // actionGeometry is in menu coordinates, while rect must be in screen coordinates, so the
        // top-left corner is mapped to global.
        return QRect(m_menu->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override
    {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.disabled = !m_action->isEnabled();
        s.focusable = m_action->isEnabled() && !m_action->isSeparator();
        // The highlighted action of the menu is the focused item, matching the menu's focusChild.
        s.focused = m_menu->activeAction() == m_action;
        s.invisible = !m_action->isVisible();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        // Only an enabled command that is not a separator offers the press action; for the others
        // the list is empty and doAction does nothing.
        return isValid() && m_action->isEnabled() && !m_action->isSeparator() ? QStringList{pressAction()}
                                                                             : QStringList{};
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() || actionNames().isEmpty())
            return;
        // As a click: the menu closes, then the command runs.
        const QPointer<QAction> action = m_action;
        m_menu->hide();
        if (action)
            action->trigger();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

// The menu: a pop-up below its editor, its commands as children.
class EditorMenuInterface : public QAccessibleWidget
{
public:
    // Reports the role PopupMenu for the wrapped menu.
    explicit EditorMenuInterface(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    QAccessibleInterface *parent() const override
    {
        QWidget *editor = menu()->parentWidget();
        // A menu without a parent widget falls back to QAccessibleWidget's own parent.
        return editor ? QAccessible::queryAccessibleInterface(editor) : QAccessibleWidget::parent();
    }

    // Every action counts, separators and hidden ones included, so child indices equal positions
    // in actions().
    int childCount() const override { return int(menu()->actions().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> actions = menu()->actions();
        if (index < 0 || index >= actions.size())
            return nullptr;
        QAction *action = actions.at(index);
        // An item registered earlier is reused, so repeated queries return one interface per
        // action.
        if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(action))
            return known;
        // Registered with the action, the item goes when the action does.
        auto *item = new MenuItemAccessible(menu(), action);
        QAccessible::registerAccessibleInterface(item);
        return item;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // An object that is not an action casts to null and is not found, giving -1.
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // x and y are screen coordinates; they are mapped into the menu before hit-testing.
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? child(int(menu()->actions().indexOf(action))) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        QAction *active = menu()->activeAction();
        // The highlighted action, or null when nothing is highlighted.
        return active ? child(int(menu()->actions().indexOf(active))) : nullptr;
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

QAccessibleInterface *EditorMenuFactory(const QString &, QObject *object)
{
    auto *menu = qobject_cast<QMenu *>(object);
    // Other objects get nullptr, leaving them to Qt's other factories and its defaults.
    if (menu && menu->property(PreparedProperty).toBool())
        return new EditorMenuInterface(menu);
    return nullptr;
}

} // namespace

void MakeEditorMenuAccessible(QMenu *menu, QWidget *editor, const QString &name)
{
    // A function-local static runs its initializer once, so the factory is installed on the first
    // call only.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(EditorMenuFactory);
        return true;
    }();
    (void)factoryInstalled;
    if (menu->parentWidget() != editor)
        menu->setParent(editor, menu->windowFlags());
    menu->setObjectName(QStringLiteral("MenuEdytora"));
    // The mark must be in place before Qt first asks for the menu's interface, hence the call
    // before the menu is shown.
    menu->setProperty(PreparedProperty, true);
    menu->setAccessibleName(name);
    menu->setTitle(name);
}

} // namespace werdana
