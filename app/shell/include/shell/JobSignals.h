#pragma once
// The queued road from a transfer worker to its console: the worker emits, the console's
// slots run on the GUI thread in the order the worker emitted. The object lives on the GUI
// thread; a worker that outlives its console emits into nothing.

#include <QObject>
#include <QString>
#include <memory>

namespace tm_shell {

class JobSignals : public QObject {
    Q_OBJECT
  public:
    // Made on the GUI thread; deleted there whichever thread lets it go last.
    static std::shared_ptr<JobSignals> Create();

  signals:
    void jobTextChanged(int job);
    void portTextChanged(const QString& text);
    void clockTextChanged(const QString& text);
    void blockStepped();
    void blockRangeChanged(int maximum);
    void barsReset();
    void activityStarted();
    void activityStopped();
    void option38400Changed(bool on);
    // The view's refresh message: lParam 3 reloads the console, 0 and 1 update the views.
    void refreshRequested(long wParam, long lParam);
    // The worker has returned from the job with its result.
    void jobFinished(int job, int result);

  private:
    JobSignals() = default;
};

}  // namespace tm_shell
