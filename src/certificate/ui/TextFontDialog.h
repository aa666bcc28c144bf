#pragma once

// The font dialog of the text formats: scalable (TrueType and alike) fonts
// only, sizes from 6 to 72 points, bold, italic, underline and strike-out,
// with a preview.

#include <QDialog>
#include <QFont>

class QCheckBox;
class QFontComboBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace werdana {

class TextFontDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MinSize = 6;
    static constexpr int MaxSize = 72;

    explicit TextFontDialog(const QFont &initial, QWidget *parent = nullptr);

    QFont chosenFont() const;

    QFontComboBox *familyBox() const { return m_family; }
    QSpinBox *sizeBox() const { return m_size; }
    QListWidget *sizeList() const { return m_sizes; }

private:
    void showPreview();

    QFontComboBox *m_family;
    QSpinBox *m_size;
    QListWidget *m_sizes;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_strikeOut;
    QLabel *m_preview;
};

} // namespace werdana
