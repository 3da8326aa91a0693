#pragma once
// Cancellation of the current invoice of the manual outgoing invoice list, when the invoice is
// not the electronic issuer's: the transfer guard, the server cancellation, the reason and the
// cancelled state, the assets given back and the titles settled, all in one transaction.
#include <string>

#include "framework/Filter.h"
#include "invoices/outgoing/NotaAvulsaCancela.members.h"

namespace ui {
class HandlerTable;
}

class TF_Nota_Avulsa_Cancela : public TFilter, public forms::NotaAvulsaCancelaMembers {
public:
    explicit TF_Nota_Avulsa_Cancela(ui::Component* owner);
    ~TF_Nota_Avulsa_Cancela() override;
    ORVEX_CLASS("TF_Nota_Avulsa_Cancela", TFilter)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);

    std::string sql_Destino;

private:
    void Cancela();
    void VerificaTransferencia(double nota);
    void CancelaNoServidor(double nota);
    void MarcaCancelada(double nota);
    void DevolveBens(double nota);
    void CancelaTitulos(double nota, double empresa);
};

// A database link name that may stand in a statement: a plain identifier, or several joined by
// dots; anything else is refused as an unknown link (ORA-02019).
std::string LinkBancoSeguro(const std::string& dblink);

// The dialog as the list opens it: owned by the list window, shown modally and released.
void AbreCancelamentoNotaAvulsa(ui::Component* lista);

extern TF_Nota_Avulsa_Cancela* F_Nota_Avulsa_Cancela;
