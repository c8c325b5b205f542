#pragma once
// CHeaderLoghiPsw: reads the logo section of an upgrade file; a file may have none.

#include <memory>
#include <string>
#include <vector>

#include "conv/Conversioni.h"
#include "pswfl/PswLayout.h"

class CLogFile;

// One logo entry as stored: marker, logo number, logo count, two 2-byte attributes, position in
// the binary, number of colours.
struct _headerLogo {
    unsigned char ucMarker;
    unsigned char ucNumLogo;
    unsigned char ucNumTotLoghi;
    unsigned char ucAttr1[2];
    unsigned char ucAttr2[2];
    unsigned char ucIndLogoInBinFile[3];
    unsigned char ucNumColori;
};
static_assert(sizeof(_headerLogo) == pswfl::kLogoEntrySize);

class CHeaderLoghiPsw : public CConversioni {
  public:
    explicit CHeaderLoghiPsw(CLogFile* pLogObj);
    ~CHeaderLoghiPsw() override;

    // Loads the section after the _NumBlocchiHSW software blocks. A file without logos loads
    // too (count 0, data-loaded flag 0, message 63004 logged and shown while the warning
    // switch is on). 1 on success, 0 after its message or report.
    int Init(const std::string& _NomeFilePsw, unsigned _NumBlocchiHSW);
    int Getm_tDataLoad() const { return m_tDataLoad; }
    void Setm_ShowWarningMessage(int show) { m_ShowWarningMessage = show; }

    unsigned char GetNumTotLoghi() const { return m_ucNumTotLoghi; }
    // Raise the release assertion when _indLogo is not below the logo count.
    unsigned char GetNumLogo(int _indLogo);
    unsigned char GetNumColoriLogo(int _indLogo);
    // Copies the 3 position bytes of the logo (zeros for an index outside the section).
    void GetIndLogoInBinFile(unsigned char* destination, int _indLogo) const;

  private:
    int LoaderData();

    std::string m_strNomeFilePsw;
    CLogFile* m_pLogObj;
    int m_tDataLoad = 1;
    int m_ShowWarningMessage = 1;
    std::uint32_t m_uiSectionOffset = 0;
    unsigned char m_ucNumTotLoghi = 0;
    std::vector<std::unique_ptr<_headerLogo>> m_Entries;
};
