// The checks an order row runs before it is written: each refusal with its message, the
// slaughter-date window, the registry answers, the question about the order's documents and
// the fields the chain fills.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "fakes/CadastroFake.h"
#include "framework/Modulo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/tests/AmbienteOrdens.h"

namespace {

using Campos = std::vector<std::pair<std::string, core::Variant>>;

class Gravacao : public AmbienteOrdens {
protected:

    // The list as a creator leaves it, on the order given, with the statements run first.
    db::Query& Ordem(double ordem, const std::vector<std::string>& antes = {}) {
        for (const auto& sql : antes) Sql(sql);
        Sql("COMMIT");
        F_OrdemCompra = ui::Create<TF_OrdemCompra>(&ModuleApplication());
        const double empresa = ordem >= 2000 ? 2 : 1;
        F_OrdemCompra->AbreSemMostrar("", empresa);
        db::Query& m = *F_OrdemCompra->MainTable;
        EXPECT_TRUE(m.Locate("Número Ordem Compra", core::Variant(ordem)));
        return m;
    }

    // Edits the row and posts it; true when the post went through.
    bool Grava(db::Query& m, const Campos& campos) {
        m.Edit();
        for (const auto& [campo, valor] : campos) m.FieldByName(campo).SetValue(valor);
        try {
            m.Post();
        } catch (const core::Abort&) {
            return false;
        }
        m.ApplyUpdates();
        m.CommitUpdates();
        return true;
    }

    // Today as the server sees it, in days.
    double Hoje() { return std::floor(core::Clock::Now().Value()); }
};

struct CasoRecusa {
    const char* nome;
    double ordem;
    std::vector<std::string> antes;
    Campos campos;
    std::string mensagem;
};

class RecusasGravacao : public Gravacao, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasGravacao, RefuseWithTheirMessageAndKeepTheRowInEdit) {
    const CasoRecusa& c = GetParam();
    db::Query& m = Ordem(c.ordem, c.antes);
    pessoa.ExpectMessage(c.mensagem);
    EXPECT_FALSE(Grava(m, c.campos));
    pessoa.Verify();
    EXPECT_EQ(m.State(), db::DataSetState::Edit);
}

const core::Variant kNulo;

INSTANTIATE_TEST_SUITE_P(
    Cadeia, RecusasGravacao,
    ::testing::Values(
        CasoRecusa{"ClosedScheduleKeepsSellerAndFarm", 1001,
                   {"INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_FECHAMENTO) "
                    "VALUES (2290, 1001, TRUNC(SYSDATE))"},
                   {{"ID_PROPRIEDADE_RURAL", core::Variant(2202)}},
                   "ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será "
                   "possivel alterar Pecuarista e Propriedade Rural."},
        CasoRecusa{"NoSeller", 1001, {}, {{"Código Pecuarista", kNulo}}, "ATENÇÃO! É necessário informar o Pecuarista!"},
        CasoRecusa{"NoFarm", 1001, {}, {{"ID_PROPRIEDADE_RURAL", kNulo}},
                   "ATENÇÃO! É necessário informar a Propriedade Rural!"},
        CasoRecusa{"ReceivingFromAnotherSupplier", 1001,
                   {"INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
                    "ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO, PECUARISTA_PRINCIPAL) VALUES (2290, 1001, 2201, "
                    "2201, 1)"},
                   {{"Observação", core::Variant("Outra")}},
                   "Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o Pecuarista e/ou Propriedade "
                   "da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!"},
        CasoRecusa{"FarmOfAnotherSeller", 1001, {}, {{"ID_PROPRIEDADE_RURAL", core::Variant(2202)}},
                   "ATENÇÃO! A proriedade rural informada não pertence a este produtor."},
        CasoRecusa{"EveryLotBilled", 1001,
                   {"INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_LIBERACAO_FAT) "
                    "VALUES (2290, 1001, TRUNC(SYSDATE))",
                    "INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (2290, 1001)",
                    "INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (2290, 2290)"},
                   {},
                   "Operação não Permitida!\r\nOrdem de Compra Faturada!"},
        CasoRecusa{"BlockedFarm", 1001,
                   {"INSERT INTO ORVEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, ID_PROPRIEDADE_RURAL, "
                    "DATA, TIPO, MOTIVO, SITUACAO_APROVACAO) VALUES (2290, 2201, TRUNC(SYSDATE), 'B', 'Vacinação', "
                    "'P')"},
                   {},
                   "Atenção! Propriedade Rural Bloqueada!\rMotivo: Vacinação"},
        CasoRecusa{"BlockedReceivingFarm", 1001, {}, {{"ID_PROPRIEDADE_RURAL_RECEB", core::Variant(2204)}},
                   "Atenção! Propriedade Rural Bloqueada!\rMotivo: CAR pendente"},
        CasoRecusa{"FarmWithoutEnvironmentalRegistry", 1001,
                   {"UPDATE ORVEX_PEC.PROPRIEDADE_RURAL SET NUMERO_CAR = NULL WHERE ID_PROPRIEDADE_RURAL = 2201",
                    "UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDA_CADAST_AMBIENTAL_RURAL = 1"},
                   {},
                   "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o "
                   "Cadastro Ambiental."},
        CasoRecusa{"NoBuyer", 1001, {"UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_COMPRADOR_OC = 1"}, {},
                   "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o "
                   "Comprador Informado."},
        CasoRecusa{"CompanyWithoutOrderParameters", 1001,
                   {"DELETE FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = 1"},
                   {},
                   "Não existe parametros de Ordem de Compra de Gado configurado para a empresa 1."},
        CasoRecusa{"ThirdPartyStockWithoutWarehouse", 1001, {}, {{"TIPO_ABATE", core::Variant("T")}},
                   "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista 2201 - "
                   "João Batista Ferreira"},
        CasoRecusa{"TrackedWithoutProcedencia", 1001,
                   {"UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_DESTINO_ABATE = NULL WHERE ID_ORDEM_COMPRA_GADO = 1001"},
                   {},
                   "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é obrigatório "
                   "informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!"},
        CasoRecusa{"TraceabilityConfiguredForUntrackedOrder", 1002,
                   {"UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_DESTINO_ABATE = NULL WHERE ID_ORDEM_COMPRA_GADO = 1002",
                    "UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_RASTREABILIDADE = 1"},
                   {},
                   "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é obrigatório "
                   "informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!"},
        CasoRecusa{"EuropeanExportWithoutProcedencia", 1002,
                   {"UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_DESTINO_ABATE = NULL WHERE ID_ORDEM_COMPRA_GADO = 1002",
                    "UPDATE ORVEX_PEC.PARAMETROS SET HABILITADO_UE = 1 WHERE CODIGO_EMPRESA = 1"},
                   {},
                   "A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União Européia\" "
                   "marcado.\rÉ obrigatório informar a PROCEDÊNCIA neste caso."},
        CasoRecusa{"InactiveAgent", 1001, {"UPDATE ORVEX_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 2210"}, {},
                   "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de "
                   "Entidades! "},
        CasoRecusa{"InactiveSeller", 1001, {"UPDATE ORVEX_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 2201"}, {},
                   "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoRecusa{"ProcedenciaDemandingAConferenceNotAccepted", 1001,
                   {"INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
                    "ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO) VALUES (2290, 1001, 2201, 2201)"},
                   {{"ID_DESTINO_ABATE", core::Variant(2202)}, {"SIGLA", core::Variant("UE")}},
                   "Atenção! Não é permitido informar a Procedência UE pois a Ordem de Compra 1001 possui Recebimento "
                   "sem Conferência de Assinatura ou com a Documentação Recusada."},
        CasoRecusa{"ReceivingFarmIsTheNegotiatedOne", 1001, {}, {{"ID_PROPRIEDADE_RURAL_RECEB", core::Variant(2201)}},
                   "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor "
                   "verifique!"}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

TEST_F(Gravacao, UnchangedOrderIsSavedWithItsPlainPlannerText) {
    db::Query& m = Ordem(1001);
    EXPECT_TRUE(Grava(m, {{"Observação", core::Variant("Embarque à tarde")}}));
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001").AsString(),
              "Embarque à tarde");
}

// The company's window of slaughter days around today, both ends allowed.
struct CasoJanela {
    const char* nome;
    int dias;
    bool aceita;
};
class JanelaAbate : public Gravacao, public ::testing::WithParamInterface<CasoJanela> {};

TEST_P(JanelaAbate, SlaughterDateStaysWithinTheCompanysLimit) {
    db::Query& m = Ordem(1001, {"UPDATE ORVEX_PEC.PARAMETROS SET DIAS_LIMITE_ABATE = 10 WHERE CODIGO_EMPRESA = 1"});
    const double hoje = Hoje();
    if (!GetParam().aceita)
        pessoa.ExpectMessage("A Data do Abate deve estar entre: " +
                             core::text::FormatDateTime("dd/mm/yyyy", core::DateTime(hoje - 10)) + " A " +
                             core::text::FormatDateTime("dd/mm/yyyy", core::DateTime(hoje + 10)));
    EXPECT_EQ(Grava(m, {{"Data Abate", core::Variant(core::DateTime(hoje + GetParam().dias))}}), GetParam().aceita);
    pessoa.Verify();
}

INSTANTIATE_TEST_SUITE_P(Limites, JanelaAbate,
                         ::testing::Values(CasoJanela{"LastDayBefore", -10, true}, CasoJanela{"OneDayEarlier", -11, false},
                                           CasoJanela{"LastDayAfter", 10, true}, CasoJanela{"OneDayLater", 11, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Gravacao, MovingTheSlaughterDayCountsTheOtherOrdersOfThatDay) {
    db::Query& m = Ordem(1001, {"UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TRUNC(SYSDATE) + 2 "
                                "WHERE ID_ORDEM_COMPRA_GADO IN (1002, 2001, 2002)"});
    m.Edit();
    m.FieldByName("Data Abate").SetValue(core::Variant(core::DateTime(Hoje() + 2)));
    m.Post();
    EXPECT_EQ(m.FieldByName("CAMPO_RESOURCE").AsFloat(), 3);
}

// A farm the seller also owns, and a receiving and producer invoice of the old farm.
const std::vector<std::string> kSegundaFazenda = {
    "INSERT INTO ORVEX_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ID_ENTIDADE, CEP, NUMERO_CAR, ATIVA) "
    "VALUES (2290, 'Fazenda Recanto', 2201, '79100-220', 'MS-5002704-0000', 1)",
    "INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
    "ID_ENTIDADE_PROPRIETARIO, PECUARISTA_PRINCIPAL) VALUES (2290, 1001, 2201, 2201, 0)",
    "INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
    "ID_ENTIDADE) VALUES (2290, 1001, 2201, 2201)"};
constexpr const char* kPergunta =
    "Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem de "
    "Compra. Deseja continuar?";

TEST_F(Gravacao, NewFarmIsCarriedToReceivingsAndInvoicesOnlyAfterYes) {
    db::Query& m = Ordem(1001, kSegundaFazenda);
    pessoa.ExpectMessage(kPergunta, ui::mrNo);
    EXPECT_FALSE(Grava(m, {{"ID_PROPRIEDADE_RURAL", core::Variant(2290)}}));
    EXPECT_EQ(Numero("SELECT ID_PROPRIEDADE_RURAL FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = 2290"), 2201);
    pessoa.ExpectMessage(kPergunta, ui::mrYes);
    ASSERT_TRUE(Grava(m, {}));
    pessoa.Verify();
    EXPECT_EQ(Numero("SELECT ID_PROPRIEDADE_RURAL FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = 2290"), 2290);
    EXPECT_EQ(Numero("SELECT ID_PROPRIEDADE_RURAL FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_NOTA_FISCAL_PRODUTOR = 2290"),
              2290);
    EXPECT_EQ(Numero("SELECT ID_PROPRIEDADE_RURAL FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001"),
              2290);
}

TEST_F(Gravacao, YesToTheQuestionWritesNothingWhenALaterCheckRefuses) {
    std::vector<std::string> antes = kSegundaFazenda;
    antes.push_back(
        "INSERT INTO ORVEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, ID_PROPRIEDADE_RURAL, DATA, TIPO, "
        "MOTIVO, SITUACAO_APROVACAO) VALUES (2290, 2290, TRUNC(SYSDATE), 'B', 'Divisa em litígio', 'P')");
    db::Query& m = Ordem(1001, antes);
    pessoa.ExpectMessage(kPergunta, ui::mrYes);
    pessoa.ExpectMessage("Atenção! Propriedade Rural Bloqueada!\rMotivo: Divisa em litígio");
    EXPECT_FALSE(Grava(m, {{"ID_PROPRIEDADE_RURAL", core::Variant(2290)}}));
    pessoa.Verify();
    EXPECT_EQ(Numero("SELECT ID_PROPRIEDADE_RURAL FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = 2290"), 2201);
    EXPECT_EQ(Numero("SELECT ID_PROPRIEDADE_RURAL FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_NOTA_FISCAL_PRODUTOR = 2290"),
              2201);
}

TEST_F(Gravacao, SettledOrderChangesItsFarmWithoutTheQuestion) {
    std::vector<std::string> antes = kSegundaFazenda;
    antes.push_back("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (2290, 1001)");
    db::Query& m = Ordem(1001, antes);
    EXPECT_TRUE(Grava(m, {{"ID_PROPRIEDADE_RURAL", core::Variant(2290)}}));
    EXPECT_EQ(Numero("SELECT ID_PROPRIEDADE_RURAL FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = 2290"), 2201);
}

// A company seller's new farm is asked about at the taxpayer registry.
struct CasoRegistro {
    const char* nome;
    const char* situacao;  // cSit of the answer; nullptr: no answer
    std::string mensagem;  // "" when the save goes through
};
class RegistroCnpj : public Gravacao, public ::testing::WithParamInterface<CasoRegistro> {
protected:
    fakes::CadastroFake fake{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
};

TEST_P(RegistroCnpj, CompanySellerIsCheckedAtTheRegistryWhenTheFarmChanges) {
    fake.Start();
    const CasoRegistro& c = GetParam();
    if (c.situacao)
        fake.SetResposta("11222333000181", "TO",
                         std::string("<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><xMotivo>ok</xMotivo>"
                                     "<infCad><IE>29001</IE><CNPJ>11222333000181</CNPJ><UF>TO</UF><cSit>") +
                             c.situacao + "</cSit><xNome>RIO NEGRO</xNome></infCad></infCons></retConsCad>");
    db::Query& m =
        Ordem(1002, {"UPDATE ORVEX_NFE.PARAMETROS SET EDOC_PORTA = '" + std::to_string(fake.Port()) + "'",
                     "UPDATE ORVEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE SET SITUACAO_APROVACAO = 'A'"});
    if (!c.mensagem.empty()) pessoa.ExpectMessage(c.mensagem);
    EXPECT_EQ(Grava(m, {{"ID_PROPRIEDADE_RURAL", core::Variant(2204)}}), c.mensagem.empty());
    pessoa.Verify();
    EXPECT_EQ(fake.RequestCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Respostas, RegistroCnpj,
    ::testing::Values(CasoRegistro{"Active", "1", ""},
                      CasoRegistro{"NotActive", "0",
                                   "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente "
                                   "novamente."},
                      CasoRegistro{"NoAnswer", nullptr,
                                   "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão "
                                   "ocorreu. Por favor, tente novamente mais tarde."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Gravacao, NaturalPersonSellerIsNeverSentToTheRegistry) {
    fakes::CadastroFake fake{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
    fake.Start();
    db::Query& m = Ordem(1001, kSegundaFazenda);
    Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_PORTA = '" + std::to_string(fake.Port()) + "'");
    pessoa.ExpectMessage(kPergunta, ui::mrYes);
    EXPECT_TRUE(Grava(m, {{"ID_PROPRIEDADE_RURAL", core::Variant(2290)}}));
    EXPECT_EQ(fake.RequestCount(), 0u);
}

// A new order of a company that checks prices takes the table in force on its slaughter day.
TEST_F(Gravacao, NewOrderTakesThePriceTableInForceOrIsRefused) {
    db::Query& m = Ordem(2003);
    auto nova = [&] {
        m.Append();
        const Campos campos = {{"Código Pecuarista", core::Variant("2204")},
                               {"ID_PECUARISTA", core::Variant(2204)},
                               {"ID_ENTIDADE_PROPRIETARIO", core::Variant(2204)},
                               {"ID_PROPRIEDADE_RURAL", core::Variant(2203)},
                               {"ID_DESTINO_ABATE", core::Variant(2201)},
                               {"SIGLA", core::Variant("MI")}};
        for (const auto& [campo, valor] : campos) m.FieldByName(campo).SetValue(valor);
    };
    nova();
    m.Post();
    EXPECT_EQ(m.FieldByName("ID_PRECO_ORIGINACAO").AsFloat(), 2201);
    m.Cancel();
    m.CancelUpdates();
    Sql("UPDATE ORVEX_PEC.PRECO_ORIGINACAO SET VIGENCIA_FINAL = TRUNC(SYSDATE) - 1");
    Sql("COMMIT");
    nova();
    pessoa.ExpectMessage("Atenção! Não existe tabela de Preço vigente na data " +
                         core::text::FormatDateTime("dd/mm/yyyy", core::DateTime(Hoje())) + ". Por favor verifique!");
    EXPECT_THROW(m.Post(), core::Abort);
    pessoa.Verify();
    EXPECT_EQ(m.State(), db::DataSetState::Insert);
}

}  // namespace
