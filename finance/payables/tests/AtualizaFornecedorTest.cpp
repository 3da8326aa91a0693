// Copying a modality's account or PIX key into the supplier register.
#include "finance/payables/AtualizaFornecedor.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "platform/core/Errors.h"

namespace {

struct CasoAtualiza {
    const char* nome;
    double banco;
    const char* modalidade;
    const char* agencia;
    const char* tipoChave;
    const char* chave;
    bool confirma;
    std::vector<std::string> mensagens;  // after the question
    bool recusa;                         // ends with the silent abort
    const char* registro;                // the supplier's bank | agency | digits | account | key type | key
};

class AtualizaFornecedor : public AmbientePagar, public ::testing::WithParamInterface<CasoAtualiza> {};

TEST_P(AtualizaFornecedor, WritesTheAccountOrTheKeyIntoTheRegister) {
    const CasoAtualiza& c = GetParam();
    pagar::ContaModalidade m;
    m.fornecedor = 2901;
    m.bancoModalidade = c.banco;
    m.modalidade = c.modalidade;
    m.banco = "104";
    m.agencia = c.agencia;
    m.digitoAgencia = "X";
    m.conta = "778899";
    m.digitoConta = "0";
    m.tipoChave = c.tipoChave;
    m.chavePix = c.chave;
    pessoa.ExpectMessageContaining("no cadastro do fornecedor?", c.confirma ? ui::mrYes : ui::mrNo);
    for (const std::string& texto : c.mensagens) pessoa.ExpectMessage(texto);
    if (c.recusa) {
        EXPECT_THROW(pagar::AtualizaCadastroFornecedor(m), core::Abort);
    } else {
        pagar::AtualizaCadastroFornecedor(m);
    }
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT CODIGO_BANCO || ' | ' || CODIGO_AGENCIA || ' | ' || DIGITO_AGENCIA || DIGITO_CONTA || ' | ' || "
                    "CONTA_CORRENTE || ' | ' || TIPO_CHAVE || ' | ' || CHAVE_PIX FROM ORVEX_MAT.FORNECEDOR "
                    "WHERE CODIGO_FORNECEDOR = 2901")
                  .AsString(),
              c.registro);
}

const char* const kOriginal = "1 | 1234 | 59 | 45678 |  | ";

INSTANTIATE_TEST_SUITE_P(
    Casos, AtualizaFornecedor,
    ::testing::Values(
        CasoAtualiza{"ItauPixCopiesOnlyTheKey", 341, "45", "0001", "04", "a1b2-c3", true, {}, false,
                     "1 | 1234 | 59 | 45678 | 04 | a1b2-c3"},
        CasoAtualiza{"OtherBankCopiesTheAccountEvenForPix", 1, "45", "0001", "04", "a1b2-c3", true,
                     {"Dados atualizados!"}, false, "104 | 1 | X0 | 778899 |  | "},
        CasoAtualiza{"AgencyThatIsNoNumber", 1, "01", "00A1", "", "", true,
                     {"Não foi possível atualizar os dados no cad. do forncedor!"}, true, kOriginal},
        CasoAtualiza{"PixKeyRefusedByItsType", 237, "45", "0001", "02", "sem-arroba", true,
                     {"O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."}, true, kOriginal},
        CasoAtualiza{"NotConfirmed", 1, "01", "0001", "", "", false, {}, false, kOriginal}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
