#pragma once

namespace werdana {

// Makes ShowMessage show a real message box (with Polish buttons, owned by
// the active window) and WaitCursor show the wait cursor.
void InstallWidgetHooks();

} // namespace werdana
