/*
 * A dialog with one labelled line edit and OK/Anuluj, and a static Edit that runs it modally and
 * writes the text back only on OK. The constructor selects the whole text so typing replaces it
 * and widens the edit to about 48 average characters. A fixed-size constraint keeps the window at
 * the size of its contents.
 */
#include "EditStringDialog.h"

#include "DialogHelpers.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

TEditString::TEditString(const QString &caption, const QString &label, const QString &text, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TEditString"));
    setWindowTitle(caption);

    m_edit = new QLineEdit(text, this);
    m_edit->setObjectName(QStringLiteral("Tekst"));
    m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * 48);
    m_edit->selectAll();
    m_label = new QLabel(label.isEmpty() ? QStringLiteral("Tekst") : label, this);
    m_label->setBuddy(m_edit);
    m_label->setWordWrap(true);
    // The label's text without '&' becomes the edit's accessible name; an empty label gives
    // "Tekst" for both.
    m_edit->setAccessibleName(QString(m_label->text()).remove(QLatin1Char('&')));

    QDialogButtonBox *buttons = OkCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TEditString::text() const
{
    return m_edit->text();
}

bool TEditString::Edit(QWidget *parent, const QString &caption, const QString &label, QString &text)
{
    TEditString dialog(caption, label, text, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.text();
    return true;
}

} // namespace werdana
