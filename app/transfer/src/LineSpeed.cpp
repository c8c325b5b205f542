#include "transfer/LineSpeed.h"

#include "transfer/PrintersKx400.h"
#include "transfer/TransferStrings.h"

namespace tm_transfer {

namespace {

std::string MismatchText() {
    return tm_platform::FormatTableText(TransferString(kStrBaudMismatch),
                                        static_cast<int>(CPrintersKx400::kBaud38400),
                                        static_cast<int>(CPrintersKx400::kBaud9600));
}

}  // namespace

LineSpeed TrySwitchTo38400(CPrintersKx400& printer, TransferContext& context) {
    if (!printer.SetKxTo400At38400()) return LineSpeed::At9600;
    if (printer.SetPcTo38400()) {
        context.PortTextChanged(printer.Get_m_strSerConfig());
        return LineSpeed::At38400;
    }
    context.Log(MismatchText());
    return LineSpeed::Mismatch;
}

int SwitchTo38400(CPrintersKx400& printer, TransferContext& context) {
    // A register that did not switch leaves both ends at 9600: the job goes on at 9600.
    if (!printer.SetKxTo400At38400()) return 1;
    if (printer.SetPcTo38400()) {
        context.PortTextChanged(printer.Get_m_strSerConfig());
        return 1;
    }
    const std::string text = MismatchText();
    tm_platform::PromptRequest request;
    request.owner = context.Owner();
    request.caption = TransferString(kStrTillmateCaption);
    request.text = text;
    request.icon = tm_platform::PromptIcon::Error;
    context.Ask(request);
    context.Log(text);
    return 0;
}

int ReturnPcTo9600(CPrintersKx400& printer, TransferContext& context) {
    if (!printer.SetPcTo9600()) return 0;
    context.PortTextChanged(printer.Get_m_strSerConfig());
    return 1;
}

}  // namespace tm_transfer
