// Placeholder: the send share (edoc-envio) replaces this file with the exchange, send, resolve and discard.
#include "fiscal/edoc/eDoc.h"

#include "platform/core/Variant.h"

void TF_eDoc::setarParametrosEDoc(const core::Variant&) {}
std::string TF_eDoc::EncodeURLText(const std::string& texto) { return texto; }
void TF_eDoc::validaException(const std::string&) {}
bool TF_eDoc::validaExceptionSemRetornarExcecao(const std::string&) { return false; }
void TF_eDoc::consultarNFePorChave(const std::string&, TRetornoManager&, double) {}
void TF_eDoc::lerRetornoManager(const std::string&, TRetornoManager&, double) {}
void TF_eDoc::obterRetornoManager(int, const std::string&, TRetornoManager&, bool, const std::string&, const std::string&) {}
void TF_eDoc::exibirRetornoManager(const TRetornoManager&, const std::string&) {}
std::string TF_eDoc::obterXmlProcessado(const std::string&) { return ""; }
void TF_eDoc::btnEnviaClick(ui::Component*) {}
void TF_eDoc::btnResolveClick(ui::Component*) {}
bool TF_eDoc::verificaSelecaoEnvio(const std::string&) { return false; }
void TF_eDoc::enviarNFe(db::DataSet*) {}
void TF_eDoc::enviarLoteNFe(db::DataSet*, TRetornoManager&) {}
void TF_eDoc::reenviarNFe(const std::string&, const std::string&, TRetornoManager&) {}
void TF_eDoc::resolverNFeFacade(db::DataSet*) {}
void TF_eDoc::resolverNFe(const std::string&, const std::string&, TRetornoManager&) {}
void TF_eDoc::descartarNFe(const std::string&) {}
void TF_eDoc::aplicarRetornoManager(TRetornoManager&, bool) {}
void TF_eDoc::setarProcessamento(double) {}
void TF_eDoc::setarAutorizada(const TRetornoManager&) {}
void TF_eDoc::gravarXmlNFe(const TRetornoManager&) {}
void TF_eDoc::setarDigitacao(double) {}
void TF_eDoc::denegarNFe(double) {}
void TF_eDoc::setarFormaEmissao(double, int) {}
void TF_eDoc::setarContingenciaNFe(TNFe&) {}
void TF_eDoc::validarRegraTransportadora(double) {}
double TF_eDoc::numeroLote(std::vector<std::string>&) { return 0; }
void TF_eDoc::gerarTX2NFe(TNFe&) {}
void TF_eDoc::gravarTX2NFe(TNFe&) {}
void TF_eDoc::validarSeriePessoaFisica(int, bool) {}
void TF_eDoc::gerarTX2AutorizacaoXML(std::vector<std::string>&, double) {}
std::string TF_eDoc::numeroAutomatico(const std::string&) { return ""; }
void TF_eDoc::atualizarNumeroNFe(db::DataSet*) {}
void TF_eDoc::enviarFacade() {}
void TF_eDoc::resolverFacade() {}
void TF_eDoc::atualizarStatusFacade() {}
void TF_eDoc::alterarModoFacade(const std::string&) {}
void TF_eDoc::consultarFacade(const std::string&, TRetornoManager&, double) {}
