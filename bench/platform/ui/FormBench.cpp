// Form descriptions: loading and laying out a window of 500 controls (target under 5 ms),
// and laying it out again after a resize (target under 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Layout.h"

namespace {

// A tool bar, then 5 tab sheets of 10 group boxes, each with 4 labelled edits and a check box
// (500 controls with the sheets, boxes and buttons).
std::string Description() {
    std::string t = "object F_Grande: TForm\n  Caption = \"Grande\"\n  object ToolBar1: TToolBar\n";
    for (int b = 0; b < 6; ++b)
        t += "    object B" + std::to_string(b) + ": TSpeedButton\n      Caption = \"&Botao\"\n    end\n";
    t += "  end\n  object Paginas: TPageControl\n    Align = alClient\n";
    int n = 0;
    for (int s = 0; s < 5; ++s) {
        t += "    object Aba" + std::to_string(s) + ": TTabSheet\n      Caption = \"Aba\"\n";
        for (int g = 0; g < 10; ++g) {
            t += "      object G" + std::to_string(s) + "_" + std::to_string(g) + ": TGroupBox\n";
            t += "        Caption = \"Grupo\"\n";
            for (int f = 0; f < 4; ++f, ++n) {
                const std::string k = std::to_string(n);
                t += "        object L" + k + ": TLabel\n          Caption = \"Campo " + k + "\"\n        end\n";
                t += "        object E" + k + ": TEdit\n          MaxLength = " + std::to_string(5 + f * 7) +
                     "\n        end\n";
            }
            t += "        object C" + std::to_string(s) + "_" + std::to_string(g) +
                 ": TCheckBox\n          Caption = \"Ativo\"\n        end\n      end\n";
        }
        t += "    end\n";
    }
    return t + "  end\nend\n";
}

void BM_LoadAndLayOut500(benchmark::State& state) {
    const std::string text = Description();
    ui::Application app;
    for (auto _ : state) {
        auto* f = new ui::Form(&app);
        ui::LoadForm(*f, {"bench/Grande.form", text}, nullptr);
        ui::LayOut(*f);
        benchmark::DoNotOptimize(f->Width());
        state.PauseTiming();
        f->Free();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndLayOut500)->Unit(benchmark::kMillisecond);

void BM_ReLayOutAfterResize(benchmark::State& state) {
    const std::string text = Description();
    ui::Application app;
    auto* f = new ui::Form(&app);
    ui::LoadForm(*f, {"bench/Grande.form", text}, nullptr);
    ui::LayOut(*f);
    int w = 800;
    for (auto _ : state) {
        w = w == 800 ? 900 : 800;
        f->SetBounds(0, 0, w, 600);
        ui::LayOutChildren(*f);
        benchmark::DoNotOptimize(f->ComponentCount());
    }
    f->Free();
}
BENCHMARK(BM_ReLayOutAfterResize)->Unit(benchmark::kMillisecond);

}  // namespace
