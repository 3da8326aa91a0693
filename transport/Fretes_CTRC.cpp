#include "transport/Fretes_CTRC.h"

#include <algorithm>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "transport/EditorFreteCTRC.h"
#include "transport/Fretes_CTRC.form.h"
#include "transport/FretesCTRCComum.h"

TF_Fretes_CTRC* F_Fretes_CTRC = nullptr;

namespace fretes_ctrc_aberta {
ListaFretesCTRC* listaFretesAberta = nullptr;
}  // namespace fretes_ctrc_aberta

ListaFretesCTRC* ListaFretesCTRCAberta() { return fretes_ctrc_aberta::listaFretesAberta; }
void DefineListaFretesCTRC(ListaFretesCTRC* lista) { fretes_ctrc_aberta::listaFretesAberta = lista; }

namespace fretes_ctrc_lista {

// Columns the browse query gives in place of the stored ones (rounded, cut or read elsewhere).
const std::vector<std::string>& ColunasDerivadas() {
    static const std::vector<std::string> colunas = {"NOTA_SAIDA_TRANSPORTADA", "CODIGO_NATUREZA_OPERACAO",
                                                     "VALOR_SUBTOTAL", "VALOR_TOTAL", "BASE_CALCULO",
                                                     "DATA_EMISSAO", "UF_PLACA", "SEQUENCIAL_ROMANEIO"};
    return colunas;
}

std::vector<std::string> ColunasFrete() {
    auto q = fretes_ctrc::Consulta(
        "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = 'ORVEX_PEC' AND TABLE_NAME = 'FRETE_CTRC'"
        " ORDER BY COLUMN_ID");
    q->Open();
    std::vector<std::string> colunas;
    for (; !q->Eof(); q->Next()) colunas.push_back(q->Fields(0).AsString());
    return colunas;
}

// The stored columns of the bill stand in the select one by one (F.* would repeat the derived
// names), so that columns other work adds to the table reach the editor too.
void ExpandeColunas(db::Query& q, const std::vector<std::string>& colunas) {
    const auto& derivadas = ColunasDerivadas();
    std::string lista;
    for (const auto& c : colunas) {
        if (std::find(derivadas.begin(), derivadas.end(), c) != derivadas.end()) continue;
        if (!lista.empty()) lista += ", ";
        lista += "F." + c;
    }
    std::string sql = q.SQL().Text();
    const auto pos = sql.find("F.*");
    if (pos != std::string::npos) sql.replace(pos, 3, lista);
    q.SQL().SetText(sql);
}

bool ZeroSeNulo(const std::string& c) {
    static const std::vector<std::string> zeros = {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS",
                                                   "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL",
                                                   "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS",
                                                   "PROPRIEDADE_RURAL_REMETENTE", "PROPRIEDADE_RURAL_DESTINATARIO"};
    return std::find(zeros.begin(), zeros.end(), c) != zeros.end();
}

// How the update object writes each stored column.
std::string Valor(const std::string& c, bool insercao) {
    if (c == "CODIGO_NATUREZA_OPERACAO") return "TRUNC(TO_NUMBER(:CODIGO_NATUREZA_OPERACAO))";
    if (c == "DATA_EMISSAO") return "TRUNC(:DATA_EMISSAO)";
    if (c == "CODIGO_FRETE") return "NVL(:CODIGO_FRETE, 0)";
    if (c == "UF_PLACA") return ":UF_PLACA_V";
    if (insercao && c == "SITUACAO") return "NVL(:SITUACAO, 'P')";
    if (insercao && ZeroSeNulo(c)) return "NVL(:" + c + ", 0)";
    return ":" + c;
}

void MontaAtualizacao(db::UpdateSql& upd, const std::vector<std::string>& colunas) {
    std::string lista, valores, atribuicoes;
    for (const auto& c : colunas) {
        lista += (lista.empty() ? "" : ", ") + c;
        valores += (valores.empty() ? "" : ", ") + Valor(c, true);
        if (c == "ID_FRETE_CTRC" || c == "SITUACAO" || c == "LIBERADO" || c == "SERIE") continue;
        atribuicoes += (atribuicoes.empty() ? "" : ", ") + c + " = " + Valor(c, false);
    }
    upd.InsertSQL().SetText("INSERT INTO ORVEX_PEC.FRETE_CTRC (" + lista + ") VALUES (" + valores + ")");
    upd.ModifySQL().SetText("UPDATE /*PRG #14960*/ ORVEX_PEC.FRETE_CTRC SET " + atribuicoes +
                            " WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC");
    upd.DeleteSQL().SetText("DELETE FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC");
}

}  // namespace fretes_ctrc_lista

namespace fcl = fretes_ctrc_lista;

const ui::HandlerTable& TF_Fretes_CTRC::Handlers() {
    return forms::Fretes_CTRCHandlers<TF_Fretes_CTRC>(&TF_EntryGrid2::Handlers());
}

TF_Fretes_CTRC::TF_Fretes_CTRC(ui::Component* owner) : TF_EntryGrid2(owner) {
    F_Fretes_CTRC = this;
    DefineListaFretesCTRC(this);
    forms::LoadFretes_CTRC(*this, &Handlers());
}

TF_Fretes_CTRC::~TF_Fretes_CTRC() {
    if (F_Fretes_CTRC == this) F_Fretes_CTRC = nullptr;
    if (ListaFretesCTRCAberta() == this) DefineListaFretesCTRC(nullptr);
}

// ---- creation, show

void TF_Fretes_CTRC::FormCreate(ui::Component* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Fretes;
    editar_frete = false;
    const auto colunas = fcl::ColunasFrete();
    fcl::ExpandeColunas(*Q_Fretes, colunas);
    fcl::MontaAtualizacao(*Upd_Fretes, colunas);
    fretes_ctrc::ConfiguraJobFrete(RDprint);
    fretes_ctrc::ConfiguraJobManifesto(RDprintManifesto);
    abreEditor = AbreEditorFreteCTRCPadrao;
    dialogoTitulo = DialogoTituloFreteCTRCPadrao;
}

void TF_Fretes_CTRC::FormShow(ui::Component* Sender) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    if (!editar_frete) {
        DBLookupComboBox1->SetKeyValue(RetornaEmpresa());
        const core::DateTime hoje(fretes_ctrc::SemHora(DataServidor()));
        DataInicial->SetDate(hoje);
        DataFinal->SetDate(hoje);
    }
    Parametros();
    b_liberar_emissao->SetVisible(fretes_ctrc::Numero(*Q_Parametros, "UTILIZA_CTE") == 1);
    if (!editar_frete) FiltrarTipo();
    // the base's show (rights, the listing) finds the list open with its parameters
    TF_EntryGrid2::FormShow(Sender);
    HabilitaBotoes();
}

void TF_Fretes_CTRC::FormDestroy(ui::Component* Sender) { TF_EntryGrid2::FormDestroy(Sender); }

double TF_Fretes_CTRC::EmpresaEscolhida() const {
    const core::Variant& v = DBLookupComboBox1->KeyValue();
    if (!v.IsNull()) return v.AsFloat();
    const core::Variant atual = RetornaEmpresa();
    return atual.IsNull() ? 0 : atual.AsFloat();
}

db::Query& TF_Fretes_CTRC::Parametros() {
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetAsFloat(EmpresaEscolhida());
    Q_Parametros->Open();
    return *Q_Parametros;
}

void TF_Fretes_CTRC::FiltrarTipo() {
    Q_Fretes->Close();
    // an unchecked box leaves a single blank, which no state has
    Q_Fretes->ParamByName("Pendentes").SetAsString(cbPendentes->Checked() ? "P" : " ");
    Q_Fretes->ParamByName("Impressos").SetAsString(cbImpressos->Checked() ? "I" : " ");
    Q_Fretes->ParamByName("Cancelados").SetAsString(cbCancelados->Checked() ? "C" : " ");
    Q_Fretes->ParamByName("EMPRESA").SetAsFloat(EmpresaEscolhida());
    Q_Fretes->ParamByName("DATA_INICIAL").SetAsDateTime(DataInicial->Date());
    Q_Fretes->ParamByName("DATA_FINAL").SetAsDateTime(DataFinal->Date());
    Q_Fretes->Open();
    for (const char* c : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
        if (db::Field* f = Q_Fretes->FindField(c)) f->SetDisplayFormat(",0.00");
    HabilitaBotoes();
}

void TF_Fretes_CTRC::DBLookupComboBox1CloseUp(ui::Component*) { FiltrarTipo(); }
void TF_Fretes_CTRC::DBLookupComboBox1Exit(ui::Component*) { Parametros(); }
void TF_Fretes_CTRC::DataFinalExit(ui::Component*) { FiltrarTipo(); }
void TF_Fretes_CTRC::cbSituacaoClick(ui::Component*) { FiltrarTipo(); }

// ---- buttons and colours by the row's state

void TF_Fretes_CTRC::Q_FretesAfterScroll(db::DataSet&) { HabilitaBotoes(); }

void TF_Fretes_CTRC::HabilitaBotoes() {
    fretes_ctrc::EntradaBotoes e;
    const bool vazio = !Q_Fretes->Active() || Q_Fretes->IsEmpty();
    e.situacao = vazio ? "" : fretes_ctrc::Texto(*Q_Fretes, "SITUACAO");
    e.liberado = vazio ? 0 : fretes_ctrc::Numero(*Q_Fretes, "LIBERADO");
    e.situacaoCte = vazio ? "" : fretes_ctrc::Texto(*Q_Fretes, "SITUACAO_CTE");
    if (Q_Parametros->Active()) {
        e.utilizaCte = fretes_ctrc::Numero(*Q_Parametros, "UTILIZA_CTE");
        e.ambienteCte = fretes_ctrc::Numero(*Q_Parametros, "IDENTIFICACAO_AMBIENTE_CTE");
    }
    fretes_ctrc::EstadoBotoes atual;
    atual.visualiza = B_Visualiza->Enabled();
    atual.imprime = B_Print->Enabled();
    const fretes_ctrc::EstadoBotoes b = fretes_ctrc::CalculaBotoes(e, atual);
    B_Exclui->SetEnabled(b.exclui && !NO_Delete);
    Exclui1->SetEnabled(b.exclui && !NO_Delete);
    b_liberar_emissao->SetCaption(b.captionLiberacao);
    b_liberar_emissao->SetEnabled(b.liberaEmissao);
    B_Print->SetEnabled(b.imprime);
    B_Libera->SetEnabled(b.libera);
    B_Visualiza->SetEnabled(b.visualiza);
    B_Cancela->SetEnabled(b.cancela);
    SpeedButton1->SetEnabled(b.manifesto);
    SpeedButton2->SetEnabled(b.imprimeManifesto);
}

void TF_Fretes_CTRC::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                            ui::GridDrawState State) {
    ui::Font& fonte = DBGrid1->Canvas().Style.Font;
    const bool marcada = DBGrid1->SelectedRows().CurrentRowSelected();
    if (marcada || ((State & ui::gdSelected) && DBGrid1->Focused()))
        fonte.FontColor = ui::clWhite;
    else
        fonte.FontColor = fretes_ctrc::CorSituacao(fretes_ctrc::Texto(*Q_Fretes, "SITUACAO"));
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// ---- new row and save

void TF_Fretes_CTRC::Q_FretesAfterInsert(db::DataSet& d) {
    d.FieldByName("NOTA_PROPRIA").SetAsFloat(1);
    d.FieldByName("PROPRIEDADE_RURAL_REMETENTE").SetAsFloat(0);
    d.FieldByName("PROPRIEDADE_RURAL_DESTINATARIO").SetAsFloat(0);
    d.FieldByName("TIPO_VIAGEM").SetAsString("I");
    d.FieldByName("TIPO_CONHECIMENTO").SetAsString("N");
    d.FieldByName("SITUACAO_CTE").SetAsString("D");
    d.FieldByName("TIPO_SERVICO").SetAsFloat(0);
    d.FieldByName("TIPO_FRETE").SetAsString("P");
    for (const char* c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                          "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE", "LIBERADO"})
        d.FieldByName(c).SetAsFloat(0);
}

// The bill's validations and stamps belong to its editor.
void TF_Fretes_CTRC::Q_FretesBeforePost(db::DataSet& d) { VerificaFreteAntesDeGravar(*this, d); }

// ---- the selection

std::vector<double> TF_Fretes_CTRC::Selecionados() {
    std::vector<double> ids;
    ui::BookmarkList& marcadas = DBGrid1->SelectedRows();
    if (marcadas.Count() == 0) return ids;
    std::vector<db::Bookmark> ordem;
    for (int i = 0; i < marcadas.Count(); ++i) ordem.push_back(marcadas.Items(i));
    // in the order the bills stand in the list, whatever order they were marked in
    std::sort(ordem.begin(), ordem.end(),
              [this](db::Bookmark a, db::Bookmark b) { return Q_Fretes->CompareBookmarks(a, b) < 0; });
    const db::Bookmark volta = Q_Fretes->GetBookmark();
    for (db::Bookmark bm : ordem) {
        Q_Fretes->GotoBookmark(bm);
        ids.push_back(fretes_ctrc::Numero(*Q_Fretes, "ID_FRETE_CTRC"));
    }
    Q_Fretes->GotoBookmark(volta);
    return ids;
}

// ---- new, alter, delete

void TF_Fretes_CTRC::AbreEditor(int operacao) {
    if (!abreEditor) return;
    abreEditor(*this, operacao);
    // the saved bill read again with its names and the state the server gave it
    const core::Variant id = Q_Fretes->Active() && !Q_Fretes->IsEmpty() ? Q_Fretes->FieldByName("ID_FRETE_CTRC").Value()
                                                                      : core::Variant();
    FiltrarTipo();
    if (!id.IsNull()) Q_Fretes->Locate("ID_FRETE_CTRC", id);
}

void TF_Fretes_CTRC::B_NovoClick(ui::Component*) { AbreEditor(0); }
void TF_Fretes_CTRC::B_AlteraClick(ui::Component*) { AbreEditor(1); }
void TF_Fretes_CTRC::B_ExcluiClick(ui::Component*) { ExcluirFretes(); }

void TF_Fretes_CTRC::DBGrid1DblClick(ui::Component*) {
    if (B_Altera->Enabled()) B_Altera->Click();
}
