#pragma once

// "Ustawienia wydruku": the printer a report goes to and that printer's own
// properties (paper, orientation, margins). It chooses; it never prints.
// The properties matter when the teacher sets paper by hand ("Nie ustawiaj
// papieru"); otherwise every report sets the paper of its own pages.

#include <QDialog>
#include <QPageLayout>

#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace werdana {

class PrinterSetupDialog : public QDialog
{
    Q_OBJECT

public:
    // printers: the installed printers' names; current: the one chosen so
    // far (empty: the system's default, else the first).
    PrinterSetupDialog(const QStringList &printers, const QString &current, QWidget *parent = nullptr);
    ~PrinterSetupDialog() override;

    QString printerName() const;
    // The paper chosen under "Właściwości...", when it was opened and
    // confirmed for the printer chosen.
    bool hasPageLayout() const { return m_layoutSet; }
    QPageLayout pageLayout() const { return m_layout; }
    void setPageLayout(const QPageLayout &layout);

    QComboBox *printerList() const { return m_printers; }
    QPushButton *propertiesButton() const { return m_properties; }
    QLabel *whereLabel() const { return m_where; }

    // "Właściwości...": the page setup of the chosen printer (a dialog of
    // the system's print support). Replaceable for tests.
    std::function<bool(QPrinter &printer)> editProperties;

private:
    void printerChosen();
    void showProperties();

    QComboBox *m_printers;
    QPushButton *m_properties;
    QLabel *m_where;
    QLabel *m_comment;
    QPageLayout m_layout;
    bool m_layoutSet = false;
};

} // namespace werdana
