// The payee of an item as the modality window stores it (the *_FORNECEDOR account columns and
// CNPJ_CPF_FAVORECIDO) is what the written file credits; a credit or slip lacking any of it is
// not sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bankfiles/remittance/GeraPagamentoEletronicoBrasil.h"
#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "platform/core/Errors.h"

namespace {

class FavorecidoRemessa : public AmbienteRemessa {
protected:
    // Demo run 1 (Banco do Brasil): item 5001 is a credit of title 1001, 5003 a slip of 1003.
    void Modalidade(const std::string& set, int sequencial) {
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET " + set + " WHERE SEQUENCIAL_MODALIDADE = " +
            std::to_string(sequencial));
    }
    // The detail segment `segmento` of the item whose number the line carries at 74-93.
    static std::string Segmento(const std::vector<std::string>& linhas, char segmento, const std::string& item) {
        for (size_t i = 0; i < linhas.size(); ++i) {
            const auto& l = linhas[i];
            if (l.size() < 93 || l[7] != '3' || l[13] != 'A' || l.substr(73, 20).find(item) == std::string::npos)
                continue;
            if (segmento == 'A') return l;
            if (i + 1 < linhas.size() && linhas[i + 1][13] == segmento) return linhas[i + 1];
        }
        return {};
    }
};

TEST_F(FavorecidoRemessa, TheModalityPayeeIsCredited) {
    // the columns the window does not write hold other values, so reading them would show
    Modalidade("CODIGO_BANCO_FORNECEDOR = 237, CODIGO_AGENCIA_FORNECEDOR = '4321', DIGITO_AGENCIA_FORNECEDOR = '9', "
               "CONTA_CORRENTE_FORNECEDOR = '7654321', DIGITO_CONTA_FORNECEDOR = '3', "
               "RAZAO_SOCIAL_FAVORECIDO = 'Pecuária Rio Verde', TIPO_PESSOA_FAVORECIDO = 'J', "
               "CNPJ_CPF_FAVORECIDO = '11.222.333/0001-81', CODIGO_AGENCIA = '0001', CONTA_CORRENTE = '1111', "
               "DIGITO_CONTA_CORRENTE = '1', CNPJ_FAVORECIDO = '99.999.999/0001-99'",
               1001);
    ASSERT_TRUE(Abre(kRunBrasil));
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoBrasil(*janela, *senha);
    pessoa.Verify();
    ASSERT_EQ(Arquivos().size(), 1u);
    const auto linhas = Linhas(Arquivos()[0]);
    const std::string a = Segmento(linhas, 'A', "5001");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.substr(20, 3), "237");            // bank
    EXPECT_EQ(a.substr(23, 5), "04321");          // agency
    EXPECT_EQ(a.substr(28, 1), "9");              // its digit
    EXPECT_EQ(a.substr(29, 12), "000007654321");  // account
    EXPECT_EQ(a.substr(41, 1), "3");              // its digit
    EXPECT_EQ(a.substr(43, 18), "PECUARIA RIO VERDE");
    const std::string b = Segmento(linhas, 'B', "5001");
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.substr(17, 15), "211222333000181");  // kind and document of the payee
    EXPECT_EQ(Situacao(kRunBrasil), "E");
}

struct CasoIncompleto {
    const char* nome;
    const char* set;
    int modalidade;
    const char* mensagem;
};

class FavorecidoIncompleto : public FavorecidoRemessa, public ::testing::WithParamInterface<CasoIncompleto> {};

TEST_P(FavorecidoIncompleto, IsRefusedNamingTheTitleAndTheField) {
    const auto& c = GetParam();
    Modalidade(c.set, c.modalidade);
    ASSERT_TRUE(Abre(kRunBrasil));
    pessoa.ExpectMessage("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoBrasil(*janela, *senha), core::Abort);
    pessoa.Verify();
    EXPECT_EQ(Log(), std::vector<std::string>{c.mensagem});
    EXPECT_EQ(Valor("SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM ORVEX_FIN.LOG_REMESSA_PAGFOR").AsInteger(),
              c.modalidade);
    EXPECT_EQ(relatoriosMostrados, 1);
    // nothing sent: no file, the run still open, its file counter unchanged
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Situacao(kRunBrasil), "A");
    EXPECT_TRUE(Valor("SELECT NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1").IsNull());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FavorecidoIncompleto,
    ::testing::Values(
        CasoIncompleto{"CreditWithoutBank", "CODIGO_BANCO_FORNECEDOR = NULL", 1001,
                       "Título 1001: Banco do favorecido não informado!"},
        CasoIncompleto{"CreditWithoutAgency", "CODIGO_AGENCIA_FORNECEDOR = '  '", 1001,
                       "Título 1001: Agência do favorecido não informado!"},
        CasoIncompleto{"CreditWithZeroAccount", "CONTA_CORRENTE_FORNECEDOR = '0000000'", 1001,
                       "Título 1001: Conta Corrente do favorecido não informado!"},
        CasoIncompleto{"DocWithoutAccount", "CONTA_CORRENTE_FORNECEDOR = NULL", 1002,
                       "Título 1002: Conta Corrente do favorecido não informado!"},
        CasoIncompleto{"SlipWithoutBank", "CODIGO_BANCO_FORNECEDOR = NULL", 1003,
                       "Título 1003: Banco do favorecido não informado!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FavorecidoRemessa, ACreditWithoutAnyDocumentIsRefused) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET VALIDAR_CNPJ_CPF = 0");
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CGC = NULL WHERE CODIGO_FORNECEDOR = 101");
    Modalidade("CNPJ_CPF_FAVORECIDO = NULL", 1001);
    ASSERT_TRUE(Abre(kRunBrasil));
    pessoa.ExpectMessage("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoBrasil(*janela, *senha), core::Abort);
    pessoa.Verify();
    const auto log = Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "Título 1001: CNPJ/CPF do favorecido não informado!"), log.end());
    EXPECT_EQ(Situacao(kRunBrasil), "A");
}

}  // namespace
