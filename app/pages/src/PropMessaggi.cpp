/*
 * Shows and edits the message table held by the message manager passed in, as a list with one row
 * per message above an edit line and three read-outs. The two int flags are shared with the code
 * that creates the page. The first says whether messages exist: without them the editing controls
 * are disabled and the notice is shown. The second asks OnSetActive to refill the list and is
 * cleared there. A double-click copies a message's number, length limit and text into the fields,
 * and Set it writes the text back into the table and into the document's memory image.
 */
#include "pages/PropMessaggi.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <span>

#include "conv/Conversioni.h"
#include "document/Kx400GestMessaggi.h"
#include "pages/EditConversioni.h"
#include "pages/LineDoubleClick.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"

CPropMessaggi::CPropMessaggi(CKx400GestMessaggi* pGestMessaggi, int* pbMessaggiPresenti,
                             int* pbMessaggiModificati, tm_pages::PageContext& doc, QWidget* parent)
    : CPropertyPage(IDD, QCoreApplication::translate("PropMessaggi", "Messages"), doc, parent),
      m_pGestMessaggi(pGestMessaggi),
      m_pbMessaggiPresenti(pbMessaggiPresenti),
      m_pbMessaggiModificati(pbMessaggiModificati) {
    // A fixed-pitch font gives every character the same width in the list rows and in the edit
    // line.
    m_pList = Make<QListWidget>(1063);
    QFont fixed(QCoreApplication::translate("PropMessaggi", "Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    m_pList->setFont(fixed);
    m_pText = Make<QLineEdit>(1065);
    m_pText->setFont(fixed);
    m_pSetIt = Make<QPushButton>(1060);
    m_pSetIt->setText(QCoreApplication::translate("PropMessaggi", "Set it"));
    m_pSetIt->setAutoDefault(false);
    // Builds the three read-outs as narrow, right-aligned and read-only, so their values come only
    // from the DdxInt bindings below.
    auto readOnly = [this](int id) {
        auto* edit = Make<QLineEdit>(id);
        edit->setReadOnly(true);
        edit->setMaximumWidth(80);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };
    m_pMaxMessages = readOnly(1064);
    m_pNumber = readOnly(1066);
    m_pMaxCharsEdit = readOnly(1067);
    // UpdateData(false) copies the bound members into these edits and UpdateData(true) reads them
    // back. The message number is checked against 0..1000 and the length against 0..60; the
    // maximum count has no range given.
    DdxInt(m_pMaxMessages, &m_nMaxMessages);
    DdxInt(m_pNumber, &m_nMessageNumber, 0, 1000);
    DdxInt(m_pMaxCharsEdit, &m_nMaxChars, 0, 60);

    // A new document has no image: the messages, their number and their lengths are the
    // register's and come with its memory. Said above the list, where the user looks.
    m_pNoMessages = MakeLabel(QStringLiteral(
        "The messages, their number and their lengths are the register's own: they come with "
        "its memory. Load NVram from Kx400 (or open a document that holds the register's "
        "memory) to see and edit them."));
    m_pNoMessages->setObjectName(QStringLiteral("noMessages"));
    m_pNoMessages->setWordWrap(true);
    m_pNoMessages->hide();

    // Row 0 holds the notice, row 1 the list (the only row that stretches), row 2 the edit line
    // with its button and rows 3 to 5 the labelled read-outs; column 2 takes the spare width.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->addWidget(m_pNoMessages, 0, 0, 1, 3);
    grid->addWidget(m_pList, 1, 0, 1, 3);
    auto* editing = new QHBoxLayout;
    editing->addWidget(m_pText, 1);
    editing->addWidget(m_pSetIt);
    grid->addLayout(editing, 2, 0, 1, 3);
    grid->addWidget(
        MakeLabel(QCoreApplication::translate("PropMessaggi", "Max. number of messages:")), 3, 0);
    grid->addWidget(m_pMaxMessages, 3, 1);
    grid->addWidget(MakeLabel(QCoreApplication::translate("PropMessaggi", "Message number:")), 4,
                    0);
    grid->addWidget(m_pNumber, 4, 1);
    grid->addWidget(MakeLabel(QCoreApplication::translate(
                        "PropMessaggi", "Max. number of chars for this message:")),
                    5, 0);
    grid->addWidget(m_pMaxCharsEdit, 5, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);

    tm_pages::OnLineDoubleClick(m_pList, [this](int row) { OnLineDoubleClicked(row); });
    connect(m_pSetIt, &QPushButton::clicked, this, [this] { OnButtonApplica(); });
    connect(m_pText, &QLineEdit::textEdited, this, [this] { OnTextEdited(); });
}

void CPropMessaggi::OnInitDialog() {
    // With messages present the page is filled at once. Otherwise the list holds a single
    // not-handled line, which OnLineDoubleClicked ignores through the same flag.
    if (*m_pbMessaggiPresenti != 0) {
        ViewDataMessaggi();
        return;
    }
    m_pList->setEnabled(false);
    m_pText->setEnabled(false);
    m_pSetIt->setEnabled(false);
    m_pList->clear();
    m_pList->addItem(tm_pages::ShownPageString(tm_pages::kStrNotHandled));
    m_pNoMessages->show();
}

void CPropMessaggi::OnSetActive() {
    CPropertyPage::OnSetActive();
    // Refills only when messages exist and the shared flag was raised elsewhere. Clearing the flag
    // keeps later activations from rebuilding the list again.
    if (*m_pbMessaggiPresenti != 0 && *m_pbMessaggiModificati != 0) {
        ViewDataMessaggi();
        *m_pbMessaggiModificati = 0;
    }
}

// Unlike OnSetActive, this refills whenever messages exist and leaves the modified flag alone.
void CPropMessaggi::RefreshView() {
    if (*m_pbMessaggiPresenti != 0) ViewDataMessaggi();
}

void CPropMessaggi::ViewDataMessaggi() {
    ViewScope viewing(*this);
    // The maximum shown is the table's current count, and the loop below adds rows in index order.
    // List row k is therefore message k, which the double-click and Set it handlers rely on.
    m_nMaxMessages = m_pGestMessaggi->GetCount();
    m_pNoMessages->hide();
    m_pList->setEnabled(true);
    m_pText->setEnabled(true);
    m_pSetIt->setEnabled(true);
    m_pList->clear();
    for (int k = 0; k < m_pGestMessaggi->GetCount(); ++k)
        m_pList->addItem(tm_pages::FromSys(m_pGestMessaggi->GetMessaggio(k)->Text()));
    UpdateData(false);
}

void CPropMessaggi::OnLineDoubleClicked(int row) {
    const MessaggioEntry* entry = m_pGestMessaggi->GetMessaggio(row);
    // A null entry or absent messages leave the fields as they were.
    if (entry == nullptr || *m_pbMessaggiPresenti == 0) return;
    m_nMessageNumber = row;
    // The entry's own length becomes both the limit enforced on the edit line and the value that
    // OnButtonApplica compares against.
    m_nMaxChars = entry->intNumChar;
    m_pText->setText(tm_pages::FromSys(entry->Text()));
    UpdateData(false);
}

void CPropMessaggi::OnTextEdited() {
    // textEdited is raised only by user edits, not by setText, so each keystroke is checked
    // against m_nMaxChars without the text shown by a double-click being checked again.
    CEditConversioni::CEditCtrlStringParser(m_pText, 2, 2, CConversioni::kValidationText,
                                            m_nMaxChars);
}

void CPropMessaggi::OnButtonApplica() {
    // UpdateData(true) fails when a read-out is outside its DdxInt range, and then nothing is
    // applied.
    if (!UpdateData(true)) return;
    const int k = m_nMessageNumber;
    const MessaggioEntry* entry = m_pGestMessaggi->GetMessaggio(k);
    const std::string text = tm_pages::ToSys(m_pText->text());
    const std::string textBefore = entry != nullptr ? entry->Text() : std::string();
    CBufferUC& image = Document().Data().m_CopiaNvr;
    // The old text and a full copy of the image are kept so that a real change can be told from
    // setting the same text again.
    const CBufferUC imageBefore = image;
    // The write goes ahead only when the message exists, the length on screen still equals its
    // intNumChar, and SetMessaggio returns nonzero.
    if (entry != nullptr && m_nMaxChars == entry->intNumChar &&
        m_pGestMessaggi->SetMessaggio(k, text) != 0) {
        // Only the changed row is renamed; the list is not rebuilt.
        if (QListWidgetItem* item = m_pList->item(k)) item->setText(m_pText->text());
        // The entry is then stored into the document's image through a span covering the whole
        // buffer.
        m_pGestMessaggi->SaveMessaggioToNvr(
            k, std::span<unsigned char>(image.GetpBuf(), image.GetSize()));
        // The same text set again changes nothing.
        const MessaggioEntry* set = m_pGestMessaggi->GetMessaggio(k);
        // For example, applying "HELLO" to a message that already reads "HELLO" leaves both the
        // text and the image equal, so SetModified is not called.
        if ((set != nullptr && set->Text() != textBefore) || !(image == imageBefore)) SetModified();
        return;
    }
    // The length shown is not the chosen message's: the table stays as it is, and so does
    // the list that shows it.
    try {
        // The CReleaseAssertion raised by this call is caught and dropped here, so it never leaves
        // the click handler.
        CConversioni::ReleaseAssertionFailed("PropMessaggi", "CPropMessaggi", "OnButtonApplica()");
    } catch (const CReleaseAssertion&) {
    }
}
