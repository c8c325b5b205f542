#pragma once
// CPrintersKx400: one Kx400 register on one serial port. Adds to the port object what every
// conversation with the register needs: CTS synchronisation with the model check, the
// 38400-baud switches, the firmware release query and the register's clock.

#include <string>

#include "platform/Prompt.h"
#include "scomam/VsComAm.h"

class CPrintersKx400 : public VsComAm {
  public:
    // Error word values of SyncCtsLine besides the port's line codes (10 and 13).
    static constexpr unsigned long kSyncOk = 0;
    static constexpr unsigned long kSyncModelError = 1010;

    // The model codes the register reports for the two nationality groups.
    static constexpr int kModelGroupA = 12;  // nationalities 10, 20, 30
    static constexpr int kModelGroupB = 32;  // nationalities 40, 50, 60

    // How long and how often the synchronisation insists.
    static constexpr int kMaxCtsLowCount = 100;
    static constexpr int kMaxModelAttempts = 15;
    static constexpr int kCtsRetryMs = 10;

    static constexpr unsigned long kBaud9600 = 9600;
    static constexpr unsigned long kBaud38400 = 38400;
    static constexpr int kRegisterSwitchPauseMs = 30;
    static constexpr int kPc38400PauseMs = 100;
    static constexpr int kPc9600PauseMs = 30;

    static constexpr int kReleaseLength = 4;
    static constexpr int kClockDigits = 10;
    static constexpr const char* kError = "ERROR";

    CPrintersKx400();
    ~CPrintersKx400() override;

    // How long a look for the register at one speed waits for it to be ready (CTS high):
    // a register busy just after a speed switch or a bank takes a while.
    static constexpr int kSpeedLookCtsMs = 5000;
    // How far a clock read back may stand from the time that was set.
    static constexpr int kClockToleranceMinutes = 1;

    // Opens the port (VsComAm::InitThisObject with the first five) and keeps the nationality.
    int InitPrinterKx400(tm_platform::PromptOwner owner, const std::string& portName,
                         unsigned int flowControl, const std::string& logFileName,
                         CLoadCfgPrnFile* cfgFile, int nationality);

    // 0 when the register is ready and of the configured model; non-zero after its message.
    int SyncCtsLine(unsigned long* error, int show);
    // 1 when the register's model equals the configuration file's "GSImodel".
    int CheckModelPrinter(int show, int* reportedModel);

    // The register first (synchronised, then the command), the PC second; back to 9600.
    int SetKxTo400At38400();
    int SetPcTo38400();
    int SetPcTo9600();

    // Whether the register answers "Cmodel" with the configured model at the PC port's
    // present speed, waiting up to ctsWaitMs for it to be ready. Shows nothing.
    bool AnswersAtPcSpeed(int ctsWaitMs = kSpeedLookCtsMs);
    // The speed at which the register answers: the PC port's present speed first, then the
    // other of 9600 and 38400. The PC port is left at the speed that answered; 0 (the port
    // back where it was) when neither did. Shows nothing; logs only what was confirmed.
    unsigned long FindRegisterSpeed();

    // Both ends to 38400 baud, each speed confirmed by the register's answer before it is
    // believed: the register is looked for at both speeds first, switched when it answers at
    // 9600, and looked for again after the switch.
    enum class SpeedSwitch {
        Both38400,    // the register answered at 38400 with the PC there
        Both9600,     // it answered at 9600 and did not take the switch: both stay there
        PcFailed,     // the register switched; the PC port could not follow
        Unreachable,  // it answered at neither speed (told), or a stop or a lost line ended it
    };
    SpeedSwitch MoveTo38400();

    // The 4-character firmware release, or "ERROR".
    std::string GetReleaseSwKx400();
    // The register's clock as "%d-%m-%y %H:%M", or "ERROR".
    std::string GetRealTimeClockData();
    // Sets the register's clock to the PC's local time and reads it back; 1 only when the
    // clock read back stands within a minute of the time set (show: the confirmation box
    // names it). Otherwise 0 after a message.
    int SetRealTimeClockData(int show);
    // The clock as the register gave it back after the last setting ("ERROR" when it did not).
    const std::string& ClockReadBack() const { return m_strClockReadBack; }

    // ---- Failures that need no more words.
    // What a port that vanishes means to the job that runs (shown with the port's own
    // sentence the first time the line is found lost).
    void SetLineLostMeaning(std::string text) { m_strLineLostMeaning = std::move(text); }
    // After a failed exchange: whether the port went away (unplugged, hung up). The user is
    // told once per open port.
    bool LineLost();
    // The last operation of this class failed and the user knows it: it said so, the line
    // was found lost, or the user asked to stop.
    bool FailureTold() const { return m_bFailureTold; }
    // The port's own sentence on the last failed call, or empty.
    std::string SystemErrorText() const;

    int Get_m_nCodNazionalita() const { return m_nCodNazionalita; }

    // While one lives, the synchronisation's boxes only go to the log (a look for the
    // register whose failure is expected and handled by the caller).
    class Quiet {
      public:
        explicit Quiet(CPrintersKx400& printer) : m_printer(printer), m_was(printer.m_bQuiet) {
            printer.m_bQuiet = true;
        }
        ~Quiet() { m_printer.m_bQuiet = m_was; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

      private:
        CPrintersKx400& m_printer;
        bool m_was;
    };

  private:
    static bool IsWrongNationality(int reportedModel, int nationality);
    void ShowError(int textId);
    void ShowText(const std::string& text, unsigned captionId,
                  tm_platform::PromptIcon icon = tm_platform::PromptIcon::Error);
    // Ends a failed synchronisation: told (a box, or a lost line, or a stop).
    int SyncFailure(int textId);
    bool ClockCloseTo(const std::string& clock, const std::tm& set) const;

    int m_nCodNazionalita = 0;
    bool m_bQuiet = false;
    bool m_bFailureTold = false;
    bool m_bLineLost = false;
    std::string m_strLineLostMeaning;
    std::string m_strClockReadBack = kError;
};
