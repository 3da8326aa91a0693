// The order's fiscal settlements as its detail window shows them, with a payment line added
// from the order's own window; and the producer-invoice list of a settlement seen from its
// incoming invoice.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/Acerto.h"
#include "purchase/billing/NotaEntradaAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

class AcertoDaOrdem : public AmbienteAcerto {
protected:
    void SetUp() override {
        AmbienteAcerto::SetUp();
        NovoAcerto(2450, 2401, 2201);
        Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_LIQUIDO = 1000 WHERE ID_ACERTO = 2450");
        NovoAcerto(2451, 2401, 2201);
        Sql("UPDATE ORVEX_PEC.ACERTO SET SITUACAO_ACERTO = 'R' WHERE ID_ACERTO = 2451");
        F_Acerto = ui::Create<TF_Acerto>(&ModuleApplication());
        F_Acerto->FIdOrdemCompraGado = 2401;
        F_Acerto->Show();
    }
    void TearDown() override {
        if (F_Acerto) F_Acerto->Free();
        F_Acerto = nullptr;
        AmbienteAcerto::TearDown();
    }
};

TEST_F(AcertoDaOrdem, ListsTheFiscalSettlementsAndAddsALineWithTheTermCommitment) {
    ASSERT_EQ(F_Acerto->MainTable->RecordCount(), 1);
    EXPECT_EQ(F_Acerto->MainTable->FieldByName("ID_ACERTO").AsFloat(), 2450);
    pessoa.OnModal("F_AcertoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_AcertoDetalhe&>(f);
        pessoa.OnModal("F_AcertoDetalheItem", [&](ui::Form& i) {
            auto& l = dynamic_cast<TF_AcertoDetalheItem&>(i);
            ui::Dispatch::Type(*l.DBEdit1, "2402");
            ui::Dispatch::Focus(*l.DBEdit3);
            ui::Dispatch::Type(*l.DBEdit3, "33,333");
            ui::Dispatch::Focus(*l.DBEdit4);
            ui::Dispatch::Click(*l.B_Grava);
        });
        ui::Dispatch::Click(*d.SpeedButton1);
        ui::Dispatch::Click(*d.B_Sair);
    });
    ui::Dispatch::Click(*F_Acerto->B_Altera);
    pessoa.Verify();
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = 2450 AND SITUACAO_PAGAMENTO = 'C' "
                    "AND VALOR = 333.33 AND CODIGO_EMPENHO = 2402 AND CODIGO_FORMA_PAGAMENTO = 2402 "
                    "AND DATA = TRUNC(SYSDATE) + 30"),
              1);
}

TEST(NotasProdutorDoAcerto, PicksJoinWithACommaAndABlank) {
    const struct {
        const char* lista;
        const char* numero;
        const char* resultado;
    } casos[] = {{"", "101", "101"}, {"101", "205", "101, 205"}, {"  ", "7", "7"}};
    for (const auto& c : casos) EXPECT_EQ(AcrescentaNotaProdutor(c.lista, c.numero), c.resultado) << c.lista;
}

}  // namespace
