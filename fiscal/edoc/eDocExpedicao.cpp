// Placeholder: the expedition share (edoc-expedicao) replaces this file with the layout file and e-mails.
#include "fiscal/edoc/eDoc.h"

#include "platform/core/Variant.h"

void TF_eDoc::gerarArquivoExpedicao(db::DataSet*, const std::string&, double, const std::string&, double, double, double) {}
std::string TF_eDoc::formatarNumeroLayout(const std::string&, const core::Variant&) { return ""; }
std::string TF_eDoc::formatarDataHoraLayout(const std::string&, const std::string&) { return ""; }
void TF_eDoc::enviarArquivoExpedicaoEmail(db::DataSet*) {}
void TF_eDoc::EnviarEmailTransportadora(db::DataSet*) {}
std::string TF_eDoc::obterFormatoLayoutExpedicao(double) { return ""; }
std::string TF_eDoc::preencherTextoLayout(const std::string&, const std::string&) { return ""; }
void TF_eDoc::gerarArquivoLayoutTexto(db::DataSet*, const std::string&, double, const std::string&) {}
void TF_eDoc::enviarEmailArquivoExpedicao(const std::string&, const std::string&, double, const std::string&, double) {}
