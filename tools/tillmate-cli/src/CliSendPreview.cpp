/*
 * Turns a send preview into one OK/Cancel question: a header with the number of differences, each
 * change line, the write line and the closing question; only an OK answer confirms the send.
 */
#include "CliSendPreview.h"

#include "platform/Prompt.h"
#include "platform/StringTable.h"
#include "platform/Windows1252.h"
#include "transfer/SafeSendStrings.h"

namespace tm_cli {

bool CliSendPreview::ConfirmSend(const tm_transfer::SendPreview& preview) {
    using namespace tm_transfer;
    std::string text = tm_platform::FormatTableText(SafeSendString(kStrPreviewHeader),
                                                    static_cast<int>(preview.differences.size()));
    // The lines are UTF-8 and the prompt speaks the system's 8-bit text.
    for (const std::string& line : preview.Lines())
        text += "\n  " + tm_platform::Utf8ToWin1252(line);
    // The write line, when there is one, goes in as it is, without the UTF-8 conversion.
    if (!preview.writeLine.empty()) text += "\n" + preview.writeLine;
    text += "\n" + SafeSendString(kStrPreviewAsk);
    return tm_platform::ShowMessage(
               text, SafeSendString(kStrPreviewCaption), tm_platform::PromptIcon::Question,
               tm_platform::PromptButtons::OkCancel) == tm_platform::PromptAnswer::Ok;
}

}  // namespace tm_cli
