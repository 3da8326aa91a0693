#pragma once
// The whole observation of a title's collection instruction, which the grid shows cut.
#include "framework/Filter.h"

namespace ui {
class HandlerTable;
class DBMemo;
}  // namespace ui
namespace db {
class DataSource;
}

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
public:
    TF_Titulo_Receber_Novo_Observacao_Instrucao(ui::Component* owner, db::DataSource* instrucao);
    ~TF_Titulo_Receber_Novo_Observacao_Instrucao() override;
    ORVEX_CLASS("TF_Titulo_Receber_Novo_Observacao_Instrucao", TFilter)
    static const ui::HandlerTable& Handlers();

    ui::DBMemo* DBMemo1 = nullptr;

    void FormShow(ui::Component* Sender);
};

extern TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao;
