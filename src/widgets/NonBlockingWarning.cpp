/*
 * Opens a non-modal warning box that deletes itself when closed, so the returned pointer is valid
 * only until the user closes it.
 */
#include "NonBlockingWarning.h"

#include <QMessageBox>

namespace werdana {

QMessageBox *ShowNonBlockingWarning(QWidget *parent, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Ostrzeżenie"), text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("OstrzezenieNieblokujace"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

} // namespace werdana
