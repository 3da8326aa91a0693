// Instalments of a payable title: how their numbers continue the title's, their due dates,
// the cost rows each takes, and a series stored whole or not at all.
#include "finance/payables/Parcelas.h"

#include "finance/payables/GerarParcelasContasPagar.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "platform/ui/Controls.h"

#include <optional>
#include <tuple>

namespace {

using core::DateTime;

struct CasoNumero {
    const char* nome;
    const char* numero;
    std::vector<std::string> parcelas;
};
class NumeroDaParcela : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroDaParcela, ContinuesTheTitlesNumber) {
    EXPECT_EQ(pagar::NumerosParcelas(GetParam().numero, static_cast<int>(GetParam().parcelas.size())),
              GetParam().parcelas);
}
INSTANTIATE_TEST_SUITE_P(Casos, NumeroDaParcela,
                         ::testing::Values(CasoNumero{"InstalmentOfASeries", "1234-1/3", {"1234-2/3", "1234-3/3"}},
                                           CasoNumero{"PrefixAndCounter", "A-7", {"A-8", "A-9"}},
                                           CasoNumero{"NoSeparator", "1234", {"-1235", "-1236"}},
                                           CasoNumero{"CounterNotANumber", "NF-A", {"NF-1", "NF-2"}},
                                           CasoNumero{"SlashesAsDashes", "NF10/1/4", {"NF10-2/4"}}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(NumeroDaParcela, SplitsPrefixInstalmentAndSuffix) {
    const auto d = pagar::DivideNumeroTitulo("NF10-1/4");
    ASSERT_TRUE(d.prefixo);
    EXPECT_EQ(*d.prefixo, "NF10");
    EXPECT_EQ(d.parcela, "1");
    EXPECT_EQ(d.sufixo, "4");
    EXPECT_FALSE(pagar::DivideNumeroTitulo("1234").prefixo);
}

DateTime D(int dia, int mes, int ano) { return DateTime::FromDate(ano, mes, dia); }

struct CasoVencimento {
    const char* nome;
    pagar::RegraVencimento regra;
    DateTime d0;
    int dias;
    std::optional<int> diaFixo;
    std::vector<DateTime> vencimentos;
};
class Vencimento : public ::testing::TestWithParam<CasoVencimento> {};

TEST_P(Vencimento, OfEachInstalment) {
    const CasoVencimento& c = GetParam();
    const auto v = pagar::VencimentosParcelas(c.regra, c.d0, static_cast<int>(c.vencimentos.size()), c.dias, c.diaFixo);
    ASSERT_EQ(v.size(), c.vencimentos.size());
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].Value(), c.vencimentos[i].Value()) << i;
}
using R = pagar::RegraVencimento;
INSTANTIATE_TEST_SUITE_P(
    Casos, Vencimento,
    ::testing::Values(
        CasoVencimento{"DaysFromTheFirst", R::ProjecaoDias, D(10, 3, 2025), 30, std::nullopt,
                       {D(9, 4, 2025), D(9, 5, 2025), D(8, 6, 2025)}},
        CasoVencimento{"FixedDateForAll", R::DataFixa, D(10, 3, 2025), 0, std::nullopt, {D(10, 3, 2025), D(10, 3, 2025)}},
        CasoVencimento{"MonthsFromTheLastDayOfJanuary", R::DiaFixo, D(31, 1, 2025), 0, std::nullopt,
                       {D(28, 2, 2025), D(31, 3, 2025), D(30, 4, 2025)}},
        CasoVencimento{"LeapFebruary", R::DiaFixo, D(31, 1, 2024), 0, std::nullopt, {D(29, 2, 2024)}},
        CasoVencimento{"LastDayOfAShortMonthStaysLast", R::DiaFixo, D(28, 2, 2025), 0, std::nullopt,
                       {D(31, 3, 2025), D(30, 4, 2025)}},
        CasoVencimento{"TypedDayFixesTheDay", R::DiaFixo, D(31, 1, 2025), 0, 15,
                       {D(15, 2, 2025), D(15, 3, 2025), D(15, 4, 2025)}},
        CasoVencimento{"TypedDayLongerThanTheMonth", R::DiaFixo, D(10, 1, 2025), 0, 31,
                       {D(28, 2, 2025), D(31, 3, 2025), D(30, 4, 2025)}},
        CasoVencimento{"DayOutOfRangeIsIgnored", R::DiaFixo, D(10, 1, 2025), 0, 40, {D(10, 2, 2025)}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(CustosDaParcela, TheLastRowTakesTheDifference) {
    EXPECT_EQ(pagar::CustosDaParcela({100, 150}, 260), (std::vector<double>{100, 160}));
    EXPECT_EQ(pagar::CustosDaParcela({100, 150}, 240), (std::vector<double>{100, 140}));
    EXPECT_EQ(pagar::CustosDaParcela({100, 150}, 250), (std::vector<double>{100, 150}));
    EXPECT_TRUE(pagar::CustosDaParcela({}, 250).empty());
}

class GeracaoParcelas : public AmbientePagar {
protected:
    // The editor on the title; the instalment window is filled by prepara and confirmed.
    void Gera(int titulo, const std::function<void(TF_GerarParcelasContasPagar&)>& prepara,
              const std::vector<std::string>& mensagens) {
        AbreComoChamador(titulo, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); },
                 [&](TF_Titulo_Pagar_Detalhe& e) {
                     pessoa.OnModal("F_GerarParcelasContasPagar", [&](ui::Form& f) {
                         auto& g = dynamic_cast<TF_GerarParcelasContasPagar&>(f);
                         prepara(g);
                         pessoa.ExpectMessage("Confirma a criação das parcelas?", ui::mrYes);
                         for (const std::string& m : mensagens) pessoa.ExpectMessage(m);
                         try {
                             g.B_OKClick(g.B_OK);
                         } catch (const core::Abort&) {
                             abortou = true;
                         } catch (const std::exception& erro) {
                             falha = erro.what();
                         }
                         sequencial = g.v_new_sequencial;
                         ui::Dispatch::CloseWindow(f);
                     });
                     e.b_parcelaClick(e.b_parcela);
                     depois.titulo = e.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
                     depois.editando = e.MainTable->State() == db::DataSetState::Edit;
                     depois.gerou = e.gerou_parcela;
                     depois.documento = e.PageControl1->ActivePage() == e.TabSheet1;
                     if (e.MainTable->State() != db::DataSetState::Browse) e.MainTable->Cancel();
                     ui::Dispatch::CloseWindow(e);
                 });
        pessoa.Verify();
    }
    // Number, due date as days from today, and value of the titles numbered like the pattern.
    std::vector<std::tuple<std::string, double, double>> Parcelas(const std::string& padrao) {
        const auto r = Sql("SELECT NUMERO_TITULO, DATA_VENCIMENTO - TRUNC(SYSDATE), VALOR FROM ORVEX_FIN.TITULO_PAGAR "
                           "WHERE NUMERO_TITULO LIKE '" + padrao + "' AND CODIGO_FORNECEDOR = 2901 ORDER BY NUMERO_TITULO");
        std::vector<std::tuple<std::string, double, double>> out;
        for (const auto& row : r.rows) out.emplace_back(row[0].AsString(), row[1].AsFloat(), row[2].AsFloat());
        return out;
    }
    // The editor after the instalment window.
    struct {
        double titulo = 0;
        bool editando = false, documento = false;
        int gerou = 0;
    } depois;
    double sequencial = -1;
    bool abortou = false;
    std::string falha;
};

TEST_F(GeracaoParcelas, ThreeInstalmentsThirtyDaysApart) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) + 5 WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    Gera(2901, [](TF_GerarParcelasContasPagar& g) { g.Edit1->SetText("3"); }, {"Parcelas geradas com sucesso !"});
    using P = std::tuple<std::string, double, double>;
    EXPECT_EQ(Parcelas("NF-100_"), (std::vector<P>{{"NF-1001", 20, 1500}, {"NF-1002", 35, 1500}, {"NF-1003", 65, 1500},
                                                   {"NF-1004", 95, 1500}}));
    EXPECT_GT(sequencial, 0);
    // the editor goes on with the last instalment, in edit on its document page
    EXPECT_EQ(depois.titulo, sequencial);
    EXPECT_TRUE(depois.editando);
    EXPECT_TRUE(depois.documento);
    EXPECT_EQ(depois.gerou, 1);
}

TEST_F(GeracaoParcelas, InvoicesLastInstalmentTakesWhatTheInvoiceLeavesAndTheCostRowsFollow) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, NUMERO_NOTA, SERIE, "
        "CODIGO_FORNECEDOR, ESPECIE, DATA_EMISSAO, VALOR_TOTAL) VALUES (2990, 1, TRUNC(SYSDATE), 10, '1', 2901, 'NFE', "
        "TRUNC(SYSDATE), 1010)");
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "CODIGO_FORNECEDOR, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO, "
        "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, ORIGEM, SITUACAO_APROVACAO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
        "(2990, 1, 1, 2901, 'NF10-1/4', 2901, 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, 250, 'M', "
        "'N', 2990)");
    Sql("INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, "
        "CODIGO_OBJETO_CUSTO, VALOR) VALUES (2991, 2990, 2901, 100, 100)");
    Sql("INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, "
        "CODIGO_OBJETO_CUSTO, VALOR) VALUES (2992, 2990, 2901, 300, 150)");
    Gera(2990, [](TF_GerarParcelasContasPagar& g) { g.Edit1->SetText("3"); }, {"Parcelas geradas com sucesso !"});
    using P = std::tuple<std::string, double, double>;
    EXPECT_EQ(Parcelas("NF10-%"), (std::vector<P>{{"NF10-1/4", 30, 250}, {"NF10-2/4", 60, 250}, {"NF10-3/4", 90, 250},
                                                  {"NF10-4/4", 120, 260}}));
    const auto c = Sql("SELECT C.VALOR FROM ORVEX_FIN.CUSTO_TITULO_PAGAR C, ORVEX_FIN.TITULO_PAGAR T "
                       "WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR AND T.NUMERO_TITULO = 'NF10-4/4' "
                       "ORDER BY C.CODIGO_OBJETO_CUSTO");
    ASSERT_EQ(c.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(c.rows[0][0].AsFloat(), 100);
    EXPECT_DOUBLE_EQ(c.rows[1][0].AsFloat(), 160);
}

TEST_F(GeracaoParcelas, ANumberAlreadyUsedStoresNoInstalment) {
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "CODIGO_FORNECEDOR, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, "
        "ORIGEM, SITUACAO_APROVACAO) VALUES (2990, 1, 1, 2901, 'NF-1003', 2901, 1, TRUNC(SYSDATE), TRUNC(SYSDATE), 10, "
        "'D', 'N')");
    Gera(2901, [](TF_GerarParcelasContasPagar& g) { g.Edit1->SetText("3"); },
         {"Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"});
    EXPECT_EQ(Parcelas("NF-1002").size(), 0u);
    EXPECT_EQ(sequencial, 0);
    // none stored: the editor goes on with its own title, and closing refreshes the list all the same
    EXPECT_EQ(depois.titulo, 2901);
    EXPECT_TRUE(depois.editando);
    EXPECT_EQ(depois.gerou, 1);
}

TEST_F(GeracaoParcelas, AnErrorHalfWayLeavesNoInstalment) {
    // The second instalment's key is taken already.
    const double proxima = Sql("SELECT ORVEX_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL").rows[0][0].AsFloat();
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "CODIGO_FORNECEDOR, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, "
        "ORIGEM, SITUACAO_APROVACAO) VALUES (" + std::to_string(static_cast<long>(proxima) + 2) +
        ", 1, 1, 2902, 'OCUPADO', 2901, 1, TRUNC(SYSDATE), TRUNC(SYSDATE), 10, 'D', 'N')");
    Gera(2901, [](TF_GerarParcelasContasPagar& g) { g.Edit1->SetText("3"); }, {});
    EXPECT_FALSE(falha.empty());
    EXPECT_EQ(Parcelas("NF-100_").size(), 1u);  // the title itself
    EXPECT_EQ(sequencial, 0);
}

TEST_F(GeracaoParcelas, ForecastNeedsItsLocalCompany) {
    Gera(2901,
         [](TF_GerarParcelasContasPagar& g) {
             g.Edit1->SetText("2");
             g.cxRadioGroup1->SetItemIndex(1);
             g.EditEmpresaLocal->SetText("");
         },
         {"É necessário informar a Empresa Local!  "});
    EXPECT_TRUE(abortou);
    EXPECT_EQ(Parcelas("NF-1002").size(), 0u);
}

}  // namespace
