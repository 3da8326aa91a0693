// A customer's expedition file of 1,000 records in a 20-field layout, fixed-width, as the
// send writes it for a note (target: under 0.5 s).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "bench/common/AmbienteBench.h"
#include "fiscal/edoc/ArquivoExpedicao.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"

namespace arquivo_expedicao_bench {

void SemCrescer(db::engine::Session&, int) {}

// Five columns of each kind the records mix: text, number, date, time and fixed text.
void BM_ArquivoExpedicao1000x20(benchmark::State& state) {
    AmbienteBench<SemCrescer> ambiente(0);
    EscopoModulo escopo;
    db::MemTable dados;
    std::vector<expedicao::ColunaLayout> colunas;
    const char* nomes[] = {"Produto", "Peso", "Data Embarque", "Hora Leitura", "Texto Fixo Origem"};
    const db::FieldType tipos[] = {db::FieldType::String, db::FieldType::Float, db::FieldType::String,
                                   db::FieldType::String, db::FieldType::String};
    const char* formatos[] = {"XXXXXXXXXXXXXXX", "999990,000", "yyyymmdd", "HH24:MI", "ORVEX"};
    for (int i = 0; i < 20; ++i) dados.GetFieldDefs().Add(nomes[i % 5] + std::to_string(i), tipos[i % 5], 40);
    dados.CreateDataSet();
    for (int r = 0; r < 1000; ++r) {
        std::vector<core::Variant> linha;
        for (int i = 0; i < 20; ++i) {
            switch (i % 5) {
                case 0: linha.emplace_back("PRODUTO " + std::to_string(r)); break;
                case 1: linha.emplace_back(r * 1.25 + i); break;
                case 2: linha.emplace_back(std::string("12/06/2026")); break;
                case 3: linha.emplace_back("12/06/2026 07:" + std::to_string(10 + r % 50) + ":05"); break;
                default: linha.emplace_back();
            }
        }
        dados.AppendRecord(linha);
    }
    for (int i = 0; i < 20; ++i) {
        expedicao::ColunaLayout c;
        c.campo = &dados.Fields(i);
        c.nome = c.campo->FieldName();
        c.formato = formatos[i % 5];
        c.rotulo = std::to_string(i + 1) + " - " + c.nome;
        colunas.push_back(c);
    }
    for (auto _ : state) {
        std::ostringstream saida;
        std::string rotulo;
        dados.First();
        expedicao::gerarArquivoLayoutExpedicao(dados, colunas, "F", saida, rotulo);
        if (saida.str().size() < 1000 * 20) state.SkipWithError("short file");
        benchmark::DoNotOptimize(saida);
    }
}
BENCHMARK(BM_ArquivoExpedicao1000x20)->Unit(benchmark::kMillisecond);

}  // namespace arquivo_expedicao_bench
