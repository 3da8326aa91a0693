#pragma once
// What the merchandise-returns flow tells the settlement and collection-instruction windows it
// opens in returns mode. The returns flow implements it; while it drives those windows it
// sets Devolucao(), which is null otherwise.
#include <string>

namespace receber {

class ContextoDevolucao {
public:
    virtual ~ContextoDevolucao() = default;

    // The open-titles statement the settlement window searches with in returns mode.
    virtual std::string SqlTitulosAbertos() const = 0;

    // For the instructions window: return type (0 "Devolução" ... 8), scope (0 "Parcial",
    // 1 "Integral"), the weight-loss box, the order, the grouping flag and the return's key.
    virtual int TipoDevolucao() const = 0;
    virtual int Abrangencia() const = 0;
    virtual bool QuebraPeso() const = 0;
    virtual double SequencialPedido() const = 0;
    virtual double Agrupamento() const = 0;
    virtual double IdDevolucao() const = 0;
    struct TotaisItens {
        double totalGeral = 0, totalDesconto = 0, totalDesconto2 = 0, totalValorIcmsSt = 0, descontoSobrepreco = 0;
    };
    virtual TotaisItens Totais() const = 0;
    virtual std::string Composicao() const = 0;          // the agent's
    virtual double CodigoInstrucaoIntegral() const = 0;  // of the sales parameters
};

ContextoDevolucao*& Devolucao();

}  // namespace receber
