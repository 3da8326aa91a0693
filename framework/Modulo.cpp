#include "framework/Modulo.h"

#include <cmath>
#include <vector>

#include "framework/DataModuleLibrary.h"
#include "framework/Entidade.h"
#include "framework/EntryGrid5.h"
#include "framework/Erro.h"
#include "framework/Listagem.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal5Report.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;
TF_Erro* F_Erro = nullptr;

core::Variant PesquisaPalavra(ui::WinControl* campo, const std::string& sql, int coluna) {
    if (campo && campo->CanFocus()) campo->SetFocus();
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(sql);
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}
TDataModule_Library* DataModule_Library = nullptr;

namespace {

std::vector<std::function<void()>> finalizacoes;

template <class T>
void LiberaGlobal(T*& variavel) {
    T* instancia = variavel;
    variavel = nullptr;
    if (instancia) instancia->Free();
}

// The error window is looked up at each failure, so that after LibExit no failure can
// reach the freed window.
void TrataExcecao(ui::Component* sender, const std::exception& e) {
    if (F_Erro)
        F_Erro->Translate(sender, e);
    else if (ModuloCarregado())
        ModuleApplication().ShowException(e);
}

}  // namespace

void IniciaModulo() {
    if (ModuloCarregado()) return;
    EscopoModulo escopo;
    ui::Application* application = ui::Create<ui::Application>(nullptr);
    DefineAplicacaoModulo(application);
    application->SetAliases(&AliasesModulo());
    // The grid pack needs no initialisation of its own here.
    F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(application);
    F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(application);
    F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(application);
    F_PesquisaGlobal5Report = ui::Create<TF_PesquisaGlobal5Report>(application);
    F_Erro = ui::Create<TF_Erro>(application);
    DataModule_Library = ui::Create<TDataModule_Library>(application);
    application->SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);
    application->GetFormatSettings().ShortDateFormat = "dd/mm/yyyy";
    ListagemAutomatica = ImprimeListagem;
}

void RegistraFinalizacao(std::function<void()> finalizacao) { finalizacoes.push_back(std::move(finalizacao)); }

void FinalizaModulo() {
    EscopoModulo escopo;
    while (!finalizacoes.empty()) {
        auto f = std::move(finalizacoes.back());
        finalizacoes.pop_back();
        try {
            f();
        } catch (...) {
            // One unit failing to clean up must not keep the others from it.
        }
    }
    if (!ModuloCarregado()) return;
    ui::Application* app = &ModuleApplication();
    app->OnException = nullptr;
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal5Report = nullptr;
    F_Erro = nullptr;
    DataModule_Library = nullptr;
    app->Free();
    DefineAplicacaoModulo(nullptr);
    EntryGridCriado = false;
}

void ModuloDBSync(db::Connection* handle) {
    EscopoModulo escopo;
    ui::Application& app = ModuleApplication();
    app.CreateHandle();
    app.OnException = TrataExcecao;

    db::Database& database = DataModule_Library->Database1;
    database.CloseDataSets();
    database.Close();
    database.SetHandle(handle);
    std::string parametros;
    ParametrosSessaoBDE(parametros);
    database.SetHandle(nullptr);
    database.Params().SetText(parametros);
    database.SetHandle(handle);

    int64_t idioma = 1;
    if (!core::text::TryStrToInt(database.Params().Values("LANGUAGE"), idioma)) idioma = 1;
    app.SetLanguage(static_cast<int>(idioma));
}

void ModuloLibExit() {
    EscopoModulo escopo;
    LiberaGlobal(F_PesquisaGlobal);
    LiberaGlobal(F_PesquisaGlobal2);
    LiberaGlobal(F_PesquisaGlobal5);
    LiberaGlobal(F_Erro);
    if (ModuloCarregado()) ModuleApplication().SetLangDispatcher(nullptr);
    LiberaGlobal(DataModule_Library);
    // The grid pack needs no finalisation of its own here.
}

void ParametrosSessaoBDE(std::string& parametros) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select * from orvex.orvex_session where name like '*BDE*%' order by n_value");
    q.Open();
    core::StringList linhas;
    while (!q.Eof()) {
        linhas.Add(core::text::StringReplaceAll(q.FieldByName("NAME").AsString(), "*BDE*", "") + "=" +
                   q.FieldByName("C_VALUE").AsString());
        q.Next();
    }
    q.Close();
    q.SQL().Clear();
    q.SQL().Add("delete orvex.orvex_session where name like '*BDE*%'");
    q.ExecSQL();
    parametros = linhas.Text();
}

namespace {
struct JanelaRegistrada {
    std::string classe;
    std::function<void(bool)> abre;
    std::function<void(bool, const std::string&)> abreNoArgumento;
};
std::vector<JanelaRegistrada>& Janelas() {
    static std::vector<JanelaRegistrada> janelas;
    return janelas;
}
const JanelaRegistrada* Janela(const std::string& classe) {
    for (const auto& j : Janelas())
        if (j.classe == classe) return &j;
    return nullptr;
}
}  // namespace

void RegistraJanela(const std::string& classe, std::function<void(bool Modal)> abre) {
    Janelas().push_back({classe, std::move(abre), nullptr});
}

void RegistraJanela(const std::string& classe, std::function<void(bool Modal)> semArgumento,
                    std::function<void(bool Modal, const std::string& argumento)> comArgumento) {
    Janelas().push_back({classe, std::move(semArgumento), std::move(comArgumento)});
}

std::vector<std::string> JanelasRegistradas() {
    std::vector<std::string> nomes;
    for (const auto& j : Janelas()) nomes.push_back(j.classe);
    return nomes;
}

bool JanelaTomaArgumento(const std::string& classe) {
    const JanelaRegistrada* j = Janela(classe);
    return j && j->abreNoArgumento;
}

bool AbreJanelaRegistrada(const std::string& classe, bool Modal, const std::string& argumento) {
    const JanelaRegistrada* j = Janela(classe);
    if (!j) return false;
    if (argumento.empty()) {
        j->abre(Modal);
    } else {
        if (!j->abreNoArgumento) throw core::Exception(classe + " não recebe argumento.");
        j->abreNoArgumento(Modal, argumento);
    }
    return true;
}

void RegistraProcedimentoImpressao(const std::string& nome, ProcedimentoImpressao procedimento) {
    ProcedimentosImpressao<ui::Form&, double>::Modulo().Registra(nome, std::move(procedimento));
}

ProcedimentoImpressao ProcuraProcedimentoImpressao(const std::string& nome) {
    return ProcedimentosImpressao<ui::Form&, double>::Modulo().Procura(nome);
}

void ExibeFormulario(ui::Form* Form, bool Modal) {
    EscopoModulo escopo;
    const core::DateTime servidor = DataServidor();
    const core::DateTime local = core::Clock::Now();
    if (!Modal) {
        Form->Show();
        return;
    }
    try {
        // Compared in whole milliseconds, so that exactly three hours apart still shows.
        const auto diferenca = std::llround((servidor.Value() - local.Value()) * 86400000.0);
        constexpr long long kTresHoras = 3LL * 60 * 60 * 1000;
        if (diferenca > kTresHoras || diferenca < -kTresHoras) {
            ModuleApplication().MessageBox("Data/hora do servidor é muito diferente do computador local.",
                                           ModuleApplication().Title(), ui::MB_OK | ui::MB_ICONWARNING);
        } else {
            Form->ShowModal();
        }
    } catch (...) {
        Form->Free();
        throw;
    }
    Form->Free();
}
