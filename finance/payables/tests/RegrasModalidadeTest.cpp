// The checks of a payment-modality row before it is stored, and the typing of PIX keys.
#include <gtest/gtest.h>

#include <functional>

#include "finance/payables/RegrasModalidade.h"

namespace {

using pagar::LinhaModalidade;

// A row that passes every rule: a credit to account of 100,00 of a title of 100,00.
LinhaModalidade Valida() {
    LinhaModalidade m;
    m.modalidade = "01";
    m.bancoModalidade = 341;
    m.totalModalidades = 100;
    m.valorTitulo = 100;
    return m;
}

struct CasoModalidade {
    const char* nome;
    std::function<void(LinhaModalidade&)> muda;
    const char* erro;  // nullptr: stored
};

class ModalidadeAntesDeGravar : public ::testing::TestWithParam<CasoModalidade> {};

TEST_P(ModalidadeAntesDeGravar, RefusesWithTheRulesMessage) {
    LinhaModalidade m = Valida();
    GetParam().muda(m);
    const auto erro = pagar::ConfereModalidade(m);
    if (!GetParam().erro) {
        EXPECT_FALSE(erro.has_value()) << *erro;
    } else {
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(*erro, GetParam().erro);
    }
}

void Pix(LinhaModalidade& m, const char* tipo, const char* chave, const char* servico) {
    m.modalidade = "45";
    m.tipoChave = tipo;
    m.chavePix = chave;
    m.finalidadeDoc = servico;
}

void Conta11(LinhaModalidade& m, double banco, const char* leiaute) {
    m.modalidade = "11";
    m.bancoModalidade = banco;
    m.leiautePagfor = leiaute;
    m.codigoBarra = "82620000001234500012025063012345678901234567";
    m.temVencimento = true;
    m.temPagamento = true;
}

constexpr const char* kPix45 =
    "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!";

INSTANTIATE_TEST_SUITE_P(
    Casos, ModalidadeAntesDeGravar,
    ::testing::Values(
        CasoModalidade{"CreditToAccount", [](LinhaModalidade&) {}, nullptr},
        CasoModalidade{"NoPayingBank", [](LinhaModalidade& m) { m.bancoModalidade = 0; }, "É necessário informar o Banco! "},
        CasoModalidade{"HsbcCreditToAnotherBank",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 399;
                           m.bancoFornecedor = 237;
                       },
                       "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
        CasoModalidade{"HsbcCreditInsideHsbc",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 399;
                           m.bancoFornecedor = 399;
                       },
                       nullptr},
        CasoModalidade{"HsbcDocInsideHsbc",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 399;
                           m.bancoFornecedor = 399;
                           m.modalidade = "03";
                       },
                       "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
        CasoModalidade{"HsbcDocToAnotherBank",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 399;
                           m.bancoFornecedor = 1;
                           m.modalidade = "03";
                       },
                       nullptr},
        CasoModalidade{"UnibancoOrderOutsideUnibanco",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 409;
                           m.bancoFornecedor = 1;
                           m.modalidade = "04";
                       },
                       "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
        CasoModalidade{"UnibancoDocToItself",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 409;
                           m.bancoFornecedor = 409;
                           m.modalidade = "03";
                       },
                       nullptr},
        CasoModalidade{"PixWithEveryField", [](LinhaModalidade& m) { Pix(m, "02", "compras@fornecedor.com", "20"); },
                       nullptr},
        CasoModalidade{"PixKeyTypeWithoutKey", [](LinhaModalidade& m) { Pix(m, "04", " ", "20"); },
                       "O tipo de chave está marcado, necessário informar a chave pix."},
        CasoModalidade{"PixWithoutServiceType", [](LinhaModalidade& m) { Pix(m, "04", "a1b2", ""); }, kPix45},
        CasoModalidade{"PixWithoutKeyType", [](LinhaModalidade& m) { Pix(m, "", "", "20"); }, kPix45},
        CasoModalidade{"PixEmailWithoutAt", [](LinhaModalidade& m) { Pix(m, "02", "compras.fornecedor", "20"); },
                       "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."},
        CasoModalidade{"PixDocumentOf12", [](LinhaModalidade& m) { Pix(m, "03", "123456789012", "20"); },
                       "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
        CasoModalidade{"PixQrCodeMissing",
                       [](LinhaModalidade& m) {
                           m.modalidade = "47";
                           m.finalidadeDoc = "20";
                       },
                       "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"},
        CasoModalidade{"BillOnSicoobWithoutBarcode",
                       [](LinhaModalidade& m) {
                           Conta11(m, 756, "");
                           m.codigoBarra.clear();
                       },
                       "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."},
        CasoModalidade{"BillOnBradescoCnab240WithoutDueDate",
                       [](LinhaModalidade& m) {
                           Conta11(m, 237, "CNAB 240");
                           m.temVencimento = false;
                       },
                       "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."},
        CasoModalidade{"BillOnSicoobWithoutPaymentDate",
                       [](LinhaModalidade& m) {
                           Conta11(m, 756, "");
                           m.temPagamento = false;
                       },
                       "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."},
        CasoModalidade{"BillOnBradescoOtherLayoutIsNotChecked",
                       [](LinhaModalidade& m) {
                           Conta11(m, 237, "CNAB 500");
                           m.codigoBarra.clear();
                       },
                       nullptr},
        CasoModalidade{"ModalitiesAboveTheTitle", [](LinhaModalidade& m) { m.totalModalidades = 100.02; },
                       "O valor a pagar não pode ser maior que o valor do título!"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(TipoContaGravado, TwoDigitsForTheRemittances) {
    EXPECT_EQ(pagar::TipoContaGravado("1"), "01");
    EXPECT_EQ(pagar::TipoContaGravado("2"), "02");
    EXPECT_EQ(pagar::TipoContaGravado("03"), "03");
}

// Types the keys one after the other into an empty key of the type.
std::string Digita(const std::string& tipo, const std::string& teclas) {
    std::string texto;
    for (char c : teclas)
        if (auto t = pagar::DigitaChavePix(tipo, texto, c)) texto = *t;
    return texto;
}

TEST(ChavePix, PhoneGetsTheCountryCodeAndDropsLetters) {
    EXPECT_EQ(Digita("01", "119"), "+55119");
    EXPECT_EQ(Digita("01", "1a19"), "+55119");
    EXPECT_EQ(Digita("03", "123.456"), "123456");
    EXPECT_EQ(Digita("02", "a@b"), "a@b");
    EXPECT_EQ(Digita("03", "12\b3"), "13");
}

TEST(ChavePix, DocumentKeysOf11Or14Characters) {
    EXPECT_FALSE(pagar::ConfereChavePix("03", "12345678901").has_value());
    EXPECT_FALSE(pagar::ConfereChavePix("03", "12345678000190").has_value());
    EXPECT_TRUE(pagar::ConfereChavePix("03", "123456789012").has_value());
    EXPECT_FALSE(pagar::ConfereChavePix("03", "").has_value());
}

}  // namespace
