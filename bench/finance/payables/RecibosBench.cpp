// Target: the layout B receipts of 500 selected titles (100 payees, each title paid) are read
// and laid out for preview in under 1 s.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "finance/payables/RecibosPagar.h"
#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDataPagamento.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/print/Document.h"
#include "platform/ui/Application.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "server/testing/FreshServer.h"

namespace {

// 100 suppliers copied from the demo's 2903 and 500 titles copied from its paid title 2920,
// five per supplier, each with one payment.
void QuinhentosTitulos(db::engine::Session& s) {
    for (int f = 0; f < 100; ++f)
        s.Execute("INSERT INTO ORVEX_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, CIDADE, UF, "
                  "ENDERECO, NUMERO) SELECT " + std::to_string(400000 + f) + ", RAZAO_SOCIAL || ' " + std::to_string(f) +
                  "', TIPO_PESSOA, CGC, CIDADE, UF, ENDERECO, NUMERO FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 2903");
    for (int i = 0; i < 500; ++i) {
        const std::string k = std::to_string(400000 + i);
        s.Execute("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
                  "CODIGO_FORNECEDOR, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO, "
                  "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, VALOR_PAGO, ORIGEM, SITUACAO_APROVACAO, "
                  "USUARIO_CRIACAO, DATA_BAIXA) SELECT " + k + ", 1, 1, " + std::to_string(400000 + i % 100) + ", 'R-" + k +
                  "', SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, "
                  "VALOR, VALOR_PAGO, ORIGEM, SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_BAIXA "
                  "FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2920");
        s.Execute("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
                  "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA) VALUES (" + k + ", " + k +
                  ", 2921, TRUNC(SYSDATE) - 5, 1000, 2921)");
    }
}

void BM_RecibosLayoutB(benchmark::State& state) {
    std::ostringstream descarte;
    ui::BatchInteraction batch(descarte);
    ui::InteractionScope interacao(&batch);
    auto host = server::testing::FreshServer();
    QuinhentosTitulos(*host.session);
    IniciaModulo();
    ModuloDBSync(host.session.get());
    {
        EscopoModulo escopo;
        F_Titulo_Pagar = ui::Create<TF_Titulo_Pagar>(&ModuleApplication());
        TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
        LimpaClausulaIn(0);
        for (int i = 0; i < 500; ++i) InsereClausulaIn(0, core::Variant(400000.0 + i));
        d.data_pagamento->SetText("");
        int paginas = 0;
        for (auto _ : state) {
            print::Report* r = d.PreparaRecibo("LAYOUT_B", core::Variant(1.0), core::Variant(400000.0));
            paginas = r->Prepare().PageCount();
        }
        state.counters["recibos"] = paginas;
        F_Titulo_Pagar->Free();
        F_Titulo_Pagar = nullptr;
    }
    ModuloLibExit();
    FinalizaModulo();
}

BENCHMARK(BM_RecibosLayoutB)->Unit(benchmark::kMillisecond);

}  // namespace
