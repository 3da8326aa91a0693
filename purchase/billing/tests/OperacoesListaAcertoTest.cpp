// The settlement list's header and invoice fields, and the guards of its new, alter and
// delete commands: a transfer order, a settlement closed meanwhile by someone else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/tests/AmbienteAcerto.h"
#include "purchase/orders/tests/EscolheNaPesquisa.h"

namespace {

class OperacoesLista : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        SemAdiantamento2401();
    }
    static std::string Rotulo(TF_FaturamentoDetalhe& d, const char* nome) {
        return d.Find<ui::Label>(nome)->Caption();
    }
};

TEST_F(OperacoesLista, HeaderShowsTheOrderAsTheBillingListHasIt) {
    Sql("UPDATE ORVEX_PEC.PROPRIEDADE_RURAL SET DISTANCIA_TERRA = 12, DISTANCIA_ASFALTO = 30.5 "
        "WHERE ID_PROPRIEDADE_RURAL = 2201");
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET USUARIO_APROVACAO = 'SUPERVISOR', USUARIO_FECHAMENTO = 'FECHADOR' "
        "WHERE ID_ORDEM_COMPRA_GADO = 2401");
    Sql("UPDATE ORVEX_PEC.PECUARISTA SET PREVIDENCIA_CONTRIBUICAO = 'S' WHERE ID_ENTIDADE = 2201");
    const std::string assessor =
        Valor("SELECT CODIGO_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = 2210").AsString();
    std::vector<std::string> lidos;
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        for (const char* r : {"lblOrdem", "lblCodigoAssessor", "lblCodigoPropriedade", "lblKmTerra", "lblKmAsfalto",
                              "lblKmTotal", "lblUsuarioFechamento", "lblUsuarioAprovacao", "lblPrevidencia"})
            lidos.push_back(Rotulo(d, r));
    });
    EXPECT_EQ(lidos, (std::vector<std::string>{"2401", assessor, "2201", "12,00", "30,50", "42,50", "FECHADOR",
                                                "SUPERVISOR", "Segurado Especial"}));
}

struct CasoEntrada {
    const char* nome;
    int entradaAntes;
    double diasAntes;
};

class DataEntrada : public OperacoesLista, public ::testing::WithParamInterface<CasoEntrada> {};

TEST_P(DataEntrada, FollowsTheEmissionDateAsTheCompanyEnters) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET DATA_ENTRADA_INFERIOR_SAIDA = " + std::to_string(GetParam().entradaAntes) +
        " WHERE CODIGO_EMPRESA = 1");
    const core::DateTime emissao = core::text::StrToDate("10/03/2026");
    core::DateTime entrada;
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        ui::Dispatch::Focus(*d.cxDateEdit1);
        d.cxDateEdit1->SetDate(emissao);
        ui::Dispatch::Focus(*d.edtCategoriaEntrada);
        entrada = d.cxDateEdit2->Date();
    });
    EXPECT_EQ(entrada, emissao - GetParam().diasAntes);
}

INSTANTIATE_TEST_SUITE_P(Casos, DataEntrada,
                         ::testing::Values(CasoEntrada{"SameDay", 0, 0}, CasoEntrada{"DayBefore", 1, 1}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(OperacoesLista, F3OffersOnlyTheCategoriesThatPrintTheirInvoice) {
    Sql("UPDATE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 10");
    const std::vector<std::string> esperadas = [&] {
        std::vector<std::string> c;
        for (const auto& linha : Sql("SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
                                     "WHERE VISIBILIDADE = 'F' AND NVL(IMPRIME_NOTA_DEVOLUCAO, 0) = 1").rows)
            c.push_back(linha[0].AsString());
        return c;
    }();
    std::vector<std::string> oferecidas;
    std::string categoria, descricao;
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        d.edtCategoriaEntrada->SetText("");
        EscolheNaPesquisa(pessoa, core::Variant(14.0), &oferecidas);
        ui::Dispatch::Focus(*d.edtCategoriaEntrada);
        ui::Dispatch::Key(d, ui::VK_F3);
        categoria = d.edtCategoriaEntrada->Text();
        descricao = d.lblDescricaoCategoria->Caption();
    });
    ASSERT_FALSE(esperadas.empty());
    EXPECT_EQ(oferecidas, esperadas);
    EXPECT_EQ(std::count(oferecidas.begin(), oferecidas.end(), "10"), 0);
    EXPECT_EQ(categoria, "14");
    EXPECT_EQ(descricao, "Devolução simbólica de gado");
}

TEST_F(OperacoesLista, SettlementClosedMeanwhileIsNotDeleted) {
    AcertoComLote();
    Sql("DELETE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450");
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        d.edtCategoriaEntrada->SetText("14");
        d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        // another clerk closes it while this list still shows it open
        Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 2450");
        pessoa.ExpectMessage("Exclusão não permitida! Nota já impressa!");
        ui::Dispatch::Click(*d.SpeedButton6);
    });
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2450"), 1);
}

// A transfer order needs the clerk's confirmation and, in the parameters, its species and an
// expense commitment.
struct CasoTransferencia {
    const char* nome;
    const char* parametros;
    ui::ModalResult resposta;
    const char* aviso;
    bool abreEditor;
};

class OrdemTransferencia : public OperacoesLista, public ::testing::WithParamInterface<CasoTransferencia> {};

TEST_P(OrdemTransferencia, AlterGoesOnOnlyWhenConfirmedAndConfigured) {
    const CasoTransferencia& c = GetParam();
    Sql("INSERT INTO ORVEX_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (24001, 'Despesas', 'D')");
    Sql("INSERT INTO ORVEX_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (24002, 'Receitas', 'R')");
    Sql("INSERT INTO ORVEX_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) "
        "VALUES (24001, 'Transferência de gado', 24001)");
    Sql("INSERT INTO ORVEX_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) "
        "VALUES (24002, 'Venda de gado', 24002)");
    Sql(std::string("UPDATE ORVEX_PEC.PARAMETROS SET ") + c.parametros + " WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET COMPRA_TRANSFERENCIA = 1 WHERE ID_ORDEM_COMPRA_GADO = 2401");
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    bool abriu = false;
    NaLista(2401, [&](TF_FaturamentoDetalhe& d) {
        d.edtCategoriaEntrada->SetText("14");
        d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        pessoa.ExpectMessage("Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?",
                             c.resposta);
        if (*c.aviso) pessoa.ExpectMessageContaining(c.aviso);
        if (c.abreEditor)
            pessoa.OnModal("F_ItemFaturamentoDetalhe", [&](ui::Form& e) {
                abriu = true;
                e.Close();
            });
        ui::Dispatch::Click(*d.SpeedButton5);
    });
    EXPECT_EQ(abriu, c.abreEditor);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemTransferencia,
    ::testing::Values(
        CasoTransferencia{"NotConfirmed", "ESPECIE_TRANSFERENCIA = 1, EMPENHO_TRANSFERENCIA = 24001", ui::mrNo, "",
                          false},
        CasoTransferencia{"WithoutSpecies", "ESPECIE_TRANSFERENCIA = NULL, EMPENHO_TRANSFERENCIA = 24001", ui::mrYes,
                          "Informar a Espécie Transferência", false},
        CasoTransferencia{"CommitmentUnknown", "ESPECIE_TRANSFERENCIA = 1, EMPENHO_TRANSFERENCIA = 24999", ui::mrYes,
                          "O Empenho Transferência não Configurado.", false},
        CasoTransferencia{"CommitmentOfAnIncomeGroup", "ESPECIE_TRANSFERENCIA = 1, EMPENHO_TRANSFERENCIA = 24002",
                          ui::mrYes, "não pertence a um Grupo do Tipo 'D'espesa.", false},
        CasoTransferencia{"Configured", "ESPECIE_TRANSFERENCIA = 1, EMPENHO_TRANSFERENCIA = 24001", ui::mrYes, "",
                          true}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
