#pragma once
// The supplier's open advances offered to an incoming invoice: the chosen ones are attached to
// the invoice, so that they settle its payables.
#include "framework/Form5.h"

namespace db {
class DataSource;
class Query;
}  // namespace db
namespace ui {
class DBGrid;
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaDetalheTituloAdiantamento : public TF_Single_Form5 {
public:
    explicit TF_NotaEntradaDetalheTituloAdiantamento(ui::Component* owner);
    ~TF_NotaEntradaDetalheTituloAdiantamento() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheTituloAdiantamento", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    db::Query* Q_Titulo_Adiantamento = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;  // "Adiciona no Vencimento"

    // The advances of the invoice row's supplier and company.
    void AbreTitulos();
    void SpeedButton1Click(ui::Component* Sender);
};
