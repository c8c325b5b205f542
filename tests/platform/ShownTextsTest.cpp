#include <gtest/gtest.h>

#include <map>

#include "platform/ShownTexts.h"
#include "platform/TranslatingPrompt.h"

namespace {

using tm_platform::ShownTextTranslator;
using tm_platform::SourceText;

// A small catalogue in the manner of the program's tables, and its translation.
const std::vector<SourceText> kSources{
    {"Transfer", "Load data from Kx400 succesfully completed."},
    {"Transfer", "Checksum error. Operation abort!"},
    {"Transfer",
     "Error on GSI detection phase.\nThe device value returned %d is different from "
     "configuration file value %d."},
    {"Transfer", "Open file %s failed"},
    {"Transfer", "Release %s of %s"},
    {"Conv", "Value 100%% of %d"},
    {"Dump", "Untranslated %s text"},
    {"Transfer", "Expected duration: %s."},
    {"Transfer", "Expected duration: %s (%s)."},
    {"Transfer", "about %d seconds at %lu baud"},
    {"Transfer", "backup included"},
    {"Rules", "the price %s is above %s"},
};

const std::map<std::string, std::string> kItalian{
    {"Load data from Kx400 succesfully completed.", "Caricamento dal Kx400 completato."},
    {"Checksum error. Operation abort!", "Errore di checksum. Operazione annullata!"},
    {"Error on GSI detection phase.\nThe device value returned %d is different from "
     "configuration file value %d.",
     "Errore nel riconoscimento GSI.\nIl valore %d del dispositivo differisce dal valore %d."},
    {"Open file %s failed", "Apertura del file %s fallita"},
    {"Release %s of %s", "Versione %d di %s"},  // asks for another value: cannot be filled
    {"Value 100%% of %d", "Valore 100%% di %d"},
    {"Expected duration: %s.", "Durata prevista: %s."},
    {"Expected duration: %s (%s).", "Durata prevista: %s (%s)."},
    {"about %d seconds at %lu baud", "circa %d secondi a %lu baud"},
    {"backup included", "backup compreso"},
    {"the price %s is above %s", "il prezzo %s supera %s"},
};

ShownTextTranslator Italian() {
    return ShownTextTranslator(
        kSources, [](const std::string&, const std::string& source) -> std::optional<std::string> {
            const auto found = kItalian.find(source);
            if (found == kItalian.end()) return std::nullopt;
            return found->second;
        });
}

TEST(ShownTextsTest, TranslatesWholeFormattedAndComposedTexts) {
    const ShownTextTranslator translator = Italian();
    const struct {
        const char* shown;
        const char* expected;
    } cases[] = {
        {"Load data from Kx400 succesfully completed.", "Caricamento dal Kx400 completato."},
        {"Error on GSI detection phase.\nThe device value returned 7 is different from "
         "configuration file value -12.",
         "Errore nel riconoscimento GSI.\nIl valore 7 del dispositivo differisce dal valore -12."},
        // What a %s was filled with is carried over as it stands, newlines and percents too.
        {"Open file /tmp/a b%d\nc.kxn failed", "Apertura del file /tmp/a b%d\nc.kxn fallita"},
        {"Value 100% of 5", "Valore 100% di 5"},
        // A %s filled with a text of the tables is translated too; of two formats that fit,
        // the one that says more of the text is taken.
        {"Expected duration: about 25 seconds at 9600 baud.",
         "Durata prevista: circa 25 secondi a 9600 baud."},
        {"Expected duration: about 25 seconds at 9600 baud (backup included).",
         "Durata prevista: circa 25 secondi a 9600 baud (backup compreso)."},
        // A text ended with a full stop by whoever composed the message.
        {"Refused:\nthe price 5,00 is above 3,00.", "Refused:\nil prezzo 5,00 supera 3,00."},
        // A message built of two texts and a line of its own.
        {"Checksum error. Operation abort!\nport SIM\nLoad data from Kx400 succesfully completed.",
         "Errore di checksum. Operazione annullata!\nport SIM\nCaricamento dal Kx400 completato."},
        // No translation, a translation whose conversions differ, a %d that printed letters,
        // and a text of no table: all stay as they are.
        {"Untranslated x text", "Untranslated x text"},
        {"Release 1.2 of 2.0", "Release 1.2 of 2.0"},
        {"Error on GSI detection phase.\nThe device value returned x is different from "
         "configuration file value 1.",
         "Error on GSI detection phase.\nThe device value returned x is different from "
         "configuration file value 1."},
        {"Something else", "Something else"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(translator.Translate(c.shown), c.expected) << c.shown;
}

// Found by fuzzing: a message of many lines (a file name may hold line breaks) was tried in all
// its runs of lines, and the window stood still.
TEST(ShownTextsTest, AMessageOfManyLinesIsTriedOnlyInRunsAsLongAsATextOfTheTables) {
    const ShownTextTranslator translator = Italian();
    std::string shown = "Checksum error. Operation abort!";
    std::string expected = "Errore di checksum. Operazione annullata!";
    for (int i = 0; i < 3000; ++i) {
        shown += "\nof ra\x89ge (out";
        expected += "\nof ra\x89ge (out";
    }
    shown +=
        "\nError on GSI detection phase.\nThe device value returned 1 is different from "
        "configuration file value 2.";
    expected +=
        "\nErrore nel riconoscimento GSI.\nIl valore 1 del dispositivo differisce dal valore 2.";
    EXPECT_EQ(translator.Translate(shown), expected);
}

TEST(ShownTextsTest, ReadableTextsLeaveNumbersAndBareConversionsOut) {
    const tm_platform::StringTable table{{1, "1"},      {2, "0.05"},
                                         {3, "%s"},     {4, "%d %%"},
                                         {5, "No VAT"}, {6, "%s NOT succesfully activated"}};
    std::vector<std::string> texts;
    for (const SourceText& text : tm_platform::ReadableTexts("Pages", table)) {
        EXPECT_EQ(text.context, "Pages");
        texts.push_back(text.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"No VAT", "%s NOT succesfully activated"}));
}

TEST(ShownTextsTest, PrintfConversionsInOrder) {
    EXPECT_EQ(tm_platform::PrintfConversions("%d of %-5s at 100%% %02X %ld%"),
              (std::vector<std::string>{"%d", "%-5s", "%02X", "%ld"}));
    EXPECT_TRUE(tm_platform::PrintfConversions("no value").empty());
}

TEST(ShownTextsTest, PromptShowsCaptionAndTextTranslated) {
    const ShownTextTranslator translator = Italian();
    tm_platform::RecordingPrompt shower;
    tm_platform::TranslatingPrompt prompt(shower, translator);
    tm_platform::PromptRequest request;
    request.caption = "Open file a failed";
    request.text = "Checksum error. Operation abort!";
    request.buttons = tm_platform::PromptButtons::YesNo;
    shower.QueueAnswer(tm_platform::PromptAnswer::No);
    EXPECT_EQ(prompt.Show(request), tm_platform::PromptAnswer::No);
    EXPECT_EQ(shower.Last().request.caption, "Apertura del file a fallita");
    EXPECT_EQ(shower.Last().request.text, "Errore di checksum. Operazione annullata!");
    EXPECT_EQ(shower.Last().request.buttons, tm_platform::PromptButtons::YesNo);
}

}  // namespace
