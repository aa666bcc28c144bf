#pragma once

#include "group/Group.h"

#include <QObject>

#include <functional>

class QWidget;

namespace werdana {

class GroupDocument;

// Adding, editing and deleting assessments: the scheme search and its file
// dialog, the assessment dialog and the question before deleting. Every
// change goes through the group document.
class AssessmentCommands : public QObject
{
    Q_OBJECT

public:
    // What the new assessment is called and for which stage of the scheme.
    struct NewAssessment
    {
        QString name;
        std::int32_t stage = -1;
        QString stageName;
    };

    AssessmentCommands(GroupDocument &document, QWidget *window);

    // The windows these commands open; tests answer here instead.
    // The scheme file to read, proposing a file; empty when cancelled.
    std::function<QString(const QString &proposedFile)> chooseSchemeFile;
    // The assessment dialog in creation mode; false when cancelled.
    std::function<bool(const TList<TEtapKsztal> &stages, NewAssessment &answer)> describeNewAssessment;
    // The assessment dialog in edit mode, changing the name in place.
    std::function<bool(TOcena &assessment)> editAssessmentDialog;

    // "&Dodaj ocenę": the new assessment becomes current. False when
    // nothing was added.
    bool addAssessment();
    bool editAssessment(TOcena *assessment);
    bool removeAssessment(TOcena *assessment);

private:
    GroupDocument &m_document;
    QWidget *m_window;
};

} // namespace werdana
