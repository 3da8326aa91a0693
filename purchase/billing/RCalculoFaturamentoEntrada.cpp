#include "purchase/billing/RCalculoFaturamentoEntrada.h"

#include "framework/ORVEX.h"
#include "platform/db/Field.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/RCalculoFaturamentoEntrada.form.h"

TF_RCalculoFaturamentoEntrada* F_RCalculoFaturamentoEntrada = nullptr;

const ui::HandlerTable& TF_RCalculoFaturamentoEntrada::Handlers() {
    return forms::RCalculoFaturamentoEntradaHandlers<TF_RCalculoFaturamentoEntrada>(&TCF_RFaturamentoEntrada::Handlers());
}

TF_RCalculoFaturamentoEntrada::TF_RCalculoFaturamentoEntrada(ui::Component* owner)
    : TCF_RFaturamentoEntrada(owner, "ppReportNPRelatorio") {
    forms::LoadRCalculoFaturamentoEntrada(*this, &Handlers());
    // The calculation's lines (situation "R") once for each of the settlement's invoices other
    // than complements; no payable title is needed yet.
    Q_AcertoFormaPagamento.SQL().SetText(
        std::string("SELECT F.ID_ACERTO_FORMA_PAGAMENTO, F.ID_ACERTO, ") + ColunasVencimentoSql("F.DATA") +
        ", F.VALOR, "
        "F.SEQUENCIAL_TITULO_PAGAR, E.NOME, PR.INSCRICAO_PRODUTOR RG_INSCRICAO, CI.UF, E.CIDADE, "
        "E.ENDERECO || ' ' || E.NUMERO ENDERECO, NVL(PR.CNPJ_PROPRIEDADE, E.CPF_CNPJ) CPF_CNPJ, "
        "N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, " +
        DataPorExtensoSql("SYSDATE") +
        " \"Emissão\", N.VALOR_TOTAL \"VALOR NOTA ENTRADA\", N.DATA_EMISSAO \"EMISSAO NOTA ENTRADA\", "
        "(SELECT SUM(I.QUANTIDADE) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA I "
        "  WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) CABECAS "
        "FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_PEC.ACERTO_NOTA_FISCAL X, ORVEX_MAT.NOTA_ENTRADA N, "
        "ORVEX_MAT.FORNECEDOR FO, ORVEX_VEN.ENTIDADE E, ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, "
        "ORVEX_FIN.CIDADE CI "
        "WHERE F.ID_ACERTO = :ID_ACERTO AND F.SITUACAO_PAGAMENTO = 'R' AND X.ID_ACERTO = F.ID_ACERTO "
        "AND NVL(X.TIPO_NOTA, ' ') <> 'C' AND N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA "
        "AND FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND E.ID_ENTIDADE = FO.ID_ENTIDADE "
        "AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL AND CE.CEP (+) = PR.CEP "
        "AND CI.ID_CIDADE (+) = CE.CODIGO_CIDADE "
        "ORDER BY F.ID_ACERTO_FORMA_PAGAMENTO DESC");
}

TF_RCalculoFaturamentoEntrada::~TF_RCalculoFaturamentoEntrada() {
    if (F_RCalculoFaturamentoEntrada == this) F_RCalculoFaturamentoEntrada = nullptr;
}

void TF_RCalculoFaturamentoEntrada::FormShow(ui::Component* Sender) {
    TF_Print_Form5::FormShow(Sender);
    RadioButton1->SetChecked(true);
    for (ui::RadioButton* r : {RadioButton2, RadioButton3}) r->SetEnabled(false);
    EmitentePadrao();
}

void TF_RCalculoFaturamentoEntrada::AbreDados() {
    Q_Empresa.Close();
    Q_Empresa.ParamByName("CODIGO_EMPRESA").SetValue(RetornaEmpresa());
    Q_Empresa.Open();
    Q_AcertoFormaPagamento.Close();
    Q_AcertoFormaPagamento.ParamByName("ID_ACERTO").SetValue(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").Value());
    Q_AcertoFormaPagamento.Open();
}

std::string TF_RCalculoFaturamentoEntrada::Local() const {
    return (Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName("CIDADE").AsString() : std::string()) +
           ", ";
}
