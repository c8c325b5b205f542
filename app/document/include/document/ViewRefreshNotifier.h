#pragma once
// The document's way of telling its views that they must re-read the records: the view's
// private refresh message (4024) as a notification the views subscribe to.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace tm_document {

inline constexpr unsigned kWmRefreshView = 4024;

class ViewRefreshNotifier {
  public:
    // wParam and lParam of the refresh message (lParam 1: the records are up to date).
    using Handler = std::function<void(long wParam, long lParam)>;
    using Token = std::uint64_t;

    // Handlers run on the thread that posts (a transfer worker, for instance); a view queues the
    // refresh to its own thread and returns at once.
    Token Subscribe(Handler handler);
    void Unsubscribe(Token token);
    void Post(long wParam, long lParam);

  private:
    std::mutex m_lock;
    std::map<Token, std::shared_ptr<Handler>> m_handlers;
    Token m_next = 1;
};

}  // namespace tm_document
