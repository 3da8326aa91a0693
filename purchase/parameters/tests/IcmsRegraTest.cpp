#include <functional>
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/ui/DBGrid.h"
#include "purchase/parameters/tests/AmbienteIcms.h"

namespace {

// The rule editor on a demo rule (1: "DE", CST 020, rate 12 with 41.18 reduction; 2: "SP",
// CST 000, DIFAL 18; 3: group 2, CST 040).
class RegraIcmsTest : public AmbienteGrupoIcms {
protected:
    void NaRegraDemo(int64_t regra, const std::function<void(TF_Grupo_Icms_Item&, db::Query&)>& acao) {
        AmbienteGrupoIcms::NaRegraDemo(regra, [&](TF_Grupo_Icms_Item& item) { acao(item, item.Regra()); });
    }
    // Types into an edit of the rule editor and leaves it for another.
    static void Digita(ui::DBEdit* edit, const std::string& texto, ui::WinControl* proximo) {
        ASSERT_TRUE(ui::Dispatch::Focus(*edit)) << edit->Name();
        edit->SelectAll();
        ui::Dispatch::Type(*edit, texto);
        ui::Dispatch::Focus(*proximo);
    }
    static void Pagina(TF_Grupo_Icms_Item& item, ui::TabSheet* pagina) {
        ASSERT_TRUE(ui::Dispatch::Act(*item.PageControl1, [&] { item.PageControl1->SelectTab(pagina); }));
        ASSERT_EQ(item.PageControl1->ActivePage(), pagina);
    }
};

TEST_F(RegraIcmsTest, TheCstDecidesWhichRateReductionAndSubstitutionFieldsAreOpen) {
    struct Caso {
        const char* cst;
        bool aliquota, reducao, descontoIsento, substituicao, retidoAnterior, diferimento;
        double aliquotaFinal, reducaoFinal;
    };
    // 000 no reduction; 020 reduction; 040 no rate, exempt discount; 010 substitution;
    // 060 substitution and retained ICMS even with its flag 0; 051 deferral.
    const std::vector<Caso> casos = {
        {"000", true, false, false, false, false, false, 12, 0},
        {"020", true, true, false, false, false, false, 12, 41.18},
        {"040", false, false, true, false, false, false, 0, 41.18},
        {"010", true, false, false, true, false, false, 12, 0},
        {"060", true, false, false, true, true, false, 12, 0},
        {"051", true, true, false, false, false, true, 12, 41.18},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("CST ") + c.cst);
        NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
            r.FieldByName("REDUCAO").SetAsFloat(41.18);
            r.FieldByName("REDUCAO_CONSUMIDOR_FINAL").SetAsFloat(5);
            Digita(item.DBEdit3, c.cst, item.DBEdit4);
            EXPECT_EQ(item.DBEdit5->Enabled(), c.aliquota);
            EXPECT_EQ(item.DBEdit6->Enabled(), c.reducao);
            EXPECT_EQ(item.dbcheckDescontaIcmsIsento->Enabled(), c.descontoIsento);
            EXPECT_EQ(item.GroupBox1->Enabled(), c.substituicao);
            EXPECT_EQ(item.DBEdit7->GetColor(), c.substituicao ? ui::clWindow : ui::clBtnFace);
            EXPECT_EQ(item.cxCalculaICMSRetido->Enabled(), c.retidoAnterior);
            EXPECT_EQ(item.dbIcmsDiferidoGeral->Enabled(), c.diferimento);
            EXPECT_DOUBLE_EQ(r.FieldByName("ALIQUOTA").AsFloat(), c.aliquotaFinal);
            EXPECT_DOUBLE_EQ(r.FieldByName("REDUCAO").AsFloat(), c.reducaoFinal);
            EXPECT_FALSE(r.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").IsNull());
        });
    }
}

TEST_F(RegraIcmsTest, AnUnknownCstIsRefusedAndKeptUntilCorrected) {
    NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
        pessoa.ExpectMessage("Situação Tributária do ICMS informada não encontrada!");
        Digita(item.DBEdit3, "999", item.DBEdit4);
        EXPECT_TRUE(item.DBEdit3->Focused()) << "the focus returns to the CST";
        EXPECT_EQ(r.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), "999");
        EXPECT_TRUE(r.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").IsNull());
    });
}

TEST_F(RegraIcmsTest, ShowingAnExistingRuleLocksItsGenerationFlagsAndFixesItsReduction) {
    Sql("UPDATE ORVEX_VEN.ITEM_GRUPO_ICMS SET REDUCAO = 10, REDUCAO_CONSUMIDOR_FINAL = 3 WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 2");
    NaRegraDemo(2, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
        for (ui::DBCheckBox* c : {item.AdrockDBCheckBox1, item.AdrockDBCheckBox2, item.AdrockDBCheckBox3,
                                  item.AdrockDBCheckBox4})
            EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_FALSE(item.DBEdit6->Enabled()) << "CST 000 allows no reduction";
        EXPECT_EQ(r.FieldByName("REDUCAO").AsFloat(), 0);
        EXPECT_EQ(r.FieldByName("REDUCAO_CONSUMIDOR_FINAL").AsFloat(), 0);
        EXPECT_TRUE(item.tbsDIFAL->TabVisible()) << "destination SP";
        EXPECT_TRUE(item.TabSheet2->TabVisible()) << "the installation uses anticipated substitution";
        EXPECT_TRUE(item.TBS_Fundersul->TabVisible()) << "the installation uses Fundersul";
        EXPECT_FALSE(item.TabSheet1->TabVisible());
        EXPECT_FALSE(item.tabDief->TabVisible()) << "6101 is not inside the state";
        EXPECT_EQ(item.PageControl1->ActivePage(), item.TabGeral);
    });
}

TEST_F(RegraIcmsTest, DestinationInsideTheStateHidesDifalAndZeroesItsRates) {
    NaRegraDemo(2, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
        r.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").SetAsString("P");
        r.FieldByName("ALIQ_INT_REDUCAO_DEST_DIFAL").SetAsFloat(5);
        Digita(item.DBEdit4, "DE", item.DBEdit1);
        EXPECT_FALSE(item.tbsDIFAL->TabVisible());
        EXPECT_EQ(r.FieldByName("DESCRICAO_DESTINO").AsString(), "Dentro do Estado");
        for (const char* c : {"ALIQUOTA_INTERNA_DEST_DIFAL", "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL"})
            EXPECT_EQ(r.FieldByName(c).AsFloat(), 0) << c;
        EXPECT_EQ(r.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").AsString(), "G");
        Digita(item.DBEdit4, "NE", item.DBEdit1);
        EXPECT_TRUE(item.tbsDIFAL->TabVisible());
    });
}

TEST_F(RegraIcmsTest, PovertyFundByNcmHidesAndClearsTheRate) {
    NaRegraDemo(2, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
        r.FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").SetAsFloat(2);
        Pagina(item, item.tbsDIFAL);
        ui::Dispatch::Act(*item.rdgAliqFundoPobreza, [&] { item.rdgAliqFundoPobreza->SetItemIndex(1); });
        EXPECT_FALSE(item.edtAliquotaFundoPobreza->Visible());
        EXPECT_TRUE(r.FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").IsNull());
        EXPECT_EQ(item.rdgAliqFundoPobreza->Value(), "P");
        ui::Dispatch::Act(*item.rdgAliqFundoPobreza, [&] { item.rdgAliqFundoPobreza->SetItemIndex(0); });
        EXPECT_TRUE(item.edtAliquotaFundoPobreza->Visible());
        EXPECT_TRUE(r.FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL").IsNull());
    });
}

TEST_F(RegraIcmsTest, AnticipatedOperationRateFollowsTheRateOnlyWhenEmpty) {
    struct Caso {
        core::Variant operacao;
        double esperado;
    };
    for (const auto& c : std::vector<Caso>{{core::Variant(), 12}, {core::Variant(7.0), 7}}) {
        NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
            r.FieldByName("ICMS_OPERACAO").SetValue(c.operacao);
            Pagina(item, item.TabSheet2);
            Digita(item.DBEdit20, "18", item.DBEdit21);
            EXPECT_EQ(r.FieldByName("ICMS_OPERACAO").AsFloat(), c.esperado);
        });
    }
}

TEST_F(RegraIcmsTest, GnreClearsTheDaeCodeAndDaeOpensIt) {
    NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
        Pagina(item, item.TabSheet2);
        ui::Dispatch::Act(*item.cxDBRG_TipoDocumentoIcmsstAntec,
                          [&] { item.cxDBRG_TipoDocumentoIcmsstAntec->SetItemIndex(1); });
        EXPECT_TRUE(item.DBEdit_CODIGO_DAE->Enabled());
        r.FieldByName("CODIGO_DAE").SetAsString("1234");
        ui::Dispatch::Act(*item.cxDBRG_TipoDocumentoIcmsstAntec,
                          [&] { item.cxDBRG_TipoDocumentoIcmsstAntec->SetItemIndex(0); });
        EXPECT_FALSE(item.DBEdit_CODIGO_DAE->Enabled());
        EXPECT_TRUE(r.FieldByName("CODIGO_DAE").IsNull());
        EXPECT_EQ(r.FieldByName("TIPO_DOCUMENTO_ICMSST_ANTEC").AsString(), "G");
    });
}

TEST_F(RegraIcmsTest, SimplesNacionalPresumedRateIsComputedAndNeverNegative) {
    struct Caso {
        const char* retencao;
        double presumido;
    };
    // 17 - round(17 x 41.18 / 100, 2) - retention.
    for (const auto& c : std::vector<Caso>{{"3", 7.0}, {"15", 0.0}}) {
        SCOPED_TRACE(std::string("retention ") + c.retencao);
        NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
            r.FieldByName("ALIQUOTA").SetAsFloat(17);
            r.FieldByName("REDUCAO").SetAsFloat(41.18);
            r.FieldByName("POSSUI_EXCEC_SIMPLES_NACIONAL").SetAsInteger(1);
            Pagina(item, item.tabSimplesNacional);
            Digita(item.edtRetencaoSimplesNacional, c.retencao, item.edtAliquotaSimplesNacional);
            EXPECT_DOUBLE_EQ(r.FieldByName("PRESUMIDO_SIMPLES_NACIONAL").AsFloat(), c.presumido);
        });
    }
}

TEST_F(RegraIcmsTest, PisCofinsExceptionCopiesTheCompanyDeductionsAndUncheckingZeroesThem) {
    NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
        const char* deducoes[] = {"DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
                                  "DEDUZ_FECP_BASE_COFINS"};
        ASSERT_TRUE(ui::Dispatch::Click(*item.DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS));
        EXPECT_TRUE(item.DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->Checked());
        const double empresa[] = {1, 1, 0, 0};  // company 1 deducts ICMS only
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.FieldByName(deducoes[i]).AsFloat(), empresa[i]) << deducoes[i];
        EXPECT_TRUE(item.DBCB_DEDUZ_ICMS_BASE_PIS->Enabled());
        ASSERT_TRUE(ui::Dispatch::Click(*item.DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS));
        for (const char* d : deducoes) EXPECT_EQ(r.FieldByName(d).AsFloat(), 0) << d;
        EXPECT_FALSE(item.DBCB_DEDUZ_ICMS_BASE_PIS->Enabled());
    });
}

// The retention account of the hidden presumed-credit page, checked when an existing rule
// is shown under a unified chart of accounts.
TEST_F(RegraIcmsTest, RetentionAccountFillsOrOpensItsCostObject) {
    Config("PLANO_CONTAS_UNIFICADO = 1");
    struct Caso {
        const char* nome;
        int contaInterna;
        core::Variant objetoAntes;
        core::Variant objetoDepois;
        bool escolhaAberta;
    };
    const std::vector<Caso> casos = {
        {"cost centre, one linked object", 11, core::Variant(), core::Variant(int64_t{100}), false},
        {"cost centre, two linked objects", 12, core::Variant(), core::Variant(), true},
        {"no cost centre clears the object", 13, core::Variant(int64_t{300}), core::Variant(), false},
        {"account of a branch of the company", 20, core::Variant(), core::Variant(int64_t{300}), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("UPDATE ORVEX_VEN.ITEM_GRUPO_ICMS SET CONTA_CONTABIL_RETENCAO = " + std::to_string(c.contaInterna) +
            ", OBJETO_CUSTO_RETENCAO = " + (c.objetoAntes.IsNull() ? "NULL" : c.objetoAntes.AsString()) +
            " WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1");
        NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
            EXPECT_EQ(r.FieldByName("CONTA_CONTABIL_RETENCAO").AsInteger(), c.contaInterna);
            EXPECT_EQ(r.FieldByName("OBJETO_CUSTO_RETENCAO").Value(), c.objetoDepois);
            EXPECT_EQ(item.DBEdit16->Enabled(), c.escolhaAberta);
            if (c.contaInterna == 11) {
                EXPECT_EQ(r.FieldByName("NOME_OBJ_CUSTO").AsString(), "Abate");
            }
            // An account number nobody has leaves the rule without an account.
            item.verifica_conta_contabil(5555);
            EXPECT_EQ(r.FieldByName("CONTA_CONTABIL_RETENCAO").AsFloat(), 0);
            EXPECT_TRUE(r.FieldByName("OBJETO_CUSTO_RETENCAO").IsNull());
        });
    }
}

TEST_F(RegraIcmsTest, FundersulTitleFieldsOpenWithTheCheckAndAreClearedWithoutIt) {
    NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
        Pagina(item, item.TBS_Fundersul);
        EXPECT_FALSE(item.DBE_Fornecedor->Enabled());
        ASSERT_TRUE(ui::Dispatch::Click(*item.DBCHK_GeraTituloPagar));
        EXPECT_TRUE(item.DBE_Fornecedor->Enabled());
        EXPECT_TRUE(item.B_ContaContabilFundersul->Enabled());
        Digita(item.DBE_Especie, "2", item.DBE_Aliquota);
        EXPECT_EQ(item.LBL_DescEspecie->Caption(), "GR - Guia de recolhimento");
        EXPECT_EQ(r.FieldByName("ESPECIE_FUNDERSUL").AsInteger(), 2) << "stored by its sequence";
        Digita(item.DBE_ContaContabil, "2102", item.DBE_Aliquota);
        EXPECT_EQ(item.LBL_DescContaContabil->Caption(), "Fundersul a recolher");
        EXPECT_EQ(r.FieldByName("CONTA_CONTABIL_FUNDERSUL").AsInteger(), 2102) << "stored by its number";
        ASSERT_TRUE(ui::Dispatch::Click(*item.DBCHK_GeraTituloPagar));
        EXPECT_FALSE(item.DBE_Especie->Enabled());
        EXPECT_EQ(item.DBE_Especie->GetColor(), ui::clMenu);
        EXPECT_TRUE(r.FieldByName("ESPECIE_FUNDERSUL").IsNull());
        EXPECT_TRUE(r.FieldByName("CONTA_CONTABIL_FUNDERSUL").IsNull());
        EXPECT_EQ(item.LBL_DescEspecie->Caption(), "");
        EXPECT_EQ(item.LBL_DescContaContabil->Caption(), "");
    });
}

TEST_F(RegraIcmsTest, FundersulEditsRefuseUnknownCodesAndBadRates) {
    struct Caso {
        const char* nome;
        ui::DBEdit* TF_Grupo_Icms_Item::*edit;
        const char* texto;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"unknown company", &TF_Grupo_Icms_Item::DBE_EmpresaLocal, "77", "Empresa não encontrada. Verifique!"},
        {"unknown supplier", &TF_Grupo_Icms_Item::DBE_Fornecedor, "9999",
         "Fornecedor não encontrado. por favor, verifique!"},
        {"unknown account", &TF_Grupo_Icms_Item::DBE_ContaContabil, "1", "Conta Contábil não encontrada, por favor, verifique"},
        {"unknown cost object", &TF_Grupo_Icms_Item::DBE_ObjetoCusto, "5", "Objeto Custo não encontrado, por favor, verifique!"},
        {"negative rate", &TF_Grupo_Icms_Item::DBE_Aliquota, "-1", "A Porcentagem da Aliquota não pode ser negativa. Verifique!"},
        {"empty rate", &TF_Grupo_Icms_Item::DBE_Aliquota, "", "A Porcentagem da Aliquota deve ser informada. Verifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query&) {
            Pagina(item, item.TBS_Fundersul);
            ui::Dispatch::Click(*item.DBCHK_GeraTituloPagar);
            ui::DBEdit* edit = item.*c.edit;
            if (!*c.texto) item.Regra().FieldByName(edit->DataField()).Clear();
            pessoa.ExpectMessage(c.mensagem);
            ASSERT_TRUE(ui::Dispatch::Focus(*edit));
            if (*c.texto) {
                edit->SelectAll();
                ui::Dispatch::Type(*edit, c.texto);
            }
            ui::Dispatch::Focus(*item.DBCHK_GeraTituloPagar);
            EXPECT_TRUE(edit->Focused()) << "the exit was aborted";
        });
    }
}

TEST_F(RegraIcmsTest, TheCompanyCountryAndTheInstallationLayoutDecideThePages) {
    struct Caso {
        const char* nome;
        const char* paisEmpresa;
        int paisInstalacao;
        bool geral, paginas, inciso;
        const char* rotuloCst;
    };
    const std::vector<Caso> casos = {
        {"Brazil", "55", 55, true, true, false, "Situação Tributária"},
        {"another country", "54", 55, false, true, false, "Situação Tributária"},
        {"installation 5860", "55", 5860, true, false, true, "Rubro"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(std::string("UPDATE ORVEX_FIS.PAIS SET CODIGO_PAIS = '") + c.paisEmpresa + "' WHERE ID_PAIS = 1");
        Config("CODIGO_PAIS_EMPRESA = " + std::to_string(c.paisInstalacao));
        NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query&) {
            EXPECT_EQ(item.TabGeral->TabVisible(), c.geral);
            EXPECT_EQ(item.TabImpostoAgregado->TabVisible(), c.geral);
            EXPECT_EQ(item.PageControl1->Visible(), c.paginas);
            EXPECT_EQ(item.PnlDesconto->Visible(), c.paginas);
            EXPECT_EQ(item.DBEditInciso->Visible(), c.inciso);
            EXPECT_EQ(item.DBEditInciso->Enabled(), c.inciso);
            EXPECT_EQ(item.Label7->Caption(), c.rotuloCst);
            EXPECT_EQ(item.Height(), c.paginas ? 666 : 666 - item.PageControl1->Height());
        });
    }
}

TEST_F(RegraIcmsTest, AnOutgoingNatureInsideTheStateShowsTheDiefListsWithAnEmptyFirstEntry) {
    NaRegraDemo(2, [&](TF_Grupo_Icms_Item& item, db::Query&) {
        EXPECT_FALSE(item.tabDief->TabVisible());
        Digita(item.DBEdit2, "5102", item.DBEdit1);
        EXPECT_TRUE(item.tabDief->TabVisible());
        ASSERT_EQ(item.Q_DiefCom->RecordCount(), 2);
        item.Q_DiefCom->First();
        EXPECT_TRUE(item.Q_DiefCom->FieldByName("CODIGO").IsNull());
        item.Q_DiefCom->Next();
        EXPECT_EQ(item.Q_DiefCom->FieldByName("DESCRITIVO").AsString(), "1 - Saída com ICMS ST destacado");
        EXPECT_EQ(item.Q_DiefSem->RecordCount(), 4);
        Digita(item.DBEdit2, "1101", item.DBEdit1);
        EXPECT_FALSE(item.tabDief->TabVisible()) << "an incoming nature";
    });
}

TEST_F(RegraIcmsTest, FinalConsumerCstOpensItsSubstitutionPanel) {
    struct Caso {
        const char* cst;
        bool painel, editaveis, retido;
        double margem;
    };
    // 010 has substitution; 060 opens the panel and the retained flag with its edits
    // locked; 000 closes everything and zeroes the four parameters.
    const std::vector<Caso> casos = {{"010", true, true, false, 30}, {"060", true, false, true, 0},
                                     {"000", false, false, false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("CST ") + c.cst);
        NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item, db::Query& r) {
            r.FieldByName("CST_CONSUMIDOR_FINAL").SetAsString(c.cst);
            r.FieldByName("MARGEM_LUCRO_SSC").SetAsFloat(30);
            Pagina(item, item.tabConsumidorFinal);
            EXPECT_EQ(item.pSubstituicaoTributariaC->Enabled(), c.painel);
            EXPECT_EQ(item.edtMargemC->ReadOnly(), !c.editaveis);
            EXPECT_EQ(item.edtMargemC->GetColor(), c.editaveis ? ui::clWindow : ui::clBtnFace);
            EXPECT_EQ(item.cxICMSRetidoC->Enabled(), c.retido);
            EXPECT_EQ(r.FieldByName("MARGEM_LUCRO_SSC").AsFloat(), c.margem);
            // Leaving the CST empty closes the panel again.
            r.FieldByName("CST_CONSUMIDOR_FINAL").Clear();
            ASSERT_TRUE(ui::Dispatch::Focus(*item.edt_CST_CONSUMIDOR_FINAL));
            ui::Dispatch::Focus(*item.edtAliquotaConsumidorFinal);
            EXPECT_FALSE(item.pSubstituicaoTributariaC->Enabled());
            EXPECT_FALSE(item.cxICMSRetidoC->Enabled());
        });
    }
}

}  // namespace
