/*
 * Builds a font dialog from an initial font, with family, size, effects and a preview label that
 * follows every change. The size spin box and the list of common sizes mirror each other, and the
 * spin box holds the value chosenFont reads. chosenFont combines the family box's font with that
 * size and the four check boxes. All connections are made after every widget exists, and the
 * preview is set once at the end.
 */
#include "certificate/ui/TextFontDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace werdana {

namespace {

const int CommonSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Returns a whole point size limited to MinSize..MaxSize. A non-positive pointSize, as for a font
// sized in pixels where both getters give -1, falls back to rounding pointSizeF. For example, -1 +
// 0.5 truncates to 0, which is clamped to 6, and a 100-point font becomes 72.
int PointSizeOf(const QFont &font)
{
    const int size = font.pointSize() > 0 ? font.pointSize() : int(font.pointSizeF() + 0.5);
    return std::clamp(size, TextFontDialog::MinSize, TextFontDialog::MaxSize);
}

QCheckBox *Effect(const QString &caption, bool on, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    // The accessible name drops the mnemonic, so "Kursy&wa" reads "Kursywa".
    box->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    box->setChecked(on);
    return box;
}

} // namespace

TextFontDialog::TextFontDialog(const QFont &initial, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TextFontDialog"));
    setWindowTitle(QStringLiteral("Czcionka"));

    m_family = new QFontComboBox(this);
    // Bitmap fonts are left out of the family list.
    m_family->setFontFilters(QFontComboBox::ScalableFonts);
    m_family->setAccessibleName(QStringLiteral("Czcionka"));
    m_family->setCurrentFont(initial);
    auto *familyLabel = new QLabel(QStringLiteral("&Czcionka:"), this);
    familyLabel->setBuddy(m_family);

    m_size = new QSpinBox(this);
    m_size->setRange(MinSize, MaxSize);
    m_size->setAccessibleName(QStringLiteral("Rozmiar"));
    // The value is set before the connections below, so no preview or list sync runs yet; the list
    // is synced by hand at the end.
    m_size->setValue(PointSizeOf(initial));
    auto *sizeLabel = new QLabel(QStringLiteral("&Rozmiar:"), this);
    sizeLabel->setBuddy(m_size);
    m_sizes = new QListWidget(this);
    m_sizes->setAccessibleName(QStringLiteral("Rozmiary"));
    for (const int size : CommonSizes)
        m_sizes->addItem(QString::number(size));
    m_sizes->setMaximumWidth(m_size->sizeHint().width() + 24);

    auto *effects = new QGroupBox(QStringLiteral("Efekty"), this);
    m_bold = Effect(QStringLiteral("&Pogrubienie"), initial.bold(), effects);
    m_italic = Effect(QStringLiteral("Kursy&wa"), initial.italic(), effects);
    m_underline = Effect(QStringLiteral("Po&dkreślenie"), initial.underline(), effects);
    m_strikeOut = Effect(QStringLiteral("Prz&ekreślenie"), initial.strikeOut(), effects);
    auto *effectsLayout = new QVBoxLayout(effects);
    for (QCheckBox *box : {m_bold, m_italic, m_underline, m_strikeOut})
        effectsLayout->addWidget(box);

    m_preview = new QLabel(QStringLiteral("AaBbĄąĆćĘęŁłŃńÓóŚśŹźŻż 123"), this);
    m_preview->setObjectName(QStringLiteral("Podglad"));
    m_preview->setAccessibleName(QStringLiteral("Podgląd czcionki"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setMinimumSize(360, 90);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(familyLabel, 0, 0);
    grid->addWidget(m_family, 1, 0);
    grid->addWidget(sizeLabel, 0, 1);
    grid->addWidget(m_size, 1, 1);
    grid->addWidget(effects, 2, 0, Qt::AlignTop);
    grid->addWidget(m_sizes, 2, 1);
    grid->setColumnStretch(0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_preview);
    layout->addWidget(buttons);

    connect(m_family, &QFontComboBox::currentFontChanged, this, &TextFontDialog::showPreview);
    // Keeps the list on the same size. An exact match is selected, and any other value, such as
    // 13, clears the selection. The blocker stops the list's currentTextChanged from calling
    // setValue back during this change.
    connect(m_size, qOverload<int>(&QSpinBox::valueChanged), this, [this](int size) {
        const QList<QListWidgetItem *> found = m_sizes->findItems(QString::number(size), Qt::MatchExactly);
        const QSignalBlocker quiet(m_sizes);
        m_sizes->setCurrentItem(found.isEmpty() ? nullptr : found.front());
        showPreview();
    });
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        // An empty text comes with a cleared selection and must not set the size.
        if (!text.isEmpty())
            m_size->setValue(text.toInt());
    });
    for (QCheckBox *box : {m_bold, m_italic, m_underline, m_strikeOut})
        connect(box, &QCheckBox::toggled, this, &TextFontDialog::showPreview);
    const QList<QListWidgetItem *> current = m_sizes->findItems(QString::number(m_size->value()), Qt::MatchExactly);
    if (!current.isEmpty())
        m_sizes->setCurrentItem(current.front());
    showPreview();
}

QFont TextFontDialog::chosenFont() const
{
    QFont font = m_family->currentFont();
    // Sizes are whole points; the spin box range keeps them between 6 and 72.
    font.setPointSize(m_size->value());
    font.setBold(m_bold->isChecked());
    font.setItalic(m_italic->isChecked());
    font.setUnderline(m_underline->isChecked());
    font.setStrikeOut(m_strikeOut->isChecked());
    return font;
}

void TextFontDialog::showPreview()
{
    m_preview->setFont(chosenFont());
}

} // namespace werdana
