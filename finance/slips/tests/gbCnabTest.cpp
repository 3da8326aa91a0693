#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "finance/slips/gbBancos.h"
#include "finance/slips/gbCobranca.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace gb_cnab_test {

namespace fs = std::filesystem;

core::DateTime D(int y, int m, int d) { return core::DateTime::FromDate(y, m, d); }

std::string LerBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path Golden(const std::string& nome) {
    const char* raiz = std::getenv("ORVEX_SOURCE_DIR");
    return fs::path(raiz ? raiz : ".") / "finance/slips/tests/golden" / nome;
}

// A fresh folder per test, removed afterwards.
class PastaTemporaria {
public:
    PastaTemporaria() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / (std::string("slips_") + info->test_suite_name() + "_" + info->name() +
                                             "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~PastaTemporaria() { fs::remove_all(path_); }
    std::string operator/(const std::string& nome) const { return (path_ / nome).string(); }

private:
    fs::path path_;
};

void Beneficiario(TgbTitulo& t, const std::string& banco) {
    TgbCedente& c = t.Cedente;
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = "12345678000195";
    c.Nome = "Frigorífico Orvex Ltda";
    c.CodigoCedente = "123456";
    c.DigitoCodigoCedente = "7";
    c.ContaBancaria.Banco.SetCodigo(banco);
    c.ContaBancaria.CodigoAgencia = "0057";
    c.ContaBancaria.DigitoAgencia = "3";
    c.ContaBancaria.NumeroConta = "12345";
    c.ContaBancaria.DigitoConta = "7";
}

void Pagador(TgbTitulo& t, TTipoInscricao tipo, const std::string& doc, const std::string& nome) {
    t.Sacado.TipoInscricao = tipo;
    t.Sacado.NumeroCPFCGC = doc;
    t.Sacado.Nome = nome;
    t.Sacado.Endereco.Rua = "Rua das Acácias";
    t.Sacado.Endereco.Numero = "120";
    t.Sacado.Endereco.Complemento = "Sala 3";
    t.Sacado.Endereco.Bairro = "Jardim São Paulo";
    t.Sacado.Endereco.CEP = "7404";
    t.Sacado.Endereco.Cidade = "Goiânia";
    t.Sacado.Endereco.Estado = "GO";
}

// Two titles: a plain one, and one with interest, discount, rebate, IOF, acceptance and a protest.
void DoisTitulos(TgbCobranca& cob, const std::string& banco) {
    TgbTitulo a;
    Beneficiario(a, banco);
    Pagador(a, tiPessoaFisica, "12345678909", "José da Conceição");
    a.SeuNumero = "NF123-1";
    a.NossoNumero = "12345678";
    a.NumeroDocumento = "123/1";
    a.Carteira = "109";
    a.EspecieDocumento = edDuplicataMercantil;
    a.DataDocumento = D(2024, 3, 1);
    a.DataVencimento = D(2024, 3, 31);
    a.ValorDocumento = 1234.56;
    cob.Titulos.Add(a);

    TgbTitulo b;
    Beneficiario(b, banco);
    Pagador(b, tiPessoaJuridica, "98765432000198", "Açougue Boi Gordo Comércio de Carnes e Derivados");
    b.SeuNumero = "NF124-2";
    b.NossoNumero = "87654321";
    b.NumeroDocumento = "124/2";
    b.Carteira = "109";
    b.EspecieDocumento = edNotaPromissoria;
    b.AceiteDocumento = adSim;
    b.TipoOcorrencia = toRemessaProtestar;
    b.DataDocumento = D(2024, 3, 2);
    b.DataVencimento = D(2024, 4, 30);
    b.ValorDocumento = 98765.43;
    b.ValorMoraJuros = 3.29;
    b.DataMoraJuros = D(2024, 5, 1);
    b.ValorDesconto = 10.0;
    b.DataDesconto = D(2024, 4, 20);
    b.ValorIOF = 0.38;
    b.ValorAbatimento = 5.5;
    b.DataProtesto = D(2024, 5, 15);
    b.DataBaixa = D(2024, 6, 29);
    b.EmissaoBoleto = ebBancoEmite;
    b.Instrucoes.Add("Não receber após 30 dias");
    b.Instrucoes.Add("Multa de 2%");
    cob.Titulos.Add(b);
}

struct CasoGolden {
    const char* nome;
    const char* banco;
    TLayoutArquivo layout;
    TTipoMovimento movimento;
    const char* arquivo;
    int largura;
};

void PrintTo(const CasoGolden& c, std::ostream* os) { *os << c.nome; }

class RemessaGolden : public testing::TestWithParam<CasoGolden> {};

TEST_P(RemessaGolden, FileMatchesGoldenByteForByte) {
    const CasoGolden& caso = GetParam();
    PastaTemporaria pasta;
    TgbCobranca cob;
    cob.NomeArquivo = pasta / "remessa.txt";
    cob.NumeroArquivo = 42;
    cob.DataArquivo = core::DateTime::FromDateTime(2024, 3, 5, 14, 30, 15);
    cob.LayoutArquivo = caso.layout;
    cob.TipoMovimento = caso.movimento;
    DoisTitulos(cob, caso.banco);

    ASSERT_TRUE(cob.GerarRemessa());
    std::string escrito = LerBytes(cob.NomeArquivo);
    EXPECT_EQ(escrito, LerBytes(Golden(caso.arquivo))) << "written file: " << escrito;

    core::StringList linhas;
    linhas.SetText(core::text::FromAnsi(escrito));
    for (const std::string& l : linhas) EXPECT_EQ(core::text::Length(l), static_cast<size_t>(caso.largura)) << l;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RemessaGolden,
    testing::Values(CasoGolden{"Itau400", "341", laCNAB400, tmRetorno, "remessa_341_cnab400.txt", 400},
                    CasoGolden{"Voiter400", "653", laCNAB400, tmRemessa, "remessa_653_cnab400.txt", 400},
                    CasoGolden{"Caixa400", "104", laCNAB400, tmRemessa, "remessa_104_cnab400.txt", 400},
                    CasoGolden{"Caixa240", "104", laCNAB240, tmRemessa, "remessa_104_cnab240.txt", 240},
                    CasoGolden{"Caixa240Teste", "104", laCNAB240, tmRemessaTeste, "remessa_104_cnab240_teste.txt",
                               240}),
    [](const testing::TestParamInfo<CasoGolden>& info) { return info.param.nome; });

std::string MensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const core::Exception& e) {
        return e.Message();
    }
    return "(no exception)";
}

TEST(GerarRemessa, RefusalsAndTheirMessages) {
    PastaTemporaria pasta;
    struct Caso {
        const char* banco;
        TLayoutArquivo layout;
        const char* mensagem;
    } casos[] = {
        {"001", laCNAB400, "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"},
        {"275", laCNAB400, "Geração de arquivo remessa não está disponível para o banco 356 - Banco Real S.A."},
        {"999", laCNAB400, "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
    };
    for (const Caso& c : casos) {
        TgbCobranca cob;
        cob.NomeArquivo = pasta / "r.txt";
        DoisTitulos(cob, c.banco);
        EXPECT_EQ(MensagemDe([&] { cob.GerarRemessa(); }), c.mensagem);
        EXPECT_FALSE(fs::exists(cob.NomeArquivo));
    }
    TgbCobranca vazia;
    vazia.NomeArquivo = pasta / "r.txt";
    EXPECT_EQ(MensagemDe([&] { vazia.GerarRemessa(); }),
              "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
}

TEST(GerarRemessa, BanksThatWriteNothingSaveNoFile) {
    PastaTemporaria pasta;
    for (const char* banco : {"237", "224", "329", "457", "707", "748", "756"}) {
        TgbCobranca cob;
        cob.NomeArquivo = pasta / "r.txt";
        DoisTitulos(cob, banco);
        EXPECT_FALSE(cob.GerarRemessa()) << banco;
        EXPECT_FALSE(fs::exists(cob.NomeArquivo)) << banco;
    }
    TgbCobranca outro;
    outro.NomeArquivo = pasta / "r.txt";
    outro.LayoutArquivo = laOutro;
    DoisTitulos(outro, "104");
    EXPECT_FALSE(outro.GerarRemessa());
    EXPECT_FALSE(fs::exists(outro.NomeArquivo));
}

TEST(GerarRemessa, MovementBecomesRemittanceUnlessItIsATest) {
    PastaTemporaria pasta;
    const std::pair<TTipoMovimento, TTipoMovimento> casos[] = {
        {tmRetorno, tmRemessa}, {tmOutro, tmRemessa}, {tmRetornoTeste, tmRemessa}, {tmRemessaTeste, tmRemessaTeste}};
    for (auto [antes, depois] : casos) {
        TgbCobranca cob;
        cob.NomeArquivo = pasta / "r.txt";
        cob.TipoMovimento = antes;
        DoisTitulos(cob, "237");
        cob.GerarRemessa();
        EXPECT_EQ(cob.TipoMovimento, depois);
    }
}

TEST(GerarRemessa, TitleOfAnotherBankOrBadOccurrenceStopsTheFile) {
    PastaTemporaria pasta;
    TgbCobranca cob;
    cob.NomeArquivo = pasta / "r.txt";
    DoisTitulos(cob, "341");
    cob.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo("237");
    EXPECT_EQ(MensagemDe([&] { cob.GerarRemessa(); }), "Titulo não pertence ao banco 341 - Banco Itaú S.A.");
    EXPECT_FALSE(fs::exists(cob.NomeArquivo));

    cob.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo("341");
    cob.Titulos[1].TipoOcorrencia = toRemessaConcederDesconto;
    EXPECT_EQ(MensagemDe([&] { cob.GerarRemessa(); }),
              "Ocorrência inválida em remessa - Nosso número: 87654321 / Seu número: NF124-2");
    EXPECT_FALSE(fs::exists(cob.NomeArquivo));

    TgbCobranca caixa;
    caixa.NomeArquivo = pasta / "r.txt";
    caixa.LayoutArquivo = laCNAB240;
    DoisTitulos(caixa, "104");
    caixa.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo("001");
    EXPECT_EQ(MensagemDe([&] { caixa.GerarRemessa(); }),
              "O título (Nosso Número: 87654321) não pertence ao banco 104 (Caixa Econ. Federal)");
    caixa.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo("104");
    // The first title is checked before anything is written.
    caixa.Titulos[0].Cedente.ContaBancaria.Banco.SetCodigo("341");
    core::StringList linhas{"stale"};
    TgbBanco104 regras;
    EXPECT_EQ(MensagemDe([&] { regras.GerarRemessa(caixa, linhas); }),
              "O título (Nosso Número: 12345678) não pertence ao banco 104 (Caixa Econ. Federal)");
    EXPECT_EQ(linhas.Count(), 0);
    caixa.Titulos[0].Cedente.ContaBancaria.Banco.SetCodigo("104");
    caixa.Titulos[1].TipoOcorrencia = toRemessaAlterarNumeroControle;
    EXPECT_EQ(MensagemDe([&] { caixa.GerarRemessa(); }),
              "Ocorrência inválida em remessa - Nosso número: 87654321 / Seu número: NF124-2");
    EXPECT_FALSE(fs::exists(caixa.NomeArquivo));
}

// A fixed-width line built by placing texts at positions counted from 1.
class Linha {
public:
    explicit Linha(int largura, char fill = ' ') : texto_(static_cast<size_t>(largura), fill) {}
    Linha& Poe(int pos, const std::string& t) {
        texto_.replace(static_cast<size_t>(pos - 1), t.size(), t);
        return *this;
    }
    operator std::string() const { return texto_; }

private:
    std::string texto_;
};

void GravaArquivo(const std::string& nome, const std::vector<std::string>& linhas) {
    std::ofstream out(nome, std::ios::binary);
    for (const auto& l : linhas) out << core::text::ToAnsi(l) << "\r\n";
}

std::string Header400(const std::string& banco) {
    return Linha(400)
        .Poe(1, "02RETORNO01COBRANCA")
        .Poe(47, "FRIGORIFICO ORVEX LTDA")
        .Poe(77, banco)
        .Poe(95, "311269")
        .Poe(109, "  123");
}

std::string Detalhe341(const std::string& ocorrencia, const std::string& especie) {
    return Linha(400)
        .Poe(1, "102")
        .Poe(4, "12345678000195")
        .Poe(18, "0057")
        .Poe(24, "12345")
        .Poe(29, "7")
        .Poe(38, "NF123-1")
        .Poe(63, "12345678")
        .Poe(83, "109")
        .Poe(109, ocorrencia)
        .Poe(153, "0000000123456")
        .Poe(174, especie)
        .Poe(176, "0000000000250")
        .Poe(215, "0000000000038")
        .Poe(228, "0000000000100")
        .Poe(241, "0000000000200")
        .Poe(267, "0000000000329")
        .Poe(280, "          050")
        .Poe(296, "010170")
        .Poe(325, "JOSE DA CONCEICAO");
}

TEST(LerRetorno, Itau400FillsTheTitles) {
    PastaTemporaria pasta;
    TgbCobranca cob;
    cob.NomeArquivo = pasta / "ret.txt";
    std::string zerado = Detalhe341("02", "99");
    zerado.replace(295, 6, "000000");
    GravaArquivo(cob.NomeArquivo, {Header400("341"), Detalhe341("06", "  "), "2 not a detail", Detalhe341("33", "13"),
                                   zerado, Linha(400).Poe(1, "9")});
    ASSERT_TRUE(cob.LerRetorno());
    EXPECT_EQ(cob.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cob.TipoMovimento, tmRetorno);
    EXPECT_EQ(cob.DataArquivo, D(2069, 12, 31));
    EXPECT_EQ(cob.NumeroArquivo, 123);
    ASSERT_EQ(cob.Titulos.Count(), 3);
    const TgbTitulo& t = cob.Titulos[0];
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.EspecieDocumento, edOutros);
    EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente.NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(t.Cedente.Nome, "FRIGORIFICO ORVEX LTDA");
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "0057");
    EXPECT_EQ(t.Cedente.CodigoCedente, "12345");
    EXPECT_EQ(t.Cedente.DigitoCodigoCedente, "7");
    EXPECT_EQ(t.SeuNumero, "NF123-1                  ");
    EXPECT_EQ(t.NossoNumero, "12345678");
    EXPECT_EQ(t.Carteira, "109");
    EXPECT_DOUBLE_EQ(t.ValorDocumento, 1234.56);
    EXPECT_DOUBLE_EQ(t.ValorDespesaCobranca, 2.5);
    EXPECT_DOUBLE_EQ(t.ValorIOF, 0.38);
    EXPECT_DOUBLE_EQ(t.ValorAbatimento, 1.0);
    EXPECT_DOUBLE_EQ(t.ValorDesconto, 2.0);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 3.29);
    EXPECT_DOUBLE_EQ(t.ValorOutrosCreditos, 0.5);
    EXPECT_EQ(t.DataCredito, D(1970, 1, 1));
    EXPECT_EQ(t.Sacado.TipoInscricao, tiOutro);
    EXPECT_EQ(t.Sacado.Nome, "JOSE DA CONCEICAO             ");
    EXPECT_EQ(cob.Titulos[1].TipoOcorrencia, toRetornoDebitoTarifas);
    EXPECT_EQ(cob.Titulos[1].EspecieDocumento, edNotaDebito);
    EXPECT_EQ(cob.Titulos[2].TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(cob.Titulos[2].DataCredito.Value(), 0);  // zeros mean no credit yet
}

TEST(LerRetorno, FileAndLayoutChecks) {
    PastaTemporaria pasta;
    TgbCobranca cob;
    cob.NomeArquivo = pasta / "ret.txt";
    EXPECT_EQ(MensagemDe([&] { cob.LerRetorno(); }), "O arquivo " + cob.NomeArquivo + " não foi localizado");

    cob.Titulos.Add(TgbTitulo());
    GravaArquivo(cob.NomeArquivo, {Header400("341"), Linha(400).Poe(1, "9")});
    EXPECT_FALSE(cob.LerRetorno());
    EXPECT_EQ(cob.Titulos.Count(), 0);

    GravaArquivo(cob.NomeArquivo, {Header400("341"), "2 not a detail", Linha(400).Poe(1, "9")});
    EXPECT_TRUE(cob.LerRetorno());
    EXPECT_EQ(cob.Titulos.Count(), 0);
    EXPECT_EQ(cob.NumeroArquivo, 123);
    EXPECT_EQ(cob.DataArquivo, D(2069, 12, 31));

    struct Caso {
        std::string primeira;
        const char* fim;
        TLayoutArquivo layout;
    } casos[] = {
        {Linha(240).Poe(1, "104").Poe(143, "1"), " não é um arquivo de retorno de cobrança com layout CNAB240",
         laCNAB240},
        {Linha(400).Poe(1, "01REMESSA01COBRANCA"), " não é um arquivo de retorno de cobrança com layout CNAB400",
         laCNAB400},
        {Linha(239), " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400", laOutro},
    };
    for (const Caso& c : casos) {
        GravaArquivo(cob.NomeArquivo, {c.primeira, "1", "9"});
        EXPECT_EQ(MensagemDe([&] { cob.LerRetorno(); }), cob.NomeArquivo + c.fim);
        EXPECT_EQ(cob.LayoutArquivo, c.layout);
    }
}

TEST(LerRetorno, BankOfTheFileDecides) {
    PastaTemporaria pasta;
    TgbCobranca cob;
    cob.NomeArquivo = pasta / "ret.txt";
    struct Caso {
        const char* banco;
        const char* mensagem;
    } casos[] = {
        {"001", "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA"},
        {"347", "Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS"},
        {"604", "Processamento de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL"},
        {"999", "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
    };
    for (const Caso& c : casos) {
        GravaArquivo(cob.NomeArquivo, {Header400(c.banco), Detalhe341("06", "01"), Linha(400).Poe(1, "9")});
        EXPECT_EQ(MensagemDe([&] { cob.LerRetorno(); }), c.mensagem);
    }
    // 237 reads nothing and says so, yet the collection reports the file as read.
    GravaArquivo(cob.NomeArquivo, {Header400("237"), Detalhe341("06", "01"), Linha(400).Poe(1, "9")});
    EXPECT_TRUE(cob.LerRetorno());
    EXPECT_EQ(cob.Titulos.Count(), 0);
    // A 653 file given to 341's reader is refused by bank code.
    TgbBanco341 itau;
    core::StringList linhas{Header400("653"), Detalhe341("06", "01"), "9"};
    EXPECT_EQ(MensagemDe([&] { itau.LerRetorno(cob, linhas); }),
              "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A.");
    EXPECT_EQ(MensagemDe([&] { itau.LerRetorno(cob, core::StringList{}); }),
              "O retorno está vazio. Não há dados para processar");
}

std::string HeaderCaixa240() {
    return Linha(240)
        .Poe(1, "10400000")
        .Poe(18, "2")
        .Poe(19, "12345678000195")
        .Poe(33, "0000000000123456")
        .Poe(53, "00057")
        .Poe(58, "3")
        .Poe(59, "000000012345")
        .Poe(71, "7")
        .Poe(73, "FRIGORIFICO ORVEX LTDA")
        .Poe(143, "2");
}

std::string LoteCaixa240() {
    return Linha(240).Poe(1, "10400011").Poe(9, "T01").Poe(184, "00000042").Poe(192, "05032024");
}

std::string SegmentoT(const std::string& ocorrencia, const std::string& nosso) {
    return Linha(240)
        .Poe(1, "1040001300001")
        .Poe(14, "T")
        .Poe(16, ocorrencia)
        .Poe(47, nosso)
        .Poe(59, "NF123-1    ")
        .Poe(74, "31032024")
        .Poe(82, "000000000123456")
        .Poe(133, "1")
        .Poe(134, "000012345678909")
        .Poe(149, "JOSE DA CONCEICAO")
        .Poe(199, "000000000000250")
        .Poe(214, "A1B2C3D4E5");
}

std::string SegmentoU() {
    return Linha(240)
        .Poe(1, "1040001300002")
        .Poe(14, "U")
        .Poe(18, "000000000000329")
        .Poe(33, "000000000000200")
        .Poe(48, "000000000000100")
        .Poe(63, "000000000000038")
        .Poe(108, "            700")
        .Poe(123, "            050")
        .Poe(146, "02042024");
}

TEST(LerRetorno, Caixa240ReadsSegmentsTAndU) {
    PastaTemporaria pasta;
    TgbCobranca cob;
    cob.NomeArquivo = pasta / "ret.txt";
    GravaArquivo(cob.NomeArquivo, {HeaderCaixa240(), LoteCaixa240(), SegmentoT("06", "0000012345"), SegmentoU(),
                                   Linha(240).Poe(1, "1040001300003").Poe(14, "Y"), SegmentoT("02", "0000054321"),
                                   Linha(240).Poe(1, "10400015"), Linha(240).Poe(1, "10499999")});
    ASSERT_TRUE(cob.LerRetorno());
    EXPECT_EQ(cob.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cob.DataArquivo, D(2024, 3, 5));
    EXPECT_EQ(cob.NumeroArquivo, 42);
    ASSERT_EQ(cob.Titulos.Count(), 2);
    const TgbTitulo& t = cob.Titulos[0];
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero, "0000012345");
    EXPECT_EQ(t.SeuNumero, "NF123-1    ");
    EXPECT_EQ(t.DataVencimento, D(2024, 3, 31));
    EXPECT_DOUBLE_EQ(t.ValorDocumento, 1234.56);
    EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente.CodigoCedente, "0000000000123456");
    EXPECT_EQ(t.Cedente.Nome, "FRIGORIFICO ORVEX LTDA");
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "104");
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoAgencia, "3");
    EXPECT_EQ(t.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t.Sacado.Nome, "JOSE DA CONCEICAO");
    EXPECT_DOUBLE_EQ(t.ValorDespesaCobranca, 2.5);
    EXPECT_EQ(t.MotivoRejeicaoComando, "A1B2C3D4E5");
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 3.29);
    EXPECT_DOUBLE_EQ(t.ValorDesconto, 2.0);
    EXPECT_DOUBLE_EQ(t.ValorAbatimento, 1.0);
    EXPECT_DOUBLE_EQ(t.ValorIOF, 0.38);
    EXPECT_DOUBLE_EQ(t.ValorOutrasDespesas, 7.0);
    EXPECT_DOUBLE_EQ(t.ValorOutrosCreditos, 0.5);
    EXPECT_EQ(t.DataCredito, D(2024, 4, 2));
    // A T without its U keeps the U values of the title before.
    const TgbTitulo& u = cob.Titulos[1];
    EXPECT_EQ(u.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(u.NossoNumero, "0000054321");
    EXPECT_DOUBLE_EQ(u.ValorMoraJuros, 3.29);
    EXPECT_EQ(u.DataCredito, D(2024, 4, 2));
}

TEST(LerRetorno, Caixa240HeaderChecks) {
    TgbBanco104 caixa;
    TgbCobranca cob;
    cob.NomeArquivo = "ret.txt";
    struct Caso {
        std::string header, lote;
        const char* mensagem;
    } casos[] = {
        {Linha(240).Poe(1, "341").Poe(143, "2"), LoteCaixa240(),
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {Linha(240).Poe(1, "10400001").Poe(143, "2"), LoteCaixa240(),
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {HeaderCaixa240(), Linha(240).Poe(9, "R01"), "Este não é um lote de retorno de cobrança"},
        {Linha(239), LoteCaixa240(), "Tamanho de registro inválido: 239"},
    };
    for (const Caso& c : casos) {
        core::StringList linhas{c.header, c.lote, "9", "9"};
        EXPECT_EQ(MensagemDe([&] { caixa.LerRetorno(cob, linhas); }), c.mensagem);
    }
    EXPECT_EQ(cob.LayoutArquivo, laOutro);
}

TEST(LerRetorno, Caixa400ReadsThreeDigitOccurrences) {
    TgbBanco104 caixa;
    TgbCobranca cob;
    auto detalhe = [](const std::string& oc) {
        return std::string(Linha(400)
                               .Poe(1, "101")
                               .Poe(4, "12345678909")
                               .Poe(18, "0057")
                               .Poe(22, "00000012345")
                               .Poe(33, "7")
                               .Poe(38, "NF123-1")
                               .Poe(63, "0012345678")
                               .Poe(80, oc)
                               .Poe(107, "RG")
                               .Poe(153, "0000000123456")
                               .Poe(176, std::string(117, '0'))
                               .Poe(294, "020424")
                               .Poe(325, "JOSE"));
    };
    core::StringList linhas{std::string(Linha(400)
                                            .Poe(1, "02RETORNO01COBRANCA")
                                            .Poe(47, " CEDENTE ")
                                            .Poe(77, "104")
                                            .Poe(95, "050324")
                                            .Poe(390, "   42")),
                            detalhe("021"),
                            detalhe("099"),
                            detalhe("007"),
                            detalhe("500"),
                            "9"};
    ASSERT_TRUE(caixa.LerRetorno(cob, linhas));
    EXPECT_EQ(cob.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cob.NumeroArquivo, 42);
    EXPECT_EQ(cob.DataArquivo, D(2024, 3, 5));
    ASSERT_EQ(cob.Titulos.Count(), 4);
    EXPECT_EQ(cob.Titulos[0].TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(cob.Titulos[0].MotivoRejeicaoComando, "021");
    EXPECT_EQ(cob.Titulos[0].NossoNumero, "0012345678");
    EXPECT_EQ(cob.Titulos[0].Cedente.Nome, "CEDENTE");
    EXPECT_EQ(cob.Titulos[0].Cedente.ContaBancaria.NumeroConta, "00000012345");
    EXPECT_EQ(cob.Titulos[0].Carteira, "RG");
    EXPECT_EQ(cob.Titulos[0].DataCredito, D(2024, 4, 2));
    EXPECT_EQ(cob.Titulos[1].TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(cob.Titulos[2].TipoOcorrencia, toRetornoDadosAlterados);
    EXPECT_EQ(cob.Titulos[3].TipoOcorrencia, toRetornoOutrasOcorrencias);
}

TEST(Relatorio, ListsTheCollectionAndItsTitles) {
    TgbCobranca cob;
    cob.NomeArquivo = "/tmp/ret.txt";
    cob.NumeroArquivo = 7;
    cob.DataArquivo = core::DateTime::FromDateTime(2024, 3, 5, 14, 30, 0);
    TgbTitulo t;
    Beneficiario(t, "341");
    Pagador(t, tiPessoaFisica, "12345678909", "José");
    t.TipoOcorrencia = toRetornoLiquidadoEmCartorio;
    t.NossoNumero = "12345678";
    t.Carteira = "110";
    t.Cedente.ContaBancaria.CodigoAgencia = "0057";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.DataVencimento = D(2024, 3, 31);
    t.DataCredito = D(2024, 4, 2);
    t.DataDesconto = D(2024, 3, 20);
    t.ValorDocumento = 100;
    t.ValorDespesaCobranca = 2;
    t.ValorAbatimento = 3;
    t.ValorDesconto = 4;
    t.ValorMoraJuros = 5;
    t.ValorOutrosCreditos = 6;
    t.ValorOutrasDespesas = 7;
    t.ValorIOF = 1000;
    t.Instrucoes.Add("Não receber após o vencimento");
    cob.Titulos.Add(t);
    cob.Titulos[0].Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;  // not carried by the copy

    auto r = cob.Relatorio();
    const std::vector<std::string> esperado = {
        std::string(80, '='),
        "",
        "Nome do arquivo  : /tmp/ret.txt",
        "Número do arquivo: 7",
        "Data do arquivo  : 05/03/2024 14:30:00",
        "Layout do arquivo: CNAB400",
        "Tipo de movimento: Retorno",
        "",
        std::string(80, '='),
        "",
        "Tipo ocorrência  : Outra ocorrência não identificada",
        "Nosso número     : 12345678-8",
        "Carteira         : 110",
        "Data vencimento  : 31/03/2024",
        "Data crédito     : 02/04/2024",
        "Valor documento  : 100,00",
        "Despesa cobrança : 2,00",
        "Valor abatimento : 3,00",
        "Desconto até     : 20/03/2024",
        "Vr. desconto/dia : 4,00",
        "Valor mora/juros : 5,00",
        "Outros acréscimos: 6,00",
        "Valor IOF        : 1.000,00",
        "Valor do crédito : 95,00",
        "CEDENTE",
        " Nome / CNPJ     : Frigorífico Orvex Ltda / 12.345.678/0001-95",
        " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 0057 / 12345-7",
        " Código cedente  : 123456-7",
        "SACADO",
        " Nome / CPF      : José / 123.456.789-09",
        " Endereço        : Rua das Acácias 120 Sala 3 - Jardim São Paulo - Goiânia - GO - 7404 -   ",
        "<INSTRUÇÕES>     :",
        "Não receber após o vencimento",
        "",
        std::string(80, '-'),
    };
    EXPECT_EQ(r->Lines(), esperado);
}

// Interest or a discount without its date: the bank reads zeros as "no date", never 30121899.
TEST(GerarRemessa, Caixa240InterestAndDiscountWithoutDateWriteZeros) {
    PastaTemporaria pasta;
    TgbCobranca caixa;
    caixa.NomeArquivo = pasta / "sem-data.txt";
    caixa.LayoutArquivo = laCNAB240;
    caixa.DataArquivo = D(2024, 3, 5);
    DoisTitulos(caixa, "104");
    caixa.Titulos[1].DataMoraJuros = core::DateTime();
    caixa.Titulos[1].DataDesconto = core::DateTime();
    ASSERT_TRUE(caixa.GerarRemessa());
    std::ifstream in(caixa.NomeArquivo, std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    ASSERT_GE(linhas.size(), 6u);
    const std::string& p = linhas[4];  // header, lot header, P and Q of the first title, P of the second
    ASSERT_EQ(p.substr(13, 1), "P");
    EXPECT_EQ(p.substr(117, 9), "100000000");   // interest code and date
    EXPECT_EQ(p.substr(126, 15), "000000000000329");
    EXPECT_EQ(p.substr(141, 9), "100000000");   // discount code and date
    EXPECT_EQ(p.substr(150, 15), "000000000001000");
}

}  // namespace
