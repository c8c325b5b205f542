/*
 * Holds the document's records, the register memory image and its address index, and converts
 * records between them. Convert runs each record converter against image areas found through the
 * index: it loads for ConvertNvrToDoc and saves for ConvertDocToNvr, and some blocks depend on the
 * data version and the nationality group. BindNvr must tie the index to the image copy before
 * converting, and ReleaseNvr undoes both. SwapRecords and SwapNvr let a reader fill a separate
 * instance and exchange contents only after reading succeeds. The message and invoice loaders read
 * their areas from the bound image.
 */
#include "document/TillmateDocData.h"

#include <array>
#include <utility>

#include "document/NvrAliquoteIva.h"
#include "document/NvrCambioEuro.h"
#include "document/NvrClienti.h"
#include "document/NvrConvenzioni.h"
#include "document/NvrDimModulo.h"
#include "document/NvrIntestazioni.h"
#include "document/NvrModificatori.h"
#include "document/NvrOperatori.h"
#include "document/NvrOpzioni.h"
#include "document/NvrPlu.h"
#include "document/NvrReparti.h"
#include "document/NvrSocieta.h"
#include "document/NvrTiketDay.h"

using tm_document::NvrArea;

namespace {

// One converter, in the direction of the conversion.
template <typename Converter, typename... Args>
int Run(bool load, Converter&& converter, Args&&... args) {
    // Forwards the same arguments to LoadFromNvr or SaveToNvr, so each converter needs both with
    // matching parameters. The int result passes back unchanged.
    return load ? converter.LoadFromNvr(std::forward<Args>(args)...)
                : converter.SaveToNvr(std::forward<Args>(args)...);
}

}  // namespace

CTillmateDocData::CTillmateDocData() = default;
CTillmateDocData::~CTillmateDocData() = default;

int CTillmateDocData::VersionNumber(const std::string& strVersione) {
    // Drops the '.' characters and reads the rest as an integer. Convert's thresholds such as 11,
    // 14, 21 and 22 compare against this number.
    return CConversioni::CtringToInt(CConversioni::CleanCharInCString(strVersione, '.'));
}

bool CTillmateDocData::IsGroupA(int nCodNazionalita) {
    // Three nationality codes form group A. Only group A converts conventions, the client-balance
    // and change-only options, societies and the ticket day.
    return nCodNazionalita == kItaly || nCodNazionalita == kEnglish || nCodNazionalita == kSwedish;
}

int CTillmateDocData::ConvertNvrToDoc() {
    const int result = Convert(true);
    // The refresh is posted whatever the result, so views redraw even after a partial load.
    m_RefreshView.Post(0, 1);
    return result;
}

int CTillmateDocData::ConvertDocToNvr() {
    return Convert(false);
}

// Stops at the first converter that returns 0 and returns 0. After a failed load, earlier blocks
// hold image data and later blocks keep their old contents. Returns 1 after every block that
// applies.
int CTillmateDocData::Convert(bool load) {
    CKx400GestIndNvr& ind = m_GestIndNvr;
    try {
        // An unbound index ends in CReleaseAssertion, which is caught here to return 0 before any
        // area is read.
        CConversioni::MYThrow(ind.IsBound(), "TillmateDocData", "CTillmateDocData",
                              load ? "ConvertNvrToDoc()" : "ConvertDocToNvr()");
    } catch (const CReleaseAssertion&) {
        return 0;
    }
    const int v = GetVersionNumber();
    const bool groupA = IsGroupA();

    if (!Run(load, CNvrAliquoteIva{}, std::span(m_pAliquoteIva), ind.GetPcArea(130))) return 0;
    if (!Run(load, CNvrClienti{}, std::span(m_pClienti), ind.GetPcArea(20))) return 0;
    if (groupA && !Run(load, CNvrConvenzioni{}, std::span(m_pConvenzioni), ind.GetPcArea(40), v)) {
        return 0;
    }
    // The last two form-size areas are used only from version 11. Older versions pass empty areas
    // in their place.
    const std::array<NvrArea, 7> dimModulo{ind.GetPcArea(150),
                                           ind.GetPcArea(160),
                                           ind.GetPcArea(170),
                                           ind.GetPcArea(180),
                                           ind.GetPcArea(190),
                                           v >= 11 ? ind.GetPcArea(191) : NvrArea{},
                                           v >= 11 ? ind.GetPcArea(192) : NvrArea{}};
    if (!Run(load, CNvrDimModulo{}, m_Opzioni.dimModulo, dimModulo)) return 0;
    if (!Run(load, CNvrIntestazioni{}, m_Intestazione, ind.GetPcArea(70))) return 0;
    const std::array<NvrArea, CNvrModificatori::kEntries> modificatori{
        ind.GetPcArea(90), ind.GetPcArea(100), ind.GetPcArea(110), ind.GetPcArea(120)};
    if (!Run(load, CNvrModificatori{}, std::span(m_pModificatori), modificatori)) return 0;
    if (!Run(load, CNvrOperatori{}, std::span(m_pOperatori), ind.GetPcArea(30))) return 0;

    CNvrOpzioni opzioni;
    // Optional option areas are registered on the converter before it runs. The scrolled message
    // is added from version 21, and the client-balance and change-only areas from version 14 in
    // group A.
    if (v >= 21) opzioni.SetMessaggioScorrevole(true, ind.GetPcArea(210));
    if (v >= 14 && groupA) {
        opzioni.SetSaldoCliente(true, ind.GetPcArea(5200));
        const NvrArea p5170 = ind.GetPcArea(5170);
        opzioni.SetMostraSoloResto(true, p5170, ind.GetPcArea(5180));
    }
    const NvrArea p140 = ind.GetPcArea(140);
    const NvrArea p200 = ind.GetPcArea(200);
    const NvrArea p60 = ind.GetPcArea(60);
    CNvrOpzioni::OptionAreas bytes;
    // Each option-byte area is looked up by the id that CNvrOpzioni lists at the same position.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = ind.GetPcArea(CNvrOpzioni::OptionByteIds()[i]);
    }
    if (!Run(load, opzioni, m_Opzioni, p140, p200, p60, bytes)) return 0;

    if (!Run(load, CNvrPlu{}, std::span(m_pPlu), ind.GetPcArea(10))) return 0;
    if (!Run(load, CNvrReparti{}, std::span(m_pReparti), ind.GetPcArea(80))) return 0;

    // From version 11 the euro exchange converts in both directions. The message area is written
    // only when saving.
    if (v >= 11) {
        const NvrArea flag = ind.GetPcArea(5160);
        if (!Run(load, CNvrCambioEuro{}, m_CambioEuro, flag, ind.GetPcArea(2420))) return 0;
        if (!load) {
            const int offset = ind.GetImageOffset(CKx400GestIndNvr::kIdMessages);
            // A negative offset from the index fails the save before any message is written.
            if (offset < 0) return 0;
            m_GestMessaggi.InitMessaggi(m_hWnd, m_strDirApp);
            if (!m_GestMessaggi.SaveMessaggiToNvr(ind.GetBoundImage(),
                                                  static_cast<std::size_t>(offset))) {
                return 0;
            }
            // Recorded for SalvaDocumento, which writes m_offsetMessaggi after the image when the
            // rules allow it.
            m_offsetMessaggi = offset;
            m_bMessaggiPresenti = 1;
        }
    }
    // From version 22, group A also converts societies and the ticket day.
    if (v >= 22 && groupA) {
        if (!Run(load, CNvrSocieta{}, std::span(m_pSocieta), ind.GetPcArea(240))) return 0;
        const NvrArea vat = ind.GetPcArea(230);
        if (!Run(load, CNvrTiketDay{}, m_TiketDay, vat, ind.GetPcArea(220))) return 0;
    }
    return 1;
}

int CTillmateDocData::BindNvr() {
    // Ties the index to the current copy's buffer and size. ReadNvrPart treats only a return of 1
    // as success.
    return m_GestIndNvr.BindPcCopy(m_CopiaNvr.GetpBuf(), m_CopiaNvr.GetSize());
}

void CTillmateDocData::ReleaseNvr() {
    // The index is released before the buffer it refers to is freed, and the image is then marked
    // absent.
    m_GestIndNvr.ReleaseIndex();
    m_CopiaNvr.DeInitCBufferUC();
    m_bNvrPresente = 0;
}

void CTillmateDocData::SwapRecords(CTillmateDocData& other) noexcept {
    using std::swap;
    swap(m_strVersione, other.m_strVersione);
    swap(m_nCodNazionalita, other.m_nCodNazionalita);
    swap(m_pPlu, other.m_pPlu);
    swap(m_Intestazione, other.m_Intestazione);
    swap(m_Opzioni, other.m_Opzioni);
    swap(m_pAliquoteIva, other.m_pAliquoteIva);
    swap(m_pClienti, other.m_pClienti);
    swap(m_pConvenzioni, other.m_pConvenzioni);
    swap(m_pModificatori, other.m_pModificatori);
    swap(m_pOperatori, other.m_pOperatori);
    swap(m_pReparti, other.m_pReparti);
    swap(m_CambioEuro, other.m_CambioEuro);
    m_RegFatture.Swap(other.m_RegFatture);
    swap(m_pSocieta, other.m_pSocieta);
    swap(m_TiketDay, other.m_TiketDay);
}

void CTillmateDocData::SwapNvr(CTillmateDocData& other) noexcept {
    using std::swap;
    // The image's bytes stay where they are, so the index stays bound to them.
    m_GestIndNvr.Swap(other.m_GestIndNvr);
    swap(m_CopiaNvr, other.m_CopiaNvr);
    m_GestMessaggi.Swap(other.m_GestMessaggi);
    swap(m_offsetMessaggi, other.m_offsetMessaggi);
    swap(m_bNvrPresente, other.m_bNvrPresente);
    swap(m_bMessaggiModificati, other.m_bMessaggiModificati);
    swap(m_bMessaggiPresenti, other.m_bMessaggiPresenti);
}

int CTillmateDocData::LoadMessaggiFromNvr() {
    // An unbound index is passed on as -1.
    if (!m_GestIndNvr.IsBound()) return LoadMessaggiArea(-1);
    return LoadMessaggiArea(m_GestIndNvr.GetImageOffset(CKx400GestIndNvr::kIdMessages));
}

int CTillmateDocData::LoadMessaggiFromOffset(int offset) {
    return LoadMessaggiArea(offset);
}

// Reinitialises the message table, then loads from start to the image's end. On success it records
// start and marks the messages present and modified. On failure it only clears the present flag.
int CTillmateDocData::LoadMessaggiArea(int start) {
    m_GestMessaggi.InitMessaggi(m_hWnd, m_strDirApp);
    const NvrArea image = m_GestIndNvr.GetBoundImage();
    // A negative start is passed on as past the end, so the table reports the bad area.
    const std::size_t from = start < 0 ? image.size() : static_cast<std::size_t>(start);
    if (!m_GestMessaggi.LoadMessaggiCpNvrToDoc(image, from, image.size(), true)) {
        m_bMessaggiPresenti = 0;
        return 0;
    }
    m_offsetMessaggi = start;
    m_bMessaggiPresenti = 1;
    m_bMessaggiModificati = 1;
    return 1;
}

int CTillmateDocData::LoadRegFattureFromNvr() {
    // Looks up the counter and record areas by their ids, and the invoice register loads itself
    // from them.
    const NvrArea counter = m_GestIndNvr.GetPcArea(kIdInvoiceCounter);
    return m_RegFatture.LoadFromNvr(m_GestIndNvr.GetPcArea(kIdInvoiceArea), counter);
}

int CTillmateDocData::SaveRegFattureToNvr() {
    const NvrArea counter = m_GestIndNvr.GetPcArea(kIdInvoiceCounter);
    // The same areas are used as in loading. The window handle is passed for the register's own
    // messages.
    return m_RegFatture.SaveToNvr(m_GestIndNvr.GetPcArea(kIdInvoiceArea), counter, m_hWnd);
}
