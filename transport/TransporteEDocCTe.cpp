// The CT-e and trip members of the transport half.
#include "transport/TransporteEDoc.h"

#include "fiscal/edoc/eDoc.h"
#include "platform/ui/Application.h"
#include "transport/Inutilizacao_CTe.h"

namespace transporte {

bool TransporteEDoc::AbaAtivaCTe(TF_eDoc&) { return false; }
db::Query* TransporteEDoc::QueryAtivaCTe(TF_eDoc&) { return nullptr; }
void TransporteEDoc::EnviarCTe(TF_eDoc&) {}
void TransporteEDoc::ResolverCTe(TF_eDoc&) {}
void TransporteEDoc::AtualizarStatusCTe(TF_eDoc&) {}
void TransporteEDoc::AlterarModoCTe(TF_eDoc&, const std::string&) {}
void TransporteEDoc::ConsultarCTe(TF_eDoc&, const std::string&, TRetornoManager&, double) {}

void TransporteEDoc::VerificarFaturamentoCTeRomaneio(TF_eDoc&, double) {}
void TransporteEDoc::VerificarViagemRomaneio(TF_eDoc&, double) {}
db::Query* TransporteEDoc::SelecionarCTe(TF_eDoc&) { return nullptr; }
void TransporteEDoc::VerificaSelecaoCTe(TF_eDoc&, Verificacao, db::DataSet*) {}
void TransporteEDoc::AbrirInutilizacaoCTe(TF_eDoc& janela) {
    ui::Owned<TF_Inutilizacao_CTe> inutilizacao(ui::Create<TF_Inutilizacao_CTe>(&janela));
    inutilizacao->ShowModal();
}
void TransporteEDoc::GerenciaCancelamentoCTe(TF_eDoc&, db::DataSet*) {}
void TransporteEDoc::ReselecionarCTe(TF_eDoc&, db::DataSet*) {}
bool TransporteEDoc::DacteConferencia(TF_eDoc&, bool) { return false; }
int TransporteEDoc::AbrirViagem(TF_eDoc&, double, std::string&) { return 0; }
int TransporteEDoc::AbrirViagemRomaneio(TF_eDoc&, double) { return 0; }
void TransporteEDoc::CarregarModosCTe(TF_eDoc&) {}
void TransporteEDoc::ConsultarStatusServicoCTe(TF_eDoc&) {}

}  // namespace transporte
