#pragma once

// The "&Zestawienie" tab: the summary report of one student in one
// assessment. The teacher ticks what the text is made of, generates it
// ("T&wórz zestawienie"), edits it in the memo, chooses its place on the
// page and prints it through the report project "raporty.rav". The memo's
// text is kept per student and assessment ("tresc_raportu"): stored when
// the memo loses focus, before the selection changes and before printing.

#include "mainwindow/summary/models/SummaryChoice.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace werdana {

class GroupDocument;
class ReportPlacePage;
class TOcena;
class TRvProject;
class TUczen;
class TWerdana;

class SummaryTab : public QWidget
{
    Q_OBJECT

public:
    // project: "raporty.rav" (not owned; may stay closed).
    SummaryTab(GroupDocument &document, TRvProject &project, QWidget *parent = nullptr);

    // --- Joining the main window -------------------------------------------

    // Left, top, right, bottom on the page, mm ("Raport lewo", ...).
    std::array<double, 4> reportArea() const;
    void setReportArea(const std::array<double, 4> &area);
    // "&Ramka" ("Drukuj raport z ramką").
    bool frame() const;
    void setFrame(bool on);
    // After the report project was opened (or failed to).
    void updateEnabling();
    // Stores the memo's text for the student and assessment it shows.
    void commitReportText();

    // --- Commands -------------------------------------------------------------

    // "T&wórz zestawienie".
    void createSummary();
    // "&Czcionka".
    void chooseFont();
    // "&Drukuj".
    void print();
    // "<< &Treść" and "<< Mie&jsce".
    void showText();
    void showPlace();

    SummaryChoice choice() const;
    void setChoice(const SummaryChoice &choice);
    QFont reportFont() const;

    // The font dialog (tests replace it): the chosen font or nothing.
    std::function<std::optional<QFont>(const QFont &current, QWidget *parent)> fontDialog;

    // --- Parts, for tests ---------------------------------------------------------

    QListWidget *schemeList() const { return m_schemeList; }
    QListWidget *certificateList() const { return m_certificateList; }
    QPlainTextEdit *memo() const { return m_memo; }
    ReportPlacePage *placePage() const { return m_placePage; }
    QStackedWidget *pages() const { return m_pages; }
    QPushButton *createButton() const { return m_create; }
    QPushButton *printButton() const { return m_print; }
    QPushButton *fontButton() const { return m_font; }
    QPushButton *textButton() const { return m_textButton; }
    QPushButton *placeButton() const { return m_placeButton; }
    QCheckBox *frameBox() const { return m_frame; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectDocument();
    // Stores the shown text, then shows the current student's.
    void followSelection();
    void forgetShown();
    void showStoredText();

    GroupDocument &m_document;
    TRvProject &m_project;
    // Whose text the memo holds.
    TWerdana *m_shownGroup = nullptr;
    TUczen *m_shownStudent = nullptr;
    TOcena *m_shownAssessment = nullptr;

    QListWidget *m_schemeList = nullptr;
    QListWidget *m_certificateList = nullptr;
    QPushButton *m_create = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    ReportPlacePage *m_placePage = nullptr;
    QPushButton *m_textButton = nullptr;
    QPushButton *m_placeButton = nullptr;
    QPushButton *m_font = nullptr;
    QCheckBox *m_frame = nullptr;
    QPushButton *m_print = nullptr;
};

} // namespace werdana
