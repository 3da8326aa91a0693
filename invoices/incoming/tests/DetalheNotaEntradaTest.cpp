// The incoming-invoice editor, opened from the list as a clerk opens it: locking, totals,
// saving with the taxation, items, the taxation dialog, numbering and due dates.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/incoming/NotaEntrada.h"
#include "invoices/incoming/NotaEntradaDetalhe.h"
#include "invoices/incoming/NotaEntradaDetalheItem.h"
#include "invoices/incoming/NotaEntradaDetalheOutraTributacao.h"
#include "invoices/incoming/NotaEntradaDetalheTituloAdiantamento.h"
#include "invoices/incoming/NotaEntradaDetalheTributacao.h"
#include "platform/ui/DBGrid.h"
#include "invoices/incoming/NotaEntradaDetalheCompraReferente.h"
#include "invoices/incoming/tests/AmbienteDetalhe.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"

namespace detalhe_nota_entrada_test {

struct CasoBloqueio {
    const char* nome;
    int chave;
    ui::RadioButton* TF_NotaEntrada::*tipo;
    const char* ajuste;
    bool bloqueada;
};
class BloqueioNota : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoBloqueio> {};

TEST_P(BloqueioNota, PrintedCancelledAndDeniedInvoicesOpenForViewingOnly) {
    const auto& c = GetParam();
    std::string ajuste = c.ajuste;
    for (size_t fim; (fim = ajuste.find(';')) != std::string::npos; ajuste.erase(0, fim + 1)) Sql(ajuste.substr(0, fim));
    Sql(ajuste);
    Abre(
        c.chave,
        [&](TF_NotaEntradaDetalhe& e) {
            EXPECT_EQ(e.Bloqueada(), c.bloqueada);
            EXPECT_EQ(e.E_Fornecedor->ReadOnly(), c.bloqueada);
            EXPECT_EQ(e.B_Grava->Enabled(), !c.bloqueada);
            if (c.bloqueada) {
                EXPECT_FALSE(e.B_AdicionaTrib->Enabled());
            }
            EXPECT_TRUE(e.B_Sair->Enabled());
            Sai(e);
        },
        c.tipo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BloqueioNota,
    ::testing::Values(CasoBloqueio{"OpenServiceInvoice", 4101, &TF_NotaEntrada::RadioButton1, "SELECT 1 FROM DUAL", false},
                      CasoBloqueio{"PrintedInternally", 4101, &TF_NotaEntrada::RadioButton1,
                                   "UPDATE ORVEX_MAT.NOTA_ENTRADA SET USO_INTERNO = 'I' WHERE SEQUENCIAL_NOTA_ENTRADA = 4101",
                                   true},
                      CasoBloqueio{"Cancelled", 4103, &TF_NotaEntrada::RadioButton3, "SELECT 1 FROM DUAL", true},
                      CasoBloqueio{"Denied", 4104, &TF_NotaEntrada::RbDenegadas, "SELECT 1 FROM DUAL", true},
                      CasoBloqueio{"ClosedSettlement", 4102, &TF_NotaEntrada::RadioButton2,
                                   "UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 4101", true},
                      // the settlement of the invoice, however the invoice is tied to it
                      CasoBloqueio{"ClosedSettlementPointingAtTheInvoiceWithoutARow", 4102, &TF_NotaEntrada::RadioButton2,
                                   "UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 4101;"
                                   "DELETE FROM ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = 4101",
                                   true},
                      CasoBloqueio{"ClosedSettlementHoldingTheInvoiceInARowOnly", 4102, &TF_NotaEntrada::RadioButton2,
                                   "UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1, SEQUENCIAL_NOTA_ENTRADA = NULL "
                                   "WHERE ID_ACERTO = 4101",
                                   true},
                      CasoBloqueio{"OpenSettlement", 4102, &TF_NotaEntrada::RadioButton2, "SELECT 1 FROM DUAL", false}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoTotais {
    const char* nome;
    int liquido;
    double produtos, total;
};
class TotaisNota : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoTotais> {};

TEST_P(TotaisNota, ItemsAndRetentionsMakeTheHeaderTotals) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET VALOR_LIQUIDO_TOTAL_NOTA = " + std::to_string(GetParam().liquido));
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET FRETE = 20, DESPESAS_ACESSORIAS = 7 WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Sql("INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, IMPOSTO_CALCULADO)"
        " VALUES (4190, 4101, 5, 1, 1000, 1.5, 15, 1)");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        e.CalculaValores();
        EXPECT_EQ(Nota(e).FieldByName("TOTAL_PRODUTOS").AsFloat(), GetParam().produtos);
        EXPECT_EQ(Nota(e).FieldByName("VALOR_TOTAL").AsFloat(), GetParam().total);
        EXPECT_EQ(Nota(e).FieldByName("DESPESAS_ACESSORIAS").AsFloat(), GetParam().liquido == 1 ? 7 : 0);
        Sai(e);
    });
}

// Items 4 x 150 and 8 x 50; freight 20, expenses 7, a computed IRRF of 15.
INSTANTIATE_TEST_SUITE_P(Casos, TotaisNota,
                         ::testing::Values(CasoTotais{"GrossValue", 0, 985, 1000},
                                           CasoTotais{"NetValue", 1, 1000, 1012}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DetalheNotaEntrada, SavingStoresTheHeaderWithItsTaxation) {
    Sql("UPDATE ORVEX_PEC.ITEM_DESCRICAO_NOTA SET ALIQUOTA_ICMS = 12 WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Sql("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        Nota(e).FieldByName("OBSERVACOES").SetAsString("Revisão de janeiro");
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Grava));
    });
    EXPECT_EQ(Valor("SELECT OBSERVACOES FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString(),
              "Revisão de janeiro");
    EXPECT_EQ(Numero("SELECT SUM(IMPOSTO_CREDITADO) FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101"),
              120);
}

TEST_F(DetalheNotaEntrada, AFailingTaxationLeavesNothingOfTheSaveStored) {
    Sql("UPDATE ORVEX_PEC.ITEM_DESCRICAO_NOTA SET ALIQUOTA_ICMS = 12 WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Sql("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("F_Erro", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
        Dono("DROP SEQUENCE ORVEX_MAT.SQ_TRIBUTACAO_ENTRADA");
        Nota(e).FieldByName("OBSERVACOES").SetAsString("Revisão de janeiro");
        ui::Dispatch::Click(*e.B_Grava);
        EXPECT_EQ(Nota(e).State(), db::DataSetState::Edit);
        Nota(e).Cancel();
        Sai(e);
    });
    EXPECT_EQ(Valor("SELECT OBSERVACOES FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString(),
              "Serviço de manutenção da frota");
}

TEST_F(DetalheNotaEntrada, SaveAndNewAlsoTaxesTheInvoice) {
    Sql("UPDATE ORVEX_PEC.ITEM_DESCRICAO_NOTA SET ALIQUOTA_ICMS = 12 WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Sql("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Novo));
        EXPECT_EQ(Nota(e).State(), db::DataSetState::Insert);
        Sai(e);
    });
    EXPECT_EQ(Numero("SELECT SUM(IMPOSTO_CREDITADO) FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101"),
              120);
}

struct CasoItem {
    const char* nome;
    const char* situacaoIcms;  // Null for an unknown code
    double aliquota;
    double situacaoPis;
    double aliquotaPis;
    const char* mensagem;  // empty: accepted
};
class ItemNota : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoItem> {};

TEST_P(ItemNota, AnItemIsCheckedBeforeItIsStored) {
    const auto& c = GetParam();
    // The ICMS rule of purchases inside the company's state.
    Sql("INSERT INTO ORVEX_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, DESTINO,"
        " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (4190, 1, 'DE', 1101, '000', 12)");
    const bool aceita = std::string(c.mensagem).empty();
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_NotaEntradaDetalheItem", [&](ui::Form& f) {
            auto& item = static_cast<TF_NotaEntradaDetalheItem&>(f);
            db::DataSet& d = *item.MainTable;
            // A new item starts from the ICMS rule of the company's state.
            EXPECT_EQ(d.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), "Tributada integralmente");
            EXPECT_EQ(d.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), "0");
            EXPECT_EQ(d.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").AsFloat(), 6);
            d.FieldByName("DESCRICAO").SetAsString("Frete do gado");
            d.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("UN");
            d.FieldByName("QUANTIDADE").SetAsFloat(2);
            d.FieldByName("VALOR_UNITARIO").SetAsFloat(500);
            if (c.situacaoIcms)
                d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(c.situacaoIcms);
            else
                d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(77);
            d.FieldByName("ALIQUOTA_ICMS").SetAsFloat(c.aliquota);
            d.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsFloat(c.situacaoPis);
            d.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(c.aliquotaPis);
            d.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetAsFloat(c.aliquotaPis);
            d.FieldByName("VALOR_PIS_NFE").SetAsFloat(c.aliquotaPis * 10);
            d.FieldByName("VALOR_COFINS_NFE").SetAsFloat(c.aliquotaPis * 10);
            if (!aceita) {
                pessoa.ExpectMessage(c.mensagem);
                pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            }
            ui::Dispatch::Click(*item.B_Grava);
            if (!aceita) ui::Dispatch::Click(*item.B_Sair);
        });
        ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_Itens));
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_AdicionaItem));
        Sai(e);
    });
    const double itens = Numero("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    EXPECT_EQ(itens, aceita ? 3 : 2);
    if (aceita) {
        EXPECT_EQ(Numero("SELECT VALOR_TOTAL_ITEM FROM ORVEX_PEC.ITEM_DESCRICAO_NOTA WHERE DESCRICAO = 'Frete do gado'"),
                  1000);
        // The header took the new total when the item was stored.
        EXPECT_EQ(Numero("SELECT TOTAL_PRODUTOS FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101"), 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ItemNota,
    ::testing::Values(
        CasoItem{"TaxedWithRate", "000", 12, 70, 0, ""},
        CasoItem{"UnknownIcmsSituation", nullptr, 12, 70, 0,
                 "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"},
        CasoItem{"TaxedWithoutRate", "000", 0, 70, 0, "A alíquota de ICMS deve ser maior que zero. Por favor verifique!"},
        CasoItem{"UnknownPisSituation", "040", 0, 99, 0,
                 "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"},
        CasoItem{"PisSituationOfExits", "040", 0, 1, 0,
                 "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"},
        CasoItem{"TaxedPisWithoutRate", "040", 0, 50, 0,
                 "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"},
        CasoItem{"TaxedPisWithRates", "040", 0, 50, 1.65, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DetalheNotaEntrada, TheItemDialogValuesByWeightAndFollowsTheTaxSituations) {
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_NotaEntradaDetalheItem", [&](ui::Form& f) {
            auto& item = static_cast<TF_NotaEntradaDetalheItem&>(f);
            db::DataSet& d = *item.MainTable;
            d.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("KG");
            d.FieldByName("QUANTIDADE").SetAsFloat(3);
            d.FieldByName("PESO").SetAsFloat(100);
            d.FieldByName("VALOR_UNITARIO").SetAsFloat(2.5);
            item.E_ValorUnitarioExit(item.E_ValorUnitario);
            EXPECT_EQ(d.FieldByName("Valor Total").AsFloat(), 250);
            EXPECT_EQ(d.FieldByName("BASE_CALCULO_PIS").AsFloat(), 250);
            d.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(1.65);
            d.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetAsFloat(7.6);
            item.E_AliquotaPisCofinsExit(item.E_AliquotaPis);
            EXPECT_DOUBLE_EQ(d.FieldByName("VALOR_COFINS_NFE").AsFloat(), 19);
            // A situation without PIS/COFINS zeroes and closes their rates and values.
            d.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsFloat(70);
            item.E_SituacaoPisExit(item.E_SituacaoPis);
            EXPECT_EQ(d.FieldByName("ALIQUOTA_PERCENTUAL_PIS").AsFloat(), 0);
            EXPECT_EQ(d.FieldByName("VALOR_COFINS_NFE").AsFloat(), 0);
            EXPECT_FALSE(item.E_AliquotaPis->Enabled());
            // An exempt ICMS situation closes the rate.
            d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("40");
            d.FieldByName("ALIQUOTA_ICMS").SetAsFloat(12);
            item.E_SituacaoIcmsExit(item.E_SituacaoIcms);
            EXPECT_EQ(d.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), "Isenta");
            EXPECT_EQ(d.FieldByName("ALIQUOTA_ICMS").AsFloat(), 0);
            EXPECT_FALSE(item.E_AliquotaIcms->Enabled());
            d.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsFloat(88);
            pessoa.ExpectMessage("Situação Tributária do IPI inválida!");
            ui::Dispatch::Run(&item, [&] { item.SituacaoIpiExit(item.E_SituacaoIpi); });
            d.Cancel();
            ui::Dispatch::Click(*item.B_Sair);
        });
        ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_Itens));
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_AdicionaItem));
        Sai(e);
    });
}

TEST_F(DetalheNotaEntrada, TheOrderLookupListsOnlyTheSuppliersOrders) {
    Sql("UPDATE ORVEX_VEN.ENTIDADE SET CODIGO_ENTIDADE = '4102' WHERE ID_ENTIDADE = 4102");
    // The settlement's order, and a cancelled one of the same rancher that is never offered.
    for (const char* o : {"4101, 'FE'", "4102, 'CA'"})
        Sql(std::string("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, SITUACAO, TIPO_REGISTRO, CODIGO_EMPRESA,"
                        " ID_ENTIDADE_PROPRIETARIO, CODIGO_INDICE) VALUES (") +
            o + ", 'C', 1, 4102, 1)");
    Abre(
        4102,
        [&](TF_NotaEntradaDetalhe& e) {
            pessoa.OnModal("TF_PesquisaGlobal5", [&](ui::Form& f) {
                auto& p = static_cast<TF_PesquisaGlobal5&>(f);
                db::Query& q = *p.Query;
                ASSERT_FALSE(q.IsEmpty());
                for (q.First(); !q.Eof(); q.Next()) {
                    EXPECT_EQ(q.FieldByName("Pecuarista").AsString(), "José Carlos Almeida");
                    EXPECT_NE(q.FieldByName("Ordem Compra").AsFloat(), 4102);
                }
                ASSERT_TRUE(q.Locate("Ordem Compra", core::Variant(static_cast<int64_t>(4101))));
                ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
            });
            Nota(e).FieldByName("ID_ORDEM_COMPRA_GADO").Clear();
            ASSERT_TRUE(ui::Dispatch::Click(*e.b_ordem));
            EXPECT_EQ(Nota(e).FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat(), 4101);
            Nota(e).Cancel();
            Sai(e);
        },
        &TF_NotaEntrada::RadioButton2);
}

TEST_F(DetalheNotaEntrada, TaxRowsTypedByHandTakeRateTimesBaseAndExemptOnesZero) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_Tributacao));
        EXPECT_EQ(e.CB_Natureza->Text(), "1101");
        pessoa.OnModal("TF_NotaEntradaDetalheTributacao", [&](ui::Form& f) {
            auto& t = static_cast<TF_NotaEntradaDetalheTributacao&>(f);
            db::DataSet& d = *t.MainTable;
            EXPECT_EQ(d.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat(), 1);
            EXPECT_EQ(d.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat(), 1);
            EXPECT_TRUE(t.E_Aliquota->Enabled());
            d.FieldByName("BASE_CALCULO").SetAsFloat(1000);
            d.FieldByName("ALIQUOTA").SetAsFloat(12);
            t.E_AliquotaExit(nullptr);
            EXPECT_EQ(d.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 120);
            // IPI has no tax substitution: the row turns taxed.
            d.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(2);
            d.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(5);
            t.AbilitaDesabilita();
            EXPECT_EQ(d.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat(), 1);
            d.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(1);
            d.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(2);
            t.AbilitaDesabilita();
            EXPECT_EQ(d.FieldByName("ALIQUOTA").AsFloat(), 0);
            EXPECT_EQ(d.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 0);
            EXPECT_FALSE(t.E_Aliquota->Enabled());
            ASSERT_TRUE(ui::Dispatch::Click(*t.B_Grava));
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_AdicionaTrib));
        Sai(e);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_MAT.V_TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101"
                     " AND CODIGO_TIPO_TRIBUTACAO = 2 AND CODIGO_NATUREZA_OPERACAO = 1101 AND BASE_CALCULO = 1000"),
              1);
}

struct CasoOutroImposto {
    const char* nome;
    double tipo, aliquota, valorDigitado;
    const char* recusa;  // empty: stored
    double base, valor;  // what is stored
};
class OutroImposto : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoOutroImposto> {};

TEST_P(OutroImposto, OtherTaxesTakeTheirBaseAndValueByType) {
    const auto& c = GetParam();
    const bool aceita = std::string(c.recusa).empty();
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_NotaEntradaDetalheOutraTributacao", [&](ui::Form& f) {
            auto& o = static_cast<TF_NotaEntradaDetalheOutraTributacao&>(f);
            db::DataSet& d = *o.MainTable;
            d.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(c.tipo);
            d.FieldByName("BASE_CALCULO").SetAsFloat(200);
            if (!aceita) pessoa.ExpectMessage(c.recusa);
            if (c.tipo != 12) ui::Dispatch::Run(&o, [&] { o.E_ImpostoExit(o.E_Imposto); });
            if (c.tipo == 11) {
                // Refused when the field is left: the clerk gives the row up.
                d.Cancel();
                ui::Dispatch::Click(*o.B_Sair);
                return;
            }
            d.FieldByName("ALIQUOTA").SetAsFloat(c.aliquota);
            d.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(c.valorDigitado);
            ui::Dispatch::Click(*o.B_Grava);
            if (!aceita) {
                pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                ui::Dispatch::Click(*o.B_Sair);
            }
        });
        ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_OutrasTributacoes));
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_AdicionaOutra));
        Sai(e);
    });
    const std::string linha = "FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101 AND IMPOSTO_CALCULADO = 0"
                              " AND CODIGO_TIPO_IMPOSTO = " + std::to_string(static_cast<int>(c.tipo));
    EXPECT_EQ(Numero("SELECT COUNT(*) " + linha), aceita ? 1 : 0);
    if (aceita) {
        EXPECT_EQ(Numero("SELECT BASE_CALCULO " + linha), c.base);
        EXPECT_EQ(Numero("SELECT IMPOSTO_CREDITADO " + linha), c.valor);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OutroImposto,
    ::testing::Values(CasoOutroImposto{"IrrfKeepsItsTypedValue", 5, 3, 33, "", 200, 33},
                      CasoOutroImposto{"FunruralTakesTheInvoiceTotalAsBase", 7, 1.5, 99, "", 1000, 15},
                      CasoOutroImposto{"GeneratedTaxOfAnNfeCompany", 11, 1, 0,
                                       "O imposto selecionado não pode ser incluído manualmente, ele deve ser "
                                       "parametrizado no sistema para gerar automaticamente!",
                                       0, 0},
                      CasoOutroImposto{"TypeTheCountryDoesNotAdmit", 12, 1, 0, "Tipo imposto inválido !", 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// The tax lookup of the other-tax dialog offers the entry taxes of the company's country; an
// NF-e company does not get the taxes it generates by parameters. A picked tax is taken as typed.
struct CasoPesquisaImposto {
    const char* nome;
    int utilizaNfe;
    std::vector<double> oferecidos;
};
class PesquisaImposto : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoPesquisaImposto> {};

TEST_P(PesquisaImposto, TheTaxLookupOffersTheCountrysEntryTaxes) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = " + std::to_string(GetParam().utilizaNfe) + " WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_FIS.PAIS_TIPO_IMPOSTO (ID_PAIS, CODIGO_TIPO_IMPOSTO) VALUES (1, 11)");
    std::vector<double> vistos;
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_NotaEntradaDetalheOutraTributacao", [&](ui::Form& f) {
            auto& o = static_cast<TF_NotaEntradaDetalheOutraTributacao&>(f);
            pessoa.OnModal("TF_PesquisaGlobal5", [&](ui::Form& janela) {
                auto& p = static_cast<TF_PesquisaGlobal5&>(janela);
                db::Query& q = *p.Query;
                for (q.First(); !q.Eof(); q.Next()) vistos.push_back(q.FieldByName("Código").AsFloat());
                ASSERT_TRUE(q.Locate("Código", core::Variant(static_cast<int64_t>(7))));
                ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
            });
            ui::Word f3 = ui::VK_F3;
            ui::Dispatch::Run(&o, [&] { o.E_ImpostoKeyDown(o.E_Imposto, f3, {}); });
            db::DataSet& d = *o.MainTable;
            EXPECT_EQ(d.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat(), 7);
            EXPECT_EQ(d.FieldByName("NOME_IMPOSTO").AsString(), "Funrural retido");
            EXPECT_EQ(d.FieldByName("BASE_CALCULO").AsFloat(), 1000);  // Funrural: the invoice total
            d.Cancel();
            ui::Dispatch::Click(*o.B_Sair);
        });
        ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_OutrasTributacoes));
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_AdicionaOutra));
        Sai(e);
    });
    std::sort(vistos.begin(), vistos.end());
    EXPECT_EQ(vistos, GetParam().oferecidos);
}

INSTANTIATE_TEST_SUITE_P(Casos, PesquisaImposto,
                         ::testing::Values(CasoPesquisaImposto{"CompanyWithoutNfe", 0, {5, 6, 7, 11}},
                                           CasoPesquisaImposto{"NfeCompanyLeavesOutGeneratedTaxes", 1, {5, 6, 7}}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A new invoice may not repeat the number of another of the same supplier, whatever its species
// and series; an invoice being altered is not checked.
struct CasoNumeroRepetido {
    const char* nome;
    bool nova;
    int fornecedor;
    bool recusada;
};
class NumeroRepetido : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoNumeroRepetido> {};

TEST_P(NumeroRepetido, TheNumberOfTheSameSupplierIsRefusedForANewInvoiceOnly) {
    const auto& c = GetParam();
    bool abriu = false;
    auto acoes = [&](TF_NotaEntradaDetalhe& e) {
        abriu = true;
        db::Query& m = Nota(e);
        m.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(c.fornecedor);
        m.FieldByName("ESPECIE").SetAsString("NFS");
        m.FieldByName("SERIE").SetAsString("9");
        m.FieldByName("NOTA_ENTRADA").SetAsInteger(88123);
        if (c.recusada) pessoa.ExpectMessage("ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!");
        ui::Dispatch::Run(&e, [&] { e.E_NotaExit(e.E_Nota); });
        m.Cancel();
        Sai(e);
    };
    if (c.nova) {
        pessoa.OnModal("TF_NotaEntradaDetalhe", [&](ui::Form& f) { acoes(static_cast<TF_NotaEntradaDetalhe&>(f)); });
        ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Novo));
        EXPECT_TRUE(abriu);
    } else {
        Abre(4101, acoes);
    }
    EXPECT_EQ(pessoa.Messages().size(), c.recusada ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Casos, NumeroRepetido,
                         ::testing::Values(CasoNumeroRepetido{"NewOfTheSameSupplier", true, 4101, true},
                                           CasoNumeroRepetido{"NewOfAnotherSupplier", true, 4102, false},
                                           CasoNumeroRepetido{"AlteredInvoice", false, 4101, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

// With NF-e in production the editor's new invoice has no number until it is stored: one given
// up, also after the seller's-invoice box is switched back to the company's, burns none.
TEST_F(DetalheNotaEntrada, InProductionANewInvoiceGivenUpBurnsNoNumber) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 1");
    std::vector<bool> semNumero;
    pessoa.OnModal("TF_NotaEntradaDetalhe", [&](ui::Form& f) {
        auto& e = static_cast<TF_NotaEntradaDetalhe&>(f);
        semNumero.push_back(Nota(e).FieldByName("NOTA_ENTRADA").IsNull());
        for (int i = 0; i < 2; ++i) {
            e.CB_PessoaJuridica->SetChecked(!e.CB_PessoaJuridica->Checked());
            ui::Dispatch::Run(&e, [&] { e.CB_PessoaJuridicaClick(e.CB_PessoaJuridica); });
            semNumero.push_back(Nota(e).FieldByName("NOTA_ENTRADA").IsNull());
        }
        Nota(e).Cancel();
        Sai(e);
    });
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Novo));
    EXPECT_EQ(semNumero, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Valor("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(1, 'NE') FROM DUAL").AsFloat(), 2000002) << "none was taken";
}

// Leaving the nature field sets the ICMS/IPI buttons: without rows (and without NF-e) a row may be
// added; once rows exist the add button keeps its state and a row may be modified; an NF-e company
// gets neither.
struct CasoBotoesTributacao {
    const char* nome;
    int utilizaNfe;
    bool semLinhas;
    bool adiciona, modifica;
};
class BotoesTributacao : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoBotoesTributacao> {};

TEST_P(BotoesTributacao, TheNaturesExitSetsTheTaxButtons) {
    const auto& c = GetParam();
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = " + std::to_string(c.utilizaNfe) + " WHERE CODIGO_EMPRESA = 1");
    if (c.semLinhas) Sql("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_Tributacao));
        // The add button as another action left it: disabled.
        e.B_AdicionaTrib->SetEnabled(false);
        e.CB_Natureza->SetText("1101");
        ui::Dispatch::Run(&e, [&] { e.CB_NaturezaExit(e.CB_Natureza); });
        EXPECT_EQ(e.B_AdicionaTrib->Enabled(), c.adiciona);
        EXPECT_EQ(e.B_ModificaTrib->Enabled(), c.modifica);
        Nota(e).Cancel();
        Sai(e);
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, BotoesTributacao,
                         ::testing::Values(CasoBotoesTributacao{"NoRowsWithoutNfe", 0, true, true, false},
                                           CasoBotoesTributacao{"RowsWithoutNfe", 0, false, false, true},
                                           CasoBotoesTributacao{"NfeCompanyWithoutRows", 1, true, false, false},
                                           CasoBotoesTributacao{"NfeCompanyWithRows", 1, false, false, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The configuration decides which optional header fields the editor shows; the Uruguay
// integration shows its button, and its group on service invoices only.
struct CasoOpcionais {
    const char* nome;
    const char* ajuste;
    int chave;
    ui::RadioButton* TF_NotaEntrada::*tipo;
    bool documento, complemento, empenho, uruguai, grupoInac;
};
class OpcionaisNota : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoOpcionais> {};

TEST_P(OpcionaisNota, TheConfigurationShowsTheOptionalFields) {
    const auto& c = GetParam();
    Ajusta(c.ajuste);
    Abre(
        c.chave,
        [&](TF_NotaEntradaDetalhe& e) {
            EXPECT_EQ(e.E_Documento->Visible(), c.documento);
            EXPECT_EQ(e.E_Complemento->Visible(), c.complemento);
            EXPECT_EQ(e.Label_a->Visible(), c.complemento);
            EXPECT_EQ(e.E_Empenho->Visible(), c.empenho);
            EXPECT_EQ(e.b_objetoCusto->Visible(), c.empenho);
            EXPECT_EQ(e.B_TributacaoUruguai->Visible(), c.uruguai);
            EXPECT_EQ(e.GB_Inac->Visible(), c.grupoInac);
            EXPECT_EQ(static_cast<ui::DBEdit*>(e.FindComponent("E_Placa"))->EditMask(), "LLL 0A00");
            Sai(e);
        },
        c.tipo);
}

#define SEM_OPCIONAIS \
    "UPDATE ORVEX.CONFIG_ORVEX SET DOCUMENTO_NOTA_ENTRADA = 0, VISUALIZA_NUMERO_COMPLEMENTO = 0, UTILIZA_OBJETO_CUSTO_ENTRADA = 0"

INSTANTIATE_TEST_SUITE_P(
    Casos, OpcionaisNota,
    ::testing::Values(
        CasoOpcionais{"DemoShowsTheHeaderFields", "", 4101, &TF_NotaEntrada::RadioButton1, true, true, true, false, false},
        CasoOpcionais{"SwitchesOff", SEM_OPCIONAIS, 4101, &TF_NotaEntrada::RadioButton1, false, false, false, false, false},
        CasoOpcionais{"UruguayServiceInvoice", "UPDATE ORVEX.CONFIG_ORVEX SET INTEGRACAO_INAC = 1", 4101,
                      &TF_NotaEntrada::RadioButton1, true, true, true, true, true},
        CasoOpcionais{"UruguaySettlementInvoice", "UPDATE ORVEX.CONFIG_ORVEX SET INTEGRACAO_INAC = 1", 4102,
                      &TF_NotaEntrada::RadioButton2, true, true, true, true, false}),
    [](const auto& i) { return std::string(i.param.nome); });

// A company of another country has no ICMS/IPI tab; its other taxes list the ICMS rows too.
TEST_F(DetalheNotaEntrada, ACompanyAbroadSeesItsIcmsAmongTheOtherTaxes) {
    Sql("INSERT INTO ORVEX_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (4132, '598', 'Uruguai')");
    Sql("UPDATE ORVEX_FIS.EMPRESA SET ID_PAIS = 4132 WHERE CODIGO_EMPRESA = 1");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        EXPECT_FALSE(e.TS_Tributacao->TabVisible());
        EXPECT_TRUE(e.Q_Outra_Tributacao->Locate("CODIGO_TIPO_IMPOSTO", core::Variant(static_cast<int64_t>(1))));
        Sai(e);
    });
}

TEST_F(DetalheNotaEntrada, ABrazilianCompanyKeepsItsIcmsOnItsOwnTab) {
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        EXPECT_TRUE(e.TS_Tributacao->TabVisible());
        EXPECT_FALSE(e.Q_Outra_Tributacao->Locate("CODIGO_TIPO_IMPOSTO", core::Variant(static_cast<int64_t>(1))));
        EXPECT_TRUE(e.Q_Tributacao->Locate("CODIGO_TIPO_IMPOSTO", core::Variant(static_cast<int64_t>(1))));
        Sai(e);
    });
}

// Under the Uruguay integration, opening the other-taxes tab or closing an invoice without other
// taxes generates them; one that has some keeps them as they are.
struct CasoInac {
    const char* nome;
    bool comOutroImposto;
    bool abreAba;         // the other-taxes tab opened before closing
    double valoresTipo1;  // the computed rows of type 1 afterwards
};
class FechamentoInac : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoInac> {};

TEST_P(FechamentoInac, ClosingGeneratesTheOtherTaxesOnlyWhenThereAreNone) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET INTEGRACAO_INAC = 1");
    // A plant in Uruguay: its other taxes list shows the VAT it is given.
    Sql("INSERT INTO ORVEX_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (4132, '598', 'Uruguai')");
    Sql("UPDATE ORVEX_FIS.EMPRESA SET ID_PAIS = 4132 WHERE CODIGO_EMPRESA = 1");
    Sql("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    if (GetParam().comOutroImposto)
        Sql("INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, IMPOSTO_CALCULADO)"
            " VALUES (4131, 4101, 5, 1, 1000, 0, 15, 0)");
    const std::string calculados = "SELECT COUNT(*) FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101"
                                   " AND CODIGO_TIPO_IMPOSTO = 1";
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        if (GetParam().abreAba) {
            // Opening the other-taxes tab generates them at once, as closing would.
            ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_OutrasTributacoes));
            EXPECT_EQ(Numero(calculados), GetParam().valoresTipo1);
            EXPECT_EQ(e.Q_Outra_Tributacao->Locate("CODIGO_TIPO_IMPOSTO", core::Variant(static_cast<int64_t>(1))),
                      GetParam().valoresTipo1 > 0);
        }
        Sai(e);
    });
    EXPECT_EQ(Numero(calculados), GetParam().valoresTipo1);
}

INSTANTIATE_TEST_SUITE_P(Casos, FechamentoInac,
                         ::testing::Values(CasoInac{"WithoutOtherTaxes", false, false, 1},
                                           CasoInac{"WithOtherTaxes", true, false, 0},
                                           CasoInac{"TabOpenedWithoutOtherTaxes", false, true, 1},
                                           CasoInac{"TabOpenedWithOtherTaxes", true, true, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DetalheNotaEntrada, ANatureOfAnotherStateIsRefusedForASupplierOfTheCompanysState) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.ExpectMessage("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
        e.CB_Natureza->SetText("2101");
        EXPECT_FALSE(e.ValidaNaturezaOperacao());
        e.CB_Natureza->SetText("1101");
        EXPECT_TRUE(e.ValidaNaturezaOperacao());
        Sai(e);
    });
}

TEST_F(DetalheNotaEntrada, ChangingSpeciesOrSeriesRenumbersAndChangingBackRestores) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1, UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        // Series "6" counts every invoice of the species: 2000000 and the denied 2000001.
        Nota(e).FieldByName("SERIE").SetAsString("6");
        Nota(e).FieldByName("ESPECIE").SetAsString("NFE");
        e.E_EspecieExit(e.E_Serie);
        EXPECT_EQ(Nota(e).FieldByName("NOTA_ENTRADA").AsFloat(), 2000002);
        Nota(e).FieldByName("SERIE").SetAsString("1");
        Nota(e).FieldByName("ESPECIE").SetAsString("NF");
        e.E_EspecieExit(e.E_Serie);
        EXPECT_EQ(Nota(e).FieldByName("NOTA_ENTRADA").AsFloat(), 88123);
        Nota(e).Cancel();
        Sai(e);
    });
}

// The legal-person box: checked, the seller's own number is typed; unchecked, the company numbers
// the invoice, in NF-e production only when it is stored.
struct CasoPessoaJuridica {
    const char* nome;
    const char* ajuste;
    double numero;  // NOTA_ENTRADA after unchecking; -1 for none
    const char* especie;
};
class PessoaJuridicaNota : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoPessoaJuridica> {};

TEST_P(PessoaJuridicaNota, TheBoxDecidesWhoNumbersTheInvoice) {
    Ajusta(GetParam().ajuste);
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(ui::Dispatch::Click(*e.CB_PessoaJuridica));
        EXPECT_TRUE(Nota(e).FieldByName("NOTA_ENTRADA").IsNull());
        EXPECT_TRUE(Nota(e).FieldByName("SERIE").IsNull());
        EXPECT_TRUE(e.E_Nota->Enabled());
        ASSERT_TRUE(ui::Dispatch::Click(*e.CB_PessoaJuridica));
        const db::Field& numero = Nota(e).FieldByName("NOTA_ENTRADA");
        EXPECT_EQ(numero.IsNull() ? -1 : numero.AsFloat(), GetParam().numero);
        EXPECT_EQ(Nota(e).FieldByName("ESPECIE").AsString(), GetParam().especie);
        EXPECT_FALSE(e.E_Nota->Enabled());
        Nota(e).Cancel();
        Sai(e);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_MAT.NUMERO_NFE"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PessoaJuridicaNota,
    ::testing::Values(CasoPessoaJuridica{"CompanyNumbering",
                                         "UPDATE ORVEX_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 1",
                                         2000002, "NFE"},
                      CasoPessoaJuridica{"NFeProductionNumbersWhenStored",
                                         "UPDATE ORVEX_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1",
                                         -1, "NFE"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DetalheNotaEntrada, NoDueDateIsMadeWhenTheInvoiceIsCovered) {
    Sql("UPDATE ORVEX_MAT.VENCIMENTOS_NOTA SET VALOR_PAGO = 1000 WHERE SEQUENCIAL_VENCIMENTO = 4101");
    const double antes = Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_IncluiVencimento));
        Sai(e);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR"), antes);
}

TEST_F(DetalheNotaEntrada, OpenAdvancesAreOfferedThenADueDateForTheOpenAmount) {
    Sql("UPDATE ORVEX_MAT.VENCIMENTOS_NOTA SET VALOR_PAGO = 400 WHERE SEQUENCIAL_VENCIMENTO = 4101");
    bool ofereceu = false;
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_NotaEntradaDetalheTituloAdiantamento", [&](ui::Form& f) {
            auto& a = static_cast<TF_NotaEntradaDetalheTituloAdiantamento&>(f);
            db::Query& q = *a.Q_Titulo_Adiantamento;
            ASSERT_TRUE(q.Locate("NUMERO_TITULO", core::Variant(std::string("ADT-4101"))));
            EXPECT_EQ(q.FieldByName("VALOR_ABERTO").AsFloat(), 300);
            ui::Dispatch::Click(*a.SpeedButton1);
            a.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
            ASSERT_TRUE(ui::Dispatch::Click(*a.SpeedButton1));
            // The attached advance now belongs to the invoice's due dates.
            EXPECT_TRUE(e.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(static_cast<int64_t>(4102))));
            ui::Dispatch::CloseWindow(f);
        });
        pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
        pessoa.OnModal("TF_Titulo_Pagar_Detalhe", [&](ui::Form& f) {
            ofereceu = true;
            db::DataSet& t = *static_cast<TF_Titulo_Pagar_Detalhe&>(f).MainTable;
            EXPECT_EQ(t.FieldByName("VALOR").AsFloat(), 600);
            // The third title of the invoice, after its own and the attached advance.
            EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "88123-NE/3");
            EXPECT_EQ(t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), 4101);
            t.Cancel();
            ui::Dispatch::CloseWindow(f);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_IncluiVencimento));
        Sai(e);
    });
    EXPECT_TRUE(ofereceu);
    EXPECT_EQ(Numero("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4102"),
              4101);
}

// The supplier's advances the dialog offers, with what is still open of each: payments made with
// an advance and its reimbursement titles take their part off; advances of the supplier's
// branches come too.
struct CasoAberto {
    const char* nome;
    const char* ajuste;
    std::vector<std::pair<std::string, double>> oferecidos;
};
class AdiantamentoAberto : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoAberto> {};

TEST_P(AdiantamentoAberto, TheDialogOffersWhatIsStillOpenOfTheSuppliersAdvances) {
    Sql("UPDATE ORVEX_MAT.VENCIMENTOS_NOTA SET VALOR_PAGO = 400 WHERE SEQUENCIAL_VENCIMENTO = 4101");
    Ajusta(GetParam().ajuste);
    std::vector<std::pair<std::string, double>> vistos;
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        // The supplier has a contract title of the demo too, which is offered in every case.
        pessoa.OnModal("TF_NotaEntradaDetalheTituloAdiantamento", [&](ui::Form& f) {
            db::Query& q = *static_cast<TF_NotaEntradaDetalheTituloAdiantamento&>(f).Q_Titulo_Adiantamento;
            for (q.First(); !q.Eof(); q.Next())
                if (q.FieldByName("NUMERO_TITULO").AsString().rfind("ADT-", 0) == 0)
                    vistos.emplace_back(q.FieldByName("NUMERO_TITULO").AsString(), q.FieldByName("VALOR_ABERTO").AsFloat());
            ui::Dispatch::CloseWindow(f);
        });
        pessoa.OnModal("TF_Titulo_Pagar_Detalhe", [&](ui::Form& f) {
            static_cast<TF_Titulo_Pagar_Detalhe&>(f).MainTable->Cancel();
            ui::Dispatch::CloseWindow(f);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_IncluiVencimento));
        Sai(e);
    });
    EXPECT_EQ(vistos, GetParam().oferecidos);
}

// A payment of 4101's own title made with the advance.
#define PAGO_COM_ADIANTAMENTO(valor)                                                                               \
    "INSERT INTO ORVEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,"                 \
    " SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, DATA) VALUES (4101, 4101, 4102, " valor ", TO_DATE('03/12/2026', 'DD/MM/YYYY'))"

INSTANTIATE_TEST_SUITE_P(
    Casos, AdiantamentoAberto,
    ::testing::Values(
        CasoAberto{"Open", "", {{"ADT-4101", 300}}},
        CasoAberto{"PartlyCompensated", PAGO_COM_ADIANTAMENTO("120"), {{"ADT-4101", 180}}},
        CasoAberto{"FullyCompensated", PAGO_COM_ADIANTAMENTO("300"), {}},
        CasoAberto{"FullyReimbursed",
                   "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR)"
                   " VALUES (4109, 'RES-4101', 1, 300);"
                   "INSERT INTO ORVEX_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER)"
                   " VALUES (4101, 4109)",
                   {}},
        CasoAberto{"AnAdvanceOfABranch",
                   "INSERT INTO ORVEX_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, CGC_MATRIZ, SITUACAO)"
                   " VALUES (4109, 'Oficina Mecânica Pantanal Filial', 'J', '11.222.333/0002-62', '11.222.333/0001-81', 'A');"
                   "INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                   " CODIGO_FORNECEDOR, NUMERO_TITULO, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_PAGO, ORIGEM)"
                   " VALUES (4109, 1, 1, 4109, 'ADT-4109', 1, TO_DATE('02/12/2026', 'DD/MM/YYYY'), TO_DATE('06/12/2026', 'DD/MM/YYYY'),"
                   " 150, 150, 'A')",
                   {{"ADT-4101", 300}, {"ADT-4109", 150}}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A due date is stored through the payable-title window, whose checks refuse a company the user
// may no longer work for: no title is written with an empty company.
TEST_F(DetalheNotaEntrada, ADueDateOfACompanyTheUserMayNoLongerUseIsRefused) {
    Sql("UPDATE ORVEX_MAT.VENCIMENTOS_NOTA SET VALOR_PAGO = 400 WHERE SEQUENCIAL_VENCIMENTO = 4101");
    const double antes = Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR");
    bool recusado = false;
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        Sql("DELETE FROM ORVEX.USUARIO_EMPRESA WHERE USERNAME = 'FATURISTA' AND CODIGO_EMPRESA = 1");
        pessoa.OnModal("TF_NotaEntradaDetalheTituloAdiantamento", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
        pessoa.OnModal("TF_Titulo_Pagar_Detalhe", [&](ui::Form& f) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(f);
            db::DataSet& t = *d.MainTable;
            t.FieldByName("DATA_VENCIMENTO").SetAsDateTime(core::DateTime::FromDate(2027, 1, 20));
            t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(core::DateTime::FromDate(2027, 1, 20));
            pessoa.ExpectMessage("Empresa não permitida para este usuário! ");
            ui::Dispatch::Click(*d.B_Grava);
            recusado = t.State() == db::DataSetState::Insert;
            t.Cancel();
            ui::Dispatch::CloseWindow(f);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_IncluiVencimento));
        Sai(e);
    });
    EXPECT_TRUE(recusado);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR"), antes);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE CODIGO_EMPRESA IS NULL"), 0);
}

// The chosen advances are attached together: when the second cannot be, the first stays free.
TEST_F(DetalheNotaEntrada, AdvancesThatFailToAttachAllStayFree) {
    Sql("UPDATE ORVEX_MAT.VENCIMENTOS_NOTA SET VALOR_PAGO = 400 WHERE SEQUENCIAL_VENCIMENTO = 4101");
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR,"
        " NUMERO_TITULO, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, VALOR_PAGO, MULTA,"
        " MORA_DIARIA, DESCONTO, ABATIMENTO, DESPESAS, ORIGEM, SITUACAO_APROVACAO, TIPO_DESCONTO, USUARIO_CRIACAO)"
        " SELECT 4190, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, 'ADT-4190', CODIGO_INDICE, DATA_EMISSAO,"
        " DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, 200, 200, MULTA, MORA_DIARIA, DESCONTO, ABATIMENTO, DESPESAS, ORIGEM,"
        " SITUACAO_APROVACAO, TIPO_DESCONTO, USUARIO_CRIACAO FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4102");
    Sql("INSERT INTO ORVEX_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, DATA_CRIACAO, SEQUENCIAL_TITULO_PAGAR,"
        " CODIGO_FORNECEDOR, VALOR_ADIANTAMENTO) VALUES (4190, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 4190, 4101, 200)");
    // Two advances may not share an invoice here, so the second update fails after the first.
    Dono("CREATE UNIQUE INDEX ORVEX_FIN.UX_TESTE_ADIANTAMENTO ON ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_NOTA_ENTRADA, ORIGEM)");
    bool erro = false;
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_NotaEntradaDetalheTituloAdiantamento", [&](ui::Form& f) {
            auto& a = static_cast<TF_NotaEntradaDetalheTituloAdiantamento&>(f);
            db::Query& q = *a.Q_Titulo_Adiantamento;
            for (const char* numero : {"ADT-4101", "ADT-4190"}) {
                ASSERT_TRUE(q.Locate("NUMERO_TITULO", core::Variant(std::string(numero))));
                a.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
            }
            ui::Dispatch::Click(*a.SpeedButton1);
            ui::Dispatch::CloseWindow(f);
        });
        pessoa.OnModal("F_Erro", [&](ui::Form& m) {
            erro = true;
            ui::Dispatch::CloseWindow(m);
        });
        pessoa.OnModal("TF_Titulo_Pagar_Detalhe", [&](ui::Form& f) {
            static_cast<TF_Titulo_Pagar_Detalhe&>(f).MainTable->Cancel();
            ui::Dispatch::CloseWindow(f);
        });
        ui::Dispatch::Click(*e.B_IncluiVencimento);
        Sai(e);
    });
    EXPECT_TRUE(erro);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (4102, 4190)"
                     " AND SEQUENCIAL_NOTA_ENTRADA IS NOT NULL"),
              0);
}

TEST_F(DetalheNotaEntrada, TheRuralPromissoryNoteOfASettlementInvoiceCountsItsHeads) {
    Sql("UPDATE ORVEX_PEC.ITEM_ESPECIE_NOTA SET QUANTIDADE = 4 WHERE SEQUENCIAL_NOTA_ENTRADA = 4102");
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR,"
        " NUMERO_TITULO, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, ORIGEM,"
        " SEQUENCIAL_NOTA_ENTRADA) VALUES (4190, 1, 1, 4102, '2000000', 1, TO_DATE('10/12/2026', 'DD/MM/YYYY'),"
        " TO_DATE('31/01/2027', 'DD/MM/YYYY'), TO_DATE('31/01/2027', 'DD/MM/YYYY'), 1250.5, 'M', 4102)");
    Abre(
        4102,
        [&](TF_NotaEntradaDetalhe& e) {
            // Cancelling the purchase text still prints, with the text preset for cattle.
            pessoa.OnModal("TF_NotaEntradaDetalheCompraReferente", [](ui::Form& f) {
                ASSERT_TRUE(ui::Dispatch::Click(*static_cast<TF_NotaEntradaDetalheCompraReferente&>(f).SpeedButton1));
            });
            pessoa.OnModal("TF_Preview", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
            ASSERT_TRUE(ui::Dispatch::Click(*e.B_NotaPromissoriaRural));
            EXPECT_EQ(e.compra_ref, "Bovinos para Abate");
            const std::vector<std::string> linhas = e.TextosPromissoriaRural();
            const auto tem = [&](const std::string& t) {
                return std::find(linhas.begin(), linhas.end(), t) != linhas.end();
            };
            EXPECT_TRUE(tem("Aos Trinta e Um dia(s) do mes de Janeiro de 2027"));
            EXPECT_TRUE(tem("pelo valor da compra que lhe fizemos de 12 Cabeça(s) de Bovinos para Abate conforme Nota(s) "
                            "Fiscal(is)"));
            EXPECT_TRUE(tem("R$ 1.250,50"));
            EXPECT_TRUE(tem("Fatura Nº (s) 2000000"));
            Sai(e);
        },
        &TF_NotaEntrada::RadioButton2);
}

// The text typed in the dialog, at most 22 characters, is the purchase the note refers to.
TEST_F(DetalheNotaEntrada, TheRuralPromissoryNoteTakesThePurchaseTextTyped) {
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_NotaEntradaDetalheCompraReferente", [](ui::Form& f) {
            auto& d = static_cast<TF_NotaEntradaDetalheCompraReferente&>(f);
            EXPECT_EQ(d.Edit1->Text(), "Lenha");
            d.Edit1->SetText("Manutenção de caminhões boiadeiros");
            ASSERT_TRUE(ui::Dispatch::Click(*d.SpeedButton2));
        });
        pessoa.OnModal("TF_Preview", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_NotaPromissoriaRural));
        EXPECT_EQ(e.compra_ref, "Manutenção de caminhõe");
        Sai(e);
    });
}

TEST_F(DetalheNotaEntrada, TheInvoicesOwnDueDateIsDeletedOnlyWhereThePayableTitleWindowLets) {
    struct {
        const char* especie;  // of title 4101; the clerk may use species 2901 only
        bool excluido;
    } const casos[] = {{"NULL", false}, {"2901", true}};
    for (const auto& c : casos) {
        Sql(std::string("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = ") + c.especie +
            " WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
        Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
            ASSERT_TRUE(e.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(static_cast<int64_t>(4101))));
            if (c.excluido)
                pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
            else
                pessoa.ExpectMessage("Usuário não possui direitos para excluir este vencimento !");
            ASSERT_TRUE(ui::Dispatch::Click(*e.B_ExcluiVencimento));
            EXPECT_EQ(e.Q_Titulo_Pagar->IsEmpty(), c.excluido);
            Sai(e);
        });
        EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4101"),
                  c.excluido ? 0 : 1)
            << c.especie;
    }
}

// Deleted from its invoice, a title still passes the payable-title list's delete checks: an
// approved, vouched or refused title stays.
TEST_F(DetalheNotaEntrada, AnApprovedDueDateIsNotDeletedFromTheInvoice) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = 2901 WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET APROVACAO_PAGAMENTO = 1");
    struct {
        const char* tipo;
        const char* recusa;
    } const casos[] = {{"A", "Atenção! Não é permitido excluir um título já aprovado!"},
                       {"V", "Atenção! Não é permitido excluir um título já vistado!"},
                       {"R", "Atenção! Não é permitido excluir um título reprovado!"}};
    for (const auto& c : casos) {
        Sql("DELETE FROM ORVEX_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
        Sql(std::string("INSERT INTO ORVEX_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, SEQUENCIAL_TITULO_PAGAR, "
                        "TIPO) VALUES (4101, 4101, '") + c.tipo + "')");
        Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
            ASSERT_TRUE(e.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(static_cast<int64_t>(4101))));
            pessoa.ExpectMessage(c.recusa);
            ui::Dispatch::Click(*e.B_ExcluiVencimento);
            pessoa.Verify();
            EXPECT_FALSE(e.Q_Titulo_Pagar->IsEmpty());
            Sai(e);
        });
        EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4101"), 1) << c.tipo;
    }
}

// The title and the due-date row leave the invoice together: a failure after the first
// statement leaves the advance attached.
TEST_F(DetalheNotaEntrada, AnAdvanceThatFailsToLeaveStaysAttached) {
    AdiantamentoNaNota();
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(e.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(static_cast<int64_t>(4102))));
        Dono("DROP TABLE ORVEX_MAT.VENCIMENTOS_NOTA");
        pessoa.OnModal("F_Erro", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
        ui::Dispatch::Click(*e.B_ExcluiVencimento);
        Sai(e);
    });
    EXPECT_EQ(Numero("SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4102"),
              4101);
}

TEST_F(DetalheNotaEntrada, AnAdvanceLeavesTheInvoiceAndStaysPayable) {
    AdiantamentoNaNota();
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(e.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(static_cast<int64_t>(4102))));
        EXPECT_EQ(e.Q_Titulo_Pagar->FieldByName("VALOR_TITULO").AsFloat(), 300);
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_ExcluiVencimento));
        EXPECT_FALSE(e.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(static_cast<int64_t>(4102))));
        Sai(e);
    });
    EXPECT_EQ(Numero("SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4102"),
              0);
    EXPECT_EQ(Numero("SELECT VALOR FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4102"), 300);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_VENCIMENTO = 4102"), 0);
}

// The entry date of an invoice that has due dates is frozen; unlinking the last one frees it.
TEST_F(DetalheNotaEntrada, TheEntryDateIsFrozenWhileTheInvoiceHasDueDates) {
    AdiantamentoNaNota();
    Sql("DELETE FROM ORVEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_VENCIMENTO = 4101");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_EQ(e.Q_Titulo_Pagar->RecordCount(), 1);
        EXPECT_FALSE(e.E_DataEntrada->Enabled());
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_ExcluiVencimento));
        EXPECT_TRUE(e.Q_Titulo_Pagar->IsEmpty());
        EXPECT_TRUE(e.E_DataEntrada->Enabled());
        Sai(e);
    });
}

}  // namespace

namespace detalhe_nota_entrada_test {

struct CasoEmpenho {
    const char* nome;
    int planoUnificado;
    const char* codigo;
    const char* descricao;  // what the field's companion shows afterwards
    const char* recusa;     // empty: accepted
};
class EmpenhoNota : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoEmpenho> {};

TEST_P(EmpenhoNota, ACommitmentMustBeActiveForFinance) {
    const auto& c = GetParam();
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = " + std::to_string(c.planoUnificado));
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        EXPECT_EQ(e.Label_Empenho->Caption(), c.planoUnificado == 1 ? "Conta Contábil" : "Empenho");
        Nota(e).FieldByName("CODIGO_EMPENHO").SetAsString(c.codigo);
        if (*c.recusa) pessoa.ExpectMessage(c.recusa);
        ui::Dispatch::Run(&e, [&] { e.E_EmpenhoExit(e.E_Empenho); });
        EXPECT_EQ(Nota(e).FieldByName("DESCRICAO_EMPENHO").AsString(), c.descricao);
        Nota(e).Cancel();
        Sai(e);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EmpenhoNota,
    ::testing::Values(CasoEmpenho{"Active", 0, "4101", "Manutenção de veículos", ""},
                      CasoEmpenho{"Inactive", 0, "4102", "Obras encerradas", "Empenho Desativado!!"},
                      CasoEmpenho{"NotForFinance", 0, "4103", "Provisões contábeis", "Empenho não ativado para Financeiro!!"},
                      CasoEmpenho{"Unknown", 0, "4199", "", "Empenho Desativado!!"},
                      CasoEmpenho{"WithoutAccountUnderTheUnifiedChart", 1, "4101", "Manutenção de veículos",
                                  "Conta Contábil Desativada!!"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DetalheNotaEntrada, CostObjectCurrencyAndPaymentConditionFillTheirDescriptions) {
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        db::Query& m = Nota(e);
        m.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(200);
        e.E_ObjetoCustoExit(e.E_ObjetoCusto);
        EXPECT_EQ(m.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "Desossa");
        // Zero keeps the description; an inactive object is refused.
        m.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(0);
        e.E_ObjetoCustoExit(e.E_ObjetoCusto);
        EXPECT_EQ(m.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "Desossa");
        m.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(900);
        pessoa.ExpectMessage("Objeto de Custo não esta Ativo!!");
        ui::Dispatch::Run(&e, [&] { e.E_ObjetoCustoExit(e.E_ObjetoCusto); });
        m.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
        e.E_ObjetoCustoExit(e.E_ObjetoCusto);
        EXPECT_TRUE(m.FieldByName("DESCRICAO_OBJETO_CUSTO").IsNull());

        m.FieldByName("CODIGO_INDICE").SetAsFloat(2);
        e.E_MoedaExit(e.E_Moeda);
        EXPECT_EQ(m.FieldByName("DESCRICAO_INDICE").AsString(), "Dólar americano");

        m.FieldByName("CODIGO_CONDICAO_PAGAMENTO").SetAsFloat(3060);
        e.E_CondicaoPagamentoExit(e.E_CondicaoPagamento);
        EXPECT_EQ(m.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat(), 4102);
        EXPECT_EQ(m.FieldByName("DESC_CONDICAO_PAGAMENTO").AsString(), "30/60 dias");
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Grava));
    });
    auto rs = Sql("SELECT CODIGO_INDICE, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO"
                  "  FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsFloat(), 2);
    EXPECT_EQ(rs.rows[0][1].AsFloat(), 4102);
    EXPECT_EQ(rs.rows[0][2].AsFloat(), 3060);
}

TEST_F(DetalheNotaEntrada, TheCommitmentLookupWritesThePickedCode) {
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_PesquisaGlobal5", [&](ui::Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal5&>(f);
            ASSERT_TRUE(p.Query->Locate("Código", core::Variant(static_cast<int64_t>(4101))));
            ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_empenho));
        EXPECT_EQ(Nota(e).FieldByName("CODIGO_EMPENHO").AsString(), "4101");
        EXPECT_EQ(Nota(e).FieldByName("DESCRICAO_EMPENHO").AsString(), "Manutenção de veículos");
        Nota(e).Cancel();
        Sai(e);
    });
}

}  // namespace

namespace detalhe_nota_entrada_test {

// Company 1's ledger accounts under the unified chart: 4101 splits over cost object 200 alone,
// 4111 over 100 and 200, 4121 takes no cost centre; commitment 4103 has no account.
class ContaContabilNota : public DetalheNotaEntrada {
protected:
    void SetUp() override {
        DetalheNotaEntrada::SetUp();
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = 1");
        for (const char* e : {"4111, 'Peças', 1, 1", "4121, 'Serviços de terceiros', 1, 1"})
            Sql(std::string("INSERT INTO ORVEX_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES (") +
                e + ")");
        for (const char* c : {"4101, 1, 4101, 1", "4111, 1, 4111, 1", "4121, 1, 4121, 0"})
            Sql(std::string("INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
                            " POSSUI_CENTRO_CUSTO) VALUES (") +
                c + ")");
        for (const char* x : {"4101, 200", "4111, 100", "4111, 200"})
            Sql(std::string("INSERT INTO ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO)"
                            " VALUES (") +
                x + ")");
    }
};

struct CasoConta {
    const char* nome;
    const char* empenho;
    double objetoAntes;
    double objetoDepois;  // -1: none
    bool digitavel;
};
class ContaDoEmpenho : public ContaContabilNota, public ::testing::WithParamInterface<CasoConta> {};

TEST_P(ContaDoEmpenho, TheCommitmentsAccountDecidesTheCostObject) {
    const auto& c = GetParam();
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        db::Query& m = Nota(e);
        m.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(c.objetoAntes);
        m.FieldByName("CODIGO_EMPENHO").SetAsString(c.empenho);
        e.E_EmpenhoExit(e.E_Empenho);
        if (c.objetoDepois < 0)
            EXPECT_TRUE(m.FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
        else
            EXPECT_EQ(m.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat(), c.objetoDepois);
        EXPECT_EQ(e.b_objetoCusto->Enabled(), c.digitavel);
        EXPECT_EQ(e.E_ObjetoCusto->ReadOnly(), !c.digitavel);
        m.Cancel();
        Sai(e);
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, ContaDoEmpenho,
                         ::testing::Values(CasoConta{"OneCostObjectIsTaken", "4101", 100, 200, false},
                                           CasoConta{"SeveralAreChosenFrom", "4111", 100, 100, true},
                                           CasoConta{"NoCostCentreClearsIt", "4121", 100, -1, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoGravaConta {
    const char* nome;
    const char* empenho;
    double objeto;
    const char* recusa;  // empty: stored
};
class GravaConta : public ContaContabilNota, public ::testing::WithParamInterface<CasoGravaConta> {};

TEST_P(GravaConta, AnInvoiceIsStoredOnlyWithAnAccountOfTheCompanyAndItsCostObject) {
    const auto& c = GetParam();
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET CODIGO_EMPENHO = '" + std::string(c.empenho) +
        "', CODIGO_OBJETO_CUSTO = " + std::to_string(c.objeto) + " WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    const bool grava = !*c.recusa;
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        Nota(e).FieldByName("OBSERVACOES").SetAsString("conferida");
        if (!grava) pessoa.ExpectMessage(c.recusa);
        ui::Dispatch::Click(*e.B_Grava);
        if (!grava) {
            Nota(e).Cancel();
            Sai(e);
        }
    });
    EXPECT_EQ(Valor("SELECT OBSERVACOES FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString() ==
                  "conferida",
              grava);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GravaConta,
    ::testing::Values(CasoGravaConta{"LinkedCostObject", "4111", 200, ""},
                      CasoGravaConta{"CostObjectOutsideTheAccount", "4111", 300,
                                     "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
                      CasoGravaConta{"CommitmentWithoutAccount", "4103", 0,
                                     "Conta Contábil inválida, não pertencente á empresa ! É necessário configurá-la no "
                                     "cadastro de Plano de Contas! "}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace

namespace detalhe_nota_entrada_test {

struct CasoPromissoria {
    const char* nome;
    bool escolhe;  // a signer is picked in the lookup
};
class NotaPromissoria : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoPromissoria> {};

TEST_P(NotaPromissoria, ThePlainNoteIsSignedByTheEntityPicked) {
    const bool escolhe = GetParam().escolhe;
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(e.B_NotaPromissoria->Enabled());
        pessoa.OnModal("TF_PesquisaGlobal5", [&](ui::Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal5&>(f);
            ASSERT_TRUE(p.Query->Locate("Entidade", core::Variant(std::string("4107"))));
            ASSERT_EQ(p.Query->RecordCount(), 1) << "only entities of type 7 sign";
            ui::Dispatch::Click(escolhe ? *p.B_OK : *p.B_Cancela);
        });
        // Without a signer no preview may open: an unexpected window fails the test.
        if (escolhe) pessoa.OnModal("TF_Preview", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_NotaPromissoria));
        const std::vector<std::string> linhas = e.TextosPromissoria(core::Variant(std::string("4107")));
        const auto tem = [&](const std::string& t) { return std::find(linhas.begin(), linhas.end(), t) != linhas.end(); };
        EXPECT_TRUE(tem("Aos Oito dia(s) do mes de Janeiro de 2027"));
        EXPECT_TRUE(tem("pagarei por esta única via de NOTA PROMISSÓRIA a Oficina Mecânica Pantanal Ltda"));
        EXPECT_TRUE(tem("R$ 1.000,00"));
        EXPECT_TRUE(tem("Emitente Marcos Vinícius Prado"));
        EXPECT_TRUE(tem("Endereço Rua 14 de Julho 1530"));
        Sai(e);
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, NotaPromissoria,
                         ::testing::Values(CasoPromissoria{"SignerPicked", true}, CasoPromissoria{"LookupCancelled", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace

namespace detalhe_nota_entrada_test {

struct CasoNatureza {
    const char* nome;
    const char* ufFornecedor;
    const char* tipoOferecido;
    int escolhida;
};
class PesquisaNatureza : public DetalheNotaEntrada, public ::testing::WithParamInterface<CasoNatureza> {};

TEST_P(PesquisaNatureza, TheNatureLookupOffersThoseOfTheSuppliersState) {
    const auto& c = GetParam();
    Sql(std::string("UPDATE ORVEX_VEN.ENTIDADE SET UF = '") + c.ufFornecedor + "', CEP = NULL WHERE ID_ENTIDADE = 4101");
    // The invoice's own ICMS row already has a nature of the supplier's state.
    Sql("UPDATE ORVEX_MAT.TRIBUTACAO_ENTRADA SET CODIGO_NATUREZA_OPERACAO = " + std::to_string(c.escolhida) +
        " WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_PesquisaGlobal5", [&](ui::Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal5&>(f);
            db::Query& q = *p.Query;
            ASSERT_FALSE(q.IsEmpty());
            for (q.First(); !q.Eof(); q.Next())
                EXPECT_EQ(Valor("SELECT TIPO_NATUREZA || OPERACAO FROM ORVEX_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = " +
                                q.FieldByName("Código Natureza").AsString())
                              .AsString(),
                          std::string(c.tipoOferecido) + "E");
            ASSERT_TRUE(q.Locate("Código Natureza", core::Variant(static_cast<int64_t>(c.escolhida))));
            ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
        });
        ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_Tributacao));
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_natureza));
        EXPECT_EQ(e.CB_Natureza->Text(), std::to_string(c.escolhida));
        EXPECT_EQ(e.L_Natureza->Caption(),
                  Valor("SELECT NOME FROM ORVEX_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = " +
                        std::to_string(c.escolhida))
                      .AsString());
        Sai(e);
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, PesquisaNatureza,
                         ::testing::Values(CasoNatureza{"SameState", "MS", "DE", 1101},
                                           CasoNatureza{"OtherState", "SP", "FE", 2101}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
