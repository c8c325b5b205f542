/*
 * Maps opaque prompt-owner handles to Qt widgets, so platform prompts can be parented to the right
 * window. A handle is the widget's own address. OwnerOf registers it, and WidgetOf looks it up
 * through a QPointer that turns null once the widget dies. ParentFor falls back to the main window
 * set by SetMainWindow. One mutex guards both the map and the main window.
 */
#include "dialog/PromptOwners.h"

#include <QApplication>
#include <QPointer>
#include <map>
#include <mutex>

namespace tm_dialog {

namespace {

// QPointer values tell a live widget apart from a destroyed one that had the same address.
struct Registry {
    std::mutex lock;
    std::map<tm_platform::PromptOwner, QPointer<QWidget>> owners;
    QPointer<QWidget> mainWindow;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

tm_platform::PromptOwner OwnerOf(QWidget* widget) {
    if (!widget) return nullptr;
    Registry& registry = TheRegistry();
    const tm_platform::PromptOwner key = widget;
    {
        std::lock_guard guard(registry.lock);
        // A new address gets a new entry. An entry already pointing at this widget means it is
        // registered and connected, so no second destroyed handler is added.
        auto [it, inserted] = registry.owners.try_emplace(key, widget);
        if (!inserted) {
            if (it->second == widget) return key;
            it->second = widget;  // a new widget lives where a destroyed one did
        }
    }
    // The handler erases the entry only if its pointer is null. An entry already re-pointed at a
    // new widget at the same address stays.
    QObject::connect(widget, &QObject::destroyed, qApp, [key] {
        Registry& registry = TheRegistry();
        std::lock_guard guard(registry.lock);
        auto it = registry.owners.find(key);
        if (it != registry.owners.end() && it->second.isNull()) registry.owners.erase(it);
    });
    return key;
}

// Returns null for a null, unknown or destroyed owner.
QWidget* WidgetOf(tm_platform::PromptOwner owner) {
    if (!owner) return nullptr;
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    auto it = registry.owners.find(owner);
    return it == registry.owners.end() ? nullptr : it->second.data();
}

// Uses the owner's top-level window rather than the control itself. The fallback main window may
// also be null.
QWidget* ParentFor(tm_platform::PromptOwner owner) {
    if (QWidget* widget = WidgetOf(owner)) return widget->window();
    return MainWindow();
}

// Kept as a QPointer, so MainWindow returns null once the window is gone.
void SetMainWindow(QWidget* window) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    registry.mainWindow = window;
}

QWidget* MainWindow() {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    return registry.mainWindow.data();
}

}  // namespace tm_dialog
