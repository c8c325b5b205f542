#pragma once
// The activity bar: a progress bar that sweeps on its own timer while a job works, to show
// that something happens without knowing how far it has come. Start and Stop may be called
// from a worker thread; the bar itself always runs on its own (the GUI) thread.

#include <QProgressBar>

class CFloatingBar : public QProgressBar {
    Q_OBJECT
  public:
    static constexpr int kTimerEvent = 1;

    explicit CFloatingBar(QWidget* parent = nullptr);
    ~CFloatingBar() override;

    // Range 0..m_usRange and step m_usStep, then the timer (when it is not running yet).
    void Start();
    // The timer again after a Stop, with the range and step as they are.
    void Restart();
    void Stop();

    int Get_m_bRunning() const { return m_bRunning; }
    int Get_m_bStepping() const { return m_bStepping; }
    int Get_m_nInterval() const { return m_nInterval; }
    void Set_m_nInterval(int interval) { m_nInterval = interval; }
    unsigned short Get_m_usRange() const { return m_usRange; }
    void Set_m_usRange(unsigned short range) { m_usRange = range; }
    unsigned short Get_m_usStep() const { return m_usStep; }
    void Set_m_usStep(unsigned short step) { m_usStep = step; }

  protected:
    void timerEvent(QTimerEvent* event) override;
    // Starts the periodic timer; 0 when the system has none left.
    virtual int SetTimerOne(int interval);

  private:
    void StartTimer(bool setRangeAndStep);
    void KillTimerOne();

    int m_bRunning = 0;
    int m_bStepping = 1;
    int m_nInterval = 100;
    unsigned short m_usRange = 100;
    unsigned short m_usStep = 1;
    int m_nTimerId = 0;
};
