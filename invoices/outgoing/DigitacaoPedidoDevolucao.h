#pragma once
// The return order entry ("Digitação Pedido") and the return approval detail ("Detalhes da
// Devolução") as the windows that open them see them: the returns wizard hands the entry its
// order query and the return in progress; the entry hands the order query's post checks the
// modes it read at show; the financial approval list opens the detail on its current title.
#include <string>

#include "platform/core/Variant.h"

namespace db {
class DataSet;
class DataSource;
class Query;
}  // namespace db
namespace ui {
class Component;
class Form;
}  // namespace ui

namespace devolucao {

// What the entry reads of the returns wizard: its order query (the entry's MainTable, which
// numbers a new row and checks a posted one), the query's data source (every header control's)
// and the return in progress. The wizard implements it.
class PedidoDaDevolucao {
public:
    virtual db::Query& Q_Pedido() = 0;
    virtual db::DataSource& DS_Pedido() = 0;
    // SEQUENCIAL_PEDIDO given to the order the query inserted last.
    virtual double pedido() const = 0;

    // Of the return context: company, kind (0 "Devolução" ... 8; 1 "Refaturamento"), the
    // returned items (SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA "U"/"P", QUANTIDADE,
    // QUANTIDADE_CAIXAS, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO, QUANTIDADE_FATURAMENTO,
    // VALOR_UNITARIO_FATURAMENTO, VALOR_UNITARIO_TABELA), the return's id once recorded, and the
    // romaneio's carrier, plate and seal.
    virtual core::Variant Empresa() const = 0;
    virtual int TipoOperacao() const = 0;
    virtual db::DataSet& ItensDevolvidos() = 0;
    virtual double IdDevolucaoPedido() const = 0;
    virtual double SequencialTransportadora() const = 0;
    virtual std::string PlacaVeiculo() const = 0;
    virtual std::string NumeroLacre() const = 0;

protected:
    ~PedidoDaDevolucao() = default;
};

// What the order query's post checks read of the open entry.
class DigitacaoPedidoDevolucao {
public:
    // vFiltro_digitacao_pedido: "R" representatives and clients by sales region, "E" by team.
    virtual std::string FiltroDigitacaoPedido() const = 0;
    // especie_pagamento_cliente: 1 when the client has charge species of its own.
    virtual int EspeciePagamentoCliente() const = 0;
    // Whether the price-table lookup B_TabelaPreco is enabled.
    virtual bool TabelaPrecoHabilitada() const = 0;
    // VISUALIZAR_PEDIDOS of the session user's employee row; 0 without a row.
    virtual double VisualizarPedidos() const = 0;
    // Focuses the sales-team field dbEquipeVenda.
    virtual void FocaEquipeVenda() = 0;

protected:
    ~DigitacaoPedidoDevolucao() = default;
};

// The entry being shown, nullptr when none is.
DigitacaoPedidoDevolucao* DigitacaoPedidoDevolucaoAberta();

// "&Gerar Pedido": a new row of the wizard's order query in the entry, owned by dono, shown
// modally (NovoRegistro), released afterwards. The caller empties key 0 of the IN-list first.
void DigitaNovoPedidoDevolucao(ui::Component* dono, PedidoDaDevolucao& assistente);
// The order the wizard's query is open on, every input disabled but "&Sair" (AlteraRegistro).
void MostraPedidoDevolucao(ui::Component* dono, PedidoDaDevolucao& assistente);

// The approval detail on the current row of the host's financial approval list: the list form
// holds the dataset "Q_Aprovacao" (columns CODIGO_EMPRESA, SEQUENCIAL_TITULO_RECEBER) and the
// timer "Timer1", enabled again when the detail's "&Título Receber" returns. Shown modally.
// The module's entry Ex_F_AprovacaoTituloPagarDetalhe(ui::Form* lista) calls it.
void ExibeDetalheAprovacao(ui::Form& listaAprovacao);

// The order of the key in the entry, read only, over an unseen returns wizard (the approval
// detail's "&Pedido"); and the approval detail on one receivable title, as the approval list
// opens it. The module's window table opens both by name.
void MostraPedidoDevolucaoDaChave(double pedido);
void ExibeDetalheDoTitulo(double tituloReceber);

}  // namespace devolucao
