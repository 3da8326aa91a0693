// The fixed method lists of the bank tabs and what a code shows, as data.
#include "finance/payables/MetodosPagamento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using pagar::Efeito;
using T = Efeito::Tipo;

bool Tem(const std::vector<Efeito>& e, const Efeito& x) { return std::find(e.begin(), e.end(), x) != e.end(); }

// The value a column ends with after the effects, "<null>" when cleared, "<none>" when untouched.
std::string Final(const std::vector<Efeito>& e, const std::string& coluna) {
    std::string v = "<none>";
    for (const Efeito& x : e)
        if (x.coluna == coluna) v = x.tipo == T::Limpa ? "<null>" : x.valor;
    return v;
}

struct CasoMetodo {
    const char* nome;
    const char* combo;
    int item;
    bool insercao;
    bool fgts;
    const char* codigo;
    const char* coluna;
    const char* valor;  // what the column ends with
};
class Metodo : public ::testing::TestWithParam<CasoMetodo> {};

TEST_P(Metodo, SetsTheCodeAndTheColumn) {
    const CasoMetodo& c = GetParam();
    const auto e = pagar::EscolheMetodo(c.combo, c.item, c.insercao, c.fgts);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->codigo, c.codigo);
    EXPECT_EQ(Final(e->efeitos, c.coluna), c.valor);
}

INSTANTIATE_TEST_SUITE_P(
    Listas, Metodo,
    ::testing::Values(
        CasoMetodo{"BrasilDarfSimplesNewRowTakesRevenue6106", "dbFormaLancamento", 11, true, false, "18",
                   "CODIGO_RECEITA_TRIBUTO", "6106"},
        CasoMetodo{"BrasilDarfSimplesStoredRowKeepsRevenue", "dbFormaLancamento", 11, false, false, "18",
                   "CODIGO_RECEITA_TRIBUTO", "<none>"},
        CasoMetodo{"BrasilAnyMethodClearsInssParameter", "dbFormaLancamento", 4, false, false, "05",
                   "ID_PARAMETRO_PAGAMENTO_INSS", "<null>"},
        CasoMetodo{"BrasilNothingChosenStillClearsInss", "dbFormaLancamento", -1, true, false, "",
                   "CODIGO_PARAMETRO_PAG_INSS", "<null>"},
        CasoMetodo{"BrasilCreditPaysBankOne", "dbFormaLancamento", 0, false, false, "01", "CODIGO_BANCO_FORNECEDOR", "1"},
        CasoMetodo{"BrasilSalaryCardPurpose30", "dbFormaLancamento", 3, true, false, "04", "FINALIDADE_DOC", "30"},
        CasoMetodo{"BrasilOrderClearsBankName", "dbFormaLancamento", 5, false, false, "10", "BANCO_CREDITO", "<null>"},
        CasoMetodo{"RealDpvatStoredRowStillSetsPurpose", "dbFormaLancamentoReal", 14, false, false, "27",
                   "FINALIDADE_DOC", "22"},
        CasoMetodo{"RealDpvatSetsNotice5", "dbFormaLancamentoReal", 14, false, false, "27",
                   "NUMERO_PARCELA_NOTIFICACAO", "5"},
        CasoMetodo{"RealDarfNormalStoredRowKeepsPurpose", "dbFormaLancamentoReal", 5, false, false, "16",
                   "FINALIDADE_DOC", "<none>"},
        CasoMetodo{"RealTaxEmptiesPayee", "dbFormaLancamentoReal", 9, false, false, "22", "RAZAO_SOCIAL_FAVORECIDO", ""},
        CasoMetodo{"RealTedKeepsPayee", "dbFormaLancamentoReal", 17, false, false, "41", "RAZAO_SOCIAL_FAVORECIDO",
                   "<none>"},
        CasoMetodo{"RealBillsWithoutFgts98", "dbFormaLancamentoReal", 4, true, false, "11", "FINALIDADE_DOC", "98"},
        CasoMetodo{"RealBillsWithFgts22", "dbFormaLancamentoReal", 4, true, true, "11", "FINALIDADE_DOC", "22"},
        CasoMetodo{"RealNewRowTaxpayerType2", "dbFormaLancamentoReal", 8, true, false, "20", "TIPO_CONTRIBUINTE", "2"},
        CasoMetodo{"UnibancoDarfSimplesNewRow6106", "dbFormaLancamentoUnb", 6, true, false, "05",
                   "CODIGO_RECEITA_TRIBUTO", "6106"},
        CasoMetodo{"UnibancoDarfSimplesStoredRowKeeps", "dbFormaLancamentoUnb", 6, false, false, "05",
                   "CODIGO_RECEITA_TRIBUTO", "<none>"},
        CasoMetodo{"UnibancoOwnCreditBank409", "dbFormaLancamentoUnb", 1, false, false, "02",
                   "CODIGO_BANCO_FORNECEDOR", "409"},
        CasoMetodo{"CitibankChequeKeepsBranch", "dbFormaLancamentoCtb", 2, false, false, "073", "CODIGO_FILIAL", "<none>"},
        CasoMetodo{"CitibankTedClearsBranch", "dbFormaLancamentoCtb", 4, false, false, "083", "CODIGO_FILIAL", "<null>"},
        CasoMetodo{"ItauDarfNormalKeepsInss", "dbFormaLancamentoItau", 8, false, false, "16",
                   "ID_PARAMETRO_PAGAMENTO_INSS", "<none>"},
        CasoMetodo{"ItauGpsClearsInss", "dbFormaLancamentoItau", 9, false, false, "17", "ID_PARAMETRO_PAGAMENTO_INSS",
                   "<null>"},
        CasoMetodo{"ItauPixKeyClearsQrCode", "dbFormaLancamentoItau", 21, false, false, "45", "PIX_QRCODE", "<null>"},
        CasoMetodo{"ItauQrCodeClearsKey", "dbFormaLancamentoItau", 22, false, false, "47", "CHAVE_PIX", "<null>"},
        CasoMetodo{"SantanderCreditClearing000", "dbFormaLancamentoSantander", 0, false, false, "01",
                   "CODIGO_COMPENSACAO", "000"},
        CasoMetodo{"SantanderTransferClearing700", "dbFormaLancamentoSantander", 1, false, false, "03",
                   "CODIGO_COMPENSACAO", "700"},
        CasoMetodo{"BradescoIpvaStores25", "DBCBFormaLancamentoBradesco", 31, false, false, "25", "FINALIDADE_DOC",
                   "<none>"},
        CasoMetodo{"BradescoNewRowPurpose01", "DBCBFormaLancamentoBradesco", 3, true, false, "01", "FINALIDADE_DOC",
                   "01"},
        CasoMetodo{"PagforTedCipNewRowFreeFieldC", "DBComboBox1", 4, true, false, "07", "CAMPO_LIVRE", "C"},
        CasoMetodo{"PagforCreditNewRowDocumentType05", "DBComboBox1", 0, true, false, "01", "TIPO_DOCUMENTO", "05"},
        CasoMetodo{"HsbcSavingsAccountType2", "DBComboBox2", 3, false, false, "05", "TIPO_CONTA", "2"},
        CasoMetodo{"HsbcFederalTaxesPurpose95", "DBComboBox2", 5, false, false, "34", "FINALIDADE_DOC", "95"},
        CasoMetodo{"HsbcEmptyItemDoesNothing", "DBComboBox2", 8, true, false, "", "TIPO_CONTA", "<none>"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(MetodosPagamento, ListsHaveTheirItemCounts) {
    const std::pair<const char*, size_t> esperado[] = {
        {"DBComboBox1", 8},        {"DBComboBox2", 9},          {"dbFormaLancamento", 16},
        {"dbFormaLancamentoReal", 19}, {"dbFormaLancamentoUnb", 9}, {"dbFormaLancamentoCtb", 5},
        {"dbFormaLancamentoItau", 23}, {"dbFormaLancamentoSantander", 18}, {"DBCBFormaLancamentoBradesco", 33}};
    for (const auto& [combo, n] : esperado) {
        const pagar::ListaMetodos* l = pagar::ListaDoCombo(combo);
        ASSERT_NE(l, nullptr) << combo;
        EXPECT_EQ(l->textos.size(), n) << combo;
    }
    EXPECT_EQ(pagar::ListaDoCombo("Desconhecido"), nullptr);
}

TEST(MetodosPagamento, BradescoItemsEndWithATabButFour) {
    const auto& t = pagar::ListaDoCombo("DBCBFormaLancamentoBradesco")->textos;
    for (size_t i = 0; i < t.size(); ++i) {
        const bool semTab = i == 12 || i == 16 || i == 17 || i == 18;
        EXPECT_EQ(t[i].back() == '\t', !semTab) << i;
    }
    EXPECT_EQ(t[0], "Cadastro de favorecidos \t");
    EXPECT_EQ(t[19], "TED - Mesma Titularidade \t");
}

TEST(MetodosPagamento, SantanderTaxesDoNotSendTheNote) {
    EXPECT_TRUE(pagar::EscolheMetodo("dbFormaLancamentoSantander", 8, false, false)->enviaObservacao);
    EXPECT_FALSE(pagar::EscolheMetodo("dbFormaLancamentoSantander", 9, false, false)->enviaObservacao);
    EXPECT_FALSE(pagar::EscolheMetodo("dbFormaLancamentoSantander", 17, false, false)->enviaObservacao);
}

TEST(MetodosPagamento, ClearAndEmptyAreDistinct) {
    const auto bb = pagar::EscolheMetodo("dbFormaLancamento", 1, false, false);
    EXPECT_TRUE(Tem(bb->efeitos, {T::Esvazia, "CONTA_CORRENTE_FORNECEDOR", ""}));
    EXPECT_TRUE(Tem(bb->efeitos, {T::Limpa, "TIPO_CONTRIBUINTE", ""}));
}

TEST(MetodosPagamento, CodeFindsItsItem) {
    EXPECT_EQ(pagar::ItemDoCodigo("dbFormaLancamentoCtb", "073"), 2);
    EXPECT_EQ(pagar::ItemDoCodigo("dbFormaLancamentoItau", "47"), 22);
    EXPECT_EQ(pagar::ItemDoCodigo("dbFormaLancamentoItau", "99"), -1);
    EXPECT_EQ(pagar::ItemDoCodigo("dbFormaLancamentoItau", ""), -1);
}

struct CasoPagina {
    const char* nome;
    int banco;
    bool cnab240;
    const char* codigo;
    std::optional<pagar::Pagina> pagina;
    pagar::Favorecido favorecido;
};
class PaginaDoMetodo : public ::testing::TestWithParam<CasoPagina> {};

TEST_P(PaginaDoMetodo, OpensItsPage) {
    const CasoPagina& c = GetParam();
    const auto p = pagar::PaginaDoMetodo(c.banco, c.cnab240, c.codigo);
    ASSERT_EQ(p.has_value(), c.pagina.has_value());
    if (!p) return;
    EXPECT_EQ(p->pagina, *c.pagina);
    EXPECT_EQ(p->favorecido, c.favorecido);
}

using P = pagar::Pagina;
using F = pagar::Favorecido;
INSTANTIATE_TEST_SUITE_P(
    Bancos, PaginaDoMetodo,
    ::testing::Values(CasoPagina{"SantanderTax24", 33, false, "24", P::Tributo, F::Nenhum},
                      CasoPagina{"SantanderVehicle25", 33, false, "25", P::Ipva, F::Nenhum},
                      CasoPagina{"SantanderBills11", 33, false, "11", P::Contas, F::Ambos},
                      CasoPagina{"RealTax24", 356, false, "24", P::Tributo, F::Nenhum},
                      CasoPagina{"RealVehicle25", 356, false, "25", P::Ipva, F::Nenhum},
                      CasoPagina{"RealBillsNamePanelOnly", 356, false, "11", P::Boleto, F::Nome},
                      CasoPagina{"BradescoCnabPix", 237, true, "45", P::Pix, F::Ambos},
                      CasoPagina{"BradescoPagforHasNoTable", 237, false, "01", std::nullopt, F::Ambos},
                      CasoPagina{"ItauSlip13", 341, false, "13", P::Boleto, F::Ambos},
                      CasoPagina{"UnibancoTaxNamePanel", 409, false, "07", P::Tributo, F::Nome},
                      CasoPagina{"CitibankThreeDigits", 745, false, "081", P::Boleto, F::Ambos},
                      CasoPagina{"CitibankTwoDigitsUnknown", 745, false, "81", std::nullopt, F::Ambos},
                      CasoPagina{"UnlistedCodeLeavesPages", 1, false, "99", std::nullopt, F::Ambos}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(MetodosPagamento, FgtsOnlyOnBillsOfBrasilAndReal) {
    EXPECT_TRUE(pagar::PaginaDoMetodo(1, false, "11")->fgts);
    EXPECT_TRUE(pagar::PaginaDoMetodo(356, false, "11")->fgts);
    EXPECT_FALSE(pagar::PaginaDoMetodo(356, false, "30")->fgts);
    EXPECT_FALSE(pagar::PaginaDoMetodo(33, false, "11")->fgts);
}

TEST(MetodosPagamento, PagesOfABankInOrder) {
    EXPECT_EQ(pagar::PaginasDoBanco(745, false), (std::vector<P>{P::Credito, P::Boleto}));
    EXPECT_EQ(pagar::PaginasDoBanco(237, true),
              (std::vector<P>{P::Credito, P::Boleto, P::Tributo, P::Ipva, P::Contas, P::Pix}));
    EXPECT_TRUE(pagar::PaginasDoBanco(399, false).empty());
}

using PT = pagar::PainelTributo;
struct CasoTributo {
    const char* nome;
    int banco;
    bool cnab240;
    const char* codigo;
    std::vector<PT> paineis;
    const char* rotulo;  // nullptr: unchanged
};
class TributoDoMetodo : public ::testing::TestWithParam<CasoTributo> {};

TEST_P(TributoDoMetodo, ShowsItsPanelsAndLabel) {
    const CasoTributo& c = GetParam();
    const auto t = pagar::TributoDoMetodo(c.banco, c.cnab240, c.codigo);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->paineis, c.paineis);
    EXPECT_EQ(t->rotulo.has_value(), c.rotulo != nullptr);
    if (c.rotulo && t->rotulo) {
        EXPECT_EQ(*t->rotulo, c.rotulo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, TributoDoMetodo,
    ::testing::Values(
        CasoTributo{"BrasilDarf", 1, false, "16", {PT::Data, PT::Outras}, "Exercício (DDMMAAAA)"},
        CasoTributo{"BrasilDarj", 1, false, "21", {PT::Data, PT::Inscricao}, "Exercício (MMAAAA) / N° Parcela"},
        CasoTributo{"SantanderGpsQuoted", 33, false, "17", {PT::Data, PT::Outras, PT::Servico}, "Exercício (\"MMAAAA\")"},
        CasoTributo{"RealIptuKeepsLabel", 356, false, "19", {PT::Servico}, nullptr},
        CasoTributo{"BradescoCnabDarfWithInss", 237, true, "16",
                    {PT::Data, PT::Outras, PT::Servico, PT::Referencia, PT::Inss}, "Exercício (DDMMAAAA)"},
        CasoTributo{"ItauIcmsWithFee", 341, false, "22",
                    {PT::Data, PT::Parcela, PT::Inscricao, PT::Divida, PT::Honorario, PT::Servico}, "Exercício (MMAAAA)"},
        CasoTributo{"UnibancoGps", 409, false, "07", {PT::Data, PT::Outras, PT::Servico, PT::TipoDocumento},
                    "Exercício (AAAAMM)"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(MetodosPagamento, ReferenceFieldAndGpsLookup) {
    EXPECT_EQ(pagar::TributoDoMetodo(33, false, "16")->referencia, true);
    EXPECT_EQ(pagar::TributoDoMetodo(33, false, "17")->referencia, false);
    EXPECT_FALSE(pagar::TributoDoMetodo(33, false, "18")->referencia.has_value());
    EXPECT_TRUE(pagar::TributoDoMetodo(409, false, "07")->pesquisaGps);
    EXPECT_FALSE(pagar::TributoDoMetodo(409, false, "06")->pesquisaGps);
    EXPECT_FALSE(pagar::TributoDoMetodo(237, false, "16"));
    EXPECT_FALSE(pagar::TributoDoMetodo(1, false, "01"));
}

}  // namespace

namespace {

TEST(MetodosPagamento, ListTextHoldsTheCodeAsAPieceOfIt) {
    EXPECT_TRUE(pagar::NaLista("01, 03, 05, 41, 43", "03"));
    EXPECT_TRUE(pagar::NaLista("01, 03, 05, 41, 43", "1, 0"));  // a piece of the text, as the tabs compare
    EXPECT_FALSE(pagar::NaLista("01, 03, 05, 41, 43", "10"));
    EXPECT_FALSE(pagar::NaLista("01, 03, 05, 41, 43", ""));
}

struct CasoCompensacao {
    const char* nome;
    int banco;
    const char* codigo;
    bool preparo;
    const char* esperado;  // nullptr: left as it is
};
class Compensacao : public ::testing::TestWithParam<CasoCompensacao> {};

TEST_P(Compensacao, OfTheCode) {
    const CasoCompensacao& c = GetParam();
    const auto v = pagar::CompensacaoDoMetodo(c.banco, c.codigo, c.preparo);
    ASSERT_EQ(v.has_value(), c.esperado != nullptr);
    if (v) {
        EXPECT_EQ(*v, c.esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, Compensacao,
    ::testing::Values(CasoCompensacao{"BanrisulSavingsSetUpDoc", 41, "05", false, "700"},
                      CasoCompensacao{"BanrisulSavingsPreparedClears", 41, "05", true, ""},
                      CasoCompensacao{"BanrisulOrderPreparedTed", 41, "10", true, "018"},
                      CasoCompensacao{"BanrisulOrderSetUpKeeps", 41, "10", false, nullptr},
                      CasoCompensacao{"BanrisulPix009", 41, "45", false, "009"},
                      CasoCompensacao{"SofisaTed018", 637, "41", false, "018"},
                      CasoCompensacao{"SofisaInvestmentTed018", 637, "44", true, "018"},
                      CasoCompensacao{"SicoobInvestmentCleared", 756, "44", false, ""},
                      CasoCompensacao{"SicoobDoc700", 756, "03", false, "700"},
                      CasoCompensacao{"SafraDoc", 422, "DOC", false, "01"},
                      CasoCompensacao{"SafraTed", 422, "TED", false, "02"},
                      CasoCompensacao{"SafraAccount", 422, "CC", false, "03"},
                      CasoCompensacao{"FixedListBankHasNone", 1, "03", false, nullptr}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoServico {
    const char* nome;
    int banco;
    bool cnab240;
    const char* codigo;
    const char* grupo;
    int item;
    std::optional<bool> habilitado;  // nothing: the method leaves the item as it is
};
class ItemDeServico : public ::testing::TestWithParam<CasoServico> {};

TEST_P(ItemDeServico, EnabledForItsCodes) {
    const CasoServico& c = GetParam();
    std::optional<bool> achado;
    for (const pagar::ItemServico& i : pagar::ItensDeServico(c.banco, c.cnab240, c.codigo))
        if (i.grupo == c.grupo && i.item == c.item) {
            EXPECT_FALSE(achado) << "named twice";
            achado = i.habilitado;
        }
    EXPECT_EQ(achado, c.habilitado);
}

INSTANTIATE_TEST_SUITE_P(
    Grupos, ItemDeServico,
    ::testing::Values(
        CasoServico{"Bradesco240TaxItemForDarf", 237, true, "16", "rgTipoServicoBradesco240", 3, true},
        CasoServico{"Bradesco240FirstItemNotForDarf", 237, true, "16", "rgTipoServicoBradesco240", 0, false},
        CasoServico{"Bradesco240SalaryCardOnlyItem4", 237, true, "04", "rgTipoServicoBradesco240", 4, true},
        CasoServico{"Bradesco240SalaryCardNotItem5", 237, true, "04", "rgTipoServicoBradesco240", 5, false},
        CasoServico{"Bradesco240Item9Untouched", 237, true, "01", "rgTipoServicoBradesco240", 9, std::nullopt},
        CasoServico{"PagforHasNoServiceGroups", 237, false, "01", "rgTipoServicoBradesco240", 0, std::nullopt},
        CasoServico{"Bradesco240SlipConcessionaire", 237, true, "13", "rgTipoServicoBoletoBradesco240", 1, true},
        CasoServico{"Bradesco240SlipIptuLastItem", 237, true, "19", "rgTipoServicoBoletoBradesco240", 2, true},
        CasoServico{"ItauSameHolderCreditItem2", 341, false, "06", "rgTipoServicoItau", 2, true},
        CasoServico{"ItauSameHolderCreditNotItem1", 341, false, "06", "rgTipoServicoItau", 1, false},
        CasoServico{"ItauSalaryCardItem4", 341, false, "60", "rgTipoServicoItau", 4, true},
        CasoServico{"ItauGrprTaxItem", 341, false, "28", "rgTipoServicoItau", 3, true},
        CasoServico{"ItauSlipSecondItemFor30", 341, false, "30", "rgTipoServicoBoletoItau", 1, true},
        CasoServico{"ItauSlipLastItemNotFor30", 341, false, "30", "rgTipoServicoBoletoItau", 2, false},
        CasoServico{"BrasilEveryCodeButSavings", 1, false, "22", "rgTipoServicoBB", 0, true},
        CasoServico{"BrasilSavingsDisablesFirstItem", 1, false, "05", "rgTipoServicoBB", 0, false},
        CasoServico{"BrasilSlipGroupWholeFor31", 1, false, "31", "rgTipoServicoBoletoBB", -1, true},
        CasoServico{"BrasilSlipGroupOffForBills", 1, false, "11", "rgTipoServicoBoletoBB", -1, false},
        CasoServico{"RealSlipGroupWholeFor30", 356, false, "30", "rgTipoServicoBoletoReal", -1, true},
        CasoServico{"UnibancoCreditFirstItems", 409, false, "02", "rgTipoServicoUnb", 3, true},
        CasoServico{"UnibancoOrderLastItems", 409, false, "04", "rgTipoServicoUnb", 5, true},
        CasoServico{"UnibancoNoCodeLastItems", 409, false, "", "rgTipoServicoUnb", 4, true},
        CasoServico{"UnibancoOrderNotFirstItems", 409, false, "04", "rgTipoServicoUnb", 0, false},
        CasoServico{"UnibancoSpecialTedOnlyForOtherBanks", 409, false, "01", "rgCompensacaoUnb", 2, true},
        CasoServico{"UnibancoSpecialTedNotInside", 409, false, "02", "rgCompensacaoUnb", 2, false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(MetodosPagamento, DatabaseListBanksAndTheirControls) {
    EXPECT_STREQ(pagar::FamiliasDoBanco(756)->combo, "DBLkC_ModalidadeSicoob");
    EXPECT_STREQ(pagar::FamiliasDoBanco(41)->sufixo, "Banrisul");
    EXPECT_TRUE(pagar::NaLista(pagar::FamiliasDoBanco(637)->pix, "47"));
    EXPECT_FALSE(pagar::NaLista(pagar::FamiliasDoBanco(41)->pix, "45"));  // on Banrisul's credit page
    EXPECT_EQ(pagar::FamiliasDoBanco(33), nullptr);
}

}  // namespace
