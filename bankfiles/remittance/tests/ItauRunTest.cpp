// Whole Itaú runs on the demo server: the written file, the item checks and the run's state.
#include <filesystem>
#include <string>
#include <vector>

#include "bankfiles/remittance/GeraPagamentoEletronicoItau.h"
#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "platform/core/Errors.h"

namespace itau_run_test {

class ItauRun : public AmbienteRemessa {
protected:
    // The demo run with a service type on each item, so that it forms lots.
    void ComTipoDeServico() {
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = 20 WHERE SEQUENCIAL_MODALIDADE IN (1008, 1009, 1010)");
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = 22 WHERE SEQUENCIAL_MODALIDADE = 1011");
        // an account at the bank itself takes five digits
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET CONTA_CORRENTE_FORNECEDOR = '12345' WHERE SEQUENCIAL_MODALIDADE = 1008");
    }

    std::string Situacao() { return AmbienteRemessa::Situacao(kRunItau); }

    // Runs the writer and expects it to stop with the cancel message.
    void RodaCancelada() {
        ASSERT_TRUE(Abre(kRunItau));
        pessoa.ExpectMessage("Envio do arquivo cancelado !");
        EXPECT_THROW(GeraPagamentoEletronicoItau(*janela, *senha), core::Abort);
        EXPECT_EQ(relatoriosMostrados, 1);
        EXPECT_TRUE(Arquivos().empty());
        EXPECT_EQ(Situacao(), "A");
    }
};

TEST_F(ItauRun, WritesTheGoldenFileAndMarksTheRunSent) {
    ComTipoDeServico();
    ASSERT_TRUE(Abre(kRunItau));
    const std::string caminho = Pasta() + "PG171200.REM";
    pessoa.ExpectMessage("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoItau(*janela, *senha);

    const auto arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 1u);
    ConfereGolden(arquivos[0], "itau.rem");
    for (const auto& linha : Linhas(arquivos[0])) EXPECT_EQ(core::text::Length(linha), 240u) << linha;

    EXPECT_EQ(ErroRemessa, 0);
    EXPECT_EQ(Situacao(), "E");
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 3").AsString(),
              "PG171200");
    // file header, 4 lots of header and trailer, file trailer; A B, N B, J J-52 B, A B
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosControle, 10);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistros, 19);
    EXPECT_DOUBLE_EQ(QtdeDetalhes, 9);
    EXPECT_DOUBLE_EQ(senha->ValorGerado, senha->ValorTotalRemessa);
}

TEST_F(ItauRun, ASlipRebateRaisesTheSlipValueAndLotSumButNotTheWrittenTotal) {
    ComTipoDeServico();
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET ABATIMENTO = 10 WHERE SEQUENCIAL_TITULO_PAGAR = 1010");
    ASSERT_TRUE(Abre(kRunItau));
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoItau(*janela, *senha);
    const auto arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 1u);
    const auto linhas = Linhas(arquivos[0]);
    size_t j = 0;
    while (j < linhas.size() && linhas[j].substr(13, 1) != "J") ++j;
    ASSERT_LT(j + 3, linhas.size());
    EXPECT_EQ(linhas[j].substr(99, 45), "000000000099000" "000000000001000" "000000000000000");
    EXPECT_EQ(linhas[j].substr(152, 15), "000000000099000");
    // J, J-52, B, then the lot trailer
    EXPECT_EQ(linhas[j + 3].substr(7, 1), "5");
    EXPECT_EQ(linhas[j + 3].substr(23, 18), "000000000000099000");
    EXPECT_DOUBLE_EQ(senha->ValorGerado, senha->ValorTotalRemessa);
    EXPECT_EQ(Situacao(), "E");
}

TEST_F(ItauRun, ASecondRunOnTheSameWindowStartsItsCountersAtZero) {
    ComTipoDeServico();
    ASSERT_TRUE(Abre(kRunItau));
    senha->QtdeRegistros = 99;
    senha->QtdeRegistrosControle = 7;
    senha->ValorGerado = 1e6;
    QtdeDetalhes = 50;
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoItau(*janela, *senha);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistros, 19);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosControle, 10);
    EXPECT_DOUBLE_EQ(QtdeDetalhes, 9);
    EXPECT_EQ(Situacao(), "E");
}

TEST_F(ItauRun, ItemsWithoutServiceTypeCancelTheRun) {
    ComTipoDeServico();
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_MODALIDADE IN (1008, 1010)");
    RodaCancelada();
    const auto log = Log();
    ASSERT_EQ(log.size(), 2u);
    for (const auto& m : log) EXPECT_EQ(m, "\"Tipo de Serviço\" inválido ou não preenchido!");
}

struct CasoChecagem {
    const char* nome;
    const char* sql;
    std::vector<std::string> log;
};

class ItauChecagem : public ItauRun, public ::testing::WithParamInterface<CasoChecagem> {};

TEST_P(ItauChecagem, LogsTheProblemAndCancels) {
    ComTipoDeServico();
    Sql(GetParam().sql);
    RodaCancelada();
    EXPECT_EQ(Log(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Itau, ItauChecagem,
    ::testing::Values(
        CasoChecagem{"BillWithoutTypeableLine",
                     "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '13', "
                     "LINHA_DIGITAVEL_BOLETO = '  ' WHERE SEQUENCIAL_MODALIDADE = 1008",
                     {"\"Pagamento\" obriga que seja informado a linha digitável do boleto!"}},
        // logged by the bank's check and again by the frame's
        CasoChecagem{"BlankModality",
                     "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = ' ' WHERE SEQUENCIAL_MODALIDADE = 1008",
                     {"Modalidade de pagamento inválida ou não preenchida!",
                      "Modalidade/Lançamento de pagamento inválida ou não preenchida!"}},
        CasoChecagem{"ModalityTheBankDoesNotTake",
                     "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '99' WHERE SEQUENCIAL_MODALIDADE = 1008",
                     {"Modalidade de pagamento 99 não é aceita pelo Itaú!"}},
        CasoChecagem{"DarfSimplesWithoutGrossRevenue",
                     "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '18' WHERE SEQUENCIAL_MODALIDADE = 1011",
                     {"DARF Simples sem receita bruta acumulada: informe-a para calcular o percentual!"}}),
    [](const ::testing::TestParamInfo<CasoChecagem>& info) { return std::string(info.param.nome); });

TEST_F(ItauRun, AnEarlierRunsProblemsDoNotCancelThisOne) {
    ComTipoDeServico();
    Sql("INSERT INTO ORVEX_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) VALUES (1, 1, 'old')");
    ASSERT_TRUE(Abre(kRunItau));
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoItau(*janela, *senha);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Situacao(), "E");
}

TEST_F(ItauRun, ARunWithoutLotsGetsOnlyTheFileTrailerAndIsRejected) {
    Sql("DELETE ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 3");
    ASSERT_TRUE(Abre(kRunItau));
    pessoa.ExpectMessage("Problemas com o Header do arquivo, tente gerá-lo novamente!");
    GeraPagamentoEletronicoItau(*janela, *senha);
    EXPECT_TRUE(Arquivos().empty());  // the refused file is removed
    const auto linhas = pessoa.arquivoVisto;
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].substr(0, 29), "34199999         000000000001");
    EXPECT_EQ(ErroRemessa, 1);
    EXPECT_EQ(Situacao(), "A");
}

}  // namespace
