/*
 * Shows a checkable list of students in the order ChooserOrder gives, with buttons that tick all
 * or none, and keeps OK enabled only while at least one item is ticked. Each row holds its
 * student's source index in Qt::UserRole, and CzyWybrany maps a source index back to a row through
 * the same ChooserOrder, so rows must stay in the order DodajUczniow created them. choose fills
 * the list afresh and runs the dialog modally.
 */
#include "StudentChooserDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Accessible names drop the accelerator mark, so "Zaznacz &wszystkich" is read as "Zaznacz
    // wszystkich".
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return b;
}

} // namespace

TWybierzUczniow::TWybierzUczniow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TWybierzUczniow"));
    setWindowTitle(QStringLiteral("Wybierz uczniów"));
    setSizeGripEnabled(true);
    setMinimumSize(344, 181);
    resize(438, 350);

    auto *frame = new QGroupBox(QStringLiteral("Wybór uczniów"), this);
    frame->setAccessibleName(frame->title());
    m_list = new QListWidget(frame);
    m_list->setObjectName(QStringLiteral("Uczniowie"));
    m_list->setAccessibleName(QStringLiteral("Wybór uczniów"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);

    QPushButton *all = button(QStringLiteral("Zaznacz &wszystkich"), QStringLiteral("Wszyscy"), frame);
    QPushButton *none = button(QStringLiteral("&Odznacz wszystkich"), QStringLiteral("Nikt"), frame);
    // Without auto-default these buttons do not take Enter when they have focus, so Enter keeps
    // going to OK, the default button.
    all->setAutoDefault(false);
    none->setAutoDefault(false);
    auto *frameButtons = new QHBoxLayout;
    frameButtons->addWidget(all);
    frameButtons->addWidget(none);
    frameButtons->addStretch();
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_list, 1);
    frameLayout->addLayout(frameButtons);

    m_ok = button(QStringLiteral("OK"), QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    QPushButton *cancel = button(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), this);
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    setTabOrder(m_list, all);
    setTabOrder(all, none);
    setTabOrder(none, m_ok);
    setTabOrder(m_ok, cancel);

    connect(all, &QPushButton::clicked, this, &TWybierzUczniow::WszyscyClick);
    connect(none, &QPushButton::clicked, this, &TWybierzUczniow::NiktClick);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemChanged, this, &TWybierzUczniow::updateOk);
    // An empty list starts with OK disabled.
    updateOk();
}

void TWybierzUczniow::DodajUczniow(const std::vector<ChooserEntry> &entries)
{
    m_order = ChooserOrder(entries);
    // Blocking itemChanged while rows are added avoids one updateOk per row; a single call follows
    // at the end.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const ChooserOrder::Item &entry : m_order.items()) {
        auto *item = new QListWidgetItem(entry.text, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, entry.index);
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    updateOk();
}

bool TWybierzUczniow::CzyWybrany(int index) const
{
    // positionOf gives a negative place for an index the order does not know; that, or a place
    // past the last row, answers false.
    const int place = m_order.positionOf(index);
    if (place < 0 || place >= m_list->count())
        return false;
    return m_list->item(place)->checkState() == Qt::Checked;
}

bool TWybierzUczniow::choose(const std::vector<ChooserEntry> &entries)
{
    DodajUczniow(entries);
    // Only accept, reached through OK while something is ticked, gives true; Cancel or closing the
    // window gives false.
    return exec() == QDialog::Accepted;
}

void TWybierzUczniow::WszyscyClick()
{
    if (m_list->count() > 0)
        setAllTicked(true);
}

void TWybierzUczniow::NiktClick()
{
    setAllTicked(false);
}

void TWybierzUczniow::showEvent(QShowEvent *event)
{
    // Checked again on each show, so OK matches the ticks when the dialog is shown again after an
    // earlier exec.
    updateOk();
    QDialog::showEvent(event);
}

void TWybierzUczniow::updateOk()
{
    bool anyTicked = false;
    // Stops at the first ticked item.
    for (int i = 0; i < m_list->count() && !anyTicked; ++i)
        anyTicked = m_list->item(i)->checkState() == Qt::Checked;
    m_ok->setEnabled(anyTicked);
}

void TWybierzUczniow::setAllTicked(bool ticked)
{
    {
        // Blocked so that ticking n items does not call updateOk n times; the inner scope lifts
        // the block before the repaint and the single updateOk.
        const QSignalBlocker block(m_list);
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // The blocked list repaints itself only on the next change.
    m_list->viewport()->update();
    updateOk();
}

} // namespace werdana
