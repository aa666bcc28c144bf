#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <optional>

class QAction;

namespace werdana {

class GroupDocument;

// The four controls whose add, edit and delete run through the window's
// common commands "Dodaj", "Edytuj" and "Usuń".
enum class EditControl { None = -1, StudentTree = 0, AssessmentList, SchemeTree, ExpressionList };

// One control's entries: an empty function is "none".
struct EditTable
{
    std::function<void()> add;
    std::function<void()> edit;
    std::function<void()> remove;
};

// What the commands may do now.
struct EditCommandState
{
    bool add = false;
    bool edit = false;
    bool remove = false;
    bool move = false; // "Przesuń w górę" / "Przesuń w dół"

    bool operator==(const EditCommandState &) const = default;
};

// The focused text box's own typing history.
struct TextBoxHistory
{
    std::function<bool()> canUndo;
    std::function<bool()> canRedo;
    std::function<void()> undo;
    std::function<void()> redo;
};

// The add/edit/delete dispatch of the main window. Each of the four controls
// keeps a table of three entries that it updates as its selection changes;
// "Dodaj", "Edytuj" and "Usuń" run the entry of the focused control and are
// enabled exactly when that entry is not "none". The moves are enabled only
// while the scheme tree has the focus. With any other control focused, or
// no group open, all five are disabled.
class EditDispatch : public QObject
{
    Q_OBJECT

public:
    // With a document, follows it: a group opened, created or closed resets
    // the tables and sets the open state (the window's "Set group state").
    explicit EditDispatch(GroupDocument *document = nullptr, QObject *parent = nullptr);

    void setTable(EditControl control, EditTable table);
    const EditTable &table(EditControl control) const;
    // The scheme tree's moves (up: -1, down: +1).
    void setMove(std::function<void(int delta)> move);

    // Which control has the focus (None for any other).
    void setFocusedControl(EditControl control);
    EditControl focusedControl() const { return m_focused; }

    void setGroupOpen(bool open);
    bool groupOpen() const { return m_groupOpen; }

    // After a group is opened or closed: the student table becomes all
    // "none", the other three keep their add only.
    void reset();

    EditCommandState state() const;

    void add();
    void edit();
    void remove();
    void moveUp();
    void moveDown();

    // Keeps the actions' enabled states in step and runs the dispatch when
    // they are triggered. Any of them may be null.
    void bindActions(QAction *add, QAction *edit, QAction *remove, QAction *moveUp, QAction *moveDown);

    // "Cofnij" and "Ponów": while a text box with typing to undo (or redo)
    // has the focus, its own history comes first, as in any editor; else the
    // group's. Captions name the group's step ("Cofnij: zaznaczenie
    // wyrażenia"). Needs the document given at construction.
    void bindHistoryActions(QAction *undo, QAction *redo);
    void undo();
    void redo();
    // How to find the focused text box (the window's focus tracker sets it).
    void setTextBoxLookup(std::function<std::optional<TextBoxHistory>()> lookup);
    // After the focus moved: the enabled states may follow a text box.
    void updateHistoryActions();

signals:
    void stateChanged(const werdana::EditCommandState &state);

private:
    void update();
    static void run(const std::function<void()> &entry);
    std::optional<TextBoxHistory> focusedTextBox() const;

    GroupDocument *m_document = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    std::function<std::optional<TextBoxHistory>()> m_textBox;
    std::array<EditTable, 4> m_tables;
    std::function<void(int)> m_move;
    EditControl m_focused = EditControl::None;
    bool m_groupOpen = false;
    EditCommandState m_state;
};

} // namespace werdana
