// The settlement list's own controls: the NF-e payment method its invoices declare, the order's
// details, the seller's bonus, the supervisor's shortcuts, and what closing it checks (advances
// no settlement deducts, a legal-entity seller's invoices that do not match its settlement).
#include <gtest/gtest.h>

#include <functional>
#include <map>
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
        categoria("10");  // a purchase category prints its invoice: taken without a word
        codigo10 = d.CodigoPgtoSefaz();
        descricao10 = d.DescricaoPgtoSefaz();
        edita10 = !d.dbeDescricaoMeioPagamento->ReadOnly();
        pessoa.ExpectMessageContaining("Por Favor Informe uma Categoria de Entrada Válida! (Detalhes");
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

struct CasoCategoriaDigitada {
    const char* nome;
    const char* preparo;  // "" none
    const char* codigo;
    const char* recusa;   // "" taken
};

class CategoriaDigitada : public ListaAcertos, public ::testing::WithParamInterface<CasoCategoriaDigitada> {};

// Leaving the field with a code the lookup would not offer is refused at once, as the lookup does.
TEST_P(CategoriaDigitada, IsRefusedWhenTheLookupWouldNotOfferIt) {
    const CasoCategoriaDigitada& c = GetParam();
    if (*c.preparo) Sql(c.preparo);
    SemAdiantamento2401();
    bool focada = false;
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        ui::Dispatch::Focus(*d.edtCategoriaEntrada);
        d.edtCategoriaEntrada->SetText("");
        ui::Dispatch::Type(*d.edtCategoriaEntrada, c.codigo);
        if (*c.recusa) pessoa.ExpectMessage(std::string("Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! ") + c.recusa);
        ui::Dispatch::Focus(*d.cxDateEdit1);
        pessoa.Verify();
        focada = d.ActiveControl() == d.edtCategoriaEntrada;
    });
    EXPECT_EQ(focada, *c.recusa != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CategoriaDigitada,
    ::testing::Values(
        CasoCategoriaDigitada{"Offered", "", "14", ""},
        CasoCategoriaDigitada{"MistypedCode", "", "1014", "(Detalhes do Faturamento de Entrada)"},
        CasoCategoriaDigitada{"WithoutPrintingTheInvoice", "", "15", "A opção Imprime Nota deve estar Marcada. "},
        CasoCategoriaDigitada{"NotVisibleHere",
                              "UPDATE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA SET VISIBILIDADE = 'M' "
                              "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 14",
                              "14", "(Detalhes do Faturamento de Entrada)"}),
    [](const auto& i) { return std::string(i.param.nome); });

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

namespace {

// What the list reads of a settlement: its invoice's columns only through the invoice link of
// the settlement's own invoice, constants otherwise; the order's producer invoices and price rows.
class ColunasAcerto : public ListaAcertos {
protected:
    void SetUp() override {
        ListaAcertos::SetUp();
        SemAdiantamento2401();
        AcertoComLote();
        Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
            "VALOR_TOTAL, SITUACAO, DATA_ENTRADA, FORMA_PGTO_SEFAZ, ID_NOTA_FISCAL, SEQUENCIAL_CATEGORIA_ENTRADA) "
            "VALUES (2460, 1, 777, '2', 'NFE', 500, 'F', TO_DATE('02/01/2026', 'DD/MM/YYYY'), '15', 2461, 10)");
        Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = 2460, DATA = TO_DATE('05/01/2026', 'DD/MM/YYYY') "
            "WHERE ID_ACERTO = 2450");
    }
    void LigaNota() {
        Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2450, 2460, 'F')");
    }
    // The named columns of each settlement the list shows, as their fields give them as text.
    std::vector<std::map<std::string, std::string>> Linhas(const std::vector<std::string>& colunas) {
        std::vector<std::map<std::string, std::string>> r;
        NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
            db::Query& a = *d.Q_Acerto;
            for (a.First(); !a.Eof(); a.Next()) {
                std::map<std::string, std::string> linha;
                for (const auto& c : colunas) linha[c] = a.FieldByName(c).AsString();
                r.push_back(linha);
            }
        });
        return r;
    }
    std::map<std::string, std::string> Linha(const std::vector<std::string>& colunas) {
        auto r = Linhas(colunas);
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? std::map<std::string, std::string>{} : r[0];
    }
};

const std::vector<std::string> kColunasNota = {
    "NOTA_ENTRADA", "ID_NOTA_FISCAL", "SERIE_NOTA_ENTRADA", "ESPECIE_NOTA_ENTRADA", "VALOR_TOTAL_NOTA_ENTRADA",
    "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA", "SITUACAO", "FORMA_PGTO_SEFAZ", "DATA_ENTRADA"};

TEST_F(ColunasAcerto, LinkedInvoiceGivesItsOwnColumns) {
    LigaNota();
    const auto l = Linha(kColunasNota);
    const std::map<std::string, std::string> esperado = {
        {"NOTA_ENTRADA", "777"}, {"ID_NOTA_FISCAL", "2461"}, {"SERIE_NOTA_ENTRADA", "2"},
        {"ESPECIE_NOTA_ENTRADA", "NFE"}, {"VALOR_TOTAL_NOTA_ENTRADA", "500"}, {"SEQUENCIAL_CATEGORIA_ENTRADA", "10"},
        {"DESCRICAO_CATEGORIA", "Compra de gado a prazo"}, {"SITUACAO", "F"}, {"FORMA_PGTO_SEFAZ", "15"},
        {"DATA_ENTRADA", "02/01/2026"}};
    EXPECT_EQ(l, esperado);
}

TEST_F(ColunasAcerto, UnlinkedInvoiceGivesConstantsAndTheSettlementsDate) {
    const auto l = Linha(kColunasNota);
    const std::map<std::string, std::string> esperado = {
        {"NOTA_ENTRADA", "777"}, {"ID_NOTA_FISCAL", "0"}, {"SERIE_NOTA_ENTRADA", ""}, {"ESPECIE_NOTA_ENTRADA", ""},
        {"VALOR_TOTAL_NOTA_ENTRADA", "0"}, {"SEQUENCIAL_CATEGORIA_ENTRADA", "0"}, {"DESCRICAO_CATEGORIA", ""},
        {"SITUACAO", " "}, {"FORMA_PGTO_SEFAZ", "0"}, {"DATA_ENTRADA", "05/01/2026"}};
    EXPECT_EQ(l, esperado);
}

TEST_F(ColunasAcerto, ClosedSettlementReadsClosedEitherWay) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 2450");
    const std::string semLigacao = Linha({"SITUACAO"})["SITUACAO"];
    LigaNota();
    EXPECT_EQ(semLigacao, "C");
    EXPECT_EQ(Linha({"SITUACAO"})["SITUACAO"], "C");
}

TEST_F(ColunasAcerto, ComplementInvoiceColumnsOnlyThroughTheLink) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
        "VALOR_TOTAL) VALUES (2462, 1, 778, '3', 'NFC', 40)");
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_COMPLEMENTO = 2462 WHERE ID_ACERTO = 2450");
    const std::vector<std::string> c = {"NOTA_ENTRADA", "NOTA_ENTRADA_COMPLEMENTO", "SERIE_NOTA_COMPLEMENTO",
                                        "ESPECIE_NOTA_COMPLEMENTO", "VALOR_TOTAL_NOTA_COMPLEMENTO"};
    const auto sem = Linha(c);
    LigaNota();
    const auto com = Linha(c);
    EXPECT_EQ(sem, (std::map<std::string, std::string>{{"NOTA_ENTRADA", "777, 778"},
                                                        {"NOTA_ENTRADA_COMPLEMENTO", "0"},
                                                        {"SERIE_NOTA_COMPLEMENTO", ""},
                                                        {"ESPECIE_NOTA_COMPLEMENTO", ""},
                                                        {"VALOR_TOTAL_NOTA_COMPLEMENTO", "0"}}));
    EXPECT_EQ(com, (std::map<std::string, std::string>{{"NOTA_ENTRADA", "777, 778"},
                                                        {"NOTA_ENTRADA_COMPLEMENTO", "778"},
                                                        {"SERIE_NOTA_COMPLEMENTO", "3"},
                                                        {"ESPECIE_NOTA_COMPLEMENTO", "NFC"},
                                                        {"VALOR_TOTAL_NOTA_COMPLEMENTO", "40"}}));
}

// A second released lot of the order, not in the settlement, with 150 kg at 300.00/@.
TEST_F(ColunasAcerto, NegotiatedValueOfTheLinkedLotsOrOfTheWholeOrder) {
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_LIBERACAO_FAT, NUMERO_LOTE, "
        "SITUACAO_LOTE, INTEGRAL) VALUES (2459, 2401, TRUNC(SYSDATE), 9, 'A', 1)");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, TIPO_PESO, "
        "PESO_LIQUIDO, VALOR_UNITARIO) VALUES (2459, 2459, 1, 'V', 150, 300)");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, TIPO_PESO, "
        "PESO_LIQUIDO, VALOR_UNITARIO) VALUES (2458, 2459, 1, 'M', 1500, 300)");
    Sql("UPDATE ORVEX_PEC.ACERTO SET ICMS_ORIGEM = 100, VALOR_BONUS_QUALIDADE = 10, VALOR_BONUS_FIDELIDADE = 20, "
        "VALOR_INCENTIVO = NULL, VALOR_FUNDESA = 7, VALOR_FUNDEINFRA = NULL, VALOR_FUNRURAL = 50 WHERE ID_ACERTO = 2450");
    const std::vector<std::string> c = {"TOTAL_PRECO_OC", "CUSTO_TOTAL", "CUSTO_LIQUIDO"};
    const auto ordem = Linha(c);
    LigaNota();
    const auto lotes = Linha(c);
    EXPECT_EQ(ordem, (std::map<std::string, std::string>{
                         {"TOTAL_PRECO_OC", "93000"}, {"CUSTO_TOTAL", "93130"}, {"CUSTO_LIQUIDO", "93073"}}));
    EXPECT_EQ(lotes, (std::map<std::string, std::string>{
                         {"TOTAL_PRECO_OC", "90000"}, {"CUSTO_TOTAL", "90130"}, {"CUSTO_LIQUIDO", "90073"}}));
}

TEST_F(ColunasAcerto, ProducerInvoicesOfTheSettlementElseOfTheOrdersLots) {
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
        "ID_ENTIDADE, NUMERO_NOTA, SERIE, DATA_EMISSAO, VALOR_TOTAL) VALUES (2459, 2401, 2201, 2201, 5599, '4', "
        "TO_DATE('03/01/2026', 'DD/MM/YYYY'), 1250.5)");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_LIBERACAO_FAT, NUMERO_LOTE, "
        "SITUACAO_LOTE, INTEGRAL) VALUES (2459, 2401, TRUNC(SYSDATE), 9, 'A', 1)");
    const std::vector<std::string> c = {"NFP", "NUMERO_NOTA_FISCAL_PRODUTOR", "DESCRICAO_NFP"};
    // two producer invoices and two released lots still give the settlement once
    const auto daOrdem = Linha(c);
    Sql("UPDATE ORVEX_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = 2450 WHERE ID_NOTA_FISCAL_PRODUTOR = 2459");
    Sql("UPDATE ORVEX_PEC.ACERTO SET ID_NOTA_FISCAL_PRODUTOR = 2459 WHERE ID_ACERTO = 2450");
    const auto doAcertoSemLigacao = Linha(c);
    LigaNota();
    const auto doAcertoComLigacao = Linha(c);
    EXPECT_EQ(daOrdem, (std::map<std::string, std::string>{
                           {"NFP", "5501, 5599"},
                           {"NUMERO_NOTA_FISCAL_PRODUTOR", ""},
                           {"DESCRICAO_NFP", "Série:  Emissão:  Valor Total:  Total: "}}));
    // without the invoice link the list keeps the lots' producer invoices
    EXPECT_EQ(doAcertoSemLigacao.at("NFP"), "5501, 5599");
    EXPECT_EQ(doAcertoComLigacao, (std::map<std::string, std::string>{
                                    {"NFP", "5599"},
                                    {"NUMERO_NOTA_FISCAL_PRODUTOR", "5599"},
                                    {"DESCRICAO_NFP", "Série: 4 Emissão: 03/01/2026 Valor Total:  Total: 1250,5"}}));
}

TEST_F(ColunasAcerto, OrderColumnsInBothParts) {
    const std::vector<std::string> c = {"CODIGO_FORNECEDOR", "CODIGO_INDICE", "DEVOLUCAO", "PROPRIETARIO"};
    const std::map<std::string, std::string> esperado = {
        {"CODIGO_FORNECEDOR", "2401"}, {"CODIGO_INDICE", "1"}, {"DEVOLUCAO", "0"},
        {"PROPRIETARIO", "João Batista Ferreira"}};
    EXPECT_EQ(Linha(c), esperado);
    LigaNota();
    EXPECT_EQ(Linha(c), esperado);
    // a settlement of returns only
    Sql("DELETE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450");
    EXPECT_EQ(Linha({"DEVOLUCAO"})["DEVOLUCAO"], "1");
}

TEST_F(ColunasAcerto, CostColumnsFeedTheEditorsPanel) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ICMS_ORIGEM = 100, VALOR_BONUS_QUALIDADE = 0, VALOR_BONUS_FIDELIDADE = 0, "
        "VALOR_INCENTIVO = 0, VALOR_FUNDESA = 0, VALOR_FUNDEINFRA = 0, VALOR_FUNRURAL = 1350 WHERE ID_ACERTO = 2450");
    std::string custo, liquido, painelCusto, painelLiquido;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        custo = F_FaturamentoDetalhe->Q_Acerto->FieldByName("CUSTO_TOTAL").DisplayText();
        liquido = F_FaturamentoDetalhe->Q_Acerto->FieldByName("CUSTO_LIQUIDO").DisplayText();
        painelCusto = e.lblCustoTotal->Caption();
        painelLiquido = e.lblTotalLiquido->Caption();
        e.Close();
    });
    EXPECT_EQ(custo, "R$ 90.100,00");
    EXPECT_EQ(liquido, "R$ 88.750,00");
    EXPECT_EQ(painelCusto, "90.100,00");
    EXPECT_EQ(painelLiquido, "88.750,00");
}

struct CasoFundo {
    const char* nome;
    const char* fundesa;
    const char* fundeinfra;
    std::string esperado;
};

class FundoDoAcerto : public ColunasAcerto, public ::testing::WithParamInterface<CasoFundo> {};

TEST_P(FundoDoAcerto, FundesaBeforeFundeinfraBeforeFundepec) {
    Sql(std::string("UPDATE ORVEX_PEC.ACERTO SET VALOR_FUNDESA = ") + GetParam().fundesa +
        ", VALOR_FUNDEINFRA = " + GetParam().fundeinfra + ", VALOR_FUNDEPEC = 11 WHERE ID_ACERTO = 2450");
    EXPECT_EQ(Linha({"VALOR_FUNDEPEC"})["VALOR_FUNDEPEC"], GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, FundoDoAcerto,
                         ::testing::Values(CasoFundo{"Fundesa", "7", "9", "7"}, CasoFundo{"Fundeinfra", "0", "9", "9"},
                                           CasoFundo{"Fundepec", "0", "0", "11"},
                                           CasoFundo{"FundsUnset", "NULL", "NULL", "11"}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoOrdem {
    const char* nome;
    const char* mudanca;
};

class OrdemDoAcerto : public ColunasAcerto, public ::testing::WithParamInterface<CasoOrdem> {};

// The order leaves the billing list too, so the change comes after the list has shown it.
TEST_P(OrdemDoAcerto, ListedOnlyWithAProducerInvoiceAndAReleasedLot) {
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2401.0)));
    Sql(GetParam().mudanca);
    bool vazia = false;
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        vazia = d.Q_Acerto->IsEmpty();
        d.Close();
    });
    ui::Dispatch::Click(*Lista().B_Altera);
    pessoa.Verify();
    EXPECT_TRUE(vazia);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemDoAcerto,
    ::testing::Values(
        CasoOrdem{"NoProducerInvoice", "DELETE FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = 2401"},
        CasoOrdem{"NoReleasedLot", "UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = NULL WHERE ID_ORDEM_COMPRA_GADO = 2401"}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
