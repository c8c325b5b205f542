/*
 * Checks a progress bar that steps its value on a timer. CountingBar overrides SetTimerOne to
 * count timer requests and, on demand, to refuse them. Tick sends a QTimerEvent with the last
 * timer id straight into timerEvent, so the stepping can be checked without waiting. The tests
 * check that a second Start asks for no new timer and that values wrap back to zero past the
 * range. They also check that a refused timer leaves the bar stopped with two prompts, and that
 * Start and Stop called from another thread still take effect.
 */
#include <QTimerEvent>
#include <QtTest>
#include <thread>

#include "platform/Prompt.h"
#include "shell/FloatingBar.h"

namespace {

// Counts the timers the bar asks for and can refuse them, as a system without timers does.
class CountingBar : public CFloatingBar {
  public:
    // Counts calls to SetTimerOne, so a test can tell whether Start or Restart asked for a new
    // timer.
    int timersAsked = 0;
    // When true, SetTimerOne answers 0 without asking the base class, and noTimerLeftIsReported
    // expects the bar to stay stopped on that answer.
    bool refuse = false;
    // Id from the last request, 0 when refused, which Tick reuses so its event carries the bar's
    // own timer id.
    int lastTimer = 0;

    // Drives one step by hand through the protected timerEvent, independent of the real interval.
    void Tick() {
        QTimerEvent event(lastTimer);
        timerEvent(&event);
    }

  protected:
    int SetTimerOne(int interval) override {
        ++timersAsked;
        lastTimer = refuse ? 0 : CFloatingBar::SetTimerOne(interval);
        return lastTimer;
    }
};

// Spins the event loop for ms milliseconds in slices of at most 10 ms, so pending timer events
// keep being delivered while the test waits.
void Wait(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

class FloatingBarTest : public QObject {
    Q_OBJECT

  private slots:
    void startingTwiceLeavesOneTimer();
    void ticksStepAndStartAgainFromZero();
    void noTimerLeftIsReported();
    void workerStartsAndStopsOnTheBarsThread();
};

void FloatingBarTest::startingTwiceLeavesOneTimer() {
    CountingBar bar;
    bar.Set_m_nInterval(20);
    bar.Start();
    bar.Start();
    QCOMPARE(bar.timersAsked, 1);
    QCOMPARE(bar.Get_m_bRunning(), 1);
    // QTRY_VERIFY processes events until the 20 ms timer has stepped the bar at least three times.
    QTRY_VERIFY(bar.value() >= 3);

    bar.Stop();
    QCOMPARE(bar.Get_m_bRunning(), 0);
    QCOMPARE(bar.Get_m_bStepping(), 0);
    const int stopped = bar.value();
    Wait(150);  // a second, forgotten timer would go on moving the bar
    QCOMPARE(bar.value(), stopped);

    // Restart asks for a fresh timer, so the count goes from 1 to 2.
    bar.Restart();
    QCOMPARE(bar.timersAsked, 2);
    QTRY_VERIFY(bar.value() != stopped);
    bar.Stop();
}

void FloatingBarTest::ticksStepAndStartAgainFromZero() {
    CountingBar bar;
    bar.Set_m_usRange(5);
    bar.Set_m_usStep(2);
    bar.Set_m_nInterval(100000);  // the test ticks by hand
    bar.Start();
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), 5);
    QList<int> seen;
    for (int i = 0; i < 5; ++i) {
        bar.Tick();
        seen << bar.value();
    }
    // With range 5 and step 2 the value goes 2, then 4; the next step would give 6, which passes
    // 5, so the value starts again at 0, then 2 and 4.
    QCOMPARE(seen, (QList<int>{2, 4, 0, 2, 4}));
    bar.Stop();
    // The value stays at 4, the last one seen above.
    bar.Tick();  // a late tick after the stop moves nothing
    QCOMPARE(bar.value(), 4);
}

void FloatingBarTest::noTimerLeftIsReported() {
    tm_platform::RecordingPrompt prompt;
    tm_platform::ScopedPrompt installed(prompt);
    CountingBar bar;
    bar.refuse = true;
    bar.Start();
    QCOMPARE(bar.Get_m_bRunning(), 0);
    // Both prompts come from the single refused request: first a warning, then the error report.
    QCOMPARE(prompt.Entries().size(), size_t(2));
    QCOMPARE(prompt.Entries()[0].request.text,
             std::string("Not enough timers available for this window."));
    QCOMPARE(prompt.Entries()[0].request.caption, std::string("CFloatingBar"));
    QCOMPARE(prompt.Entries()[0].request.icon, tm_platform::PromptIcon::Warning);
    QCOMPARE(prompt.Entries()[1].request.text, std::string("No CFloatingBar startted"));
    QCOMPARE(prompt.Entries()[1].request.caption, std::string("Error"));
    QCOMPARE(prompt.Entries()[1].request.icon, tm_platform::PromptIcon::None);
}

void FloatingBarTest::workerStartsAndStopsOnTheBarsThread() {
    CountingBar bar;
    bar.Set_m_nInterval(10);
    // The worker is joined before the check, but the check still polls with events processed,
    // since the start may take effect only once events reach the bar's own thread.
    std::thread([&bar] { bar.Start(); }).join();
    QTRY_COMPARE(bar.Get_m_bRunning(), 1);
    QTRY_VERIFY(bar.value() > 0);
    std::thread([&bar] { bar.Stop(); }).join();
    QTRY_COMPARE(bar.Get_m_bRunning(), 0);
    // Start and Stop together, across two threads, asked for one timer only.
    QCOMPARE(bar.timersAsked, 1);
}

QTEST_MAIN(FloatingBarTest)
#include "FloatingBarTest.moc"
