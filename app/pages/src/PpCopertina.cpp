/*
 * Shows the document's cover texts in read-only fields and lets the user edit the document's note.
 * The constructor takes the CoverTexts pointers from the context once and copies the nationality
 * text; later views show that copy, while the other texts are read through their pointers each
 * time. ViewDataCopertina fills the fields whenever the page becomes active. OnKillActive first
 * writes a changed note back through its pointer and marks the document, then lets the base class
 * decide whether the page may be left.
 */
#include "pages/PpCopertina.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "PageLayout.h"
#include "pages/PageText.h"

namespace {

// A missing text shows as an empty one.
std::string Text(const std::string* text) {
    return text != nullptr ? *text : std::string();
}

}  // namespace

CPpCopertina::CPpCopertina(tm_pages::PageContext& doc, QWidget* parent)
    : CPropertyPage(IDD, QCoreApplication::translate("PpCopertina", "Document note"), doc, parent),
      m_cover(doc.Cover()) {
    m_strCopNazionalita = Text(m_cover.m_strCopNazionalita);
    auto readOnly = [this](int id) {
        auto* edit = Make<QLineEdit>(id);
        edit->setReadOnly(true);
        return edit;
    };
    m_pVersione = readOnly(1114);
    m_pNazionalita = readOnly(1025);
    m_pFile = readOnly(1066);
    m_pDataCreazione = readOnly(1069);
    m_pOraCreazione = readOnly(1073);
    m_pDataSalvataggio = readOnly(1077);
    m_pOraSalvataggio = readOnly(1080);
    m_pNota = Make<QPlainTextEdit>(1085);
    // Tab moves focus to the next control instead of typing a tab character into the note.
    m_pNota->setTabChangesFocus(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    auto group = [this](const char* title, QWidget* control) {
        return tm_pages::Boxed(MakeGroup(QCoreApplication::translate("PpCopertina", title)),
                               control);
    };
    grid->addWidget(group(QT_TRANSLATE_NOOP("PpCopertina", "Version:"), m_pVersione), 0, 0);
    grid->addWidget(group(QT_TRANSLATE_NOOP("PpCopertina", "Nationality:"), m_pNazionalita), 0, 1);
    grid->addWidget(group(QT_TRANSLATE_NOOP("PpCopertina", "File name:"), m_pFile), 1, 0, 1, 2);
    grid->addWidget(group(QT_TRANSLATE_NOOP("PpCopertina", "Creation date:"), m_pDataCreazione), 2,
                    0);
    grid->addWidget(group(QT_TRANSLATE_NOOP("PpCopertina", "Creation time:"), m_pOraCreazione), 2,
                    1);
    grid->addWidget(group(QT_TRANSLATE_NOOP("PpCopertina", "Last data saved:"), m_pDataSalvataggio),
                    3, 0);
    grid->addWidget(group(QT_TRANSLATE_NOOP("PpCopertina", "Last time saved:"), m_pOraSalvataggio),
                    3, 1);
    grid->addWidget(group(QT_TRANSLATE_NOOP("PpCopertina", "Document Note:"), m_pNota), 4, 0, 1, 2);
    // Row 4, which holds the note, takes all the spare height.
    grid->setRowStretch(4, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 12, 12, 12);
    page->addLayout(grid);
}

void CPpCopertina::OnSetActive() {
    CPropertyPage::OnSetActive();
    ViewDataCopertina();
}

void CPpCopertina::ViewDataCopertina() {
    ViewScope viewing(*this);
    m_pVersione->setText(tm_pages::FromSys(Text(m_cover.m_strVersione)));
    m_pNazionalita->setText(tm_pages::FromSys(m_strCopNazionalita));
    m_pFile->setText(tm_pages::FromSys(Text(m_cover.m_strCopFile)));
    m_pDataCreazione->setText(tm_pages::FromSys(Text(m_cover.m_strDataCreazione)));
    m_pOraCreazione->setText(tm_pages::FromSys(Text(m_cover.m_strOraCreazione)));
    m_pDataSalvataggio->setText(tm_pages::FromSys(Text(m_cover.m_strDataSalvataggio)));
    m_pOraSalvataggio->setText(tm_pages::FromSys(Text(m_cover.m_strOraSalvataggio)));
    // Only a changed note is put back, so the caret stays where the user left it.
    const QString note = tm_pages::FromSys(Text(m_cover.m_strNota));
    if (m_pNota->toPlainText() != note) m_pNota->setPlainText(note);
}

void CPpCopertina::SaveDataCopertina() {
    UpdateData(true);
    // Nothing is written when the context gives no note or when Take refuses the note field.
    if (m_cover.m_strNota == nullptr || !Take(m_pNota)) return;
    // Leaving the page takes the note; only a note that differs marks the document.
    const std::string note = tm_pages::ToSys(m_pNota->toPlainText());
    if (note == *m_cover.m_strNota) return;
    *m_cover.m_strNota = note;
    SetModified();
}

// The note is saved before the base check, so it is kept even if the page then refuses to be left.
bool CPpCopertina::OnKillActive() {
    SaveDataCopertina();
    return CPropertyPage::OnKillActive();
}
