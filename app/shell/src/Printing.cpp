/*
 * Prints a document, previews its print, and sets up pages, all through one printer object kept
 * for the program's life. Because that printer is shared, the printer, page and margin choices
 * made in any of the three dialogs carry over to the next. The printed content is a report built
 * from the document, and the document's title fills a report title that was left empty.
 */
#include "shell/Printing.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

#include "shell/DocumentHandle.h"
#include "shell/DocumentReport.h"

namespace tm_shell {

// A function-local static, created on the first call, so every print, preview and page setup works
// on the same printer settings.
QPrinter& SharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

namespace {

ReportContent ContentOf(DocumentHandle* document) {
    ReportContent content = document->Document().BuildReport();
    // A report without a title of its own takes the document's title.
    if (content.title.empty()) content.title = document->GetTitle().toStdString();
    return content;
}

}  // namespace

void PrintDocument(DocumentHandle* document, QWidget* parent) {
    QPrinter& printer = SharedPrinter();
    printer.setDocName(document->GetTitle());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("Printing", "Print"));
    // A cancelled dialog prints nothing, and the report is built only after the user accepts.
    if (dialog.exec() != QDialog::Accepted) return;
    PrintReport(ContentOf(document), &printer);
}

void PreviewDocument(DocumentHandle* document, QWidget* parent) {
    QPrinter& printer = SharedPrinter();
    printer.setDocName(document->GetTitle());
    // The content is built once, before the dialog opens, and every repaint the preview asks for
    // draws this same content.
    const ReportContent content = ContentOf(document);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(document->GetTitle() +
                           QCoreApplication::translate("Printing", " - Print Preview"));
    // Capturing by reference holds because exec() below returns only when the dialog has closed,
    // while content is still alive.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&content](QPrinter* target) { PrintReport(content, target); });
    preview.resize(900, 700);
    preview.exec();
}

void PrintSetup(QWidget* parent) {
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    dialog.exec();
}

}  // namespace tm_shell
