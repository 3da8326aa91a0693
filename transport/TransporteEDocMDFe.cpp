// The MDF-e members of the transport half.
#include "transport/TransporteEDoc.h"

#include "fiscal/edoc/eDoc.h"

namespace transporte {

bool TransporteEDoc::AbaAtivaMDFe(TF_eDoc&) { return false; }
db::Query* TransporteEDoc::QueryAtivaMDFe(TF_eDoc&) { return nullptr; }
void TransporteEDoc::EnviarMDFe(TF_eDoc&) {}
void TransporteEDoc::ResolverMDFe(TF_eDoc&) {}
void TransporteEDoc::AtualizarStatusMDFe(TF_eDoc&) {}
void TransporteEDoc::AlterarModoMDFe(TF_eDoc&, const std::string&) {}
void TransporteEDoc::ConsultarMDFe(TF_eDoc&, const std::string&, TRetornoManager&, double) {}

db::Query* TransporteEDoc::SelecionarMDFe(TF_eDoc&) { return nullptr; }
void TransporteEDoc::VerificaSelecaoMDFe(TF_eDoc&, Verificacao, db::DataSet*) {}
void TransporteEDoc::GerenciaReenvioEmailsMDFe(TF_eDoc&, db::DataSet*) {}
void TransporteEDoc::GerenciaCancelamentoMDFe(TF_eDoc&, db::DataSet*) {}
void TransporteEDoc::ReselecionarMDFe(TF_eDoc&, db::DataSet*) {}
int TransporteEDoc::AbrirMDFe(TF_eDoc&, std::string&) { return 0; }
void TransporteEDoc::CarregarModosMDFe(TF_eDoc&) {}
void TransporteEDoc::ConsultarStatusServicoMDFe(TF_eDoc&) {}

}  // namespace transporte
