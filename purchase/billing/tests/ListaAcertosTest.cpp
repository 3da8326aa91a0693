// The settlement list's own controls: the NF-e payment method its invoices declare, the order's
// details, the seller's bonus, the supervisor's shortcuts, and what closing it checks (advances
// no settlement deducts, a legal-entity seller's invoices that do not match its settlement).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/SaidaAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"
#include "purchase/orders/LoginFaturamento.h"
#include "purchase/orders/OrdemCompra.h"

namespace {

class ListaAcertos : public AmbienteListaFaturamento {};

TEST_F(ListaAcertos, CategoryProposesItsPaymentMethodAndOnlyOthersTakesADescription) {
    Sql("UPDATE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA SET FORMA_PGTO_SEFAZ = '99', DESC_MEIO_PAGAMENTO_SEFAZ = 'PERMUTA' "
        "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 10");
    Sql("UPDATE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA SET FORMA_PGTO_SEFAZ = '17' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 14");
    SemAdiantamento2401();
    std::string codigo14, codigo10, descricao10, codigoInexistente;
    bool edita14 = true, edita10 = false;
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_TRUE(d.DBLKPgtoSEFAZ->Enabled());
        auto categoria = [&](const char* c) {
            d.edtCategoriaEntrada->SetText(c);
            d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        };
        categoria("14");
        codigo14 = d.CodigoPgtoSefaz();
        edita14 = !d.dbeDescricaoMeioPagamento->ReadOnly();
        categoria("10");
        codigo10 = d.CodigoPgtoSefaz();
        descricao10 = d.DescricaoPgtoSefaz();
        edita10 = !d.dbeDescricaoMeioPagamento->ReadOnly();
        categoria("2499");
        codigoInexistente = d.CodigoPgtoSefaz();
    });
    EXPECT_EQ(codigo14, "17");
    EXPECT_FALSE(edita14);
    EXPECT_EQ(codigo10, "99");
    EXPECT_EQ(descricao10, "PERMUTA");
    EXPECT_TRUE(edita10);
    EXPECT_EQ(codigoInexistente, "99");
}

struct CasoOutros {
    const char* nome;
    const char* descricao;
    std::vector<const char*> avisos;
};

class OutrosSemDescricao : public ListaAcertos, public ::testing::WithParamInterface<CasoOutros> {};

TEST_P(OutrosSemDescricao, StopsANewSettlementWithItsMessages) {
    SemAdiantamento2401();
    const CasoOutros& c = GetParam();
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        d.edtCategoriaEntrada->SetText("14");
        d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        d.DBLKPgtoSEFAZ->SetKeyValue(core::Variant(std::string("99")));
        d.DBLKPgtoSEFAZExit(d.DBLKPgtoSEFAZ);
        d.dbeDescricaoMeioPagamento->SetText(c.descricao);
        for (const char* a : c.avisos) pessoa.ExpectMessageContaining(a);
        ui::Dispatch::Click(*d.SpeedButton4);
    });
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OutrosSemDescricao,
    ::testing::Values(CasoOutros{"Empty", "", {"é necessário informar a Descrição", "no mínimo 2 posições"}},
                      CasoOutros{"OneLetter", "X", {"no mínimo 2 posições"}},
                      CasoOutros{"OthersInAnyCase", "OuTrAs", {"deverá ser diferente de \"OUTROS\"! Por favor"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ListaAcertos, ExistingSettlementShowsItsInvoicesMethodAndLocksIt) {
    SemAdiantamento2401();
    AcertoComLote();
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, FORMA_PGTO_SEFAZ, "
        "DESC_MEIO_PAGAMENTO_SEFAZ) VALUES (2460, 1, '99', 'PERMUTA')");
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = 2460 WHERE ID_ACERTO = 2450");
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(d.CodigoPgtoSefaz(), "99");
        EXPECT_EQ(d.DescricaoPgtoSefaz(), "PERMUTA");
        EXPECT_FALSE(d.DBLKPgtoSEFAZ->Enabled());
        EXPECT_FALSE(d.dbeDescricaoMeioPagamento->Enabled());
    });
}

TEST_F(ListaAcertos, DetailsOpenTheOrderForAlteration) {
    SemAdiantamento2401();
    std::string ordem;
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(d.B_Grava->Caption(), "&Detalhes");
        EXPECT_TRUE(d.B_Grava->Visible());
        pessoa.OnModal("F_OrdemCompraDetalhe", [&](ui::Form& o) {
            ordem = F_OrdemCompra->MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsString();
            o.Close();
        });
        ui::Dispatch::Click(*d.B_Grava);
    });
    EXPECT_EQ(ordem, "2401");
}

struct CasoBonus {
    const char* nome;
    int participa, programa, permissao;
    bool visivel;
    const char* mensagem;  // nullptr: the button is not pressed
};

class BonusDaLista : public ListaAcertos, public ::testing::WithParamInterface<CasoBonus> {};

TEST_P(BonusDaLista, ShownForBonusOrdersAndNeedsThePermission) {
    const CasoBonus& c = GetParam();
    SemAdiantamento2401();
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET PARTICIPA_PROGRAMA_BONUS = " + std::to_string(c.participa) +
        " WHERE ID_ORDEM_COMPRA_GADO = 2401");
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET PROGRAMA_BONUS = " + std::to_string(c.programa));
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET ALTERAR_PROGRAMA_BONUS = " + std::to_string(c.permissao));
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(d.B_Bonus->Visible(), c.visivel);
        EXPECT_TRUE(d.B_Bonus->Enabled());  // no settlement yet
        if (!c.mensagem) return;
        std::string aberta;
        if (std::string(c.mensagem) == "Bônus") {
            pessoa.OnModal("F_Bonus", [&](ui::Form& f) {
                aberta = f.Caption();
                f.Close();
            });
        } else {
            pessoa.ExpectMessageContaining(c.mensagem);
        }
        ui::Dispatch::Click(*d.B_Bonus);
        if (std::string(c.mensagem) == "Bônus") {
            EXPECT_EQ("Bônus", aberta);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BonusDaLista,
    ::testing::Values(CasoBonus{"OrderOutOfTheProgram", 0, 1, 1, false, nullptr},
                      CasoBonus{"CompanyWithoutTheProgram", 1, 0, 1, false, nullptr},
                      CasoBonus{"NoPermission", 1, 1, 0, true, "Funcionário sem permissão para esta Operação!"},
                      CasoBonus{"Permitted", 1, 1, 1, true, "Bônus"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ListaAcertos, BonusButtonGoesOffOnceTheOrderHasASettlement) {
    SemAdiantamento2401();
    AcertoComLote();
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) { EXPECT_FALSE(d.B_Bonus->Enabled()); });
}

class AtalhosDaLista : public ListaAcertos {
protected:
    void SetUp() override {
        ListaAcertos::SetUp();
        SemAdiantamento2401();
        PermiteLoginSupervisor();
    }
};

TEST_F(AtalhosDaLista, SupervisorGetsTheShortcutsWithEveryButtonOff) {
    Lista();
    for (const char* senha : {"FATURA", "fatura"}) {
        const bool certa = std::string(senha) == "fatura";
        if (F_FaturamentoEntradaAtalhos->Visible()) F_FaturamentoEntradaAtalhos->Close();
        NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
            RespondeLogin(senha);
            ui::Dispatch::Click(*d.Atalhos1);
        });
        EXPECT_EQ(F_FaturamentoEntradaAtalhos->Visible(), certa) << senha;
        if (!certa) continue;
        auto& a = *F_FaturamentoEntradaAtalhos;
        for (ui::SpeedButton* b : {a.SpeedButton2, a.SpeedButton3, a.SpeedButton4, a.SpeedButton5})
            EXPECT_FALSE(b->Enabled()) << b->Name();
    }
}

// Order 2401 keeps its demo advance of 5,000.00 in these cases.
class FechamentoComAdiantamento : public ListaAcertos {
protected:
    void SetUp() override {
        ListaAcertos::SetUp();
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET OBRIGATORIO_DESC_ADIANTAMENTO = 1 WHERE CODIGO_EMPRESA = 1");
    }
    static constexpr const char* kPergunta =
        "ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). Deseja Cancelar?";
};

TEST_F(FechamentoComAdiantamento, NoKeepsTheListOpenAndTheSettlement) {
    AcertoComLote();
    bool fecha = true;
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        pessoa.ExpectMessage(kPergunta, ui::mrNo);
        fecha = d.CloseQuery();
        EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2450"), 1);
        // the clerk deducts the advance elsewhere; the list then closes
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET OBRIGATORIO_DESC_ADIANTAMENTO = 0 WHERE CODIGO_EMPRESA = 1");
    });
    EXPECT_FALSE(fecha);
}

TEST_F(FechamentoComAdiantamento, YesDeletesTheOrdersSettlementsThenTheListCloses) {
    AcertoComLote();
    bool fechaNoSim = true, vazia = false, fechaDepois = false;
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        pessoa.ExpectMessage(kPergunta, ui::mrYes);
        fechaNoSim = d.CloseQuery();
        vazia = d.Q_Acerto->IsEmpty();
        fechaDepois = d.CloseQuery();
    });
    EXPECT_FALSE(fechaNoSim);
    EXPECT_TRUE(vazia);
    EXPECT_TRUE(fechaDepois);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401"), 0);
}

struct CasoAdiantamento {
    const char* nome;
    const char* preparo;  // run before the question is put
    double valorBruto;
    bool obrigatorio;
    bool pergunta;
};

class AdiantamentoNaoDeduzido : public AmbienteAcerto, public ::testing::WithParamInterface<CasoAdiantamento> {};

TEST_P(AdiantamentoNaoDeduzido, AskedOnlyWhenNothingDeductsTheOrdersAdvance) {
    const CasoAdiantamento& c = GetParam();
    NovoAcerto(2450, 2401, 2201);
    if (*c.preparo) Sql(c.preparo);
    EXPECT_EQ(faturamento::AdiantamentoNaoDeduzido(2401, c.valorBruto, c.obrigatorio), c.pergunta);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AdiantamentoNaoDeduzido,
    ::testing::Values(
        CasoAdiantamento{"NothingDeducted", "", 100, true, true},
        CasoAdiantamento{"ParameterOff", "", 100, false, false},
        CasoAdiantamento{"NoGrossValue", "", 0, true, false},
        CasoAdiantamento{"NoAdvance", "DELETE FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2401",
                         100, true, false},
        CasoAdiantamento{"DeductedByAnInvoiceRow",
                         "BEGIN INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, "
                         "SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2450, 2460, 'J'); "
                         "INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, "
                         "SEQUENCIAL_NOTA_ENTRADA, ID_ADIANTAMENTO_COMPRA_GADO, VALOR) VALUES (2450, 2460, 2401, 10); END;",
                         100, true, false},
        CasoAdiantamento{"LinkOfAnotherOrdersInvoice",
                         "INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, "
                         "SEQUENCIAL_NOTA_ENTRADA, ID_ADIANTAMENTO_COMPRA_GADO, VALOR) VALUES (2450, 2461, 2401, 10)",
                         100, true, true}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoFormas {
    const char* nome;
    std::vector<std::string> ordem, linhas;
    bool diverge;
};

class FormasDivergentes : public ::testing::TestWithParam<CasoFormas> {};

TEST_P(FormasDivergentes, OrderWithMoreTermOrCashFormsThanTheLines) {
    const CasoFormas& c = GetParam();
    EXPECT_EQ(faturamento::FormaPagamentoDivergente(c.ordem, c.linhas), c.diverge);
}

INSTANTIATE_TEST_SUITE_P(Casos, FormasDivergentes,
                         ::testing::Values(CasoFormas{"SameForms", {"PR", "VI"}, {"VI", "PR"}, false},
                                           CasoFormas{"TermLineMissing", {"PR", "PR"}, {"PR"}, true},
                                           CasoFormas{"CashLineMissing", {"VI"}, {}, true},
                                           CasoFormas{"CashInPlaceOfTerm", {"PR"}, {"VI"}, true},
                                           CasoFormas{"MoreLinesThanForms", {"PR"}, {"PR", "PR", "VI"}, false},
                                           CasoFormas{"OrderWithoutForms", {}, {"PR"}, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A legal-entity settlement of order 2402 with a gross value of 900.00 and invoice rows of
// 1,000.00 (authorised) and 600.00 (cancelled).
class AcertoPessoaJuridica : public ListaAcertos {
protected:
    void SetUp() override {
        ListaAcertos::SetUp();
        NovoAcerto(2450, 2402, 2202);
        Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 1, VALOR_BRUTO = 900 WHERE ID_ACERTO = 2450");
        Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (2450, 'A')");
        Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (2451, 'C')");
        Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL) "
            "VALUES (2460, 1, 2450)");
        Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL) "
            "VALUES (2461, 1, 2451)");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA, VALOR) "
            "VALUES (2450, 2460, 'J', 1000)");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA, VALOR) "
            "VALUES (2450, 2461, 'J', 600)");
    }
};

TEST_F(AcertoPessoaJuridica, SuggestedComplementIsTheGapToTheStandingInvoices) {
    EXPECT_DOUBLE_EQ(faturamento::ValorSugeridoNFComplemento(2450), 100);
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = 1150 WHERE ID_ACERTO = 2450");
    EXPECT_DOUBLE_EQ(faturamento::ValorSugeridoNFComplemento(2450), 150);
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET DESTACA_FUNRURAL_NOTA = 2 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = 980, VALOR_FUNRURAL = 20 WHERE ID_ACERTO = 2450");
    EXPECT_DOUBLE_EQ(faturamento::ValorSugeridoNFComplemento(2450), 0);
    EXPECT_TRUE(faturamento::AcertosPessoaJuridicaDivergentes(2402).empty());
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = 2450");
    EXPECT_DOUBLE_EQ(faturamento::ValorSugeridoNFComplemento(2450), 0);  // no standing invoice
}

TEST_F(AcertoPessoaJuridica, ClosingTheListReopensTheDivergentSettlement) {
    bool editorAberto = false, fecha = true;
    NaLista(2402, [&](TF_FaturamentoDetalhe& d) {
        d.edtCategoriaEntrada->SetText("14");
        pessoa.ExpectMessage("Atenção! O Valor Bruto do Acerto está diferente da somatória do Valor das Notas de "
                             "PJ/NFe lançadas no Acerto!");
        pessoa.OnModal("F_ItemFaturamentoDetalhe", [&](ui::Form& e) {
            editorAberto = true;
            // the editor's own check of the returns against the invoices refuses to close
            pessoa.ExpectMessageContaining("Valor da Devolução Divergente!");
            EXPECT_FALSE(e.CloseQuery());
            Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = 1000 WHERE ID_ACERTO = 2450");
            F_FaturamentoDetalhe->AtivaQueryAcerto();
            e.Close();
        });
        fecha = d.CloseQuery();
        EXPECT_TRUE(d.CloseQuery());  // the settlement now matches its invoices
    });
    EXPECT_TRUE(editorAberto);
    EXPECT_FALSE(fecha);
}

}  // namespace
