#pragma once
// The currency questions of a new document (dialog 134): national currency or euro, integer
// or decimal amounts. Euro amounts are always decimal.

#include <QDialog>

class QRadioButton;

class CDialogCurrency : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 134 };

    CDialogCurrency(QWidget* parent, int nCodNazionalita);

    // 1 national currency, 0 euro.
    int Get_m_nValutaNazionale() const { return m_nValutaNazionale; }
    // 1 integer amounts, 0 decimal amounts.
    int Get_m_nIntero() const { return m_nIntero; }

    void accept() override;
    void reject() override;  // there is no way out but OK

  private:
    void OnEuro();
    void OnNational();

    int m_nValutaNazionale = 1;
    int m_nIntero = 1;
    QRadioButton* m_national;
    QRadioButton* m_euro;
    QRadioButton* m_decimal;
    QRadioButton* m_integer;
};
