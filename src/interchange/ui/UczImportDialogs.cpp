#include "interchange/ui/UczImportDialogs.h"

#include "core/Messages.h"
#include "interchange/UczFolderImport.h"
#include "interchange/ui/SystemFilePicker.h"
#include "interchange/ui/TImportujUCZ.h"
#include "interchange/ui/UczFolderPage.h"

namespace werdana {

bool PokazImportUcz(QWidget *parent, const TDokDokument *wzor, TWerdana &grupa, FilePicker &picker)
{
    TImportujUCZ wizard(grupa, wzor, picker, true, parent);
    wizard.exec();
    return wizard.imported();
}

bool ImportujUczAutomatycznie(QWidget *parent, const TDokDokument *wzor, TWerdana &grupa,
    const QString &katalogProgramu)
{
    const QString folder = KatalogAutomatycznegoImportuUcz(grupa, katalogProgramu);
    if (folder.isEmpty())
        return false;
    // Unattended, the wizard opens no dialogs; the picker is never asked.
    SystemFilePicker picker;
    TImportujUCZ wizard(grupa, wzor, picker, false, parent);
    wizard.folderPage()->setFolder(folder);
    // Shown without waiting, but nothing else takes input while it runs.
    wizard.setWindowModality(Qt::ApplicationModal);
    wizard.show();
    WaitCursor wait;
    return wizard.runUnattended();
}

} // namespace werdana
