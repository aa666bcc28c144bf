#pragma once

#include <QDialog>

class QTextBrowser;

namespace werdana {

// A window of our own that shows the HTML help shipped beside the program,
// with back and forward through the links followed.
class THelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit THelpWindow(const QString &title, QWidget *parent = nullptr);

    // Shows the page; false (and nothing shown) when the file cannot be read.
    bool showFile(const QString &path);

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser = nullptr;
};

} // namespace werdana
