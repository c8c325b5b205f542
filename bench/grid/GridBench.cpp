// The PLU grid of a 600-PLU document: how long it takes to open (built, shown and painted),
// to scroll a page, and to take a paste of 600 rows from a spreadsheet. Run on the offscreen
// platform unless another is chosen; figures are medians of several runs.

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "pages/LocalPageContext.h"
#include "pages/PageText.h"
#include "pages/TableGrid.h"
#include "pages/TableGridModel.h"
#include "pages/TableGridPanel.h"
#include "pages/TableGridView.h"
#include "platform/Prompt.h"

namespace {

constexpr int kPlu = 600;
constexpr int kRuns = 15;
constexpr double kOpenTarget = 100.0;
constexpr double kPasteTarget = 200.0;

void Put(unsigned char* field, int width, const std::string& text) {
    tm_pages::SetFieldText(field, width, text);
}

// A Spanish document: 600 PLUs, prices with two decimals.
void FillDocument(tm_pages::LocalPageContext& ctx) {
    CTillmateDocData& d = ctx.Data();
    d.m_strVersione = "2.1";
    d.m_nCodNazionalita = 40;
    d.m_Opzioni.decimalPrice = 2;
    d.m_pAliquoteIva.assign(5, RecAliquotaIva{});
    for (int k = 0; k < 5; ++k) Put(d.m_pAliquoteIva[k].description, 20, "IVA " + std::to_string(k));
    d.m_pReparti.assign(20, RecReparto{});
    for (int k = 0; k < 20; ++k) {
        Put(d.m_pReparti[k].description1, 20, "Dep " + std::to_string(k + 1));
        Put(d.m_pReparti[k].maxAmount, 12, "100000");
    }
    d.m_pPlu.assign(kPlu, RecPlu{});
    for (int k = 0; k < kPlu; ++k) {
        Put(d.m_pPlu[k].description, 20, "PLU " + std::to_string(k + 1));
        Put(d.m_pPlu[k].price, 12, std::to_string(k % 97) + ",50");
        d.m_pPlu[k].department = static_cast<unsigned char>(k % 20);
    }
    d.m_pOperatori.assign(15, RecOperatore{});
    d.m_pClienti.assign(100, RecCliente{});
    d.m_pConvenzioni.assign(30, RecConvenzione{});
    d.m_pModificatori.assign(4, RecModificatore{});
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 600 rows of description and price, as a spreadsheet copies them.
QString PasteText(int round) {
    QString text;
    for (int k = 0; k < kPlu; ++k)
        text += QStringLiteral("ITEM %1-%2\t%3,%4\n").arg(round).arg(k).arg(k % 50).arg(round % 10);
    return text;
}

void Report(const char* what, double ms, double target) {
    std::printf("%-34s %8.1f ms   (target < %.0f ms: %s)\n", what, ms, target,
                ms < target ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tm_platform::RecordingPrompt prompt;  // a refusal would be a fault of the benchmark
    tm_platform::ScopedPrompt installed(prompt);
    tm_pages::LocalPageContext ctx;
    FillDocument(ctx);

    std::vector<double> open;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        CTableGridPanel panel(ctx);
        panel.resize(1260, 620);
        panel.ShowTable("plu");
        panel.show();
        panel.grab();  // the first paint, whole
        open.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }

    CTableGridPanel panel(ctx);
    panel.resize(1260, 620);
    panel.ShowTable("plu");
    panel.show();
    panel.grab();
    CTableGrid* grid = panel.Grid("plu");
    CTableGridView* view = grid->View();

    std::vector<double> scroll;
    QScrollBar* bar = view->verticalScrollBar();
    for (bar->setValue(0); bar->value() < bar->maximum();) {
        QElapsedTimer timer;
        timer.start();
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        view->viewport()->grab();
        scroll.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }

    std::vector<double> paste;
    for (int run = 0; run < kRuns; ++run) {
        const QString text = PasteText(run);
        bar->setValue(0);
        view->setCurrentIndex(grid->Proxy()->index(0, 1));
        QElapsedTimer timer;
        timer.start();
        const bool pasted = view->PasteText(text);
        view->viewport()->grab();
        paste.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (!pasted || !prompt.Entries().empty()) {
            std::fprintf(stderr, "the paste was refused: %s\n",
                         prompt.Entries().empty() ? "" : prompt.Last().request.text.c_str());
            return 2;
        }
    }

    std::printf("PLU grid of %d records, %zu pages scrolled, medians of %d runs\n", kPlu,
                scroll.size(), kRuns);
    Report("open (build, show, first paint)", Median(open), kOpenTarget);
    Report("scroll one page (and paint)", Median(scroll), 16.0);
    Report("paste 600 rows x 2 columns", Median(paste), kPasteTarget);
    const bool met = Median(open) < kOpenTarget && Median(paste) < kPasteTarget;
    return met ? 0 : 1;
}
