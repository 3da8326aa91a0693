// Targets: a print order of 500 cheques (list read, fronts composed and printed, text copies
// written and sent, the issued-cheque list laid out, movements and working list numbered) in
// under 1 s; a duplicata file of 1,000
// titles written, sent and marked in under 1 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bankfiles/returns/ImpressaoCheque.h"
#include "bankfiles/returns/ImpressaoDuplicatas.h"
#include "bankfiles/returns/windows/NotaFaturada.h"
#include "bankfiles/returns/ReciboCheque.h"
#include "framework/Modulo.h"
#include "platform/os/Os.h"
#include "platform/print/TextPrinter.h"
#include "server/testing/FreshServer.h"

namespace {

// The module synchronised on the server, the printer and the shell recorded, and the copy and
// duplicata files in a folder of their own.
struct Ambiente {
    explicit Ambiente(server::testing::TestServer& host) : anterior(std::filesystem::current_path()) {
        pasta = std::filesystem::temp_directory_path() / ("bench-cheques-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pasta);
        std::filesystem::current_path(pasta);
        IniciaModulo();
        ModuloDBSync(host.session.get());
    }
    ~Ambiente() {
        ModuloLibExit();
        FinalizaModulo();
        std::filesystem::current_path(anterior);
        std::filesystem::remove_all(pasta);
    }
    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink escopoPorta{porta};
    os::RecordingShellSink shell;
    os::ScopedShellSink escopoShell{shell};
    std::filesystem::path anterior, pasta;
};

void BM_OrdemDeCheques(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto host = server::testing::FreshServer();
    for (int i = 0; i < n; ++i)
        host.session->Execute(
            "INSERT INTO ORVEX_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
            "CODIGO_EMPRESA, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, VALOR, DATA) VALUES (" +
            std::to_string(20000 + i) + ", 101, 1, 'CHE', '-', 'Fornecedor de gado " + std::to_string(i) + "', " +
            std::to_string(100 + i * 37.13) + ", TO_DATE('17/12/2026', 'DD/MM/YYYY'))");
    // Each cheque pays one title, listed on its copy.
    host.session->Execute(
        "INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, "
        "VALOR_TITULO, SEQUENCIAL_ESPECIE_TITULO) SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, 1, 101, "
        "TO_CHAR(SEQUENCIAL_MOVIMENTO_BANCARIO), VALOR, 1 FROM ORVEX_FIN.MOVIMENTO_BANCARIO "
        "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO >= 20000");
    host.session->Execute(
        "INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_LIQUIDO) SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR FROM ORVEX_FIN.MOVIMENTO_BANCARIO "
        "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO >= 20000");
    Ambiente ambiente(host);
    auto& porta = ambiente.porta;
    {
        EscopoModulo escopo;
        const TLeiauteCheque leiaute = LeiauteCheque(1);
        for (auto _ : state) {
            state.PauseTiming();
            host.session->Execute("UPDATE ORVEX_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '-' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO >= 20000");
            porta.jobs.clear();
            state.ResumeTiming();
            MontaListaCheques();
            const auto cheques = ChequesDaLista(101, n);
            print::TextPrinter rd;
            if (!Imprime_Cheque(rd, leiaute, cheques, 1000, "Campo Grande")) state.SkipWithError("nothing printed");
            const std::string movimentos = NumeraLista(cheques, 1000);
            ImprimeCopias(cheques, 1, "1201", 1);
            TF_Rel_Cheque_Emitido relacao;
            relacao.nome_banco = "BANCO DO BRASIL S.A.";
            relacao.Q_Relatorio.SetSQLText(SqlRelacaoCheques(movimentos));
            relacao.Q_Relatorio.Open();
            if (relacao.Prepare().PageCount() == 0) state.SkipWithError("no list");
            TiraDaLista(movimentos);
        }
    }
}

BENCHMARK(BM_OrdemDeCheques)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ArquivoDeDuplicatas(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto host = server::testing::FreshServer();
    host.session->Execute("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1");
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(20000 + i);
        host.session->Execute(
            "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
            "CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, SITUACAO_DUPLICATA) VALUES (" + k + ", '" + k +
            "-1', 1, 3601, TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('15/01/2027', 'DD/MM/YYYY'), " +
            std::to_string(100 + i * 13.17) + ", 'G')");
        host.session->Execute("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                              "SEQUENCIAL_NOTA_SAIDA) VALUES (" + k + ", 3620)");
    }
    Ambiente ambiente(host);
    auto& porta = ambiente.porta;
    {
        EscopoModulo escopo;
        TF_Nota_Faturada janela(nullptr);
        janela.SelecionaNotas({3620});
        for (auto _ : state) {
            state.PauseTiming();
            host.session->Execute("UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G' "
                                  "WHERE SEQUENCIAL_TITULO_RECEBER >= 20000");
            porta.jobs.clear();
            state.ResumeTiming();
            TF_Nota_Faturada* j = &janela;
            ImpressaoDuplicataQuintavale(j);
            if (porta.jobs.size() != 1) state.SkipWithError("nothing printed");
        }
    }
}

BENCHMARK(BM_ArquivoDeDuplicatas)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
