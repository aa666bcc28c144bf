#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace werdana {

// The model keeps texts as the Windows-1250 bytes of the files. These two
// functions are the only place where they meet Unicode: widgets, XML, logs
// and JSON convert through them.
QString FromWin1250(std::string_view bytes);
std::string ToWin1250(const QString &text);

} // namespace werdana
