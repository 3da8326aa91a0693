#pragma once
// The fiscal settlements of a purchase order as its detail window shows them: a list, the
// detail of one (read only) with its payment lines, and the editor of one line.
#include "framework/DetailGrid5.h"
#include "framework/EntryGrid5.h"
#include "purchase/billing/Acerto.members.h"
#include "purchase/billing/AcertoDetalhe.members.h"
#include "purchase/billing/AcertoDetalheItem.members.h"
#include "purchase/billing/DetalheAcertoFormaPagamentoSituacao.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Acerto : public TF_EntryGrid5, public forms::AcertoMembers {
public:
    explicit TF_Acerto(ui::Component* owner);
    ~TF_Acerto() override;
    ORVEX_CLASS("TF_Acerto", TF_EntryGrid5)
    static const ui::HandlerTable& Handlers();

    double FIdOrdemCompraGado = 0;

    void FormShow(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void MainTableBeforeOpen(db::DataSet& DataSet);
    void MainTableAfterOpen(db::DataSet& DataSet);
};

class TF_AcertoDetalhe : public TF_DetailGrid5, public forms::AcertoDetalheMembers {
public:
    explicit TF_AcertoDetalhe(ui::Component* owner);
    ~TF_AcertoDetalhe() override;
    ORVEX_CLASS("TF_AcertoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void AtivaPagamentos();
    void FormShow(ui::Component* Sender);
    // Add, alter and delete a line, by the control used.
    void SpeedButton1Click(ui::Component* Sender);
    void DBGrid2DblClick(ui::Component* Sender);
    void Q_FormaPagamentoAfterInsert(db::DataSet& DataSet);
    void Q_FormaPagamentoBeforePost(db::DataSet& DataSet);
};

class TF_AcertoDetalheItem : public TLinhaPagamentoServidor, public forms::AcertoDetalheItemMembers {
public:
    explicit TF_AcertoDetalheItem(ui::Component* owner);
    ~TF_AcertoDetalheItem() override;
    ORVEX_CLASS("TF_AcertoDetalheItem", TLinhaPagamentoServidor)
    static const ui::HandlerTable& Handlers();

    // The value from the share of the settlement's net value when none was typed.
    void DBEdit3Exit(ui::Component* Sender);

private:
    double Empresa() const override;
    // A transfer purchase takes the transfer commitment; else the term or cash one by the days.
    void FormaEscolhida(double forma) override;
};

// The order's settlements as its detail window's "Acerto" opens them.
void AbreAcertosOrdemCompra(double ordem);

extern TF_Acerto* F_Acerto;
extern TF_AcertoDetalhe* F_AcertoDetalhe;
extern TF_AcertoDetalheItem* F_AcertoDetalheItem;
