// Field entry of a receivable title: entity checks, commitment checks, the charge species'
// bank and rates, discount and due dates.
#include <gtest/gtest.h>

#include <functional>

#include "finance/receivables/RegrasTituloReceber.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

struct CasoTaxas {
    const char* nome;
    const char* calculo;
    double valor, mora, multa;
    double moraDiaria, multaTitulo;
};

class TaxasDaEspecie : public ::testing::TestWithParam<CasoTaxas> {};

TEST_P(TaxasDaEspecie, InterestAndFineFollowTheSetting) {
    const CasoTaxas& c = GetParam();
    EXPECT_DOUBLE_EQ(receber::MoraDiaria(c.valor, c.mora, c.calculo), c.moraDiaria);
    EXPECT_DOUBLE_EQ(receber::MultaTitulo(c.valor, c.multa, c.calculo), c.multaTitulo);
}

INSTANTIATE_TEST_SUITE_P(Campos, TaxasDaEspecie,
                         ::testing::Values(CasoTaxas{"MethodC", "METODO_C", 1000, 0.5, 2, 0.5, 20},
                                           CasoTaxas{"NoSetting", "", 1000, 0.5, 2, 5, 2},
                                           CasoTaxas{"OtherSetting", "METODO_A", 250, 1, 10, 2.5, 10}),
                         [](const auto& info) { return std::string(info.param.nome); });

class CamposTitulo : public AmbienteReceber {
protected:
    // The detail of a new title, as "Novo" opens it; acao runs in it, then it is left unsaved.
    void NoNovo(std::function<void(Detalhe&)> acao) {
        Lista();
        Abre("S", "N", "N");
        pessoa.OnModal("F_Titulo_Receber_Novo_Detalhe", [this, acao](ui::Form& f) {
            auto& d = dynamic_cast<Detalhe&>(f);
            acao(d);
            d.MainTable->Cancel();
            d.Close();
        });
        ui::Dispatch::Click(*Lista().B_Novo);
        pessoa.Verify();
    }
    static db::Field& F(Detalhe& d, const char* campo) { return d.MainTable->FieldByName(campo); }
    // Runs an exit handler as leaving the field does; false when it refused.
    static bool Sai(Detalhe& d, void (Detalhe::*saida)(ui::Component*), ui::Component* campo) {
        return ui::Dispatch::Run(&d, [&] { (d.*saida)(campo); });
    }
};

struct CasoTaxasNaJanela {
    const char* nome;
    const char* calculoMora;
    const char* calculoMulta;
    double moraDiaria, multa;
};

class TaxasNaJanela : public CamposTitulo, public ::testing::WithParamInterface<CasoTaxasNaJanela> {};

TEST_P(TaxasNaJanela, BankCollectionSpeciesFixesTheBankAndPricesTheValue) {
    const CasoTaxasNaJanela& c = GetParam();
    Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_MORA = ") + c.calculoMora + ", CALCULO_MULTA = " +
        c.calculoMulta);
    NoNovo([&c](Detalhe& d) {
        ASSERT_EQ(d.AdrockDBRadioGroup1->ItemIndex(), 0);
        F(d, "ID_ESPECIE_COBRANCA").SetAsInteger(3301);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit8Exit, d.DBEdit8));
        EXPECT_EQ(F(d, "CODIGO_BANCO").AsInteger(), 341);
        EXPECT_EQ(F(d, "DESCRICAO_ESPECIE_COBRANCA").AsString(), "Cobrança simples Itaú");
        EXPECT_FALSE(d.DBEdit27->Enabled());
        EXPECT_FALSE(d.b_banco->Enabled());
        F(d, "VALOR").SetAsFloat(1000);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit4Exit, d.DBEdit4));
        EXPECT_DOUBLE_EQ(F(d, "MORA_DIARIA").AsFloat(), c.moraDiaria);
        EXPECT_DOUBLE_EQ(F(d, "MULTA").AsFloat(), c.multa);
        EXPECT_TRUE(d.DBEdit6->ReadOnly());
        EXPECT_TRUE(d.DBEdit5->ReadOnly());
    });
}

INSTANTIATE_TEST_SUITE_P(Campos, TaxasNaJanela,
                         ::testing::Values(CasoTaxasNaJanela{"MethodC", "'METODO_C'", "'metodo_c'", 0.5, 20},
                                           CasoTaxasNaJanela{"Empty", "NULL", "NULL", 5, 2}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CamposTitulo, OtherSpeciesLeavesTheBankFreeAndTheRatesToThePerson) {
    NoNovo([](Detalhe& d) {
        F(d, "ID_ESPECIE_COBRANCA").SetAsInteger(3301);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit8Exit, d.DBEdit8));
        F(d, "ID_ESPECIE_COBRANCA").SetAsInteger(3302);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit8Exit, d.DBEdit8));
        EXPECT_TRUE(d.DBEdit27->Enabled());
        EXPECT_TRUE(d.b_banco->Enabled());
        EXPECT_DOUBLE_EQ(d.mora, 0);
        EXPECT_DOUBLE_EQ(d.multa, 0);
        F(d, "VALOR").SetAsFloat(1000);
        F(d, "MORA_DIARIA").SetAsFloat(7);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit4Exit, d.DBEdit4));
        EXPECT_DOUBLE_EQ(F(d, "MORA_DIARIA").AsFloat(), 7);
        EXPECT_FALSE(d.DBEdit6->ReadOnly());
        EXPECT_FALSE(d.DBEdit5->ReadOnly());
    });
}

TEST_F(CamposTitulo, ForecastTitleNeverPricesInterestFromTheValue) {
    NoNovo([](Detalhe& d) {
        F(d, "ID_ESPECIE_COBRANCA").SetAsInteger(3301);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit8Exit, d.DBEdit8));
        d.AdrockDBRadioGroup1->SelectItem(1);
        F(d, "VALOR").SetAsFloat(1000);
        F(d, "MORA_DIARIA").Clear();
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit4Exit, d.DBEdit4));
        EXPECT_TRUE(F(d, "MORA_DIARIA").IsNull());
    });
}

struct CasoEntidade {
    const char* nome;
    const char* campo;
    int codigo;
    const char* mensagem;
};

class EntidadeRecusada : public CamposTitulo, public ::testing::WithParamInterface<CasoEntidade> {};

TEST_P(EntidadeRecusada, InactiveOrUnknownCodeIsRefusedWithTheEntitysText) {
    const CasoEntidade& c = GetParam();
    NoNovo([this, &c](Detalhe& d) {
        ui::DBEdit* campo = d.Find<ui::DBEdit>(c.campo);
        ASSERT_NE(campo, nullptr);
        F(d, campo->DataField().c_str()).SetAsInteger(c.codigo);
        pessoa.ExpectMessage(c.mensagem);
        EXPECT_FALSE(ui::Dispatch::Run(&d, [&] { campo->OnExit(campo); }));
        EXPECT_EQ(F(d, campo->DataField().c_str()).AsInteger(), c.codigo);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Campos, EntidadeRecusada,
    ::testing::Values(
        CasoEntidade{"InactiveClient", "DBEdit2", 3304,
                     "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoEntidade{"UnknownClient", "DBEdit2", 3399,
                     "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoEntidade{"InactiveIssuer", "DBEdit14", 3304,
                     "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoEntidade{"UnknownIssuer", "DBEdit14", 3399,
                     "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoEntidade{"UnknownAgent", "DBEdit16", 3399,
                     "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CamposTitulo, ActiveClientBringsItsNameAndTaxNumber) {
    NoNovo([](Detalhe& d) {
        F(d, "CODIGO_CLIENTE").SetAsInteger(3302);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit2Exit, d.DBEdit2));
        EXPECT_EQ(F(d, "RAZAO_SOCIAL_CLIENTE").AsString(), "Açougue Bom Corte ME");
        EXPECT_EQ(d.Label32->Caption(), "23.456.789/0001-01");
        F(d, "CODIGO_REPRESENTANTE").SetAsInteger(3301);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit16Exit, d.DBEdit16));
        EXPECT_EQ(F(d, "RAZAO_SOCIAL_REPRESENTANTE").AsString(), "Rogério Tavares Representações");
    });
}

struct CasoEmpenho {
    const char* nome;
    int unificado;
    const char* preparo;
    const char* mensagem;  // empty: accepted
};

class EmpenhoDigitado : public CamposTitulo, public ::testing::WithParamInterface<CasoEmpenho> {};

TEST_P(EmpenhoDigitado, CommitmentChecksInOrder) {
    const CasoEmpenho& c = GetParam();
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = " + std::to_string(c.unificado));
    if (*c.preparo) Sql(c.preparo);
    NoNovo([this, &c](Detalhe& d) {
        F(d, "CODIGO_EMPRESA").SetAsInteger(1);
        F(d, "CODIGO_EMPENHO").SetAsInteger(3302);
        if (*c.mensagem) pessoa.ExpectMessage(c.mensagem);
        EXPECT_EQ(Sai(d, &Detalhe::DBEdit3Exit, d.DBEdit3), !*c.mensagem);
        EXPECT_EQ(F(d, "DESCRICAO_EMPENHO").AsString(), "Venda de sucata e couro");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Campos, EmpenhoDigitado,
    ::testing::Values(
        CasoEmpenho{"ActiveCommitment", 0, "", ""},
        CasoEmpenho{"InactiveCommitment", 0, "UPDATE ORVEX_GER.EMPENHO SET ATIVO = 0 WHERE CODIGO_EMPENHO = 3302",
                    "Empenho Desativado!!"},
        CasoEmpenho{"CommitmentNotForFinance", 0,
                    "UPDATE ORVEX_GER.EMPENHO SET TIPO_EMPENHO_FINANCEIRO = 0 WHERE CODIGO_EMPENHO = 3302",
                    "Empenho não ativado para Financeiro!!"},
        CasoEmpenho{"NoAccountOfTheCompany", 2, "", "Conta Contábil Desativada!!"},
        CasoEmpenho{"AccountWithChildren", 2,
                    "INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
                    "CODIGO_CONTA_PAI) SELECT 3391, 1, 3302, 'Sucata', NULL FROM DUAL UNION ALL "
                    "SELECT 3392, 1, 33021, 'Sucata filha', 3391 FROM DUAL",
                    "Não pode haver lançamentos para conta 3302 porque ela não é do Ultimo Nível"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CamposTitulo, ClearingTheDiscountClearsItsDate) {
    NoNovo([](Detalhe& d) {
        F(d, "DESCONTO").SetAsFloat(2);
        F(d, "DATA_DESCONTO").SetAsDateTime(core::Clock::Today() + 5);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit7Exit, d.DBEdit7));
        EXPECT_FALSE(F(d, "DATA_DESCONTO").IsNull());
        F(d, "DESCONTO").Clear();
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit7Exit, d.DBEdit7));
        EXPECT_DOUBLE_EQ(F(d, "DESCONTO").AsFloat(), 0);
        EXPECT_TRUE(F(d, "DATA_DESCONTO").IsNull());
        EXPECT_TRUE(d.DBDateEdit4->ReadOnly());
    });
}

TEST_F(CamposTitulo, OriginalDueDateGivesTheDueDateOfANewTitleOnly) {
    const core::DateTime dia = core::Clock::Today() + 17;
    NoNovo([dia](Detalhe& d) {
        F(d, "DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(dia);
        ASSERT_TRUE(Sai(d, &Detalhe::AdrockDBDateTimeEdit2Exit, d.AdrockDBDateTimeEdit2));
        EXPECT_EQ(F(d, "DATA_VENCIMENTO").AsDateTime(), dia);
        EXPECT_FALSE(d.AdrockDBDateTimeEdit3->Enabled());
    });
    NoDetalhe(3301, [dia](Detalhe& d) {
        const core::Variant antes = F(d, "DATA_VENCIMENTO").Value();
        if (d.MainTable->State() == db::DataSetState::Browse) d.MainTable->Edit();
        F(d, "DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(dia);
        ASSERT_TRUE(Sai(d, &Detalhe::AdrockDBDateTimeEdit2Exit, d.AdrockDBDateTimeEdit2));
        EXPECT_EQ(F(d, "DATA_VENCIMENTO").AsDateTime(), antes.AsDateTime());
    });
}

TEST_F(CamposTitulo, F3OpensTheLookupOfTheFieldOnlyWhileItsButtonIsEnabled) {
    NoNovo([this](Detalhe& d) {
        bool aberta = false;
        pessoa.OnModal("F_PesquisaGlobal", [&aberta](ui::Form& f) {
            aberta = true;
            ui::Dispatch::Key(f, ui::VK_ESCAPE);
        });
        ui::Word f3 = ui::VK_F3;
        d.CampoKeyDown(d.DBEdit2, f3, {});
        EXPECT_TRUE(aberta);
        aberta = false;
        d.b_cliente->SetEnabled(false);
        d.CampoKeyDown(d.DBEdit2, f3, {});
        EXPECT_FALSE(aberta);
    });
}

}  // namespace

namespace {

// Dollar quotations around the issue date of a new dollar title; the value exit takes the
// rate of the issue date (yesterday's when it is 0), the billed rate for a billed title,
// and converts the value at today's rate.
struct CasoCotacao {
    const char* nome;
    double emissao, ontem, hoje;  // dollar quotations three days ago, yesterday and today
    int origem;                   // item of the origin group
    double faturamento;           // the billed rate; 0 for none
    double cambio, cotacaoHoje, convertido;
};

class CotacaoDoValor : public CamposTitulo, public ::testing::WithParamInterface<CasoCotacao> {};

TEST_P(CotacaoDoValor, RatesOfTheNewTitle) {
    const CasoCotacao& c = GetParam();
    const std::pair<int, double> cotacoes[] = {{3, c.emissao}, {1, c.ontem}, {0, c.hoje}};
    for (const auto& [dias, valor] : cotacoes)
        Sql("INSERT INTO ORVEX_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE) - " +
            std::to_string(dias) + ", " + std::to_string(valor) + ")");
    NoNovo([&c](Detalhe& d) {
        d.AdrockDBRadioGroup1->SelectItem(c.origem);
        F(d, "CODIGO_INDICE").SetAsInteger(2);
        F(d, "DATA_EMISSAO").SetAsDateTime(core::Clock::Today() - 3);
        if (c.faturamento != 0) F(d, "VALOR_CAMBIO_FATURAMENTO").SetAsFloat(c.faturamento);
        F(d, "VALOR").SetAsFloat(100);
        ASSERT_TRUE(Sai(d, &Detalhe::DBEdit4Exit, d.DBEdit4));
        EXPECT_NEAR(F(d, "VALOR_CAMBIO").AsFloat(), c.cambio, 1e-9);
        EXPECT_NEAR(F(d, "COTACAO_HOJE").AsFloat(), c.cotacaoHoje, 1e-9);
        EXPECT_NEAR(F(d, "VALOR_CONVERTIDO").AsFloat(), c.convertido, 1e-9);
        EXPECT_NEAR(F(d, "VALOR_ABERTO").AsFloat(), c.convertido, 1e-9);
        EXPECT_DOUBLE_EQ(F(d, "VALOR_TOTAL_CONVERTIDO").AsFloat(), 100);
        EXPECT_EQ(d.Q_Cotacao->FieldByName("COTACAO_HOJE").DisplayFormat(), ",0.00");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Campos, CotacaoDoValor,
    ::testing::Values(CasoCotacao{"IssueDateRate", 5.1, 5.2, 5.3, 0, 0, 5.1, 5.1, 530},
                      CasoCotacao{"ZeroOnIssueTakesYesterday", 0, 5.2, 5.3, 0, 0, 0, 5.2, 530},
                      CasoCotacao{"BilledTitleKeepsItsBilledRate", 5.1, 5.2, 5.3, 2, 4.95, 4.95, 5.1, 530},
                      CasoCotacao{"BilledTitleWithoutRateTakesTheIssueDate", 5.1, 5.2, 5.3, 2, 0, 5.1, 5.1, 530}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
