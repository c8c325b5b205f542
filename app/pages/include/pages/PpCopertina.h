#pragma once
// CPpCopertina: the document note page (template 111): the document's cover texts, read-only,
// and its free note.

#include "pages/PropertyPage.h"

class QPlainTextEdit;

class CPpCopertina : public CPropertyPage {
    Q_OBJECT
  public:
    enum { IDD = 111 };

    explicit CPpCopertina(tm_pages::PageContext& doc, QWidget* parent = nullptr);

    void ViewDataCopertina();
    void SaveDataCopertina();

    void OnSetActive() override;
    // Leaving the page stores the note and marks the document modified.
    bool OnKillActive() override;
    void RefreshView() override { ViewDataCopertina(); }

  private:
    tm_pages::CoverTexts m_cover;
    std::string m_strCopNazionalita;  // taken once, when the page is built
    QLineEdit* m_pVersione;
    QLineEdit* m_pNazionalita;
    QLineEdit* m_pFile;
    QLineEdit* m_pDataCreazione;
    QLineEdit* m_pOraCreazione;
    QLineEdit* m_pDataSalvataggio;
    QLineEdit* m_pOraSalvataggio;
    QPlainTextEdit* m_pNota;
};
