/*
 * Offers the grading scales passed in as a combo box and returns the one the user picks. Choose
 * runs the dialog modally and, on acceptance, returns a pointer into the caller's list. accept
 * refuses to close while nothing is chosen. The dialog keeps only a reference to the list, so the
 * list must outlive it.
 */
#include "mainwindow/grading/TWybierzSkaleOcen.h"

#include "widgets/DialogHelpers.h"

#include "core/Messages.h"
#include "core/Win1250.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

TWybierzSkaleOcen::TWybierzSkaleOcen(const TList<TSkalaOcen> &scales, QWidget *parent)
    : QDialog(parent), m_scales(scales)
{
    setWindowTitle(QStringLiteral("Skala ocen"));
    setObjectName(QStringLiteral("TWybierzSkaleOcen"));
    m_box = new QComboBox(this);
    m_box->setObjectName(QStringLiteral("SkalaOcen"));
    m_box->setAccessibleName(QStringLiteral("Wybierz skalę ocen"));
    m_box->setMinimumContentsLength(24);
    m_box->setPlaceholderText(QStringLiteral("wybierz skalę"));
    // Items are added in list order, so a combo index is also the index into m_scales, which
    // chosenScale relies on.
    for (const auto &scale : m_scales)
        m_box->addItem(FromWin1250(scale->name));
    // A single scale is the only possible answer: it is offered at once.
    m_box->setCurrentIndex(m_scales.size() == 1 ? 0 : -1);
    auto *label = new QLabel(QStringLiteral("Wybierz &skalę ocen:"), this);
    label->setBuddy(m_box);

    auto *box = OkCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_box);
    layout->addWidget(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

const TSkalaOcen *TWybierzSkaleOcen::chosenScale() const
{
    const int i = m_box->currentIndex();
    // The bounds check turns -1 (no choice), or any index past the list, into null.
    return i >= 0 && std::size_t(i) < m_scales.size() ? m_scales[std::size_t(i)].get() : nullptr;
}

void TWybierzSkaleOcen::accept()
{
    if (!chosenScale()) {
        ShowMessage(QStringLiteral("Należy wybrać skalę ocen."), QStringLiteral("Informacja"),
            MessageKind::Information);
        m_box->setFocus();
        return;
    }
    QDialog::accept();
}

const TSkalaOcen *TWybierzSkaleOcen::Choose(const TList<TSkalaOcen> &scales, QWidget *parent)
{
    TWybierzSkaleOcen dialog(scales, parent);
    // The result comes from scales, not from the dialog object, so it is still usable after the
    // dialog goes out of scope.
    return dialog.exec() == QDialog::Accepted ? dialog.chosenScale() : nullptr;
}

} // namespace werdana
