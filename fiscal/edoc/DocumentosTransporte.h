#pragma once
// What the e-document manager asks of the transport half (CT-e, MDF-e, trips) and of the box
// transfer of the returns. Those halves include the manager and register themselves here;
// the manager never includes them. With none registered the manager works on NF-e alone.
#include <string>

#include "fiscal/edoc/Tipos.h"

class TF_eDoc;
namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class Component;
}  // namespace ui

namespace edoc {

class DocumentosTransporte {
public:
    virtual ~DocumentosTransporte() = default;
    // Whether the visible tab is one of transport's (CT-e, MDF-e, trip); the facades below are
    // asked only then.
    virtual bool AbaAtiva(TF_eDoc& janela) = 0;
    // The document query of that tab (Q_Cte, Q_MDFe, Q_Viagem).
    virtual db::Query* QueryAtiva(TF_eDoc& janela) = 0;
    virtual void Enviar(TF_eDoc& janela) = 0;
    virtual void Resolver(TF_eDoc& janela) = 0;
    virtual void AtualizarStatus(TF_eDoc& janela) = 0;
    virtual void AlterarModo(TF_eDoc& janela, const std::string& modo) = 0;
    virtual void Consultar(TF_eDoc& janela, const std::string& chave, TRetornoManager& retorno,
                           double idDocumento) = 0;
    // The CT-e billing and the trip of a loading list, shown on their tabs.
    virtual void VerificarFaturamentoCTeRomaneio(TF_eDoc& janela, double sequencialRomaneio) = 0;
    virtual void VerificarViagemRomaneio(TF_eDoc& janela, double sequencialRomaneio) = 0;
    // Sends the trip of the loading list to the monitoring service.
    virtual void EnviarViagemMonitoramento(TF_eDoc& janela) = 0;

    // The operation buttons on transport's tabs and the tab set-up; each does nothing until
    // the transport half gives it a body.
    enum class Verificacao { ExportaXML, ReenviarEmail, Cancelamento };
    // The selected CT-e (Q_CTeSelecionado) or MDF-e (Q_MDFeSelecionado) placed in IN-list key 1.
    virtual db::Query* SelecionarCTe(TF_eDoc&) { return nullptr; }
    virtual db::Query* SelecionarMDFe(TF_eDoc&) { return nullptr; }
    // A check that refuses ends the action with its warning and the silent abort.
    virtual void VerificaSelecaoCTe(TF_eDoc&, Verificacao, db::DataSet*) {}
    virtual void VerificaSelecaoMDFe(TF_eDoc&, Verificacao, db::DataSet*) {}
    virtual void AbrirInutilizacaoCTe(TF_eDoc&) {}
    virtual void GerenciaReenvioEmailsMDFe(TF_eDoc&, db::DataSet*) {}
    virtual void GerenciaCancelamentoCTe(TF_eDoc&, db::DataSet*) {}
    virtual void GerenciaCancelamentoMDFe(TF_eDoc&, db::DataSet*) {}
    virtual void ReselecionarCTe(TF_eDoc&, db::DataSet*) {}
    virtual void ReselecionarMDFe(TF_eDoc&, db::DataSet*) {}
    virtual void AverbarSeguroCTe(TF_eDoc&) {}
    virtual void CancelarViagemMonitoramento(TF_eDoc&) {}
    virtual void PreviewMDFe(TF_eDoc&) {}
    // The conference DACTE of IN-list key 5 (manual: the manual CT-e of key 25) shown on the
    // screen; false when it has no rows.
    virtual bool DacteConferencia(TF_eDoc&, bool /*manual*/) { return false; }
    // The trip list (Q_Viagem) reopened for the romaneio when it is not 0; its rows and the
    // CNPJ of its first row.
    virtual int AbrirViagem(TF_eDoc&, double /*sequencialRomaneio*/, std::string& /*cnpj*/) { return 0; }
    // The trip list with the text that lists the CT-e of the trips of one romaneio; its rows.
    virtual int AbrirViagemRomaneio(TF_eDoc&, double /*sequencialRomaneio*/) { return 0; }
    // The MDF-e list (Q_MDFe) reopened; its rows and the EMITENTE_CNPJ of its first row.
    virtual int AbrirMDFe(TF_eDoc&, std::string& /*cnpj*/) { return 0; }
    virtual void CarregarModosCTe(TF_eDoc&) {}
    virtual void ConsultarStatusServicoCTe(TF_eDoc&) {}
    // The signed XML of the CT-e or MDF-e of that key saved as key + ".xml" into the folder.
    virtual void ExportarXmlCTe(TF_eDoc&, const std::string& /*chave*/, const std::string& /*pasta*/) {}
    virtual void ExportarXmlMDFe(TF_eDoc&, const std::string& /*chave*/, const std::string& /*pasta*/) {}
    virtual void CarregarModosMDFe(TF_eDoc&) {}
    virtual void ConsultarStatusServicoMDFe(TF_eDoc&) {}
    // After the CT-e documents dialog closes: the incoming invoice of the freight letters.
    virtual void GeraNotaEntradaCartaFrete(TF_eDoc&) {}
    // The CT-e documents dialog's freight letters and trip fuelling report of the selected CT-e,
    // on the printer (imprimir) or on the screen.
    virtual void ImprimeCartaFrete(TF_eDoc&, bool /*imprimir*/) {}
    virtual void PreviewAbastecimentoViagem(TF_eDoc&, bool /*imprimir*/) {}
};

// The transport half of the module, or nullptr.
DocumentosTransporte* Transporte();
void RegistraTransporte(DocumentosTransporte* transporte);

// The expedition-box transfer between an invoice's origin and destination orders, which the
// cancellation of such an invoice needs.
class TransferenciaExpedicao {
public:
    virtual ~TransferenciaExpedicao() = default;
    // Shows the transfer window modally; true when every expedited item was transferred.
    virtual bool SetarPedidoOrigemDestino(ui::Component* dono, double origem, double destino) = 0;
    // Moves the boxes back to the origin order; false (after its warning) when it cannot.
    virtual bool DesfazerTransferenciaPedidoOrigemDestino(ui::Component* dono, double origem, double destino) = 0;
};

// The transfer of the module, or nullptr: a cancellation that needs it is refused.
TransferenciaExpedicao* Transferencia();
void RegistraTransferencia(TransferenciaExpedicao* transferencia);

}  // namespace edoc
