#pragma once
// One line of a payable title's cost split: the amount charged to a commitment and, when the
// commitment allows it, to a cost object. It edits the title editor's cost rows.
#include <string>
#include <utility>
#include <vector>

#include "finance/payables/TituloPagarCusto.members.h"
#include "framework/DetailGrid2.h"
#include "platform/core/Variant.h"

namespace db {
class Query;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2, public forms::TituloPagarCustoMembers {
public:
    // owner is the title editor, whose cost rows it edits.
    explicit TF_Titulo_Pagar_Detalhe_Custo(ui::Component* owner);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;
    ORVEX_CLASS("TF_Titulo_Pagar_Detalhe_Custo", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    int plano_contas_unificado = 0;
    // The ledger account of a commitment (codigo_empenho, its CONTA) at the title's company or
    // the company it is a branch of: its cost-centre flag and the cost objects linked to it.

    // Under the unified chart: the account decides the line's cost object. Leaves
    // Q_ContaContabil open for the title editor's check.
    void verifica_conta_contabil(double codigo_empenho);

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void edtEmpenhoExit(ui::Component* Sender);
    void edtEmpenhoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_empenhoClick(ui::Component* Sender);
    void edtObjetoExit(ui::Component* Sender);
    // The ledger account of the line's commitment and cost object, or nothing without one.
    void MostraContaContabil();
    void edtObjetoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_objetoClick(ui::Component* Sender);
    void edtHistoricoExit(ui::Component* Sender);

private:
    TF_Titulo_Pagar_Detalhe& Detalhe() const;
    db::Query& Linha() const;
    core::Variant EmpresaDoTitulo() const;
    bool Unificado() const { return plano_contas_unificado == 1; }
    // The commitments, or under the unified chart the leaf accounts, the line may be charged to.
    std::string SqlEmpenhos() const;
    // The cost objects the line may take, with their parameters.
    std::string SqlObjetos(bool soDaConta) const;
    std::vector<std::pair<std::string, core::Variant>> ParametrosObjetos(bool soDaConta) const;
    bool ObjetoSoDaConta();
};

extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;
