#pragma once
// The return in progress as the return window ("Devolução de Produtos") hands it to the returns
// wizard. The collection-instruction and settlement windows read it through
// receber::ContextoDevolucao while the wizard drives them.
#include <functional>
#include <string>

#include "finance/receivables/ContextoDevolucao.h"
#include "platform/core/Variant.h"

namespace db {
class DataSet;
}  // namespace db

namespace devolucao {

// What the return window fills (plain data: the host's window fills it and hands it to the
// module's entry), and the three results the wizard writes back.
struct DadosDevolucao {
    core::Variant Empresa;              // company code
    int TipoOperacao = 0;               // return kind, 0 "Devolução" ... 8
    bool DevolucaoIntegral = false;     // "Integral" (else "Parcial")
    bool QuebraPeso = false;            // "Quebra de Peso"
    double PedidoDevolvido = 0;         // SEQUENCIAL_PEDIDO returned
    double NotaDevolvida = 0;           // SEQUENCIAL_NOTA_SAIDA returned
    double PedidoAgrupado = 0;          // 1: billed through an order distribution
    double ClienteDevolucao = 0;        // CODIGO_FORNECEDOR the payable title is made out to
    double ValorDevolucao = 0;          // value of that title
    double CodigoCliente = 0;           // CODIGO_CLIENTE of the returning client
    // The returned items, open (ORVEX_VEN.TEMP_ITEM_PEDIDO rows: SEQUENCIAL_PRODUTO, QUANTIDADE,
    // DESCONTO, ...), and the removal of its current row.
    db::DataSet* ItensDevolvidos = nullptr;
    std::function<void()> RemoverItemDevolvido;
    // The company's ORVEX_FIN.PARAMETROS row, open.
    db::DataSet* ParametrosFinanceiros = nullptr;
    // Open receivable titles of an order, parameter SEQUENCIAL_PEDIDO.
    std::string SqlTitulosPedido;
    // The agent's composition ("O" over-price), read by the instruction window.
    std::string ComposicaoAgente;
    double SequencialTransportadora = 0;
    std::string PlacaVeiculo;
    std::string NumeroLacre;

    // Written by the wizard.
    double IdDevolucaoPedido = 0;
    bool Concluido = false;
    int AssistenteAberto = 0;
};

// The return as the wizard and the title windows it drives read it.
class ContextoDevolucao : public receber::ContextoDevolucao, public DadosDevolucao {
public:
    ContextoDevolucao() = default;
    explicit ContextoDevolucao(const DadosDevolucao& dados) : DadosDevolucao(dados) {}

    std::string SqlTitulosAbertos() const override { return SqlTitulosPedido; }
    int TipoDevolucao() const override { return TipoOperacao; }
    int Abrangencia() const override { return DevolucaoIntegral ? 1 : 0; }
    bool QuebraPeso() const override { return DadosDevolucao::QuebraPeso; }
    double SequencialPedido() const override { return PedidoDevolvido; }
    double Agrupamento() const override { return PedidoAgrupado; }
    double IdDevolucao() const override { return IdDevolucaoPedido; }
    TotaisItens Totais() const override;
    std::string Composicao() const override { return ComposicaoAgente; }
    double CodigoInstrucaoIntegral() const override;
};

}  // namespace devolucao
