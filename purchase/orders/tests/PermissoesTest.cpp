// Approval permission and employee rights: the user is compared whole, never as a pattern.
#include <gtest/gtest.h>

#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "purchase/orders/PermissoesOrdemCompra.h"

namespace {

class Permissoes : public ModuloCarregadoTest {};

struct LinhaUsuario {
    const char* nome;
    const char* usuario;
    bool aprova;
};
class Aprovacao : public Permissoes, public ::testing::WithParamInterface<LinhaUsuario> {};
TEST_P(Aprovacao, OnlyTheNamedUserApprovesInCompanyTwo) {
    // Another user whose name a pattern would confuse with the approver.
    Sql("INSERT INTO ORVEX_PEC.PERMISSAO_APROVACAO (CODIGO_EMPRESA, USUARIO) VALUES (2, 'SUPER_')");
    EXPECT_EQ(PermissaoAprovacao(2, GetParam().usuario), GetParam().aprova);
    EXPECT_FALSE(PermissaoAprovacao(1, GetParam().usuario));
}
INSTANTIATE_TEST_SUITE_P(Usuarios, Aprovacao,
                         ::testing::Values(LinhaUsuario{"Approver", "FATURISTA", true},
                                           LinhaUsuario{"ApproverWithBlanks", "  FATURISTA ", true},
                                           LinhaUsuario{"UnderscoreIsNoWildcard", "FATUR_STA", false},
                                           LinhaUsuario{"PercentIsNoWildcard", "FATUR%", false},
                                           LinhaUsuario{"LowerCaseIsAnotherUser", "faturista", false},
                                           LinhaUsuario{"PatternStoredMatchesOnlyItself", "SUPERX", false},
                                           LinhaUsuario{"QuoteIsJustText", "FATURISTA' OR '1'='1", false},
                                           LinhaUsuario{"ReadOnlyUser", "CONSULTA", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Permissoes, RightsOfTheEmployeeByExactName) {
    const DireitosFuncionario f = LeDireitosFuncionario("FATURISTA");
    EXPECT_TRUE(f.existe);
    EXPECT_EQ(f.cancelarOrdemCompra, 1);
    EXPECT_EQ(f.alteraTabelaDesconto, 1);
    EXPECT_EQ(f.alterarValorNegociado, 1);
    const DireitosFuncionario c = LeDireitosFuncionario("CONSULTA");
    EXPECT_TRUE(c.existe);
    EXPECT_EQ(c.cancelarOrdemCompra, 0);
    for (const char* outro : {"FATURIST_", "%", "CONSULTA' OR 'A'='A", ""}) {
        const DireitosFuncionario d = LeDireitosFuncionario(outro);
        EXPECT_FALSE(d.existe) << outro;
        EXPECT_EQ(d.cancelarOrdemCompra, 0) << outro;
    }
}

}  // namespace
