#include "purchase/billing/NotaEntradaAcerto.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/incoming/AcertoNota.h"
#include "invoices/incoming/NotaEntradaDetalhe.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/NotaEntradaAcerto.form.h"
#include "purchase/orders/LoginFaturamento.h"

TF_NotaEntradaAcerto* F_NotaEntradaAcerto = nullptr;

namespace nota_entrada_acerto {
core::Variant V(double d) { return core::Variant(d); }
std::string Numero(double v) { return core::text::FormatFloat("0", v); }
bool Editando(const db::Query& q) {
    return q.State() == db::DataSetState::Insert || q.State() == db::DataSetState::Edit;
}
}  // namespace

std::string AcrescentaNotaProdutor(const std::string& lista, const std::string& numero) {
    return core::text::Trim(lista).empty() ? numero : lista + ", " + numero;
}

const ui::HandlerTable& TF_NotaEntradaAcerto::Handlers() {
    return forms::NotaEntradaAcertoHandlers<TF_NotaEntradaAcerto>(&TF_DetailGrid5::Handlers());
}

TF_NotaEntradaAcerto::TF_NotaEntradaAcerto(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadNotaEntradaAcerto(*this, &Handlers());
    FirstTabField = DBEdit29;
}

TF_NotaEntradaAcerto::~TF_NotaEntradaAcerto() {
    if (F_NotaEntradaAcerto == this) F_NotaEntradaAcerto = nullptr;
}

void TF_NotaEntradaAcerto::Registra() {
    TF_NotaEntradaDetalhe::RegistraJanelaAcerto([](ui::Component* dono) -> TF_DetailGrid5* {
        F_NotaEntradaAcerto = ui::Create<TF_NotaEntradaAcerto>(dono);
        return F_NotaEntradaAcerto;
    });
}

void TF_NotaEntradaAcerto::FormShow(ui::Component* Sender) {
    DS_Acerto->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    DBEdit37->SetEnabled(MainTable->State() != db::DataSetState::Insert ? false : true);
    DBEdit1->SetEnabled(false);
    SpeedButton28->SetEnabled(false);
    AbreLotes();
    PageControl1->SetActivePage(TabSheet1);
    const std::string funrural = faturamento::Valor("SELECT DESCRICAO_FUNRURAL FROM ORVEX_PEC.PARAMETROS WHERE "
                                                    "CODIGO_EMPRESA = :E",
                                                    {{"E", RetornaEmpresa()}})
                                     .AsString();
    Label40->SetCaption(funrural);
    Label44->SetCaption("Alíquota " + funrural);
    for (ui::Control* c : std::initializer_list<ui::Control*>{Label44, Label1, DBEdit40, DBEdit2}) c->SetVisible(true);
}

void TF_NotaEntradaAcerto::AbreLotes() {
    Q_AcertoLote->Close();
    Q_AcertoLote->ParamByName("ID_ACERTO").SetValue(MainTable->FieldByName("ID_ACERTO").Value());
    Q_AcertoLote->Open();
}

void TF_NotaEntradaAcerto::GravaPendente() {
    if (!nota_entrada_acerto::Editando(*MainTable)) return;
    Grava();
    MainTable->Edit();
}

void TF_NotaEntradaAcerto::SpeedButton27Click(ui::Component*) {
    if (DBEdit29->CanFocus()) DBEdit29->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT O.ID_ORDEM_COMPRA_GADO \"Número Ordem Compra\", LPAD(E.CODIGO_ENTIDADE, 6, '0') || ' - ' || E.NOME "
        "\"Pecuarista\", O.SITUACAO \"Situação\" FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_VEN.ENTIDADE E "
        "WHERE E.ID_ENTIDADE (+) = O.ID_ENTIDADE_PROPRIETARIO",
        1, 1, 4, pgWordSearch, "");
    if (v.IsNull()) return;
    if (!nota_entrada_acerto::Editando(*MainTable)) MainTable->Edit();
    MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(v);
}

void TF_NotaEntradaAcerto::DBEdit29KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton27Click(SpeedButton27);
}

void TF_NotaEntradaAcerto::SpeedButton29Click(ui::Component*) {
    if (DBEdit39->CanFocus()) DBEdit39->SetFocus();
    db::Field& lista = MainTable->FieldByName("NOTA_FISCAL_PRODUTOR");
    // the numbers already listed are left out, each written as a number
    std::string fora;
    for (long long n : notas::NumerosNotasProdutor(lista.AsString()))
        fora += " AND N.NUMERO_NOTA <> " + std::to_string(n);
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT N.NUMERO_NOTA \"NFP\", N.DATA_EMISSAO \"Data Emissão\", N.VALOR_TOTAL \"Valor Total\", N.VALOR_ICMS "
        "\"Valor ICMS\" FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N WHERE N.ID_ORDEM_COMPRA_GADO = " +
            nota_entrada_acerto::Numero(MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat()) + fora,
        1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    if (!nota_entrada_acerto::Editando(*MainTable)) MainTable->Edit();
    lista.SetAsString(AcrescentaNotaProdutor(lista.AsString(), v.AsString()));
}

void TF_NotaEntradaAcerto::DBEdit39KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton29Click(SpeedButton29);
}

void TF_NotaEntradaAcerto::SpeedButton1Click(ui::Component*) {
    if (!nota_entrada_acerto::Editando(*MainTable)) MainTable->Edit();
    MainTable->FieldByName("NOTA_FISCAL_PRODUTOR").SetAsString("");
}

void TF_NotaEntradaAcerto::SpeedButton31Click(ui::Component*) {
    GravaPendente();
    const double ordem = MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat();
    const double acerto = MainTable->FieldByName("ID_ACERTO").AsFloat();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT L.ID_LOTE_ABATE \"Lote\", L.NUMERO_LOTE \"Número Lote\", L.SEQUENCIA \"Sequencia\", L.DATA \"Data\", "
        "L.ID_ORDEM_COMPRA_GADO \"Ordem de Compra\" FROM ORVEX_PEC.LOTE_ABATE L WHERE (L.ID_ORDEM_COMPRA_GADO = " +
            nota_entrada_acerto::Numero(ordem) + " OR " + nota_entrada_acerto::Numero(ordem) +
            " = 0) AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_LOTE AL WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
            "AND AL.ID_ACERTO = " + nota_entrada_acerto::Numero(acerto) + ")",
        1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    faturamento::EmTransacao([&] {
        faturamento::Executa("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES "
                             "(ORVEX_PEC.SQ_ACERTO_LOTE.NEXTVAL, :A, :L)",
                             {{"A", nota_entrada_acerto::V(acerto)}, {"L", v}});
    });
    AbreLotes();
}

void TF_NotaEntradaAcerto::SpeedButton30Click(ui::Component*) {
    if (Q_AcertoLote->IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir o registro?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) !=
        ui::mrYes)
        return;
    const core::Variant lote = Q_AcertoLote->FieldByName("ID_LOTE_ABATE").Value();
    GravaPendente();
    faturamento::EmTransacao([&] {
        faturamento::Executa("DELETE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A AND ID_LOTE_ABATE = :L",
                             {{"A", MainTable->FieldByName("ID_ACERTO").Value()}, {"L", lote}});
    });
    AbreLotes();
}

void TF_NotaEntradaAcerto::VisualizadadosReais1Click(ui::Component*) {
    ui::Owned<TF_LoginFaturamento> login(ui::Create<TF_LoginFaturamento>(this));
    login->ShowModal();
    if (!login->conectou) return;
    const bool mostra = !Label44->Visible();
    for (ui::Control* c : std::initializer_list<ui::Control*>{Label44, Label1, DBEdit40, DBEdit2}) c->SetVisible(mostra);
}
