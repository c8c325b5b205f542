#pragma once
// Answers modal windows in Qt tests: the action runs on the GUI thread as soon as a modal
// widget of the wanted type is active, so exec() in the code under test returns.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace tm_test {

template <typename Widget>
void WhenModal(std::function<void(Widget*)> action, int timeoutMs = 10000) {
    auto* timer = new QTimer(qApp);
    auto elapsed = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, elapsed, timeoutMs] {
        *elapsed += 5;
        if (auto* widget = qobject_cast<Widget*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(widget);
        } else if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// What a message box showed, for assertions after it closed.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
    bool seen = false;
};

// Records the next message box and presses button on it.
inline void AnswerNextBox(SeenBox* seen, QMessageBox::StandardButton button) {
    WhenModal<QMessageBox>([seen, button](QMessageBox* box) {
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        seen->parent = box->parentWidget();
        seen->seen = true;
        if (QAbstractButton* target = box->button(button))
            target->click();
        else
            box->reject();
    });
}

}  // namespace tm_test
