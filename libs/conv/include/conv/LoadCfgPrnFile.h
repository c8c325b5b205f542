#pragma once
// CLoadCfgPrnFile: a loaded device configuration file; the register's commands (bytes and
// reply lengths) and options, looked up by name.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "conv/Conversioni.h"
#include "platform/Prompt.h"

class CLoadCfgPrnFile : public CConversioni {
  public:
    // The most bytes a command can have; callers pass byte buffers of at least this size.
    static constexpr std::uint32_t kMaxCommandBytes = 15;

    struct FileEntry {
        std::string name;
        std::string path;  // work directory followed by the file's text
    };
    struct OptionEntry {
        std::string name;
        char kind = 0;  // 'Y', 'N', 'O' or 0
        std::uint32_t value = 0;
        std::string text;  // empty unless the kind is 'O' or 0
    };
    struct CommandEntry {
        std::string name;
        std::uint32_t byteCount = 0;   // 0 to 15
        std::uint32_t replyCount = 0;  // the number of bytes the device answers
        unsigned char bytes[kMaxCommandBytes] = {};
    };

    CLoadCfgPrnFile();
    ~CLoadCfgPrnFile() override;
    CLoadCfgPrnFile(const CLoadCfgPrnFile&) = delete;
    CLoadCfgPrnFile& operator=(const CLoadCfgPrnFile&) = delete;

    // Loads workDir + fileName (option and command sections); 1 when both loaded.
    int InitCCfgFl(tm_platform::PromptOwner parent, const std::string& workDir,
                   const std::string& fileName);
    // Loads path as given, without the work directory in front.
    int LoadPublicCfgFile(const std::string& path);

    void Set_m_hWndParent(tm_platform::PromptOwner parent) { m_hWndParent = parent; }
    void SetCCfgFlHWND(tm_platform::PromptOwner parent) { m_hWndParent = parent; }

    // ---- Lookups by name (without regard to case); the first entry of a name answers.
    // Not found: message 62170, kind 0 and value 0.
    int GetOptionPrintersToTest(const std::string& name, char* kind, std::uint32_t* value);
    // flag 1 for kind 'Y', 0 for 'N', unchanged otherwise. Not found: 62170, flag -1.
    int GetOptionPrintersToTest(const std::string& name, int* flag);
    // Not found: 62170, value all bits set.
    int GetOptionPrintersToTest(const std::string& name, std::uint32_t* value);
    // The option at index in file order; 0 without a message (outputs untouched) when there
    // is none.
    int GetOptionPrintersToTest(int index, std::string* name, char* kind, std::uint32_t* value,
                                std::string* text);
    // Copies byteCount bytes into bytes (at least kMaxCommandBytes long). Not found: 62170,
    // bytes[0] = 0 and both counts 0.
    int GetCommandPrinters(const std::string& name, unsigned char* bytes, std::uint32_t* byteCount,
                           std::uint32_t* replyCount);
    int GetNumBytePrintersComando(const std::string& name, std::uint32_t* byteCount,
                                  std::uint32_t* replyCount);
    // Searches the default configuration from *index on; *index becomes the match's position.
    // Not found: no message, *index = 0, bytes[0] = 0, both counts 0.
    int GetCommandDefConfigPrn(const std::string& name, unsigned int* index, unsigned char* bytes,
                               std::uint32_t* byteCount, std::uint32_t* replyCount);

    int Get_ptrPrnFilesSize() const { return static_cast<int>(m_ptrPrnFiles.size()); }
    int Get_ptrOptionPrintersSize() const { return static_cast<int>(m_ptrOptionPrinters.size()); }
    int Get_ptrPrnComandoSize() const { return static_cast<int>(m_ptrPrnComando.size()); }
    int Get_ptrPrnDefConfigSize() const { return static_cast<int>(m_ptrPrnDefConfig.size()); }
    const std::vector<std::unique_ptr<CommandEntry>>& Get_ptrPrnDefConfig() const {
        return m_ptrPrnDefConfig;
    }

    const std::string& Get_m_strFileName() const { return m_strFileName; }
    const std::string& Get_m_strFullPath() const { return m_strFullPath; }
    const std::string& Get_m_strWorkDir() const { return m_strWorkDir; }

  protected:
    int LoadCfgFile(const std::string& path);
    // All four sections: files, options, commands, default configuration.
    int LoadCfgFileTest(const std::string& path);

    int LoadFileInfo(const std::string& path);
    int LoadOptionInfo(const std::string& path);
    int LoadCommandInfo(const std::string& path);
    int LoadDefaultConfigInfo(const std::string& path);
    // Parse one section's entries from the current stream; 1 when its end line was reached.
    int GetFileInfo(const std::string& path);
    int GetOptionInfo(const std::string& path);
    int GetCommandInfo(const std::string& path);
    int GetDefaultConfigInfo(const std::string& path);

    // Searches the current stream (opened on fileName when none is open) for the begin line.
    int SerchKeyWordInFile(const std::string& fileName, const std::string& keyword);
    int SerchKeyWordInStr(const std::string& text, const std::string& keyword);
    // Reads the comma-separated hexadecimal numbers of hexText into at most count bytes.
    int CommandExToUchar(const std::string& hexText, unsigned char* bytes, std::uint32_t count);

    int NewFilesPrinters(const std::string& name, const std::string& fileText);
    int NewOptionPrinters(const std::string& name, char kind, std::uint32_t value);
    int NewOptionPrinters(const std::string& name, char kind, std::uint32_t value,
                          const std::string& text);
    // 0 (and nothing stored) for more than 15 bytes.
    int NewCommandPrinters(const std::string& name, std::uint32_t byteCount,
                           std::uint32_t replyCount, const std::string& hexText);
    int NewDefaultConfig(const std::string& name, std::uint32_t byteCount, std::uint32_t replyCount,
                         const std::string& hexText);
    int FreeFilesPrinters();
    int FreeOptionPrinters();
    int FreeCommandPrinters();
    int FreeDefaultConfig();

    int DebugOptionInfo();
    int DebugCommandInfo();
    int DebugDefaultConfigInfo();

    int GetFilePrinters(const std::string& name, std::string* path);

    // Error boxes owned by the parent window; the id forms take VlConv's texts.
    void MessageS(int textId, int captionId, int argument);
    void MessageS(int textId, int captionId, const char* argument);
    void MessageS(int textId, int captionId, const char* first, const char* second);
    void MessageS(const std::string& format, const std::string& caption, const char* argument);
    void MessageS(const std::string& format, const std::string& caption, int argument);
    void MessageS(const std::string& text, const std::string& caption);

  private:
    enum class Section { Files, Options, Commands, DefaultConfig };
    int LoadSection(const std::string& path, Section section);
    bool OpenStream(const std::string& path);
    void CloseStream();
    // Reads one command entry line of the command or default-configuration section.
    void ReadCommandEntry(const std::string& line, bool keepNameTabs,
                          std::vector<std::unique_ptr<CommandEntry>>* list);
    int AppendCommand(std::vector<std::unique_ptr<CommandEntry>>* list, const std::string& name,
                      std::uint32_t byteCount, std::uint32_t replyCount,
                      const std::string& hexText);
    int WriteCommandDump(const char* dumpName,
                         const std::vector<std::unique_ptr<CommandEntry>>& list);
    int WriteDump(const char* dumpName, const std::string& text);
    void ReportNoValidData();

    std::FILE* m_pStream = nullptr;
    std::string m_strFileName;
    std::string m_strFullPath;
    std::vector<std::unique_ptr<FileEntry>> m_ptrPrnFiles;
    std::vector<std::unique_ptr<OptionEntry>> m_ptrOptionPrinters;
    std::vector<std::unique_ptr<CommandEntry>> m_ptrPrnComando;
    std::vector<std::unique_ptr<CommandEntry>> m_ptrPrnDefConfig;
    std::string m_strWorkDir;
    tm_platform::PromptOwner m_hWndParent = nullptr;
};
