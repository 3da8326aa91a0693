#pragma once
// Every payable title of one incoming invoice with its due date and what is open and settled
// of it; read only, opened from the invoice tab of the title editor.
#include "finance/payables/TituloPagarVencimentosNotas.members.h"
#include "framework/Form.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form, public forms::TituloPagarVencimentosNotasMembers {
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(ui::Component* owner);
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;
    ORVEX_CLASS("TF_Titulo_Pagar_Vencimentos_Notas_Entrada", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    // The invoice whose titles are listed; the caller sets it before the show.
    int pb_Sequencial_Nota_Entrada = 0;

    void FormShow(ui::Component* Sender);
    void Q_VencimentosNotaEntradaBeforeOpen(db::DataSet& DataSet);
    void Q_VencimentosNotaEntradaAfterOpen(db::DataSet& DataSet);
};

extern TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada;
