#pragma once
// Print, Print Preview and Print Setup of the document report, on the program's one printer.

class QPrinter;
class QWidget;

namespace tm_shell {

class DocumentHandle;

// The printer the program prints on; Print Setup changes it.
QPrinter& SharedPrinter();

void PrintDocument(DocumentHandle* document, QWidget* parent);
void PreviewDocument(DocumentHandle* document, QWidget* parent);
void PrintSetup(QWidget* parent);

}  // namespace tm_shell
