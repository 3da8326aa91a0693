#pragma once
// The editor of one invoice row of a settlement: the seller's invoice picked from the
// order's producer invoices, its complement, or the plant's own invoice with its items.
#include <string>

#include "framework/DetailGrid5.h"
#include "purchase/billing/ItemFaturamentoDetalheNotasFiscais.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_ItemFaturamentoDetalheNotasFiscais : public TF_DetailGrid5, public forms::ItemFaturamentoDetalheNotasFiscaisMembers {
public:
    explicit TF_ItemFaturamentoDetalheNotasFiscais(ui::Component* owner);
    ~TF_ItemFaturamentoDetalheNotasFiscais() override;
    ORVEX_CLASS("TF_ItemFaturamentoDetalheNotasFiscais", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // The access key of the producer invoice picked last: a seller's invoice given model 5
    // takes it.
    static std::string chaveNotaProdutor;
    bool cancelado = false;

    std::string qPesquisaCategoriaEntrada(int codigo) const;
    std::string qPesquisaCategoriaComplemento(int codigo) const;
    // The value check of save and close: shows its warning and answers false when it fails.
    bool ValorConfere();

    void FormShow(ui::Component* Sender);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void cxDBRadioTipoNotaClick(ui::Component* Sender);
    void cmbModeloCloseUp(ui::Component* Sender);
    void b_NumeroNotaClick(ui::Component* Sender);
    void DBEditNumeroKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEditChaveExit(ui::Component* Sender);
    void b_CategoriaEntradaClick(ui::Component* Sender);
    void DBEditCategoriaExit(ui::Component* Sender);
    void btnCategoriaComplementoClick(ui::Component* Sender);
    void DBEditCategoriaComplementoExit(ui::Component* Sender);
    void CategoriaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEditBaseEnter(ui::Component* Sender);
    void DBEditValorEnter(ui::Component* Sender);
    void b_adicionaEspecieClick(ui::Component* Sender);
    void b_alteraEspecieClick(ui::Component* Sender);
    void b_excluiEspecieClick(ui::Component* Sender);

private:
    void SelecionaTipo();
    void SelecionaModelo();
    void AbreEspecies();
    void Sugere(const char* campo);
    void PesquisaCategoria(bool complemento);
    void SaiCategoria(bool complemento);
};

extern TF_ItemFaturamentoDetalheNotasFiscais* F_ItemFaturamentoDetalheNotasFiscais;
