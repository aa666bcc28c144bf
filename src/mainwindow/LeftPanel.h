#pragma once

// The main window's left panel: a header with the current student's first
// name and surname and the current assessment's name, the student tree, and
// under a splitter the assessment list with its "&Dodaj ocenę" button.

#include <QWidget>

class QLabel;
class QSplitter;
class QVBoxLayout;

namespace werdana {

class GroupDocument;
class SplitterSizes;

class LeftPanel : public QWidget
{
    Q_OBJECT

public:
    LeftPanel(GroupDocument &document, QWidget *parent = nullptr);

    // The two views the panel holds; each replaces the empty place it had.
    void setStudentTree(QWidget *tree);
    void setAssessmentPanel(QWidget *panel);

    QSplitter *splitter() const { return m_splitter; }
    // "Podział panelu": the height of the assessment list panel.
    int assessmentPanelHeight() const;
    void setAssessmentPanelHeight(int height);

    QLabel *infoImie() const { return m_infoImie; }
    QLabel *infoNazwisko() const { return m_infoNazwisko; }
    QLabel *infoOcena() const { return m_infoOcena; }

private:
    void refreshHeader();
    void replaceWidget(int index, QWidget *widget);

    GroupDocument &m_document;
    QLabel *m_infoImie;
    QLabel *m_infoNazwisko;
    QLabel *m_infoOcena;
    QSplitter *m_splitter;
    SplitterSizes *m_sizes;
};

} // namespace werdana
