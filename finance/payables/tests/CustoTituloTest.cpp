// The title editor's cost split tab and its row window: the value a new row is offered, the
// checks of a row, the warning after a delete, who may change the split, the invoice's lock,
// the sum rule and the predefined split tables.
#include "finance/payables/TituloPagarCusto.h"

#include <set>
#include <tuple>

#include "finance/payables/tests/AmbientePagar.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace custo_titulo_test {

using Janela = TF_Titulo_Pagar_Detalhe_Custo;

class CustoTitulo : public AmbientePagar {
protected:
    void Custo(int id, int titulo, int empenho, int objeto, double valor) {
        Sql("INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, "
            "CODIGO_OBJETO_CUSTO, VALOR) VALUES (" + std::to_string(id) + ", " + std::to_string(titulo) + ", " +
            std::to_string(empenho) + ", " + std::to_string(objeto) + ", " + std::to_string(valor) + ")");
    }
    void NoTitulo(int titulo, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
        AbreComoChamador(titulo, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); },
                 [&](TF_Titulo_Pagar_Detalhe& e) {
                     e.ReabreCustos();
                     acao(e);
                     if (e.Q_Custo_Titulo_Pagar->State() != db::DataSetState::Browse) e.Q_Custo_Titulo_Pagar->Cancel();
                     if (e.MainTable->State() != db::DataSetState::Browse) e.MainTable->Cancel();
                     ui::Dispatch::CloseWindow(e);
                 });
    }
    std::vector<std::vector<double>> Custos(int titulo) {
        const auto r = Sql("SELECT CODIGO_EMPENHO, NVL(CODIGO_OBJETO_CUSTO, 0), VALOR FROM ORVEX_FIN.CUSTO_TITULO_PAGAR "
                           "WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(titulo) + " ORDER BY VALOR DESC");
        std::vector<std::vector<double>> out;
        for (const auto& row : r.rows) out.push_back({row[0].AsFloat(), row[1].AsFloat(), row[2].AsFloat()});
        return out;
    }
};

TEST_F(CustoTitulo, NewRowStartsWithWhatIsLeftAndIsStoredThroughItsWindow) {
    Custo(2981, 2901, 2901, 100, 600);
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::Form& f) {
            auto& j = dynamic_cast<Janela&>(f);
            db::Query& c = *j.MainTable;
            EXPECT_DOUBLE_EQ(c.FieldByName("VALOR").AsFloat(), 900);
            c.FieldByName("CODIGO_EMPENHO").SetAsFloat(2901);
            j.edtEmpenhoExit(j.edtEmpenho);
            EXPECT_EQ(c.FieldByName("DESCRICAO_EMPENHO").AsString(), "(2901) Material de expediente");
            c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(300);
            j.edtObjetoExit(j.edtObjeto);
            EXPECT_EQ(c.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "(300) Administrativo");
            j.B_Grava->Click();
        });
        e.b_adiciona->Click();
        EXPECT_EQ(e.Q_Custo_Titulo_Pagar->RecordCount(), 2);
        ASSERT_FALSE(e.Q_Total_Custo->IsEmpty());
        EXPECT_DOUBLE_EQ(e.Q_Total_Custo->FieldByName("A_DISTRIBUIR").AsFloat(), 0);
    });
    EXPECT_EQ(Custos(2901), (std::vector<std::vector<double>>{{2901, 300, 900}, {2901, 100, 600}}));
}

TEST_F(CustoTitulo, AccountLabelShowsTheLedgerAccountOfTheCommitmentAndCostObject) {
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::Form& f) {
            auto& j = dynamic_cast<Janela&>(f);
            db::Query& c = *j.MainTable;
            EXPECT_EQ(j.L_Conta_Contabil->Caption(), "") << "a new line shows none";
            c.FieldByName("CODIGO_EMPENHO").SetAsFloat(2901);
            j.edtEmpenhoExit(j.edtEmpenho);
            const std::pair<int, const char*> casos[] = {{100, "3110201 - Material de expediente do abate"},
                                                         {300, "3110202 - Material de expediente administrativo"}};
            for (const auto& [objeto, conta] : casos) {
                c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(objeto);
                j.edtObjetoExit(j.edtObjeto);
                EXPECT_EQ(j.L_Conta_Contabil->Caption(), conta) << objeto;
            }
            c.FieldByName("CODIGO_EMPENHO").SetAsFloat(2902);
            c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(100);
            j.edtObjetoExit(j.edtObjeto);
            EXPECT_EQ(j.L_Conta_Contabil->Caption(), "") << "a commitment booked to no account";
            c.Cancel();
            ui::Dispatch::CloseWindow(f);
        });
        e.b_adiciona->Click();
    });
    pessoa.Verify();
}

struct CasoLinha {
    const char* nome;
    int empenho;
    int objeto;
    const char* mensagem;
};
class LinhaDeCusto : public CustoTitulo, public ::testing::WithParamInterface<CasoLinha> {};

TEST_P(LinhaDeCusto, PostChecksCommitmentAndCostObject) {
    const CasoLinha& c = GetParam();
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& q = *e.Q_Custo_Titulo_Pagar;
        q.Insert();
        q.FieldByName("CODIGO_EMPENHO").SetAsFloat(c.empenho);
        q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(c.objeto);
        if (*c.mensagem) {
            pessoa.ExpectMessage(c.mensagem);
            EXPECT_THROW(q.Post(), core::Abort);
        } else {
            q.Post();
            q.ApplyUpdates();
            q.CommitUpdates();
        }
    });
    pessoa.Verify();
    EXPECT_EQ(Custos(2901).size(), *c.mensagem ? 0u : 1u);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaDeCusto,
    ::testing::Values(CasoLinha{"AllowedCommitmentAndObject", 2901, 300, ""},
                      CasoLinha{"CommitmentOfNoObjectOfTheUser", 3101, 100,
                                "Empenho Inexistente ou não permitido para o usuário!"},
                      CasoLinha{"ObjectTheUserMayNotCharge", 2901, 200,
                                "Objeto Custo Inexistente ou não permitido para o usuário!"},
                      CasoLinha{"ObjectNotOfTheCommitment", 2902, 300,
                                "Objeto Custo Inexistente ou não permitido para o usuário!"},
                      CasoLinha{"RevenueCommitment", 2903, 100,
                                "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CustoTitulo, DeletingTheLastRowWarnsWithTheFullValue) {
    Custo(2981, 2901, 2901, 100, 1500);
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.ExpectMessageContaining("xcluir", ui::mrYes);
        pessoa.ExpectMessage("Atenção! Faltam 1500 a serem distribuídos na apuração dos custos!!!");
        e.b_exclui->Click();
        EXPECT_TRUE(e.Q_Total_Custo->IsEmpty());
    });
    pessoa.Verify();
    EXPECT_TRUE(Custos(2901).empty());
}

TEST_F(CustoTitulo, ReturnModeDeleteIsAppliedAtOnce) {
    Custo(2981, 2901, 2901, 100, 900);
    Custo(2982, 2901, 2901, 300, 600);
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_TRUE(e.Q_Custo_Titulo_Pagar->Locate("ID_CUSTO_TITULO_PAGAR", core::Variant(2981)));
        F_Titulo_Pagar->utiliza_devolucao = 1;
        pessoa.ExpectMessage("Atenção! Faltam 900 a serem distribuídos na apuração dos custos!!!");
        e.b_exclui->Click();
        F_Titulo_Pagar->utiliza_devolucao = 0;
    });
    pessoa.Verify();
    EXPECT_EQ(Custos(2901), (std::vector<std::vector<double>>{{2901, 300, 600}}));
}

TEST_F(CustoTitulo, UserWithoutTheRightChangesNothing) {
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0 WHERE USERNAME = 'FATURISTA'");
    Custo(2981, 2901, 2901, 100, 1500);
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.ExpectMessage("Usuário não possui permissão para adicionar a Distribuição Financeira !");
        EXPECT_THROW(e.b_adiciona->Click(), core::Abort);
        pessoa.ExpectMessage("Usuário não possui permissão para excluir a Distribuição Financeira !");
        EXPECT_THROW(e.b_exclui->Click(), core::Abort);
    });
    pessoa.Verify();
    EXPECT_EQ(Custos(2901).size(), 1u);
}

TEST_F(CustoTitulo, InvoiceSplitTakesAValueChangeButNotAnotherCommitment) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 30");
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET ORIGEM = 'M' WHERE SEQUENCIAL_NOTA_ENTRADA = 2902");
    Custo(2981, 2905, 2901, 100, 3100);
    NoTitulo(2905, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& q = *e.Q_Custo_Titulo_Pagar;
        q.Edit();
        q.FieldByName("VALOR").SetAsFloat(3000);
        q.Post();
        q.Edit();
        q.FieldByName("CODIGO_EMPENHO").SetAsFloat(2902);
        pessoa.ExpectMessage("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                             "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!");
        EXPECT_THROW(q.Post(), core::Abort);
        q.Cancel();
        pessoa.ExpectMessageContaining("Operação não permitida");
        EXPECT_THROW(q.Delete(), core::Abort);
        q.ApplyUpdates();
        q.CommitUpdates();
    });
    pessoa.Verify();
    EXPECT_EQ(Custos(2905), (std::vector<std::vector<double>>{{2901, 100, 3000}}));
}

TEST_F(CustoTitulo, SplitMustAddUpWhenTheSpeciesAsks) {
    Custo(2981, 2901, 2901, 100, 500);
    Custo(2982, 2901, 2901, 300, 500);
    Custo(2983, 2901, 2902, 100, 499.99);
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        e.AtivaOuDesativa = true;
        e.Verifica_Rateio();  // the species does not ask
        Sql("UPDATE ORVEX_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1 WHERE SEQUENCIAL_ESPECIE_TITULO = 2901");
        pessoa.ExpectMessage("O total do rateio custo ( 1.499,99 ) não confere com o \r\nvalor do título ( 1.500,00 ) !");
        EXPECT_THROW(e.Verifica_Rateio(), core::Abort);
        Sql("UPDATE ORVEX_FIN.CUSTO_TITULO_PAGAR SET VALOR = 500 WHERE ID_CUSTO_TITULO_PAGAR = 2983");
        e.Verifica_Rateio();
    });
    pessoa.Verify();
}

TEST_F(CustoTitulo, SplitTableSharesTheTitlesValue) {
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        e.Edit2->SetText("2901");
        e.Edit2Exit(e.Edit2);
        EXPECT_EQ(e.Label44->Caption(), "Abate e administração");
        pessoa.ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela Abate e administração?",
                             ui::mrYes);
        e.SpeedButton5Click(nullptr);  // its panel shows under the unified chart only
        EXPECT_EQ(e.Q_Custo_Titulo_Pagar->RecordCount(), 2);
    });
    pessoa.Verify();
    EXPECT_EQ(Custos(2901), (std::vector<std::vector<double>>{{2901, 100, 900}, {2901, 300, 600}}));
}

}  // namespace

namespace custo_titulo_test {

// Under the unified chart a commitment is a ledger account: 2901 has one cost object, 2902
// several, 2991 no cost centre.
class CustoUnificado : public CustoTitulo {
protected:
    void SetUp() override {
        CustoTitulo::SetUp();
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = 1");
        const std::string empresa = "(SELECT CODIGO_EMPRESA FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2901)";
        Sql("INSERT INTO ORVEX_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) "
            "SELECT 2991, 'Despesas sem centro de custo', 1, 1, CODIGO_GRUPO_EMPENHO FROM ORVEX_GER.EMPENHO "
            "WHERE CODIGO_EMPENHO = 2901");
        for (auto [id, conta, centro] : {std::tuple{29981, 2901, 1}, std::tuple{29982, 2902, 1}, std::tuple{29983, 2991, 0}})
            Sql("INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ATIVA, "
                "VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) SELECT " + std::to_string(id) + ", " + empresa + ", " +
                std::to_string(conta) + ", 'Conta " + std::to_string(conta) + "', 1, 1, " + std::to_string(centro) +
                " FROM DUAL");
        for (auto [id, objeto] : {std::pair{29981, 300}, std::pair{29982, 100}, std::pair{29982, 300}})
            Sql("INSERT INTO ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (" +
                std::to_string(id) + ", " + std::to_string(objeto) + ")");
    }
    void NaLinha(const std::function<void(Janela&, db::Query&)>& acao) {
        Custo(2981, 2901, 2902, 100, 600);
        NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
            pessoa.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::Form& f) {
                auto& j = dynamic_cast<Janela&>(f);
                acao(j, *j.MainTable);
                if (j.MainTable->State() != db::DataSetState::Browse) j.MainTable->Cancel();
                if (f.Visible()) ui::Dispatch::CloseWindow(f);
            });
            e.b_adiciona->Click();
        });
    }
};

TEST_F(CustoUnificado, AccountWithOneCostObjectFillsItAndLocksIt) {
    NaLinha([&](Janela& j, db::Query& c) {
        EXPECT_EQ(j.lblEmpenho->Caption(), "Conta Contábil");
        EXPECT_FALSE(j.L_Conta_Contabil->Visible());
        c.FieldByName("CODIGO_EMPENHO").SetAsFloat(2901);
        j.edtEmpenhoExit(j.edtEmpenho);
        EXPECT_EQ(c.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat(), 300);
        EXPECT_EQ(c.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "Administrativo");
        EXPECT_FALSE(j.b_objeto->Enabled());
        EXPECT_TRUE(j.edtObjeto->ReadOnly());
        EXPECT_EQ(j.Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO").AsFloat(), 1);
    });
    pessoa.Verify();
}

TEST_F(CustoUnificado, AccountWithoutCostCentreClearsTheCostObject) {
    NaLinha([&](Janela& j, db::Query& c) {
        c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(100);
        c.FieldByName("CODIGO_EMPENHO").SetAsFloat(2991);
        j.edtEmpenhoExit(j.edtEmpenho);
        EXPECT_TRUE(c.FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
        EXPECT_FALSE(j.b_objeto->Enabled());
        EXPECT_TRUE(j.edtObjeto->ReadOnly());
    });
    pessoa.Verify();
}

TEST_F(CustoUnificado, AccountWithSeveralCostObjectsOffersOnlyThose) {
    Sql("INSERT INTO ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) "
        "SELECT 200, CODIGO_FUNCIONARIO FROM ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_OBJETO_CUSTO = 100");
    std::set<std::string> ofertados;
    NaLinha([&](Janela& j, db::Query& c) {
        c.FieldByName("CODIGO_EMPENHO").SetAsFloat(2902);
        j.edtEmpenhoExit(j.edtEmpenho);
        EXPECT_TRUE(j.b_objeto->Enabled());
        EXPECT_FALSE(j.edtObjeto->ReadOnly());
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_PesquisaGlobal&>(f);
            for (d.Query->First(); !d.Query->Eof(); d.Query->Next()) ofertados.insert(d.Query->Fields(1).AsString());
            d.Query->First();
            while (!d.Query->Eof() && d.Query->Fields(1).AsString() != "300") d.Query->Next();
            ui::Dispatch::Click(*d.B_OK);
        });
        j.b_objetoClick(j.b_objeto);
        EXPECT_EQ(c.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat(), 300) << "the lookup returns the code";
        c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(200);
        pessoa.ExpectMessage("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode "
                             "não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta "
                             "Contábil!");
        EXPECT_THROW(j.edtObjetoExit(j.edtObjeto), core::Abort);
    });
    EXPECT_EQ(ofertados, (std::set<std::string>{"100", "300"}));
    pessoa.Verify();
}

TEST_F(CustoUnificado, CommitmentThatIsNoAccountOfTheCompanyIsRefused) {
    NaLinha([&](Janela& j, db::Query& c) {
        c.FieldByName("CODIGO_EMPENHO").SetAsFloat(2904);
        pessoa.ExpectMessage("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
                             "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!");
        EXPECT_THROW(j.edtEmpenhoExit(j.edtEmpenho), core::Abort);
    });
    pessoa.Verify();
}

TEST_F(CustoTitulo, CommitmentLookupStoresTheCodeNotTheDescription) {
    Custo(2981, 2901, 2901, 100, 600);
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Custo", [&](ui::Form& f) {
            auto& j = dynamic_cast<Janela&>(f);
            pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& p) {
                auto& d = dynamic_cast<TF_PesquisaGlobal&>(p);
                for (d.Query->First(); !d.Query->Eof() && d.Query->Fields(1).AsString() != "2902";) d.Query->Next();
                ASSERT_FALSE(d.Query->Eof());
                ui::Dispatch::Click(*d.B_OK);
            });
            j.b_empenhoClick(j.b_empenho);
            EXPECT_EQ(j.MainTable->FieldByName("CODIGO_EMPENHO").AsFloat(), 2902);
            EXPECT_EQ(j.MainTable->FieldByName("DESCRICAO_EMPENHO").AsString(), "(2902) Fretes sobre compras");
            j.MainTable->Cancel();
            ui::Dispatch::CloseWindow(f);
        });
        e.b_adiciona->Click();
    });
    pessoa.Verify();
}

}  // namespace

namespace custo_titulo_test {

// Under the unified chart the row's account decides its checks before it is stored.
struct CasoContaUnificada {
    const char* nome;
    int empenho;
    int objeto;
    const char* mensagem;  // nullptr: stored
};

class ContaUnificadaAoGravar : public CustoUnificado, public ::testing::WithParamInterface<CasoContaUnificada> {};

TEST_P(ContaUnificadaAoGravar, RowIsCheckedAgainstItsAccount) {
    const CasoContaUnificada& c = GetParam();
    // 2901 is now a parent account: its children take the postings.
    Sql("UPDATE ORVEX_FIS.CONTA_CONTABIL SET CODIGO_CONTA_PAI = 29983 WHERE CODIGO_CONTA_CONTABIL = 13");
    Sql("UPDATE ORVEX_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 1 WHERE CODIGO_CONTA_CONTABIL = 29983");
    NaLinha([&](Janela&, db::Query& linha) {
        linha.FieldByName("CODIGO_EMPENHO").SetAsFloat(c.empenho);
        linha.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(c.objeto);
        if (c.mensagem) {
            pessoa.ExpectMessage(c.mensagem);
            EXPECT_THROW(linha.Post(), core::Abort);
        } else {
            linha.Post();
            linha.ApplyUpdates();
            linha.CommitUpdates();
        }
    });
    pessoa.Verify();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ContaUnificadaAoGravar,
    ::testing::Values(
        CasoContaUnificada{"ObjectTheUserMayNotChargeUnderAnAccountOfSeveral", 2902, 200,
                           "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                           "verifique no Plano de Contas Unificado, aba Objeto Custo!"},
        CasoContaUnificada{"ObjectNotLinkedToTheAccountsOnlyObject", 2901, 100,
                           "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        CasoContaUnificada{"AccountWithChildren", 2991, 100,
                           "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                           "cadastro de Plano de Contas! "},
        CasoContaUnificada{"LinkedObjectOfAnAccountOfSeveral", 2902, 300, nullptr}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CustoUnificado, AccountWithoutCostCentreStoresTheRowWithoutItsCostObject) {
    NaLinha([&](Janela&, db::Query& linha) {
        linha.FieldByName("CODIGO_EMPENHO").SetAsFloat(2991);
        linha.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(100);
        linha.Post();
        linha.ApplyUpdates();
        linha.CommitUpdates();
    });
    pessoa.Verify();
    EXPECT_EQ(Custos(2901), (std::vector<std::vector<double>>{{2991, 0, 900}, {2902, 100, 600}}));
}

// The invoice NF 2940 splits 600 + 400; its title NF-2940/1 of 500 has no split yet.
class CustoDaNotaEntrada : public CustoTitulo {
protected:
    void AbreAba(TF_Titulo_Pagar_Detalhe& e) {
        e.PageControl1->SetActivePage(e.TabSheet2);
        e.PageControl1Change(e.PageControl1);
    }
};

TEST_F(CustoDaNotaEntrada, OpeningTheSplitTabCopiesTheInvoicesSplitInProportion) {
    int linhas = 0;
    NoTitulo(2943, [&](TF_Titulo_Pagar_Detalhe& e) {
        AbreAba(e);
        linhas = e.Q_Custo_Titulo_Pagar->RecordCount();
    });
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(Custos(2943), (std::vector<std::vector<double>>{{2901, 100, 300}, {2902, 100, 200}}));
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2943 "
                    "AND CODIGO_EMPENHO = 2902").AsString(),
              "Frete da entrega");
}

TEST_F(CustoDaNotaEntrada, NewValueIsStoredAndTheSplitFollowsIt) {
    NoTitulo(2943, [&](TF_Titulo_Pagar_Detalhe& e) {
        AbreAba(e);
        e.MainTable->FieldByName("VALOR").SetAsFloat(800);
        e.DBEdit7Exit(e.DBEdit7);
    });
    EXPECT_DOUBLE_EQ(Coluna(2943, "VALOR").AsFloat(), 800);
    EXPECT_EQ(Custos(2943), (std::vector<std::vector<double>>{{2901, 100, 480}, {2902, 100, 320}}));
}

TEST_F(CustoDaNotaEntrada, ThirdsLeaveTheRoundingToTheLastRow) {
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA_CUSTO SET VALOR = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 2940");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, "
        "CODIGO_OBJETO_CUSTO, VALOR) VALUES (2942, 2940, 2901, 300, 1)");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET VALOR = 100 WHERE SEQUENCIAL_TITULO_PAGAR = 2943");
    Sql("BEGIN ORVEX_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(2940, 2943, SYSDATE); END;");
    const auto r = Sql("SELECT VALOR FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2943 "
                       "ORDER BY ID_CUSTO_TITULO_PAGAR");
    std::vector<double> valores;
    for (const auto& row : r.rows) valores.push_back(row[0].AsFloat());
    EXPECT_EQ(valores, (std::vector<double>{33.33, 33.33, 33.34}));
}

TEST_F(CustoDaNotaEntrada, TitleIssuedBeforeInvoiceCostsBeganKeepsItsSplit) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE)");
    NoTitulo(2943, [&](TF_Titulo_Pagar_Detalhe& e) { AbreAba(e); });
    EXPECT_TRUE(Custos(2943).empty());
}

// Inside a save that is still open the copy does not commit: undoing the save undoes it.
TEST_F(CustoDaNotaEntrada, CopyInsideAnOpenTransactionLeavesTheCommitToIt) {
    NoTitulo(2943, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        db::Database& base = q.GetDatabase();
        Sql("DELETE FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2943");
        base.StartTransaction();
        e.GeraCustoTituloPagar();
        EXPECT_EQ(e.Q_Custo_Titulo_Pagar->RecordCount(), 2);
        base.Rollback();
        EXPECT_TRUE(Custos(2943).empty());
    });
}

}  // namespace
