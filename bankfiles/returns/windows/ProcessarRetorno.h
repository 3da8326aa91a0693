#pragma once
// The return window "Processar Arquivo Retorno", as bankdesk's return readers use it (built in
// windows/, opened by the host's `retorno` too). The caller puts the file's path in Edit2 and
// calls the bank's reader, which fills the grid Q_Retorno, the caption of Label8, TipoConfirmacao
// and the state of b_processa. The host's own processing of the rows is not built here.
#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Form.h"

namespace ui {
class Edit;
class Label;
class SpeedButton;
class ToolBar;
class Panel;
class OpenDialog;
class DBGrid;
}  // namespace ui

class TF_Processar_Retorno : public ui::Form {
public:
    explicit TF_Processar_Retorno(ui::Component* owner);
    ~TF_Processar_Retorno() override;
    ORVEX_CLASS("TF_Processar_Retorno", ui::Form)

    ui::ToolBar* ToolBar1 = nullptr;
    ui::SpeedButton* B_Sair = nullptr;
    ui::SpeedButton* b_processa = nullptr;  // "&Processa Retorno", disabled until a reader enables it
    ui::SpeedButton* b_Visualiza = nullptr;
    ui::SpeedButton* b_Imprime = nullptr;
    ui::SpeedButton* b_Cancelar = nullptr;
    ui::Panel* Panel1 = nullptr;
    ui::Edit* edtBanco = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;
    ui::Label* Label10 = nullptr;
    ui::Edit* Edit2 = nullptr;  // full path of the return file
    ui::SpeedButton* b_arquivo = nullptr;
    ui::SpeedButton* b_executar = nullptr;
    ui::OpenDialog* OpenDialog1 = nullptr;
    ui::Label* Label7 = nullptr;
    ui::Label* Label5 = nullptr;
    ui::Label* Label6 = nullptr;
    ui::Label* Label8 = nullptr;  // which kind of return is shown
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;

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
