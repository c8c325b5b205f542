#pragma once
// CHeaderPrnPsw: reads the printer block of an upgrade file (model, releases, date, GSI model
// byte, scramble byte).

#include <array>
#include <string>

#include "conv/Conversioni.h"
#include "pswfl/PswLayout.h"

class CLogFile;

class CHeaderPrnPsw : public CConversioni {
  public:
    explicit CHeaderPrnPsw(CLogFile* pLogObj);
    ~CHeaderPrnPsw() override;

    // Loads the printer block of the file; 1 on success, 0 after its message or report.
    int Init(const std::string& _NomeFilePsw);
    int Getm_tDataLoad() const { return m_tDataLoad; }

    std::string GetNomeStampante() const;
    std::string GetReleaseHw() const;
    std::string GetReleaseSw() const;
    std::string GetData() const;
    unsigned char GetnumBancoInitUp() const;
    unsigned char GetIndDatiBin() const { return GetnumBancoInitUp(); }
    // The GSI model byte, descrambled with the scramble byte.
    unsigned char GetGsiModel() const;
    unsigned char GetTipoComPort() const;
    unsigned char GetScrByte() const;

  private:
    int LoaderData();
    std::string Field(std::uint32_t offset, std::uint32_t size) const;

    std::string m_strNomeFilePsw;
    CLogFile* m_pLogObj;
    int m_tDataLoad = 1;
    std::uint32_t m_uiSectionOffset = 0;
    std::array<unsigned char, pswfl::kPrnBlockBytes> m_ucBuffer{};
};
