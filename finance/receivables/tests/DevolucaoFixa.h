#pragma once
// A return as the returns flow describes it to the windows it opens, with every member set
// by the test.
#include <string>

#include "finance/receivables/ContextoDevolucao.h"

class DevolucaoFixa : public receber::ContextoDevolucao {
public:
    std::string sql;
    int tipo = 0, abrangencia = 0;
    bool quebraPeso = false;
    double pedido = 0, agrupamento = 0, id = 0, instrucaoIntegral = 0;
    TotaisItens totais;
    std::string composicao;

    std::string SqlTitulosAbertos() const override { return sql; }
    int TipoDevolucao() const override { return tipo; }
    int Abrangencia() const override { return abrangencia; }
    bool QuebraPeso() const override { return quebraPeso; }
    double SequencialPedido() const override { return pedido; }
    double Agrupamento() const override { return agrupamento; }
    double IdDevolucao() const override { return id; }
    TotaisItens Totais() const override { return totais; }
    std::string Composicao() const override { return composicao; }
    double CodigoInstrucaoIntegral() const override { return instrucaoIntegral; }
};
