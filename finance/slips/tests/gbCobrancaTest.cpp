#include <gtest/gtest.h>

#include "finance/slips/gbBancos.h"
#include "finance/slips/gbCobranca.h"
#include "platform/core/Errors.h"

namespace gb_cobranca_test {

core::DateTime D(int y, int m, int d) { return core::DateTime::FromDate(y, m, d); }

// A rule set whose free field is fixed, to check the barcode composition on its own.
class TgbBancoCampoFixo : public TgbRegrasBanco {
public:
    std::string GetNomeBanco() override { return "Fixo"; }
    std::string GetCampoLivreCodigoBarra(const TgbTitulo&) override { return "1234567890123456789012345"; }
};

// Puts a rule set in place of a registered one for the test's lifetime.
class RegrasTrocadas {
public:
    RegrasTrocadas(std::string nome, TgbFabricaRegras fabrica) : nome_(std::move(nome)) {
        RegistrarClasseBanco(nome_, std::move(fabrica));
    }
    ~RegrasTrocadas() {
        for (auto& [n, f] : ClassesBancoPadrao())
            if (n == nome_) RegistrarClasseBanco(n, f);
    }

private:
    std::string nome_;
};

TEST(CodigoBarra, WorkedExampleOfBank341) {
    RegrasTrocadas troca("TgbBanco341", [] { return std::make_unique<TgbBancoCampoFixo>(); });
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo("341");
    t.DataVencimento = D(2020, 1, 1);
    t.ValorDocumento = 100.0;
    auto cb = t.CodigoBarra();
    EXPECT_EQ(cb->Codigo, "34195812100000100001234567890123456789012345");
    EXPECT_EQ(cb->LinhaDigitavel(), "34191.23454 67890.123457 67890.123457 5 81210000010000");
    EXPECT_EQ(cb->PadraoBarras().size(), 227u);
    EXPECT_EQ(cb->Imagem().Width, 405);
}

TEST(CodigoBarra, GeneralCheckDigitIsOneWhenRemainderIsZeroOrOne) {
    // Bank 341, own number 11: the 43 digits leave a remainder of 1, which would give 0.
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo("341");
    t.Cedente.ContaBancaria.CodigoAgencia = "0057";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Carteira = "110";
    t.NossoNumero = "11";
    t.DataVencimento = D(2024, 3, 15);
    t.ValorDocumento = 1234.56;
    std::string codigo = t.CodigoBarra()->Codigo;
    std::string semDigito = codigo.substr(0, 4) + codigo.substr(5);
    ASSERT_EQ(Modulo11(semDigito, 9, true), "1");
    EXPECT_EQ(codigo[4], '1');
}

TEST(CodigoBarra, ValueFieldIsWholeCentsInTenDigits) {
    RegrasTrocadas troca("TgbBanco341", [] { return std::make_unique<TgbBancoCampoFixo>(); });
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo("341");
    t.DataVencimento = D(2020, 1, 1);
    struct Caso {
        double valor;
        const char* campo;
    } casos[] = {
        {1234.56, "0000123456"}, {0.1 + 0.2, "0000000030"}, {0.005, "0000000001"}, {99999999.99, "9999999999"}};
    for (const Caso& c : casos) {
        t.ValorDocumento = c.valor;
        EXPECT_EQ(t.CodigoBarra()->Codigo.substr(9, 10), c.campo) << c.valor;
    }
}

TEST(CodigoBarra, UnknownBankAndBank229FailWithTheirMessages) {
    TgbTitulo t;
    t.NossoNumero = "1";
    struct Caso {
        const char* banco;
        const char* nomeado;
    } casos[] = {{"999", "999"}, {"229", "237"}, {"", "000"}};
    for (const Caso& c : casos) {
        t.Cedente.ContaBancaria.Banco.SetCodigo(c.banco);
        std::string msg = std::string("Os boletos para o banco ") + c.nomeado + " não estão disponíveis";
        try {
            t.CodigoBarra();
            ADD_FAILURE() << c.banco;
        } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message(), msg);
        }
        try {
            t.DigitoNossoNumero();
            ADD_FAILURE() << c.banco;
        } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message(), msg);
        }
    }
    t.Cedente.ContaBancaria.Banco.SetCodigo("999");
    try {
        (void)t.Cedente.ContaBancaria.Banco.Nome();
        ADD_FAILURE();
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), "O banco 999 não está disponível");
    }
}

// A rule set that offers only its name.
class TgbBancoSoNome : public TgbRegrasBanco {
public:
    std::string GetNomeBanco() override { return "Só nome"; }
};

TEST(CodigoBarra, MissingOperationsFailWithTheirMessages) {
    RegistrarClasseBanco("TgbBanco998", [] { return std::make_unique<TgbBancoSoNome>(); });
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo("998");
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Nome(), "Só nome");
    EXPECT_THROW(
        {
            try {
                t.CodigoBarra();
            } catch (const core::Exception& e) {
                EXPECT_EQ(e.Message(), "A geração de código de barras para títulos do banco 998 não está disponível");
                throw;
            }
        },
        core::Exception);
    EXPECT_THROW(
        {
            try {
                t.DigitoNossoNumero();
            } catch (const core::Exception& e) {
                EXPECT_EQ(e.Message(), "O cálculo do dígito do nosso número para o banco 998 não está disponível");
                throw;
            }
        },
        core::Exception);
}

TEST(FatorVencimento, CountsDaysAndRestartsAt1000After21Feb2025) {
    struct Caso {
        core::DateTime data;
        const char* fator;
    } casos[] = {
        {D(1997, 10, 7), "0000"},
        {D(2000, 7, 3), "1000"},
        {D(2020, 1, 1), "8121"},
        {D(2025, 2, 21), "9999"},
        {core::DateTime(D(2025, 2, 21).Value() + 0.99), "9999"},  // the time of day is dropped
        {D(2025, 2, 22), "1000"},
        {D(2025, 2, 23), "1001"},
        {D(2026, 12, 17), "1663"},
        {D(2049, 10, 13), "9999"},
        {D(2049, 10, 14), "1000"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatarTexto(CalcularFatorVencimento(c.data), 4, false, '0'), c.fator) << c.data.Value();
}

TEST(FatorVencimento, BarcodeOnBothSidesOfTheRestart) {
    RegrasTrocadas troca("TgbBanco341", [] { return std::make_unique<TgbBancoCampoFixo>(); });
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo("341");
    t.ValorDocumento = 100.0;
    t.DataVencimento = D(2025, 2, 21);
    auto antes = t.CodigoBarra();
    t.DataVencimento = D(2025, 2, 22);
    auto depois = t.CodigoBarra();
    EXPECT_EQ(antes->Codigo.substr(5, 4), "9999");
    EXPECT_EQ(depois->Codigo.substr(5, 4), "1000");
    EXPECT_EQ(depois->Codigo.size(), 44u);
    EXPECT_EQ(depois->LinhaDigitavel().substr(40), "10000000010000");
}

TEST(TgbBanco, CodeIsNormalisedAndDigitIsModulo11) {
    struct Caso {
        const char* entrada;
        const char* codigo;
        const char* digito;
    } casos[] = {{"1", "001", "9"}, {"104", "104", "0"}, {"237", "237", "2"}, {"0341", "341", "7"},
                 {"000", "", ""},   {"", "", ""},        {"0", "", ""},       {"12345", "345", "0"}};
    for (const Caso& c : casos) {
        TgbBanco b;
        b.SetCodigo(c.entrada);
        EXPECT_EQ(b.Codigo(), c.codigo) << c.entrada;
        EXPECT_EQ(b.Digito(), c.digito) << c.entrada;
    }
    TgbBanco a, b;
    a.SetCodigo("33");
    b.Assign(a);
    EXPECT_EQ(b.Codigo(), "033");
}

TEST(Registro, HoldsThe27BanksInRegistrationOrderWithTheirNames) {
    const std::vector<std::string> ordem = {"707", "237", "001", "004", "275", "356", "033", "341", "453",
                                            "422", "399", "479", "409", "347", "653", "745", "748", "756",
                                            "104", "246", "212", "643", "224", "021", "604", "329", "457"};
    auto classes = ClassesBancoRegistradas();
    ASSERT_GE(classes.size(), ordem.size());
    for (size_t i = 0; i < ordem.size(); ++i) EXPECT_EQ(classes[i], "TgbBanco" + ordem[i]);
    EXPECT_EQ(CriarRegrasBanco("TgbBanco229"), nullptr);
    EXPECT_EQ(CriarRegrasBanco("TgbBanco320"), nullptr);
    const std::pair<const char*, const char*> nomes[] = {
        {"001", "Banco do Brasil SA"},  {"212", " Banco Original S/A"},
        {"341", "Banco Itaú S.A."},     {"653", "Banco Indusval S. A. - Voiter"},
        {"104", "Caixa Econ. Federal"}, {"756", "SICOOB"}};
    for (auto& [codigo, nome] : nomes) {
        TgbBanco b;
        b.SetCodigo(codigo);
        EXPECT_EQ(b.Nome(), nome);
    }
}

TEST(LinhaDigitavel, FieldsAndBlanksOfA44DigitBarcode) {
    TgbCobCodBar cb;
    cb.Codigo = "00193373700000001000500940144816060680935031";
    std::string linha = cb.LinhaDigitavel();
    EXPECT_EQ(linha, "00190.50095 40144.816069 06809.350314 3 37370000000100");
    ASSERT_EQ(linha.size(), 54u);
    for (size_t p : {11u, 24u, 37u, 39u}) EXPECT_EQ(linha[p], ' ') << p;
}

TEST(PadraoBarras, InterleavesPairsBetweenStartAndStop) {
    TgbCobCodBar cb;
    cb.Codigo = "12";
    // 1 = 10001 (bars), 2 = 01001 (spaces): 1 0 0 1 0 0 0 0 1 1.
    EXPECT_EQ(cb.PadraoBarras(),
              "0000"
              "1001000011"
              "100");
    cb.Codigo = "7";  // odd: a 0 goes first, 0 = 00110 bars, 7 = 00011 spaces
    EXPECT_EQ(cb.PadraoBarras(),
              "0000"
              "0000101101"
              "100");
    TgbImagem img = cb.Imagem();
    EXPECT_EQ(img.Width, 12 * 1 + 5 * 3);
    EXPECT_EQ(img.Height, 50);
    // Start code: narrow black, narrow white, narrow black, narrow white.
    EXPECT_TRUE(img.Preto(0, 0));
    EXPECT_FALSE(img.Preto(1, 49));
    EXPECT_TRUE(img.Preto(2, 25));
    cb.Codigo = "1234A";
    EXPECT_EQ(cb.PadraoBarras(), "Erro");
    EXPECT_EQ(cb.Imagem().Texto, "Erro");
    EXPECT_EQ(cb.Imagem().Width, 0);
}

TEST(Modulos, RemaindersZeroAndOne) {
    // "0" sums to 0; "6" weighs 2: 12 mod 11 = 1.
    EXPECT_EQ(Modulo11("0"), "0");
    EXPECT_EQ(Modulo11("6"), "0");
    EXPECT_EQ(Modulo11Zero1("0"), "1");
    EXPECT_EQ(Modulo11Zero1("6"), "0");
    EXPECT_EQ(Modulo11("6", 9, true), "1");
    EXPECT_EQ(Modulo11("261533", 9), "9");  // 2*7+6*6+1*5+5*4+3*3+3*2 = 90, 90 mod 11 = 2
    EXPECT_EQ(Modulo11("1234567890", 7), Modulo11("1234567890", 7));
    EXPECT_EQ(Modulo10("261533"), "4");  // 4+6+2+5+6+3 = 26
    EXPECT_EQ(Modulo10("0"), "0");
    EXPECT_EQ(Modulo10Pesos1973("000000000000000000003"), "9");  // last weight 3
    EXPECT_EQ(Modulo10Pesos1973("1"), "0");                      // the first digit weighs 0
    EXPECT_EQ(Modulo11Base9("0019"), Modulo11("0019", 9, false));
    EXPECT_THROW(Modulo10("12a"), core::ConvertError);
    EXPECT_THROW(Modulo11("1 2"), core::ConvertError);
}

TEST(FormatarTexto, FoldsTrimsAndAligns) {
    struct Caso {
        const char* texto;
        int largura;
        bool esquerda;
        char fill;
        const char* esperado;
    } casos[] = {
        {"Ação ÉÍÕÜ ñ", 12, true, ' ', "ACAO EIOU N "},
        {"  abc  ", 5, false, '0', "00ABC"},
        {"123456", 4, false, '0', "3456"},
        {"123456", 4, true, ' ', "1234"},
        {"é?x", 3, true, ' ', "E X"},
        {"x", 3, true, '*', "X  "},   // only letters and digits fill
        {"x", 3, false, 'a', "AAX"},  // a letter fill is upper-cased
        {"a@b#c", 5, true, ' ', "A@B#C"},
        {"ß€", 2, true, ' ', "  "},
        {"", 3, false, '0', "000"},
    };
    for (const Caso& c : casos) EXPECT_EQ(FormatarTexto(c.texto, c.largura, c.esquerda, c.fill), c.esperado) << c.texto;
}

TEST(Ajudantes, MaskAndLeadingZeros) {
    EXPECT_EQ(AplicarMascara("!000\\.000\\.000\\-00;0; ", "12345678909"), "123.456.789-09");
    EXPECT_EQ(AplicarMascara("!00\\.000\\.000\\/0000\\-00;0; ", "12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(AplicarMascara("00000-000;0; ", "74040010"), "74040-010");
    EXPECT_EQ(RemoverZerosEsquerda("000"), "");
    EXPECT_EQ(RemoverZerosEsquerda("0012-3"), "12-3");
    EXPECT_EQ(RemoverZerosEsquerda("00-5"), "-5");
}

TEST(TgbTitulo, DefaultsAfterCreation) {
    TgbTitulo t;
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 0);
    EXPECT_EQ(t.DataVencimento.Value(), 0);
    EXPECT_EQ(static_cast<double>(t.ValorDocumento), 0.0);
}

TEST(TgbTitulo, AssignLeavesOutWhatItShould) {
    TgbTitulo a;
    a.NossoNumero = "123";
    a.DataJuliana = "0451";
    a.ChaveASBACE = "x";
    a.ValorDocumento = 10.5;
    a.Instrucoes.Add("linha");
    a.Cedente.Nome = "Cedente";
    a.Cedente.CodigoCedente = "77";
    a.Cedente.IdentificacaoEmpresa = "id";
    a.Cedente.CodigoEmpresaBanco = "emp";
    a.Cedente.ContaBancaria.Banco.SetCodigo("341");
    a.Cedente.ContaBancaria.NumeroConta = "12345";
    a.Cedente.ContaBancaria.CIP = "cip";
    a.Cedente.ContaBancaria.BancoCorrespondente = "229";
    a.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    a.Sacado.Endereco.Cidade = "Goiânia";
    TgbTitulo b;
    b.Assign(a);
    EXPECT_EQ(b.NossoNumero, "123");
    EXPECT_EQ(static_cast<double>(b.ValorDocumento), 10.5);
    EXPECT_EQ(b.Instrucoes.Text(), "linha\r\n");
    EXPECT_EQ(b.Cedente.Nome, "Cedente");
    EXPECT_EQ(b.Cedente.CodigoCedente, "77");
    EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(b.Cedente.ContaBancaria.NumeroConta, "12345");
    EXPECT_EQ(b.Sacado.Endereco.Cidade, "Goiânia");
    EXPECT_EQ(b.DataJuliana, "");
    EXPECT_EQ(b.ChaveASBACE, "");
    EXPECT_EQ(b.Cedente.IdentificacaoEmpresa, "");
    EXPECT_EQ(b.Cedente.CodigoEmpresaBanco, "");
    EXPECT_EQ(b.Cedente.ContaBancaria.CIP, "");
    EXPECT_EQ(b.Cedente.ContaBancaria.BancoCorrespondente, "");
    EXPECT_EQ(b.Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
}

TEST(TgbTituloList, AddCopiesInsertOwnsRemoveFrees) {
    TgbTituloList lista;
    TgbTitulo meu;
    meu.NossoNumero = "1";
    EXPECT_EQ(lista.Add(meu), 0);
    meu.NossoNumero = "2";
    EXPECT_EQ(lista[0].NossoNumero, "1");
    EXPECT_NE(lista.Items(0), &meu);
    EXPECT_EQ(lista.IndexOf(&meu), -1);

    auto proprio = std::make_unique<TgbTitulo>();
    TgbTitulo* ptr = proprio.get();
    lista.Insert(0, std::move(proprio));
    EXPECT_EQ(lista.IndexOf(ptr), 0);
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(true, 1), 1);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(false, 2), -1);
    EXPECT_EQ(lista.Remove(ptr), 0);
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista[0].NossoNumero, "1");
}

}  // namespace

namespace gb_cobranca_test {

TEST(TgbTitulo, OwnedByItsWindowComponentAndFreedWithIt) {
    auto* janela = new ui::Component(nullptr);
    auto* titulo = new TgbTitulo(janela);
    titulo->SetName("gbTitulo1");
    EXPECT_EQ(janela->FindComponent("gbTitulo1"), titulo);
    EXPECT_TRUE(titulo->InheritsFrom("TComponent"));
    EXPECT_STREQ(titulo->ClassName(), "TgbTitulo");
    TgbCobranca cobranca(janela);
    EXPECT_EQ(janela->ComponentCount(), 2);
    cobranca.Titulos.Add(*titulo);  // the list's copy has no owner
    EXPECT_EQ(cobranca.Titulos.Items(0)->Owner(), nullptr);
    janela->RemoveComponent(&cobranca);
    janela->Free();  // frees the title with it
}

TEST(TgbTitulo, ModuloHsbcSumsThreeNumbers) {
    TgbTitulo t;
    EXPECT_EQ(t.ModuloHsbc("10", "20,5", "0"), "30,5");
}

}  // namespace
