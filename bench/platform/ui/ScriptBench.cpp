// A script of 1,000 steps on one window (typing into edits, clicks, values and an outline
// every ten steps) must run in under a second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Script.h"

namespace {

constexpr int kEdits = 20;

ui::Form* BuildWindow(ui::Application& app, int& clicks) {
    auto* f = ui::Create<ui::Form>(&app);
    f->SetName("F_Bench");
    f->SetCaption("Bench");
    for (int i = 0; i < kEdits; ++i) {
        auto* panel = new ui::Panel(f);
        panel->SetName("Panel" + std::to_string(i));
        panel->SetParent(f);
        auto* label = new ui::Label(f);
        label->SetName("Label" + std::to_string(i));
        label->SetCaption("Campo " + std::to_string(i));
        label->SetParent(panel);
        auto* e = new ui::Edit(f);
        e->SetName("E_" + std::to_string(i));
        e->SetParent(panel);
        e->OnExit = [e](ui::Component*) { e->SetHint(e->Text()); };
    }
    auto* check = new ui::CheckBox(f);
    check->SetName("C_Marca");
    check->SetParent(f);
    auto* b = new ui::Button(f);
    b->SetName("B_Conta");
    b->SetParent(f);
    b->OnClick = [&clicks](ui::Component*) { ++clicks; };
    return f;
}

std::string Script() {
    std::string s = "window F_Bench\n";
    int steps = 1;
    for (int i = 0; steps < 1000; ++i) {
        const std::string edit = "E_" + std::to_string(i % kEdits);
        const std::string text = "\"valor " + std::to_string(i) + "\"";
        const std::string block[] = {"set " + edit + " " + text, "click B_Conta", "set C_Marca " + std::to_string(i % 2),
                                     "click B_Conta", "set F_Bench." + edit + " " + text, "click B_Conta",
                                     "value " + edit + " " + text, "key Tab", "click C_Marca", "outline"};
        for (const auto& step : block)
            if (steps++ < 1000) s += step + "\n";
    }
    return s;
}

void BM_Script1000Steps(benchmark::State& state) {
    const auto steps = ui::ParseScript(Script());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ui::Application app;
        std::ostringstream out;
        ui::ScriptInteraction script(steps, out);
        ui::InteractionScope scope(&script);
        int clicks = 0;
        ui::Form* f = BuildWindow(app, clicks);
        f->ShowModal();
        script.Finish();
        if (script.Failed()) state.SkipWithError(script.FailureMessage().c_str());
        benchmark::DoNotOptimize(out.str().size());
        f->Free();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds >= 1.0) state.SkipWithError("1,000 steps took a second or more");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(steps.size()));
}
BENCHMARK(BM_Script1000Steps)->Unit(benchmark::kMillisecond);

}  // namespace
