// The payee accounts of order 1001: the tab, an account typed or picked in the account
// window and registered with the seller, its refusals, the one transaction of its save and
// the seller's account chosen by its number.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Erro.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/OrdemCompraContaFavorecido.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace contas_favorecido_test {

struct Conta {
    const char* banco;
    const char* agencia;
    const char* conta;
    const char* favorecido;
};

class ContasFavorecido : public AmbienteOrdens {
protected:
    // The account window on a new row of order 1001: fills it and clicks "&Grava"; the
    // window stays open only when a refusal kept it, and is then left with "&Sair".
    void Inclui(TF_OrdemCompraDetalhe& d, const Conta& c, const char* pessoaFavorecido = "F",
                const std::function<void()>& espera = nullptr) {
        pessoa.OnModal("F_OrdemCompraContaFavorecido", [&, c, pessoaFavorecido](ui::Form& f) {
            auto& j = dynamic_cast<TF_OrdemCompraContaFavorecido&>(f);
            db::Query& q = *d.Q_AcertoContasBancarias;
            ui::Dispatch::Run(&j, [&] {
                auto poe = [&](const char* campo, const char* v) {
                    if (v) q.FieldByName(campo).SetAsString(v);
                    else q.FieldByName(campo).Clear();
                };
                poe("CODIGO_BANCO", c.banco);
                poe("AGENCIA", c.agencia);
                poe("DIGITO_AGENCIA", "5");
                poe("CONTA", c.conta);
                poe("DIGITO_CONTA", "7");
                poe("FAVORECIDO", c.favorecido);
                poe("TIPO_PESSOA_FAVORECIDO", pessoaFavorecido);
            });
            ui::Dispatch::Click(*j.B_Grava);
            if (j.Visible()) ui::Dispatch::Click(*j.B_Sair);
        });
        if (espera) espera();  // what saving the window shows, after the window itself
        AbaContas(d);
        EXPECT_TRUE(ui::Dispatch::Click(*d.btn_NovoContaBancaria));
    }
    // The clerk opens the tab as its page control does.
    static void AbaContas(TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Act(*d.PageControl2, [&] { d.PageControl2->SelectTab(d.tabContaBancaria); });
        ASSERT_EQ(d.PageControl2->ActivePage(), d.tabContaBancaria);
    }
    double Contas(const std::string& conta) {
        return Numero("SELECT COUNT(*) FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = 2201 AND CONTA = '" +
                      conta + "'");
    }
    double DaOrdem() {
        return Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_CONTA_BANCARIA WHERE ID_ORDEM_COMPRA_GADO = 1001");
    }
};

TEST_F(ContasFavorecido, TheTabShowsOnlyWhereTheCompanyAsksForPayeeAccounts) {
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.tabContaBancaria->TabVisible());
        EXPECT_TRUE(d.btn_NovoContaBancaria->Enabled());
        ASSERT_EQ(d.Q_AcertoContasBancarias->RecordCount(), 1);
        EXPECT_EQ(d.Q_AcertoContasBancarias->FieldByName("CONTA").AsString(), "56789");
        EXPECT_EQ(d.Q_AcertoContasBancarias->FieldByName("TIPO_CONTA").AsString(), "Corrente");
        EXPECT_EQ(d.Q_AcertoContasBancarias->FieldByName("FAVORECIDO").AsString(), "João Batista Ferreira");
    });
    ListaNaOrdem(2003);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) { EXPECT_FALSE(d.tabContaBancaria->TabVisible()); });
}

TEST_F(ContasFavorecido, ANewAccountIsRegisteredWithTheSellerMirroredAndLinkedThenReusedWhenTypedAgain) {
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        Inclui(d, {"341", "4321", "99999", "JOAO B FERREIRA"});
        Inclui(d, {"341", "4321", "99999", "JOAO B FERREIRA"}, "J");
        EXPECT_EQ(d.Q_AcertoContasBancarias->RecordCount(), 3);
    });
    EXPECT_EQ(Contas("99999"), 1);
    EXPECT_EQ(DaOrdem(), 3);
    EXPECT_EQ(Valor("SELECT NVL(ATIVA, -1) || NOME FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE CONTA = '99999'")
                  .AsString(),
              "1JOAO B FERREIRA");
    EXPECT_EQ(Valor("SELECT CODIGO_BANCO || '/' || CODIGO_AGENCIA || '-' || DIGITO_AGENCIA || '/' || "
                    "CONTA_CORRENTE_FORNECEDOR || '-' || DIGITO_CONTA_CORRENTE FROM ORVEX_MAT.FORNECEDOR "
                    "WHERE ID_ENTIDADE = 2201")
                  .AsString(),
              "341/4321-5/99999-7");
    // The person kind chosen last goes to every account of the seller.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = 2201 "
                     "AND TIPO_PESSOA_FAVORECIDO <> 'J'"),
              0);
}

struct CasoRecusa {
    const char* nome;
    Conta conta;
    const char* aviso;
};

class RecusasConta : public ContasFavorecido, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasConta, TheRowIsRefusedAndNothingIsRegistered) {
    const CasoRecusa& c = GetParam();
    const double antes = Numero("SELECT COUNT(*) FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE");
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        Inclui(d, c.conta, "F", [&] { pessoa.ExpectMessage(c.aviso); });
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE"), antes);
    EXPECT_EQ(DaOrdem(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Contas, RecusasConta,
    ::testing::Values(
        CasoRecusa{"InactiveAccount", {"341", "1234", "11111", "JOAO"},
                   "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser "
                   "utilizada, por favor verifique."},
        CasoRecusa{"UnknownBank", {"999", "1234", "22222", "JOAO"}, "ATENÇÃO: Banco Inexistente ou não informado! "},
        CasoRecusa{"NoBank", {nullptr, "1234", "22222", "JOAO"}, "ATENÇÃO: Banco Inexistente ou não informado! "},
        CasoRecusa{"NoPayee", {"341", "1234", "22222", nullptr}, "ATENÇÃO: Nome do Favorecido não informado! "},
        CasoRecusa{"NoAgency", {"341", nullptr, "22222", "JOAO"}, "ATENÇÃO: Agência do Favorecido não informada! "},
        CasoRecusa{"NoAccount", {"341", "1234", nullptr, "JOAO"},
                   "ATENÇÃO: Conta Corrente do Favorecido não informada! "}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

TEST_F(ContasFavorecido, AnAccountWhoseActiveFlagIsNullCountsAsActive) {
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE_ENTIDADE SET ATIVA = NULL WHERE ID_CONTA_CORRENTE_ENTIDADE = 2202");
    Sql("COMMIT");
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) { Inclui(d, {"341", "1234", "11111", "JOAO"}); });
    EXPECT_EQ(Contas("11111"), 1);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_CONTA_BANCARIA WHERE ID_ORDEM_COMPRA_GADO = 1001 "
                     "AND ID_CONTA_CORRENTE_ENTIDADE = 2202"),
              1);
}

TEST_F(ContasFavorecido, AFailedSaveOfTheOrderRowTakesTheSellersRegistrationBackWithIt) {
    // The next key the row will draw is taken already: its insert fails after the registration.
    const double proxima = Numero("SELECT ORVEX_PEC.SQ_ACERTO_CONTA_BANCARIA.NEXTVAL FROM DUAL") + 1;
    Sql("INSERT INTO ORVEX_PEC.ACERTO_CONTA_BANCARIA (ID_ACERTO_CONTA_BANCARIA, ID_ORDEM_COMPRA_GADO, "
        "ID_CONTA_CORRENTE_ENTIDADE) VALUES (" + std::to_string(static_cast<long long>(proxima)) + ", 1002, 2201)");
    Sql("COMMIT");
    const std::string fornecedor = "SELECT NVL(CONTA_CORRENTE_FORNECEDOR, '-') FROM ORVEX_MAT.FORNECEDOR WHERE ID_ENTIDADE = 2201";
    const std::string antes = Valor(fornecedor).AsString();
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        Inclui(d, {"341", "4321", "88888", "JOAO"}, "J", [&] {
            pessoa.OnModal("F_Erro", [&](ui::Form& f) { ui::Dispatch::Key(f, ui::VK_RETURN); });
        });
    });
    EXPECT_EQ(Contas("88888"), 0);
    EXPECT_EQ(Valor(fornecedor).AsString(), antes);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = 2201 "
                     "AND TIPO_PESSOA_FAVORECIDO = 'J'"),
              0);
    EXPECT_EQ(DaOrdem(), 1);
}

TEST_F(ContasFavorecido, LeavingTheAccountWindowDiscardsTheTypedRow) {
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.OnModal("F_OrdemCompraContaFavorecido", [&](ui::Form& f) {
            auto& j = dynamic_cast<TF_OrdemCompraContaFavorecido&>(f);
            ui::Dispatch::Run(&j, [&] { d.Q_AcertoContasBancarias->FieldByName("CONTA").SetAsString("77777"); });
            ui::Dispatch::Click(*j.B_Sair);
        });
        AbaContas(d);
        EXPECT_TRUE(ui::Dispatch::Click(*d.btn_NovoContaBancaria));
        EXPECT_EQ(d.Q_AcertoContasBancarias->RecordCount(), 1);
    });
    EXPECT_EQ(Contas("77777"), 0);
    EXPECT_EQ(DaOrdem(), 1);
}

TEST_F(ContasFavorecido, TheChosenNumberIsBoundSoTextCannotWidenTheChoice) {
    const auto uma = ContasDoFavorecido(core::Variant(2201.0), core::Variant(1.0));
    ASSERT_EQ(uma->RecordCount(), 1);
    EXPECT_EQ(uma->FieldByName("Conta").AsString(), "56789");
    // Text is a value compared with the number, as the server compares it, never SQL.
    EXPECT_ANY_THROW(ContasDoFavorecido(core::Variant(2201.0), core::Variant("1 OR 1 = 1")));
    EXPECT_ANY_THROW(ContasDoFavorecido(core::Variant(2201.0), core::Variant("0) OR (1 = 1")));
    EXPECT_EQ(ContasDoFavorecido(core::Variant(2201.0), core::Variant(99.0))->RecordCount(), 0);
}

TEST_F(ContasFavorecido, ASupplierRecordAccountIsOfferedAndSavedAsANewAccountOfTheSeller) {
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = '1234', DIGITO_AGENCIA = '5', "
        "CONTA_CORRENTE_FORNECEDOR = '31313', DIGITO_CONTA_CORRENTE = '3' WHERE ID_ENTIDADE = 2201");
    Sql("COMMIT");
    const auto todas = ContasDoFavorecido(core::Variant(2201.0));
    double seq = -1;
    for (; !todas->Eof(); todas->Next())
        if (todas->FieldByName("Conta").AsString() == "31313") seq = todas->FieldByName("SEQ").AsFloat();
    ASSERT_GT(seq, 0);
    const auto escolhida = ContasDoFavorecido(core::Variant(2201.0), core::Variant(seq));
    ASSERT_EQ(escolhida->RecordCount(), 1);
    EXPECT_EQ(escolhida->FieldByName("Tipo Pessoa").AsString(), "J");
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) { Inclui(d, {"341", "1234", "31313", "JOAO"}); });
    EXPECT_EQ(Contas("31313"), 1);
}

}  // namespace
