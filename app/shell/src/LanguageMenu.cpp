/*
 * Adds a language submenu to a View menu. It holds a system-language entry with an empty code,
 * then one checkable entry per known program language, with the current setting checked. Choosing
 * an entry stores its code and tells the user the change takes effect at the next start.
 */
#include "shell/LanguageMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "dialog/SysText.h"
#include "platform/Prompt.h"
#include "shell/ProgramLanguage.h"

namespace tm_shell {

namespace {

void Choose(const QString& code) {
    // Choosing the language already set does nothing, so no message appears.
    if (code == LanguageSetting()) return;
    SetLanguageSetting(code);
    tm_platform::ShowMessage(
        tm_dialog::ToSys(QCoreApplication::translate(
            "LanguageMenu", "The language will change at the next start of Tillmate.")),
        tm_dialog::ToSys(QCoreApplication::translate("LanguageMenu", "Language")),
        tm_platform::PromptIcon::Information);
}

}  // namespace

void AddLanguageMenu(QMenu* view) {
    view->addSeparator();
    QMenu* menu = view->addMenu(QCoreApplication::translate("LanguageMenu", "&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    // The group is owned by the submenu and is exclusive, so only one entry shows checked.
    auto* group = new QActionGroup(menu);
    const QString chosen = LanguageSetting();
    auto add = [&](const QString& code, const QString& name) {
        QAction* action = menu->addAction(name);
        // The empty code is named "system" in the object name, so every entry has a distinct,
        // findable name.
        action->setObjectName(QStringLiteral("language_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        action->setChecked(code == chosen);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [code] { Choose(code); });
    };
    add(QString(), QCoreApplication::translate("LanguageMenu", "System language"));
    menu->addSeparator();
    // Each language by its own name, as a reader of it looks for it.
    for (const ProgramLanguageChoice& language : ProgramLanguages())
        add(QString::fromLatin1(language.code), QString::fromUtf8(language.name));
}

}  // namespace tm_shell
