/*
 * Builds a dialog with one row per assessment element: a label with the element's name and a combo
 * box holding an empty entry and every certificate section by display name, with the section index
 * as item data. The constructor preselects each element's current section, links() maps each box
 * back to a section key, and Run shows the dialog centred and copies the keys out only on OK.
 */
#include "mainwindow/certificate/TPowiazaniaForm.h"

#include "widgets/DialogHelpers.h"

#include "core/Win1250.h"
#include "group/CertificateFill.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace werdana {

TPowiazaniaForm::TPowiazaniaForm(const TList<TOcenaElementSch> &elements, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Powiązanie pól świadectw"));
    setObjectName(QStringLiteral("TPowiazaniaForm"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    // Each row: the element's name as it stands (an "&" in it marks the key
    // that reaches the row's list) and the certificate field it fills.
    int row = 0;
    for (const auto &element : elements) {
        const QString name = FromWin1250(element->name);
        auto *label = new QLabel(name, this);
        label->setObjectName(QStringLiteral("ElementSchematu"));
        auto *box = new QComboBox(this);
        box->setObjectName(QStringLiteral("PoleSwiadectwa"));
        box->setAccessibleName(name);
        // The empty first item carries -1, so "none" can be picked and links() gives an empty
        // string for it.
        box->addItem(QString(), -1);
        for (int i = 0; i < CertificateSectionCount; ++i)
            box->addItem(CertificateSectionDisplayNames()[std::size_t(i)], i);
        const int section = CertificateSectionIndex(element->section);
        // A section that CertificateSectionIndex does not know (below 0) leaves the box with no
        // current item, which links() also reports as none.
        box->setCurrentIndex(section >= 0 ? box->findData(section) : -1);
        // The buddy lets the "&" key in the element's name move focus to this row's box.
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        m_labels.push_back(label);
        m_boxes.push_back(box);
        ++row;
    }
    grid->setColumnStretch(1, 1);

    auto *buttons = OkCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The fixed size follows the rows, so the dialog grows or shrinks with the element count and
    // cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::vector<std::string> TPowiazaniaForm::links() const
{
    std::vector<std::string> out;
    out.reserve(m_boxes.size());
    for (const QComboBox *box : m_boxes) {
        // No current item, or the empty item, gives -1. Otherwise the item data indexes
        // CertificateSections, e.g. data 2 gives CertificateSections[2].
        const int section = box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
        out.push_back(section >= 0 ? CertificateSections[std::size_t(section)] : std::string());
    }
    return out;
}

bool TPowiazaniaForm::Run(const TList<TOcenaElementSch> &elements, std::vector<std::string> &links, QWidget *parent)
{
    if (elements.empty())
        return false;
    TPowiazaniaForm dialog(elements, parent);
    // The size is settled first, so that rect() below is the final size and the centring is exact.
    dialog.adjustSize();
    if (const QScreen *screen = dialog.screen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // On cancel links is left as it was.
    links = dialog.links();
    return true;
}

} // namespace werdana
