// Targets: the billing list's search over 1,000 released orders (3 lots, 30 price rows and 50
// weighings each) with the per-order totals read takes under 1 s; adding a lot of 200 price
// rows to a settlement takes under 0.2 s; saving a settlement of 20 lots (400 price rows) with
// its invoice, items, payment lines and titles takes under 0.5 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "framework/ORVEX.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/billing/NotaAcerto.h"
#include "server/testing/FreshServer.h"

namespace {

// A priced row of a lot: 10 heads, 3000 kg at 300.00.
void Preco(db::engine::Session& s, long long id, long long lote) {
    s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO_NOTA, "
              "ID_CLASSIFICACAO_PESAGEM, TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, PESO, PESO_LIQUIDO, VALOR_UNITARIO) "
              "VALUES (" + std::to_string(id) + ", " + std::to_string(lote) + ", 1, 2201, 'V', 10, 10, 3000, 3000, 300)");
}

// n orders of company 1 copied from the demo's order 2401, released and slaughtered today,
// each with a producer invoice, 3 closed lots of 10 price rows and 50 carcass weighings.
void Cresce(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i) {
        const long long o = 100000 + i;
        const std::string id = std::to_string(o);
        s.Execute("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, TIPO_REGISTRO, DATA_COMPRA, USUARIO, "
                  "SITUACAO, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_ACESSOR, "
                  "ID_ENTIDADE_PROPRIETARIO, DATA_ABATE, PESO_MORTO, FUNRURAL_LIVRE, DATA_LIBERACAO_FAT, CABECA) "
                  "SELECT " + id + ", TIPO_REGISTRO, DATA_COMPRA, USUARIO, SITUACAO, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, "
                  "ID_PROPRIEDADE_RURAL, ID_ENTIDADE_ACESSOR, ID_ENTIDADE_PROPRIETARIO, DATA_ABATE, 0, 0, "
                  "DATA_LIBERACAO_FAT, 30 FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2401");
        s.Execute("INSERT INTO ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, "
                  "ID_ESPECIE_GADO, QUANTIDADE, PESO_MEDIO, VALOR_ARROBA, SITUACAO) VALUES (" + id + ", " + id +
                  ", 1, 30, 20, 300, 'O')");
        s.Execute("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, "
                  "ID_PROPRIEDADE_RURAL, NUMERO_NOTA) VALUES (" + id + ", " + id + ", 2201, " + id + ")");
        for (int l = 0; l < 3; ++l) {
            const long long lote = o * 10 + l;
            s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_ABATE, "
                      "DATA_LIBERACAO_FAT, SITUACAO_LOTE, INTEGRAL) VALUES (" + std::to_string(lote) + ", " + id +
                      ", TRUNC(SYSDATE), TRUNC(SYSDATE), 'C', 1)");
            for (int p = 0; p < 10; ++p) Preco(s, lote * 100 + p, lote);
        }
        for (int w = 0; w < 50; ++w)
            s.Execute("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, SEQUENCIA, PESO, "
                      "MODIFICADO) VALUES (" + std::to_string(o * 100 + w) + ", " + std::to_string(o * 10 + w % 3) +
                      ", " + std::to_string(w) + ", 250, 1)");
    }
    s.Execute("COMMIT");
}

void BM_PesquisaFaturamento(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    AmbienteBench<Cresce> ambiente(n);
    EscopoModulo escopo;
    F_FaturamentoEntrada = ui::Create<TF_FaturamentoEntrada>(&ModuleApplication());
    double total = 0;
    int linhas = 0;
    for (auto _ : state) {
        F_FaturamentoEntrada->PesquisaPadrao();
        db::Query& m = *F_FaturamentoEntrada->MainTable;
        linhas = 0;
        for (m.First(); !m.Eof(); m.Next(), ++linhas)
            total += m.FieldByName("Valor Total Compra").AsFloat() + m.FieldByName("Valor Total Acerto").AsFloat();
    }
    benchmark::DoNotOptimize(total);
    if (linhas < n) state.SkipWithError("not every order was listed");
    F_FaturamentoEntrada->Free();
    F_FaturamentoEntrada = nullptr;
}

BENCHMARK(BM_PesquisaFaturamento)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Order 2401 gets one more lot of n price rows.
void LoteGrande(db::engine::Session& s, int n) {
    s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_ABATE, DATA_LIBERACAO_FAT, "
              "SITUACAO_LOTE, INTEGRAL) VALUES (2490, 2401, TRUNC(SYSDATE), TRUNC(SYSDATE), 'C', 1)");
    for (int p = 0; p < n; ++p) Preco(s, 900000 + p, 2490);
    s.Execute("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, SITUACAO_ACERTO, "
              "ACERTO_PESSOA_JURIDICA, CANCELADO, ENCERRADO) VALUES (2490, 2401, 2201, 'C', 0, 0, 0)");
    s.Execute("COMMIT");
}

void BM_AdicionaLote(benchmark::State& state) {
    AmbienteBench<LoteGrande> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    faturamento::ContextoAcerto c;
    c.idAcerto = 2490;
    c.empresa = 1;
    c.ordem = 2401;
    c.propriedade = 2201;
    c.situacaoAcerto = "N";
    for (auto _ : state) {
        faturamento::AdicionaLote(c, 2490);
        state.PauseTiming();
        // 200 rows of 3000 kg at 300.00 per arroba, 1.5 % withheld
        if (faturamento::Numero("SELECT VALOR_BRUTO + VALOR_FUNRURAL FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2490") !=
            state.range(0) * 60000.0)
            state.SkipWithError("the settlement was not computed over the lot");
        faturamento::RetiraLote(c, 2490);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AdicionaLote)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(20);

// A settlement of order 2401 over n lots of 20 price rows, already computed, without invoice.
void VinteLotes(db::engine::Session& s, int n) {
    for (int l = 0; l < n; ++l) {
        const long long lote = 920000 + l;
        s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_ABATE, DATA_LIBERACAO_FAT, "
                  "SITUACAO_LOTE, INTEGRAL) VALUES (" + std::to_string(lote) + ", 2401, TRUNC(SYSDATE), TRUNC(SYSDATE), "
                  "'C', 1)");
        for (int p = 0; p < 20; ++p) Preco(s, lote * 100 + p, lote);
        s.Execute("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES (" +
                  std::to_string(lote) + ", 2491, " + std::to_string(lote) + ")");
    }
    const std::string bruto = std::to_string(n * 20 * 60000.0 * 0.985);
    s.Execute("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, SITUACAO_ACERTO, "
              "ACERTO_PESSOA_JURIDICA, CANCELADO, ENCERRADO, CODIGO_ENTIDADE, VALOR_BRUTO, VALOR_LIQUIDO, "
              "ALIQUOTA_FUNRURAL, VALOR_FUNRURAL, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (2491, 2401, 2201, 'C', 0, 0, 0, "
              "2201, " + bruto + ", " + bruto + ", 1.5, 0, 14)");
    s.Execute("COMMIT");
}

void BM_GravaNotaAcerto(benchmark::State& state) {
    AmbienteBench<VinteLotes> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    faturamento::EntradaNota e;
    e.contexto.idAcerto = 2491;
    e.contexto.empresa = 1;
    e.contexto.ordem = 2401;
    e.contexto.propriedade = 2201;
    e.contexto.categoriaEntrada = 14;
    e.emissao = e.entrada = core::Clock::Today();
    e.pgtoSefaz = "15";
    for (auto _ : state) {
        faturamento::IniciaTransacao();
        const double nota = faturamento::GeraNotaAcerto(e, true);
        faturamento::GeraFinanceiroNota(e, nota, true);
        state.PauseTiming();
        const std::string daNota = " WHERE SEQUENCIAL_NOTA_ENTRADA = " + std::to_string(static_cast<long long>(nota));
        if (faturamento::Numero("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA" + daNota) != 1 ||
            faturamento::Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR" + daNota) != 2)
            state.SkipWithError("the invoice lacks its item or its titles");
        faturamento::Desfaz();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_GravaNotaAcerto)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
