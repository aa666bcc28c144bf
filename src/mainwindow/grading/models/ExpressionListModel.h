#pragma once

#include "group/Group.h"

#include <QAbstractListModel>
#include <QColor>

namespace werdana {

class GroupDocument;

// The background of an expression of that level: the statistics colour of
// the level (clamped to 1..8, settings "Kolor stat N") mixed half and half
// with the window colour, each channel rounded down.
QColor ExpressionLevelBackground(int level, const QColor &window);

// "WyrOc": the current element's expressions as they read for the current
// student, ticked as that student's assignment says. Ticking stores the
// ticks through the document at once, newly ticked ones after the others
// (the order in which sentences go into the certificate). The list is empty
// unless both a student and an element are selected, and cannot be ticked
// while the student's assignment says "Nie podlega ocenianiu".
class ExpressionListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        ExpressionNumerRole = Qt::UserRole, // the expression's identifier
        LevelRole,                          // its level in the element's scale (1-based; -1 none)
        TickOrderRole,                      // 1 for the first tick, 2 for the second...; 0 unticked
        TemplateRole,                       // the sentence template as stored
    };

    explicit ExpressionListModel(GroupDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Whether the items can be ticked: not while the current student's
    // assignment is "Nie podlega ocenianiu".
    bool isTickable() const { return m_tickable; }
    // Inverts the item's tick ("Zaznacz / odznacz"); false when it cannot.
    bool toggle(int row);

    // The window colour the level colours are mixed with.
    void setWindowColor(const QColor &color);
    // Formats every item again (after "Odmieniaj imię" changed).
    void refresh();

    TOcenaElementSch *element() const { return m_element; }
    TUczen *student() const { return m_student; }

signals:
    void tickableChanged(bool tickable);

private:
    void rebuild();
    void ticksChanged();
    void updateTickable();
    QString textAt(int row) const;

    GroupDocument &m_document;
    TOcenaElementSch *m_element = nullptr;
    TUczen *m_student = nullptr;
    QColor m_window = Qt::white;
    bool m_tickable = true;
    // The formatted sentences, made once per rebuild.
    QStringList m_texts;
};

} // namespace werdana
