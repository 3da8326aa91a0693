#include "finance/payables/TituloPagarAnexosNota.h"

#include "finance/payables/ArquivoAnexo.h"
#include "finance/payables/TituloPagarAnexosNota.form.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Handlers() {
    return forms::TituloPagarAnexosNotaHandlers<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(nullptr);
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(ui::Component* owner)
    : TF_Single_Form(owner) {
    forms::LoadTituloPagarAnexosNota(*this, &Handlers());
    cxGridAnexos->OnCellClick = [this](ui::Component*, ui::Column* coluna) {
        if (coluna && coluna->FieldName() == "NOME_ARQUIVO") cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(cxGridAnexos);
    };
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::Component*) {
    if (!Q_NotaEntradaAnexos->Active() || Q_NotaEntradaAnexos->IsEmpty()) return;
    const bool daNota = Q_NotaEntradaAnexos->FieldByName("TIPO").AsString() == "N";
    pagar::AbreAnexo(daNota ? "SELECT NOME_ARQUIVO, ARQUIVO FROM ORVEX_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = "
                              ":ID_ANEXO"
                            : "SELECT NOME_ARQUIVO, ARQUIVO FROM ORVEX_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = "
                              ":ID_ANEXO",
                     Q_NotaEntradaAnexos->FieldByName("ID_ANEXO").Value());
}
