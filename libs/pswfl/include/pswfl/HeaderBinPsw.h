#pragma once
// CHeaderBinPsw: reads the 8-byte binary header (binary size, bank count, bank size) that
// closes the header of an upgrade file.

#include <array>
#include <string>

#include "conv/Conversioni.h"
#include "pswfl/PswLayout.h"

class CLogFile;

class CHeaderBinPsw : public CConversioni {
  public:
    explicit CHeaderBinPsw(CLogFile* pLogObj);
    ~CHeaderBinPsw() override;

    // Loads the binary header after the software, logo and font blocks; 1 on success, 0 after
    // its message or report.
    int Init(const std::string& _NomeFilePsw, unsigned _NumBlocchiHSW, unsigned _NumBlocchiLSW,
             unsigned _NumBlocchiFSW);
    int Getm_tDataLoad() const { return m_tDataLoad; }

    // Copy the 3 big-endian bytes of the binary size and of the bank size.
    void GetDimFileBin(unsigned char* destination) const;
    void GetDimBanco(unsigned char* destination) const;
    unsigned char GetNumBanchi() const { return m_ucBuffer[4]; }

  private:
    int LoaderData();

    std::string m_strNomeFilePsw;
    CLogFile* m_pLogObj;
    int m_tDataLoad = 1;
    std::uint32_t m_uiSectionOffset = 0;
    std::array<unsigned char, pswfl::kBinHeaderSize> m_ucBuffer{};
};
