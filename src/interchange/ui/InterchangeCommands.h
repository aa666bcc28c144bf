#pragma once

// The interchange commands of the main window: the "&Import" and "&Eksport"
// submenus' actions with their file dialogs, choosers and messages, and the
// branches of opening a file that read an SOU file as a new group or a UCZ
// file for the certificate view.

#include "group/Group.h"
#include "group/StudentChooser.h"
#include "interchange/InterchangeResult.h"
#include "interchange/Ucz.h"

#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace werdana {

class FilePicker;
class GroupDocument;
class TDokDokument;

class InterchangeCommands : public QObject
{
    Q_OBJECT

public:
    // Makes the window's student chooser ("Wybierz uczniów") for one use.
    using ChooserFactory = std::function<std::unique_ptr<StudentChooser>(QWidget *parent)>;
    // The certificate template currently loaded, or null.
    using TemplateSource = std::function<const TDokDokument *()>;
    // Shows a UCZ record in the certificate view (which builds the text
    // formats of its fonts for the template it shows).
    using UczViewHandler = std::function<void(std::unique_ptr<TUczUczen> record)>;

    InterchangeCommands(GroupDocument &document, QWidget *parent, ChooserFactory chooserFactory);
    ~InterchangeCommands() override;

    void setTemplateSource(TemplateSource source) { m_templateSource = std::move(source); }
    void setUczViewHandler(UczViewHandler handler) { m_uczViewHandler = std::move(handler); }
    // Replaces the system's file dialogs (tests answer in code).
    void setFilePicker(std::unique_ptr<FilePicker> picker);

    // "&Import": "XML &SOU", "uczniów z innej &grupy", "pliku/plików &UCZ".
    QAction *importSouAction() const { return m_importSou; }
    QAction *takeStudentsAction() const { return m_takeStudents; }
    QAction *importUczAction() const { return m_importUcz; }
    // "&Eksport": "&XML SOU", "&schematu oceniania bieżącej oceny".
    QAction *exportSouAction() const { return m_exportSou; }
    QAction *exportSchemeAction() const { return m_exportScheme; }

    // --- Branches of opening a file --------------------------------------

    // A ".sou" file: a new group named after the file (never saved, so with
    // no path) gets every student of the file; it replaces whatever the
    // document held, so close the old group first. The outcome is shown.
    InterchangeResult openSouAsNewGroup(const QString &path);
    // A ".ucz" file: reads it and hands it to the UCZ view handler, then
    // tells the user that changes are not saved. A damaged file is
    // reported and the view is left alone; false then.
    bool openUczForView(const QString &path);
    // After a group file older than version 7 was opened: imports the UCZ
    // files of the folder named after the group without asking. Marks the
    // group modified when a record was imported.
    bool importUczAfterOpen();

public slots:
    void importSou();
    void takeStudents();
    void importUcz();
    void exportSou();
    void exportScheme();

private:
    QAction *makeAction(const QString &objectName, const QString &caption, const QString &hint, void (InterchangeCommands::*slot)());
    void updateEnabled();
    const TDokDokument *currentTemplate() const;
    QString lastGroupFolder() const;
    void tellUser(const InterchangeResult &result) const;

    GroupDocument &m_document;
    QWidget *m_parent;
    ChooserFactory m_chooserFactory;
    TemplateSource m_templateSource;
    UczViewHandler m_uczViewHandler;
    std::unique_ptr<FilePicker> m_picker;
    QAction *m_importSou = nullptr;
    QAction *m_takeStudents = nullptr;
    QAction *m_importUcz = nullptr;
    QAction *m_exportSou = nullptr;
    QAction *m_exportScheme = nullptr;
};

} // namespace werdana
