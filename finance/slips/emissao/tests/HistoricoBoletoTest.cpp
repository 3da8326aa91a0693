// Stored slips on the demo titles: history rows, the title's digitable line, the newest slip
// read back, and a credit-bureau item's slip kept apart.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "finance/slips/emissao/HistoricoBoleto.h"
#include "finance/slips/emissao/ImpressaoBoleto.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/PdfTools.h"
#include "platform/print/Render.h"
#include "finance/slips/emissao/tests/TitulosBoleto.h"
#include "framework/tests/AmbienteModulo.h"

namespace {

namespace fs = std::filesystem;

class HistoricoBoleto : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        InsereTitulosBoleto([this](const std::string& q) { Sql(q); });
        char modelo[] = "/tmp/boletosXXXXXX";
        pasta = mkdtemp(modelo);
        const char* antes = getenv("TMPDIR");
        tmpAntes = antes ? antes : "";
        setenv("TMPDIR", (pasta + "/temp").c_str(), 1);
        fs::create_directories(pasta + "/temp");
    }
    void TearDown() override {
        if (tmpAntes.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", tmpAntes.c_str(), 1);
        fs::remove_all(pasta);
        ModuloCarregadoTest::TearDown();
    }
    std::string Pdf(const std::string& nome, const std::string& conteudo) {
        const std::string caminho = pasta + "/" + nome;
        std::ofstream(caminho, std::ios::binary) << conteudo;
        return caminho;
    }
    static std::string Le(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    boleto::BoletoGerado Boleto(const std::string& caminho, const std::string& linha) {
        boleto::BoletoGerado b;
        b.caminho = caminho;
        b.origem = "M";
        b.mensagemInstrucao = {"Não receber após o vencimento", "Multa de 2%"};
        b.localPagamento = std::string(80, 'L');
        b.linhas = {"Linha 1", "Linha 2", "", "", "", "", "", "Linha 8"};
        b.linhaDigitavel = linha;
        b.justificativa = "Cliente pediu a segunda via";
        b.valor = 1234.5;
        b.titulo = 3401;
        return b;
    }
    std::string pasta, tmpAntes;
};

TEST_F(HistoricoBoleto, DuasGeracoesFicamEONovoBoletoEhOQueVolta) {
    EXPECT_FALSE(boleto::BoletoExiste(3401));
    EXPECT_EQ(boleto::carregarBoleto(3401), "") << "no history, nothing read";
    ASSERT_TRUE(boleto::GravarBoletoGerado(Boleto(Pdf("Tit1.pdf", "%PDF primeiro"), "34191.11111"), 0));
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER_BOLETO SET DATA_CRIACAO = DATA_CRIACAO - 1");
    ASSERT_TRUE(boleto::GravarBoletoGerado(Boleto(Pdf("Tit2.pdf", "%PDF segundo"), "34191.22222"), 0));
    EXPECT_TRUE(boleto::BoletoExiste(3401));
    auto rows = Sql("SELECT NOME_ARQUIVO, ORIGEM, VALOR_BOLETO, LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_8, MENSAGEM_COMPLETA,"
                    " JUSTIFICATIVA, USUARIO_CRIACAO FROM ORVEX_FIN.TITULO_RECEBER_BOLETO"
                    " WHERE SEQUENCIAL_TITULO_RECEBER = 3401 ORDER BY DATA_CRIACAO");
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[1][0].AsString(), "Tit2.pdf") << "the file name without its folder";
    EXPECT_EQ(rows.rows[1][1].AsString(), "M");
    EXPECT_DOUBLE_EQ(rows.rows[1][2].AsFloat(), 1234.5);
    EXPECT_EQ(rows.rows[1][3].AsString(), "Linha 1");
    EXPECT_EQ(rows.rows[1][4].AsString(), "Linha 8");
    EXPECT_EQ(rows.rows[1][5].AsString(), "Não receber após o vencimento\r\nMulta de 2%");
    EXPECT_EQ(rows.rows[1][6].AsString(), "Cliente pediu a segunda via");
    EXPECT_EQ(rows.rows[1][7].AsString(), "FATURISTA");
    EXPECT_EQ(Valor("SELECT LINHA_DIGITAVEL_BOLETO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3401")
                  .AsString(),
              "34191.22222");
    const std::string lido = boleto::carregarBoleto(3401);
    EXPECT_EQ(lido, pasta + "/temp/Tit2.pdf");
    EXPECT_EQ(Le(lido), "%PDF segundo");
}

TEST_F(HistoricoBoleto, NomeVazioOuComPastasFicaNaPastaTemporaria) {
    ASSERT_TRUE(boleto::GravarBoletoGerado(Boleto(Pdf("Tit.pdf", "%PDF sem nome"), "1"), 0));
    struct Caso {
        const char* nomeGravado;
        std::string esperadoInicio;
    };
    for (const Caso& c : {Caso{"NULL", "Tit3401"}, Caso{"'../../fora.pdf'", "fora.pdf"}}) {
        SCOPED_TRACE(c.nomeGravado);
        Sql(std::string("UPDATE ORVEX_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = ") + c.nomeGravado +
            " WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
        const std::string lido = boleto::carregarBoleto(3401);
        ASSERT_EQ(fs::path(lido).parent_path(), fs::path(pasta + "/temp"));
        const std::string nome = fs::path(lido).filename().string();
        EXPECT_EQ(nome.substr(0, c.esperadoInicio.size()), c.esperadoInicio);
        EXPECT_EQ(Le(lido), "%PDF sem nome");
    }
    const std::string gerado = boleto::NomeArquivoBoleto(3401);
    EXPECT_EQ(gerado.substr(0, 7), "Tit3401");
    EXPECT_EQ(gerado.substr(gerado.size() - 4), ".pdf");
    EXPECT_GE(gerado.size(), 7u + 12u + 4u) << "the date and time digits follow the key";
}

TEST_F(HistoricoBoleto, BoletoDoPefinFicaNoItem) {
    boleto::BoletoGerado b = Boleto(Pdf("Pefin.pdf", "%PDF pefin"), "23790.33333");
    ASSERT_TRUE(boleto::GravarBoletoGerado(b, 3401));
    EXPECT_FALSE(boleto::BoletoExiste(3401));
    EXPECT_TRUE(Valor("SELECT LINHA_DIGITAVEL_BOLETO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3401")
                    .IsNull());
    auto item = Sql("SELECT NOME_ARQUIVO, LINHA_DIGITAVEL, LINHA_INSTRUCAO_2, LOCAL_PAGAMENTO, BOLETO_IMPRESSO"
                    " FROM ORVEX_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 3401");
    ASSERT_EQ(item.rows.size(), 1u);
    EXPECT_EQ(item.rows[0][0].AsString(), "Pefin.pdf");
    EXPECT_EQ(item.rows[0][1].AsString(), "23790.33333");
    EXPECT_EQ(item.rows[0][2].AsString(), "Linha 2");
    EXPECT_EQ(item.rows[0][3].AsString(), std::string(70, 'L')) << "the payment place cut at 70";
    const core::Blob pdf = item.rows[0][4].AsBlob();
    EXPECT_EQ(std::string(pdf.begin(), pdf.end()), "%PDF pefin");
}

// The own number the server gives a title before its slip is built.
TEST_F(HistoricoBoleto, NossoNumeroDoServidor) {
    struct Caso {
        int titulo;
        const char* esperado;
        const char* contador;  // the counter that moved, or must not have
        int contadorDepois;
    };
    const Caso casos[] = {
        {3402, "00000777", "SELECT NUMERO_BOLETO FROM ORVEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 3401", 120},
        {3401, "121", "SELECT NUMERO_BOLETO FROM ORVEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 3401", 121},
        {3403, "401", "SELECT NUMERO_BOLETO FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 237", 401},
        {3401, "121", "SELECT NUMERO_BOLETO FROM ORVEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 3401", 121},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        Sql("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(" + std::to_string(c.titulo) + "); END;");
        EXPECT_EQ(Valor("SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                        std::to_string(c.titulo))
                      .AsString(),
                  c.esperado);
        EXPECT_EQ(Valor(c.contador).AsInteger(), c.contadorDepois);
    }
    EXPECT_THROW(Sql("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(3499); END;"), std::exception)
        << "a title that does not exist";
}

// A PDF of the given pages, as the slip engine would have written it.
std::string PdfDe(const std::string& caminho, int paginas) {
    print::Document doc;
    for (int i = 1; i <= paginas; ++i) {
        print::Page& p = doc.AddPage();
        p.items.push_back(print::TextItem{10, 10, 0, 0, "pagina " + std::to_string(i), print::Font{}, print::Alignment::Left,
                                          false, ""});
    }
    print::RenderPdf(doc, caminho);
    return caminho;
}

TEST_F(HistoricoBoleto, BoletosDaGeracaoUnidosEAbertosOuImpressos) {
    Sql("DELETE FROM ORVEX_RH.FUNCIONARIO WHERE TRIM(USERNAME) = 'FATURISTA'");
    const std::vector<std::string> boletos = {PdfDe(pasta + "/a.pdf", 1), PdfDe(pasta + "/b.pdf", 2)};
    struct Caso {
        const char* nome;
        const char* modo;  // nullptr: the user has no employee row
        int imprimir;
        os::ShellRequest::Kind esperado;
    };
    const Caso casos[] = {
        {"SemFuncionarioImprime", nullptr, 1, os::ShellRequest::Kind::Print},
        {"SemFuncionarioEImprimirZeroAbre", nullptr, 0, os::ShellRequest::Kind::Open},
        {"ModoVisualizarSempreAbre", "V", 1, os::ShellRequest::Kind::Open},
        {"OutroModoImprime", "I", 1, os::ShellRequest::Kind::Print},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ORVEX_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 3499");
        if (c.modo)
            Sql(std::string("INSERT INTO ORVEX_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, MODO_EMISSAO_DOCUMENTO_EDOC)"
                            " VALUES (3499, 'Faturista', ' FATURISTA ', '") + c.modo + "')");
        os::RecordingShellSink shell;
        os::ScopedShellSink escopo(shell);
        EXPECT_TRUE(boleto::ImprimeBoletosGerados(boletos, c.imprimir));
        ASSERT_EQ(shell.requests.size(), 1u);
        EXPECT_EQ(shell.requests[0].kind, c.esperado);
        EXPECT_EQ(shell.requests[0].file, pasta + "/temp/Merge.pdf");
        EXPECT_EQ(print::PdfPageCount(pasta + "/temp/Merge.pdf"), 3);
    }
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo(shell);
    EXPECT_FALSE(boleto::ImprimeBoletosGerados({boletos[0], pasta + "/sumiu.pdf"}, 1)) << "a failed merge, told by the result";
    EXPECT_TRUE(shell.requests.empty());
}

TEST_F(HistoricoBoleto, BoletoGuardadoAbertoOuImpressoDeNovo) {
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo(shell);
    EXPECT_FALSE(boleto::ImprimeBoletoGerado(3401, true)) << "no stored slip";
    EXPECT_TRUE(shell.requests.empty());
    ASSERT_TRUE(boleto::GravarBoletoGerado(Boleto(PdfDe(pasta + "/Tit3401.pdf", 1), "1"), 0));
    EXPECT_TRUE(boleto::ImprimeBoletoGerado(3401, true));
    EXPECT_TRUE(boleto::ImprimeBoletoGerado(3401, false));
    ASSERT_EQ(shell.requests.size(), 2u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Open);
    EXPECT_EQ(shell.requests[1].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(shell.requests[1].file, pasta + "/temp/Tit3401.pdf");
}

}  // namespace
