/*
 * Runs an indeterminate progress bar whose value climbs by a fixed step on each timer tick and
 * wraps back to the minimum. Start, Restart and Stop may be called from any thread. Calls from
 * other threads are posted to the bar's own thread, where its one Qt timer is started or killed.
 * Start also resets the range, which Restart leaves alone.
 */
#include "shell/FloatingBar.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimerEvent>

#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "platform/Prompt.h"

CFloatingBar::CFloatingBar(QWidget* parent) : QProgressBar(parent) {
    setObjectName(QStringLiteral("floatingBar"));
    setRange(0, m_usRange);
    setValue(0);
    setTextVisible(false);
}

CFloatingBar::~CFloatingBar() {
    KillTimerOne();
}

void CFloatingBar::Start() {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { StartTimer(true); }, Qt::QueuedConnection);
        return;
    }
    StartTimer(true);
}

void CFloatingBar::Restart() {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { StartTimer(false); }, Qt::QueuedConnection);
        return;
    }
    StartTimer(false);
}

void CFloatingBar::Stop() {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &CFloatingBar::Stop, Qt::QueuedConnection);
        return;
    }
    // Stopping leaves the value where it is.
    if (!m_bRunning) return;
    KillTimerOne();
    m_bRunning = 0;
    m_bStepping = 0;
}

void CFloatingBar::StartTimer(bool setRangeAndStep) {
    if (setRangeAndStep) {
        setRange(0, m_usRange);
        // Only a negative value is reset, so a restarted bar goes on from where it stopped.
        if (value() < 0) setValue(0);
    }
    if (m_bRunning) return;  // one timer, however often it is started
    m_nTimerId = SetTimerOne(m_nInterval);
    // startTimer returns 0 when Qt cannot make a timer; the bar then stays stopped and two
    // messages are shown.
    if (m_nTimerId == 0) {
        const tm_platform::PromptOwner owner = tm_dialog::OwnerOf(this);
        const auto text = [](const char* source) {
            return tm_dialog::ToSys(QCoreApplication::translate("FloatingBar", source));
        };
        tm_platform::ShowMessage(
            text(QT_TRANSLATE_NOOP("FloatingBar", "Not enough timers available for this window.")),
            "CFloatingBar", tm_platform::PromptIcon::Warning, tm_platform::PromptButtons::Ok,
            owner);
        tm_platform::ShowMessage(text(QT_TRANSLATE_NOOP("FloatingBar", "No CFloatingBar startted")),
                                 text(QT_TRANSLATE_NOOP("FloatingBar", "Error")),
                                 tm_platform::PromptIcon::None, tm_platform::PromptButtons::Ok,
                                 owner);
        return;
    }
    m_bRunning = 1;
    m_bStepping = 1;
}

int CFloatingBar::SetTimerOne(int interval) {
    return startTimer(interval);
}

void CFloatingBar::KillTimerOne() {
    if (m_nTimerId != 0) killTimer(m_nTimerId);
    m_nTimerId = 0;
}

void CFloatingBar::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_nTimerId && m_nTimerId != 0) {
        if (m_bStepping) {
            int next = value() + m_usStep;
            // Example: with a range of 0 to 100 and a step of 10, 100 would become 110, which is
            // over the maximum, so the bar goes back to 0.
            if (next > maximum()) next = minimum();
            setValue(next);
        }
    }
    QProgressBar::timerEvent(event);
}
