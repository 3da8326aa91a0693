#include "transport/TransporteEDoc.h"

#include "fiscal/edoc/eDoc.h"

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

TransporteEDoc& TransporteEDocDoModulo() {
    static TransporteEDoc transporte;
    return transporte;
}

}  // namespace transporte
