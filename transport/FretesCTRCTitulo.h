#pragma once
// "Informações para o Título": the payable side (incoming note or payable title) and the
// receivable title the server makes for a bill that is printed or released, handed back to
// the bill list by OK.
#include <string>

#include "framework/Filter.h"
#include "transport/FretesCTRCTitulo.members.h"

class ListaFretesCTRC;
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Fretes_CTRC_Titulo : public TFilter, public forms::FretesCTRCTituloMembers {
public:
    // A: the payer is an affiliated company; T: a payer outside the group (the list's queries).
    TF_Fretes_CTRC_Titulo(ui::Component* owner, ListaFretesCTRC& lista, bool coligada, bool terceiros);
    ~TF_Fretes_CTRC_Titulo() override;
    ORVEX_CLASS("TF_Fretes_CTRC_Titulo", TFilter)
    static const ui::HandlerTable& Handlers();

    int plano_contas_unificado = 0;
    // True after OK.
    bool confirmado = false;

    // The cost-object field of side "P" or "R" adapted to the budget code's accounting account.
    void verifica_conta_contabil(const std::string& tipo, double codigo_empenho);
    // INCLUI_TITULO_PAGAR of the bill's cargo nature is 1.
    bool IncluiTituloPagar() const;

    void FormShow(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void CodigoExit(ui::Component* Sender);
    void CodigoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void PesquisaClick(ui::Component* Sender);
    void VencimentoExit(ui::Component* Sender);

private:
    void PropoeParametros();
    void FixaPelaNatureza();
    void MostraGrupos();
    void SaiObjetoCusto(ui::Edit* campo, ui::Label* descricao);
    void SaiEspecie();
    void SaiEmpenho(bool pagar);
    void Trava(ui::Edit* campo, ui::Control* botao, bool travado);

    ListaFretesCTRC& lista_;
    bool coligada_, terceiros_;
    bool fixoObjetoPagar_ = false, fixoObjetoReceber_ = false;
};

extern TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo;
