/*
 * Adds Export table and Import table commands to a view; each asks for a table present in the
 * document and then for a file. Export writes the table out with a CSV style that is stored
 * between runs. Import reads the file whole and applies it to the document's data. If the import
 * is refused, the problems are listed; otherwise the document is marked modified, an undo step is
 * recorded and every view is refreshed. Results are reported in the main window's status bar.
 */
#include "shell/TableFileCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "pages/DocumentUndo.h"
#include "pages/GridPages.h"
#include "pages/GridTables.h"
#include "pages/MyPropertySheet.h"
#include "pages/TableGridPanel.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "resources/ProgramStrings.h"
#include "shell/CommandIds.h"
#include "shell/DialogTableChoice.h"
#include "shell/DocumentHandle.h"
#include "shell/FileDialogs.h"
#include "shell/SettingsStore.h"
#include "shell/TillmateView.h"
#include "tables/ColumnTitles.h"
#include "tables/TableFormat.h"

namespace tm_shell {

namespace {

// An import file is read whole; a table's text is far below this.
constexpr std::size_t kLargestImport = 64u << 20;
// A refused import lists this many problems at most; the rest are counted.
constexpr std::size_t kListedProblems = 30;

// Assumes the document has a program document, which RegisterTableFileCommands checks before
// registering any command.
CTillmateDoc& DocOf(CTillmateView& view) {
    return *view.GetDocument()->Document().ProgramDocument();
}

void Tell(CTillmateView& view, const std::string& text, tm_platform::PromptIcon icon) {
    tm_platform::ShowMessage(text, tm_resources::ProgramString(tm_resources::IDS_TILLMATE_CAPTION),
                             icon, tm_platform::PromptButtons::Ok, tm_dialog::OwnerOf(&view));
}

void Status(CTillmateView& view, const QString& text) {
    // Shown for 10000 ms, ten seconds. Nothing is shown when the view's window is not a
    // QMainWindow.
    if (auto* frame = qobject_cast<QMainWindow*>(view.window()))
        frame->statusBar()->showMessage(text, 10000);
}

// The table the user works on: the grid's, else the page's.
std::string CurrentTable(CTillmateView& view) {
    // A grid shown without a panel falls through to the property sheet.
    if (view.IsGridShown() && view.GridPanel()) return view.GridPanel()->CurrentTable();
    if (CMyPropertySheet* sheet = view.GetSheet())
        return tm_pages::TableOfPage(*sheet, sheet->GetActivePage());
    // Empty when neither a grid panel nor a sheet is available.
    return std::string();
}

// The table chosen for title; null when the user cancelled. An export asks how CSV is
// written too, as last time.
const tm_tables::TableIo* ChooseTable(CTillmateView& view, const QString& title,
                                      tm_tables::CsvStyle* style = nullptr) {
    std::vector<std::string> names;
    for (const auto& table : tm_tables::Tables())
        if (table->Present(DocOf(view).Data())) names.push_back(table->Name());
    CDialogTableChoice dialog(title, names, CurrentTable(view), &view);
    // The CSV options appear only for export, prefilled with the stored style.
    if (style != nullptr) dialog.ShowCsvStyle(CsvStyleSetting());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    if (style != nullptr) {
        *style = dialog.CsvStyle();
        // The style is stored as soon as the user accepts, so it is kept even if the file dialog
        // that follows is cancelled.
        SetCsvStyleSetting(*style);
    }
    return tm_tables::FindTable(dialog.Table());
}

void ExportTableFile(CTillmateView& view) {
    tm_tables::CsvStyle style;
    const tm_tables::TableIo* table =
        ChooseTable(view, QCoreApplication::translate("TableFileCommands", "Export table"), &style);
    if (table == nullptr) return;
    const QString path =
        AskFileName(&view, FileQuestion::ExportTable,
                    QString::fromStdString(table->Name()) + QStringLiteral(".csv"));
    if (path.isEmpty()) return;
    const std::string file = path.toStdString();
    const std::string text = tm_tables::ExportTable(*table, DocOf(view).Data(),
                                                    tm_tables::ChooseFormat("", file), style);
    std::string problem;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // On failure the path and the problem are shown, and nothing goes to the status bar.
    if (!tm_platform::WriteFileAtomically(file, {bytes, text.size()}, &problem)) {
        Tell(view, tm_dialog::ToSys(path) + ": " + problem, tm_platform::PromptIcon::Error);
        return;
    }
    Status(view, QCoreApplication::translate("TableFileCommands", "Exported %1 to %2")
                     .arg(QString::fromStdString(table->Name()), path));
}

void ImportTableFile(CTillmateView& view) {
    const tm_tables::TableIo* table =
        ChooseTable(view, QCoreApplication::translate("TableFileCommands", "Import table"));
    if (table == nullptr) return;
    const QString path = AskFileName(&view, FileQuestion::ImportTable);
    if (path.isEmpty()) return;
    const std::string file = path.toStdString();
    std::string problem;
    const auto bytes = tm_platform::ReadWholeFile(file, &problem, kLargestImport);
    // An empty result means the read failed, and problem then says why.
    if (!bytes) {
        Tell(view, tm_dialog::ToSys(path) + ": " + problem, tm_platform::PromptIcon::Error);
        return;
    }
    CTillmateDoc& doc = DocOf(view);
    std::vector<tm_tables::Refusal> refusals;
    const tm_tables::ImportSummary summary =
        tm_tables::ImportTableText(*table, doc.Data(), std::string(bytes->begin(), bytes->end()),
                                   tm_tables::ChooseFormat("", file), refusals);
    // Any refusal is reported as nothing imported, and the document is left unmarked and
    // unrefreshed.
    if (!refusals.empty()) {
        const int count = static_cast<int>(refusals.size());
        QString text = count == 1 ? QCoreApplication::translate("TableFileCommands",
                                                                "Nothing was imported: 1 problem.")
                                  : QCoreApplication::translate(
                                        "TableFileCommands", "Nothing was imported: %1 problems.")
                                        .arg(count);
        const std::string name = QFileInfo(path).fileName().toStdString();
        // Lists the first kListedProblems refusals and counts the rest. With 45 refusals, 30 lines
        // are listed, then "... and 15 more.".
        for (int k = 0; k < count; ++k) {
            if (k == static_cast<int>(kListedProblems)) {
                text += QLatin1Char('\n') +
                        QCoreApplication::translate("TableFileCommands", "... and %1 more.")
                            .arg(count - k);
                break;
            }
            text += QLatin1Char('\n') + QString::fromStdString(tm_tables::RefusalText(
                                            name, refusals[static_cast<std::size_t>(k)]));
        }
        Tell(view, tm_dialog::ToSys(text), tm_platform::PromptIcon::Warning);
        return;
    }
    // The document counts as changed even when it has no undo history.
    view.GetDocument()->SetModifiedFlag(true);
    if (CDocumentUndo* undo = view.GetDocument()->Undo()) {
        // The import becomes one undo step, named after the table's grid caption.
        undo->Record(QCoreApplication::translate("TableFileCommands", "Import %1")
                         .arg(tm_pages::GridCaption(table->Name())));
        undo->Flush();
    }
    // Every window of the document shows the imported records.
    view.GetDocument()->PostRefresh(0, 0);
    Status(view, QCoreApplication::translate("TableFileCommands",
                                             "Imported %1 %2 into %3 (%4 changed) from %5")
                     .arg(summary.rows)
                     .arg(table->IsSettings() ? (summary.rows == 1 ? "setting" : "settings")
                                              : (summary.rows == 1 ? "record" : "records"))
                     .arg(QString::fromStdString(table->Name()))
                     .arg(summary.changed)
                     .arg(path));
}

}  // namespace

void RegisterTableFileCommands(CTillmateView& view) {
    // Views without a program document get neither command, so DocOf is never reached through a
    // null pointer.
    if (!view.GetDocument()->Document().ProgramDocument()) return;
    // The commands hold the view by reference.
    view.SetCommand(ID_FILE_EXPORT_TABLE, {[&view] { ExportTableFile(view); }, {}});
    view.SetCommand(ID_FILE_IMPORT_TABLE, {[&view] { ImportTableFile(view); }, {}});
}

}  // namespace tm_shell
