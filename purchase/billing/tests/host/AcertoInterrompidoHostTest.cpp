// Settlement scripts run through orvex-host killed (as by kill -9) before one write after
// another, from the first to past the last: whatever the crash left must hold together.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "modules/tests/DadosHost.h"
#include "platform/core/Text.h"

namespace {

namespace fs = std::filesystem;

class AcertoInterrompido : public DadosHost<AcertoInterrompido> {
public:
    static constexpr const char* kRascunho = "orvex_acerto_interrompido_";
};

// Each query counts the rows of the script's order (:O) that break one rule; every count
// must be 0.
struct Regra {
    const char* nome;
    const char* sql;
};

const Regra kRegras[] = {
    {"producer invoice held by a settlement that does not exist",
     "SELECT COUNT(*) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N WHERE N.ID_ORDEM_COMPRA_GADO = :O AND N.ID_ACERTO IS NOT NULL "
     "AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO A WHERE A.ID_ACERTO = N.ID_ACERTO)"},
    {"lot of a settlement that does not exist",
     "SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_LOTE L, ORVEX_PEC.LOTE_ABATE LA WHERE LA.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
     "AND LA.ID_ORDEM_COMPRA_GADO = :O AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO A WHERE A.ID_ACERTO = L.ID_ACERTO)"},
    {"lot settled without its producer invoices linked",
     "SELECT COUNT(*) FROM ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = :O AND NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 0 "
     "AND EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_LOTE L WHERE L.ID_ACERTO = A.ID_ACERTO) "
     "AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N WHERE N.ID_ACERTO = A.ID_ACERTO)"},
    {"settlement naming an invoice that does not exist",
     "SELECT COUNT(*) FROM ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = :O AND A.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL "
     "AND NOT EXISTS "
     "(SELECT 1 FROM ORVEX_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA)"},
    {"payment line without its payable title",
     "SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_PEC.ACERTO A WHERE A.ID_ACERTO = F.ID_ACERTO "
     "AND A.ID_ORDEM_COMPRA_GADO = :O AND NOT EXISTS (SELECT 1 FROM "
     "ORVEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR)"},
    {"payable title of the order's invoices without its payment line",
     "SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = :O "
     "AND T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND NOT EXISTS (SELECT 1 FROM "
     "ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"},
};

struct Roteiro {
    const char* script;
    const char* ordem;
    int passo;         // writes between two kill points
    int primeira = 1;  // the first kill point (the writes before it are another script's)
    const char* fim = nullptr;  // a count that is 0 once the whole script ran
};

TEST_F(AcertoInterrompido, AKillAtAnyWriteLeavesTheSettlementWhole) {
    for (const Roteiro& r :
         {Roteiro{"NovoAcertoOrdem2401.script", "2401", 5}, Roteiro{"NotasAcertoOrdem2510.script", "2510", 7},
          Roteiro{"EncerraReabreAcerto2482.script", "2480", 2, 1,
                  "SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2482 AND ENCERRADO <> 0"},
          // the writes of the save before the delete are those of NovoAcertoOrdem2401
          Roteiro{"ExcluiAcertoOrdem2401.script", "2401", 3, 55,
                  "SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401"}}) {
        bool terminou = false;
        for (int escrita = r.primeira; !terminou; escrita += r.passo) {
            SCOPED_TRACE(std::string(r.script) + ", killed before write " + std::to_string(escrita));
            host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, dados_);
            auto run = HostMorrendo({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                                     (fs::path(ORVEX_SCRIPTS_DIR) / r.script).string()},
                                    raiz_, escrita);
            // a run that outlives its kill point is the whole script, and ends the walk
            terminou = run.exitCode != -1;
            if (terminou) {
                EXPECT_EQ(run.exitCode, 0) << run.err;
                if (r.fim) {
                    auto q = Host({"sql", dados_, r.fim}, raiz_);
                    EXPECT_EQ(q.out, "COUNT(*)\n0\n") << r.fim;
                }
            }
            // every rule's count in one run of the host (a run costs more than the counts)
            std::string sql = "SELECT ";
            for (const Regra& regra : kRegras) sql += std::string(&regra == kRegras ? "" : ", ") + "(" + regra.sql + ")";
            sql += " FROM DUAL";
            for (auto p = sql.find(":O"); p != std::string::npos; p = sql.find(":O", p)) sql.replace(p, 2, r.ordem);
            auto q = Host({"sql", dados_, sql}, raiz_);
            ASSERT_EQ(q.exitCode, 0) << q.err;
            const std::vector<std::string> linhas = core::text::Split(q.out, '\n');
            ASSERT_EQ(linhas.size(), 3u) << q.out;  // the header, the counts and the end of the last line
            ASSERT_EQ(linhas[2], "") << q.out;
            const std::vector<std::string> contagens = core::text::Split(linhas[1], '\t');
            ASSERT_EQ(contagens.size(), std::size(kRegras)) << q.out;
            for (size_t i = 0; i < contagens.size(); ++i) EXPECT_EQ(contagens[i], "0") << kRegras[i].nome;
        }
    }
}

}  // namespace
