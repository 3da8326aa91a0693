// Target: a payment run of 10,000 items written and validated in under 2 s, time growing
// linearly with the items (compare the 1,000, 5,000 and 10,000 runs).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "bankfiles/remittance/GeraPagamentoEletronicoSafra.h"
#include "bankfiles/remittance/Remessa.h"
#include "framework/Modulo.h"
#include "host/windows/EnviarPagamentoBanco.h"
#include "platform/core/DateTime.h"
#include "platform/ui/BatchInteraction.h"
#include "server/testing/FreshServer.h"

namespace {

namespace fs = std::filesystem;

// The demo Safra run (2) grown to n items of the demo titles' kind.
void Cresce(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i) {
        const std::string t = std::to_string(100000 + i);
        s.Execute("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                  "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO) "
                  "SELECT " + t + ", 1, CODIGO_FORNECEDOR, '" + t + "', DATA_EMISSAO, DATA_VENCIMENTO, "
                  "DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1005");
        s.Execute("INSERT INTO ORVEX_FIN.TITULO_PAGAR_MODALIDADE (SEQUENCIAL_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                  "MODALIDADE_PAGAMENTO, VALOR, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, "
                  "DIGITO_CONTA_CORRENTE, TIPO_CONTA, FINALIDADE_DOC, CODIGO_INDICE, VALOR_DOCUMENTO, TIPO_DOCUMENTO) "
                  "SELECT " + t + ", " + t + ", MODALIDADE_PAGAMENTO, VALOR + " + std::to_string(i % 97) +
                  ", CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, TIPO_CONTA, "
                  "FINALIDADE_DOC, CODIGO_INDICE, VALOR_DOCUMENTO, TIPO_DOCUMENTO FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE "
                  "WHERE SEQUENCIAL_MODALIDADE = 1005");
        s.Execute("INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
                  "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE) VALUES (" + t + ", 2, " + t + ", " + t + ")");
    }
    s.Execute("DELETE ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2 AND SEQUENCIAL_ITEM_PAGAMENTO < 100000");
}

void BM_RemessaSafra(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    core::ScopedClock relogio(core::DateTime::FromDateTime(2026, 12, 17, 10, 0, 0));
    std::ostringstream descarte;
    ui::BatchInteraction batch(descarte);
    ui::InteractionScope interacao(&batch);
    auto host = server::testing::FreshServer();
    Cresce(*host.session, n);
    const fs::path pasta = fs::temp_directory_path() / ("bench-remessa-" + server::testing::UniqueMemoryName());
    fs::create_directories(pasta);
    host.session->Execute("UPDATE ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" +
                          pasta.string() + "/'");
    IniciaModulo();
    ModuloDBSync(host.session.get());
    {
        EscopoModulo escopo;
        for (auto _ : state) {
            state.PauseTiming();
            fs::remove_all(pasta);
            fs::create_directories(pasta);
            host.session->Execute("UPDATE ORVEX_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
            TF_Enviar_Pagamento_Banco pagamento(nullptr);
            TF_Enviar_Pagamento_Banco_Senha senha(nullptr);
            MontaEnviarPagamentoBanco(pagamento, senha, 2);
            state.ResumeTiming();
            GeraPagamentoEletronicoSafra(pagamento, senha);
            if (ErroRemessa != 0) state.SkipWithError("the run did not validate");
        }
    }
    ModuloLibExit();
    FinalizaModulo();
    fs::remove_all(pasta);
    state.SetComplexityN(n);
}

BENCHMARK(BM_RemessaSafra)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
