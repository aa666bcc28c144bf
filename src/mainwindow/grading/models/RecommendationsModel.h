#pragma once

#include <QStandardItemModel>

namespace werdana {

class GroupDocument;

// "Zalecenia": what follows from the current student's ticks in the current
// element. With an assignment (whatever its state) two headings, "Zalecenia
// dla rodziców" and "Zalecenia dla ucznia", each with the ticked
// expressions' recommendations in tick order, formatted for the student;
// empty recommendations are left out. Read-only.
class RecommendationsModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit RecommendationsModel(GroupDocument &document, QObject *parent = nullptr);

    // Builds the tree again from the document.
    void rebuild();

signals:
    // The tree was built again (the view expands it).
    void rebuilt();

private:
    GroupDocument &m_document;
};

} // namespace werdana
