#pragma once
// The work of one register of a fleet: its document, its port and the whole job of the
// operation, start to end, on the calling thread. What it needs of the fleet around it is
// RegisterWorkUi; the run knows nothing else of it.

#include "fleet/FleetPlan.h"
#include "fleet/FleetReport.h"

namespace tm_fleet {

class RegisterWorkUi {
  public:
    virtual ~RegisterWorkUi() = default;
    virtual void Stage(const std::string& stage, int percent) = 0;
    virtual bool StopRequested() = 0;
    // The register's send is ready to write: its preview. Blocks until the one question is
    // answered; true to send.
    virtual bool ConfirmPreview(FleetPreview preview) = 0;
};

// Runs the plan's operation on register index; never throws.
FleetResult RunRegisterWork(const FleetPlan& plan, int index, RegisterWorkUi& ui);

}  // namespace tm_fleet
