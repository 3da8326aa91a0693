#pragma once
// The look of the carcass weighing generation: the lot's lines, the typed head count, species,
// average and start of slaughter, the tool buttons and the queries the generation reads.
#include "framework/Form5.h"

namespace db {
class Query;
}
namespace ui {
class Edit;
class MaskEdit;
class CurrencyEdit;
class Label;
}  // namespace ui

class TCF_GeraPesagemCarcaca : public TF_Single_Form5 {
public:
    explicit TCF_GeraPesagemCarcaca(ui::Component* owner);
    ORVEX_CLASS("TCF_GeraPesagemCarcaca", TF_Single_Form5)

    ui::Edit* edtEmpresa = nullptr;
    ui::Edit* edtOrdem = nullptr;
    ui::Edit* edtDataAbate = nullptr;
    ui::Edit* edtLote = nullptr;
    ui::CurrencyEdit* NumEdit1 = nullptr;
    ui::CurrencyEdit* NumEdit2 = nullptr;
    ui::CurrencyEdit* NumEdit3 = nullptr;
    ui::Label* lblEspecie = nullptr;
    ui::MaskEdit* AdrockDateTimeEdit1 = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;
    ui::SpeedButton* SpeedButton2 = nullptr;
    ui::SpeedButton* SpeedButton12 = nullptr;

    db::Query* Q_LoteAbate = nullptr;
    db::Query* Q_ClassificacaoPesagem = nullptr;
    db::Query* Q_QualidadeCarcaca = nullptr;
    db::Query* Q_CarcacaPesagem = nullptr;
    db::Query* Q_SelecionaPesagens = nullptr;
    db::Query* Q_ExcluiPesagem = nullptr;
};
