// The advances page of the settlement editor: advances picked through the settlement
// parameters, and all of them dropped again.
#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/DevolucoesAcerto.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/FaturamentoDetalheDesconto.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/billing/NotaAcerto.h"
#include "purchase/billing/ParametrosAcerto.h"

namespace {

using namespace faturamento;

core::Variant V(double d) { return core::Variant(d); }
double Num(const db::Field& f) { return f.IsNull() ? 0 : f.AsFloat(); }

void Aborta(const std::string& m) {
    ModuleApplication().MessageBox(m, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    core::SysAbort();
}

// The settlement's state and returns allow changing its advances (warnings shown).
void ConfereAdiantamentos(TF_ItemFaturamentoDetalhe& e) {
    if (e.AcertoEncerrado()) core::SysAbort();
    const double acerto = Num(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO"));
    std::string aviso;
    if (TituloBaixadoAcerto(acerto, &aviso)) Aborta(aviso);
    if (ExisteDevolucao(acerto)) Aborta(kExisteDevolucao);
}

}  // namespace

void TF_ItemFaturamentoDetalhe::SpeedButton3Click(ui::Component*) {
    if (!SpeedButton3->Enabled()) return;
    ConfereAdiantamentos(*this);
    if (Q_AcertoNotaFiscal->IsEmpty()) {
        ui::MessageDlg("Necessário informar a nota fiscal do produtor antes de informar o adiantamento !",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        core::SysAbort();
    }
    AtivaQuery();
    if (Q_LotesAbatidos->IsEmpty()) Aborta("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.");
    AcertosOrdem& l = *AcertosAbertos();
    const ContextoAcerto c = l.Contexto();
    DesfazFundos(c);
    MostraParametrosAcerto(this, "C");
    const double acerto = c.idAcerto;
    // a legal-entity seller's invoice is made here already: the picks become its links now
    if (Numero("SELECT NVL(ACERTO_PESSOA_JURIDICA, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", V(acerto)}}) ==
            1 &&
        Numero("SELECT COUNT(*) FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :O",
               {{"O", V(c.ordem)}}) > 0) {
        double nota = Num(Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA"));
        if (nota == 0)
            nota = Numero("SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) FROM ORVEX_PEC.ACERTO_NOTA_FISCAL "
                          "WHERE ID_ACERTO_NOTA_FISCAL = :I",
                          {{"I", Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL").Value()}});
        if (nota == 0) {
            ModuleApplication().MessageBox("Não existe Nota de Entrada gerada para lançar Adiantamentos!", "Atenção!",
                                           ui::MB_OK | ui::MB_ICONERROR);
            core::SysAbort();
        }
        try {
            EmTransacao([&] {
                LigaAdiantamentosEscolhidos(c.ordem, nota, true,
                                            "Problemas ao Incluir Adiantamento Nota de Entrada (Acerto): ");
            });
        } catch (...) {
            LimpaAdiantamentosTemporarios(c.ordem);
            throw;
        }
    }
    CalculaFundos(c);
    AbrePaginasNota();
    // the settlement deducts what the titled links of all its incoming invoices hold, whichever
    // invoice row the grid stands on
    LinhaDoConjunto linha(l.QueryAcerto());
    NaTransacaoDaLinha(linha, [&] {
        linha.Escreve("VALOR_ADIANTAMENTO",
                      V(Numero("SELECT NVL(SUM(VALOR), 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA "
                               "WHERE SEQUENCIAL_TITULO_PAGAR IS NOT NULL AND SEQUENCIAL_NOTA_ENTRADA IN "
                               "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.V_ACERTO_NOTA_ENTRADA WHERE ID_ACERTO = :A)",
                               {{"A", V(acerto)}})));
        linha.Grava();
    });
    l.AtivaQueryAcerto();
}

void TF_ItemFaturamentoDetalhe::SpeedButton8Click(ui::Component*) {
    if (!SpeedButton8->Enabled()) return;
    AcertosOrdem& l = *AcertosAbertos();
    const db::Query& a = l.QueryAcerto();
    const double adiantamento = Num(a.FieldByName("VALOR_ADIANTAMENTO"));
    ConfereAdiantamentos(*this);
    if (Q_AdiantamentosNotaEntrada->IsEmpty() ||
        ModuleApplication().MessageBox("Confirma a Exclusão dos Adiantamentos deste Acerto?", "Atenção",
                                       ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    const ContextoAcerto c = l.Contexto();
    DesfazFundos(c);
    l.gerando_acerto = true;
    const double nota = Q_AdiantamentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA").Value().IsNull()
                            ? 0
                            : Q_AdiantamentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA").Value().AsFloat();
    const double lote = Q_LotesAbatidos->IsEmpty() ? 0 : Num(Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE"));
    LinhaDoConjunto linha(l.QueryAcerto());
    try {
        // the post writes the invoice again without them
        NaTransacaoDaLinha(linha, [&] {
            GravaSemAdiantamentos(linha, nota, adiantamento, FigurasSemAdiantamentos(c, lote));
            linha.Grava();
        });
    } catch (...) {
        l.gerando_acerto = false;
        l.desconto_pf = Num(a.FieldByName("VALOR_DESPESAS"));
        l.adiantamento = adiantamento;
        CalculaFundos(c);
        AbrePaginasNota();
        throw;
    }
    l.desconto_pf = 0;
    l.adiantamento = 0;
    CalculaFundos(c);
    l.AtivaQueryAcerto();
    AbrePaginasNota();
}
