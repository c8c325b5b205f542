#pragma once
// The reminder shown before talking to the register (dialog 1135): switch the register on and
// set its port. Its check box lets the user stop later reminders.

#include <QDialog>

class QCheckBox;

class CDialogInitDevice : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 1135 };

    // dontShowAgain: the caller's flag; the check box starts checked when it is nonzero and OK
    // stores the box's state into it. Cancel leaves it alone.
    CDialogInitDevice(QWidget* parent, int* dontShowAgain);

    void HiddenCheckBox(int hide) { m_bHideCheckBox = hide; }

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    int m_nCheck = 0;
    int* m_pDontShowAgain;
    int m_bHideCheckBox = 0;
    QCheckBox* m_checkBox;
};
