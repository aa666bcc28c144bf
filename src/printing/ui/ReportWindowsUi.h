#pragma once

// The engine's four-step window protocol answered with the program's own
// windows: the setup window before a job, the status window while pages are
// made and printed, and the preview of the result (modal by default; a
// non-modal preview is waited for with the window messages flowing).

#include "printing/ReportWindows.h"
#include "printing/ui/TProgressForm.h"

#include <QPointer>

class QWidget;

namespace werdana {


class ReportWindowsUi : public ReportWindows
{
public:
    // parent: the window the engine's windows belong to (may be null).
    explicit ReportWindowsUi(QWidget *parent = nullptr) : m_parent(parent) {}
    ~ReportWindowsUi() override;

    void setParent(QWidget *parent) { m_parent = parent; }

    bool setup(TRvSystem &system) override;
    void statusBegin(TRvSystem &system) override;
    void statusText(const QString &text) override;
    // Shown in the status window, and once more when it closes, since the
    // window goes as soon as the job is done.
    void statusWarnings(const QStringList &texts) override;
    void statusEnd() override;
    void preview(TRvSystem &system, std::shared_ptr<ReportDocument> document) override;

    TProgressForm *statusWindow() const { return m_status; }

private:
    QWidget *m_parent;
    QPointer<TProgressForm> m_status;
    QStringList m_warnings;
};

} // namespace werdana
