#pragma once
// RegisterSession: one conversation with one register on one port, as every front end holds
// it. It opens the port with the document's configuration, does the work (load, safe send,
// restore, clock, firmware upgrade; the 38400 switch and its fallback where the work asks for
// it), returns the PC port to 9600 and closes it on every path. It is given all it needs
// before it starts (SessionInputs), owns its port object, tells its progress through a
// TransferContext and asks its questions through a SessionUi.
//
// A session is used by one thread at a time; its context and its ui are called on that
// thread. Sessions share nothing that changes: several run side by side in one process, each
// on its own thread, provided each has its own log file. Every box a session shows, the port
// object's included, goes through its context's Ask.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Prompt.h"
#include "transfer/PrintersKx400.h"
#include "transfer/SafeSend.h"
#include "transfer/SendPreview.h"
#include "transfer/TransferContext.h"

class CLoadCfgPrnFile;
class CLogFile;
class CTillmateDoc;

namespace tm_transfer {

// Everything a session is given before it starts. Pointers are not owned and must outlive
// the session.
struct SessionInputs {
    // A device ("/dev/ttyUSB0"), the built-in "SIM" or a network address
    // ("rfc2217://host:port").
    std::string port;
    // The document a load fills and a send writes; its configuration and nationality are the
    // ones the port speaks with. Needed by every operation but WithOpenPort.
    CTillmateDoc* document = nullptr;
    // The device configuration and the nationality the port speaks with, when there is no
    // document or another is wanted: null / 0 take the document's.
    CLoadCfgPrnFile* configuration = nullptr;
    int nationality = 0;
    // The log file the port object writes; it is created anew when the port opens. Empty:
    // the port object's default. Sessions that run at once need one each.
    std::string logFile;
    // The application log (the upgrade's own boxes and its file readers' messages); may be
    // null.
    CLogFile* log = nullptr;
    // The window the session's boxes belong to.
    tm_platform::PromptOwner owner = nullptr;

    // Load: the document keeps its own data over the register's (the "Overlapped data
    // option"), unless the ui asks the user.
    bool keep = false;
    // Send and restore: the backup, the preview and the verification. The port for the
    // backup's name is the session's.
    SafeSendOptions safeSend;
    // Restore: the document whose image is written back (a backup); null: the document.
    // The conversation still uses the document's configuration.
    CTillmateDoc* restoreDocument = nullptr;
    // Upgrade: the upgrade file, unless the ui asks for it.
    std::string upgradeFile;
    // Clock set: the box that names the clock the register took.
    bool confirmClock = true;
};

// The questions a session asks and the moments it tells, besides its context. Called on the
// session's thread; a front end whose dialogs live on another thread forwards them there.
// Every default is what a front end without dialogs does.
class SessionUi : public SendPreviewUi {
  public:
    // The port to open, offered the session's; empty: the user cancelled and the operation
    // ends before anything reaches a port.
    virtual std::string ChoosePort(const std::string& offered) { return offered; }
    // The reminder to make the register ready, before the port opens.
    virtual void RemindInitDevice() {}
    // The front end is going away: the operation ends before the port opens.
    virtual bool Abandoned() { return false; }
    // The port could not be opened (the user was told).
    virtual void PortOpenFailed() {}
    // The port opened, changed speed or closed: the console shows it anew.
    virtual void PortStateChanged() {}
    // The conversation is about to end (before the pause and the return to 9600).
    virtual void ClosingPort() {}

    // Load, after the index came: whether the document keeps its own data over the register's.
    virtual bool KeepDocumentData(bool given) { return given; }
    // Runs work where the document's views live (the records of a load are taken there);
    // its result.
    virtual bool WithDocument(const std::function<bool()>& work) { return work(); }

    // Upgrade: the upgrade file, offered the given one in file; false: the user cancelled.
    virtual bool ChooseUpgradeFile(std::string& file) { return !file.empty(); }

    // The register's clock as it was read ("ERROR" when it was not).
    virtual void ClockRead(const std::string& /*clock*/) {}
};

// How the last send or restore of a session went.
struct SendOutcome {
    // The port opened and the register's release suited the document: the safe send ran.
    bool started = false;
    // Whether a block was written, the whole image was accepted, the register already held it.
    bool wrote = false;
    bool sent = false;
    bool nothingDiffered = false;
    // The blocks the send was to write and those the register accepted.
    std::vector<int> blocks;
    std::vector<int> written;
    // The backup made before writing (empty without one).
    std::filesystem::path backupPath;
};

class RegisterSession {
  public:
    // Hardware flow control, as every conversation opens the port.
    static constexpr unsigned int kHardwareFlow = 1;
    // The pause before the port goes back to 9600 and closes.
    static constexpr int kEndPauseMs = 200;
    static constexpr const char* kPortNotInit = "Comunication port not init.";

    // context and ui are not owned and must outlive the session.
    RegisterSession(SessionInputs inputs, TransferContext& context, SessionUi& ui);
    ~RegisterSession();
    RegisterSession(const RegisterSession&) = delete;
    RegisterSession& operator=(const RegisterSession&) = delete;

    // ---- The operations: each opens the port, works and closes it. 1 when it did what it
    // was for, 0 after the messages.
    // The register's memory into the document (which changes only when everything came and
    // converted). The port is closed before the records are taken.
    int Load();
    // The document to the register: the release check, then the safe send.
    int Send();
    // The restore document's image (or the document's) to the register, as it is.
    int Restore();
    // The register's clock (ClockText); with the 38400 option at 38400.
    int GetClock();
    // The register's clock to this computer's time, read back (ClockText).
    int SetClock();
    // The firmware from the upgrade file. 1 also when the user declined (UpgradeDeclined).
    int Upgrade();

    // The conversation around work of the caller's own: open, work, close. 0 without work
    // when the port did not open; else work's result.
    int WithOpenPort(const std::function<int(CPrintersKx400&)>& work);

    // ---- The steps of a conversation, for front ends that hold it themselves.
    // Asks the port (SessionUi::ChoosePort), reminds, opens; 1 or 0 (told).
    int OpenPort();
    // Pauses, returns the PC port to 9600 and closes it; safe to call when it is closed.
    void ClosePort();
    // Both ends to 38400 baud; 1 when both talk at one speed.
    int SwitchTo38400();

    // ---- What the session found.
    // The port the last OpenPort chose (the input's until then).
    const std::string& Port() const { return m_strPort; }
    const std::string& ClockText() const { return m_strClock; }
    const SendOutcome& LastSend() const { return m_send; }
    bool UpgradeDeclined() const { return m_bUpgradeDeclined; }
    // Whether the last operation got to its work: the port opened and, for the clock, both
    // ends talk at the chosen speed. When not, the user was told why (or cancelled).
    bool Reached() const { return m_bReached; }

    CPrintersKx400& Printer() { return *m_pComAm; }
    TransferContext& Context() { return m_context; }
    const SessionInputs& Inputs() const { return m_inputs; }

  private:
    class SessionPrompt;

    int SendImage(CTillmateDoc& sent, SafeSendOptions options);
    int EndLoad();
    int NoDocument();
    CLoadCfgPrnFile* Configuration() const;
    int Nationality() const;

    SessionInputs m_inputs;
    TransferContext& m_context;
    SessionUi& m_ui;
    std::unique_ptr<CPrintersKx400> m_pComAm;
    std::unique_ptr<SessionPrompt> m_pPrompt;
    std::string m_strPort;
    std::string m_strClock = CPrintersKx400::kError;
    SendOutcome m_send;
    bool m_bUpgradeDeclined = false;
    bool m_bReached = false;
};

}  // namespace tm_transfer
