/*
 * Registers a non-persisting simulated register of the document's nationality on a fixed port
 * backed by the scratch installation, runs one default transfer session against it with a standing
 * clock, unregisters the port and stops the run unless the load succeeded.
 */
#include "SimulatedLoad.h"

#include "FuzzSupport.h"
#include "TransferSession.h"
#include "document/TillmateDoc.h"
#include "sim/SimPort.h"

namespace tm_fuzz {

void LoadFromSimulator(CTillmateDoc& doc) {
    constexpr const char* kPort = "FUZZSIM";
    tm_sim::SimPortOptions options;
    options.installDir = Install::Get(false).Root() / "app";
    options.persist = false;
    tm_sim::RegisterSimPort(doc.m_nCodNazionalita, options, kPort);
    InputClock clock;
    SessionPlan plan;
    plan.nationality = doc.m_nCodNazionalita;
    const SessionResult result = RunTransferSession(plan, kPort, doc.Data());
    tm_sim::UnregisterSimPort(kPort);
    if (!result.loaded) Fail("a load from the simulated register failed");
}

}  // namespace tm_fuzz
