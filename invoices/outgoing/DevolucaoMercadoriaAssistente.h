#pragma once
// "Assistente - Devolução Mercadoria": the wizard that carries a merchandise return through
// its commercial and financial steps page by page (reason, update of the returned order,
// instructions, titles, the new order and its boxes), over the return the return window
// handed over. It also owns the return order query the order entry edits.
#include <memory>
#include <string>

#include "invoices/outgoing/AssistenteDevolucao.h"
#include "invoices/outgoing/DevolucaoMercadoriaAssistente.members.h"
#include "platform/ui/Form.h"

namespace db {
class DataSet;
class StoredProc;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_DevolucaoMercadoriaAssistente : public ui::Form,
                                         public forms::DevolucaoMercadoriaAssistenteMembers,
                                         public devolucao::AssistenteDevolucao {
public:
    TF_DevolucaoMercadoriaAssistente(ui::Component* owner, devolucao::ContextoDevolucao& contexto);
    ~TF_DevolucaoMercadoriaAssistente() override;
    ORVEX_CLASS("TF_DevolucaoMercadoriaAssistente", ui::Form)
    static const ui::HandlerTable& Handlers();

    // Opening and the steps.
    void FormShow(ui::Component* Sender);
    void B_GerarPedidoClick(ui::Component* Sender);
    void B_InstrucaoClick(ui::Component* Sender);
    void b_PedidoClick(ui::Component* Sender);
    void SpeedButton20Click(ui::Component* Sender);
    void SpeedButton22Click(ui::Component* Sender);
    void b_ExpManualClick(ui::Component* Sender);
    void SpeedButton37Click(ui::Component* Sender);
    // The reason (page 6) and the abatement order (page 10).
    void CurrencyEdit1Exit(ui::Component* Sender);
    void CurrencyEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton17Click(ui::Component* Sender);
    void SpeedButton21Click(ui::Component* Sender);
    void CurrencyEdit2Exit(ui::Component* Sender);
    void CurrencyEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton38Click(ui::Component* Sender);
    // Navigation.
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton5Click(ui::Component* Sender);
    void SpeedButton8Click(ui::Component* Sender);
    void SpeedButton13Click(ui::Component* Sender);
    void SpeedButton14Click(ui::Component* Sender);
    void SpeedButton15Click(ui::Component* Sender);
    void SpeedButton16Click(ui::Component* Sender);
    void SpeedButton18Click(ui::Component* Sender);
    void SpeedButton19Click(ui::Component* Sender);
    void SpeedButton23Click(ui::Component* Sender);
    void SpeedButton24Click(ui::Component* Sender);
    void SpeedButton25Click(ui::Component* Sender);
    void SpeedButton34Click(ui::Component* Sender);
    void SpeedButton39Click(ui::Component* Sender);
    void SpeedButton40Click(ui::Component* Sender);
    void SpeedButton42Click(ui::Component* Sender);
    void SpeedButton43Click(ui::Component* Sender);
    // The page-0 update itself, without its questions: the return and its items, in one whole.
    void AtualizaPedidoDevolvido();

    // The return order header.
    void Q_PedidoAfterInsert(db::DataSet& DataSet);
    void Q_PedidoBeforePost(db::DataSet& DataSet);

    // Fields.
    std::string tipo_devolucao;
    double sequencial_pedido_abatimento = 0;
    bool atualiza_item = false;
    bool titulo_devolucao = false;
    double gerou_titulo = 0;
    // `pedido`, read through pedido().
    double pedido_ = 0;

    // devolucao::PedidoDaDevolucao
    db::Query& Q_Pedido() override;
    db::DataSource& DS_Pedido() override;
    double pedido() const override { return pedido_; }
    core::Variant Empresa() const override;
    int TipoOperacao() const override;
    db::DataSet& ItensDevolvidos() override;
    double IdDevolucaoPedido() const override;
    double SequencialTransportadora() const override;
    std::string PlacaVeiculo() const override;
    std::string NumeroLacre() const override;
    // devolucao::AssistenteDevolucao
    db::UpdateSql& UPD_Pedido() override;
    void AbrePedido(double sequencialPedido) override;
    const devolucao::ContextoDevolucao& Contexto() const override { return contexto_; }
    std::string LetraDevolucao() const override { return tipo_devolucao; }
    double PedidoDevolvido() const override;
    double PedidoAbatimento() const override { return sequencial_pedido_abatimento; }
    bool PedidoDevolvidoAtualizado() const override { return atualiza_item; }
    bool TituloDevolucao() const override { return titulo_devolucao; }
    double TituloPagarGerado() const override { return gerou_titulo; }
    ui::Form& Janela() override { return *this; }

private:
    void Pagina(int indice);
    void Conclui();
    void Cancela(bool pergunta);
    bool TituloPagar(bool pagina9);
    double NotaDaDevolucao();
    double PedidoDasInstrucoes();
    void ExitMotivo();
    void ExitPedidoAbatimento();

    devolucao::ContextoDevolucao& contexto_;
    int v_controla_numeracao_pedido = 0;
    std::unique_ptr<db::StoredProc> StoredProc1;
};

extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;
