// The transfer layer's view of the register: a reply script (see ReplyScript.h) plays the
// register on a simulated port while the release is read, the index and image are loaded, an
// image is sent and the clock is read. The manual clock makes every wait cost nothing.

#include <cstdint>
#include <memory>
#include <span>

#include "FuzzSupport.h"
#include "ReplyScript.h"
#include "TransferSession.h"
#include "document/TillmateDocData.h"
#include "platform/SerialDevice.h"

namespace {
constexpr const char* kPort = "FUZZREG";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tm_fuzz::Install::Get(false);
    tm_fuzz::InputClock clock;
    if (size == 0) return 0;
    const tm_fuzz::SessionPlan plan = tm_fuzz::PlanOfFlags(data[0]);
    const std::span<const std::uint8_t> chunks(data + 1, size - 1);
    auto cursor = std::make_shared<tm_fuzz::ScriptCursor>(chunks);
    tm_platform::RegisterSimulatedPort(
        kPort, [cursor] { return std::make_shared<tm_fuzz::ScriptedRegisterPeer>(cursor); });

    CTillmateDocData doc;
    tm_fuzz::PrepareForLoad(doc, plan.nationality);
    tm_fuzz::RunTransferSession(plan, kPort, doc);
    tm_platform::UnregisterSimulatedPort(kPort);
    return 0;
}
