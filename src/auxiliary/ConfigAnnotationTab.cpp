/*
 * Builds the settings tab holding the two default annotation lines, a padlock toggle that enables
 * or disables their editing, and a button that only emits copyRequested. The padlock's checked
 * state is the single record of the lock: checked means open. setLocked flips the button when
 * needed and lets the toggled signal bring it back to apply the effects. load fills both lines and
 * always relocks, apply writes both texts back, and every text change emits edited.
 */
#include "ConfigAnnotationTab.h"

#include "core/Config.h"
#include "widgets/DialogHelpers.h"
#include "widgets/SpellCheckedLine.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

// Paints the icon at run time on a transparent 24×24 pixmap, so no image resource is needed;
// locked chooses the closed shackle and the darker body.
QIcon padlockIcon(bool locked)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shackle: closed into the body, or swung open to the right.
    p.setPen(QPen(QColor(110, 110, 120), 2.4));
    p.setBrush(Qt::NoBrush);
    // Both arcs are the upper half of a 10×12 ellipse (angles are in 1/16 degree, so 180*16 is a
    // half turn); the open shackle is shifted 5 px right and 2 px up.
    if (locked)
        p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
    else
        p.drawArc(QRectF(12, 1, 10, 12), 0, 180 * 16);
    if (locked)
        p.drawLine(QPointF(7, 9), QPointF(7, 11));
    // Right leg of the shackle: at x 17 it reaches from y 9 down to 11 into the body when locked,
    // and at x 22 it is a short stub from 9 to 8 when open.
    p.drawLine(QPointF(locked ? 17 : 22, 9), QPointF(locked ? 17 : 22, locked ? 11 : 8));
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(locked ? QColor(225, 180, 50) : QColor(240, 205, 100));
    p.drawRoundedRect(QRectF(4.5, 11.5, 15, 11), 2, 2);
    p.setBrush(QColor(90, 60, 10));
    p.setPen(Qt::NoPen);
    // Keyhole: a small circle with a slot beneath it.
    p.drawEllipse(QPointF(12, 16), 1.6, 1.6);
    p.drawRect(QRectF(11.3, 16.5, 1.4, 3.5));
    return QIcon(pixmap);
}

} // namespace

ConfigAnnotationTab::ConfigAnnotationTab(QWidget *parent) : ConfigTab(parent)
{
    setObjectName(QStringLiteral("Adnotacja"));
    auto *box = new QGroupBox(QStringLiteral("Domyślna treść adnotacji o lekkim upośledzeniu umysłowym"), this);
    box->setAccessibleName(box->title());
    m_first = new QLineEdit(box);
    m_first->setObjectName(QStringLiteral("A_Linia1"));
    m_first->setAccessibleName(QStringLiteral("Pierwsza linijka"));
    m_second = new QLineEdit(box);
    m_second->setObjectName(QStringLiteral("A_Linia2"));
    m_second->setAccessibleName(QStringLiteral("Druga linijka"));
    for (QLineEdit *e : {m_first, m_second}) {
        connect(e, &QLineEdit::textChanged, this, &ConfigTab::edited);
        // The annotation is printed on the certificates.
        EnableSpellChecking(e);
    }

    m_padlock = new QToolButton(box);
    m_padlock->setObjectName(QStringLiteral("A_Blokuj"));
    m_padlock->setCheckable(true);
    m_padlock->setIconSize(QSize(24, 24));
    m_padlock->setAccessibleName(QStringLiteral("Zablokuj / odblokuj edycję treści adnotacji"));
    // toggled(true) means opened, so the lock state is the negation; this lambda is also the path
    // through which setLocked applies its effects.
    connect(m_padlock, &QToolButton::toggled, this, [this](bool open) { setLocked(!open); });
    auto *padlockLabel = new QLabel(QStringLiteral("Za&blokuj / odblokuj edycję treści adnotacji"), box);
    padlockLabel->setBuddy(m_padlock);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Pierwsza linijka"), m_first);
    form->addRow(QStringLiteral("D&ruga linijka"), m_second);
    auto *lockRow = new QHBoxLayout;
    lockRow->addWidget(m_padlock);
    lockRow->addWidget(padlockLabel, 1);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addLayout(form);
    boxLayout->addLayout(lockRow);

    m_copy = new QPushButton(QStringLiteral("Zastosuj do wszystkich uczniów w bieżącej ocenie otwartej grupy"), this);
    m_copy->setObjectName(QStringLiteral("A_KopiujDoOceny"));
    m_copy->setAccessibleName(m_copy->text());
    // Keeps Enter pressed in a line edit from triggering this button as the dialog default.
    m_copy->setAutoDefault(false);
    m_copy->setToolTip(
        QStringLiteral("Kopiuje treść adnotacji na świadectwa wybranej oceny wszystkim uczniom otwartej grupy."));
    connect(m_copy, &QPushButton::clicked, this, &ConfigAnnotationTab::copyRequested);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_copy);
    layout->addStretch(1);
    // A new tool button is unchecked, so setLocked(true) skips the flip and applies the icon and
    // disabled fields directly.
    setLocked(true);
}

bool ConfigAnnotationTab::isLocked() const
{
    return !m_padlock->isChecked();
}

void ConfigAnnotationTab::setLocked(bool locked)
{
    // If checked equals locked, the button shows the opposite of the wanted state (e.g. checked
    // true = open while locking). Flipping it emits toggled, which calls setLocked(locked) again;
    // now checked differs from locked, so the effects below run once.
    if (m_padlock->isChecked() == locked) {
        m_padlock->setChecked(!locked); // comes back here through toggled
        return;
    }
    // Only the two lines are disabled; the copy button stays usable while locked.
    SetControlEnabled(m_first, !locked);
    SetControlEnabled(m_second, !locked);
    m_padlock->setIcon(padlockIcon(locked));
    m_padlock->setToolTip(locked ? QStringLiteral("Treść adnotacji jest zablokowana")
                                 : QStringLiteral("Treść adnotacji można edytować"));
}

void ConfigAnnotationTab::load(const ConfigVariables &settings)
{
    m_first->setText(settings.adnotacja1);
    m_second->setText(settings.adnotacja2);
    // Relocks after every load, so reopened settings never start editable.
    setLocked(true);
}

void ConfigAnnotationTab::apply(ConfigVariables &settings) const
{
    settings.adnotacja1 = m_first->text();
    settings.adnotacja2 = m_second->text();
}

} // namespace werdana
