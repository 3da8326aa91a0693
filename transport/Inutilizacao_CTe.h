#pragma once
// "Inutilização CTe": a carrier's skipped CT-e numbers voided at the tax authority through the
// company's e-document server, and the ranges already voided for the chosen emitter.
#include <string>

#include "framework/DetailGrid5.h"
#include "transport/Inutilizacao_CTe.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace db {
class DataSet;
}  // namespace db

class TF_Inutilizacao_CTe : public TF_DetailGrid5, public forms::Inutilizacao_CTeMembers {
public:
    explicit TF_Inutilizacao_CTe(ui::Component* owner);
    ORVEX_CLASS("TF_Inutilizacao_CTe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void Q_inutilizacaoCTeAfterInsert(db::DataSet& DataSet);
    void Q_inutilizacaoCTeBeforePost(db::DataSet& DataSet);
    void DBLookupComboBox1CloseUp(ui::Component* Sender);
    void sbEmitenteClick(ui::Component* Sender);
    void edtEmitenteExit(ui::Component* Sender);
    void edtEmitenteKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // Bound to no control.
    void dbEmitenteExit(ui::Component* Sender);
    void dbEmitenteKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

    void inutiliza();
    void inutilizarFaixa(const std::string& numero_inicial, const std::string& numero_final, double codigo_empresa,
                         const std::string& serie, const std::string& motivo);
    void validaException(const std::string& retorno);
    void validaRetornoInutilizacao(const std::string& retorno);
    void setarProtocolo(const std::string& protocolo);
    void setarRetorno(const std::string& retorno);
    void atualizaGrid();
    void setarEmitenteDefault();
    void gerenciaChamadaInutilizacao(double codigoEmpresa, double id_entidade);

    std::string ServerURL;

private:
    // The entity of an emitter by its code; 0 when no emitter has it.
    double emitentePorCodigo(double codigo, std::string& nome);
    void novaLinha();
};

// What the last accepted voiding left: the authority's protocol and the message shown.
const std::string& UltimoProtocoloInutilizacaoCTe();
const std::string& UltimoRetornoInutilizacaoCTe();
