#pragma once
// One window on a document inside the main frame. Several windows may show one document
// (Window > New Window); closing the last one closes the document.

#include <QMdiSubWindow>

class CTillmateView;

namespace tm_shell {
class DocumentHandle;
}

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
  public:
    explicit CChildFrame(tm_shell::DocumentHandle* document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    tm_shell::DocumentHandle* GetDocument() const { return m_pDocument; }
    CTillmateView* GetView() const { return m_pView; }

    // The document's title, ":n" when the document has several windows, and a '*' while it is
    // modified.
    void UpdateTitle();
    // Closes without the document's save question (the caller has already asked it).
    void CloseWithoutQuestion();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    tm_shell::DocumentHandle* m_pDocument;
    CTillmateView* m_pView;
    bool m_bAsked = false;
};
