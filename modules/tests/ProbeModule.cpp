// A module of the tests: the shell plus a form entry that shows what the host handed over.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "modules/shell/ModuleShell.h"
#include "platform/core/Errors.h"
#include "platform/db/Connection.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace {
const bool loaded = (modules::shell::Load("orvex_probe"), true);
std::string sessionRows;  // as DBSync read them, without the password
std::string handedRole, handedKey;
bool handedBeforeSync = false;
std::string installation;  // how the handed values compare with DATA_DIR/server.conf, never the values

std::string SettingOf(const std::string& dataDir, const std::string& key) {
    std::ifstream in(dataDir + "/server.conf");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

std::string Compared(const std::string& handed, const std::string& dataDir, const std::string& key) {
    if (handed.empty()) return "none";
    return handed == SettingOf(dataDir, key) ? "server.conf" : "other";
}
}  // namespace

ORVEX_MODULE_EXPORT void OrvexInstallation(const char* rolePassword, const char* cryptKey) {
    handedRole = rolePassword ? rolePassword : "";
    handedKey = cryptKey ? cryptKey : "";
    handedBeforeSync = !modules::shell::State().connection;
}

// Reads and deletes the session rows in the host's session, as every module's DBSync does.
ORVEX_MODULE_EXPORT void DBSync(void*, db::Connection* handle, void*) {
    modules::shell::Sync(handle);
    auto rs = handle->Execute("SELECT NAME, C_VALUE FROM ORVEX.ORVEX_SESSION WHERE NAME LIKE '*BDE*%' ORDER BY N_VALUE");
    sessionRows.clear();
    std::string dataDir;
    for (const auto& row : rs.rows) {
        std::string name = row[0].AsString();
        if (name == "*BDE*SERVER NAME") dataDir = row[1].AsString();
        if (name.find("PASSWORD") != std::string::npos) continue;
        sessionRows += (sessionRows.empty() ? "" : "|") + name + "=" + row[1].AsString();
    }
    handle->Execute("DELETE ORVEX.ORVEX_SESSION WHERE NAME LIKE '*BDE*%'");
    installation = std::string(handedBeforeSync ? "before DBSync" : "not before DBSync") +
                   ", role password: " + Compared(handedRole, dataDir, "role_password") +
                   ", crypt key: " + Compared(handedKey, dataDir, "crypt_key");
}
ORVEX_MODULE_EXPORT void LibExit() { modules::shell::Exit(); }
ORVEX_MODULE_EXPORT const modules::shell::ModuleState* OrvexModuleState() { return &modules::shell::State(); }

// Shows the session rows the host wrote, in a window of the module's application.
ORVEX_MODULE_EXPORT void Ex_F_Probe(void*, bool modal) {
    const auto& state = modules::shell::State();
    if (!state.connection) throw core::Exception("DBSync was not called");
    auto* form = ui::Create<ui::Form>(state.application);
    form->SetName("F_Probe");
    form->SetCaption(modal ? "Probe modal" : "Probe");
    auto* memo = new ui::Memo(form);
    memo->SetName("MemoSessao");
    memo->SetParent(form);
    memo->SetText(sessionRows);
    auto* handed = new ui::Memo(form);
    handed->SetName("MemoInstalacao");
    handed->SetParent(form);
    handed->SetText(installation);
    if (modal) {
        form->ShowModal();
        form->Free();
    } else {
        form->Show();
    }
}

ORVEX_MODULE_EXPORT void ex_falha(void*, bool) { throw core::Exception("Falha no módulo"); }

namespace {
// A window of the probe that prints: a dot-matrix job and a PDF handed to the shell.
class TF_ProbeImpressao : public ui::Form {
public:
    explicit TF_ProbeImpressao(ui::Component* owner) : ui::Form(owner) {
        SetName("F_ProbeImpressao");
        SetCaption("Impressão");
        auto* botao = new ui::Button(this);
        botao->SetName("B_Imprime");
        botao->SetParent(this);
        botao->OnClick = [](ui::Component*) {
            os::SendToPrinterPort("LPT1", "linha 1\r\n\f");
            const std::string pdf = os::TempFolder() + "orvex-probe-" + std::to_string(::getpid()) + ".pdf";
            std::ofstream(pdf, std::ios::binary) << "%PDF-1.4 probe";
            os::ShellOpen(pdf);
            std::remove(pdf.c_str());
        };
    }
    ORVEX_CLASS("TF_ProbeImpressao", ui::Form)
};
}  // namespace

ORVEX_MODULE_EXPORT void Ex_F_ProbeImpressao(void*, bool) {
    auto* form = ui::Create<TF_ProbeImpressao>(modules::shell::State().application);
    form->ShowModal();
    form->Free();
}
