#pragma once
// Chooses a line of a list by a double click on it.

#include <functional>

class QListWidget;

namespace tm_pages {

// Calls handler with the row of the line under a left double click in list (and makes it the
// current line). The double-click event alone decides: the press before it may have gone to a
// window that was just activated, or the list may have been refilled in between, and the line
// under the mouse is still the one meant.
void OnLineDoubleClick(QListWidget* list, std::function<void(int row)> handler);

}  // namespace tm_pages
