// The payables list: status filter, word search, own titles and species rights, colours.
#include "finance/payables/tests/AmbientePagar.h"
#include "platform/ui/DBGrid.h"

namespace {

// The demo titles by state on the day the data was made.
const std::set<int> kAbertosAVencer{2901, 2904, 2905, 2906, 2907, 2908, 2909, 2910, 2911, 2914};
const std::set<int> kVencidosAbertos{2902, 2912, 2923};
const std::set<int> kLiquidados{2903, 2913, 2920, 2921, 2922};

std::set<int> Une(std::initializer_list<std::set<int>> partes) {
    std::set<int> r;
    for (const auto& p : partes) r.insert(p.begin(), p.end());
    return r;
}

struct CasoFiltro {
    const char* nome;
    bool abertos, liquidados, vencidos;
    std::set<int> esperado;
};

class FiltroSituacao : public AmbientePagar, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltroSituacao, ListsTheDemoTitlesOfTheBoxes) {
    const CasoFiltro& c = GetParam();
    Pesquisa(c.abertos, c.liquidados, c.vencidos);
    EXPECT_EQ(Chaves(), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    TabelaVerdade, FiltroSituacao,
    ::testing::Values(CasoFiltro{"OpenOnlyNotYetDue", true, false, false, kAbertosAVencer},
                      CasoFiltro{"OpenAndSettledNotDueOrSettled", true, true, false, Une({kAbertosAVencer, kLiquidados})},
                      CasoFiltro{"OpenAndOverdueAllOpen", true, false, true, Une({kAbertosAVencer, kVencidosAbertos})},
                      CasoFiltro{"SettledOnly", false, true, false, kLiquidados},
                      CasoFiltro{"SettledAndOverdueDueBeforeToday", false, true, true, Une({kVencidosAbertos, kLiquidados})},
                      CasoFiltro{"OverdueOnlyOpenAndOverdue", false, false, true, kVencidosAbertos},
                      CasoFiltro{"AllThreeEverything", true, true, true,
                                 Une({kAbertosAVencer, kVencidosAbertos, kLiquidados})},
                      CasoFiltro{"NoneEverything", false, false, false, Une({kAbertosAVencer, kVencidosAbertos, kLiquidados})}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AmbientePagar, FirstShowListsOpenTitlesNotYetDueOfAllCompanies) {
    Lista();
    EXPECT_EQ(Chaves(), kAbertosAVencer);
    EXPECT_EQ(ListaOculta().v_origem, "T");
}

TEST_F(AmbientePagar, CallersWithoutStatusParametersGetEveryTitle) {
    AbreComoChamador(0);
    EXPECT_EQ(Chaves(), Une({kAbertosAVencer, kVencidosAbertos, kLiquidados}));
    EXPECT_EQ(ListaOculta().v_origem, "O");
}

struct CasoBusca {
    const char* nome;
    int coluna;
    const char* operador;
    const char* caixa;  // M, m or I
    const char* texto;
    std::set<int> esperado;
};

class BuscaPorPalavra : public AmbientePagar, public ::testing::WithParamInterface<CasoBusca> {};

TEST_P(BuscaPorPalavra, FindsTheTitles) {
    const CasoBusca& c = GetParam();
    TF_Titulo_Pagar& l = Lista();
    l.ComboBox1->SelectItem(c.coluna);
    const int op = l.ComboBox2->Items().IndexOf(c.operador);
    ASSERT_GE(op, 0) << c.operador;
    l.ComboBox2->SetItemIndex(op);
    (std::string(c.caixa) == "M"   ? l.RadioMaiuscula
     : std::string(c.caixa) == "m" ? l.RadioMinuscula
                                   : l.RadioIdentico)
        ->SetChecked(true);
    l.Word_Search->SetText(c.texto);
    Pesquisa(true, true, true);
    EXPECT_EQ(Chaves(), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BuscaPorPalavra,
    ::testing::Values(
        CasoBusca{"ContainingUpperCaseMissesLowerCaseNumbers", 0, "Contendo", "M", "nf-",
                  {2901, 2902, 2904, 2905, 2911, 2912, 2913, 2920, 2921, 2922, 2923}},
        CasoBusca{"ContainingIdenticalFindsTheLowerCaseNumber", 0, "Contendo", "I", "nf-", {2914}},
        CasoBusca{"StartingWith", 0, "Iniciado", "M", "nf-10", {2901, 2902}},
        CasoBusca{"EndingWith", 0, "Finalizado", "M", "-3", {2907}},
        CasoBusca{"KeyEquals", 1, "=", "M", "2906", {2906}},
        CasoBusca{"ValueAtLeast", 9, ">=", "M", "5000", {2907, 2909}},
        CasoBusca{"SupplierNameContainsLowerCase", 4, "Contendo", "m", "RURAL", {}},
        CasoBusca{"SupplierNameContainsIdentical", 4, "Contendo", "I", "Rural", {2911, 2912, 2914, 2920}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AmbientePagar, SearchColumnChoosesItsOperators) {
    TF_Titulo_Pagar& l = Lista();
    l.ComboBox1->SelectItem(7);
    EXPECT_EQ(l.ComboBox2->Items().CommaText(), "=,<,<=,>,>=,<>");
    EXPECT_EQ(l.ComboBox2->ItemIndex(), 0);
    l.ComboBox1->SelectItem(4);
    EXPECT_EQ(l.ComboBox2->Items()[0], "Contendo");
}

TEST_F(AmbientePagar, UserSeeingOnlyOwnTitlesMissesTitlesOthersCreated) {
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 0 WHERE USERNAME = 'FATURISTA'");
    Pesquisa(true, true, true);
    EXPECT_EQ(Chaves().count(2914), 0u);
    EXPECT_EQ(Chaves().count(2911), 1u);
}

TEST_F(AmbientePagar, SpeciesWithoutTheUsersGrantNeverShows) {
    Sql("DELETE FROM ORVEX_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = 2902 AND USUARIO = 'FATURISTA'");
    Pesquisa(true, true, true);
    for (int tit : {2903, 2906, 2907, 2913}) EXPECT_EQ(Chaves().count(tit), 0u) << tit;
    EXPECT_EQ(Chaves().count(2901), 1u);
}

// The title the server makes for a settlement's payment line must meet every join and filter
// of the list: index, local company, creator and the clerk's species.
TEST_F(AmbientePagar, TitleOfASettlementsPaymentLineIsListed) {
    Sql("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET SITUACAO_PAGAMENTO = 'C', SEQUENCIAL_NOTA_ENTRADA = 4102, "
        "SEQUENCIAL_ESPECIE_TITULO = 1 WHERE ID_ACERTO_FORMA_PAGAMENTO = 4101");
    const core::Variant chave =
        Valor("SELECT SEQUENCIAL_TITULO_PAGAR FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO_FORMA_PAGAMENTO = 4101");
    ASSERT_FALSE(chave.IsNull());
    Pesquisa(true, true, true);
    db::Query& q = Titulos();
    ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", chave));
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 74359.5);
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "DP");
    EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsFloat(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsFloat(),
              Valor("SELECT CODIGO_EMPRESA FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102").AsFloat());
    EXPECT_EQ(Coluna(static_cast<int>(chave.AsFloat()), "USUARIO_CRIACAO").AsString(), "FATURISTA");
    EXPECT_FALSE(Coluna(static_cast<int>(chave.AsFloat()), "DATA_CRIACAO").IsNull());
}

TEST_F(AmbientePagar, KeyOfATitleTheUserMayNotSeeGivesNoRow) {
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 0 WHERE USERNAME = 'FATURISTA'");
    AbreComoChamador(2914, "S");
    EXPECT_TRUE(Titulos().IsEmpty());
    AbreComoChamador(2911, "S");
    EXPECT_EQ(Chaves(), std::set<int>{2911});
}

TEST_F(AmbientePagar, PagForForcesOpenAndOverdueAndListsTitlesWaitingForTheBank) {
    TF_Titulo_Pagar& l = Lista();
    l.CheckBox2->SetChecked(true);
    ASSERT_TRUE(ui::Dispatch::Click(*l.CheckBox4));
    EXPECT_TRUE(l.CheckBox1->Checked());
    EXPECT_TRUE(l.CheckBox3->Checked());
    EXPECT_FALSE(l.CheckBox2->Checked());
    Sql("INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE) VALUES (2990, 1, 2912, 2990)");
    ASSERT_TRUE(ui::Dispatch::Click(*l.B_Pesquisa));
    EXPECT_EQ(Chaves(), std::set<int>{2912});
    EXPECT_EQ(Titulos().FieldByName("RETORNO").AsFloat(), 1);
    ASSERT_TRUE(ui::Dispatch::Click(*l.CheckBox2));
    EXPECT_FALSE(l.CheckBox4->Checked());
}

TEST_F(AmbientePagar, PagForColumnShowsWhetherTheBankAnsweredAndGoesBackToItsWidth) {
    Sql("INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE) VALUES (2990, 1, 2912, 2990)");
    Pesquisa(true, true, true);
    TF_Titulo_Pagar& l = Lista();
    ASSERT_EQ(l.DBGrid1->Columns(10)->FieldName(), "RETORNO");
    EXPECT_FALSE(l.Image1->Picture().empty());
    EXPECT_NE(l.Image1->Picture(), l.Image2->Picture());
    auto figuras = [&](int chave, int coluna) {
        EXPECT_TRUE(Titulos().Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(chave)));
        return l.DBGrid1->CellStyleAt(Titulos().RecNo(), coluna).Pictures;
    };
    const std::vector<ui::CellPicture> aguarda{{l.Image2, 14, 2}}, respondido{{l.Image1, 14, 2}};
    EXPECT_EQ(figuras(2912, 10), aguarda);
    EXPECT_EQ(figuras(2901, 10), respondido);
    EXPECT_EQ(figuras(2903, 10), respondido);  // settled rows too
    EXPECT_TRUE(figuras(2912, 9).empty());
    l.DBGrid1->Columns(10)->SetWidth(130);
    l.DBGrid1->Columns(9)->SetWidth(75);
    l.DBGrid1->MouseUp(ui::MouseButton::mbLeft, 0, 300, 5);
    EXPECT_EQ(l.DBGrid1->Columns(10)->Width(), 40);
    EXPECT_EQ(l.DBGrid1->Columns(9)->Width(), 75);
}

TEST_F(AmbientePagar, OverdueOpenRowsRedOpenRowsBlueSettledRowsPlain) {
    Pesquisa(true, true, true);
    TF_Titulo_Pagar& l = Lista();
    auto cor = [&](int chave) {
        EXPECT_TRUE(Titulos().Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(chave)));
        return l.DBGrid1->CellStyleAt(Titulos().RecNo(), 3).Font.FontColor;
    };
    ui::Dispatch::Focus(*l.Word_Search);
    EXPECT_EQ(cor(2902), ui::clRed);
    EXPECT_EQ(cor(2901), ui::clBlue);
    EXPECT_EQ(cor(2903), ui::clWindowText);
}

TEST_F(AmbientePagar, ComputedColumnsOfADollarTitle) {
    AbreComoChamador(2910, "S");
    ASSERT_FALSE(Titulos().IsEmpty());
    EXPECT_NEAR(Titulos().FieldByName("VALOR_TITULO").AsFloat(), 1000 * 5.25, 1e-6);
    EXPECT_NEAR(Titulos().FieldByName("COTACAO_HOJE").AsFloat(), 5.25, 1e-9);
    EXPECT_NEAR(Titulos().FieldByName("VALOR_ATUALIZADO_DOLAR").AsFloat(), 1000, 1e-9);
    EXPECT_EQ(Titulos().FieldByName("CIFRA").AsString(), "US$");
    AbreComoChamador(2904, "S");
    EXPECT_EQ(Titulos().FieldByName("SITUACAO").AsString(), "Aprovado");
    EXPECT_EQ(Titulos().FieldByName("EXISTE_APROVACAO").AsFloat(), 1);
    EXPECT_EQ(Titulos().FieldByName("EXISTE_VISTO").AsFloat(), 1);
    EXPECT_EQ(Titulos().FieldByName("USUARIO_APROVACAO").AsString(), "ORVEX");
}

}  // namespace

namespace {

// The list reads each title's amounts once per row; every row still shows what the package
// answers for that title today.
TEST_F(AmbientePagar, AmountsOfEveryTitleAreThePackagesAnswers) {
    Pesquisa(true, true, true);
    db::Query& q = Titulos();
    int vistos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string k = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString();
        if (std::stoi(k) < 2900 || std::stoi(k) >= 2940) continue;  // the list's own demo titles
        ++vistos;
        const std::string hoje = "TRUNC(SYSDATE)";
        auto pacote = [&](const std::string& chamada) {
            return Valor("SELECT ORVEX_FIN.PKG_TITULO_PAGAR." + chamada + " FROM DUAL").AsFloat();
        };
        EXPECT_NEAR(q.FieldByName("VALOR_ABERTO").AsFloat(), pacote("VALOR_ABERTO(" + k + ", " + hoje + ")"), 1e-9) << k;
        EXPECT_NEAR(q.FieldByName("VALOR_LIQUIDO").AsFloat(), pacote("VALOR_ATUALIZADO(" + k + ", " + hoje + ")"), 1e-9)
            << k;
        const double cotacao =
            Valor("SELECT ORVEX_FIN.VALOR_INDICE(CODIGO_INDICE, TRUNC(SYSDATE)) FROM ORVEX_FIN.TITULO_PAGAR "
                  "WHERE SEQUENCIAL_TITULO_PAGAR = " + k)
                .AsFloat();
        EXPECT_NEAR(q.FieldByName("COTACAO_HOJE").AsFloat(), cotacao, 1e-9) << k;
    }
    EXPECT_EQ(vistos, 18);
}

}  // namespace

namespace {

// What the list shows of the bank payments of a title: one bank, account and document, or
// "DIVERSOS"/"DIVERSAS" when they differ, "0" without payments.
TEST_F(AmbientePagar, PaymentColumnsSummariseTheTitlesBankPayments) {
    auto paga = [this](int id, int titulo, int movimento) {
        Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
            "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_LIQUIDO) VALUES (" +
            std::to_string(id) + ", " + std::to_string(titulo) + ", " + std::to_string(movimento) + ", SYSDATE - 30, 1)");
    };
    paga(2991, 2911, 3601);
    paga(2992, 2912, 3601);
    paga(2993, 2912, 3602);
    const std::string banco101 =
        Valor("SELECT TO_CHAR(NVL(CODIGO_BANCO, 0)) FROM ORVEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 101")
            .AsString();
    Pesquisa(true, true, true);
    auto linha = [this](int chave) {
        EXPECT_TRUE(Titulos().Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(chave)));
        std::vector<std::string> r;
        for (const char* c : {"CODIGO_BANCO_PAGAMENTO", "DOCUMENTO_PAGAMENTO"})
            r.push_back(Titulos().FieldByName(c).AsString());
        return r;
    };
    EXPECT_EQ(linha(2901), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(linha(2911), (std::vector<std::string>{banco101, "(CHE) 99"}));
    EXPECT_EQ(linha(2912), (std::vector<std::string>{banco101, "DIVERSOS"}));
}

}  // namespace

namespace {

TEST_F(AmbientePagar, EnterInTheGridWalksItsColumnsAndElsewhereMovesTheFocus) {
    TF_Titulo_Pagar& l = Lista();
    ASSERT_TRUE(ui::Dispatch::Focus(*l.DBGrid1));
    const int ultima = l.DBGrid1->ColumnCount() - 1;
    ASSERT_GT(ultima, 1);
    l.DBGrid1->SetSelectedIndex(0);
    ASSERT_TRUE(ui::Dispatch::Press(l, U'\r'));
    EXPECT_EQ(l.DBGrid1->SelectedIndex(), 1);
    EXPECT_EQ(l.ActiveControl(), l.DBGrid1);
    l.DBGrid1->SetSelectedIndex(ultima);
    ASSERT_TRUE(ui::Dispatch::Press(l, U'\r'));
    EXPECT_EQ(l.DBGrid1->SelectedIndex(), 0);
    ASSERT_TRUE(ui::Dispatch::Focus(*l.Word_Search));
    ASSERT_TRUE(ui::Dispatch::Press(l, U'\r'));
    EXPECT_NE(l.ActiveControl(), l.Word_Search);
}

}  // namespace

namespace {

// The list works the open and updated values out of what was settled; they must be what the
// payables package answers for every title, settled, overdue with fine and mora, rebated or
// partly paid.
TEST_F(AmbientePagar, OpenAndUpdatedValuesAreThePackages) {
    Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, DATA) VALUES (2992, 2902, 2907, 300, TRUNC(SYSDATE) - 1)");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET ABATIMENTO = 50, VALOR_JUROS = 7 WHERE SEQUENCIAL_TITULO_PAGAR = 2902");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET ABATIMENTO = 900 WHERE SEQUENCIAL_TITULO_PAGAR = 2911");
    Pesquisa(true, true, true);
    db::Query& q = Titulos();
    int vistos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const int k = static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
        if (k < 2900 || k > 2999) continue;
        ++vistos;
        const std::string chave = std::to_string(k);
        EXPECT_NEAR(q.FieldByName("VALOR_ABERTO").AsFloat(),
                    Valor("SELECT ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(" + chave + ", TRUNC(SYSDATE)) FROM DUAL").AsFloat(),
                    1e-9)
            << k;
        EXPECT_NEAR(q.FieldByName("VALOR_LIQUIDO").AsFloat(),
                    Valor("SELECT ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(" + chave + ", TRUNC(SYSDATE)) FROM DUAL")
                        .AsFloat(),
                    1e-9)
            << k;
    }
    EXPECT_GE(vistos, 10);
}

}  // namespace
