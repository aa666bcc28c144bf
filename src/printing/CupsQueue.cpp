/*
 * Asks the CUPS library, loaded at run time through QLibrary, whether a named queue currently
 * rejects jobs. Cups::library resolves the three needed functions once, on first use. CupsRefusal
 * then looks the destination up, reads its accepting flag and state reasons, and frees the
 * destination before returning.
 */
#include "printing/CupsQueue.h"

#include <QLibrary>

#include <cups/cups.h>

#include <cstring>

namespace werdana {

namespace {

// The CUPS library, loaded when a job is printed, as Qt's own CUPS support
// loads it: linked into the program, it would be loaded with everything it
// needs at every start.
struct Cups
{
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;

    static const Cups &library()
    {
        // A function-local static: the library is loaded and resolved on the first call only, and
        // later calls get the same pointers. QLibrary does not unload on destruction, so the
        // pointers stay valid after the local object goes out of scope.
        static const Cups cups = [] {
            Cups c;
            QLibrary library(QStringLiteral("cups"), 2);
            if (library.load()) {
                c.getNamedDest = reinterpret_cast<decltype(&cupsGetNamedDest)>(library.resolve("cupsGetNamedDest"));
                c.getOption = reinterpret_cast<decltype(&cupsGetOption)>(library.resolve("cupsGetOption"));
                c.freeDests = reinterpret_cast<decltype(&cupsFreeDests)>(library.resolve("cupsFreeDests"));
            }
            return c;
        }();
        return cups;
    }
    // All three functions are needed; when any symbol is missing, CupsRefusal reports nothing.
    bool loaded() const { return getNamedDest && getOption && freeDests; }
};

} // namespace

QString CupsRefusal(const QString &printerName)
{
    const Cups &cups = Cups::library();
    if (!cups.loaded() || printerName.isEmpty())
        return QString();
    // No CUPS connection is passed, so the default server is asked.
    cups_dest_t *dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return QString();
    QString refusal;
    const char *accepting = cups.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // Only the exact value "false" counts as refusing; a missing option or any other value leaves
    // the refusal empty.
    if (accepting && std::strcmp(accepting, "false") == 0) {
        const char *reasons = cups.getOption("printer-state-reasons", dest->num_options, dest->options);
        refusal = QStringLiteral("CUPS queue %1 is not accepting jobs (%2)")
                      .arg(printerName, QString::fromUtf8(reasons ? reasons : "no reason given"));
    }
    // Frees the single destination that cupsGetNamedDest returned, whether or not a refusal was
    // found.
    cups.freeDests(1, dest);
    return refusal;
}

} // namespace werdana
