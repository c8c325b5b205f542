/*
 * Moves the serial line to 38400 baud for a transfer and brings the PC side back to 9600, telling
 * the context about each port change so the shown port text follows.
 */
#include "transfer/LineSpeed.h"

#include "transfer/PrintersKx400.h"
#include "transfer/TransferStrings.h"

namespace tm_transfer {

// Returns 1 when both ends agree on a speed, whichever it is, and 0 otherwise. An unreachable
// register ends silently, while a PC port that failed to switch is reported with both rates and
// logged.
int SwitchTo38400(CPrintersKx400& printer, TransferContext& context) {
    switch (printer.MoveTo38400()) {
        case CPrintersKx400::SpeedSwitch::Both38400:
            context.Log("[CTillmateView::SwitchTo38400()] The Kx400 answers at 38400 baud");
            context.PortTextChanged(printer.Get_m_strSerConfig());
            return 1;
        case CPrintersKx400::SpeedSwitch::Both9600:
            // A register that did not switch leaves both ends at 9600: the job goes on there.
            context.Log("[CTillmateView::SwitchTo38400()] The Kx400 answers at 9600 baud");
            context.PortTextChanged(printer.Get_m_strSerConfig());
            return 1;
        case CPrintersKx400::SpeedSwitch::Unreachable:
            return 0;
        case CPrintersKx400::SpeedSwitch::PcFailed:
            break;
    }
    const std::string text = tm_platform::FormatTableText(
        TransferString(kStrBaudMismatch), static_cast<int>(CPrintersKx400::kBaud38400),
        static_cast<int>(CPrintersKx400::kBaud9600));
    tm_platform::PromptRequest request;
    request.owner = context.Owner();
    request.caption = TransferString(kStrTillmateCaption);
    request.text = text;
    request.icon = tm_platform::PromptIcon::Error;
    context.Ask(request);
    context.Log(text);
    return 0;
}

// Returns 0 with no message when the PC port cannot return to 9600, leaving the prompt to the
// caller.
int ReturnPcTo9600(CPrintersKx400& printer, TransferContext& context) {
    if (!printer.SetPcTo9600()) return 0;
    context.PortTextChanged(printer.Get_m_strSerConfig());
    return 1;
}

}  // namespace tm_transfer
