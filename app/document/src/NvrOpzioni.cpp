/*
 * Copies the option record to and from many separate image areas: the password text, two 16-bit
 * values, the kOptionBytes single bytes, and three optional groups. Each optional group takes part
 * only when its setter has been called with the flag on. The setters store their flags and areas
 * in the object, so they must run before LoadFromNvr or SaveToNvr for those groups to be
 * converted. Every field passes through one FieldRun, so a short area stops all later fields.
 */
#include "document/NvrOpzioni.h"

#include "NvrFields.h"

using namespace tm_document;

namespace {

using Byte = unsigned char RecOpzioni::*;
// Option bytes 28..42 in offset order.
constexpr std::array<Byte, CNvrOpzioni::kOptionBytes> kBytes{&RecOpzioni::headingMode,
                                                             &RecOpzioni::automaticAlignment,
                                                             &RecOpzioni::printDateTime,
                                                             &RecOpzioni::documentType,
                                                             &RecOpzioni::beepKeys,
                                                             &RecOpzioni::operatorCompulsory,
                                                             &RecOpzioni::serialTwoConfig,
                                                             &RecOpzioni::ticketCopy,
                                                             &RecOpzioni::captionAndPrice2,
                                                             &RecOpzioni::secondaryRead,
                                                             &RecOpzioni::decimalPrice,
                                                             &RecOpzioni::numberOfCopies,
                                                             &RecOpzioni::differentialInvoice,
                                                             &RecOpzioni::optionalTicketPrint,
                                                             &RecOpzioni::protectedMenu};

// Text widths come from the record fields themselves.
constexpr int kPasswordWidth = sizeof(RecOpzioni::password);
constexpr int kMessageWidth = sizeof(RecOpzioni::scrolledMessage);

}  // namespace

const std::array<unsigned short, CNvrOpzioni::kOptionBytes>& CNvrOpzioni::OptionByteIds() {
    // A function-local static holding kOptionBytes ids, so the same array comes back on every
    // call.
    static const std::array<unsigned short, kOptionBytes> ids{
        5000, 5010, 5020, 5030, 5040, 5050, 5060, 5070, 5080, 5090, 5100, 5110, 5120, 5140, 5150};
    return ids;
}

void CNvrOpzioni::SetMostraSoloResto(bool flag, NvrArea p5170, NvrArea p5180) {
    // The flag and areas persist for every later load or save on this object.
    m_bMostraSoloResto = flag;
    m_p5170 = p5170;
    m_p5180 = p5180;
}

void CNvrOpzioni::SetSaldoCliente(bool flag, NvrArea p5200) {
    m_bSaldoCliente = flag;
    m_p5200 = p5200;
}

void CNvrOpzioni::SetMessaggioScorrevole(bool flag, NvrArea p210) {
    m_bMessaggioScorrevole = flag;
    m_p210 = p210;
}

int CNvrOpzioni::LoadFromNvr(RecOpzioni& opzioni, NvrArea p140, NvrArea p200, NvrArea p60,
                             const OptionAreas& pBytes) {
    // Fields are converted in a fixed order: password, rounding, machine number, the option bytes,
    // then the optional groups. A short area anywhere leaves every later field as it was.
    FieldRun run("NvrOpzioni", "CNvrOpzioni", "LoadFromNvr()");
    if (run.Ready(p140, kPasswordWidth)) LoadText(opzioni.password, p140.data(), kPasswordWidth);
    if (run.Ready(p200, 2)) opzioni.rounding = Load16(p200.data());
    if (run.Ready(p60, 2)) opzioni.machineNumber = Load16(p60.data());
    for (std::size_t i = 0; i < kOptionBytes; ++i) {
        if (run.Ready(pBytes[i], 1)) opzioni.*kBytes[i] = pBytes[i][0];
    }
    // With the flag off, both fields are cleared rather than kept.
    if (m_bMostraSoloResto) {
        if (run.Ready(m_p5170, 1)) opzioni.showOnlyChange = m_p5170[0];
        if (run.Ready(m_p5180, 1)) opzioni.departmentStubMode = m_p5180[0];
    } else {
        opzioni.showOnlyChange = 0;
        opzioni.departmentStubMode = 0;
    }
    // Presence is checked before Ready. So with the flag on but no area, the field is cleared and
    // the result is not made 0.
    if (m_bSaldoCliente && AreaPresent(m_p5200)) {
        if (run.Ready(m_p5200, 1)) opzioni.showClientBalance = m_p5200[0];
    } else {
        opzioni.showClientBalance = 0;
    }
    // With the flag off, or the area missing, the message keeps its previous contents.
    if (m_bMessaggioScorrevole && run.Ready(m_p210, kMessageWidth)) {
        LoadText(opzioni.scrolledMessage, m_p210.data(), kMessageWidth);
    }
    // Document-only settings: the image has no place for them.
    opzioni.printProgressiveGross = 0;
    opzioni.fiscalCodeCheck = 0;
    return run.Result();
}

// Takes the record as non-const because it writes serialTwoConfig.
int CNvrOpzioni::SaveToNvr(RecOpzioni& opzioni, NvrArea p140, NvrArea p200, NvrArea p60,
                           const OptionAreas& pBytes) {
    FieldRun run("NvrOpzioni", "CNvrOpzioni", "SaveToNvr()");
    if (run.Ready(p140, kPasswordWidth)) SaveText(p140.data(), opzioni.password, kPasswordWidth);
    if (run.Ready(p200, 2)) Save16(p200.data(), opzioni.rounding);
    if (run.Ready(p60, 2)) Save16(p60.data(), opzioni.machineNumber);
    // The register's second serial port always serves the PC.
    opzioni.serialTwoConfig = 2;
    for (std::size_t i = 0; i < kOptionBytes; ++i) {
        if (run.Ready(pBytes[i], 1)) pBytes[i][0] = opzioni.*kBytes[i];
    }
    // With the flag off, the image bytes are left unchanged. Loading clears the matching fields
    // instead.
    if (m_bMostraSoloResto) {
        if (run.Ready(m_p5170, 1)) m_p5170[0] = opzioni.showOnlyChange;
        if (run.Ready(m_p5180, 1)) m_p5180[0] = opzioni.departmentStubMode;
    }
    // Unlike loading, a missing area with the flag on goes through Ready here and makes the result
    // 0.
    if (m_bSaldoCliente && run.Ready(m_p5200, 1)) m_p5200[0] = opzioni.showClientBalance;
    if (m_bMessaggioScorrevole && run.Ready(m_p210, kMessageWidth)) {
        SaveText(m_p210.data(), opzioni.scrolledMessage, kMessageWidth);
    }
    return run.Result();
}
