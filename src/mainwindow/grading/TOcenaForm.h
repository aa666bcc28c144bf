#pragma once

#include "schemes/Scheme.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace werdana {

// "Ocena": the name of an assessment and its education stage. In creation
// mode the stage is chosen from the scheme's stages; in edit mode it is
// shown and cannot change.
class TOcenaForm : public QDialog
{
    Q_OBJECT

public:
    // Creation mode with the scheme's stages, or edit mode without them.
    explicit TOcenaForm(const TList<TEtapKsztal> *stages, QWidget *parent = nullptr);

    void setAssessmentName(const QString &name);
    void setStageName(const QString &stageName);

    QString assessmentName() const;
    // The chosen stage (creation mode): its number and name; -1 and empty
    // without a choice.
    std::int32_t stage() const;
    QString stageName() const;

    void accept() override;

    QLineEdit *nameEdit() const { return m_name; }
    QComboBox *stageBox() const { return m_stageBox; }
    QLineEdit *stageEdit() const { return m_stageEdit; }

private:
    const TList<TEtapKsztal> *m_stages;
    QLineEdit *m_name = nullptr;
    QComboBox *m_stageBox = nullptr;  // creation mode ("EtapCB")
    QLineEdit *m_stageEdit = nullptr; // edit mode
};

} // namespace werdana
