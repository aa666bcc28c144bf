#pragma once

#include "group/ChooserOrder.h"
#include "group/StudentChooser.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace werdana {

// "Wybierz uczniów": a check list of students, sorted by name, from which the
// user ticks those an operation is to work on. Each item carries the index of
// its student in the list the chooser was filled from.
class TWybierzUczniow : public QDialog, public StudentChooser
{
    Q_OBJECT

public:
    explicit TWybierzUczniow(QWidget *parent = nullptr);

    // Lists the entries (nothing ticked) in place of what was listed before.
    void DodajUczniow(const std::vector<ChooserEntry> &entries);
    // Whether the item of the source student with that index is ticked; false
    // when that student has no item.
    bool CzyWybrany(int index) const;

    // StudentChooser: lists the entries and shows the window modally.
    bool choose(const std::vector<ChooserEntry> &entries) override;
    bool isChosen(int index) const override { return CzyWybrany(index); }

    QListWidget *list() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void WszyscyClick(); // "Zaznacz &wszystkich"
    void NiktClick();    // "&Odznacz wszystkich"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateOk();
    void setAllTicked(bool ticked);

    ChooserOrder m_order;
    QListWidget *m_list = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace werdana
