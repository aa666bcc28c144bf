/*
 * Keeps the tab's list of words that must not end a line in collation order. load() rebuilds the
 * list from the settings, addWord() asks through the replaceable word question and inserts the
 * answer by collation, and removeWord() asks for confirmation before deleting the selected entry.
 * apply() writes the rows back in the order shown, so the settings receive the sorted list. Each
 * add or remove emits edited(), which the dialog takes as a change on the showing tab; load()
 * never emits it.
 */
#include "ConfigWordsTab.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "widgets/EditStringDialog.h"
#include "widgets/SpellCheckedLine.h"

#include <QCollator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

ConfigWordsTab::ConfigWordsTab(QWidget *parent) : ConfigTab(parent)
{
    setObjectName(QStringLiteral("Wyrazy"));
    auto *box = new QGroupBox(QStringLiteral("Wyrazy, które nie powinny się znajdować na końcu linijki"), this);
    box->setAccessibleName(box->title());
    m_list = new QListWidget(box);
    m_list->setObjectName(QStringLiteral("ListaWyrazow"));
    m_list->setAccessibleName(box->title());
    m_add = new QPushButton(QStringLiteral("D&odaj"), box);
    m_add->setAccessibleName(QStringLiteral("Dodaj"));
    m_remove = new QPushButton(QStringLiteral("&Usuń"), box);
    m_remove->setAccessibleName(QStringLiteral("Usuń"));
    for (QPushButton *b : {m_add, m_remove})
        b->setAutoDefault(false);
    connect(m_add, &QPushButton::clicked, this, &ConfigWordsTab::addWord);
    connect(m_remove, &QPushButton::clicked, this, &ConfigWordsTab::removeWord);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    auto *row = new QHBoxLayout(box);
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);

    // The default question opens a spell-checked one-line dialog; a rejected dialog returns false,
    // and addWord then stops without touching the list.
    m_askWord = [](QWidget *parent, QString &word) {
        TEditString dialog(QStringLiteral("Dodaj wyraz"),
            QStringLiteral("Wyraz, który nie powinien się znaleźć na końcu linijki:"), word, parent);
        EnableSpellChecking(dialog.edit());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        word = dialog.text();
        return true;
    };
}

void ConfigWordsTab::load(const ConfigVariables &settings)
{
    // Clearing first makes load() repeatable, and inserting word by word re-sorts whatever order
    // the settings hold.
    m_list->clear();
    for (const QString &word : settings.listaWyrazow)
        insertSorted(word);
}

void ConfigWordsTab::apply(ConfigVariables &settings) const
{
    settings.listaWyrazow.clear();
    for (int i = 0; i < m_list->count(); ++i)
        settings.listaWyrazow.append(m_list->item(i)->text());
}

int ConfigWordsTab::rowOf(const QString &word) const
{
    // A linear scan with a case-insensitive comparison, so "Oraz" finds a loaded entry "oraz".
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->text().compare(word, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ConfigWordsTab::insertSorted(const QString &word)
{
    // A default QCollator follows the system locale, so the order is locale-aware rather than by
    // code point. The scan passes entries that collate equal or lower and stops at the first
    // higher one. For example, with [a, c] and the word b: a is not higher, so the row becomes 1;
    // c is higher, so b is inserted at row 1.
    QCollator collator;
    int row = 0;
    while (row < m_list->count() && collator.compare(m_list->item(row)->text(), word) <= 0)
        ++row;
    m_list->insertItem(row, word);
    return row;
}

void ConfigWordsTab::addWord()
{
    QString word;
    if (!m_askWord(this, word))
        return;
    // Lower-casing before the duplicate check keeps new entries in one case.
    word = word.toLower();
    // A blank word could never end a line; there is nothing to add.
    if (word.trimmed().isEmpty())
        return;
    // A word already listed is not added twice, and edited() stays silent. It is still selected,
    // so the user sees where it is.
    int row = rowOf(word);
    if (row < 0) {
        row = insertSorted(word);
        emit edited();
    }
    m_list->setCurrentRow(row);
}

void ConfigWordsTab::removeWord()
{
    QListWidgetItem *item = m_list->currentItem();
    // Only a word that is both current and visibly selected is removed.
    if (!item || !item->isSelected())
        return;
    const QString question =
        QStringLiteral("Czy na pewno usunąć wyraz \"") + item->text() + QStringLiteral("\" ?");
    // The preselected answer is No, so removal needs a deliberate Yes.
    if (ShowMessage(question, QStringLiteral("Pytanie"), MessageKind::Question, MessageButtons::YesNo,
            MessageResult::No) != MessageResult::Yes)
        return;
    // takeItem detaches the item and leaves its ownership to the caller, hence the delete.
    delete m_list->takeItem(m_list->row(item));
    emit edited();
}

} // namespace werdana
