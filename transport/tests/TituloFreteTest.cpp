// "Informações para o Título" on the list's bill 101: which groups show and at what height, the
// codes the cargo nature fixes, the budget account's warnings, the due dates and what OK hands
// back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "framework/ORVEX.h"
#include "transport/EditorFreteCTRC.h"
#include "transport/FretesCTRCTitulo.h"
#include "transport/tests/AmbienteFretes.h"

namespace titulo_frete_test {

class TituloFrete : public AmbienteFretes {
protected:
    // Bill 101 (id 7700) with cargo nature `natureza`; the dialog's answer.
    bool Abre(double natureza, bool coligada, bool terceiros, const std::function<void(TF_Fretes_CTRC_Titulo&)>& acoes,
              bool* inclui = nullptr) {
        Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET ID_NATUREZA_CARGA = " + std::to_string(static_cast<int>(natureza)) +
            " WHERE ID_FRETE_CTRC = 7700");
        TF_Fretes_CTRC& l = Lista();
        l.FiltrarTipo();
        EXPECT_TRUE(Fretes().Locate("ID_FRETE_CTRC", core::Variant(static_cast<int64_t>(7700))));
        pessoa.OnModal("TF_Fretes_CTRC_Titulo", [&](ui::Form& f) {
            auto& t = dynamic_cast<TF_Fretes_CTRC_Titulo&>(f);
            acoes(t);
            if (t.Visible()) ui::Dispatch::Click(*t.B_Cancela);
        });
        bool incluiPagar = false;
        const bool ok = AbreTituloFreteCTRC(l, &l, coligada, terceiros, incluiPagar);
        if (inclui) *inclui = incluiPagar;
        return ok;
    }
    void G(int valor) { Sql("UPDATE ORVEX.CONFIG_ORVEX SET GERAR_TITULO_FRETE_CTRC = " + std::to_string(valor)); }
};

TEST_F(TituloFrete, GruposEAlturaPorGATENatureza) {
    struct Caso {
        const char* nome;
        int g;
        bool a, t;
        double natureza;  // 7730 includes the payable, 7731 not
        bool pagar, receber;
        int altura;
        const char* titulo;
    };
    const Caso casos[] = {
        {"G, natureza com pagar", 1, false, false, 7730, true, true, 399, "Título a Pagar"},
        {"G, natureza sem pagar", 1, false, false, 7731, false, true, 242, "Título a Pagar"},
        {"A sem G", 0, true, false, 7730, true, false, 242, "Nota de Entrada"},
        {"T", 0, false, true, 7730, false, true, 239, "Título a Pagar"},
    };
    for (const Caso& c : casos) {
        G(c.g);
        bool inclui = false;
        Abre(
            c.natureza, c.a, c.t,
            [&](TF_Fretes_CTRC_Titulo& t) {
                EXPECT_EQ(t.gbPagar->Visible(), c.pagar) << c.nome;
                EXPECT_EQ(t.gbReceber->Visible(), c.receber) << c.nome;
                EXPECT_EQ(t.Height(), c.altura) << c.nome;
                EXPECT_EQ(t.gbPagar->Caption(), c.titulo) << c.nome;
                // the payable due date only with G
                if (c.pagar) {
                    EXPECT_EQ(t.deVencimentoPagar->Visible(), c.g == 1) << c.nome;
                }
            },
            &inclui);
        EXPECT_EQ(inclui, c.natureza == 7730) << c.nome;
        pessoa.Verify();
    }
}

// The nature's codes are written and locked; the others stay open with the parameters'.
TEST_F(TituloFrete, NaturezaFixaETravaSeusCodigos) {
    Sql("UPDATE ORVEX_PEC.NATUREZA_CARGA SET OBJETO_CUSTO_PAGAR = 200, CODIGO_EMPENHO_RECEBER = 4101"
        " WHERE ID_NATUREZA_CARGA = 7730");
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET OBJETO_CUSTO_RECEBER_FRETE = 300, EMPENHO_RECEBER_FE_FRETE = 2101,"
        " EMPENHO_RECEBER_DE_FRETE = 2103 WHERE CODIGO_EMPRESA = 2");
    Abre(7730, false, false, [](TF_Fretes_CTRC_Titulo& t) {
        EXPECT_EQ(t.edObjetoCusto->Text(), "200");
        EXPECT_EQ(t.lbDescObjetoCusto->Caption(), "Desossa");
        EXPECT_FALSE(t.edObjetoCusto->Enabled());
        EXPECT_FALSE(t.bObjetoCusto->Enabled());
        EXPECT_EQ(t.edEmpenhoReceber->Text(), "4101");
        EXPECT_FALSE(t.edEmpenhoReceber->Enabled());
        EXPECT_EQ(t.edObjetoCustoReceber->Text(), "300");
        EXPECT_TRUE(t.edObjetoCustoReceber->Enabled());
    });
    pessoa.Verify();
    // without the nature's code the receivable account follows the sender's region: Tocantins
    // is outside the state ("NE"), so the FE account
    Abre(7731, false, false, [](TF_Fretes_CTRC_Titulo& t) {
        EXPECT_EQ(t.edEmpenhoReceber->Text(), "2101");
        EXPECT_TRUE(t.edEmpenhoReceber->Enabled());
    });
    Sql("UPDATE ORVEX_MAT.ESTADO SET CODIGO_REGIAO_UF = 'DE' WHERE UF = 'TO'");
    Abre(7731, false, false, [](TF_Fretes_CTRC_Titulo& t) { EXPECT_EQ(t.edEmpenhoReceber->Text(), "2103"); });
}

// A budget account that is inactive or not for finance is warned about; the field keeps it.
TEST_F(TituloFrete, AvisosDaContaOrcamentaria) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = 0");
    struct Caso {
        const char* codigo;
        const char* aviso;
    };
    const Caso casos[] = {{"4102", "Empenho Desativado!!"}, {"4103", "Empenho não ativado para Financeiro!!"}};
    for (const Caso& c : casos) {
        Abre(7730, false, false, [&](TF_Fretes_CTRC_Titulo& t) {
            ASSERT_TRUE(ui::Dispatch::Focus(*t.edEmpenhoPagar));
            t.edEmpenhoPagar->SetText(c.codigo);
            pessoa.ExpectMessage(c.aviso);
            ui::Dispatch::Focus(*t.mObservacao);
            EXPECT_EQ(t.edEmpenhoPagar->Text(), c.codigo);
            EXPECT_EQ(t.ActiveControl(), t.edEmpenhoPagar);
        });
        pessoa.Verify();
    }
    // an unknown code empties the field, and no account check runs on the empty field
    Abre(7730, false, false, [&](TF_Fretes_CTRC_Titulo& t) {
        ASSERT_TRUE(ui::Dispatch::Focus(*t.edEmpenhoPagar));
        t.edEmpenhoPagar->SetText("999999");
        ui::Dispatch::Focus(*t.mObservacao);
        EXPECT_EQ(t.edEmpenhoPagar->Text(), "");
    });
    pessoa.Verify();
}

// Today is a valid due date whatever the hour; yesterday is flagged and kept. OK hands the
// nine values to the list.
TEST_F(TituloFrete, VencimentoEOk) {
    G(1);
    const core::DateTime hoje(std::floor(DataServidor().Value()));
    const bool ok = Abre(7730, false, false, [&](TF_Fretes_CTRC_Titulo& t) {
        ASSERT_TRUE(ui::Dispatch::Focus(*t.deVencimentoPagar));
        t.deVencimentoPagar->SetDate(hoje);
        ui::Dispatch::Focus(*t.deVencimentoReceber);
        t.deVencimentoReceber->SetDate(core::DateTime(hoje.Value() - 1));
        pessoa.ExpectMessage("Data Inválida para o Vencimento");
        ui::Dispatch::Focus(*t.mObservacaoReceber);
        EXPECT_EQ(t.deVencimentoReceber->Date().Value(), hoje.Value() - 1);
        t.edEspecie->SetText("3301");
        t.mObservacao->SetText("FRETE DO DIA");
        EXPECT_TRUE(ui::Dispatch::Click(*t.B_OK));
    });
    EXPECT_TRUE(ok);
    const DadosTituloFrete& d = Lista().titulo;
    EXPECT_EQ(d.vencimento_pagar.Value(), hoje.Value());
    EXPECT_EQ(d.vencimento_receber.Value(), hoje.Value() - 1);
    EXPECT_EQ(d.especie_cobranca_receber, "3301");
    EXPECT_EQ(d.observacao, "FRETE DO DIA");
    // cancel hands nothing back
    EXPECT_FALSE(Abre(7730, false, false, [](TF_Fretes_CTRC_Titulo& t) { t.mObservacao->SetText("OUTRA"); }));
    EXPECT_EQ(Lista().titulo.observacao, "FRETE DO DIA");
}

}  // namespace titulo_frete_test
