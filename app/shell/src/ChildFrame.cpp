#include "shell/ChildFrame.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenu>

#include "shell/DocumentHandle.h"
#include "shell/ProgramResources.h"
#include "shell/TillmateView.h"
#include "shell/TransferConsole.h"

using tm_shell::DocumentHandle;

CChildFrame::CChildFrame(DocumentHandle* document, QWidget* parent)
    : QMdiSubWindow(parent), m_pDocument(document) {
    tm_shell::InitProgramResources();
    setObjectName(QStringLiteral("childFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/tillmate/icons/document.svg")));
    // The window menu's own keys would take Ctrl+F4 from "Paste all selected sheet type".
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions()) action->setShortcuts({});
    m_pView = new CTillmateView(document, this);
    setWidget(m_pView);
    connect(document, &DocumentHandle::titleChanged, this, &CChildFrame::UpdateTitle);
    connect(document, &DocumentHandle::modifiedChanged, this, &CChildFrame::UpdateTitle);
    document->AddFrame(this);
    UpdateTitle();
}

CChildFrame::~CChildFrame() {
    // A page that stores its field as the window goes changes the document: no word of it
    // comes back here any more.
    disconnect(m_pDocument, nullptr, this, nullptr);
    // A transfer of this window ends while the window still stands whole.
    m_pView->OnKillThread();
    m_pDocument->RemoveFrame(this);
}

void CChildFrame::UpdateTitle() {
    QString title = m_pDocument->GetTitle();
    const QList<CChildFrame*> frames = m_pDocument->Frames();
    if (frames.size() > 1) title += QStringLiteral(":%1").arg(frames.indexOf(this) + 1);
    setWindowTitle(title + QStringLiteral("[*]"));
    setWindowModified(m_pDocument->IsModified());
}

void CChildFrame::CloseWithoutQuestion() {
    m_bAsked = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    // The window whose console runs a transfer stays, as its document does.
    CTransferConsole* console = m_pView->GetConsole();
    if (console && console->IsAnyJobRunning() && !m_pDocument->Document().CanCloseDocument()) {
        event->ignore();
        return;
    }
    const bool last = m_pDocument->Frames().size() <= 1;
    if (last && !m_bAsked && !m_pDocument->CanClose(this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
