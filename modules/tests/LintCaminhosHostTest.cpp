// The windows the landed walks reach (editors, their item and occurrence windows, the
// modality window), each checked by the host's layout lint when it first shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

struct Caminho {
    const char* nome;
    std::vector<std::string> abertura;  // module and what it opens
    const char* roteiro;                // below the source folder
};

class LintCaminhos : public DadosHost<LintCaminhos>, public ::testing::WithParamInterface<Caminho> {
public:
    static constexpr const char* kRascunho = "orvex-lint-caminhos-";
};

TEST_P(LintCaminhos, EveryWindowTheWalkReachesPassesTheLint) {
    std::vector<std::string> args{"run", dados_};
    args.insert(args.end(), GetParam().abertura.begin(), GetParam().abertura.end());
    args.insert(args.end(), {"--script", (fs::path(ORVEX_SOURCE_DIR) / GetParam().roteiro).string(), "--lint"});
    const auto r = Host(args, raiz_);
    EXPECT_EQ(FaltasDoLint(r.out), std::vector<std::string>{});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Caminhos, LintCaminhos,
    ::testing::Values(
        Caminho{"PayableTitleEditor", {"cattlebill", "--window", "TF_Titulo_Pagar"},
                "finance/payables/tests/scripts/CaminhoPrincipal.script"},
        Caminho{"ModalityWindow", {"cattlebill", "--window", "TF_Titulo_Pagar"},
                "finance/payables/tests/scripts/ModalidadeTitulo.script"},
        Caminho{"OccurrenceWindow", {"cattlebill", "--window", "TF_Titulo_Pagar"},
                "finance/payables/tests/scripts/OcorrenciasTitulo.script"},
        Caminho{"ReceivableDetail", {"cattlebill", "--window", "TF_Titulo_Receber_Novo"},
                "finance/receivables/tests/scripts/NovoTitulo.script"},
        Caminho{"SettlementEditor", {"cattlebill", "--window", "TF_OrdemCompraDetalheFaturamento"},
                "purchase/orders/tests/scripts/AcertoLote1003.script"},
        Caminho{"OrderEditorItems", {"cattlebill", "--window", "TF_OrdemCompraDetalhe"},
                "purchase/orders/tests/scripts/EditaOrdem1001.script"},
        Caminho{"InvoiceItemDialogs", {"cattlebill", "--window", "TF_NotaEntrada"},
                "invoices/incoming/tests/scripts/NovoItemBovino.script"},
        Caminho{"ParametersEditor", {"buyparams", "Ex_F_ParametrosCompraGado"},
                "purchase/parameters/tests/scripts/AlteraDescricaoFunrural.script"}),
    [](const ::testing::TestParamInfo<Caminho>& i) { return std::string(i.param.nome); });

}  // namespace
