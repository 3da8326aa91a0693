// Collection instructions of a title from its detail window: adding, changing, deleting,
// the rights and order rules, and the title fields they lock.
#include <gtest/gtest.h>

#include <functional>

#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/db/Field.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Menus.h"

namespace instrucoes_test {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;
using Dialogo = TF_Titulo_Receber_Novo_Detalhe_Instrucao;

class Instrucoes : public AmbienteReceber {
protected:
    // The open title of company 1 that carries no instruction in the demo data.
    static constexpr double kTitulo = 3301;

    void Instrucao(int chave, int codigo, const std::string& criacao, const std::string& extra = "") {
        Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
            "CODIGO_INSTRUCAO_COBRANCA, DATA, DATA_CRIACAO, USUARIO, USUARIO_CRIACAO, COMPLEMENTO" +
            std::string(extra.empty() ? "" : ", OBSERVACAO") + ") VALUES (" + std::to_string(chave) + ", 3301, " +
            std::to_string(codigo) + ", " + criacao + ", " + criacao + ", 2, 'FATURISTA', '.'" +
            (extra.empty() ? "" : ", '" + extra + "'") + ")");
    }
    bool Existe(int chave) {
        return Valor("SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = " +
                     std::to_string(chave))
                   .AsInteger() == 1;
    }
    // Runs acao on the instruction dialog the next time it opens.
    void NoDialogo(std::function<void(Dialogo&)> acao) {
        pessoa.OnModal("F_Titulo_Receber_Novo_Detalhe_Instrucao",
                       [acao](ui::Form& f) { acao(dynamic_cast<Dialogo&>(f)); });
    }
    // Leaves the dialog after a refused save, dropping what was typed.
    static void Desiste(Dialogo& i) {
        i.MainTable->Cancel();
        i.Close();
    }
    static void Escolhe(Dialogo& i, const std::string& codigo) {
        ui::Dispatch::Type(*i.DBEdit1, codigo);
        ui::Dispatch::Focus(*i.DBMemo1);
    }
    // Opens the title on its "Instruções" tab.
    void NaAba(double chave, std::function<void(Detalhe&)> acao) {
        NoDetalhe(chave, [acao](Detalhe& d) {
            d.PageControl1->SetActivePage(d.tsInstrucao);
            acao(d);
        });
    }
    static void Posiciona(Detalhe& d, int chave) {
        ASSERT_TRUE(d.Q_Instrucao->Locate("SEQUENCIAL_INSTRUCAO_RECEBER", core::Variant(int64_t{chave})));
    }
};

TEST_F(Instrucoes, AddedInstructionIsStoredForTheTitleWithItsCreatorAndNote) {
    NaAba(kTitulo, [this](Detalhe& d) {
        EXPECT_TRUE(d.Q_Instrucao->IsEmpty());
        NoDialogo([](Dialogo& i) {
            Escolhe(i, "3305");
            EXPECT_EQ(i.DBText3->Caption(), "Protestar");
            EXPECT_FALSE(i.DBEdit2->Enabled());
            ui::Dispatch::Type(*i.DBMemo1, "Cliente sem contato");
            ui::Dispatch::Click(*i.B_Grava);
        });
        ui::Dispatch::Click(*d.b_add_instrucao);
        EXPECT_EQ(d.Q_Instrucao->RecordCount(), 1);
        EXPECT_EQ(d.MainTable->State(), db::DataSetState::Edit);
    });
    auto rs = Sql("SELECT CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, OBSERVACAO, USUARIO_CRIACAO, "
                  "CASE WHEN DATA IS NULL OR DATA_CRIACAO IS NULL THEN 0 ELSE 1 END, SEQUENCIAL_INSTRUCAO_RECEBER "
                  "FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 3305);
    EXPECT_EQ(rs.rows[0][1].AsString(), ".");
    EXPECT_EQ(rs.rows[0][2].AsString(), "Cliente sem contato");
    EXPECT_EQ(rs.rows[0][3].AsString(), "FATURISTA");
    EXPECT_EQ(rs.rows[0][4].AsInteger(), 1);
    EXPECT_GT(rs.rows[0][5].AsInteger(), 10000);
}

struct CasoRecusa {
    const char* nome;
    const char* codigo;  // typed into the instruction field, empty for none
    const char* mensagem;
};

class RecusasAoGravar : public Instrucoes, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasAoGravar, RefusedInstructionIsNotStored) {
    const CasoRecusa& c = GetParam();
    NaAba(kTitulo, [this, &c](Detalhe& d) {
        NoDialogo([this, &c](Dialogo& i) {
            if (*c.codigo) i.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetAsString(c.codigo);
            pessoa.ExpectMessage(c.mensagem);
            ui::Dispatch::Click(*i.B_Grava);
            EXPECT_TRUE(i.Visible());
            Desiste(i);
        });
        ui::Dispatch::Click(*d.b_add_instrucao);
    });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 3301").AsInteger(),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Instrucoes, RecusasAoGravar,
    ::testing::Values(
        CasoRecusa{"NoCode", "", "É necessário informar uma instrução de cobrança! Por Favor verifique! ."},
        CasoRecusa{"ReservedToAnotherUser", "3307",
                   "Operação não permitida! Usuário: \"FATURISTA\", não tem permissão na instrução de cobrança: "
                   "\"Sustar protesto\".  Por favor, verifique"},
        CasoRecusa{"ChangesTheCollectionSpecies", "3304",
                   "ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do "
                   "programa específico para inclusão de instruções -> \"Cadastro de Instruções\""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Instrucoes, InstructionTakingAComplementIsRefusedWithoutOne) {
    NaAba(kTitulo, [this](Detalhe& d) {
        NoDialogo([this](Dialogo& i) {
            Escolhe(i, "3306");
            EXPECT_TRUE(i.DBEdit2->Enabled());
            EXPECT_EQ(i.MainTable->FieldByName("COMPLEMENTO").EditMask(), "99/99/0000");
            pessoa.ExpectMessage("É necessário preencher o complemento para esta instrução! Por Favor verifique! .");
            ui::Dispatch::Click(*i.B_Grava);
            ui::Dispatch::Type(*i.DBEdit2, "10/03/2031");
            ui::Dispatch::Click(*i.B_Grava);
        });
        ui::Dispatch::Click(*d.b_add_instrucao);
    });
    EXPECT_EQ(Valor("SELECT COMPLEMENTO FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 3301")
                  .AsString(),
              "10/03/2031");
}

TEST_F(Instrucoes, CodeCheckOnLeavingTheField) {
    NaAba(kTitulo, [this](Detalhe& d) {
        NoDialogo([this](Dialogo& i) {
            pessoa.ExpectMessage("A instrução de cobrança informada não é válida.");
            Escolhe(i, "3308");  // not offered for titles
            EXPECT_EQ(i.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA").AsInteger(), 3308);
            pessoa.ExpectMessage(
                "Operação não permitida! Usuário: \"FATURISTA\", não tem permissão na instrução de cobrança: "
                "\"Sustar protesto\".  Por favor, verifique");
            i.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetAsInteger(3307);
            EXPECT_FALSE(ui::Dispatch::Run(&i, [&i] { i.DBEdit1Exit(i.DBEdit1); }));
            i.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetAsInteger(3302);
            ui::Dispatch::Run(&i, [&i] { i.DBEdit1Exit(i.DBEdit1); });
            EXPECT_EQ(i.MainTable->FieldByName("COMPLEMENTO").AsString(), "");
            EXPECT_EQ(i.MainTable->FieldByName("DESCRICAO").AsString(), "Alterar empresa local");
            i.MainTable->FieldByName("COMPLEMENTO").SetAsString("2");
            i.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA").Clear();
            ui::Dispatch::Run(&i, [&i] { i.DBEdit1Exit(i.DBEdit1); });
            EXPECT_TRUE(i.MainTable->FieldByName("COMPLEMENTO").IsNull());
            Desiste(i);
        });
        ui::Dispatch::Click(*d.b_add_instrucao);
    });
}

TEST_F(Instrucoes, NewInstructionOnAnEditedTitleKeepsItsTimeAndTheDateCannotChange) {
    NaAba(kTitulo, [this](Detalhe& d) {
        NoDialogo([](Dialogo& i) {
            EXPECT_FALSE(i.AdrockDBDateTimeEdit1->Enabled());
            EXPECT_TRUE(i.DBEdit1->Enabled());
            const core::DateTime data = i.MainTable->FieldByName("DATA").AsDateTime();
            EXPECT_EQ(data, i.MainTable->FieldByName("DATA_CRIACAO").AsDateTime());
            Desiste(i);
        });
        ui::Dispatch::Click(*d.b_add_instrucao);
    });
}

TEST_F(Instrucoes, ChangingStoresOnlyTheObservation) {
    Instrucao(3391, 3305, "SYSDATE - 2", "Primeira nota");
    NaAba(kTitulo, [this](Detalhe& d) {
        NoDialogo([](Dialogo& i) {
            EXPECT_FALSE(i.DBEdit1->Enabled());
            EXPECT_FALSE(i.DBEdit2->Enabled());
            EXPECT_FALSE(i.AdrockDBDateTimeEdit1->Enabled());
            EXPECT_FALSE(i.b_instrucao->Enabled());
            i.MainTable->FieldByName("COMPLEMENTO").SetAsString("mudado");
            i.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetAsInteger(3301);
            i.MainTable->FieldByName("OBSERVACAO").SetAsString("Nota revista");
            ui::Dispatch::Click(*i.B_Grava);
        });
        ui::Dispatch::Click(*d.b_mod_Instrucao);
    });
    auto rs = Sql("SELECT OBSERVACAO, COMPLEMENTO, CODIGO_INSTRUCAO_COBRANCA FROM ORVEX_FIN.INSTRUCAO_TITULO "
                  "WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 3391");
    EXPECT_EQ(rs.rows[0][0].AsString(), "Nota revista");
    EXPECT_EQ(rs.rows[0][1].AsString(), ".");
    EXPECT_EQ(rs.rows[0][2].AsInteger(), 3305);
}

TEST_F(Instrucoes, TitleUpdatingInstructionsAreDeletedNewestFirst) {
    Instrucao(3391, 3301, "SYSDATE - 3");  // updates the title, older
    Instrucao(3392, 3305, "SYSDATE - 2");  // does not update the title
    Instrucao(3393, 3306, "SYSDATE - 1");  // updates the title, newest
    NaAba(kTitulo, [this](Detalhe& d) {
        Posiciona(d, 3391);
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        pessoa.ExpectMessage(
            "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
            "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
            "excluída.");
        ui::Dispatch::Click(*d.b_del_instrucao);
        EXPECT_TRUE(Existe(3391));
        Posiciona(d, 3392);
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*d.b_del_instrucao);
        EXPECT_FALSE(Existe(3392));
        Posiciona(d, 3393);
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*d.b_del_instrucao);
        EXPECT_FALSE(Existe(3393));
        Posiciona(d, 3391);
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*d.b_del_instrucao);
    });
    EXPECT_FALSE(Existe(3391));
}

struct CasoDireito {
    const char* nome;
    const char* preparo;  // SQL run before opening the title
    int codigo;
    const char* mensagem;
};

class DireitosDeExcluir : public Instrucoes, public ::testing::WithParamInterface<CasoDireito> {};

TEST_P(DireitosDeExcluir, DeletionIsRefusedWithoutTheRight) {
    const CasoDireito& c = GetParam();
    Instrucao(3391, c.codigo, "SYSDATE - 1");
    Sql(c.preparo);
    NaAba(kTitulo, [this, &c](Detalhe& d) {
        pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Click(*d.b_del_instrucao);
    });
    EXPECT_TRUE(Existe(3391));
}

INSTANTIATE_TEST_SUITE_P(
    Instrucoes, DireitosDeExcluir,
    ::testing::Values(
        CasoDireito{"EmployeeMayNotDelete",
                    "UPDATE ORVEX_RH.FUNCIONARIO SET PERMITE_EXCLUIR_INSTRUCOES = 0 WHERE USERNAME = 'FATURISTA'", 3305,
                    "Usuário não possui permissão para excluir a Instrução !"},
        CasoDireito{"NoEmployeeRow", "UPDATE ORVEX_RH.FUNCIONARIO SET USERNAME = 'OUTRO' WHERE USERNAME = 'FATURISTA'",
                    3305, "Usuário não possui permissão para excluir a Instrução !"},
        CasoDireito{"InstructionReservedToAnother", "UPDATE ORVEX_RH.FUNCIONARIO SET NOME = NOME", 3307,
                    "Operação não permitida! Usuário: \"FATURISTA\", não tem permissão na instrução de cobrança.  Por "
                    "favor, verifique!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Instrucoes, SentOrAcknowledgedInstructionCannotBeDeleted) {
    NaAba(3302, [](Detalhe& d) {
        ASSERT_EQ(d.Q_Instrucao->RecordCount(), 1);
        EXPECT_EQ(d.Q_Instrucao->FieldByName("NUMERO_REMESSA").AsInteger(), 118);
        EXPECT_FALSE(d.b_del_instrucao->Enabled());
        EXPECT_FALSE(d.Exclui2->Enabled());
    });
    Instrucao(3391, 3305, "SYSDATE - 1");
    NaAba(kTitulo, [](Detalhe& d) {
        EXPECT_TRUE(d.b_del_instrucao->Enabled());
        EXPECT_TRUE(d.Exclui2->Enabled());
    });
}

struct CasoModifica {
    const char* nome;
    int aprovacaoPagamento;
    int codigo;  // 3305 needs approval, 3306 does not
    const char* situacao;
    bool habilitado;
};

class BotaoModifica : public Instrucoes, public ::testing::WithParamInterface<CasoModifica> {};

TEST_P(BotaoModifica, FollowsApprovalOfTheInstruction) {
    const CasoModifica& c = GetParam();
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET APROVACAO_PAGAMENTO = " + std::to_string(c.aprovacaoPagamento));
    Instrucao(3391, c.codigo, "SYSDATE - 1");
    Sql(std::string("UPDATE ORVEX_FIN.INSTRUCAO_TITULO SET SITUACAO_APROVACAO = '") + c.situacao +
        "' WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 3391");
    NaAba(kTitulo, [&c](Detalhe& d) { EXPECT_EQ(d.b_mod_Instrucao->Enabled(), c.habilitado); });
}

INSTANTIATE_TEST_SUITE_P(Instrucoes, BotaoModifica,
                         ::testing::Values(CasoModifica{"ApprovedNeedingApproval", 1, 3305, "A", false},
                                           CasoModifica{"PendingNeedingApproval", 1, 3305, "P", true},
                                           CasoModifica{"ApprovedNotNeedingApproval", 1, 3306, "A", true},
                                           CasoModifica{"ApprovalsSwitchedOff", 0, 3305, "A", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Instrucoes, LocalCompanyAndDiscountLockOnceTheirInstructionsExist) {
    NaAba(kTitulo, [](Detalhe& d) {
        EXPECT_TRUE(d.DBEdit11->Enabled());
        EXPECT_TRUE(d.DBEdit7->Enabled());
    });
    Instrucao(3391, 3302, "SYSDATE - 1");
    NaAba(kTitulo, [](Detalhe& d) {
        EXPECT_FALSE(d.DBEdit11->Enabled());
        EXPECT_FALSE(d.b_Local->Enabled());
        EXPECT_EQ(d.DBEdit11->GetColor(), ui::clMenu);
        EXPECT_TRUE(d.DBEdit7->Enabled());
    });
    NaAba(kTitulo, [this](Detalhe& d) {
        NoDialogo([](Dialogo& i) {
            Escolhe(i, "3303");
            ui::Dispatch::Type(*i.DBEdit2, "50");
            ui::Dispatch::Click(*i.B_Grava);
        });
        ui::Dispatch::Click(*d.b_add_instrucao);
        EXPECT_FALSE(d.DBEdit7->Enabled());
        EXPECT_FALSE(d.DBDateEdit4->Enabled());
    });
}

TEST_F(Instrucoes, RowRefreshTakesTheStoredTitleWithoutWritingItBack) {
    NaAba(kTitulo, [this](Detalhe& d) {
        // Another program changed the title under the open window.
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET ABATIMENTO = 750 WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
        d.MainTable->FieldByName("OBSERVACAO").SetAsString("não gravar");
        ui::Dispatch::Run(&d, [&d] { d.AtualizaTituloReceber(); });
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("ABATIMENTO").AsFloat(), 750);
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_ATUALIZADO").AsFloat(), 18000);
        EXPECT_EQ(d.MainTable->State(), db::DataSetState::Edit);
        EXPECT_EQ(d.MainTable->UpdateObject()->ModifySQL().Text().find("clausula_in"), std::string::npos);
    });
    EXPECT_TRUE(Coluna(kTitulo, "OBSERVACAO").IsNull());
}

TEST_F(Instrucoes, ObservationViewerShowsTheWholeNoteReadOnly) {
    Instrucao(3391, 3305, "SYSDATE - 2", std::string(300, 'a') + std::string(201, 'b'));
    NaAba(kTitulo, [this](Detalhe& d) {
        Posiciona(d, 3391);
        EXPECT_EQ(d.Q_Instrucao->FieldByName("OBSERVACAO_MOSTRAR").AsString().size(), 250u);
        pessoa.OnModal("F_Titulo_Receber_Novo_Observacao_Instrucao", [](ui::Form& f) {
            auto& v = dynamic_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao&>(f);
            EXPECT_EQ(v.DBMemo1->Text(), std::string(300, 'a') + std::string(201, 'b'));
            EXPECT_TRUE(v.DBMemo1->ReadOnly());
            EXPECT_FALSE(v.B_Cancela->Visible());
            v.Close();
        });
        ui::Dispatch::DblClick(*d.DBGrid2);
        // A second look in the same window run makes the viewer again.
        pessoa.OnModal("F_Titulo_Receber_Novo_Observacao_Instrucao", [](ui::Form& f) { f.Close(); });
        ui::Dispatch::DblClick(*d.DBGrid2);
    });
}

TEST_F(Instrucoes, ObservationViewerScrollsFrom501Characters) {
    // Accented letters count as one character each.
    Instrucao(3391, 3305, "SYSDATE - 2", std::string(498, 'a') + "çã");
    Instrucao(3392, 3305, "SYSDATE - 1", std::string(499, 'b') + "çã");
    NaAba(kTitulo, [this](Detalhe& d) {
        for (auto [chave, barra] : {std::pair{3391, ui::ScrollStyle::ssNone}, std::pair{3392, ui::ScrollStyle::ssVertical}}) {
            Posiciona(d, chave);
            pessoa.OnModal("F_Titulo_Receber_Novo_Observacao_Instrucao", [barra](ui::Form& f) {
                auto& v = dynamic_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao&>(f);
                EXPECT_EQ(v.DBMemo1->ScrollBars(), barra);
                v.Close();
            });
            ui::Dispatch::DblClick(*d.DBGrid2);
        }
    });
}

TEST_F(Instrucoes, EmptyObservationOpensNoViewer) {
    Instrucao(3391, 3305, "SYSDATE - 1");
    NaAba(kTitulo, [](Detalhe& d) {
        ui::Dispatch::DblClick(*d.DBGrid2);
        EXPECT_EQ(F_Titulo_Receber_Novo_Observacao_Instrucao, nullptr);
    });
}

struct CasoPermissao {
    const char* nome;
    const char* reservas;  // users the instruction is reserved to
    int codigo;
    int esperado;
};

class PermissaoUsuario : public Instrucoes, public ::testing::WithParamInterface<CasoPermissao> {};

TEST_P(PermissaoUsuario, ServerAnswersForTheSessionUser) {
    const CasoPermissao& c = GetParam();
    Sql("DELETE FROM ORVEX_FIN.INSTRUCAO_COBRANCA_USUARIO");
    std::string resto = c.reservas;
    for (size_t p; !resto.empty(); resto = p == std::string::npos ? "" : resto.substr(p + 1)) {
        p = resto.find(',');
        Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_COBRANCA_USUARIO VALUES (3305, '" + resto.substr(0, p) + "')");
    }
    EXPECT_EQ(Valor("SELECT ORVEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(" + std::to_string(c.codigo) +
                    ") FROM DUAL")
                  .AsInteger(),
              c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Instrucoes, PermissaoUsuario,
                         ::testing::Values(CasoPermissao{"Unreserved", "", 3305, 1},
                                           CasoPermissao{"ReservedToTheUser", "ORVEX,FATURISTA", 3305, 1},
                                           CasoPermissao{"ReservedToOthers", "ORVEX", 3305, 0},
                                           CasoPermissao{"UnknownCode", "", 9999, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
