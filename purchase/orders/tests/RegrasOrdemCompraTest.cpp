// The situation table of the order detail window, the inclusion of items into approved or
// received orders and the three approval locks.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "purchase/orders/RegrasOrdemCompra.h"

namespace regras_ordem_compra_test {

using I = ImagemBotao;

struct Botao {
    bool ligado;
    I imagem;
    const char* dica;
};

struct LinhaSituacao {
    const char* nome;
    EntradaSituacao entrada;
    Botao fechar, cancelar, aprovar;
    std::optional<bool> modificar, incluiItem, alteraItem, tabelas, mercadoFuturo;
};

void Confere(const EstadoBotao& real, const Botao& esperado, const char* qual) {
    EXPECT_EQ(real.ligado, esperado.ligado) << qual;
    EXPECT_EQ(real.imagem, esperado.imagem) << qual;
    EXPECT_EQ(real.dica, esperado.dica) << qual;
}

EntradaSituacao Entrada(const char* sit, double modifica, bool aprova, bool cancela, bool tabela, bool inclui) {
    EntradaSituacao e;
    e.situacao = sit;
    e.idModificaOc = modifica;
    e.aprovarPermitido = aprova;
    e.direitoCancelar = cancela;
    e.direitoTabela = tabela;
    e.habilitaInclui = inclui;
    return e;
}

class Situacao : public ::testing::TestWithParam<LinhaSituacao> {};

TEST_P(Situacao, ButtonsPicturesHintsAndGroups) {
    const LinhaSituacao& l = GetParam();
    const EstadoSituacao s = TabelaSituacao(l.entrada);
    ASSERT_TRUE(s.conhecida);
    Confere(s.fechar, l.fechar, "close");
    Confere(s.cancelar, l.cancelar, "cancel");
    Confere(s.aprovar, l.aprovar, "approve");
    EXPECT_EQ(s.modificar, l.modificar);
    EXPECT_EQ(s.incluiItem, l.incluiItem);
    EXPECT_EQ(s.alteraItem, l.alteraItem);
    EXPECT_EQ(s.tabelasDesconto, l.tabelas);
    EXPECT_EQ(s.mercadoFuturo, l.mercadoFuturo);
}

const std::optional<bool> kNada;

INSTANTIATE_TEST_SUITE_P(
    Tabela, Situacao,
    ::testing::Values(
        LinhaSituacao{"PendingWithoutRights", Entrada("PE", 0, false, false, false, false),
                      {true, I::Fechar, "Fecha Ordem Compra"}, {true, I::Cancelar, "Cancela Aprovação"},
                      {false, I::Aprovar, "Aprova Ordem Compra"}, kNada, true, true, true, true},
        LinhaSituacao{"ClosedWithoutModification", Entrada("FE", 0, true, true, true, false),
                      {true, I::Retorna, "Desfazer fechamento"}, {true, I::Cancelar, "Cancela Aprovação"},
                      {true, I::Aprovar, "Aprova Ordem Compra"}, false, kNada, kNada, true, false},
        LinhaSituacao{"ClosedWithNegativeModificationIsWithout", Entrada("FE", -4, false, false, false, false),
                      {true, I::Retorna, "Desfazer fechamento"}, {false, I::Cancelar, "Cancela Aprovação"},
                      {false, I::Aprovar, "Aprova Ordem Compra"}, false, kNada, kNada, false, false},
        LinhaSituacao{"ClosedUnderModification", Entrada("FE", 37, true, false, true, false),
                      {false, I::Fechar, "Desfazer fechamento"}, {false, I::Cancelar, "Cancela Aprovação"},
                      {true, I::Retorna, "Aprova Ordem Compra"}, false, true, true, true, false},
        LinhaSituacao{"Cancelled", Entrada("CA", 0, true, false, false, true),
                      {false, I::Fechar, "Fecha Ordem Compra"}, {true, I::Retorna, "Desfazer cancelamento"},
                      {false, I::Aprovar, "Aprova Ordem Compra"}, false, kNada, kNada, true, false},
        LinhaSituacao{"Calculated", Entrada("AC", 0, true, true, false, false),
                      {false, I::Fechar, "Fecha Ordem Compra"}, {false, I::Cancelar, "Cancela Aprovação"},
                      {false, I::Aprovar, "Aprova Ordem Compra"}, false, kNada, kNada, true, false},
        LinhaSituacao{"ApprovedByApproverWithoutCancelRight", Entrada("AP", 0, true, false, false, false),
                      {false, I::Fechar, "Fecha Ordem Compra"}, {false, I::Cancelar, "Cancela Aprovação"},
                      {true, I::Retorna, "Desfazer aprovação"}, true, kNada, kNada, false, false},
        LinhaSituacao{"ApprovedWithCancelRight", Entrada("AP", 0, false, true, true, false),
                      {false, I::Fechar, "Fecha Ordem Compra"}, {true, I::Cancelar, "Cancela Aprovação"},
                      {false, I::Retorna, "Desfazer aprovação"}, true, kNada, kNada, true, false},
        LinhaSituacao{"ReceivedStillTakingItems", Entrada("RE", 0, true, true, true, true),
                      {false, I::Fechar, "Fecha Ordem Compra"}, {false, I::Cancelar, "Cancela Aprovação"},
                      {false, I::Aprovar, "Aprova Ordem Compra"}, true, true, true, true, false},
        LinhaSituacao{"ReceivedNoLongerTakingItems", Entrada("RE", 0, true, true, false, false),
                      {false, I::Fechar, "Fecha Ordem Compra"}, {false, I::Cancelar, "Cancela Aprovação"},
                      {false, I::Aprovar, "Aprova Ordem Compra"}, true, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(SituacaoDesconhecida, ChangesNothing) {
    for (const char* sit : {"", "XX", "pe"}) {
        const EstadoSituacao s = TabelaSituacao(Entrada(sit, 0, true, true, true, true));
        EXPECT_FALSE(s.conhecida) << sit;
        EXPECT_FALSE(s.modificar.has_value()) << sit;
        EXPECT_FALSE(s.incluiItem.has_value()) << sit;
        EXPECT_FALSE(s.tabelasDesconto.has_value()) << sit;
    }
}

TEST(SituacaoPendente, PaymentsWritableAndAllItemButtonsOn) {
    const EstadoSituacao s = TabelaSituacao(Entrada("PE", 0, false, false, false, false));
    EXPECT_EQ(s.incluiPagamento, true);
    EXPECT_EQ(s.excluiPagamento, true);
    EXPECT_EQ(s.gradePagamentoSomenteLeitura, false);
    EXPECT_EQ(s.excluiItem, true);
}

struct LinhaInclui {
    const char* nome;
    const char* situacao;
    int cota, especie;
    bool esperado;
};
class Inclui : public ::testing::TestWithParam<LinhaInclui> {};
TEST_P(Inclui, OnlyApprovedOrReceivedUnderQuotaOrSpeciesCheck) {
    const auto& l = GetParam();
    EXPECT_EQ(HabilitaBotaoInclui(l.situacao, l.cota, l.especie), l.esperado);
}
INSTANTIATE_TEST_SUITE_P(Tabela, Inclui,
                         ::testing::Values(LinhaInclui{"ApprovedWithQuota", "AP", 1, 0, true},
                                           LinhaInclui{"ApprovedWithSpeciesCheck", "AP", 0, 1, true},
                                           LinhaInclui{"ReceivedWithQuota", "RE", 1, 0, true},
                                           LinhaInclui{"ApprovedWithPriceTableOnly", "AP", 2, 0, false},
                                           LinhaInclui{"ApprovedWithoutChecks", "AP", 0, 0, false},
                                           LinhaInclui{"Pending", "PE", 1, 1, false},
                                           LinhaInclui{"Calculated", "AC", 1, 1, false},
                                           LinhaInclui{"Closed", "FE", 1, 1, false},
                                           LinhaInclui{"Cancelled", "CA", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

using V = VarianteAprovacao;

EntradaTrava Trava(V v, const char* sit, bool bloqueia, bool inclui = false, bool acerto = false) {
    EntradaTrava e;
    e.variante = v;
    e.situacao = sit;
    e.aprovacaoOrdemCompra = true;
    e.bloqueiaNegociacao = bloqueia;
    e.habilitaInclui = inclui;
    e.loteComAcerto = acerto;
    return e;
}

struct LinhaTrava {
    const char* nome;
    EntradaTrava entrada;
    std::optional<bool> incluiItem, alteraExclui, cabecalho, datas, pagamento, gradeSomenteLeitura, termos, moeda;
};
class Trava_ : public ::testing::TestWithParam<LinhaTrava> {};
TEST_P(Trava_, LocksOfTheApprovedOrder) {
    const auto& l = GetParam();
    const EstadoTrava t = TravaAprovacao(l.entrada);
    ASSERT_TRUE(t.aplica);
    EXPECT_EQ(t.incluiItem, l.incluiItem);
    EXPECT_EQ(t.alteraExcluiItem, l.alteraExclui);
    EXPECT_EQ(t.cabecalho, l.cabecalho);
    EXPECT_EQ(t.datas, l.datas);
    EXPECT_EQ(t.incluiExcluiPagamento, l.pagamento);
    EXPECT_EQ(t.gradePagamentoSomenteLeitura, l.gradeSomenteLeitura);
    EXPECT_EQ(t.termosNegociacao, l.termos);
    EXPECT_EQ(t.moeda, l.moeda);
}
const std::optional<bool> kN;
INSTANTIATE_TEST_SUITE_P(
    Variantes, Trava_,
    ::testing::Values(
        LinhaTrava{"ButtonsApprovedFreeTerms", Trava(V::AtivaBotoes, "AP", false, true), true, false, false, false,
                   true, false, true, true},
        LinhaTrava{"ButtonsApprovedLockedTermsKeepsDatesEditable", Trava(V::AtivaBotoes, "AP", true), false, false,
                   false, true, false, true, false, false},
        LinhaTrava{"ButtonsClosedLockedTerms", Trava(V::AtivaBotoes, "FE", true), false, false, false, true, false,
                   true, false, false},
        LinhaTrava{"OpeningReceivedWithoutSettlementKeepsPayments", Trava(V::Abertura, "RE", false), false, false,
                   false, false, kN, true, true, true},
        LinhaTrava{"OpeningReceivedWithSettlementLocksPayments", Trava(V::Abertura, "RE", false, false, true), false,
                   false, false, false, false, true, true, true},
        LinhaTrava{"OpeningApprovedLockedTerms", Trava(V::Abertura, "AP", true, true), true, false, false, true, false,
                   true, false, false},
        LinhaTrava{"AfterApprovalLocksWithoutTerms", Trava(V::AposAprovacao, "AP", true), false, false, false, false,
                   false, true, kN, kN},
        LinhaTrava{"AfterUndoUnlocks", Trava(V::AposAprovacao, "FE", true), true, true, true, true, kN, true, kN, kN},
        LinhaTrava{"AfterUndoToPendingUnlocks", Trava(V::AposAprovacao, "PE", false), true, true, true, true, kN, true,
                   kN, kN}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TravaSemAprovacao, NothingChangesWhenThePlantDoesNotApprove) {
    for (V v : {V::AtivaBotoes, V::Abertura, V::AposAprovacao}) {
        EntradaTrava e = Trava(v, "AP", true);
        e.aprovacaoOrdemCompra = false;
        const EstadoTrava t = TravaAprovacao(e);
        EXPECT_FALSE(t.aplica);
        EXPECT_FALSE(t.datas.has_value());
        EXPECT_FALSE(t.cabecalho.has_value());
    }
}

TEST(TravaFora, PendingAndCancelledOrdersAreNotLockedAtOpening) {
    for (const char* sit : {"PE", "CA", "AC"}) {
        EXPECT_FALSE(TravaAprovacao(Trava(V::AtivaBotoes, sit, true)).aplica) << sit;
        EXPECT_FALSE(TravaAprovacao(Trava(V::Abertura, sit, true)).aplica) << sit;
    }
}

}  // namespace
