#pragma once
// The free-text observation of the documents selected in the e-document manager, written to
// every selected document of the kind shown.
#include "fiscal/edoc/eDocObservacao.members.h"
#include "framework/DetailGrid5.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace db {
class DataSet;
class Query;
}  // namespace db

class TF_eDocObservacao : public TF_DetailGrid5, public forms::eDocObservacaoMembers {
public:
    explicit TF_eDocObservacao(ui::Component* owner);
    ORVEX_CLASS("TF_eDocObservacao", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // Set before ShowModal: the manager's row (TIPO, OBSERVACOES, and ID_MDFE for "mdf") and
    // its selection (ID_NOTA_FISCAL and SITUACAO, or ID_CTE).
    db::DataSet* Observacoes = nullptr;
    db::DataSet* Notas = nullptr;

    void FormShow(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);

    void gravaObservacoes();
    void gravarObservacaoSaida(db::DataSet& Q_Notas);
    void gravarObservacaoEntrada(db::DataSet& Q_Notas);
    void gravarObservacaoCTe(db::DataSet& Q_Notas);
    void gravarObservacaoMDFe();

private:
    // One statement per document of the selection, in one transaction.
    void gravaPorDocumento(db::DataSet& Q_Notas, db::Query& bloco, const char* chave, const char* documento);
};
