#pragma once
// The billed-invoice list opened on a demo romaneio as the manual invoice list's window would
// be, with an invoice editor of the test's own that records what the list asks of it.
#include <string>
#include <vector>

#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/NotaFaturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

struct EditorFaturadoRegistrado : EditorNotaFaturada {
    std::vector<std::string> chamadas;
    std::string condicao;
    void NovoRegistro(db::Query*&) override { chamadas.push_back("NovoRegistro"); }
    void AlteraRegistro(db::Query*&) override { chamadas.push_back("AlteraRegistro"); }
    void ExcluiRegistro(db::Query*&) override { chamadas.push_back("ExcluiRegistro"); }
    std::string CodigoCondicaoPagamento() const override { return condicao; }
};

class AmbienteListaNotaFaturada : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Nota_Faturada) F_Nota_Faturada->Free();
        ModuloCarregadoTest::TearDown();
    }
    // Created, on the romaneio, and shown; the editor is the test's.
    faturadas::TF_Nota_Faturada& Lista(double romaneio = 7401) {
        if (!F_Nota_Faturada) {
            auto* l = ui::Create<faturadas::TF_Nota_Faturada>(&ModuleApplication());
            auto e = std::make_unique<EditorFaturadoRegistrado>();
            editor = e.get();
            l->editor = std::move(e);
            l->romaneio = LeRomaneioFaturamento(romaneio);
            l->Show();
        }
        return *F_Nota_Faturada;
    }
    db::Query& Notas() { return Lista().Q_Nota_Fiscal; }
    // The list on the invoice of the key; fails the test when it is not listed.
    db::Query& NaNota(int chave) {
        db::Query& q = Notas();
        EXPECT_TRUE(q.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(static_cast<int64_t>(chave)))) << chave;
        return q;
    }
    void Marca(std::initializer_list<int> chaves) {
        for (int c : chaves) {
            NaNota(c);
            Lista().DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    std::vector<int> Chaves() {
        std::vector<int> chaves;
        db::Query& q = Notas();
        for (q.First(); !q.Eof(); q.Next()) chaves.push_back(static_cast<int>(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat()));
        return chaves;
    }
    std::string Texto(const std::string& sql) { return Valor(sql).AsString(); }
    EditorFaturadoRegistrado* editor = nullptr;
};

class NotasFaturadas : public AmbienteListaNotaFaturada {};
