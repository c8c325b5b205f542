#pragma once
// CCrittoPswFile: scrambles and descrambles the payload of an upgrade file, reads and writes
// its scramble byte and GSI model byte, and re-keys a whole file.

#include <cstdint>
#include <string>

#include "conv/Conversioni.h"
#include "platform/Prompt.h"

class CLogFile;

class CCrittoPswFile : public CConversioni {
  public:
    // The rotation count of the payload byte at position p is (p >> offset) & 7. Offsets 0 and 1
    // give periods of 8 and 16 bytes, which divide every bank size an upgrade file may carry
    // (a multiple of kScramblePeriod), so a bank descrambles alike at position 0 and at its
    // true payload position.
    static constexpr int kOddRotationBitOffset = 0;
    static constexpr int kEvenRotationBitOffset = 1;
    static constexpr std::uint32_t kScramblePeriod = 16;

    CCrittoPswFile(tm_platform::PromptOwner pParent, const std::string& strPathNomeFilePsw);
    ~CCrittoPswFile() override;

    // Loads the header of the file through the log object and takes its scramble byte.
    int InitCCrittoPswFile(CLogFile* _pDebugObj);
    // Takes the path and reads its scramble byte.
    int InitCCrittoPswFile(const std::string& strPathNomeFilePsw);

    void Set_m_strPathNomeFilePsw(const std::string& path) { m_strPathNomeFilePsw = path; }
    std::string Get_m_strPathNomeFilePsw() const { return m_strPathNomeFilePsw; }
    unsigned char Get_m_ScrByte() const { return m_ScrByte; }

    // Single header bytes of the file; 1 on success, 0 after a message box or report.
    int GetScrByteFromPswFile(unsigned char* ScrByte);
    int SetScrByteInToPswFile(unsigned char ScrByte);
    int GetGsiByteFromPswFile(unsigned char* GSIByte, unsigned char ScrByte);
    int SetGsiByteInToPswFile(unsigned char GSIByte, unsigned char ScrByte);
    int SetGsiByteNotDecodedInToPswFile(unsigned char GSIByte);

    // Scramble or descramble length bytes in place; position is the payload position of the
    // buffer's first byte. The key becomes the current scramble byte; key 0 changes nothing.
    // 0 for a null buffer or a negative position or length.
    int CrittoBufferFromPswFile(unsigned char* buffer, int position, int length,
                                unsigned char ScrByte);
    int DeCrittoBufferFromPswFile(unsigned char* buffer, int position, int length,
                                  unsigned char ScrByte);

    // Re-keys the file with a new random scramble byte. The new file is written beside the old
    // one and renamed over it, so a failure leaves the old file whole.
    int ScambleFilePsw();

  protected:
    int AlgoCrittoBufferFromPswFileDispari(unsigned char* buffer, int position, int length);
    int AlgoCrittoBufferFromPswFilePari(unsigned char* buffer, int position, int length);
    int AlgoDeCrittoBufferFromPswFileDispari(unsigned char* buffer, int position, int length);
    int AlgoDeCrittoBufferFromPswFilePari(unsigned char* buffer, int position, int length);
    // A random scramble byte, never 0.
    unsigned char RandomScrByte();

  private:
    int ScambleFilePswSteps();
    void Report(unsigned id) const;

    CLogFile* m_pDebugObj = nullptr;
    std::string m_strPathNomeFilePsw;
    unsigned char m_ScrByte = 0;
    tm_platform::PromptOwner m_pParent;
};
