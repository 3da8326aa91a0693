// The slip window of billed invoices on a romaneio of two invoices with Itaú titles: what the
// slip engine gets per title, own numbers and their range, the refusals, and the dot-matrix
// print without a print entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fakes/AutomacaoFake.h"
#include "finance/slips/emissao/CobreBemX.h"
#include "finance/slips/gbCobranca.h"
#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/NotaFaturadaBoletos.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace boletos_nota_faturada_test {

using Janela = faturadas::TF_Nota_Faturada_Detalhe_Impressao;

// What the engine got of one title.
struct Impresso {
    std::string banco, carteira, nossoNumero, documento, local, sacado, cpfCnpj;
    TEspecieDocumento especie;
    double valor;
    std::vector<std::string> instrucoes;
};

class BoletosNotaFaturada : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        // Romaneio 7450 of company 1: invoices 451 and 452, one Itaú title each, collected
        // through account 103, of 300,00 and 300,01.
        Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR' WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE ORVEX_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 1 WHERE CODIGO_EMPRESA = 1");
        Sql("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (7450, 1)");
        for (int n : {7451, 7452}) {
            const std::string k = std::to_string(n);
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                " SEQUENCIAL_ROMANEIO, SITUACAO, DATA_EMISSAO, VALOR_TOTAL) VALUES (" +
                k + ", " + std::to_string(n - 7000) + ", 1, 3301, 7450, 'G', TRUNC(SYSDATE), " +
                (n == 7451 ? "300" : "300.01") + ")");
            Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA,"
                " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,"
                " MULTA, MORA_DIARIA, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, SITUACAO)"
                " VALUES (" + k + ", '" + std::to_string(n - 7000) + "-1', 1, 1, 3301, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30,"
                " TRUNC(SYSDATE) + 30, " + (n == 7451 ? "300" : "300.01") + ", 2, 0.5, 3301, 341, 103, 'G')");
            Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                " VALUES (" + k + ", " + k + ")");
        }
        Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 40, NOSSO_NUMERO_FIM = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 103");
    }

    // The window as the billed-invoice list opens it; acoes run while it is shown, after the
    // prompts esperas queues.
    void Abre(const std::function<void(Janela&)>& acoes, const std::function<void()>& esperas = [] {}) {
        pessoa.OnModal("TF_Nota_Faturada_Detalhe_Impressao", [&](ui::Form& f) {
            auto& j = dynamic_cast<Janela&>(f);
            j.ImprimeTitulo = [&](TgbTitulo& t) {
                Impresso i{t.Cedente.ContaBancaria.Banco.Codigo(), t.Carteira, t.NossoNumero, t.NumeroDocumento,
                           t.LocalPagamento, t.Sacado.Nome, t.Sacado.NumeroCPFCGC, t.EspecieDocumento,
                           static_cast<double>(t.ValorDocumento), {}};
                for (int k = 0; k < t.Instrucoes.Count(); ++k) i.instrucoes.push_back(t.Instrucoes[k]);
                impressos.push_back(i);
            };
            acoes(j);
            f.Close();
        });
        esperas();
        ImprimeBoletosRomaneio(nullptr, 1, 7450, false);
    }
    void Laser(const std::function<void()>& esperas = [] {}) {
        Abre([](Janela& j) { ui::Dispatch::Click(*j.B_ImpressaoLaser); }, esperas);
    }
    std::string NossoNumero(int titulo) {
        return Valor("SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                     std::to_string(titulo))
            .AsString();
    }

    std::vector<Impresso> impressos;
};

TEST_F(BoletosNotaFaturada, ShowingSelectsEveryInvoiceAndOffersTheLaserPrintOnly) {
    Abre([](Janela& j) {
        EXPECT_EQ(j.DBGrid1->SelectedRows().Count(), 2);
        EXPECT_TRUE(j.B_ImpressaoLaser->Visible());
        EXPECT_FALSE(j.b_imprime->Enabled());
        EXPECT_EQ(j.CurrencyEdit1->Value(), 341);
        EXPECT_FALSE(j.boleto_1->Enabled());
        EXPECT_EQ(j.Q_Nota->FieldByName("SITUACAO_TITULO").AsString(), "Gerado");
    });
}

TEST_F(BoletosNotaFaturada, TheWindowLaysOutWithoutFaults) {
    std::vector<std::string> faltas{"not shown"};
    Abre([&](Janela& j) {
        ui::LayOut(j);
        faltas = ui::LintLayout(j);
    });
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

TEST_F(BoletosNotaFaturada, TheLaserPrintNumbersEveryTitleAndHandsItToTheEngine) {
    Laser();
    ASSERT_EQ(impressos.size(), 2u);
    EXPECT_EQ(NossoNumero(7451), "41");
    EXPECT_EQ(NossoNumero(7452), "42");
    const Impresso& i = impressos[0];
    EXPECT_EQ(i.banco, "341");
    EXPECT_EQ(i.carteira, "109");
    EXPECT_EQ(i.nossoNumero, "41");
    EXPECT_EQ(i.documento, "451-1");
    EXPECT_EQ(i.local, "ATÉ O VENCIMENTO PAGUE EM QUALQUER BANCO");
    EXPECT_EQ(i.especie, edDuplicataMercantil);
    EXPECT_DOUBLE_EQ(i.valor, 300);
    EXPECT_EQ(i.cpfCnpj.size(), 15u);
    // a second run prints the same numbers again
    impressos.clear();
    Laser();
    EXPECT_EQ(impressos.at(1).nossoNumero, "42");
}

TEST_F(BoletosNotaFaturada, BanksOneHundredSevenAndSevenFortyOnePrintAsBradesco) {
    Sql("INSERT INTO ORVEX_FIN.BANCO (CODIGO_BANCO, NOME, TIPO_NUMERACAO_BOLETO) VALUES (107, 'BANCO BBM', 'B')");
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_BANCO = 107 WHERE SEQUENCIAL_TITULO_RECEBER = 7451");
    Abre([](Janela& j) {
        j.CurrencyEdit1->SetValue(107);
        ui::Dispatch::Click(*j.B_ImpressaoLaser);
    });
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos[0].banco, "237");
    EXPECT_EQ(impressos[0].local, "Campo Grande");  // no payment place of its own: the payer's city
}

TEST_F(BoletosNotaFaturada, MethodBProtestsAfterTwentyDaysUpToThreeHundredAndAfterFiveAbove) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = 'METODO_B'");
    Laser();
    ASSERT_EQ(impressos.size(), 2u);
    auto tem = [](const Impresso& i, const std::string& linha) {
        return std::find(i.instrucoes.begin(), i.instrucoes.end(), linha) != i.instrucoes.end();
    };
    EXPECT_TRUE(tem(impressos[0], "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"));
    EXPECT_TRUE(tem(impressos[1], "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"));
    EXPECT_TRUE(tem(impressos[1], "(3301/) (NF: 452)"));
}

TEST_F(BoletosNotaFaturada, EachTitleStartsFromTheSlipsDesignValues) {
    // only the first title's wallet gives the "DM" species
    Sql("INSERT INTO ORVEX_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_CARTEIRA)"
        " VALUES (7459, 'Itaú sem espécie', 'CO', '110')");
    Sql("INSERT INTO ORVEX_FIN.CARTEIRA (CODIGO_BANCO, CODIGO_CARTEIRA, DESCRICAO, CARTEIRA_IMPRESSAO)"
        " VALUES (341, '110', 'Sem espécie', '110')");
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 7459 WHERE SEQUENCIAL_TITULO_RECEBER = 7452");
    Sql("INSERT INTO ORVEX_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO) VALUES (103, 7459, 1)");
    Laser();
    ASSERT_EQ(impressos.size(), 2u);
    EXPECT_EQ(impressos[0].especie, edDuplicataMercantil);
    EXPECT_EQ(impressos[1].especie, edRecibo);
    EXPECT_EQ(impressos[1].carteira, "110");
}

TEST_F(BoletosNotaFaturada, TheOutsideComponentPrintsCaixasOwnNumberWithoutItsFirstDigit) {
    Sql("INSERT INTO ORVEX_FIN.BANCO (CODIGO_BANCO, NOME, TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO)"
        " SELECT 104, 'CAIXA ECONOMICA FEDERAL', 'B', 12344 FROM DUAL"
        " WHERE NOT EXISTS (SELECT 1 FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 104)");
    Sql("UPDATE ORVEX_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'B', NUMERO_BOLETO = 12344 WHERE CODIGO_BANCO = 104");
    Sql("INSERT INTO ORVEX_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, DIGITO_CONTA,"
        " CODIGO_EMPRESA, CODIGO_AGENCIA, NOME_CONTA, UTILIZA_COBREBEMX) VALUES (7457, 104, '777', '1', 1, '0001',"
        " 'COBRANÇA CAIXA', 1)");
    Sql("INSERT INTO ORVEX_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO) VALUES (7457, 3301, 1)");
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\CobreBemX' WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_BANCO = 104, SEQUENCIAL_CONTA_CORRENTE = 7457"
        " WHERE SEQUENCIAL_TITULO_RECEBER = 7451");
    boleto::DefineConfiguracaoComponente({"smtp.local", "u", "s", "http://imagens.local"});
    fakes::AutomacaoGravada componente("CobreBemX.ContaCorrente", "Conta");
    Abre([](Janela& j) {
        j.CurrencyEdit1->SetValue(104);
        ui::Dispatch::Click(*j.B_ImpressaoLaser);
    });
    EXPECT_EQ(NossoNumero(7451), "12345");
    EXPECT_TRUE(impressos.empty());  // not the slip engine
    const auto& r = componente.Registro();
    EXPECT_NE(std::find(r.begin(), r.end(), "Conta.DocumentosCobranca.Add[1].NossoNumero = \"2345\""), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "Conta.ImprimeBoletosSemPreview()"), r.end());
}

struct CasoFaixa {
    const char* nome;
    double ultimo, fim;
    int avisos;
    std::vector<std::string> numeros;  // own numbers printed
};
class FaixaBoletoNotaFaturada : public BoletosNotaFaturada, public ::testing::WithParamInterface<CasoFaixa> {};

TEST_P(FaixaBoletoNotaFaturada, ARangeAlreadyPassedStopsTheRun) {
    const CasoFaixa& c = GetParam();
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = " + core::text::FloatToStr(c.ultimo) +
        ", NOSSO_NUMERO_FIM = " + core::text::FloatToStr(c.fim) +
        ", FLAG_MENSAGEM = 0 WHERE SEQUENCIAL_CONTA_CORRENTE = 103");
    int avisos = 0;
    Laser([&] {
        for (int k = 0; k < c.avisos; ++k)
            pessoa.OnModal("TF_MensagemNossoNumero", [&](ui::Form& f) {
                ++avisos;
                f.Close();
            });
    });
    std::vector<std::string> numeros;
    for (const auto& i : impressos) numeros.push_back(i.nossoNumero);
    EXPECT_EQ(numeros, c.numeros);
    EXPECT_EQ(avisos, c.avisos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FaixaBoletoNotaFaturada,
    ::testing::Values(CasoFaixa{"FarFromTheEnd", 40, 500, 0, {"41", "42"}},
                      // the second title's next number is the end: told, and printed
                      CasoFaixa{"NextIsTheEnd", 40, 43, 1, {"41", "42"}},
                      // the first title leaves the end as the next number (told, printed); the second passes it
                      // (told, not printed)
                      CasoFaixa{"Passed", 40, 42, 2, {"41"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(BoletosNotaFaturada, TheLaserPrintRefusesEveryBankAndAnEmptySelection) {
    const auto esperas = [&] {
        pessoa.ExpectMessage("Não é possível imprimir os boletos para o banco 000!!!");
        pessoa.ExpectMessage("Selecione alguma Nota para poder imprimir o boleto!!!");
        pessoa.ExpectMessage("Não há boletos a serem impressos para este banco!");
    };
    Abre([](Janela& j) {
        j.CurrencyEdit1->SetValue(0);
        ui::Dispatch::Click(*j.B_ImpressaoLaser);
        j.CurrencyEdit1->SetValue(341);
        j.DBGrid1->SelectedRows().Clear();
        ui::Dispatch::Click(*j.B_ImpressaoLaser);
        j.CheckBox1Click(nullptr);
        j.CurrencyEdit1->SetValue(237);
        ui::Dispatch::Click(*j.B_ImpressaoLaser);
    }, esperas);
    EXPECT_TRUE(impressos.empty());
    EXPECT_EQ(NossoNumero(7451), "");
}

struct CasoMatricial {
    const char* nome;
    const char* ramo;
    double primeiro, confirmacao, bancoCaixa;
    std::vector<std::string> mensagens;
};
class MatricialNotaFaturada : public BoletosNotaFaturada, public ::testing::WithParamInterface<CasoMatricial> {};

TEST_P(MatricialNotaFaturada, TheDotMatrixPrintChecksItsNumbersAndBank) {
    const CasoMatricial& c = GetParam();
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 0 WHERE CODIGO_EMPRESA = 1");
    Sql(std::string("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = '") + c.ramo + "' WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (107, 'BANCO BBM')");
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_BANCO = 107 WHERE SEQUENCIAL_TITULO_RECEBER = 7452");
    Abre(
        [&](Janela& j) {
            j.boleto_1->SetValue(c.primeiro);
            j.boleto_2->SetValue(c.confirmacao);
            j.CurrencyEdit1->SetValue(c.bancoCaixa);
            ui::Dispatch::Click(*j.b_imprime);
        },
        [&] {
            for (const auto& m : c.mensagens) pessoa.ExpectMessage(m);
        });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MatricialNotaFaturada,
    ::testing::Values(
        CasoMatricial{"NoFirstNumber", "OUTR", 0, 0, 341, {"Digite o número do primeiro boleto!"}},
        CasoMatricial{"NumbersDiffer", "OUTR", 12, 13, 341, {"Número do boleto não confere! Digite novamente!"}},
        CasoMatricial{"TwelveDigitsForAPlant", "FRIG", 123456789012, 123456789012, 341, {"Número de Boleto inválido!"}},
        CasoMatricial{"ElevenDigitsForAPlant", "FRIG", 12345678901, 12345678901, 341,
                      {"Não foi possível executar a impressão de boletos do banco"}},
        CasoMatricial{"EveryBankOfTwoBanks", "OUTR", 12, 12, 0, {"Selecione notas de um único banco!"}},
        CasoMatricial{"TheBoxsBank", "OUTR", 12, 12, 341, {"Não foi possível executar a impressão de boletos do banco"}}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace boletos_nota_faturada_test
