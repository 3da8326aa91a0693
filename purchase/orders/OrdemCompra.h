#pragma once
// The purchase-order list: the orders of one production line around a base date on a day
// planner, new, alter and delete through the order detail window, and the checks the
// detail window asks of the list. Billing creates it hidden to edit one order.
#include <string>

#include "platform/core/Variant.h"
#include "purchase/orders/CF_OrdemCompra.h"

namespace ui {
class HandlerTable;
}
class TF_OrdemCompraPesquisa;

class TF_OrdemCompra : public TCF_OrdemCompra {
public:
    explicit TF_OrdemCompra(ui::Component* owner);
    ~TF_OrdemCompra() override;
    ORVEX_CLASS("TF_OrdemCompra", TCF_OrdemCompra)
    static const ui::HandlerTable& Handlers();

    std::string form;  // "O" shown as the list, "F" billing, "C" consultation
    bool EntrouPrevisoes = false;
    bool reposicionar_calendario = false;

    // May the current order still be changed (a message box says why not).
    bool VerificaSituacao(bool validar_recebimento);
    bool ValidaPropriedade(double id_proprietario, double id_propriedade);
    bool validarOCTerceiro();
    bool ValidaPlanejamentos();
    void validaFormaPagamento(double id_ordem_compra);
    bool validarParametrizacaoAprovacaoPrecoAcimaTabela();
    void InsereLog(double ordem_compra, const std::string& tipo);
    bool VerificaExisteAbate();
    bool VerificaExisteEscalaAbate();
    void AtivaBotoes(db::Query*& M_Table);
    void ReposicionarCalendario();
    // Sets every parameter of MainTable to "all orders of the company and line" with the
    // states and dates given; the callers then narrow what they need.
    void ParametrosPadrao(double empresa, double linha);
    // Loads the orders of the first line's company (of one situation when given) with the
    // parameter queries, as a creator that does not show the list does; normal mode.
    void AbreSemMostrar(const std::string& situacao = "");

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void B_Pesquisa_PrincipalClick(ui::Component* Sender);
    void MainTableAfterInsert(db::DataSet& DataSet);
    void MainTableBeforeDelete(db::DataSet& DataSet);
    void MainTableAfterScroll(db::DataSet& DataSet);
    void MainTableAfterOpenFormatos(db::DataSet& DataSet);
    void MainTableCalcFields(db::DataSet& DataSet);
    void DBPlanner2ItemMove(ui::Component* Sender, int ToBegin, const core::Variant& key);

    TF_OrdemCompraPesquisa* Pesquisa() const { return F_OrdemCompraPesquisa; }

private:
    TF_OrdemCompraPesquisa* F_OrdemCompraPesquisa = nullptr;
    double EmpresaAtual();
};

extern TF_OrdemCompra* F_OrdemCompra;
