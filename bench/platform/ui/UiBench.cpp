// Window model costs: a window of 500 controls made, walked by class name and freed; a grid
// over 100,000 rows, whose memory must not grow with the rows (it reads them in place).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "bench/common/TabelaBench.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace {

// 50 panels, each with a label, three speed buttons, two edits, a check box, a combo and a
// data-aware edit: 500 controls, plus 20 menu items.
int BuildWindow(ui::Form* f) {
    int n = 0;
    auto* menu = new ui::PopupMenu(f);
    for (int i = 0; i < 20; ++i) menu->AddItem("Item" + std::to_string(i), "&Item", "");
    for (int p = 0; p < 50; ++p) {
        auto* panel = new ui::Panel(f);
        panel->SetName("Panel" + std::to_string(p));
        panel->SetParent(f);
        ++n;
        auto place = [&](ui::Control* c, const char* prefix, int k) {
            c->SetName(std::string(prefix) + std::to_string(p) + "_" + std::to_string(k));
            c->SetParent(panel);
            ++n;
        };
        place(new ui::Label(f), "Label", 0);
        for (int k = 0; k < 3; ++k) place(new ui::SpeedButton(f), "SpeedButton", k);
        for (int k = 0; k < 2; ++k) place(new ui::Edit(f), "Edit", k);
        place(new ui::CheckBox(f), "CheckBox", 0);
        place(new ui::ComboBox(f), "ComboBox", 0);
        place(new ui::DBEdit(f), "DBEdit", 0);
    }
    return n;
}

void BM_Window500ControlsCreateWalkFree(benchmark::State& state) {
    ui::Application app;
    int controls = 0, disabled = 0;
    for (auto _ : state) {
        auto* f = ui::Create<ui::Form>(&app);
        controls = BuildWindow(f);
        // The read-only walk of the record editors: exact class names in component order.
        disabled = 0;
        for (int i = 0; i < f->ComponentCount(); ++i) {
            ui::Component* c = f->Components(i);
            const std::string cls = c->ClassName();
            if (cls == "TSpeedButton") {
                static_cast<ui::SpeedButton*>(c)->SetEnabled(false);
                ++disabled;
            } else if (cls == "TMenuItem") {
                static_cast<ui::MenuItem*>(c)->SetEnabled(false);
                ++disabled;
            } else if (c->InheritsFrom("TCustomEdit")) {
                ++disabled;
            }
        }
        f->Free();
    }
    state.counters["controls"] = controls;
    state.counters["walked_hits"] = disabled;
}
BENCHMARK(BM_Window500ControlsCreateWalkFree)->Unit(benchmark::kMillisecond);

size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_GridOver100kRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    db::MemTable t;
    EnchePecuaristas(t, rows);
    db::DataSource ds(&t);
    ui::Application app;
    auto* f = ui::Create<ui::Form>(&app);
    // Paints what a screen shows, far down the dataset.
    auto paint = [&](ui::DBGrid* grid) {
        std::string text;
        for (int r = rows / 2; r < rows / 2 + 30; ++r)
            for (int c = 0; c < grid->ColumnCount(); ++c) text += grid->CellText(r, c);
        benchmark::DoNotOptimize(text);
    };
    // The heap a live grid holds, measured once before the timed loop recycles the blocks.
    size_t before = HeapInUse();
    auto* first = new ui::DBGrid(f);
    first->SetParent(f);
    first->SetDataSource(&ds);
    paint(first);
    const size_t gridBytes = HeapInUse() - before;
    first->Free();
    for (auto _ : state) {
        auto* grid = new ui::DBGrid(f);
        grid->SetParent(f);
        grid->SetDataSource(&ds);
        paint(grid);
        grid->Free();
    }
    state.counters["rows"] = rows;
    state.counters["grid_bytes"] = static_cast<double>(gridBytes);
    f->Free();
}
BENCHMARK(BM_GridOver100kRows)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
