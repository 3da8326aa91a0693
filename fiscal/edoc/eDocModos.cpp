// Placeholder: the send share (edoc-envio) replaces this file with the status, modes and contingency.
#include "fiscal/edoc/eDoc.h"

#include "platform/ui/Controls.h"

void TF_eDoc::btnAtualizaStatusClick(ui::Component*) {}
void TF_eDoc::consultarStatusServicoNFe() {}
std::string TF_eDoc::validarStatus(const std::string&) { return ""; }
void TF_eDoc::alterarModoEmissaoNFe(const std::string&) {}
void TF_eDoc::validarModo(const std::string&) {}
void TF_eDoc::comboModoChange(ui::Component*) {}
void TF_eDoc::comboModoCloseUp(ui::Component*) {}
void TF_eDoc::comboModoDrawItem(ui::Component*, int, ui::DrawItemState&) {}
TFormaEmissao TF_eDoc::obterFormaEmissao() { return {}; }
std::string TF_eDoc::obterMotivoContingencia() { return ""; }
void TF_eDoc::carregarMotivosContingencia(const std::string&) {}
void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao&) {}
void TF_eDoc::HabilitarControleContingenciaEPEC(bool) {}
void TF_eDoc::carregarModosNFe() {}
void TF_eDoc::verificarComunicacaoManager() {}
void TF_eDoc::VerificaVencimentoCertificado(const std::string&) {}
bool TF_eDoc::verificarCertificadoVencido(const std::string&) { return false; }
bool TF_eDoc::certificadoVencido(const std::string&) { return false; }
void TF_eDoc::exibirFalhaComunicacao(bool, const std::string&) {}
bool TF_eDoc::permiteContingenciaFSDA(double) { return true; }
void TF_eDoc::btnContingenciaClick(ui::Component*) {}
