#pragma once

#include "group/Group.h"

#include <QObject>

#include <functional>

class QWidget;

namespace werdana {

class GroupDocument;

// Adding, editing and deleting the expressions of the current element in
// the grading tab: the scale an element needs first, the shared expression
// dialog with the assessment's stage fixed, and the question before
// deleting. Every change goes through the group document.
class ExpressionCommands : public QObject
{
    Q_OBJECT

public:
    // The windows these commands open; tests answer here instead.
    using ExpressionEditor =
        std::function<bool(TWyrazenieOcen &expression, const QString &stageName, const TSkalaOcen *scale)>;
    using ScaleChooser = std::function<const TSkalaOcen *(const TList<TSkalaOcen> &scales)>;

    ExpressionCommands(GroupDocument &document, QWidget *window);

    ExpressionEditor editExpression;
    ScaleChooser chooseScale;

    // Each answers whether the element changed.
    bool add();
    bool edit(int row);
    bool remove(int row);

private:
    GroupDocument &m_document;
    QWidget *m_window;
};

} // namespace werdana
