// orvex-host run --window over cattlebill's purchase orders on the demo database: the list
// as a person sees it, order 1001 completed through a script, then read back with sql, and
// received order 1003 released for billing from the billing routine's opening.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace script_ordens_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "purchase" / "orders" / "tests" / "scripts";

class ScriptOrdensHost : public DadosHost<ScriptOrdensHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_ordens_";

protected:
    static host::testing::HostRun Cattlebill(std::vector<std::string> extra) {
        std::vector<std::string> args = {"run", dados_, "cattlebill"};
        args.insert(args.end(), extra.begin(), extra.end());
        return host::testing::RunHost(ORVEX_HOST_BIN, args, raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    }
};

TEST_F(ScriptOrdensHost, Order1001TakesTheNovilhaItemAndBothTablesAreSaved) {
    auto r = Cattlebill({"--window", "TF_OrdemCompraDetalhe", "--script", (kScripts / "EditaOrdem1001.script").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto o = Host({"sql", dados_, "SELECT VALOR_TOTAL, CABECA FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001"},
                  raiz_);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, "VALOR_TOTAL\tCABECA\n234750\t45\n");
    auto i = Host({"sql", dados_,
                   "SELECT QUANTIDADE, PESO_MEDIO, VALOR_ARROBA, SITUACAO FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO "
                   "WHERE ID_ORDEM_COMPRA_GADO = 1001 AND ID_ESPECIE_GADO = 3"},
                  raiz_);
    EXPECT_EQ(i.out, "QUANTIDADE\tPESO_MEDIO\tVALOR_ARROBA\tSITUACAO\n10\t18\t300\tO\n");
}

TEST_F(ScriptOrdensHost, ReceivedOrder1003IsReleasedForBillingFromItsLotTab) {
    auto r = Cattlebill({"--window", "TF_OrdemCompraDetalheFaturamento", "--script",
                         (kScripts / "LiberaLote1003.script").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Deseja liberar a ordem de compra para o faturamento? -> Yes"), std::string::npos) << r.out;
    auto l = Host({"sql", dados_,
                   "SELECT ID_LOTE_ABATE FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 1003 "
                   "AND DATA_LIBERACAO_FAT IS NOT NULL"},
                  raiz_);
    ASSERT_EQ(l.exitCode, 0) << l.err;
    EXPECT_EQ(l.out, "ID_LOTE_ABATE\n2201\n");
    // Nothing else waits for its release: the entry says so and opens nothing.
    auto n = Cattlebill({"--window", "TF_OrdemCompraDetalheFaturamento", "--batch"});
    EXPECT_NE(n.exitCode, 0);
    EXPECT_NE((n.out + n.err).find("Nenhuma ordem de compra recebida aguarda a liberação do lote."), std::string::npos)
        << n.out << n.err;
}

TEST_F(ScriptOrdensHost, ReceivedOrder1003sStatementIsPreviewedAndQueuedForTheSeller) {
    auto r = Cattlebill({"--window", "TF_OrdemCompraDetalheFaturamento", "--script",
                         (kScripts / "AcertoLote1003.script").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Deseja enviar o acerto para o email do Pecuarista? -> Yes"), std::string::npos) << r.out;
    auto n = Host({"sql", dados_,
                   "SELECT N.REMETENTE, N.DESTINATARIO, A.NOME_ARQUIVO FROM ORVEX.NOTIFICACAO N, "
                   "ORVEX.NOTIFICACAO_ANEXO A WHERE N.TABELA = 'ORVEX_PEC.LOTE_ABATE' "
                   "AND A.ID_NOTIFICACAO = N.ID_NOTIFICACAO"},
                  raiz_);
    ASSERT_EQ(n.exitCode, 0) << n.err;
    EXPECT_EQ(n.out, "REMETENTE\tDESTINATARIO\tNOME_ARQUIVO\ncompras@serradourada.com.br\t"
                     "joao.ferreira@fazendasantaluzia.com.br;joaobatista.ferreira@gmail.com\tACERTO_OC1003.PDF\n");
}

TEST_F(ScriptOrdensHost, Order1003FromTheBillingListNamesAPayeeAccountAndSendsItsStatement) {
    auto r = Cattlebill({"Ex_F_Faturamento", "--modal", "--script", (kScripts / "AcertoFaturamento1003.script").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("Deseja enviar o acerto para o email do Pecuarista? -> Yes"), std::string::npos) << r.out;
    // the account, registered with the seller and named on the order
    auto c = Host({"sql", dados_,
                   "SELECT C.ID_ENTIDADE, C.CODIGO_BANCO, C.AGENCIA, C.CONTA, C.ATIVA, C.TIPO_PESSOA_FAVORECIDO "
                   "FROM ORVEX_PEC.ACERTO_CONTA_BANCARIA A, ORVEX_FIN.CONTA_CORRENTE_ENTIDADE C "
                   "WHERE A.ID_ORDEM_COMPRA_GADO = 1003 AND C.ID_CONTA_CORRENTE_ENTIDADE = A.ID_CONTA_CORRENTE_ENTIDADE"},
                  raiz_);
    ASSERT_EQ(c.exitCode, 0) << c.err;
    EXPECT_EQ(c.out, "ID_ENTIDADE\tCODIGO_BANCO\tAGENCIA\tCONTA\tATIVA\tTIPO_PESSOA_FAVORECIDO\n2201\t341\t4321\t99999\t1\tF\n");
    // one e-mail queued for the seller with the statement attached
    auto n = Host({"sql", dados_,
                   "SELECT N.TIPO, N.ENVIADO, N.CODIGO_EMPRESA, N.DESTINATARIO, A.NOME_ARQUIVO, "
                   "CASE WHEN LENGTH(A.ANEXO) > 0 THEN 1 ELSE 0 END COM_PDF FROM ORVEX.NOTIFICACAO N, "
                   "ORVEX.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO"},
                  raiz_);
    ASSERT_EQ(n.exitCode, 0) << n.err;
    EXPECT_EQ(n.out, "TIPO\tENVIADO\tCODIGO_EMPRESA\tDESTINATARIO\tNOME_ARQUIVO\tCOM_PDF\n"
                     "E\t0\t1\tjoao.ferreira@fazendasantaluzia.com.br;joaobatista.ferreira@gmail.com\tACERTO_OC1003.PDF\t1\n");
}

TEST_F(ScriptOrdensHost, ListShowsTheLineOrdersOnThePlanner) {
    // The planner shows the weeks around today: the orders are moved to tomorrow first.
    auto u = Host({"sql", dados_,
                   "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TRUNC(SYSDATE) + 1 "
                   "WHERE ID_ORDEM_COMPRA_GADO IN (1001, 1002, 1003, 2001)"},
                  raiz_);
    ASSERT_EQ(u.exitCode, 0) << u.err;
    auto r = Cattlebill({"--window", "TF_OrdemCompra", "--batch"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // One day, three orders: each in its own column of the day, by number, read as text (the
    // monitoring line without its mark-up).
    for (const char* item : {"[0] Não Solicitado / O.C: Nº 1001", "[1] Não Solicitado / O.C: Nº 1002",
                             "[2] Não Solicitado / O.C: Nº 1003"})
        EXPECT_NE(r.out.find(item), std::string::npos) << item << "\n" << r.out;
    EXPECT_EQ(r.out.find("<P"), std::string::npos) << r.out;
    // Company 2's orders belong to another line.
    EXPECT_EQ(r.out.find("O.C: Nº 2001"), std::string::npos);
}

}  // namespace
