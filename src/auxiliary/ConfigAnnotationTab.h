#pragma once

#include "ConfigTab.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace werdana {

// "Treść &adnotacji": the default two lines of the annotation, locked
// against accidental edits until the padlock is opened, and the command that
// copies them to every student of the current assessment.
class ConfigAnnotationTab : public ConfigTab
{
    Q_OBJECT

public:
    explicit ConfigAnnotationTab(QWidget *parent = nullptr);

    // Shows the lines, locked.
    void load(const ConfigVariables &settings) override;
    void apply(ConfigVariables &settings) const override;

    QLineEdit *firstLine() const { return m_first; }
    QLineEdit *secondLine() const { return m_second; }
    QToolButton *padlock() const { return m_padlock; }
    QPushButton *copyButton() const { return m_copy; }
    bool isLocked() const;
    void setLocked(bool locked);

signals:
    void copyRequested();

private:
    QLineEdit *m_first = nullptr;
    QLineEdit *m_second = nullptr;
    QToolButton *m_padlock = nullptr;
    QPushButton *m_copy = nullptr;
};

} // namespace werdana
