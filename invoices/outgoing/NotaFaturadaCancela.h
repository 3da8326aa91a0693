#pragma once
// Cancellation of the current invoice of the billed-invoice list: the reason on the invoice,
// the order package's cancellation for the lines of business that bill through it, the
// batches a distribution romaneio tied to the invoice set free, and the order cancelled once
// none of its invoices is active; all in one transaction.
#include <functional>
#include <string>

#include "framework/Filter.h"
#include "invoices/outgoing/NotaFaturadaCancela.members.h"

namespace ui {
class HandlerTable;
}

// What one cancellation needs of the list's invoice and its romaneio.
struct NotaFaturadaACancelar {
    double nota = 0;
    double pedido = 0;
    double empresa = 0;
    std::string situacao;
    bool distribuicao = false;  // romaneio with marchant > 0 or distribuir "C"
};

class TF_Nota_Fiscal_Cancela : public TFilter, public forms::NotaFaturadaCancelaMembers {
public:
    explicit TF_Nota_Fiscal_Cancela(ui::Component* owner);
    ~TF_Nota_Fiscal_Cancela() override;
    ORVEX_CLASS("TF_Nota_Fiscal_Cancela", TFilter)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_OKClick(ui::Component* Sender);

    // The invoice and romaneio the dialog cancels and what re-reads the list on close, set by
    // the opener before it shows the dialog.
    NotaFaturadaACancelar alvo;
    std::function<void()> AoFechar;

    // The steps of one confirmed cancellation, inside the caller's transaction.
    void Cancela();

private:
    void GravaMotivo();
    void CancelaNoPacote(int reimprimir);
    void LiberaLotes();
    bool PedidoSemNotasAtivas();
    void CancelaPedido(int reimprimir);
    int Reimprimir() const;
};

// Lines of business whose invoices the order package cancels: FRIG, SOAP, AGRI, or any company
// under the METODO_B billing.
bool LinhaDoPacote(const std::string& ramo, const std::string& calculoFaturamento);


extern TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela;
