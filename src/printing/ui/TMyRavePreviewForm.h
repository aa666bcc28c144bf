#pragma once

// The print preview window "Podgląd wydruku": the pages of a printout, or
// of a page file opened here, with a tool bar and menus to move between
// pages, zoom, save the printout (as a page file or through a renderer) and
// print it. The window sees keys before its controls; the key, field and
// zoom rules live in PreviewRules.

#include <QByteArray>
#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolBar;

namespace werdana {

class PreviewPageView;
class ReportDocument;
class TRvSystem;

class TMyRavePreviewForm : public QDialog
{
    Q_OBJECT

public:
    // system may not be null; it gives the settings, renderers and printer.
    explicit TMyRavePreviewForm(TRvSystem &system, QWidget *parent = nullptr);
    ~TMyRavePreviewForm() override;

    // Takes the generated output and the engine's preview settings (zoom,
    // margin, shadow).
    void setOutput(std::shared_ptr<const ReportDocument> document);
    // Opens a page file; false (with the user told) when it cannot be read.
    bool openFile(const QString &path);
    // Writes the output: the page file's bytes as they are, or through a
    // renderer (index into the engine's renderers, -1 for the page file).
    bool saveOutput(const QString &path, int renderer);
    // What "Z&apisz jako..." does with the name typed and the filter chosen
    // (0: the page file, n: renderer n - 1): a typed extension names the
    // format, the filter only when none is typed.
    bool saveAs(const QString &path, int filter);
    // Prints the output (setup window in preview mode first when allowed).
    bool printOutput();

    bool hasOutput() const;
    bool isClosed() const { return m_closed; }

    PreviewPageView *pageView() const { return m_view; }
    QLineEdit *pageField() const { return m_pageField; }
    QLineEdit *zoomField() const { return m_zoomField; }
    QLabel *pageCountLabel() const { return m_countLabel; }
    QAction *action(const QString &name) const;

signals:
    // After printing from the preview (the engine's after-preview-print event).
    void afterPrint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void buildActions();
    void buildBars(QToolBar *tools, QToolBar *zoomTools, QMenuBar *menus);
    void updateCommands();
    void pageChanged(int page, int count);
    void zoomChanged(double zoom);
    void commitPage();
    void commitZoom();
    void findPage();
    void openDialog();
    void saveDialog();
    bool handleKey(QObject *receiver, QKeyEvent *event);
    void selectFields();

    TRvSystem &m_system;
    PreviewPageView *m_view;
    QLineEdit *m_pageField;
    QLineEdit *m_zoomField;
    QLabel *m_countLabel;
    QMenu *m_popup;
    QList<QAction *> m_actions;
    QByteArray m_fileBytes; // the opened page file, copied as it is on saving
    bool m_closed = false;
    bool m_activated = false;
};

} // namespace werdana
