#pragma once

// The "&Świadectwo" tab: the certificate view under its own menu bar and
// tool bar. It loads the template set chosen in the settings, shows the
// current student's certificate in the current assessment (or a blank one,
// or a student read from a UCZ file), pages and zooms, locks editing,
// switches the annotation, moves fields on pre-printed forms, opens the
// text format dialog, answers the view's edit and list requests, and
// prints (see CertificatePrintCommands). It follows the group document's
// signals and marks the group modified when a value is stored.

#include "certificate/FieldChoices.h"
#include "certificate/Positions.h"
#include "certificate/Template.h"
#include "certificate/Values.h"
#include "group/Group.h"
#include "interchange/UczValues.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenuBar;
class QMenu;
class QToolBar;

namespace werdana {

class CertificatePrintCommands;
class GroupDocument;
class StudentChooser;
class TOMDokument;
class TPrzesunPole;
struct TUczUczen;

class CertificateTab : public QWidget
{
    Q_OBJECT

public:
    // Opens the student dialog for a student (the student table's edit).
    using StudentDialogOpener = std::function<void(TUczen *student)>;

    explicit CertificateTab(GroupDocument &document, QWidget *parent = nullptr);
    ~CertificateTab() override;

    // --- Joining the main window ---------------------------------------------

    // The folder of the template files and their pictures (the program's
    // folder unless set). Loads the template again when it changed.
    void setTemplateFolder(const QString &folder);
    QString templateFolder() const { return m_templateFolder; }
    // "&Wypełnij pola Werdana" and the linking command of the grading view:
    // put at the head of "W&ypełnianie" (and the first on the tool bar).
    void setFillActions(QAction *wypelnijPola, QAction *powiazPolaZEle);
    void setStudentDialogOpener(StudentDialogOpener opener) { m_studentDialog = std::move(opener); }
    // The chooser of serial printing (not owned; null: the wizard's own list).
    void setStudentChooser(StudentChooser *chooser);

    // --- Operations of the main window -----------------------------------------

    // Loads the template set of "Zestaw wzorów" (falling back to set 0);
    // nothing happens when that file is the one loaded. False when it could
    // not be read (the user was told).
    bool loadTemplate();
    // After "Zestaw wzorów", "Numer na świadectwie" or "Drugie imię" changed:
    // the template is read again.
    bool reloadTemplate();
    // Applies the view settings ("Pokazuj gilosz", hatching, word list).
    void applySettings();
    void showPage(int index);
    int pageIndex() const { return m_page; }
    // After a change of the current student or assessment, or of the group.
    void refreshCertificate();
    void applyTextFormats();
    void refreshValues();
    // Shows a student read from a UCZ file, for printing only. Call after
    // the group was closed (closing leaves the UCZ view).
    void enterUczView(std::unique_ptr<TUczUczen> record);
    void leaveUczView();
    bool inUczView() const { return m_uczView; }
    void reevaluatePositioning();

    // --- Parts, for the main window and for tests ----------------------------------

    TOMDokument *view() const { return m_view; }
    TPrzesunPole *moveWindow() const { return m_moveWindow; }
    CertificatePrintCommands *printCommands() const { return m_print; }
    QMenuBar *menuBar() const { return m_menuBar; }
    QToolBar *toolBar() const { return m_toolBar; }
    // The tab's commands by their names (BlokadaEdycji, Drukuj, ZoomIn, ...).
    QAction *action(const QString &name) const;
    QString loadedTemplateFile() const { return m_templateFile; }

    TWartoscPolaDoku &groupValues() { return m_groupValues; }
    TWartoscPolaUCZ &uczValues() { return m_uczValues; }
    TPustePola &emptyValues() { return m_emptyValues; }
    TZmiennePozycje &positions() { return m_positions; }

private:
    QAction *makeAction(const char *name, const QString &text, const QString &hint = QString());
    void buildActions();
    void buildMenus();
    void onEditRequest(int index, bool &handled, bool &blocked);
    void onListRequest(int index, TListaWyboru &list);
    void onValueStored();
    void zoomIn();
    void zoomOut();
    void toggleLock();
    void toggleAnnotation();
    void setPositioning(bool on);
    void openMoveWindow(int index);
    void restorePositions();
    void editTextFormat();
    void updateLockAction();
    void updatePaging();
    bool hasContext() const;

    GroupDocument &m_document;
    TOMDokument *m_view = nullptr;
    TPrzesunPole *m_moveWindow = nullptr;
    CertificatePrintCommands *m_print = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_fillMenu = nullptr;
    QAction *m_fillSeparator = nullptr;

    TWartoscPolaDoku m_groupValues;
    TWartoscPolaUCZ m_uczValues;
    TPustePola m_emptyValues;
    TZmiennePozycje m_positions;

    QString m_templateFolder;
    QString m_templateFile;
    int m_page = 0;
    bool m_uczView = false;
    bool m_moveWindowForPage = false;
    bool m_storing = false;
    std::unique_ptr<TList<TDokFormatWrapper>> m_uczFormats;
    std::vector<std::unique_ptr<TDokFormat>> m_formats;
    StudentDialogOpener m_studentDialog;

    QAction *m_wypelnijPola = nullptr;
    QAction *m_powiazPolaZEle = nullptr;
    QAction *m_zamknijUcz = nullptr;
    QAction *m_drukuj = nullptr;
    QAction *m_drukPusty = nullptr;
    QAction *m_zapiszPdf = nullptr;
    QAction *m_seryjnieDuplex = nullptr;
    QAction *m_seryjniePierwsze = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_zoom100 = nullptr;
    QAction *m_pagePrevious = nullptr;
    QAction *m_pageNext = nullptr;
    QAction *m_formatTekstu = nullptr;
    QAction *m_trybPozycjonowania = nullptr;
    QAction *m_setGlobalOffset = nullptr;
    QAction *m_pierwotnePozycje = nullptr;
    QAction *m_blokadaEdycji = nullptr;
    QAction *m_przelaczAdnotacje = nullptr;
};

} // namespace werdana
