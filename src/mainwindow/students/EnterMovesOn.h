#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAbstractButton;
class QTabWidget;
class QWidget;

namespace werdana {

// Typing comfort of the data dialogs: Enter in one of the listed fields
// moves the caret to the next field that takes input (showing the tab it
// lies on); Enter in the last one presses the finishing button; Ctrl+Enter
// presses it from anywhere. A combo box's open list keeps its own Enter.
class EnterMovesOn : public QObject
{
    Q_OBJECT

public:
    // tabs may be null; fields on its pages are reached by switching to the
    // page (pages whose tab is hidden are skipped).
    EnterMovesOn(QWidget *dialog, QTabWidget *tabs, QAbstractButton *finish);

    // The fields, in the order Enter walks them.
    void setFields(const std::vector<QWidget *> &fields);

    // The next field after from that takes input, or null when there is none.
    QWidget *nextField(const QWidget *from) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takesInput(const QWidget *field) const;
    QWidget *pageOf(const QWidget *field) const;

    QWidget *m_dialog;
    QPointer<QTabWidget> m_tabs;
    QPointer<QAbstractButton> m_finish;
    std::vector<QWidget *> m_fields;
};

} // namespace werdana
