#pragma once
// Widgets live on the GUI thread. Worker threads that need a dialog or a box ask for it here:
// the call runs on the GUI thread and the worker waits for its result.
//
// The GUI thread must never wait on a worker that may be inside such a call (it would wait on
// itself); it keeps serving events while a worker runs.

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <type_traits>
#include <utility>

namespace tm_dialog {

inline bool OnGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

template <typename Function>
auto RunOnGuiThread(Function&& function) -> std::invoke_result_t<Function&> {
    using Result = std::invoke_result_t<Function&>;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) return function();
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(
            app, [&function] { function(); }, Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(
            app, [&function, &result] { result = function(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

}  // namespace tm_dialog
