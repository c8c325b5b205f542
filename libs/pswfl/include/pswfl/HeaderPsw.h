#pragma once
// CHeaderPsw: loads the whole header of an upgrade file and gives the sizes needed to read
// its firmware banks.

#include <cstdint>
#include <memory>
#include <string>

#include "conv/Conversioni.h"
#include "pswfl/HeaderBinPsw.h"
#include "pswfl/HeaderFontPsw.h"
#include "pswfl/HeaderLoghiPsw.h"
#include "pswfl/HeaderPrnPsw.h"
#include "pswfl/HeaderSwPsw.h"

class CLogFile;

class CHeaderPsw : public CConversioni {
  public:
    // The readers report through pDebugObj (message box and log line).
    explicit CHeaderPsw(CLogFile* pDebugObj);
    ~CHeaderPsw() override;
    CHeaderPsw(const CHeaderPsw&) = delete;
    CHeaderPsw& operator=(const CHeaderPsw&) = delete;

    // Loads printer block, software, logo and font sections and the binary header, stopping at
    // the first failure. 1 on success, 0 after the failing reader's message or report.
    int Init(const std::string& _NomeFilePsw);

    std::string GetNomestampante() const { return m_strNomeStampante; }
    std::string GetReleaseSw() const { return m_strReleaseSw; }
    std::string GetReleaseHw() const { return m_strReleaseHw; }
    std::string GetstrNomePswFile() const { return m_strNomePswFile; }
    std::string GetData() const { return m_strData; }

    std::uint32_t GetuiDimFileBin() const { return m_uiDimFileBin; }
    std::uint32_t GetuiNumBanchi() const { return m_uiNumBanchi; }
    std::uint32_t GetuiDimBancoBin() const { return m_uiDimBancoBin; }
    std::uint32_t GetuiDimHeaderPsw() const { return m_uiDimHeaderPsw; }
    unsigned char Get_ScrByte() const { return m_ucScrByte; }

    CHeaderPrnPsw* Get_cHeaderPrnPsw() const { return m_pHeaderPrnPsw.get(); }
    CHeaderSwPsw* Get_cHeaderSwPsw() const { return m_pHeaderSwPsw.get(); }
    CHeaderLoghiPsw* Get_cHeaderLoghiPsw() const { return m_pHeaderLoghiPsw.get(); }
    CHeaderFontPsw* Get_cHeaderFontPsw() const { return m_pHeaderFontPsw.get(); }
    CHeaderBinPsw* Get_cHeaderBinPsw() const { return m_pHeaderBinPsw.get(); }

    // Rewrite single bytes of the loaded file in place (the header object's own scramble byte
    // stays as loaded). 1 on success, 0 after an ownerless message box or report.
    int SetScrByteInToPswFile(unsigned char ScrByte);
    int SetGsiByteNotDecodedInToPswFile(unsigned char GSIByte);

  private:
    [[maybe_unused]] CLogFile* m_pDebugObj;  // the log its section readers report through
    std::unique_ptr<CHeaderPrnPsw> m_pHeaderPrnPsw;
    std::unique_ptr<CHeaderSwPsw> m_pHeaderSwPsw;
    std::unique_ptr<CHeaderLoghiPsw> m_pHeaderLoghiPsw;
    std::unique_ptr<CHeaderFontPsw> m_pHeaderFontPsw;
    std::unique_ptr<CHeaderBinPsw> m_pHeaderBinPsw;

    std::string m_strNomePswFile;
    unsigned char m_ucNumBlocchiHSW = 0;
    unsigned char m_ucNumBlocchiLSW = 0;
    unsigned char m_ucNumBlocchiFSW = 0;
    unsigned char m_ucDimFileBin[3] = {};
    unsigned char m_ucDimBancoBin[3] = {};
    unsigned char m_ucScrByte = 0;
    std::uint32_t m_uiDimFileBin = 0;
    std::uint32_t m_uiNumBanchi = 0;
    std::uint32_t m_uiDimBancoBin = 0;
    std::uint32_t m_uiDimHeaderPsw = 0;
    std::string m_strNomeStampante;
    std::string m_strReleaseSw;
    std::string m_strReleaseHw;
    std::string m_strData;
};
