// Whole generic and Bradesco CNAB 240 runs on the demo server: golden files, the writers'
// item checks and the edge cases that change what is written or recorded.
#include <filesystem>
#include <string>
#include <vector>

#include "bankfiles/remittance/GeraPagamentoEletronicoBradescoCNAB240.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "platform/core/Errors.h"

namespace {

using Escritor = void (*)(TF_Enviar_Pagamento_Banco&, TF_Enviar_Pagamento_Banco_Senha&);

class Cnab240Run : public AmbienteRemessa {
protected:
    // The lines of the only file written.
    std::vector<std::string> LinhasDoArquivo() {
        const auto arquivos = Arquivos();
        if (arquivos.size() != 1u) {
            ADD_FAILURE() << arquivos.size() << " arquivos";
            return {};
        }
        return Linhas(arquivos[0]);
    }
    // Runs a writer that must stop with the cancel message and write nothing.
    void RodaCancelada(int run, Escritor escritor) {
        ASSERT_TRUE(Abre(run));
        pessoa.ExpectMessage("Envio do arquivo cancelado !");
        EXPECT_THROW(escritor(*janela, *senha), core::Abort);
        EXPECT_TRUE(Arquivos().empty());
        EXPECT_EQ(Situacao(run), "A");
    }
};

struct CasoGolden {
    const char* nome;
    int run;
    Escritor escritor;
    const char* golden;
    double registros;  // records of the file
    double controle;   // headers and trailers
};

class Cnab240Golden : public Cnab240Run, public ::testing::WithParamInterface<CasoGolden> {};

TEST_P(Cnab240Golden, WritesTheGoldenFileAndMarksTheRunSent) {
    const auto& caso = GetParam();
    ASSERT_TRUE(Abre(caso.run));
    const std::string caminho = Pasta() + "PG171200.REM";
    pessoa.ExpectMessage("Arquivo " + caminho + " gerado !");
    caso.escritor(*janela, *senha);

    const auto arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 1u);
    ConfereGolden(arquivos[0], caso.golden);
    for (const auto& linha : Linhas(arquivos[0])) EXPECT_EQ(core::text::Length(linha), 240u) << linha;
    EXPECT_EQ(ErroRemessa, 0);
    EXPECT_EQ(Situacao(caso.run), "E");
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                    std::to_string(caso.run))
                  .AsString(),
              "PG171200");
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosArquivo, caso.registros);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosEsperados, caso.controle);
    EXPECT_DOUBLE_EQ(QtdeDetalhesRemessa, caso.registros - caso.controle);
}

INSTANTIATE_TEST_SUITE_P(
    Cnab240, Cnab240Golden,
    ::testing::Values(
        // 8 lots: 01 A B, 11 O W, 16 N, 17 N, 18 N, 31 J J-52, 41 A B (a transfer), 41 A B
        CasoGolden{"Generico", kRunCnab240, GeraPagamentoEletronicoCNAB240, "cnab240.rem", 31, 18},
        // 8 lots: 01 A B, 03 A B, 11 O W, 17 N, 31 J J-52, 41 A B, 43 A B, 45 A B J J-52
        CasoGolden{"Bradesco", kRunBradescoCnab240, GeraPagamentoEletronicoBradescoCNAB240, "bradescocnab240.rem", 35,
                   18}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Cnab240Run, APaymentWithoutItemsWritesOnlyTheFileTrailer) {
    Sql("DELETE FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 11");
    Sql("DELETE FROM ORVEX_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = 11");
    ASSERT_TRUE(Abre(kRunCnab240));
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoCNAB240(*janela, *senha);
    const auto linhas = LinhasDoArquivo();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0], "75699999         000000000001000000" + std::string(205, ' '));
}

TEST_F(Cnab240Run, BradescoIgnoresTheLayoutVersionAndDensityOfItsBankRow) {
    Sql("UPDATE ORVEX_FIN.BANCO SET VERSAO_LEIAUTE_ARQUIVO_PAGFOR = NULL, DENSIDADE_GRAVACAO_PAGFOR = NULL "
        "WHERE CODIGO_BANCO = 237");
    ASSERT_TRUE(Abre(kRunBradescoCnab240));
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoBradescoCNAB240(*janela, *senha);
    const auto linhas = LinhasDoArquivo();
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas[0].substr(163, 8), "08901600");
    EXPECT_EQ(Situacao(kRunBradescoCnab240), "E");
}

// The QR code does not fit its field: an inconsistency of its item, named in the log, and
// no file; the record is never written longer than its layout.
TEST_F(Cnab240Run, AQrCodeLongerThanItsFieldIsAnInconsistencyAndLeavesTheRunUnsent) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '47', PIX_QRCODE = '" +
        std::string(36, 'Q') + "' WHERE SEQUENCIAL_MODALIDADE = 1037");
    ASSERT_TRUE(Abre(kRunBradescoCnab240));
    pessoa.ExpectMessage("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoBradescoCNAB240(*janela, *senha), core::Abort);
    pessoa.Verify();
    EXPECT_EQ(ErroRemessa, 1);
    EXPECT_EQ(relatoriosMostrados, 1);
    const auto log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "Valor maior que o campo das posições 33 a 62 (30 caracteres): \"" + std::string(36, 'Q') + "\"");
    EXPECT_EQ(Valor("SELECT SEQUENCIAL_TITULO_PAGAR FROM ORVEX_FIN.LOG_REMESSA_PAGFOR").AsInteger(), 1037);
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Situacao(kRunBradescoCnab240), "A");
}

struct CasoChecagem {
    const char* nome;
    int run;
    Escritor escritor;
    std::vector<std::string> sql;
    std::vector<std::string> log;  // sorted
};

class Cnab240Checagem : public Cnab240Run, public ::testing::WithParamInterface<CasoChecagem> {};

TEST_P(Cnab240Checagem, LogsTheProblemAndCancels) {
    for (const auto& sql : GetParam().sql) Sql(sql);
    RodaCancelada(GetParam().run, GetParam().escritor);
    EXPECT_EQ(Log(), GetParam().log);
    EXPECT_EQ(relatoriosMostrados, 1);
}

const std::string kModalidade = "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET ";
const std::string kContaCompleta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
const std::string kCodigoBarras = "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";

INSTANTIATE_TEST_SUITE_P(
    Cnab240, Cnab240Checagem,
    ::testing::Values(
        CasoChecagem{"GenericCreditWithoutAccountDigit", kRunCnab240, GeraPagamentoEletronicoCNAB240,
                     {kModalidade + "DIGITO_CONTA_FORNECEDOR = ' ' WHERE SEQUENCIAL_MODALIDADE = 1038"},
                     {kContaCompleta}},
        CasoChecagem{"GenericSlipWithShortFreeFieldAndNoFactor", kRunCnab240, GeraPagamentoEletronicoCNAB240,
                     {kModalidade + "CAMPO_LIVRE = '1234', FATOR_VENCIMENTO = NULL WHERE SEQUENCIAL_MODALIDADE = 1040"},
                     {kCodigoBarras,
                      "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        // a Bradesco slip is read by its own number, which is long enough here
        CasoChecagem{"GenericBradescoSlipWithoutWallet", kRunCnab240, GeraPagamentoEletronicoCNAB240,
                     {kModalidade + "CODIGO_BANCO_FORNECEDOR = 237, CARTEIRA = NULL, CAMPO_LIVRE = NULL WHERE SEQUENCIAL_MODALIDADE = 1040"},
                     {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        CasoChecagem{"GenericTitleNumberNotANumber", kRunCnab240, GeraPagamentoEletronicoCNAB240,
                     {"UPDATE ORVEX_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'NF-12/A' WHERE SEQUENCIAL_TITULO_PAGAR = 1038"},
                     {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"}},
        CasoChecagem{"GenericModalityWithoutRecords", kRunCnab240, GeraPagamentoEletronicoCNAB240,
                     {kModalidade + "MODALIDADE_PAGAMENTO = '02' WHERE SEQUENCIAL_MODALIDADE = 1039"},
                     {"Modalidade de pagamento 02 não é aceita pelo leiaute CNAB 240!"}},
        CasoChecagem{"GenericDarfSimplesWithoutRevenue", kRunCnab240, GeraPagamentoEletronicoCNAB240,
                     {kModalidade + "VALOR_RECEITA_BRUTA_ACUMULADA = NULL WHERE SEQUENCIAL_MODALIDADE = 1206"},
                     {"DARF Simples sem receita bruta acumulada: informe-a para calcular o percentual!"}},
        // one row per item of the run: 7 titles and a transfer
        CasoChecagem{"GenericBankWithoutLayoutDensity", kRunCnab240, GeraPagamentoEletronicoCNAB240,
                     {"UPDATE ORVEX_FIN.BANCO SET DENSIDADE_GRAVACAO_PAGFOR = NULL WHERE CODIGO_BANCO = 756"},
                     std::vector<std::string>(8, "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não "
                                                 "estão preenchidos corretamente no Cadastro do Banco 756")},
        CasoChecagem{"BradescoDocWithoutAccountDigit", kRunBradescoCnab240, GeraPagamentoEletronicoBradescoCNAB240,
                     {kModalidade + "DIGITO_CONTA_FORNECEDOR = NULL WHERE SEQUENCIAL_MODALIDADE = 1202"},
                     {"Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"}},
        CasoChecagem{"BradescoOwnSlipWithoutAccountAndNumber", kRunBradescoCnab240,
                     GeraPagamentoEletronicoBradescoCNAB240,
                     {kModalidade + "CODIGO_BANCO_FORNECEDOR = 237, NOSSO_NUMERO = NULL WHERE SEQUENCIAL_MODALIDADE = 1035"},
                     {kCodigoBarras,
                      "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!",
                      kContaCompleta}},
        CasoChecagem{"BradescoSavingsCreditIsRefused", kRunBradescoCnab240, GeraPagamentoEletronicoBradescoCNAB240,
                     {kModalidade + "MODALIDADE_PAGAMENTO = '05' WHERE SEQUENCIAL_MODALIDADE = 1033"},
                     {"Modalidade de pagamento 05 não é aceita pelo Bradesco!"}},
        CasoChecagem{"BradescoBlankModality", kRunBradescoCnab240, GeraPagamentoEletronicoBradescoCNAB240,
                     {kModalidade + "MODALIDADE_PAGAMENTO = ' ' WHERE SEQUENCIAL_MODALIDADE = 1202"},
                     {"Modalidade de pagamento inválida ou não preenchida!"}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// The generic run grown to 175 items (each round one more copy of its titles, modalities and
// items under keys 10000 higher): every lot of hundreds of items, the counts and totals of the
// whole run and of each lot, written byte for byte as before.
TEST_F(Cnab240Run, AGrownRunWritesItsManyItemsLotByLot) {
    const std::string run = std::to_string(kRunCnab240);
    // the scratch tables are the schema owner's
    const auto dono = host.Connect(server::kOwnerUser);
    auto Sql = [&](const std::string& sql) { dono->Execute(sql); };
    Sql("CREATE TABLE ORVEX_FIN.CRESCE_ITEM AS SELECT * FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
        "SEQUENCIAL_PAGAMENTO = " + run);
    Sql("CREATE TABLE ORVEX_FIN.CRESCE_TITULO AS SELECT * FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN "
        "(SELECT SEQUENCIAL_TITULO_PAGAR FROM ORVEX_FIN.CRESCE_ITEM)");
    Sql("CREATE TABLE ORVEX_FIN.CRESCE_MODALIDADE AS SELECT * FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE WHERE "
        "SEQUENCIAL_MODALIDADE IN (SELECT SEQUENCIAL_MODALIDADE FROM ORVEX_FIN.CRESCE_ITEM)");
    for (int rodada = 0; rodada < 24; ++rodada) {
        Sql("UPDATE ORVEX_FIN.CRESCE_TITULO SET SEQUENCIAL_TITULO_PAGAR = SEQUENCIAL_TITULO_PAGAR + 10000, "
            "NUMERO_TITULO = TO_CHAR(SEQUENCIAL_TITULO_PAGAR + 10000)");
        Sql("UPDATE ORVEX_FIN.CRESCE_MODALIDADE SET SEQUENCIAL_MODALIDADE = SEQUENCIAL_MODALIDADE + 10000, "
            "SEQUENCIAL_TITULO_PAGAR = SEQUENCIAL_TITULO_PAGAR + 10000, "
            "ID_TITULO_PAGAR_MODALIDADE = ID_TITULO_PAGAR_MODALIDADE + 10000");
        Sql("UPDATE ORVEX_FIN.CRESCE_ITEM SET SEQUENCIAL_ITEM_PAGAMENTO = SEQUENCIAL_ITEM_PAGAMENTO + 10000, "
            "SEQUENCIAL_TITULO_PAGAR = SEQUENCIAL_TITULO_PAGAR + 10000, "
            "SEQUENCIAL_MODALIDADE = SEQUENCIAL_MODALIDADE + 10000, "
            "ID_TITULO_PAGAR_MODALIDADE = ID_TITULO_PAGAR_MODALIDADE + 10000");
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR SELECT * FROM ORVEX_FIN.CRESCE_TITULO");
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR_MODALIDADE SELECT * FROM ORVEX_FIN.CRESCE_MODALIDADE");
        Sql("INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO SELECT * FROM ORVEX_FIN.CRESCE_ITEM");
    }
    for (const char* t : {"CRESCE_ITEM", "CRESCE_TITULO", "CRESCE_MODALIDADE"}) Sql(std::string("DROP TABLE ORVEX_FIN.") + t);
    Sql("COMMIT");
    ASSERT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " + run)
                  .AsInteger(),
              175);

    ASSERT_TRUE(Abre(kRunCnab240));
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoCNAB240(*janela, *senha);
    const auto arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 1u);
    ConfereGolden(arquivos[0], "cnab240-grande.rem");
    EXPECT_EQ(ErroRemessa, 0);
    EXPECT_EQ(Situacao(kRunCnab240), "E");
}

}  // namespace
