#pragma once
// The CT-e exchange with the e-document server: the batch sent and its returns applied to the
// rows (the CT-e's states), consultation, resolving and discarding, the signed and cancellation
// XML, the service status and the emission mode.
#include <string>

#include "fiscal/edoc/Tipos.h"

class TF_eDoc;
namespace db {
class DataSet;
}  // namespace db

namespace transporte {

struct TCTe;

namespace cte_envio {

// The four modes of the CT-e tabs; FS-DA marked disabled when the company may not use it.
void carregarModosCTe(TF_eDoc& janela);
TFormaEmissao obterFormaEmissaoCTe(TF_eDoc& janela);

// selecao: the selected CT-e (ID_CTE, NUMERO_DOCUMENTO, CHAVE_ACESSO), reopened on the way.
bool verificaSelecaoCTe(TF_eDoc& janela, db::DataSet& selecao, const std::string& operacao);
void enviarCTe(TF_eDoc& janela, db::DataSet& selecao);
void transmitirLoteCTe(TF_eDoc& janela, db::DataSet& selecao, TRetornoManager& retorno);
void resolverCTe(TF_eDoc& janela, db::DataSet& selecao);
void resolverDocumentoCTe(TF_eDoc& janela, int id_cte, const std::string& chave, TRetornoManager& retorno);

void setarFormaEmissaoCTe(TF_eDoc& janela, TCTe& doc);
void setarSituacaoCTeProcessamento(double id_cte);
void setarSituacaoCTeDigitacao(double id_cte);
void setarSituacaoCTeDenegado(double id_cte);
void setarSituacaoCTeAutorizado(const TRetornoManager& retorno);
// tipo "R": a cancellation learnt from the server, which the database package then records.
void setarSituacaoCTeCancelado(TF_eDoc& janela, const std::string& chave, const std::string& tipo, double id_cte);

void consultarCTePorChave(TF_eDoc& janela, const std::string& chave, TRetornoManager& retorno, double id_cte);
void aplicarRetornoCTe(TF_eDoc& janela, TRetornoManager& retorno, bool resolvendo);
void gravarXMLCTe(TF_eDoc& janela, const TRetornoManager& retorno);
void exibirRetornoCTe(TF_eDoc& janela, const TRetornoManager& retorno);
void descartarCTe(TF_eDoc& janela, const std::string& chave);
bool servicoParalisado(TF_eDoc& janela, const std::string& resposta);
// The event XML of the cancellation, empty on any error.
std::string obterXMLCancelamentoCTe(TF_eDoc& janela, const std::string& chave);
std::string extrairProcEventoCTe(const std::string& resposta);

void consultarStatusServicoCTe(TF_eDoc& janela);
void exibirStatusServicoCTe(TF_eDoc& janela, const std::string& resposta);
void alterarModoEmissaoCTe(TF_eDoc& janela, const std::string& modo);
std::string retornaModoCTe(TF_eDoc& janela);

}  // namespace cte_envio
}  // namespace transporte
