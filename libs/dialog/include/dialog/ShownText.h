#pragma once
// The texts of the plain layers' tables as the user reads them: through the translators the
// program's language installs, or as they stand where there is none.

#include <QString>
#include <string>

#include "platform/ShownTexts.h"

namespace tm_dialog {

// Installs the translators of Windows-1252 texts and of UTF-8 texts (nullptr for none). They
// must outlive their installation.
void SetShownTextTranslators(const tm_platform::ShownTextTranslator* sysTexts,
                             const tm_platform::ShownTextTranslator* utf8Texts);

// A Windows-1252 text of the tables, as shown.
QString ShownText(const std::string& text);
// A UTF-8 text of the tables (the tables layer and the fleet speak UTF-8), as shown.
QString ShownUtf8Text(const std::string& text);

}  // namespace tm_dialog
