#pragma once
// CSendVerification: after a send, the register's memory is read back and compared with the
// image sent, byte for byte over the whole image the index lays out, or over the blocks that
// were written. A difference is told by
// the tables and records it touches (sent value -> register value), or by its blocks where it
// lies outside the tables.

#include <string>
#include <vector>

#include "tables/DocumentDiff.h"
#include "transfer/TransferContext.h"

class CPrintersKx400;
class CTillmateDoc;

namespace tm_transfer {

class CSendVerification {
  public:
    enum class Outcome { Verified, Differs, ReadFailed, Stopped };

    // At most this many differences are listed in the report.
    static constexpr std::size_t kReportLines = 12;

    // blocks: the blocks to read back and compare (numbers from 0, in order); null: the whole
    // image. Not owned.
    CSendVerification(CPrintersKx400& printer, const CTillmateDoc& sent, TransferContext& context,
                      const std::vector<int>* blocks = nullptr);

    // Reads the register's memory back and compares it with the image of the document sent.
    Outcome Run();

    long ComparedBytes() const { return m_compared; }
    long DifferingBytes() const { return m_differing; }
    // Block numbers (from 0) holding a difference.
    const std::vector<int>& DifferingBlocks() const { return m_blocks; }
    // The table differences, the image sent first and the register's memory second.
    const std::vector<tm_tables::Difference>& Differences() const { return m_differences; }

    // The text of the outcome (without the line naming the backup).
    std::string Report() const;

  private:
    void Compare(const std::vector<unsigned char>& readBack);

    CPrintersKx400& m_printer;
    const CTillmateDoc& m_sent;
    TransferContext& m_context;
    const std::vector<int>* m_pBlocks;
    Outcome m_outcome = Outcome::ReadFailed;
    long m_compared = 0;
    long m_differing = 0;
    std::vector<int> m_blocks;
    std::vector<tm_tables::Difference> m_differences;
};

}  // namespace tm_transfer
