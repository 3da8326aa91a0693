#pragma once
// "Detalhes Serviços Exportação" of an indirect export: the incoming invoice (a purchase for
// export) an item's link draws on, its R.E. and the quantity exported. Edits the item editor's
// current link row.
#include "framework/DetailGrid5.h"
#include "invoices/outgoing/NotaAvulsaDetalheItemExportacaoEntrada.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Nota_Avulsa_Detalhe_item_exportacao : public TF_DetailGrid5,
                                               public forms::NotaAvulsaDetalheItemExportacaoEntradaMembers {
public:
    explicit TF_Nota_Avulsa_Detalhe_item_exportacao(ui::Component* owner);
    ~TF_Nota_Avulsa_Detalhe_item_exportacao() override;
    ORVEX_CLASS("TF_Nota_Avulsa_Detalhe_item_exportacao", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void DBEditnotaExit(ui::Component* Sender);
    void DBEditnotaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnNEClick(ui::Component* Sender);
};

extern TF_Nota_Avulsa_Detalhe_item_exportacao* F_Nota_Avulsa_Detalhe_item_exportacao;
