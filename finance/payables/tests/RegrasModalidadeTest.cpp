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
    m.valorLiquido = 100;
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
        EXPECT_FALSE(erro.has_value()) << erro->mensagem;
    } else {
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(erro->mensagem, GetParam().erro);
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
                       "O valor a pagar não pode ser maior que o valor do título!"},
        CasoModalidade{"FourTenthsOfACentOverIsTheSameAmount", [](LinhaModalidade& m) { m.totalModalidades = 100.004; },
                       nullptr},
        CasoModalidade{"OneCentOverIsRefused", [](LinhaModalidade& m) { m.totalModalidades = 100.01; },
                       "O valor a pagar não pode ser maior que o valor do título!"},
        CasoModalidade{"BradescoPixDocumentKeyOf12",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 237;
                           Pix(m, "03", "123456789012", "20");
                           m.tipoConta = "1";
                       },
                       "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
        CasoModalidade{"BradescoPixWithoutAccountType",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 237;
                           Pix(m, "03", "12345678901", "20");
                       },
                       "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                       "modalidade 45.\r\nFavor Verificar!"},
        CasoModalidade{"BradescoQrCodeWithoutAccountType",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 237;
                           m.modalidade = "47";
                           m.pixQrCode = "000201";
                           m.finalidadeDoc = "20";
                       },
                       "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47."
                       "\r\nFavor Verificar!"},
        CasoModalidade{"PixOnlyCheckedAtItauAndBradesco",
                       [](LinhaModalidade& m) {
                           m.bancoModalidade = 1;
                           Pix(m, "02", "sem-arroba", "");
                       },
                       nullptr},
        CasoModalidade{"SlipValueOfNoTitleValue",
                       [](LinhaModalidade& m) {
                           m.valorDocumento = 99.5;
                           m.valoresTitulo = {100, 100, 100.3};
                       },
                       "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. "
                       "Verifique!"},
        CasoModalidade{"SlipValueOfTheUpdatedValue",
                       [](LinhaModalidade& m) {
                           m.valorDocumento = 100.3;
                           m.valoresTitulo = {100, 100, 100.3};
                       },
                       nullptr},
        CasoModalidade{"SlipValueZeroIsNotCompared", [](LinhaModalidade& m) { m.valoresTitulo = {100, 90, 95}; }, nullptr},
        CasoModalidade{"SantanderSlipValueIsNotCompared",
                       [](LinhaModalidade& m) {
                           m.bancoFornecedor = 33;
                           m.valorDocumento = 12;
                           m.valoresTitulo = {100, 100, 100};
                       },
                       nullptr},
        CasoModalidade{"BradescoSlipAccountWithADash",
                       [](LinhaModalidade& m) {
                           m.bancoFornecedor = 237;
                           m.modalidade = "31";
                           m.conta = "12345-6";
                       },
                       "Atenção! A Conta Corrente informada(12345-6) possui caracteres especiais. Verifique o cadastro de "
                       "Entidades!"},
        CasoModalidade{"SicoobBillWithEverything", [](LinhaModalidade& m) { Conta11(m, 756, "CNAB 240"); }, nullptr}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoFavorecido {
    const char* nome;
    double banco;
    const char* metodo;
    const char* finalidade;
    bool conferido;  // an invalid payee CPF is refused
};
class DocumentoDoFavorecido : public ::testing::TestWithParam<CasoFavorecido> {};

TEST_P(DocumentoDoFavorecido, CheckedByBankAndMethod) {
    const CasoFavorecido& c = GetParam();
    LinhaModalidade m = Valida();
    m.bancoModalidade = c.banco;
    m.bancoFornecedor = c.banco;
    m.modalidade = c.metodo;
    m.finalidadeDoc = c.finalidade;
    m.validaDocumento = true;
    m.tipoPessoaFavorecido = "F";
    m.cnpjFavorecido = "52998224726";
    const auto r = pagar::ConfereModalidade(m);
    if (c.conferido) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->mensagem, "CPF do Favorecido inválido !");
        EXPECT_FALSE(r->aviso);
    } else {
        EXPECT_FALSE(r) << r->mensagem;
    }
    m.cnpjFavorecido = "52998224725";
    EXPECT_FALSE(pagar::ConfereModalidade(m));
}
INSTANTIATE_TEST_SUITE_P(
    Bancos, DocumentoDoFavorecido,
    ::testing::Values(CasoFavorecido{"BrasilDarf", 1, "16", "", false}, CasoFavorecido{"BrasilCredit", 1, "01", "", true},
                      CasoFavorecido{"Bank275Vehicle", 275, "25", "", false},
                      CasoFavorecido{"Bank275Credit", 275, "01", "", true},
                      CasoFavorecido{"ItauGrpr", 341, "28", "", false}, CasoFavorecido{"ItauCredit", 341, "01", "", true},
                      CasoFavorecido{"HsbcTaxService", 399, "01", "22", false},
                      CasoFavorecido{"HsbcOtherService", 399, "01", "20", true},
                      CasoFavorecido{"UnibancoDarfAsNumber", 409, "05", "", false},
                      CasoFavorecido{"UnibancoCredit", 409, "02", "", true},
                      CasoFavorecido{"BradescoAnyMethod", 237, "16", "", true},
                      CasoFavorecido{"SicoobInTheSecondStage", 756, "16", "", true},
                      CasoFavorecido{"OtherBankNever", 104, "01", "", false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(DocumentoDoFavorecido, CnpjForLegalPersonsOnlyWhenTheInstallationAsksAndThereIsAPayee) {
    LinhaModalidade m = Valida();
    m.bancoModalidade = 1;
    m.tipoPessoaFavorecido = "J";
    m.cnpjFavorecido = "11222333000182";
    EXPECT_FALSE(pagar::ConfereModalidade(m));
    m.validaDocumento = true;
    const auto r = pagar::ConfereModalidade(m);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, "CNPJ do Favorecido inválido !");
    m.cnpjFavorecido = "11.222.333/0001-81";
    EXPECT_FALSE(pagar::ConfereModalidade(m));
    m.cnpjFavorecido = " ";
    m.razaoFavorecido = "Frigorífico Sul";
    EXPECT_TRUE(pagar::ConfereModalidade(m));
    m.razaoFavorecido = "";
    EXPECT_FALSE(pagar::ConfereModalidade(m));
}

TEST(ModalidadeAntesDeGravar, FillsWhatTheRemittancesRead) {
    LinhaModalidade pix = Valida();
    pix.bancoModalidade = 237;
    Pix(pix, "03", "12345678901", "20");
    pix.tipoConta = "1";
    EXPECT_FALSE(pagar::ConfereModalidade(pix));
    EXPECT_EQ(pix.tipoConta, "01");

    LinhaModalidade credito = Valida();
    credito.tipoConta = "2";
    EXPECT_FALSE(pagar::ConfereModalidade(credito));
    EXPECT_EQ(credito.tipoConta, "2");

    LinhaModalidade bradesco = Valida();
    bradesco.bancoFornecedor = 237;
    bradesco.modalidade = "31";
    bradesco.agencia = "1234";
    bradesco.conta = "5678";
    EXPECT_FALSE(pagar::ConfereModalidade(bradesco));
    EXPECT_EQ(bradesco.digitoAgencia, "3");
    EXPECT_EQ(bradesco.digitoConta, "2");

    LinhaModalidade santander = Valida();
    santander.bancoModalidade = 33;
    santander.codigoBarra = "34196790600001000002220000005566385101214000";
    EXPECT_FALSE(pagar::ConfereModalidade(santander));
    EXPECT_EQ(santander.codigoBarra, "");
    santander.modalidade = "31";
    santander.codigoBarra = "34196790600001000002220000005566385101214000";
    EXPECT_FALSE(pagar::ConfereModalidade(santander));
    EXPECT_EQ(santander.codigoBarra.size(), 44u);

    LinhaModalidade sicoob = Valida();
    sicoob.bancoModalidade = 756;
    EXPECT_FALSE(pagar::ConfereModalidade(sicoob));
    EXPECT_EQ(sicoob.codigoBanco, "756");
    EXPECT_TRUE(sicoob.limpaInss);
    sicoob.modalidade = "16";
    sicoob.codigoBanco = "104";
    sicoob.limpaInss = false;
    EXPECT_FALSE(pagar::ConfereModalidade(sicoob));
    EXPECT_EQ(sicoob.codigoBanco, "104");
    EXPECT_FALSE(sicoob.limpaInss);

    LinhaModalidade outroLeiaute = Valida();
    outroLeiaute.bancoModalidade = 237;
    outroLeiaute.leiautePagfor = "CNAB 500";
    EXPECT_FALSE(pagar::ConfereModalidade(outroLeiaute));
    EXPECT_EQ(outroLeiaute.codigoBanco, "");
}

TEST(ModalidadeAntesDeGravar, RefusalsSendThePersonBackToTheirField) {
    LinhaModalidade valor = Valida();
    valor.totalModalidades = 101;
    const auto r = pagar::ConfereModalidade(valor);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->foco, pagar::Recusa::Foco::Valor);
    EXPECT_TRUE(r->aviso);
    LinhaModalidade boleto = Valida();
    boleto.valorDocumento = 5;
    ASSERT_TRUE(pagar::ConfereModalidade(boleto));
    EXPECT_EQ(pagar::ConfereModalidade(boleto)->foco, pagar::Recusa::Foco::LinhaDigitavel);
}

TEST(ArredondaValor, HalvesGoToTheEvenCent) {
    EXPECT_DOUBLE_EQ(pagar::ArredondaValor(1.004), 1.0);
    EXPECT_DOUBLE_EQ(pagar::ArredondaValor(2.675 + 1e-9), 2.68);
    EXPECT_DOUBLE_EQ(pagar::ArredondaValor(0.125), 0.12);
    EXPECT_DOUBLE_EQ(pagar::ArredondaValor(0.375), 0.38);
}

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
