/*
 * Builds the tabbed sheet of document pages and controls switching between them. The constructor
 * makes every page, binds each to members of the document's data, hides them all and adds as tabs
 * only those that the document's group and version allow. Tab changes reach OnCurrentChanged,
 * which asks the leaving page's OnKillActive. On refusal it puts the old tab back; otherwise it
 * calls OnSetActive on the new page. m_nActive tracks the tab last accepted, and m_bSwitching
 * mutes that handler while the sheet changes tabs itself or is destroyed.
 */
#include "pages/MyPropertySheet.h"

#include <QTabBar>

#include "pages/PpCopertina.h"
#include "pages/PpPlu.h"
#include "pages/PropAliquoteIva.h"
#include "pages/PropCambioEuro.h"
#include "pages/PropClienti.h"
#include "pages/PropConvenzioni.h"
#include "pages/PropDimModulo.h"
#include "pages/PropIntestazRicevuta.h"
#include "pages/PropMessaggi.h"
#include "pages/PropModificatori.h"
#include "pages/PropOperatori.h"
#include "pages/PropOpzioni.h"
#include "pages/PropOpzioniB.h"
#include "pages/PropReparti.h"
#include "pages/PropSocieta.h"
#include "pages/PropTiketDay.h"

CMyPropertySheet::CMyPropertySheet(tm_pages::PageContext& doc, QWidget* parent)
    : QTabWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("MyPropertySheet"));
    CTillmateDocData& data = doc.Data();
    // The pages get the address of the decimals byte, not its value, so they all read the same
    // byte.
    unsigned char* decimals = doc.DecimalsByte();
    const int version = doc.VersionNumber();

    // Every page is bound to the document's own members.
    m_pCopertina = new CPpCopertina(doc, this);
    m_pReparti = new CPropReparti(&data.m_pReparti, &data.m_pAliquoteIva, decimals, doc, this);
    m_pPlu = new CPpPlu(&data.m_pPlu, decimals, doc, this);
    m_pAliquoteIva = new CPropAliquoteIva(&data.m_pAliquoteIva, doc, this);
    m_pDimModulo = new CPropDimModulo(&data.m_Opzioni.dimModulo, doc, this);
    m_pIntestazRicevuta = new CPropIntestazRicevuta(&data.m_Intestazione, doc, this);
    m_pCambioEuro = new CPropCambioEuro(&data.m_CambioEuro, doc, this);
    m_pOpzioni = new CPropOpzioni(&data.m_Opzioni, doc, this);
    m_pOpzioniB = new CPropOpzioniB(&data.m_Opzioni, doc, this);
    m_pClienti = new CPropClienti(&data.m_pClienti, &data.m_pAliquoteIva, decimals, doc, this);
    m_pSocieta = new CPropSocieta(&data.m_pSocieta, doc, this);
    m_pConvenzioni =
        new CPropConvenzioni(&data.m_pConvenzioni, decimals, version, &data.m_pSocieta, doc, this);
    m_pModificatori = new CPropModificatori(&data.m_pModificatori, doc, this);
    m_pOperatori = new CPropOperatori(&data.m_pOperatori, doc, this);
    m_pMessaggi = new CPropMessaggi(&data.m_GestMessaggi, &data.m_bMessaggiPresenti,
                                    &data.m_bMessaggiModificati, doc, this);
    m_pTiketDay = new CPropTiketDay(&data.m_TiketDay, doc, this);
    // m_pages also lists the pages left out of the tabs, so the destructor deletes every page.
    m_pages = {m_pCopertina,    m_pReparti,          m_pPlu,        m_pAliquoteIva,
               m_pDimModulo,    m_pIntestazRicevuta, m_pCambioEuro, m_pOpzioni,
               m_pOpzioniB,     m_pClienti,          m_pSocieta,    m_pConvenzioni,
               m_pModificatori, m_pOperatori,        m_pMessaggi,   m_pTiketDay};
    // A page never added as a tab stays a plain child of the sheet, and hiding it keeps it from
    // showing over the tabs.
    for (CPropertyPage* page : m_pages) page->hide();

    // Which pages the document has is decided once, here.
    const bool groupA = doc.IsGroupA();
    AddPage(m_pCopertina);
    AddPage(m_pReparti);
    AddPage(m_pPlu);
    AddPage(m_pClienti);
    if (version >= 22 && groupA) {
        AddPage(m_pSocieta);
        AddPage(m_pTiketDay);
    }
    if (groupA) AddPage(m_pConvenzioni);
    AddPage(m_pAliquoteIva);
    AddPage(m_pModificatori);
    AddPage(m_pIntestazRicevuta);
    AddPage(m_pDimModulo);
    AddPage(m_pCambioEuro);
    AddPage(m_pMessaggi);
    AddPage(m_pOpzioni);
    AddPage(m_pOpzioniB);

    // The first AddPage already made tab 0 current before this connection existed, so m_nActive
    // and the first page's activation are set by hand below.
    connect(this, &QTabWidget::currentChanged, this,
            [this](int index) { OnCurrentChanged(index); });
    setCurrentIndex(0);
    m_nActive = 0;
    m_pCopertina->OnSetActive();
}

CMyPropertySheet::~CMyPropertySheet() {
    // The pages go first, while the sheet can still ignore the tab changes their going makes.
    m_bSwitching = true;
    for (CPropertyPage* page : m_pages) delete page;
}

void CMyPropertySheet::AddPage(CPropertyPage* page) {
    addTab(page, page->GetCaption());
}

CPropertyPage* CMyPropertySheet::GetPage(int index) const {
    return qobject_cast<CPropertyPage*>(widget(index));
}

CPropertyPage* CMyPropertySheet::GetActivePage() const {
    return GetPage(currentIndex());
}

// Returns false when index names no tab, or when the leaving page refused and OnCurrentChanged
// restored the old tab.
bool CMyPropertySheet::SetActivePage(int index) {
    setCurrentIndex(index);
    return currentIndex() == index;
}

// Restoring the old tab in the refusal branch emits currentChanged again; m_bSwitching makes that
// nested call return at once.
void CMyPropertySheet::OnCurrentChanged(int index) {
    if (m_bSwitching || index == m_nActive) return;
    CPropertyPage* leaving = GetPage(m_nActive);
    if (leaving != nullptr && !leaving->OnKillActive()) {
        // The page keeps the sheet while one of its checks fails.
        m_bSwitching = true;
        setCurrentIndex(m_nActive);
        m_bSwitching = false;
        return;
    }
    m_nActive = index;
    if (CPropertyPage* page = GetPage(index)) page->OnSetActive();
}

void CMyPropertySheet::RefreshActivePage() {
    if (CPropertyPage* page = GetActivePage()) page->RefreshView();
}
