#pragma once
// The picker of the documents a manual outgoing invoice refers to: fiscal documents of this
// system ticked in its list, or the access key of a document of another issuer; it writes the
// rows at once, in a transaction of its own.
#include "framework/Form.h"
#include "platform/core/Variant.h"
#include "invoices/outgoing/NotaAvulsaDetalheDocumentosReferenciados.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Nota_Avulsa_Detalhe_Documentos_Referenciados : public TF_Consult_Form,
                                                         public forms::NotaAvulsaDetalheDocumentosReferenciadosMembers {
public:
    explicit TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(ui::Component* owner);
    ORVEX_CLASS("TF_Nota_Avulsa_Detalhe_Documentos_Referenciados", TF_Consult_Form)
    static const ui::HandlerTable& Handlers();

    // The invoice's key, set by the caller before showing.
    double vSeqeuncialNotaSaida = 0;

    // True: the key panel alone; false: the filters and the list.
    void ExibePainelChave(bool chave);
    void LimpaCategoria();

    void FormShow(ui::Component* Sender);
    void RBNotaEntradaClick(ui::Component* Sender);
    void rdbTerceiroClick(ui::Component* Sender);
    void BCategoriaClick(ui::Component* Sender);
    void EdtCategoraExit(ui::Component* Sender);
    void BEntidadeClick(ui::Component* Sender);
    void EdtEntidadeExit(ui::Component* Sender);
    void FiltroKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void blocalizaClick(ui::Component* Sender);
    void bConfirmarClick(ui::Component* Sender);
    void bCancelarClick(ui::Component* Sender);

private:
    // Rows written for the ticked documents and the typed key; the key's refusal rolls back.
    int InsereDocumentos();
    void InsereDocumento(const core::Variant& idNotaFiscal, const core::Variant& chave);
};
