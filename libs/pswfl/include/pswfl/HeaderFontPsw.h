#pragma once
// CHeaderFontPsw: reads the font section of an upgrade file; a file may have none.

#include <memory>
#include <string>
#include <vector>

#include "conv/Conversioni.h"
#include "pswfl/PswLayout.h"

class CLogFile;

// One font entry as stored: marker, font number, font count, four attribute bytes, position in
// the binary, six attribute bytes. The attributes are kept, not interpreted.
struct _headerFont {
    unsigned char ucMarker;
    unsigned char ucNumFont;
    unsigned char ucNumTotFont;
    unsigned char ucAttrA[4];
    unsigned char ucIndFontInBinFile[3];
    unsigned char ucAttrB[6];
};
static_assert(sizeof(_headerFont) == pswfl::kFontEntrySize);

class CHeaderFontPsw : public CConversioni {
  public:
    explicit CHeaderFontPsw(CLogFile* pLogObj);
    ~CHeaderFontPsw() override;

    // Loads the section after the software and logo blocks. A file without fonts loads too
    // (count 0, data-loaded flag 0, message 63005). 1 on success, 0 after its message or report.
    int Init(const std::string& _NomeFilePsw, unsigned _NumBlocchiHSW, unsigned _NumBlocchiLSW);
    int Getm_tDataLoad() const { return m_tDataLoad; }

    unsigned char GetNumTotFont() const { return m_ucNumTotFont; }
    // Raises the release assertion when _indFont is not below the font count.
    unsigned char GetNumFont(int _indFont);
    // Copies the 3 position bytes of the font (zeros for an index outside the section).
    void GetIndFontInBinFile(unsigned char* destination, int _indFont) const;
    // The whole entry, owned by the reader (null for an index outside the section).
    const _headerFont* GetIesimFontStruct(int _indFont) const;

  private:
    int LoaderData();

    std::string m_strNomeFilePsw;
    CLogFile* m_pLogObj;
    int m_tDataLoad = 1;
    std::uint32_t m_uiSectionOffset = 0;
    unsigned char m_ucNumTotFont = 0;
    std::vector<std::unique_ptr<_headerFont>> m_Entries;
};
