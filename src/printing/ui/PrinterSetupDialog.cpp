/*
 * Builds the printer chooser window: a combo of printer names, labels for the chosen printer's
 * location and description, a properties button, and OK and Cancel. Choosing a printer refreshes
 * the labels and forgets any page layout kept so far. The properties button opens editProperties
 * on a QPrinter for the chosen printer, seeded with the layout kept so far, and keeps the
 * printer's new layout when the edit is confirmed. After the window closes, the caller reads
 * printerName, hasPageLayout and pageLayout.
 */
#include "printing/ui/PrinterSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

PrinterSetupDialog::PrinterSetupDialog(const QStringList &printers, const QString &current, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PrinterSetupDialog"));
    setWindowTitle(QStringLiteral("Ustawienia wydruku"));

    auto *printer = new QGroupBox(QStringLiteral("Drukarka"), this);
    printer->setAccessibleName(QStringLiteral("Drukarka"));
    m_printers = new QComboBox(printer);
    m_printers->setObjectName(QStringLiteral("Drukarki"));
    m_printers->setAccessibleName(QStringLiteral("Nazwa"));
    m_printers->addItems(printers);
    m_properties = new QPushButton(QStringLiteral("&Właściwości..."), printer);
    m_properties->setAccessibleName(QStringLiteral("Właściwości..."));
    // The button is not auto-default, so pressing Enter presses OK instead of opening the
    // properties.
    m_properties->setAutoDefault(false);
    m_where = new QLabel(printer);
    m_where->setAccessibleName(QStringLiteral("Gdzie"));
    m_comment = new QLabel(printer);
    m_comment->setAccessibleName(QStringLiteral("Komentarz"));
    m_comment->setWordWrap(true);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(m_printers, 1);
    nameRow->addWidget(m_properties);
    auto *form = new QFormLayout(printer);
    auto *nameLabel = new QLabel(QStringLiteral("&Nazwa:"), printer);
    nameLabel->setBuddy(m_printers);
    form->addRow(nameLabel, nameRow);
    form->addRow(QStringLiteral("Gdzie:"), m_where);
    form->addRow(QStringLiteral("Komentarz:"), m_comment);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printer);
    layout->addWidget(buttons);

    QString chosen = current;
    // An empty or unknown current name falls back to the system's default printer.
    if (chosen.isEmpty() || !printers.contains(chosen))
        chosen = QPrinterInfo::defaultPrinterName();
    // When the chosen name is not in the list, indexOf gives -1 and qMax selects the first entry
    // instead.
    m_printers->setCurrentIndex(qMax(0, int(printers.indexOf(chosen))));
    // The properties button is disabled when there are no printers.
    m_properties->setEnabled(!printers.isEmpty());

    // The default editor is the system's page setup dialog, and it returns true only when that
    // dialog is accepted.
    editProperties = [this](QPrinter &printer) {
        QPageSetupDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    connect(m_printers, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::printerChosen);
    connect(m_properties, &QPushButton::clicked, this, &PrinterSetupDialog::showProperties);
    // Called once here because the index was set before the signal was connected, so the labels
    // must be filled now.
    printerChosen();
}

PrinterSetupDialog::~PrinterSetupDialog() = default;

QString PrinterSetupDialog::printerName() const
{
    return m_printers->currentText();
}

void PrinterSetupDialog::setPageLayout(const QPageLayout &layout)
{
    m_layout = layout;
    // An invalid layout counts as no layout chosen.
    m_layoutSet = layout.isValid();
}

void PrinterSetupDialog::printerChosen()
{
    // Paper chosen for one printer says nothing about another.
    m_layoutSet = false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName());
    m_where->setText(info.location());
    m_comment->setText(info.description());
}

void PrinterSetupDialog::showProperties()
{
    // Nothing opens without a printer name or an editor.
    if (printerName().isEmpty() || !editProperties)
        return;
    QPrinter printer(QPrinterInfo::printerInfo(printerName()), QPrinter::HighResolution);
    // A layout kept from an earlier edit seeds the printer, so reopening the properties shows the
    // last confirmed choice.
    if (m_layoutSet)
        printer.setPageLayout(m_layout);
    if (editProperties(printer))
        setPageLayout(printer.pageLayout());
}

} // namespace werdana
