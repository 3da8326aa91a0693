// The items of a manual outgoing invoice: the nature each pair of states admits, the ICMS group's
// values by the client's regime, the item editor opened from the invoice's items tab (defaults of
// a product, unknown codes, the nature check, the tab layout by category, the assets) and the
// checks before an item is posted.
#include <string>
#include <vector>

#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/NotaAvulsaDetalheItem.h"
#include "invoices/outgoing/RegrasItemNotaAvulsa.h"
#include "invoices/outgoing/tests/AmbienteDetalheNotaAvulsa.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace item_nota_avulsa_test {

using nota_avulsa::RecusaNatureza;

struct CasoNatureza {
    const char* empresa;
    const char* nota;
    const char* tipo;
    const char* recusa;
};

TEST(RegrasItemNotaAvulsa, TheNatureMustMatchTheStatesOfCompanyAndPartner) {
    const std::string dentro = "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
    const std::string exterior = "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
    const std::string fora = "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
    const CasoNatureza casos[] = {
        {"MS", "MS", "DE", ""},  {"MS", "MS", "FE", dentro.c_str()},   {"MS", "EX", "EI", ""},
        {"MS", "EX", "FE", exterior.c_str()}, {"MS", "EX", "DE", exterior.c_str()}, {"MS", "SP", "FE", ""},
        {"MS", "SP", "DE", fora.c_str()},     {"MS", "SP", "EI", fora.c_str()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RecusaNatureza(c.empresa, c.nota, c.tipo), c.recusa) << c.empresa << ">" << c.nota << " " << c.tipo;
    // The lookup lists only natures the check then accepts.
    for (const auto& [nota, tipo] : std::vector<std::pair<std::string, std::string>>{{"MS", "DE"}, {"EX", "EI"}, {"SP", "FE"}})
        EXPECT_EQ(nota_avulsa::TipoNaturezaExigido("MS", nota), tipo);
}

TEST(RegrasItemNotaAvulsa, TheGroupValueFollowsTheClientsRegime) {
    using nota_avulsa::RegimeDoCliente;
    using nota_avulsa::ValorDoRegime;
    const nota_avulsa::ValorPorRegime todos{7, 17, 12}, semConsumidor{7, std::nullopt, 12}, vazio{};
    struct Caso {
        bool simples, excecao, consumidor;
        nota_avulsa::ValorPorRegime valores;
        double esperado;
    } casos[] = {
        {true, true, false, todos, 7},        {true, false, false, todos, 12},
        {true, false, true, todos, 17},       {false, false, true, todos, 17},
        {false, false, true, semConsumidor, 12}, {false, false, false, todos, 12},
        {true, true, false, vazio, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ValorDoRegime(RegimeDoCliente(c.simples, c.excecao, c.consumidor), c.valores), c.esperado)
            << c.simples << c.excecao << c.consumidor;
        EXPECT_EQ(nota_avulsa::IcmsDiferidoDoRegime(c.simples, c.excecao, c.consumidor, c.valores), c.esperado);
    }
}

TEST(RegrasItemNotaAvulsa, APresumedCreditNamesTheFirstBlankField) {
    const std::string inicio = "ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de MS";
    const std::string fim = "Por favor, corrija a parametrização ou contacte o Suporte!";
    struct Caso {
        nota_avulsa::CreditoPresumido c;
        std::string cauda;
    } casos[] = {
        {{"MS", " ", "AP1", "9", "obs"}, ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD"},
        {{"MS", "MS10", "", "", ""}, ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "},
        {{"MS", "MS10", "AP1", "", "obs"}, ", porém não foi informado o Histórico da Apuração e EFD"},
        {{"MS", "MS10", "AP1", "9", ""}, ", porém não foi informado a Observação da Apuração e EFD"},
    };
    for (const auto& k : casos) EXPECT_EQ(nota_avulsa::RecusaCreditoPresumido(k.c), inicio + k.cauda + fim);
    EXPECT_EQ(nota_avulsa::RecusaCreditoPresumido({"MS", "MS10", "AP1", "9", "obs"}), "");
}

using AcoesItem = std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>;

class ItemNotaAvulsa : public DetalheNotaAvulsa {
protected:
    // Opens the invoice and clicks one of its item buttons; the actions run in the item editor.
    // salva: the item was saved, so the invoice's totals changed and leaving it asks.
    void Item(int nota, ui::SpeedButton* TF_Nota_Avulsa_Detalhe::*botao, const AcoesItem& acoes, bool salva = false) {
        Abre(nota, [&](TF_Nota_Avulsa_Detalhe& e) {
            e.PageControl1->SetActivePage(e.tsItens);
            bool abriu = false;
            pessoa.OnModal("TF_Nota_Avulsa_Detalhe_Item", [&](ui::Form& f) {
                abriu = true;
                acoes(static_cast<TF_Nota_Avulsa_Detalhe_Item&>(f));
            });
            EXPECT_TRUE(ui::Dispatch::Click(*(e.*botao)));
            EXPECT_TRUE(abriu);
            if (salva) Sai(e);
            else EXPECT_TRUE(ui::Dispatch::Click(*e.B_Sair));
        });
    }
    static db::DataSet& Linha(TF_Nota_Avulsa_Detalhe_Item& i) { return *i.MainTable; }
    void Cancela(TF_Nota_Avulsa_Detalhe_Item& i) {
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        EXPECT_TRUE(ui::Dispatch::Click(*i.B_Sair));
    }
    // Types the code and leaves the field, as the clerk does.
    static void Codigo(TF_Nota_Avulsa_Detalhe_Item& i, const std::string& codigo) {
        ASSERT_TRUE(ui::Dispatch::Type(*i.DBEdit9, codigo));
        ui::Dispatch::Focus(*i.DBEdit2);
    }
};

TEST_F(ItemNotaAvulsa, ANewProductTakesItsUnitStockAndTheGroupsDefaults) {
    Item(7201, &TF_Nota_Avulsa_Detalhe::b_add_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        Codigo(i, "7202");
        db::DataSet& d = Linha(i);
        EXPECT_EQ(d.FieldByName("DESCRICAO").AsString(), "Picanha bovina embalada a vácuo");
        EXPECT_EQ(d.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), "UN");
        EXPECT_EQ(d.FieldByName("SEQUENCIAL_PRODUTO").AsFloat(), 7202);
        EXPECT_EQ(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsFloat(), 20);
        EXPECT_EQ(d.FieldByName("ICMS").AsFloat(), 12);
        EXPECT_DOUBLE_EQ(d.FieldByName("REDUCAO_BASE_ICMS").AsFloat(), 41.18);
        EXPECT_EQ(d.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsFloat(), 53);
        EXPECT_EQ(d.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(), 5102);
        EXPECT_EQ(d.FieldByName("CODIGO_ALMOXARIFADO").AsFloat(), 1);
        EXPECT_EQ(d.FieldByName("CODIGO_NCM").AsString(), "0201.30.00");
        EXPECT_EQ(i.V_aliquota_ICMS, 12);
        Cancela(i);
    });
}

TEST_F(ItemNotaAvulsa, AnotherProductOnAnExistingItemKeepsItsTaxSettings) {
    Sql("UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET ICMS = 7, CODIGO_NATUREZA_OPERACAO = 5102 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7201");
    Item(7201, &TF_Nota_Avulsa_Detalhe::b_modifica_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        Codigo(i, "7201");
        db::DataSet& d = Linha(i);
        EXPECT_EQ(d.FieldByName("DESCRICAO").AsString(), "Contrafilé bovino resfriado");
        EXPECT_EQ(d.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), "KG");
        EXPECT_EQ(d.FieldByName("ICMS").AsFloat(), 7);
        Cancela(i);
    });
}

TEST_F(ItemNotaAvulsa, AMissingGroupItemNamesGroupDestinationAndCategory) {
    Sql("DELETE FROM ORVEX_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 7201");
    Item(7201, &TF_Nota_Avulsa_Detalhe::b_add_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        pessoa.ExpectMessage("Verifique o Grupo de ICMS: 7201. Não localizado Item para o Destino: DE e Categoria: 7201");
        Codigo(i, "7202");
        EXPECT_EQ(Linha(i).FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), "");
        Cancela(i);
    });
}

TEST_F(ItemNotaAvulsa, AnUnknownCodeIsRefusedForItsKind) {
    struct Caso {
        int tipo;
        const char* codigo;
        const char* mensagem;
    } casos[] = {
        {0, "999", "Código de produto inexistente. Por favor informe um produto válido!"},
        {1, "7201", "Código de serviço inexistente. Por favor informe um serviço válido!"},  // a material, not a service
    };
    for (const auto& c : casos) {
        Item(7201, &TF_Nota_Avulsa_Detalhe::b_add_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
            i.AdrockDBRadioGroup1->SetItemIndex(c.tipo);
            ASSERT_TRUE(ui::Dispatch::Click(*i.AdrockDBRadioGroup1));
            EXPECT_EQ(i.Label15->Caption(), c.tipo ? "Serviço" : "Produto");
            pessoa.ExpectMessage(c.mensagem);
            Codigo(i, c.codigo);
            EXPECT_EQ(i.ActiveControl(), i.DBEdit9);
            EXPECT_TRUE(Linha(i).FieldByName("SEQUENCIAL_PRODUTO").IsNull());
            Cancela(i);
        });
    }
}

TEST_F(ItemNotaAvulsa, TheNatureMustSuitTheInvoicesStates) {
    struct Caso {
        int nota;
        const char* cfop;
        const char* recusa;
    } casos[] = {
        {7201, "6101", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        {7210, "5102", "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
        {7206, "5102", "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"},
        {7201, "1101", "Natureza de Operação inexistente !"},
        {7210, "6101", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cfop);
        Item(c.nota, &TF_Nota_Avulsa_Detalhe::b_modifica_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
            if (c.recusa) pessoa.ExpectMessage(c.recusa);
            ASSERT_TRUE(ui::Dispatch::Type(*i.DBEdit15, c.cfop));
            EXPECT_EQ(ui::Dispatch::Focus(*i.DBEdit9), c.recusa == nullptr);
            if (c.recusa) {
                EXPECT_EQ(i.ActiveControl(), i.DBEdit15);
                ASSERT_TRUE(ui::Dispatch::Type(*i.DBEdit15, ""));
            } else {
                EXPECT_EQ(Linha(i).FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(),
                          "VENDA DE PRODUÇÃO DO ESTABELECIMENTO (FORA DO ESTADO)");
            }
            Cancela(i);
        });
    }
}

TEST_F(ItemNotaAvulsa, TheTaxTabFollowsTheCategory) {
    struct Caso {
        int nota;
        const char* pais;
        std::vector<std::string> abas;
    } casos[] = {
        {7201, "55", {"tsImpostos"}},
        {7205, "55", {"TabSheetNFSE"}},
        {7207, "55", {"TabSheetComplemento"}},  // no item yet: a new one
        {7209, "55", {"tsImpostos", "tsPatrimonio"}},
        {7209, "5860", {"TabSheetComplemento"}},
    };
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 7205");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.nota) + " " + c.pais);
        Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET CODIGO_PAIS_EMPRESA = ") + c.pais);
        Item(c.nota, c.nota == 7207 ? &TF_Nota_Avulsa_Detalhe::b_add_item : &TF_Nota_Avulsa_Detalhe::b_modifica_item,
             [&](TF_Nota_Avulsa_Detalhe_Item& i) {
            std::vector<std::string> abas;
            for (ui::TabSheet* t : {i.tsImpostos, i.tsPatrimonio, i.TabSheetComplemento, i.TabSheetNFSE})
                if (t->TabVisible()) abas.push_back(t->Name());
            EXPECT_EQ(abas, c.abas);
            EXPECT_EQ(i.tsIVA->TabVisible(), std::string(c.pais) == "5860");
            EXPECT_EQ(i.AdrockDBRadioGroup1->Enabled(), c.nota != 7205);
            if (c.nota == 7209 && std::string(c.pais) == "55") {
                EXPECT_TRUE(i.tsBaixa->TabVisible());
                EXPECT_FALSE(i.tsLocalizacao->TabVisible());
            }
            ui::LayOut(i);
            EXPECT_EQ(ui::LintLayout(i), std::vector<std::string>{});
            Linha(i).Cancel();  // opening may zero fields its tax situations close
            ASSERT_TRUE(ui::Dispatch::Click(*i.B_Sair));
        });
    }
}

TEST_F(ItemNotaAvulsa, AnItemTakesNoMoreAssetsThanItsQuantityAndKeepsThem) {
    Item(7209, &TF_Nota_Avulsa_Detalhe::b_modifica_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        i.PageControl1->SetActivePage(i.tsPatrimonio);
        i.pgPatrimonio->SetActivePage(i.tsBens);
        pessoa.ExpectMessage("A quantidade de bens não pode ser maior que a quantidade total de itens!");
        EXPECT_FALSE(ui::Dispatch::Click(*i.btnIncluiBem));
        EXPECT_EQ(i.QuantidadeBens(), 1);
        // With a quantity of 2.5 a second asset goes in and reaches the table at once.
        Linha(i).Edit();
        Linha(i).FieldByName("QUANTIDADE").SetAsFloat(2.5);
        pessoa.OnModal("TF_PesquisaGlobal5", [&](ui::Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal5&>(f);
            EXPECT_TRUE(p.Query->Locate("Id", core::Variant(int64_t{7202})));
            EXPECT_FALSE(p.Query->Locate("Id", core::Variant(int64_t{7203})));  // written off
            EXPECT_TRUE(ui::Dispatch::Click(*p.B_OK));
        });
        EXPECT_TRUE(ui::Dispatch::Click(*i.btnIncluiBem));
        EXPECT_EQ(i.QuantidadeBens(), 2);
        ASSERT_TRUE(ui::Dispatch::Click(*i.B_Sair));
    }, true);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_MAT.ITEM_NOTA_SERVICO_BEM WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7209"), 2);
    EXPECT_EQ(Numero("SELECT QUANTIDADE FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7209"), 2.5);
}

// One refused post each: the change, the expected message.
struct CasoRecusa {
    const char* nome;
    const char* ajuste;
    const char* mensagem;
};

class RecusaItemNotaAvulsa : public ItemNotaAvulsa, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaItemNotaAvulsa, TheItemStaysOpenWithTheMessage) {
    const auto& c = GetParam();
    Sql(std::string("UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET ") + c.ajuste + " WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7201");
    Item(7201, &TF_Nota_Avulsa_Detalhe::b_modifica_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        pessoa.ExpectMessage(c.mensagem);
        EXPECT_FALSE(ui::Dispatch::Click(*i.B_Grava));  // refused: the silent abort ends the click
        EXPECT_TRUE(i.Visible());
        Linha(i).Cancel();
        ASSERT_TRUE(ui::Dispatch::Click(*i.B_Sair));
    });
    EXPECT_EQ(Numero("SELECT VALOR_UNITARIO FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7201"), 45);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaItemNotaAvulsa,
    ::testing::Values(
        CasoRecusa{"DeferralAbove100", "ICMS_DIFERIDO = 100.01",
                   "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"},
        CasoRecusa{"DeferralBelowZero", "ICMS_DIFERIDO = -1",
                   "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"},
        CasoRecusa{"NoIcmsSituation", "CODIGO_SITUACAO_TRIBUTARIA = 99",
                   "Situação tributária do ICMS não informada ou inválida!"},
        CasoRecusa{"NoIpiSituation", "SITUACAO_TRIBUTARIA_IPI = 99", "Situação tributária do IPI não informada ou inválida!"},
        CasoRecusa{"NatureOutOfState", "CODIGO_NATUREZA_OPERACAO = 6101",
                   "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        CasoRecusa{"UnknownProduct", "CODIGO_PRODUTO = '999'",
                   "Código de produto inexistente. Por favor informe um produto válido!"},
        CasoRecusa{"UnknownPisSituation", "SITUACAO_TRIBUTARIA_PIS = 77", "Situação Tributária do PIS/COFINS não cadastrada!"},
        CasoRecusa{"NoPisSituation", "SITUACAO_TRIBUTARIA_PIS = NULL", "É necessário informar a situação tributária de PIS/COFINS!"},
        CasoRecusa{"WarehouseWithoutTheMaterial", "CODIGO_MATERIAL = 7203",
                   "Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ItemNotaAvulsa, AFuelNatureNeedsTheProductsAnpCode) {
    Sql("UPDATE ORVEX_MAT.NATUREZA_OPERACAO SET CFOP_COMBUSTIVEL = 1 WHERE CODIGO_NATUREZA_OPERACAO = 5102");
    Item(7201, &TF_Nota_Avulsa_Detalhe::b_modifica_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        pessoa.ExpectMessage("A natureza de operação informada é de notas fiscais de combustível e o produto informado "
                             "não possui um código ANP cadastrado. Por favor verifique!");
        EXPECT_FALSE(ui::Dispatch::Click(*i.B_Grava));
        EXPECT_EQ(i.PageControl1->ActivePage(), i.tsImpostos);
        Linha(i).Cancel();
        ASSERT_TRUE(ui::Dispatch::Click(*i.B_Sair));
    });
    Sql("UPDATE ORVEX_MAT.MATERIAL SET CODIGO_PRODUTO_ANP = 820101001, DESCRICAO_PRODUTO_ANP = 'Óleo diesel' WHERE CODIGO_MATERIAL = 7202");
    Item(7201, &TF_Nota_Avulsa_Detalhe::b_modifica_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        EXPECT_TRUE(ui::Dispatch::Click(*i.B_Grava));
    }, true);
    EXPECT_EQ(Valor("SELECT UF_CONSUMO FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7201").AsString(), "MS");
    EXPECT_EQ(Numero("SELECT CODIGO_PRODUTO_ANP FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7201"),
              820101001);
}

TEST_F(ItemNotaAvulsa, ChangingTheNatureRecomputesTheDiefOperationUnlessTyped) {
    // Without ST value the nature's operation "without ST" applies.
    Sql("UPDATE ORVEX_MAT.NATUREZA_OPERACAO SET OPERACAO_ST_DIEF = 'VST', OPERACAO_ST_DIEF_SEM = 'VND'"
        " WHERE CODIGO_NATUREZA_OPERACAO = 5102");
    Sql("UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET CODIGO_NATUREZA_OPERACAO = 5933 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7201");
    Item(7201, &TF_Nota_Avulsa_Detalhe::b_modifica_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        Linha(i).FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(5102);
        EXPECT_TRUE(ui::Dispatch::Click(*i.B_Grava));
    }, true);
    EXPECT_EQ(Valor("SELECT OPERACAO_ST_DIEF FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7201").AsString(),
              "VND");
    Item(7201, &TF_Nota_Avulsa_Detalhe::b_modifica_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        Linha(i).FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(5933);
        Linha(i).FieldByName("OPERACAO_ST_DIEF").SetAsString("OUT");
        EXPECT_TRUE(ui::Dispatch::Click(*i.B_Grava));
    }, true);
    EXPECT_EQ(Valor("SELECT OPERACAO_ST_DIEF FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7201").AsString(),
              "OUT");
}

TEST_F(ItemNotaAvulsa, ANewItemIsSavedWithItsDefaultsAndTheCategoryLocks) {
    Item(7206, &TF_Nota_Avulsa_Detalhe::b_add_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        Codigo(i, "7201");
        db::DataSet& d = Linha(i);
        d.FieldByName("PESO").SetAsFloat(100);
        d.FieldByName("VALOR_UNITARIO").SetAsFloat(6.5);
        d.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsFloat(8);
        EXPECT_TRUE(ui::Dispatch::Click(*i.B_Grava));
    }, true);
    auto rs = Sql("SELECT CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, MODALIDADE_ICMS, TIPO, ALIQUOTA_ICMS_NFE,"
                  " SITUACAO_TRIBUTARIA_COFINS FROM ORVEX_MAT.ITEM_NOTA_SERVICO"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = 7206 AND SEQUENCIAL_ITEM_NOTA_SERVICO <> 7206");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsFloat(), 7101);
    EXPECT_EQ(rs.rows[0][1].AsFloat(), 41);
    EXPECT_EQ(rs.rows[0][2].AsFloat(), 3);
    EXPECT_EQ(rs.rows[0][3].AsString(), "P");
    EXPECT_EQ(rs.rows[0][4].AsFloat(), 0);
    EXPECT_EQ(rs.rows[0][5].AsFloat(), 8);
}

TEST_F(ItemNotaAvulsa, AServiceCategoryStoresAServiceWithoutTheGoodsChecks) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 7205");
    Sql("UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET TIPO = 'P', CODIGO_SITUACAO_TRIBUTARIA = NULL WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7205");
    Item(7205, &TF_Nota_Avulsa_Detalhe::b_modifica_item, [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        EXPECT_TRUE(ui::Dispatch::Click(*i.B_Grava));
    }, true);
    EXPECT_EQ(Valor("SELECT TIPO FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7205").AsString(), "S");
}

TEST_F(ItemNotaAvulsa, DeletingAnItemTakesItsExportLinks) {
    Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_EXPORTACAO (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_ITEM_NOTA_SERVICO, QUANTIDADE_EXPORTADA)"
        " VALUES (7201, 7206, 100)");
    Abre(7206, [&](TF_Nota_Avulsa_Detalhe& e) {
        e.PageControl1->SetActivePage(e.tsItens);
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        EXPECT_TRUE(ui::Dispatch::Click(*e.b_exclui_item));
        EXPECT_TRUE(e.Q_Item_Servico->IsEmpty());
        EXPECT_FALSE(e.b_exclui_item->Enabled());
        EXPECT_TRUE(e.DBEdit17->Enabled());
        Sai(e);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 7206"), 0);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_MAT.ITEM_NOTA_EXPORTACAO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7206"), 0);
}

}  // namespace item_nota_avulsa_test
