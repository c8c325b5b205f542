#include "shell/JobSignals.h"

#include <QCoreApplication>
#include <QThread>

namespace tm_shell {

std::shared_ptr<JobSignals> JobSignals::Create() {
    return std::shared_ptr<JobSignals>(new JobSignals, [](JobSignals* jobSignals) {
        // A worker may hold the last reference: the object goes on its own thread.
        if (QCoreApplication::instance() && QThread::currentThread() != jobSignals->thread())
            jobSignals->deleteLater();
        else
            delete jobSignals;
    });
}

}  // namespace tm_shell
