/*
 * Holds refresh handlers under increasing tokens behind one mutex. Post copies the handler
 * pointers under the lock, then calls each of them afterwards with its two values.
 */
#include "document/ViewRefreshNotifier.h"

#include <vector>

namespace tm_document {

ViewRefreshNotifier::Token ViewRefreshNotifier::Subscribe(Handler handler) {
    std::lock_guard lock(m_lock);
    const Token token = m_next++;
    m_handlers.emplace(token, std::make_shared<Handler>(std::move(handler)));
    return token;
}

void ViewRefreshNotifier::Unsubscribe(Token token) {
    std::lock_guard lock(m_lock);
    m_handlers.erase(token);
}

void ViewRefreshNotifier::Post(long wParam, long lParam) {
    // Shared ownership keeps a handler alive through its call even when it is unsubscribed
    // meanwhile.
    std::vector<std::shared_ptr<Handler>> handlers;
    {
        std::lock_guard lock(m_lock);
        for (const auto& [token, handler] : m_handlers) handlers.push_back(handler);
    }
    // Outside the lock, so that a handler may subscribe or unsubscribe.
    for (const auto& handler : handlers) (*handler)(wParam, lParam);
}

}  // namespace tm_document
