#pragma once
// CTillmateDoc: the programming of one Kx400 register: its record set (image, index, tables,
// messages), its cover, the device configuration of its nationality and the port its transfers
// use. Creates itself from the nationality, reads and writes document files, imports .kxd files
// and dumps its image.
//
// The transfer jobs make their own CPrintersKx400 from m_strComPort and m_CfgPrnFile: the device
// command layer stands above the document.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bufferuc/BufferUC.h"
#include "conv/LoadCfgPrnFile.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentQuestions.h"
#include "document/DocumentRules.h"
#include "document/DocumentSettings.h"
#include "document/TillmateDocData.h"
#include "platform/Archive.h"
#include "platform/Prompt.h"

class CTillmateDoc {
  public:
    // The template string of the document type: file type "Tillmate", extension .kxn.
    static constexpr const char* kDocTemplate =
        "\nTillmate\nTillmate\nFile Tillmate (*.kxn)\n.kxn\nTillmate.Document\nTillmate Document";
    static constexpr const char* kKxdFilter =
        "Velmar Tillmate Files (*.kxd)|*.kxd|All Files (*.*)|*.*||";

    // An empty document: idle, port "COM2", no nationality, no tables, no image, new.
    explicit CTillmateDoc(DocumentEnvironment env = {});
    CTillmateDoc(const CTillmateDoc&) = delete;
    CTillmateDoc& operator=(const CTillmateDoc&) = delete;
    ~CTillmateDoc();

    // ---- Shorthands for the front ends.
    // A new document (nationality and currency asked through questions); null when the
    // creation failed (its message shown).
    static std::unique_ptr<CTillmateDoc> New(const DocumentEnvironment& env,
                                             IDocumentQuestions& questions);
    // Reads a .kxn file into this (fresh) document; 1, or 0 after the message, the document
    // then left as it was. A document read from a file no longer counts as new, even when its
    // configuration file did not load (it stays open as read, without a configuration).
    int Open(const std::filesystem::path& path);
    // Writes the document to path through a temporary file; 1, or 0 after the message, the file
    // on disk then left as it was.
    int Save(const std::filesystem::path& path);
    // Imports a .kxd file into this new ITALY document; 1, or 0 after the message. The document
    // then counts as read (m_bNuovo 0) and modified.
    int ImportKxd(const std::filesystem::path& path);

    // The main window, owner of the document's message boxes (the front end may learn it after
    // the document was made).
    void SetOwner(tm_platform::PromptOwner owner);

    // ---- Creation and nationality.
    // The creation: nationality, configuration, currency, cover, tables and blocks.
    bool OnNewDocument(IDocumentQuestions& questions);
    bool CreaDocumento(IDocumentQuestions& questions);
    // After a file or a .kxd import was read: directory, log, configuration file, code and
    // upgrade file from the nationality, then the configuration; when it loaded, the views are
    // refreshed and the document counts as read (m_bNuovo 0). 1 when the configuration loaded.
    int ApplicaNazionalita(IDocumentQuestions* questions = nullptr);

    // ---- Lifetime.
    // False, after the message, while a transfer job runs on the document.
    bool CanClose();
    bool OnCloseDocument() { return CanClose(); }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }

    // ---- Document files. The writer and readers work on an archive so that the clipboard can
    // use them on its payloads; bClipboard selects the clipboard's rule for the invoice
    // recording block (from 2.0 instead of 2.2).
    // Writes the .kxn layout; strTarget becomes the cover's file name. Changes the document as
    // every save does: cover file, last save date and time, option byte 34, and (with an image
    // of 2.0 or later of group A) the invoice recording area of the image.
    void SalvaDocumento(tm_platform::Archive& ar, const std::string& strTarget, bool bClipboard);
    // Reads the whole layout, image part included. Everything is read into a fresh record set
    // first; the document takes it over only when the whole input was read. 1, or 0 with the
    // reason in *reason (no message shown).
    int CaricaDocumento(tm_platform::Archive& ar, bool bClipboard, std::string* reason);
    // Fields 1 to 26 only: the document keeps its own image, index and messages (and its image
    // flag).
    int CaricaDocumentoSenzaNvr(tm_platform::Archive& ar, bool bClipboard, std::string* reason);
    // Reads a .kxd layout into the document (see ImportKxd); 1, or 0 with the reason.
    int ImportaKxd(tm_platform::Archive& ar, std::string* reason);
    // "Open *.kxd" is offered only to a new ITALY document.
    bool CanImportKxd() const;

    // ---- NVRAM dump.
    // The dump command is offered when the document holds an image and its index.
    bool CanDumpNvram() const;
    bool CheckDumpPassword(const std::string& typed) const;
    // The password question, then the dump: Cancel does nothing (0), a wrong password shows
    // "Password errata" (0). Returns ScriviDumpNvram's result otherwise.
    int OnCommandDumpNvram(IDocumentQuestions& questions, tm_platform::PromptOwner view);
    // Writes the image as a hexadecimal listing to the dump file of the settings; the boxes
    // name the real path. 1 on success.
    int ScriviDumpNvram(tm_platform::PromptOwner view);

    // ---- Version tests, on m_strVersione.
    bool VersioneAlmeno(int n) const { return m_Data.VersioneAlmeno(n); }
    bool VersioneAlPiu(int n) const { return m_Data.VersioneAlPiu(n); }
    tm_document::BlockRules Rules() const;

    // ---- Accessors.
    CTillmateDocData& Data() { return m_Data; }
    const CTillmateDocData& Data() const { return m_Data; }
    CKx400GestIndNvr& GetGestIndNvr() { return m_Data.m_GestIndNvr; }
    CKx400GestMessaggi& GetGestMessaggi() { return m_Data.m_GestMessaggi; }
    CLoadCfgPrnFile& GetCfgPrnFile() { return m_CfgPrnFile; }
    const std::string& GetComPort() const { return m_strComPort; }
    std::string GetNazionalita() const { return m_strNazionalita; }
    std::string GetVersione() const { return m_Data.m_strVersione; }
    const DocumentEnvironment& GetEnvironment() const { return m_Env; }
    const IDocumentSettings& Settings() const;
    // Whether m_CfgPrnFile holds the configuration of the document's nationality.
    bool IsCfgLoaded() const { return m_bCfgLoaded; }
    // The views show the records again.
    void UpdateAllViews();

  private:
    struct FileContent;

    void ReadKxn(tm_platform::Archive& ar, FileContent& content, bool bClipboard, bool bWithNvr);
    void ReadNvrPart(tm_platform::Archive& ar, FileContent& content);
    int LoadArchive(tm_platform::Archive& ar, bool bClipboard, bool bWithNvr, std::string* reason);
    bool FillTables(const tm_document::NationalityInfo& nationality);
    void FillOptions(const CurrencyChoice& currency);
    void FillHeading();
    void FillCambioEuro(const tm_document::NationalityInfo& nationality,
                        const CurrencyChoice& currency);
    void FillScrolledMessage();
    void SetNationalityPaths(const tm_document::NationalityInfo& nationality);
    void WaitCursor(bool bBusy) const;
    void ShowError(unsigned textId, const std::string& path, const std::string& reason) const;

    DocumentEnvironment m_Env;
    CTillmateDocData m_Data;
    bool m_bModified = false;
    bool m_bCfgLoaded = false;

  public:
    // The members of the document, in the order of its description. Those the record set
    // holds are references into m_Data, so the pages and the transfers see one copy.
    std::atomic<int> m_bIdle{1};  // cleared by a transfer job's thread while it runs
    std::string& m_strDirApp;
    std::string m_strCfgFile;
    std::string m_strLogFile;
    std::string m_strComPort = "COM2";
    std::string m_strUpgradeFile;
    std::string m_strNazionalita;
    int& m_nCodNazionalita;
    CKx400GestIndNvr& m_GestIndNvr;
    CBufferUC& m_CopiaNvr;
    CKx400GestMessaggi& m_GestMessaggi;
    int& m_offsetMessaggi;
    int& m_bNvrPresente;
    CLoadCfgPrnFile m_CfgPrnFile;
    tm_platform::PromptOwner& m_hWnd;
    int m_bNuovo = 1;
    // Each count is its array's size.
    std::vector<RecPlu>& m_pPlu;
    HeadingLines& m_Intestazione;
    RecOpzioni& m_Opzioni;
    std::vector<RecAliquotaIva>& m_pAliquoteIva;
    std::vector<RecCliente>& m_pClienti;
    std::vector<RecConvenzione>& m_pConvenzioni;
    std::vector<RecModificatore>& m_pModificatori;
    std::vector<RecOperatore>& m_pOperatori;
    std::vector<RecReparto>& m_pReparti;
    std::string& m_strVersione;
    std::string m_strCopNazionalita;
    std::string m_strCopFile;
    std::string m_strDataCreazione;
    std::string m_strOraCreazione;
    std::string m_strDataSalvataggio;
    std::string m_strOraSalvataggio;
    std::string m_strNota;
    int m_bNvrPresenteFile = 0;
    int m_nDimNvrFile = 0;
    int m_nDimIndFile = 0;
    RecCambioEuro& m_CambioEuro;
    int& m_bMessaggiModificati;
    int& m_bMessaggiPresenti;
    CInvoiceRecordingBuffer& m_RegFatture;
    std::vector<RecSocieta>& m_pSocieta;
    RecTiketDay& m_TiketDay;
};
