// Shows the sheet of a new document in its scrolling container, on a chosen tab, so that the
// pages can be looked at (and captured) as a user sees them.
//   pages_preview [ITALY|ENGLISH|SWEDISH|ESPANA] [tab index] [version] [decimals]

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "PagesFixture.h"
#include "pages/MyPropertySheet.h"
#include "pages/SheetScrollWnd.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ITALY");
    const int tab = argc > 2 ? std::atoi(argv[2]) : 0;
    const char* version = argc > 3 && argv[3][0] != 0 ? argv[3] : nullptr;
    const auto decimals = static_cast<unsigned char>(argc > 4 ? std::atoi(argv[4]) : 0);

    const tm_test::Nationality* nat = &tm_test::kItaly;
    if (name == QStringLiteral("ENGLISH"))
        nat = &tm_test::kEnglish;
    else if (name == QStringLiteral("SWEDISH"))
        nat = &tm_test::kSwedish;
    else if (name == QStringLiteral("ESPANA"))
        nat = &tm_test::kEspana;

    tm_pages::LocalPageContext context;
    tm_test::FillNewDocument(context, *nat, decimals, version);
    tm_test::AddMessages(context, {"ARTICOLO ANNULLATO", "SUBTOTALE", "TOTALE EURO",
                                   "GRAZIE E ARRIVEDERCI", "CONTANTI", "RESTO"});

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tillmate pages - %1").arg(name));
    auto* layout = new QVBoxLayout(&window);
    auto* container = new CSheetScrollWnd(&window);
    auto* sheet = new CMyPropertySheet(context);
    container->AttachSheet(sheet, false);
    layout->addWidget(container);
    window.resize(sheet->width() + 40, sheet->height() + 40);
    window.move(0, 0);
    window.show();
    sheet->SetActivePage(tab);
    if (argc > 5) QTimer::singleShot(std::atoi(argv[5]), &app, &QApplication::quit);
    return app.exec();
}
