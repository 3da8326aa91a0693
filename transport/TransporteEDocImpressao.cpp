// The transport prints of the manager window: the freight letters.
#include "transport/TransporteEDoc.h"

#include "fiscal/edoc/ReabilitaBotoes.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "transport/CartaFrete.h"

namespace transporte {

void TransporteEDoc::ImprimeCartaFrete(TF_eDoc& janela, bool imprimir) {
    CartaFrete& cartas = CartasFreteDoModulo();
    cartas.Saida = [&janela](print::Report& relatorio, bool naImpressora) {
        if (!naImpressora) {
            ui::Owned<TF_Preview> previa(ui::Create<TF_Preview>(&janela));
            previa->Execute(relatorio);
            return;
        }
        const std::string arquivo = janela.GetNomeDiretorioTemp() + "CartaFrete" +
                                    core::text::FormatDateTime("ddmmyyyyhhnnss", core::Clock::Now()) + ".pdf";
        relatorio.ExportToPdf(arquivo);
        ImprimeArquivo(arquivo);
    };
    janela.habilitaBotoes(false, false);
    edoc::ReabilitaBotoes reabilita{janela};
    db::Query* selecao = SelecionarCTe(janela);
    if (!selecao) {
        ui::MessageDlg("Nenhum Documento Selecionado para ser Impresso!", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    cartas.imprimeCartaFrete(*selecao, imprimir);
}

void TransporteEDoc::GeraNotaEntradaCartaFrete(TF_eDoc&) { CartasFreteDoModulo().geraNotaEntradaCartaFrete(); }

}  // namespace transporte
