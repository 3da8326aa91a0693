#include <functional>
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/ui/DBControls.h"
#include "purchase/parameters/GrupoIcmsItemBeneficioFiscal.h"
#include "purchase/parameters/GrupoIcmsItemImposto.h"
#include "purchase/parameters/GrupoIcmsItemProdutoPauta.h"
#include "purchase/parameters/tests/AmbienteIcms.h"

namespace {

// The companion pages of a rule: tax types, excluded products and fiscal benefits.
class CompanheirosRegraTest : public AmbienteGrupoIcms {
protected:
    static void Pagina(TF_Grupo_Icms_Item& item, ui::TabSheet* pagina) {
        ASSERT_TRUE(ui::Dispatch::Act(*item.PageControl1, [&] { item.PageControl1->SelectTab(pagina); }));
    }
    void Sai(ui::Form& f, db::DataSet& d, ui::SpeedButton* sair) {
        if (d.UpdatesPending() || DadosAlterados(&d))
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*sair);
        (void)f;
    }
};

TEST_F(CompanheirosRegraTest, ANewTaxTypeTakesTheNextOrderAfterTheStoredOnes) {
    Sql("UPDATE ORVEX_VEN.ITEM_GRUPO_ICMS_IMPOSTO SET ORDEM = 5 WHERE ORDEM = 2 AND SEQUENCIAL_ITEM_GRUPO_ICMS = 1");
    struct Caso {
        int64_t regra;
        int64_t ordem;
    };
    for (const auto& c : std::vector<Caso>{{1, 6}, {2, 1}}) {
        SCOPED_TRACE("rule " + std::to_string(c.regra));
        NaRegraDemo(c.regra, [&](TF_Grupo_Icms_Item& item) {
            Pagina(item, item.TabImpostoAgregado);
            pessoa.OnModal("F_Grupo_Icms_Item_Imposto", [&](ui::Form& f) {
                auto& e = dynamic_cast<TF_Grupo_Icms_Item_Imposto&>(f);
                EXPECT_EQ(item.Q_Imposto->FieldByName("ORDEM").AsInteger(), c.ordem);
                EXPECT_EQ(item.Q_Imposto->FieldByName("ALIQUOTA").AsFloat(), 0);
                ui::Dispatch::Type(*e.DBEdit1, "4");
                ui::Dispatch::Focus(*e.DBEdit2);
                EXPECT_EQ(item.Q_Imposto->FieldByName("DESCRICAO_TIPO_IMPOSTO").AsString(), "FECP");
                ui::Dispatch::Type(*e.DBEdit2, "2");
                ui::Dispatch::Click(*e.B_Grava);
            });
            ui::Dispatch::Click(*item.b_adiciona);
            EXPECT_TRUE(item.Q_Imposto->Locate("CODIGO_TIPO_IMPOSTO", core::Variant(int64_t{4})));
        });
        EXPECT_EQ(Valor("SELECT ORDEM FROM ORVEX_VEN.ITEM_GRUPO_ICMS_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = 4 AND "
                        "SEQUENCIAL_ITEM_GRUPO_ICMS = " +
                        std::to_string(c.regra))
                      .AsInteger(),
                  c.ordem);
    }
}

TEST_F(CompanheirosRegraTest, OnlyTheAdministratorRoleMayEditTheFormulas) {
    struct Caso {
        const char* nome;
        const char* preparo;
        bool editavel;
    };
    const std::vector<Caso> casos = {
        {"clerk without the role", "DELETE FROM SYS.SYSAUTH$ WHERE GRANTEE# = 101 AND PRIVILEGE# = 1001", false},
        {"clerk with the role", "INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) VALUES (101, 1001)", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Dono(c.preparo);  // role grants are the administrator's to change
        NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item) {
            Pagina(item, item.TabImpostoAgregado);
            pessoa.OnModal("F_Grupo_Icms_Item_Imposto", [&](ui::Form& f) {
                auto& e = dynamic_cast<TF_Grupo_Icms_Item_Imposto&>(f);
                for (ui::DBMemo* m : {e.DBFormula, e.DBFormulaDevolucao}) {
                    EXPECT_EQ(m->ReadOnly(), !c.editavel) << m->Name();
                    EXPECT_EQ(m->GetColor(), c.editavel ? ui::clWindow : ui::clMenu) << m->Name();
                }
                ui::Dispatch::Click(*e.B_Sair);
            });
            ui::Dispatch::Click(*item.b_modifica);
        });
    }
}

TEST_F(CompanheirosRegraTest, AnExcludedProductMustBelongToTheRuleGroup) {
    Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_GRUPO_ICMS) "
        "VALUES (9001, 'PIC01', 'Picanha', 1)");
    Sql("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_GRUPO_ICMS) "
        "VALUES (9002, 'SEB01', 'Sebo', 2)");
    NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item) {
        ASSERT_TRUE(item.TabProdutoPauta->TabVisible()) << "shown to a meat-packing company";
        Pagina(item, item.TabProdutoPauta);
        pessoa.OnModal("F_GrupoIcmsItemProdutoPauta", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_GrupoIcmsItemProdutoPauta&>(f);
            ui::Dispatch::Type(*e.edtProduto, "SEB01");
            pessoa.ExpectMessage("O produto informado não pertence a este Grupo de Icms!");
            ui::Dispatch::Click(*e.B_Grava);
            EXPECT_EQ(e.GetModalResult(), ui::mrNone);
            e.edtProduto->SelectAll();
            ui::Dispatch::Type(*e.edtProduto, "PIC01");
            EXPECT_EQ(item.Q_ItemProdutosPauta->FieldByName("DESCRICAO_PRODUTO").AsString(), "Picanha");
            ui::Dispatch::Click(*e.B_Grava);
        });
        ui::Dispatch::Click(*item.b_AdicionaProduto);
    });
    EXPECT_EQ(Contagem("ORVEX_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1 AND "
                       "SEQUENCIAL_PRODUTO = 9001"),
              1);
    EXPECT_EQ(Contagem("ORVEX_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA WHERE SEQUENCIAL_PRODUTO = 9002"), 0);
}

// A fiscal benefit typed into its editor and saved.
class BeneficioFiscalTest : public CompanheirosRegraTest {
protected:
    struct Caso {
        const char* nome;
        int empresa;
        std::vector<std::pair<const char*, core::Variant>> valores;
        const char* mensagem;  // nullptr: saved
        const char* avisoEmpresa = nullptr;  // shown when the company is chosen
    };
    void Executa(const Caso& c) {
        SCOPED_TRACE(c.nome);
        NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item) {
            Pagina(item, item.TabS_BeneficioFiscal);
            pessoa.OnModal("F_Grupo_Icms_Item_BeneficioFiscal", [&](ui::Form& f) {
                auto& e = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal&>(f);
                db::Query& b = e.Beneficio();
                EXPECT_EQ(b.FieldByName("BENEFICIO_FISCAL").AsString(), "CP");
                if (c.avisoEmpresa) pessoa.ExpectMessage(c.avisoEmpresa);
                ui::Dispatch::Type(*e.Edit_CodigoEmpresa, std::to_string(c.empresa));
                ui::Dispatch::Focus(*e.DBEdit3);
                for (const auto& [campo, valor] : c.valores) b.FieldByName(campo).SetValue(valor);
                if (c.mensagem) pessoa.ExpectMessage(c.mensagem);
                ui::Dispatch::Click(*e.B_Grava);
                if (c.mensagem) {
                    EXPECT_EQ(e.GetModalResult(), ui::mrNone);
                    Sai(e, b, e.B_Sair);
                }
            });
            ui::Dispatch::Click(*item.Spb_AdicionarBeneficioFiscal);
        });
    }
    std::vector<std::pair<const char*, core::Variant>> Completo(double aliquota) {
        return {{"ALIQUOTA_CREDITO_PRESUMIDO", core::Variant(aliquota)},
                {"DECRETO", core::Variant(std::string("Dec. 11.803"))},
                {"CODIGO_AJUSTE", core::Variant(std::string("MS020001"))},
                {"CODIGO_AJUSTE_APURACAO", core::Variant(std::string("MS020002"))},
                {"ID_HISTORICO_ICMS", core::Variant(int64_t{1})},
                {"OBSERVACAO", core::Variant(std::string("Crédito presumido [VALOR_BENEFICIO]"))}};
    }
    int64_t Beneficios() { return Contagem("ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1"); }
};

TEST_F(BeneficioFiscalTest, PresumedCreditRateAndDuplicatesAreRefused) {
    auto com = [this](double aliquota, std::vector<std::pair<const char*, core::Variant>> extra) {
        auto v = Completo(aliquota);
        v.insert(v.end(), extra.begin(), extra.end());
        return v;
    };
    const std::vector<Caso> casos = {
        {"rate 0 without retention", 1, com(0, {}), "O valor do campo Alíquota deve ser maior que 0(zero)!"},
        {"rate 100.5 without retention", 1, com(100.5, {}), "O valor do campo Alíquota não por ser maior que 100%!"},
        {"no decree", 1, com(3, {{"DECRETO", core::Variant()}}), "O campo Decreto deve ser informado!"},
        {"no observation for CP", 1, com(3, {{"OBSERVACAO", core::Variant()}}),
         "O campo Observação da Apuração e EFD deve ser informado!"},
        {"unknown history", 1, com(3, {{"ID_HISTORICO_ICMS", core::Variant(int64_t{99})}}), "Histórico não cadastrado."},
        {"negative ICMS cost rate", 1, com(3, {{"ALIQUOTA_CUSTO_ICMS", core::Variant(-1.0)}}),
         "O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!"},
    };
    for (const auto& c : casos) Executa(c);
    EXPECT_EQ(Beneficios(), 0);
    // Rate 100 passes; a retention rate lets rate 0 pass.
    Executa({"rate 100", 1, Completo(100), nullptr});
    EXPECT_EQ(Beneficios(), 1);
    EXPECT_EQ(Valor("SELECT UF FROM ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL WHERE CODIGO_EMPRESA = 1").AsString(), "MS");
    // The same benefit for company 1 and its state again: refused; company 2 passes.
    const char* duplicado =
        "Atenção! Para o Grupo Icms \"Venda de mercadoria de terceiros\", já existe Benefício Fiscal do "
        "\"Crédito Presumido\" cadastado para Empresa \"Frigorífico Serra Dourada Ltda\" e UF \"MS\".";
    Executa({"duplicate", 1, com(0, {{"ALIQUOTA_RETENCAO", core::Variant(4.0)}}), duplicado, duplicado});
    Executa({"another company", 2, com(0, {{"ALIQUOTA_RETENCAO", core::Variant(4.0)}}), nullptr});
    EXPECT_EQ(Beneficios(), 2);
}

TEST_F(BeneficioFiscalTest, AnEarlierObservationOfTheSameBenefitReplacesTheTypedOne) {
    Executa({"earlier benefit", 1, Completo(3), nullptr});
    NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item) {
        Pagina(item, item.TabS_BeneficioFiscal);
        pessoa.OnModal("F_Grupo_Icms_Item_BeneficioFiscal", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal&>(f);
            db::Query& b = e.Beneficio();
            b.FieldByName("OBSERVACAO").SetAsString("Texto digitado agora");
            pessoa.OnModal("F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais", [&](ui::Form& d) {
                auto& anteriores = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais&>(d);
                EXPECT_EQ(anteriores.Qr_Formulas->RecordCount(), 1);
                ui::Dispatch::Click(*anteriores.B_Grava);
            });
            ui::Dispatch::Click(*e.B_SubstituirVariavelDados);
            EXPECT_EQ(b.FieldByName("OBSERVACAO").AsString(), "Crédito presumido [VALOR_BENEFICIO]");
            Sai(e, b, e.B_Sair);
        });
        ui::Dispatch::Click(*item.Spb_AdicionarBeneficioFiscal);
    });
}

TEST_F(BeneficioFiscalTest, RetentionTitleFieldsAreCheckedOnlyWithPresumedCredit) {
    auto retencao = [this](const char* especie) {
        auto v = Completo(3);
        v.push_back({"GERAR_TITULO_PAGAR_RETENCAO", core::Variant(int64_t{1})});
        v.push_back({"ALIQUOTA_RETENCAO", core::Variant(2.0)});
        v.push_back({"CODIGO_ESPECIE", core::Variant(std::string(especie))});
        return v;
    };
    Executa({"presumed credit off", 1, retencao("XX"), nullptr});
    EXPECT_EQ(Beneficios(), 1);
    Sql("DELETE FROM ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL");
    Config("UTILIZA_CREDITO_PRESUMIDO = 1");
    Executa({"presumed credit on, no local company", 1, retencao("XX"), "O campo Empresa Local deve ser informado!"});
    auto completo = retencao("XX");
    completo.push_back({"EMPRESA_LOCAL_RETENCAO", core::Variant(int64_t{1})});
    Executa({"unknown species", 1, completo, "Espécie não cadastrada."});
    EXPECT_EQ(Beneficios(), 0);
}

}  // namespace
