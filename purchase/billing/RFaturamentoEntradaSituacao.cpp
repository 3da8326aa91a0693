#include "purchase/billing/RFaturamentoEntradaSituacao.h"

#include "platform/db/Field.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcertosReais.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/billing/RFaturamentoEntradaSituacao.form.h"

TF_RFaturamentoEntradaSituacao* F_RFaturamentoEntradaSituacao = nullptr;

const ui::HandlerTable& TF_RFaturamentoEntradaSituacao::Handlers() {
    return forms::RFaturamentoEntradaSituacaoHandlers<TF_RFaturamentoEntradaSituacao>(&TCF_RFaturamentoEntrada::Handlers());
}

TF_RFaturamentoEntradaSituacao::TF_RFaturamentoEntradaSituacao(ui::Component* owner)
    : TCF_RFaturamentoEntrada(owner, "ppReportNPRelatorioSituacao") {
    forms::LoadRFaturamentoEntradaSituacao(*this, &Handlers());
    Q_AcertoFormaPagamento.SQL().SetText(
        std::string("SELECT /*PRG# 3424*/ O.ID_ORDEM_COMPRA_GADO, F.ID_ACERTO_FORMA_PAGAMENTO, F.ID_ACERTO, ") +
        ColunasVencimentoSql("F.DATA") + ", F.VALOR, "
        "F.SEQUENCIAL_TITULO_PAGAR, E.NOME, E.RG_INSCRICAO, E.UF, E.CIDADE, E.ENDERECO || ' ' || E.NUMERO ENDERECO, "
        "E.CPF_CNPJ, A.SEQUENCIAL_NOTA_ENTRADA, A.VALOR_LIQUIDO, " + DataPorExtensoSql("SYSDATE") +
        " \"Emissão\", (SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM C, "
        "ORVEX_PEC.LOTE_ABATE L WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND C.ID_LOTE_ABATE = "
        "L.ID_LOTE_ABATE) CABECAS FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_PEC.ACERTO A, "
        "ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_VEN.ENTIDADE E WHERE F.ID_ACERTO = :ID_ACERTO AND "
        "F.SITUACAO_PAGAMENTO = 'R' AND A.ID_ACERTO = F.ID_ACERTO AND O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO "
        "AND E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO ORDER BY F.ID_ACERTO_FORMA_PAGAMENTO");
}

TF_RFaturamentoEntradaSituacao::~TF_RFaturamentoEntradaSituacao() {
    if (F_RFaturamentoEntradaSituacao == this) F_RFaturamentoEntradaSituacao = nullptr;
}

void TF_RFaturamentoEntradaSituacao::FormShow(ui::Component* Sender) {
    TF_Print_Form5::FormShow(Sender);
    for (ui::RadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) r->SetEnabled(false);
    Panel1->SetVisible(false);
    HabilitaBotao();
}

void TF_RFaturamentoEntradaSituacao::HabilitaBotao() {
    const bool nota = RadioButton1->Checked();
    Panel1->SetVisible(nota);
    if (nota) EmitentePadrao();
}

void TF_RFaturamentoEntradaSituacao::RadioButton1Click(ui::Component*) { HabilitaBotao(); }

void TF_RFaturamentoEntradaSituacao::AbreDados() {
    Q_Empresa.Close();
    Q_Empresa.ParamByName("CODIGO_EMPRESA").SetValue(ListaFaturamentoAberta()->EmpresaEscolhida().FieldByName("CODIGO_EMPRESA").Value());
    Q_Empresa.Open();
    Q_AcertoFormaPagamento.Close();
    Q_AcertoFormaPagamento.ParamByName("ID_ACERTO")
        .SetValue(AcertosReaisAbertos()->QueryOutroAcerto().FieldByName("ID_ACERTO").Value());
    Q_AcertoFormaPagamento.Open();
}
