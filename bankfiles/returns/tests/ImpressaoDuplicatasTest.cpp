// Duplicatas of billed invoices, through the host's billed-invoice window as it prepares the
// IN-list keys before the call.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "bankfiles/returns/ImpressaoDuplicatas.h"
#include "bankfiles/returns/windows/NotaFaturada.h"
#include "bankfiles/returns/tests/AmbienteCheque.h"
#include "platform/os/Os.h"

namespace impressao_duplicatas_test {

namespace fs = std::filesystem;

class PortaQuebrada : public os::PrinterPortSink {
public:
    void Send(const os::PrintJob&) override { throw std::runtime_error("impressora desligada"); }
};

class ImpressaoDuplicatasTest : public AmbienteCheque {
protected:
    void SetUp() override {
        AmbienteCheque::SetUp();
        janela = std::make_unique<TF_Nota_Faturada>(nullptr);
    }
    void TearDown() override {
        janela.reset();
        AmbienteCheque::TearDown();
    }

    // The demo plant's activity as the billed-invoice window reads it.
    void Ramo(const std::string& ramo) {
        Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = '" + ramo + "' WHERE CODIGO_EMPRESA = 1");
    }
    void Quintavale(const std::vector<double>& notas) {
        janela->SelecionaNotas(notas);
        TF_Nota_Faturada* j = janela.get();
        ImpressaoDuplicataQuintavale(j);
    }
    void Dorvalesa(const std::vector<double>& notas) {
        janela->SelecionaNotas(notas);
        TF_Nota_Faturada* j = janela.get();
        ImpressaoDuplicataDorvalesa(j);
    }
    // "key=state " of the duplicatas of titles 3620 to 3623.
    std::string Situacoes() {
        std::string r;
        for (const auto& l : Sql("SELECT SEQUENCIAL_TITULO_RECEBER, SITUACAO_DUPLICATA FROM ORVEX_FIN.TITULO_RECEBER "
                                 "WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 3620 AND 3623 ORDER BY 1")
                            .rows)
            r += l[0].AsString() + "=" + l[1].AsString() + " ";
        return r;
    }
    std::string Dup() const { return Bytes(pasta / "Dup.txt"); }
    static std::string GoldenDe(const std::string& nome) {
        const char* raiz = std::getenv("ORVEX_SOURCE_DIR");
        return Bytes(fs::path(raiz ? raiz : ".") / "bankfiles/returns/tests/golden" / nome);
    }
    static void Confere(const std::string& obtido, const std::string& golden) {
        const std::string esperado = GoldenDe(golden);
        EXPECT_EQ(obtido, esperado);
        if (obtido != esperado) std::ofstream(fs::temp_directory_path() / (golden + ".actual"), std::ios::binary) << obtido;
    }
    // A page's written runs, one a line: row, column, font kinds and the text.
    std::string Estilos(int pagina) const {
        std::string r;
        for (const auto& run : janela->RDPrintDup.StyleRuns(pagina))
            r += std::to_string(run.linha) + "," + std::to_string(run.coluna) + " [" + std::to_string(run.fontes) + "] " +
                 run.texto + "\n";
        return r;
    }
    std::string Linha(int linha) const { return janela->RDPrintDup.PageText(0).at(static_cast<size_t>(linha - 1)); }

    os::RecordingShellSink shell;
    os::ScopedShellSink escopoShell{shell};
    std::unique_ptr<TF_Nota_Faturada> janela;
};

TEST_F(ImpressaoDuplicatasTest, ArquivoDupConfereComOGoldenEVaiParaAImpressora) {
    Ramo("FRIG");
    Quintavale({3621, 3620});
    Confere(Dup(), "dup-quintavale.txt");
    const std::string arquivo = (pasta / "Dup.txt").string();
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].command, "command.com /c type \"" + arquivo + "\" > PRN");
    EXPECT_TRUE(shell.requests[0].minimized);
    ASSERT_EQ(porta.jobs.size(), 1u);
    EXPECT_EQ(porta.jobs[0].data, Dup());
    EXPECT_EQ(Situacoes(), "3620=I 3621=I 3622=I 3623=I ");
}

TEST_F(ImpressaoDuplicatasTest, SemNotasNaChaveZeroSoALinhaEscDc2EAindaImprime) {
    // A plant of another activity passes its invoices in the comma list, which this layout ignores.
    Quintavale({3620});
    EXPECT_TRUE(janela->Q_Impressao_Duplicata.IsEmpty());
    EXPECT_EQ(Dup(), std::string("\x1b\x12\r\n"));
    ASSERT_EQ(porta.jobs.size(), 1u);
    EXPECT_EQ(Situacoes(), "3620=G 3621=G 3622=G 3623=G ");
}

TEST_F(ImpressaoDuplicatasTest, RomaneioDeRepresentanteSemTitulosImprimeAPropriaNota) {
    // An invoice without titles on a romaneio sold through a representative of commission type 3.
    Ramo("FRIG");
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, CODIGO_CLIENTE, "
        "DATA_EMISSAO, VALOR_TOTAL, SEQUENCIAL_ROMANEIO) VALUES (3690, 1, 777, 3601, TO_DATE('03/12/2026', "
        "'DD/MM/YYYY'), 2000, 3690)");
    Sql("INSERT INTO ORVEX_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, TIPO_COMISSAO) VALUES (3690, 'X', 3)");
    Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_REPRESENTANTE, SEQUENCIAL_ROMANEIO) VALUES (3690, 3690, 3690)");
    Quintavale({3690});
    const auto linhas = PessoaRemessa::LinhasDe(pasta / "Dup.txt");
    ASSERT_EQ(linhas.size(), 37u);
    EXPECT_EQ(linhas[5], std::string(90, ' ') + "03/12/2026");
    EXPECT_EQ(linhas[9], std::string(38, ' ') + "000777" + std::string(17, ' ') + "2.000,00" + std::string(17, ' ') +
                             "777" + std::string(9, ' ') + "03/12/2026");
    // The window keeps the statement it switched to.
    EXPECT_NE(janela->sql_impressao_duplicata.find("ORVEX_MAT.NOTA_SAIDA nf, ORVEX_FIN.CLIENTE cli"), std::string::npos);
}

TEST_F(ImpressaoDuplicatasTest, ImpressoraQueFalhaNaoDeixaDuplicataMarcada) {
    Ramo("FRIG");
    PortaQuebrada quebrada;
    os::ScopedPrinterPortSink escopo(quebrada);
    EXPECT_ANY_THROW(Quintavale({3620, 3621}));
    EXPECT_EQ(Situacoes(), "3620=G 3621=G 3622=G 3623=G ");
}

TEST_F(ImpressaoDuplicatasTest, DuplicataJaImpressaNaoVoltaAGerada) {
    Ramo("SOAP");
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'X' WHERE SEQUENCIAL_TITULO_RECEBER = 3621");
    Quintavale({3620});
    EXPECT_EQ(Situacoes(), "3620=I 3621=X 3622=G 3623=G ");
}

struct CasoExtenso {
    const char* nome;
    size_t tamanho;
    long pedaco;
    size_t t1, t2, t3;
};

class PartesDoExtenso : public ::testing::TestWithParam<CasoExtenso> {};

TEST_P(PartesDoExtenso, CortaNosTamanhosDoFormulario) {
    const auto& c = GetParam();
    std::string texto;
    for (size_t i = 0; i < c.tamanho; ++i) texto += static_cast<char>('a' + i % 26);
    const TPartesExtenso p = PartesExtenso(texto, c.pedaco);
    EXPECT_EQ(p.texto1.size(), c.t1);
    EXPECT_EQ(p.texto2.size(), c.t2);
    EXPECT_EQ(p.texto3.size(), c.t3);
    EXPECT_EQ(p.texto1 + p.texto2 + p.texto3, texto.substr(0, c.t1 + c.t2 + c.t3));
}

INSTANTIATE_TEST_SUITE_P(Duplicatas, PartesDoExtenso,
                         ::testing::Values(CasoExtenso{"Cem90", 100, 90, 90, 10, 0},
                                           CasoExtenso{"Curto90", 50, 90, 50, 0, 0},
                                           CasoExtenso{"Longo90", 300, 90, 90, 90, 90},
                                           CasoExtenso{"Asteriscos43", 160, 43, 43, 43, 43},
                                           CasoExtenso{"Vazio", 0, 90, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoDocumento {
    const char* nome;
    const char* documento;
    const char* cpf;
    const char* cnpj;
};

class FormaDoDocumento : public ::testing::TestWithParam<CasoDocumento> {};

TEST_P(FormaDoDocumento, CpfECnpj) {
    EXPECT_EQ(FormaCPF(GetParam().documento), GetParam().cpf);
    EXPECT_EQ(FormaCNPJ(GetParam().documento), GetParam().cnpj);
}

INSTANTIATE_TEST_SUITE_P(
    Duplicatas, FormaDoDocumento,
    ::testing::Values(CasoDocumento{"CpfFormatado", "123.456.789-09", "123.456.789-09", "00.012.345/6789-09"},
                      CasoDocumento{"CpfSemZeroInicial", "1234567809", "012.345.678-09", "00.001.234/5678-09"},
                      CasoDocumento{"CnpjFormatado", "12.345.678/0001-95", "123456.780.001-95", "12.345.678/0001-95"},
                      CasoDocumento{"SoUmDigito", "7", "000.000.000-07", "00.000.000/0000-07"},
                      CasoDocumento{"SemDigitos", "ISENTO", "", ""},
                      CasoDocumento{"Vazio", "", "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImpressaoDuplicatasTest, SegundoLeiautePerguntaUmaVezEConfiguraTresVezes) {
    pessoa.ExpectInput("Condições Especiais", std::string("3,5%"));
    pessoa.ExpectPrintDialog(true).ExpectPrintDialog(false).ExpectPrintDialog(true);
    // Titles 3620 and 3621 of the first invoice, 3622 and 3623 of the second, 3623 paid.
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('17/12/2026', 'DD/MM/YYYY') "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 3623");
    Dorvalesa({3620, 3621});
    EXPECT_EQ(janela->CondEspeciais, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3,5% AO MES");
    EXPECT_TRUE(janela->VerificouCondEspeciais);
    EXPECT_EQ(Situacoes(), "3620=I 3621=G 3622=I 3623=G ");
    // Two documents reached the printer; the cancelled one was closed without printing.
    EXPECT_EQ(porta.jobs.size(), 2u);
    pessoa.Verify();
}

TEST_F(ImpressaoDuplicatasTest, CondicoesJaPerguntadasNaoSaoPerguntadasDeNovo) {
    janela->SelecionaNotas({3620});
    janela->VerificouCondEspeciais = true;
    janela->CondEspeciais = "JA DEFINIDA";
    pessoa.ExpectPrintDialog(true).ExpectPrintDialog(true);
    TF_Nota_Faturada* j = janela.get();
    ImpressaoDuplicataDorvalesa(j);
    EXPECT_EQ(janela->CondEspeciais, "JA DEFINIDA");
    EXPECT_EQ(Linha(14).substr(37), "JA DEFINIDA");
}

struct CasoCondicoes {
    const char* nome;
    std::optional<std::string> resposta;
    const char* condicoes;
};

class CondicoesEspeciais : public ImpressaoDuplicatasTest, public ::testing::WithParamInterface<CasoCondicoes> {};

TEST_P(CondicoesEspeciais, RespostaDaCaixa) {
    pessoa.ExpectInput("Condições Especiais", GetParam().resposta);
    pessoa.ExpectPrintDialog(true);
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_RECEBER = 3621");
    Dorvalesa({3620});
    EXPECT_EQ(janela->CondEspeciais, GetParam().condicoes);
}

INSTANTIATE_TEST_SUITE_P(
    Duplicatas, CondicoesEspeciais,
    ::testing::Values(CasoCondicoes{"Digitada", std::string("2%"), "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2% AO MES"},
                      CasoCondicoes{"CanceladaFicaOPadrao", std::nullopt,
                                    "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"},
                      CasoCondicoes{"EmBranco", std::string("   "), ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImpressaoDuplicatasTest, PaginaDoProdutorComAbatimentoConfereComOGolden) {
    pessoa.ExpectInput("Condições Especiais", std::nullopt);
    pessoa.ExpectPrintDialog(true);
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_RECEBER = 3623");
    Dorvalesa({3621});
    Confere(Estilos(0), "duplicata-produtor.txt");
    // Due on its issue date: paid on presentation.
    EXPECT_EQ(Linha(11).substr(61, 10), "C/Apresen.");
    EXPECT_NE(Linha(13).find("R$ 45,00 REF. ACORDO COMERCIAL"), std::string::npos);
    // The person's CPF in its form, the producer's address and registration instead of the customer's.
    EXPECT_EQ(Linha(20).substr(38, 14), "123.456.789-09");
    EXPECT_NE(Linha(16).find("Rodovia MS-080, Km 30"), std::string::npos);
    EXPECT_NE(Linha(20).find("28.900.111-2"), std::string::npos);
}

TEST_F(ImpressaoDuplicatasTest, CincoObservacoesNasLinhas13a17) {
    for (int i = 1; i <= 5; ++i)
        Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER_OBSERVACAO (SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, "
            "OBSERVACAO3, OBSERVACAO4) VALUES (3623, '" + std::to_string(i) + "', 'OBS" + std::to_string(i) +
            "', 'X', " + std::to_string(i * 10) + ".5)");
    pessoa.ExpectInput("Condições Especiais", std::string(""));
    pessoa.ExpectPrintDialog(true).ExpectPrintDialog(true);
    Dorvalesa({3621});
    // The second document is title 3623's.
    const auto pagina = janela->RDPrintDup.PageText(0);
    for (int i = 1; i <= 5; ++i) {
        const std::string esperado = std::to_string(i) + "  OBS" + std::to_string(i) + "    X   " +
                                     (i * 10 < 100 ? "     " : "    ") + std::to_string(i * 10) + ",50";
        EXPECT_EQ(pagina.at(static_cast<size_t>(11 + i)).substr(1, esperado.size()), esperado) << i;
    }
}

TEST_F(ImpressaoDuplicatasTest, DocumentoSemDigitosImprimeCampoVazio) {
    Sql("UPDATE ORVEX_FIN.CLIENTE SET CGC = 'NAO INFORMADO' WHERE CODIGO_CLIENTE = 3620");
    pessoa.ExpectInput("Condições Especiais", std::string(""));
    pessoa.ExpectPrintDialog(true).ExpectPrintDialog(true);
    Dorvalesa({3621});
    // Nothing between the document's column and the producer's registration.
    EXPECT_EQ(Linha(20).substr(38, 27), std::string(27, ' '));
    EXPECT_EQ(Linha(20).substr(65), "28.900.111-2");
    EXPECT_EQ(Situacoes(), "3620=G 3621=G 3622=I 3623=I ");
}

}  // namespace
