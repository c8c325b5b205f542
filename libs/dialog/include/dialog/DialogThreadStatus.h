#pragma once
// The progress window of a worker thread (dialog 2002): a caption, a status text, a progress
// bar and a Stop button that posts the caller's stop message to the parent window.

#include <QDialog>
#include <string>

class QProgressBar;

class CDialogThreadStatus : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 2002 };

    // stopMessage: the private message posted to parent by Stop; 1024 or below disables Stop.
    explicit CDialogThreadStatus(QWidget* parent = nullptr, std::string caption = "Dialog",
                                 std::string text = "Ciao", unsigned stopMessage = 0);

    // Range lower..upper, then the step, then the position.
    void InitPcThread(short lower, short upper, int step, int position);
    // Advances by the step (past the upper end the bar starts again from the lower end);
    // returns the previous position.
    int StepIt();

    int Position() const;
    const std::string& Get_m_strStatus() const { return m_strStatus; }

  private:
    void OnStop();

    QProgressBar* m_ProgressCtrl;
    std::string m_strStatus;
    std::string m_strCaption;
    unsigned m_uStopMessage;
    QWidget* m_pParent;
    int m_nStep = 10;
};
