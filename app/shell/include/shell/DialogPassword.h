#pragma once
// The password asked before the NVRAM dump (dialog 142).

#include <QDialog>
#include <string>

class QLineEdit;

class CDialogPassword : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 142 };
    static constexpr int kMaxChars = 11;

    explicit CDialogPassword(QWidget* parent = nullptr);

    // True when the typed text is the dump password, exactly (case and length).
    bool CheckPassword() const;

    const std::string& Get_m_strPassword() const { return m_strPassword; }

    void accept() override;

  private:
    std::string m_strPassword;
    QLineEdit* m_edit;
};
