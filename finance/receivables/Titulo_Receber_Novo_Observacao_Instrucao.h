#pragma once
// The whole observation of a title's collection instruction, which the grid shows cut.
#include "finance/receivables/Titulo_Receber_Novo_Observacao_Instrucao.members.h"
#include "framework/Filter.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace db {
class DataSource;
}

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter, public forms::Titulo_Receber_Novo_Observacao_InstrucaoMembers {
public:
    TF_Titulo_Receber_Novo_Observacao_Instrucao(ui::Component* owner, db::DataSource* instrucao);
    ~TF_Titulo_Receber_Novo_Observacao_Instrucao() override;
    ORVEX_CLASS("TF_Titulo_Receber_Novo_Observacao_Instrucao", TFilter)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
};

extern TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao;
