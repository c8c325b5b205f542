/*
 * Loads the 8-byte binary header that follows the printer, software, logo and font blocks. It
 * checks that the header opens with the '@' marker, then keeps the raw bytes for the binary size,
 * one more byte, and the bank size in m_ucBuffer. m_tDataLoad is 1 only after a full load.
 */
#include "pswfl/HeaderBinPsw.h"

#include <cstring>
#include <new>

#include "PswFileAccess.h"
#include "conv/ReleaseAssertion.h"
#include "pswfl/PswStrings.h"

using namespace pswfl;

namespace {

const detail::Place kPlace{"HeaderBinPsw", "CHeaderBinPsw"};

std::string LoaderLabel(int step) {
    return std::to_string(step) + ") LoaderData()";
}

}  // namespace

CHeaderBinPsw::CHeaderBinPsw(CLogFile* pLogObj) : m_pLogObj(pLogObj) {}

CHeaderBinPsw::~CHeaderBinPsw() = default;

int CHeaderBinPsw::Init(const std::string& _NomeFilePsw, unsigned _NumBlocchiHSW,
                        unsigned _NumBlocchiLSW, unsigned _NumBlocchiFSW) {
    m_strNomeFilePsw = _NomeFilePsw;
    // The block counts of the earlier sections, plus 1 for the printer block, give the offset. For
    // example, 4 software blocks, 1 logo block and 0 font blocks give 32 × 6 = 192.
    m_uiSectionOffset = kBlockSize * (_NumBlocchiHSW + _NumBlocchiLSW + _NumBlocchiFSW + 1);
    // Cleared first so a failed load leaves zeros for the accessors.
    m_ucBuffer.fill(0);
    try {
        return LoaderData();
    } catch (const CReleaseAssertion& failure) {
        detail::LogAssertion(m_pLogObj, failure);
    } catch (const std::bad_alloc&) {
    }
    m_tDataLoad = 0;
    return 0;
}

int CHeaderBinPsw::LoaderData() {
    detail::PswInput input;
    if (!detail::OpenPrinterFile(input, m_strNomeFilePsw, m_pLogObj, kPlace, LoaderLabel(1))) {
        m_tDataLoad = 0;
        return 0;
    }
    m_ucBuffer[0] = input.ReadByteAt(m_uiSectionOffset, kPlace, LoaderLabel(2));
    if (m_ucBuffer[0] != kMarkerBinary) {
        detail::ReportByLog(m_pLogObj, kIdsWrongVersion, m_strNomeFilePsw);
        m_tDataLoad = 0;
        return 0;
    }
    // The reads continue sequentially after the marker: bytes 1 to 3 hold the binary size, byte 4
    // a single byte, and bytes 5 to 7 the bank size.
    input.ReadChecked(&m_ucBuffer[1], 3, kPlace, LoaderLabel(3));
    input.ReadChecked(&m_ucBuffer[4], 1, kPlace, LoaderLabel(4));
    input.ReadChecked(&m_ucBuffer[5], 3, kPlace, LoaderLabel(5));
    m_tDataLoad = 1;
    return 1;
}

// Copies the three big-endian bytes as stored; the caller decodes them, for example with Read24.
void CHeaderBinPsw::GetDimFileBin(unsigned char* destination) const {
    std::memcpy(destination, &m_ucBuffer[1], 3);
}

void CHeaderBinPsw::GetDimBanco(unsigned char* destination) const {
    std::memcpy(destination, &m_ucBuffer[5], 3);
}
