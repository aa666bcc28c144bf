#pragma once

#include <QDialog>

class QLineEdit;

namespace werdana {

class TWerdana;

// "Dane grupy": the group's name and its assessor.
class TDaneGrupy : public QDialog
{
    Q_OBJECT

public:
    explicit TDaneGrupy(const TWerdana &group, QWidget *parent = nullptr);

    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *assessorEdit() const { return m_assessor; }
    void applyTo(TWerdana &group) const;

    // True when confirmed; both values are then written into the group.
    static bool Run(QWidget *parent, TWerdana &group);

private:
    QLineEdit *m_name = nullptr;
    QLineEdit *m_assessor = nullptr;
};

} // namespace werdana
