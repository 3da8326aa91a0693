#include <string>
#include <vector>

#include <algorithm>

#include "framework/Preview.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/ui/DBGrid.h"
#include "purchase/parameters/GrupoIcmsDetalheCopiar.h"
#include "purchase/parameters/tests/AmbienteIcms.h"

namespace {

class GrupoIcmsTest : public AmbienteGrupoIcms {};

TEST_F(GrupoIcmsTest, ANewGroupNeedsAnUnusedCodeAndAChangedCodeIsNotChecked) {
    struct Caso {
        int grupo;  // 0: new group
        const char* codigo;
        bool gravado;
    };
    const std::vector<Caso> casos = {{0, "1", false}, {0, "7", true}, {2, "1", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("group ") + std::to_string(c.grupo) + " code " + c.codigo);
        const int64_t antes = Contagem("ORVEX_VEN.GRUPO_ICMS");
        NoGrupo(c.grupo, [&](TF_Grupo_Icms_Detalhe& g) {
            g.DBEdit1->SetText("");
            ui::Dispatch::Type(*g.DBEdit1, c.codigo);
            g.DBEdit2->SetText("");
            ui::Dispatch::Type(*g.DBEdit2, "Miúdos");
            if (!c.gravado)
                pessoa.ExpectMessage(std::string("Atenção já existe Grupo de ICMS com o código ") + c.codigo +
                                     " ! Por favor verifique");
            ui::Dispatch::Click(*g.B_Grava);
            if (!c.gravado) {
                EXPECT_EQ(g.GetModalResult(), ui::mrNone) << "the refused group stays in the editor";
                SaiSemGravar(g, g.B_Sair);
            }
        });
        pessoa.Verify();
        EXPECT_EQ(Contagem("ORVEX_VEN.GRUPO_ICMS"), antes + (c.gravado && c.grupo == 0 ? 1 : 0));
        if (c.gravado) {
            EXPECT_EQ(Valor(std::string("SELECT COUNT(*) FROM ORVEX_VEN.GRUPO_ICMS WHERE DESCRICAO = 'Miúdos' AND "
                                        "CODIGO_GRUPO_ICMS = ") +
                            c.codigo)
                          .AsInteger(),
                      1);
        }
    }
}

TEST_F(GrupoIcmsTest, TheFirstRuleOfATypedGroupSavesTheGroupAndStartsWithTheDefaults) {
    NoGrupo(0, [&](TF_Grupo_Icms_Detalhe& g) {
        ui::Dispatch::Type(*g.DBEdit1, "9");
        ui::Dispatch::Type(*g.DBEdit2, "Couros");
        NaRegra(g, 0, [&](TF_Grupo_Icms_Item& item) {
            db::Query& r = item.Regra();
            EXPECT_EQ(r.State(), db::DataSetState::Insert);
            EXPECT_EQ(r.FieldByName("SEQUENCIAL_GRUPO_ICMS").AsInteger(), ChaveGrupo(9))
                << "the group was saved and its key reached the rule";
            for (const char* zero : {"REDUCAO", "GERA_COMISSAO", "IVA", "ICMS_OPERACAO", "ALIQUOTA_FUNDERSUL",
                                     "POSSUI_EXCEC_SIMPLES_NACIONAL", "ICMS_DIFERIDO", "DEDUZ_FECP_BASE_COFINS",
                                     "ALIQUOTA_FUNDEINFRA", "CALCULA_ICMSST_RETIDO_SSC"})
                EXPECT_EQ(r.FieldByName(zero).AsString(), "0") << zero;
            EXPECT_EQ(r.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").AsString(), "G");
            EXPECT_EQ(r.FieldByName("TIPO_DOCUMENTO_ICMSST_ANTEC").AsString(), "G");
            EXPECT_EQ(r.FieldByName("FORMA_DIFAL_NAO_CONTRIBUINTE").AsString(), "U");
            EXPECT_EQ(r.FieldByName("FORMA_DIFAL_CONSUMIDOR_FINAL").AsString(), "N");
            for (const char* vazio : {"ALIQUOTA", "DESTINO", "SEQUENCIAL_CATEGORIA_PEDIDO", "CODIGO_NATUREZA_OPERACAO",
                                      "CODIGO_SITUACAO_TRIBUTARIA"})
                EXPECT_TRUE(r.FieldByName(vazio).IsNull()) << vazio;
            EXPECT_TRUE(item.AdrockDBCheckBox1->Enabled()) << "a new rule sets its generation flags";
            SaiSemGravar(item, item.B_Sair);
        });
        EXPECT_EQ(g.MainTable->State(), db::DataSetState::Edit) << "the group is back in edit state";
        ui::Dispatch::Click(*g.B_Sair);
    });
    pessoa.Verify();
    EXPECT_EQ(Contagem("ORVEX_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS = 9"), 1);
}

// The rule editor on a demo rule, the rule's columns changed as a person would leave them,
// then "&Grava": the validation before post.
class ValidacaoRegraTest : public AmbienteGrupoIcms {
protected:
    struct Caso {
        const char* nome;
        int64_t regra;
        std::vector<std::pair<const char*, core::Variant>> valores;
        const char* mensagem;  // nullptr: saved
    };
    void Executa(const Caso& c) {
        SCOPED_TRACE(c.nome);
        NoGrupo(c.regra == 3 ? 2 : 1, [&](TF_Grupo_Icms_Detalhe& g) {
            NaRegra(g, c.regra, [&](TF_Grupo_Icms_Item& item) {
                db::Query& r = item.Regra();
                for (const auto& [campo, valor] : c.valores) r.FieldByName(campo).SetValue(valor);
                if (c.mensagem) pessoa.ExpectMessage(c.mensagem);
                ui::Dispatch::Click(*item.B_Grava);
                if (c.mensagem) {
                    EXPECT_EQ(item.GetModalResult(), ui::mrNone) << "the refused rule stays in the editor";
                    SaiSemGravar(item, item.B_Sair);
                } else {
                    EXPECT_NE(item.GetModalResult(), ui::mrNone);
                }
            });
            ui::Dispatch::Click(*g.B_Sair);
        });
        pessoa.Verify();
    }
    core::Variant N(double v) { return core::Variant(v); }
    core::Variant T(const char* v) { return core::Variant(std::string(v)); }
};

TEST_F(ValidacaoRegraTest, RefusalsComeInTheirOrderWithTheirMessages) {
    const std::vector<Caso> casos = {
        {"inactive category", 1, {{"SEQUENCIAL_CATEGORIA_PEDIDO", N(3)}}, "Atenção! Esta categoria está desativada!"},
        {"no CST description", 1, {{"DESCRICAO_SITUACAO_TRIBUTARIA", core::Variant()}},
         "É necessário informar a Situação Tributária do ICMS"},
        {"exempt discount without rate", 3, {{"DESCONTA_ICMS_ISENTO", N(1)}, {"ALIQUOTA_DESCONTO_ICMS_ISENTO", N(0)}},
         "É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! "},
        {"anticipated ICMS without the operation's", 1, {{"ICMS_INTERNO_DESTINO", N(18)}, {"ICMS_OPERACAO", N(0)}},
         "Na aba Substituição Tributária Antecipada, se o campo \"ICMS Interno do Destino\" estiver preenchido, o "
         "campo \"ICMS Sobre Operação\" também deverá conter valor ! "},
        {"IVA above 100", 1, {{"IVA", N(100.01)}},
         "Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária Antecipada , devem "
         "ser preenchidos com valor entre 1 e 100 e o campo IVA entre 0 e 100! "},
        {"anticipated title without rates", 1, {{"GERAR_TITULO_PAGAR_ICMSST_ANT", N(1)}},
         "Quando marcar o campo \"Gerar Título a Pagar\" na aba Substituição Tributária Antecipada, é necessário "
         "informar os campos: ICMS Interno do Destino e ICMS Sobre Operação! "},
        {"DIFAL rate above 100", 2, {{"ALIQUOTA_INTERNA_DEST_DIFAL", N(101)}},
         "O valor do campo alíquota interna destino deve ser entre 0 e 100!"},
        {"DIFAL reduction above 100", 2, {{"ALIQ_INT_REDUCAO_DEST_DIFAL", N(100.5)}},
         "O valor do campo alíquota interna redução destino deve ser entre 0 e 100!"},
        {"poverty fund negative", 2, {{"ALIQUOTA_FUNDO_POBREZA_DIFAL", N(-1)}},
         "O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!"},
        {"operation rate above the destination's", 2, {{"ALIQUOTA", N(18)}, {"ALIQUOTA_INTERNA_DEST_DIFAL", N(12)}},
         "O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!"},
        {"Simples Nacional without rate", 1, {{"POSSUI_EXCEC_SIMPLES_NACIONAL", N(1)}},
         "Informar o Alíquota referente a Aba Simples Nacional ! "},
        {"Simples Nacional without presumed", 1,
         {{"POSSUI_EXCEC_SIMPLES_NACIONAL", N(1)}, {"ALIQUOTA_SIMPLES_NACIONAL", N(7)},
          {"REDUCAO_SIMPLES_NACIONAL", N(0)}, {"OBSERVACAO_SIMPLES_NACIONAL", T("obs")},
          {"RETENCAO_SIMPLES_NACIONAL", N(1)}, {"PRESUMIDO_SIMPLES_NACIONAL", core::Variant()}},
         "Informar o Crédito Presumido referente a Aba Simples Nacional ! "},
        {"DAE without code", 1, {{"TIPO_DOCUMENTO_ICMSST_ANTEC", T("D")}, {"CODIGO_DAE", core::Variant()}},
         "Para o Tipo Documento DAE o Código do DAE deve ser Informado! "},
    };
    for (const auto& c : casos) Executa(c);
    EXPECT_EQ(ColunaRegra(1, "IVA").AsFloat(), 0) << "no refused value reached the table";
    EXPECT_EQ(ColunaRegra(2, "ALIQUOTA").AsFloat(), 12);
}

TEST_F(ValidacaoRegraTest, BoundaryValuesPassAndTheDestinationIsStoredTrimmedInUpperCase) {
    const std::vector<Caso> casos = {
        {"IVA 100 and both anticipated rates 0", 1, {{"IVA", N(100)}}, nullptr},
        {"equal effective rates", 2, {{"ALIQUOTA", N(12)}, {"REDUCAO", N(0)}, {"ALIQUOTA_INTERNA_DEST_DIFAL", N(12)}},
         nullptr},
        {"destination typed loosely", 2, {{"DESTINO", T(" ss ")}}, nullptr},
        {"DAE with code, GNRE clears a code", 3, {{"CODIGO_DAE", T("123")}}, nullptr},
    };
    for (const auto& c : casos) Executa(c);
    EXPECT_EQ(ColunaRegra(1, "IVA").AsFloat(), 100);
    EXPECT_EQ(ColunaRegra(2, "DESTINO").AsString(), "SS");
    EXPECT_TRUE(ColunaRegra(3, "CODIGO_DAE").IsNull());
    EXPECT_EQ(ColunaRegra(1, "MARGEM_LUCRO").AsFloat(), 0) << "Null percentages are stored as 0";
}

TEST_F(GrupoIcmsTest, CopyNeedsOneSelectedRowAndRefusesAnExistingDestinationAndCategory) {
    NoGrupo(1, [&](TF_Grupo_Icms_Detalhe& g) {
        pessoa.ExpectMessage("Selecione um registro!!!");
        ui::Dispatch::Click(*g.SpeedButton2);

        ASSERT_TRUE(g.Q_Item_Grupo_Icms->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", core::Variant(int64_t{1})));
        g.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        pessoa.OnModal("F_Grupo_Icms_Detalhe_Copiar", [&](ui::Form& f) {
            auto& c = dynamic_cast<TF_Grupo_Icms_Detalhe_Copiar&>(f);
            EXPECT_EQ(c.Edit1->Text(), "DE");
            EXPECT_EQ(c.Label14->Caption(), "Dentro do Estado");
            EXPECT_EQ(c.nEdit3->Text(), "5102");
            EXPECT_EQ(c.Edit2->Text(), "020");
            // Same destination and category with another CFOP: refused, the dialog stays.
            c.nEdit3->SetText("6101");
            pessoa.ExpectMessage("Item Grupo ICMS já existe! Por favor, verifique!");
            ui::Dispatch::Click(*c.SpeedButton5);
            EXPECT_EQ(c.GetModalResult(), ui::mrNone);
            // Category 0 passes the category check; a new destination is copied.
            c.nEdit2->SetValue(0);
            c.Edit1->SetText("NE");
            ui::Dispatch::Click(*c.SpeedButton5);
            EXPECT_NE(c.GetModalResult(), ui::mrNone);
        });
        ui::Dispatch::Click(*g.SpeedButton2);
        EXPECT_TRUE(g.Q_Item_Grupo_Icms->Locate("DESTINO", core::Variant(std::string("NE"))))
            << "the rules were reloaded";
        ui::Dispatch::Click(*g.B_Sair);
    });
    pessoa.Verify();
    auto rs = Sql(
        "SELECT SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, REDUCAO, "
        "OBSERVACAO, MARGEM_LUCRO, TIPO_FUNDO_POBREZA_DIFAL FROM ORVEX_VEN.ITEM_GRUPO_ICMS WHERE DESTINO = 'NE'");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsFloat(), 0);
    EXPECT_EQ(rs.rows[0][1].AsFloat(), 6101);
    EXPECT_EQ(rs.rows[0][2].AsString(), "020");
    EXPECT_EQ(rs.rows[0][3].AsFloat(), 12);
    EXPECT_DOUBLE_EQ(rs.rows[0][4].AsFloat(), 41.18) << "the source's reduction";
    EXPECT_EQ(rs.rows[0][5].AsString(), "Redução de base conforme RICMS");
    EXPECT_EQ(rs.rows[0][6].AsFloat(), 0);
    EXPECT_EQ(rs.rows[0][7].AsString(), "G") << "the database default";
    EXPECT_EQ(Contagem("ORVEX_VEN.ITEM_GRUPO_ICMS_IMPOSTO WHERE SEQUENCIAL_ITEM_GRUPO_ICMS NOT IN (1)"), 0)
        << "tax types are not copied";
}

TEST_F(GrupoIcmsTest, DeletingARuleAsksAndLeavesItsTaxTypes) {
    NoGrupo(1, [&](TF_Grupo_Icms_Detalhe& g) {
        ASSERT_TRUE(g.Q_Item_Grupo_Icms->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", core::Variant(int64_t{1})));
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrNo);
        ui::Dispatch::Click(*g.b_exclui);
        EXPECT_EQ(Contagem("ORVEX_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1"), 1);
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*g.b_exclui);
        EXPECT_FALSE(g.Q_Item_Grupo_Icms->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", core::Variant(int64_t{1})));
        ui::Dispatch::Click(*g.B_Sair);
    });
    pessoa.Verify();
    EXPECT_EQ(Contagem("ORVEX_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1"), 0);
    EXPECT_EQ(Contagem("ORVEX_VEN.ITEM_GRUPO_ICMS_IMPOSTO WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1"), 2);
}

TEST_F(GrupoIcmsTest, TheListingBreaksByGroupAndDestinationAndPrintsTaxTypesUnderTheirRule) {
    // A rule whose CST has no row is left out of the listing.
    Sql("INSERT INTO ORVEX_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, DESTINO, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) "
        "VALUES (50, 1, 'EX', 1, 6101, '999', 4)");
    print::Document impresso;
    NoGrupo(1, [&](TF_Grupo_Icms_Detalhe& g) {
        pessoa.OnModal("F_Preview", [&](ui::Form& pf) {
            impresso = static_cast<TF_Preview&>(pf).Modelo()->GetDocument();
            ui::Dispatch::Click(*static_cast<TF_Preview&>(pf).B_Sair);
        });
        ui::Dispatch::Click(*g.SpeedButton1);
        ui::Dispatch::Click(*g.B_Sair);
    });
    pessoa.Verify();
    ASSERT_EQ(impresso.PageCount(), 1);
    const print::Page& p = impresso.Pages[0];
    const auto textos = p.Texts();
    auto conta = [&](const std::string& t) { return std::count(textos.begin(), textos.end(), t); };
    EXPECT_EQ(conta("Grupo ICMS:"), 1) << "one group";
    EXPECT_EQ(conta("Carne bovina"), 1);
    EXPECT_EQ(conta("Destino:"), 2) << "DE and SP; the rule to EX has no CST row";
    EXPECT_TRUE(p.HasText("DE"));
    EXPECT_TRUE(p.HasText("SP"));
    EXPECT_FALSE(p.HasText("EX"));
    EXPECT_EQ(conta("Impostos Agregados"), 1) << "only the first rule has tax types";
    EXPECT_TRUE(p.HasText("PIS"));
    EXPECT_TRUE(p.HasText("COFINS"));
    EXPECT_TRUE(p.HasText("12.00 %") || p.HasText("12,00 %"));
    EXPECT_TRUE(p.HasText("Usuário: FATURISTA"));
    EXPECT_FALSE(p.HasText("Subprodutos")) << "rules of another group";
}

TEST_F(GrupoIcmsTest, SwitchesReadAtShowTakeTheirDefaultWhenNullOrMissing) {
    struct Caso {
        const char* nome;
        const char* preparo;
        int esperado;
    };
    const std::vector<Caso> casos = {
        {"all on", "UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = 1, UTILIZA_CREDITO_PRESUMIDO = 1, "
                   "UTILIZA_ICMS_ST_ANTECIPADO = 1",
         1},
        {"never set", "UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = NULL, UTILIZA_CREDITO_PRESUMIDO = NULL, "
                      "UTILIZA_ICMS_ST_ANTECIPADO = NULL",
         0},
        {"no configuration row", "DELETE FROM ORVEX.CONFIG_ORVEX", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(c.preparo);
        NoGrupo(1, [&](TF_Grupo_Icms_Detalhe& g) {
            EXPECT_EQ(g.plano_contas_unificado, c.esperado);
            EXPECT_EQ(g.utiliza_credito_presumido, c.esperado);
            EXPECT_EQ(g.utiliza_ICMS_ST_antecipado, c.esperado);
            EXPECT_EQ(g.Q_Item_Grupo_Icms->RecordCount(), 2) << "the group's rules";
            ui::Dispatch::Click(*g.B_Sair);
        });
        pessoa.Verify();
    }
}

TEST_F(GrupoIcmsTest, AGroupTheDatabaseRefusesStaysInTheEditorWithWhatWasTyped) {
    const std::string longa(120, 'x');
    NoGrupo(0, [&](TF_Grupo_Icms_Detalhe& g) {
        ui::Dispatch::Type(*g.DBEdit1, "8");
        ui::Dispatch::Type(*g.DBEdit2, longa);
        pessoa.OnModal("F_Erro", [](ui::Form& erro) { ui::Dispatch::CloseWindow(erro); });
        ui::Dispatch::Click(*g.B_Grava);
        EXPECT_EQ(g.GetModalResult(), ui::mrNone);
        db::Query& grupos = *g.MainTable;
        EXPECT_EQ(grupos.State(), db::DataSetState::Edit) << "the row is back in edit state";
        EXPECT_EQ(grupos.FieldByName("CODIGO_GRUPO_ICMS").AsInteger(), 8) << "the typed code is kept";
        EXPECT_EQ(grupos.FieldByName("DESCRICAO").AsString(), longa);
        g.DBEdit2->SelectAll();
        ui::Dispatch::Type(*g.DBEdit2, "Ossos");
        ui::Dispatch::Click(*g.B_Grava);
        EXPECT_NE(g.GetModalResult(), ui::mrNone);
    });
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM ORVEX_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS = 8").AsString(), "Ossos");
}

}  // namespace
