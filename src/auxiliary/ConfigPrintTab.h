/*
 * Declares the print settings tab, whose constructor builds the controls and whose load and apply
 * move values between them and ConfigVariables. The accessors expose each control so other code
 * can read or drive it. Each radio pair stands for one setting, one button per value.
 */
#pragma once

#include "ConfigTab.h"

// Forward declarations are enough, as only pointers are held.
class QCheckBox;
class QComboBox;
class QRadioButton;

namespace werdana {

// "&Druk świadectw": how and with which template certificates are printed.
class ConfigPrintTab : public ConfigTab
{
    Q_OBJECT

public:
    // templateFolder: where the template files are looked for (with a
    // trailing separator); the list offers only the sets found there.
    ConfigPrintTab(const QString &templateFolder, QWidget *parent = nullptr);

    void load(const ConfigVariables &settings) override;
    void apply(ConfigVariables &settings) const override;

    QRadioButton *preprintedButton() const { return m_preprinted; }
    QRadioButton *blankPaperButton() const { return m_blankPaper; }
    QComboBox *templateSetBox() const { return m_templateSet; }
    QRadioButton *studentWordButton() const { return m_studentWord; }
    QRadioButton *firstNameButton() const { return m_firstName; }
    QRadioButton *registerNumberButton() const { return m_registerNumber; }
    QRadioButton *evidenceNumberButton() const { return m_evidenceNumber; }
    QCheckBox *secondNameBox() const { return m_secondName; }
    QCheckBox *hatchingBox() const { return m_hatching; }
    QCheckBox *partialHatchingBox() const { return m_partialHatching; }
    QCheckBox *leadingZeroBox() const { return m_leadingZero; }

private:
    // Pair for drukNaGiloszu: preprinted when false, blank paper when true.
    QRadioButton *m_preprinted = nullptr;
    QRadioButton *m_blankPaper = nullptr;
    QComboBox *m_templateSet = nullptr;
    // Pair for odmieniajImie: the student word when false, the first name when true.
    QRadioButton *m_studentWord = nullptr;
    QRadioButton *m_firstName = nullptr;
    // Pair for numerNaSwiadectwie: register number for 0, evidence number otherwise.
    QRadioButton *m_registerNumber = nullptr;
    QRadioButton *m_evidenceNumber = nullptr;
    QCheckBox *m_secondName = nullptr;
    QCheckBox *m_hatching = nullptr;
    QCheckBox *m_partialHatching = nullptr;
    QCheckBox *m_leadingZero = nullptr;
};

} // namespace werdana
