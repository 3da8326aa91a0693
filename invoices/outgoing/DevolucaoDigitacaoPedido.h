#pragma once
// "Digitação Pedido": the record editor of the order a merchandise return creates. It edits the
// returns wizard's order query, checks each header field as the person leaves it, copies the
// returned products into items, checks every item's price, and on close drops an order left
// empty or zero-priced and gives a confirmed order its released romaneio.
#include <string>

#include "framework/DetailGrid2.h"
#include "invoices/outgoing/DevolucaoDigitacaoPedido.members.h"
#include "invoices/outgoing/DigitacaoPedidoDevolucao.h"

namespace ui {
class Column;
class HandlerTable;
}  // namespace ui

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2,
                                    public forms::DevolucaoDigitacaoPedidoMembers,
                                    public devolucao::DigitacaoPedidoDevolucao {
public:
    TF_DevolucaoDigitacaoPedido(ui::Component* owner, devolucao::PedidoDaDevolucao& assistente);
    ~TF_DevolucaoDigitacaoPedido() override;
    ORVEX_CLASS("TF_DevolucaoDigitacaoPedido", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    bool vRepresentanteDigitando = false;
    std::string vTipoRepresentante;
    int vFiltroCategoriaVenda = 0;
    std::string vFiltro_digitacao_pedido;
    int especie_pagamento_cliente = 0;
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    int sequencial_linha = 0;
    bool efetivado = false;
    bool Historico_Pedido = false;
    // The receivable title of the order's history, for "&Devolução".
    core::Variant titulo_historico_receber;
    // Opened as a read-only view: the show leaves every input as the opener set it.
    bool somente_leitura = false;

    devolucao::PedidoDaDevolucao& Assistente() { return assistente_; }

    bool ValidaTabelaPreco();
    void Visualiza_Descontos();

    // DigitacaoPedidoDevolucao
    std::string FiltroDigitacaoPedido() const override { return vFiltro_digitacao_pedido; }
    int EspeciePagamentoCliente() const override { return especie_pagamento_cliente; }
    bool TabelaPrecoHabilitada() const override;
    double VisualizarPedidos() const override;
    void FocaEquipeVenda() override;

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_NovoClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void CheckBox1Click(ui::Component* Sender);
    void b_devolucaoClick(ui::Component* Sender);

    // Lookups and field exits of the header.
    void SpeedButton1Click(ui::Component* Sender);
    void DBEdit2Exit(ui::Component* Sender);
    void DBEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton2Click(ui::Component* Sender);
    void DBEdit7Exit(ui::Component* Sender);
    void DBEdit7KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_representanteClick(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_ClienteClick(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);
    void DBEdit4KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_CategoriaClick(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_TabelaPrecoClick(ui::Component* Sender);
    void DBEdit5Exit(ui::Component* Sender);
    void DBEdit5KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_CondicaoPagamentoClick(ui::Component* Sender);
    void DBEdit6Exit(ui::Component* Sender);
    void DBEdit6KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_EspeciePagamentoClick(ui::Component* Sender);
    void DBEdit11Exit(ui::Component* Sender);
    void DBEdit11KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_secaoClick(ui::Component* Sender);
    void DBEdit9Exit(ui::Component* Sender);
    void DBEdit9KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_EquipeVendaClick(ui::Component* Sender);
    void dbEquipeVendaExit(ui::Component* Sender);
    void dbEquipeVendaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void Q_ClienteAfterOpen(db::DataSet& DataSet);

    // Items.
    void b_adicionaClick(ui::Component* Sender);
    void b_ComposicaoClick(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    void DBGrid1ColEnter(ui::Component* Sender);
    void DBGrid1ColExit(ui::Component* Sender);
    void DBGrid1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);
    void Q_Item_PedidoBeforeInsert(db::DataSet& DataSet);
    void Q_Item_PedidoBeforePost(db::DataSet& DataSet);
    void Q_Item_PedidoAfterPost(db::DataSet& DataSet);
    void Q_Item_PedidoAfterDelete(db::DataSet& DataSet);

private:
    void LeModos();
    void AbreConsultasDoPedido();
    void AjustaTabelaPreco();
    void AjustaCondicaoPagamento();
    void AjustaRepresentanteConectado();
    void PintaCampo(ui::Control* campo, ui::Control* botao, bool habilita);
    void ReabreCredito();
    void ReabreItens();
    void SalvaCabecalho();
    void GravaVinculoDevolucao();
    void ExitRepresentante();
    void ExitCliente();
    void VerificaPrecoLista(db::DataSet& item);
    void ComplementaPrecoTabela(db::DataSet& item, double valorTabelaAnterior, double precoMinimo);
    void ExcluiPedidoDaDevolucao(const core::Variant& pedido);
    bool ExcluiPedidoVazio();
    bool ExcluiPedidoSemPreco();
    void CriaRomaneio();

    devolucao::PedidoDaDevolucao& assistente_;
    // The link to the return is written once per order.
    double pedidoVinculado_ = 0;
    // The client (with its representative) and the representative whose checks passed last.
    std::string clienteVerificado_;
    std::string representanteVerificado_;
};
