#pragma once
// The return window "Processar Arquivo Retorno", as bankdesk's return readers use it (built in
// windows/, opened by the host's `retorno` too). The caller puts the file's path in Edit2 and
// calls the bank's reader, which fills the grid Q_Retorno, the caption of Label8, TipoConfirmacao
// and the state of b_processa. The host's own processing of the rows is not built here.
#include <string>
#include <vector>

#include "bankfiles/returns/windows/ProcessarRetorno.members.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Form.h"

namespace ui {
class OpenDialog;
}  // namespace ui

class TF_Processar_Retorno : public ui::Form, public forms::ProcessarRetornoMembers {
public:
    explicit TF_Processar_Retorno(ui::Component* owner);
    ~TF_Processar_Retorno() override;
    ORVEX_CLASS("TF_Processar_Retorno", ui::Form)

    ui::OpenDialog* OpenDialog1 = nullptr;

    // One row per matched payment, in the cache only: the template returns one row of
    // nulls, its text columns sized as the row template declares.
    db::Query Q_Retorno;
    db::UpdateSql Upd_Retorno;
    db::DataSource DS_Retorno;
    // The occurrence descriptions of the current row (parameters IR1 to IR5, CODIGO_BANCO).
    db::Query Q_Ocorrencias;
    db::DataSource DS_Ocorrencias;
    // sequencial_item_pagamento of a title modality (parameter id_titulo_pagar_modalidade).
    db::Query Q_LocalizaPagamento;
    // The bank's return entry (parameter codigo_banco).
    db::Query Q_Banco;

    // 1: the file confirms schedulings (HSBC: file consistency); 0: payments.
    int TipoConfirmacao = 0;
    // Lines of the last file that could not be read, each with its number.
    std::vector<std::string> LinhasNaoLidas;
};

// The statement of Q_Retorno's row template.
std::string SqlModeloRetorno();
