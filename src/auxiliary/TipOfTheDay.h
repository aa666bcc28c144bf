#pragma once

#include "auxiliary/TipsOfTheDay.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace werdana {

struct ConfigVariables;

// "Porada dnia": one tip at a time, the next one each time the window shows
// and on "&Następna porada >>"; the tips follow one another across runs
// through "Ostatnia porada". Closing it stores whether it shows at start
// ("Porada dnia") and destroys it.
class TPoradaDnia : public QDialog
{
    Q_OBJECT

public:
    TPoradaDnia(ConfigVariables &settings, TipsOfTheDay tips, QWidget *owner);

    // The window of the main program: shows the owner's tip window,
    // creating it (with the shipped tips and the program's settings) when
    // there is none; an open one is only brought to the front.
    static TPoradaDnia *showFor(QWidget *owner);
    static TPoradaDnia *showFor(QWidget *owner, ConfigVariables &settings, const TipsOfTheDay &tips);

    // The number of the tip shown (0 before the first).
    int shownTip() const { return m_shown; }
    QString shownText() const;

    QPushButton *nextButton() const { return m_next; }
    QCheckBox *dontShowBox() const { return m_dontShow; }
    QPushButton *closeButton() const { return m_close; }

public slots:
    void DalejClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void showNextTip();

    ConfigVariables &m_settings;
    TipsOfTheDay m_tips;
    int m_shown = 0;
    bool m_closing = false;
    bool m_placed = false;
    QPlainTextEdit *m_memo = nullptr;
    QPushButton *m_next = nullptr;
    QCheckBox *m_dontShow = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace werdana
