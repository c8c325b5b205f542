#pragma once
// CHeaderSwPsw: reads the software section of an upgrade file, one entry per firmware bank.

#include <memory>
#include <string>
#include <vector>

#include "conv/Conversioni.h"
#include "pswfl/PswLayout.h"

class CLogFile;

// One software entry as stored: marker, bank number, entry count, position in the binary.
struct _headerSw {
    unsigned char ucMarker;
    unsigned char ucNumBanco;
    unsigned char ucNumTotBanchi;
    unsigned char ucIndBancoInBinFile[3];
};
static_assert(sizeof(_headerSw) == pswfl::kSwEntrySize);

class CHeaderSwPsw : public CConversioni {
  public:
    explicit CHeaderSwPsw(CLogFile* pLogObj);
    ~CHeaderSwPsw() override;

    // Loads the section at offset 32; 1 on success, 0 after its message or report.
    int Init(const std::string& _NomeFilePsw);
    int Getm_tDataLoad() const { return m_tDataLoad; }

    unsigned char GetNumTotBanchi() const { return m_ucNumTotBanchi; }
    // The bank number of entry index (0 for an index outside the section).
    unsigned char GetNumBanco(int index) const;
    // Copies the 3 position bytes of entry index (zeros for an index outside the section).
    void GetIndBancoInBinFile(unsigned char* destination, int index) const;

  private:
    int LoaderData();
    const _headerSw* Entry(int index) const;

    std::string m_strNomeFilePsw;
    CLogFile* m_pLogObj;
    int m_tDataLoad = 1;
    std::uint32_t m_uiSectionOffset = pswfl::kBlockSize;
    unsigned char m_ucNumTotBanchi = 0;
    std::vector<std::unique_ptr<_headerSw>> m_Entries;
};
