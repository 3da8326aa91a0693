#pragma once
// "Ordem Compra Inserir Tabela Desconto": copies into the order, by species, classification,
// typification and quality (0 for any), the company's discount rows it does not hold yet;
// each row is committed on its own as it is copied.
#include <array>
#include <string>

#include "framework/Form5.h"
#include "purchase/orders/OrdemCompraDetalheInsereTabelaDesconto.members.h"

namespace ui {
class CurrencyEdit;
class HandlerTable;
class Label;
class SpeedButton;
}  // namespace ui

class TF_OrdemCompraDetalheInsereTabelaDesconto : public TF_Single_Form5, public forms::OrdemCompraDetalheInsereTabelaDescontoMembers {
public:
    explicit TF_OrdemCompraDetalheInsereTabelaDesconto(ui::Component* owner);
    ~TF_OrdemCompraDetalheInsereTabelaDesconto() override;
    ORVEX_CLASS("TF_OrdemCompraDetalheInsereTabelaDesconto", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    double vCodigoEmpresa = 0;

    void FormShow(ui::Component* Sender);
    // Leaving a filter: "< Todas > " for 0, else the description; an unknown id keeps the focus.
    void FiltroExit(ui::Component* Sender);
    void FiltroKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnEspecieClick(ui::Component* Sender);
    void btnClassificacaoClick(ui::Component* Sender);
    void btnTipificacaoClick(ui::Component* Sender);
    void btnQualidadeClick(ui::Component* Sender);
    void btnConfirmaClick(ui::Component* Sender);

private:
    // One filter: its edit, lookup button, description label and master table.
    struct Filtro {
        ui::CurrencyEdit* edit;
        ui::SpeedButton* botao;
        ui::Label* descricao;
        const char* tabela;
        const char* chave;
    };
    std::array<Filtro, 4> filtros_{};
    const Filtro* FiltroDe(ui::Component* c) const;
    void Pesquisa(const Filtro& f);
};

// The lookup of a discount key, by description: species, typifications and qualities, or the
// company's classifications of a species (of every species for 0 unless especieExata).
std::string SqlPesquisaDesconto(const std::string& tabela, const std::string& chave, const std::string& tag,
                                double empresa, long long especie, bool especieExata);

extern TF_OrdemCompraDetalheInsereTabelaDesconto* F_OrdemCompraDetalheInsereTabelaDesconto;
