#pragma once
// CLoadCfgFileApp: an application configuration file (one section of name-value pairs);
// a derived class picks the values it needs in LoadImportantInfo.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "conv/Conversioni.h"
#include "platform/Prompt.h"

class CLoadCfgFileApp : public CConversioni {
  public:
    struct CfgFileApp {
        std::string name;
        std::string value;
    };

    explicit CLoadCfgFileApp(tm_platform::PromptOwner owner = nullptr,
                             std::string workDir = std::string(),
                             std::string fileName = std::string());
    ~CLoadCfgFileApp() override;
    CLoadCfgFileApp(const CLoadCfgFileApp&) = delete;
    CLoadCfgFileApp& operator=(const CLoadCfgFileApp&) = delete;

    // Loads work directory + file name afresh, then runs LoadImportantInfo; 1 when both do.
    int LoadFileAppCfgInfo();
    // Loads path, adding its pairs to the list; 1 when the section was read to its end line.
    int LoadFileAppCfgInfo(const std::string& path);
    // The value of the first pair of that name (without regard to case); 0 and an empty value
    // after a message when there is none.
    int GetCfgFileApp(const std::string& name, std::string* value);

    const std::vector<std::unique_ptr<CfgFileApp>>& Getp_m_ptrCfgFilesApp() const {
        return m_ptrCfgFilesApp;
    }
    void Set_m_NameWorkDir(const std::string& workDir) { m_NameWorkDir = workDir; }
    void Set_m_FileCfgApp(const std::string& fileName) { m_FileCfgApp = fileName; }
    void Set_m_HWnd(tm_platform::PromptOwner owner) { m_HWnd = owner; }
    const std::string& Get_m_NomeModelloPrn() const { return m_NomeModelloPrn; }
    const std::string& Get_m_ComPort() const { return m_ComPort; }
    const std::string& Get_m_NomeFileCfgPrn() const { return m_NomeFileCfgPrn; }
    const std::string& Get_m_NomeFileAvi() const { return m_NomeFileAvi; }
    const std::string& Get_m_DirLogFile() const { return m_DirLogFile; }

  protected:
    // Checks that path opens, empties the list, then loads it.
    int LoadAppCfgFile(const std::string& path);
    // The derived class's pick of the values it needs; 0 makes the load fail.
    virtual int LoadImportantInfo();

    void Set_m_NomeModelloPrn(const std::string& text) { m_NomeModelloPrn = text; }
    void Set_m_ComPort(const std::string& text) { m_ComPort = text; }
    void Set_m_NomeFileCfgPrn(const std::string& text) { m_NomeFileCfgPrn = text; }
    void Set_m_NomeFileAvi(const std::string& text) { m_NomeFileAvi = text; }
    void Set_m_DirLogFile(const std::string& text) { m_DirLogFile = text; }

    int SerchKeyWordInFile(const std::string& fileName, const std::string& keyword);
    int SerchKeyWordInStr(const std::string& text, const std::string& keyword);
    // Reads the pairs from the current stream; 1 when the end line was reached.
    int GetFileAppInfo();
    int NewCfgFileApp(const std::string& name, const std::string& value);
    int FreeCfgFileApp();
    int DebugAppCfgFile();

  private:
    bool OpenStream(const std::string& path);
    void CloseStream();
    void ShowDataError(unsigned textId, const std::string& argument,
                       const std::string& keyword = std::string());

    std::vector<std::unique_ptr<CfgFileApp>> m_ptrCfgFilesApp;
    std::string m_NameWorkDir;
    std::string m_FileCfgApp;
    std::FILE* m_pStream = nullptr;
    tm_platform::PromptOwner m_HWnd = nullptr;
    std::string m_NomeModelloPrn;
    std::string m_ComPort;
    std::string m_NomeFileCfgPrn;
    std::string m_NomeFileAvi;
    std::string m_DirLogFile;
};
