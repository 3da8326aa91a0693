#include <gtest/gtest.h>

#include "framework/DataModuleLibrary.h"
#include "framework/EntryGrid5.h"
#include "framework/Erro.h"
#include "framework/FiltroGlobal2.h"
#include "platform/ui/DBNavigator.h"
#include "framework/tests/JanelasTeste.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"

namespace entry_grid5_test {

constexpr const char* kBase =
    "SELECT * FROM (SELECT ID_PAIS, CODIGO_PAIS, NOME, TO_DATE('15/03/2020', 'DD/MM/YYYY') CRIADO "
    "FROM ORVEX_FIS.PAIS)";

// The country list as a business window builds it on the browse base.
class TF_PaisLista : public TF_EntryGrid5 {
public:
    explicit TF_PaisLista(ui::Component* owner) : TF_EntryGrid5(owner) {
        SetName("F_PaisLista");
        SetCaption("Países");
        MainTable->SQL().Add(kBase);
        Grade = ui::Create<ui::DBGrid>(this);
        Grade->SetName("Grade");
        Grade->SetParent(this);
        Grade->SetDataSource(DS_MainTable);
        Grade->OnTitleClick = [this](ui::Component*, ui::Column* c) { CliqueTitulo(c); };
    }
    ORVEX_CLASS("TF_PaisLista", TF_EntryGrid5)
    ui::DBGrid* Grade = nullptr;
};

class EntryGrid5Test : public JanelasTeste {
protected:
    void SetUp() override {
        JanelasTeste::SetUp();
        lista = ui::Create<TF_PaisLista>(&ModuleApplication());
    }
    void TearDown() override {
        if (lista) lista->Free();
        JanelasTeste::TearDown();
    }
    std::string Sql() const { return core::text::StringReplaceAll(lista->MainTable->SQL().Text(), "\r\n", "\n"); }
    using JanelasTeste::Sql;
    // The person fills the criteria rows and presses OK (or Cancela).
    struct Criterio {
        std::string conector, campo, operador, valor1, valor2;
    };
    void Filtra(const std::vector<Criterio>& linhas, const std::string& aviso = "", bool confirma = true,
                bool limpa = true) {
        pessoa.OnModal("F_FiltroGlobal2", [=](ui::Form& f) {
            auto& d = static_cast<TF_FiltroGlobal2&>(f);
            ui::Dispatch::Act(*d.DBCtrlGrid1, [&] {
                // The rows are written straight into the criteria query, as the control
                // grid's editors would write them.
                d.DS_Criterio->SetEnabled(false);
                if (d.Q_Criterio->State() != db::DataSetState::Browse) d.Q_Criterio->Cancel();
                if (limpa)
                    for (int n = d.Q_Criterio->RecordCount(); n > 0; --n) {
                        d.Q_Criterio->First();
                        d.Q_Criterio->Delete();
                    }
                if (d.Q_Criterio->State() != db::DataSetState::Browse) d.Q_Criterio->Cancel();
                for (const auto& c : linhas) {
                    d.Q_Criterio->Append();
                    if (!c.conector.empty()) d.Q_Criterio->FieldByName("CONECTOR").SetAsString(c.conector);
                    d.Q_Criterio->FieldByName("CAMPO").SetAsString(c.campo);
                    d.Q_Criterio->FieldByName("OPERADOR").SetAsString(c.operador);
                    d.Q_Criterio->FieldByName("VALOR1").SetAsString(c.valor1);
                    d.Q_Criterio->FieldByName("VALOR2").SetAsString(c.valor2);
                    d.Q_Criterio->Post();
                }
                d.DS_Criterio->SetEnabled(true);
            });
            ui::Dispatch::Click(confirma ? *d.B_OK : *d.B_Cancela);
        });
        if (!aviso.empty()) pessoa.ExpectMessage(aviso);
        ui::Dispatch::Click(*lista->B_Filtro);
    }
    std::vector<std::string> Nomes() {
        std::vector<std::string> r;
        for (lista->MainTable->First(); !lista->MainTable->Eof(); lista->MainTable->Next())
            r.push_back(lista->MainTable->FieldByName("NOME").AsString());
        return r;
    }

    void Titulo(int coluna) {
        ui::Dispatch::Act(*lista->Grade, [&] { lista->Grade->ClickTitle(coluna); });
    }

    TF_PaisLista* lista = nullptr;
};

TEST_F(EntryGrid5Test, ButtonsFollowRightsAndRows) {
    Direitos(1, 0, 1);
    lista->Show();
    EXPECT_TRUE(EntryGridCriado);
    EXPECT_FALSE(lista->B_Novo->Enabled());
    EXPECT_FALSE(lista->Novo1->Enabled());
    EXPECT_TRUE(lista->B_Altera->Enabled());
    EXPECT_FALSE(lista->B_Exclui->Enabled()) << "NO_Delete, though there are rows";
    EXPECT_TRUE(lista->B_Print->Enabled());
    EXPECT_TRUE(lista->Imprime1->Enabled());

    Filtra({{"", "NOME", "IGUAL", "NENHUM", ""}});
    EXPECT_TRUE(lista->MainTable->IsEmpty());
    EXPECT_FALSE(lista->B_Altera->Enabled());
    EXPECT_FALSE(lista->Altera1->Enabled());
    EXPECT_FALSE(lista->B_Print->Enabled());
    EXPECT_FALSE(lista->B_Exclui->Enabled());

    Filtra({{"", "NOME", "INICIADO", "P", ""}});
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"PARAGUAI"}));
    EXPECT_FALSE(lista->B_Exclui->Enabled()) << "NO_Delete also when rows come back";
    EXPECT_TRUE(lista->B_Altera->Enabled());
}

TEST_F(EntryGrid5Test, TitleClickAddsTheWhereMarkerOnlyWhenMissing) {
    lista->Show();
    Titulo(2);
    const std::string umClique = std::string(kBase) + "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"NOME\"\n";
    EXPECT_EQ(Sql(), umClique);
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"ARGENTINA", "BRASIL", "PARAGUAI"}));
    Titulo(2);
    EXPECT_EQ(Sql(), umClique) << "two clicks on the same title give the same ascending order";

    // A filter goes after the WHERE marker; the order survives it, and a later click keeps the filter.
    Filtra({{"", "ID_PAIS", "MAIOR", "1", ""}});
    Titulo(0);
    EXPECT_EQ(Sql(), std::string(kBase) + "\n/* Clausula WHERE */\nWHERE \n  \"ID_PAIS\" > 1\n"
                                          "/* Clausula ORDER BY */\nORDER BY \"ID_PAIS\"\n");
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"ARGENTINA", "PARAGUAI"}));
}

// One criterion per operator and field type: the line written after "WHERE ".
struct LinhaFiltro {
    const char* campo;
    const char* operador;
    const char* valor1;
    const char* valor2;
    const char* linha;
    std::vector<std::string> nomes;
};

class OperadorTest : public EntryGrid5Test, public ::testing::WithParamInterface<LinhaFiltro> {};

TEST_P(OperadorTest, WritesTheCriterionLineAndFilters) {
    const LinhaFiltro c = GetParam();
    lista->Show();
    Filtra({{"", c.campo, c.operador, c.valor1, c.valor2}});
    EXPECT_EQ(Sql(), std::string(kBase) + "\n/* Clausula WHERE */\nWHERE \n" + c.linha + "\n");
    EXPECT_EQ(Nomes(), c.nomes);
}

INSTANTIATE_TEST_SUITE_P(
    Operadores, OperadorTest,
    ::testing::Values(
        LinhaFiltro{"ID_PAIS", "IGUAL", "2", "", "  \"ID_PAIS\" = 2", {"ARGENTINA"}},
        LinhaFiltro{"ID_PAIS", "DIFERENTE", "2", "", "  \"ID_PAIS\" <> 2", {"BRASIL", "PARAGUAI"}},
        LinhaFiltro{"ID_PAIS", "MAIOR IGUAL", "2", "", "  \"ID_PAIS\" >= 2", {"ARGENTINA", "PARAGUAI"}},
        LinhaFiltro{"ID_PAIS", "MENOR", "2", "", "  \"ID_PAIS\" < 2", {"BRASIL"}},
        LinhaFiltro{"ID_PAIS", "MENOR IGUAL", "2", "", "  \"ID_PAIS\" <= 2", {"BRASIL", "ARGENTINA"}},
        LinhaFiltro{"ID_PAIS", "ENTRE", "2", "3", "  \"ID_PAIS\" BETWEEN 2 AND 3", {"ARGENTINA", "PARAGUAI"}},
        LinhaFiltro{"NOME", "INICIADO", "AR", "", "  \"NOME\" LIKE 'AR%'", {"ARGENTINA"}},
        LinhaFiltro{"NOME", "FINALIZADO", "IL", "", "  \"NOME\" LIKE '%IL'", {"BRASIL"}},
        LinhaFiltro{"NOME", "CONTENDO", "AGU", "", "  \"NOME\" LIKE '%AGU%'", {"PARAGUAI"}},
        LinhaFiltro{"NOME", "IGUAL", "D'ITALIA", "", "  \"NOME\" = 'D''ITALIA'", {}},
        LinhaFiltro{"CODIGO_PAIS", "NULO", "", "", "  \"CODIGO_PAIS\" IS NULL ", {}},
        LinhaFiltro{"CRIADO", "IGUAL", "15/03/2020", "", "  \"CRIADO\" = TO_DATE('15/03/2020', 'DD-MM-YYYY')",
                    {"BRASIL", "ARGENTINA", "PARAGUAI"}},
        LinhaFiltro{"ID_PAIS", "DENTRO", "1, 3", "", "  \"ID_PAIS\" IN (1, 3)", {"BRASIL", "PARAGUAI"}},
        LinhaFiltro{"NOME", "DENTRO", "BRASIL,'PARAGUAI'", "", "  \"NOME\" IN ('BRASIL', 'PARAGUAI')",
                    {"BRASIL", "PARAGUAI"}},
        // Typed SQL stays a value: nothing matches.
        LinhaFiltro{"NOME", "DENTRO", "X) OR (1=1", "", "  \"NOME\" IN ('X) OR (1=1')", {}}));

TEST_F(EntryGrid5Test, TwoCriteriaWithConnectorAndAFilterReplacingTheFirst) {
    lista->Show();
    Filtra({{"", "ID_PAIS", "IGUAL", "123", ""}, {"OU", "NOME", "IGUAL", "BRASIL", ""}});
    EXPECT_EQ(Sql(), std::string(kBase) + "\n/* Clausula WHERE */\nWHERE \n  \"ID_PAIS\" = 123\n"
                                          "OR  \"NOME\" = 'BRASIL'\n");
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"BRASIL"}));
    Filtra({{"", "ID_PAIS", "MAIOR", "2", ""}});
    EXPECT_EQ(Sql(), std::string(kBase) + "\n/* Clausula WHERE */\nWHERE \n  \"ID_PAIS\" > 2\n");
    Filtra({});
    EXPECT_EQ(Sql(), std::string(kBase) + "\n") << "OK without rows removes the filter";
    EXPECT_EQ(Nomes().size(), 3u);
}

TEST_F(EntryGrid5Test, InvalidCriteriaLeaveTheQueryAndTheRememberedRows) {
    lista->Show();
    Filtra({{"", "ID_PAIS", "IGUAL", "2", ""}});
    const std::string antes = Sql();
    Filtra({{"", "ID_PAIS", "IGUAL", "dois", ""}}, "Erro no Critério de Seleção!");
    EXPECT_EQ(Sql(), antes);
    Filtra({{"", "CRIADO", "IGUAL", "31/02/20x", ""}}, "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
    EXPECT_EQ(Sql(), antes);
    const std::string naoLista = "Valor inválido para DENTRO: informe uma lista de valores separados por vírgula.";
    Filtra({{"", "NOME", "DENTRO", "BRASIL,,", ""}}, naoLista);
    EXPECT_EQ(Sql(), antes);
    Filtra({{"", "NOME", "DENTRO", "'X') OR (1=1", ""}}, naoLista);
    EXPECT_EQ(Sql(), antes);

    // The rows offered next are those of the last applied filter.
    pessoa.OnModal("F_FiltroGlobal2", [&](ui::Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        EXPECT_EQ(d.Q_Criterio->RecordCount(), 1);
        EXPECT_EQ(core::text::Trim(d.Q_Criterio->FieldByName("VALOR1").AsString()), "2");
        ui::Dispatch::Click(*d.B_Cancela);
    });
    ui::Dispatch::Click(*lista->B_Filtro);
    EXPECT_EQ(Sql(), antes);
}

TEST_F(EntryGrid5Test, RememberedCriteriaEndWithTheWindow) {
    lista->Show();
    Filtra({{"", "ID_PAIS", "IGUAL", "2", ""}});
    lista->Close();
    lista->Show();
    pessoa.OnModal("F_FiltroGlobal2", [&](ui::Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        EXPECT_TRUE(d.Q_Criterio->IsEmpty());
        ui::Dispatch::Click(*d.B_Cancela);
    });
    ui::Dispatch::Click(*lista->B_Filtro);
}

TEST_F(EntryGrid5Test, PrintHandsTheGridAndTitleToTheListing) {
    std::vector<ListagemAutomaticaPedido> pedidos;
    ListagemAutomatica = [&](const ListagemAutomaticaPedido& p) { pedidos.push_back(p); };
    lista->Show();
    ui::Dispatch::Click(*lista->B_Print);
    EXPECT_TRUE(pedidos.empty()) << "no grid set: nothing happens";
    lista->Grid = lista->Grade;
    ui::Dispatch::Click(*lista->B_Print);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Grid, lista->Grade);
    EXPECT_EQ(pedidos[0].Titulo, "Listagem Países");
    ListagemAutomatica = nullptr;
}

TEST_F(EntryGrid5Test, NavigatorInsertsAndDeletesCriteriaWithoutAQuestion) {
    lista->Show();
    Filtra({{"", "ID_PAIS", "IGUAL", "2", ""}});
    pessoa.OnModal("F_FiltroGlobal2", [&](ui::Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        auto& nav = *d.DBNavigator1;
        EXPECT_EQ(nav.Button(ui::NavigateBtn::nbFirst), nullptr);
        EXPECT_EQ(nav.Button(ui::NavigateBtn::nbEdit), nullptr);
        ASSERT_NE(nav.Button(ui::NavigateBtn::nbInsert), nullptr);
        ASSERT_NE(nav.Button(ui::NavigateBtn::nbDelete), nullptr);
        ASSERT_EQ(d.Q_Criterio->RecordCount(), 1);
        // No question is scripted: a confirmation would fail the test.
        ui::Dispatch::Click(*nav.Button(ui::NavigateBtn::nbDelete));
        EXPECT_EQ(d.Q_Criterio->RecordCount(), 0);
        ui::Dispatch::Click(*nav.Button(ui::NavigateBtn::nbInsert));
        EXPECT_EQ(d.Q_Criterio->State(), db::DataSetState::Insert);
        ui::Dispatch::Click(*d.B_Cancela);
    });
    ui::Dispatch::Click(*lista->B_Filtro);
}

}  // namespace
