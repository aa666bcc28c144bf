#pragma once

// The "&Arkusz ocen" tab: the current student's grade sheet in the current
// assessment as "arkusze.rav" prints it. The report to print is chosen at
// the top; the fields show the sheet's values, five of them typed by the
// teacher and stored back into the group (on leaving the tab, before the
// selection changes, before a check box refills the sheet, before printing
// and before the group closes); the descriptive texts sit on tabs shown only
// when the chosen report prints them. The report preselected is the one
// the teacher chose for the group, else the one made for the assessment's
// class. Prints one sheet ("&Drukuj") or a
// series of chosen students' sheets in one job ("&Drukuj arkusze ocen
// seryjnie...").

#include "printing/GradeSheetValues.h"

#include <QFont>
#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace werdana {

class GroupDocument;
class ReportSystem;
class StudentChooser;
class TOcena;
class TRvProject;
class TUczen;

class GradeSheetTab : public QWidget
{
    Q_OBJECT

public:
    GradeSheetTab(GroupDocument &document, ReportSystem &reports, QWidget *parent = nullptr);
    ~GradeSheetTab() override;

    // After the report projects were opened (or failed to): the list of
    // grade sheets, the designed sheet font, the print buttons.
    void projectsOpened();
    // The chooser of the series (not owned).
    void setStudentChooser(StudentChooser *chooser) { m_chooser = chooser; }
    // The font dialog ("&Czcionka"): the new font, or none when cancelled.
    using FontDialog = std::function<std::optional<QFont>(const QFont &current, QWidget *parent)>;
    void setFontDialog(FontDialog dialog) { m_fontDialog = std::move(dialog); }

    // "&Drukuj arkusze ocen seryjnie...", for the "&Plik" menu.
    QAction *serialPrintAction() const { return m_serialPrint; }

    // Shows the current student's sheet in the current assessment; the
    // teacher's typing since the last commit is dropped.
    void fillSheet();
    // Whether the teacher typed into the sheet since it was filled or stored.
    bool isEdited() const { return m_edited; }
    // Stores what the teacher typed, when anything was typed.
    void commitEdits();

    // "&Drukuj": stores the sheet (always) and prints it.
    void printSheet();
    // The series: the chooser, then one job with a sheet for each ticked
    // student.
    void printSeries();

    QFont sheetFont() const { return m_font; }
    void setSheetFont(const QFont &font) { m_font = font; }
    // "&Czcionka".
    void chooseFont();

    // The report chosen in "Do wydruku:" (its full name).
    QString chosenReport() const;
    void chooseReport(const QString &fullName);

    // The text of the edit or memo named like a report parameter; null when
    // the tab has no such control.
    QString controlText(const QString &name) const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls();
    void connectDocument();
    void reportChosen(int index);
    // The teacher's own choice for the group when she made one, else the
    // sheet made for the current assessment's class.
    void preselectReport();
    void teacherChoseReport(int index);
    void updateDescriptiveTabs();
    void updateEnabling();
    void checkBoxClicked();
    GradeSheetOptions options() const;
    void commitTo(TUczen *student, TOcena *assessment);
    void selectionChanging();
    TRvProject &project() const;

    GroupDocument &m_document;
    ReportSystem &m_reports;
    StudentChooser *m_chooser = nullptr;
    FontDialog m_fontDialog;
    QFont m_font;

    QComboBox *m_nazwaArkusza = nullptr;
    QPushButton *m_drukuj = nullptr;
    QPushButton *m_czcionka = nullptr;
    QLineEdit *m_rokSzkolny = nullptr;
    QLineEdit *m_klasa = nullptr;
    QLineEdit *m_nrDziennika = nullptr;
    QLineEdit *m_religia = nullptr;
    QLineEdit *m_uchwalaRady = nullptr;
    QLineEdit *m_dataIPodpis = nullptr;
    QLineEdit *m_opuszczoneOgolem = nullptr;
    QLineEdit *m_nieusprawiedliwionych = nullptr;
    QTabWidget *m_descriptive = nullptr;
    QHash<QString, QPlainTextEdit *> m_memos;
    QCheckBox *m_indTokDoEdukacjiWcz = nullptr;
    QCheckBox *m_dodEdukacyjneDoKsztalcZintegr = nullptr;
    QCheckBox *m_indTokDoKsztalcZintegr = nullptr;
    QCheckBox *m_szczegOsiagDoKsztalcZintegr = nullptr;
    QAction *m_serialPrint = nullptr;

    // Whose values the fields show (the edits are stored there).
    TUczen *m_shownStudent = nullptr;
    TOcena *m_shownAssessment = nullptr;
    bool m_edited = false;
    bool m_committing = false;
    bool m_fontSet = false;
    // The sheet the teacher chose for the open group (null: none).
    QString m_ownChoice;
};

} // namespace werdana
