#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "fakes/PdfPictures.h"
#include "fakes/TempDir.h"
#include "finance/slips/gbBoleto.h"
#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/print/Barcode.h"
#include "platform/print/PdfTools.h"
#include "platform/print/Render.h"


namespace gb_boleto_test {

core::DateTime D(int y, int m, int d) { return core::DateTime::FromDate(y, m, d); }

void Itau(TgbTitulo& t) {
    TgbCedente& c = t.Cedente;
    c.Nome = "Frigorífico Orvex Ltda";
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = "12345678000195";
    c.EnderecoCedente = "Rodovia GO-060, km 12 - Goiânia/GO";
    c.CodigoCedente = "12345";
    c.DigitoCodigoCedente = "7";
    c.ContaBancaria.Banco.SetCodigo("341");
    c.ContaBancaria.CodigoAgencia = "0057";
    c.ContaBancaria.NumeroConta = "12345";
    c.ContaBancaria.DigitoConta = "7";
    t.Carteira = "110";
    t.NossoNumero = "12345678";
    t.NumeroDocumento = "000123";
    t.DataDocumento = D(2024, 3, 1);
    t.DataVencimento = D(2024, 3, 15);
    t.ValorDocumento = 1234.56;
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = "12345678909";
    t.Sacado.Nome = "José da Conceição";
    t.Sacado.Endereco.Rua = "Rua das Acácias";
    t.Sacado.Endereco.Numero = "120";
    t.Sacado.Endereco.Complemento = "Sala 3";
    t.Sacado.Endereco.Bairro = "Centro";
    t.Sacado.Endereco.Cidade = "Goiânia";
    t.Sacado.Endereco.Estado = "GO";
    t.Sacado.Endereco.CEP = "74040010";
    t.Instrucoes.Add("Não receber após 30 dias");
}

std::string TextoDe(const print::Page& p, const std::string& nome) {
    const print::TextItem* t = p.FindText(nome);
    return t ? t->text : "(absent)";
}

class Layout : public testing::Test {
protected:
    core::ScopedClock relogio{core::DateTime::FromDateTime(2024, 3, 10, 9, 30, 0)};
    TgbTitulo titulo;
    core::StringList instrucoes;
    void SetUp() override { Itau(titulo); }
    print::Document Prepara() { return MontarBoleto(titulo, instrucoes)->Prepare(); }
};

TEST_F(Layout, LayoutIsChosenByBank) {
    struct Caso {
        const char* banco;
        int registrada;
        const char* layout;
    } casos[] = {{"399", 0, "TBoletoSemRegistro"}, {"399", 1, "TBoleto"}, {"104", 1, "TBoleto104"},
                 {"021", 1, "TBoleto021"},         {"341", 0, "TBoleto"}, {"001", 1, "TBoleto"}};
    for (const Caso& c : casos) {
        titulo.Cedente.ContaBancaria.Banco.SetCodigo(c.banco);
        titulo.CobrancaRegistrada = c.registrada;
        EXPECT_EQ(MontarBoleto(titulo, instrucoes)->Name(), c.layout) << c.banco << "/" << c.registrada;
    }
}

TEST_F(Layout, DefaultPageHoldsReceiptAndCompensationSlip) {
    print::Document doc = Prepara();
    ASSERT_EQ(doc.PageCount(), 1);
    const print::Page& p = doc.Pages[0];
    EXPECT_FALSE(p.HasText("Comprovante de Entrega"));
    EXPECT_FALSE(p.HasText("Ficha de Registro"));
    EXPECT_EQ(doc.Title, " Cobrança - 000123  Banco Itaú S.A. - Sacado: José da Conceição");

    auto cb = titulo.CodigoBarra();
    EXPECT_EQ(TextoDe(p, "txtLinhaDigitavel3"), cb->LinhaDigitavel());
    EXPECT_EQ(TextoDe(p, "txtCodigoBanco3"), "341-7");
    EXPECT_EQ(TextoDe(p, "lblLocalPagamento3"),
              "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    EXPECT_EQ(TextoDe(p, "txtLocalPagamento3"), "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(TextoDe(p, "txtNossoNumero3"), "110/12345678-8");
    EXPECT_EQ(TextoDe(p, "txtAgenciaCodigoCedente3"), "0057/12345-7");
    EXPECT_EQ(TextoDe(p, "txtCarteira3"), "110");
    EXPECT_EQ(TextoDe(p, "txtEspecieDocumento3"), "DM");
    EXPECT_EQ(TextoDe(p, "txtEspecie3"), "R$");
    EXPECT_EQ(TextoDe(p, "txtAceite3"), "N");
    EXPECT_EQ(TextoDe(p, "txtDataProcessamento3"), "10/03/2024");
    EXPECT_EQ(TextoDe(p, "txtDataVencimento3"), "15/03/2024");
    EXPECT_EQ(TextoDe(p, "txtValorDocumento3"), "1.234,56");
    EXPECT_EQ(TextoDe(p, "txtCodigoBaixa3"), "110/12345678-8");
    EXPECT_EQ(TextoDe(p, "txtNomeSacado3"), "JOSÉ DA CONCEIÇÃO");
    EXPECT_EQ(TextoDe(p, "txtRuaSacado3"), "RUA DAS ACÁCIAS, 120   SALA 3");
    EXPECT_EQ(TextoDe(p, "txtCepSacado3"), "74040-010    CENTRO    GOIÂNIA    GO");
    EXPECT_EQ(TextoDe(p, "txtCpfCnpjSacado3"), "CPF: 123.456.789-09");
    EXPECT_EQ(TextoDe(p, "txtNomeCedente3"), "FRIGORÍFICO ORVEX LTDA");
    EXPECT_EQ(TextoDe(p, "txtEnderecoCedente3"), "Rodovia GO-060, km 12 - Goiânia/GO");
    EXPECT_EQ(TextoDe(p, "lblInstrucoes3"),
              "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)");
    EXPECT_EQ(TextoDe(p, "txtInstrucoes3"), "Não receber após 30 dias");
    // The payer's receipt shows the large caption unless the beneficiary asks for the line.
    EXPECT_TRUE(p.HasText("Recibo do Pagador"));
    EXPECT_EQ(TextoDe(p, "txtLinhaDigitavel"), "(absent)");

    // Positions: the compensation slip follows the 367-unit receipt below the top margin.
    const print::TextItem* venc = p.FindText("txtDataVencimento3");
    ASSERT_NE(venc, nullptr);
    EXPECT_NEAR(venc->x, print::PxToMm(38 + 510), 1e-6);
    EXPECT_NEAR(venc->y, print::PxToMm(19 + 367 + 46), 1e-6);
    EXPECT_NEAR(venc->width, print::PxToMm(179), 1e-6);
    EXPECT_EQ(venc->alignment, print::Alignment::Right);
    EXPECT_TRUE(venc->font.bold);
}

TEST_F(Layout, BarcodeItemCarriesTheInterleaved2of5Pattern) {
    print::Document doc = Prepara();
    const print::BarcodeItem* barras = nullptr;
    for (const auto& item : doc.Pages[0].items)
        if (const auto* b = std::get_if<print::BarcodeItem>(&item)) barras = b;
    ASSERT_NE(barras, nullptr);
    auto cb = titulo.CodigoBarra();
    EXPECT_EQ(barras->data, cb->Codigo);
    EXPECT_EQ(barras->type, print::BarcodeType::Interleaved2of5);
    EXPECT_NEAR(barras->x, print::PxToMm(38), 1e-6);
    EXPECT_NEAR(barras->y, print::PxToMm(19 + 367 + 316), 1e-6);
    EXPECT_NEAR(barras->width, print::PxToMm(415), 1e-6);
    EXPECT_NEAR(barras->height, print::PxToMm(49), 1e-6);
    // The encoder's bars and spaces are the engine's pattern: narrow = 1 module, wide = more.
    std::string larguras = print::BarWidths(print::BarcodeType::Interleaved2of5, barras->data);
    std::string padrao = cb->PadraoBarras();
    ASSERT_EQ(larguras.size(), padrao.size());
    for (size_t i = 0; i < padrao.size(); ++i) EXPECT_EQ(larguras[i] == '1', padrao[i] == '0') << i;
}

TEST_F(Layout, OptionalBandsAndThePayerReceiptLine) {
    titulo.ImprimeComprovanteEntrega = aSim;
    titulo.ImprimeFichaRegistro = tSim;
    titulo.Cedente.LinhaDigitavelRecibPagador = "1";
    print::Document doc = Prepara();
    std::vector<std::string> todos;
    for (const auto& p : doc.Pages)
        for (const auto& t : p.Texts()) todos.push_back(t);
    auto tem = [&](const std::string& s) { return std::find(todos.begin(), todos.end(), s) != todos.end(); };
    EXPECT_TRUE(tem("Comprovante de Entrega"));
    EXPECT_TRUE(tem("Ficha de Registro"));
    EXPECT_TRUE(tem("(  ) Outros(anotar no verso)"));
    EXPECT_TRUE(tem("Recibo Pagador"));
    EXPECT_FALSE(tem("Recibo do Pagador"));
    EXPECT_TRUE(tem(titulo.CodigoBarra()->LinhaDigitavel()));
}

TEST_F(Layout, OwnNumberMustBePresentAndNotZero) {
    for (const char* nn : {"", "0", "000"}) {
        titulo.NossoNumero = nn;
        try {
            Prepara();
            ADD_FAILURE() << nn;
        } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message(), std::string("Nosso Número em branco ou Inválido (") + nn + ")!");
        }
    }
    titulo.NossoNumero = "12A";
    EXPECT_THROW(Prepara(), core::ConvertError);
}

TEST_F(Layout, InstructionLinesInTheirOrder) {
    titulo.GeraObsevacaoPadraoVariaveis = 1;
    titulo.ValorDesconto = 10;
    titulo.DataProtesto = D(2024, 4, 1);
    titulo.ValorMoraJuros = 0.5;
    titulo.ValorAbatimento = 2;
    Prepara();
    EXPECT_EQ(instrucoes.Lines(), (std::vector<std::string>{
                                      "Protestar em 01/04/2024",
                                      "Conceder abatimento de R$ 2,00 para pagamento até 15/03/2024",
                                      "Conceder desconto de R$ 10,00",
                                      "Cobrar juros de R$ 0,50 por dia de atraso",
                                      "Não receber após 30 dias",
                                  }));

    titulo.Cedente.ContaBancaria.Banco.SetCodigo("329");
    titulo.ValorAbatimento = 0;
    titulo.ValorMoraJuros = 0;
    titulo.DataProtesto = core::DateTime();
    titulo.Cedente.RazaoSocial = "Orvex Alimentos S/A";
    titulo.Cedente.Endereco.Rua = "Rua A";
    titulo.Cedente.Endereco.Numero = "1";
    titulo.Cedente.Endereco.CEP = "74000000";
    titulo.Cedente.Endereco.Bairro = "Setor Sul";
    titulo.Cedente.Endereco.Cidade = "Goiânia";
    titulo.Cedente.Endereco.Estado = "GO";
    titulo.Cedente.ContaBancaria.BancoCorrespondente = "320";
    Prepara();
    EXPECT_EQ(instrucoes.Lines(), (std::vector<std::string>{
                                      "Não receber após 30 dias",
                                      "Conceder desconto de R$ 10,00",
                                      "Titulo cedido fiduciariamente, não pagar diretamente a Orvex Alimentos S/A",
                                      "Orvex Alimentos S/A CNPJ: 12345678000195",
                                      "Rua A, 1 - 74000000 Setor Sul Goiânia GO",
                                  }));

    titulo.GeraObsevacaoPadraoVariaveis = 0;
    titulo.Cedente.ContaBancaria.BancoCorrespondente = "";
    Prepara();
    EXPECT_EQ(instrucoes.Lines(), std::vector<std::string>{"Não receber após 30 dias"});
}

TEST_F(Layout, BankSpecificTexts) {
    titulo.Cedente.ContaBancaria.Banco.SetCodigo("033");
    titulo.Carteira = "101";
    titulo.Cedente.CodigoCedente = "1234567";
    print::Document doc = Prepara();
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtCarteira3"), "RCR");
    EXPECT_EQ(TextoDe(doc.Pages[0], "lblLocalPagamento3"),
              "Local de Pagamento (Pagável preferencialmente em qualquer Agência Santander)");

    titulo.Cedente.ContaBancaria.Banco.SetCodigo("237");
    titulo.Cedente.ContaBancaria.BancoCorrespondente = "707";
    doc = Prepara();
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtCodigoBanco3"), "237-4");
    EXPECT_EQ(TextoDe(doc.Pages[0], "lblLocalPagamento3"), "Local de Pagamento");
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtNomeCedente3"), "FRIGORÍFICO ORVEX LTDA / BANCO DAYCOVAL S.A");

    // A logo, once provided, replaces the bank name in its box.
    RegistrarLogotipoBanco("341", {0x89, 'P', 'N', 'G'});
    titulo.Cedente.ContaBancaria.Banco.SetCodigo("341");
    titulo.Cedente.ContaBancaria.BancoCorrespondente = "";
    titulo.Carteira = "110";
    doc = Prepara();
    RegistrarLogotipoBanco("341", {});
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtNomeBanco3"), "");
    doc = Prepara();
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtNomeBanco3"), "Banco Itaú S.A.");

    titulo.CobrancaRegistrada = 0;  // 341 without registration leaves its collection boxes empty
    titulo.ValorCobrado = 5;
    doc = Prepara();
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtCarteira3"), "");
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtValorCobrado3"), "");
    EXPECT_EQ(TextoDe(doc.Pages[0], "lblOutrosAcrescimos3"), "");
}

TEST_F(Layout, AddressAndGuarantorLines) {
    titulo.Cedente.EnderecoCedente = "";
    titulo.SacadoAvalista.Nome = "";
    print::Document doc = Prepara();
    const print::Page& p = doc.Pages[0];
    EXPECT_EQ(TextoDe(p, "txtEnderecoCedente3"), "(absent)");
    const print::TextItem* nome = p.FindText("txtNomeCedente3");
    ASSERT_NE(nome, nullptr);
    EXPECT_NEAR(nome->x, print::PxToMm(38 + 8), 1e-6);
    EXPECT_NEAR(nome->y, print::PxToMm(19 + 367 + 72), 1e-6);
    EXPECT_EQ(TextoDe(p, "lblSacadorAvalista3"), "");
    EXPECT_EQ(TextoDe(p, "txtNomeAvalista3"), "");

    titulo.SacadoAvalista.Nome = "Avalista Ltda";
    titulo.SacadoAvalista.NumeroCPFCGC = "98765432000198";
    doc = Prepara();
    EXPECT_EQ(TextoDe(doc.Pages[0], "lblSacadorAvalista3"), "Sacador / Avalista ");
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtNomeAvalista3"), "AVALISTA LTDA");
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtCnpjAvalista3"), "CNPJ: 98.765.432/0001-98");
}

TEST_F(Layout, VariantsOfCaixaBanestesAndNonRegisteredHsbc) {
    titulo.Cedente.ContaBancaria.Banco.SetCodigo("104");
    titulo.NossoNumero = "14000000000000123";
    titulo.Cedente.CodigoCedente = "654321";
    print::Document doc = Prepara();
    const print::Page& p = doc.Pages[0];
    EXPECT_EQ(TextoDe(p, "lblLocalPagamento3"), "Local de Pagamento");
    EXPECT_EQ(TextoDe(p, "lblInstrucoes3"), "Instruções (Texto de Responsabilidade do Beneficiário)");
    EXPECT_EQ(TextoDe(p, "lblDescontoAbatimento3"), "(-) Desconto");
    EXPECT_EQ(TextoDe(p, "lblCIP3"), "(absent)");
    EXPECT_EQ(TextoDe(p, "txtLinhaDigitavel"), titulo.CodigoBarra()->LinhaDigitavel());
    EXPECT_TRUE(p.HasText("Para pessoas com deficiência auditiva ou de fala: 0800 726 2492") ||
                TextoDe(p, "txtSac").find("0800 726 2492") != std::string::npos);

    titulo.Cedente.ContaBancaria.Banco.SetCodigo("021");
    titulo.NossoNumero = "12345678";
    titulo.Cedente.ContaBancaria.NumeroConta = "12345678901";
    doc = Prepara();
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtChaveAsbace3"), "CHAVE ASBACE: " + titulo.ChaveASBACE);
    EXPECT_EQ(titulo.ChaveASBACE.size(), 25u);
    EXPECT_EQ(TextoDe(doc.Pages[0], "txtNomeBanco3"), "");

    titulo.Cedente.ContaBancaria.Banco.SetCodigo("399");
    titulo.CobrancaRegistrada = 0;
    titulo.NossoNumero = "1234567890123";
    titulo.Parcela = "02";
    titulo.DataJuliana = "0751";
    doc = Prepara();
    const print::Page& h = doc.Pages[0];
    EXPECT_TRUE(h.HasText("CNR - COBRANÇA NÃO REGISTRADA"));
    EXPECT_TRUE(h.HasText("Recibo do Sacado"));
    EXPECT_EQ(TextoDe(h, "lblCpfCnpjSacado3"), "CPF/CNPJ do Sacado");
    EXPECT_EQ(TextoDe(h, "txtParcela3"), "02");
    EXPECT_EQ(TextoDe(h, "txtAgenciaCodigoCedente3"), "654321");  // the beneficiary code alone
    EXPECT_EQ(TextoDe(h, "txtNossoNumero3"), "1234567890123");
    EXPECT_EQ(TextoDe(h, "txtCodigoBaixa3"), "");
    EXPECT_EQ(TextoDe(h, "txtEspecie3"), "REAL");
    EXPECT_EQ(TextoDe(h, "txtEspecieDocumento3"), "PD");
}

std::string PdfTexto(const std::string& arquivo) {
    std::string cmd = "pdftotext -q '" + arquivo + "' -";
    std::string out;
    if (FILE* f = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    return out;
}

// Slips of four layouts, two of each, one after another into one PDF, the way a run of
// slips is printed.
void SlipRun(print::PageSink& pdf) {
    struct Caso {
        const char* banco;
        int registrada;
        const char* sacado;
        double valor;
    } casos[] = {{"341", 1, "José da Conceição", 1234.56},      {"001", 1, "Frigorífico Boi Gordo Ltda", 98765.4},
                 {"104", 1, "Fazenda Santa Luzia", 15.0},       {"399", 0, "Agropecuária Três Irmãos", 7300.1},
                 {"341", 1, "Maria Aparecida Souza", 410.99},   {"001", 1, "Cooperativa do Vale", 2.5},
                 {"104", 1, "Antônio Carlos Pereira", 88000.0}, {"399", 0, "Laticínios Serra Azul", 651.3}};
    struct Encaminha : print::PageSink {
        print::PageSink& alvo;
        explicit Encaminha(print::PageSink& a) : alvo(a) {}
        void AddPage(print::Page p) override { alvo.AddPage(std::move(p)); }
    } encaminha(pdf);
    pdf.BeginDocument("Boletos");
    int i = 0;
    for (const Caso& c : casos) {
        TgbTitulo t;
        Itau(t);
        t.Cedente.ContaBancaria.Banco.SetCodigo(c.banco);
        t.Cedente.CodigoCedente = "1234567";
        t.Cedente.DigitoCodigoCedente = "8";
        t.Cedente.CodigoConvenio = "1234567";
        t.CobrancaRegistrada = c.registrada;
        t.NossoNumero = std::to_string(4711 + 37 * ++i);
        t.NumeroDocumento = "NF-" + std::to_string(900 + i);
        t.DataVencimento = D(2024, 3, 15) + 7 * i;
        t.ValorDocumento = c.valor;
        t.Sacado.Nome = c.sacado;
        core::StringList instrucoes;
        MontarBoleto(t, instrucoes)->Prepare(encaminha);
    }
    pdf.EndDocument();
}

TEST_F(Layout, ARunOfSlipsPaintsAsItsPlainDrawing) {
    fakes::TempDir dir;
    print::PdfSink shared(dir.File("boletos.pdf")), plain(dir.File("simples.pdf"), true);
    SlipRun(shared);
    SlipRun(plain);
    ASSERT_EQ(shared.PageCount(), 8);
    EXPECT_EQ(fakes::DifferentPictures(dir.File("boletos.pdf"), dir.File("simples.pdf"), 100, 64), "");
}

// One layout filled title after title must print each slip as a layout of its own would:
// what one title switches off, moves or blanks must not stay for the next.
TEST_F(Layout, AReusedLayoutPrintsAsANewOne) {
    struct Caso {
        const char* banco;
        int registrada;
        bool endereco, avalista, entrega, ficha, linhaRecibo;
        const char* correspondente;
        double valorCobrado;
    } casos[] = {
        {"341", 0, false, false, true, true, true, "", 0},   // blank collection boxes, no guarantor
        {"341", 1, true, true, false, false, false, "", 12.5},
        {"001", 1, true, false, true, false, false, "", 0},  // no logo: the bank name prints
        {"341", 1, false, true, false, true, true, "707", 3},
        {"237", 1, true, false, false, false, false, "707", 0},
        {"104", 1, false, true, true, true, false, "", 0},
        {"104", 1, true, false, false, false, false, "", 7},
        {"399", 0, true, true, true, true, true, "", 0},
        {"399", 0, false, false, false, false, false, "", 0},
        {"021", 1, false, true, true, true, false, "", 0},
        {"021", 1, true, false, false, false, true, "", 0},
        {"341", 1, true, false, false, false, false, "", 0},
    };
    RegistrarLogotipoBanco("341", {0x89, 'P', 'N', 'G'});
    TMontadorBoletos montador;
    int i = 0;
    for (const Caso& c : casos) {
        TgbTitulo t;
        Itau(t);
        t.Cedente.ContaBancaria.Banco.SetCodigo(c.banco);
        t.Cedente.ContaBancaria.BancoCorrespondente = c.correspondente;
        t.CobrancaRegistrada = c.registrada;
        if (!c.endereco) t.Cedente.EnderecoCedente = "";
        if (c.avalista) {
            t.SacadoAvalista.Nome = "Avalista Ltda";
            t.SacadoAvalista.NumeroCPFCGC = "98765432000198";
        }
        t.ImprimeComprovanteEntrega = c.entrega ? aSim : aNao;
        t.ImprimeFichaRegistro = c.ficha ? tSim : tNao;
        t.Cedente.LinhaDigitavelRecibPagador = c.linhaRecibo ? "1" : "0";
        t.ChaveASBACE = "0123456789";
        t.NossoNumero = std::to_string(4711 + 37 * ++i);
        t.ValorCobrado = c.valorCobrado;
        core::StringList novas, reusadas;
        print::Document esperado = MontarBoleto(t, novas)->Prepare();
        print::Document obtido = montador.Montar(t, reusadas).Prepare();
        SCOPED_TRACE(testing::Message() << "slip " << i << " of bank " << c.banco);
        EXPECT_EQ(obtido.Title, esperado.Title);
        EXPECT_EQ(reusadas, novas);
        ASSERT_EQ(obtido.PageCount(), esperado.PageCount());
        for (size_t p = 0; p < esperado.Pages.size(); ++p) {
            EXPECT_EQ(obtido.Pages[p].Texts(), esperado.Pages[p].Texts());
            EXPECT_TRUE(obtido.Pages[p].items == esperado.Pages[p].items);
        }
    }
    RegistrarLogotipoBanco("341", {});
}

TEST_F(Layout, GerarPdfWritesTheSlipAndHandsNothingOver) {
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo(shell);
    titulo.NumeroDocumento = "123/1";
    core::StringList mensagem{"stale"};
    std::string arquivo = titulo.GerarPDF("X", "A", mensagem);
    EXPECT_EQ(arquivo, os::TempFolder() + "Tit12345678123-110032024093000.pdf");
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    EXPECT_EQ(print::PdfPageCount(arquivo), 1);
    EXPECT_EQ(mensagem.Lines(), std::vector<std::string>{"Não receber após 30 dias"});
    EXPECT_TRUE(shell.requests.empty());
    std::string texto = PdfTexto(arquivo);
    EXPECT_NE(texto.find(titulo.CodigoBarra()->LinhaDigitavel()), std::string::npos) << texto;
    EXPECT_NE(texto.find("JOSÉ DA CONCEIÇÃO"), std::string::npos);
    std::filesystem::remove(arquivo);

    arquivo = titulo.GerarPDF("Imprimir", "M", mensagem);
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(shell.requests[0].file, arquivo);
    std::filesystem::remove(arquivo);
}

TEST_F(Layout, VisualizarHandsThePreparedSlipToTheViewer) {
    int paginas = 0;
    std::string linha;
    DefinirVisualizadorBoleto([&](const print::Document& doc) {
        paginas = doc.PageCount();
        linha = TextoDe(doc.Pages[0], "txtLinhaDigitavel3");
    });
    titulo.Visualizar();
    DefinirVisualizadorBoleto(nullptr);
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(linha, titulo.CodigoBarra()->LinhaDigitavel());
}

}  // namespace
