#pragma once
// CMyPropertySheet: the tabbed sheet of a document's editing pages. It builds every page bound
// to the document, shows those that the document's version and nationality have, activates
// and leaves pages as the tabs change (a page that refuses to be left keeps the sheet on it)
// and refreshes the current page after a document update.

#include <QTabWidget>
#include <vector>

#include "pages/PageContext.h"

class CPropertyPage;
class CPpCopertina;
class CPropReparti;
class CPpPlu;
class CPropAliquoteIva;
class CPropDimModulo;
class CPropIntestazRicevuta;
class CPropCambioEuro;
class CPropOpzioni;
class CPropOpzioniB;
class CPropClienti;
class CPropSocieta;
class CPropConvenzioni;
class CPropModificatori;
class CPropOperatori;
class CPropMessaggi;
class CPropTiketDay;

class CMyPropertySheet : public QTabWidget {
    Q_OBJECT
  public:
    CMyPropertySheet(tm_pages::PageContext& doc, QWidget* parent = nullptr);
    ~CMyPropertySheet() override;

    // The page on the current tab.
    CPropertyPage* GetActivePage() const;
    int GetPageCount() const { return count(); }
    CPropertyPage* GetPage(int index) const;
    // Moves to the page on tab index, as a click on its tab does; false when the current
    // page refused to be left.
    bool SetActivePage(int index);

    // After every document update: the current page shows the document again.
    void RefreshActivePage();

    // The sixteen pages, shown or not.
    CPpCopertina* Copertina() const { return m_pCopertina; }
    CPropReparti* Reparti() const { return m_pReparti; }
    CPpPlu* Plu() const { return m_pPlu; }
    CPropAliquoteIva* AliquoteIva() const { return m_pAliquoteIva; }
    CPropDimModulo* DimModulo() const { return m_pDimModulo; }
    CPropIntestazRicevuta* IntestazRicevuta() const { return m_pIntestazRicevuta; }
    CPropCambioEuro* CambioEuro() const { return m_pCambioEuro; }
    CPropOpzioni* Opzioni() const { return m_pOpzioni; }
    CPropOpzioniB* OpzioniB() const { return m_pOpzioniB; }
    CPropClienti* Clienti() const { return m_pClienti; }
    CPropSocieta* Societa() const { return m_pSocieta; }
    CPropConvenzioni* Convenzioni() const { return m_pConvenzioni; }
    CPropModificatori* Modificatori() const { return m_pModificatori; }
    CPropOperatori* Operatori() const { return m_pOperatori; }
    CPropMessaggi* Messaggi() const { return m_pMessaggi; }
    CPropTiketDay* TiketDay() const { return m_pTiketDay; }

  private:
    void AddPage(CPropertyPage* page);
    void OnCurrentChanged(int index);

    tm_pages::PageContext& m_doc;
    CPpCopertina* m_pCopertina;
    CPropReparti* m_pReparti;
    CPpPlu* m_pPlu;
    CPropAliquoteIva* m_pAliquoteIva;
    CPropDimModulo* m_pDimModulo;
    CPropIntestazRicevuta* m_pIntestazRicevuta;
    CPropCambioEuro* m_pCambioEuro;
    CPropOpzioni* m_pOpzioni;
    CPropOpzioniB* m_pOpzioniB;
    CPropClienti* m_pClienti;
    CPropSocieta* m_pSocieta;
    CPropConvenzioni* m_pConvenzioni;
    CPropModificatori* m_pModificatori;
    CPropOperatori* m_pOperatori;
    CPropMessaggi* m_pMessaggi;
    CPropTiketDay* m_pTiketDay;
    // Every page, for their ownership: the pages not on a tab belong to the sheet too.
    std::vector<CPropertyPage*> m_pages;

    int m_nActive = -1;
    bool m_bSwitching = false;
};
