#pragma once
// The modal report of a failed internal check (dialog 2151): where it failed, in the order
// module, class, function.

#include <QDialog>
#include <string>

class QLineEdit;

class CNewDialogMtReleaseAssetFailed : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 2151 };

    explicit CNewDialogMtReleaseAssetFailed(QWidget* parent = nullptr,
                                            std::string module = "NO File",
                                            std::string className = "NO Obj Name",
                                            std::string function = "No Proc. Name");

    const std::string& Get_m_strModule() const { return m_strModule; }
    const std::string& Get_m_strClassName() const { return m_strClassName; }
    const std::string& Get_m_strFunction() const { return m_strFunction; }

  private:
    std::string m_strModule;     // edit 10009
    std::string m_strClassName;  // edit 10008
    std::string m_strFunction;   // edit 10010
};
