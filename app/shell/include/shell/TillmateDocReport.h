#pragma once
// The printed report of the program's document: the cover, then every table the document's
// nationality and version hold, with its records.

#include "shell/DocumentReport.h"

class CTillmateDoc;

namespace tm_shell {

ReportContent ReportOf(const CTillmateDoc& doc);

}  // namespace tm_shell
