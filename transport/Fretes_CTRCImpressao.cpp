// Print and preview of the selected bills, and the conference report of a bill's manifests.
#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/ProcedimentosImpressao.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "transport/Fretes_CTRC.h"
#include "transport/FretesCTRCComum.h"
#include "transport/ImpressaoFreteCTRC.h"

namespace fretes_ctrc_impressao {

const char* const kErroProcedimento =
    "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!";

}  // namespace fretes_ctrc_impressao

void TF_Fretes_CTRC::ZeraDadosTitulo() {
    const std::string empenho = titulo.empenho_pagar;
    titulo = DadosTituloFrete{};
    titulo.empenho_pagar = empenho;
    titulo.vencimento_pagar = titulo.vencimento_receber = DataServidor();
}

void TF_Fretes_CTRC::B_PrintClick(ui::Component* Sender) {
    ZeraDadosTitulo();
    Imprimir = Sender == B_Print;
    const std::vector<double> ids = Selecionados();
    if (ids.empty()) {
        fretes_ctrc::Informa("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
        throw core::Abort();
    }
    if (!Imprimir) {
        // a preview changes nothing on the server
        RDprint.SetPreview(true);
        print::BotoesPreview botoes;
        botoes.imprime = false;
        botoes.setup = true;
        RDprint.SetBotoesPreview(botoes);
        ImprimeFretesTexto(ids);
        return;
    }
    condicoes_ = CalculaCondicoes();
    PedeDadosTitulo(condicoes_);
    RDprint.SetPreview(false);
    RDprint.SetBotoesPreview(print::BotoesPreview{});
    GerarNotaFretes(false, ids);
    // from here a failure takes the run's bills back to pending with their notes undone
    try {
        const std::string procedimento = core::text::Trim(RetornaConfig("IMPRIME_CTRC").AsString());
        if (!procedimento.empty()) {
            try {
                ProcuraProcedimentoImpressao(procedimento)(*this, 0);
            } catch (const ErroCarregandoDll&) {
                DesfazNotas(ids);
                FiltrarTipo();
                notas::Recusa(fretes_ctrc_impressao::kErroProcedimento);
            }
            return;
        }
        ImprimeFretesTexto(ids);
    } catch (const core::Abort&) {
        throw;
    } catch (...) {
        DesfazNotas(ids);
        FiltrarTipo();
        throw;
    }
}

void TF_Fretes_CTRC::ImprimeFretesTexto(const std::vector<double>& ids) {
    const std::string cidade = fretes_ctrc::Texto(*Q_Empresa, "CIDADE");
    // the bills print as the list read them (the server has since marked them printed)
    struct Fecha {
        TF_Fretes_CTRC& janela;
        ~Fecha() {
            try {
                janela.RDprint.Fechar();
                janela.FiltrarTipo();
            } catch (...) {
            }
        }
    };
    RDprint.Abrir();
    Fecha fecha{*this};
    bool primeiro = true;
    for (double id : ids) {
        if (!Q_Fretes->Locate("ID_FRETE_CTRC", core::Variant(id))) continue;
        if (!primeiro) RDprint.Novapagina();
        primeiro = false;
        fretes_ctrc::ImprimeLayoutFrete(RDprint, *Q_Fretes, cidade);
    }
}

// ---- the manifest conference report

void TF_Fretes_CTRC::SpeedButton2Click(ui::Component*) {
    if (DBGrid1->SelectedRows().Count() == 0) {
        fretes_ctrc::Informa("É necessário selecionar o frete !");
        DBGrid1->SetFocus();
        throw core::Abort();
    }
    const double id = fretes_ctrc::Numero(*Q_Fretes, "ID_FRETE_CTRC");
    const std::string cidade = fretes_ctrc::Texto(*Q_Empresa, "CIDADE");
    auto linhas = fretes_ctrc::AbreRelatorioManifesto(id);
    // without rows nothing is printed and no manifest is marked
    if (linhas->IsEmpty()) return;
    RDprintManifesto.Abrir();
    try {
        fretes_ctrc::ImprimeRelatorioManifesto(RDprintManifesto, *linhas, cidade, DataServidor());
    } catch (...) {
        RDprintManifesto.Fechar();
        throw;
    }
    RDprintManifesto.Fechar();
    // marked printed only when the job reached the printer
    if (RDprintManifesto.Printed())
        notas::Executa("UPDATE ORVEX_PEC.MANIFESTO_CARGA SET SITUACAO = 'I' WHERE ID_FRETE_CTRC = :ID",
                       {{"ID", core::Variant(id)}});
}
