/*
 * Reads the printer block: checks its 'P' marker, then reads its fields one by one into m_ucBuffer
 * at their file offsets. The GSI byte is unscrambled in place with the scramble byte, while the
 * scramble byte itself stays raw. The accessors return text fields cut at a 0 byte and single
 * bytes by offset.
 */
#include "pswfl/HeaderPrnPsw.h"

#include <new>

#include "PswFileAccess.h"
#include "conv/ReleaseAssertion.h"
#include "pswfl/PswStrings.h"

using namespace pswfl;

namespace {

const detail::Place kPlace{"HeaderPrnPsw", "CHeaderPrnPsw"};

std::string LoaderLabel(int step) {
    return std::to_string(step) + ") LoaderData()";
}

}  // namespace

CHeaderPrnPsw::CHeaderPrnPsw(CLogFile* pLogObj) : m_pLogObj(pLogObj) {}

CHeaderPrnPsw::~CHeaderPrnPsw() = default;

int CHeaderPrnPsw::Init(const std::string& _NomeFilePsw) {
    m_strNomeFilePsw = _NomeFilePsw;
    // Zeroed first so the accessors give empty strings and zeros after a failed load.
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

int CHeaderPrnPsw::LoaderData() {
    detail::PswInput input;
    if (!detail::OpenForLoad(input, m_strNomeFilePsw, m_pLogObj)) {
        m_tDataLoad = 0;
        return 0;
    }
    m_ucBuffer[0] = input.ReadByteAt(m_uiSectionOffset, kPlace, LoaderLabel(1));
    if (m_ucBuffer[0] != kMarkerPrinter) {
        detail::ReportByLog(m_pLogObj, kIdsWrongVersion, m_strNomeFilePsw);
        m_tDataLoad = 0;
        return 0;
    }
    // One read per field, in file order: name, hardware and software release, date, initial
    // bank, GSI model, com port type, scramble byte.
    static constexpr std::uint32_t kFieldSizes[] = {
        kPrnNameSize, kPrnReleaseHwSize, kPrnReleaseSwSize, kPrnDateSize, 1, 1, 1, 1};
    std::uint32_t offset = kPrnNameOffset;
    int step = 2;
    for (const std::uint32_t size : kFieldSizes) {
        input.ReadChecked(&m_ucBuffer[offset], size, kPlace, LoaderLabel(step++));
        offset += size;
    }
    // After this step GetGsiModel returns the decoded model, while GetScrByte still returns the
    // stored key.
    m_ucBuffer[kGsiByteOffset] =
        DeCrittoGSIByte(m_ucBuffer[kGsiByteOffset], m_ucBuffer[kScrByteOffset]);
    m_tDataLoad = 1;
    return 1;
}

std::string CHeaderPrnPsw::Field(std::uint32_t offset, std::uint32_t size) const {
    // The characters as stored, up to a terminating 0 if the field holds one.
    std::string text(reinterpret_cast<const char*>(&m_ucBuffer[offset]), size);
    const auto end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    return text;
}

std::string CHeaderPrnPsw::GetNomeStampante() const {
    return Field(kPrnNameOffset, kPrnNameSize);
}
std::string CHeaderPrnPsw::GetReleaseHw() const {
    return Field(kPrnReleaseHwOffset, kPrnReleaseHwSize);
}
std::string CHeaderPrnPsw::GetReleaseSw() const {
    return Field(kPrnReleaseSwOffset, kPrnReleaseSwSize);
}
std::string CHeaderPrnPsw::GetData() const {
    return Field(kPrnDateOffset, kPrnDateSize);
}
unsigned char CHeaderPrnPsw::GetnumBancoInitUp() const {
    return m_ucBuffer[kPrnInitBankOffset];
}
unsigned char CHeaderPrnPsw::GetGsiModel() const {
    return m_ucBuffer[kGsiByteOffset];
}
unsigned char CHeaderPrnPsw::GetTipoComPort() const {
    return m_ucBuffer[kPrnComPortOffset];
}
unsigned char CHeaderPrnPsw::GetScrByte() const {
    return m_ucBuffer[kScrByteOffset];
}
