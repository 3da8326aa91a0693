// Bank, account and accounting-account checks of a receivable title.
#include <gtest/gtest.h>

#include <functional>

#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

class ContaCorrente : public AmbienteReceber {
protected:
    // Open title of company 1 collected by Itaú (341) on the account 103.
    static constexpr double kTitulo = 3301;

    static void Conta(Detalhe& d, const char* banco, const char* chave, const char* numero) {
        db::Query& t = *d.MainTable;
        t.FieldByName("CODIGO_BANCO").SetAsString(banco);
        if (*chave) t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsString(chave);
        else t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Clear();
        if (*numero) t.FieldByName("NUMERO_CONTA").SetAsString(numero);
        else t.FieldByName("NUMERO_CONTA").Clear();
    }
    static std::string Texto(Detalhe& d, const char* campo) { return d.MainTable->FieldByName(campo).AsString(); }
};

struct CasoRecusa {
    const char* nome;
    const char* preparo;  // SQL run before opening the title
    const char* banco;
    const char* chave;
    const char* numero;
    const char* mensagem;
};

class RecusasDeConta : public ContaCorrente, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasDeConta, PostIsRefusedAndTheAccountKeyCleared) {
    const CasoRecusa& c = GetParam();
    Sql(c.preparo);
    NoDetalhe(kTitulo, [this, &c](Detalhe& d) {
        Conta(d, c.banco, c.chave, c.numero);
        pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Click(*d.B_Grava);
        EXPECT_TRUE(d.MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
        EXPECT_TRUE(d.PesquisarConta);
        EXPECT_EQ(d.MainTable->State(), db::DataSetState::Edit);
    });
    EXPECT_EQ(Coluna(kTitulo, "SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 103);
}

INSTANTIATE_TEST_SUITE_P(
    ContaCorrente, RecusasDeConta,
    ::testing::Values(
        CasoRecusa{"AccountOfAnotherBank", "UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_EMPRESA_LOCAL = 0", "341", "104", "045444",
                   "Conta corrente inválida ou não pertence ao banco informado!"},
        CasoRecusa{"UnknownAccount", "UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_EMPRESA_LOCAL = 0", "341", "9999", "045444",
                   "Conta corrente inválida ou não pertence ao banco informado!"},
        CasoRecusa{"AccountOfAnotherCompany", "UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_EMPRESA_LOCAL = 1", "341", "3303", "77001",
                   "A Conta Corrente informada pertence a outra empresa. Por favor verifique!"},
        CasoRecusa{"ClosedAccountWithACorrespondent", "UPDATE ORVEX_FIN.TITULO_RECEBER SET BANCO_CORRESPONDENTE = 748 WHERE SEQUENCIAL_TITULO_RECEBER = 3301",
                   "341", "3304", "", "Número da conta inválido! Verifique!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ContaCorrente, CorrespondentAccountTakesThePlaceOfTheTypedOne) {
    NoDetalhe(kTitulo, [this](Detalhe& d) {
        Conta(d, "748", "3301", "33010");
        ui::Dispatch::Click(*d.B_Grava);
    });
    auto rs = Sql("SELECT CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, BANCO_CORRESPONDENTE, SEQ_CONTA_CORRESPONDENTE "
                  "FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 341);
    EXPECT_EQ(rs.rows[0][1].AsInteger(), 103);
    EXPECT_EQ(rs.rows[0][2].AsInteger(), 748);
    EXPECT_EQ(rs.rows[0][3].AsInteger(), 3301);
    NoDetalhe(kTitulo, [](Detalhe& d) {
        EXPECT_TRUE(d.Panel8->Visible());
        EXPECT_EQ(Texto(d, "NUMERO_CONTA"), "045333");
        EXPECT_EQ(Texto(d, "NUMERO_CONTA_CORRES"), "33010");
        EXPECT_EQ(Texto(d, "NOME_CONTA_CORRES"), "COBRANCA SICREDI");
        EXPECT_EQ(Texto(d, "NOME_BANCO_CORRESPONDENTE"), "BANCO COOPERATIVO SICREDI S.A.");
    });
}

TEST_F(ContaCorrente, CorrespondentNamesAreThoseOfTheAccountKeysNotOfTheirNumbers) {
    // Another account shares the Itaú account's number at a third bank.
    Sql("INSERT INTO ORVEX_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, CODIGO_EMPRESA, "
        "NOME_CONTA) VALUES (3390, 1, '045333', 1, 'HOMONIMA')");
    Sql("INSERT INTO ORVEX_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, CODIGO_EMPRESA, "
        "NOME_CONTA) VALUES (3389, 1, '33010', 1, 'HOMONIMA SICREDI')");
    NoDetalhe(kTitulo, [](Detalhe& d) {
        Conta(d, "748", "3301", "33010");
        ASSERT_TRUE(ui::Dispatch::Run(&d, [&d] { d.ValidaContaCorrente(); }));
        EXPECT_EQ(Texto(d, "NOME_CONTA_CORRENTE"), "PAGAMENTOS ITAU");
        EXPECT_EQ(Texto(d, "NOME_CONTA_CORRES"), "COBRANCA SICREDI");
    });
}

TEST_F(ContaCorrente, SettledTitleIsNeverRefused) {
    NoDetalhe(3303, [](Detalhe& d) {
        Conta(d, "341", "104", "045444");
        EXPECT_TRUE(ui::Dispatch::Run(&d, [&d] { d.ValidaContaCorrente(); }));
        EXPECT_DOUBLE_EQ(d.old_conta, 104);
        EXPECT_DOUBLE_EQ(d.old_banco, 341);
    });
}

TEST_F(ContaCorrente, EmptyAccountNumberClearsAccountAndCorrespondent) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET BANCO_CORRESPONDENTE = 748, SEQ_CONTA_CORRESPONDENTE = 3301 "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    NoDetalhe(kTitulo, [this](Detalhe& d) {
        Conta(d, "341", "103", "");
        ui::Dispatch::Click(*d.B_Grava);
    });
    auto rs = Sql("SELECT NVL(SEQUENCIAL_CONTA_CORRENTE, -1), NVL(BANCO_CORRESPONDENTE, -1), "
                  "NVL(SEQ_CONTA_CORRESPONDENTE, -1) FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    EXPECT_EQ(rs.rows[0][0].AsInteger(), -1);
    EXPECT_EQ(rs.rows[0][1].AsInteger(), -1);
    EXPECT_EQ(rs.rows[0][2].AsInteger(), -1);
}

struct CasoNumero {
    const char* nome;
    const char* numero;
    const char* chave;  // empty: no account
};

class NumeroDigitado : public ContaCorrente, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroDigitado, IsResolvedAtTheTitlesBankOnly) {
    const CasoNumero& c = GetParam();
    NoDetalhe(kTitulo, [&c](Detalhe& d) {
        d.MainTable->FieldByName("NUMERO_CONTA").SetAsString(c.numero);
        d.PesquisarConta = true;
        ASSERT_TRUE(ui::Dispatch::Run(&d, [&d] { d.DBEdit17Exit(d.DBEdit17); }));
        EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsString(), c.chave);
    });
}

INSTANTIATE_TEST_SUITE_P(ContaCorrente, NumeroDigitado,
                         ::testing::Values(CasoNumero{"OfTheBank", "045333", "103"},
                                           CasoNumero{"OfAnotherBankOnly", "33010", ""},
                                           CasoNumero{"Unknown", "000000", ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ContaCorrente, NumberSharedByTwoAccountsOpensTheLookupAndCancellingEmptiesIt) {
    NoDetalhe(kTitulo, [this](Detalhe& d) {
        d.MainTable->FieldByName("NUMERO_CONTA").SetAsString("77001");
        d.PesquisarConta = true;
        pessoa.ExpectMessage(
            "Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a "
            "seguir!");
        pessoa.OnModal("F_PesquisaGlobal", [](ui::Form& f) { ui::Dispatch::Key(f, ui::VK_ESCAPE); });
        ui::Dispatch::Run(&d, [&d] { d.DBEdit17Exit(d.DBEdit17); });
        EXPECT_TRUE(d.MainTable->FieldByName("NUMERO_CONTA").IsNull());
        EXPECT_TRUE(d.MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    });
}

TEST_F(ContaCorrente, NewBankBringsItsDefaultAccountOnlyWhenItChanged) {
    Sql("UPDATE ORVEX_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 3302 WHERE CODIGO_BANCO = 341");
    NoDetalhe(kTitulo, [](Detalhe& d) {
        ui::Dispatch::Run(&d, [&d] { d.DBEdit27Enter(d.DBEdit27); });
        ui::Dispatch::Run(&d, [&d] { d.DBEdit27Exit(d.DBEdit27); });
        EXPECT_EQ(Texto(d, "SEQUENCIAL_CONTA_CORRENTE"), "103");
        d.MainTable->FieldByName("CODIGO_BANCO").SetAsInteger(748);
        ui::Dispatch::Run(&d, [&d] { d.DBEdit27Enter(d.DBEdit27); });
        d.MainTable->FieldByName("CODIGO_BANCO").SetAsInteger(341);
        ui::Dispatch::Run(&d, [&d] { d.DBEdit27Exit(d.DBEdit27); });
        EXPECT_EQ(Texto(d, "SEQUENCIAL_CONTA_CORRENTE"), "3302");
        EXPECT_EQ(Texto(d, "NUMERO_CONTA"), "77001");
        EXPECT_EQ(Texto(d, "NOME_BANCO"), "BANCO ITAU S.A.");
    });
}

struct CasoContabil {
    const char* nome;
    int centroCusto;
    int objetos;  // cost objects of the account (0 with centroCusto -1: no account at all)
    const char* objeto;
    bool editavel;
};

class ContaContabil : public ContaCorrente, public ::testing::WithParamInterface<CasoContabil> {};

TEST_P(ContaContabil, CostObjectFollowsTheAccount) {
    const CasoContabil& c = GetParam();
    Sql("INSERT INTO ORVEX_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (3391, 'Desossa', 1)");
    Sql("INSERT INTO ORVEX_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (3392, 'Câmaras', 1)");
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_OBJETO_CUSTO = 3392 WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    if (c.centroCusto >= 0)
        Sql("INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
            "POSSUI_CENTRO_CUSTO) VALUES (3391, 1, 3301, 'Receita de vendas', " + std::to_string(c.centroCusto) + ")");
    for (int i = 0; i < c.objetos; ++i)
        Sql("INSERT INTO ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (3391, " +
            std::to_string(3391 + i) + ")");
    NoDetalhe(kTitulo, [&c](Detalhe& d) {
        ASSERT_TRUE(ui::Dispatch::Run(&d, [&d] { d.verifica_conta_contabil(3301); }));
        EXPECT_EQ(Texto(d, "CODIGO_OBJETO_CUSTO"), c.objeto);
        EXPECT_EQ(d.b_objeto_custo->Enabled(), c.editavel);
        EXPECT_EQ(d.DBEdit15->ReadOnly(), !c.editavel);
    });
}

INSTANTIATE_TEST_SUITE_P(ContaCorrente, ContaContabil,
                         ::testing::Values(CasoContabil{"NotAnAccountOfTheCompany", -1, 0, "", false},
                                           CasoContabil{"WithoutCostCentre", 0, 0, "", false},
                                           CasoContabil{"SingleCostObject", 1, 1, "3391", false},
                                           CasoContabil{"SeveralCostObjects", 1, 2, "3392", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
