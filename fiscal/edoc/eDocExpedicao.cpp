// The manager's expedition steps: the layout file of a note and the carrier's e-mail, written by
// fiscal/edoc/ArquivoExpedicao with the window's log and temporary folder.
#include "fiscal/edoc/ArquivoExpedicao.h"
#include "fiscal/edoc/eDoc.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

namespace edoc_expedicao {

expedicao::Ambiente AmbienteDa(TF_eDoc& janela) {
    expedicao::Ambiente a;
    a.LogPreto = [&janela](const std::string& texto) { janela.exibirLog(texto, TCorLogEDoc::Preto); };
    a.LogVermelho = [&janela](const std::string& texto) { janela.exibirLog(texto, TCorLogEDoc::Vermelho); };
    a.LogVerde = [&janela](const std::string& texto) { janela.exibirLog(texto, TCorLogEDoc::Verde); };
    a.DiretorioTemp = janela.GetNomeDiretorioTemp();
    a.controlaExibicaoMSG = &janela.FcontrolaExibicaoMSGExpedicao;
    a.camposLayout = janela.Q_LayoutArquivoCampos;
    a.NumeroPedido = [&janela] {
        const db::Field* f = janela.Q_Romaneio->Active() ? janela.Q_Romaneio->FindField("NUMERO_PEDIDO") : nullptr;
        return f ? f->AsString() : std::string();
    };
    return a;
}

}  // namespace edoc_expedicao

void TF_eDoc::gerarArquivoExpedicao(db::DataSet* campos, const std::string& numeroNota, double codigo_empresa,
                                    const std::string& nomeDestinatario, double id_layout, double id_nota_fiscal,
                                    double id_entidade) {
    if (!campos) return;
    expedicao::gerarArquivoExpedicao(edoc_expedicao::AmbienteDa(*this), *campos, numeroNota,
                                     static_cast<int>(codigo_empresa), nomeDestinatario, id_layout, id_nota_fiscal,
                                     id_entidade);
}

std::string TF_eDoc::formatarNumeroLayout(const std::string& formato, const core::Variant& valor) {
    return expedicao::formatarNumeroLayout(formato, valor.IsNull() ? 0 : valor.AsFloat());
}

std::string TF_eDoc::formatarDataHoraLayout(const std::string& valor, const std::string& formato) {
    return expedicao::formatarDataHoraLayout(valor, formato);
}

void TF_eDoc::enviarArquivoExpedicaoEmail(db::DataSet* notas) { enviarArquivoExpedicaoClientes(notas); }

void TF_eDoc::enviarArquivoExpedicaoClientes(db::DataSet* Q) {
    if (Q) expedicao::enviarArquivoExpedicaoEmail(edoc_expedicao::AmbienteDa(*this), *Q);
}

expedicao::Ambiente TF_eDoc::ambienteExpedicao() { return edoc_expedicao::AmbienteDa(*this); }

std::string TF_eDoc::obterFormatoLayoutExpedicao(double id_layout) {
    return expedicao::obterFormatoLayoutExpedicao(id_layout);
}

std::string TF_eDoc::preencherTextoLayout(const std::string& formato, const std::string& valor) {
    return expedicao::preencherTextoLayout(formato, valor);
}

void TF_eDoc::gerarArquivoLayoutTexto(db::DataSet* dados, const std::string& formato, double id_layout,
                                      const std::string& arquivo) {
    if (dados && !formato.empty()) expedicao::gerarArquivoLayoutTexto(*dados, formato[0], id_layout, arquivo);
}

void TF_eDoc::enviarEmailArquivoExpedicao(const std::string& arquivo, const std::string& email, double codigo_empresa,
                                          const std::string& numeroNota, double id_nota_fiscal) {
    expedicao::enviarEmailArquivoExpedicao(edoc_expedicao::AmbienteDa(*this), arquivo, email,
                                           static_cast<int>(codigo_empresa), numeroNota, id_nota_fiscal);
}
