#pragma once
// The freight bill list opened as the clerk opens it, on company 2 with every state listed, with
// the editor and the title dialog of the test's own, and the printer port recorded.
#include <string>
#include <vector>

#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "transport/Fretes_CTRC.h"

class AmbienteFretes : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Fretes_CTRC) F_Fretes_CTRC->Free();
        F_Fretes_CTRC = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    // Created and shown on company 2, every state checked.
    TF_Fretes_CTRC& Lista(double empresa = 2) {
        if (F_Fretes_CTRC) return *F_Fretes_CTRC;
        auto* l = ui::Create<TF_Fretes_CTRC>(&ModuleApplication());
        l->abreEditor = [this](TF_Fretes_CTRC&, int operacao) { editor.push_back(operacao); };
        l->dialogoTitulo = [this](TF_Fretes_CTRC& lista, bool coligada, bool terceiros, bool& incluiPagar) {
            dialogos.push_back({coligada, terceiros});
            incluiPagar = incluiTituloPagar;
            if (preencheTitulo) preencheTitulo(lista.titulo);
            return respostaDialogo;
        };
        l->RDprint.OnPreview = [this](print::TextPrinter&) { ++previsualizacoes; };
        l->RDprintManifesto.OnPreview = [this](print::TextPrinter&) { ++previsualizacoes; };
        l->Show();
        l->DBLookupComboBox1->SetKeyValue(core::Variant(empresa));
        l->cbImpressos->SetChecked(true);
        l->cbCancelados->SetChecked(true);
        l->Parametros();
        l->FiltrarTipo();
        return *l;
    }
    db::Query& Fretes() { return *Lista().Q_Fretes; }
    // The bills of those numbers marked in the grid, in the order given.
    void Marca(const std::vector<int>& numeros) {
        TF_Fretes_CTRC& l = Lista();
        l.DBGrid1->SelectedRows().Clear();
        for (int n : numeros) {
            ASSERT_TRUE(Fretes().Locate("NUMERO_CTRC", core::Variant(static_cast<int64_t>(n)))) << n;
            l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    bool Clica(ui::Control* botao) { return ui::Dispatch::Click(*botao); }
    std::string Situacao(int id) {
        return Valor("SELECT SITUACAO FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = " + std::to_string(id)).AsString();
    }

    std::vector<int> editor;
    struct Dialogo {
        bool coligada, terceiros;
    };
    std::vector<Dialogo> dialogos;
    bool respostaDialogo = true;
    bool incluiTituloPagar = false;
    std::function<void(DadosTituloFrete&)> preencheTitulo;
    int previsualizacoes = 0;
    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink portaGravada{porta};
};
