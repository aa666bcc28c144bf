/*
 * Turns a caught exception into a logged failure result.
 */
#include "interchange/InterchangeResult.h"

#include "core/Errors.h"
#include "core/Support.h"

namespace werdana {

InterchangeResult LoggedFailure(int count, const std::exception &error, const QString &caption, const QString &text)
{
    // Only WerdanaError supplies its class name; any other exception is logged as "caption:
    // Exception: what()".
    const auto *own = dynamic_cast<const WerdanaError *>(&error);
    const QString className = own ? QString::fromLatin1(own->className()) : QStringLiteral("Exception");
    const QString detail = caption + QStringLiteral(": ") + className + QStringLiteral(": ") + QString::fromUtf8(error.what());
    Log(LogLevel::Error, detail);
    return InterchangeResult::Failure(count, text, caption, detail);
}

} // namespace werdana
