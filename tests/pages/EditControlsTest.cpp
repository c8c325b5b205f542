// The validating edit controls under real key presses, pastes and scroll requests, and the
// control-bound field checks.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "PagesFixture.h"
#include "pages/DoubleWidthEdit.h"
#include "pages/EditConversioni.h"
#include "pages/NumberEdit.h"
#include "pages/TextEdit.h"
#include "platform/Prompt.h"

using tm_platform::PromptAnswer;
using tm_platform::PromptIcon;
using tm_platform::RecordingPrompt;
using tm_platform::ScopedPrompt;

namespace {

// A key that produces ch (as the keyboard would), with or without modifiers.
void TypeChar(QWidget* widget, QChar ch, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key code is the upper-cased character's code when it is below 0x100, and 0 otherwise. So
    // 'q' arrives as Qt::Key_Q, while the format characters at 0x200C and 0x202B arrive as text
    // with no key. Press and release carry the same text and modifiers.
    const int key = ch.toUpper().unicode();
    QTest::sendKeyEvent(QTest::Press, widget, static_cast<Qt::Key>(key < 0x100 ? key : 0),
                        QString(ch), modifiers);
    QTest::sendKeyEvent(QTest::Release, widget, static_cast<Qt::Key>(key < 0x100 ? key : 0),
                        QString(ch), modifiers);
}

// A key held down: the repeated press carries the auto-repeat flag.
void RepeatKey(QWidget* widget, Qt::Key key, const QString& text) {
    // The last constructor argument marks the press as auto-repeated. Only a press is sent, so the
    // caller must send the release that ends the held key.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(widget, &press);
}

}  // namespace

// Drives the three validating edits, used through CFilterEdit, and the CEditConversioni field
// checks with synthesized keys, clipboard pastes and scroll requests. Refusals are counted through
// the badInput signal, and prompts are read back from a RecordingPrompt.
class EditControlsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test gets a fresh parent widget and a fresh RecordingPrompt. The ScopedPrompt built
    // over it collects the prompts raised during the test, which the checks read from m_prompt.
    void init() {
        m_window = std::make_unique<QWidget>();
        m_prompt = std::make_unique<RecordingPrompt>();
        m_scoped = std::make_unique<ScopedPrompt>(*m_prompt);
    }
    // The prompt scope ends before the window goes, and deleting the window deletes every edit the
    // test created with it as parent. m_prompt itself lives on until the next init replaces it.
    void cleanup() {
        m_scoped.reset();
        m_window.reset();
    }

    // Each row types one character after "ab" in a mask-5, 18-character text field. The refused
    // rows must leave "ab" and raise one badInput; the accepted rows must append the key and raise
    // none.
    void textEditAcceptsTheDeviceSetOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("at sign") << "@" << false << none;
        QTest::newRow("underscore") << "_" << false << none;
        QTest::newRow("semicolon") << ";" << false << none;
        QTest::newRow("asterisk") << "*" << false << none;
        QTest::newRow("backslash") << "\\" << false << none;
        QTest::newRow("less than") << "<" << false << none;
        // A letter outside ASCII is refused like the symbols above it.
        QTest::newRow("accented e") << QString::fromUtf8("\xC3\xA9") << false << none;
        // The edit would type a format character that comes with Ctrl (or Ctrl+Shift).
        QTest::newRow("direction mark with Ctrl")
            << QString(QChar(0x202B)) << false << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("joiner with Ctrl+Shift")
            << QString(QChar(0x200C)) << false
            << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
        // Tilde, vertical bar and percent are accepted, although the other symbols in the rows
        // above are refused.
        QTest::newRow("tilde") << "~" << true << none;
        QTest::newRow("vertical bar") << "|" << true << none;
        QTest::newRow("percent") << "%" << true << none;
        QTest::newRow("space") << " " << true << none;
        QTest::newRow("letter") << "q" << true << none;
        QTest::newRow("digit") << "7" << true << none;
    }
    // A refused key must leave "ab" and raise exactly one badInput. An accepted one must append
    // the typed character and raise none.
    void textEditAcceptsTheDeviceSetOnly() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        auto* edit = new CTextEdit(m_window.get());
        edit->SetupEdit(5, 18);
        edit->setText(QStringLiteral("ab"));
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        TypeChar(edit, typed.at(0), modifiers);
        QCOMPARE(edit->text(), accepted ? QStringLiteral("ab") + typed : QStringLiteral("ab"));
        QCOMPARE(refused.count(), accepted ? 0 : 1);
    }

    // A refused or cut character says why, next to the field and in the main window's status
    // bar, rather than vanishing with a beep alone.
    void refusedInputSaysWhy_data() {
        // kind picks the edit; decimals matters only for the number field. before is the text set
        // first, and typed is its single refused key.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        QTest::newRow("at sign") << "text" << 0 << "ab"
                                 << "@"
                                 << "The register cannot print \"@\": it was left out.";
        QTest::newRow("accented letter")
            << "text" << 0 << "ab" << QString::fromUtf8("\xC3\xA8")
            << QString::fromUtf8("The register cannot print \"\xC3\xA8\": it was left out.");
        QTest::newRow("field full") << "text" << 0 << "eighteen character"
                                    << "s"
                                    << "At most 18 characters: the field is full.";
        QTest::newRow("no decimals") << "number" << 0 << "12"
                                     << ","
                                     << "This number has no decimals.";
        QTest::newRow("decimals complete") << "number" << 2 << "12,50"
                                           << "0"
                                           << "At most 2 decimals: the number is complete.";
        QTest::newRow("second separator") << "number" << 2 << "12,"
                                          << "."
                                          << "The number already has its decimal separator.";
        QTest::newRow("letter in a number") << "number" << 2 << "12"
                                            << "x"
                                            << "Only digits, '+', '-' and one '.' or ',' go here.";
    }
    void refusedInputSaysWhy() {
        QFETCH(QString, kind);
        QFETCH(int, decimals);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, why);
        // A real main window is needed because the reason is written to its status bar.
        // statusBar() creates the bar now, so it exists before the key arrives.
        QMainWindow window;
        window.statusBar();
        CFilterEdit* edit = nullptr;
        if (kind == "text") {
            // Created without a parent. setCentralWidget below hands it to the window on the
            // stack, which deletes it at the end of the test.
            auto* text = new CTextEdit;
            text->SetupEdit(5, 18);
            edit = text;
        } else {
            auto* number = new CNumberEdit;
            // Mask 6, with the number of decimals taken from the row.
            number->SetupEdit(6, decimals, 10);
            edit = number;
        }
        window.setCentralWidget(edit);
        // The window must be shown and active so the edit can take focus and the tooltip can
        // appear.
        QVERIFY(tm_test::ShowActive(&window));
        edit->setText(before);
        edit->setFocus();
        TypeChar(edit, typed.at(0));
        QCOMPARE(edit->text(), before);
        // The same reason must be kept by the edit, shown in the status bar and shown as a
        // tooltip. The tooltip is polled for with QTRY_VERIFY, since it may appear after the key
        // has been handled.
        QCOMPARE(edit->LastRefusal(), why);
        QCOMPARE(window.statusBar()->currentMessage(), why);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), why);
    }

    // Six characters fit. From "ab@cd_efgh" the refused '@' and '_' drop out, "abcdef" fills the
    // field and "gh" is left over. The message lists all four left-out characters, then gives the
    // reason for the first refused one.
    void pastedTextSaysWhatWasLeftOut() {
        auto* edit = new CTextEdit(m_window.get());
        edit->SetupEdit(5, 6);
        edit->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("ab@cd_efgh"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("abcdef"));
        QCOMPARE(edit->LastRefusal(),
                 QStringLiteral("Not pasted: \"@_gh\". The register cannot print \"@\": it was "
                                "left out."));
    }

    // Mask 0: both typed characters and even Backspace are refused. That makes three badInput
    // signals in all, and the text stays "ab".
    void textEditWithoutMaskRefusesEverything() {
        auto* edit = new CTextEdit(m_window.get());
        edit->SetupEdit(0, 18);
        edit->setText(QStringLiteral("ab"));
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        QTest::keyClicks(edit, QStringLiteral("x1"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        QCOMPARE(refused.count(), 3);
    }

    // Copy, cut, undo and Backspace must work without a refusal in each of the three edit kinds,
    // the double-width one included with its switch on.
    void editingKeysWorkInEveryField() {
        auto* text = new CTextEdit(m_window.get());
        text->SetupEdit(5, 18);
        auto* number = new CNumberEdit(m_window.get());
        number->SetupEdit(6, 2, 10);
        auto* wide = new CDoubleWidthEdit(m_window.get());
        int on = 1;
        wide->SetupEdit(5, 32, &on);
        for (CFilterEdit* edit : std::initializer_list<CFilterEdit*>{text, number, wide}) {
            edit->setText(QStringLiteral("12"));
            QSignalSpy refused(edit, &CFilterEdit::badInput);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
            QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
            QCOMPARE(edit->text(), QString());
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(edit->text(), QStringLiteral("12"));
            // end(false) moves the caret to the end without selecting, so the Backspace removes
            // only the last digit.
            edit->end(false);
            QTest::keyClick(edit, Qt::Key_Backspace);
            QCOMPARE(edit->text(), QStringLiteral("1"));
            QCOMPARE(refused.count(), 0);
        }
    }

    // From "a@b_c;defgh" the refused characters leave "abcdefgh", and the 6-character length keeps
    // "abcdef". The whole paste raises a single badInput, not one per dropped character.
    void ctrlVFromTheVKeyPastesThroughTheFilter() {
        auto* edit = new CTextEdit(m_window.get());
        edit->SetupEdit(5, 6);
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        QApplication::clipboard()->setText(QStringLiteral("a@b_c;defgh"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The refused characters stay out and the field keeps to its length.
        QCOMPARE(edit->text(), QStringLiteral("abcdef"));
        QCOMPARE(refused.count(), 1);
    }

    // A control character sent with an unknown key must not paste the clipboard's "xyz", and the
    // one that Ctrl+A yields is refused too. The result is two refusals and an empty field.
    void controlCharacterFromAnotherKeyIsRefused() {
        auto* edit = new CTextEdit(m_window.get());
        edit->SetupEdit(5, 18);
        QApplication::clipboard()->setText(QStringLiteral("xyz"));
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(QChar(22)),
                            Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // char 1
        QCOMPARE(edit->text(), QString());
        QCOMPARE(refused.count(), 2);
    }

    void heldBackspaceErasesOneCharacter() {
        // Runs once on a text field and once on a number field with no decimals.
        for (int kind = 0; kind < 2; ++kind) {
            CFilterEdit* edit = nullptr;
            if (kind == 0) {
                auto* text = new CTextEdit(m_window.get());
                text->SetupEdit(5, 18);
                edit = text;
            } else {
                auto* number = new CNumberEdit(m_window.get());
                number->SetupEdit(6, 0, 10);
                edit = number;
            }
            edit->setText(QStringLiteral("1234"));
            QSignalSpy refused(edit, &CFilterEdit::badInput);
            // The first press erases the '4'. The two auto-repeated presses are each refused with
            // a badInput, so "1234" ends as "123" with two refusals.
            QTest::keyPress(edit, Qt::Key_Backspace);
            RepeatKey(edit, Qt::Key_Backspace, QStringLiteral("\b"));
            RepeatKey(edit, Qt::Key_Backspace, QStringLiteral("\b"));
            QTest::keyRelease(edit, Qt::Key_Backspace);
            QCOMPARE(edit->text(), QStringLiteral("123"));
            QCOMPARE(refused.count(), 2);
        }
    }

    // Without decimals both separators in "12,.5" are refused, giving "125" and two refusals.
    void numberEditDecimals() {
        auto* none = new CNumberEdit(m_window.get());
        none->SetupEdit(6, 0, 10);
        QSignalSpy noneRefused(none, &CFilterEdit::badInput);
        QTest::keyClicks(none, QStringLiteral("12,.5"));
        QCOMPARE(none->text(), QStringLiteral("125"));
        QCOMPARE(noneRefused.count(), 2);

        auto* two = new CNumberEdit(m_window.get());
        two->SetupEdit(6, 2, 10);
        QSignalSpy refused(two, &CFilterEdit::badInput);
        QTest::keyClicks(two, QStringLiteral("12,5"));
        // "12,5" already has its comma, so the '.' is the first refusal.
        QTest::keyClicks(two, QStringLiteral("."));  // a second separator
        QCOMPARE(refused.count(), 1);
        QTest::keyClicks(two, QStringLiteral("0"));
        QCOMPARE(two->text(), QStringLiteral("12,50"));
        // '3' would be a third decimal: this is the second refusal.
        QTest::keyClicks(two, QStringLiteral("3"));
        two->home(false);
        QTest::keyClicks(two, QStringLiteral("9"));  // before the comma: still refused
        QCOMPARE(two->text(), QStringLiteral("12,50"));
        QCOMPARE(refused.count(), 3);
        // Erasing the last decimal makes room again: "12,5" takes '7' and becomes "12,57".
        QTest::keyClick(two, Qt::Key_End);
        QTest::keyClick(two, Qt::Key_Backspace);
        QTest::keyClicks(two, QStringLiteral("7"));
        QCOMPARE(two->text(), QStringLiteral("12,57"));
    }

    // Typing over a selection replaces it, as in every editor: the rules about the separator
    // and the decimals look at the number the key makes, not at the one it replaces.
    void typingOverASelectionReplacesIt_data() {
        // Each row holds the shown text, the selection's start and length (a length of 0 only
        // places the caret), the keys typed, the expected text and the number of refusals.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("refusals");
        // Replacing all seven characters of "1000,00" starts a new number, so none of the three
        // digits is refused.
        QTest::newRow("whole number, complete decimals") << "1000,00" << 0 << 7 << "500" << "500" << 0;
        QTest::newRow("whole number by a new one with decimals")
            << "1000,00" << 0 << 7 << "2,5" << "2,5" << 0;
        QTest::newRow("the decimals alone") << "12,50" << 3 << 2 << "75" << "12,75" << 0;
        // Replacing ",50" with ".5" switches the separator, because the old comma goes away with
        // the selection.
        QTest::newRow("separator and decimals") << "12,50" << 2 << 3 << ".5" << "12.5" << 0;
        QTest::newRow("integer part, decimals kept") << "12,50" << 0 << 2 << "9" << "9,50" << 0;
        // Replacing the leading '1' gives "92,50" with no refusal, since the result still has only
        // two decimals.
        QTest::newRow("a third decimal still refused") << "12,50" << 0 << 1 << "9" << "92,50" << 0;
        // With the caret after a complete "12,50", '1' would be a third decimal and is refused
        // once.
        QTest::newRow("no selection: complete stays complete")
            << "12,50" << 5 << 0 << "1" << "12,50" << 1;
    }
    void typingOverASelectionReplacesIt() {
        QFETCH(QString, shown);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, refusals);
        auto* edit = new CNumberEdit(m_window.get());
        edit->SetupEdit(6, 2, 10);
        edit->setText(shown);
        edit->setFocus();
        // setSelection selects length characters starting at from. With no length, only the caret
        // is moved there.
        if (length > 0)
            edit->setSelection(from, length);
        else
            edit->setCursorPosition(from);
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), result);
        QCOMPARE(refused.count(), refusals);
    }

    void numberEditSignsAndLetters() {
        auto* edit = new CNumberEdit(m_window.get());
        edit->SetupEdit(6, 2, 10);
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        // 'a', 'B' and the space are refused, three in all; the digits and both signs go in,
        // giving "1+2-3".
        QTest::keyClicks(edit, QStringLiteral("1a+2B-3 "));
        QCOMPARE(edit->text(), QStringLiteral("1+2-3"));
        QCOMPARE(refused.count(), 3);
        // Mask 5 (society discount) still holds "other" characters: the field works.
        auto* discount = new CNumberEdit(m_window.get());
        discount->SetupEdit(5, 3, 5);
        QTest::keyClicks(discount, QStringLiteral("2.5"));
        QCOMPARE(discount->text(), QStringLiteral("2.5"));
        // Mask 1 (digits only) switches the number field off.
        auto* off = new CNumberEdit(m_window.get());
        off->SetupEdit(1, 0, 5);
        QTest::keyClicks(off, QStringLiteral("25"));
        // With mask 1 nothing arrives, not even the digits.
        QCOMPARE(off->text(), QString());
    }

    // "12,3456" pasted into a two-decimal field keeps "12,34". Dropping the last two digits counts
    // as one refusal for the paste.
    void numberEditPasteKeepsToTheDecimals() {
        auto* edit = new CNumberEdit(m_window.get());
        edit->SetupEdit(6, 2, 10);
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        QApplication::clipboard()->setText(QStringLiteral("12,3456"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("12,34"));
        QCOMPARE(refused.count(), 1);
    }

    // With the switch on, each accepted character is stored after a '~' mark, so 'A' becomes "~A"
    // and 'B' then gives "~A~B".
    void doubleWidthMarks() {
        int on = 1;
        auto* edit = new CDoubleWidthEdit(m_window.get());
        edit->SetupEdit(5, 32, &on);
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        QTest::keyClicks(edit, QStringLiteral("A"));
        QCOMPARE(edit->text(), QStringLiteral("~A"));
        QTest::keyClicks(edit, QStringLiteral("B"));
        QCOMPARE(edit->text(), QStringLiteral("~A~B"));
        // Right after a single mark nothing is typed or erased.
        edit->setCursorPosition(3);
        QTest::keyClicks(edit, QStringLiteral("x"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("~A~B"));
        QCOMPARE(refused.count(), 2);
        // One Backspace takes the character and its mark.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("~A"));
        // Typing over a selection puts the mark in its place.
        edit->setText(QStringLiteral("~A~B"));
        // The selection covers the first mark and 'A'. 'C' takes their place with its own mark,
        // and the caret ends after the new pair, at 2.
        edit->setSelection(0, 2);
        QTest::keyClicks(edit, QStringLiteral("C"));
        QCOMPARE(edit->text(), QStringLiteral("~C~B"));
        QCOMPARE(edit->cursorPosition(), 2);
        // A refused character gets no mark either.
        QTest::keyClicks(edit, QStringLiteral("@"));
        QCOMPARE(edit->text(), QStringLiteral("~C~B"));
    }

    // The switch is an int that the edit reads through the pointer passed to SetupEdit. 0 types
    // without marks.
    void doubleWidthSwitchOffTypesPlainly() {
        int off = 0;
        auto* edit = new CDoubleWidthEdit(m_window.get());
        edit->SetupEdit(5, 32, &off);
        QTest::keyClicks(edit, QStringLiteral("AB"));
        QCOMPARE(edit->text(), QStringLiteral("AB"));
        // Backspace still takes a mark that stands before the erased character.
        edit->setText(QStringLiteral("x~Y"));
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // "x~Y" loses two characters at once.
        QCOMPARE(edit->text(), QStringLiteral("x"));
        // The switch is read at every key.
        off = 1;
        QTest::keyClicks(edit, QStringLiteral("Z"));
        QCOMPARE(edit->text(), QStringLiteral("x~Z"));
    }

    // 29 'a' plus "~B" makes 31 characters and is taken. With 30 'a' the pair is refused whole,
    // with one badInput, and no lone mark is left behind.
    void doubleWidthRoomForMarkAndCharacter() {
        int on = 1;
        auto* edit = new CDoubleWidthEdit(m_window.get());
        edit->SetupEdit(5, 32, &on);
        edit->setText(QString(29, QLatin1Char('a')));
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("B"));
        QCOMPARE(edit->text().size(), 31);
        QVERIFY(edit->text().endsWith(QStringLiteral("~B")));
        edit->setText(QString(30, QLatin1Char('a')));
        edit->end(false);
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        QTest::keyClicks(edit, QStringLiteral("B"));
        QCOMPARE(edit->text(), QString(30, QLatin1Char('a')));
        QCOMPARE(refused.count(), 1);
    }

    // In "Ab_c" the '_' is refused and each accepted character gets its mark, giving "~A~b~c". The
    // paste counts one badInput.
    void doubleWidthPasteMarksEveryCharacter() {
        int on = 1;
        auto* edit = new CDoubleWidthEdit(m_window.get());
        edit->SetupEdit(5, 32, &on);
        QApplication::clipboard()->setText(QStringLiteral("Ab_c"));
        QSignalSpy refused(edit, &CFilterEdit::badInput);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("~A~b~c"));
        QCOMPARE(refused.count(), 1);
        // Copying changes nothing, wherever the caret stands.
        edit->setCursorPosition(1);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("~A~b~c"));
        QCOMPARE(refused.count(), 1);
    }

    // Each row holds the text before, the scroll request, the text after and whether a badInput is
    // expected.
    void scrollStepping_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        QTest::newRow("up") << "5" << int(CFilterEdit::kLineUp) << "6" << false;
        QTest::newRow("down") << "5" << int(CFilterEdit::kLineDown) << "4" << false;
        // Stepping is bounded by 0 below and 32767 above. At a bound the value stays and the
        // request is refused.
        QTest::newRow("down at 0") << "0" << int(CFilterEdit::kLineDown) << "0" << true;
        QTest::newRow("up at 32767") << "32767" << int(CFilterEdit::kLineUp) << "32767" << true;
        // A value with decimals is not stepped and counts as a refusal.
        QTest::newRow("not an integer") << "12,50" << int(CFilterEdit::kLineUp) << "12,50" << true;
        // A page request changes nothing and raises no refusal.
        QTest::newRow("page request") << "5" << int(CFilterEdit::kPageUp) << "5" << false;
    }
    void scrollStepping() {
        QFETCH(QString, before);
        QFETCH(int, request);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        auto* edit = new CNumberEdit(m_window.get());
        edit->SetupEdit(6, 2, 10);
        edit->setText(before);
        QSignalSpy bad(edit, &CFilterEdit::badInput);
        // OnVScroll takes the request code as an int, as the rows store it.
        edit->OnVScroll(request);
        QCOMPARE(edit->text(), after);
        QCOMPARE(bad.count(), refused ? 1 : 0);
        // After a line step the whole new value is selected, so the next typed key replaces it.
        if (request == CFilterEdit::kLineUp || request == CFilterEdit::kLineDown)
            QCOMPARE(edit->selectedText(), after);
    }

    // The arrow keys step a number held in a text field too: 9, up, up, down gives 10.
    void arrowKeysStepTheValue() {
        auto* edit = new CTextEdit(m_window.get());
        edit->SetupEdit(5, 18);
        edit->setText(QStringLiteral("9"));
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->text(), QStringLiteral("10"));
    }

    void parentCanSilenceARefusedKey() {
        auto* edit = new CTextEdit(m_window.get());
        edit->SetupEdit(5, 18);
        // SetId sets the id the bad-input handler receives. Here the handler records it and
        // returns -1, and BadInputCount still counts the refusal.
        edit->SetId(1002);
        int askedFor = 0;
        edit->SetBadInputHandler([&askedFor](int id) {
            askedFor = id;
            return -1;
        });
        QTest::keyClicks(edit, QStringLiteral("@"));
        QCOMPARE(askedFor, 1002);
        QCOMPARE(edit->BadInputCount(), 1);
    }

    void stringParserNumericSteps() {
        auto* edit = new QLineEdit(m_window.get());
        // Types one step into a plain QLineEdit, then runs the numeric check over the whole text,
        // as after each change on a page.
        auto type = [edit](const QString& text) {
            QTest::keyClicks(edit, text);
            CEditConversioni::CEditCtrlStringParser(edit, 1, 2, CConversioni::kValidationNumeric,
                                                    10);
        };
        for (const QString& step : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral(","),
                                    QStringLiteral("5"), QStringLiteral("0")})
            type(step);
        // "12,50" builds up step by step without any prompt.
        QCOMPARE(edit->text(), QStringLiteral("12,50"));
        QVERIFY(m_prompt->Entries().empty());
        // The extra digit is cut back off and reported with an information prompt under its own
        // caption.
        type(QStringLiteral("0"));  // a third decimal
        QCOMPARE(edit->text(), QStringLiteral("12,50"));
        QCOMPARE(m_prompt->Last().request.text, std::string("The last char insert is not valid."));
        QCOMPARE(m_prompt->Last().request.caption, std::string("Error VlConv.dll"));
        QCOMPARE(m_prompt->Last().request.icon, PromptIcon::Information);
        // A minus after digits is removed; on an empty field the same minus stays.
        type(QStringLiteral("-"));
        QCOMPARE(edit->text(), QStringLiteral("12,50"));
        edit->clear();
        type(QStringLiteral("-"));
        QCOMPARE(edit->text(), QStringLiteral("-"));
    }

    void stringParserLengthAndText() {
        auto* edit = new QLineEdit(m_window.get());
        edit->setText(QStringLiteral("abcdef"));
        // Over the 5-character limit the text is cut to "abcde" with a prompt. The trailing 1 in
        // the next call cuts one further, to "abcd".
        CEditConversioni::CEditCtrlStringParser(edit, 2, 2, CConversioni::kValidationText, 5);
        QCOMPARE(edit->text(), QStringLiteral("abcde"));
        QCOMPARE(m_prompt->Last().request.text, std::string("Too many char into control."));
        CEditConversioni::CEditCtrlStringParser(edit, 2, 2, CConversioni::kValidationText, 5, 1);
        QCOMPARE(edit->text(), QStringLiteral("abcd"));
        edit->setText(QStringLiteral("ab@"));
        // Text validation removes the '@' from "ab@".
        CEditConversioni::CEditCtrlStringParser(edit, 2, 2, CConversioni::kValidationText, 10);
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        edit->setText(QStringLiteral("ab "));
        // A space is allowed, so the entry count must not grow.
        const auto boxes = m_prompt->Entries().size();
        CEditConversioni::CEditCtrlStringParser(edit, 2, 2, CConversioni::kValidationText, 10);
        QCOMPARE(edit->text(), QStringLiteral("ab "));
        QCOMPARE(m_prompt->Entries().size(), boxes);
    }

    void fiscalCodeCheckAsksAboutAnInvalidCode() {
        auto* edit = new QLineEdit(m_window.get());
        edit->setText(QStringLiteral("AAABBB00A01A000I"));
        // IsCFoPi returns 1 for the 16-character code and for the 11-digit number, without asking
        // anything.
        QCOMPARE(CEditConversioni::IsCFoPi(edit), 1);
        edit->setText(QStringLiteral("12345678903"));
        QCOMPARE(CEditConversioni::IsCFoPi(edit), 1);
        QVERIFY(m_prompt->Entries().empty());

        edit->setText(QStringLiteral("12345678900"));
        // The answer must be queued before the call that asks. For "12345678900" the check asks
        // Yes/No: No returns 0, and Yes below returns 1 and leaves the text as it was.
        m_prompt->QueueAnswer(PromptAnswer::No);
        QCOMPARE(CEditConversioni::IsCFoPi(edit), 0);
        QCOMPARE(m_prompt->Last().request.text, std::string("Erro on the CF or PI code inserted."));
        QCOMPARE(m_prompt->Last().request.caption, std::string("Attention!"));
        QCOMPARE(m_prompt->Last().request.icon, PromptIcon::Question);
        QCOMPARE(m_prompt->Last().request.buttons, tm_platform::PromptButtons::YesNo);
        m_prompt->QueueAnswer(PromptAnswer::Yes);
        QCOMPARE(CEditConversioni::IsCFoPi(edit), 1);
        QCOMPARE(edit->text(), QStringLiteral("12345678900"));
    }

  private:
    // Parent of every edit a test creates with it; reset in cleanup.
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<RecordingPrompt> m_prompt;
    // Declared after m_prompt, which it is built over, so it is created after it in init.
    std::unique_ptr<ScopedPrompt> m_scoped;
};

QTEST_MAIN(EditControlsTest)
#include "EditControlsTest.moc"
