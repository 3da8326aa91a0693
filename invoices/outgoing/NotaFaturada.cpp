#include "invoices/outgoing/NotaFaturada.h"

#include "finance/receivables/NotasSaidaAbertas.h"
#include "framework/EntryGrid2.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/NotaFaturada.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

faturadas::TF_Nota_Faturada* F_Nota_Faturada = nullptr;

namespace {
ListaNotaFaturada* listaAberta = nullptr;
}  // namespace

ListaNotaFaturada* ListaNotaFaturadaAberta() { return listaAberta; }
void DefineListaNotaFaturada(ListaNotaFaturada* lista) { listaAberta = lista; }

namespace nota_faturada {

double Numero(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

std::string Texto(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f ? f->AsString() : std::string();
}

void Informa(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

bool Pergunta(const std::string& mensagem) {
    return ui::MessageDlg(mensagem, ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) == ui::mrYes;
}

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void Reabre(db::Query& q, const char* parametro, double valor) {
    q.Close();
    q.ParamByName(parametro).SetAsFloat(valor);
    q.Open();
}

bool FrigOuSoap(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

std::string Valor(double v) { return core::text::FormatFloat("###,###,##0.00", v); }

}  // namespace nota_faturada

namespace nf = nota_faturada;

RomaneioFaturamento LeRomaneioFaturamento(double sequencialRomaneio) {
    auto q = nf::Consulta(
        "SELECT SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, NVL(MARCHANT, 0) MARCHANT, DISTRIBUIR FROM ORVEX_VEN.ROMANEIO"
        " WHERE SEQUENCIAL_ROMANEIO = CASE WHEN :ROMANEIO > 0 THEN :ROMANEIO ELSE"
        "   (SELECT MAX(R.SEQUENCIAL_ROMANEIO) FROM ORVEX_VEN.ROMANEIO R"
        "     WHERE EXISTS (SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
        "                     AND NVL(N.ORIGEM, ' ') <> 'M')) END");
    q->ParamByName("ROMANEIO").SetAsFloat(sequencialRomaneio);
    q->Open();
    RomaneioFaturamento r;
    if (q->IsEmpty()) return r;
    r.sequencial_romaneio = nf::Numero(*q, "SEQUENCIAL_ROMANEIO");
    r.codigo_empresa = nf::Numero(*q, "CODIGO_EMPRESA");
    r.marchant = nf::Numero(*q, "MARCHANT");
    r.distribuir = nf::Texto(*q, "DISTRIBUIR");
    r.empresa_faturamento = r.codigo_empresa;
    return r;
}

namespace faturadas {

const ui::HandlerTable& TF_Nota_Faturada::Handlers() { return forms::NotaFaturadaHandlers<TF_Nota_Faturada>(nullptr); }

TF_Nota_Faturada::TF_Nota_Faturada(ui::Component* owner) : ::TF_Nota_Faturada(owner) {
    F_Nota_Faturada = this;
    DefineListaNotaFaturada(this);
    // The shared declaration's queries, which the description sets as inherited ones.
    ui::HoldQuery(*this, "Q_Nota_Fiscal", Q_Nota_Fiscal);
    ui::HoldQuery(*this, "Q_Impressao_Duplicata", Q_Impressao_Duplicata);
    ui::HoldQuery(*this, "Q_VerificaMarchant", Q_VerificaMarchant);
    ui::HoldQuery(*this, "Q_DuplicataSemTitulo", Q_DuplicataSemTitulo);
    ui::HoldQuery(*this, "Q_Titulo_Observacao", Q_Titulo_Observacao);
    forms::LoadNotaFaturada(*this, &Handlers());
}

TF_Nota_Faturada::~TF_Nota_Faturada() {
    if (F_Nota_Faturada == this) F_Nota_Faturada = nullptr;
    if (ListaNotaFaturadaAberta() == this) DefineListaNotaFaturada(nullptr);
    receber::JanelasNotaSaida().faturada = {};
}

db::Database& TF_Nota_Faturada::Base() { return Q_Nota_Fiscal.GetDatabase(); }

// ---- creation and show

void TF_Nota_Faturada::FormCreate(ui::Component*) {
    sql_impressao = "";
    editor = CriaEditorNotaFaturada(*this);
}

void TF_Nota_Faturada::FormDestroy(ui::Component*) { editor.reset(); }

void TF_Nota_Faturada::FormShow(ui::Component*) {}

void TF_Nota_Faturada::B_SairClick(ui::Component*) { Close(); }

// ---- the list

void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
    const double atual = Q_Nota_Fiscal.Active() ? nf::Numero(Q_Nota_Fiscal, "SEQUENCIAL_NOTA_SAIDA") : 0;
    nf::Reabre(Q_Nota_Fiscal, "romaneio", Sequencial_Romaneio);
    if (atual != 0) Q_Nota_Fiscal.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(atual));
    nf::Reabre(*Q_Total, "romaneio", Sequencial_Romaneio);
}

void TF_Nota_Faturada::CalculaPeso() { nf::Reabre(*Q_Peso_Romaneio, "sequencial_romaneio", romaneio.sequencial_romaneio); }

void TF_Nota_Faturada::MostraTotais() {
    Label3->SetCaption(Q_Nota_Fiscal.IsEmpty() ? "0" : nf::Texto(Q_Nota_Fiscal, "LINHA"));
    Label4->SetCaption(nf::Valor(nf::Numero(*Q_Total, "VALOR_TOTAL")));
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterOpen(db::DataSet&) {}
void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(db::DataSet&) {}
void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert(db::DataSet&) {}
void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(db::DataSet&) {}
void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(db::DataSet&) {}
void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete(db::DataSet&) {}
void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete(db::DataSet&) {}

void TF_Nota_Faturada::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                             ui::GridDrawState State) {
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Nota_Faturada::DBGrid1TitleClick(ui::Component*, ui::Column* Column) { OrdenaGridPorColuna(DBGrid1, Column); }

void TF_Nota_Faturada::DBGrid1DblClick(ui::Component*) {}
void TF_Nota_Faturada::b_SelecionarClick(ui::Component*) {}

// ---- adding, modifying, deleting

void TF_Nota_Faturada::b_AdicionaClick(ui::Component*) {}
void TF_Nota_Faturada::b_modificaClick(ui::Component*) {}
void TF_Nota_Faturada::b_excluirClick(ui::Component*) {}

// ---- actions

void TF_Nota_Faturada::b_CancelarClick(ui::Component*) {}
void TF_Nota_Faturada::B_DesfazerClick(ui::Component*) {}
void TF_Nota_Faturada::SpeedButton1Click(ui::Component*) {}
void TF_Nota_Faturada::b_volumesClick(ui::Component*) {}
void TF_Nota_Faturada::SpeedButton2Click(ui::Component*) {}
void TF_Nota_Faturada::b_Exportacao_FreteClick(ui::Component*) {}

// ---- the menu clicks its buttons

void TF_Nota_Faturada::Adiciona1Click(ui::Component*) {}
void TF_Nota_Faturada::Modifica1Click(ui::Component*) {}
void TF_Nota_Faturada::Exclui1Click(ui::Component*) {}
void TF_Nota_Faturada::Cancela1Click(ui::Component*) {}
void TF_Nota_Faturada::NotaFiscal1Click(ui::Component*) {}
void TF_Nota_Faturada::Boleto1Click(ui::Component*) {}
void TF_Nota_Faturada::SelecionarTodos1Click(ui::Component*) {}
void TF_Nota_Faturada::Duplicata1Click(ui::Component*) {}

// ---- text helpers of the print procedures

// Widths count characters, not bytes: the layouts are fixed-width text.
std::string TF_Nota_Faturada::RetZero(const std::string& ZEROS, int QUANT) {
    const int falta = QUANT - static_cast<int>(core::text::Length(ZEROS));
    return falta > 0 ? std::string(static_cast<size_t>(falta), '0') + ZEROS : ZEROS;
}

std::string TF_Nota_Faturada::RetRec(const std::string& Rec, int QUANT) {
    const int falta = QUANT - static_cast<int>(core::text::Length(Rec));
    return falta > 0 ? std::string(static_cast<size_t>(falta), ' ') + Rec : Rec;
}

std::string TF_Nota_Faturada::RetSpace(const std::string& Space, int QUANT) {
    if (QUANT <= 0) return "";
    const int falta = QUANT - static_cast<int>(core::text::Length(Space));
    if (falta >= 0) return Space + std::string(static_cast<size_t>(falta), ' ');
    return core::text::Copy(Space, 1, QUANT);
}

void TF_Nota_Faturada::pula_linha() {
    for (int i = 0; i < num; ++i) F.WriteLn("");
}

}  // namespace faturadas
