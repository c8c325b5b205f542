#pragma once
// The port chooser (dialog 2142): the system's serial ports, then the built-in simulated
// register "SIM", then the network addresses used lately; the given port is selected at once
// where it is listed, else the first entry. A port that no list shows (a pseudo-terminal of
// kx400-sim, "/dev/pts/4") can be typed, and "Network port..." asks for a serial server's
// address; OK refuses a typed network address that is not sound, with the reason.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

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

    // The network addresses used lately, most recent first: listed after the simulated
    // register and offered by "Network port...". After OK on a network address it comes first.
    void SetRecentNetworkPorts(const QStringList& recent) { m_recentNetwork = recent; }
    QStringList RecentNetworkPorts() const { return m_recentNetwork; }

  public slots:
    // OK: a typed network address must be sound, and some port must be chosen; else the user
    // is told why and the dialog stays.
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FillList();
    void OnSelChange();
    void OnTyped(const QString& text);
    void AskNetworkPort();

    std::string m_strComPort;  // edit 10002
    int m_bWithPrinterPorts;
    tm_dialog::PortLister m_lister;
    QListWidget* m_list;
    QLineEdit* m_edit;
    QPushButton* m_pNetwork;
    QStringList m_recentNetwork;
    bool m_bFilled = false;
};
