#pragma once

#include "group/Group.h"

#include <QAbstractListModel>

namespace werdana {

class GroupDocument;

// "Ocena": the group's assessments in group order, each shown as its name
// and, in brackets, its stage.
class AssessmentListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        AssessmentNumerRole = Qt::UserRole, // the assessment's identifier
        AssessmentRole,                     // TOcena * (as void *)
    };

    explicit AssessmentListModel(GroupDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    TOcena *assessmentAt(int row) const;
    int rowOf(const TOcena *assessment) const;

private:
    GroupDocument &m_document;
    int m_count = 0;
    bool m_removing = false;
};

} // namespace werdana
