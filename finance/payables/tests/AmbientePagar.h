#pragma once
// The payables list as the host opens it (shown) or as other subsystems use it (unshown), on
// a fresh demo server, for the tests of the payables windows.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"

class AmbientePagar : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Titulo_Pagar) {
            F_Titulo_Pagar->Free();
            F_Titulo_Pagar = nullptr;
        }
        ModuloCarregadoTest::TearDown();
    }

    // The list created as the other windows create it: never shown.
    TF_Titulo_Pagar& ListaOculta() {
        if (!F_Titulo_Pagar) F_Titulo_Pagar = ui::Create<TF_Titulo_Pagar>(&ModuleApplication());
        return *F_Titulo_Pagar;
    }
    // The list as the host's --window opens it: shown, its first search done.
    TF_Titulo_Pagar& Lista() {
        TF_Titulo_Pagar& l = ListaOculta();
        if (!l.Visible()) l.Show();
        return l;
    }
    TF_Titulo_Pagar_Detalhe& Editor() { return *F_Titulo_Pagar_Detalhe; }
    db::Query& Titulos() { return *ListaOculta().Q_TituloPagar; }

    // Opens the unshown list's query as the callers do.
    void AbreComoChamador(double chave, const char* status = nullptr) {
        TF_Titulo_Pagar& l = ListaOculta();
        l.Q_Empresa->Open();
        db::Query& q = *l.Q_TituloPagar;
        q.Close();
        q.ParamByName("chave").SetAsFloat(chave);
        q.ParamByName("empresa").SetAsFloat(0);
        q.ParamByName("Usuario").SetAsString("FATURISTA");
        if (status) {
            for (const char* p : {"aberto", "liquidado", "vencido"}) q.ParamByName(p).SetAsString(status);
        }
        q.Open();
    }

    // Searches the shown list with the three status boxes.
    void Pesquisa(bool abertos, bool liquidados, bool vencidos) {
        TF_Titulo_Pagar& l = Lista();
        l.CheckBox1->SetChecked(abertos);
        l.CheckBox2->SetChecked(liquidados);
        l.CheckBox3->SetChecked(vencidos);
        ASSERT_TRUE(ui::Dispatch::Click(*l.B_Pesquisa));
    }

    // The demo titles the list holds (keys of the list's own demo range only; the titles of the
    // printouts, from 2940 on, stay out).
    std::set<int> Chaves() {
        std::set<int> r;
        db::Query& q = Titulos();
        q.First();
        while (!q.Eof()) {
            const int k = static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
            if (k >= 2900 && k < 2940) r.insert(k);
            q.Next();
        }
        return r;
    }

    // Runs acao on the editor while it is shown modally; acao must close it.
    void NoEditor(const std::function<void()>& abre, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe", [acao](ui::Form& f) { acao(dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f)); });
        abre();
        pessoa.Verify();
    }

    // What the purchase order's advance locks before it shows the editor on a new title.
    static void TravaComoAdiantamento(TF_Titulo_Pagar_Detalhe& e) {
        e.RG_Origem->SetReadOnly(true);
        e.RG_Origem->SetEnabled(false);
        e.DBEdit2->SetEnabled(false);
        e.b_Fornecedor->SetEnabled(false);
        e.B_Novo->SetEnabled(false);
        e.Novo1->SetEnabled(false);
        e.DBEdit7->SetReadOnly(true);
    }
    // Those locks held (travado) or none of them.
    static void ConfereTravas(TF_Titulo_Pagar_Detalhe& f, bool travado) {
        EXPECT_EQ(f.RG_Origem->Enabled(), !travado);
        EXPECT_EQ(f.RG_Origem->ReadOnly(), travado);
        EXPECT_EQ(f.DBEdit2->Enabled(), !travado);
        EXPECT_EQ(f.b_Fornecedor->Enabled(), !travado);
        EXPECT_EQ(f.B_Novo->Enabled(), !travado);
        EXPECT_EQ(f.Novo1->Enabled(), !travado);
        EXPECT_EQ(f.DBEdit7->ReadOnly(), travado);
    }

    core::Variant Coluna(int chave, const std::string& coluna) {
        return Valor("SELECT " + coluna + " FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                     std::to_string(chave));
    }
};
