// Cargo manifests started from the bill list: the editor with the bill's invoices (F8), the
// numbering, and the conference report over its pages.
#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/print/TextPrinter.h"
#include "transport/ImpressaoFreteCTRC.h"
#include "transport/ManifestoCargaDetalhe.h"
#include "transport/tests/AmbienteFretes.h"

namespace manifesto_carga_test {

class ManifestoCarga : public AmbienteFretes {
protected:
    // Invoices 9001.. of company 2 for the receiver's client, worth 100 + i each.
    void Notas(int quantas) {
        for (int i = 1; i <= quantas; ++i)
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, VALOR_TOTAL,"
                " CODIGO_CLIENTE) VALUES (" +
                std::to_string(97000 + i) + ", 2, " + std::to_string(9000 + i) + ", '1', " + std::to_string(100 + i) +
                ", 7703)");
    }
    // The manifest editor of bill 102, driven by `passos` and saved.
    void NovoManifesto(const std::function<void(ui::Form&)>& passos) {
        pessoa.OnModal("F_ManifestoCargaDetalhe", [passos](ui::Form& f) {
            passos(f);
            ASSERT_TRUE(ui::Dispatch::Click(*dynamic_cast<TF_ManifestoCargaDetalhe&>(f).B_Grava));
        });
        Marca({102});
        ASSERT_TRUE(Clica(Lista().SpeedButton1));
    }
    double Numero(const std::string& sql) { return Valor(sql).IsNull() ? -1 : Valor(sql).AsFloat(); }
};

TEST_F(ManifestoCarga, NotasDoFreteSoUmaVezEPrimeiroNumeroUm) {
    Notas(3);
    // entries that are no number are skipped; the numbers reach the statement bound
    Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET NOTAS_MANIFESTO = '9001, 9003;DROP,x, 9002' WHERE ID_FRETE_CTRC = 7701");
    NovoManifesto([](ui::Form& f) {
        ASSERT_TRUE(ui::Dispatch::Key(f, ui::VK_F8));
        ASSERT_TRUE(ui::Dispatch::Key(f, ui::VK_F8));
    });
    auto m = Sql("SELECT NUMERO_MANIFESTO, SITUACAO, ID_FRETE_CTRC, CODIGO_EMPRESA, USUARIO_EMISSAO, ID_MANIFESTO_CARGA"
                 "  FROM ORVEX_PEC.MANIFESTO_CARGA");
    ASSERT_EQ(m.rows.size(), 1u);
    EXPECT_EQ(m.rows[0][0].AsFloat(), 1);
    EXPECT_EQ(m.rows[0][1].AsString(), "G");
    EXPECT_EQ(m.rows[0][2].AsFloat(), 7701);
    EXPECT_EQ(m.rows[0][3].AsFloat(), 2);
    EXPECT_EQ(m.rows[0][4].AsString(), "FATURISTA");
    // F8 twice: each invoice once
    auto itens = Sql("SELECT SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA FROM ORVEX_PEC.ITEM_MANIFESTO_CARGA"
                     " ORDER BY SEQUENCIAL_NOTA_SAIDA");
    ASSERT_EQ(itens.rows.size(), 2u);
    EXPECT_EQ(itens.rows[0][0].AsFloat(), 97001);
    EXPECT_EQ(itens.rows[0][1].AsFloat(), 101);
    EXPECT_EQ(itens.rows[1][0].AsFloat(), 97002);

    // the next one, for any company, goes on from the highest number
    Sql("UPDATE ORVEX_PEC.MANIFESTO_CARGA SET NUMERO_MANIFESTO = 41, CODIGO_EMPRESA = 1");
    NovoManifesto([](ui::Form&) {});
    EXPECT_EQ(Numero("SELECT MAX(NUMERO_MANIFESTO) FROM ORVEX_PEC.MANIFESTO_CARGA WHERE CODIGO_EMPRESA = 2"), 42);
}

TEST_F(ManifestoCarga, FreteSemNotasAvisa) {
    NovoManifesto([this](ui::Form& f) {
        pessoa.ExpectMessage("Nenhuma Nota Fiscal Encontrada para o Frete Informado!");
        EXPECT_FALSE(ui::Dispatch::Key(f, ui::VK_F8));
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_MANIFESTO_CARGA"), 0);
}

TEST_F(ManifestoCarga, NumerosDaLista) {
    EXPECT_EQ(NumerosNotasManifesto(" 12,x,7 , ,3.5,-4,0099"), (std::vector<double>{12, 7, 99}));
    EXPECT_TRUE(NumerosNotasManifesto("").empty());
}

// 33 items fill lines 9 to 41; the page then breaks and the report goes on on page 2.
TEST_F(ManifestoCarga, TrintaETresItensEDataPorExtenso) {
    Notas(33);
    Sql("INSERT INTO ORVEX_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO, OBSERVACAO, ID_FRETE_CTRC,"
        " CODIGO_EMPRESA) VALUES (7700, 12, 'G', 'LACRE 4471', 7701, 2)");
    Sql("INSERT INTO ORVEX_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA,"
        " ID_MANIFESTO_CARGA) SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, VALOR_TOTAL, 7700"
        " FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA > 97000");
    print::TextPrinter job;
    job.SetTamanhoQteLinhas(51);
    job.SetTamanhoQteColunas(170);
    job.Abrir();
    auto linhas = fretes_ctrc::AbreRelatorioManifesto(7701);
    ASSERT_TRUE(fretes_ctrc::ImprimeRelatorioManifesto(job, *linhas, "ARAGUAINA", core::DateTime::FromDate(2027, 3, 5)));
    ASSERT_EQ(job.PageCount(), 2);
    const auto p1 = job.PageText(0);
    EXPECT_EQ(p1[7], "");
    for (int l = 9; l <= 41; ++l) EXPECT_FALSE(p1[l - 1].empty()) << l;
    EXPECT_EQ(p1[8].substr(0, 40), " 102            U       9001          1 ");
    EXPECT_EQ(p1[40].substr(24, 4), "9033");
    EXPECT_EQ(p1[41], "");
    EXPECT_EQ(p1[2], std::string(59, ' ') + "PLACA:  MWT4E56");
    EXPECT_EQ(p1[3].substr(122), "Araguaína                   000012");
    EXPECT_EQ(p1[4].substr(121), "05 DE MARÇO        DE 2027");
    EXPECT_EQ(p1[44].substr(0, 12), " LACRE 4471 ");
    EXPECT_EQ(p1[44].substr(113), "ARAGUAINA         / 05 DE MARÇO     DE 2027");
    // the second page: its header and the footer, no item
    const auto p2 = job.PageText(1);
    EXPECT_EQ(p2[4].substr(121), "05 DE MARÇO        DE 2027");
    for (int l = 9; l <= 41; ++l) EXPECT_EQ(p2[l - 1], "") << l;
    EXPECT_FALSE(p2[44].empty());
}

TEST_F(ManifestoCarga, ImprimeManifestoMarcaSoComLinhas) {
    Sql("INSERT INTO ORVEX_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO, ID_FRETE_CTRC, CODIGO_EMPRESA)"
        " VALUES (7700, 1, 'G', 7701, 2)");
    Marca({102});
    ASSERT_TRUE(Clica(Lista().SpeedButton2));
    // no item: nothing printed and the manifest stays generated
    EXPECT_TRUE(porta.jobs.empty());
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_PEC.MANIFESTO_CARGA").AsString(), "G");

    Notas(1);
    Sql("INSERT INTO ORVEX_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA,"
        " ID_MANIFESTO_CARGA) VALUES (1, 97001, 101, 7700)");
    Marca({102});
    ASSERT_TRUE(Clica(Lista().SpeedButton2));
    ASSERT_EQ(porta.jobs.size(), 1u);
    EXPECT_EQ(Lista().RDprintManifesto.TamanhoQteLinhas(), 51);
    EXPECT_EQ(Lista().RDprintManifesto.TamanhoQteColunas(), 170);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_PEC.MANIFESTO_CARGA").AsString(), "I");
}

TEST_F(ManifestoCarga, SemSelecaoAvisa) {
    Lista().DBGrid1->SelectedRows().Clear();
    // the printed bill under the cursor, none marked
    ASSERT_TRUE(Fretes().Locate("NUMERO_CTRC", core::Variant(int64_t{102})));
    pessoa.ExpectMessage("É necessário selecionar o(s) fretes !");
    EXPECT_FALSE(Clica(Lista().SpeedButton1));
    pessoa.ExpectMessage("É necessário selecionar o frete !");
    EXPECT_FALSE(Clica(Lista().SpeedButton2));
}

}  // namespace manifesto_carga_test
