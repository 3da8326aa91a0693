#pragma once
// The receivable titles list as cattlebill opens it, on a fresh demo server, for the tests of
// the list and of a title's save.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "finance/receivables/NotasSaidaAbertas.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

class AmbienteReceber : public ModuloCarregadoTest {
protected:
    // The list's cases count the receivables demo titles; the slip printers' demo titles
    // (36xx) and the settlement cases' (335x) are not theirs.
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 3600 AND 3699 "
            "OR SEQUENCIAL_TITULO_RECEBER BETWEEN 3350 AND 3359");
    }
    void TearDown() override {
        if (F_Titulo_Receber_Novo) F_Titulo_Receber_Novo->Free();
        receber::JanelasNotaSaida() = {};
        ModuloCarregadoTest::TearDown();
    }

    TF_Titulo_Receber_Novo& Lista() {
        if (!F_Titulo_Receber_Novo) {
            ui::Create<TF_Titulo_Receber_Novo>(&ModuleApplication());
            F_Titulo_Receber_Novo->Show();
        }
        return *F_Titulo_Receber_Novo;
    }
    db::Query& Q() { return *Lista().Q_Titulo_Receber; }

    // Reopens the list as a caller does: situation parameters and one title key.
    void Abre(const char* aberto, const char* liquidado, const char* vencido, double chave = 0) {
        Q().Close();
        Q().ParamByName("EMPRESA").SetAsFloat(0);
        Q().ParamByName("CHAVE").SetAsFloat(chave);
        Q().ParamByName("ABERTO").SetAsString(aberto);
        Q().ParamByName("LIQUIDADO").SetAsString(liquidado);
        Q().ParamByName("VENCIDO").SetAsString(vencido);
        Q().Open();
    }

    // The listed titles among the receivables' own keys (33xx): other areas' demo titles are left out.
    std::set<int> Chaves() {
        std::set<int> chaves;
        for (Q().First(); !Q().Eof(); Q().Next()) {
            const int chave = static_cast<int>(Q().FieldByName("CHAVE").AsInteger());
            if (chave >= 3300 && chave <= 3399) chaves.insert(chave);
        }
        return chaves;
    }

    // A new manual title of 1.500,00 for a demo client, not posted yet.
    void NovoTitulo() {
        Abre("N", "N", "N", -1);
        Q().Append();
        Q().FieldByName("NUMERO_TITULO").SetAsString("AV-2001");
        Q().FieldByName("CODIGO_CLIENTE").SetAsInteger(3302);
        Q().FieldByName("CODIGO_EMPENHO").SetAsInteger(3301);
        Q().FieldByName("VALOR").SetAsFloat(1500);
        const core::DateTime vencimento = ProximoDiaUtil(core::Clock::Today() + 20);
        Q().FieldByName("DATA_VENCIMENTO").SetAsDateTime(vencimento);
        Q().FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(vencimento);
    }

    // The record editor's save: post, apply and the links, in one transaction.
    void Grava() {
        db::Database& base = Q().GetDatabase();
        base.StartTransaction();
        try {
            Q().Post();
            Q().ApplyUpdates();
            Lista().GravaLigacoesPendentes();
            base.Commit();
        } catch (...) {
            base.Rollback();
            throw;
        }
        Q().CommitUpdates();
    }

    // Opens a stored title in the detail window as "Altera" does, runs acao on it and leaves
    // it without saving.
    void NoDetalhe(double chave, std::function<void(TF_Titulo_Receber_Novo_Detalhe&)> acao) {
        Lista();
        Abre("S", "S", "S", chave);
        pessoa.OnModal("F_Titulo_Receber_Novo_Detalhe", [acao](ui::Form& f) {
            auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
            acao(d);
            d.MainTable->Cancel();
            d.Close();
        });
        ui::Dispatch::Click(*Lista().B_Altera);
        pessoa.Verify();
    }

    static core::DateTime ProximoDiaUtil(core::DateTime d) {
        while (d.DayOfWeek() == 1 || d.DayOfWeek() == 7) d = d + 1;
        return d;
    }

    core::Variant Coluna(double chave, const std::string& coluna) {
        return Valor("SELECT " + coluna + " FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                     std::to_string(static_cast<long long>(chave)));
    }
};
