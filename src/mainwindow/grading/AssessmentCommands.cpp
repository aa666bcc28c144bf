/*
 * Runs the add, edit and remove commands for assessments against the group document. The dialogs
 * sit in replaceable function members set up in the constructor. Adding looks for a grading scheme
 * first and asks for a scheme file only when none is found; a scheme without stages is refused.
 * Editing changes only the assessment's name. Removal asks for confirmation with No as the default
 * answer. Each command returns false when it is cancelled or cannot run.
 */
#include "mainwindow/grading/AssessmentCommands.h"

#include "mainwindow/grading/SchemeFileDialog.h"
#include "mainwindow/grading/TOcenaForm.h"
#include "core/Config.h"
#include "core/Messages.h"
#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/SchemeSearch.h"

#include <QFileInfo>
#include <QWidget>

namespace werdana {

AssessmentCommands::AssessmentCommands(GroupDocument &document, QWidget *window)
    : QObject(window), m_document(document), m_window(window)
{
    chooseSchemeFile = [this](const QString &proposed) { return ChooseSchemeFile(m_window, proposed); };
    describeNewAssessment = [this](const TList<TEtapKsztal> &stages, NewAssessment &answer) {
        TOcenaForm dialog(&stages, m_window);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The dialog gets the scheme's stages to choose from; the answer carries the name, the
        // stage and the stage name.
        answer = {dialog.assessmentName(), dialog.stage(), dialog.stageName()};
        return true;
    };
    editAssessmentDialog = [this](TOcena &assessment) {
        // No stage list is passed, so the stage cannot be changed; the stage name is only shown,
        // and only the name is written back.
        TOcenaForm dialog(nullptr, m_window);
        dialog.setAssessmentName(FromWin1250(assessment.name));
        dialog.setStageName(FromWin1250(assessment.stageName));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        assessment.name = ToWin1250(dialog.assessmentName());
        return true;
    };
}

bool AssessmentCommands::addAssessment()
{
    if (!m_document.isOpen())
        return false;
    // The search uses the group and its file path. When it yields no scheme, the dialog opens with
    // the suggested file name, and an empty path means the teacher cancelled.
    SchemeSearchResult found = FindSchemeForNewAssessment(*m_document.group(), m_document.path());
    std::unique_ptr<TSchematOceniania> scheme = std::move(found.scheme);
    QString schemePath = found.path;
    if (!scheme) {
        schemePath = chooseSchemeFile(found.dialogFileName);
        if (schemePath.isEmpty())
            return false;
        // The folder of the chosen scheme is kept in the configuration with a trailing slash.
        Cfg().ostatniKatalogSmt = QFileInfo(schemePath).absolutePath() + QLatin1Char('/');
        scheme = LoadSchemeFile(schemePath, false);
        if (!scheme)
            return false;
    }
    if (scheme->stages.empty()) {
        // The assessment dialog could never be confirmed.
        ShowMessage(QStringLiteral("Schemat oceniania „%1” nie określa żadnego etapu kształcenia, więc nie można na "
                                   "jego podstawie dodać oceny.")
                        .arg(FromWin1250(scheme->name)),
            QStringLiteral("Informacja"), MessageKind::Information);
        return false;
    }
    NewAssessment answer;
    if (!describeNewAssessment(scheme->stages, answer))
        return false;
    // Only the scheme's file name, without its folder, is stored with the new assessment.
    TOcena *added = m_document.addAssessment(std::move(scheme), ToWin1250(QFileInfo(schemePath).fileName()),
        ToWin1250(answer.name), answer.stage, ToWin1250(answer.stageName));
    m_document.setCurrentAssessment(added);
    return added != nullptr;
}

bool AssessmentCommands::editAssessment(TOcena *assessment)
{
    if (!assessment)
        return false;
    // The state is taken before the dialog, because the dialog writes the new name straight into
    // the assessment; the document then gets both the earlier state and the edited assessment.
    const AssessmentData before = TakeAssessmentData(*assessment);
    if (!editAssessmentDialog(*assessment))
        return false;
    m_document.assessmentEdited(assessment, before);
    return true;
}

bool AssessmentCommands::removeAssessment(TOcena *assessment)
{
    if (!assessment)
        return false;
    const QString question =
        QStringLiteral("Czy na pewno usunąć ocenę \"") + FromWin1250(assessment->name) + QStringLiteral("\" ?");
    if (ShowMessage(question, QStringLiteral("Ostrzeżenie"), MessageKind::Warning, MessageButtons::YesNo,
            MessageResult::No)
        != MessageResult::Yes)
        return false;
    m_document.removeAssessment(assessment);
    return true;
}

} // namespace werdana
