#pragma once
// The point of sale's SAT terminal 7530 pointed at a SAT stand-in of the test's own, with the
// installation's SAT account, and a manager window over the point-of-sale connection.
#include <string>

#include "fakes/SatFake.h"
#include "fiscal/edoc/eDoc.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/ui/Application.h"

class AmbienteSat : public AmbienteIntegracao {
protected:
    static constexpr const char* kSenhaSat = "S4t-Demo-9";

    void SetUp() override {
        AmbienteIntegracao::SetUp();
        ConfiguracaoInstalacao c = Instalacao();
        c.satCnpj = "47231085000182";
        c.satGrupo = "ACOUGUE";
        c.satUsuario = "caixa";
        c.satSenha = kSenhaSat;
        DefineInstalacao(c);
        manager = ui::Create<TF_eDoc>(&ModuleApplication());
        manager->ConexaoPDV();
        sat.Start();
        Sql("UPDATE ORVEX_PDV.PDV SET SAT_PORTA = '" + std::to_string(sat.Port()) + "' WHERE SEQUENCIAL_PDV = 7530");
    }
    void TearDown() override {
        sat.Stop();
        delete manager;
        manager = nullptr;
        AmbienteIntegracao::TearDown();
    }
    // A column of the coupon's row, "<null>" for none.
    std::string Cupom(const char* coluna, int id) {
        const auto rs = Outra(std::string("SELECT ") + coluna + " FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = " + std::to_string(id));
        return rs.rows.empty() || rs.rows[0][0].IsNull() ? "<null>" : rs.rows[0][0].AsString();
    }

    TF_eDoc* manager = nullptr;
    fakes::SatFake sat{"47231085000182", "ACOUGUE", "caixa", kSenhaSat};
};
