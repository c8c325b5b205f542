/*
 * Reads the font section that follows the software and logo blocks, one 32-byte block per font.
 * The first block holds font number 1 and the total count. Each entry is read from its own block
 * and kept as a heap object in m_Entries. The accessors check the index before reading. When the
 * file has no font section, loading still succeeds, with a count of 0 and m_tDataLoad left at 0.
 */
#include "pswfl/HeaderFontPsw.h"

#include <cstring>
#include <new>

#include "PswFileAccess.h"
#include "conv/ReleaseAssertion.h"
#include "pswfl/PswStrings.h"

using namespace pswfl;

namespace {

const detail::Place kPlace{"HeaderFontPsw", "CHeaderFontPsw"};

std::string LoaderLabel(int step) {
    return std::to_string(step) + ") LoaderData()";
}
std::string StructLabel(int step) {
    return std::to_string(step) + ") LoadStruct()";
}

}  // namespace

CHeaderFontPsw::CHeaderFontPsw(CLogFile* pLogObj) : m_pLogObj(pLogObj) {}

CHeaderFontPsw::~CHeaderFontPsw() = default;

int CHeaderFontPsw::Init(const std::string& _NomeFilePsw, unsigned _NumBlocchiHSW,
                         unsigned _NumBlocchiLSW) {
    m_strNomeFilePsw = _NomeFilePsw;
    // The offset skips the printer block plus every software and logo block. For example, 4
    // software blocks and 1 logo block give 32 × 6 = 192.
    m_uiSectionOffset = kBlockSize * (_NumBlocchiHSW + _NumBlocchiLSW + 1);
    m_Entries.clear();
    m_ucNumTotFont = 0;
    try {
        return LoaderData();
    } catch (const CReleaseAssertion& failure) {
        detail::LogAssertion(m_pLogObj, failure);
    } catch (const std::bad_alloc&) {
    }
    // Any exception leaves no partial entries behind.
    m_ucNumTotFont = 0;
    m_Entries.clear();
    m_tDataLoad = 0;
    return 0;
}

int CHeaderFontPsw::LoaderData() {
    detail::PswInput input;
    if (!detail::OpenPrinterFile(input, m_strNomeFilePsw, m_pLogObj, kPlace, LoaderLabel(1))) {
        m_tDataLoad = 0;
        return 0;
    }
    const unsigned char marker = input.ReadByteAt(m_uiSectionOffset, kPlace, LoaderLabel(2));
    // A 'C' or '@' where fonts would start means the file has no fonts. The call returns 1 so the
    // header load goes on, with a count of 0.
    if (marker == kMarkerC || marker == kMarkerBinary) {
        // No fonts in this file.
        detail::ReportByLog(m_pLogObj, kIdsNoFonts, m_strNomeFilePsw);
        m_tDataLoad = 0;
        return 1;
    }
    if (marker != kMarkerFont) {
        detail::ReportByLog(m_pLogObj, kIdsWrongVersion, m_strNomeFilePsw);
        m_tDataLoad = 0;
        return 0;
    }
    unsigned char first = 0;
    input.ReadChecked(&first, 1, kPlace, LoaderLabel(3));
    // The first block must carry font number 1. Otherwise the throw is caught by Init, which
    // clears the entries.
    MYThrow(first == 1, kPlace.module, kPlace.className, LoaderLabel(3));
    // The count comes from the first block. A count of 0 reads no entries.
    input.ReadChecked(&m_ucNumTotFont, 1, kPlace, LoaderLabel(4));
    for (unsigned k = 0; k < m_ucNumTotFont; ++k) {
        auto entry = std::make_unique<_headerFont>();
        unsigned char* const singles[] = {
            &entry->ucMarker,   &entry->ucNumFont,  &entry->ucNumTotFont, &entry->ucAttrA[0],
            &entry->ucAttrA[1], &entry->ucAttrA[2], &entry->ucAttrA[3]};
        int step = 1;
        // Each entry starts at the top of its own block, so entry 0 reads the first block again.
        // The fields are read in file order: marker, number, count, 4 A attributes, the 3-byte
        // index and 6 B attributes, 16 bytes in all.
        input.ReadAt(m_uiSectionOffset + std::uint64_t{kBlockSize} * k, singles[0], 1, kPlace,
                     StructLabel(step++));
        for (std::size_t i = 1; i < std::size(singles); ++i)
            input.ReadChecked(singles[i], 1, kPlace, StructLabel(step++));
        input.ReadChecked(entry->ucIndFontInBinFile, 3, kPlace, StructLabel(step++));
        for (unsigned char& attribute : entry->ucAttrB)
            input.ReadChecked(&attribute, 1, kPlace, StructLabel(step++));
        m_Entries.push_back(std::move(entry));
    }
    m_tDataLoad = 1;
    return 1;
}

unsigned char CHeaderFontPsw::GetNumFont(int _indFont) {
    // An out-of-range index throws here, while the other two accessors return zeros or null
    // instead.
    MYThrow(_indFont >= 0 && _indFont < static_cast<int>(m_Entries.size()), kPlace.module,
            kPlace.className, "1) GetNumFont(int _indFont)");
    return m_Entries[static_cast<std::size_t>(_indFont)]->ucNumFont;
}

// A bad index yields three zero bytes rather than failing.
void CHeaderFontPsw::GetIndFontInBinFile(unsigned char* destination, int _indFont) const {
    const _headerFont* entry = GetIesimFontStruct(_indFont);
    if (entry)
        std::memcpy(destination, entry->ucIndFontInBinFile, 3);
    else
        std::memset(destination, 0, 3);
}

const _headerFont* CHeaderFontPsw::GetIesimFontStruct(int _indFont) const {
    if (_indFont < 0 || static_cast<std::size_t>(_indFont) >= m_Entries.size()) return nullptr;
    return m_Entries[static_cast<std::size_t>(_indFont)].get();
}
