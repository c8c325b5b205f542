#include "pages/LineDoubleClick.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace tm_pages {

namespace {

class LineDoubleClickFilter : public QObject {
  public:
    LineDoubleClickFilter(QListWidget* list, std::function<void(int)> handler)
        : QObject(list), m_list(list), m_viewport(list->viewport()), m_handler(std::move(handler)) {
        m_viewport->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_viewport || event->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
        if (!index.isValid()) return false;
        m_list->setCurrentRow(index.row());
        m_handler(index.row());
        return true;  // taken here: the list would only act on it after its own press
    }

  private:
    QListWidget* m_list;
    QObject* m_viewport;  // compared only: while the list dies, it is no list any more
    std::function<void(int)> m_handler;
};

}  // namespace

void OnLineDoubleClick(QListWidget* list, std::function<void(int row)> handler) {
    new LineDoubleClickFilter(list, std::move(handler));  // owned by the list
}

}  // namespace tm_pages
