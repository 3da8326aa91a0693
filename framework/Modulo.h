#pragma once
// The module shell: start-up, connection hand-over, the show routine and the release
// before unloading. Its state is the module's own: the framework is linked into each
// module separately, so every module has its own copy of these variables.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/EstadoModulo.h"
#include "framework/ProcedimentosImpressao.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace core {
class Variant;
}
namespace db {
class Connection;
}
namespace ui {
class Application;
class Form;
class WinControl;
}

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
class TF_Erro;
class TDataModule_Library;

extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
extern TF_Erro* F_Erro;
extern TDataModule_Library* DataModule_Library;

// The module's oldest lookup dialog over sql, searching by the word typed (its text parameter
// WORDSEARCH), after the focus goes to campo: the chosen row's column (from 1), Null when
// cancelled.
core::Variant PesquisaPalavra(ui::WinControl* campo, const std::string& sql, int coluna = 2);
// What runs when the host loads the library: the shared dialogs, the error window and the
// data module, and the short date format "dd/mm/yyyy".
void IniciaModulo();
// What runs when the host unloads it: the finalizers registered by the module's units (in
// reverse order), then the application with every window it still owns.
void FinalizaModulo();
// A unit's clean-up at unload.
void RegistraFinalizacao(std::function<void()> finalizacao);

// The bodies of the exports DBSync and LibExit.
void ModuloDBSync(db::Connection* handle);
void ModuloLibExit();

// The host's connection parameters from ORVEX.ORVEX_SESSION as name=value lines; the
// rows are deleted.
void ParametrosSessaoBDE(std::string& parametros);

// The module's table of top windows that the host opens by class name, each as its form
// entry would (through ExibeFormulario). A window joins it where its module registers it.
void RegistraJanela(const std::string& classe, std::function<void(bool Modal)> abre);
// A window opened on the row its argument names (an order, a settlement, a title, an
// invoice number); without one it opens as `semArgumento` does.
void RegistraJanela(const std::string& classe, std::function<void(bool Modal)> semArgumento,
                    std::function<void(bool Modal, const std::string& argumento)> comArgumento);
std::vector<std::string> JanelasRegistradas();
// True when the window of that class takes an argument.
bool JanelaTomaArgumento(const std::string& classe);
// False when no window of that class is registered. An argument given to a window that takes
// none raises core::Exception.
bool AbreJanelaRegistrada(const std::string& classe, bool Modal, const std::string& argumento = {});

// Print procedures the module exports by name, as the configuration names them: each prints one
// document from the print datasets of the window it is given.
using ProcedimentoImpressao = std::function<void(ui::Form& janela, double chave)>;
void RegistraProcedimentoImpressao(const std::string& nome, ProcedimentoImpressao procedimento);
// The procedure of that name; ErroCarregandoDll ("erro tratado") for an empty or unknown one.
ProcedimentoImpressao ProcuraProcedimentoImpressao(const std::string& nome);

// Shows a job entry's window: modal behind the server clock check and freed on return, or
// modeless, living until the module is unloaded.
void ExibeFormulario(ui::Form* Form, bool Modal);

// Frees the window kept in a window variable when the scope ends, also on failure.
template <class Janela>
struct LiberaJanela {
    Janela*& janela;
    ~LiberaJanela() {
        if (janela) janela->Free();
        janela = nullptr;
    }
};

// Creates a top window into its module variable and shows it, as a form entry does.
template <class Janela>
void CriaEExibe(Janela*& variavel, bool Modal) {
    EscopoModulo escopo;
    variavel = ui::Create<Janela>(&ModuleApplication());
    ExibeFormulario(variavel, Modal);
}
