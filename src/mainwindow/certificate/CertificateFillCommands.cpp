/*
 * Runs the two fill commands of the certificate tab against a GroupDocument. The constructor
 * builds both QActions, connects their triggers to fillFields and linkFields, and has
 * updateEnabled re-enable them on each group, student or assessment change. Linking asks the
 * editLinks callback (the TPowiazaniaForm dialog by default) for the links of the assessment's
 * elements and stores them with setSectionLinks. Filling first counts what the current links would
 * fill, asks for links when that count is zero, confirms with the user, and only then lets the
 * document overwrite the fields.
 */
#include "mainwindow/certificate/CertificateFillCommands.h"

#include "mainwindow/certificate/TPowiazaniaForm.h"
#include "core/Config.h"
#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "group/CertificateFill.h"
#include "group/GroupDocument.h"

#include <QAction>
#include <QWidget>

namespace werdana {

CertificateFillCommands::CertificateFillCommands(GroupDocument &document, QWidget *window)
    : QObject(window), m_document(document), m_window(window)
{
    m_fill = new QAction(QStringLiteral("&Wypełnij pola Werdana"), this);
    m_fill->setObjectName(QStringLiteral("WypelnijPola"));
    m_fill->setStatusTip(QStringLiteral("Wypełnia pola Werdana na podstawie wybranych wyrażeń oceniających"));
    m_fill->setToolTip(m_fill->statusTip());
    m_link = new QAction(QStringLiteral("&Powiąż pola Werdana z elementami schematu"), this);
    m_link->setObjectName(QStringLiteral("PowiazPolaZEle"));
    m_link->setStatusTip(QStringLiteral(
        "Ustala, z których elementów schematu będą brane wyrażenia oceniające do wypełniania pól Werdana"));
    m_link->setToolTip(m_link->statusTip());
    connect(m_fill, &QAction::triggered, this, &CertificateFillCommands::fillFields);
    connect(m_link, &QAction::triggered, this, &CertificateFillCommands::linkFields);

    // editLinks is a public std::function, so it can be replaced after construction. The default
    // captures this and opens the dialog over m_window.
    editLinks = [this](const TList<TOcenaElementSch> &elements, std::vector<std::string> &links) {
        return TPowiazaniaForm::Run(elements, links, m_window);
    };

    connect(&m_document, &GroupDocument::groupReset, this, &CertificateFillCommands::updateEnabled);
    connect(&m_document, &GroupDocument::currentStudentChanged, this, &CertificateFillCommands::updateEnabled);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &CertificateFillCommands::updateEnabled);
    // Run once here so both actions start in the right state before any signal arrives.
    updateEnabled();
}

void CertificateFillCommands::updateEnabled()
{
    // Linking needs only an open document with a current assessment; filling needs a current
    // student as well.
    TOcena *assessment = m_document.isOpen() ? m_document.currentAssessment() : nullptr;
    m_fill->setEnabled(assessment && m_document.currentStudent());
    m_link->setEnabled(assessment != nullptr);
}

bool CertificateFillCommands::linkFields()
{
    TOcena *assessment = m_document.isOpen() ? m_document.currentAssessment() : nullptr;
    if (!assessment)
        return false;
    std::vector<std::string> links;
    // An assessment with no elements has nothing to link, so no dialog opens. A cancelled dialog
    // stores nothing and returns false.
    if (assessment->elements.empty() || !editLinks(assessment->elements, links))
        return false;
    m_document.setSectionLinks(assessment, links);
    return true;
}

bool CertificateFillCommands::fillFields()
{
    TUczen *student = m_document.currentStudent();
    TOcena *assessment = m_document.isOpen() ? m_document.currentAssessment() : nullptr;
    if (!student || !assessment)
        return false;
    // FillFields is asked in Count mode. A result of zero is taken to mean that nothing is linked
    // yet, so the user sets the links before anything is filled.
    if (FillFields(student, assessment, FillMode::Count, false) == 0) {
        // Nothing is linked yet: the links come first (with no element to
        // link, there is nothing to fill).
        std::vector<std::string> links;
        if (assessment->elements.empty() || !editLinks(assessment->elements, links))
            return false;
        m_document.setSectionLinks(assessment, links);
    }
    // The question defaults to No, and any answer but Yes leaves the fields as they are.
    if (ShowMessage(QStringLiteral("Czy na pewno zastąpić obecną treść pól Werdana?"), QStringLiteral("Pytanie"),
            MessageKind::Question, MessageButtons::YesNo, MessageResult::No)
        != MessageResult::Yes)
        return false;
    try {
        m_document.fillCertificateFields(student, assessment, Cfg().odmieniajImie);
    } catch (const std::exception &error) {
        // A tick outside its element's expressions: nothing was stored.
        const auto *own = dynamic_cast<const WerdanaError *>(&error);
        // Errors of the program's own WerdanaError type are logged under their class name, and any
        // other std::exception under "Exception". The user only sees a pointer to the error log.
        Log(LogLevel::Error, (own ? QString::fromLatin1(own->className()) : QStringLiteral("Exception"))
                + QStringLiteral(": ") + QString::fromUtf8(error.what()));
        ShowMessage(QStringLiteral("W programie wystąpiła sytuacja wyjątkowa.\r\nAby zobaczyć więcej szczegółów, "
                                   "otwórz dziennik błędów."),
            QString(), MessageKind::Warning);
        return false;
    }
    // Emitted only after a fill that succeeded, carrying the student and assessment that were
    // written.
    emit fieldsFilled(student, assessment);
    return true;
}

} // namespace werdana
