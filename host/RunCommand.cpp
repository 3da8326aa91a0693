// orvex-host run DATA_DIR MODULE (ENTRY | --window NAME [--window-arg TEXT]) [--modal] [--user U --password P]
//                [--language N] [--batch | --script FILE] [--geometry] [--lint] [--screenshot DIR]
//                [--module-dir DIR]
// Drives one module as the host ERP does: open the session, write the session rows, load
// the module, DBSync with the connection, one entry, LibExit, unload.
//
// MODULE is a module name (cattlebill, bankdesk, buyparams) or the path of a .so file. A
// name is looked for as lib<name>.so in --module-dir, then in $ORVEX_MODULE_DIR, then in
// ../modules/<name>/ beside this program (the build tree's layout); in each folder both
// DIR/lib<name>.so and DIR/<name>/lib<name>.so are tried.
// MODULE "host" is the host's own windows (host/standins/), a module built with it.
//
// ENTRY is a form entry (an ignored first argument, then Modal) or LibExit alone, to check
// the hand-over. With a display and without --batch the windows show on the desktop and
// the run lasts until the person closes them; otherwise they are printed as text outlines
// and closed as Esc would. --screenshot DIR shows every window, saves it as
// DIR/NN-<window name>.png, then each page of its page controls as NN-<window>-<page>.png,
// and closes it as Esc would (without a display it uses Qt's offscreen platform); a control
// the model shows that is not on screen, has no size, reaches out of its parent or lies on
// a sibling is told on standard error as "orvex-host: shown: ...". --geometry ends each outline line with the control's computed place.
// --lint lays out every window shown (without the desktop) and checks it as ui::LintLayout
// does, printing "lint: <window>: <fault>" for each fault; the run then exits 1.
//
// --script FILE (- for standard input) drives the windows step by step instead (see
// ui::ParseScript); a script that cannot be read exits 2 before the entry runs, a step that
// cannot be taken exits 3. --window NAME opens a top window of the module's window table
// instead of an entry, with --window-arg on the row TEXT names when the window takes one.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <future>
#include <iostream>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/EditorTexto.h"
#include "host/Impressoes.h"
#include "host/ModuleLibrary.h"
#include "host/RunCommand.h"
#include "host/MorreNaEscrita.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/ui/BatchInteraction.h"
#include "host/Desktop.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Script.h"
#include "modules/shell/ModuleShell.h"

namespace host {
namespace run_command {

namespace fs = std::filesystem;


const std::string kUsage =
    "usage: orvex-host run DATA_DIR MODULE (ENTRY | --window NAME [--window-arg TEXT]) [--modal] [--user U --password P] "
    "[--language N] [--batch | --script FILE] [--geometry] [--lint] [--screenshot DIR] [--module-dir DIR]";

using FormEntryFn = void (*)(void*, bool);

std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string("option ") + what + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--modal") {
            o.modal = true;
        } else if (a == "--batch") {
            o.batch = true;
        } else if (a == "--geometry") {
            o.geometry = true;
        } else if (a == "--lint") {
            o.lint = true;
        } else if (a == "--screenshot") {
            auto v = value("--screenshot");
            if (!v) return std::nullopt;
            o.screenshotDir = *v;
        } else if (a == "--user") {
            auto v = value("--user");
            if (!v) return std::nullopt;
            o.user = *v;
            o.userGiven = true;
        } else if (a == "--password") {
            auto v = value("--password");
            if (!v) return std::nullopt;
            o.password = *v;
            o.passwordGiven = true;
        } else if (a == "--script" || a == "--window") {
            auto v = value(a.c_str());
            if (!v) return std::nullopt;
            (a == "--script" ? o.script : o.window) = *v;
        } else if (a == "--window-arg") {
            auto v = value("--window-arg");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--window-arg takes the text of the row the window opens on";
                return std::nullopt;
            }
            o.windowArg = *v;
        } else if (a == "--language") {
            auto v = value("--language");
            if (!v) return std::nullopt;
            int64_t n = 0;
            if (!core::text::TryStrToInt(*v, n) || n < 1 || n > 3) {
                error = "--language must be 1 (Portuguese), 2 (Spanish) or 3 (English)";
                return std::nullopt;
            }
            o.language = static_cast<int>(n);
        } else if (a == "--module-dir") {
            auto v = value("--module-dir");
            if (!v) return std::nullopt;
            o.moduleDir = *v;
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option " + a;
            return std::nullopt;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != (o.window.empty() ? 3u : 2u)) {
        error = kUsage;
        return std::nullopt;
    }
    if (o.windowArg && o.window.empty()) {
        error = "--window-arg goes with --window; " + kUsage;
        return std::nullopt;
    }
    if (o.passwordGiven && !o.userGiven) {
        error = "--password goes with --user; " + kUsage;
        return std::nullopt;
    }
    if (o.userGiven && !LoginPassword(o.passwordGiven, o.password, error)) {
        error += "; " + kUsage;
        return std::nullopt;
    }
    if (!o.screenshotDir.empty() && (o.batch || !o.script.empty())) {
        error = std::string("--screenshot shows the windows on the desktop front end; it cannot go with ") +
                (o.batch ? "--batch" : "--script");
        return std::nullopt;
    }
    if (o.lint && !o.screenshotDir.empty()) {
        error = "--lint checks the windows without the desktop front end; it cannot go with --screenshot";
        return std::nullopt;
    }
    if (o.batch && !o.script.empty()) {
        error = "--batch and --script are two ways to answer the windows; give one";
        return std::nullopt;
    }
    o.dataDir = positional[0];
    o.module = positional[1];
    if (o.window.empty()) o.entry = positional[2];
    return o;
}

// The script's steps; a script that cannot be read or parsed is a bad command line.
std::optional<std::vector<ui::ScriptStep>> ReadScript(const std::string& file, std::string& error) {
    std::ostringstream text;
    if (file == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "cannot read the script " + file;
            return std::nullopt;
        }
        text << in.rdbuf();
    }
    try {
        return ui::ParseScript(text.str());
    } catch (const ui::ScriptSyntaxError& e) {
        error = "script line " + std::to_string(e.Line()) + ": " + e.what();
        return std::nullopt;
    }
}

std::string Listed(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

using WindowsFn = const modules::shell::ModuleWindows* (*)();

// What the run calls after DBSync: the entry, or the window opened by name.
std::function<void()> Job(const Options& o, const ModuleLibrary& lib, HostSession&, std::string& error) {
    if (!o.window.empty()) {
        auto windows = reinterpret_cast<WindowsFn>(lib.Symbol("OrvexModuleWindows"));
        const modules::shell::ModuleWindows* table = windows ? windows() : nullptr;
        if (!table || std::find(table->names.begin(), table->names.end(), o.window) == table->names.end()) {
            error = "module '" + o.module + "' has no window '" + o.window + "' (its windows: " +
                    Listed(table ? table->names : std::vector<std::string>{}) + ")";
            return nullptr;
        }
        if (o.windowArg) {
            if (!table->takesArgument || !table->openOn || !table->takesArgument(o.window.c_str())) {
                error = "window '" + o.window + "' takes no --window-arg";
                return nullptr;
            }
            return [table, o] { table->openOn(o.window.c_str(), o.modal, o.windowArg->c_str()); };
        }
        return [table, o] { table->open(o.window.c_str(), o.modal); };
    }
    if (o.entry == "LibExit") return [] {};
    auto entry = reinterpret_cast<FormEntryFn>(lib.Symbol(o.entry));
    if (!entry || o.entry == "DBSync" || o.entry.starts_with("Orvex")) {
        error = "module '" + o.module + "' has no entry '" + o.entry + "' (its entries: " + Listed(lib.Entries()) + ")";
        return nullptr;
    }
    return [entry, modal = o.modal] { entry(nullptr, modal); };
}

int Run(const std::vector<std::string>& args) {
    std::string error;
    auto parsed = Parse(args, error);
    if (!parsed) return Fail(error, 2);
    return Executa(std::move(*parsed), Job);
}

int Executa(Options opcoes, const JobFactory& fazJob) {
    std::string error;
    std::optional<Options> parsed(std::move(opcoes));
    // the run works inside the data folder (below), so the folders given stay where they were
    for (std::string* pasta : {&parsed->dataDir, &parsed->screenshotDir, &parsed->moduleDir})
        if (!pasta->empty()) *pasta = fs::absolute(*pasta).string();
    const Options& o = *parsed;
    if (o.entry == "DBSync") return Fail("DBSync is the hand-over the host makes itself; name a job entry", 2);
    std::optional<ui::ScriptInteraction> script;
    if (!o.script.empty()) {
        auto steps = ReadScript(o.script, error);
        if (!steps) return Fail(error, 2);
        script.emplace(std::move(*steps), std::cout);
    }

    auto path = FindModule(o.module, o.moduleDir);
    if (!path) return Fail("module '" + o.module + "' not found (looked for lib" + o.module + ".so)", 1);

    ui::BatchInteraction batch(std::cout);
    batch.SetGeometry(o.geometry);
    batch.SetLint(o.lint);
    if (script) script->SetGeometry(o.geometry);
    if (script) script->SetLint(o.lint);
    ui::Interaction* interaction = script ? static_cast<ui::Interaction*>(&*script) : &batch;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Desktop> camera;
    if (Desktop::Built()) {
        if (!o.screenshotDir.empty() && !ui::DisplayAvailable()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!o.batch && !o.lint && !script && ui::DisplayAvailable()) {
            try {
                desktop = std::make_unique<Desktop>(o.screenshotDir);
            } catch (const std::exception& e) {
                return Fail(e.what(), 1);
            }
            interaction = desktop->Interaction();
        }
        // The script's screenshot step shows the window on the desktop front end (off screen
        // without a display) only for its pictures; the script goes on answering the windows.
        if (script)
            script->SetPhotographer([&camera](ui::Form& form, const std::string& dir) {
                if (!camera) {
                    if (!ui::DisplayAvailable()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
                    camera = std::make_unique<Desktop>();
                }
                for (const std::string& falta : camera->Photograph(form, dir))
                    std::cerr << "orvex-host: shown: " << falta << "\n";
            });
    } else if (!o.screenshotDir.empty()) {
        return Fail("this host was built without the desktop front end (Qt 6)", 1);
    }
    ui::InteractionScope scope(interaction);

    // The module's libraries are mapped while the login's password is checked: neither needs the
    // other, and a login refused still says so first.
    ModuleLibrary lib;
    std::string loadError;
    auto loaded = std::async(std::launch::async, [&] { return lib.Open(*path, loadError); });
    std::unique_ptr<HostSession> session;
    try {
        session = std::make_unique<HostSession>(o.dataDir, o.user, o.password);
        session->WriteSessionRows(session->ConnectionParameters(o.language));
    } catch (const std::exception& e) {
        loaded.wait();
        return Fail(e.what(), 1);
    }

    Impressoes impressoes(o.dataDir);
    if (!loaded.get()) return Fail("cannot load module '" + o.module + "': " + loadError, 1);
    InstalaEditorTexto();
    // What the entries write to their working folder (statements mailed, printer files) holds
    // sellers' and payers' data: it lands in the data folder, beside the printed jobs.
    try {
        const fs::path trabalho = fs::path(o.dataDir) / "impressoes";
        fs::create_directories(trabalho);
        fs::current_path(trabalho);
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
    // Every entry is looked up before the first call, so a bad name changes nothing.
    auto dbsync = reinterpret_cast<DBSyncFn>(lib.Symbol("DBSync"));
    auto libExit = reinterpret_cast<LibExitFn>(lib.Symbol("LibExit"));
    if (!dbsync || !libExit)
        return Fail("module '" + o.module + "' does not export " + (dbsync ? "LibExit" : "DBSync"), 1);
    auto job = fazJob(o, lib, *session, error);
    if (!job) return Fail(error, 2);

    int code = 0;
    const std::string what = o.window.empty() ? o.entry : o.window;
    // lives as long as the module may use the connection, LibExit included
    const auto morre = ConexaoQueMorre(session->Connection());
    try {
        HandInstallation(lib, session->Settings());
        dbsync(nullptr, morre ? morre.get() : &session->Connection(), nullptr);
        session->EndHandOver();
        job();
        // A modeless window stays until the person closes it.
        if (desktop) desktop->RunUntilClosed();
        if (desktop)
            for (const std::string& falta : desktop->ScreenshotFaults()) std::cerr << "orvex-host: shown: " << falta << "\n";
        if (script) script->Finish();
    } catch (const core::Abort&) {
        // The silent abort ends the entry without a message.
    } catch (const std::exception& e) {
        code = Fail(what + ": " + e.what(), 1);
    }
    try {
        libExit();
    } catch (const std::exception& e) {
        code = Fail(std::string("LibExit: ") + e.what(), 1);
    }
    ui::Dispatch::ProcessPending();
    if (script && script->Failed() && code == 0) code = Fail(script->FailureMessage(), 3);
    // Faults of the layout make the run fail after everything else was said.
    const size_t faults = (script ? script->LintFaults() : batch.LintFaults()).size();
    if (faults > 0 && code == 0) code = Fail(std::to_string(faults) + " layout fault(s)", 1);
    return code;
}

const CommandRegistrar registrar("run", kUsage.substr(std::string("usage: orvex-host ").size()), Run);

}  // namespace
}  // namespace host
