/*
 * Loads the software-entry section of an upgrade file into a list of per-bank records and answers
 * indexed lookups on it. Init resets the state and runs LoaderData. LoaderData opens the file
 * through the shared checked input, checks the section's marker byte and reads the entry count,
 * then reads each entry's marker, bank number, count and three-byte position. A short read raises
 * a release assertion, which Init catches and notes in the log when one is given. A failed load
 * leaves m_tDataLoad at 0 and returns 0.
 */
#include "pswfl/HeaderSwPsw.h"

#include <cstring>
#include <new>

#include "PswFileAccess.h"
#include "conv/ReleaseAssertion.h"
#include "pswfl/PswStrings.h"

using namespace pswfl;

namespace {

// Names the module and class in every release-assertion report raised by these reads.
const detail::Place kPlace{"HeaderSwPsw", "CHeaderSwPsw"};

// Step labels such as "2) LoaderData()" let the assertion report tell which read fell short.
std::string LoaderLabel(int step) {
    return std::to_string(step) + ") LoaderData()";
}
std::string StructLabel(int step) {
    return std::to_string(step) + ") LoadStruct()";
}

}  // namespace

CHeaderSwPsw::CHeaderSwPsw(CLogFile* pLogObj) : m_pLogObj(pLogObj) {}

CHeaderSwPsw::~CHeaderSwPsw() = default;

int CHeaderSwPsw::Init(const std::string& _NomeFilePsw) {
    m_strNomeFilePsw = _NomeFilePsw;
    m_Entries.clear();
    m_ucNumTotBanchi = 0;
    try {
        return LoaderData();
    } catch (const CReleaseAssertion& failure) {
        detail::LogAssertion(m_pLogObj, failure);
    } catch (const std::bad_alloc&) {
    }
    m_tDataLoad = 0;
    return 0;
}

int CHeaderSwPsw::LoaderData() {
    detail::PswInput input;
    if (!detail::OpenPrinterFile(input, m_strNomeFilePsw, m_pLogObj, kPlace, LoaderLabel(1))) {
        m_tDataLoad = 0;
        return 0;
    }
    if (input.ReadByteAt(m_uiSectionOffset, kPlace, LoaderLabel(2)) != kMarkerSoftware) {
        detail::ReportByLog(m_pLogObj, kIdsWrongVersion, m_strNomeFilePsw);
        m_tDataLoad = 0;
        return 0;
    }
    m_ucNumTotBanchi =
        input.ReadByteAt(m_uiSectionOffset + kEntryCountOffset, kPlace, LoaderLabel(3));
    // Entry k (counted from 1) is read from block k, at kBlockSize bytes per block, so block 0
    // never holds an entry. With a count of 0 the list stays empty and the load still succeeds.
    for (unsigned k = 1; k <= m_ucNumTotBanchi; ++k) {
        auto entry = std::make_unique<_headerSw>();
        input.ReadAt(std::uint64_t{kBlockSize} * k, &entry->ucMarker, 1, kPlace, StructLabel(1));
        input.ReadChecked(&entry->ucNumBanco, 1, kPlace, StructLabel(2));
        input.ReadChecked(&entry->ucNumTotBanchi, 1, kPlace, StructLabel(3));
        input.ReadChecked(entry->ucIndBancoInBinFile, 3, kPlace, StructLabel(4));
        m_Entries.push_back(std::move(entry));
    }
    m_tDataLoad = 1;
    return 1;
}

// Any index outside the loaded list gives nullptr, so the getters below return 0 or three zero
// bytes for it.
const _headerSw* CHeaderSwPsw::Entry(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Entries.size()) return nullptr;
    return m_Entries[static_cast<std::size_t>(index)].get();
}

unsigned char CHeaderSwPsw::GetNumBanco(int index) const {
    const _headerSw* entry = Entry(index);
    return entry ? entry->ucNumBanco : 0;
}

void CHeaderSwPsw::GetIndBancoInBinFile(unsigned char* destination, int index) const {
    const _headerSw* entry = Entry(index);
    if (entry)
        std::memcpy(destination, entry->ucIndBancoInBinFile, 3);
    else
        std::memset(destination, 0, 3);
}
