#include "invoices/outgoing/NotaAvulsaDetalheContainer.h"

#include "invoices/outgoing/NotaAvulsaDetalheContainer.form.h"
#include "invoices/outgoing/NotaAvulsaReferencias.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_Nota_Avulsa_Detalhe_Container::Handlers() {
    return forms::NotaAvulsaDetalheContainerHandlers<TF_Nota_Avulsa_Detalhe_Container>(&TF_DetailGrid2::Handlers());
}

TF_Nota_Avulsa_Detalhe_Container::TF_Nota_Avulsa_Detalhe_Container(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadNotaAvulsaDetalheContainer(*this, &Handlers());
    Q_TipoContainer->SQL().SetText(referencias_nota::kSqlTipoContainer);
    FirstTabField = DBEdit1;
}

void TF_Nota_Avulsa_Detalhe_Container::FormShow(ui::Component* Sender) {
    DS_Container->SetDataSet(MainTable);
    Q_TipoContainer->Close();
    Q_TipoContainer->Open();
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Avulsa_Detalhe_Container::Grava() {
    ExecutaOnExit();
    referencias_nota::VerificaContainer(*MainTable);
    TF_DetailGrid2::Grava();
}
