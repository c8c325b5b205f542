#pragma once
// CTillmateDocData: everything of one register's programming that the document owns apart from
// its configuration and its port: the NVRAM image and its index, the table records, the message
// table, the invoice recording buffer, and the conversions between image and records.
// The members keep the document's names; the pages edit them in place.

#include <span>
#include <string>
#include <vector>

#include "bufferuc/BufferUC.h"
#include "document/InvoiceRecordingBuffer.h"
#include "document/Kx400GestIndNvr.h"
#include "document/Kx400GestMessaggi.h"
#include "document/Records.h"
#include "document/ViewRefreshNotifier.h"
#include "platform/Prompt.h"

class CTillmateDocData {
  public:
    // Nationality codes; group A is 10, 20 and 30.
    static constexpr int kItaly = 10;
    static constexpr int kEnglish = 20;
    static constexpr int kSwedish = 30;
    static constexpr int kEspana = 40;
    static constexpr int kPortugal = 50;
    static constexpr int kFrance = 60;

    // Identifiers of the areas the document reads and writes outside the record tables.
    static constexpr unsigned short kIdInvoiceArea = 50;
    static constexpr unsigned short kIdInvoiceCounter = 2410;

    CTillmateDocData();
    CTillmateDocData(const CTillmateDocData&) = delete;
    CTillmateDocData& operator=(const CTillmateDocData&) = delete;
    virtual ~CTillmateDocData();

    // The data version text without its dots, read as an integer ("2.1" is 21; unreadable 0).
    static int VersionNumber(const std::string& strVersione);
    int GetVersionNumber() const { return VersionNumber(m_strVersione); }
    bool VersioneAlmeno(int n) const { return GetVersionNumber() >= n; }
    bool VersioneAlPiu(int n) const { return GetVersionNumber() <= n; }
    static bool IsGroupA(int nCodNazionalita);
    bool IsGroupA() const { return IsGroupA(m_nCodNazionalita); }
    // Version 2.0 or later of group A: the image carries the invoice recording area.
    bool HasRegFatture() const { return VersioneAlmeno(20) && IsGroupA(); }

    // Image to records, table by table in the register's fixed order, then the refresh
    // notification (0, 1). Returns 1; 0 when the image is not bound or a table could not be
    // converted (its message shown): the tables before it are converted, the rest untouched.
    int ConvertNvrToDoc();
    // Records to image in the same order, with the message table (version 1.1 and later), which
    // also sets m_offsetMessaggi and m_bMessaggiPresenti. Returns 1, or 0 as ConvertNvrToDoc.
    int ConvertDocToNvr();

    // Binds the index to m_CopiaNvr (see CKx400GestIndNvr::BindPcCopy); 1 or 0.
    int BindNvr();
    // Drops the image and the index together; the document then holds no device data.
    void ReleaseNvr();

    // Exchanges what a document file holds with other, in two halves so that a reader can fill
    // a fresh record set and a document can take it over only once the whole file was read.
    // SwapRecords: version, nationality code, every table and block of records and the invoice
    // recording buffer. SwapNvr: the image with its index (still bound to each other), the
    // message table and their flags. Neither touches m_hWnd, m_strDirApp or the subscribers.
    void SwapRecords(CTillmateDocData& other) noexcept;
    void SwapNvr(CTillmateDocData& other) noexcept;

    // The message table from the image: from id 20000 (after a device load) or from an image
    // offset (a document file) to the image end. Sets m_offsetMessaggi and both message flags
    // and returns 1; 0 leaves the table empty and m_bMessaggiPresenti clear.
    int LoadMessaggiFromNvr();
    int LoadMessaggiFromOffset(int offset);

    // The invoice recording area (ids 50 and 2410) into the buffer, and back.
    int LoadRegFattureFromNvr();
    int SaveRegFattureToNvr();

    // Where the message boxes of this document belong, and the work directory of its dumps.
    tm_platform::PromptOwner m_hWnd = nullptr;
    std::string m_strDirApp;

    std::string m_strVersione;
    int m_nCodNazionalita = 0;

    CKx400GestIndNvr m_GestIndNvr;
    CBufferUC m_CopiaNvr;
    CKx400GestMessaggi m_GestMessaggi;
    int m_offsetMessaggi = 0;
    int m_bNvrPresente = 0;
    int m_bMessaggiModificati = 0;
    int m_bMessaggiPresenti = 0;

    // The tables; each count is its array's size.
    std::vector<RecPlu> m_pPlu;
    HeadingLines m_Intestazione{};
    RecOpzioni m_Opzioni{};
    std::vector<RecAliquotaIva> m_pAliquoteIva;
    std::vector<RecCliente> m_pClienti;
    std::vector<RecConvenzione> m_pConvenzioni;
    std::vector<RecModificatore> m_pModificatori;
    std::vector<RecOperatore> m_pOperatori;
    std::vector<RecReparto> m_pReparti;
    RecCambioEuro m_CambioEuro{};
    CInvoiceRecordingBuffer m_RegFatture;
    std::vector<RecSocieta> m_pSocieta;
    RecTiketDay m_TiketDay{};

    // The views subscribe here for the refresh that follows a conversion from the image.
    tm_document::ViewRefreshNotifier m_RefreshView;

  private:
    int Convert(bool load);
    int LoadMessaggiArea(int start);
};
