// The database side of an accepted cancellation: what the manager hands the NF-e package for
// the justification, the reprint flag, the reason, the reception and the destination order, and
// what the CT-e package leaves on the CT-e.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"

namespace cancelamento_banco_test {

class CancelamentoBanco : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        edoc::dadosCancelamentoRegistrados() = edoc::DadosCancelamento{};
        db::engine::Catalog& catalogo = host.server->GetCatalog();
        original_ = *catalogo.Find("ORVEX_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE");
        db::engine::Routine gravadora = *original_;
        gravadora.body = [this](db::engine::CallContext& ctx) {
            chamadas.push_back(ctx.args);
            return core::Variant();
        };
        catalogo.Register(gravadora);
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
    }
    void TearDown() override {
        if (janela) janela->Free();
        host.server->GetCatalog().Register(*original_);
        edoc::dadosCancelamentoRegistrados() = edoc::DadosCancelamento{};
        ModuloCarregadoTest::TearDown();
    }
    // The selected note as the selection query would hold it, with its own reception and order.
    void Selecionada(int recepcao, int pedidoDestino) {
        db::Query& q = *janela->Q_NFeSelecionada;
        q.Close();
        q.SQL().SetText("SELECT 7105 ID_NOTA_FISCAL, " + std::to_string(recepcao) + " ID_RECEPCAO_PRODUTO, " +
                        std::to_string(pedidoDestino) + " SEQUENCIAL_PEDIDO_DESTINO FROM DUAL");
        q.Open();
    }
    // The arguments by name of the only call of the package.
    core::Variant Argumento(const std::string& nome) const {
        EXPECT_EQ(chamadas.size(), 1u);
        if (chamadas.empty()) return {};
        for (size_t i = 0; i < original_->params.size(); ++i)
            if (original_->params[i].name == nome) return chamadas[0][i];
        ADD_FAILURE() << "no parameter " << nome;
        return {};
    }

    std::optional<db::engine::Routine> original_;
    std::vector<std::vector<core::Variant>> chamadas;
    TF_eDoc* janela = nullptr;
};

// What the window recorded, what the note keeps and what the package receives.
struct CasoCancelamentoNFe {
    const char* nome;
    const char* justificativaDigitada;
    const char* justificativaGuardada;  // nullptr: the note has none
    int recepcaoDigitada, pedidoDigitado;
    int recepcaoDaNota, pedidoDaNota;
    bool variosComLeitor;
    const char* justificativaEnviada;
    std::optional<double> recepcaoEnviada, pedidoEnviado;  // nullopt: null
};

class CancelamentoNFe : public CancelamentoBanco, public ::testing::WithParamInterface<CasoCancelamentoNFe> {};

TEST_P(CancelamentoNFe, ThePackageReceivesTheRecordedDataInItsOrder) {
    const CasoCancelamentoNFe& c = GetParam();
    Sql(std::string("UPDATE ORVEX_NFE.NOTA_FISCAL SET JUSTIFICATIVA_CANCELAMENTO = ") +
        (c.justificativaGuardada ? "'" + std::string(c.justificativaGuardada) + "'" : "NULL") +
        " WHERE ID_NOTA_FISCAL = 7105");
    edoc::dadosCancelamento(c.justificativaDigitada, "Desistência", true, c.pedidoDigitado, c.recepcaoDigitada, 1);
    edoc::dadosCancelamentoRegistrados().vVariosDocumentosComLeitor = c.variosComLeitor;
    Selecionada(c.recepcaoDaNota, c.pedidoDaNota);
    const core::DateTime quando = core::DateTime::FromDateTime(2026, 12, 20, 12, 0, 0);
    janela->cancelarNFeBanco(7105, quando.Value());

    EXPECT_EQ(Argumento("ID_NOTA_FISCAL").AsFloat(), 7105);
    EXPECT_EQ(Argumento("REIMPRIME_NOTA").AsFloat(), 1);
    EXPECT_EQ(Argumento("JUSTIFICATIVA").AsString(), c.justificativaEnviada);
    EXPECT_DOUBLE_EQ(Argumento("DATA_CANCELAMENTO").AsDateTime().Value(), quando.Value());
    EXPECT_EQ(Argumento("MOTIVO_CANCELAMENTO").AsString(), "Desistência");
    for (auto [nome, esperado] : {std::pair{"ID_RECEPCAO_FISICA", c.recepcaoEnviada},
                                  std::pair{"SEQUENCIA_PEDIDO_DESTINO", c.pedidoEnviado}}) {
        const core::Variant v = Argumento(nome);
        if (esperado) EXPECT_EQ(v.AsFloat(), *esperado) << nome;
        else EXPECT_TRUE(v.IsNull()) << nome << " = " << v.AsString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CancelamentoNFe,
    ::testing::Values(
        CasoCancelamentoNFe{"NadaDigitadoNemGuardado", "  ", nullptr, 0, 0, 0, 0, false,
                            "Erro na Digitação da Nota Fiscal", std::nullopt, std::nullopt},
        CasoCancelamentoNFe{"GuardadaQuandoNadaDigitado", "", "Pedido cancelado pelo cliente", 0, 0, 0, 0, false,
                            "Pedido cancelado pelo cliente", std::nullopt, std::nullopt},
        CasoCancelamentoNFe{"DigitadaPrevalece", "Valor errado", "Pedido cancelado pelo cliente", 12, 34, 0, 0, false,
                            "Valor errado", 12, 34},
        // several reader-controlled documents: each note its own, not what the window took
        CasoCancelamentoNFe{"VariosComLeitorUsamOsDaNota", "Valor errado", nullptr, 12, 34, 56, 78, true, "Valor errado",
                            56, 78},
        CasoCancelamentoNFe{"UmComLeitorUsaODigitado", "Valor errado", nullptr, 12, 34, 56, 78, false, "Valor errado", 12,
                            34}),
    [](const ::testing::TestParamInfo<CasoCancelamentoNFe>& i) { return std::string(i.param.nome); });

TEST_F(CancelamentoBanco, APackageRefusalComesBackAsItsMessage) {
    db::engine::Routine recusa = *original_;
    recusa.body = [](db::engine::CallContext&) -> core::Variant {
        throw core::DatabaseError(20302, "ORA-20302: Nota fiscal eletrônica não encontrada para cancelamento.");
    };
    host.server->GetCatalog().Register(recusa);
    Selecionada(0, 0);
    try {
        janela->cancelarNFeBanco(999999, core::Clock::Now().Value());
        ADD_FAILURE() << "the refusal was swallowed";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Nota fiscal eletrônica não encontrada para cancelamento."), std::string::npos)
            << e.what();
    }
}

TEST_F(CancelamentoBanco, ACTeWithoutJustificationIsCancelledWithTheStandardOne) {
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, SITUACAO) VALUES (7330, 'A')");
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, SITUACAO) VALUES (7331, 'A')");
    janela->cancelarCTeBanco(7330, "20/12/2026 14:30:00");
    EXPECT_EQ(edoc::dadosCancelamentoRegistrados().justificativa, "Erro na Digitação da Nota Fiscal");
    EXPECT_EQ(Valor("SELECT SITUACAO || ' ' || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI') FROM ORVEX_FIS.CTE"
                    " WHERE ID_CTE = 7330")
                  .AsString(),
              "C 20/12/2026 14:30");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_FIS.CTE WHERE ID_CTE = 7331").AsString(), "A");
}

TEST_F(CancelamentoBanco, ACTeKeepsTheStoredJustificationAndAnUnknownOneIsRefusedUnchanged) {
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, SITUACAO, JUSTIFICATIVA_CANCELAMENTO) VALUES (7332, 'A', 'Frete em duplicidade')");
    janela->cancelarCTeBanco(7332, "21/12/2026 08:00:00");
    EXPECT_EQ(edoc::dadosCancelamentoRegistrados().justificativa, "Frete em duplicidade");
    try {
        janela->cancelarCTeBanco(7399, "21/12/2026 08:00:00");
        ADD_FAILURE() << "an unknown CT-e was cancelled";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-20310: CT-e 7399 não encontrado para cancelamento."), std::string::npos)
            << e.what();
    }
}

}  // namespace cancelamento_banco_test
