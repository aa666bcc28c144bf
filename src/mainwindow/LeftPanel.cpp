/*
 * Builds the left side of the main window: a header with the student's first name, the surname in
 * bold and the current assessment, above a vertical splitter. The splitter's two panes start as
 * empty frames, and setStudentTree and setAssessmentPanel replace them later. SplitterSizes reads
 * and sets pane sizes, which assessmentPanelHeight uses for pane 1. The header is refreshed on
 * every document signal that can change the student or the assessment.
 */
#include "mainwindow/LeftPanel.h"

#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "mainwindow/SplitterSizes.h"

#include <QFrame>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace werdana {

namespace {

// Header labels can be selected with the mouse. The accessible name tells a screen reader which
// field it is.
QLabel *headerLabel(const char *name, const QString &accessibleName, bool bold, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessibleName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QWidget *emptyPlace(QWidget *parent)
{
    auto *place = new QFrame(parent);
    place->setFrameShape(QFrame::StyledPanel);
    return place;
}

} // namespace

LeftPanel::LeftPanel(GroupDocument &document, QWidget *parent) : QWidget(parent), m_document(document)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *header = new QFrame(this);
    header->setFrameShape(QFrame::StyledPanel);
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(6, 4, 6, 4);
    headerLayout->setSpacing(0);
    m_infoImie = headerLabel("InfoImie", QStringLiteral("Imię ucznia"), false, header);
    m_infoNazwisko = headerLabel("InfoNazwisko", QStringLiteral("Nazwisko ucznia"), true, header);
    m_infoOcena = headerLabel("InfoOcena", QStringLiteral("Bieżąca ocena"), false, header);
    // A long assessment name wraps instead of widening the panel.
    m_infoOcena->setWordWrap(true);
    headerLayout->addWidget(m_infoImie);
    headerLayout->addWidget(m_infoNazwisko);
    headerLayout->addWidget(m_infoOcena);
    layout->addWidget(header);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("PodzialPanelu"));
    m_splitter->setChildrenCollapsible(false);
    // The placeholders make panes 0 and 1 exist from the start, so replaceWidget always has an
    // index to replace.
    m_splitter->addWidget(emptyPlace(m_splitter));
    m_splitter->addWidget(emptyPlace(m_splitter));
    m_sizes = new SplitterSizes(m_splitter, 0);
    layout->addWidget(m_splitter, 1);

    connect(&m_document, &GroupDocument::currentStudentChanged, this, &LeftPanel::refreshHeader);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &LeftPanel::refreshHeader);
    connect(&m_document, &GroupDocument::studentChanged, this, &LeftPanel::refreshHeader);
    connect(&m_document, &GroupDocument::assessmentChanged, this, &LeftPanel::refreshHeader);
    connect(&m_document, &GroupDocument::groupReset, this, &LeftPanel::refreshHeader);
    refreshHeader();
}

void LeftPanel::replaceWidget(int index, QWidget *widget)
{
    QWidget *old = m_splitter->widget(index);
    // The sizes are taken before the swap and set back after it, so the divider stays where it
    // was.
    const QList<int> sizes = m_splitter->sizes();
    m_splitter->replaceWidget(index, widget);
    // The replaced widget is freed later, through the event loop, not at once.
    if (old)
        old->deleteLater();
    m_splitter->setSizes(sizes);
}

void LeftPanel::setStudentTree(QWidget *tree)
{
    replaceWidget(0, tree);
}

void LeftPanel::setAssessmentPanel(QWidget *panel)
{
    replaceWidget(1, panel);
}

int LeftPanel::assessmentPanelHeight() const
{
    // Pane 1 is the assessment panel; its size in the vertical splitter is its height.
    return m_sizes->size(1);
}

void LeftPanel::setAssessmentPanelHeight(int height)
{
    m_sizes->setSize(1, height);
}

// A missing student or assessment blanks the matching labels. Names are stored in Windows-1250 and
// converted for display.
void LeftPanel::refreshHeader()
{
    const TUczen *student = m_document.currentStudent();
    m_infoImie->setText(student ? FromWin1250(student->pd(PdImie)) : QString());
    m_infoNazwisko->setText(student ? FromWin1250(student->pd(PdNazwisko)) : QString());
    const TOcena *assessment = m_document.currentAssessment();
    m_infoOcena->setText(assessment ? assessment->displayName() : QString());
}

} // namespace werdana
