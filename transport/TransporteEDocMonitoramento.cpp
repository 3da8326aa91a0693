// The trip-monitoring members of the transport half: the trips of the selected notes'
// romaneios sent to the fleet-tracking service, or withdrawn from it.
#include "transport/TransporteEDoc.h"

#include <exception>
#include <memory>

#include "fiscal/edoc/eDoc.h"
#include "integrations/IntegracaoMonitoramento.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace transporte {

namespace {

// The romaneios of the notes in IN-list key 1; a transshipped one travels as its master.
const char* const kRomaneioEnvioXMLMonitoramento =
    "SELECT NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO,"
    " DECODE(R.TRANSBORDO_CARGA, 1, R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO,"
    " NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) POSSUI_ROMANEIO_TRANSBORDO,"
    " (SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA S2 WHERE S2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "   AND NVL(S2.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,"
    " (SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA S3 WHERE S3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "   AND S3.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,"
    " NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI"
    " FROM ORVEX_VEN.ROMANEIO R, ORVEX_VEN.TRANSPORTADORA T"
    " WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT S.SEQUENCIAL_ROMANEIO FROM ORVEX_MAT.NOTA_SAIDA S"
    "   WHERE S.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1))"
    " AND T.SEQUENCIAL_TRANSPORTADORA (+) = R.SEQUENCIAL_TRANSPORTADORA"
    " ORDER BY 2";

std::unique_ptr<db::Query> RomaneiosDaSelecao() {
    auto q = std::make_unique<db::Query>();
    q->SetName("Q_RomaneioEnvioXMLMonitoramento");
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(kRomaneioEnvioXMLMonitoramento);
    q->Open();
    return q;
}

double EmpresaAtiva(TF_eDoc& janela) {
    db::Query* q = janela.queryAtiva();
    if (!q || !q->Active() || q->IsEmpty() || !q->FindField("CODIGO_EMPRESA")) return 0;
    return q->FieldByName("CODIGO_EMPRESA").AsFloat();
}

void Log(TF_eDoc& janela, const std::string& texto, ui::Color cor) {
    AdicionaLogMonitoramento(janela.RichProgresso, texto, cor);
}

// Monitored, and no note of the romaneio still waiting to go.
bool Monitorado(const db::Query& r) {
    return r.FieldByName("UTILIZA_SISTEMA_MONITORAMENTO").AsInteger() == 1 &&
           r.FieldByName("POSSUI_NOTA_PENDENTES").AsInteger() == 0;
}

std::string Numero(const db::Query& r) { return core::text::FloatToStr(r.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat()); }

void Falha(TF_eDoc& janela, const db::Query& r, const std::exception& e) {
    Log(janela, "Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " + Numero(r) + ". Erro: " + e.what(),
        ui::clRed);
}

}  // namespace

void TransporteEDoc::EnviarViagemMonitoramento(TF_eDoc& janela) {
    auto r = RomaneiosDaSelecao();
    const double empresa = EmpresaAtiva(janela);
    for (r->First(); !r->Eof(); r->Next()) {
        if (!Monitorado(*r) || r->FieldByName("STATUS_MONITORAMENTO").AsString() != "P") continue;
        try {
            Log(janela, "", ui::clBlack);
            Log(janela, "Iniciando o envio do XML da Viagem... Romaneio: " + Numero(*r), ui::clBlack);
            std::string envio, retorno, mensagem;
            int protocolo = -1;
            EnviaViagemMonitoramento(envio, retorno, protocolo, empresa, r->FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(),
                                     true, mensagem);
            if (protocolo <= 0) {
                Log(janela, "Erro: " + mensagem, ui::clRed);
            } else {
                Log(janela, "Envio do XML Concluído!", ui::clGreen);
                Log(janela, mensagem, ui::clGreen);
            }
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            Falha(janela, *r, e);
        }
    }
}

void TransporteEDoc::CancelarViagemMonitoramento(TF_eDoc& janela) {
    auto r = RomaneiosDaSelecao();
    const double empresa = EmpresaAtiva(janela);
    for (r->First(); !r->Eof(); r->Next()) {
        const std::string status = r->FieldByName("STATUS_MONITORAMENTO").AsString();
        if (!Monitorado(*r) || (status != "A" && status != "M") || r->FieldByName("POSSUI_NOTA_APROVADAS").AsInteger() != 0)
            continue;
        try {
            Log(janela, "", ui::clBlack);
            Log(janela, "Iniciando o cancelamento da Integração da Viagem...", ui::clBlack);
            std::string retorno, mensagem;
            int protocolo = -1;
            CancelaViagemMonitoramento(static_cast<int>(r->FieldByName("PROTOCOLO_ENVIO_MONI").AsInteger()), Numero(*r), "",
                                       empresa, retorno, protocolo, true, mensagem);
            if (protocolo <= 0) {
                Log(janela, "Erro: " + mensagem, ui::clRed);
            } else {
                Log(janela, "Integração Viagem Cancelada! " + mensagem, ui::clGreen);
                Log(janela, mensagem, ui::clGreen);
            }
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            Falha(janela, *r, e);
        }
    }
}

}  // namespace transporte
