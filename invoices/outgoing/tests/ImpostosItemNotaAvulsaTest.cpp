// The item editor's tax tabs driven as a clerk does: a recalculation when a value is left, the
// fields a tax situation opens and closes, the DIFAL tab by CFOP and its calculation, the
// export tab by category, and the layout of the tax pages.
#include <string>

#include "invoices/outgoing/NotaAvulsaDetalheItem.h"
#include "invoices/outgoing/tests/AmbienteDetalheNotaAvulsa.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace impostos_item_nota_avulsa_test {

using AcoesItem = std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>;

class ImpostosItemNotaAvulsa : public DetalheNotaAvulsa {
protected:
    // Opens the invoice and its first item for changing; the actions run on the item editor,
    // which is then left without saving.
    void AbreItem(int nota, const AcoesItem& acoes) {
        Abre(nota, [&](TF_Nota_Avulsa_Detalhe& e) {
            bool abriu = false;
            pessoa.OnModal("TF_Nota_Avulsa_Detalhe_Item", [&](ui::Form& f) {
                abriu = true;
                auto& item = static_cast<TF_Nota_Avulsa_Detalhe_Item&>(f);
                Restaura(item);
                acoes(item);
                item.MainTable->Cancel();
                ui::Dispatch::CloseWindow(item);
            });
            e.PageControl1->SelectTab(e.tsItens);
            if (!e.Q_Item_Servico->Active()) {
                e.Q_Item_Servico->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsInteger(nota);
                e.Q_Item_Servico->Open();
            }
            EXPECT_TRUE(e.b_modifica_item->Enabled());
            EXPECT_FALSE(e.Q_Item_Servico->IsEmpty());
            EXPECT_TRUE(ui::Dispatch::Click(*e.b_modifica_item));
            EXPECT_TRUE(abriu);
            // Opening an item saved the invoice first, so it leaves without a question.
            ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
        });
    }
    // The item's own row as saved (showing the editor may have cleared what the kind radio holds).
    void Restaura(TF_Nota_Avulsa_Detalhe_Item& item) {
        db::Query& m = *item.MainTable;
        if (m.State() != db::DataSetState::Edit) m.Edit();
        auto rs = Sql("SELECT * FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = " +
                      m.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").AsString());
        ASSERT_EQ(rs.rows.size(), 1u);
        for (size_t i = 0; i < rs.columns.size(); ++i)
            if (db::Field* f = m.FindField(rs.columns[i].name)) f->SetValue(rs.rows[0][i]);
        item.campoDescontoDoItem();
    }
    // Types into an edit and leaves it, as Tab would.
    static void Digita(TF_Nota_Avulsa_Detalhe_Item& item, ui::DBEdit& edit, const std::string& texto,
                       ui::WinControl& proximo) {
        ASSERT_TRUE(ui::Dispatch::Focus(edit)) << edit.Name();
        edit.SelectAll();
        ASSERT_TRUE(ui::Dispatch::Type(edit, texto)) << edit.Name();
        ASSERT_TRUE(ui::Dispatch::Focus(proximo)) << proximo.Name();
        (void)item;
    }
    static double Campo(TF_Nota_Avulsa_Detalhe_Item& item, const char* nome) {
        return item.MainTable->FieldByName(nome).AsFloat();
    }
};

TEST_F(ImpostosItemNotaAvulsa, LeavingQuantityAndDiscountRecomputesTheItem) {
    // The company takes the item's ICMS off its PIS base, not off its COFINS base.
    Sql("UPDATE ORVEX_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 0 WHERE CODIGO_EMPRESA = 1");
    AbreItem(7201, [&](TF_Nota_Avulsa_Detalhe_Item& item) {
        item.MainTable->Edit();
        Digita(item, *item.DBEdit2, "3", *item.DBEdit3);
        Digita(item, *item.DBEdit3, "12,5", *item.txtPercentualDesconto);
        Digita(item, *item.txtPercentualDesconto, "10", *item.txtValorDesconto);
        EXPECT_DOUBLE_EQ(Campo(item, "DESCONTO_VALOR"), 3.75);
        EXPECT_DOUBLE_EQ(Campo(item, "VALOR_TOTAL"), 33.75);
        EXPECT_DOUBLE_EQ(Campo(item, "BASE_CALCULO_PIS"), 31.37);
        EXPECT_DOUBLE_EQ(Campo(item, "BASE_CALCULO_COFINS"), 33.75);
        // CST 020 at 12 % with 41,18 % of the base removed.
        EXPECT_DOUBLE_EQ(Campo(item, "BASE_CALCULO_ICMS"), 19.85);
        EXPECT_DOUBLE_EQ(Campo(item, "VALOR_ICMS_NFE"), 2.38);
    });
}

TEST_F(ImpostosItemNotaAvulsa, TheDiscountKindComesFromEachItem) {
    // The first item took its discount as a value; the next one opened carries a percentage.
    Sql("UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET DESCONTO_PERCENTUAL = 10, DESCONTO_VALOR = 45"
        " WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7201");
    AbreItem(7201, [&](TF_Nota_Avulsa_Detalhe_Item& item) {
        item.campoDesconto = "VALOR";
        item.campoDescontoDoItem();
        EXPECT_EQ(item.campoDesconto, "PERC");
        item.MainTable->Edit();
        Digita(item, *item.DBEdit2, "20", *item.DBEdit3);
        EXPECT_DOUBLE_EQ(Campo(item, "DESCONTO_VALOR"), 90);
        EXPECT_DOUBLE_EQ(Campo(item, "VALOR_TOTAL"), 810);
    });
}

struct CasoSituacao {
    const char* icms;
    int ipi;
    bool aliquotaIcms, reducao, st, aliquotaIpi;
};

TEST_F(ImpostosItemNotaAvulsa, TaxSituationsOpenAndCloseTheirEdits) {
    Dono("INSERT INTO ORVEX_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_REDUCAO,"
         " CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('910', 'Teste ST', 0, 1, 1)");
    const CasoSituacao casos[] = {
        {"20", 50, true, true, false, true},
        {"0", 53, true, false, false, false},
        {"40", 53, false, false, false, false},
        {"910", 50, true, false, true, true},
    };
    AbreItem(7201, [&](TF_Nota_Avulsa_Detalhe_Item& item) {
        item.MainTable->Edit();
        for (const auto& c : casos) {
            item.MainTable->FieldByName("ICMS").SetAsFloat(12);
            item.MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsInteger(c.ipi);
            item.MainTable->FieldByName("IPI").SetAsFloat(5);
            item.MainTable->FieldByName("REDUCAO_BASE_ICMS").SetAsFloat(41.18);
            Digita(item, *item.DBEditSituacaoIcms, c.icms, *item.DBEdit2);
            EXPECT_EQ(item.DBEditIcms->Enabled(), c.aliquotaIcms) << c.icms;
            EXPECT_EQ(item.DBEditReducaoIcms->Enabled(), c.reducao) << c.icms;
            EXPECT_EQ(item.DBEditAliquotaST->Enabled(), c.st) << c.icms;
            EXPECT_EQ(item.DBEditIpi->Enabled(), c.aliquotaIpi) << c.icms;
            EXPECT_EQ(Campo(item, "ICMS") == 0, !c.aliquotaIcms) << c.icms;
            EXPECT_EQ(Campo(item, "REDUCAO_BASE_ICMS") == 0, !c.reducao) << c.icms;
            EXPECT_EQ(Campo(item, "IPI") == 0, !c.aliquotaIpi) << c.icms;
        }
    });
}

TEST_F(ImpostosItemNotaAvulsa, TheDifalTabFollowsTheCfopAndItsButtonAsksBeforeRecalculating) {
    AbreItem(7201, [&](TF_Nota_Avulsa_Detalhe_Item& item) {
        EXPECT_FALSE(item.TabDIFAL->TabVisible());  // 5102
        item.MainTable->Edit();
        for (const char* cfop : {"6108", "7101"}) {
            item.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsString(cfop);
            item.habilitaAbaDifal();
            EXPECT_TRUE(item.TabDIFAL->TabVisible()) << cfop;
        }
        // A non-contributor partner: 1000 at 12 %, destination 18 %, FCP 2 %, partilha 60.
        Sql("UPDATE ORVEX_VEN.ENTIDADE SET NAO_CONTRIBUINTE_ICMS = 1 WHERE ID_ENTIDADE ="
            " (SELECT ID_ENTIDADE FROM ORVEX_FIN.CLIENTE WHERE CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE"
            " FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201))");
        item.Q_Entidade->Close();
        item.Q_Entidade->Open();
        auto& m = *item.MainTable;
        m.FieldByName("BASE_CALCULO_ICMS").SetAsFloat(1000);
        m.FieldByName("ICMS").SetAsFloat(12);
        m.FieldByName("VALOR_ICMS_NFE").SetAsFloat(120);
        m.FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO").SetAsFloat(18);
        m.FieldByName("PERCENTUAL_COMBATE_POBREZA").SetAsFloat(2);
        m.FieldByName("PERCENTUAL_ICMS_INTER_PART").SetAsFloat(60);
        item.PageControl1->SetActivePage(item.tsImpostos);
        item.pgImpostos->SetActivePage(item.TabDIFAL);
        ASSERT_TRUE(ui::Dispatch::Click(*item.btnCalculoDifal1));
        EXPECT_DOUBLE_EQ(Campo(item, "VALOR_ICMS_INTER_UF_DESTINO"), 36);
        EXPECT_DOUBLE_EQ(Campo(item, "VALOR_ICMS_INTER_UF_REM"), 24);
        EXPECT_DOUBLE_EQ(Campo(item, "VALOR_COMBATE_POBREZA"), 20);
        EXPECT_EQ(m.FieldByName("FORMA_CALCULO_DIFAL").AsString(), "U");
        // With values already there the clerk is asked; No keeps them.
        m.FieldByName("PERCENTUAL_ICMS_INTER_PART").SetAsFloat(100);
        pessoa.ExpectMessage("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", ui::mrNo);
        ASSERT_TRUE(ui::Dispatch::Click(*item.btnCalculoDifal1));
        EXPECT_DOUBLE_EQ(Campo(item, "VALOR_ICMS_INTER_UF_DESTINO"), 36);
        pessoa.ExpectMessage("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", ui::mrYes);
        ASSERT_TRUE(ui::Dispatch::Click(*item.btnCalculoDifal1));
        EXPECT_DOUBLE_EQ(Campo(item, "VALOR_ICMS_INTER_UF_DESTINO"), 60);
    });
}

TEST_F(ImpostosItemNotaAvulsa, AFinalConsumerWhoseGroupComputesNoDifalIsTold) {
    Sql("UPDATE ORVEX_FIN.CLIENTE SET CONSUMIDOR_FINAL = 1 WHERE CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE"
        " FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201)");
    AbreItem(7201, [&](TF_Nota_Avulsa_Detalhe_Item& item) {
        item.MainTable->Edit();
        auto& m = *item.MainTable;
        m.FieldByName("ICMS").SetAsFloat(12);
        m.FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO").SetAsFloat(18);
        pessoa.ExpectMessage("Não é possível realizar esta operação porque o Grupo de ICMS está configurado para "
                                 "não calcular DIFAL para cliente Consumidor Final Contribuinte de ICMS!");
        item.calculaDifal();
        EXPECT_EQ(m.FieldByName("FORMA_CALCULO_DIFAL").AsString(), "N");
        EXPECT_DOUBLE_EQ(Campo(item, "VALOR_ICMS_INTER_UF_DESTINO"), 0);
    });
}

TEST_F(ImpostosItemNotaAvulsa, TheExportTabShowsForExportCategoriesUnlessTurnedOff) {
    AbreItem(7201, [&](TF_Nota_Avulsa_Detalhe_Item& item) { EXPECT_FALSE(item.tsExportacao->TabVisible()); });
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_LOTE = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7206");
    AbreItem(7206, [&](TF_Nota_Avulsa_Detalhe_Item& item) {
        EXPECT_TRUE(item.tsExportacao->TabVisible());
        EXPECT_TRUE(item.pgExportacao->Visible());
        EXPECT_FALSE(item.tsNotaEntradaExportacao->TabVisible());
        EXPECT_TRUE(item.tsNotaSaidaExportacao->TabVisible());
        // Without links the item's quantity is not covered.
        pessoa.ExpectMessage("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a "
                             "quantidade do item da Nota! Quantidade exportada:0, Quantidade do item:" +
                             item.MainTable->FieldByName(item.MainTable->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "KG"
                                                             ? "PESO"
                                                             : "QUANTIDADE")
                                 .AsString() +
                             ".  Por Favor verifique!");
        EXPECT_FALSE(ui::Dispatch::Run(&item, [&] { item.validaQuantidadeExportada(); }));
        // A remittance link of the whole quantity lets the item go.
        Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_EXPORTACAO (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_ITEM_NOTA_SERVICO,"
            " SEQUENCIAL_NOTA_SAIDA, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (99, " +
            item.MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").AsString() + ", 7201, " +
            std::to_string(item.MainTable->FieldByName(item.MainTable->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "KG" ? "PESO" : "QUANTIDADE").AsFloat()) + ", 'RE 1')");
        EXPECT_TRUE(ui::Dispatch::Run(&item, [&] { item.validaQuantidadeExportada(); }));
    });
    Dono("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_EXPORTACAO = 1");
    AbreItem(7206, [&](TF_Nota_Avulsa_Detalhe_Item& item) { EXPECT_FALSE(item.tsExportacao->TabVisible()); });
}

TEST_F(ImpostosItemNotaAvulsa, TheTaxPagesPassTheLayoutLint) {
    AbreItem(7201, [&](TF_Nota_Avulsa_Detalhe_Item& item) {
        ui::LayOut(item);
        EXPECT_EQ(ui::LintLayout(item), std::vector<std::string>{});
    });
}

}  // namespace impostos_item_nota_avulsa_test
