// The printed purchase order: the seller's copy and the approval attachment as laid out, the
// e-mail queued to the seller, the attachment stored at closing and the futures copy.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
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
    double Notificacoes() {
        return Numero("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_PEC.ORDEM_COMPRA_GADO'");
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

TEST_F(ImpressaoOrdem, EmailIsQueuedToTheSellerWithTheOrdersPdf) {
    pessoa.ExpectMessage("Deseja enviar a Ordem de Compra 1001 por e-mail ao Fornecedor?", ui::mrYes);
    Envia(1001);
    auto rs = Sql("SELECT REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, CHAVE, ENVIADO, CODIGO_EMPRESA, ID_NOTIFICACAO "
                  "FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_PEC.ORDEM_COMPRA_GADO'");
    ASSERT_EQ(rs.rows.size(), 1u);
    const auto& n = rs.rows[0];
    EXPECT_EQ(n[0].AsString(), "compras@serradourada.com.br");
    EXPECT_EQ(n[1].AsString(), "joao.ferreira@fazendasantaluzia.com.br");
    EXPECT_EQ(n[2].AsString(), "Referente à Ordem de Compra 1001");
    EXPECT_EQ(n[3].AsString(), "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado "
                               "referente a Ordem de Compra 1001");
    EXPECT_EQ(n[4].AsString(), "1001");
    EXPECT_EQ(n[5].AsInteger(), 0);
    EXPECT_EQ(n[6].AsInteger(), 1);
    auto anexos = Sql("SELECT NOME_ARQUIVO, ANEXO FROM ORVEX.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = " +
                      n[7].AsString());
    ASSERT_EQ(anexos.rows.size(), 1u);
    EXPECT_EQ(anexos.rows[0][0].AsString(), "ORDEM_COMPRA.PDF");
    EXPECT_EQ(anexos.rows[0][1].AsString().substr(0, 5), "%PDF-");
}

struct CasoEmail {
    const char* nome;
    const char* preparo;  // SQL run before the click
    ui::ModalResult resposta;
    const char* erro;  // the error shown, "" for none
};

class RecusaEmailOrdem : public ImpressaoOrdem, public ::testing::WithParamInterface<CasoEmail> {};

TEST_P(RecusaEmailOrdem, NothingIsQueued) {
    const CasoEmail& c = GetParam();
    Sql(c.preparo);
    Sql("COMMIT");
    pessoa.ExpectMessage("Deseja enviar a Ordem de Compra 1001 por e-mail ao Fornecedor?", c.resposta);
    if (*c.erro) pessoa.ExpectMessage(c.erro);
    Envia(1001);
    EXPECT_EQ(Notificacoes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ImpressaoOrdem, RecusaEmailOrdem,
    ::testing::Values(
        CasoEmail{"AnsweredNo", "SELECT 1 FROM DUAL", ui::mrNo, ""},
        CasoEmail{"BuyerWithoutMailbox", "UPDATE ORVEX_FIS.EMPRESA SET E_MAIL_COMPRADOR = NULL WHERE CODIGO_EMPRESA = 1",
                  ui::mrYes, "É necessário configurar o mail do comprador."},
        CasoEmail{"SellerWithoutMailbox", "UPDATE ORVEX_VEN.ENTIDADE SET E_MAIL = NULL WHERE ID_ENTIDADE = 2201",
                  ui::mrYes, "É necessário configurar o mail do fornecedor João Batista Ferreira."}),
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
