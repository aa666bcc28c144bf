#pragma once

#include "ConfigTab.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace werdana {

// "Dane &szkoły": the school data printed on certificates, laid out as on
// the certificate, and the two commands that copy them into the open group.
class ConfigSchoolTab : public ConfigTab
{
    Q_OBJECT

public:
    explicit ConfigSchoolTab(QWidget *parent = nullptr);

    void load(const ConfigVariables &settings) override;
    void apply(ConfigVariables &settings) const override;

    // The control of a school data value, by its position in "Dane szkoły"
    // (0 "sp_przed" ... 5 "szkola_w"); the voivodeship has its own.
    QLineEdit *edit(int position) const { return m_edits.at(std::size_t(position)); }
    QComboBox *voivodeshipBox() const { return m_voivodeship; }
    QPushButton *copyToAssessmentButton() const { return m_copyToAssessment; }
    QPushButton *copyToGroupButton() const { return m_copyToGroup; }

    void setCopyEnabled(bool withGroup, bool withAssessment);

signals:
    void copyToAssessmentRequested();
    void copyToGroupRequested();

private:
    std::array<QLineEdit *, 6> m_edits{};
    QComboBox *m_voivodeship = nullptr;
    QPushButton *m_copyToAssessment = nullptr;
    QPushButton *m_copyToGroup = nullptr;
};

} // namespace werdana
