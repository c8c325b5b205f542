#pragma once
// Asks for the address of a serial server on the network ("rfc2217://shop7.example:2000",
// "tcp://10.0.0.5:4001"), offering the addresses used lately; a typed address that is no
// sound network port is refused with the reason and the dialog stays open.

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace tm_dialog {

// Why text is no network port the program can open, or an empty text when it is one.
QString NetworkPortProblem(const QString& text);

// The recent addresses with address put first (once), at most kRecentNetworkPorts of them.
inline constexpr int kRecentNetworkPorts = 8;
QStringList WithRecentNetworkPort(QStringList recent, const QString& address);

}  // namespace tm_dialog

class CDialogNetworkPort : public QDialog {
    Q_OBJECT
  public:
    CDialogNetworkPort(QWidget* parent, const QString& address, const QStringList& recent);

    // The address typed or chosen (trimmed).
    QString Address() const;

  public slots:
    void accept() override;

  private:
    QComboBox* m_pAddress;
};
