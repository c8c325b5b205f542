#pragma once
// A modeless message window (dialog 2003): caption, icon and a read-only text, no buttons.
// Create it on the heap and Show it; from then on it owns itself: Escape closes the window and
// the object deletes itself.

#include <QDialog>
#include <string>

class CDialogMessage : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 2003 };

    explicit CDialogMessage(QWidget* parent = nullptr, std::string caption = "Dialog",
                            std::string text = "Ciao");

    // Shows the window modeless; the object owns itself from here on.
    void Show();

    const std::string& Get_m_strMessaggio() const { return m_strMessaggio; }
    const std::string& Get_m_strCaption() const { return m_strCaption; }

  private:
    std::string m_strMessaggio;
    std::string m_strCaption;
    QWidget* m_pParent;
};
