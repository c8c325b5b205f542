/*
 * Lets the user choose the port to talk through. On first show a port lister fills a list; an
 * editable line holds the choice, and a button asks for a network address. The lister is the
 * caller's, else a process-wide default, else the platform's serial ports. ListedPortName decides
 * which reported names appear and how they are spelled. OnSelChange and OnTyped keep the list, the
 * line and m_strComPort in step. accept takes the line's trimmed text, checks it, and remembers
 * network addresses in m_recentNetwork.
 */
#include "dialog/DiaologSelectComPort.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <mutex>

#include "dialog/DialogButtons.h"
#include "dialog/DialogNetworkPort.h"
#include "dialog/DialogStrings.h"
#include "dialog/DialogUnits.h"
#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "platform/NetworkPort.h"
#include "platform/Prompt.h"
#include "platform/SerialPorts.h"

using tm_dialog::FromSys;
using tm_dialog::IdName;

namespace tm_dialog {

namespace {

// Guards g_defaultLister, so setting and copying it can happen on different threads.
std::mutex g_listerLock;
// Empty until SetDefaultPortLister sets it; empty means the platform list is used.
PortLister g_defaultLister;

// Casting to unsigned char keeps std::toupper defined for bytes above 127.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// rfind from position 0 can only match at the start, so this is a prefix test.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

// An empty lister restores the platform default. Dialogs built earlier keep the lister they
// copied.
void SetDefaultPortLister(PortLister lister) {
    std::lock_guard guard(g_listerLock);
    g_defaultLister = std::move(lister);
}

PortLister DefaultPortLister() {
    std::lock_guard guard(g_listerLock);
    // Returns a copy, taken under the lock.
    return g_defaultLister ? g_defaultLister : PortLister(&PlatformPorts);
}

// Always returns a list, possibly empty. Only other listers can return nullopt, which FillList
// answers with a warning.
std::optional<std::vector<PortEntry>> PlatformPorts() {
    std::vector<PortEntry> entries;
    for (const tm_platform::SerialPortInfo& port : tm_platform::ListSerialPorts())
        entries.push_back(PortEntry{port.name, port.description, port.simulated});
    return entries;
}

// Normalises a reported name for the list, or returns nullopt to leave it out. Colons are removed
// first, so "com3:" becomes "COM3". Printer ports appear only when withPrinterPorts is set; other
// /dev/ paths appear unchanged, and anything else is dropped.
std::optional<std::string> ListedPortName(const std::string& reported, bool withPrinterPorts) {
    std::string name = reported;
    name.erase(std::remove(name.begin(), name.end(), ':'), name.end());
    if (name.empty()) return std::nullopt;
    const std::string upper = Upper(name);
    // Only COM names are uppercased; every other kept name keeps its case, so "lpt1:" gives
    // "lpt1".
    if (StartsWith(upper, "COM")) return upper;
    const bool printer = StartsWith(upper, "LPT") || StartsWith(name, "/dev/lp") ||
                         StartsWith(name, "/dev/usb/lp") || StartsWith(name, "/dev/parport");
    if (printer) return withPrinterPorts ? std::optional(name) : std::nullopt;
    if (StartsWith(name, "/dev/")) return name;
    return std::nullopt;  // not a port ("FILE")
}

}  // namespace tm_dialog

// Any nonzero withPrinterPorts counts as set. An empty lister argument takes the default as it
// stands at construction.
CDiaologSelectComPort::CDiaologSelectComPort(QWidget* parent, std::string port,
                                             int withPrinterPorts, tm_dialog::PortLister lister)
    : QDialog(parent),
      m_strComPort(std::move(port)),
      m_bWithPrinterPorts(withPrinterPorts),
      m_lister(lister ? std::move(lister) : tm_dialog::DefaultPortLister()) {
    setObjectName(IdName(IDD));
    setWindowTitle(
        QCoreApplication::translate("DiaologSelectComPort", "Select the system comunication port"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(IdName(2133));
    icon->setPixmap(QIcon(QStringLiteral(":/vldialog/icons/serial-port.svg")).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* available =
        new QGroupBox(QCoreApplication::translate("DiaologSelectComPort", "Avaible port"), this);
    m_list = new QListWidget(available);
    m_list->setObjectName(IdName(10001));
    m_list->setMinimumSize(tm_dialog::DluToPixels(this, 150, 60));
    auto* availableLayout = new QVBoxLayout(available);
    availableLayout->addWidget(m_list);

    auto* selected =
        new QGroupBox(QCoreApplication::translate("DiaologSelectComPort", "Selected port"), this);
    m_edit = new QLineEdit(FromSys(m_strComPort), selected);
    m_edit->setObjectName(IdName(10002));
    // Wide enough for a long network address with an option, in the line's own font.
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(
        QStringLiteral("rfc2217://shop7.example:2000?cts=off")));
    m_edit->setPlaceholderText(QStringLiteral("/dev/pts/4, rfc2217://host:2000"));
    m_edit->setToolTip(QCoreApplication::translate(
        "DiaologSelectComPort",
        "The port to open: chosen above, or typed (a port no list shows, such as "
        "the /dev/pts path that kx400-sim prints, or a network address)"));
    m_pNetwork = new QPushButton(
        QCoreApplication::translate("DiaologSelectComPort", "&Network port..."), selected);
    m_pNetwork->setObjectName(QStringLiteral("networkPort"));
    m_pNetwork->setAutoDefault(false);
    m_pNetwork->setToolTip(
        QCoreApplication::translate("DiaologSelectComPort",
                                    "A serial server on the network (ser2net, a device "
                                    "server): rfc2217://HOST:PORT or tcp://HOST:PORT"));
    auto* selectedLayout = new QHBoxLayout(selected);
    selectedLayout->addWidget(m_edit, 1);
    selectedLayout->addWidget(m_pNetwork);

    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Shown);

    // Choosing a row copies it into the line. A double-click runs the same checks as OK.
    connect(m_list, &QListWidget::currentRowChanged, this, &CDiaologSelectComPort::OnSelChange);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CDiaologSelectComPort::accept);
    // textEdited fires only on user edits, so the setText calls elsewhere do not loop back into
    // OnTyped.
    connect(m_edit, &QLineEdit::textEdited, this, &CDiaologSelectComPort::OnTyped);
    connect(m_pNetwork, &QPushButton::clicked, this, &CDiaologSelectComPort::AskNetworkPort);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0, 2, 1);
    grid->addWidget(available, 0, 1);
    grid->addWidget(selected, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

void CDiaologSelectComPort::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The list is filled on the first show only, after the base class has shown the window. Later
    // shows keep the rows and the current choice.
    if (!m_bFilled) FillList();
}

void CDiaologSelectComPort::FillList() {
    m_bFilled = true;
    // A row's text may carry a description, but the bare name is stored under Qt::UserRole. Every
    // match below compares against that stored name.
    auto addEntry = [this](const std::string& name, const QString& description) {
        QString text = FromSys(name);
        if (!description.isEmpty() && description != text)
            text += QStringLiteral("   ") + description;
        auto* item = new QListWidgetItem(text, m_list);
        item->setData(Qt::UserRole, FromSys(name));
        item->setToolTip(description);
    };
    // A simulated register's port describes itself in the simulator's words.
    static const char* const kSimulatedDescription =
        QT_TRANSLATE_NOOP("DiaologSelectComPort", "Simulated Kx400 register");
    // The lister's untranslated marker is compared first, and only then translated for display.
    auto simulatedDescription = [](const std::string& description) {
        return description == kSimulatedDescription
                   ? QCoreApplication::translate("DiaologSelectComPort", kSimulatedDescription)
                   : FromSys(description);
    };

    // A missing lister is treated like one that cannot list ports.
    const std::optional<std::vector<tm_dialog::PortEntry>> ports =
        m_lister ? m_lister() : std::nullopt;
    // Signals stay blocked while rows are added and selected, so OnSelChange does not run; the
    // member and the line are set by hand below.
    QSignalBlocker quiet(m_list);
    if (ports) {
        for (const tm_dialog::PortEntry& port : *ports) {
            // Simulated ports skip ListedPortName and are added unfiltered after the real ones,
            // followed by recent network addresses.
            if (port.simulated) continue;
            if (auto name = tm_dialog::ListedPortName(port.name, m_bWithPrinterPorts != 0))
                addEntry(*name, FromSys(port.description));
        }
        for (const tm_dialog::PortEntry& port : *ports)
            if (port.simulated) addEntry(port.name, simulatedDescription(port.description));
        for (const QString& address : m_recentNetwork)
            addEntry(
                tm_dialog::ToSys(address),
                QCoreApplication::translate("DiaologSelectComPort", "network port, used lately"));
        if (m_list->count() > 0) {
            int row = 0;  // the given port where it is listed, else the first one
            for (int k = 0; k < m_list->count(); ++k) {
                // Exact comparison: a given "com3" does not match the listed "COM3", so row 0 is
                // chosen and replaces it in m_strComPort.
                if (m_list->item(k)->data(Qt::UserRole).toString() == FromSys(m_strComPort)) {
                    row = k;
                    break;
                }
            }
            m_list->setCurrentRow(row);
            m_strComPort = tm_dialog::ToSys(m_list->item(row)->data(Qt::UserRole).toString());
        }
    } else {
        // When the lister cannot list ports, a warning is shown and the list holds only the given
        // port, unselected.
        const auto& strings = tm_dialog::DialogStrings();
        tm_platform::ShowMessage(strings.Get(tm_dialog::IDS_NO_SYSTEM_PORT),
                                 strings.Get(tm_dialog::IDS_VLDIALOG_CAPTION),
                                 tm_platform::PromptIcon::Warning, tm_platform::PromptButtons::Ok,
                                 tm_dialog::OwnerOf(this));
        addEntry(m_strComPort, "");
        m_list->setCurrentRow(-1);
    }
    // When the list ends up empty, the given port stays in the line.
    m_edit->setText(FromSys(m_strComPort));
}

void CDiaologSelectComPort::OnSelChange() {
    QListWidgetItem* item = m_list->currentItem();
    if (!item) return;
    m_strComPort = tm_dialog::ToSys(item->data(Qt::UserRole).toString());
    m_edit->setText(FromSys(m_strComPort));
}

// Stores the trimmed text and selects the matching row, or none. Blocked signals keep OnSelChange
// from writing a row's name over what is being typed.
void CDiaologSelectComPort::OnTyped(const QString& text) {
    m_strComPort = tm_dialog::ToSys(text.trimmed());
    // The list shows the typed port where it holds it, else nothing.
    QSignalBlocker quiet(m_list);
    m_list->setCurrentRow(-1);
    for (int k = 0; k < m_list->count(); ++k) {
        // Matching is exact and case-sensitive against the stored names.
        if (m_list->item(k)->data(Qt::UserRole).toString() == text.trimmed()) {
            m_list->setCurrentRow(k);
            break;
        }
    }
}

// The network dialog is prefilled only when the current port is already a network address. On OK,
// OnTyped is called by hand because setText does not emit textEdited.
void CDiaologSelectComPort::AskNetworkPort() {
    const QString current = FromSys(m_strComPort);
    const bool network = tm_platform::IsNetworkPortName(m_strComPort);
    CDialogNetworkPort dialog(this, network ? current : QString(), m_recentNetwork);
    if (dialog.exec() != QDialog::Accepted) return;
    m_edit->setText(dialog.Address());
    OnTyped(dialog.Address());
    m_edit->setFocus();
}

// The line's trimmed text, not the list selection, becomes the port. An empty port is refused, and
// a network address must also pass NetworkPortProblem; other names go through unchecked. After a
// refusal the dialog stays open with focus on the line. Accepted network addresses move to the
// front of m_recentNetwork.
void CDiaologSelectComPort::accept() {
    m_strComPort = tm_dialog::ToSys(m_edit->text().trimmed());
    QString problem;
    if (m_strComPort.empty())
        problem = QCoreApplication::translate("DiaologSelectComPort",
                                              "Choose a port from the list, or type its name.");
    else if (tm_platform::IsNetworkPortName(m_strComPort))
        problem = tm_dialog::NetworkPortProblem(m_edit->text());
    if (!problem.isEmpty()) {
        tm_platform::ShowMessage(tm_dialog::ToSys(problem), tm_dialog::ToSys(windowTitle()),
                                 tm_platform::PromptIcon::Warning, tm_platform::PromptButtons::Ok,
                                 tm_dialog::OwnerOf(this));
        m_edit->setFocus();
        return;
    }
    if (tm_platform::IsNetworkPortName(m_strComPort))
        m_recentNetwork = tm_dialog::WithRecentNetworkPort(m_recentNetwork, FromSys(m_strComPort));
    QDialog::accept();
}
