#pragma once
// "Lote de Pagamento Eletrônico": the host's payment run on the desktop. The clerk picks one of
// the company's payment accounts and the payment day, "&Pesquisa" lists the open payable titles
// with a modality paid through that account's bank due by then (as `orvex-host pagamento`
// takes them), and "&Gera Lote" makes a new run of the titles marked (CriaLotePagamento), which
// `remessa` then sends.
#include <vector>

#include "framework/Form5.h"
#include "host/standins/LotePagamento.h"
#include "host/standins/LotePagamentoEletronico.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_LotePagamentoEletronico : public TF_Single_Form5, public forms::LotePagamentoEletronicoMembers {
public:
    explicit TF_LotePagamentoEletronico(ui::Component* owner);
    ORVEX_CLASS("TF_LotePagamentoEletronico", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_PesquisaClick(ui::Component* Sender);
    void B_GeraLoteClick(ui::Component* Sender);

private:
    // The account chosen, null with none.
    const host::TContaPagamento* Conta() const;
    std::string Data() const;
    std::vector<host::TContaPagamento> contas_;
    double empresa_ = 0;
};

extern TF_LotePagamentoEletronico* F_LotePagamentoEletronico;
