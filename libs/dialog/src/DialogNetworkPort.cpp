/*
 * Asks for a serial server's network address and checks it before the dialog may close.
 * NetworkPortProblem turns typed text into an error message, which is empty when the address
 * parses. accept shows that message as a warning and keeps the dialog open. WithRecentNetworkPort
 * keeps the most-recent-first list that fills the combo box's drop-down.
 */
#include "dialog/DialogNetworkPort.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "dialog/DialogStrings.h"
#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "platform/NetworkPort.h"
#include "platform/Prompt.h"

namespace tm_dialog {

// Returns the first problem found: nothing typed, a name that is no network port name, or the
// message from ParseNetworkPort. An empty result means the address is accepted, which for the last
// step means the parser returned an empty message.
QString NetworkPortProblem(const QString& text) {
    // The text is trimmed before conversion, so spaces alone count as nothing typed.
    const std::string name = ToSys(text.trimmed());
    if (name.empty())
        return QCoreApplication::translate("DialogNetworkPort",
                                           "Type the address of the serial server, such as "
                                           "rfc2217://shop7.example:2000 or tcp://10.0.0.5:4001.");
    // The offending name is echoed in front of the hint.
    if (!tm_platform::IsNetworkPortName(name))
        return FromSys(name) +
               QCoreApplication::translate("DialogNetworkPort",
                                           " is no network address: write rfc2217://HOST:PORT "
                                           "or tcp://HOST:PORT.");
    // Only the parser's message is used here; the filled address is discarded.
    tm_platform::NetworkPortAddress address;
    return FromSys(tm_platform::ParseNetworkPort(name, address));
}

// Puts address first and removes any earlier copies, then drops entries from the end beyond
// kRecentNetworkPorts. Example: [b, a, c] with a gives [a, b, c]. Matching is exact and
// case-sensitive.
QStringList WithRecentNetworkPort(QStringList recent, const QString& address) {
    recent.removeAll(address);
    recent.prepend(address);
    while (recent.size() > kRecentNetworkPorts) recent.removeLast();
    return recent;
}

}  // namespace tm_dialog

CDialogNetworkPort::CDialogNetworkPort(QWidget* parent, const QString& address,
                                       const QStringList& recent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("networkPortDialog"));
    setWindowTitle(QCoreApplication::translate("DialogNetworkPort", "Network port"));
    setModal(true);

    auto* label = new QLabel(
        QCoreApplication::translate("DialogNetworkPort", "&Address of the serial server:"), this);
    m_pAddress = new QComboBox(this);
    m_pAddress->setObjectName(QStringLiteral("networkAddress"));
    m_pAddress->setEditable(true);
    // NoInsert keeps typed text out of the drop-down; only the recent list passed in fills it.
    m_pAddress->setInsertPolicy(QComboBox::NoInsert);
    m_pAddress->addItems(recent);
    m_pAddress->setEditText(address);
    m_pAddress->lineEdit()->setPlaceholderText(QStringLiteral("rfc2217://shop7.example:2000"));
    m_pAddress->setMinimumContentsLength(36);
    label->setBuddy(m_pAddress);
    auto* hint =
        new QLabel(QCoreApplication::translate(
                       "DialogNetworkPort",
                       "rfc2217://HOST:PORT for ser2net or a device server that sets the "
                       "line;\ntcp://HOST:PORT for a raw server at its own speed (add ?baud=N).\n"
                       "Add ?cts=off for a server that reports no CTS."),
                   this);
    hint->setObjectName(QStringLiteral("networkHint"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_pAddress);
    layout->addWidget(hint);
    layout->addWidget(tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Shown));
    m_pAddress->setFocus();
}

// Trimmed, so surrounding spaces reach neither the check nor the caller.
QString CDialogNetworkPort::Address() const {
    return m_pAddress->currentText().trimmed();
}

void CDialogNetworkPort::accept() {
    const QString problem = tm_dialog::NetworkPortProblem(Address());
    if (!problem.isEmpty()) {
        // The dialog stays, with what was typed, for the user to mend it.
        tm_platform::ShowMessage(tm_dialog::ToSys(problem), "Network port",
                                 tm_platform::PromptIcon::Warning, tm_platform::PromptButtons::Ok,
                                 tm_dialog::OwnerOf(this));
        m_pAddress->setFocus();
        return;
    }
    QDialog::accept();
}
