// The PLU grid of a 600-PLU document: how long it takes to open (built, shown and painted),
// to scroll a page, and to take a paste of 600 rows from a spreadsheet. Run on the offscreen
// platform unless another is chosen; figures are medians of several runs, the targets judged
// on the CPU time of the GUI thread. Measure a release build.

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <algorithm>
#include <cstdio>
#include <ctime>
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

// The time this thread has run, in milliseconds: on a busy machine the wall clock counts the
// other programs too.
double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Wall and CPU time of one run.
struct Sample {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
  public:
    Stopwatch() : m_cpu(CpuMs()) { m_wall.start(); }
    Sample Stop() const {
        return {static_cast<double>(m_wall.nsecsElapsed()) / 1e6, CpuMs() - m_cpu};
    }

  private:
    QElapsedTimer m_wall;
    double m_cpu;
};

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

double Median(const std::vector<Sample>& samples, double Sample::*which) {
    std::vector<double> values;
    for (const Sample& sample : samples) values.push_back(sample.*which);
    return Median(values);
}

void Report(const char* what, const std::vector<Sample>& samples, double target) {
    const double cpu = Median(samples, &Sample::cpu);
    std::printf("%-34s %8.1f ms CPU %8.1f ms wall   (target < %.0f ms: %s)\n", what, cpu,
                Median(samples, &Sample::wall), target, cpu < target ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tm_platform::RecordingPrompt prompt;  // a refusal would be a fault of the benchmark
    tm_platform::ScopedPrompt installed(prompt);
    tm_pages::LocalPageContext ctx;
    FillDocument(ctx);

    std::vector<Sample> open;
    for (int run = 0; run < kRuns; ++run) {
        const Stopwatch timer;
        CTableGridPanel panel(ctx);
        panel.resize(1260, 620);
        panel.ShowTable("plu");
        panel.show();
        panel.grab();  // the first paint, whole
        open.push_back(timer.Stop());
    }

    CTableGridPanel panel(ctx);
    panel.resize(1260, 620);
    panel.ShowTable("plu");
    panel.show();
    panel.grab();
    CTableGrid* grid = panel.Grid("plu");
    CTableGridView* view = grid->View();

    std::vector<Sample> scroll;
    QScrollBar* bar = view->verticalScrollBar();
    for (bar->setValue(0); bar->value() < bar->maximum();) {
        const Stopwatch timer;
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        view->viewport()->grab();
        scroll.push_back(timer.Stop());
    }

    std::vector<Sample> paste;
    for (int run = 0; run < kRuns; ++run) {
        const QString text = PasteText(run);
        bar->setValue(0);
        view->setCurrentIndex(grid->Proxy()->index(0, 1));
        const Stopwatch timer;
        const bool pasted = view->PasteText(text);
        view->viewport()->grab();
        paste.push_back(timer.Stop());
        if (!pasted || !prompt.Entries().empty()) {
            std::fprintf(stderr, "the paste was refused: %s\n",
                         prompt.Entries().empty() ? "" : prompt.Last().request.text.c_str());
            return 2;
        }
    }

    std::printf("PLU grid of %d records, %zu pages scrolled, medians of %d runs\n", kPlu,
                scroll.size(), kRuns);
    Report("open (build, show, first paint)", open, kOpenTarget);
    Report("scroll one page (and paint)", scroll, 16.0);
    Report("paste 600 rows x 2 columns", paste, kPasteTarget);
    const bool met = Median(open, &Sample::cpu) < kOpenTarget &&
                     Median(paste, &Sample::cpu) < kPasteTarget;
    return met ? 0 : 1;
}
