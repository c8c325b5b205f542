#pragma once
// CNvrOpzioni: the option block, every field at its own id, with three optional groups
// that the caller arms by version and nationality before converting.

#include <array>

#include "conv/Conversioni.h"
#include "document/NvrArea.h"
#include "document/Records.h"

class CNvrOpzioni : public CConversioni {
  public:
    static constexpr int kOptionBytes = 15;  // bytes 28..42: ids 5000..5120 step 10, 5140, 5150
    using OptionAreas = std::array<tm_document::NvrArea, kOptionBytes>;

    // Bytes 43 and 44 (ids 5170, 5180).
    void SetMostraSoloResto(bool flag, tm_document::NvrArea p5170, tm_document::NvrArea p5180);
    // Byte 45 (id 5200).
    void SetSaldoCliente(bool flag, tm_document::NvrArea p5200);
    // `scrolledMessage` (id 210).
    void SetMessaggioScorrevole(bool flag, tm_document::NvrArea p210);

    // Load: password, rounding, machine number and bytes 28..42 always; bytes 43, 44 and 45
    // from the armed groups, else 0; the scrolled message only when armed; bytes 86 and 87
    // become 0 (they live in the document only). Save: the same fields, byte 34 first set to 2
    // in the document; unarmed groups and bytes 86, 87 are never written. A missing area skips
    // its field. 1 when every field was done, 0 otherwise (a too short area is reported and
    // ends the conversion).
    int LoadFromNvr(RecOpzioni& opzioni, tm_document::NvrArea p140, tm_document::NvrArea p200,
                    tm_document::NvrArea p60, const OptionAreas& pBytes);
    int SaveToNvr(RecOpzioni& opzioni, tm_document::NvrArea p140, tm_document::NvrArea p200,
                  tm_document::NvrArea p60, const OptionAreas& pBytes);

    // The identifiers of bytes 28..42, in offset order.
    static const std::array<unsigned short, kOptionBytes>& OptionByteIds();

  private:
    bool m_bMostraSoloResto = false;
    tm_document::NvrArea m_p5170;
    tm_document::NvrArea m_p5180;
    bool m_bSaldoCliente = false;
    tm_document::NvrArea m_p5200;
    bool m_bMessaggioScorrevole = false;
    tm_document::NvrArea m_p210;
};
