#pragma once
// CBufferUC: the growable, owning byte array that holds raw device data (the NVRAM image,
// transfer blocks), with checksums, bit shifts and its own little dump-file format.

#include <cstddef>
#include <string>

namespace tm_platform {
class Archive;
}

class CBufferUC {
public:
    CBufferUC();                                          // 10 bytes of 0
    CBufferUC(unsigned int size, unsigned char fill);     // max(size, 2) bytes of fill
    CBufferUC(const CBufferUC& other);
    CBufferUC(CBufferUC&& other) noexcept;
    virtual ~CBufferUC();

    int InitANewBufferSize(unsigned int size, unsigned char fill);
    void DeInitCBufferUC();
    unsigned char* Init(unsigned char fill);

    unsigned int GetSize() const { return m_uiSize; }
    unsigned char* GetpBuf() { return m_pucBuffer; }
    const unsigned char* GetpBuf() const { return m_pucBuffer; }
    unsigned char* Get_m_pucBuffer() { return m_pucBuffer; }
    const unsigned char* Get_m_pucBuffer() const { return m_pucBuffer; }

    int GetByte(int pos, unsigned char& value) const;
    int SetByte(unsigned char value, int pos);

    unsigned short GetCheckSum() const;
    unsigned short GetWordCheckSum() const;
    static unsigned short GetWordCheckSum(const unsigned char* data, int length);

    CBufferUC operator+(const CBufferUC& other) const;
    CBufferUC operator+=(const CBufferUC& other);
    CBufferUC operator=(const CBufferUC& other);
    CBufferUC& operator=(CBufferUC&& other) noexcept;
    int operator==(const CBufferUC& other) const;
    int operator!=(const CBufferUC& other) const;
    CBufferUC operator~();
    CBufferUC operator>>=(unsigned int count);
    CBufferUC operator<<=(unsigned int count);
    CBufferUC operator>>(unsigned int count) const;
    CBufferUC operator<<(unsigned int count) const;

    void ShiftRightOneBit();
    void ShiftLeftOneBit();

    // Stores or loads the dump-file format by the archive's direction; a load that runs
    // out of input throws tm_platform::ArchiveException and leaves the buffer as it was.
    virtual void Serialize(tm_platform::Archive& archive);
    // An empty path means FlusOut.ucb in the user's data directory. FileFlusIn refuses a
    // file that cannot be opened, ends early or declares more bytes than it holds (0).
    int FileFlusOut(const std::string& path);
    int FileFlusIn(const std::string& path);

    static std::string DefaultFlusPath();

private:
    bool Allocate(unsigned int size, unsigned char fill);  // replaces the bytes; false leaves them
    bool ShiftCountRuns(unsigned int count) const;

    unsigned int m_uiSize = 0;
    unsigned char* m_pucBuffer = nullptr;
};
