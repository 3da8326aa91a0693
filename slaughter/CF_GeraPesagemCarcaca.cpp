#include "slaughter/CF_GeraPesagemCarcaca.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "slaughter/CF_GeraPesagemCarcaca.form.h"

TCF_GeraPesagemCarcaca::TCF_GeraPesagemCarcaca(ui::Component* owner) : TF_Single_Form5(owner) {
    ui::LoadForm(*this, forms::CF_GeraPesagemCarcaca, nullptr);
    ui::Member(*this, edtEmpresa, "edtEmpresa");
    ui::Member(*this, edtOrdem, "edtOrdem");
    ui::Member(*this, edtDataAbate, "edtDataAbate");
    ui::Member(*this, edtLote, "edtLote");
    ui::Member(*this, NumEdit1, "NumEdit1");
    ui::Member(*this, NumEdit2, "NumEdit2");
    ui::Member(*this, NumEdit3, "NumEdit3");
    ui::Member(*this, lblEspecie, "lblEspecie");
    ui::Member(*this, AdrockDateTimeEdit1, "AdrockDateTimeEdit1");
    ui::Member(*this, SpeedButton1, "SpeedButton1");
    ui::Member(*this, SpeedButton2, "SpeedButton2");
    ui::Member(*this, SpeedButton12, "SpeedButton12");
    for (auto [q, nome] : {std::pair{&Q_LoteAbate, "Q_LoteAbate"},
                           {&Q_ClassificacaoPesagem, "Q_ClassificacaoPesagem"},
                           {&Q_QualidadeCarcaca, "Q_QualidadeCarcaca"},
                           {&Q_CarcacaPesagem, "Q_CarcacaPesagem"},
                           {&Q_SelecionaPesagens, "Q_SelecionaPesagens"},
                           {&Q_ExcluiPesagem, "Q_ExcluiPesagem"}})
        ui::Member(*this, *q, nome);
}
