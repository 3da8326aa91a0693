// The printed purchase order: the seller's copy and the approval attachment as laid out, the
// e-mail sent to the seller, the attachment stored at closing and the futures copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "fakes/SmtpFake.h"
#include "framework/AutenticaSenha.h"
#include "platform/core/Digest.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/Smtp.h"
#include "platform/print/Document.h"
#include "platform/print/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/RelatorioOrdemCompra.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/TextosDocumento.h"

namespace {

bool Mostra(const print::Document& d, const std::string& texto) {
    for (const print::Page& p : d.Pages)
        if (p.HasText(texto)) return true;
    return false;
}

// Order 1001 (company 1, no approval): Boi 20 x 19,5 x 310 and Vaca 15 x 14 x 285, one advance
// of 5.000,00. Order 1002 (company 1): Boi 30 x 18 x 305, no advance.
class ImpressaoOrdem : public AmbienteOrdens {
protected:
    print::Document Documento(double ordem, LayoutOrdem layout) {
        RelatorioOrdemCompra r{core::Variant(ordem), layout};
        return r.Relatorio().Prepare();
    }
    // The list of the order's company standing on it, its e-mail button clicked.
    void Envia(double ordem) {
        ListaNaOrdem(ordem);
        if (HasFatalFailure()) return;
        F_OrdemCompra->b_enviar->Click();
        pessoa.Verify();
    }
};

TEST_F(ImpressaoOrdem, SellersCopyCarriesTheItemsTotalsAdvancesAndTheTerm) {
    const print::Document d = Documento(1001, LayoutOrdem::Fornecedor);
    ASSERT_GE(d.PageCount(), 1);
    EXPECT_EQ(Texto(d, "lblTitulo"), "Ordem de Compra 1001");
    EXPECT_EQ(Texto(d, "PECUARISTA"), "00002201 - João Batista Ferreira");
    EXPECT_EQ(Texto(d, "PROPRIEDADE"), "00002201 - Fazenda Santa Luzia");
    EXPECT_EQ(Textos(d, "DESCRICAO_ESPECIE"), (std::vector<std::string>{"Boi", "Vaca"}));
    EXPECT_EQ(Textos(d, "VALORITEM"), (std::vector<std::string>{"120.900,00", "59.850,00"}));
    EXPECT_EQ(Textos(d, "PESO_MEDIO"), (std::vector<std::string>{"19,50", "14,00"}));
    EXPECT_EQ(Texto(d, "VALOR_TOTAL"), "180.750,00");
    EXPECT_EQ(Texto(d, "QUANTIDADE_CABECAS"), "35,00");
    EXPECT_TRUE(Mostra(d, "Adiantamentos"));
    EXPECT_EQ(Texto(d, "TOTAL_ADIANTAMENTO"), "5.000,00");
    EXPECT_EQ(Texto(d, "TERMO_DE_ACEITE"),
              "Declaro estar de acordo com os preços, prazos e condições desta Ordem de Compra.");
    // The seller's copy has no price-table columns.
    EXPECT_TRUE(Textos(d, "VALOR_TABELA_PRECO").empty());
}

TEST_F(ImpressaoOrdem, OrderWithoutAdvancesPrintsNoAdvanceSection) {
    const print::Document d = Documento(1002, LayoutOrdem::Fornecedor);
    EXPECT_EQ(Texto(d, "VALOR_TOTAL"), "164.700,00");
    EXPECT_FALSE(Mostra(d, "Adiantamentos"));
    EXPECT_TRUE(Textos(d, "TOTAL_ADIANTAMENTO").empty());
}

// Order 2250's two advances name their payee and his account at Itaú on the advance itself.
TEST_F(ImpressaoOrdem, AdvancesShowThePayeeAndTheAccountTheAdvanceNames) {
    const print::Document d = Documento(2250, LayoutOrdem::Fornecedor);
    const std::string banco = "BANCO ITAU S.A.";
    struct Coluna {
        const char* campo;
        std::vector<std::string> textos;
    };
    const Coluna colunas[] = {
        {"TIPO", {"COMPRA", "FRETE"}},
        {"FAVORECIDO", {"AGROPECUÁRIA RIO NEGRO LTDA", "AGROPECUÁRIA RIO NEGRO LTDA"}},
        {"NOME_BANCO", {banco, banco}},
        {"AGENCIA", {"2020", "2020"}},
        {"CONTA_CORRENTE", {"70707", "70707"}},
        {"VALOR", {"1.500,00", "800,00"}},
    };
    for (const Coluna& c : colunas)
        for (size_t i = 0; i < c.textos.size(); ++i)
            EXPECT_EQ(Texto(d, c.campo + std::to_string(i)), c.textos[i]) << c.campo << " " << i;
    EXPECT_EQ(Texto(d, "TOTAL_ADIANTAMENTO"), "2.300,00");
}

TEST_F(ImpressaoOrdem, AttachmentShowsThePriceTableAndTheJustificationOnlyWhenGiven) {
    struct Caso {
        const char* justificativa;
        bool quadro;
    };
    for (const Caso c : {Caso{"NULL", false}, Caso{"'Lote de padrão superior'", true}}) {
        Sql(std::string("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET JUSTIFICATIVA_ACIMA_TABELA = ") + c.justificativa +
            " WHERE ID_ORDEM_COMPRA_GADO = 1002");
        Sql("COMMIT");
        const print::Document d = Documento(1002, LayoutOrdem::Anexo);
        EXPECT_EQ(Texto(d, "lblTitulo"), "Ordem de Compra Nº 1002");
        EXPECT_TRUE(Mostra(d, "Valor Tabela"));
        EXPECT_TRUE(Mostra(d, "Tolerância"));
        EXPECT_EQ(Mostra(d, "Justificativa Negociação Acima da Tolerância da Tabela de Preços"), c.quadro);
        if (c.quadro) {
            EXPECT_EQ(Texto(d, "JUSTIFICATIVA_ACIMA_TABELA"), "Lote de padrão superior");
        }
        // The attachment lists the advances even without any, and carries no acceptance term.
        EXPECT_EQ(Texto(d, "TOTAL_ADIANTAMENTO"), "0,00");
        EXPECT_TRUE(Textos(d, "TERMO_DE_ACEITE").empty());
    }
}

// The decoded value of a header or of the first (text) part of a message as the fake got it.
std::string Assunto(const std::string& dados) {
    const std::string marca = "Subject: =?UTF-8?B?";
    const size_t i = dados.find(marca);
    if (i == std::string::npos) return "";
    const size_t fim = dados.find("?=", i + marca.size());
    return core::digest::Base64Decode(dados.substr(i + marca.size(), fim - i - marca.size()));
}
std::string Corpo(const std::string& dados) {
    const std::string marca = "Content-Transfer-Encoding: base64\r\n\r\n";
    const size_t i = dados.find(marca);
    if (i == std::string::npos) return "";
    std::string b64 = dados.substr(i + marca.size(), dados.find("--", i + marca.size()) - i - marca.size());
    std::erase(b64, '\r');
    std::erase(b64, '\n');
    return core::digest::Base64Decode(b64);
}

// The company's buyer mailbox on the loopback SMTP fake, under an installation mail key.
class EmailOrdem : public ImpressaoOrdem {
protected:
    void SetUp() override {
        ImpressaoOrdem::SetUp();
        if (const char* k = std::getenv("ORVEX_MAIL_KEY")) chaveAnterior_ = k;
        setenv("ORVEX_MAIL_KEY", "chave-da-instalacao-de-teste", 1);
        smtp.Start();
        Caixa(smtp.Port(), 0, 0, "NULL");
    }
    void TearDown() override {
        smtp.Stop();
        if (chaveAnterior_)
            setenv("ORVEX_MAIL_KEY", chaveAnterior_->c_str(), 1);
        else
            unsetenv("ORVEX_MAIL_KEY");
        ImpressaoOrdem::TearDown();
    }
    void Caixa(int porta, int autentica, int grava, const std::string& senha) {
        Sql("UPDATE ORVEX_FIS.EMPRESA SET SMTP = '127.0.0.1', PORTA = " + std::to_string(porta) +
            ", POSSUI_CONEXAO_SEGURA_SSL = 0, UTILIZA_AUTENTICACAO_SERVIDOR = " + std::to_string(autentica) +
            ", GRAVAR_SENHA_AUTENTICACAO = " + std::to_string(grava) + ", SENHA_AUTENTICACAO = " + senha +
            " WHERE CODIGO_EMPRESA = 1");
        Sql("COMMIT");
    }
    // The remember flag and the plain form of the stored password ("" for none).
    std::pair<int, std::string> Guardado() {
        auto rs = Sql("SELECT GRAVAR_SENHA_AUTENTICACAO, SENHA_AUTENTICACAO FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
        const core::Variant senha = rs.rows.at(0)[1];
        return {rs.rows[0][0].AsInteger(), senha.IsNull() ? "" : net::sendmail::Decrypt(senha.AsString())};
    }
    void Confirma() { pessoa.ExpectMessage("Deseja enviar a Ordem de Compra 1001 por e-mail ao Fornecedor?", ui::mrYes); }
    fakes::SmtpFake smtp;

private:
    std::optional<std::string> chaveAnterior_;
};

TEST_F(EmailOrdem, SentToTheSellerWithTheOrdersPdfFromTheBuyersMailbox) {
    Caixa(smtp.Port(), 0, 1, "'" + net::sendmail::Encrypt("antiga") + "'");
    Confirma();
    Envia(1001);
    const auto msgs = smtp.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].from, "compras@serradourada.com.br");
    EXPECT_EQ(msgs[0].recipients, (std::vector<std::string>{"joao.ferreira@fazendasantaluzia.com.br"}));
    EXPECT_EQ(msgs[0].authUser, "");  // the server asks for no login
    EXPECT_EQ(Assunto(msgs[0].data), "Referente à Ordem de Compra 1001");
    EXPECT_EQ(Corpo(msgs[0].data),
              "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de "
              "Compra 1001");
    EXPECT_NE(msgs[0].data.find("Content-Disposition: attachment; filename=\"ORDEM_COMPRA.PDF\""), std::string::npos);
    // "%PDF-" in base64 as the attachment's first bytes.
    EXPECT_NE(msgs[0].data.find("filename=\"ORDEM_COMPRA.PDF\"\r\n\r\nJVBERi0"), std::string::npos);
    // Without a login nothing is remembered, even what was.
    EXPECT_EQ(Guardado(), (std::pair<int, std::string>{0, ""}));
}

struct CasoSenha {
    const char* nome;
    int grava;            // remembered before the click
    const char* guardada;  // its stored password, plain ("" for none)
    bool marca;           // remember box as left by the person
    const char* digitada;  // typed over what the window showed, nullptr to keep it
    const char* enviada;   // the password the server got
    std::pair<int, std::string> depois;
};

void PrintTo(const CasoSenha& c, std::ostream* os) { *os << c.nome; }

class SenhaEmailOrdem : public EmailOrdem, public ::testing::WithParamInterface<CasoSenha> {};

TEST_P(SenhaEmailOrdem, WindowAsksAndTheSentPasswordIsRememberedOnlyWhenAsked) {
    const CasoSenha& c = GetParam();
    Caixa(smtp.Port(), 1, c.grava, *c.guardada ? "'" + net::sendmail::Encrypt(c.guardada) + "'" : "NULL");
    Confirma();
    std::string mostrada;
    pessoa.OnModal("F_AutenticaSenha", [&](ui::Form& f) {
        auto& j = dynamic_cast<TF_AutenticaSenha&>(f);
        EXPECT_EQ(j.edtEmail->Text(), "compras@serradourada.com.br");
        EXPECT_EQ(j.cbGravaSenha->Checked(), c.grava == 1);
        mostrada = j.edtSenha->Text();
        if (c.digitada) j.edtSenha->SetText(c.digitada);
        j.cbGravaSenha->SetChecked(c.marca);
        ui::Dispatch::Click(*j.B_Confirma);
    });
    Envia(1001);
    EXPECT_EQ(mostrada, c.grava == 1 ? c.guardada : "");
    const auto msgs = smtp.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].authUser, "compras@serradourada.com.br");
    EXPECT_EQ(msgs[0].authPassword, c.enviada);
    EXPECT_EQ(Guardado(), c.depois);
    const std::string bruta =
        Valor("SELECT NVL(SENHA_AUTENTICACAO, '-') FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    EXPECT_EQ(bruta.find(c.enviada), std::string::npos) << "stored in the clear";
}

INSTANTIATE_TEST_SUITE_P(
    ImpressaoOrdem, SenhaEmailOrdem,
    ::testing::Values(CasoSenha{"TypedAndRemembered", 0, "", true, "n0va#", "n0va#", {1, "n0va#"}},
                      CasoSenha{"TypedNotRemembered", 0, "", false, "n0va#", "n0va#", {0, ""}},
                      CasoSenha{"RememberedShownAndKept", 1, "antiga1", true, nullptr, "antiga1", {1, "antiga1"}},
                      CasoSenha{"RememberedThenForgotten", 1, "antiga1", false, nullptr, "antiga1", {0, ""}},
                      CasoSenha{"StoredButNotRememberedIsNotShown", 0, "antiga1", true, "outra2", "outra2",
                                {1, "outra2"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EmailOrdem, CancelledPasswordWindowSendsAndStoresNothing) {
    Caixa(smtp.Port(), 1, 1, "'" + net::sendmail::Encrypt("antiga1") + "'");
    Confirma();
    pessoa.OnModal("F_AutenticaSenha", [](ui::Form& f) { ui::Dispatch::Click(*dynamic_cast<TF_AutenticaSenha&>(f).B_Sair); });
    Envia(1001);
    EXPECT_TRUE(smtp.Messages().empty());
    EXPECT_EQ(Guardado(), (std::pair<int, std::string>{1, "antiga1"}));
}

struct CasoEmail {
    const char* nome;
    const char* preparo;  // SQL run before the click
    ui::ModalResult resposta;
    std::vector<std::string> erros;  // the errors shown, in order
};

void PrintTo(const CasoEmail& c, std::ostream* os) { *os << c.nome; }

class RecusaEmailOrdem : public EmailOrdem, public ::testing::WithParamInterface<CasoEmail> {};

TEST_P(RecusaEmailOrdem, NothingIsSentOrStored) {
    const CasoEmail& c = GetParam();
    Caixa(smtp.Port(), 0, 1, "'" + net::sendmail::Encrypt("antiga1") + "'");
    Sql(c.preparo);
    Sql("COMMIT");
    pessoa.ExpectMessage("Deseja enviar a Ordem de Compra 1001 por e-mail ao Fornecedor?", c.resposta);
    for (const std::string& e : c.erros) pessoa.ExpectMessage(e);
    Envia(1001);
    EXPECT_TRUE(smtp.Messages().empty());
    EXPECT_EQ(Guardado(), (std::pair<int, std::string>{1, "antiga1"}));
}

INSTANTIATE_TEST_SUITE_P(
    ImpressaoOrdem, RecusaEmailOrdem,
    ::testing::Values(
        CasoEmail{"AnsweredNo", "SELECT 1 FROM DUAL", ui::mrNo, {}},
        CasoEmail{"BuyerWithoutMailbox", "UPDATE ORVEX_FIS.EMPRESA SET E_MAIL_COMPRADOR = NULL WHERE CODIGO_EMPRESA = 1",
                  ui::mrYes, {"É necessário configurar o mail do comprador."}},
        CasoEmail{"SellerWithoutMailbox", "UPDATE ORVEX_VEN.ENTIDADE SET E_MAIL = NULL WHERE ID_ENTIDADE = 2201",
                  ui::mrYes, {"É necessário configurar o mail do fornecedor João Batista Ferreira."}},
        // Nothing listens on port 1.
        CasoEmail{"ServerUnreachable", "UPDATE ORVEX_FIS.EMPRESA SET PORTA = 1 WHERE CODIGO_EMPRESA = 1", ui::mrYes,
                  {"Problemas no envio do e-mail...", "Problemas no envio do e-mail do fornecedor ..."}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ImpressaoOrdem, AttachmentIsStoredOnlyForApprovingCompaniesAndReplacedOnEachClosing) {
    struct Caso {
        double ordem;
        double linhas;
    };
    // Company 1 does not approve its orders; company 2 does.
    for (const Caso c : {Caso{1001, 0}, Caso{2003, 1}}) {
        ListaNaOrdem(c.ordem);
        ASSERT_FALSE(HasFatalFailure());
        F_OrdemCompra->gerarAnexoParaAprovacao();
        F_OrdemCompra->gerarAnexoParaAprovacao();
        const std::string chave = std::to_string(static_cast<int>(c.ordem));
        EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_GER.WORKFLOW_ANEXO WHERE ID_TABELA_BASE = 8 AND CHAVE = '" +
                         chave + "'"),
                  c.linhas)
            << chave;
    }
    EXPECT_EQ(Valor("SELECT NOME_ANEXO FROM ORVEX_GER.WORKFLOW_ANEXO WHERE CHAVE = '2003'").AsString(),
              "OC_MATERIA_PRIMA2003.pdf");
    EXPECT_EQ(Valor("SELECT ANEXO FROM ORVEX_GER.WORKFLOW_ANEXO WHERE CHAVE = '2003'").AsString().substr(0, 5), "%PDF-");
}

TEST_F(ImpressaoOrdem, FuturesCopyIsKeptOnlyForAFuturesDealTheCompanyAsksToAccept) {
    struct Caso {
        int aceite, futuro;
        bool guarda;
    };
    for (const Caso c : {Caso{1, 1, true}, Caso{0, 1, false}, Caso{1, 0, false}}) {
        Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACEITE_NEGOCIACAO_FUTURA = " + std::to_string(c.aceite) +
            " WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET PDF_ACEITE_NEGOCIACAO_M_FUTURO = NULL, NEGOCIACAO_MERCADO_FUTURO = " +
            std::to_string(c.futuro) + " WHERE ID_ORDEM_COMPRA_GADO = 1001");
        Sql("COMMIT");
        ListaNaOrdem(1001);
        ASSERT_FALSE(HasFatalFailure());
        F_OrdemCompra->AnexosDoFechamento();
        const core::Variant pdf =
            Valor("SELECT PDF_ACEITE_NEGOCIACAO_M_FUTURO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001");
        EXPECT_EQ(!pdf.IsNull(), c.guarda) << c.aceite << c.futuro;
        if (c.guarda) {
            EXPECT_EQ(pdf.AsString().substr(0, 5), "%PDF-");
        }
    }
}

}  // namespace
