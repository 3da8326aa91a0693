// The seller's signature card: status by destination and card, and viewing it through the
// shell with only the stored name's last component.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "purchase/orders/CartaoAssinatura.h"

namespace {

struct LinhaStatus {
    const char* nome;
    bool exige, temPecuarista;
    CartaoAssinatura cartao;
    bool painel, consultado;
    ui::Color cor;
    const char* texto;
    bool botao;
};
class Status : public ::testing::TestWithParam<LinhaStatus> {};
TEST_P(Status, PanelColourTextAndButton) {
    const auto& l = GetParam();
    const EstadoCartao e = StatusCartaoAssinatura(l.exige, l.temPecuarista, l.cartao);
    EXPECT_EQ(e.painelVisivel, l.painel);
    EXPECT_EQ(e.consultado, l.consultado);
    EXPECT_EQ(e.botaoVisivel, l.botao);
    if (l.consultado) {
        EXPECT_EQ(e.cor, l.cor);
        EXPECT_EQ(e.texto, l.texto);
    }
}
CartaoAssinatura Cartao(bool existe, bool expirado, const char* vigencia = "") {
    CartaoAssinatura c;
    c.existe = existe;
    c.expirado = expirado;
    c.vigencia = vigencia;
    c.nome = "cartao.pdf";
    return c;
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, Status,
    ::testing::Values(
        LinhaStatus{"DestinationWithoutCheckHidesEverything", false, true, Cartao(true, false), false, false, 0, "",
                    false},
        LinhaStatus{"NoSellerShowsPanelOnly", true, false, Cartao(true, false), true, false, 0, "", false},
        LinhaStatus{"NoCard", true, true, Cartao(false, false), true, true, ui::clRed,
                    "Cartão de Assinatura não Anexado no Cadastro de Pecuarista", false},
        LinhaStatus{"Expired", true, true, Cartao(true, true, "20/05/2026"), true, true, ui::clRed,
                    "Cartão de Assinatura Expirado em 20/05/2026", false},
        LinhaStatus{"InForce", true, true, Cartao(true, false), true, true, 0x00B900, "Cartão de Assinatura Anexado",
                    true}),
    [](const auto& info) { return std::string(info.param.nome); });

class CartaoNoBanco : public ModuloCarregadoTest {};

TEST_F(CartaoNoBanco, NewestCardOfTheSellerIsRead) {
    const CartaoAssinatura joao = LeCartaoAssinatura(2201);
    EXPECT_TRUE(joao.existe);
    EXPECT_TRUE(joao.expirado);
    EXPECT_EQ(joao.vigencia, "20/05/2026");
    // An older card without a validity date is not considered.
    Sql("INSERT INTO ORVEX_PEC.PECUARISTA_ASSINATURA (ID_PECUARISTA_ASSINATURA, ID_PECUARISTA, DATA_INCLUSAO, "
        "CARTAO_ASSINATURA_NOME) VALUES (9001, 2201, TO_DATE('2024-01-10', 'YYYY-MM-DD'), 'antigo.pdf')");
    EXPECT_TRUE(LeCartaoAssinatura(2201).expirado);
    const CartaoAssinatura rio = LeCartaoAssinatura(2202);
    EXPECT_TRUE(rio.existe);
    EXPECT_FALSE(rio.expirado);
    EXPECT_EQ(rio.nome, "cartao-rio-negro.pdf");
    EXPECT_FALSE(LeCartaoAssinatura(2203).existe);
}

class Visualiza : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        pasta = std::filesystem::temp_directory_path() / ("cartao-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pasta);
        os::SetEnv("TMPDIR", pasta.string());
    }
    void TearDown() override {
        os::SetEnv("TMPDIR", tmpdir);
        std::filesystem::remove_all(pasta);
        ModuloCarregadoTest::TearDown();
    }
    CartaoAssinatura Com(const std::string& nome, const std::string& conteudo) {
        CartaoAssinatura c = Cartao(true, false);
        c.nome = nome;
        c.arquivo.assign(conteudo.begin(), conteudo.end());
        return c;
    }
    std::filesystem::path pasta;
    std::string tmpdir = os::GetEnv("TMPDIR");
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo{shell};
};

std::string Conteudo(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(Visualiza, WritesIntoTheFolderAndOpensIt) {
    const std::string aberto = VisualizaCartaoAssinatura(Com("cartao.pdf", "%PDF-1.4 assinatura"));
    EXPECT_EQ(aberto, (pasta / "TERVALIA" / "cartao.pdf").string());
    EXPECT_EQ(Conteudo(aberto), "%PDF-1.4 assinatura");
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Open);
    EXPECT_EQ(shell.requests[0].file, aberto);
    // Viewing again overwrites the file and leaves it there.
    VisualizaCartaoAssinatura(Com("cartao.pdf", "novo"));
    EXPECT_EQ(Conteudo(aberto), "novo");
}

TEST_F(Visualiza, OnlyTheLastComponentOfTheStoredNameIsUsed) {
    for (const char* nome : {"../../fora.pdf", "C:\\Users\\x\\cartao2.pdf", "/etc/cartao3.pdf"}) {
        const std::string aberto = VisualizaCartaoAssinatura(Com(nome, "x"));
        EXPECT_EQ(std::filesystem::path(aberto).parent_path(), pasta / "TERVALIA") << nome;
    }
    EXPECT_FALSE(std::filesystem::exists(pasta.parent_path() / "fora.pdf"));
}

TEST_F(Visualiza, NamesWithoutAFileAreRefused) {
    for (const char* nome : {"..", ".", "pasta/", "a\\.."}) {
        try {
            VisualizaCartaoAssinatura(Com(nome, "x"));
            ADD_FAILURE() << nome;
        } catch (const core::Exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Erro ao Carregar o Cartão de Assinatura!", 0), 0u) << e.what();
        }
    }
    EXPECT_TRUE(shell.requests.empty());
}

TEST_F(Visualiza, CardWithoutFileNameIsReported) {
    pessoa.ExpectMessage("Cartão de Assinatura não Anexado! Verifique.");
    EXPECT_EQ(VisualizaCartaoAssinatura(Com("", "x")), "");
    pessoa.Verify();
    EXPECT_TRUE(shell.requests.empty());
}

}  // namespace
