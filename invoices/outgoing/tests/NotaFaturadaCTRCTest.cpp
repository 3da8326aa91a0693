// The billed invoices' CTRC button on romaneio 7730: shown for a site that exports freight,
// "Gerar CTRC" while an active invoice has no bill, opening the freight generation, or the
// options dialog once every invoice has one.
#include <gtest/gtest.h>

#include <string>

#include "invoices/outgoing/NotaFaturadaCTRC.h"
#include "invoices/outgoing/tests/AmbienteListaNotaFaturada.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "transport/Fretes_CTRC.h"

namespace nota_faturada_ctrc_test {

class NotasFaturadasCTRC : public AmbienteListaNotaFaturada {
protected:
    void SetUp() override {
        AmbienteListaNotaFaturada::SetUp();
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET EXPORTACAO_FRETE = 1");
    }
    // Closes the freight window it opens, counting it.
    void FechaGeracao() {
        pessoa.OnModal("TF_GerarFrete", [this](ui::Form& f) {
            ++geracoes;
            ui::Dispatch::CloseWindow(f);
        });
    }
    int geracoes = 0;
};

TEST_F(NotasFaturadasCTRC, GerarCTRCAbreAGeracaoDasNotasMarcadas) {
    faturadas::TF_Nota_Faturada& l = Lista(7730);
    ASSERT_TRUE(l.b_Exportacao_Frete->Visible());
    EXPECT_EQ(l.b_Exportacao_Frete->Width(), 75);
    EXPECT_EQ(l.b_Exportacao_Frete->Caption(), "Gerar CTRC");
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    ui::Dispatch::Click(*l.b_Exportacao_Frete);
    pessoa.Verify();
    EXPECT_EQ(geracoes, 0);
    Marca({7731, 7732});
    FechaGeracao();
    EXPECT_TRUE(ui::Dispatch::Click(*l.b_Exportacao_Frete));
    pessoa.Verify();
    EXPECT_EQ(geracoes, 1);
}

// Once every active invoice is carried by a bill (the second invoice of a customer too) the
// caption is "CTRC" and the options offer editing or generating again.
TEST_F(NotasFaturadasCTRC, ComTodasAsNotasEmFretesOfereceAsOpcoes) {
    Sql("INSERT INTO ORVEX_PEC.FRETE_CTRC (ID_FRETE_CTRC, NUMERO_CTRC, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA, SITUACAO)"
        " VALUES (7761, 9001, 1, 7730, 'P')");
    Sql("INSERT INTO ORVEX_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA) VALUES (7761, 7761, 7731)");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 7732");
    faturadas::TF_Nota_Faturada& l = Lista(7730);
    EXPECT_EQ(l.b_Exportacao_Frete->Caption(), "CTRC");
    // a cancelled invoice under the cursor disables the button
    NaNota(7732);
    EXPECT_FALSE(l.b_Exportacao_Frete->Enabled());
    NaNota(7730);
    EXPECT_TRUE(l.b_Exportacao_Frete->Enabled());
    Marca({7730});
    pessoa.OnModal("TF_Nota_Faturada_CTRC", [](ui::Form& f) {
        auto& o = dynamic_cast<TF_Nota_Faturada_CTRC&>(f);
        EXPECT_EQ(o.Caption(), "Opções");
        EXPECT_EQ(o.cxRadioGroup1->ItemIndex(), 0);
        o.cxRadioGroup1->SetItemIndex(1);
        EXPECT_TRUE(ui::Dispatch::Click(*o.SpeedButton2));
    });
    FechaGeracao();
    EXPECT_TRUE(ui::Dispatch::Click(*l.b_Exportacao_Frete));
    pessoa.Verify();
    EXPECT_EQ(geracoes, 1);
}


// "Editar CTRC" opens the bill list on the romaneio's bills alone, whatever their state.
TEST_F(NotasFaturadasCTRC, EditarCTRCAbreOsFretesDoRomaneio) {
    Sql("INSERT INTO ORVEX_PEC.FRETE_CTRC (ID_FRETE_CTRC, NUMERO_CTRC, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA, SITUACAO,"
        " DATA_EMISSAO, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA,"
        " ID_CIDADE_ENTREGA) SELECT 7761 + ROWNUM, 9000 + ROWNUM, 1, SEQUENCIAL_NOTA_SAIDA, DECODE(ROWNUM, 1, 'I', 'P'),"
        " TRUNC(SYSDATE) - ROWNUM, 7730, 7731, 7730, 7730, 7731 FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 7730");
    faturadas::TF_Nota_Faturada& l = Lista(7730);
    ASSERT_EQ(l.b_Exportacao_Frete->Caption(), "CTRC");
    Marca({7730});
    int fretes = -1;
    pessoa.OnModal("TF_Nota_Faturada_CTRC", [](ui::Form& f) {
        EXPECT_TRUE(ui::Dispatch::Click(*dynamic_cast<TF_Nota_Faturada_CTRC&>(f).SpeedButton2));
    });
    pessoa.OnModal("TF_Fretes_CTRC", [&](ui::Form& f) {
        fretes = dynamic_cast<TF_Fretes_CTRC&>(f).Q_Fretes->RecordCount();
        ui::Dispatch::CloseWindow(f);
    });
    EXPECT_TRUE(ui::Dispatch::Click(*l.b_Exportacao_Frete));
    pessoa.Verify();
    EXPECT_EQ(fretes, 3);
}

}  // namespace nota_faturada_ctrc_test
