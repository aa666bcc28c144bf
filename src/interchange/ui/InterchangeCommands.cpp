/*
 * Provides the group's import and export actions for SOU files, other groups, UCZ files and
 * grading schemes, and enables them from the document's state. A command asks the FilePicker for a
 * path and runs the interchange function. If that changed the group, the command tells
 * GroupDocument what changed. It then shows the result's message. The picker starts as the system
 * dialogs and can be swapped. Where the code tests it, a missing chooser factory, template source
 * or UCZ view handler is handled as absent. openSouAsNewGroup, openUczForView and
 * importUczAfterOpen take a path or the open group directly and ask no dialog.
 */
#include "interchange/ui/InterchangeCommands.h"

#include "core/Config.h"
#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "group/GroupDocument.h"
#include "group/StudentEntries.h"
#include "interchange/SchemeExport.h"
#include "interchange/SouExport.h"
#include "interchange/SouImport.h"
#include "interchange/StudentTransfer.h"
#include "interchange/UczImport.h"
#include "interchange/ui/AssessmentSnapshot.h"
#include "interchange/ui/SystemFilePicker.h"
#include "interchange/ui/UczImportDialogs.h"

#include <QAction>
#include <QWidget>

namespace werdana {

namespace {

QString souFilter()
{
    return QStringLiteral("Pliki SOU (*.sou *.xml);;Wszystkie pliki (*)");
}

QString groupFilter()
{
    // The second entry also lists the backup copies whose names end in "~".
    return QStringLiteral("Grupy (*.wdn);;Grupy i ich kopie zapasowe (*.wdn *.wdn~);;Wszystkie pliki (*)");
}

QString schemeFilter()
{
    return QStringLiteral("Schematy oceniania (*.smt);;Wszystkie pliki (*)");
}

QString orDocuments(const QString &folder)
{
    // Falls back to the Documents folder when no folder was remembered.
    return folder.isEmpty() ? DocumentsFolder() : folder;
}

QString uczViewNotice()
{
    // Shown after a UCZ file is opened for viewing. Lines are separated by "\r\n".
    return QStringLiteral(
        "Plik .UCZ pochodzi ze starszej wersji programu i służy tylko do wydruku świadectwa.\r\n"
        "Mogą w nim być dokonywane doraźne zmiany, które będą widoczne na wydruku,\r\n"
        "jednak nie będą zapisywane w pliku. Aby mieć możliwość zapisania dokonanych zmian,\r\n"
        "należy skorzystać z pliku grupy .WDN i z funkcji importu plików .UCZ.");
}

} // namespace

InterchangeCommands::InterchangeCommands(GroupDocument &document, QWidget *parent, ChooserFactory chooserFactory)
    : QObject(parent), m_document(document), m_parent(parent), m_chooserFactory(std::move(chooserFactory)),
      m_picker(std::make_unique<SystemFilePicker>())
{
    // Each action is parented to this object, shows its hint as both status and tool tip, and runs
    // its slot when triggered.
    m_importSou = makeAction(QStringLiteral("ImportujSOU"), QStringLiteral("XML &SOU"),
        QStringLiteral("Importuje uczniów z pliku SOU dodając ich do bieżącej grupy"), &InterchangeCommands::importSou);
    m_takeStudents = makeAction(QStringLiteral("DolaczZInnejGrupy"), QStringLiteral("uczniów z innej &grupy"),
        QStringLiteral("Kopiuje dane uczniów z innej grupy dołączając ich do bieżącej grupy"),
        &InterchangeCommands::takeStudents);
    m_importUcz = makeAction(QStringLiteral("ImportUCZ"), QStringLiteral("pliku/plików &UCZ"),
        QStringLiteral("Importuje dane uczniów na świadectwach z plików UCZ do bieżącej grupy"),
        &InterchangeCommands::importUcz);
    m_exportSou = makeAction(QStringLiteral("EksportujSOU"), QStringLiteral("&XML SOU"),
        QStringLiteral("Eksportuje plik w formacie Standard Opisu Ucznia"), &InterchangeCommands::exportSou);
    m_exportScheme = makeAction(QStringLiteral("EksportujSMT"), QStringLiteral("&schematu oceniania bieżącej oceny"),
        QStringLiteral("Tworzy plik schematu oceniania na podstawie bieżącej oceny"),
        &InterchangeCommands::exportScheme);

    // These three signals are the ones that can change whether a group is open or whether the
    // current assessment has scales.
    connect(&m_document, &GroupDocument::groupReset, this, &InterchangeCommands::updateEnabled);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &InterchangeCommands::updateEnabled);
    connect(&m_document, &GroupDocument::assessmentChanged, this, &InterchangeCommands::updateEnabled);
    // Run once so the actions start in the right state before any signal arrives.
    updateEnabled();
}

InterchangeCommands::~InterchangeCommands() = default;

QAction *InterchangeCommands::makeAction(const QString &objectName, const QString &caption, const QString &hint,
    void (InterchangeCommands::*slot)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(objectName);
    action->setStatusTip(hint);
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void InterchangeCommands::setFilePicker(std::unique_ptr<FilePicker> picker)
{
    m_picker = std::move(picker);
}

void InterchangeCommands::updateEnabled()
{
    const bool open = m_document.isOpen();
    // Every action except the scheme export needs only an open document.
    for (QAction *action : {m_importSou, m_takeStudents, m_importUcz, m_exportSou})
        action->setEnabled(open);
    const TOcena *assessment = m_document.currentAssessment();
    m_exportScheme->setEnabled(open && assessment && assessment->hasScales());
}

const TDokDokument *InterchangeCommands::currentTemplate() const
{
    // Without a template source the commands pass null, so UCZ imports leave fonts alone.
    return m_templateSource ? m_templateSource() : nullptr;
}

QString InterchangeCommands::lastGroupFolder() const
{
    return orDocuments(Cfg().ostatniKatalog);
}

void InterchangeCommands::tellUser(const InterchangeResult &result) const
{
    // A result without a message shows nothing.
    if (result.hasMessage())
        ShowMessage(result.text, result.caption, result.kind);
}

void InterchangeCommands::importSou()
{
    TWerdana *group = m_document.group();
    if (!group)
        return;
    FileRequest request;
    request.title = QStringLiteral("Wybierz plik SOU do zaimportowania");
    request.filter = souFilter();
    request.folder = lastGroupFolder();
    const QString path = m_picker->openFile(m_parent, request);
    if (path.isEmpty())
        return;

    // Taken before the import so announceChanges can compare against the assessments as they were.
    const AssessmentSnapshot before(*group);
    const std::unique_ptr<StudentChooser> chooser = m_chooserFactory ? m_chooserFactory(m_parent) : nullptr;
    const InterchangeResult result = ImportujSou(path, *group, chooser.get());
    // Students are announced first, then the assessment changes.
    if (result.changedGroup()) {
        m_document.studentsAdded();
        before.announceChanges(m_document);
    }
    tellUser(result);
}

void InterchangeCommands::takeStudents()
{
    TWerdana *group = m_document.group();
    if (!group)
        return;
    FileRequest request;
    request.title = QStringLiteral("Wybierz plik grupy lub plik UCZ");
    request.filter = groupFilter();
    request.defaultSuffix = QStringLiteral("wdn");
    request.folder = lastGroupFolder();
    const QString path = m_picker->openFile(m_parent, request);
    if (path.isEmpty())
        return;

    const std::unique_ptr<StudentChooser> chooser = m_chooserFactory ? m_chooserFactory(m_parent) : nullptr;
    // The student count before the take-over is passed, so the document can tell the appended
    // students from the earlier ones.
    const std::size_t classSize = group->students.size();
    const InterchangeResult result = DolaczUczniowZGrupy(path, *group, chooser.get());
    if (result.changedGroup())
        m_document.studentsTakenOver(classSize);
    tellUser(result);
}

void InterchangeCommands::importUcz()
{
    TWerdana *group = m_document.group();
    if (!group)
        return;
    // Nothing is announced unless the wizard reports that it imported something.
    if (PokazImportUcz(m_parent, currentTemplate(), *group, *m_picker))
        m_document.certificateValuesEdited(nullptr, nullptr);
}

void InterchangeCommands::exportSou()
{
    const TWerdana *group = m_document.group();
    if (!group)
        return;
    // The students are chosen before the save dialog, so cancelling the choice asks for no file.
    const std::unique_ptr<StudentChooser> chooser = m_chooserFactory ? m_chooserFactory(m_parent) : nullptr;
    // Without a chooser every student is exported.
    if (chooser && !chooser->choose(StudentChooserEntries(*group)))
        return;
    FileRequest request;
    request.title = QStringLiteral("Eksportuj dane uczniów z grupy do pliku SOU");
    request.filter = souFilter();
    request.defaultSuffix = QStringLiteral("sou");
    request.folder = lastGroupFolder();
    const QString path = m_picker->saveFile(m_parent, request);
    if (path.isEmpty())
        return;
    InterchangeResult result;
    {
        // The wait cursor is scoped to the export alone, so it is gone before any message is
        // shown.
        WaitCursor wait;
        result = EksportujSou(path, *group, chooser.get());
    }
    tellUser(result);
}

void InterchangeCommands::exportScheme()
{
    const TOcena *assessment = m_document.currentAssessment();
    // Repeats updateEnabled's conditions, so a direct call without an open document, current
    // assessment or scales does nothing.
    if (!m_document.isOpen() || !assessment || !assessment->hasScales())
        return;
    FileRequest request;
    request.title = QStringLiteral("Eksportuj schemat oceniania bieżącej oceny do pliku SMT");
    request.filter = schemeFilter();
    request.defaultSuffix = QStringLiteral("smt");
    // Scheme files start from their own remembered folder, separate from the group folder.
    request.folder = orDocuments(Cfg().ostatniKatalogSmt);
    const QString path = m_picker->saveFile(m_parent, request);
    if (path.isEmpty())
        return;
    tellUser(EksportujSchemat(path, *assessment));
}

InterchangeResult InterchangeCommands::openSouAsNewGroup(const QString &path)
{
    // The new group is named from the SOU path before the import fills it.
    auto group = NewGroup();
    group->name = SouGroupName(path);
    InterchangeResult result;
    {
        WaitCursor wait;
        result = ImportujSou(path, *group);
    }
    // Adopted without a file path, and also when the import failed. The third argument passes
    // whether the import changed the group.
    m_document.adopt(std::move(group), QString(), result.changedGroup());
    tellUser(result);
    return result;
}

bool InterchangeCommands::openUczForView(const QString &path)
{
    std::unique_ptr<TUczUczen> record;
    try {
        // The wait cursor lives inside the try, so it is restored before the warning is shown.
        WaitCursor wait;
        record = WczytajUcz(path);
    } catch (const StreamReadError &e) {
        // The log gets the exception's class and text; the user sees only the common group-read
        // warning.
        Log(LogLevel::Error, GroupReadErrorCaption() + QStringLiteral(": ") + QString::fromLatin1(e.className())
                + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        ShowMessage(GroupReadErrorText(), GroupReadErrorCaption(), MessageKind::Warning);
        return false;
    }
    // Without a view handler the record is dropped here, yet the notice is still shown and true
    // returned.
    if (m_uczViewHandler)
        m_uczViewHandler(std::move(record));
    ShowMessage(uczViewNotice(), QStringLiteral("Informacja"), MessageKind::Warning);
    return true;
}

bool InterchangeCommands::importUczAfterOpen()
{
    TWerdana *group = m_document.group();
    // Returns false, with nothing announced, when there is no group or the automatic import
    // brought nothing in.
    if (!group || !ImportujUczAutomatycznie(m_parent, currentTemplate(), *group))
        return false;
    m_document.certificateValuesEdited(nullptr, nullptr);
    return true;
}

} // namespace werdana
