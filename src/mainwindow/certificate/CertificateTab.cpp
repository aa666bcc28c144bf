/*
 * Builds the certificate tab: a TOMDokument view of a certificate template with its own menu bar
 * and tool bar, kept in step with the GroupDocument's current student and assessment. The view
 * shows one of three value providers owned by the tab: m_emptyValues when nothing is chosen,
 * m_groupValues for the current student and assessment, or m_uczValues for a record opened from a
 * UCZ file. refreshCertificate, enterUczView and leaveUczView switch between them and set which
 * actions are enabled. The tab also owns the field positions, the text formats handed to the view,
 * the move window and the print commands, and it answers the view's edit and list requests.
 */
#include "mainwindow/certificate/CertificateTab.h"

#include "mainwindow/certificate/CertificateIcons.h"
#include "mainwindow/certificate/CertificatePrintCommands.h"
#include "mainwindow/certificate/models/CertificateChoices.h"
#include "mainwindow/certificate/models/CertificateZoom.h"

#include "certificate/StudentFormats.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"
#include "certificate/ui/CertificateView.h"
#include "certificate/ui/FieldMoveWindow.h"
#include "certificate/ui/TextFormatDialog.h"
#include "core/Config.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "group/GroupDocument.h"
#include "interchange/UczImport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace werdana {

CertificateTab::CertificateTab(GroupDocument &document, QWidget *parent) : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("CertificateTab"));
    setAccessibleName(QStringLiteral("Świadectwo"));
    // Until setTemplateFolder is called, templates are looked for in the program data folder. The
    // constructor itself loads no template; loadTemplate has to be called before the view shows
    // one.
    m_templateFolder = ProgramDataFolder();

    m_view = new TOMDokument(this);
    // The view keeps pointers to the positions and value providers this tab owns; the destructor
    // clears them again before the members go away.
    m_view->UstawPozycje(&m_positions);
    m_view->UstawWartosci(&m_emptyValues);
    m_view->UstawZdarzenieEdycji([this](int index, bool &handled, bool &blocked) {
        onEditRequest(index, handled, blocked);
    });
    m_view->UstawZdarzenieListy([this](int index, TListaWyboru &list) { onListRequest(index, list); });
    // Each value stored through the view into the group provider reaches onValueStored, which
    // reports the edit to the document.
    m_groupValues.UstawZdarzenieZmiany([this](TWartoscPola *) { onValueStored(); });

    // The move window edits m_positions directly and asks the view to redraw after each move.
    m_moveWindow = new TPrzesunPole(m_positions, [this] { m_view->Przerysuj(); }, this);
    m_print = new CertificatePrintCommands(*this, m_document, this);

    // buildActions must come before buildMenus, which places the actions it created into the menus
    // and the tool bar.
    buildActions();
    buildMenus();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_view, 1);

    // A new group also closes any open UCZ record before the certificate is refreshed.
    connect(&m_document, &GroupDocument::groupReset, this, [this] {
        leaveUczView();
        refreshCertificate();
    });
    connect(&m_document, &GroupDocument::currentStudentChanged, this, [this] { refreshCertificate(); });
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, [this] { refreshCertificate(); });
    connect(&m_document, &GroupDocument::studentChanged, this, [this](TUczen *student) {
        if (student == m_document.currentStudent())
            refreshValues();
    });
    connect(&m_document, &GroupDocument::groupDataChanged, this, [this] { refreshValues(); });
    // The echo of this tab's own edit is ignored through m_storing, and so is a change in an
    // assessment other than the current one. A null student means the change may concern any
    // student, so the view reloads.
    connect(&m_document, &GroupDocument::certificateValuesChanged, this, [this](TUczen *student, TOcena *assessment) {
        // No assessment: values of any student in any assessment changed,
        // as after an import; the student shown may be among them.
        if (m_storing || (assessment && assessment != m_document.currentAssessment()))
            return;
        if (!student || student == m_document.currentStudent()) {
            applyTextFormats();
            refreshValues();
        }
    });

    // Settings, the lock icon and the first refresh run only after the actions, menus and
    // connections exist.
    applySettings();
    updateLockAction();
    refreshCertificate();
}

CertificateTab::~CertificateTab()
{
    // The view refers to the providers and the positions this tab owns.
    m_view->UstawWartosci(nullptr);
    m_view->UstawPozycje(nullptr);
}

// --- Actions and menus -------------------------------------------------------------

QAction *CertificateTab::makeAction(const char *name, const QString &text, const QString &hint)
{
    // The hint serves as both tooltip and status tip. The tab owns each action, which is how
    // action() finds them by object name.
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

QAction *CertificateTab::action(const QString &name) const
{
    // The tab's own children are searched first. The fill actions handed in through setFillActions
    // are checked after them.
    for (QAction *a : findChildren<QAction *>())
        if (a->objectName() == name)
            return a;
    if (m_wypelnijPola && m_wypelnijPola->objectName() == name)
        return m_wypelnijPola;
    if (m_powiazPolaZEle && m_powiazPolaZEle->objectName() == name)
        return m_powiazPolaZEle;
    return nullptr;
}

void CertificateTab::buildActions()
{
    m_zamknijUcz = makeAction("ZamknijUCZ", QStringLiteral("&Zamknij plik UCZ bez zapisywania zmian"),
        QStringLiteral("Zamyka plik UCZ (zmiany wprowadzone na świadectwie nie zostaną zachowane)"));
    connect(m_zamknijUcz, &QAction::triggered, this, [this] { leaveUczView(); });

    m_drukuj = makeAction("Drukuj", QStringLiteral("&Drukuj"), QStringLiteral("Drukuje bieżącą stronę"));
    m_drukuj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_drukuj->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_drukuj->setIcon(CertificateIcons::Print());
    m_drukPusty = makeAction("DrukPustegoSwiad", QStringLiteral("D&rukuj pustą stronę świadectwa"),
        QStringLiteral("Drukuje pustą stronę świadectwa (bez wypełnienia pól)"));
    m_zapiszPdf = makeAction("ZapiszStronePdf", QStringLiteral("Zapisz stronę jako &PDF..."),
        QStringLiteral("Zapisuje bieżącą stronę świadectwa w pliku PDF"));
    m_seryjnieDuplex = makeAction("DrukujSeryjnieDuplex", QStringLiteral("Drukuj świadectwa dwu&stronnie (dupleks)..."),
        QStringLiteral("Drukuje wiele świadectw naraz (na drukarkach obsługujących druk dwustronny)"));
    m_seryjniePierwsze = makeAction("DrukujSeryjniePierwszeStrony",
        QStringLiteral("Drukuj seryjnie pierwsze strony świadectw..."),
        QStringLiteral("Drukuje wiele pierwszych stron świadectw naraz"));
    connect(m_drukuj, &QAction::triggered, m_print, &CertificatePrintCommands::printShownPage);
    connect(m_drukPusty, &QAction::triggered, m_print, &CertificatePrintCommands::printBlankPage);
    connect(m_zapiszPdf, &QAction::triggered, m_print, &CertificatePrintCommands::savePageAsPdf);
    connect(m_seryjnieDuplex, &QAction::triggered, m_print, [this] { m_print->printSerially(true); });
    connect(m_seryjniePierwsze, &QAction::triggered, m_print, [this] { m_print->printSerially(false); });

    m_zoomIn = makeAction("ZoomIn", QStringLiteral("Po&większ"));
    m_zoomIn->setIcon(CertificateIcons::ZoomIn());
    m_zoomOut = makeAction("ZoomOut", QStringLiteral("Po&mniejsz"));
    m_zoomOut->setIcon(CertificateIcons::ZoomOut());
    m_zoom100 = makeAction("ZoomSet100", QStringLiteral("Pr&zywróć 1:1"));
    connect(m_zoomIn, &QAction::triggered, this, &CertificateTab::zoomIn);
    connect(m_zoomOut, &QAction::triggered, this, &CertificateTab::zoomOut);
    // 1:1 sets the zoom straight to 100 and skips the ZoomIn and ZoomOut steps.
    connect(m_zoom100, &QAction::triggered, this, [this] { m_view->UstawZoom(100); });

    m_pagePrevious = makeAction("PagePrevious", QStringLiteral("Pie&rwsza strona"));
    m_pagePrevious->setIcon(CertificateIcons::PreviousPage());
    m_pageNext = makeAction("PageNext", QStringLiteral("&Druga strona"));
    m_pageNext->setIcon(CertificateIcons::NextPage());
    // The new index is passed through PageWithin against the template's page count in showPage.
    connect(m_pagePrevious, &QAction::triggered, this, [this] { showPage(m_page - 1); });
    connect(m_pageNext, &QAction::triggered, this, [this] { showPage(m_page + 1); });

    m_formatTekstu = makeAction("FormatTekstuSw", QStringLiteral("&Format tekstu"));
    m_formatTekstu->setIcon(CertificateIcons::TextFormat());
    connect(m_formatTekstu, &QAction::triggered, this, &CertificateTab::editTextFormat);

    m_trybPozycjonowania = makeAction("TrybPozycjonowania", QStringLiteral("Tryb &pozycjonowania"),
        QStringLiteral("Przełącza pomiędzy normalnym trybem edycji a trybem przesuwania pól"));
    m_trybPozycjonowania->setCheckable(true);
    connect(m_trybPozycjonowania, &QAction::toggled, this, &CertificateTab::setPositioning);
    m_setGlobalOffset = makeAction("SetGlobalOffset", QStringLiteral("Przesuń &wszystkie pola"),
        QStringLiteral("Umożliwia przesuwanie wszystkich pól naraz"));
    // Index -1 opens the move window for all fields at once. openMoveWindow records this, so a
    // page change keeps that window open.
    connect(m_setGlobalOffset, &QAction::triggered, this, [this] { openMoveWindow(-1); });
    m_pierwotnePozycje = makeAction("PierwotnePozycje", QStringLiteral("P&rzywróć pierwotne położenie wszystkich pól"),
        QStringLiteral("Przywraca pierwotne położenie wszystkich pól na obu stronach"));
    connect(m_pierwotnePozycje, &QAction::triggered, this, &CertificateTab::restorePositions);
    // These two stay disabled until setPositioning turns positioning mode on.
    m_setGlobalOffset->setEnabled(false);
    m_pierwotnePozycje->setEnabled(false);

    m_blokadaEdycji = makeAction("BlokadaEdycji", QStringLiteral("&Blokada edycji świadectwa"),
        QStringLiteral("Blokuje lub odblokowuje edycję świadectwa"));
    connect(m_blokadaEdycji, &QAction::triggered, this, &CertificateTab::toggleLock);
    m_przelaczAdnotacje = makeAction("PrzelaczAdnotacje", QStringLiteral("&Adnotacja o lekkim upośledzeniu umysłowym"));
    m_przelaczAdnotacje->setIcon(CertificateIcons::Annotation());
    connect(m_przelaczAdnotacje, &QAction::triggered, this, &CertificateTab::toggleAnnotation);

    // The tab's commands work while the tab is shown, not from other tabs.
    for (QAction *a : findChildren<QAction *>()) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Each action is added to the tab widget so that its WidgetWithChildrenShortcut shortcut
        // works while focus is inside the tab. The tool bar's own print action is made later in
        // buildMenus, so it is not in this loop.
        addAction(a);
    }
    // Printing the page shown also works from the student tree and the
    // assessment list beside the tab: the whole window, while the tab shows.
    m_drukuj->setShortcutContext(Qt::WindowShortcut);
}

void CertificateTab::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    // The menu bar stays inside the tab and is not moved to a platform's global menu.
    m_menuBar->setNativeMenuBar(false);
    m_fillMenu = m_menuBar->addMenu(QStringLiteral("W&ypełnianie"));
    // m_fillSeparator marks where setFillActions inserts the fill actions, above the UCZ close
    // command.
    m_fillSeparator = m_fillMenu->addSeparator();
    m_fillMenu->addAction(m_zamknijUcz);

    QMenu *print = m_menuBar->addMenu(QStringLiteral("D&ruk"));
    print->addAction(m_drukuj);
    print->addAction(m_drukPusty);
    print->addAction(m_zapiszPdf);
    print->addSeparator();
    print->addAction(m_seryjnieDuplex);
    print->addAction(m_seryjniePierwsze);

    QMenu *view = m_menuBar->addMenu(QStringLiteral("&Widok"));
    view->addAction(m_zoomIn);
    view->addAction(m_zoomOut);
    view->addAction(m_zoom100);
    view->addSeparator();
    view->addAction(m_pagePrevious);
    view->addAction(m_pageNext);

    QMenu *options = m_menuBar->addMenu(QStringLiteral("Op&cje"));
    options->addAction(m_formatTekstu);
    options->addSeparator();
    options->addAction(m_trybPozycjonowania);
    options->addAction(m_setGlobalOffset);
    options->addAction(m_pierwotnePozycje);

    m_toolBar = new QToolBar(QStringLiteral("Świadectwo"), this);
    m_toolBar->setAccessibleName(QStringLiteral("Pasek narzędzi świadectwa"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setIconSize(QSize(24, 24));
    const auto iconOnly = [this](QAction *a) {
        m_toolBar->addAction(a);
        // Only the actions passed through iconOnly lose their text; the rest of the tool bar keeps
        // the text beside the icon.
        if (auto *button = m_toolBar->widgetForAction(a))
            static_cast<QToolButton *>(button)->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };
    iconOnly(m_blokadaEdycji);
    iconOnly(m_przelaczAdnotacje);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_formatTekstu);
    // The tool bar's print button has its own mnemonic.
    auto *drukujButton = new QAction(QStringLiteral("Dr&ukuj"), this);
    drukujButton->setObjectName(QStringLiteral("DrukujPasek"));
    drukujButton->setIcon(m_drukuj->icon());
    drukujButton->setToolTip(m_drukuj->toolTip());
    // The bar button forwards to m_drukuj, so the shortcut and handler live in one place. It
    // copies the enabled state whenever m_drukuj changes.
    connect(drukujButton, &QAction::triggered, m_drukuj, &QAction::trigger);
    connect(m_drukuj, &QAction::changed, drukujButton, [this, drukujButton] { drukujButton->setEnabled(m_drukuj->isEnabled()); });
    m_toolBar->addAction(drukujButton);
    m_toolBar->addSeparator();
    iconOnly(m_pagePrevious);
    iconOnly(m_pageNext);
    m_toolBar->addSeparator();
    iconOnly(m_zoomIn);
    iconOnly(m_zoomOut);
}

void CertificateTab::setFillActions(QAction *wypelnijPola, QAction *powiazPolaZEle)
{
    // The actions set before are taken out of the fill menu first, so repeated calls do not pile
    // up copies in the menu.
    if (m_wypelnijPola)
        m_fillMenu->removeAction(m_wypelnijPola);
    if (m_powiazPolaZEle)
        m_fillMenu->removeAction(m_powiazPolaZEle);
    m_wypelnijPola = wypelnijPola;
    m_powiazPolaZEle = powiazPolaZEle;
    if (m_wypelnijPola) {
        m_fillMenu->insertAction(m_fillSeparator, m_wypelnijPola);
        // On the tool bar after the edit lock.
        const QList<QAction *> actions = m_toolBar->actions();
        // m_blokadaEdycji is the tool bar's first action, so inserting before the second one puts
        // the fill action right after the lock. With fewer than two actions it goes at the end.
        m_toolBar->insertAction(actions.size() > 1 ? actions.at(1) : nullptr, m_wypelnijPola);
    }
    if (m_powiazPolaZEle)
        m_fillMenu->insertAction(m_fillSeparator, m_powiazPolaZEle);
}

void CertificateTab::setStudentChooser(StudentChooser *chooser)
{
    m_print->setStudentChooser(chooser);
}

// --- Template --------------------------------------------------------------------------

void CertificateTab::setTemplateFolder(const QString &folder)
{
    // The folder is compared and stored with a trailing slash, because file names are appended to
    // it directly. For example, "data" becomes "data/", and a second call with "data/" then
    // changes nothing.
    QString withSeparator = folder;
    if (!withSeparator.endsWith(QLatin1Char('/')))
        withSeparator += QLatin1Char('/');
    if (withSeparator == m_templateFolder)
        return;
    m_templateFolder = withSeparator;
    // A changed folder reloads the template only if one was loaded before.
    if (!m_templateFile.isEmpty())
        reloadTemplate();
}

bool CertificateTab::loadTemplate()
{
    // The chosen set is written back to the configuration. If its file is the one already shown,
    // nothing is read again and the call succeeds.
    const int set = ChooseTemplateSet(m_templateFolder, Cfg().zestawWzorow);
    Cfg().zestawWzorow = set;
    const QString file = TemplateFileName(set);
    if (file == m_templateFile)
        return true;
    std::unique_ptr<TDokDokument> dokument;
    {
        WaitCursor wait;
        try {
            dokument = LoadTemplateFile(m_templateFolder + file);
        } catch (const std::exception &error) {
            const QString message = QString::fromUtf8(error.what());
            const QString text = QStringLiteral("Nie można otworzyć wzoru dokumentu. Zainstaluj program ponownie.");
            // The box shows the error's own text too: which file, and why.
            ReportError(QStringLiteral("CertificateTab"),
                QStringLiteral("%1\n\n%2: %3").arg(text, m_templateFolder + file, message),
                QStringLiteral("Błąd otwarcia wzoru dokumentu"), text, true);
            // On failure m_templateFile and the view's document stay as they were.
            return false;
        }
    }
    m_templateFile = file;
    m_view->UstawKatalogObrazow(m_templateFolder);
    m_view->UstawDokument(std::move(dokument));
    // The current page index is checked again against the new template's page count.
    showPage(m_page);
    reevaluatePositioning();
    refreshCertificate();
    return true;
}

bool CertificateTab::reloadTemplate()
{
    // Clearing the name defeats loadTemplate's same-file check, so the file is read again.
    m_templateFile.clear();
    return loadTemplate();
}

void CertificateTab::applySettings()
{
    m_view->UstawPokazTlo(Cfg().pokazujGilosz);
    m_view->UstawListeWyrazow(Cfg().listaWyrazow);
    // Hatching from the settings is applied only while real values are shown; the empty provider
    // keeps hatching off.
    if (m_view->Wartosci() == &m_groupValues || m_view->Wartosci() == &m_uczValues)
        m_view->UstawKreskowanie(Cfg().kreskowanie, Cfg().kreskowanieCzesciowe);
    reevaluatePositioning();
}

// --- Pages and zoom ----------------------------------------------------------------------------

void CertificateTab::showPage(int index)
{
    const TDokDokument *dokument = m_view->Dokument();
    if (dokument) {
        m_page = PageWithin(index, dokument->LiczbaStron());
        m_view->UstawStrone(m_page);
    }
    updatePaging();
    // If the move window is open, the all-fields window is reshown for the new page with index -1,
    // while a single field's window is hidden.
    if (m_moveWindow->isVisible()) {
        if (m_moveWindowForPage)
            m_moveWindow->Pokaz(-1);
        else
            m_moveWindow->hide();
    }
}

void CertificateTab::updatePaging()
{
    const TDokDokument *dokument = m_view->Dokument();
    const int count = dokument ? dokument->LiczbaStron() : 0;
    // Both page buttons are off without a template.
    m_pagePrevious->setEnabled(dokument && CanGoToPreviousPage(m_page));
    m_pageNext->setEnabled(dokument && CanGoToNextPage(m_page, count));
}

void CertificateTab::zoomIn()
{
    m_view->UstawZoom(ZoomIn(m_view->Zoom()));
}

void CertificateTab::zoomOut()
{
    m_view->UstawZoom(ZoomOut(m_view->Zoom()));
}

// --- The certificate shown -----------------------------------------------------------------------

bool CertificateTab::hasContext() const
{
    return m_document.currentStudent() && m_document.currentAssessment();
}

void CertificateTab::refreshCertificate()
{
    const bool context = hasContext();
    const bool withTemplate = m_view->Dokument() != nullptr;
    // With both a student and an assessment, the group values are shown with hatching from the
    // settings. Otherwise any UCZ view is closed and the empty values are shown without hatching.
    if (context) {
        m_view->UstawWartosci(&m_groupValues);
        m_view->UstawKreskowanie(Cfg().kreskowanie, Cfg().kreskowanieCzesciowe);
    } else {
        if (m_uczView)
            leaveUczView();
        m_view->UstawWartosci(&m_emptyValues);
        m_view->UstawKreskowanie(false, false);
    }
    m_drukuj->setEnabled(withTemplate && (context || m_uczView));
    m_formatTekstu->setEnabled(withTemplate && (context || m_uczView));
    m_drukPusty->setEnabled(withTemplate);
    m_zapiszPdf->setEnabled(withTemplate);
    // Serial printing needs a template, an open group with at least one student and a current
    // assessment.
    const bool students = withTemplate && m_document.isOpen() && m_document.currentAssessment()
        && m_document.group() && !m_document.group()->students.empty();
    m_seryjnieDuplex->setEnabled(students);
    m_seryjniePierwsze->setEnabled(students);
    m_przelaczAdnotacje->setEnabled(m_document.isOpen() || m_uczView);
    m_zamknijUcz->setEnabled(m_uczView);
    applyTextFormats();
    refreshValues();
}

void CertificateTab::applyTextFormats()
{
    // Once a group document is open, any UCZ view and its formats are dropped.
    if (m_document.isOpen() && m_uczFormats) {
        leaveUczView();
        m_uczFormats.reset();
    }
    if (hasContext()) {
        // With a context, formats are built from the current student for the current assessment's
        // number. In the UCZ view only the wrappers numbered 0 are converted. Otherwise the view
        // gets no formats.
        m_formats = StudentFormats(*m_document.currentStudent(), m_document.currentAssessment()->Numer);
        m_view->UstawFormaty(FormatPointers(m_formats));
    } else if (m_uczFormats) {
        m_formats.clear();
        for (const auto &wrapper : *m_uczFormats)
            if (wrapper && wrapper->Numer == 0)
                m_formats.push_back(std::make_unique<TDokFormat>(FormatFromData(wrapper->format)));
        m_view->UstawFormaty(FormatPointers(m_formats));
    } else {
        m_formats.clear();
        m_view->UstawFormaty({});
    }
}

void CertificateTab::refreshValues()
{
    m_groupValues.UstawKontekst(m_document.currentStudent(), m_document.currentAssessment());
    m_view->ZerujUklady();
}

void CertificateTab::onValueStored()
{
    // The group's value changed through the view: mark the group modified,
    // telling the other views, without redrawing this one again.
    m_storing = true;
    // m_storing is true only during this call, so a certificateValuesChanged signal arriving
    // meanwhile is ignored by the handler set up in the constructor.
    m_document.certificateValuesEdited(m_groupValues.Uczen(), m_groupValues.Ocena());
    m_storing = false;
}

// --- UCZ view --------------------------------------------------------------------------------------

void CertificateTab::enterUczView(std::unique_ptr<TUczUczen> record)
{
    if (!record)
        return;
    m_uczFormats = std::make_unique<TList<TDokFormatWrapper>>();
    // UCZ fonts are read into format number 0 only when a template is loaded and the record has
    // fonts; applyTextFormats later takes exactly the wrappers numbered 0.
    if (m_view->Dokument() && record->MaCzcionki())
        UstawCzcionkiUcz(*m_uczFormats, *record, 0, *m_view->Dokument());
    m_uczValues.UstawRekord(std::move(record));
    m_uczView = true;
    m_view->UstawWartosci(&m_uczValues);
    m_view->UstawKreskowanie(Cfg().kreskowanie, Cfg().kreskowanieCzesciowe);
    m_drukuj->setEnabled(m_view->Dokument() != nullptr);
    m_formatTekstu->setEnabled(m_view->Dokument() != nullptr);
    m_zamknijUcz->setEnabled(true);
    m_przelaczAdnotacje->setEnabled(true);
    applyTextFormats();
    m_view->ZerujUklady();
}

void CertificateTab::leaveUczView()
{
    // The close action and the UCZ formats are reset even when no UCZ view was open; the rest
    // happens only when one was.
    const bool was = m_uczView;
    m_uczView = false;
    m_zamknijUcz->setEnabled(false);
    m_uczFormats.reset();
    if (!was)
        return;
    m_drukuj->setEnabled(false);
    m_formatTekstu->setEnabled(false);
    m_przelaczAdnotacje->setEnabled(m_document.isOpen());
    // The view is emptied only if it still shows the UCZ values.
    if (m_view->Wartosci() == &m_uczValues) {
        m_view->UstawWartosci(&m_emptyValues);
        m_view->UstawKreskowanie(false, false);
        m_formats.clear();
        m_view->UstawFormaty({});
        m_view->ZerujUklady();
    }
    // If a student and an assessment are chosen, the group's certificate comes back at once.
    m_uczValues.UstawRekord(nullptr);
    if (hasContext())
        refreshCertificate();
}

// --- Commands ----------------------------------------------------------------------------------------

void CertificateTab::updateLockAction()
{
    // The button's icon and checked state follow the view's lock.
    const bool locked = m_view->Zablokowana();
    m_blokadaEdycji->setIcon(locked ? CertificateIcons::Locked() : CertificateIcons::Unlocked());
    m_blokadaEdycji->setCheckable(true);
    m_blokadaEdycji->setChecked(locked);
}

void CertificateTab::toggleLock()
{
    m_view->UstawBlokade(!m_view->Zablokowana());
    updateLockAction();
}

void CertificateTab::toggleAnnotation()
{
    // A group student's annotation is flipped and reported through studentEdited, together with
    // the data taken before the change. In the UCZ view the record's annotation flips instead.
    // With neither, nothing changes and the view is not reloaded.
    if (TUczen *student = m_document.currentStudent()) {
        const StudentData before = TakeStudentData(*student);
        student->annotation = !student->annotation;
        m_document.studentEdited(student, before);
    } else if (m_uczView) {
        m_uczValues.UstawAdnotacje(!m_uczValues.Adnotacja());
    } else {
        return;
    }
    refreshValues();
}

void CertificateTab::reevaluatePositioning()
{
    const bool available = m_positions.ZapisDostepny();
    // Positioning is offered only while the positions can be saved. A checked mode is unchecked
    // first, which through toggled runs setPositioning(false) and hides the move window.
    if (!available && m_trybPozycjonowania->isChecked())
        m_trybPozycjonowania->setChecked(false);
    m_trybPozycjonowania->setEnabled(available);
}

void CertificateTab::setPositioning(bool on)
{
    m_view->UstawPozycjonowanie(on);
    m_setGlobalOffset->setEnabled(on);
    m_pierwotnePozycje->setEnabled(on);
    if (!on)
        m_moveWindow->hide();
}

void CertificateTab::openMoveWindow(int index)
{
    // A negative index means all fields, as the SetGlobalOffset action passes -1.
    m_moveWindowForPage = index < 0;
    m_moveWindow->Pokaz(index);
}

void CertificateTab::restorePositions()
{
    // Offsets are reset, including the current page's offset. An open move window is shown again
    // for the same index so that it displays the restored values.
    m_positions.Wyzeruj();
    m_positions.UstawPrzesuniecieBiezacejStrony(QPoint(0, 0));
    if (m_moveWindow->isVisible())
        m_moveWindow->Pokaz(m_moveWindow->Indeks());
    m_view->Przerysuj();
}

void CertificateTab::editTextFormat()
{
    const TDokDokument *dokument = m_view->Dokument();
    if (!dokument)
        return;
    bool changed = false;
    // With a context, the dialog edits the current student's formats for the current assessment
    // number, with every student of the group passed in. In the UCZ view it edits m_uczFormats
    // under number 0 with no students, creating an empty list first if needed.
    if (hasContext()) {
        std::vector<TUczen *> students;
        for (const auto &student : m_document.group()->students)
            students.push_back(student.get());
        changed = TFormatTekstu::Edytuj(students, *dokument, m_document.currentStudent()->textFormats,
            m_document.currentAssessment()->Numer, window());
        if (changed)
            m_document.certificateValuesEdited(m_document.currentStudent(), m_document.currentAssessment());
    } else if (m_uczView) {
        if (!m_uczFormats)
            m_uczFormats = std::make_unique<TList<TDokFormatWrapper>>();
        changed = TFormatTekstu::Edytuj({}, *dokument, *m_uczFormats, 0, window());
    }
    if (changed) {
        applyTextFormats();
        refreshValues();
    }
}

// --- Requests of the view ---------------------------------------------------------------------------

void CertificateTab::onEditRequest(int index, bool &handled, bool &blocked)
{
    // In positioning mode a click never edits, since blocked is set. Depending on
    // Cfg().drukNaGiloszu it either shows a message or opens the move window for the field.
    if (m_view->Pozycjonowanie()) {
        if (Cfg().drukNaGiloszu) {
            ShowMessage(QStringLiteral("Poszczególne pola można przesuwać tylko wtedy, gdy jest włączony\n"
                                       "druk świadectw na gotowych giloszach z nadrukiem. Można to ustawić\n"
                                       "w konfiguracji."),
                QStringLiteral("Informacja"), MessageKind::Information);
        } else {
            openMoveWindow(index);
            m_view->Przerysuj();
        }
        blocked = true;
        return;
    }
    // The empty values shown without a student or record cannot be edited.
    if (m_view->Wartosci() == &m_emptyValues) {
        blocked = true;
        return;
    }
    // In the group view, a field whose zakres is "uczen" opens the student dialog, if one is set,
    // instead of being edited in place; handled tells the view so.
    if (m_view->Wartosci() == &m_groupValues && m_studentDialog && m_document.currentStudent()) {
        const TDokStrona *strona = m_view->Strona();
        const TDokPole *pole = strona ? strona->Pole(index) : nullptr;
        if (pole && pole->zakres == "uczen") {
            m_studentDialog(m_document.currentStudent());
            handled = true;
        }
    }
}

void CertificateTab::onListRequest(int index, TListaWyboru &list)
{
    const TDokStrona *strona = m_view->Strona();
    const TDokPole *pole = strona ? strona->Pole(index) : nullptr;
    if (!pole)
        return;
    // The student is passed only while group values are shown; in the UCZ view the choices are
    // built with a null student.
    const TUczen *student = m_view->Wartosci() == &m_groupValues ? m_document.currentStudent() : nullptr;
    const TListaWyboru choices = CertificateFieldChoices(pole->edycja, pole->format, pole->nazwa, student);
    // The choices are appended to whatever the list already holds when the view passes it in.
    list.insert(list.end(), choices.begin(), choices.end());
}

} // namespace werdana
