// orvex-host run of the manual outgoing invoice walk: the clerk types a goods invoice on the
// list, and sql reads back the invoice in emission with its item, tax lines and titles.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace nota_avulsa_host_test {

namespace fs = std::filesystem;

class NotaAvulsaHost : public DadosHost<NotaAvulsaHost> {
public:
    static constexpr const char* kRascunho = "orvex_nota_avulsa_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(NotaAvulsaHost, ATypedGoodsInvoiceGoesToEmissionWithItsItemTaxLinesAndTitles) {
    // The walk types the item's PIS/COFINS situation, which the installation's method lets it do.
    ASSERT_EQ(Sql("UPDATE ORVEX.CONFIG_ORVEX SET METODO_PIS_COFINS = 'METODO_A'").exitCode, 0);
    const fs::path script =
        fs::path(ORVEX_SOURCE_DIR) / "invoices" / "outgoing" / "tests" / "scripts" / "NovaNotaAvulsa.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Nota_Avulsa", "--modal", "--script", script.string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;

    auto nota = Sql(
        "SELECT N.SITUACAO, N.TOTAL_PRODUTOS, N.DESCONTO_VALOR, N.VALOR_TOTAL,"
        " (SELECT COUNT(*) FROM ORVEX_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
        "   AND I.QUANTIDADE = 3 AND I.VALOR_UNITARIO = 12.5 AND I.VALOR_TOTAL = 33.75),"
        " (SELECT COUNT(*) FROM ORVEX_FIS.TRIBUTACAO_SAIDA T WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA),"
        " (SELECT COUNT(*) FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA),"
        " (SELECT SUM(T.VALOR) FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        "   WHERE R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER),"
        " CASE WHEN N.ID_NOTA_FISCAL IS NULL THEN 'sem documento' ELSE 'documento' END"
        " FROM ORVEX_MAT.NOTA_SAIDA N WHERE N.ORIGEM = 'M' AND N.CODIGO_CLIENTE = 7201 AND N.DATA_EMISSAO = TRUNC(SYSDATE)");
    ASSERT_EQ(nota.exitCode, 0) << nota.err;
    // One line: in emission, 37,50 of products less 3,75 of discount, the item as typed, its tax
    // lines, the three instalments of 30/60/90 adding up to the total, and its fiscal document.
    const auto corpo = nota.out.substr(nota.out.find('\n') + 1);
    EXPECT_EQ(corpo.substr(0, corpo.find('\n')).substr(0, 20), "G\t37.5\t3.75\t33.75\t1\t") << nota.out << r.out;
    EXPECT_NE(corpo.find("\t3\t33.75\tdocumento\n"), std::string::npos) << nota.out;
    EXPECT_EQ(corpo.find("\t0\t3\t"), std::string::npos) << "tax lines were generated: " << nota.out;
}

}  // namespace nota_avulsa_host_test
