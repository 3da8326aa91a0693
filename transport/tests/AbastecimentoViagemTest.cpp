// The trip fuelling report the CT-e documents dialog asks for: the ticked CT-e under IN-list key
// 5, their trips' open fuelling orders printed two to a page, and the warning when none is open.
// Trip 7800 of the demo: order 1501 fills the tank, 1502 takes 420 litres, 1503 is cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/print/Report.h"
#include "transport/AbastecimentoViagem.h"
#include "transport/TransporteEDoc.h"

namespace abastecimento_viagem_test {

class AbastecimentoViagem : public ServidorEDocDemo {
protected:
    void SetUp() override {
        ServidorEDocDemo::SetUp();
        edoc::RegistraTransporte(&transporte::TransporteEDocDoModulo());
    }
    void TearDown() override {
        delete janela;
        edoc::RegistraTransporte(nullptr);
        ServidorEDocDemo::TearDown();
    }
    // The trip tab on trip 7800, both its CT-e ticked, the actions run while it shows.
    void NaViagem(const std::function<void(TF_eDoc&)>& acoes) {
        Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 14");
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 7800)");
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            acoes(dynamic_cast<TF_eDoc&>(f));
            ui::Dispatch::CloseWindow(f);
        });
        transporte::gerenciarViagem(*janela);
        pessoa.Verify();
    }
    TF_eDoc* janela = nullptr;
};

TEST_F(AbastecimentoViagem, TheTripsFuellingOrdersGoToThePrinterForTheTickedCTe) {
    os::RecordingShellSink shell;
    os::ScopedShellSink comShell(shell);
    NaViagem([&](TF_eDoc& j) { edoc::Transporte()->PreviewAbastecimentoViagem(j, true); });
    EXPECT_EQ(Valor("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 5")
                  .AsString(),
              "7801,7802");
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_TRUE(std::filesystem::exists(shell.requests[0].file)) << shell.requests[0].file;
}

TEST_F(AbastecimentoViagem, ATripWithoutFuellingWarnsAndPrintsNothing) {
    Sql("DELETE FROM ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO");
    os::RecordingShellSink shell;
    os::ScopedShellSink comShell(shell);
    NaViagem([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Não foi Encontrado Dados para a Impressão!");
        edoc::Transporte()->PreviewAbastecimentoViagem(j, true);
    });
    EXPECT_TRUE(shell.requests.empty());
}

TEST_F(AbastecimentoViagem, NoOpenOrderLeftWarnsAndPrintsNothing) {
    Sql("UPDATE ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = 7930 WHERE DATA_CANCELAMENTO IS NULL");
    os::RecordingShellSink shell;
    os::ScopedShellSink comShell(shell);
    NaViagem([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Não foi Encontrado Dados para a Impressão!");
        edoc::Transporte()->PreviewAbastecimentoViagem(j, false);
    });
    EXPECT_TRUE(shell.requests.empty());
}

TEST_F(AbastecimentoViagem, ThePreviewKeepsTheButtonsDisabledWhileItShows) {
    bool desabilitados = false, vistos = false;
    std::vector<std::string> textos;
    NaViagem([&](TF_eDoc& j) {
        pessoa.OnModal("TF_Preview", [&](ui::Form& f) {
            vistos = true;
            desabilitados = !j.btnDocumentos->Enabled() && !j.btnImprime->Enabled();
            for (const auto& pagina : dynamic_cast<TF_Preview&>(f).Modelo()->GetDocument().Pages)
                for (const std::string& t : pagina.Texts()) textos.push_back(t);
            f.Close();
        });
        edoc::Transporte()->PreviewAbastecimentoViagem(j, false);
        EXPECT_TRUE(j.btnDocumentos->Enabled());
    });
    EXPECT_TRUE(vistos);
    EXPECT_TRUE(desabilitados);
    EXPECT_NE(std::find(textos.begin(), textos.end(), "COMPLETAR O TANQUE"), textos.end());
}

// The report laid out directly over the key.
class RelatorioAbastecimento : public ModuloCarregadoTest {
protected:
    void Chave(std::initializer_list<int> ctes) {
        LimpaClausulaIn(5);
        for (int id : ctes) InsereClausulaIn(5, core::Variant(static_cast<double>(id)));
    }
    // The order codes the query lists, in its order.
    std::string Ordens() {
        transporte::AbastecimentoViagem relatorio;
        relatorio.Abre();
        db::Query& q = relatorio.Q_CTE_Viagem_Abastecimento();
        std::string codigos;
        for (q.First(); !q.Eof(); q.Next())
            codigos += (codigos.empty() ? "" : ",") + q.FieldByName("CODIGO_ORDEM_ABASTECIMENTO").AsString();
        return codigos;
    }
    void NovaOrdem(int id, int codigo) {
        Sql("INSERT INTO ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM,"
            " CODIGO_ORDEM_ABASTECIMENTO, ID_ENTIDADE_FORNECEDOR, QUANTIDADE, COMPLETAR_TANQUE) VALUES (" +
            std::to_string(id) + ", 7800, " + std::to_string(codigo) + ", 7930, 100, 0)");
    }
};

TEST_F(RelatorioAbastecimento, EachOpenOrderPrintsItsVoucherWithTheTripsIssuerTruckAndFirstDriver) {
    Chave({7801});
    transporte::AbastecimentoViagem relatorio;
    ASSERT_TRUE(relatorio.Abre());
    const print::Document doc = relatorio.Relatorio().Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const print::Page& p = doc.Pages[0];
    for (const char* texto :
         {"Serra Dourada Transportes", "CNPJ: 47.231.085/0001-82 Insc. Estadual: 283917440",
          "Rodovia BR-163, Km 412, Distrito Industrial, Campo Grande - MS", "Fone: (67) 3321-4500", "1501", "1502",
          "Auto Posto Trevo Prudente Ltda", "Presidente Prudente - SP", "QAB1C23", "OLEO DIESEL S10",
          "Motorista: João Batista Ferreira", "CPF: 418.227.390-15", "COMPLETAR O TANQUE", "420 LITROS",
          "Marcos Antônio Ribeiro"})
        EXPECT_TRUE(p.HasText(texto)) << texto;
    // the cancelled order and the second driver are not printed
    EXPECT_FALSE(p.HasText("1503"));
    EXPECT_FALSE(p.HasText("Motorista: Carlos Henrique Souza"));
}

TEST_F(RelatorioAbastecimento, TheQuantityReadsAFullTankOrTheLitres) {
    Chave({7801});
    const struct {
        const char* completar;
        const char* quantidade;
        const char* texto;
    } casos[] = {{"1", "420", "COMPLETAR O TANQUE"},
                 {"0", "420", "420 LITROS"},
                 // the session writes numbers the Brazilian way
                 {"0", "37.5", "37,5 LITROS"},
                 {"NULL", "150", "150 LITROS"}};
    for (const auto& c : casos) {
        Sql(std::string("UPDATE ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO SET COMPLETAR_TANQUE = ") + c.completar +
            ", QUANTIDADE = " + c.quantidade + " WHERE CODIGO_ORDEM_ABASTECIMENTO = 1502");
        transporte::AbastecimentoViagem relatorio;
        ASSERT_TRUE(relatorio.Abre());
        db::Query& q = relatorio.Q_CTE_Viagem_Abastecimento();
        q.Last();
        EXPECT_EQ(q.FieldByName("QUANTIDADE").AsString(), c.texto) << c.completar << " " << c.quantidade;
    }
}

TEST_F(RelatorioAbastecimento, CancelledInvoicedAndManualDocumentOrdersAreLeftOutAndNoneTwice) {
    // both CT-e of the trip under the key: its orders still once each
    Chave({7801, 7802});
    EXPECT_EQ(Ordens(), "1501,1502");
    Sql("INSERT INTO ORVEX_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES (7930, 'MANUAL', 1)");
    const struct {
        const char* caso;
        const char* alteracao;
        std::initializer_list<int> ctes;
        const char* ordens;
    } casos[] = {
        {"cancelled on a date", "UPDATE ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO SET DATA_CANCELAMENTO = SYSDATE WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 8000", {7801}, "1501"},
        {"cancelled by a user", "UPDATE ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO SET USUARIO_CANCELAMENTO = 'FATURISTA' WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 8000", {7801}, "1501"},
        {"invoiced", "UPDATE ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = 7930 WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 8000", {7801}, "1501"},
        {"manual CT-e", "UPDATE ORVEX_FIS.CTE SET ID_CATEGORIA_CTE = 7930 WHERE ID_CTE = 7801", {7801}, ""},
        {"a CT-e of another trip", "UPDATE ORVEX_FIS.CTE SET ID_CATEGORIA_CTE = NULL WHERE ID_CTE = 7801", {7803}, ""},
    };
    for (const auto& c : casos) {
        Sql("UPDATE ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO SET DATA_CANCELAMENTO = NULL, USUARIO_CANCELAMENTO = NULL,"
            " SEQUENCIAL_NOTA_ENTRADA = NULL WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 8000");
        Sql("UPDATE ORVEX_FIS.CTE SET ID_CATEGORIA_CTE = NULL WHERE ID_CTE = 7801");
        Sql(c.alteracao);
        Chave(c.ctes);
        EXPECT_EQ(Ordens(), c.ordens) << c.caso;
    }
}

TEST_F(RelatorioAbastecimento, TheDividerFollowsTheFirstThirdAndFifthOrder) {
    NovaOrdem(7932, 1504);
    NovaOrdem(7933, 1505);
    Sql("UPDATE ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO SET DATA_CANCELAMENTO = NULL, USUARIO_CANCELAMENTO = NULL"
        " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 7931");
    Chave({7802});
    transporte::AbastecimentoViagem relatorio;
    ASSERT_TRUE(relatorio.Abre());
    const print::Document doc = relatorio.Relatorio().Prepare();
    EXPECT_EQ(doc.PageCount(), 3);
    // each voucher's items follow its order code: the divider belongs to the last code seen
    std::string ordem;
    std::vector<std::string> comDivisoria;
    for (const print::Page& p : doc.Pages)
        for (const print::Item& item : p.items) {
            if (const auto* t = std::get_if<print::TextItem>(&item); t && t->name == "ppDBOrdem") ordem = t->text;
            if (const auto* l = std::get_if<print::LineItem>(&item); l && l->name == "ppLinhaDivisoria")
                comDivisoria.push_back(ordem);
        }
    EXPECT_EQ(comDivisoria, (std::vector<std::string>{"1501", "1503", "1505"}));
}

}  // namespace abastecimento_viagem_test
