#include "purchase/billing/DetalheAcertoFormaPagamento.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/CF_DetalheAcertoFormaPagamento.form.h"
#include "purchase/billing/DetalheAcertoFormaPagamento.form.h"
#include "purchase/billing/EditorDoAcerto.h"
#include "purchase/billing/LinhaPagamentoAcerto.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/billing/NotaAcerto.h"

TF_DetalheAcertoFormaPagamento* F_DetalheAcertoFormaPagamento = nullptr;

namespace {

core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
const char* const kFormatoValor = "##,###,##0.00";

}  // namespace

TCF_DetalheAcertoFormaPagamento::TCF_DetalheAcertoFormaPagamento(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadCF_DetalheAcertoFormaPagamento(*this, nullptr);
}

void TCF_DetalheAcertoFormaPagamento::ChecaEmpenho() {
    db::Query& l = *MainTable;
    const core::Variant codigo = l.FieldByName("CODIGO_EMPENHO").Value();
    if (N(codigo) == 0) return;
    const auto e = faturamento::Le("SELECT DESCRICAO, NVL(ATIVO, 0), NVL(TIPO_EMPENHO_FINANCEIRO, 0) FROM "
                                   "ORVEX_GER.EMPENHO WHERE CODIGO_EMPENHO = :C",
                                   {{"C", codigo}});
    l.FieldByName("Empenho").SetValue(e.empty() ? core::Variant() : e[0][0]);
    const auto recusa = e.empty() ? std::nullopt
                                  : faturamento::RecusaEmpenho(true, static_cast<int>(N(e[0][1])),
                                                               static_cast<int>(N(e[0][2])));
    if (!recusa) return;
    ui::MessageDlg(*recusa, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    core::SysAbort();
}

const ui::HandlerTable& TF_DetalheAcertoFormaPagamento::Handlers() {
    return forms::DetalheAcertoFormaPagamentoHandlers<TF_DetalheAcertoFormaPagamento>(nullptr);
}

TF_DetalheAcertoFormaPagamento::TF_DetalheAcertoFormaPagamento(ui::Component* owner)
    : TCF_DetalheAcertoFormaPagamento(owner) {
    forms::LoadDetalheAcertoFormaPagamento(*this, &Handlers());
    FirstTabField = DBEdit1;
}

TF_DetalheAcertoFormaPagamento::~TF_DetalheAcertoFormaPagamento() {
    if (F_DetalheAcertoFormaPagamento == this) F_DetalheAcertoFormaPagamento = nullptr;
}

void TF_DetalheAcertoFormaPagamento::TravaVencimento(bool trava) {
    AdrockDBDateTimeEdit1->SetReadOnly(trava);
    AdrockDBDateTimeEdit1->SetEnabled(!trava);
}

void TF_DetalheAcertoFormaPagamento::FormShow(ui::Component* Sender) {
    DS_Linha->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    db::Query& l = *MainTable;
    Q_EspecieTitulo->Close();
    Q_EspecieTitulo->Open();
    DBLookupComboBox1->SetKeyValue(l.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
    if (l.State() == db::DataSetState::Edit) TravaVencimento(N(l.FieldByName("CODIGO_FORMA_PAGAMENTO").Value()) != 99);
    valor_anterior = N(l.FieldByName("VALOR").Value());
    porcentagem_anterior = N(l.FieldByName("PERCENTAGEM").Value());
    plano_contas_unificado = static_cast<int>(N(RetornaConfig("PLANO_CONTAS_UNIFICADO")));
    lblEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    Old_Porcentagem = l.FieldByName("PERCENTAGEM").AsString();
    New_Porcentagem.clear();
    l.FieldByName("VALOR").SetDisplayFormat(kFormatoValor);
}

void TF_DetalheAcertoFormaPagamento::SpeedButton12Click(ui::Component*) {
    Pesquisa(*DBEdit1,
             "SELECT /*PRG# 3312*/ CODIGO_FORMA_PAGAMENTO \"Código\",DESCRICAO \"Descrição\" FROM "
             "ORVEX_MAT.FORMA_PAGAMENTO",
             "CODIGO_FORMA_PAGAMENTO", &TF_DetalheAcertoFormaPagamento::DBEdit1Exit);
}

void TF_DetalheAcertoFormaPagamento::Pesquisa(ui::DBEdit& edit, const std::string& sql, const char* campo,
                                              void (TF_DetalheAcertoFormaPagamento::*saida)(ui::Component*)) {
    if (edit.CanFocus()) edit.SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgSingle, "");
    if (v.IsNull()) return;
    MainTable->FieldByName(campo).SetValue(v);
    (this->*saida)(&edit);
}

void TF_DetalheAcertoFormaPagamento::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton12Click(SpeedButton12);
}

void TF_DetalheAcertoFormaPagamento::DBEdit1Exit(ui::Component*) {
    db::Query& l = *MainTable;
    const double forma = N(l.FieldByName("CODIGO_FORMA_PAGAMENTO").Value());
    if (forma == 0) return;
    l.FieldByName("Forma Pagamento")
        .SetValue(RetornaCampo("ORVEX_MAT.FORMA_PAGAMENTO", "DESCRICAO", "CODIGO_FORMA_PAGAMENTO", "", V(forma)));
    const auto linha =
        faturamento::Le("SELECT DIAS FROM ORVEX_MAT.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = :F", {{"F", V(forma)}});
    const AcertosOrdem& lista = *AcertosAbertos();
    const db::Query& ordem = ListaFaturamentoAberta()->Ordens();
    std::optional<double> dias;
    if (!linha.empty() && !linha[0][0].IsNull()) dias = linha[0][0].AsFloat();
    if (forma != 99) {
        if (!linha.empty()) {
            const auto regra = faturamento::Valor("SELECT FORMA_CALCULO_VENCIMENTO FROM ORVEX_PEC.PARAMETROS WHERE "
                                                  "CODIGO_EMPRESA = :E",
                                                  {{"E", V(lista.Empresa())}});
            l.FieldByName("DATA").SetValue(core::Variant(faturamento::VencimentoLinha(
                regra.IsNull() ? "" : regra.AsString(), ordem.FieldByName("Data Abate").AsDateTime(),
                lista.QueryAcerto().FieldByName("DATA").AsDateTime(), static_cast<int>(dias.value_or(0)))));
            TravaVencimento(true);
            if (DBLookupComboBox1->CanFocus()) DBLookupComboBox1->SetFocus();
        }
    } else {
        TravaVencimento(false);
    }
    const bool transferencia = N(ordem.FieldByName("COMPRA_TRANSFERENCIA").Value()) != 0;
    const double empenho = faturamento::EmpenhoPadrao(
        transferencia,
        faturamento::Numero("SELECT EMPENHO_TRANSFERENCIA FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                            {{"E", V(lista.Empresa())}}),
        dias, N(RetornaConfig("EMPENHO_A_PRAZO")), N(RetornaConfig("EMPENHO_A_VISTA")));
    l.FieldByName("CODIGO_EMPENHO").SetValue(empenho == 0 ? core::Variant() : V(empenho));
    l.FieldByName("Empenho").SetValue(RetornaCampo("ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", V(empenho)));
}

void TF_DetalheAcertoFormaPagamento::SpeedButton1Click(ui::Component*) {
    std::string sql =
        "SELECT /*PRG# 3312*/ CODIGO_EMPENHO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_GER.EMPENHO "
        "WHERE CODIGO_GRUPO_EMPENHO = " +
        core::text::FormatFloat("0", N(RetornaConfig("GRUPO_EMPENHO"))) + " AND ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1";
    if (plano_contas_unificado == 1) {
        const std::string empresa = core::text::FormatFloat("0", AcertosAbertos()->Empresa());
        sql += " AND CODIGO_EMPENHO IN (SELECT C.CONTA FROM ORVEX_FIS.CONTA_CONTABIL C WHERE (C.CODIGO_EMPRESA = " +
               empresa + " OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE "
               "F.CODIGO_EMPRESA_FILIAL = " + empresa + ")) AND NOT EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL "
               "K WHERE K.CODIGO_CONTA_PAI = C.CODIGO_CONTA_CONTABIL))";
    }
    Pesquisa(*DBEdit2, sql, "CODIGO_EMPENHO", &TF_DetalheAcertoFormaPagamento::DBEdit2Exit);
}

void TF_DetalheAcertoFormaPagamento::DBEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton1Click(SpeedButton1);
}

void TF_DetalheAcertoFormaPagamento::DBEdit2Exit(ui::Component*) { ChecaEmpenho(); }

void TF_DetalheAcertoFormaPagamento::DBEdit3Enter(ui::Component*) {
    Old_Porcentagem = MainTable->FieldByName("PERCENTAGEM").AsString();
}

void TF_DetalheAcertoFormaPagamento::DBEdit3Exit(ui::Component*) {
    db::Query& l = *MainTable;
    const db::Query& acerto = AcertosAbertos()->QueryAcerto();
    New_Porcentagem = l.FieldByName("PERCENTAGEM").AsString();
    VvalorOcorrencia = faturamento::ValorOcorrencia(acerto.FieldByName("ID_ACERTO").AsFloat());
    const double base = N(acerto.FieldByName("ACERTO_PESSOA_JURIDICA").Value()) == 1
                            ? N(EditorAcertoAberto()->NotasDoAcerto().FieldByName("VALOR").Value())
                            : N(acerto.FieldByName("VALOR_LIQUIDO").Value());
    if (faturamento::MantemValorDigitado(N(l.FieldByName("VALOR").Value()), New_Porcentagem, Old_Porcentagem)) return;
    l.FieldByName("VALOR").SetValue(
        V(faturamento::ValorDaPorcentagem(N(l.FieldByName("PERCENTAGEM").Value()), base, VvalorOcorrencia)));
}

void TF_DetalheAcertoFormaPagamento::DBEdit4Enter(ui::Component*) {
    MainTable->FieldByName("VALOR").SetDisplayFormat("");
}

void TF_DetalheAcertoFormaPagamento::DBEdit4Exit(ui::Component*) {
    MainTable->FieldByName("VALOR").SetDisplayFormat(kFormatoValor);
}
