// A new title's defaults, the checks before a post and before a delete.
#include <cmath>

#include "finance/payables/tests/AmbientePagar.h"
#include "framework/Erro.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace {

class NovoTitulo : public AmbientePagar {
protected:
    // A new row through the unshown list, as the callers insert it.
    db::Query& Insere() {
        AbreComoChamador(1);
        Titulos().Insert();
        return Titulos();
    }
    // A title that passes every check.
    db::Query& InsereValido() {
        db::Query& q = Insere();
        q.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(2901);
        q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Casa do Pecuarista Ltda");
        q.FieldByName("NUMERO_TITULO").SetAsString("T-900");
        q.FieldByName("VALOR").SetAsFloat(321.5);
        q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(core::Variant(core::Clock::Today()));
        q.FieldByName("DATA_VENCIMENTO").SetValue(core::Variant(core::Clock::Today()));
        return q;
    }
    // Posts and expects the refusal: the message, then the silent abort with the row kept.
    void Recusado(db::Query& q, const std::string& mensagem) {
        pessoa.ExpectMessage(mensagem);
        EXPECT_THROW(q.Post(), core::Abort) << mensagem;
        pessoa.Verify();
        EXPECT_EQ(q.State(), db::DataSetState::Insert);
    }
};

TEST_F(NovoTitulo, AllCompaniesGiveTheSessionCompanyAndItsLocalCompany) {
    db::Query& q = Insere();
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsFloat(), 1);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "Frigorífico Serra Dourada Ltda");
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsFloat(), 2);
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "D");
    EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "00");
    EXPECT_EQ(q.FieldByName("USUARIO_CRIACAO").AsString(), "FATURISTA");
    EXPECT_EQ(q.FieldByName("TIPO_DESCONTO").AsString(), "P");
    EXPECT_EQ(q.FieldByName("DESC_TIPO_DESCONTO").AsString(), "%");
    EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsFloat(), 1);
    EXPECT_EQ(q.FieldByName("DESCRICAO_INDICE").AsString(), "Real");
    EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), 0);
    EXPECT_GT(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(), 10000);
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime().Value(), core::Clock::Today().Value());
    EXPECT_TRUE(q.FieldByName("DATA_VENCIMENTO").IsNull());
}

TEST_F(NovoTitulo, ChosenCompanyKeepsTheLocalCompanyOfTheSessionCompany) {
    AbreComoChamador(1);
    ASSERT_TRUE(ListaOculta().Q_Empresa->Locate("CODIGO_EMPRESA", core::Variant(2)));
    Titulos().Insert();
    EXPECT_EQ(Titulos().FieldByName("CODIGO_EMPRESA").AsFloat(), 2);
    EXPECT_EQ(Titulos().FieldByName("CODIGO_EMPRESA_LOCAL").AsFloat(), 2);
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = NULL WHERE CODIGO_EMPRESA = 1");
    Titulos().Cancel();
    Titulos().Insert();
    EXPECT_EQ(Titulos().FieldByName("CODIGO_EMPRESA_LOCAL").AsFloat(), 1);
}

struct CasoEspecie {
    const char* nome;
    std::vector<int> retiradas;
    const char* esperada;
};

class EspeciePadrao : public NovoTitulo, public ::testing::WithParamInterface<CasoEspecie> {};

TEST_P(EspeciePadrao, DupThenTitThenAnyOther) {
    for (int e : GetParam().retiradas)
        Sql("DELETE FROM ORVEX_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = 'FATURISTA' AND ID_ESPECIE_TITULO = " +
            std::to_string(e));
    db::Query& q = Insere();
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), GetParam().esperada);
}

INSTANTIATE_TEST_SUITE_P(Casos, EspeciePadrao,
                         ::testing::Values(CasoEspecie{"AllGranted", {}, "DUP"}, CasoEspecie{"NoDup", {2901}, "TIT"},
                                           CasoEspecie{"NeitherDupNorTit", {2901, 2902, 1}, "FOL"},
                                           CasoEspecie{"NeitherDupNorTitButDp", {2901, 2902}, "DP"},
                                           CasoEspecie{"NoneGranted", {2901, 2902, 2903, 1}, ""}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NovoTitulo, WithoutGrantedSpeciesTheKeyIsZeroAndTheSaveIsRefused) {
    Sql("DELETE FROM ORVEX_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = 'FATURISTA'");
    db::Query& q = InsereValido();
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsFloat(), 0);
    Recusado(q, "Espécie de título não permitida para o usuário! Por favor, verifique!");
}

struct CasoRecusa {
    const char* nome;
    std::function<void(db::Query&)> prepara;
    const char* mensagem;
};

class RecusaGravacao : public NovoTitulo, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaGravacao, RefusedWithItsMessage) {
    db::Query& q = InsereValido();
    GetParam().prepara(q);
    Recusado(q, GetParam().mensagem);
}

void Campo(db::Query& q, const char* c, const core::Variant& v) { q.FieldByName(c).SetValue(v); }

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaGravacao,
    ::testing::Values(
        CasoRecusa{"SupplierNotFound", [](db::Query& q) { q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear(); },
                   "Fornecedor inexistente ou inativo!"},
        CasoRecusa{"NoValue", [](db::Query& q) { q.FieldByName("VALOR").Clear(); }, "Valor deve ser digitado !"},
        CasoRecusa{"NegativeValue", [](db::Query& q) { Campo(q, "VALOR", -321.5); },
                   "O campo Valor não pode ser negativo!"},
        CasoRecusa{"NegativeFine", [](db::Query& q) { Campo(q, "MULTA", -6.43); }, "O campo Multa não pode ser negativo!"},
        CasoRecusa{"NegativeDailyInterest", [](db::Query& q) { Campo(q, "MORA_DIARIA", -0.11); },
                   "O campo Mora Diária não pode ser negativo!"},
        CasoRecusa{"UnknownSpeciesCode", [](db::Query& q) { Campo(q, "CODIGO_ESPECIE", "XYZ"); },
                   "Espécie de título não permitida para o usuário! Por favor, verifique!"},
        CasoRecusa{"SpeciesNotGrantedToTheUser", [](db::Query& q) { Campo(q, "CODIGO_ESPECIE", "NP"); },
                   "Espécie de título não permitida para o usuário! Por favor, verifique!"},
        CasoRecusa{"AcademicDocumentNotANumber",
                   [](db::Query& q) {
                       Campo(q, "ORIGEM", "C");
                       Campo(q, "DOCUMENTO", "12A");
                   },
                   "A matrícula informada não pertence a mesma empresa do título!"},
        CasoRecusa{"InactiveSupplier", [](db::Query& q) { Campo(q, "CODIGO_FORNECEDOR", 2904); },
                   "ATENÇÃO: Este fornecedor está inativo !"},
        CasoRecusa{"SupplierOfAnInactiveEntity", [](db::Query& q) { Campo(q, "CODIGO_FORNECEDOR", 2906); },
                   "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoRecusa{"ContractTitleWithoutContract", [](db::Query& q) { Campo(q, "ORIGEM", "T"); },
                   "É necessário informar o contrato !"},
        CasoRecusa{"ContractOfAnotherKind",
                   [](db::Query& q) {
                       Campo(q, "ORIGEM", "T");
                       Campo(q, "ID_CONTRATO", 2903);
                   },
                   "Este contrato não pertence a este fornecedor !"},
        CasoRecusa{"ContractOfAnotherSupplier",
                   [](db::Query& q) {
                       Campo(q, "ORIGEM", "T");
                       Campo(q, "ID_CONTRATO", 2901);
                       Campo(q, "CODIGO_FORNECEDOR", 2902);
                   },
                   "Este contrato não pertence a este fornecedor !"},
        CasoRecusa{"CompanyNotAllowed", [](db::Query& q) { Campo(q, "CODIGO_EMPRESA", 7); },
                   "Empresa não permitida para este usuário! "},
        CasoRecusa{"LocalCompanyNotAllowed", [](db::Query& q) { Campo(q, "CODIGO_EMPRESA_LOCAL", 7); },
                   "Local de Cobrança não permitido para este usuário! "},
        CasoRecusa{"DiscountWithoutItsDate", [](db::Query& q) { Campo(q, "DESCONTO", 15.0); },
                   "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por "
                   "favor, verifique!"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NovoTitulo, ContractWithoutSupplierBelongsToEverySupplier) {
    db::Query& q = InsereValido();
    Campo(q, "ORIGEM", "T");
    Campo(q, "ID_CONTRATO", 2902);
    Campo(q, "CODIGO_FORNECEDOR", 2902);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Coluna(static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat()), "ID_CONTRATO").AsFloat(), 2902);
}

TEST_F(NovoTitulo, ValidTitleIsWrittenWithTheUpdateObjectsConversions) {
    db::Query& q = InsereValido();
    const int chave = static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
    q.FieldByName("DESC_TIPO_DESCONTO").SetAsString("$");
    q.FieldByName("MULTA").Clear();
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Coluna(chave, "NUMERO_TITULO").AsString(), "T-900");
    EXPECT_EQ(Coluna(chave, "NUMERO_TITULO_BANCO").AsString(), ".");
    EXPECT_EQ(Coluna(chave, "MULTA").AsFloat(), 0);
    EXPECT_EQ(Coluna(chave, "TIPO_DESCONTO").AsString(), "V");
    EXPECT_EQ(Coluna(chave, "SEQUENCIAL_ESPECIE_TITULO").AsFloat(), 2901);
    EXPECT_NEAR(Coluna(chave, "VALOR").AsFloat(), 321.5, 1e-9);
}

TEST_F(NovoTitulo, RebateIsAlwaysTheSumOfTheTitlesRebateOccurrences) {
    AbreComoChamador(2902, "S");
    Titulos().Edit();
    Titulos().FieldByName("ABATIMENTO").SetAsFloat(999);
    Titulos().Post();
    EXPECT_EQ(Titulos().FieldByName("ABATIMENTO").AsFloat(), 50);
    AbreComoChamador(2901, "S");
    Titulos().Edit();
    Titulos().FieldByName("ABATIMENTO").SetAsFloat(12);
    Titulos().Post();
    EXPECT_EQ(Titulos().FieldByName("ABATIMENTO").AsFloat(), 0);
}

TEST_F(NovoTitulo, PayeeOfAnApprovedTitleMayBeRemovedButNotChanged) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 2903, SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    AbreComoChamador(2901, "S");
    Titulos().Edit();
    Titulos().FieldByName("CODIGO_FAVORECIDO").SetAsFloat(2902);
    pessoa.ExpectMessage(
        "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!");
    EXPECT_THROW(Titulos().Post(), core::Abort);
    pessoa.Verify();
    Titulos().FieldByName("CODIGO_FAVORECIDO").SetAsFloat(0);
    Titulos().Post();
    EXPECT_TRUE(Titulos().FieldByName("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
}

TEST_F(NovoTitulo, PayeeAccountFoundForTheSuppliersEntity) {
    db::Query& q = InsereValido();
    q.FieldByName("CODIGO_FAVORECIDO").SetAsFloat(2903);
    q.Post();
    EXPECT_EQ(q.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").AsFloat(), 2901);
}

struct CasoEmissao {
    const char* nome;
    const char* origem;
    int diasAtras;
    bool aceita;
};

class EmissaoAvulsa : public NovoTitulo, public ::testing::WithParamInterface<CasoEmissao> {};

TEST_P(EmissaoAvulsa, FiveDaysBackAllowedForOtherExpenses) {
    core::Clock::Set(core::DateTime::FromDate(2026, 11, 20));
    db::Query& q = InsereValido();
    Campo(q, "ORIGEM", GetParam().origem);
    q.FieldByName("DATA_EMISSAO").SetValue(core::Variant(core::DateTime(core::Clock::Today().Value() - GetParam().diasAtras)));
    if (GetParam().aceita) {
        EXPECT_NO_THROW(q.Post());
    } else {
        pessoa.ExpectMessage("Data de Emissão não permitida!\r Informe uma data entre 15/11/2026 e 20/11/2026");
        EXPECT_THROW(q.Post(), core::Abort);
        pessoa.Verify();
    }
    core::Clock::Reset();
}

INSTANTIATE_TEST_SUITE_P(Casos, EmissaoAvulsa,
                         ::testing::Values(CasoEmissao{"Today", "D", 0, true}, CasoEmissao{"FiveDaysBack", "D", 5, true},
                                           CasoEmissao{"SixDaysBack", "D", 6, false},
                                           CasoEmissao{"Tomorrow", "D", -1, false},
                                           CasoEmissao{"OtherOriginNotChecked", "P", 30, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NovoTitulo, EditedTitlesEmissionDateIsNotChecked) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_EMISSAO = TRUNC(SYSDATE) - 60 WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    AbreComoChamador(2901, "S");
    Titulos().Edit();
    EXPECT_FALSE(ListaOculta().habilitarDataEmissao(Titulos()));
    EXPECT_NO_THROW(Titulos().Post());
}

// ---- delete rules

struct CasoExclusao {
    const char* nome;
    bool mostrada;
    int chave;
    const char* mensagem;  // nullptr: deleted
};

class Exclusao : public AmbientePagar, public ::testing::WithParamInterface<CasoExclusao> {};

TEST_P(Exclusao, DeleteRules) {
    const CasoExclusao& c = GetParam();
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, SEQUENCIAL_TITULO_PAGAR, TIPO) "
        "VALUES (2999, 2911, 'R')");
    if (c.mostrada) {
        Pesquisa(true, true, true);
        ASSERT_TRUE(Titulos().Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(c.chave)));
    } else {
        AbreComoChamador(c.chave, "S");
    }
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    if (c.mensagem) pessoa.ExpectMessage(c.mensagem);
    // As an event: a refusal ends in the silent abort, swallowed by the dispatcher.
    ui::Dispatch::Run(&ListaOculta(), [] { F_Titulo_Pagar->B_Exclui->Click(); });
    pessoa.Verify();
    EXPECT_EQ(Coluna(c.chave, "COUNT(*)").AsFloat(), c.mensagem ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Exclusao,
    ::testing::Values(
        CasoExclusao{"InvoiceTitleFromTheShownList", true, 2904,
                     "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                     "Conversão por suas respectivas Telas!"},
        CasoExclusao{"ContractTitleFromTheShownList", true, 2906,
                     "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                     "Conversão por suas respectivas Telas!"},
        CasoExclusao{"ApprovedTitleFromTheUnshownList", false, 2904,
                     "Atenção! Não é permitido excluir um título já aprovado!"},
        CasoExclusao{"SeenTitleFromTheUnshownList", false, 2905, "Atenção! Não é permitido excluir um título já vistado!"},
        CasoExclusao{"RefusedTitle", false, 2911, "Atenção! Não é permitido excluir um título reprovado!"},
        CasoExclusao{"OtherExpenseFromTheShownList", true, 2901, nullptr},
        CasoExclusao{"ContractTitleFromTheUnshownList", false, 2906, nullptr}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AmbientePagar, WithoutPaymentApprovalApprovedTitlesCanBeDeleted) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET APROVACAO_PAGAMENTO = 0");
    AbreComoChamador(2904, "S");
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    ListaOculta().B_Exclui->Click();
    pessoa.Verify();
    EXPECT_EQ(Coluna(2904, "COUNT(*)").AsFloat(), 0);
}

// ---- two clerks on one title

// One clerk types the fine on NF-1002 while another saves its expenses: the later save of the
// copy read before the other's is refused, so neither change is silently lost.
class DoisFuncionarios : public AmbientePagar {};

TEST_F(DoisFuncionarios, SaveOfATitleAnotherClerkChangedSinceOpenedIsRefused) {
    auto outro = host.Connect(server::kClerkUser);
    Pesquisa(true, true, true);
    ASSERT_TRUE(Titulos().Locate("NUMERO_TITULO", core::Variant("NF-1002")));
    const int chave = static_cast<int>(Titulos().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
    const double multa = Coluna(chave, "MULTA").AsFloat();
    NoEditor([&] { ui::Dispatch::Click(*Lista().B_Altera); },
             [&](TF_Titulo_Pagar_Detalhe& e) {
                 pessoa.OnModal("F_Erro", [&](ui::Form& f) {
                     EXPECT_EQ(F_Erro->Memo1->Text(),
                               "O registro de ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR = " +
                                   std::to_string(chave) +
                                   ") foi alterado por outro usuário depois de aberto. Feche e abra-o novamente.");
                     ui::Dispatch::Key(f, ui::VK_RETURN);
                 });
                 pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                 outro->Execute("UPDATE ORVEX_FIN.TITULO_PAGAR SET DESPESAS = 12 WHERE SEQUENCIAL_TITULO_PAGAR = " +
                                std::to_string(chave));
                 e.MainTable->FieldByName("MULTA").SetAsFloat(multa + 35);
                 ui::Dispatch::Click(*e.B_Grava);
                 ui::Dispatch::CloseWindow(e);
             });
    EXPECT_EQ(Coluna(chave, "DESPESAS").AsFloat(), 12);
    EXPECT_EQ(Coluna(chave, "MULTA").AsFloat(), multa);
}

}  // namespace
