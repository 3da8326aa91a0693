// Opening a window on the desktop front end: 200 controls and a grid over 100,000 rows must
// be on screen, painted, in under 300 ms. The grid reads rows on demand, so the row count
// must not show in the time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <QApplication>
#include <QWidget>

#include "bench/common/TabelaBench.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/desktop/Desktop.h"

namespace {

// 20 group boxes, each with a label, two edits, a check box, a combo, a button, two speed
// buttons and a data-aware edit: 200 controls, then the grid filling the rest.
void BuildWindow(ui::Form* f, db::DataSource* source) {
    for (int g = 0; g < 20; ++g) {
        auto* box = new ui::GroupBox(f);
        box->SetName("GroupBox" + std::to_string(g));
        box->SetParent(f);
        box->SetBounds((g % 5) * 200, (g / 5) * 110, 195, 105);
        box->SetCaption("Grupo " + std::to_string(g));
        auto place = [&](ui::Control* c, const char* prefix, int k, int left, int top, int width) {
            c->SetName(std::string(prefix) + std::to_string(g) + "_" + std::to_string(k));
            c->SetParent(box);
            c->SetBounds(left, top, width, 21);
        };
        auto* label = new ui::Label(f);
        place(label, "Label", 0, 6, 18, 60);
        label->SetCaption("Campo");
        place(new ui::Edit(f), "Edit", 0, 70, 18, 60);
        place(new ui::Edit(f), "Edit", 1, 132, 18, 58);
        place(new ui::CheckBox(f), "CheckBox", 0, 6, 42, 60);
        auto* combo = new ui::ComboBox(f);
        place(combo, "ComboBox", 0, 70, 42, 120);
        combo->Items().Add("Sim");
        combo->Items().Add("Não");
        place(new ui::Button(f), "Button", 0, 6, 66, 60);
        place(new ui::SpeedButton(f), "SpeedButton", 0, 70, 66, 23);
        place(new ui::SpeedButton(f), "SpeedButton", 1, 95, 66, 23);
        auto* dbedit = new ui::DBEdit(f);
        place(dbedit, "DBEdit", 0, 120, 66, 70);
        dbedit->SetDataSource(source);
        dbedit->SetDataField("NOME");
    }
    auto* grid = new ui::DBGrid(f);
    grid->SetName("DBGrid1");
    grid->SetParent(f);
    grid->SetBounds(0, 450, 1000, 300);
    grid->SetDataSource(source);
}

void BM_OpenWindow200ControlsGrid100kRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    db::MemTable t;
    EnchePecuaristas(t, rows);
    db::DataSource source(&t);
    ui::desktop::DesktopInteraction desktop;
    ui::InteractionScope scope(&desktop);
    ui::Application app;
    for (auto _ : state) {
        state.PauseTiming();
        auto* f = ui::Create<ui::Form>(&app);
        f->SetName("F_Bench");
        f->SetBounds(0, 0, 1000, 760);
        BuildWindow(f, &source);
        state.ResumeTiming();
        // Open: widgets built, shown and painted once.
        f->Show();
        QWidget* top = desktop.WidgetOf(*f);
        QApplication::processEvents();
        benchmark::DoNotOptimize(top->grab());
        state.PauseTiming();
        f->Free();
        desktop.Sync();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["target_ms"] = 300;
}
BENCHMARK(BM_OpenWindow200ControlsGrid100kRows)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Without a display the offscreen platform paints the same widgets.
    if (!ui::desktop::DesktopInteraction::DisplayAvailable()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
