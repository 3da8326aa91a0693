#include "transport/TransporteEDoc.h"

#include <fstream>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/eDoc.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"

namespace transporte {

// The MDF-e tab has its own documents; the CT-e and trip tabs share the CT-e ones.
bool TransporteEDoc::AbaAtiva(TF_eDoc& janela) {
    return janela.emModoMDFe() ? AbaAtivaMDFe(janela) : AbaAtivaCTe(janela);
}

db::Query* TransporteEDoc::QueryAtiva(TF_eDoc& janela) {
    return janela.emModoMDFe() ? QueryAtivaMDFe(janela) : QueryAtivaCTe(janela);
}

void TransporteEDoc::Enviar(TF_eDoc& janela) {
    if (janela.emModoMDFe()) EnviarMDFe(janela);
    else EnviarCTe(janela);
}

void TransporteEDoc::Resolver(TF_eDoc& janela) {
    if (janela.emModoMDFe()) ResolverMDFe(janela);
    else ResolverCTe(janela);
}

void TransporteEDoc::AtualizarStatus(TF_eDoc& janela) {
    if (janela.emModoMDFe()) AtualizarStatusMDFe(janela);
    else AtualizarStatusCTe(janela);
}

void TransporteEDoc::AlterarModo(TF_eDoc& janela, const std::string& modo) {
    if (janela.emModoMDFe()) AlterarModoMDFe(janela, modo);
    else AlterarModoCTe(janela, modo);
}

void TransporteEDoc::Consultar(TF_eDoc& janela, const std::string& chave, TRetornoManager& retorno,
                               double idDocumento) {
    if (janela.emModoMDFe()) ConsultarMDFe(janela, chave, retorno, idDocumento);
    else ConsultarCTe(janela, chave, retorno, idDocumento);
}

void ExportaXmlDoManager(TF_eDoc& janela, const std::string& caminho, const std::string& consulta,
                         const std::string& chave, const std::string& pasta) {
    try {
        janela.exibirLog("Recuperando XML", TCorLogEDoc::Preto);
        const std::string xml = janela.Manager().Get(caminho, consulta);
        janela.validaException(xml);
        std::ofstream arquivo(pasta + "/" + chave + ".xml", std::ios::binary);
        arquivo << xml;
        if (!arquivo) throw core::Exception("Não foi possível gravar " + pasta + "/" + chave + ".xml");
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const std::string texto = "Problemas ao exportar XML!\r" + std::string(e.what());
        ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK);
        janela.habilitaBotoes(true, false);
        throw core::Exception(texto);
    }
}

TransporteEDoc& TransporteEDocDoModulo() {
    static TransporteEDoc transporte;
    return transporte;
}

}  // namespace transporte
