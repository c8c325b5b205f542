/*
 * Gathers the texts of nine string tables into one list. Each table is paired with a context name,
 * and ReadableTexts turns it into SourceText entries that are appended in the order the tables are
 * listed.
 */
#include "transfer/PlainTexts.h"

#include "conv/ConvStrings.h"
#include "document/ClipboardStrings.h"
#include "document/DocumentStrings.h"
#include "logfl/LogFlStrings.h"
#include "platform/SerialStrings.h"
#include "pswfl/PswStrings.h"
#include "scomam/SComAmStrings.h"
#include "transfer/SafeSendStrings.h"
#include "transfer/TransferStrings.h"

namespace tm_transfer {

std::vector<tm_platform::SourceText> PlainSourceTexts() {
    const std::pair<const char*, const tm_platform::StringTable&> tables[] = {
        {"SerialStrings", tm_platform::SerialStrings()},
        {"LogFlStrings", vllogfl::LogFlStrings()},
        {"ConvStrings", vlconv::ConvStrings()},
        {"SComAmStrings", vlscomam::SComAmStrings()},
        {"PswStrings", pswfl::PswStrings()},
        {"DocStrings", tm_document::DocStrings()},
        {"ClipboardStrings", tm_document::ClipboardStrings()},
        {"TransferStrings", TransferStrings()},
        {"SafeSendStrings", SafeSendStrings()},
    };
    std::vector<tm_platform::SourceText> texts;
    // Within each table, entries keep the order ReadableTexts yields them, and each one is moved
    // into the list rather than copied.
    for (const auto& [context, table] : tables)
        for (tm_platform::SourceText& text : tm_platform::ReadableTexts(context, table))
            texts.push_back(std::move(text));
    return texts;
}

}  // namespace tm_transfer
