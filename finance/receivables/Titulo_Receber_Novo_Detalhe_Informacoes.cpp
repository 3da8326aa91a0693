// The read-only tabs of a receivable title: settlements received, the bordero that carries
// it, the conversions it took part in and its cancelled settlements.
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/ORVEX.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace {

void Reabre(db::Query& q, const char* parametro, const core::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::AbreInformacoes() {
    const core::Variant chave = MainTable->FieldByName("CHAVE").Value();
    Reabre(*Q_Baixa, "SEQUENCIAL", chave);
    for (const char* c : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
        Q_Baixa->FieldByName(c).SetDisplayFormat("##,###,##0.00");
    Reabre(*Q_Resumo, "SEQUENCIAL", chave);
    for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2"})
        Q_Resumo->FieldByName(c).SetDisplayFormat(",0.00");
    Reabre(*Q_Bordero, "SEQUENCIAL", MainTable->FieldByName("SEQUENCIAL_BORDERO").Value());
    tsNegociacao->SetTabVisible(!Q_Bordero->IsEmpty());
    Reabre(*Q_HistCancelamentoBaixa, "CHAVE", chave);
    Q_HistCancelamentoBaixa->FieldByName("VALOR").SetDisplayFormat(",0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::Q_BorderoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA",
                          "RECOMPRA", "OUTRAS_TAXAS", "VALOR_LIQUIDO"})
        DataSet.FieldByName(c).SetDisplayFormat("##,###,##0.00");
    cxRB_Banco->SetChecked(false);
    cxRB_Factoring->SetChecked(false);
    // A bordero to an affiliated company is neither the bank's nor a factoring's.
    if (!DataSet.IsEmpty() && DataSet.FieldByName("CODIGO_EMPRESA_COLIGADA").IsNull()) {
        if (!DataSet.FieldByName("CODIGO_BANCO").IsNull()) cxRB_Banco->SetChecked(true);
        else if (!DataSet.FieldByName("CODIGO_FACTORING").IsNull()) cxRB_Factoring->SetChecked(true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaAbaInformacao() {
    const core::Variant chave = MainTable->FieldByName("CHAVE").Value();
    const ui::TabSheet* aba = PageControl1->ActivePage();
    if (aba == tsConversao) {
        Reabre(*Q_Conversao, "P_SEQUENCIAL_TITULO_ORIGEM", chave);
        LimpaClausulaIn(50);
        core::Variant ultima;
        for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next()) {
            ultima = Q_Conversao->FieldByName("SEQUENCIAL_CONVERSAO").Value();
            InsereClausulaIn(50, ultima);
        }
        if (!Q_Conversao->IsEmpty()) Q_Conversao->Last();
        Q_Origem->Close();
        Q_Origem->Open();
        Reabre(*Q_Destino, "SEQUENCIAL_CONVERSAO", ultima);
    } else if (aba == tsNegociacao) {
        dbckbTitRetornaCartCobranca->SetChecked(MainTable->FieldByName("RETORNADO_CARTEIRA_COBRANC").AsInteger() == 1);
    }
    // A title settled in full has no quotation left to show.
    const bool liquidado = Q_Resumo->Active() && !Q_Resumo->IsEmpty() &&
                           (Q_Resumo->FieldByName("VALOR_LIQUIDO_N").AsFloat() > 0 ||
                            Q_Resumo->FieldByName("VALOR_LIQUIDO_E1").AsFloat() > 0 ||
                            Q_Resumo->FieldByName("VALOR_LIQUIDO_E2").AsFloat() > 0);
    if (EmEdicaoTitulo() && liquidado && MainTable->FieldByName("VALOR_ABERTO").AsFloat() == 0)
        MainTable->FieldByName("COTACAO_HOJE").SetAsFloat(0);
}
