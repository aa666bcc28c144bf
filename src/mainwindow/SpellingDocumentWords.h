#pragma once

// Keeps the spell-checker's document words (the students' names in all their
// forms, the group's and the school's data) in step with the open group.

#include <QObject>

namespace werdana {

class GroupDocument;

class SpellingDocumentWords : public QObject
{
    Q_OBJECT

public:
    explicit SpellingDocumentWords(GroupDocument &document, QObject *parent = nullptr);

    void refresh();

private:
    GroupDocument &m_document;
};

} // namespace werdana
