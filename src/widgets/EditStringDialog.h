#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace werdana {

// A small fixed-size window asking for one line of text: the given caption,
// one labelled edit, "OK" (default) and "Anuluj".
class TEditString : public QDialog
{
    Q_OBJECT

public:
    TEditString(const QString &caption, const QString &label, const QString &text, QWidget *parent = nullptr);

    QString text() const;
    QLineEdit *edit() const { return m_edit; }

    // Shows the window; on OK the edited text goes back into text and the
    // result is true.
    static bool Edit(QWidget *parent, const QString &caption, const QString &label, QString &text);

private:
    QLabel *m_label = nullptr;
    QLineEdit *m_edit = nullptr;
};

} // namespace werdana
