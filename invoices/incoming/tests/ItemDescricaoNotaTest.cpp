// The free-text item dialog of an incoming invoice, opened from the editor as a clerk opens it:
// its code lookups (button or F3) and what leaving each code field fills in or refuses.
#include <string>

#include "framework/PesquisaGlobal.h"
#include "invoices/incoming/NotaEntradaDetalheItem.h"
#include "invoices/incoming/tests/AmbienteDetalhe.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"

namespace {

using Item = TF_NotaEntradaDetalheItem;

class ItemDescricaoNota : public DetalheNotaEntrada {
protected:
    // Adds an item to the service invoice 4101 and runs the actions in its dialog, which then
    // gives the row up.
    void NoItem(const std::function<void(Item&, db::DataSet&)>& acoes) {
        bool abriu = false;
        Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
            pessoa.OnModal("TF_NotaEntradaDetalheItem", [&](ui::Form& f) {
                abriu = true;
                auto& item = static_cast<Item&>(f);
                acoes(item, *item.MainTable);
                item.MainTable->Cancel();
                ui::Dispatch::Click(*item.B_Sair);
            });
            ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_Itens));
            ASSERT_TRUE(ui::Dispatch::Click(*e.B_AdicionaItem));
            Sai(e);
        });
        EXPECT_TRUE(abriu);
    }
};

struct CasoPesquisa {
    const char* nome;
    ui::SpeedButton* Item::*botao;
    ui::DBEdit* Item::*campo;
    int pagina;  // 0 the item panel, 1 ICMS, 2 IPI, 3 PIS/COFINS
    bool porF3;
    const char* escolha;   // the code picked in the lookup
    const char* guardado;  // the code as the row then shows it
    const char* ausente;   // a code the lookup must not offer (empty: none)
    const char* coluna;    // the code column
    const char* outra;     // a second column the picked code goes to (empty: none)
    const char* descricao; // the description column and its expected text
    const char* texto;
    const char* zerada;    // a rate the situation zeroes and closes (empty: none)
    ui::DBEdit* Item::*taxa;
};

class PesquisaItem : public ItemDescricaoNota, public ::testing::WithParamInterface<CasoPesquisa> {};

TEST_P(PesquisaItem, APickedCodeIsStoredAndDescribed) {
    const auto& c = GetParam();
    NoItem([&](Item& item, db::DataSet& d) {
        if (c.pagina > 0) {
            ASSERT_TRUE(item.PageControl1->SelectTab(item.PageControl1->Pages(c.pagina - 1)));
        }
        if (*c.zerada) d.FieldByName(c.zerada).SetAsFloat(12);
        bool ofereceu = false;
        pessoa.OnModal("TF_PesquisaGlobal2", [&](ui::Form& f) {
            ofereceu = true;
            auto& p = static_cast<TF_PesquisaGlobal2&>(f);
            db::Query& q = *p.Query;
            if (*c.ausente) {
                for (q.First(); !q.Eof(); q.Next()) EXPECT_NE(q.Fields(0).AsString(), c.ausente);
            }
            ASSERT_TRUE(q.Locate(q.Fields(0).FieldName(), core::Variant(std::string(c.escolha))));
            ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
        });
        ui::DBEdit* campo = item.*c.campo;
        if (c.porF3) {
            campo->SetFocus();
            ui::Dispatch::Key(item, ui::VK_F3);
        } else {
            ASSERT_TRUE(ui::Dispatch::Click(*(item.*c.botao)));
        }
        ASSERT_TRUE(ofereceu);
        EXPECT_EQ(d.FieldByName(c.coluna).AsString(), c.guardado);
        if (*c.outra) {
            EXPECT_EQ(d.FieldByName(c.outra).AsString(), c.guardado);
        }
        EXPECT_EQ(d.FieldByName(c.descricao).AsString(), c.texto);
        if (*c.zerada) {
            EXPECT_EQ(d.FieldByName(c.zerada).AsFloat(), 0);
            EXPECT_FALSE((item.*c.taxa)->Enabled());
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PesquisaItem,
    ::testing::Values(
        CasoPesquisa{"UnitByButton", &Item::b_unidade, &Item::E_Unidade, 0, false, "CB", "CB", "", "CODIGO_UNIDADE_MEDIDA", "",
                     "DESCRICAO_UNIDADE_MEDIDA", "Cabeça", "", nullptr},
        CasoPesquisa{"UnitByF3", &Item::b_unidade, &Item::E_Unidade, 0, true, "KG", "KG", "", "CODIGO_UNIDADE_MEDIDA", "",
                     "DESCRICAO_UNIDADE_MEDIDA", "Quilograma", "", nullptr},
        CasoPesquisa{"ClassificationByButton", &Item::b_classificacao, &Item::E_Classificacao, 0, false, "4102", "4102", "",
                     "CODIGO_CLASSIFICACAO_FISCAL", "", "DESCRICAO_CLASSIFICACAO_FISCAL", "Partes de veículos", "", nullptr},
        CasoPesquisa{"IcmsSituationByF3", &Item::b_situacaoIcms, &Item::E_SituacaoIcms, 1,
                     true, "040", "40", "", "CODIGO_SITUACAO_TRIBUTARIA", "", "DESCRICAO_SITUACAO_TRIBUTARIA", "Isenta",
                     "ALIQUOTA_ICMS", &Item::E_AliquotaIcms},
        CasoPesquisa{"IpiSituationByButton", &Item::b_situacaoIpi, &Item::E_SituacaoIpi, 2,
                     false, "3", "3", "", "SITUACAO_TRIBUTARIA_IPI", "", "DESCRICAO_SITUACAO_IPI", "Entrada não tributada",
                     "ALIQUOTA_IPI", &Item::E_AliquotaIpi},
        CasoPesquisa{"CreditBaseByButton", &Item::b_baseCredito, &Item::E_BaseCredito, 3,
                     false, "3", "3", "", "CODIGO_BASE_CREDITO_PISCOFINS", "", "DESCRICAO_BASE_CREDITO",
                     "Aquisição de serviços utilizados como insumo", "", nullptr},
        CasoPesquisa{"CreditTypeByF3", &Item::b_tipoCredito, &Item::E_TipoCredito, 3, true,
                     "1", "1", "", "CODIGO_TIPO_CREDITO_PISCOFINS", "", "DESCRICAO_TIPO_CREDITO", "Alíquota básica", "", nullptr},
        CasoPesquisa{"PisSituationOfEntriesGoesToBothTaxes", &Item::b_situacaoPis,
                     &Item::E_SituacaoPis, 3, false, "70", "70", "1", "SITUACAO_TRIBUTARIA_PIS",
                     "SITUACAO_TRIBUTARIA_COFINS", "DESCRICAO_SITUACAO_PIS_COFINS", "Operação de aquisição sem direito a crédito", "ALIQUOTA_PERCENTUAL_PIS", &Item::E_AliquotaPis}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace

namespace {

TEST_F(ItemDescricaoNota, ACancelledLookupChangesNothing) {
    NoItem([&](Item& item, db::DataSet& d) {
        d.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("KG");
        d.FieldByName("DESCRICAO_UNIDADE_MEDIDA").SetAsString("Quilograma");
        pessoa.OnModal("TF_PesquisaGlobal2", [&](ui::Form& f) {
            ASSERT_TRUE(ui::Dispatch::Click(*static_cast<TF_PesquisaGlobal2&>(f).B_Cancela));
        });
        ASSERT_TRUE(ui::Dispatch::Click(*item.b_unidade));
        EXPECT_EQ(d.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), "KG");
        EXPECT_EQ(d.FieldByName("DESCRICAO_UNIDADE_MEDIDA").AsString(), "Quilograma");
    });
}

// A code typed and the field left.
struct CasoSaida {
    const char* nome;
    const char* coluna;
    const char* valor;  // empty: the field cleared
    void (Item::*saida)(ui::Component*);
    const char* descricao;
    const char* antes;     // the description before leaving
    const char* esperado;  // the description after; nullptr: Null
};
class SaidaItem : public ItemDescricaoNota, public ::testing::WithParamInterface<CasoSaida> {};

TEST_P(SaidaItem, LeavingACodeFieldDescribesIt) {
    const auto& c = GetParam();
    NoItem([&](Item& item, db::DataSet& d) {
        if (*c.valor)
            d.FieldByName(c.coluna).SetAsString(c.valor);
        else
            d.FieldByName(c.coluna).Clear();
        d.FieldByName(c.descricao).SetAsString(c.antes);
        (item.*c.saida)(nullptr);
        if (c.esperado)
            EXPECT_EQ(d.FieldByName(c.descricao).AsString(), c.esperado);
        else
            EXPECT_TRUE(d.FieldByName(c.descricao).IsNull());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaidaItem,
    ::testing::Values(
        CasoSaida{"KnownUnit", "CODIGO_UNIDADE_MEDIDA", "@", &Item::E_UnidadeExit, "DESCRICAO_UNIDADE_MEDIDA", "x",
                  "Arroba"},
        CasoSaida{"UnknownUnitLeavesNoDescription", "CODIGO_UNIDADE_MEDIDA", "ZZ", &Item::E_UnidadeExit,
                  "DESCRICAO_UNIDADE_MEDIDA", "x", nullptr},
        CasoSaida{"EmptyUnitKeepsTheDescription", "CODIGO_UNIDADE_MEDIDA", "", &Item::E_UnidadeExit,
                  "DESCRICAO_UNIDADE_MEDIDA", "Caixa", "Caixa"},
        CasoSaida{"EmptyClassificationEmptiesItsDescription", "CODIGO_CLASSIFICACAO_FISCAL", "", &Item::E_ClassificacaoExit,
                  "DESCRICAO_CLASSIFICACAO_FISCAL", "Bovinos vivos", ""},
        CasoSaida{"KnownClassification", "CODIGO_CLASSIFICACAO_FISCAL", "4101", &Item::E_ClassificacaoExit,
                  "DESCRICAO_CLASSIFICACAO_FISCAL", "", "Bovinos vivos"},
        CasoSaida{"CreditBase", "CODIGO_BASE_CREDITO_PISCOFINS", "1", &Item::E_BaseCreditoExit, "DESCRICAO_BASE_CREDITO",
                  "", "Aquisição de bens para revenda"},
        CasoSaida{"EmptyCreditTypeKeepsTheDescription", "CODIGO_TIPO_CREDITO_PISCOFINS", "", &Item::E_TipoCreditoExit,
                  "DESCRICAO_TIPO_CREDITO", "Alíquota básica", "Alíquota básica"},
        CasoSaida{"CreditType", "CODIGO_TIPO_CREDITO_PISCOFINS", "6", &Item::E_TipoCreditoExit, "DESCRICAO_TIPO_CREDITO",
                  "", "Presumido da agroindústria"},
        CasoSaida{"PisSituationOfExitsIsNotDescribed", "SITUACAO_TRIBUTARIA_PIS", "1", &Item::E_SituacaoPisExit,
                  "DESCRICAO_SITUACAO_PIS_COFINS", "x", nullptr},
        CasoSaida{"UnknownIcmsSituationLeavesNoDescription", "CODIGO_SITUACAO_TRIBUTARIA", "77", &Item::E_SituacaoIcmsExit,
                  "DESCRICAO_SITUACAO_TRIBUTARIA", "x", nullptr}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ItemDescricaoNota, TypingThePisSituationLeavesTheCofinsOne) {
    NoItem([&](Item& item, db::DataSet& d) {
        d.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsFloat(50);
        d.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetAsFloat(0);
        item.E_SituacaoPisExit(item.E_SituacaoPis);
        EXPECT_EQ(d.FieldByName("DESCRICAO_SITUACAO_PIS_COFINS").AsString(), "Operação com direito a crédito");
        EXPECT_EQ(d.FieldByName("SITUACAO_TRIBUTARIA_COFINS").AsFloat(), 0);
        EXPECT_TRUE(item.E_AliquotaPis->Enabled());
    });
}

TEST_F(ItemDescricaoNota, AnUnknownIpiSituationIsRefusedAndKeepsItsCode) {
    NoItem([&](Item& item, db::DataSet& d) {
        ASSERT_TRUE(item.PageControl1->SelectTab(item.PageControl1->Pages(1)));
        d.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsFloat(88);
        pessoa.ExpectMessage("Situação Tributária do IPI inválida!");
        ui::Dispatch::Run(&item, [&] { item.SituacaoIpiExit(item.E_SituacaoIpi); });
        EXPECT_EQ(d.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsFloat(), 88);
        EXPECT_TRUE(d.FieldByName("DESCRICAO_SITUACAO_IPI").IsNull());
    });
}

}  // namespace
