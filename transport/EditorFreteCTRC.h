#pragma once
// What the road freight bill list and the billed-invoice list open of the freight bill's own
// windows: the bill editor on the list's current bill, the title dialog of a print or release,
// the freight generation from billed invoices and the list on a loading list's bills. Openers
// include only this; the windows' own headers stay inside transport/.
#include <string>

class ListaFretesCTRC;
namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class Component;
class DBGrid;
}  // namespace ui

// The windows behind these entries (declared in their own headers).
class TF_Fretes_CTRC_Detalhe;  // "Detalhes Fretes"
class TF_Fretes_CTRC_Titulo;   // The checks of a bill before it is saved (the list's query's before-post): the return date,
// the upper-case observation, the company and who altered it are stamped; a refusal shows its
// message, brings the editor's page and field to the front when the editor is open and ends
// with the silent abort; a No to one of its two questions aborts too.
void VerificaFreteAntesDeGravar(ListaFretesCTRC& lista, db::DataSet& frete);

// "Informações para o Título"
class TF_Frete_CTRC_Nota;      // "Frete CTRC - Notas Fiscais Transportadas"
class TF_GerarFrete;           // "Gerar Frete"

// The bill editor on the list's bills: operacao 0 a new bill (NovoRegistro on the list's
// query), 1 the current one (AlteraRegistro). Created with `owner`, shown modally by the
// framework, released afterwards, also when it fails.
void AbreEditorFreteCTRC(ListaFretesCTRC& lista, ui::Component* owner, int operacao);

// "Informações para o Título" for the bill under the list's cursor. `coligada` (A: the payer is
// an affiliated company) and `terceiros` (T: a payer outside the group) come from the list's
// queries; the dialog reads G (configuration gerar_titulo_frete_ctrc) itself. True on OK, with
// the list's DadosTitulo() filled; `incluiTituloPagar` tells whether the bill's cargo nature
// asks the payable side (INCLUI_TITULO_PAGAR 1). False on cancel: nothing written.
bool AbreTituloFreteCTRC(ListaFretesCTRC& lista, ui::Component* owner, bool coligada, bool terceiros,
                         bool& incluiTituloPagar);

// What the freight generation reads of the billed-invoice list: its invoices on the current
// one (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO), the grid whose marked rows are
// the invoices chosen, and the billing loading list (FRETE "E": the issuer pays).
struct ContextoGeracaoFrete {
    db::Query* notas = nullptr;
    ui::DBGrid* grade = nullptr;
    double sequencial_romaneio = 0;
    std::string frete;
};

// "Gerar Frete": created with `owner`, shown modally and released. True when the bills were
// generated (the list of bills was then shown).
bool AbreGerarFrete(ui::Component* owner, const ContextoGeracaoFrete& contexto);

// "Editar CTRC": the bill list on the bills of the loading list's invoices, shown modally and
// released.
void AbreFretesRomaneio(ui::Component* owner, double sequencialRomaneio);
