// Targets: the incoming-invoice list shows 10,000 invoices in under 0.5 s; an NF-e record file
// run of 200 billed invoices ("F") of 10 items each in under 2 s, and the same for incoming notes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/common/AmbienteBench.h"
#include "invoices/incoming/NFe.h"
#include "invoices/incoming/NotaEntrada.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace {

constexpr int kPrimeira = 500000;

// n copies of the demo's service invoice 4101, each with its ten free-text items and its taxation.
void Cresce(db::engine::Session& s, int n) {
    // The session's IN-list rows under a key of the benchmark's own number the copies.
    for (int i = 0; i < n; ++i)
        s.Execute("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, " + std::to_string(kPrimeira + i) + ")");
    s.Execute("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE,"
              " CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_ENTRADA, TOTAL_PRODUTOS, DESCONTOS, FRETE, DESPESAS_ACESSORIAS,"
              " VALOR_IPI, VALOR_TOTAL, TIPO_FRETE, UF, OBSERVACOES, SITUACAO, ORIGEM, ID_NOTA_FISCAL)"
              " SELECT B.N, 1, B.N, '1', 'NF', 4101, DATA_EMISSAO, DATA_ENTRADA, 1000, 0, 0, 0, 0, 1000, 'F', 'MS',"
              " OBSERVACOES, 'F', 'F', B.N FROM ORVEX_MAT.NOTA_ENTRADA, (SELECT NUMERO N FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 99) B"
              " WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    for (int item = 0; item < 10; ++item)
        s.Execute("INSERT INTO ORVEX_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO,"
                  " CODIGO_CLASSIFICACAO_FISCAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL_ITEM,"
                  " CODIGO_SITUACAO_TRIBUTARIA, MODALIDADE_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE)"
                  " SELECT B.N * 10 + " + std::to_string(item) + ", B.N, 'Peça " + std::to_string(item) +
                  "', 4102, 'UN', 1, 100, 100, 0, 3, 100, 12, 12 FROM (SELECT NUMERO N FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 99) B");
    s.Execute("INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
              " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO)"
              " SELECT B.N, B.N, 1, 1, 1101, 1000, 12, 120 FROM (SELECT NUMERO N FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 99) B");
}

// n copies of the demo's billed invoice 4101 on its load list, each with ten product items and its
// ICMS row.
void CresceFaturadas(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i)
        s.Execute("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, " + std::to_string(kPrimeira + i) + ")");
    const std::string lista = "(SELECT NUMERO N FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 99) B", copias = " FROM " + lista;
    s.Execute("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, NOTA_SAIDA, SITUACAO,"
              " DATA_EMISSAO, DATA_SAIDA, VALOR_TOTAL, CODIGO_CLIENTE, ESPECIE, SERIE, SEQUENCIAL_PEDIDO,"
              " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE,"
              " TOTAL_PRODUTOS, OBSERVACOES_ADICIONAIS)"
              " SELECT B.N, CODIGO_EMPRESA, B.N, B.N, SITUACAO, DATA_EMISSAO, DATA_SAIDA, 1000, CODIGO_CLIENTE, ESPECIE, SERIE,"
              " SEQUENCIAL_PEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, B.N, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE,"
              " 1000, OBSERVACOES_ADICIONAIS FROM ORVEX_MAT.NOTA_SAIDA, " + lista + " WHERE SEQUENCIAL_NOTA_SAIDA = 4101");
    for (int item = 0; item < 10; ++item)
        s.Execute("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                  " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA,"
                  " MODALIDADE_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, CST_PIS, CST_COFINS)"
                  " SELECT B.N * 10 + " + std::to_string(item) + ", B.N, 4101, 2, 10, 10, 5102, 0, 3, 100, 12, 12, 1, 1" +
                  copias);
    s.Execute("INSERT INTO ORVEX_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
              " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)"
              " SELECT B.N, B.N, 1, 1, 5102, 1000, 12, 120" + copias);
}

// One interactive run of the notes of the benchmark's copies into a folder of its own.
template <void (*Cria)(db::engine::Session&, int)>
void RodaNFe(benchmark::State& state, const char* tipo) {
    const int n = static_cast<int>(state.range(0));
    AmbienteBench<Cria> ambiente(n);
    const auto pasta = std::filesystem::temp_directory_path() / ("bench-nfe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    ambiente.host.session->Execute("UPDATE ORVEX_VEN.PARAMETROS SET PASTA_DESTINO_NFE = '" + pasta.string() +
                                   "' WHERE CODIGO_EMPRESA = 1");
    EscopoModulo escopo;
    std::array<int, TF_NFe::kMaximoNotas> notas{};
    for (int i = 0; i < n; ++i) notas[static_cast<size_t>(i)] = kPrimeira + i;
    for (auto _ : state) {
        F_NFe = ui::Create<TF_NFe>(&ModuleApplication());
        F_NFe->gerarNFe(notas, n, 1, -1, tipo);
        F_NFe->Free();
        F_NFe = nullptr;
    }
    // The fewest notes a file of the runs holds, so a run that leaves notes out does not pass
    // for a fast one.
    int escritas = -1;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) {
        std::ifstream in(e.path(), std::ios::binary);
        const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int notas = 0;
        for (size_t p = texto.find("\rB|"); p != std::string::npos; p = texto.find("\rB|", p + 1)) ++notas;
        escritas = escritas < 0 ? notas : std::min(escritas, notas);
    }
    state.counters["notas"] = escritas;
    std::filesystem::remove_all(pasta);
}

void BM_ListaNotasEntrada(benchmark::State& state) {
    AmbienteBench<Cresce> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    F_NotaEntrada = ui::Create<TF_NotaEntrada>(&ModuleApplication());
    for (auto _ : state) {
        F_NotaEntrada->B_LocalizaClick(nullptr);
        F_NotaEntrada->MainTable->Last();
        benchmark::DoNotOptimize(F_NotaEntrada->MainTable->FieldByName("VALOR_TOTAL").AsFloat());
    }
    state.counters["notas"] = static_cast<double>(F_NotaEntrada->MainTable->RecordCount());
    F_NotaEntrada->Free();
    F_NotaEntrada = nullptr;
}
BENCHMARK(BM_ListaNotasEntrada)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ArquivoNFe(benchmark::State& state) { RodaNFe<Cresce>(state, "FE"); }
BENCHMARK(BM_ArquivoNFe)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ArquivoNFeFaturadas(benchmark::State& state) { RodaNFe<CresceFaturadas>(state, "F"); }
BENCHMARK(BM_ArquivoNFeFaturadas)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
