// Occurrences of a payable title through its editor: adding one re-reads what the server
// changed, title-updating rows go last-in first-out, and the refusals of kinds, rows and users.
#include "finance/payables/RegrasOcorrencia.h"
#include "finance/payables/TituloPagarDetalheOcorrencia.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "platform/core/Text.h"
#include "platform/ui/DBGrid.h"

namespace ocorrencias_titulo_test {

const char* const kConfirmaExclusao = "Deseja excluir registro?";

class OcorrenciasTitulo : public AmbientePagar {
protected:
    void NoTitulo(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
        AbreComoChamador(chave, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); },
                 [&](TF_Titulo_Pagar_Detalhe& e) {
                     ASSERT_TRUE(e.PageControl1->SelectTab(e.TabSheet5));
                     acao(e);
                     if (e.MainTable->State() != db::DataSetState::Browse) e.MainTable->Cancel();
                     ui::Dispatch::CloseWindow(e);
                 });
    }
    // The occurrence window, shown modally: a kind typed, then its complement, then saved.
    void AoAdicionar(const char* tipo, const char* complemento) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Ocorrencia", [tipo, complemento](ui::Form& f) {
            auto& o = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(f);
            o.MainTable->FieldByName("ID_OCORRENCIA_PAGAR").SetAsString(tipo);
            o.DBEdit1Exit(o.DBEdit1);
            if (complemento) o.AdrockMaskEdit1->SetText(complemento);
            o.MainTable->FieldByName("OBSERVACAO").SetAsString("pelo teste");
            ui::Dispatch::Click(*o.B_Grava);
        });
    }
    void Historico(int id, int tipo, int titulo, const char* complemento, int minutos) {
        Sql("INSERT INTO ORVEX_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
            "SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, DATA_CRIACAO) VALUES (" +
            std::to_string(id) + ", " + std::to_string(tipo) + ", " + std::to_string(titulo) +
            ", TRUNC(SYSDATE), 'FATURISTA', '" + complemento + "', SYSDATE + " + std::to_string(minutos) + " / 1440)");
    }
    static void Seleciona(TF_Titulo_Pagar_Detalhe& e, int id) {
        ASSERT_TRUE(e.Q_HistoricoOcorrencia->Locate("ID_HISTORICO_OCORRENCIA", core::Variant(id)));
    }
    double Existe(int id) {
        return Valor("SELECT COUNT(*) FROM ORVEX_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = " +
                     std::to_string(id)).AsFloat();
    }
};

TEST_F(OcorrenciasTitulo, DueDateOccurrenceShowsTheNewDateWithoutWritingTheTitle) {
    Sql("DELETE FROM ORVEX.CLAUSULA_IN");
    std::string vencimento, numero;
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        AoAdicionar("2903", "15032031");
        ui::Dispatch::Click(*e.b_add_ocorrencia);
        vencimento = core::text::FormatDateTime("dd/mm/yyyy", e.MainTable->FieldByName("DATA_VENCIMENTO").AsDateTime());
        numero = e.MainTable->FieldByName("NUMERO_TITULO").AsString();
        EXPECT_EQ(e.MainTable->State(), db::DataSetState::Edit);
        EXPECT_EQ(e.Q_HistoricoOcorrencia->RecordCount(), 1);
        // the title's own statements are back: a later save writes
        e.MainTable->FieldByName("OBSERVACAO").SetAsString("gravado depois da ocorrência");
        ui::Dispatch::Click(*e.B_Grava);
    });
    pessoa.Verify();
    EXPECT_EQ(vencimento, "15/03/2031");
    EXPECT_EQ(numero, "NF-1001");
    EXPECT_EQ(Valor("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM ORVEX_FIN.TITULO_PAGAR "
                    "WHERE SEQUENCIAL_TITULO_PAGAR = 2901").AsString(),
              "15/03/2031");
    EXPECT_EQ(Coluna(2901, "OBSERVACAO").AsString(), "gravado depois da ocorrência");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN").AsFloat(), 0);
    EXPECT_EQ(Valor("SELECT COMPLEMENTO || '|' || USUARIO FROM ORVEX_FIN.HISTORICO_OCORRENCIA "
                    "WHERE SEQUENCIAL_TITULO_PAGAR = 2901").AsString(),
              "15032031|FATURISTA");
}

TEST_F(OcorrenciasTitulo, KindWithoutComplementStoresADot) {
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        AoAdicionar("2906", nullptr);
        ui::Dispatch::Click(*e.b_add_ocorrencia);
    });
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT COMPLEMENTO FROM ORVEX_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 2901").AsString(),
              ".");
}

TEST_F(OcorrenciasTitulo, TitleUpdatingRowsAreDeletedNewestFirst) {
    Historico(2991, 2905, 2901, "BCO-1", -10);
    Historico(2992, 2904, 2901, "NF-1001-A", -5);
    ASSERT_EQ(Coluna(2901, "NUMERO_TITULO").AsString(), "NF-1001-A");
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        Seleciona(e, 2991);
        pessoa.ExpectMessage(kConfirmaExclusao, ui::mrYes).ExpectMessage(pagar::kMensagemOrdemExclusao);
        ui::Dispatch::Click(*e.b_del_ocorrencia);
        EXPECT_EQ(Existe(2991), 1);
        Seleciona(e, 2992);
        pessoa.ExpectMessage(kConfirmaExclusao, ui::mrYes);
        ui::Dispatch::Click(*e.b_del_ocorrencia);
        EXPECT_EQ(e.MainTable->FieldByName("NUMERO_TITULO").AsString(), "NF-1001");
        Seleciona(e, 2991);
        pessoa.ExpectMessage(kConfirmaExclusao, ui::mrYes);
        ui::Dispatch::Click(*e.b_del_ocorrencia);
    });
    pessoa.Verify();
    EXPECT_EQ(Existe(2991) + Existe(2992), 0);
    EXPECT_EQ(Coluna(2901, "NUMERO_TITULO").AsString(), "NF-1001");
    EXPECT_EQ(Coluna(2901, "NUMERO_TITULO_BANCO").AsString(), ".");
}

struct CasoRecusa {
    const char* nome;
    int titulo;
    int historico;
    bool confirmaAntes;  // the delete is asked before the row's own check refuses
    const char* mensagem;
};

void PrintTo(const CasoRecusa& c, std::ostream* os) { *os << c.nome; }

class RecusaExclusao : public OcorrenciasTitulo, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaExclusao, RowStaysAndTheClerkIsTold) {
    const CasoRecusa& c = GetParam();
    NoTitulo(c.titulo, [&](TF_Titulo_Pagar_Detalhe& e) {
        Seleciona(e, c.historico);
        if (c.confirmaAntes) pessoa.ExpectMessage(kConfirmaExclusao, ui::mrYes);
        pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Click(*e.b_del_ocorrencia);
    });
    pessoa.Verify();
    EXPECT_EQ(Existe(c.historico), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaExclusao,
    ::testing::Values(
        CasoRecusa{"FixedDayRule", 2904, 2905, true,
                   "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
                   "Fixo. Por favor verifique."},
        CasoRecusa{"LogisticsOccurrence", 2908, 2904, false,
                   "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (2901). Por favor, efetue a "
                   "exclusão pela tela de Ocorrência de Logística."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(OcorrenciasTitulo, ClerkWithoutTheDeleteRightCannotDelete) {
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 0 WHERE USERNAME = 'FATURISTA'");
    NoTitulo(2908, [&](TF_Titulo_Pagar_Detalhe& e) {
        Seleciona(e, 2902);
        pessoa.ExpectMessage("Usuário não possui permissão para excluir a Ocorrência !");
        ui::Dispatch::Click(*e.b_del_ocorrencia);
    });
    pessoa.Verify();
    EXPECT_EQ(Existe(2902), 1);
}

TEST_F(OcorrenciasTitulo, KindOfOtherUsersIsRefusedWhenTypedAndWhenDeleted) {
    Historico(2993, 2907, 2901, "motivo", -1);
    const std::string recusa = "Operação não permitida! Usuário: \"FATURISTA\", não tem permissão na oocorrencia a pagar: "
                               "\"Bloqueio pela diretoria\".  Por favor, verifique!";
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Ocorrencia", [&](ui::Form& f) {
            auto& o = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(f);
            o.MainTable->FieldByName("ID_OCORRENCIA_PAGAR").SetAsString("2907");
            pessoa.ExpectMessage(recusa);
            EXPECT_THROW(o.DBEdit1Exit(o.DBEdit1), core::Abort);
            o.MainTable->FieldByName("COMPLEMENTO").SetAsString("x");
            pessoa.ExpectMessage(recusa);
            EXPECT_THROW(o.MainTable->Post(), core::Abort);
            o.MainTable->Cancel();
            ui::Dispatch::CloseWindow(o);
        });
        ui::Dispatch::Click(*e.b_add_ocorrencia);
        Seleciona(e, 2993);
        pessoa.ExpectMessage("Operação não permitida! Usuário: \"FATURISTA\", não tem permissão na Ocorrência à pagar.  "
                             "Por favor, verifique!");
        ui::Dispatch::Click(*e.b_del_ocorrencia);
    });
    pessoa.Verify();
    EXPECT_EQ(Existe(2993), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 2901").AsFloat(), 1);
}

TEST_F(OcorrenciasTitulo, ReturnModeDeleteIsAppliedAtOnce) {
    NoTitulo(2908, [&](TF_Titulo_Pagar_Detalhe& e) {
        Seleciona(e, 2902);
        F_Titulo_Pagar->utiliza_devolucao = 1;
        ui::Dispatch::Click(*e.b_del_ocorrencia);
        F_Titulo_Pagar->utiliza_devolucao = 0;
    });
    pessoa.Verify();
    EXPECT_EQ(Existe(2902), 0);
}

TEST_F(OcorrenciasTitulo, ClickOnTheDescriptionShowsTheObservation) {
    std::string visto;
    NoTitulo(2908, [&](TF_Titulo_Pagar_Detalhe& e) {
        Seleciona(e, 2902);
        pessoa.OnModal("F_Titulo_Pagar_Ocorrencia", [&](ui::Form& f) {
            visto = dynamic_cast<TF_Titulo_Pagar_Ocorrencia&>(f).mObservacao->Text();
            ui::Dispatch::CloseWindow(f);
        });
        e.DBGrid4CellClick(e.DBGrid4, e.DBGrid4->Columns(4));
        // other columns show nothing
        e.DBGrid4CellClick(e.DBGrid4, e.DBGrid4->Columns(5));
    });
    pessoa.Verify();
    EXPECT_EQ(visto, "Fornecedor pediu mais prazo para a entrega do sal");
}

TEST_F(OcorrenciasTitulo, CancelledSettlementTabShowsOnlyWithRows) {
    bool comLinhas = false, semLinhas = true;
    NoTitulo(2908, [&](TF_Titulo_Pagar_Detalhe& e) { comLinhas = e.tbHistoricoCancelamentoBaixa->TabVisible(); });
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) { semLinhas = e.tbHistoricoCancelamentoBaixa->TabVisible(); });
    EXPECT_TRUE(comLinhas);
    EXPECT_FALSE(semLinhas);
}

// What the complement edit becomes for each kind (title "NF-7", bank number "B-7").
struct CasoComplemento {
    const char* nome;
    int temComplemento;
    const char* tipo;
    const char* campo;
    bool habilitado;
    const char* mascara;
    bool definido;
    const char* valor;
};

void PrintTo(const CasoComplemento& c, std::ostream* os) { *os << c.nome; }

class ComplementoPorTipo : public ::testing::TestWithParam<CasoComplemento> {};

TEST_P(ComplementoPorTipo, EditFollowsTheKind) {
    const CasoComplemento& c = GetParam();
    pagar::TipoOcorrencia t;
    t.existe = true;
    t.temComplemento = c.temComplemento;
    t.tipoComplemento = c.tipo;
    t.campoModificacao = c.campo;
    const pagar::Complemento r = pagar::ComplementoDoTipo(t, "NF-7", "B-7");
    EXPECT_EQ(r.habilitado, c.habilitado);
    EXPECT_EQ(r.mascara, c.mascara);
    EXPECT_EQ(r.definido, c.definido);
    if (c.definido) {
        EXPECT_EQ(r.valor, c.valor);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, ComplementoPorTipo,
    ::testing::Values(CasoComplemento{"NoComplement", 0, "T", "G", false, "", true, "."},
                      CasoComplemento{"Date", 1, "D", "G", true, "!99/99/0000;0;", false, ""},
                      CasoComplemento{"TitleNumber", 1, "C", "U", true, "", true, "NF-7"},
                      CasoComplemento{"BankNumber", 1, "C", "R", true, "", true, "B-7"},
                      CasoComplemento{"ColumnNone", 1, "C", "G", false, "", true, "."},
                      CasoComplemento{"Valueless", 1, "V", "G", false, "", true, "."},
                      CasoComplemento{"FreeText", 1, "T", "G", true, "", false, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
