#pragma once
// "Detalhes Título Receber": the title a complementary or substitute slip made, read only.
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.members.h"
#include "framework/Form5.h"

namespace db {
class DataSource;
}

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5, public forms::Titulo_Receber_Novo_Detalhe_Boleto_VisualizaMembers {
public:
    // Its labels show the current row of fonte.
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(ui::Component* owner, db::DataSource* fonte);
    ORVEX_CLASS("TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza", TF_Consult_Form5)
};
