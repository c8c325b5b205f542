#pragma once
// CFilterEdit: the base of the validating edit controls. It sorts every key into the
// characters that reach the class's character test and the keys that only move or select,
// holds pasted text to the same test, steps an integer value on scroll requests and reacts to
// a refused key.

#include <QLineEdit>
#include <functional>

class QKeyEvent;

class CFilterEdit : public QLineEdit {
    Q_OBJECT
  public:
    // Character classes of the mask.
    static constexpr unsigned short kMaskDigits = 1;
    static constexpr unsigned short kMaskLetters = 2;
    static constexpr unsigned short kMaskOther = 4;

    // Scroll requests; only the two line requests step the value.
    enum ScrollRequest { kLineUp = 0, kLineDown = 1, kPageUp = 2, kPageDown = 3 };

    // A key as the character test sees it.
    struct KeyChar {
        enum Kind { Printable, Backspace, Copy, Paste, Cut, Undo, ControlChar };
        Kind kind = Printable;
        char ch = 0;         // Printable: the character (Windows-1252)
        bool ownKey = true;  // false for a repeated key (held down)
        QString typed;       // Printable: the character as typed, for the refusal's text
        // Backspace, copy, paste, cut and undo typed from their own keys, not repeated.
        bool IsEditingKey() const { return kind != Printable && kind != ControlChar && ownKey; }
    };

    explicit CFilterEdit(QWidget* parent = nullptr);

    virtual void SetMask(unsigned short mask) { m_mask = mask; }
    unsigned short GetMask() const { return m_mask; }

    // The control's resource id, sent with a refused key; also names the control.
    void SetId(int id);
    int GetId() const { return m_nId; }

    // The parent's answer to a refused key: -1 keeps the control silent.
    void SetBadInputHandler(std::function<int(int id)> handler) { m_badInput = std::move(handler); }
    // A refused key: tells the parent, says why next to the field and in the status bar and,
    // unless the parent answers -1, beeps.
    virtual void OnBadInput();
    int BadInputCount() const { return m_nBadInputs; }
    // Why the last key or paste was refused or cut short.
    const QString& LastRefusal() const { return m_strRefusal; }

    // Steps the integer value by a line request (up +1, down -1) within 0..32767.
    void OnVScroll(int request);

    // The device character set: what the register can print.
    static bool IsDeviceChar(char c);
    // Pastes text as if each of its characters were typed, with the same tests.
    void FilteredPaste(const QString& text);

  signals:
    void badInput(int id);
    // Why input was refused, each time it is.
    void inputRefused(const QString& why);

  protected:
    // Undo and redo keys with nothing typed to take back are left to the window: they undo
    // the document's last step (Edit menu).
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // The class's decision for one character-producing key; true lets it through.
    virtual bool CharAccepted(const KeyChar& key) = 0;
    // Why CharAccepted refused key, in the user's words.
    virtual QString RefusalText(const KeyChar& key) const;
    // Says why ProcessChar refused a key it had accepted.
    void SetRefusal(const QString& why) { m_strRefusal = why; }
    // Lets an accepted key act: the edit's own processing (event) or, for a pasted
    // character (event null), its insertion. Returns false when the key was refused after all.
    virtual bool ProcessChar(const KeyChar& key, QKeyEvent* event);
    // The edit's own processing of a key (event null: insert the pasted character).
    void DefaultProcessing(const KeyChar& key, QKeyEvent* event);

  private:
    static bool ClassifyKey(const QKeyEvent* event, KeyChar* key);
    bool HandleKey(const KeyChar& key, QKeyEvent* event);

    unsigned short m_mask = 0;
    int m_nId = 0;
    int m_nBadInputs = 0;
    std::function<int(int)> m_badInput;
    QString m_strRefusal;
};
