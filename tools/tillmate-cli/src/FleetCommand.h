#pragma once
// fleet send|load|clock-set FLEET.csv: many registers at once, one job each in parallel
// (--jobs N, default all), the one question for all, a summary table at the end and, with
// --report FILE.json, the report of every register.

#include "SafeSendFlags.h"
#include "TransferOptions.h"
#include "cli/Command.h"
#include "fleet/FleetPlan.h"

namespace tm_cli {

class FleetCommand : public Command {
  public:
    CLI::App* Setup(CLI::App& parent) override;
    int Run(CliSession& session) override;

  private:
    int RunPlan(CliSession& session, tm_fleet::FleetPlan& plan);

    CLI::App* m_send = nullptr;
    CLI::App* m_load = nullptr;
    CLI::App* m_clock = nullptr;
    std::string m_file;
    int m_jobs = 0;
    std::string m_report;
    std::string m_outputDir;
    TransferOptions m_options;
    SafeSendFlags m_safe;
};

}  // namespace tm_cli
