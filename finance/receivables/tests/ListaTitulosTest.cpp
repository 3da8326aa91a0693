// The receivable titles list: situation filter, search, colours, export and the one-title opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

namespace {

namespace fs = std::filesystem;

// Demo titles: open and not yet due, open and overdue, settled.
const std::set<int> kAVencer = {3301, 3304, 3305, 3306, 3311, 3313};
const std::set<int> kVencidos = {3302, 3312};
const std::set<int> kLiquidados = {3303};

std::set<int> Une(std::initializer_list<std::set<int>> grupos) {
    std::set<int> r;
    for (const auto& g : grupos) r.insert(g.begin(), g.end());
    return r;
}

struct CasoSituacao {
    const char* nome;
    const char *aberto, *liquidado, *vencido;
    std::set<int> chaves;
};

class SituacaoDaLista : public AmbienteReceber, public ::testing::WithParamInterface<CasoSituacao> {};

TEST_P(SituacaoDaLista, ListsTheTitlesOfTheBoxes) {
    const auto& c = GetParam();
    Abre(c.aberto, c.liquidado, c.vencido);
    EXPECT_EQ(Chaves(), c.chaves);
}

INSTANTIATE_TEST_SUITE_P(
    OitoCombinacoes, SituacaoDaLista,
    ::testing::Values(CasoSituacao{"AbertosOpenNotDue", "S", "N", "N", kAVencer},
                      CasoSituacao{"AbertosLiquidadosDueOrSettled", "S", "S", "N", Une({kAVencer, kLiquidados})},
                      CasoSituacao{"AbertosVencidosEveryOpen", "S", "N", "S", Une({kAVencer, kVencidos})},
                      CasoSituacao{"LiquidadosSettled", "N", "S", "N", kLiquidados},
                      CasoSituacao{"LiquidadosVencidosSettledAndOpenOverdue", "N", "S", "S",
                                   Une({kLiquidados, kVencidos})},
                      CasoSituacao{"VencidosOpenOverdue", "N", "N", "S", kVencidos},
                      CasoSituacao{"AllThree", "S", "S", "S", Une({kAVencer, kVencidos, kLiquidados})},
                      CasoSituacao{"NoneChecked", "N", "N", "N", Une({kAVencer, kVencidos, kLiquidados})}),
    [](const auto& info) { return std::string(info.param.nome); });

class ListaTitulos : public AmbienteReceber {};

TEST_F(ListaTitulos, OpensOnTheOpenTitlesNotYetDue) {
    Lista();
    EXPECT_TRUE(Lista().CheckBox1->Checked());
    EXPECT_EQ(Chaves(), kAVencer);
    EXPECT_EQ(Lista().ComboBox2->Items().Count(), 9);
}

TEST_F(ListaTitulos, UncheckingTheLastBoxChecksAnother) {
    Lista();
    ui::Dispatch::Click(*Lista().CheckBox1);  // Abertos was the only one
    EXPECT_FALSE(Lista().CheckBox1->Checked());
    EXPECT_TRUE(Lista().CheckBox2->Checked());
    ui::Dispatch::Click(*Lista().CheckBox2);  // Liquidados alone now
    EXPECT_TRUE(Lista().CheckBox1->Checked());
    EXPECT_FALSE(Lista().CheckBox3->Checked());
}

TEST_F(ListaTitulos, ContainsInUpperCaseSearchesWithLike) {
    Lista().ComboBox1->SetItemIndex(4);  // Favorecido
    Lista().ComboBox1Change(Lista().ComboBox1);
    Lista().ComboBox2->SetItemIndex(0);  // Contendo
    Lista().Word_Search->SetText(" pantanal ");
    ui::Dispatch::Click(*Lista().B_Pesquisa);
    EXPECT_EQ(Q().ParamByName("FAVORECIDO").AsString(), "%PANTANAL%");
    EXPECT_NE(Q().SQL().Text().find("C.RAZAO_SOCIAL LIKE :FAVORECIDO"), std::string::npos);
    EXPECT_TRUE(Chaves().empty());  // the names are not stored in upper case
    Lista().RadioIdentico->SetChecked(true);
    Lista().Word_Search->SetText("Pantanal");
    ui::Dispatch::Click(*Lista().B_Pesquisa);
    EXPECT_EQ(Q().ParamByName("FAVORECIDO").AsString(), "%Pantanal%");
    EXPECT_EQ(Chaves(), (std::set<int>{3301, 3305}));
}

TEST_F(ListaTitulos, NumberFieldComparesWithTheChosenOperator) {
    Lista().ComboBox1->SetItemIndex(11);  // Valor
    Lista().ComboBox1Change(Lista().ComboBox1);
    ASSERT_EQ(Lista().ComboBox2->Items().Count(), 6);
    Lista().ComboBox2->SetItemIndex(3);  // >
    Lista().Word_Search->SetText("3150");
    ui::Dispatch::Click(*Lista().B_Pesquisa);
    EXPECT_EQ(Chaves(), (std::set<int>{3301, 3311}));
}

TEST_F(ListaTitulos, ValueThatIsNotANumberReachesTheErrorWindowAndLeavesTheListClosed) {
    Lista().ComboBox1->SetItemIndex(11);
    Lista().ComboBox1Change(Lista().ComboBox1);
    Lista().Word_Search->SetText("abc");
    EXPECT_THROW(Lista().B_PesquisaClick(Lista().B_Pesquisa), core::Exception);
    EXPECT_FALSE(Q().Active());
}

TEST_F(ListaTitulos, KeyMinusOneListsNothingAndTheNewTitleIsTheOnlyRow) {
    Lista();
    Abre("N", "N", "N", -1);
    EXPECT_TRUE(Q().IsEmpty());
    Q().Append();
    EXPECT_EQ(Q().FieldByName("ORIGEM").AsString(), "D");
    EXPECT_EQ(Q().FieldByName("MANUAL").AsInteger(), 1);
    EXPECT_EQ(Q().FieldByName("SITUACAO_APROVACAO").AsString(), "P");
    EXPECT_EQ(Q().FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(), "Pendente");
    EXPECT_EQ(Q().FieldByName("NUMERO_TITULO_BANCO").AsString(), ".");
    EXPECT_EQ(Q().FieldByName("CODIGO_EMPRESA").AsInteger(), 1);  // "<Todas>": the session's company
    EXPECT_EQ(Q().FieldByName("CODIGO_ESPECIE").AsString(), "TIT");  // the greatest code
    EXPECT_EQ(Q().FieldByName("CIFRA_MOEDA_NACIONAL").AsString(), "R$");
    EXPECT_GE(Q().FieldByName("CHAVE").AsFloat(), 10001);
    EXPECT_EQ(Q().FieldByName("DATA_EMISSAO").AsDateTime(), core::Clock::Today());
    Q().Cancel();
    NovoTitulo();
    Q().Post();
    EXPECT_EQ(Q().RecordCount(), 1);
    EXPECT_EQ(Q().FieldByName("NUMERO_TITULO").AsString(), "AV-2001");
    Q().CancelUpdates();
}

TEST_F(ListaTitulos, OneTitleIsOpenedByEqualityWhateverFieldTheSearchBoxHolds) {
    Lista().ComboBox1->SetItemIndex(11);  // Valor: its operator list starts with "=", "<", "<=", ">"
    Lista().ComboBox1Change(Lista().ComboBox1);
    Abre("N", "N", "N", 3304);
    EXPECT_EQ(Chaves(), (std::set<int>{3304}));
    EXPECT_EQ(Lista().ComboBox2->Text(), "=");
}

TEST_F(ListaTitulos, ChosenCompanyGoesToTheNewTitle) {
    Lista();
    ASSERT_TRUE(Lista().DBLookupComboBox1->SelectKey(core::Variant(int64_t{2})));
    EXPECT_EQ(Chaves(), (std::set<int>{3311, 3313}));
    Q().Append();
    EXPECT_EQ(Q().FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
    EXPECT_EQ(Q().FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM").AsString(),
              "Frigorífico Serra Dourada Ltda - Filial Araguaína");
    Q().Cancel();
}

struct CasoCor {
    int chave;
    ui::Color cor;
};

TEST_F(ListaTitulos, RowsAreRedWhenOverdueBlackWhenSettledBlueOtherwise) {
    Lista();
    Abre("S", "S", "S");
    for (const CasoCor c : {CasoCor{3302, ui::clRed}, CasoCor{3303, ui::clBlack}, CasoCor{3301, ui::clBlue}}) {
        ASSERT_TRUE(Q().Locate("CHAVE", core::Variant(int64_t{c.chave})));
        const int linha = Q().RecNo();
        Lista().DBGrid1->SelectedRows().Clear();
        EXPECT_EQ(Lista().DBGrid1->CellStyleAt(linha, 1).Font.FontColor, c.cor) << c.chave;
    }
}

TEST_F(ListaTitulos, ExportWithoutFileOrRowsIsRefused) {
    Lista();
    pessoa.ExpectFileDialog(std::nullopt);
    pessoa.ExpectMessage("ATENÇÃO: Escolha um arquivo de saída válido !");
    ui::Dispatch::Click(*Lista().b_exportar);
    pessoa.Verify();
    Abre("N", "N", "N", -1);
    const fs::path destino = fs::temp_directory_path() / ("receber-vazio-" + std::to_string(::getpid()));
    pessoa.ExpectFileDialog(destino.string());
    pessoa.ExpectMessage("Não há dados para serem gerados !");
    ui::Dispatch::Click(*Lista().b_exportar);
    pessoa.Verify();
    EXPECT_FALSE(fs::exists(destino.string() + ".csv"));
}

TEST_F(ListaTitulos, ExportMatchesTheGoldenFile) {
    // Titles of fixed dates, one of a client whose name holds a comma.
    Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER");
    Sql("INSERT INTO ORVEX_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (3390, "
        "'Frigorífico \"Boi Gordo\", filial', 3301)");
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, "
        "VALOR_RECEBIDO, ID_ESPECIE_COBRANCA, ORIGEM) VALUES (3391, '9001-1', 1, 3390, 1, 3301, "
        "TO_DATE('10/01/2023','DD/MM/YYYY'), TO_DATE('09/02/2023','DD/MM/YYYY'), TO_DATE('09/02/2023','DD/MM/YYYY'), "
        "12.5, 0, 3301, 'D')");
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_BAIXA, "
        "VALOR, VALOR_RECEBIDO, CODIGO_TIPO_BAIXA, ORIGEM) VALUES (3392, '9002-1', 1, 3302, 1, 3301, "
        "TO_DATE('11/01/2023','DD/MM/YYYY'), TO_DATE('10/02/2023','DD/MM/YYYY'), TO_DATE('13/02/2023','DD/MM/YYYY'), "
        "TO_DATE('14/02/2023','DD/MM/YYYY'), 2300.4, 2300.4, 3301, 'F')");
    Lista();
    Abre("S", "S", "S");
    ASSERT_EQ(Q().RecordCount(), 2);
    const fs::path destino = fs::temp_directory_path() / ("receber-exporta-" + std::to_string(::getpid()));
    pessoa.ExpectFileDialog(destino.string());
    pessoa.ExpectMessage("Arquivo gerado !");
    ui::Dispatch::Click(*Lista().b_exportar);
    pessoa.Verify();
    std::ifstream gerado(destino.string() + ".csv", std::ios::binary), esperado(fs::path(ORVEX_GOLDEN_DIR) / "exporta.csv",
                                                                                std::ios::binary);
    ASSERT_TRUE(gerado && esperado);
    std::stringstream g, e;
    g << gerado.rdbuf();
    e << esperado.rdbuf();
    EXPECT_EQ(g.str(), e.str());
    fs::remove(destino.string() + ".csv");
}

TEST_F(ListaTitulos, ComputedColumnsFollowTheServerRules) {
    Lista();
    Abre("S", "S", "S");
    ASSERT_TRUE(Q().Locate("CHAVE", core::Variant(int64_t{3302})));
    // 6.200,00 less 1.000,00 received and 200,00 rebate; 2% fine and 0,5 a day for 15 days late.
    EXPECT_DOUBLE_EQ(Q().FieldByName("VALOR_ABERTO").AsFloat(), 5000);
    EXPECT_DOUBLE_EQ(Q().FieldByName("VALOR_ATUALIZADO").AsFloat(), 5000 + 124 + 7.5);
    EXPECT_DOUBLE_EQ(Q().FieldByName("VALOR_LIQUIDO").AsFloat(), 5200);
    EXPECT_EQ(Q().FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(), "Aprovado");
    EXPECT_EQ(Q().FieldByName("SITUACAO_APROVA").AsString(), "A");
    EXPECT_EQ(Q().FieldByName("USUARIO_APROVA").AsString(), "FATURISTA");
    EXPECT_EQ(Q().FieldByName("VALOR").DisplayText(), "6.200,00");
    ASSERT_TRUE(Q().Locate("CHAVE", core::Variant(int64_t{3306})));
    EXPECT_EQ(Q().FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(), "Pendente");
    EXPECT_TRUE(Q().FieldByName("USUARIO_APROVA").IsNull());
}

}  // namespace
