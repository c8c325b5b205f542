#pragma once
// The port chooser (dialog 2142): the system's serial ports, then the built-in simulated
// register "SIM"; the given port is selected at once where it is listed, else the first entry.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace tm_dialog {

struct PortEntry {
    std::string name;         // what the port is opened by ("/dev/ttyUSB0", "COM1", "SIM")
    std::string description;  // what the system says of it ("FT232R USB UART"), may be empty
    bool simulated = false;   // a simulated register ("SIM"), listed after the system's ports
};

// The ports in the order the system reports them; nullopt when the enumeration failed.
using PortLister = std::function<std::optional<std::vector<PortEntry>>()>;

// The platform's ports: the system's serial ports, then the registered simulated ones.
std::optional<std::vector<PortEntry>> PlatformPorts();

// The lister that new choosers use when given none (PlatformPorts unless replaced; an empty
// function puts it back).
void SetDefaultPortLister(PortLister lister);
PortLister DefaultPortLister();

// Which of the system's reported names the chooser lists, and how it spells them.
// Windows-style names lose their ':'; "COMn" names are listed in upper case, "LPTn" names
// (and the system's parallel printer devices) only with withPrinterPorts; the system's other
// devices ("/dev/ttyUSB0") are listed as reported; anything else is no port.
std::optional<std::string> ListedPortName(const std::string& reported, bool withPrinterPorts);

}  // namespace tm_dialog

class CDiaologSelectComPort : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 2142 };

    CDiaologSelectComPort(QWidget* parent, std::string port, int withPrinterPorts,
                          tm_dialog::PortLister lister = {});

    // The selected port, whether the dialog was closed with OK or Cancel.
    std::string GetComPort() const { return m_strComPort; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FillList();
    void OnSelChange();

    std::string m_strComPort;  // edit 10002
    int m_bWithPrinterPorts;
    tm_dialog::PortLister m_lister;
    QListWidget* m_list;
    QLineEdit* m_edit;
    bool m_bFilled = false;
};
