// The prescriptions of the billed-invoice list: the "&Receituário" button's refusal and
// warnings, the issue under the agronomist chosen for the run, and the dot-matrix page.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "invoices/outgoing/NotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaReceituarios.h"
#include "platform/core/Errors.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace receituario_nota_faturada_test {

// Romaneio 7490 of company 1 for client 7490 at farm 7490: invoice 7491 (printed) sells three
// boxes of 5 L of the insecticide for soy and a bag of grain for sowing whose order item names no crop;
// 7492 (generated) already has prescription 56; 7493 is cancelled. Agronomist 7490 has ART
// 7490 open; 7491's ART is closed.
class ReceituariosNotasFaturadas : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        for (const char* s : {
                 "UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1",
                 "INSERT INTO ORVEX_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL) VALUES (7490, 'Santa Luzia',"
                 " 'Agropecuária Santa Luzia Ltda')",
                 "INSERT INTO ORVEX_AGR.PROPRIEDADE_RURAL (SEQUENCIAL_PROPRIEDADE_RURAL, NOME, ENDERECO, CIDADE)"
                 " VALUES (7490, 'Fazenda Boa Vista', 'Estrada MS-156, Km 12', 'Itaporã')",
                 "INSERT INTO ORVEX_AGR.AGRONOMO (ID_AGRONOMO, NOME, ENDERECO, BAIRRO, CIDADE, UF, CPF, CREA, VISTO)"
                 " VALUES (7490, 'Marina Tavares', 'Rua das Flores, 120', 'Centro', 'Dourados', 'MS',"
                 " '123.456.789-09', 'MS-40112', 'V-0077')",
                 "INSERT INTO ORVEX_AGR.AGRONOMO (ID_AGRONOMO, NOME, CPF) VALUES (7491, 'Mario Tavares', '987.654.321-00')",
                 "INSERT INTO ORVEX_AGR.AGRONOMO_ART (ID_AGRONOMO_ART, ID_AGRONOMO, NUMERO_ART, ENCERRADO)"
                 " VALUES (7490, 7490, '2026000123', 0)",
                 "INSERT INTO ORVEX_AGR.AGRONOMO_ART (ID_AGRONOMO_ART, ID_AGRONOMO, NUMERO_ART, ENCERRADO)"
                 " VALUES (7491, 7491, '2025000999', 1)",
                 "INSERT INTO ORVEX_AGR.CULTURA (ID_CULTURA, DESCRICAO) VALUES (7490, 'Soja')",
                 "INSERT INTO ORVEX_AGR.PRAGA (ID_PRAGA, NOME_COMUM) VALUES (7490, 'Lagarta-da-soja')",
                 "INSERT INTO ORVEX_AGR.FORMA_APLICACAO (ID_FORMA_APLICACAO, DESCRICAO) VALUES (7490, 'Pulverização terrestre')",
                 "INSERT INTO ORVEX_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('HA', 'Hectare')",
                 "INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL,"
                 " QUANTIDADE_CAIXA, CODIGO_UNIDADE_MEDIDA) VALUES (7491, '7491', 'Inseticida 1 L', 7490, 1, 'LT')",
                 "INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL,"
                 " QUANTIDADE_CAIXA, CODIGO_UNIDADE_MEDIDA) VALUES (7492, '7492', 'Inseticida caixa 5 L', 7490, 5, 'CX')",
                 "INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL,"
                 " QUANTIDADE_CAIXA) VALUES (7493, '7493', 'Semente de soja', 7491, 1)",
                 "INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, ID_CULTURA) VALUES (7491, 7490, 7490)",
                 "INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (7492, 7490)",
                 "INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (7490, 1)"})
            Sql(s);
        for (const char* nota : {"7491, 1491, 'I'", "7492, 1492, 'G'", "7493, 1493, 'C'"})
            Sql(std::string("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_EMPRESA,"
                            " CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PROPRIEDADE_RURAL, DATA_EMISSAO) VALUES (") +
                nota + ", 1, 7490, 7490, 7490, TO_DATE('15/12/2026', 'DD/MM/YYYY'))");
        // item, invoice, product, quantity, order item
        for (const char* item : {"7491, 7491, 7492, 3, 7491", "7492, 7491, 7493, 1, 7492", "7493, 7492, 7492, 1, 7491",
                                 "7494, 7493, 7492, 1, 7491"})
            Sql(std::string("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                            " SEQUENCIAL_PRODUTO, QUANTIDADE, SEQUENCIAL_ITEM_PEDIDO, ID_ITEM_SAIDA_PRODUTO) VALUES (") +
                item + ", " + std::string(item).substr(0, 4) + ")");
        Prescricao(Manejo(14), "Aplicar no início da infestação.\r\nReaplicar após 15 dias.");
        Sql("INSERT INTO ORVEX_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, ID_ITEM_SAIDA_PRODUTO, ID_RECEITUARIO,"
            " ID_AGRONOMO_ART, NUMERO_RECEITA, DATA_EMISSAO) VALUES (7493, 7493, 7490, 7490, 56, SYSDATE)");
    }
    void TearDown() override {
        if (lista) lista->Free();
        ModuloCarregadoTest::TearDown();
    }

    // Material 7490 for soy against the caterpillar, 0,7 L a hectare.
    void Prescricao(const std::string& manejo, const std::string& recomendacao) {
        Sql("DELETE FROM ORVEX_AGR.RECEITUARIO WHERE ID_RECEITUARIO = 7490");
        Sql("INSERT INTO ORVEX_AGR.RECEITUARIO (ID_RECEITUARIO, CODIGO_MATERIAL, ID_CULTURA, ID_PRAGA, ID_FORMA_APLICACAO,"
            " DOSE, CODIGO_UNIDADE_MEDIDA, CODIGO_UNIDADE_AREA, FORMULACAO, CONCENTRACAO, NUMERO_APLICACOES,"
            " EPOCA_APLICACAO, INTERVALO_SEGURANCA, MANEJO, RECOMENDACAO) VALUES (7490, 7490, 7490, 7490, 7490, 0.7,"
            " 'L', 'HA', 'Concentrado emulsionável', '480 g/L', 2, 'Início da infestação', '30 dias', '" +
            manejo + "', '" + recomendacao + "')");
    }
    // A handling text of n lines, the third one of 132 characters.
    static std::string Manejo(int n) {
        std::string t = "Não aplicar em dias de chuva.\r\nUsar equipamento de proteção individual.\r\n"
                        "Respeitar a faixa de segurança de 30 metros de nascentes, rios e moradias, e de 250 metros "
                        "de povoações na aplicação aérea da calda.";
        for (int i = 4; i <= n; ++i) t += "\r\nObservação " + std::to_string(i) + ".";
        return t;
    }

    faturadas::TF_Nota_Faturada& Lista() {
        lista = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
        faturadas::TF_Nota_Faturada& l = *F_Nota_Faturada;
        l.romaneio = LeRomaneioFaturamento(7490);
        l.Ativa_Query(7490);
        return l;
    }
    void Marca(faturadas::TF_Nota_Faturada& l, int nota) {
        ASSERT_TRUE(l.Q_Nota_Fiscal.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(static_cast<int64_t>(nota))));
        l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
    static void Clica(faturadas::TF_Nota_Faturada& l) {
        try {
            l.b_receituarioClick(nullptr);
        } catch (const core::Abort&) {
        }
    }
    // The agronomist lookup answers with the row of that name, or gives up.
    void Agronomo(std::optional<std::string> nome, std::vector<std::string>* ofertas = nullptr) {
        pessoa.OnModal("TF_PesquisaGlobal", [this, nome, ofertas](ui::Form& f) {
            auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
            if (ofertas)
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) ofertas->push_back(p.Query->Fields(0).AsString());
            if (nome && p.Query->Locate(p.Query->Fields(0).FieldName(), core::Variant(*nome)))
                ui::Dispatch::Click(*p.B_OK);
            else
                ui::Dispatch::Click(*p.B_Cancela);
        });
    }
    // The prescriptions window as it opens: "invoice/number" of its rows.
    void Janela(std::vector<std::string>& linhas) {
        pessoa.OnModal("TF_Receituarios", [&linhas](ui::Form& f) {
            auto& r = static_cast<TF_Receituarios&>(f);
            for (r.Q_ReceituarioB->First(); !r.Q_ReceituarioB->Eof(); r.Q_ReceituarioB->Next())
                linhas.push_back(r.Q_ReceituarioB->FieldByName("NOTA_SAIDA").AsString() + "/" +
                                 r.Q_ReceituarioB->FieldByName("NUMERO_RECEITA").AsString());
            ui::Dispatch::Click(*r.B_Sair);
        });
    }
    std::vector<std::string> ChaveUm() {
        std::vector<std::string> r;
        for (const auto& l : Sql("SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO").rows)
            r.push_back(l[0].AsString());
        return r;
    }
    // A page's written runs, one a line: row, column, font kinds and the text.
    std::string Estilos(const print::TextPrinter& rd, int pagina) const {
        std::string r;
        for (const auto& run : rd.StyleRuns(pagina))
            r += std::to_string(run.linha) + "," + std::to_string(run.coluna) + " [" + std::to_string(run.fontes) + "] " +
                 run.texto + "\n";
        return r;
    }

    TF_Nota_Avulsa* lista = nullptr;
    os::RecordingShellSink shell;
    os::ScopedShellSink escopoShell{shell};
};

TEST_F(ReceituariosNotasFaturadas, WithoutMarkedCurrentInvoiceRefusesAndShowsNothing) {
    faturadas::TF_Nota_Faturada& l = Lista();
    InsereClausulaIn(1, core::Variant(7492.0));
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    Clica(l);
    Marca(l, 7491);
    ASSERT_TRUE(l.Q_Nota_Fiscal.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(int64_t{7492})));
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    Clica(l);
    pessoa.Verify();
    EXPECT_TRUE(ChaveUm().empty());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_AGR.EMISSAO_RECEITUARIO").AsInteger(), 1);
}

// The lookup given up: nothing is issued, and the window still lists what existed.
TEST_F(ReceituariosNotasFaturadas, LookupGivenUpIssuesNothingButListsExistingOnes) {
    faturadas::TF_Nota_Faturada& l = Lista();
    for (int n : {7491, 7492, 7493}) Marca(l, n);
    Marca(l, 7491);
    pessoa.ExpectMessage("As receitas para os produtos 7493 não foram geradas porque não possuem culturas no cadastro"
                         " de pedidos !");
    std::vector<std::string> ofertas, linhas;
    // asked again for the next invoice without prescriptions, the cancelled one
    Agronomo(std::nullopt, &ofertas);
    Agronomo(std::nullopt);
    Janela(linhas);
    Clica(l);
    pessoa.Verify();
    EXPECT_EQ(ofertas, (std::vector<std::string>{"Marina Tavares"}));
    EXPECT_EQ(ChaveUm(), (std::vector<std::string>{"7492"}));
    EXPECT_EQ(linhas, (std::vector<std::string>{"Nota Fiscal Nr. 1492/56"}));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_AGR.EMISSAO_RECEITUARIO").AsInteger(), 1);
}

// With an agronomist the printed invoice gets its prescription; the cancelled one is skipped.
TEST_F(ReceituariosNotasFaturadas, ChosenAgronomistIssuesForActiveInvoicesOnly) {
    faturadas::TF_Nota_Faturada& l = Lista();
    for (int n : {7491, 7492, 7493}) Marca(l, n);
    Marca(l, 7492);
    std::vector<std::string> linhas;
    Agronomo("Marina Tavares");
    Janela(linhas);
    Clica(l);
    pessoa.Verify();
    EXPECT_EQ(ChaveUm(), (std::vector<std::string>{"7491", "7492"}));
    EXPECT_EQ(linhas, (std::vector<std::string>{"Nota Fiscal Nr. 1491/57", "Nota Fiscal Nr. 1492/56"}));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_AGR.EMISSAO_RECEITUARIO E, ORVEX_VEN.ITEM_SAIDA_PRODUTO I"
                    " WHERE I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = 7493")
                  .AsInteger(),
              0);
}

// Prescription 57 of invoice 1491, by hand from the form's layout: 14 handling lines of which
// 11 print, the third (132 characters) in two print lines, pushing the recommendation down.
TEST_F(ReceituariosNotasFaturadas, PrescriptionPageMatchesTheForm) {
    Sql("INSERT INTO ORVEX_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, ID_ITEM_SAIDA_PRODUTO, ID_RECEITUARIO,"
        " ID_AGRONOMO_ART, NUMERO_RECEITA, DATA_EMISSAO) VALUES (7491, 7491, 7490, 7490, 57, SYSDATE)");
    faturadas::TF_Nota_Faturada& l = Lista();
    LimpaClausulaIn(0);
    InsereClausulaIn(0, core::Variant(7491.0));
    pessoa.ExpectPrintDialog(true);
    l.Imprime_Receituario();
    pessoa.Verify();
    const print::TextPrinter& rd = l.RDReceituario;
    ASSERT_EQ(rd.PageCount(), 1);
    EXPECT_EQ(rd.TamanhoQteLinhas(), 66);
    EXPECT_EQ(rd.TamanhoQteColunas(), 166);
    EXPECT_EQ(Estilos(rd, 0),
              "5,49 [0]       57\n"
              "5,70 [0]   2026000123\n"
              "8,5 [0] Agropecuária Santa Luzia Ltda\n"
              "10,60 [0] Nota Fiscal Nr. 1491\n"
              "11,5 [0] Fazenda Boa Vista / Estrada MS-156, Km 12 - Itaporã\n"
              "14,5 [0] Soja\n"
              "14,30 [0] Lagarta-da-soja\n"
              "18,5 [64] Inseticida 1 L\n"
              "18,30 [64]  21,428571Hectare\n"
              "18,50 [0] 0.700 L/Hectare\n"
              "18,78 [0]   2\n"
              "21,5 [64] Concentrado emulsionável\n"
              "21,30 [0] Pulverização terrestre\n"
              "21,71 [0] 15,0000\n"
              "21,90 [0] LT\n"
              "24,5 [64] 480 g/L\n"
              "24,30 [0] Início da infestação\n"
              "24,71 [0] 30 dias\n"
              "26,5 [64] Nao aplicar em dias de chuva.\n"
              "27,5 [64] Usar equipamento de protecao individual.\n"
              "28,5 [64] Respeitar a faixa de seguranca de 30 metros de nascentes, rios e moradias, e de 250 metros de "
              "povoacoes na aplicacao aerea da\n"
              "29,5 [64]  calda.\n"
              "30,5 [64] Observacao 4.\n"
              "31,5 [64] Observacao 5.\n"
              "32,5 [64] Observacao 6.\n"
              "33,5 [64] Observacao 7.\n"
              "34,5 [64] Observacao 8.\n"
              "35,5 [64] Observacao 9.\n"
              "36,5 [64] Observacao 10.\n"
              "37,5 [64] Observacao 11.\n"
              "38,5 [64] Aplicar no inicio da infestacao.\n"
              "39,5 [64] Reaplicar apos 15 dias.\n"
              "52,26 [0] Marina Tavares\n"
              "54,12 [0] Rua das Flores, 120 Centro - Dourados/MS\n"
              "56,7 [0] 15/12/2026\n"
              "56,32 [0] 123.456.789-09\n"
              "56,60 [0] MS-40112\n"
              "56,82 [0] V-0077\n");
}

// One page a picked prescription, in invoice and prescription order; a cancelled set-up prints none.
TEST_F(ReceituariosNotasFaturadas, OnePagePerPrescriptionAndCancelledSetupStops) {
    Sql("INSERT INTO ORVEX_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, ID_ITEM_SAIDA_PRODUTO, ID_RECEITUARIO,"
        " ID_AGRONOMO_ART, NUMERO_RECEITA, DATA_EMISSAO) VALUES (7491, 7491, 7490, 7490, 57, SYSDATE)");
    faturadas::TF_Nota_Faturada& l = Lista();
    LimpaClausulaIn(0);
    InsereClausulaIn(0, core::Variant(7493.0));
    InsereClausulaIn(0, core::Variant(7491.0));
    pessoa.ExpectPrintDialog(true);
    l.Imprime_Receituario();
    ASSERT_EQ(l.RDReceituario.PageCount(), 2);
    EXPECT_EQ(l.RDReceituario.PageText(0).at(9).substr(59), "Nota Fiscal Nr. 1491");
    EXPECT_EQ(l.RDReceituario.PageText(1).at(9).substr(59), "Nota Fiscal Nr. 1492");
    pessoa.ExpectPrintDialog(false);
    EXPECT_THROW(l.Imprime_Receituario(), core::Abort);
    pessoa.Verify();
}

// A prescription without a dose has no area: the page prints without it.
TEST_F(ReceituariosNotasFaturadas, PrescriptionWithoutDosePrintsNoArea) {
    Sql("UPDATE ORVEX_AGR.RECEITUARIO SET DOSE = 0 WHERE ID_RECEITUARIO = 7490");
    faturadas::TF_Nota_Faturada& l = Lista();
    LimpaClausulaIn(0);
    InsereClausulaIn(0, core::Variant(7493.0));
    pessoa.ExpectPrintDialog(true);
    l.Imprime_Receituario();
    pessoa.Verify();
    ASSERT_EQ(l.RDReceituario.PageCount(), 1);
    EXPECT_EQ(l.RDReceituario.PageText(0).at(17).substr(29, 18), "          Hectare ");
}

}  // namespace receituario_nota_faturada_test
