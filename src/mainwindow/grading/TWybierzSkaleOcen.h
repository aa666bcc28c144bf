#pragma once

#include "schemes/Scheme.h"

#include <QDialog>

class QComboBox;

namespace werdana {

// "Skala ocen": one of the assessment's grading scales, for an element that
// has none yet.
class TWybierzSkaleOcen : public QDialog
{
    Q_OBJECT

public:
    TWybierzSkaleOcen(const TList<TSkalaOcen> &scales, QWidget *parent = nullptr);

    // The chosen scale, or null.
    const TSkalaOcen *chosenScale() const;
    void accept() override;

    QComboBox *scaleBox() const { return m_box; }

    // Shows the dialog; the chosen scale, or null when cancelled.
    static const TSkalaOcen *Choose(const TList<TSkalaOcen> &scales, QWidget *parent);

private:
    const TList<TSkalaOcen> &m_scales;
    QComboBox *m_box = nullptr;
};

} // namespace werdana
