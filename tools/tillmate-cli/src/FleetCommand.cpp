/*
 * Programs many registers from a fleet CSV: send, load or clock-set. Run reads the fleet file and
 * builds a FleetPlan, then checks every document and option before any register is touched.
 * RunPlan runs the plan on a worker thread while this thread redraws the live table every 200 ms
 * and turns Ctrl+C into a stop. A summary table and an optional JSON report follow.
 */
#include "FleetCommand.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "CliDocuments.h"
#include "CliFleetView.h"
#include "CliJob.h"
#include "DocumentText.h"
#include "Interrupt.h"
#include "SimPortSetup.h"
#include "document/DocumentRules.h"
#include "fleet/FleetFile.h"
#include "fleet/FleetRun.h"
#include "platform/Paths.h"

namespace tm_cli {

namespace {

namespace fs = std::filesystem;
// How often the live table is redrawn while the run goes on.
constexpr std::chrono::milliseconds kRedrawEvery{200};

}  // namespace

CLI::App* FleetCommand::Setup(CLI::App& parent) {
    CLI::App* command = parent.add_subcommand(
        "fleet", "Program many registers at once from a fleet file (CSV: name,port,document)");
    // Exactly one of send, load or clock-set must be given.
    command->require_subcommand(1);
    m_send = command->add_subcommand(
        "send", "Send each register its document, each the whole safe send: backup, preview, "
                "verification");
    m_load = command->add_subcommand("load", "Load each register's memory into DIR/NAME.kxn");
    m_clock = command->add_subcommand("clock-set",
                                      "Set each register's clock to this computer's time");
    // The three subcommands write into the same members; only one of them is parsed in a run, so
    // they never clash.
    for (CLI::App* sub : {m_send, m_load, m_clock}) {
        sub->add_option("FLEET", m_file,
                        "the fleet file: a CSV table with the columns name, port and document "
                        "(documents relative to the fleet file)")
            ->required();
        sub->add_option("--jobs", m_jobs, "how many registers talk at once (default: all)")
            ->check(CLI::PositiveNumber);
        sub->add_option("--report", m_report,
                        "write what became of each register to this JSON file");
        m_options.AddFast(*sub);
        m_options.AddNationality(
            *sub, "the nationality of the built-in SIM register and of rows without a document");
    }
    m_load->add_option("--output-dir", m_outputDir, "the folder of the loaded documents")
        ->required();
    // The safe-send flags exist only on send.
    m_safe.Add(*m_send);
    m_send->footer(
        "Without --yes every register's changes are shown and one question is asked for all of "
        "them; every other question of a register's job is answered by that one.");
    return command;
}

int FleetCommand::Run(CliSession& session) {
    std::string problems;
    const auto fleet = tm_fleet::ReadFleetFile(fs::path(m_file), &problems);
    if (!fleet) {
        session.Err() << problems << "\n";
        return session.Fail("nothing was done: the fleet file must be corrected first");
    }
    CliDocuments documents(session);
    const auto environment = documents.Environment();
    if (!environment) return kExitFailed;

    tm_fleet::FleetPlan plan;
    // The parsed subcommand decides the operation; anything that is neither send nor load is
    // clock-set.
    plan.operation = m_send->parsed()   ? tm_fleet::FleetOperation::Send
                     : m_load->parsed() ? tm_fleet::FleetOperation::Load
                                        : tm_fleet::FleetOperation::ClockSet;
    std::error_code ignored;
    plan.fleetFile = fs::absolute(fs::path(m_file), ignored);
    plan.registers = fleet->registers;
    plan.jobs = m_jobs;
    // Unless the policy is Yes, one question is asked for all registers.
    plan.askOnce = session.Policy() != AnswerPolicy::Yes;
    plan.fast = m_options.fast;
    plan.nationality = CanonicalNationality(m_options.nationality);
    plan.environment = *environment;

    // Every document is there before any register is touched.
    bool missing = false;
    for (const tm_fleet::FleetRegister& reg : plan.registers) {
        const fs::path document = tm_fleet::DocumentPath(plan.fleetFile, reg);
        if (document.empty() && plan.operation != tm_fleet::FleetOperation::Send) continue;
        if (document.empty()) {
            session.Err() << m_file << ": line " << reg.line << ": the register \"" << reg.name
                          << "\" has no document to send\n";
            missing = true;
        } else if (!fs::is_regular_file(document, ignored)) {
            session.Err() << m_file << ": line " << reg.line << ": the document "
                          << tm_platform::PathText(document) << " of \"" << reg.name
                          << "\" does not exist\n";
            missing = true;
        }
    }
    if (missing) return session.Fail("nothing was done: the fleet file must be corrected first");

    if (plan.operation == tm_fleet::FleetOperation::Send) {
        plan.safe = m_safe.Options(std::string());
        // The one question comes after every register's preview, which needs all registers running
        // at once. With fewer jobs than registers this is refused unless --yes is given.
        if (plan.askOnce && plan.Jobs() < static_cast<int>(plan.registers.size()))
            return session.UsageError(
                "--jobs below the number of registers needs --yes: the one question comes "
                "after every register's preview");
    }
    if (plan.operation == tm_fleet::FleetOperation::Load) {
        // Creation errors are ignored; is_directory then decides whether the folder is usable.
        plan.outputDir = fs::absolute(fs::path(m_outputDir), ignored);
        fs::create_directories(plan.outputDir, ignored);
        if (!fs::is_directory(plan.outputDir, ignored))
            return session.Fail("the folder " + m_outputDir + " cannot be made");
    }
    for (const tm_fleet::FleetRegister& reg : plan.registers)
        if (IsSimPort(reg.port)) {
            const auto* nationality = tm_document::FindNationality(plan.nationality);
            // An unknown nationality name falls back to the fixed code 10.
            RegisterCliSimPort(session, nationality ? nationality->code : 10);
        }
    return RunPlan(session, plan);
}

// The worker thread sets done under the lock and notifies. This thread waits in steps of
// kRedrawEvery and drops the lock while it redraws, so the worker is never blocked by drawing.
int FleetCommand::RunPlan(CliSession& session, tm_fleet::FleetPlan& plan) {
    CliFleetView view(session, plan);
    tm_fleet::FleetRun run(plan, view);
    InterruptGuard interrupt;
    run.SetStopSource([] { return InterruptGuard::Requested(); });

    std::vector<tm_fleet::FleetResult> results;
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    bool stopped = false;
    std::thread runner([&] {
        results = run.Run();
        std::lock_guard guard(lock);
        done = true;
        ended.notify_all();
    });
    // This thread draws the table and turns Ctrl+C into the stop of every register.
    {
        std::unique_lock guard(lock);
        // wait_for returns true as soon as done is set; a timeout returns false and runs one
        // redraw.
        while (!ended.wait_for(guard, kRedrawEvery, [&] { return done; })) {
            guard.unlock();
            // stopped makes sure RequestStop is called only once, however long Ctrl+C stays
            // requested.
            if (InterruptGuard::Requested() && !stopped) {
                run.RequestStop();  // also ends the wait at the one question
                stopped = true;
            }
            view.Redraw();
            guard.lock();
        }
    }
    // The worker is joined and live drawing ended before the summary, so the summary is not mixed
    // with redraws.
    runner.join();
    view.EndLive();

    session.Out() << CliFleetView::SummaryTable(results);
    // A report that cannot be written turns the status into a failure, even when every register
    // succeeded.
    int status = tm_fleet::AllSucceeded(results) ? kExitOk : kExitFailed;
    if (!m_report.empty()) {
        std::string error;
        if (!tm_fleet::WriteFleetReport(fs::path(m_report), results, &error))
            status = session.Fail("the report " + m_report + " was not written: " + error);
    }
    return status;
}

}  // namespace tm_cli
