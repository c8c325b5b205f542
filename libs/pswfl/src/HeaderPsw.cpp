/*
 * Loads a whole .psw header by running the section readers in file order: printer, software,
 * logos, fonts and binary header. Each section's block count sets where the next one starts, so a
 * reader can run only after the ones before it. Init stops at the first failing section and
 * returns 0, and fields set before that point stay set. It caches the printer strings, the key,
 * the decoded sizes and the total header size.
 */
#include "pswfl/HeaderPsw.h"

#include "PswFileAccess.h"
#include "pswfl/PswLayout.h"
#include "pswfl/PswStrings.h"

using namespace pswfl;

CHeaderPsw::CHeaderPsw(CLogFile* pDebugObj)
    : m_pDebugObj(pDebugObj),
      m_pHeaderPrnPsw(std::make_unique<CHeaderPrnPsw>(pDebugObj)),
      m_pHeaderSwPsw(std::make_unique<CHeaderSwPsw>(pDebugObj)),
      m_pHeaderLoghiPsw(std::make_unique<CHeaderLoghiPsw>(pDebugObj)),
      m_pHeaderFontPsw(std::make_unique<CHeaderFontPsw>(pDebugObj)),
      m_pHeaderBinPsw(std::make_unique<CHeaderBinPsw>(pDebugObj)) {}

CHeaderPsw::~CHeaderPsw() = default;

int CHeaderPsw::Init(const std::string& _NomeFilePsw) {
    m_strNomePswFile = _NomeFilePsw;

    if (!m_pHeaderPrnPsw->Init(m_strNomePswFile)) return 0;
    m_strNomeStampante = m_pHeaderPrnPsw->GetNomeStampante();
    m_strReleaseSw = m_pHeaderPrnPsw->GetReleaseSw();
    m_strReleaseHw = m_pHeaderPrnPsw->GetReleaseHw();
    m_strData = m_pHeaderPrnPsw->GetData();
    m_ucScrByte = m_pHeaderPrnPsw->GetScrByte();

    if (!m_pHeaderSwPsw->Init(m_strNomePswFile)) return 0;
    // The software block count is needed to find the logo section and every section after it.
    m_ucNumBlocchiHSW = m_pHeaderSwPsw->GetNumTotBanchi();

    if (!m_pHeaderLoghiPsw->Init(m_strNomePswFile, m_ucNumBlocchiHSW)) return 0;
    // A file without logos reports 0 here, since the logo reader clears its count first.
    m_ucNumBlocchiLSW = m_pHeaderLoghiPsw->GetNumTotLoghi();

    if (!m_pHeaderFontPsw->Init(m_strNomePswFile, m_ucNumBlocchiHSW, m_ucNumBlocchiLSW)) return 0;
    m_ucNumBlocchiFSW = m_pHeaderFontPsw->GetNumTotFont();

    if (!m_pHeaderBinPsw->Init(m_strNomePswFile, m_ucNumBlocchiHSW, m_ucNumBlocchiLSW,
                               m_ucNumBlocchiFSW))
        return 0;
    m_pHeaderBinPsw->GetDimFileBin(m_ucDimFileBin);
    m_pHeaderBinPsw->GetDimBanco(m_ucDimBancoBin);

    // Big-endian decoding: the bytes 01 00 00 give 65536.
    m_uiDimFileBin = Read24(m_ucDimFileBin);
    m_uiDimBancoBin = Read24(m_ucDimBancoBin);
    m_uiNumBanchi = m_pHeaderBinPsw->GetNumBanchi();
    // For example, 4 software, 1 logo and 1 font block give (4 + 1 + 1) × 32 + 40 = 232.
    m_uiDimHeaderPsw = HeaderSize(m_ucNumBlocchiHSW, m_ucNumBlocchiLSW, m_ucNumBlocchiFSW);
    return 1;
}

namespace {

detail::ByteAccess HeaderByteAccess(const std::string& path, const char* function) {
    // No prompt owner is passed, unlike CCrittoPswFile's accesses.
    return detail::ByteAccess{path, nullptr, {"HeaderPsw", "CHeaderPsw"}, function};
}

}  // namespace

int CHeaderPsw::SetScrByteInToPswFile(unsigned char ScrByte) {
    // Writes the file byte only; m_ucScrByte and the loaded sections keep the old value until Init
    // is run again.
    return detail::WriteHeaderByte(
        HeaderByteAccess(m_strNomePswFile, "SetScrByteInToPswFile(unsigned char ScrByte)"),
        kScrByteOffset, ScrByte, kIdsByteRewrite);
}

int CHeaderPsw::SetGsiByteNotDecodedInToPswFile(unsigned char GSIByte) {
    return detail::WriteHeaderByte(
        HeaderByteAccess(m_strNomePswFile,
                         "SetGsiByteNotDecodedInToPswFile(unsigned char GSIByte)"),
        kGsiByteOffset, GSIByte, kIdsGsiRewrite);
}
