// Return files as the banks send them, written by hand in tests/dados with the positions of
// each bank's layout: every amount carries cents, so a field read one column off shows.
// A date read off its place is caught by the due dates, all different.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bankfiles/returns/tests/AmbienteRetorno.h"

namespace {

namespace fs = std::filesystem;

std::string Amostra(const std::string& nome) {
    const char* raiz = std::getenv("ORVEX_SOURCE_DIR");
    return (fs::path(raiz ? raiz : ".") / "bankfiles/returns/tests/dados" / nome).string();
}

struct Esperada {
    std::string numero, situacao, documento, pago, data;
    const char* vencimento = nullptr;  // checked when given
};

struct CasoAmostra {
    const char* nome;
    Rotina leitor;
    const char* arquivo;
    std::vector<Esperada> linhas;
};

void PrintTo(const CasoAmostra& c, std::ostream* os) { *os << c.nome; }

class AmostraDoBanco : public AmbienteRetorno, public ::testing::WithParamInterface<CasoAmostra> {};

TEST_P(AmostraDoBanco, ReadsEveryPaymentWhereTheBankWroteIt) {
    const auto& c = GetParam();
    Le(c.leitor, Amostra(c.arquivo));
    const auto g = Grade();
    ASSERT_EQ(g.size(), c.linhas.size());
    for (size_t i = 0; i < g.size(); ++i) {
        const auto& e = c.linhas[i];
        SCOPED_TRACE(e.numero);
        EXPECT_EQ(g[i].at("NUMERO_PAGAMENTO"), e.numero);
        EXPECT_EQ(g[i].at("SITUACAO"), e.situacao);
        EXPECT_EQ(g[i].at("VALOR_DOCUMENTO"), e.documento);
        EXPECT_EQ(g[i].at("VALOR_PAGAMENTO"), e.pago);
        EXPECT_EQ(g[i].at("DATA_PAGAMENTO"), e.data);
        if (e.vencimento) {
            EXPECT_EQ(g[i].at("DATA_VENCIMENTO"), e.vencimento);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, AmostraDoBanco,
    ::testing::Values(
        // A credit, a slip and a GPS whose amounts are 14 digits at 44 and 86.
        CasoAmostra{"Itau", ProcessarRetornoItau, "itau240.ret",
                    {{"5008", "OK", "1500,12", "1500,12", "18/12/2026"},
                     {"5010", "OK", "980,34", "980,34", "18/12/2026"},
                     {"5011", "OK", "420,56", "420,56", "18/12/2026"}}},
        // DARF, GARE and IPVA: each tax keeps its amounts and dates at its own places.
        CasoAmostra{"ItauTributos", ProcessarRetornoItau, "itau240-tributos.ret",
                    {{"5008", "OK", "1234,56", "1244,56", "18/12/2026", "15/12/2026"},
                     {"5009", "OK", "2000,11", "2006,11", "18/12/2026", "16/12/2026"},
                     {"5010", "REJEITADO", "850,33", "850,33", "", "17/12/2026"}}},
        CasoAmostra{"Brasil", ProcessarRetornoBrasil, "brasil240.ret",
                    {{"5001", "OK", "1500,77", "1500,77", "18/12/2026"},
                     {"5003", "OK", "980,22", "980,22", "18/12/2026"},
                     {"5004", "REJEITADO", "850,33", "850,33", ""},
                     {"5002", "OK", "2350,44", "2350,44", "18/12/2026"}}},
        CasoAmostra{"Generico", ProcessarRetornoCNAB240, "brasil240.ret",
                    {{"5001", "OK", "1500,77", "1500,77", "18/12/2026"},
                     {"5003", "OK", "980,22", "980,22", "18/12/2026"},
                     {"5004", "REJEITADO", "850,33", "850,33", ""},
                     {"5002", "OK", "2350,44", "2350,44", "18/12/2026"}}},
        CasoAmostra{"Santander", ProcessarRetornoSantander, "santander240.ret",
                    {{"5015", "OK", "1500,45", "1500,67", "18/12/2026"}}},
        // Real reads the remittance's own value and date.
        CasoAmostra{"Real", ProcessarRetornoREAL, "real240.ret", {{"5022", "OK", "1500,89", "1500,89", "18/12/2026"}}},
        // Bradesco 500 positions, confirmation of payment: "BW" among the codes pays; whole part
        // and cents in two fields; a payment date of zeros decides nothing.
        CasoAmostra{"Bradesco500", ProcessarRetornoBradesco, "bradesco500-pagamentos.ret",
                    {{"5019", "OK", "1500,12", "1490,5", "18/12/2026", "20/12/2026"},
                     {"5020", "REJEITADO", "980,34", "980,34", ""},
                     {"5021", "", "420,56", "420,56", "", ""}}},
        // Safra 400 positions: kinds L, K and C keep their values and dates apart; the further
        // codes of a listed occurrence decide.
        CasoAmostra{"Safra", ProcessarRetornoSafra, "safra400-pagamentos.ret",
                    {{"5005", "OK", "1500,77", "1499,99", "18/12/2026", "20/12/2026"},
                     {"5006", "OK", "2350,44", "2350,44", "18/12/2026", "19/12/2026"},
                     {"5007", "", "980,22", "980,22", "", "17/12/2026"},
                     {"5005", "REJEITADO", "850,33", "850,33", ""}}},
        // Unibanco: a type 1 record, type 2 with account, a GPS (dates YYMMDD) and one without account.
        CasoAmostra{"Unibanco", ProcessarRetornoUnibanco, "unibanco-pagamentos.ret",
                    {{"5030", "OK", "1500,45", "1500,67", "18/12/2026", "20/12/2026"},
                     {"5031", "OK", "980,22", "980,22", "18/12/2026", "17/12/2026"},
                     {"5032", "REJEITADO", "420,56", "420,56", "", "18/12/2026"},
                     {"5030", "", "850,33", "850,33", "", "16/12/2026"}}},
        // HSBC: whole part and cents in two fields.
        CasoAmostra{"Hsbc", ProcessarRetornoHSBC, "hsbc240.ret", {{"5026", "OK", "1500,55", "1500,55", "18/12/2026"}}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
