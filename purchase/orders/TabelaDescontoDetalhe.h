#pragma once
// "Tabela Desconto Detalhe": one discount row of the order, over the detail window's list;
// the keys open only for a new row, and a save writes the percentage with its date and user.
#include <array>

#include "framework/DetailGrid5.h"
#include "purchase/orders/TabelaDescontoDetalhe.members.h"

namespace ui {
class DBEdit;
class HandlerTable;
class SpeedButton;
}  // namespace ui

class TF_TabelaDescontoDetalhe : public TF_DetailGrid5, public forms::TabelaDescontoDetalheMembers {
public:
    explicit TF_TabelaDescontoDetalhe(ui::Component* owner);
    ~TF_TabelaDescontoDetalhe() override;
    ORVEX_CLASS("TF_TabelaDescontoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    // The four keys and their lookup buttons together; the focus goes to the species when they
    // open, else to the percentage.
    void HabilitaChaves(bool habilita);
    void ChaveExit(ui::Component* Sender);
    void ChaveKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnEspecieClick(ui::Component* Sender);
    void btnClassificacaoClick(ui::Component* Sender);
    void btnTipificacaoClick(ui::Component* Sender);
    void btnQualidadeClick(ui::Component* Sender);

private:
    int vCodigoEmpresa = 0;
    struct Chave {
        ui::DBEdit* edit;
        ui::SpeedButton* botao;
        const char* tabela;
        const char* campo;      // the key column of the row and of the master table
        const char* descricao;  // the row's description column
    };
    std::array<Chave, 4> chaves_{};
    const Chave* ChaveDe(ui::Component* c) const;
    void Pesquisa(const Chave& c);
};

extern TF_TabelaDescontoDetalhe* F_TabelaDescontoDetalhe;
