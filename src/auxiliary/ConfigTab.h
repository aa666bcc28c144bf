#pragma once

#include <QWidget>

namespace werdana {

struct ConfigVariables;

// One tab of the configuration dialog: shows its settings and writes them
// back when applied. edited() reports every change the user makes on it.
class ConfigTab : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void load(const ConfigVariables &settings) = 0;
    virtual void apply(ConfigVariables &settings) const = 0;

signals:
    void edited();
};

} // namespace werdana
