/*
 * Edits a list of registers, each with a name, port and document, in a table that can be opened
 * from and saved to a fleet file, and sends each register its document on a worker thread. Start
 * checks the table by writing it out as fleet text and reading it back, saves the file and checks
 * that each document exists before it builds the plan. The run reports through the Observer, which
 * posts progress and results to the GUI thread with queued calls and asks its one confirmation
 * there while the worker waits. The editing controls stay disabled during a run. OnRunEnded joins
 * the thread, frees the run and writes a report beside the fleet file.
 */
#include "shell/FleetDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialog/DiaologSelectComPort.h"
#include "dialog/GuiThread.h"
#include "fleet/FleetPreviewText.h"
#include "fleet/FleetRun.h"
#include "platform/Paths.h"
#include "shell/ProgramLanguage.h"
#include "shell/SettingsStore.h"
#include "shell/TillmateDocument.h"

namespace tm_shell {

namespace {

namespace fs = std::filesystem;

// Column order of the table; kColumns is the count, used when the table is made.
enum Column { kName, kPort, kDocument, kResult, kColumns };

fs::path PathOf(const QString& text) {
    return fs::path(text.toStdU16String());
}

QString TextOf(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// The explicit length keeps any embedded null characters in the bytes.
QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The previews as the one question shows them: their lines in the user's language where the
// fleet's tables have them.
std::vector<tm_fleet::FleetPreview> ShownPreviews(std::vector<tm_fleet::FleetPreview> previews) {
    // Only the lines and notes are translated; the rest of each preview is passed on unchanged.
    for (tm_fleet::FleetPreview& preview : previews) {
        for (std::string& line : preview.lines) line = ShownUtf8Text(line).toStdString();
        for (std::string& note : preview.notes) note = ShownUtf8Text(note).toStdString();
    }
    return previews;
}

// A fleet file's problems, "FILE: line N: text" one a line, with their texts in the user's
// language.
QString ShownFileProblems(const fs::path& file, const std::string& problems) {
    const std::string prefix = tm_platform::PathText(file) + ": ";
    QStringList shown;
    std::size_t from = 0;
    // Each pass takes the text up to the next line feed, and because from may equal the size, a
    // trailing line feed yields a last empty line. Example: "a\nb" gives "a" then "b", and "a\n"
    // gives "a" and "".
    for (std::size_t cut; from <= problems.size(); from = cut + 1) {
        cut = problems.find('\n', from);
        if (cut == std::string::npos) cut = problems.size();
        const std::string line = problems.substr(from, cut - from);
        // A line that starts with the file's path keeps the path as it is and translates only the
        // text after it; other lines are translated whole.
        shown << (line.rfind(prefix, 0) == 0
                      ? Utf8(prefix) + ShownUtf8Text(line.substr(prefix.size()))
                      : ShownUtf8Text(line));
    }
    return shown.join(QLatin1Char('\n'));
}

// Only marked for translation here; each use passes it through translate() in the same context.
const char* const kFleetFilter =
    QT_TRANSLATE_NOOP("FleetDialog", "Fleet files (*.csv);;All files (*)");

}  // namespace

// The run's reports, carried over to the GUI thread.
class FleetDialog::Observer : public tm_fleet::FleetObserver {
  public:
    // Keeps a reference to the dialog, so the dialog must outlive it; the dialog holds it in
    // m_pObserver for the length of a run.
    explicit Observer(FleetDialog& dialog) : m_dialog(dialog) {}

    // Called on the run's thread; the stage text is copied into the queued call and translated
    // when the GUI thread runs it.
    void Progress(int index, const std::string& stage, int percent) override {
        QMetaObject::invokeMethod(
            &m_dialog,
            [this, index, stage, percent] {
                m_dialog.ShowProgress(index, ShownUtf8Text(stage), percent);
            },
            Qt::QueuedConnection);
    }
    void Finished(int index, const tm_fleet::FleetResult& result) override {
        QMetaObject::invokeMethod(
            &m_dialog, [this, index, result] { m_dialog.ShowResult(index, result); },
            Qt::QueuedConnection);
    }
    // Returns the user's answer from the GUI thread, so the run's thread waits for it; the
    // previews are captured by reference, which holds only because of that wait.
    bool ConfirmAll(const std::vector<tm_fleet::FleetPreview>& previews) override {
        return tm_dialog::RunOnGuiThread([this, &previews] {
            return m_dialog.AskAll(
                Utf8(tm_fleet::PreviewsText(m_dialog.m_pRun->Plan(), ShownPreviews(previews))));
        });
    }

  private:
    FleetDialog& m_dialog;
};

FleetDialog::FleetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fleetDialog"));
    setWindowTitle(QCoreApplication::translate("FleetDialog", "Send to many registers"));
    auto* layout = new QVBoxLayout(this);

    auto* fileRow = new QHBoxLayout;
    m_pFileLabel =
        new QLabel(QCoreApplication::translate("FleetDialog", "New fleet (not saved)"), this);
    m_pFileLabel->setObjectName(QStringLiteral("fleetFileLabel"));
    fileRow->addWidget(m_pFileLabel, 1);
    // No button is auto-default, so Enter pressed while a cell is being edited does not press one.
    const auto button = [this](const char* text, const char* name) {
        auto* pushButton = new QPushButton(QCoreApplication::translate("FleetDialog", text), this);
        pushButton->setObjectName(QString::fromLatin1(name));
        pushButton->setAutoDefault(false);
        return pushButton;
    };
    QPushButton* open = button(QT_TRANSLATE_NOOP("FleetDialog", "&Open..."), "openButton");
    QPushButton* save = button(QT_TRANSLATE_NOOP("FleetDialog", "&Save"), "saveButton");
    QPushButton* saveAs = button(QT_TRANSLATE_NOOP("FleetDialog", "Save &as..."), "saveAsButton");
    for (QPushButton* b : {open, save, saveAs}) fileRow->addWidget(b);
    layout->addLayout(fileRow);

    m_pTable = new QTableWidget(0, kColumns, this);
    m_pTable->setObjectName(QStringLiteral("fleetTable"));
    m_pTable->setHorizontalHeaderLabels({QCoreApplication::translate("FleetDialog", "Name"),
                                         QCoreApplication::translate("FleetDialog", "Port"),
                                         QCoreApplication::translate("FleetDialog", "Document"),
                                         QCoreApplication::translate("FleetDialog", "Result")});
    m_pTable->horizontalHeader()->setSectionResizeMode(kResult, QHeaderView::Stretch);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setColumnWidth(kName, 120);
    m_pTable->setColumnWidth(kPort, 200);
    m_pTable->setColumnWidth(kDocument, 200);
    layout->addWidget(m_pTable, 1);

    auto* rowButtons = new QHBoxLayout;
    QPushButton* add = button(QT_TRANSLATE_NOOP("FleetDialog", "A&dd register"), "addRowButton");
    QPushButton* remove = button(QT_TRANSLATE_NOOP("FleetDialog", "&Remove"), "removeRowButton");
    QPushButton* port =
        button(QT_TRANSLATE_NOOP("FleetDialog", "Choose &port..."), "choosePortButton");
    QPushButton* document =
        button(QT_TRANSLATE_NOOP("FleetDialog", "Choose do&cument..."), "chooseDocumentButton");
    for (QPushButton* b : {add, remove, port, document}) rowButtons->addWidget(b);
    rowButtons->addStretch(1);
    m_pFast = new QCheckBox(
        QCoreApplication::translate("FleetDialog", "Autoset baud rate 38400 bps"), this);
    m_pFast->setObjectName(QStringLiteral("fastCheck"));
    rowButtons->addWidget(m_pFast);
    layout->addLayout(rowButtons);

    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("fleetProgress"));
    m_pProgress->setRange(0, 1);
    m_pProgress->setValue(0);
    layout->addWidget(m_pProgress);
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("fleetStatus"));
    m_pStatus->setWordWrap(true);
    m_pStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_pStatus);

    auto* buttons = new QDialogButtonBox(this);
    m_pStart = button(QT_TRANSLATE_NOOP("FleetDialog", "S&tart"), "startButton");
    m_pStop = button(QT_TRANSLATE_NOOP("FleetDialog", "Sto&p"), "stopButton");
    QPushButton* close = button(QT_TRANSLATE_NOOP("FleetDialog", "&Close"), "closeButton");
    buttons->addButton(m_pStart, QDialogButtonBox::ActionRole);
    buttons->addButton(m_pStop, QDialogButtonBox::ActionRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    m_pStop->setEnabled(false);

    // SetRunning disables all of these during a run and enables Stop, the one control that works
    // the other way round.
    m_editing = {open, save, saveAs, add, remove, port, document, m_pFast, m_pStart, m_pTable};
    connect(open, &QPushButton::clicked, this, &FleetDialog::OnOpen);
    connect(save, &QPushButton::clicked, this, [this] { SaveFleet(false); });
    connect(saveAs, &QPushButton::clicked, this, [this] { SaveFleet(true); });
    connect(add, &QPushButton::clicked, this, &FleetDialog::OnAddRow);
    connect(remove, &QPushButton::clicked, this, &FleetDialog::OnRemoveRows);
    connect(port, &QPushButton::clicked, this, &FleetDialog::OnChoosePort);
    connect(document, &QPushButton::clicked, this, &FleetDialog::OnChooseDocument);
    connect(m_pStart, &QPushButton::clicked, this, &FleetDialog::Start);
    connect(m_pStop, &QPushButton::clicked, this, &FleetDialog::Stop);
    connect(close, &QPushButton::clicked, this, &FleetDialog::reject);
    resize(820, 420);
}

// Asks a running job to stop and waits for the thread, so the thread never uses the dialog after
// it is gone.
FleetDialog::~FleetDialog() {
    if (m_pRun) m_pRun->RequestStop();
    // The run's last reports are queued to this dialog; they are dropped with it.
    if (m_thread.joinable()) m_thread.join();
}

// The chooseFile hook, when set, takes the place of the file dialogs.
QString FleetDialog::ChooseFile(const QString& caption, bool save, const QString& filter) {
    if (chooseFile) return chooseFile(caption, save, filter);
    return save ? QFileDialog::getSaveFileName(this, caption, QString(), filter)
                : QFileDialog::getOpenFileName(this, caption, QString(), filter);
}

void FleetDialog::AddRow(const tm_fleet::FleetRegister& reg) {
    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    m_pTable->setItem(row, kName, new QTableWidgetItem(Utf8(reg.name)));
    m_pTable->setItem(row, kPort, new QTableWidgetItem(Utf8(reg.port)));
    m_pTable->setItem(row, kDocument, new QTableWidgetItem(Utf8(reg.document)));
    auto* result = new QTableWidgetItem();
    // Only the run writes the result column, so its cell cannot be edited.
    result->setFlags(result->flags() & ~Qt::ItemIsEditable);
    m_pTable->setItem(row, kResult, result);
}

void FleetDialog::OnAddRow() {
    tm_fleet::FleetRegister reg;
    // Names follow the row count: with three rows the new one is "register4", even if that name is
    // already taken.
    reg.name = "register" + std::to_string(m_pTable->rowCount() + 1);
    AddRow(reg);
    m_pTable->setCurrentCell(m_pTable->rowCount() - 1, kName);
}

void FleetDialog::OnRemoveRows() {
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows();
    std::vector<int> numbers;
    for (const QModelIndex& index : rows) numbers.push_back(index.row());
    // With no whole rows selected, the current row is removed instead.
    if (numbers.empty() && m_pTable->currentRow() >= 0) numbers.push_back(m_pTable->currentRow());
    // Largest first, so each removal leaves the lower row numbers still to remove in place: rows 1
    // and 3 are removed as 3, then 1.
    std::sort(numbers.rbegin(), numbers.rend());
    for (int row : numbers) m_pTable->removeRow(row);
}

void FleetDialog::OnChooseDocument() {
    const int row = m_pTable->currentRow();
    if (row < 0) return;
    const QString chosen =
        ChooseFile(QCoreApplication::translate("FleetDialog", "Document for the register"), false,
                   QCoreApplication::translate("FleetDialog", "Tillmate documents (*.kxn)"));
    if (chosen.isEmpty()) return;
    // Relative to the fleet file where it lies beneath it, so the folder can move.
    const QString text = m_fleetPath.isEmpty()
                             ? chosen
                             : Utf8(tm_fleet::DocumentText(PathOf(m_fleetPath), PathOf(chosen)));
    // Before the fleet has been opened or saved, the chosen path is stored as it is.
    m_pTable->item(row, kDocument)->setText(text);
}

void FleetDialog::OnChoosePort() {
    const int row = m_pTable->currentRow();
    if (row < 0) return;
    CDiaologSelectComPort chooser(this, m_pTable->item(row, kPort)->text().toStdString(), 0);
    chooser.SetRecentNetworkPorts(RecentNetworkPortsSetting());
    if (chooser.exec() != QDialog::Accepted) return;
    m_pTable->item(row, kPort)->setText(QString::fromStdString(chooser.GetComPort()));
}

bool FleetDialog::OpenFleet(const QString& path) {
    std::string problems;
    const auto fleet = tm_fleet::ReadFleetFile(PathOf(path), &problems);
    // On a read failure the table is left as it was and the problems are shown.
    if (!fleet) {
        QMessageBox::warning(this, windowTitle(), ShownFileProblems(PathOf(path), problems));
        return false;
    }
    // Replaces every row, and the result texts of an earlier run go with them.
    m_pTable->setRowCount(0);
    for (const tm_fleet::FleetRegister& reg : fleet->registers) AddRow(reg);
    m_fleetPath = path;
    m_pFileLabel->setText(path);
    m_pStatus->clear();
    m_pProgress->setValue(0);
    return true;
}

void FleetDialog::OnOpen() {
    const QString path =
        ChooseFile(QCoreApplication::translate("FleetDialog", "Open a fleet file"), false,
                   QCoreApplication::translate("FleetDialog", kFleetFilter));
    if (!path.isEmpty()) OpenFleet(path);
}

tm_fleet::FleetFile FleetDialog::TableFleet() const {
    tm_fleet::FleetFile fleet;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        tm_fleet::FleetRegister reg;
        const auto cell = [&](int column) {
            const QTableWidgetItem* item = m_pTable->item(row, column);
            // Cells are trimmed, and a missing item gives an empty text.
            return item ? item->text().trimmed().toStdString() : std::string();
        };
        reg.name = cell(kName);
        reg.port = cell(kPort);
        reg.document = cell(kDocument);
        reg.line = row + 2;  // as the saved file numbers it, under its header
        fleet.registers.push_back(std::move(reg));
    }
    return fleet;
}

bool FleetDialog::SaveFleet(bool askPath) {
    QString path = m_fleetPath;
    // Save asks for a path only when the fleet has none yet; Save as always asks.
    if (askPath || path.isEmpty()) {
        path = ChooseFile(QCoreApplication::translate("FleetDialog", "Save the fleet file"), true,
                          QCoreApplication::translate("FleetDialog", kFleetFilter));
        if (path.isEmpty()) return false;
    }
    std::string error;
    if (!tm_fleet::SaveFleetFile(PathOf(path), TableFleet(), &error)) {
        QMessageBox::warning(
            this, windowTitle(),
            QCoreApplication::translate("FleetDialog", "The fleet file was not saved: ") +
                Utf8(error));
        return false;
    }
    // The path is remembered only after a successful save.
    m_fleetPath = path;
    m_pFileLabel->setText(path);
    return true;
}

void FleetDialog::SetRunning(bool running) {
    for (QWidget* widget : m_editing) widget->setEnabled(!running);
    m_pStop->setEnabled(running);
}

bool FleetDialog::AskAll(const QString& previews) {
    const QString question = QCoreApplication::translate(
        "FleetDialog", "Send the changes below to the registers that have them?");
    if (confirm) return confirm(question, previews);
    QDialog box(this);
    box.setObjectName(QStringLiteral("fleetQuestion"));
    box.setWindowTitle(windowTitle());
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(question, &box));
    auto* text = new QPlainTextEdit(previews, &box);
    text->setReadOnly(true);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, &box);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);
    box.resize(640, 420);
    return box.exec() == QDialog::Accepted;
}

void FleetDialog::Start() {
    if (Running()) return;
    // The table is checked as the file would be read, and every document must be there.
    const std::string text = tm_fleet::FleetFileText(TableFleet());
    std::vector<tm_fleet::FleetProblem> problems;
    auto fleet = tm_fleet::ReadFleetText(text, &problems);
    QString trouble;
    for (const tm_fleet::FleetProblem& problem : problems)
        trouble +=
            (problem.line > 1
                 ? QCoreApplication::translate("FleetDialog", "Row %1: ").arg(problem.line - 1)
                 : QString()) +
            ShownUtf8Text(problem.text) + "\n";
    // A valid table is saved first, so the fleet has a path that document paths and the report are
    // resolved against; if the user cancels the save, nothing starts.
    if (fleet && !SaveFleet(false)) return;
    if (fleet) {
        for (std::size_t k = 0; k < fleet->registers.size(); ++k) {
            const fs::path document =
                tm_fleet::DocumentPath(PathOf(m_fleetPath), fleet->registers[k]);
            std::error_code ignored;
            // An empty path, or one that is not an ordinary file, is listed with its table row
            // counted from 1.
            if (document.empty() || !fs::is_regular_file(document, ignored))
                trouble += QCoreApplication::translate(
                               "FleetDialog", "Row %1: the document \"%2\" does not exist\n")
                               .arg(k + 1)
                               .arg(TextOf(document));
        }
    }
    if (!trouble.isEmpty()) {
        QMessageBox::warning(
            this, windowTitle(),
            QCoreApplication::translate("FleetDialog", "Nothing was sent:\n") + trouble);
        return;
    }

    tm_fleet::FleetPlan plan;
    plan.operation = tm_fleet::FleetOperation::Send;
    plan.fleetFile = PathOf(m_fleetPath);
    plan.registers = fleet->registers;
    plan.askOnce = true;
    plan.fast = m_pFast->isChecked();
    plan.safe.verify = true;
    plan.safe.backupSettings = ProgramBackupSettings();
    plan.environment = ProgramDocumentEnvironment();

    // Every row shows "waiting" until its first progress report.
    for (int row = 0; row < m_pTable->rowCount(); ++row)
        m_pTable->item(row, kResult)
            ->setText(QCoreApplication::translate("FleetDialog", "waiting"));
    m_results.assign(plan.registers.size(), tm_fleet::FleetResult{});
    m_nFinished = 0;
    // Each register has 100 steps of the bar, so three registers give a range of 0 to 300.
    m_pProgress->setRange(0, static_cast<int>(plan.registers.size()) * 100);
    m_pProgress->setValue(0);
    m_pStatus->setText(QCoreApplication::translate("FleetDialog", "Sending to %1 registers...")
                           .arg(plan.registers.size()));
    m_pObserver = std::make_unique<Observer>(*this);
    m_pRun = std::make_unique<tm_fleet::FleetRun>(std::move(plan), *m_pObserver);
    SetRunning(true);
    // The run goes on its own thread, and its results come back through a queued call from which
    // OnRunEnded joins the thread.
    m_thread = std::thread([this] {
        std::vector<tm_fleet::FleetResult> results = m_pRun->Run();
        QMetaObject::invokeMethod(
            this,
            [this, results] {
                m_results = results;
                OnRunEnded();
            },
            Qt::QueuedConnection);
    });
}

void FleetDialog::Stop() {
    if (m_pRun) m_pRun->RequestStop();
}

void FleetDialog::ShowProgress(int row, const QString& stage, int percent) {
    // Reports for rows that no longer exist, or that arrive after the run has been torn down, are
    // ignored.
    if (row >= m_pTable->rowCount() || !Running()) return;
    m_pTable->item(row, kResult)
        ->setText(percent >= 0 ? QStringLiteral("%1 %2%").arg(stage).arg(percent) : stage);
    // The bar counts each register's way through its stages; a register at its end counts
    // whole (ShowResult).
    const int share = percent >= 0 ? percent : 0;
    m_pTable->item(row, kResult)->setData(Qt::UserRole, share);
    // UserRole holds a row's last percent and UserRole + 1 marks a finished row. Finished rows
    // count 100 each, and every other row counts half its percent. Example: with three registers,
    // one finished and one at 60%, the bar shows 130 of 300.
    int total = m_nFinished * 100;
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        if (!m_pTable->item(r, kResult)->data(Qt::UserRole + 1).toBool())
            total += m_pTable->item(r, kResult)->data(Qt::UserRole).toInt() / 2;
    m_pProgress->setValue(std::min(total, m_pProgress->maximum()));
}

void FleetDialog::ShowResult(int row, const tm_fleet::FleetResult& result) {
    if (row >= m_pTable->rowCount()) return;
    QTableWidgetItem* item = m_pTable->item(row, kResult);
    const QString message = ShownUtf8Text(result.message);
    item->setText(ShownUtf8Text(tm_fleet::OutcomeText(result.result)) + ": " + message);
    item->setToolTip(
        message +
        (result.backup.empty()
             ? QString()
             : QCoreApplication::translate("FleetDialog", "\nBackup: ") + Utf8(result.backup)));
    // Marks the row finished, so ShowProgress counts it only through m_nFinished.
    item->setData(Qt::UserRole + 1, true);
    item->setForeground(tm_fleet::Succeeded(result.result) ? QColor(0, 110, 0) : QColor(170, 0, 0));
    ++m_nFinished;
    // Only finished registers count here; the shares of unfinished ones come back with their next
    // progress report.
    m_pProgress->setValue(std::min(m_nFinished * 100, m_pProgress->maximum()));
}

void FleetDialog::OnRunEnded() {
    // The worker queued this call as its last step, so the join waits only for its thread to
    // return.
    if (m_thread.joinable()) m_thread.join();
    // The run is freed before the observer it reports to.
    m_pRun.reset();
    m_pObserver.reset();
    SetRunning(false);
    m_pProgress->setValue(m_pProgress->maximum());
    int good = 0;
    for (const tm_fleet::FleetResult& result : m_results)
        good += tm_fleet::Succeeded(result.result);
    // The report goes beside the fleet file, and a failure to write it shows in the status line
    // rather than in a message box.
    const fs::path report = tm_fleet::ReportPathBeside(PathOf(m_fleetPath));
    std::string error;
    QString status = QCoreApplication::translate("FleetDialog", "%1 of %2 registers succeeded. ")
                         .arg(good)
                         .arg(m_results.size());
    if (tm_fleet::WriteFleetReport(report, m_results, &error))
        status += QCoreApplication::translate("FleetDialog", "Report: ") + TextOf(report);
    else
        status += QCoreApplication::translate("FleetDialog", "The report was not written: ") +
                  Utf8(error);
    m_pStatus->setText(status);
    emit finished();
}

// While a run goes on, Escape and the Close button only ask it to stop; a later press closes the
// dialog once the run has ended.
void FleetDialog::reject() {
    // A run goes on until every register's job has ended: Close asks it to stop.
    if (Running()) {
        Stop();
        return;
    }
    QDialog::reject();
}

}  // namespace tm_shell
