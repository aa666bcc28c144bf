#pragma once

// The windows a print job asks for (setup, status, preview), answered by the
// window layer; an engine without them (the command-line tool, tests) runs
// its jobs straight to the destination it was given.

#include <QString>
#include <QStringList>

#include <memory>

namespace werdana {

class ReportDocument;
class TRvSystem;

class ReportWindows
{
public:
    virtual ~ReportWindows() = default;
    // Shows the setup window in job mode; false when it was cancelled.
    virtual bool setup(TRvSystem &system) = 0;
    virtual void statusBegin(TRvSystem &system) = 0;
    virtual void statusText(const QString &text) = 0;
    // Texts that did not fit where the report put them, once the pages are
    // made (the status window shows them).
    virtual void statusWarnings(const QStringList &texts) { Q_UNUSED(texts) }
    virtual void statusEnd() = 0;
    // Shows the generated pages (modal unless the engine says otherwise).
    virtual void preview(TRvSystem &system, std::shared_ptr<ReportDocument> document) = 0;
};

} // namespace werdana
