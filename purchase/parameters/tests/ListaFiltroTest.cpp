// The parameters list's criteria filter: the list query must take the filter's WHERE
// clause, also on columns that two joined tables share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FiltroGlobal2.h"
#include "platform/db/Field.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBGrid.h"
#include "purchase/parameters/tests/AmbienteParametros.h"

namespace {

struct Caso {
    const char* nome;
    const char* campo;
    const char* operador;
    const char* valor;
    std::vector<int64_t> empresas;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class FiltroLista : public AmbienteParametros {
protected:
    // The clerk writes one criterion row and presses OK.
    void Filtra(const Caso& c) {
        pessoa.OnModal("F_FiltroGlobal2", [c](ui::Form& f) {
            auto& d = static_cast<TF_FiltroGlobal2&>(f);
            ui::Dispatch::Act(*d.DBCtrlGrid1, [&] {
                d.DS_Criterio->SetEnabled(false);
                if (d.Q_Criterio->State() != db::DataSetState::Browse) d.Q_Criterio->Cancel();
                d.Q_Criterio->Append();
                d.Q_Criterio->FieldByName("CAMPO").SetAsString(c.campo);
                d.Q_Criterio->FieldByName("OPERADOR").SetAsString(c.operador);
                d.Q_Criterio->FieldByName("VALOR1").SetAsString(c.valor);
                d.Q_Criterio->Post();
                d.DS_Criterio->SetEnabled(true);
            });
            ui::Dispatch::Click(*d.B_OK);
        });
        ui::Dispatch::Click(*Lista().B_Filtro);
        pessoa.Verify();
    }
    std::vector<int64_t> Empresas() {
        std::vector<int64_t> r;
        for (MainTable().First(); !MainTable().Eof(); MainTable().Next())
            r.push_back(MainTable().FieldByName("CODIGO_EMPRESA").AsInteger());
        return r;
    }
};

class ListaFiltro : public FiltroLista, public ::testing::WithParamInterface<Caso> {};

TEST_P(ListaFiltro, KeepsTheRowsThatMatch) {
    Filtra(GetParam());
    EXPECT_EQ(Empresas(), GetParam().empresas);
}

INSTANTIATE_TEST_SUITE_P(
    Criterios, ListaFiltro,
    ::testing::Values(Caso{"RazaoSocialContendoFilial", "RAZAO_SOCIAL", "CONTENDO", "Filial", {2}},
                      Caso{"RazaoSocialIgual", "RAZAO_SOCIAL", "IGUAL", "Frigorífico Serra Dourada Ltda", {1}},
                      Caso{"RazaoSocialIniciado", "RAZAO_SOCIAL", "INICIADO", "Frigo", {1, 2}},
                      Caso{"DescricaoDeTabelaUnida", "DESCRICAO_CATEGORIA_PRAZO", "IGUAL", "Nenhuma", {}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

TEST_F(FiltroLista, TitleClickAfterFilterKeepsTheFilter) {
    Filtra({"", "RAZAO_SOCIAL", "CONTENDO", "Filial", {}});
    ui::Dispatch::Act(*Lista().DBGrid1, [&] { Lista().DBGrid1->ClickTitle(1); });
    EXPECT_EQ(Empresas(), std::vector<int64_t>{2});
}

}  // namespace
