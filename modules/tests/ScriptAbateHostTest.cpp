// orvex-host run over cattlebill's carcass weighing window on the demo database: the empty
// lot 3701 generated and partly overwritten through a script, then read back with sql.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modules/tests/DadosHost.h"

namespace script_abate_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "slaughter" / "tests" / "scripts";

class ScriptAbateHost : public DadosHost<ScriptAbateHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_abate_";

protected:
    // cattlebill run from the entry or window given, driven by one of the area's scripts.
    host::testing::HostRun Roda(std::vector<std::string> entrada, const char* script) {
        std::vector<std::string> args{"run", dados_, "cattlebill"};
        args.insert(args.end(), entrada.begin(), entrada.end());
        args.insert(args.end(), {"--script", (kScripts / script).string()});
        return host::testing::RunHost(ORVEX_HOST_BIN, args, raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    }
};

TEST_F(ScriptAbateHost, TenHeadsOfLot3701AreGeneratedThroughTheWindow) {
    auto r = Roda({"--window", "TF_GeraPesagemCarcaca", "--modal"}, "GeraPesagemLote3701.script");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("message: Confirm: Já existem Pesagens para o Lote selecionado, deseja substituí-las? -> Yes"),
              std::string::npos)
        << r.out;
    auto a = Host({"sql", dados_,
                   "SELECT COUNT(*) N, MIN(CARCACA1) PRIMEIRA, MAX(CARCACA2) ULTIMA, MIN(ORIGEM) O, "
                   "MIN(ID_TIPIFICACAO_GADO) T FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3701"},
                  raiz_);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, "N\tPRIMEIRA\tULTIMA\tO\tT\n10\t1\t20\tM\t54\n");
}

TEST_F(ScriptAbateHost, TheLotTabOfOrder1003GeneratesItsWeighingsAndReachesTheRomaneio) {
    // the script expects the lot without weighings, whatever the demo weighed there
    auto limpa = Host({"sql", dados_, "DELETE FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201"}, raiz_);
    ASSERT_EQ(limpa.exitCode, 0) << limpa.err;
    auto r = Roda({"--window", "TF_OrdemCompraDetalheFaturamento"}, "PesagemERomaneioLote1003.script");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("print dialog -> Cancel"), std::string::npos) << "the romaneio reached its set-up\n" << r.out;
    auto a = Host({"sql", dados_,
                   "SELECT COUNT(*) N, MAX(CARCACA2) ULTIMA FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201"},
                  raiz_);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, "N\tULTIMA\n6\t12\n");
}

// A lot the schedule made expects no heads, so nothing could be weighed on it; the host's
// receiving gives it the order's heads, and the weighing window takes all of them.
TEST_F(ScriptAbateHost, TheLotOfAnOrderTheHostReceivedWeighsAllItsHeads) {
    for (const char* sql : {"UPDATE ORVEX_PEC.LOTE_ABATE SET QUANTIDADE_PREVISTA = NULL WHERE ID_LOTE_ABATE = 2202",
                            "DELETE FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2202"}) {
        auto r = Host({"sql", dados_, sql}, raiz_);
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    auto recebe = Host({"recebe", dados_, "1002", "--placa", "QRS5T67", "--conferente", "Ana Paula"}, raiz_);
    ASSERT_EQ(recebe.exitCode, 0) << recebe.err;
    auto r = Roda({"--window", "TF_OrdemCompraDetalheFaturamento", "--window-arg", "1002"},
                  "PesagemLoteRecebido1002.script");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out.find("Valor ultrapassa a Quantidade de Cabeças existente no Lote!"), std::string::npos) << r.out;
    auto a = Host({"sql", dados_, "SELECT COUNT(*) N FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2202"}, raiz_);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, "N\n30\n");
}

// The billing path to the lot tab: weighings generated, then the romaneio printed in the
// layout the configuration names, to the host's printer sink.
struct LayoutHost {
    const char* nome;
    const char* layout;
    const char* trecho;  // a line of the layout's carcass list or totals
};

class RomaneioPeloFaturamento : public ScriptAbateHost, public ::testing::WithParamInterface<LayoutHost> {};

TEST_P(RomaneioPeloFaturamento, WeighsTheLotAndPrintsItsRomaneio) {
    const LayoutHost& c = GetParam();
    auto config = Host({"sql", dados_, std::string("UPDATE ORVEX.CONFIG_ORVEX SET LAYOUT_ROMANEIO_ORDEM_COMPRA = '") +
                                           c.layout + "'"},
                       raiz_);
    ASSERT_EQ(config.exitCode, 0) << config.err;
    auto r = Roda({"Ex_F_Faturamento", "--modal"}, "PesagemERomaneioOrdem2530.script");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string marca = "printed: ";
    const auto p = r.out.find(marca);
    ASSERT_NE(p, std::string::npos) << r.out;
    const std::string arquivo = r.out.substr(p + marca.size(), r.out.find('\n', p) - p - marca.size());
    std::ifstream in(arquivo, std::ios::binary);
    ASSERT_TRUE(in) << arquivo;
    std::ostringstream job;
    job << in.rdbuf();
    EXPECT_NE(job.str().find("LOTE:30"), std::string::npos) << job.str();
    EXPECT_NE(job.str().find(c.trecho), std::string::npos) << job.str();
    auto a = Host({"sql", dados_,
                   "SELECT COUNT(*) N, MIN(CARCACA1) PRIMEIRA, MAX(CARCACA2) ULTIMA, "
                   "SUM(CASE WHEN ID_QUALIDADE_CARCACA <> 24 THEN 1 ELSE 0 END) OUTRAS "
                   "FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2530"},
                  raiz_);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, "N\tPRIMEIRA\tULTIMA\tOUTRAS\n6\t1\t12\t1\n");
}

INSTANTIATE_TEST_SUITE_P(Layouts, RomaneioPeloFaturamento,
                         ::testing::Values(LayoutHost{"Default", "PADRAO", "Total Pecas: 00012"},
                                           LayoutHost{"L", "layout_l", "TOTAL@"}),
                         [](const ::testing::TestParamInfo<LayoutHost>& i) { return std::string(i.param.nome); });

}  // namespace
