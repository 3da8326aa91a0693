#pragma once
// The transport half of the e-document manager (CT-e, trips, MDF-e, cargo insurance, trip
// monitoring) behind the frame's edoc::DocumentosTransporte. The module registers one instance
// with the frame; the frame never includes this header. Each group's members are defined in
// their own file, named beside each group below.
#include "fiscal/edoc/DocumentosTransporte.h"
#include "platform/core/Variant.h"

namespace transporte {

class TransporteEDoc final : public edoc::DocumentosTransporte {
public:
    // The frame's tab-dependent facades: the MDF-e tab goes to the MDF-e group, the CT-e and
    // trip tabs to the CT-e group (TransporteEDoc.cpp).
    bool AbaAtiva(TF_eDoc& janela) override;
    db::Query* QueryAtiva(TF_eDoc& janela) override;
    void Enviar(TF_eDoc& janela) override;
    void Resolver(TF_eDoc& janela) override;
    void AtualizarStatus(TF_eDoc& janela) override;
    void AlterarModo(TF_eDoc& janela, const std::string& modo) override;
    void Consultar(TF_eDoc& janela, const std::string& chave, TRetornoManager& retorno,
                   double idDocumento) override;

    // ---- CT-e and trips (TransporteEDocCTe.cpp)
    void ExportarXmlCTe(TF_eDoc& janela, const std::string& chave, const std::string& pasta) override;
    void VerificarFaturamentoCTeRomaneio(TF_eDoc& janela, double sequencialRomaneio) override;
    void VerificarViagemRomaneio(TF_eDoc& janela, double sequencialRomaneio) override;
    db::Query* SelecionarCTe(TF_eDoc& janela) override;
    void VerificaSelecaoCTe(TF_eDoc& janela, Verificacao verificacao, db::DataSet* selecao) override;
    void AbrirInutilizacaoCTe(TF_eDoc& janela) override;
    void GerenciaCancelamentoCTe(TF_eDoc& janela, db::DataSet* selecao) override;
    void ReselecionarCTe(TF_eDoc& janela, db::DataSet* selecao) override;
    // The conference DACTE on the screen (TransporteEDocImpressao.cpp).
    bool DacteConferencia(TF_eDoc& janela, bool manual) override;
    int AbrirViagem(TF_eDoc& janela, double sequencialRomaneio, std::string& cnpj) override;
    int AbrirViagemRomaneio(TF_eDoc& janela, double sequencialRomaneio) override;
    void CarregarModosCTe(TF_eDoc& janela) override;
    void ConsultarStatusServicoCTe(TF_eDoc& janela) override;

    // ---- MDF-e (TransporteEDocMDFe.cpp)
    void ExportarXmlMDFe(TF_eDoc& janela, const std::string& chave, const std::string& pasta) override;
    db::Query* SelecionarMDFe(TF_eDoc& janela) override;
    void VerificaSelecaoMDFe(TF_eDoc& janela, Verificacao verificacao, db::DataSet* selecao) override;
    void GerenciaReenvioEmailsMDFe(TF_eDoc& janela, db::DataSet* selecao) override;
    void GerenciaCancelamentoMDFe(TF_eDoc& janela, db::DataSet* selecao) override;
    void ReselecionarMDFe(TF_eDoc& janela, db::DataSet* selecao) override;
    // The selected manifests' PDF, merged (TransporteEDocImpressao.cpp).
    void PreviewMDFe(TF_eDoc& janela) override;
    int AbrirMDFe(TF_eDoc& janela, std::string& cnpj) override;
    void CarregarModosMDFe(TF_eDoc& janela) override;
    void ConsultarStatusServicoMDFe(TF_eDoc& janela) override;
    // The list of the MDF-e tab (Q_MDFe); the buttons of the tab bound to their actions.
    db::Query& ListaMDFe(TF_eDoc& janela);
    void LigarBotoesMDFe(TF_eDoc& janela);
    // The manager on the manifests of IN-list key 16 alone, shown modally; false (after its
    // warning) when the key lists none.
    bool GerenciarMDFe(TF_eDoc& janela);
    // "Encerra" and "Inserir Condutor" on the MDF-e tab; the driver by its employee code.
    void EncerrarFacade(TF_eDoc& janela);
    void InserirCondutorMDFe(TF_eDoc& janela, const core::Variant& codigo);
    // The manifests of a romaneio (its master's) or of a CT-e trip shown on the MDF-e tab when
    // there are any (the trip tab's scroll and the romaneio handling call it); the list keeps
    // that text from then on.
    void VerificarViagemRomaneioMDFe(TF_eDoc& janela, double sequencialRomaneio, double idCteViagem);
    // "Observações": the additional information of the first ticked manifest in typing.
    void ObservacoesMDFe(TF_eDoc& janela);

    // ---- cargo insurance (TransporteEDocSeguro.cpp)
    void AverbarSeguroCTe(TF_eDoc& janela) override;
    // The two "Averbar Seguro" buttons of the CT-e and trip tabs.
    void BtnAverbarSeguroClick(TF_eDoc& janela);

    // ---- transport prints (TransporteEDocImpressao.cpp)
    // The freight letters of the selected CT-e, on the printer or on the screen (the documents
    // dialog's freight-letter box).
    void ImprimeCartaFrete(TF_eDoc& janela, bool imprimir) override;
    // The trip fuelling report of the selected CT-e (IN-list key 5), printed or on the screen.
    void PreviewAbastecimentoViagem(TF_eDoc& janela, bool imprimir) override;
    // After the documents dialog closes: the incoming invoice of the letters it printed.
    void GeraNotaEntradaCartaFrete(TF_eDoc& janela) override;

    // ---- trip monitoring (TransporteEDocMonitoramento.cpp)
    void EnviarViagemMonitoramento(TF_eDoc& janela) override;
    void CancelarViagemMonitoramento(TF_eDoc& janela) override;

private:
    // The tab-dependent facades of each group, chosen by the ones above.
    // CT-e and trips (TransporteEDocCTe.cpp)
    bool AbaAtivaCTe(TF_eDoc& janela);
    db::Query* QueryAtivaCTe(TF_eDoc& janela);
    void EnviarCTe(TF_eDoc& janela);
    void ResolverCTe(TF_eDoc& janela);
    void AtualizarStatusCTe(TF_eDoc& janela);
    void AlterarModoCTe(TF_eDoc& janela, const std::string& modo);
    void ConsultarCTe(TF_eDoc& janela, const std::string& chave, TRetornoManager& retorno,
                      double idDocumento);
    // MDF-e (TransporteEDocMDFe.cpp)
    bool AbaAtivaMDFe(TF_eDoc& janela);
    db::Query* QueryAtivaMDFe(TF_eDoc& janela);
    void EnviarMDFe(TF_eDoc& janela);
    void ResolverMDFe(TF_eDoc& janela);
    void AtualizarStatusMDFe(TF_eDoc& janela);
    void AlterarModoMDFe(TF_eDoc& janela, const std::string& modo);
    void ConsultarMDFe(TF_eDoc& janela, const std::string& chave, TRetornoManager& retorno,
                       double idDocumento);
    bool VerificaSelecaoEnvioMDFe(TF_eDoc& janela, db::DataSet& selecao, char operacao);
    // The conference DACTE's page counter across the two reports of one DACTE print.
    int paginaDacte_ = 0;
};

// The XML the e-document server answers at that path saved as chave + ".xml" into the folder; a
// failure shows "Problemas ao exportar XML!" with its text, enables the buttons and raises it.
void ExportaXmlDoManager(TF_eDoc& janela, const std::string& caminho, const std::string& consulta,
                         const std::string& chave, const std::string& pasta);

// The instance the module registers with the frame (edoc::RegistraTransporte).
TransporteEDoc& TransporteEDocDoModulo();

}  // namespace transporte
