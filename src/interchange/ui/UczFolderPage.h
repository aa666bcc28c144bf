#pragma once

// The wizard page "WieleUCZ": the folder holding one subfolder per
// assessment and the UCZ files found there, shown as a tree.

#include "interchange/UczFolderImport.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace werdana {

class FilePicker;
class TWerdana;

class UczFolderPage : public QWidget
{
    Q_OBJECT

public:
    UczFolderPage(TWerdana &grupa, FilePicker &picker, bool attended, QWidget *parent = nullptr);

    QString folder() const { return m_folder; }
    // Sets the folder and scans it again.
    void setFolder(const QString &folder);
    // Scans the folder; when nothing is found in an attended wizard the
    // folder browser opens.
    void scan();
    // Opens the folder browser; a chosen folder is scanned.
    void chooseFolder();

    const UczFolderScan &result() const { return m_scan; }
    bool scanned() const { return m_scanned; }

signals:
    void fileCountChanged(int count);

private:
    void showScan();

    TWerdana &m_grupa;
    FilePicker &m_picker;
    const bool m_attended;
    QString m_folder;
    UczFolderScan m_scan;
    bool m_scanned = false;
    QLineEdit *m_folderEdit = nullptr;
    QPushButton *m_browse = nullptr;
    QTreeWidget *m_tree = nullptr;
};

} // namespace werdana
