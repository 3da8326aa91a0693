#include <gtest/gtest.h>

#include <tuple>

#include "framework/DataModuleLibrary.h"
#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/print/Picture.h"

namespace {

class ConsultasTest : public ModuloCarregadoTest {
protected:
    // Statements the routines send, seen on the way to the host's session.
    void Gravar() {
        gravada = std::make_unique<ConexaoGravada>(*host.session);
        DataModule_Library->Database1.SetHandle(gravada.get());
    }
    std::unique_ptr<ConexaoGravada> gravada;
};

TEST_F(ConsultasTest, RetornaCampoStatementsAndResults) {
    Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (7, 'Fazenda Boa Vista', 1)");
    Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (8, 'Fazenda Boa Vista', 0)");
    Gravar();
    struct Caso {
        std::string campo, chave, condicao;
        core::Variant valor, esperado;
        std::string sql;
    };
    const Caso casos[] = {
        {"NOME", "ID_ENTIDADE", "", 7, "Fazenda Boa Vista",
         "SELECT NOME FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = :1"},
        {"ID_ENTIDADE", "NOME", "ATIVA = 0", "Fazenda Boa Vista", int64_t{8},
         "SELECT ID_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE NOME = :1\r\nAND (ATIVA = 0)"},
        {"NOME", "ID_ENTIDADE", "", 99, core::Variant(), ""},
        {"NOME", "ID_ENTIDADE", "", core::Variant(), core::Variant(), ""},
    };
    for (const Caso& c : casos) {
        gravada->enviados.clear();
        core::Variant v = RetornaCampo("ORVEX_VEN.ENTIDADE", c.campo, c.chave, c.condicao, c.valor);
        EXPECT_EQ(v, c.esperado) << c.campo << " " << c.valor;
        ASSERT_EQ(gravada->enviados.size(), 1u);
        if (!c.sql.empty()) {
            EXPECT_EQ(core::text::TrimRight(gravada->enviados[0]), c.sql);
        }
    }
    // Several rows: the first one's value.
    EXPECT_EQ(RetornaCampo("ORVEX_VEN.ENTIDADE", "ID_ENTIDADE", "NOME", "", "Fazenda Boa Vista").AsInteger() > 0, true);
}

TEST_F(ConsultasTest, RetornaCamposGivesTextParametersOrNothing) {
    Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (7, 'Fazenda Boa Vista', NULL)");
    auto lista = RetornaCampos("ORVEX_VEN.ENTIDADE", "NOME, ATIVA", "ID_ENTIDADE", "", 7);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_EQ((*lista)[0].Name(), "NOME");
    EXPECT_EQ((*lista)[0].DataType(), db::FieldType::String);
    EXPECT_EQ((*lista)[0].ParamType(), db::ParamDirection::InputOutput);
    EXPECT_EQ((*lista)[0].Value(), core::Variant("Fazenda Boa Vista"));
    EXPECT_EQ((*lista)[1].Name(), "ATIVA");
    EXPECT_EQ((*lista)[1].Value(), core::Variant("")) << "Null comes back as empty text";
    EXPECT_EQ(RetornaCampos("ORVEX_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 8), nullptr);
}

TEST_F(ConsultasTest, RetornaConfigReadsTheColumnOrNull) {
    Gravar();
    EXPECT_EQ(RetornaConfig("ativa_log_auditoria").AsInteger(), 0);
    EXPECT_EQ(core::text::TrimRight(gravada->enviados.back()), "SELECT ativa_log_auditoria FROM ORVEX.CONFIG_ORVEX");
    // The field is looked up by the argument, so an expression does not work.
    EXPECT_THROW(RetornaConfig("nvl(ativa_log_auditoria, 1)"), core::Exception);
    Sql("DELETE FROM ORVEX.CONFIG_ORVEX");
    EXPECT_TRUE(RetornaConfig("ativa_log_auditoria").IsNull());
}

TEST_F(ConsultasTest, ProximaSequenciaTrimsAndReportsEveryFailureAlike) {
    Dono("CREATE SEQUENCE ORVEX.SEQ_TESTE START WITH 41");
    Gravar();
    EXPECT_EQ(ProximaSequencia("  ORVEX.SEQ_TESTE "), 41);
    EXPECT_EQ(core::text::TrimRight(gravada->enviados.back()), "SELECT ORVEX.SEQ_TESTE.NEXTVAL SEQUENCIAL FROM DUAL");
    EXPECT_EQ(ProximaSequencia("ORVEX.SEQ_TESTE"), 42);
    for (const char* nome : {" ORVEX.SEQ_NENHUMA ", "ORVEX.SEQ TESTE"}) {
        try {
            ProximaSequencia(nome);
            ADD_FAILURE() << nome;
        } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message(), "Sequence " + core::text::Trim(nome) + " não existe!");
        }
    }
}

TEST_F(ConsultasTest, SessionUserCompanyAndServerTime) {
    core::ScopedClock relogio(core::DateTime::FromDateTime(2026, 12, 17, 9, 30, 0));
    EXPECT_EQ(DataServidor(), core::DateTime::FromDateTime(2026, 12, 17, 9, 30, 0));
    EXPECT_EQ(RetornaUsuario(), "FATURISTA");
    EXPECT_EQ(RetornaCodigoUsuario(), 101);
    EXPECT_EQ(RetornaEmpresa(), core::Variant(int64_t{1}));
    DataModule_Library->SetEmpresa(2);
    EXPECT_EQ(RetornaEmpresa(), core::Variant(int64_t{2}));
}

TEST_F(ConsultasTest, CompanyAndInstallationNames) {
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    EXPECT_EQ(NomeEmpresa(1), "FRIGORÍFICO SERRA DOURADA LTDA");
    EXPECT_EQ(NomeEmpresa(99), "");
    // the branch is a meat plant, as the billed invoices know it
    EXPECT_EQ(RamoAtividadeEmpresa(2), "FRIG");
    EXPECT_EQ(RamoAtividadeEmpresa(99), "");
    EXPECT_EQ(NomeInstalacao(), "FRIGORÍFICO SERRA DOURADA");
    Sql("DELETE FROM ORVEX.PARAMETERS");
    EXPECT_EQ(NomeInstalacao(), "");
}

TEST_F(ConsultasTest, LogoOfTheCurrentCompany) {
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "no logo stored";
    // A 2 x 3 PNG header is enough to know the picture.
    const core::Blob png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                            0,    0,   0,   2,   0,    0,    0,    3,    8, 2, 0, 0,  0};
    db::BindList binds{{"L", png}};
    host.session->Execute("UPDATE ORVEX_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1", binds);
    auto logo = LogotipoEmpresa();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Width(), 2);
    EXPECT_EQ(logo->Height(), 3);
    // The other formats a logo is kept in: a bottom-up BMP and a JPEG with an APP0 segment.
    core::Blob bmp(26, 0);
    bmp[0] = 'B', bmp[1] = 'M', bmp[18] = 40, bmp[22] = 30;
    core::Blob jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F', 0xFF, 0xC0, 0x00, 0x11, 8, 0x01, 0x2C, 0x02, 0x58};
    for (const auto& [bytes, largura, altura] : {std::tuple{bmp, 40, 30}, std::tuple{jpeg, 600, 300}}) {
        db::BindList b{{"L", bytes}};
        host.session->Execute("UPDATE ORVEX_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1", b);
        auto p = LogotipoEmpresa();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Width(), largura);
        EXPECT_EQ(p->Height(), altura);
    }
    db::BindList lixo{{"L", core::Blob{'x', 'y', 'z'}}};
    host.session->Execute("UPDATE ORVEX_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1", lixo);
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "a blob that is no picture gives none";
}

TEST_F(ConsultasTest, EntityNatureAndPackageMessage) {
    Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (7, 'Fazenda Boa Vista', 1)");
    EXPECT_EQ(EntidadeAtiva(7), 1);
    EXPECT_EQ(EntidadeAtiva(70), 0);

    Sql("INSERT INTO ORVEX_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA, OPERACAO_ST_DIEF, "
        "OPERACAO_ST_DIEF_SEM) VALUES (5101, 'DE', 'ST1', 'ST0')");
    EXPECT_EQ(OperacaoSTDief("'DE'", 5101, 0), core::Variant("ST0"));
    EXPECT_EQ(OperacaoSTDief("'DE','SA'", 5101, 12.5), core::Variant("ST1"));
    EXPECT_TRUE(OperacaoSTDief("'SA'", 5101, 0).IsNull());

    Sql("INSERT INTO ORVEX.MENSAGEM_PACOTE (MENSAGEM_ORIGINAL, MENSAGEM) VALUES ('LOTE_FECHADO', 'Lote já fechado.')");
    Sql("INSERT INTO ORVEX.MENSAGEM_PACOTE (MENSAGEM_ORIGINAL, MENSAGEM) VALUES ('EM_BRANCO', '   ')");
    EXPECT_EQ(MensagemPacote("LOTE_FECHADO"), "Lote já fechado.");
    EXPECT_EQ(MensagemPacote("EM_BRANCO"), "EM_BRANCO");
    EXPECT_EQ(MensagemPacote("SEM_TRADUCAO"), "SEM_TRADUCAO");
}

TEST_F(ConsultasTest, CteBillingRight) {
    EXPECT_NO_THROW(PermiteFaturarCTe());  // FATURISTA has the flag 1
    const std::string aviso =
        "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" sub-aba "
        "\"CTe\". Por Favor Verifique!";
    struct Caso {
        const char* atualizacao;
        bool permite;
    };
    for (const Caso& c : {Caso{"UPDATE ORVEX_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = NULL WHERE USERNAME = 'FATURISTA'", true},
                          Caso{"UPDATE ORVEX_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = 0 WHERE USERNAME = 'FATURISTA'", false},
                          Caso{"DELETE FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = 'FATURISTA'", false}}) {
        Sql(c.atualizacao);
        if (c.permite) {
            EXPECT_NO_THROW(PermiteFaturarCTe()) << c.atualizacao;
        } else {
            pessoa.ExpectMessage(aviso);
            EXPECT_THROW(PermiteFaturarCTe(), core::Abort) << c.atualizacao;
            EXPECT_EQ(pessoa.Prompts().back().icon, ui::MessageIcon::Warning);
        }
    }
}

TEST_F(ConsultasTest, OrderCategory) {
    Gravar();
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    EXPECT_TRUE(gravada->enviados.empty()) << "category 0 asks nothing";
    EXPECT_TRUE(CategoriaPedidoAtiva(1));
    pessoa.ExpectMessage("Atenção! Esta categoria está desativada!");
    EXPECT_FALSE(CategoriaPedidoAtiva(3));
    EXPECT_EQ(pessoa.Prompts().back().caption, "Atenção");
    EXPECT_EQ(pessoa.Prompts().back().icon, ui::MessageIcon::Error);
    pessoa.ExpectMessage("Categoria não cadastrada!");
    EXPECT_FALSE(CategoriaPedidoAtiva(99));
    EXPECT_EQ(pessoa.Prompts().back().icon, ui::MessageIcon::Warning);
}

TEST_F(ConsultasTest, AbreQueryHandsAnOpenQueryToTheCaller) {
    db::Query* q = nullptr;
    db::Query* r = AbreQuery(q, "SELECT CODIGO_EMPRESA FROM ORVEX_FIS.EMPRESA ORDER BY 1");
    std::unique_ptr<db::Query> dono(q);
    EXPECT_EQ(r, q);
    ASSERT_TRUE(q->Active());
    EXPECT_EQ(q->RecordCount(), 2);
}

// ---- audit log

class AuditoriaTest : public ModuloCarregadoTest {
protected:
    int64_t Linhas() { return Valor("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX").AsInteger(); }
};

TEST_F(AuditoriaTest, WritesOnlyWhenSwitchedOnForAnAppUserAfterABrowseWindow) {
    struct Caso {
        const char* config;
        bool grade;
        bool escreve;
    };
    std::string log = "Nota 123 alterada";
    for (const Caso& c : {Caso{"0", false, false}, Caso{"1", true, false}, Caso{"NULL", true, false},
                          Caso{"0", true, true}}) {
        Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET ATIVA_LOG_AUDITORIA = ") + c.config);
        EntryGridCriado = c.grade;
        const int64_t antes = Linhas();
        GravaLogAuditoria(log, "update", "F_Nota_Faturada");
        EXPECT_EQ(Linhas() - antes, c.escreve ? 1 : 0) << c.config << " " << c.grade;
    }
    auto rs = Sql("SELECT USUARIO, FORM, ACTION, OBSERVACAO FROM ORVEX.LOG_ORVEX");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0], core::Variant("FATURISTA"));
    EXPECT_EQ(rs.rows[0][1], core::Variant("F_Nota_Faturada"));
    EXPECT_EQ(rs.rows[0][2], core::Variant("update"));
    EXPECT_EQ(rs.rows[0][3], core::Variant("Nota 123 alterada"));
}

TEST_F(AuditoriaTest, SchemaOwnerIsNeverLogged) {
    auto dono = host.server->OpenSession(server::kOwnerUser.name, server::kOwnerUser.uid);
    DataModule_Library->Database1.SetHandle(dono.get());
    EntryGridCriado = true;
    std::string log = "x";
    GravaLogAuditoria(log, "insert", "F_Teste");
    EXPECT_EQ(Linhas(), 0);
    DataModule_Library->Database1.SetHandle(host.session.get());
}

TEST_F(AuditoriaTest, CommitsTheCallersPendingWork) {
    EntryGridCriado = true;
    DataModule_Library->Database1.StartTransaction();
    Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (5, 'Pendente')");
    std::string log = "y";
    GravaLogAuditoria(log, "insert", "F_Teste");
    DataModule_Library->Database1.Rollback();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = 5").AsInteger(), 1);
    EXPECT_EQ(Linhas(), 1);
}

// ---- IN-list work table

TEST_F(ModuloCarregadoTest, ClausulaInTakesEachTypeInItsColumn) {
    const core::DateTime dia = core::DateTime::FromDate(2026, 12, 17);
    InsereClausulaIn(1, 42);
    InsereClausulaIn(1, 2.5);
    InsereClausulaIn(1, dia);
    InsereClausulaIn(1, "PE");
    InsereClausulaIn(2, 7);
    auto rs = Sql("SELECT NUMERO, DATA, CARACTER FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1");
    ASSERT_EQ(rs.rows.size(), 4u);
    for (const auto& row : rs.rows) {
        int preenchidas = 0;
        for (const auto& v : row) preenchidas += v.IsNull() ? 0 : 1;
        EXPECT_EQ(preenchidas, 1) << "one column per value";
    }
    auto numeros = Sql("SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO IS NOT NULL ORDER BY NUMERO");
    ASSERT_EQ(numeros.rows.size(), 2u);
    EXPECT_EQ(numeros.rows[0][0].AsFloat(), 2.5);
    EXPECT_EQ(numeros.rows[1][0].AsFloat(), 42);
    EXPECT_EQ(Valor("SELECT DATA FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1 AND DATA IS NOT NULL").AsDateTime(), dia);
    EXPECT_EQ(Valor("SELECT CARACTER FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1 AND CARACTER IS NOT NULL"),
              core::Variant("PE"));
    for (const core::Variant& invalido : {core::Variant(true), core::Variant(), core::Variant(core::Blob{1, 2})}) {
        try {
            InsereClausulaIn(1, invalido);
            ADD_FAILURE() << invalido;
        } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message(), "Tipo de dado inválido!");
        }
    }
    LimpaClausulaIn(1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1").AsInteger(), 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 2").AsInteger(), 1);
}

// ---- SQL fragments

class TrechoTest : public ::testing::Test {
protected:
    db::Query q;
    void Texto(const std::string& s) { q.SQL().SetText(s); }
    std::string Texto() { return q.SQL().Text(); }
};

const char* const kDesligado =
    "SELECT * FROM ORVEX_PEC.ORDEM_COMPRA_GADO O\r\n"
    "WHERE O.SITUACAO = :SITUACAO\r\n"
    "/*CRITERIO-A(R) AND O.CODIGO_EMPRESA = ::EMPRESA CRITERIO-A(R)*/\r\n"
    "/*CRITERIO-E(R) AND O.DATA >= ::DATA CRITERIO-E(R)*/\r\n"
    "ORDER BY 1 /*CRITERIO-A(R) , ::EMPRESA CRITERIO-A(R)*/\r\n";
const char* const kLigadoA =
    "SELECT * FROM ORVEX_PEC.ORDEM_COMPRA_GADO O\r\n"
    "WHERE O.SITUACAO = :SITUACAO\r\n"
    "/*CRITERIO-A(I)*/ AND O.CODIGO_EMPRESA = :EMPRESA /*CRITERIO-A(F)*/\r\n"
    "/*CRITERIO-E(R) AND O.DATA >= ::DATA CRITERIO-E(R)*/\r\n"
    "ORDER BY 1 /*CRITERIO-A(I)*/ , :EMPRESA /*CRITERIO-A(F)*/\r\n";

TEST_F(TrechoTest, OnAndOffRoundTrips) {
    Texto(kDesligado);
    EXPECT_EQ(q.ParamCount(), 1);
    AtivaTrechoSQL(q, {"CRITERIO-A"}, true);
    EXPECT_EQ(Texto(), kLigadoA) << "both places switched, the outside parameter untouched";
    EXPECT_EQ(q.ParamCount(), 2);
    AtivaTrechoSQL(q, {"CRITERIO-A"}, true);
    EXPECT_EQ(Texto(), kLigadoA) << "already on";
    AtivaTrechoSQL(q, {"CRITERIO-A", "CRITERIO-X"}, false);
    EXPECT_EQ(Texto(), kDesligado);
    AtivaTrechoSQL(q, {"CRITERIO-A"}, false);
    EXPECT_EQ(Texto(), kDesligado) << "already off";
    AtivaTrechoSQL(q, {"CRITERIO-E", "CRITERIO-A"}, true);
    AtivaTrechoSQL(q, {"CRITERIO-A", "CRITERIO-E"}, false);
    EXPECT_EQ(Texto(), kDesligado);
}

TEST_F(TrechoTest, EndMarkerBeforeItsStartStillEnds) {
    Texto("SELECT 1 FROM DUAL CRITERIO-A(R)*/ WHERE 1 = 1 /*CRITERIO-A(R) AND X = ::X\r\n");
    AtivaTrechoSQL(q, {"CRITERIO-A"}, true);
    EXPECT_EQ(Texto(), "SELECT 1 FROM DUAL CRITERIO-A(R)*/ WHERE 1 = 1 /*CRITERIO-A(R) AND X = ::X\r\n");
    Texto("A CRITERIO-A(R)*/ B /*CRITERIO-A(R) C ::P CRITERIO-A(R)*/\r\n");
    AtivaTrechoSQL(q, {"CRITERIO-A"}, true);
    EXPECT_EQ(Texto(), "A CRITERIO-A(R)*/ B /*CRITERIO-A(I)*/ C :P /*CRITERIO-A(F)*/\r\n");
}

TEST(SubstituiTexto, ReplacesEveryOccurrenceOnce) {
    struct Caso {
        const char *texto, *procura, *substitui, *esperado;
    };
    for (const Caso& c : {Caso{"a:b:c", ":", "::", "a::b::c"}, Caso{"a::b", "::", ":", "a:b"},
                          Caso{"aaa", "a", "aa", "aaaaaa"}, Caso{"abc", "", "x", "abc"}, Caso{"Abc", "a", "x", "Abc"},
                          Caso{"", "a", "b", ""}})
        EXPECT_EQ(SubstituiTexto(c.texto, c.procura, c.substitui), c.esperado) << c.texto;
    db::Query q;
    q.SQL().Add("SELECT :A FROM DUAL");
    q.SQL().Add("WHERE :A = :B");
    SubstituiNoSQL(q, ":A", "1");
    EXPECT_EQ(q.SQL().Lines(), (std::vector<std::string>{"SELECT 1 FROM DUAL", "WHERE 1 = :B"}));
}

}  // namespace
