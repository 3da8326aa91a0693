// The settlement list's close/reopen and e-document commands.
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/DevolucaoAcerto.h"
#include "purchase/billing/DevolucoesAcerto.h"
#include "purchase/billing/RFaturamentoEntrada.h"
#include "purchase/orders/OrdemCompraDetalheRelAdiantamento.h"
#include "purchase/billing/EncerramentoAcerto.h"
#include "purchase/billing/FaturamentoDetalhe.h"

namespace {

using namespace faturamento;

constexpr int kInclusao = 0, kExclusao = 2;

void Aviso(const std::string& texto) { ModuleApplication().MessageBox(texto, "Atenção", ui::MB_OK | ui::MB_ICONWARNING); }
void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication()); }

std::string Chave(double id) { return core::text::FormatFloat("0", id); }

// The devolution documents of the settlement that keep it from closing; "" when none does.
std::string DevolucaoImpede(double idAcerto) {
    const auto docs = Le("SELECT 'S' ES, NF.SITUACAO FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_SAIDA S, ORVEX_NFE.NOTA_FISCAL NF "
                         "WHERE A.ID_ACERTO = :A AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO "
                         "AND NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL "
                         "UNION ALL SELECT 'E', NF.SITUACAO FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N, "
                         "ORVEX_NFE.NOTA_FISCAL NF WHERE A.ID_ACERTO = :A "
                         "AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL",
                         {{"A", core::Variant(idAcerto)}});
    for (const auto& d : docs) {
        const std::string s = d[1].IsNull() ? "" : d[1].AsString();
        if (s == "C")
            return "A NF de Devolução (" + d[0].AsString() + ") está cancelada, portanto o Acerto não pode ser encerrado";
        // an electronic invoice is denied with "G"
        if (s == "G" || s == "R")
            return "A NF de Devolução (" + d[0].AsString() + ") está denegada, portanto o Acerto não pode ser encerrado";
    }
    return "";
}

}  // namespace

void TF_FaturamentoDetalhe::FechaAcerto(double idAcerto, double notaEntrada) {
    EncerraAcerto(idAcerto);
    CalculaTFSA(notaEntrada, Empresa());
    AtivaQueryAcerto();
}

void TF_FaturamentoDetalhe::ReabreAcerto(double idAcerto) {
    if (ApuracaoSigsifFechada(idAcerto)) {
        Aviso("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. "
              "Caso seja necessário reabra a apuração.!");
        return;
    }
    if (IntegracaoProtheusAtiva() &&
        !ExecutaRecursoProtheus(TRecursoIntegracaoProtheus::riACERTOPECUARISTA, Chave(idAcerto), kExclusao, "0"))
        return;
    std::string aviso;
    if (VerificarNotasAutorizadas(idAcerto, true, &aviso)) {
        Aviso(aviso);
        return;
    }
    if (LiberaComLogin([&] { LiberaAcerto(idAcerto); })) AtivaQueryAcerto();
    AtualizaBotaoEncerrar();
}

void TF_FaturamentoDetalhe::B_EncerrarClick(ui::Component*) {
    if (Q_Acerto->IsEmpty()) return;
    const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    try {
        if (Q_Acerto->FieldByName("ENCERRADO").AsFloat() != 1) {
            FechaAcerto(id, Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
            AtualizaBotaoEncerrar();
        } else {
            ReabreAcerto(id);
        }
    } catch (const std::exception& e) {
        Erro(e.what());
    }
}

bool TF_FaturamentoDetalhe::validaDocumentos() {
    if (Q_Acerto->FieldByName("SITUACAO").AsString() == "C") return true;
    const std::string adiantamentos =
        ValidaAdiantamentosDocumentos(Ordem(), Empresa(), Q_Acerto->FieldByName("VALOR_LIQUIDO").AsFloat());
    if (!adiantamentos.empty()) {
        Erro(adiantamentos);
        return false;
    }
    if (!ValidaValorTitulosPagar(Q_Acerto->FieldByName("ID_ACERTO").AsFloat(), false)) return false;
    if (!VerificarAcertoPessoaJuridica()) return false;
    try {
        Executa("BEGIN ORVEX_PEC.PKG_ACERTO.VALIDA_ACERTO(:O); END;", {{"O", core::Variant(Ordem())}});
    } catch (const std::exception& e) {
        Erro(e.what());
        return false;
    }
    return true;
}

void TF_FaturamentoDetalhe::SpeedButton15Click(ui::Component*) {
    try {
        for (Q_Acerto->First(); !Q_Acerto->Eof(); Q_Acerto->Next()) {
            if (Q_Acerto->FieldByName("ENCERRADO").AsFloat() != 0) continue;
            const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
            const core::Variant v(id);
            if (Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A", {{"A", v}}) == 0) {
                Aviso("Atenção! Não existe Lote Abatido vinculado a este acerto. Por favor verifique!");
                return;
            }
            // Returns without any document yet get their devolution invoices first.
            if (ExisteDevolucao(id) &&
                Le(TextoDocumentosAcerto(), {{"ID_ACERTO", v}}).empty()) {
                GeraDevolucao();
                AbreExibeNF();
            }
            const std::string devolucao = DevolucaoImpede(id);
            if (!devolucao.empty()) {
                Aviso(devolucao);
                return;
            }
            if (!validaDocumentos()) return;
            LimpaClausulaIn(2);
            for (const auto& n : Le("SELECT N.ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_PEC.ACERTO_NOTA_FISCAL X "
                                    "WHERE X.ID_ACERTO = :A AND N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA "
                                    "AND N.ID_NOTA_FISCAL IS NOT NULL",
                                    {{"A", v}}))
                InsereClausulaIn(2, n[0]);
            if (IntegracaoProtheusAtiva() &&
                !ExecutaRecursoProtheus(TRecursoIntegracaoProtheus::riACERTOPECUARISTA, Chave(id), kInclusao, "0"))
                return;
            FechaAcerto(id, Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
        }
        F_eDoc = ui::Create<TF_eDoc>(&ModuleApplication());
        try {
            F_eDoc->gerenciarOrdemCompra(static_cast<int>(Ordem()));
        } catch (...) {
            F_eDoc->Free();
            F_eDoc = nullptr;
            throw;
        }
        F_eDoc->Free();
        F_eDoc = nullptr;
    } catch (const std::exception& e) {
        Erro(e.what());
        return;
    }
    AtivaQueryAcerto();
    AbreExibeNF();
    AtualizaBotaoEncerrar();
}

void TF_FaturamentoDetalhe::GeraDevolucao() {
    if (Q_Acerto->IsEmpty()) return;
    const ContextoDevolucao c = ContextoDevolucaoAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat(), Empresa(),
                                                        cxDateEdit1->Date(), cxDateEdit2->Date());
    EmTransacao([&] { faturamento::GeraDevolucao(c); });
}

void TF_FaturamentoDetalhe::SpeedButton8Click(ui::Component*) {
    if (Q_Acerto->IsEmpty() || !validaDocumentos()) return;
    F_RFaturamentoEntrada = ui::Create<TF_RFaturamentoEntrada>(this);
    try {
        F_RFaturamentoEntrada->ShowModal();
    } catch (...) {
        F_RFaturamentoEntrada->Free();
        F_RFaturamentoEntrada = nullptr;
        throw;
    }
    F_RFaturamentoEntrada->Free();
    F_RFaturamentoEntrada = nullptr;
    AbreExibeNF();
}

void TF_FaturamentoDetalhe::btnEnviaEmailPecuaristaClick(ui::Component*) {
    if (!btnEnviaEmailPecuarista->Enabled()) return;
    auto* r = ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(this);
    try {
        r->vFILTRA_LOTE_ABATE = 0;
        r->vINFORMA_ADTO = 0;
        r->vIMPRIME_RECIBO_UNICO = 0;
        r->vORDEM_COMPRA = Ordem();
        r->VCOD_EMPRESA = Empresa();
        r->B_Imprime->SetVisible(false);
        r->B_Visualiza->SetVisible(false);
        r->ckbInformaValorAdiantamento->SetVisible(false);
        r->edtValorAdiantamento->SetVisible(false);
        r->chkRomaneioDoAbate->SetTop(100);
        r->chkRomaneioDoAbate->SetLeft(94);
        r->ShowModal();
    } catch (...) {
        r->Free();
        throw;
    }
    r->Free();
}
