#pragma once
// View > Language: the system's language or one the program speaks, kept as a setting and
// applied at the next start.

class QMenu;

namespace tm_shell {

// Adds the Language submenu to the given View menu.
void AddLanguageMenu(QMenu* view);

}  // namespace tm_shell
