/*
 * Shows the folder to import UCZ files from and the result of scanning it, as a tree of
 * assessments and their files. The folder starts at the group's default UCZ folder. Each scan
 * stores its result, marks the page scanned and emits the file count that the wizard's flow uses.
 * Choosing a folder through the browse button rescans it.
 */
#include "interchange/ui/UczFolderPage.h"

#include "core/Messages.h"
#include "interchange/ui/FilePicker.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace werdana {

namespace {

QString folderCaption()
{
    return QStringLiteral("Katalog z plikami .UCZ do importu");
}

} // namespace

UczFolderPage::UczFolderPage(TWerdana &grupa, FilePicker &picker, bool attended, QWidget *parent)
    : QWidget(parent), m_grupa(grupa), m_picker(picker), m_attended(attended), m_folder(DomyslnyKatalogUcz(grupa))
{
    m_folderEdit = new QLineEdit(QDir::toNativeSeparators(m_folder));
    m_folderEdit->setReadOnly(true);
    m_folderEdit->setToolTip(m_folderEdit->text());
    m_folderEdit->setAccessibleName(folderCaption());
    m_browse = new QPushButton(QStringLiteral("..."));
    m_browse->setAccessibleName(QStringLiteral("Wybierz katalog"));
    m_browse->setToolTip(QStringLiteral("Wybierz katalog"));
    // The label's mnemonic moves focus to the browse button, because the path box beside it is
    // read-only.
    auto *label = new QLabel(QStringLiteral("&") + folderCaption());
    label->setBuddy(m_browse);

    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setAccessibleName(QStringLiteral("Znalezione pliki UCZ"));

    auto *row = new QHBoxLayout;
    row->addWidget(m_folderEdit, 1);
    row->addWidget(m_browse);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addWidget(m_tree, 1);

    connect(m_browse, &QPushButton::clicked, this, &UczFolderPage::chooseFolder);
}

void UczFolderPage::setFolder(const QString &folder)
{
    m_folder = folder;
    m_folderEdit->setText(QDir::toNativeSeparators(folder));
    m_folderEdit->setToolTip(m_folderEdit->text());
    scan();
}

void UczFolderPage::scan()
{
    for (;;) {
        {
            // The inner block limits the wait cursor to the scan itself, so it is gone before the
            // tree is filled or a browser opens.
            WaitCursor wait;
            m_scan = SkanujKatalogUcz(m_grupa, m_folder);
        }
        m_scanned = true;
        showScan();
        emit fileCountChanged(m_scan.liczbaPlikow);
        // Unattended, an empty folder simply ends the scan with a count of zero.
        if (m_scan.liczbaPlikow > 0 || !m_attended)
            return;
        // Nothing here: the teacher is asked where the files are, until a
        // folder with files is chosen or the browser is cancelled.
        const QString chosen = m_picker.chooseFolder(window(), folderCaption(), m_folder);
        // Choosing the same folder again would only repeat the same empty scan, so that also ends
        // the loop, just like cancelling.
        if (chosen.isEmpty() || chosen == m_folder)
            return;
        m_folder = chosen;
        m_folderEdit->setText(QDir::toNativeSeparators(chosen));
        m_folderEdit->setToolTip(m_folderEdit->text());
    }
}

void UczFolderPage::chooseFolder()
{
    const QString chosen = m_picker.chooseFolder(window(), folderCaption(), m_folder);
    if (!chosen.isEmpty())
        setFolder(chosen);
}

void UczFolderPage::showScan()
{
    // Each scan replaces the whole tree.
    m_tree->clear();
    // The scan comes sorted by text, assessments and files alike.
    for (const UczFolderAssessment &assessment : m_scan.oceny) {
        auto *node = new QTreeWidgetItem(m_tree, {assessment.nazwa});
        for (const QString &file : assessment.pliki)
            new QTreeWidgetItem(node, {file});
    }
    // Expanded so that every file is visible without opening nodes.
    m_tree->expandAll();
}

} // namespace werdana
