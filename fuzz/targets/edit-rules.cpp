// The validating edit rules: the three filtering edit controls driven by a stream of keys,
// pastes, caret moves, selections and scroll steps, and the keystroke checks of the conversion
// library (the control string parser, the last-character checks, the fiscal-code and release
// checks) on the same input. Whatever comes in, a control holds no more than its maximum and
// only what its class lets through, and the string parser takes away at most the last character.

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "conv/Conversioni.h"
#include "pages/DoubleWidthEdit.h"
#include "pages/EditConversioni.h"
#include "pages/NumberEdit.h"
#include "pages/PageText.h"
#include "pages/TextEdit.h"

namespace {

// The three kinds are chosen by casting a number from 0 to 2 to this enum, so their order fixes
// which number builds which control, and Describe prints the kind as that number.
enum class Kind { Text, Number, DoubleWidth };

// Holds the settings drawn from the input next to the control built from them; CheckControl judges
// the text against these settings, not against the control's own state. The DoubleWidth control is
// given the address of doubleWidth, so a switch change in step 11 reaches it without rebuilding
// it.
struct Control {
    Kind kind = Kind::Text;
    std::unique_ptr<CFilterEdit> edit;
    unsigned short mask = 0;
    int decimals = 0;
    int maxChars = 0;
    int doubleWidth = 0;  // the page's switch, 1 = on
};

// Builds the context added to every failure message, so a report shows the settings and the text
// that broke the rule.
std::string Describe(const Control& control) {
    return "kind " + std::to_string(static_cast<int>(control.kind)) + ", mask " +
           std::to_string(control.mask) + ", decimals " + std::to_string(control.decimals) +
           ", maximum " + std::to_string(control.maxChars) + ", switch " +
           std::to_string(control.doubleWidth) + ", text \"" +
           tm_pages::ToSys(control.edit->text()) + "\"";
}

// A Number control needs a letters or other bit in its mask, while Text and DoubleWidth controls
// need a digits or other bit; without one of these the control must stay empty.
bool Enabled(const Control& control) {
    const unsigned short need =
        control.kind == Kind::Number ? (CFilterEdit::kMaskLetters | CFilterEdit::kMaskOther)
                                     : (CFilterEdit::kMaskDigits | CFilterEdit::kMaskOther);
    return (control.mask & need) != 0;
}

// Runs after every step; the length limit is tested first and holds for every control, open or
// shut.
void CheckControl(const Control& control, const char* after) {
    const QString text = control.edit->text();
    const std::string what = std::string(" after ") + after + " (" + Describe(control) + ")";
    if (text.size() > control.maxChars) tm_fuzz::Fail("a control holds too many characters" + what);
    if (!Enabled(control)) {
        // A control whose mask shuts its class out takes nothing; scroll steps need a number.
        if (!text.isEmpty()) tm_fuzz::Fail("a shut control took text" + what);
        return;
    }
    // The text is compared byte by byte in the system encoding, and both Text and DoubleWidth
    // controls must hold only bytes the device can print.
    const std::string sys = tm_pages::ToSys(text);
    int separators = 0;
    for (char c : sys) {
        if (control.kind == Kind::Number) {
            const bool separator = c == '.' || c == ',';
            separators += separator ? 1 : 0;
            if (!((c >= '0' && c <= '9') || separator || c == '+' || c == '-'))
                tm_fuzz::Fail("a number control took a character that is no part of a number" +
                              what);
        } else if (!CFilterEdit::IsDeviceChar(c)) {
            tm_fuzz::Fail("a text control took a character the register cannot print" + what);
        }
    }
    // With no decimals no separator is allowed, and otherwise at most one: with decimals 2,
    // "1.2,3" counts two separators and fails.
    if (control.kind == Kind::Number && separators > (control.decimals > 0 ? 1 : 0))
        tm_fuzz::Fail("a number control took too many separators" + what);
}

// The press is delivered synchronously through sendEvent, so the control has handled it before the
// next check; no key release follows.
void SendKey(CFilterEdit& edit, int key, Qt::KeyboardModifiers modifiers, const QString& text,
             bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(&edit, &event);
}

// A character as a key sends it: the key code of a letter or digit, else none.
int KeyOf(QChar c) {
    // Qt key codes for letters, digits and space equal their uppercase character codes, so 'q'
    // becomes 'Q', which is Qt::Key_Q; anything else goes as Key_unknown with its text still
    // attached.
    const char16_t u = c.toUpper().unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ') return u;
    return Qt::Key_unknown;
}

// Takes at most `most` bytes from the input and reads them in the system encoding.
QString SomeText(FuzzedDataProvider& in, std::size_t most) {
    return tm_pages::FromSys(in.ConsumeRandomLengthString(most));
}

void DriveControl(FuzzedDataProvider& in) {
    Control control;
    // The mask keeps three bits (0 to 7), and the maximum runs from 1 to 40, so it is never zero.
    control.kind = static_cast<Kind>(in.ConsumeIntegralInRange<int>(0, 2));
    control.mask = in.ConsumeIntegralInRange<unsigned short>(0, 7);
    control.decimals = in.ConsumeIntegralInRange<int>(0, 8);
    control.maxChars = in.ConsumeIntegralInRange<int>(1, 40);
    control.doubleWidth = in.ConsumeBool() ? 1 : 0;
    switch (control.kind) {
        case Kind::Text: {
            auto edit = std::make_unique<CTextEdit>();
            edit->SetupEdit(control.mask, control.maxChars);
            control.edit = std::move(edit);
            break;
        }
        case Kind::Number: {
            auto edit = std::make_unique<CNumberEdit>();
            edit->SetupEdit(control.mask, control.decimals, control.maxChars);
            control.edit = std::move(edit);
            break;
        }
        case Kind::DoubleWidth: {
            auto edit = std::make_unique<CDoubleWidthEdit>();
            edit->SetupEdit(control.mask, control.maxChars, &control.doubleWidth);
            control.edit = std::move(edit);
            break;
        }
    }
    // The handler stands in for the beep, so refused input makes no sound.
    control.edit->SetBadInputHandler([](int) { return -1; });  // no beep
    CFilterEdit& edit = *control.edit;

    // At most 64 steps bound the time spent on one input, and the loop also stops when the input
    // runs out.
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        const char* what = "";
        // Twelve cases, where 0 and 1 both type a character, so typing is drawn twice as often as
        // any other step.
        switch (in.ConsumeIntegralInRange<int>(0, 11)) {
            case 0:
            case 1: {
                // A single raw byte may have no character in the system encoding; the key is then
                // Key_unknown with empty text.
                const QString c = tm_pages::FromSys(std::string(1, in.ConsumeIntegral<char>()));
                SendKey(edit, c.isEmpty() ? Qt::Key_unknown : KeyOf(c[0]), Qt::NoModifier, c);
                what = "a typed character";
                break;
            }
            case 2:
                // Backspace carries control code 8 as its text, and the input decides whether it
                // counts as an auto-repeat.
                SendKey(edit, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)), in.ConsumeBool());
                what = "Backspace";
                break;
            case 3:
                SendKey(edit, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
                what = "Delete";
                break;
            case 4:
                // The caret can go anywhere from 0 to the length, the length being the position
                // after the last character.
                edit.setCursorPosition(
                    in.ConsumeIntegralInRange<int>(0, static_cast<int>(edit.text().size())));
                what = "a caret move";
                break;
            case 5: {
                const int length = static_cast<int>(edit.text().size());
                const int start = in.ConsumeIntegralInRange<int>(0, length);
                // The signed length keeps both ends inside the text: with length 5 and start 2 it
                // runs from -2 to 3, so the selection reaches back to 0 or forward to 5.
                edit.setSelection(start, in.ConsumeIntegralInRange<int>(-start, length - start));
                what = "a selection";
                break;
            }
            case 6:
                // Pastes straight through the filter, while case 7 goes through the system
                // clipboard and the Ctrl+V key.
                edit.FilteredPaste(SomeText(in, 48));
                what = "a paste";
                break;
            case 7:
                QApplication::clipboard()->setText(SomeText(in, 48));
                SendKey(edit, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
                what = "Ctrl+V";
                break;
            case 8: {
                // Keys and codes pair by index: Ctrl+X sends 24, Ctrl+C 3 and Ctrl+Z 26, the
                // control codes of those letters.
                const int keys[] = {Qt::Key_X, Qt::Key_C, Qt::Key_Z};
                const char16_t codes[] = {24, 3, 26};
                const int k = in.ConsumeIntegralInRange<int>(0, 2);
                SendKey(edit, keys[k], Qt::ControlModifier, QString(QChar(codes[k])));
                what = "Ctrl+X, Ctrl+C or Ctrl+Z";
                break;
            }
            case 9:
                SendKey(edit, in.ConsumeBool() ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier,
                        QString());
                what = "a scroll step";
                break;
            case 10: {
                // Any 16-bit code unit can come here, lone surrogates included; only letters,
                // digits and space get a key code of their own.
                const QChar c(static_cast<char16_t>(in.ConsumeIntegral<std::uint16_t>()));
                SendKey(edit, KeyOf(c), in.ConsumeBool() ? Qt::ControlModifier : Qt::AltModifier,
                        QString(c));
                what = "a key with a modifier";
                break;
            }
            case 11:
                // Only the int the DoubleWidth control reads through its pointer changes, and no
                // event is sent, so the next check tests the text that is already there.
                control.doubleWidth = in.ConsumeBool() ? 1 : 0;
                what = "a switch change";
                break;
        }
        CheckControl(control, what);
    }
}

// The keystroke check of the library on a control holding text, and the checks under it.
void CheckStringParser(FuzzedDataProvider& in) {
    const unsigned char separator = in.ConsumeBool() ? 1 : 0;
    const int decimals = in.ConsumeIntegralInRange<int>(0, 8);
    const int modes[] = {CConversioni::kValidationNumeric, CConversioni::kValidationText, 0};
    const int mode = modes[in.ConsumeIntegralInRange<int>(0, 2)];
    const int maxChars = in.ConsumeIntegralInRange<int>(0, 40);
    const int reserveOne = in.ConsumeBool() ? 1 : 0;
    const std::string text = in.ConsumeRandomLengthString(48);

    // Whenever LastCharIsValid changes the text, which means it refused the last character, the
    // boolean check must refuse it too.
    if (CConversioni::LastCharIsValid(text, mode) != text &&
        CConversioni::BoolLastCharIsValid(text, separator, decimals, mode) != 0)
        tm_fuzz::Fail("a text with a refused last character passes the keystroke check");

    QLineEdit line;
    // The text is read back from the line before parsing, so a change made by the encoding or by
    // QLineEdit itself is not blamed on the parser.
    line.setText(tm_pages::FromSys(text));
    const std::string before = tm_pages::ToSys(line.text());
    CEditConversioni::CEditCtrlStringParser(&line, separator, decimals, mode, maxChars,
                                            reserveOne);
    const std::string after = tm_pages::ToSys(line.text());
    // For an empty text, size() - 1 wraps around and substr returns the whole string, so an empty
    // text must stay empty.
    if (after != before && after != before.substr(0, before.size() - 1))
        tm_fuzz::Fail("the string parser took more than the last character of \"" + before +
                      "\": \"" + after + "\"");
    // A kept text must fit with its reserve and pass the boolean check: with maximum 5 and a
    // reserve of 1, "12345" needs 6 and must lose its last character.
    if (after == before && !before.empty() &&
        (static_cast<int>(before.size()) + reserveOne > maxChars ||
         CConversioni::BoolLastCharIsValid(before, separator, decimals, mode) != 1))
        tm_fuzz::Fail("the string parser kept a refused text \"" + before + "\"");

    const unsigned char code = CConversioni::CheckCodFisc(text);
    // Only the two valid codes are tied to lengths, 16 characters and 11, and any code above
    // kPartitaIvaValid is out of range.
    if ((code == CConversioni::kCodFiscValid && text.size() != 16) ||
        (code == CConversioni::kPartitaIvaValid && text.size() != 11) ||
        code > CConversioni::kPartitaIvaValid)
        tm_fuzz::Fail("the fiscal-code check gave " + std::to_string(code) + " for \"" + text +
                      "\"");
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (CConversioni::CheckCodFisc(upper) != code)
        tm_fuzz::Fail("the fiscal-code check depends on the case of \"" + text + "\"");
    // A release is exactly four characters, each a digit or a dot: "1.02" is one, while "1.0a" and
    // "1.023" are not.
    bool release = text.size() == 4;
    for (char c : text) release = release && ((c >= '0' && c <= '9') || c == '.');
    if (CConversioni::IsRelease(text) != (release ? 1 : 0))
        tm_fuzz::Fail("the release check is wrong for \"" + text + "\"");
}

}  // namespace

// The offscreen platform is set before QApplication is built, so no display is needed; argc and
// argv are static because QApplication keeps references to them while it lives, and the
// application itself stays alive across all inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    tm_fuzz::Install::Get(false);
    static int argc = 1;
    static char name[] = "fuzz-edit-rules";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The first input bit picks one of the two halves, and the rest of the input drives it.
    if (in.ConsumeBool())
        CheckStringParser(in);
    else
        DriveControl(in);
    return 0;
}
