#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.form.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(ui::Component* owner,
                                                                                                 db::DataSource* fonte)
    : TF_Consult_Form5(owner) {
    forms::LoadTitulo_Receber_Novo_Detalhe_Boleto_Visualiza(*this, &TF_Consult_Form5::Handlers());
    for (ui::Component* c : OwnedComponents())
        if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(fonte);
}
