#pragma once
// "Inutilização": the number ranges of the company voided at the tax authority, and a new range
// asked of the company's e-document server and recorded with the protocol it returns.
#include <string>

#include "fiscal/edoc/Inutilizacao_eDoc.members.h"
#include "framework/DetailGrid5.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace db {
class DataSet;
}  // namespace db

// What the NF-e and CT-e voiding windows share.
namespace edoc_inutilizacao {
// The field's text, trimmed; empty when the query has no such field.
std::string Campo(const db::DataSet& q, const char* nome);
// A reply that is no "|102|" acceptance, or that carries "EXCEPTION" or a rejection, raises
// its text after the second comma.
void ValidaResposta(const std::string& retorno);
}  // namespace edoc_inutilizacao

class TF_Inutilizacao_eDoc : public TF_DetailGrid5, public forms::Inutilizacao_eDocMembers {
public:
    explicit TF_Inutilizacao_eDoc(ui::Component* owner);
    ORVEX_CLASS("TF_Inutilizacao_eDoc", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // 1 for service invoices (NFS-e), 0 for NF-e; before the window shows.
    void setarTipoInutilizacao(double pnota_servico_eletronica);

    void FormShow(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void Q_inutilizacaoEdocAfterInsert(db::DataSet& DataSet);
    void cmbOperacaoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void cmbOperacaoKeyPress(ui::Component* Sender, ui::Char& Key);

    void inutiliza();
    void solicitarInutilizacao(const std::string& numero_inicial, const std::string& numero_final, double codigo_empresa,
                               const std::string& serie, const std::string& justificativa);
    void validaException(const std::string& retorno);
    void validaRetornoInutilizacao(const std::string& retorno);
    void setarProtocolo(const std::string& numero_protocolo);
    void setarRetorno(const std::string& retorno_edoc);

    std::string ServerURL;

private:
    // The entry written into the table; a failure names the range and the protocol it holds.
    void gravarEntrada();
    void abrirLista();
};

// What the last voiding left: the authority's protocol and the message shown.
const std::string& UltimoProtocoloInutilizacao();
const std::string& UltimoRetornoInutilizacao();
