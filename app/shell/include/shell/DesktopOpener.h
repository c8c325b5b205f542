#pragma once
// The shell's "open" verb: a file opened by the program the desktop has for its kind.

#include <QUrl>

namespace tm_shell {

// Opens url with the desktop's program for it; false when none can. On a desktop of the
// freedesktop kind the launcher starts even with no program for the kind (it fails later,
// unseen), so a local file whose kind has no program set up (xdg-mime) is refused here, unless
// $BROWSER names one.
bool OpenWithDesktop(const QUrl& url);

}  // namespace tm_shell
