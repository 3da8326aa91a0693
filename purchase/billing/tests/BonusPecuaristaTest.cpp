// The seller bonus: justifications required where they must be, the lot grid's short text,
// and the list and editor storing a bonus with its lot rows.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/Bonus.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

using namespace faturamento;

TEST(BonusPecuarista, JustificationRules) {
    struct Caso {
        const char* nome;
        bool novo;
        const char* texto;
        bool recusa;
    };
    const Caso casos[] = {{"bônus vazio", false, "", true},     {"só brancos", false, "   ", true},
                          {"lote novo sem texto", true, "", false}, {"lote existente sem texto", false, "", true},
                          {"lote existente com texto", false, "ok", false}};
    for (const Caso& k : casos) {
        const auto r = RecusaLoteBonus(k.novo, k.texto);
        EXPECT_EQ(k.recusa, r.has_value()) << k.nome;
        if (r) {
            EXPECT_EQ("É necessário informar a justificativa! ", *r) << k.nome;
        }
    }
}

TEST(BonusPecuarista, LotGridShowsTheFirstHundredCharacters) {
    std::string longo;
    for (int i = 0; i < 300; ++i) longo += (i % 2 ? "é" : "a");
    const std::string curto = JustificativaCurta(longo);
    std::string esperado;
    for (int i = 0; i < 100; ++i) esperado += (i % 2 ? "é" : "a");
    EXPECT_EQ(esperado, curto);
    EXPECT_EQ("curta", JustificativaCurta("curta"));
}

class BonusJanela : public AmbienteListaFaturamento {};

TEST_F(BonusJanela, ListsTheOrdersBonusesAndStoresALotRowAtOnce) {
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2530.0)));
    ui::Owned<TF_Bonus> bonus(ui::Create<TF_Bonus>(&ModuleApplication()));
    bonus->Show();
    ASSERT_FALSE(bonus->MainTable->IsEmpty());
    EXPECT_DOUBLE_EQ(2530, bonus->MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat());

    // a new lot row needs no justification and is stored as soon as it is posted
    bonus->MainTable->Edit();
    F_BonusDetalhe->MainTable = bonus->MainTable;
    F_BonusDetalhe->Q_BonusLote->Close();
    F_BonusDetalhe->Q_BonusLote->ParamByName("ID_BONUS_PECUARISTA").SetAsFloat(2530);
    F_BonusDetalhe->Q_BonusLote->Open();
    F_BonusDetalhe->Q_BonusLote->Append();
    F_BonusDetalhe->Q_BonusLote->FieldByName("ID_LOTE_ABATE").SetAsFloat(2531);
    F_BonusDetalhe->Q_BonusLote->FieldByName("BONUS_PESO").SetAsFloat(2);
    F_BonusDetalhe->Q_BonusLote->Post();
    EXPECT_DOUBLE_EQ(2, Valor("SELECT BONUS_PESO FROM ORVEX_PEC.BONUS_PECUARISTA_LOTE WHERE ID_LOTE_ABATE = 2531").AsFloat());
    // editing it later asks for one
    F_BonusDetalhe->Q_BonusLote->Edit();
    F_BonusDetalhe->Q_BonusLote->FieldByName("BONUS_PESO").SetAsFloat(3);
    pessoa.ExpectMessage("É necessário informar a justificativa! ");
    EXPECT_ANY_THROW(F_BonusDetalhe->Q_BonusLote->Post());
    F_BonusDetalhe->Q_BonusLote->Cancel();
    EXPECT_DOUBLE_EQ(2, Valor("SELECT BONUS_PESO FROM ORVEX_PEC.BONUS_PECUARISTA_LOTE WHERE ID_LOTE_ABATE = 2531").AsFloat());
    bonus->MainTable->Cancel();
    pessoa.Verify();
}

}  // namespace
