/*
 * Lists the current element's assessment expressions as checkable rows for the current student and
 * writes tick changes back through GroupDocument. rebuild takes the current element and student
 * from the document, formats each expression's text once into m_texts, and then recomputes whether
 * ticking is allowed. Document notices cause either a full rebuild or only a refresh of the check
 * marks. Check state and tick order are always read from the student's assignment, so the model
 * stores no ticks of its own. ExpressionLevelBackground supplies each row's colour from the
 * settings' level colours.
 */
#include "mainwindow/grading/models/ExpressionListModel.h"

#include "core/Config.h"
#include "core/Win1250.h"
#include "group/Formatter.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"

#include <algorithm>

namespace werdana {

QColor ExpressionLevelBackground(int level, const QColor &window)
{
    // Levels outside 1..8, including -1 for none, take the nearest end colour. For example, level
    // 0 or -1 uses the first entry, and level 12 uses the eighth.
    const int index = std::clamp(level, 1, 8) - 1;
    // Stored colours keep red in the lowest byte.
    const std::uint32_t stored = std::uint32_t(Cfg().kolorStat[std::size_t(index)]);
    const int red = int(stored & 0xff);
    const int green = int((stored >> 8) & 0xff);
    const int blue = int((stored >> 16) & 0xff);
    // Example: a stored value of 0x0000FF (red 255) over a white window gives (255, 127, 127),
    // because integer division rounds down.
    return QColor((red + window.red()) / 2, (green + window.green()) / 2, (blue + window.blue()) / 2);
}

ExpressionListModel::ExpressionListModel(GroupDocument &document, QObject *parent)
    : QAbstractListModel(parent), m_document(document)
{
    // A new group or any change of selection invalidates the element/student pair and every text,
    // so each of these notices rebuilds.
    connect(&m_document, &GroupDocument::groupReset, this, &ExpressionListModel::rebuild);
    connect(&m_document, &GroupDocument::currentStudentChanged, this, &ExpressionListModel::rebuild);
    connect(&m_document, &GroupDocument::currentElementChanged, this, &ExpressionListModel::rebuild);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &ExpressionListModel::rebuild);
    connect(&m_document, &GroupDocument::studentChanged, this, [this](TUczen *student) {
        if (student == m_student)
            refresh();
    });
    // Expression edits on other elements do not touch the shown list, so they are ignored.
    connect(&m_document, &GroupDocument::expressionsChanged, this, [this](TOcenaElementSch *element) {
        if (element == m_element)
            rebuild();
    });
    // A null student in this notice also counts as a match, so the shown student's marks are
    // refreshed then too.
    connect(&m_document, &GroupDocument::ticksChanged, this, [this](TOcenaElementSch *element, TUczen *student) {
        if (element == m_element && (!student || student == m_student))
            ticksChanged();
    });
    rebuild();
}

void ExpressionListModel::rebuild()
{
    beginResetModel();
    m_element = m_document.currentElement();
    m_student = m_document.currentStudent();
    // Both are needed to format the texts and to find an assignment, so one without the other is
    // dropped. The list then has no rows, and the other methods test only m_element.
    if (!m_element || !m_student) {
        m_element = nullptr;
        m_student = nullptr;
    }
    m_texts.clear();
    if (m_element) {
        const bool useNameForms = Cfg().odmieniajImie;
        const ExpressionSubject subject = SubjectOf(*m_student);
        m_texts.reserve(qsizetype(m_element->expressions.size()));
        for (const auto &expression : m_element->expressions)
            m_texts.append(FromWin1250(FormatExpression(expression->text, subject, useNameForms, false)));
    }
    endResetModel();
    // This runs after endResetModel so that any tickability notice refers to the new rows.
    updateTickable();
}

void ExpressionListModel::refresh()
{
    rebuild();
}

void ExpressionListModel::ticksChanged()
{
    // Only the check marks and their order change, so texts and colours are not announced.
    if (!m_texts.isEmpty())
        emit dataChanged(index(0), index(int(m_texts.size()) - 1), {Qt::CheckStateRole, TickOrderRole});
    updateTickable();
}

void ExpressionListModel::updateTickable()
{
    const TPrzypisanieOcen *assignment = m_element ? FindAssignment(*m_element, *m_student) : nullptr;
    // A missing assignment counts as tickable. Only an assignment in a state other than
    // StateAssessed locks the list.
    const bool tickable = !assignment || assignment->state == StateAssessed;
    if (tickable == m_tickable)
        return;
    m_tickable = tickable;
    // The flags of every row change, so all rows are announced without a role list.
    if (!m_texts.isEmpty())
        emit dataChanged(index(0), index(int(m_texts.size()) - 1));
    emit tickableChanged(m_tickable);
}

void ExpressionListModel::setWindowColor(const QColor &color)
{
    if (color == m_window)
        return;
    m_window = color;
    if (!m_texts.isEmpty())
        emit dataChanged(index(0), index(int(m_texts.size()) - 1), {Qt::BackgroundRole});
}

int ExpressionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant ExpressionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_texts.size() || !m_element)
        return {};
    const TWyrazenieOcen &expression = *m_element->expressions[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return m_texts.at(index.row());
    case Qt::CheckStateRole: {
        const TPrzypisanieOcen *assignment = FindAssignment(*m_element, *m_student);
        // hasTick is given the row number, so ticks are kept by expression position within the
        // element.
        return int(assignment && assignment->hasTick(index.row()) ? Qt::Checked : Qt::Unchecked);
    }
    case TickOrderRole: {
        const TPrzypisanieOcen *assignment = FindAssignment(*m_element, *m_student);
        const int at = assignment ? IndexOfNumer(assignment->ticks, index.row()) : -1;
        // The found index is shifted by one. The -1 used without an assignment becomes 0, and the
        // first entry of ticks becomes 1.
        return at + 1;
    }
    case Qt::BackgroundRole:
        return ExpressionLevelBackground(expression.grade, m_window);
    case LevelRole:
        return expression.grade;
    case ExpressionNumerRole:
        return expression.Numer;
    case TemplateRole:
        return FromWin1250(expression.text);
    default:
        return {};
    }
}

Qt::ItemFlags ExpressionListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // While not tickable, rows stay selectable but are disabled and cannot be checked.
    if (m_tickable)
        flags |= Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return flags;
}

bool ExpressionListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || !m_element || !m_tickable
        || index.row() >= int(m_element->expressions.size()))
        return false;
    const bool tick = value.toInt() == Qt::Checked;
    // A flag per expression is rebuilt from the current ticks, one entry is flipped, and the whole
    // vector goes to setTicks; positions outside the list are skipped. Example: with 3 expressions
    // and ticks [2], ticking row 0 passes {true, false, true}.
    std::vector<bool> ticked(m_element->expressions.size(), false);
    if (const TPrzypisanieOcen *assignment = FindAssignment(*m_element, *m_student))
        for (const std::int32_t position : assignment->ticks)
            if (position >= 0 && std::size_t(position) < ticked.size())
                ticked[std::size_t(position)] = true;
    // Asking for the state the row already has stores nothing and returns false.
    if (ticked[std::size_t(index.row())] == tick)
        return false;
    ticked[std::size_t(index.row())] = tick;
    // The document's notice updates the check marks.
    return m_document.setTicks(m_element, m_student, ticked);
}

bool ExpressionListModel::toggle(int row)
{
    const QModelIndex i = index(row);
    if (!i.isValid())
        return false;
    const bool ticked = data(i, Qt::CheckStateRole).toInt() == Qt::Checked;
    // The change goes through setData so that the same tickable and range checks apply.
    return setData(i, int(ticked ? Qt::Unchecked : Qt::Checked), Qt::CheckStateRole);
}

} // namespace werdana
