#pragma once
// CPrintersKx400: one Kx400 register on one serial port. Adds to the port object what every
// conversation with the register needs: CTS synchronisation with the model check, the
// 38400-baud switches, the firmware release query and the register's clock.

#include <string>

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

    // The 4-character firmware release, or "ERROR".
    std::string GetReleaseSwKx400();
    // The register's clock as "%d-%m-%y %H:%M", or "ERROR".
    std::string GetRealTimeClockData();
    // Sets the register's clock to the PC's local time; 1 or 0.
    int SetRealTimeClockData(int show);

    int Get_m_nCodNazionalita() const { return m_nCodNazionalita; }
    // The last synchronisation failed (and said so): an "ERROR" that followed it needs no
    // message of its own.
    bool SyncFailed() const { return m_bSyncFailed; }

  private:
    static bool IsWrongNationality(int reportedModel, int nationality);
    void ShowError(int textId);

    int m_nCodNazionalita = 0;
    bool m_bSyncFailed = false;
};
