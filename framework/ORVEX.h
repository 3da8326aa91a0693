#pragma once
// Global routines of the module over the database, the windows and the workstation. Each
// call runs on its own throw-away query over the alias "Data_Base" and keeps no state.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace db {
class DataSet;
class Params;
class Query;
}  // namespace db
namespace ui {
class Control;
class ToolBar;
class cxGrid;
}  // namespace ui
namespace print {
class Picture;
}

// ---- single questions to the database

// First column of the first row of "SELECT field FROM table WHERE keyColumn = :1", with
// "AND (condition)" when a condition is given; Null when there is no row.
core::Variant RetornaCampo(const std::string& tabela, const std::string& campo, const std::string& chave,
                           const std::string& condicao, const core::Variant& valor);
// Every column of that row as an input-output parameter named after it, valued with the
// column's text; nullptr when there is no row.
std::unique_ptr<db::Params> RetornaCampos(const std::string& tabela, const std::string& campos,
                                          const std::string& chave, const std::string& condicao,
                                          const core::Variant& valor);
// A column of ORVEX.CONFIG_ORVEX; Null when the table is empty.
core::Variant RetornaConfig(const std::string& coluna);
// Next value of a sequence; every failure reads "Sequence <name> não existe!".
double ProximaSequencia(const std::string& sequencia);
core::DateTime DataServidor();
std::string RetornaUsuario();
int RetornaCodigoUsuario();
core::Variant RetornaEmpresa();
// "<Todas>" for a code of 0 or less.
std::string NomeEmpresa(double empresa);
// The current company's logo; nullptr when there is none or it cannot be read.
std::unique_ptr<print::Picture> LogotipoEmpresa();
std::string RamoAtividadeEmpresa(double empresa);
std::string NomeInstalacao();
int EntidadeAtiva(double idEntidade);
core::Variant OperacaoSTDief(const std::string& tiposNatureza, double codigoNatureza, double valorImposto);
// The server's translation of a package message; the message itself when there is none.
std::string MensagemPacote(const std::string& mensagem);
// Warns and aborts silently when the session user may not bill a CT-e.
void PermiteFaturarCTe();
bool CategoriaPedidoAtiva(double categoria);
// A new open query over the alias; the caller owns it.
db::Query* AbreQuery(db::Query*& query, const std::string& sql);

// ---- audit log, IN-list work table, SQL fragments

void GravaLogAuditoria(std::string& log, const std::string& acao, const std::string& formulario);
void LimpaClausulaIn(int chave);
// One value under the key, in the column of its type; "Tipo de dado inválido!" for others.
void InsereClausulaIn(int chave, const core::Variant& valor);
// Switches the named optional pieces of the query's SQL on or off.
void AtivaTrechoSQL(db::Query& query, const std::vector<std::string>& trechos, bool ativa);
void SubstituiNoSQL(db::Query& query, const std::string& procura, const std::string& substitui);
std::string SubstituiTexto(const std::string& texto, const std::string& procura, const std::string& substitui);

// ---- controls and datasets

void HabilitaControles(ui::Control* container, bool habilita);
void HabilitaEdicaoControles(ui::Control* container, bool editavel);
void HabilitaEdicaoControle(ui::Control* controle, bool editavel);
void LiberaEdicaoControle(ui::Control* controle, bool editavel);
void OrdenaBotoesToolBar(ui::ToolBar& barra);
bool DadosAlterados(db::DataSet* query);

// ---- workstation, files and programs

std::string NomeEstacao();
std::string EscolheArquivoExportacao();
// Writes every row of the grid's view, its visible columns under their captions, to the
// spreadsheet file the person picks.
void ExportaGrid(ui::cxGrid& grid);
void UnePDFs(const std::vector<std::string>& arquivos, const std::string& nome, std::string& caminho);
bool AbreArquivo(const std::string& arquivo);
bool ImprimeArquivo(const std::string& arquivo);
bool ExecutaElevado(const std::string& programa, const std::string& parametros);
void RegistraDLL(const std::string& caminhoRegsvr32, const std::string& biblioteca, bool registra, bool avisa);
void InstalaPDFSplitMerge(bool avisa);
bool DLLDisponivel(const std::string& biblioteca);
std::string CaminhoRegsvr32();
std::string DiretorioSistema();
std::string PastaDadosComuns();
// Identifiers of the special folders PastaEspecial knows.
enum : int { CSIDL_PERSONAL = 0x05, CSIDL_APPDATA = 0x1A, CSIDL_LOCAL_APPDATA = 0x1C, CSIDL_COMMON_APPDATA = 0x23 };
std::string PastaEspecial(int pasta);
bool PermiteImprimir(const std::string& formulario);

// ---- slips

bool BoletoHomologado(const std::string& conta, double contaCorrente, double especieCobranca);
bool BoletoTituloLiberado(const std::string& origem, double tituloReceber);
bool BoletoHomologadoNotaSaida(double notaSaida);

// ---- integration with the Protheus ERP

enum class TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO
};
// The resource's name in the integration tables ("ACERTOPECUARISTA").
std::string NomeRecursoProtheus(TRecursoIntegracaoProtheus recurso);
bool IntegracaoProtheusAtiva();
bool RecursoIntegracaoHabilitado(const std::string& api, const std::string& recurso);
bool ExecutaRecursoProtheus(TRecursoIntegracaoProtheus recurso, const std::string& chave, int operacao,
                            const std::string& extra);

// ---- scrambling of slip keys

// Mode "E" scrambles, "D" unscrambles; any other mode gives "".
std::string CriptografaTexto(const std::string& modo, const std::string& texto, const std::string& chave);

// ---- rounding

// The value rounded to the given places, an exact half to the even neighbour.
double ArredondaValor(int casas, double valor);
