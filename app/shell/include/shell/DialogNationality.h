#pragma once
// The nationality of a new document (dialog 131): a sorted list of the six names; ITALY when
// the user chooses nothing.

#include <QDialog>
#include <string>

class QLineEdit;
class QListWidget;

class CDialogNationality : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 131 };

    explicit CDialogNationality(QWidget* parent = nullptr);

    std::string GetNazionalita() const { return m_strNazionalita; }

    void reject() override;  // there is no way out but OK

  private:
    void OnSelChange();

    std::string m_strNazionalita = "ITALY";
    QListWidget* m_list;
    QLineEdit* m_edit;
};
