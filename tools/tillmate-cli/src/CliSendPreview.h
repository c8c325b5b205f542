#pragma once
// The preview of a send on the command line: the changes, one line each, in the question
// whether to send them (answered like every question: the terminal, --yes or --no).

#include "transfer/SendPreview.h"

namespace tm_cli {

class CliSendPreview : public tm_transfer::SendPreviewUi {
  public:
    bool ConfirmSend(const tm_transfer::SendPreview& preview) override;
};

}  // namespace tm_cli
