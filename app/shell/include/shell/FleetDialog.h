#pragma once
// FleetDialog: "Send to many registers...". A fleet file in a table (name, port, document),
// edited here or opened, sent with Start: every register its own safe send on a thread of
// its own, a progress bar and a result per row, the one question for all asked here on the
// GUI thread, the report saved beside the fleet file.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "fleet/FleetFile.h"
#include "fleet/FleetReport.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace tm_fleet {
class FleetRun;
}

namespace tm_shell {

class FleetDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FleetDialog(QWidget* parent = nullptr);
    ~FleetDialog() override;

    // Opens a fleet file into the table; false after the message.
    bool OpenFleet(const QString& path);
    // The table as it stands, the fleet file to save and start.
    tm_fleet::FleetFile TableFleet() const;
    bool Running() const { return m_thread.joinable(); }
    QString FleetPath() const { return m_fleetPath; }
    const std::vector<tm_fleet::FleetResult>& Results() const { return m_results; }

    // The one question for all, with the previews as text; the default shows a box with the
    // previews to read. Tests answer it themselves.
    std::function<bool(const QString& question, const QString& previews)> confirm;
    // Where Save as and Open ask for a file and a document is chosen; tests set the answer.
    std::function<QString(const QString& caption, bool save, const QString& filter)> chooseFile;

  public slots:
    void Start();
    void Stop();

  signals:
    void finished();

  protected:
    void reject() override;

  private:
    class Observer;

    void AddRow(const tm_fleet::FleetRegister& reg);
    void OnAddRow();
    void OnRemoveRows();
    void OnChooseDocument();
    void OnChoosePort();
    void OnOpen();
    bool SaveFleet(bool askPath);
    void SetRunning(bool running);
    void ShowProgress(int row, const QString& stage, int percent);
    void ShowResult(int row, const tm_fleet::FleetResult& result);
    void OnRunEnded();
    bool AskAll(const QString& previews);
    QString ChooseFile(const QString& caption, bool save, const QString& filter);

    QString m_fleetPath;
    QLabel* m_pFileLabel = nullptr;
    QTableWidget* m_pTable = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pStart = nullptr;
    QPushButton* m_pStop = nullptr;
    QCheckBox* m_pFast = nullptr;
    std::vector<QWidget*> m_editing;  // what is off while a run goes
    std::unique_ptr<Observer> m_pObserver;
    std::unique_ptr<tm_fleet::FleetRun> m_pRun;
    std::thread m_thread;
    std::vector<tm_fleet::FleetResult> m_results;
    int m_nFinished = 0;
};

}  // namespace tm_shell
