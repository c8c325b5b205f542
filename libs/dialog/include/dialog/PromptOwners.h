#pragma once
// Maps the opaque owners that the plain C++ layers pass around to the widgets they stand for.
// A widget handed out as an owner stays known until it is destroyed; an owner that is unknown
// or gone falls back to the main window, as a box without an owner does.

#include <QWidget>

#include "platform/Prompt.h"

namespace tm_dialog {

// The owner to hand to the plain C++ layers for widget (null for none). GUI thread only.
tm_platform::PromptOwner OwnerOf(QWidget* widget);
// The live widget behind owner, or null when the owner is null, unknown or destroyed.
QWidget* WidgetOf(tm_platform::PromptOwner owner);
// WidgetOf(owner), else the main window.
QWidget* ParentFor(tm_platform::PromptOwner owner);

void SetMainWindow(QWidget* window);
QWidget* MainWindow();

}  // namespace tm_dialog
