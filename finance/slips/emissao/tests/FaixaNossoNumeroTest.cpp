// The own-number range check on the demo slip accounts: which warning, and whether the range
// is used up.
#include <gtest/gtest.h>

#include <ostream>

#include "finance/slips/emissao/MensagemNossoNumero.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace faixa_nosso_numero_test {

struct Caso {
    const char* nome;
    int banco;
    int conta;
    const char* ultimo;  // the bank's last number for bank 237, the account's for 341
    const char* fim;     // "NULL": no range
    int resta;
    int flag;
    const char* primeiraLinha;  // empty: no warning
    const char* atual;
    bool acabou;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const Caso kCasos[] = {
    {"ProximoEOUltimoDaFaixa", 237, 3402, "99", "100", 0, 0, "A faixa de nosso-número acabou!", " Atual  -> 100", false},
    {"FaixaAcabada", 237, 3402, "100", "100", 0, 0, "A faixa de nosso-número acabou!", " Atual  -> 101", true},
    {"AvisoPertoDoFim", 237, 3402, "90", "100", 10, 1, "A faixa de nosso-número atual está acabando!!", " Atual  -> 91",
     false},
    {"SemAvisoPedido", 237, 3402, "90", "100", 10, 0, "", "", false},
    {"AindaLongeDoFim", 237, 3402, "89", "100", 10, 1, "", "", false},
    {"NumeracaoDaConta", 341, 3401, "4999", "5000", 0, 0,
     "A faixa de nosso-número da conta corrente 12345-6(COBRANÇA ITAÚ) acabou!", " Atual  -> 5000", false},
    {"BancoEContaQueNaoCombinam", 341, 3402, "100", "100", 0, 0, "", "", false},
    {"SemFaixa", 237, 3402, "100000", "NULL", 0, 1, "", "", false},
};

class FaixaNossoNumero : public ModuloCarregadoTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(FaixaNossoNumero, AvisaEDizSeAcabou) {
    const Caso& c = GetParam();
    const std::string ultimo = c.ultimo;
    Sql("UPDATE ORVEX_FIN.BANCO SET NUMERO_BOLETO = " + ultimo + " WHERE CODIGO_BANCO = 237");
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = " + ultimo + " WHERE SEQUENCIAL_CONTA_CORRENTE = 3401");
    for (const char* conta : {"3401", "3402"})
        Sql(std::string("UPDATE ORVEX_FIN.CONTA_CORRENTE SET NOSSO_NUMERO_FIM = ") + c.fim +
            ", QUANTIDADE_RESTA_MSG = " + std::to_string(c.resta) + ", FLAG_MENSAGEM = " + std::to_string(c.flag) +
            " WHERE SEQUENCIAL_CONTA_CORRENTE = " + conta);
    std::vector<std::string> linhas;
    core::Variant conta;
    if (*c.primeiraLinha) {
        pessoa.OnModal("F_MensagemNossoNumero", [&](ui::Form& f) {
            auto& m = dynamic_cast<TF_MensagemNossoNumero&>(f);
            linhas = core::text::Split(m.lblMensagem->Caption(), '\r');
            conta = m.SeqNumeroConta;
            EXPECT_EQ(m.Caption(), "Limite da Faixa de Nosso Número atingido ...");
            ui::Dispatch::Click(*m.B_Sair);
        });
    }
    EXPECT_EQ(AcabouFaixaNN(core::Variant(static_cast<double>(c.banco)), core::Variant(static_cast<double>(c.conta))),
              c.acabou);
    EXPECT_FALSE(pessoa.Pending());
    if (!*c.primeiraLinha) {
        EXPECT_TRUE(linhas.empty());
        return;
    }
    ASSERT_EQ(linhas.size(), 6u);
    EXPECT_EQ(linhas[0], c.primeiraLinha);
    EXPECT_EQ(linhas[1], "Nosso-Número: ");
    EXPECT_EQ(linhas[2], c.atual);
    EXPECT_EQ(linhas[3], std::string(" Limite -> ") + c.fim);
    EXPECT_EQ(linhas[4], "");
    EXPECT_EQ(linhas[5], std::string("Entre em contato com o Banco ") + (c.banco == 237 ? "BANCO BRADESCO S.A." : "BANCO ITAU S.A.") +
                             ", para obter uma nova faixa.");
    EXPECT_EQ(conta.AsInteger(), c.conta);
}

INSTANTIATE_TEST_SUITE_P(Faixas, FaixaNossoNumero, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
