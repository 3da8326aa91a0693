// Invoice notes and collection comments of a title, and the follow-up dialog.
#include <gtest/gtest.h>

#include <functional>

#include "finance/receivables/Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

class Comentarios : public AmbienteReceber {
protected:
    static constexpr double kTitulo = 3301;

    void Comentario(int chave, const std::string& autor, const std::string& texto, const std::string& proxima = "NULL") {
        Sql("INSERT INTO ORVEX_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
            "DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, USUARIO, COMENTARIO) VALUES (" +
            std::to_string(chave) + ", 3301, SYSDATE - 1, " + proxima + ", '" + autor + "', '" + texto + "')");
    }
    bool Existe(int chave) {
        return Valor("SELECT COUNT(*) FROM ORVEX_FIN.COMENTARIO_TITULO_RECEBER WHERE ID_COMENTARIO_TITULO_RECEBER = " +
                     std::to_string(chave))
                   .AsInteger() == 1;
    }
    // Opens the title and clicks its "Comentários" tab, as a person does.
    void NosComentarios(std::function<void(Detalhe&)> acao) {
        NoDetalhe(kTitulo, [acao](Detalhe& d) {
            ASSERT_TRUE(d.PageControl1->SelectTab(d.tsComentario));
            acao(d);
        });
    }
    void NoAcompanhamento(std::function<void(TF_Acompanhamento_Titulo_Receber&)> acao) {
        pessoa.OnModal("F_Acompanhamento_Titulo_Receber",
                       [acao](ui::Form& f) { acao(dynamic_cast<TF_Acompanhamento_Titulo_Receber&>(f)); });
    }
};

TEST_F(Comentarios, NotesTabShowsOnlyForCooperatives) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CODIGO_COOPERATIVA = 0");
    NoDetalhe(kTitulo, [](Detalhe& d) { EXPECT_FALSE(d.tsObservacao->TabVisible()); });
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CODIGO_COOPERATIVA = 12");
    NoDetalhe(kTitulo, [](Detalhe& d) { EXPECT_TRUE(d.tsObservacao->TabVisible()); });
}

TEST_F(Comentarios, NotesAreSavedWithTheTitleAndOnesWithoutDayOrValueAreDropped) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CODIGO_COOPERATIVA = 12");
    NoDetalhe(kTitulo, [this](Detalhe& d) {
        ASSERT_TRUE(d.PageControl1->SelectTab(d.tsObservacao));
        db::Query& q = *d.Q_Observacao;
        ui::Dispatch::Click(*d.b_add_pagar);
        q.FieldByName("DIA").SetAsDateTime(core::DateTime::FromDate(2030, 3, 4));
        q.FieldByName("N_NOTA").SetAsString("4501");
        q.FieldByName("SERIE").SetAsString("1");
        q.FieldByName("VALOR").SetAsFloat(18750);
        ui::Dispatch::Click(*d.b_add_pagar);
        q.FieldByName("N_NOTA").SetAsString("sem dia");
        q.FieldByName("VALOR").SetAsFloat(10);
        ui::Dispatch::Click(*d.b_add_pagar);
        q.FieldByName("DIA").SetAsDateTime(core::DateTime::FromDate(2030, 3, 5));
        q.FieldByName("N_NOTA").SetAsString("sem valor");
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER_OBSERVACAO WHERE SEQUENCIAL_TITULO_RECEBER = "
                        "3301").AsInteger(), 0);
        ui::Dispatch::Click(*d.B_Grava);
    });
    auto rs = Sql("SELECT OBSERVACAO2, OBSERVACAO4 FROM ORVEX_FIN.TITULO_RECEBER_OBSERVACAO "
                  "WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsString(), "4501");
    EXPECT_DOUBLE_EQ(rs.rows[0][1].AsFloat(), 18750);
}

TEST_F(Comentarios, NewCommentIsWrittenAtOnceWithItsAuthorAndFollowUpDate) {
    core::ScopedClock relogio(core::DateTime::FromDate(2030, 3, 4) + 0.5);
    NosComentarios([this](Detalhe& d) {
        NoAcompanhamento([](TF_Acompanhamento_Titulo_Receber& a) {
            EXPECT_FALSE(a.cbProxAcompanhamento->Checked());
            EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            ui::Dispatch::Type(*a.DBRichEdit1, "Cliente pediu segunda via");
            ui::Dispatch::Click(*a.cbProxAcompanhamento);
            EXPECT_TRUE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            ui::Dispatch::Type(*a.DBEDATA_PROX_OCORRENCIA, "11/03/2030");
            ui::Dispatch::Click(*a.B_Grava);
        });
        ui::Dispatch::Click(*d.b_add_adiciona);
        EXPECT_EQ(d.Q_Comentario->FieldByName("COMENTARIO_MOSTRAR").AsString(), "Cliente pediu segunda via");
    });
    auto rs = Sql("SELECT USUARIO, COMENTARIO, DATA_PROX_OCORRENCIA, DATA_OCORRENCIA FROM ORVEX_FIN.COMENTARIO_TITULO_RECEBER "
                  "WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsString(), "FATURISTA");
    EXPECT_EQ(rs.rows[0][1].AsString(), "Cliente pediu segunda via");
    EXPECT_EQ(rs.rows[0][2].AsDateTime(), core::DateTime::FromDate(2030, 3, 11));
    EXPECT_EQ(rs.rows[0][3].AsDateTime(), core::DateTime::FromDate(2030, 3, 4) + 0.5);
}

TEST_F(Comentarios, CommentWithAFollowUpDateOpensWithTheBoxChecked) {
    Comentario(3391, "FATURISTA", "Ligar de novo", "SYSDATE + 3");
    NosComentarios([this](Detalhe& d) {
        NoAcompanhamento([](TF_Acompanhamento_Titulo_Receber& a) {
            EXPECT_TRUE(a.cbProxAcompanhamento->Checked());
            EXPECT_TRUE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            ui::Dispatch::Click(*a.cbProxAcompanhamento);
            EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            EXPECT_FALSE(a.MainTable->FieldByName("DATA_PROX_OCORRENCIA").IsNull());
            a.MainTable->Cancel();
            a.Close();
        });
        ui::Dispatch::DblClick(*d.DBGrid4);
    });
}

TEST_F(Comentarios, AnotherUsersCommentCannotBeChanged) {
    Comentario(3391, "ORVEX", "Escrito pelo administrador");
    NosComentarios([this](Detalhe& d) {
        pessoa.ExpectMessage("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!");
        ui::Dispatch::Click(*d.b_Mod_Comentario);
    });
}

TEST_F(Comentarios, EmptyListIgnoresTheDoubleClick) {
    NosComentarios([](Detalhe& d) {
        EXPECT_TRUE(d.Q_Comentario->IsEmpty());
        EXPECT_TRUE(ui::Dispatch::DblClick(*d.DBGrid4));
    });
}

TEST_F(Comentarios, LongCommentKeepsItsWholeTextWhenChanged) {
    const std::string longo = std::string(250, 'x') + std::string(50, 'y');
    Comentario(3391, "FATURISTA", longo);
    NosComentarios([this](Detalhe& d) {
        EXPECT_EQ(core::text::Length(d.Q_Comentario->FieldByName("COMENTARIO_MOSTRAR").AsString()), 200u);
        NoAcompanhamento([](TF_Acompanhamento_Titulo_Receber& a) {
            ui::Dispatch::Click(*a.cbProxAcompanhamento);
            ui::Dispatch::Type(*a.DBEDATA_PROX_OCORRENCIA, "11/03/2030");
            ui::Dispatch::Click(*a.B_Grava);
        });
        ui::Dispatch::Click(*d.b_Mod_Comentario);
    });
    auto rs = Sql("SELECT COMENTARIO, DATA_PROX_OCORRENCIA FROM ORVEX_FIN.COMENTARIO_TITULO_RECEBER "
                  "WHERE ID_COMENTARIO_TITULO_RECEBER = 3391");
    EXPECT_EQ(rs.rows[0][0].AsString(), longo);
    EXPECT_EQ(rs.rows[0][1].AsDateTime(), core::DateTime::FromDate(2030, 3, 11));
}

struct CasoExclusao {
    const char* nome;
    int proprio;     // BO_PERMITE_USUARIO_EXCLUIR
    int outros;      // BO_PERMITE_OUTROS_EXCLUIR
    const char* autor;
    bool listado;    // the clerk is a collection user of the company
    bool exclui;
};

class ExclusaoComentario : public Comentarios, public ::testing::WithParamInterface<CasoExclusao> {};

TEST_P(ExclusaoComentario, FollowsTheSalesParameters) {
    const CasoExclusao& c = GetParam();
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET BO_PERMITE_USUARIO_EXCLUIR = " + std::to_string(c.proprio) +
        ", BO_PERMITE_OUTROS_EXCLUIR = " + std::to_string(c.outros) + " WHERE CODIGO_EMPRESA = 1");
    if (c.listado) Sql("INSERT INTO ORVEX_VEN.PARAMETROS_USUARIO_COBRANCA (CODIGO_EMPRESA, USUARIO) VALUES (1, 'FATURISTA')");
    Comentario(3391, c.autor, "Cobrado por telefone");
    NosComentarios([this, &c](Detalhe& d) {
        if (c.exclui) pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        else
            pessoa.ExpectMessage(
                "Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" "
                "nos Parâmetros de Vendas!");
        ui::Dispatch::Click(*d.b_Del_comentario);
    });
    EXPECT_EQ(Existe(3391), !c.exclui);
}

INSTANTIATE_TEST_SUITE_P(
    Comentarios, ExclusaoComentario,
    ::testing::Values(CasoExclusao{"OwnWithOwnRight", 1, 0, "FATURISTA", false, true},
                      CasoExclusao{"OwnWithoutAnyRight", 0, 0, "FATURISTA", false, false},
                      CasoExclusao{"OthersByAnUnlistedUser", 1, 1, "ORVEX", false, false},
                      CasoExclusao{"OthersByACollectionUser", 0, 1, "ORVEX", true, true},
                      CasoExclusao{"OwnByACollectionUser", 0, 1, "FATURISTA", true, true},
                      CasoExclusao{"ListedButOthersSwitchedOff", 0, 0, "ORVEX", true, false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
