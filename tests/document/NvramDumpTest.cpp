/*
 * Checks the NVRAM dump command. GiveImage binds a small hand-built index and image to a new ITALY
 * document. ScriviDumpNvram then writes the image as hex and text rows to the file named in the
 * settings and reports through the prompt. OnCommandDumpNvram asks for a password first and writes
 * only when it matches, while CanDumpNvram stays false until an image is present. Each test checks
 * the file contents, or that no file exists, along with the single message shown.
 */
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "DocTestSupport.h"
#include "NvrTestSupport.h"
#include "document/TillmateDoc.h"

using doctest::DocFixture;

namespace {

class NvramDumpTest : public DocFixture {
  protected:
    void SetUp() override {
        doc = NewDoc("ITALY");
        ASSERT_NE(doc, nullptr);
        settings.m_DumpFilePath = install.File("dump.txt");
    }
    // An image of 20 bytes (id 0 at offset 0, id 20000 at 1, id 0xFFFF at the end).
    void GiveImage(const std::vector<unsigned char>& bytes) {
        doctest::NvrLayout layout;
        // Id 20000 sits at offset 1 and the end marker at 1 + (n - 2) + 1 = n, so a 20-byte input
        // gives a 20-byte image.
        layout.Add(20000, bytes.size() - 2);
        doctest::LoadIndexAndImage(doc->Data(), layout, install.AppDir());
        ASSERT_EQ(doc->m_CopiaNvr.GetSize(), bytes.size());
        std::copy(bytes.begin(), bytes.end(), doc->m_CopiaNvr.GetpBuf());
        // Marks an image as present, which CanDumpNvram requires.
        doc->m_bNvrPresente = 1;
        prompt.Clear();  // this small index has no checksum ids: its lookups told so
    }
    std::string DumpText() const {
        const auto bytes = doctest::ReadBytes(settings.m_DumpFilePath);
        return std::string(bytes.begin(), bytes.end());
    }

    std::unique_ptr<CTillmateDoc> doc;
    int view = 0;
};

// Row prefix as the dump writes it: the buffer's address in memory and the register address, both
// in uppercase hex.
std::string Head(const unsigned char* pointer, unsigned address) {
    char text[64];
    std::snprintf(text, sizeof text, "\n 0X%" PRIXPTR " - 0X%X - ",
                  reinterpret_cast<std::uintptr_t>(pointer), address);
    return text;
}

TEST_F(NvramDumpTest, ListsEveryWholeGroupOfEightBytes) {
    // Twenty bytes make two whole rows of eight. The last four, XYZW, fall outside any row and
    // must not appear.
    const std::vector<unsigned char> image{'A', 0x0A, 'B', 0x09, 0x0D, 0x00, 0xFF, 'z', '0', '1',
                                           '2', '3',  '4', '5',  '6',  '7',  'X',  'Y', 'Z', 'W'};
    GiveImage(image);
    ASSERT_TRUE(doc->CanDumpNvram());
    EXPECT_EQ(doc->ScriviDumpNvram(&view), 1);

    const std::string path = settings.m_DumpFilePath.string();
    const unsigned char* base = doc->m_CopiaNvr.GetpBuf();
    // In the text column, newline, tab and carriage return become byte 0x01, while zero and 0xFF
    // pass through unchanged. The first row is at kBaseAddress and the second is eight bytes
    // further.
    const std::string expected = "*** Velmar Kx400 NvRam Dump Memory File: '" + path + "' ***\n\n" +
                                 Head(base, doctest::kBaseAddress) +
                                 "41 0A 42 09 0D 00 FF 7A  - A\x01"
                                 "B\x01\x01" +
                                 std::string(1, '\0') + "\xFFz" +
                                 Head(base + 8, doctest::kBaseAddress + 8) +
                                 "30 31 32 33 34 35 36 37  - 01234567";
    EXPECT_EQ(DumpText(), expected);

    // Exactly one prompt appears: the success text, with the file path as caption and the caller's
    // view as owner.
    ASSERT_EQ(prompt.Entries().size(), 1u);
    EXPECT_EQ(prompt.Last().request.text, "File " + path + " creato con successo");
    EXPECT_EQ(prompt.Last().request.caption, path);
    EXPECT_EQ(prompt.Last().request.owner, &view);
}

TEST_F(NvramDumpTest, ThePasswordGuardsTheDump) {
    GiveImage(std::vector<unsigned char>(16, 'a'));
    struct Case {
        std::optional<std::string> typed;
        int result;
        std::vector<std::string> texts;
        bool file;
    };
    const std::string path = settings.m_DumpFilePath.string();
    // No answer counts as a cancel, so nothing is shown and no file is written. The typed text
    // must match exactly, with no case folding or trimming.
    const Case cases[] = {
        {std::nullopt, 0, {}, false},                    // Cancel
        {"PEMIROKANVU", 0, {"Password errata"}, false},  // case matters
        {"pemirokanvu ", 0, {"Password errata"}, false},
        {"pemirokanvu", 1, {"File " + path + " creato con successo"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(cancel)"));
        std::filesystem::remove(settings.m_DumpFilePath);
        prompt.Clear();
        questions.password = c.typed;
        EXPECT_EQ(doc->OnCommandDumpNvram(questions, &view), c.result);
        EXPECT_EQ(Texts(), c.texts);
        if (!c.texts.empty() && c.result == 0) {
            EXPECT_EQ(prompt.Last().request.caption, "Password");
        }
        EXPECT_EQ(std::filesystem::exists(settings.m_DumpFilePath), c.file);
    }

    // The password is the setting's.
    settings.m_strDumpPassword = "other";
    questions.password = "other";
    EXPECT_EQ(doc->OnCommandDumpNvram(questions, &view), 1);
}

TEST_F(NvramDumpTest, AFileThatCannotBeCreatedIsToldWithItsPath) {
    GiveImage(std::vector<unsigned char>(16, 'a'));
    // The folder does not exist, so creating the file fails. The result is 0 and one error prompt
    // naming the path.
    settings.m_DumpFilePath = install.File("no-such-folder") / "NNvrKx400.txt";
    const std::string path = settings.m_DumpFilePath.string();
    EXPECT_EQ(doc->ScriviDumpNvram(&view), 0);
    ASSERT_EQ(prompt.Entries().size(), 1u);
    EXPECT_EQ(prompt.Last().request.text, "NOT create succesfully file " + path);
    EXPECT_EQ(prompt.Last().request.caption, path + " NOT succesfully activated");
    EXPECT_EQ(prompt.Last().request.icon, tm_platform::PromptIcon::Error);
}

TEST_F(NvramDumpTest, TheDefaultDumpFileIsInTheUsersDataDirectory) {
    GiveImage(std::vector<unsigned char>(16, 'a'));
    // An empty setting selects the data folder under the install root.
    settings.m_DumpFilePath.clear();
    const auto expected = install.Root() / "data" / "NNvrKx400.txt";
    EXPECT_EQ(doc->ScriviDumpNvram(&view), 1);
    EXPECT_TRUE(std::filesystem::exists(expected));
    EXPECT_EQ(prompt.Last().request.caption, expected.string());
}

TEST_F(NvramDumpTest, WithoutAnImageTheCommandIsNotOffered) {
    // No image was given, so the command is not offered. Even the right password returns 0, with
    // no message and no file.
    EXPECT_FALSE(doc->CanDumpNvram());
    questions.password = "pemirokanvu";
    EXPECT_EQ(doc->OnCommandDumpNvram(questions, &view), 0);
    EXPECT_TRUE(prompt.Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(settings.m_DumpFilePath));
}

}  // namespace
