#pragma once
// The CT-e actions on documents already sent: the cancellation of authorised CT-e (checks, the
// database package, the server's event and its bookkeeping) and the checks of the XML export and
// of the e-mail sent again.
#include <string>

class TF_eDoc;
namespace db {
class DataSet;
}  // namespace db

namespace transporte::cte_cancelamento {

// Each refusal is a warning and the silent abort.
void verificaSelecaoCancelamentoCTe(TF_eDoc& janela, db::DataSet& selecao);
void verificaSelecaoExportaXMLCTe(db::DataSet& selecao);
void verificaSelecaoReenviarEmailCTe(db::DataSet& selecao);
// After the question: the cancellation window, then each selected CT-e cancelled in order.
void gerenciaCancelamentoCTe(TF_eDoc& janela, db::DataSet& selecao);
void cancelarCTe(TF_eDoc& janela, double id_cte);
bool possuiTituloRecebidoCTe(double id_cte);
// cstat: the code the server answered; any code but 101 and 135 raises the server's text.
void validaRetornoCancelamentoCTe(TF_eDoc& janela, const std::string& resposta, std::string& cstat, double id_cte);
// The text of the last cancellation return.
const std::string& ultimoRetornoCancelamentoCTe();

}  // namespace transporte::cte_cancelamento
