// The delivery receipts of 50 notes of 13 item lines each (one page a note): the break rows
// read, every page's lines, titles and totals queried and laid out (target: under 2 s).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/print/Document.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"

namespace comprovantes_entrega_bench {

constexpr int kPrimeira = 84500;
constexpr int kNotas = 50;

// Copies of the demo's invoice 1540 (note 8401), each with 13 lines of its own.
void CresceNotas(db::engine::Session& s, int notas) {
    for (int n = 0; n < notas; ++n) {
        const std::string id = std::to_string(kPrimeira + n);
        s.Execute("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ORIGEM, NOTA_SAIDA, ESPECIE,"
                  " SERIE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, NUMERO_NOTA, ID_NOTA_FISCAL,"
                  " SEQUENCIAL_PEDIDO) SELECT " + id + ", CODIGO_EMPRESA, ORIGEM, " + id + ", ESPECIE, SERIE, SITUACAO,"
                  " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, " + id + ", " + id + ", SEQUENCIAL_PEDIDO"
                  " FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 8401");
        s.Execute("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA_SAIDA, SITUACAO, FORMA_EMISSAO,"
                  " CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, ESPECIE, DATA_EMISSAO, VALOR_TOTAL, ID_ENTIDADE_DEST,"
                  " CHAVE_ACESSO) SELECT " + id + ", " + id + ", SITUACAO, FORMA_EMISSAO, CODIGO_EMPRESA, " + id +
                  ", SERIE, ESPECIE, DATA_EMISSAO, VALOR_TOTAL, ID_ENTIDADE_DEST, CHAVE_ACESSO"
                  " FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 8401");
        for (int i = 1; i <= 13; ++i)
            s.Execute("INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO,"
                      " DESCRICAO, UNIDADE_COMERCIAL, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM) VALUES (" +
                      std::to_string((kPrimeira + n) * 100 + i) + ", " + id + ", " + std::to_string(i) +
                      ", '7201', 'Contrafilé bovino resfriado', 'KG', 12.5, 19.5, 243.75)");
    }
}

void BM_Comprovantes50Notas13Linhas(benchmark::State& state) {
    AmbienteBench<CresceNotas> a(kNotas);
    EscopoModulo escopo;
    auto* janela = ui::Create<TF_eDoc>(&ModuleApplication());
    int paginas = 0;
    janela->SaidaComprovantes = [&paginas](print::Report& r, bool) { paginas = r.Prepare().PageCount(); };
    LimpaClausulaIn(1);
    for (int n = 0; n < kNotas; ++n) InsereClausulaIn(1, core::Variant(int64_t{kPrimeira + n}));
    for (auto _ : state) {
        janela->imprimeComprovante(13, false);
        if (paginas != kNotas) state.SkipWithError("one page a note expected");
    }
    delete janela;
}
BENCHMARK(BM_Comprovantes50Notas13Linhas)->Unit(benchmark::kMillisecond);

}  // namespace comprovantes_entrega_bench
