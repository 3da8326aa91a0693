#pragma once
// Every payable title of one incoming invoice with its due date and what is open and settled
// of it; read only, opened from the invoice tab of the title editor.
#include "framework/Form.h"

namespace db {
class DataSet;
class DataSource;
class Query;
}  // namespace db
namespace ui {
class HandlerTable;
class DBGrid;
}  // namespace ui

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form {
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(ui::Component* owner);
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;
    ORVEX_CLASS("TF_Titulo_Pagar_Vencimentos_Notas_Entrada", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    db::Query* Q_VencimentosNotaEntrada = nullptr;
    db::DataSource* DS_VencimentosNotaEntrada = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;

    // The invoice whose titles are listed; the caller sets it before the show.
    int pb_Sequencial_Nota_Entrada = 0;

    void FormShow(ui::Component* Sender);
    void Q_VencimentosNotaEntradaBeforeOpen(db::DataSet& DataSet);
    void Q_VencimentosNotaEntradaAfterOpen(db::DataSet& DataSet);
};

extern TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada;
