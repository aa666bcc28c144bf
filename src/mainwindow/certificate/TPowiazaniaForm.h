#pragma once

#include "group/Group.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;

namespace werdana {

// "Powiązanie pól świadectw": for each top-level element of an assessment,
// which of the five descriptive certificate fields its ticked sentences
// fill (or none).
class TPowiazaniaForm : public QDialog
{
    Q_OBJECT

public:
    TPowiazaniaForm(const TList<TOcenaElementSch> &elements, QWidget *parent = nullptr);

    // The section key chosen for each element, in order; empty for none.
    std::vector<std::string> links() const;

    int rowCount() const { return int(m_boxes.size()); }
    QComboBox *sectionBox(int row) const { return m_boxes.at(std::size_t(row)); }
    QLabel *elementLabel(int row) const { return m_labels.at(std::size_t(row)); }

    // Shows the dialog for the elements; true with the links on OK. With no
    // elements nothing is shown and the answer is false.
    static bool Run(const TList<TOcenaElementSch> &elements, std::vector<std::string> &links, QWidget *parent);

private:
    std::vector<QComboBox *> m_boxes;
    std::vector<QLabel *> m_labels;
};

} // namespace werdana
