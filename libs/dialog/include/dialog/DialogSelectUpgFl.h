#pragma once
// The upgrade-file chooser (dialog 2148): an editable file name and a "Change file" button
// that browses for a .psw file.

#include <QDialog>
#include <string>

class QLineEdit;

class CDialogSelectUpgFl : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 2148 };

    CDialogSelectUpgFl(QWidget* parent, std::string fileName);

    std::string Get_m_strNomeFileUpgrade() const { return m_strNomeFileUpgrade; }

    void accept() override;

  protected:
    // The file the user picked in the file-open dialog; empty when the user cancelled.
    virtual QString ChooseFile();

  private:
    void OnChangeFile();

    std::string m_strNomeFileUpgrade;  // edit 2059
    QLineEdit* m_edit;
};
