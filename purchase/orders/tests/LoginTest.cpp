// The supervisor logins: the second connection under the typed user, the password as
// typed, the refusal that lets the clerk try again, the blind billing login and the origin
// check of an order being saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/Modulo.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Types.h"
#include "purchase/orders/LoginFaturamento.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "server/Accounts.h"

namespace {

class Login : public AmbienteOrdens {
protected:

    // Shows the dialog modally and types user and password (user left as preset when null),
    // then runs the action that ends the attempt.
    template <class T>
    std::unique_ptr<T> Mostra(const char* nome, std::function<void(T&)> acao, const char* mensagem = nullptr) {
        auto d = std::make_unique<T>(&ModuleApplication());
        pessoa.OnModal(nome, [acao](ui::Form& f) { acao(dynamic_cast<T&>(f)); });
        if (mensagem) pessoa.ExpectMessage(mensagem);
        d->ShowModal();
        pessoa.Verify();
        return d;
    }
    static void Digita(TLoginSupervisor& d, const char* usuario, const char* senha) {
        if (usuario) {
            ui::Dispatch::Focus(*d.Edit1);
            d.Edit1->SetText("");
            ui::Dispatch::Type(*d.Edit1, usuario);
        }
        ui::Dispatch::Focus(*d.Edit2);
        ui::Dispatch::Type(*d.Edit2, senha);
    }
};

TEST_F(Login, RightPasswordConnectsAndGivesTheUserAndItsId) {
    std::string preenchido;
    auto d = Mostra<TF_LoginOrdemCompra>("F_LoginOrdemCompra", [&](TF_LoginOrdemCompra& f) {
        preenchido = f.Edit1->Text();
        EXPECT_EQ(f.ActiveControl(), f.Edit2);
        Digita(f, nullptr, "fatura");
        ui::Dispatch::Click(*f.B_Ok);
    });
    EXPECT_EQ(preenchido, "FATURISTA");
    EXPECT_TRUE(d->conectou);
    EXPECT_EQ(d->current_user, "FATURISTA");
    EXPECT_EQ(d->codigo_user, 101);
    EXPECT_TRUE(d->Database_Login->Connected());
    EXPECT_FALSE(d->Visible());
}

TEST_F(Login, WrongPasswordSaysSoAndLetsTheClerkTryAgain) {
    auto d = Mostra<TF_LoginOrdemCompra>("F_LoginOrdemCompra", [&](TF_LoginOrdemCompra& f) {
        Digita(f, "CONSULTA", "errada");
        ui::Dispatch::Click(*f.B_Ok);
        EXPECT_TRUE(f.Visible());
        EXPECT_FALSE(f.conectou);
        EXPECT_EQ(f.current_user, "");
        EXPECT_EQ(f.ActiveControl(), f.Edit2);
        f.Edit2->SetText("");
        Digita(f, "CONSULTA", "consulta");
        ui::Dispatch::Key(f, ui::VK_RETURN);
    }, "Senha e usuário não combinam !");
    EXPECT_TRUE(d->conectou);
    EXPECT_EQ(d->current_user, "CONSULTA");
    EXPECT_EQ(d->codigo_user, 102);
}

TEST_F(Login, MixedCasePasswordIsSentAsTyped) {
    server::CreateUser(*host.server->OpenSession("SYS", 0), "SUPERVISOR", "Gado#Forte7", 150, 1000);
    auto d = Mostra<TF_LoginOrdemCompra>("F_LoginOrdemCompra", [&](TF_LoginOrdemCompra& f) {
        Digita(f, "SUPERVISOR", "gado#forte7");
        ui::Dispatch::Click(*f.B_Ok);
        f.Edit2->SetText("");
        Digita(f, "SUPERVISOR", "Gado#Forte7");
        ui::Dispatch::Click(*f.B_Ok);
    }, "Senha e usuário não combinam !");
    EXPECT_TRUE(d->conectou);
    EXPECT_EQ(d->codigo_user, 150);
}

TEST_F(Login, EscapeCancelsWithoutConnecting) {
    auto d = Mostra<TF_LoginOrdemCompra>("F_LoginOrdemCompra", [&](TF_LoginOrdemCompra& f) {
        Digita(f, nullptr, "fatura");
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(d->conectou);
    EXPECT_FALSE(d->Database_Login->Connected());
    EXPECT_FALSE(d->Visible());
}

TEST_F(Login, BillingLoginClosesSilentlyOnAWrongPassword) {
    auto d = Mostra<TF_LoginFaturamento>("F_LoginFaturamento", [&](TF_LoginFaturamento& f) {
        EXPECT_EQ(f.ActiveControl(), f.Edit2);
        Digita(f, nullptr, "FATURA");
        ui::Dispatch::Key(f, ui::VK_RETURN);
    });
    EXPECT_FALSE(d->conectou);
    EXPECT_FALSE(d->Visible());
    EXPECT_TRUE(pessoa.Messages().empty());
}

TEST_F(Login, BillingLoginIsNotSeenWhileItWaits) {
    auto d = Mostra<TF_LoginFaturamento>("F_LoginFaturamento", [&](TF_LoginFaturamento& f) {
        ASSERT_TRUE(f.VisibleRegion().has_value());
        const auto& r = *f.VisibleRegion();
        // Every point of the window (383 x 143 client, with frame and caption) is outside.
        for (int y = 0; y < 182; y += 7)
            for (int x = 0; x < 400; x += 9) EXPECT_FALSE(r.Contains(x, y)) << x << "," << y;
        EXPECT_TRUE(r.Contains(200, 190));
        EXPECT_FALSE(r.Contains(400, 190));
        Digita(f, nullptr, "fatura");
        ui::Dispatch::Key(f, ui::VK_RETURN);
    });
    EXPECT_TRUE(d->conectou);
    EXPECT_EQ(d->current_user, "FATURISTA");
}

// The origin check on an order row: destination 2202 demands the signature conference.
class Procedencia : public Login {
protected:
    void SetUp() override {
        Login::SetUp();
        Sql("INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO_ASSINATURA VALUES (1, 0, 'FATURISTA', NULL)");
        Sql("INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO_ASSINATURA VALUES (2, 1, 'FATURISTA', NULL)");
        q.SetDatabaseName("Data_Base");
        q.SetCachedUpdates(true);
        q.SQL().Add("SELECT O.ID_ORDEM_COMPRA_GADO, O.ID_DESTINO_ABATE, D.SIGLA FROM ORVEX_PEC.ORDEM_COMPRA_GADO O");
        q.SQL().Add("  LEFT JOIN ORVEX_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = O.ID_DESTINO_ABATE");
        q.SQL().Add(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID");
    }
    void Recebimento(int id, int ordem, const char* assinatura) {
        Sql("INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
            "ID_RECEBIMENTO_GADO_ASSINATURA) VALUES (" +
            std::to_string(id) + ", " + std::to_string(ordem) + ", " + assinatura + ")");
    }
    bool Valida(int ordem, int destino) {
        q.Close();
        q.ParamByName("ID").SetAsInteger(ordem);
        q.Open();
        q.Edit();
        q.FieldByName("ID_DESTINO_ABATE").SetAsInteger(destino);
        q.FieldByName("SIGLA").SetAsString(destino == 2202 ? "UE" : "MI");
        const bool ok = ValidaProcedencia(q);
        q.Cancel();
        return ok;
    }
    db::Query q;
};

TEST_F(Procedencia, ReceivingWithoutConferenceRefusesTheDestination) {
    Recebimento(1, 1001, "NULL");
    pessoa.ExpectMessage(
        "Atenção! Não é permitido informar a Procedência UE pois a Ordem de Compra 1001 possui Recebimento sem "
        "Conferência de Assinatura ou com a Documentação Recusada.");
    EXPECT_FALSE(Valida(1001, 2202));
    pessoa.Verify();
}

TEST_F(Procedencia, RefusedDocumentationRefusesAcceptedPasses) {
    Recebimento(1, 1001, "1");
    pessoa.ExpectMessageContaining("Documentação Recusada");
    EXPECT_FALSE(Valida(1001, 2202));
    Recebimento(2, 1003, "2");
    EXPECT_TRUE(Valida(1003, 2202));
    pessoa.Verify();
}

TEST_F(Procedencia, NoReceivingOrNoConferenceNeededOrUnchangedPasses) {
    EXPECT_TRUE(Valida(1002, 2202));  // no receiving yet
    Recebimento(1, 1001, "NULL");
    EXPECT_TRUE(Valida(1001, 2201));  // destination without conference
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_DESTINO_ABATE = 2202 WHERE ID_ORDEM_COMPRA_GADO = 1001");
    EXPECT_TRUE(Valida(1001, 2202));  // unchanged while editing
    EXPECT_TRUE(pessoa.Messages().empty());
}

}  // namespace
