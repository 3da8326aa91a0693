// A new settlement of a legal-entity seller waits for the taxpayer registry: an inactive
// registration or no answer refuses it, an active one lets the editor open.
#include <gtest/gtest.h>

#include <string>

#include "fakes/CadastroFake.h"
#include "framework/ORVEX.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"

namespace {

// Farm 2202 of order 2402 is registered under this CNPJ.
const char* const kFazenda = "11.222.333/0002-62";

std::string Retorno(const std::string& situacao) {
    return "<retConsCad versao=\"2.00\"><infCons><verAplic>MS-1</verAplic><cStat>111</cStat><xMotivo>Consulta cadastro "
           "com uma ocorrencia</xMotivo><UF>MS</UF><infCad><IE>283509910</IE><CNPJ>11222333000262</CNPJ><UF>MS</UF>"
           "<cSit>" + situacao + "</cSit><xNome>AGROPECUARIA RIO NEGRO</xNome></infCad></infCons></retConsCad>";
}

struct CasoCnpj {
    const char* nome;
    const char* situacao;  // nullptr: the service does not know the seller
    const char* mensagem;  // nullptr: the editor opens
};

class CnpjAcerto : public AmbienteIntegracao, public ::testing::WithParamInterface<CasoCnpj> {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_PORTA = '" + std::to_string(fake.Port()) + "'");
    }
    void TearDown() override {
        if (F_FaturamentoEntrada) F_FaturamentoEntrada->Free();
        F_FaturamentoEntrada = nullptr;
        AmbienteIntegracao::TearDown();
    }
    fakes::CadastroFake fake{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
};

TEST_P(CnpjAcerto, NewSettlementOfALegalEntitySeller) {
    const CasoCnpj& c = GetParam();
    if (c.situacao) fake.SetResposta(kFazenda, "MS", Retorno(c.situacao));
    F_FaturamentoEntrada = ui::Create<TF_FaturamentoEntrada>(&ModuleApplication());
    F_FaturamentoEntrada->Show();
    ASSERT_TRUE(F_FaturamentoEntrada->MainTable->Locate("Número Ordem Compra", core::Variant(2402.0)));
    bool editor = false;
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        d.edtCategoriaEntrada->SetText("14");
        if (c.mensagem)
            pessoa.ExpectMessage(c.mensagem);
        else
            pessoa.OnModal("F_ItemFaturamentoDetalhe", [&](ui::Form& e) {
                editor = true;
                // the lot the new settlement takes by itself brought its invoice and titles
                e.Close();
            });
        ui::Dispatch::Click(*d.SpeedButton4);
        d.Close();
    });
    ui::Dispatch::Click(*F_FaturamentoEntrada->B_Altera);
    pessoa.Verify();
    EXPECT_EQ(editor, c.mensagem == nullptr);
    EXPECT_EQ(fake.RequestCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Situacoes, CnpjAcerto,
    ::testing::Values(
        CasoCnpj{"Active", "1", nullptr},
        CasoCnpj{"Inactive", "0", "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."},
        CasoCnpj{"NoAnswer", nullptr,
                 "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, "
                 "tente novamente mais tarde."}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
