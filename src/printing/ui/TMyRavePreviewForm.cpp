/*
 * A preview dialog over a PreviewPageView. The actions are built once in m_actions and shared by
 * two toolbars, the menu bar and a context menu; updateCommands enables them from the view's page,
 * page count and document. Output arrives either through setOutput (the engine's result, shown
 * with the engine's margin, shadow and zoom) or through openFile (a page file, whose bytes are
 * kept so a save in the native format writes them back as read). Key presses reaching the dialog,
 * the view, its viewport or the two fields go through one event filter to handleKey, which maps
 * them with PreviewKeyAction. m_closed, set by closeEvent and done, lets a caller waiting on a
 * non-modal preview see that it was closed.
 */
#include "printing/ui/TMyRavePreviewForm.h"

#include "core/Errors.h"
#include "core/FileIO.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "printing/NdrFile.h"
#include "printing/PreviewRules.h"
#include "printing/PrintJob.h"
#include "printing/ReportDocument.h"
#include "printing/ReportPrinter.h"
#include "printing/TRvRenderer.h"
#include "printing/TRvSystem.h"
#include "printing/ui/PreviewPageView.h"
#include "printing/ui/TMyRaveSetupForm.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace werdana {

namespace {

// The shortcut is set only when one is given, so an empty sequence leaves the action without one.
QAction *MakeAction(QObject *parent, const QString &name, const QString &text, const QKeySequence &shortcut = {})
{
    auto *action = new QAction(text, parent);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

} // namespace

TMyRavePreviewForm::TMyRavePreviewForm(TRvSystem &system, QWidget *parent) : QDialog(parent), m_system(system)
{
    setObjectName(QStringLiteral("TMyRavePreviewForm"));
    setWindowTitle(system.titlePreview);
    // Adds the maximize and minimize buttons a dialog lacks by default.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(900, 700);

    m_view = new PreviewPageView(this);
    m_view->setShadow(2);
    m_view->setMarginPercent(5);
    m_view->setZoom(100);

    m_pageField = new QLineEdit(this);
    m_pageField->setAccessibleName(QStringLiteral("Numer aktualnie wyświetlanej strony"));
    m_pageField->setToolTip(QStringLiteral("Numer aktualnie wyświetlanej strony"));
    m_pageField->setFixedWidth(48);
    m_pageField->setAlignment(Qt::AlignRight);
    m_countLabel = new QLabel(QStringLiteral("0"), this);
    m_countLabel->setToolTip(QStringLiteral("Ilość stron wydruku"));
    m_countLabel->setAccessibleName(QStringLiteral("Ilość stron wydruku"));
    m_zoomField = new QLineEdit(QStringLiteral("100.0"), this);
    m_zoomField->setAccessibleName(QStringLiteral("Powiększenie widoku w procentach"));
    m_zoomField->setToolTip(QStringLiteral("Powiększenie widoku w procentach"));
    m_zoomField->setFixedWidth(56);
    m_zoomField->setAlignment(Qt::AlignRight);

    buildActions();
    auto *menus = new QMenuBar(this);
    // Two rows of tools, pages and zoom, so that every tool shows whole
    // even in a window of a small screen.
    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("NarzedziaStron"));
    auto *zoomTools = new QToolBar(this);
    zoomTools->setObjectName(QStringLiteral("NarzedziaPowiekszenia"));
    for (QToolBar *bar : {tools, zoomTools})
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    buildBars(tools, zoomTools, menus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menus);
    layout->addWidget(tools);
    layout->addWidget(zoomTools);
    layout->addWidget(m_view, 1);
    // Wide enough at its opening for every tool, none behind the "»".
    const QScreen *screen = this->screen();
    // 1366 is used as the available width when the window has no screen yet.
    const int available = screen ? screen->availableGeometry().width() : 1366;
    // The width is the largest of the current width and both toolbars' preferred widths, capped at
    // the screen's width; e.g. a toolbar wanting 1100 px on a 1024 px screen gives 1024. The
    // height is kept.
    resize(qMin(available, std::max({width(), tools->sizeHint().width(), zoomTools->sizeHint().width()})), height());

    connect(m_view, &PreviewPageView::pageChanged, this, &TMyRavePreviewForm::pageChanged);
    connect(m_view, &PreviewPageView::zoomChanged, this, &TMyRavePreviewForm::zoomChanged);
    connect(m_pageField, &QLineEdit::editingFinished, this, &TMyRavePreviewForm::commitPage);
    connect(m_zoomField, &QLineEdit::editingFinished, this, &TMyRavePreviewForm::commitZoom);

    // m_popup is built in buildBars, which has already run above, so it exists before any context
    // menu can be asked for.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &at) { m_popup->popup(m_view->mapToGlobal(at)); });

    // The window sees keys first.
    for (QObject *watched : std::initializer_list<QObject *>{this, m_view, m_view->viewport(), m_pageField, m_zoomField})
        watched->installEventFilter(this);
    setTabOrder(m_pageField, m_zoomField);
    setTabOrder(m_zoomField, m_view);
    // Fills the fields as page 0 of 0 and disables navigation until a document arrives.
    pageChanged(0, 0);
    zoomChanged(m_view->zoom());
}

TMyRavePreviewForm::~TMyRavePreviewForm()
{
    // Hiding the dialog as it goes takes the focus from a field, which would
    // call back into this half-destroyed window.
    for (QObject *watched : std::initializer_list<QObject *>{this, m_view, m_view->viewport(), m_pageField, m_zoomField})
        watched->removeEventFilter(this);
    // Cuts the fields' and the view's signals to this form, so a focus change or page change
    // during destruction calls no slot here.
    m_pageField->disconnect(this);
    m_zoomField->disconnect(this);
    m_view->disconnect(this);
}

QAction *TMyRavePreviewForm::action(const QString &name) const
{
    // Linear search by object name; an unknown name gives null, and updateCommands and buildBars
    // use the result directly, so every name asked for must be one made in buildActions.
    for (QAction *a : m_actions)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void TMyRavePreviewForm::buildActions()
{
    // Each action is parented to the form and added to it, so its shortcut works while the window
    // is active, and recorded in m_actions for lookup by name.
    const auto add = [this](const QString &name, const QString &text, const QKeySequence &shortcut, auto slot) {
        QAction *a = MakeAction(this, name, text, shortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        m_actions.append(a);
        return a;
    };
    add(QStringLiteral("Otworz"), QStringLiteral("&Otwórz..."), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openDialog(); });
    add(QStringLiteral("ZapiszJako"), QStringLiteral("Z&apisz jako..."), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveDialog(); });
    add(QStringLiteral("Drukuj"), QStringLiteral("&Drukuj..."), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { printOutput(); });
    add(QStringLiteral("Zamknij"), QStringLiteral("Zam&knij"), {}, [this] { close(); });
    // Out-of-range pages, e.g. Poprzednia on page 1 asking for page 0, are left to the view's
    // setPage.
    add(QStringLiteral("Pierwsza"), QStringLiteral("Pi&erwsza"), {}, [this] { m_view->setPage(1); });
    add(QStringLiteral("Poprzednia"), QStringLiteral("&Poprzednia"), {}, [this] { m_view->setPage(m_view->page() - 1); });
    add(QStringLiteral("Nastepna"), QStringLiteral("&Następna"), {}, [this] { m_view->setPage(m_view->page() + 1); });
    add(QStringLiteral("Ostatnia"), QStringLiteral("&Ostatnia"), {}, [this] { m_view->setPage(m_view->pageCount()); });
    add(QStringLiteral("ZnajdzStrone"), QStringLiteral("&Znajdź stronę..."), QKeySequence(Qt::CTRL | Qt::Key_G), [this] { findPage(); });
    // Both zoom actions step by the engine's previewZoomStep; the limits are left to the view.
    add(QStringLiteral("Powieksz"), QStringLiteral("Po&większ"), {},
        [this] { m_view->setZoom(m_view->zoom() + m_system.previewZoomStep); });
    add(QStringLiteral("Pomniejsz"), QStringLiteral("Po&mniejsz"), {},
        [this] { m_view->setZoom(m_view->zoom() - m_system.previewZoomStep); });
    add(QStringLiteral("DopasujSzerokosc"), QStringLiteral("Dopasuj do &szerokości"), QKeySequence(Qt::CTRL | Qt::Key_W),
        [this] { m_view->fitWidth(); });
    add(QStringLiteral("DopasujStrone"), QStringLiteral("Dopasuj do &wielkości strony"), QKeySequence(Qt::CTRL | Qt::Key_F),
        [this] { m_view->fitPage(); });
}

void TMyRavePreviewForm::buildBars(QToolBar *tools, QToolBar *zoomTools, QMenuBar *menus)
{
    // The same action object goes into the toolbar, the menus and the popup, so enabling it once
    // changes it everywhere.
    const auto a = [this](const char *name) { return action(QString::fromLatin1(name)); };
    tools->addAction(a("Otworz"));
    tools->addAction(a("ZapiszJako"));
    tools->addAction(a("Drukuj"));
    tools->addSeparator();
    tools->addWidget(new QLabel(QStringLiteral(" Strona "), tools));
    tools->addWidget(m_pageField);
    tools->addWidget(new QLabel(QStringLiteral(" z "), tools));
    tools->addWidget(m_countLabel);
    tools->addAction(a("Pierwsza"));
    tools->addAction(a("Poprzednia"));
    tools->addAction(a("Nastepna"));
    tools->addAction(a("Ostatnia"));
    zoomTools->addWidget(new QLabel(QStringLiteral(" Powiększenie "), zoomTools));
    zoomTools->addWidget(m_zoomField);
    zoomTools->addWidget(new QLabel(QStringLiteral("%"), zoomTools));
    zoomTools->addAction(a("Powieksz"));
    zoomTools->addAction(a("Pomniejsz"));
    zoomTools->addAction(a("DopasujSzerokosc"));
    zoomTools->addAction(a("DopasujStrone"));

    QMenu *file = menus->addMenu(QStringLiteral("&Plik"));
    file->addAction(a("Otworz"));
    file->addAction(a("ZapiszJako"));
    file->addAction(a("Drukuj"));
    file->addSeparator();
    file->addAction(a("Zamknij"));
    QMenu *page = menus->addMenu(QStringLiteral("&Strona"));
    page->addAction(a("Pierwsza"));
    page->addAction(a("Poprzednia"));
    page->addAction(a("Nastepna"));
    page->addAction(a("Ostatnia"));
    page->addSeparator();
    page->addAction(a("ZnajdzStrone"));
    QMenu *view = menus->addMenu(QStringLiteral("&Widok"));
    view->addAction(a("Powieksz"));
    view->addAction(a("Pomniejsz"));
    view->addAction(a("DopasujStrone"));
    view->addAction(a("DopasujSzerokosc"));

    m_popup = new QMenu(this);
    for (const char *name : {"Powieksz", "Pomniejsz", "Pierwsza", "Ostatnia", "Nastepna", "Poprzednia"})
        m_popup->addAction(a(name));
}

void TMyRavePreviewForm::setOutput(std::shared_ptr<const ReportDocument> document)
{
    // Emptying the kept file bytes makes a later native save write this document, not the bytes of
    // a file opened earlier.
    m_fileBytes.clear();
    // The engine's preview settings replace the defaults set in the constructor, each time output
    // is set.
    m_view->setMarginPercent(m_system.previewMarginPercent);
    m_view->setShadow(m_system.previewShadow);
    m_view->setZoom(m_system.previewZoom);
    m_view->setDocument(std::move(document));
    updateCommands();
}

bool TMyRavePreviewForm::hasOutput() const
{
    return m_view->document() && !m_view->document()->isEmpty();
}

bool TMyRavePreviewForm::openFile(const QString &path)
{
    try {
        const QFileInfo info(path);
        // The size is checked before anything is read; a path that is not a regular file skips
        // this check and goes on to ReadWholeFile.
        if (info.isFile() && info.size() > MaxNdrFileSize)
            throw StreamReadError("page file too large");
        QByteArray bytes = QByteArray::fromStdString(ReadWholeFile(path));
        // The bytes are parsed before the view is touched, so a read or parse error leaves the
        // shown document and m_fileBytes as they were.
        auto document = std::make_shared<ReportDocument>(ReadNdrBytes(bytes));
        // The file replaces what was shown.
        m_view->setDocument(std::move(document));
        // Kept so that a native save writes the file exactly as read.
        m_fileBytes = std::move(bytes);
        setWindowTitle(m_system.titlePreview + QStringLiteral(" - ") + QFileInfo(path).fileName());
        updateCommands();
        return true;
    } catch (const WerdanaError &e) {
        Log(LogLevel::Error, QStringLiteral("%1: %2: %3").arg(QString::fromLatin1(e.className()), QString::fromUtf8(e.what()), path));
        ShowMessage(QStringLiteral("Nie można otworzyć pliku wydruku %1. Plik jest uszkodzony albo nie jest plikiem wydruku programu.")
                        .arg(QFileInfo(path).fileName()),
            QStringLiteral("Błąd otwarcia pliku"), MessageKind::Error);
        return false;
    }
}

bool TMyRavePreviewForm::saveOutput(const QString &path, int renderer)
{
    if (!hasOutput())
        return false;
    WaitCursor wait;
    try {
        // renderer below 0 means the native page file: the opened file's bytes if there are any,
        // else the document written out by NdrBytes. 0 and up pick one of the engine's renderers;
        // an index past the last one writes nothing and returns false.
        if (renderer < 0) {
            const QByteArray bytes = m_fileBytes.isEmpty() ? NdrBytes(*m_view->document()) : m_fileBytes;
            WriteWholeFile(path, bytes.toStdString());
        } else if (renderer < int(m_system.renderers().size())) {
            m_system.renderers()[std::size_t(renderer)]->render(*m_view->document(), path);
        } else {
            return false;
        }
        return true;
    } catch (const WerdanaError &e) {
        Log(LogLevel::Error, QStringLiteral("%1: %2: %3").arg(QString::fromLatin1(e.className()), QString::fromUtf8(e.what()), path));
        ShowMessage(QStringLiteral("Nie można zapisać pliku %1.").arg(path), QStringLiteral("Błąd zapisu pliku"), MessageKind::Error);
        return false;
    }
}

bool TMyRavePreviewForm::printOutput()
{
    // The same two conditions disable the Drukuj action in updateCommands.
    if (!hasOutput() || !m_system.allowPreviewPrint)
        return false;
    ReportPrinter *printer = m_system.printerBackend();
    if (!printer || !printer->hasPrinter()) {
        ShowMessage(QStringLiteral("Brak zainstalowanych drukarek."), QStringLiteral("Informacja"), MessageKind::Information);
        return false;
    }
    // Starts from the engine's printer settings; when the setup window is allowed, the user's
    // choices in preview mode replace them, and cancelling it prints nothing.
    PrintSettings settings = m_system.printer;
    if (m_system.allowed.setupWindow) {
        TMyRaveSetupForm setup(m_system, SetupMode::Preview, m_view->pageCount(), this);
        if (setup.exec() != QDialog::Accepted)
            return false;
        settings = setup.previewPrintSettings();
    }
    const bool printed = PrintDocument(*printer, *m_view->document(), settings, {});
    // afterPrint is emitted whether or not printing succeeded.
    emit afterPrint();
    if (!printed)
        ShowMessage(QStringLiteral("Nie udało się wydrukować dokumentu."), QStringLiteral("Ostrzeżenie"), MessageKind::Warning);
    return printed;
}

void TMyRavePreviewForm::openDialog()
{
    QFileDialog dialog(this, QStringLiteral("Otwórz plik wydruku"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("ndr"));
    dialog.setNameFilters({QStringLiteral("Pliki w formacie Rave (*.ndr)"), QStringLiteral("Wszystkie pliki (*.*)")});
    // Only the first selected file is opened; openFile reports its own failures.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openFile(dialog.selectedFiles().first());
}

void TMyRavePreviewForm::saveDialog()
{
    if (!hasOutput())
        return;
    // Filter 0 is the native format and filter i + 1 is renderer i; the suffix handler and saveAs
    // both rely on this order.
    QStringList filters = {QStringLiteral("Format Rave (*.ndr)")};
    for (const TRvRenderer *renderer : m_system.renderers())
        filters.append(QStringLiteral("%1 (*.%2)").arg(renderer->displayName(), renderer->extension()));
    QFileDialog dialog(this, QStringLiteral("Zapisz plik wydruku"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ndr"));
    dialog.setNameFilters(filters);
    // Changing the filter changes the default suffix: index 0, or -1 for a filter not in the list,
    // gives "ndr"; e.g. index 1 gives the extension of the first registered renderer.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const int index = int(filters.indexOf(filter));
        dialog.setDefaultSuffix(index <= 0 ? QStringLiteral("ndr") : m_system.renderers()[std::size_t(index - 1)]->extension());
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The chosen filter's index goes to saveAs, -1 if the selected filter is not in the list.
    saveAs(dialog.selectedFiles().first(), int(filters.indexOf(dialog.selectedNameFilter())));
}

bool TMyRavePreviewForm::saveAs(const QString &path, int filter)
{
    QStringList extensions;
    for (const TRvRenderer *renderer : m_system.renderers())
        extensions.append(renderer->extension());
    // SaveFormatFor picks the renderer index, or the native format, from the path, the filter
    // index and the renderers' extensions.
    return saveOutput(path, SaveFormatFor(path, filter, extensions));
}

void TMyRavePreviewForm::findPage()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Pokaż stronę"), QStringLiteral("Numer strony:"),
        QLineEdit::Normal, QString::number(m_view->page()), &ok);
    if (!ok)
        return;
    // PageToShow reads the text against the current page; no value leaves the page as it is.
    if (const std::optional<int> page = PageToShow(text, m_view->page()))
        m_view->setPage(*page);
}

void TMyRavePreviewForm::pageChanged(int page, int count)
{
    m_pageField->setText(QString::number(page));
    m_countLabel->setText(QString::number(count));
    // The count label is sized to its text plus 8 px, so e.g. "123" gets just the width of three
    // digits and the toolbar does not reserve more.
    m_countLabel->setFixedWidth(QFontMetrics(m_countLabel->font()).horizontalAdvance(m_countLabel->text()) + 8);
    updateCommands();
}

void TMyRavePreviewForm::zoomChanged(double zoom)
{
    m_zoomField->setText(ZoomText(zoom));
}

void TMyRavePreviewForm::updateCommands()
{
    // Navigation is enabled only away from the ends: page 1 of 1, or 0 of 0 with no document,
    // disables all four.
    const int page = m_view->page(), count = m_view->pageCount();
    action(QStringLiteral("Pierwsza"))->setEnabled(page > 1);
    action(QStringLiteral("Poprzednia"))->setEnabled(page > 1);
    action(QStringLiteral("Nastepna"))->setEnabled(page < count);
    action(QStringLiteral("Ostatnia"))->setEnabled(page < count);
    action(QStringLiteral("ZapiszJako"))->setEnabled(hasOutput());
    action(QStringLiteral("Drukuj"))->setEnabled(hasOutput() && m_system.allowPreviewPrint);
}

void TMyRavePreviewForm::commitPage()
{
    // An entry PageToShow refuses puts the current page number back in the field.
    if (const std::optional<int> page = PageToShow(m_pageField->text(), m_view->page()))
        m_view->setPage(*page);
    else
        m_pageField->setText(QString::number(m_view->page()));
}

void TMyRavePreviewForm::commitZoom()
{
    // A refused zoom puts the current zoom back, formatted by ZoomText.
    if (const std::optional<double> zoom = ZoomToSet(m_zoomField->text(), m_view->zoom()))
        m_view->setZoom(*zoom);
    else
        m_zoomField->setText(ZoomText(m_view->zoom()));
}

void TMyRavePreviewForm::selectFields()
{
    // With the text selected, typing into either field replaces its content.
    m_pageField->selectAll();
    m_zoomField->selectAll();
}

bool TMyRavePreviewForm::handleKey(QObject *receiver, QKeyEvent *event)
{
    PreviewKeyPress press;
    press.key = event->key();
    press.text = event->text();
    press.ctrl = event->modifiers() & Qt::ControlModifier;
    press.shift = event->modifiers() & Qt::ShiftModifier;
    press.alt = event->modifiers() & Qt::AltModifier;
    const PreviewKey action = PreviewKeyAction(press);
    // The field the key was typed into, else the one with the focus.
    QWidget *focus = receiver == m_pageField || receiver == m_zoomField ? static_cast<QWidget *>(receiver)
                                                                        : QApplication::focusWidget();
    const bool inField = focus == m_pageField || focus == m_zoomField;
    const int step = m_view->horizontalScrollBar()->singleStep();
    switch (action) {
    case PreviewKey::None:
        return false;
    // Outside a field the key only selects the fields' text. In a field, Return or Enter commits
    // that field; Backspace passes on; any other character passes on when the field's rule accepts
    // it.
    case PreviewKey::ToField: {
        if (!inField) {
            selectFields();
            return true;
        }
        const QChar c = press.text.isEmpty() ? QChar() : press.text.at(0);
        if (press.key == Qt::Key_Return || press.key == Qt::Key_Enter) {
            if (focus == m_pageField)
                commitPage();
            else
                commitZoom();
            selectFields();
            return true;
        }
        if (press.key == Qt::Key_Backspace)
            return false;
        // focus is one of the two fields here, since inField is true.
        const auto *field = static_cast<QLineEdit *>(focus);
        const bool accepted = focus == m_pageField ? PageFieldAccepts(c) : ZoomFieldAccepts(c, field->text(), field->hasSelectedText());
        return !accepted; // a refused character is eaten
    }
    case PreviewKey::Drop:
        selectFields();
        return true;
    case PreviewKey::Close:
        close();
        return true;
    // The zoom, page and fit cases break out of the switch and reach selectFields below, so the
    // fields' text is selected after each of them; the scroll cases return without selecting.
    case PreviewKey::ZoomIn:
        m_view->setZoom(m_view->zoom() + m_system.previewZoomStep);
        break;
    case PreviewKey::ZoomOut:
        m_view->setZoom(m_view->zoom() - m_system.previewZoomStep);
        break;
    case PreviewKey::FirstPage:
        m_view->setPage(1);
        break;
    case PreviewKey::LastPage:
        m_view->setPage(m_view->pageCount());
        break;
    case PreviewKey::NextPage:
        m_view->setPage(m_view->page() + 1);
        break;
    case PreviewKey::PreviousPage:
        m_view->setPage(m_view->page() - 1);
        break;
    case PreviewKey::FitPage:
        m_view->fitPage();
        break;
    case PreviewKey::FitWidth:
        m_view->fitWidth();
        break;
    case PreviewKey::ScreenUp:
        m_view->screenUp();
        return true;
    case PreviewKey::ScreenDown:
        m_view->screenDown();
        return true;
    case PreviewKey::PageTop:
        // In a field these keys are left to the field; elsewhere they move the view.
        if (inField)
            return false;
        m_view->pageTop();
        return true;
    case PreviewKey::PageBottom:
        if (inField)
            return false;
        m_view->pageBottom();
        return true;
    case PreviewKey::LineUp:
        m_view->lineUp();
        return true;
    case PreviewKey::LineDown:
        m_view->lineDown();
        return true;
    // Sideways steps use the horizontal scroll bar's single step, and its page step for a whole
    // screen.
    case PreviewKey::StepLeft:
        m_view->scrollSideways(-step);
        return true;
    case PreviewKey::StepRight:
        m_view->scrollSideways(step);
        return true;
    case PreviewKey::ScreenLeft:
        m_view->scrollSideways(-m_view->horizontalScrollBar()->pageStep());
        return true;
    case PreviewKey::ScreenRight:
        m_view->scrollSideways(m_view->horizontalScrollBar()->pageStep());
        return true;
    }
    selectFields();
    return true;
}

bool TMyRavePreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Seen once, by whichever object got it first.
        auto *key = static_cast<QKeyEvent *>(event);
        // Only keys reaching the five watched objects are handled; other events and keys handleKey
        // leaves go to the base filter.
        if (watched == this || watched == m_view || watched == m_view->viewport() || watched == m_pageField || watched == m_zoomField)
            if (handleKey(watched, key))
                return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TMyRavePreviewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Maximizing happens only on the first show, so later shows keep whatever size the user chose.
    if (!m_activated) {
        m_activated = true;
        if (m_system.previewMaximized)
            setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TMyRavePreviewForm::closeEvent(QCloseEvent *event)
{
    // A close event and a call to done can each happen without the other, so both set m_closed for
    // the waiting loop.
    m_closed = true;
    QDialog::closeEvent(event);
}

void TMyRavePreviewForm::done(int result)
{
    // exec, accept and reject end here, possibly without a close event.
    m_closed = true;
    QDialog::done(result);
}

} // namespace werdana
