#pragma once
// The About box (dialog 100): the program's name and version as the settings give them.

#include <QDialog>
#include <string>

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 100 };

    CAboutDlg(QWidget* parent, const std::string& applicationName, const std::string& version);
};
