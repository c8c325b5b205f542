/*
 * A line edit that sends every typed key, every paste and every Up/Down step through a filter.
 * keyPressEvent turns the key into a KeyChar, and HandleKey asks the overridable CharAccepted,
 * checks the length limit, then calls ProcessChar. By default ProcessChar runs the edit's own
 * handling, except for paste, where FilteredPaste passes the clipboard back through HandleKey one
 * character at a time. A refusal leaves its reason in m_strRefusal, and OnBadInput reports it
 * through the callback, a signal, a tool tip, a status tip and a beep.
 */
#include "pages/FilterEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusTipEvent>
#include <QToolTip>

#include "pages/PageText.h"

namespace {

// The range Up and Down may step through.
constexpr int kScrollMin = 0;
constexpr int kScrollMax = 32767;

// A whole text that is a signed decimal integer within int.
bool ReadInteger(const QString& text, int* value) {
    if (text.isEmpty()) return false;
    bool ok = false;
    const int read = text.toInt(&ok, 10);
    // A text with a space is refused even where toInt would read it.
    if (!ok || text.contains(QLatin1Char(' '))) return false;
    *value = read;
    return true;
}

}  // namespace

CFilterEdit::CFilterEdit(QWidget* parent) : QLineEdit(parent) {
    // Every character goes through the key filter: no input method composes text around it,
    // and nothing is dropped in.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
}

void CFilterEdit::SetId(int id) {
    m_nId = id;
    setObjectName(tm_pages::IdName(id));
}

bool CFilterEdit::IsDeviceChar(char c) {
    const auto code = static_cast<unsigned char>(c);
    // Only ASCII letters, digits, the space and the codes listed below pass; every byte above 127
    // is refused.
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
        (code >= '0' && code <= '9') || code == ' ')
        return true;
    if ((code >= 33 && code <= 41) || (code >= 43 && code <= 47)) return true;
    switch (code) {
        case 58:
        case 61:
        case 63:
        case 91:
        case 93:
        case 94:
        case 96:
        case 123:
        case 124:
        case 125:
        case 126:
            return true;
        default:
            return false;
    }
}

void CFilterEdit::OnBadInput() {
    ++m_nBadInputs;
    // The signal is sent in every case; a callback answer of -1 only silences the beep.
    const int answer = m_badInput ? m_badInput(m_nId) : 0;
    emit badInput(m_nId);
    if (!m_strRefusal.isEmpty()) {
        // A beep alone is easily missed, and says nothing of the reason.
        QToolTip::showText(mapToGlobal(QPoint(0, height())), m_strRefusal, this);
        QStatusTipEvent tip(m_strRefusal);
        QApplication::sendEvent(this, &tip);
        emit inputRefused(m_strRefusal);
    }
    if (answer != -1) QApplication::beep();
}

QString CFilterEdit::RefusalText(const KeyChar& key) const {
    // A mask with none of the three input bits takes no typing at all.
    if ((m_mask & (kMaskDigits | kMaskLetters | kMaskOther)) == 0)
        return tr("This field takes no typing.");
    switch (key.kind) {
        case KeyChar::Printable:
            if (!IsDeviceChar(key.ch))
                return tr("The register cannot print \"%1\": it was left out.").arg(key.typed);
            return tr("\"%1\" is not allowed here.").arg(key.typed);
        case KeyChar::ControlChar:
            return QString();
        default:
            // A held-down editing key repeats; each press counts once.
            return key.ownKey ? QString() : tr("Press the key once for each character.");
    }
}

bool CFilterEdit::ClassifyKey(const QKeyEvent* event, KeyChar* key) {
    // An auto-repeated key is not the key's own press; subclasses and RefusalText treat the two
    // apart.
    key->ownKey = !event->isAutoRepeat();
    if (event->key() == Qt::Key_Backspace) {
        key->kind = KeyChar::Backspace;
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        key->kind = KeyChar::Copy;
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        key->kind = KeyChar::Paste;
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        key->kind = KeyChar::Cut;
        return true;
    }
    if (event->matches(QKeySequence::Undo)) {
        key->kind = KeyChar::Undo;
        return true;
    }
    // Ctrl+A selects the whole field, as in every editor: no character of its own.
    if (event->matches(QKeySequence::SelectAll)) return false;
    const QString text = event->text();
    const bool control =
        (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier);
    if (control) {
        // Ctrl with a letter makes a control character; Ctrl with a moving key moves.
        const int k = event->key();
        // Ctrl with a letter, or any key whose text is a control code, counts as a control
        // character.
        if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (!text.isEmpty() && text.at(0).unicode() < 32)) {
            key->kind = KeyChar::ControlChar;
            return true;
        }
        // The edit itself types a format character (a direction mark, a joiner) that comes with
        // Ctrl, as some keyboards make them: it must meet the class's test like any character.
        if (text.isEmpty() || text.at(0).category() != QChar::Other_Format) return false;
    }
    if (text.isEmpty()) return false;
    const char16_t first = text.at(0).unicode();
    // Delete and the navigation and submit keys fall through to the edit's own handling.
    if (first == 0x7F) return false;  // Delete
    if (first < 32) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
                return false;
            default:
                key->kind = KeyChar::ControlChar;
                return true;
        }
    }
    key->kind = KeyChar::Printable;
    key->typed = text.left(1);
    // A mapped character gives one byte; a '?' that came from anything but '?' means it could not
    // be mapped, and it becomes '\x01', which IsDeviceChar refuses.
    const std::string sys = tm_pages::ToSys(text.left(1));
    // A character outside Windows-1252 stands as a refused one.
    key->ch = (sys.size() == 1 && !(sys[0] == '?' && first != u'?')) ? sys[0] : '\x01';
    return true;
}

bool CFilterEdit::event(QEvent* event) {
    // When the edit has nothing to undo or redo, the shortcut is left to the window, so the
    // document's undo gets the key.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool redo = key->matches(QKeySequence::Redo) ||
                          (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier);
        if ((key->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
            (redo && !isRedoAvailable())) {
            event->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void CFilterEdit::keyPressEvent(QKeyEvent* event) {
    KeyChar key;
    // Keys outside the filter: plain Up and Down step the number, and the rest go to the edit.
    if (!ClassifyKey(event, &key)) {
        const bool plain =
            event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
        if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
            OnVScroll(event->key() == Qt::Key_Up ? kLineUp : kLineDown);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Several characters from one key (a dead key's result) are typed one by one.
    if (key.kind == KeyChar::Printable && event->text().size() > 1) {
        FilteredPaste(event->text());
        event->accept();
        return;
    }
    if (!HandleKey(key, event)) OnBadInput();
    event->accept();
}

bool CFilterEdit::HandleKey(const KeyChar& key, QKeyEvent* event) {
    // Cleared first, so an earlier key's reason is never shown for this one.
    m_strRefusal.clear();
    if (!CharAccepted(key)) {
        m_strRefusal = RefusalText(key);
        return false;
    }
    // With a selection, the typed character replaces it, so the length cannot grow.
    if (key.kind == KeyChar::Printable && !hasSelectedText() && text().size() >= maxLength()) {
        // The edit would drop the character without a word.
        m_strRefusal = tr("At most %1 characters: the field is full.").arg(maxLength());
        return false;
    }
    return ProcessChar(key, event);
}

bool CFilterEdit::ProcessChar(const KeyChar& key, QKeyEvent* event) {
    DefaultProcessing(key, event);
    return true;
}

void CFilterEdit::DefaultProcessing(const KeyChar& key, QKeyEvent* event) {
    if (key.kind == KeyChar::Paste) {
        // The edit's own paste would let the clipboard past the filter.
        FilteredPaste(QApplication::clipboard()->text());
        return;
    }
    // With no event (a paste or the menu), only a printable character is inserted from its stored
    // byte; the other kinds do nothing.
    if (event != nullptr) {
        QLineEdit::keyPressEvent(event);
    } else if (key.kind == KeyChar::Printable) {
        insert(tm_pages::FromSys(std::string(1, key.ch)));
    }
}

void CFilterEdit::FilteredPaste(const QString& text) {
    QString left;  // the characters left out
    QString firstReason;
    const QPointer<CFilterEdit> self(this);
    // Each character is tested as if it were typed, and control codes count as control characters.
    // Refused ones are gathered and reported once at the end: pasting "ab€" where € is refused
    // keeps "ab" and says 'Not pasted: "€".' with the first reason.
    for (const QChar qc : text) {
        KeyChar key;
        key.kind = KeyChar::Printable;
        key.typed = QString(qc);
        const std::string sys = tm_pages::ToSys(QString(qc));
        const bool mapped = sys.size() == 1 && !(sys[0] == '?' && qc != QLatin1Char('?'));
        key.ch = mapped ? sys[0] : '\x01';
        if (qc.unicode() < 32) key.kind = KeyChar::ControlChar;
        if (!HandleKey(key, nullptr)) {
            left += qc.unicode() < 32 ? QChar(u' ') : qc;
            if (firstReason.isEmpty()) firstReason = m_strRefusal;
        }
        // HandleKey runs subclass code that may delete the edit; the guarded pointer stops the
        // loop then.
        if (!self) return;
    }
    if (left.isEmpty()) return;
    m_strRefusal = tr("Not pasted: \"%1\".").arg(left.simplified());
    if (!firstReason.isEmpty()) m_strRefusal += QLatin1Char(' ') + firstReason;
    OnBadInput();
}

void CFilterEdit::OnVScroll(int request) {
    int step = 0;
    if (request == kLineUp)
        step = 1;
    else if (request == kLineDown)
        step = -1;
    else
        return;
    setFocus(Qt::OtherFocusReason);
    int value = 0;
    // Up adds 1 and Down subtracts 1: "5" becomes "6". "32767" with Up, or any text that is not a
    // whole number, is refused.
    if (!ReadInteger(text(), &value) || value + step < kScrollMin || value + step > kScrollMax) {
        m_strRefusal =
            tr("Up and Down step whole numbers from %1 to %2.").arg(kScrollMin).arg(kScrollMax);
        OnBadInput();
    } else {
        setText(QString::number(value + step));
    }
    // The whole text is selected in either case.
    selectAll();
}

void CFilterEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() && isEnabled()) {
        // The selection clipboard pastes through the filter too.
        const QClipboard* clipboard = QApplication::clipboard();
        // Where there is no selection clipboard, a middle click does nothing, and the edit's own
        // paste is still blocked.
        if (clipboard->supportsSelection()) {
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            FilteredPaste(clipboard->text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CFilterEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard menu's paste is rewired through HandleKey as a Paste key, so it passes the same
    // checks as Ctrl+V.
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] {
            KeyChar key;
            key.kind = KeyChar::Paste;
            if (!HandleKey(key, nullptr)) OnBadInput();
        });
    }
    menu->popup(event->globalPos());
}
