#pragma once
// Cheques on the demo server with bankdesk's module state: the printer port recorded, and the
// documents the movements of an account carry.
#include <filesystem>
#include <string>

#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/os/Os.h"

class AmbienteCheque : public AmbienteRemessa {
protected:
    // The printer files ("Cheque.txt", "Dup.txt") land in the working folder: the test's own.
    void SetUp() override {
        AmbienteRemessa::SetUp();
        anterior = std::filesystem::current_path();
        std::filesystem::current_path(pasta);
    }
    void TearDown() override {
        std::filesystem::current_path(anterior);
        AmbienteRemessa::TearDown();
    }
    // "key=document " for each movement of the account, in key order.
    std::string Documentos(int conta) {
        std::string r;
        for (const auto& l : Sql("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, DOCUMENTO FROM ORVEX_FIN.MOVIMENTO_BANCARIO "
                                 "WHERE SEQUENCIAL_CONTA_CORRENTE = " + std::to_string(conta) + " ORDER BY 1")
                            .rows)
            r += l[0].AsString() + "=" + l[1].AsString() + " ";
        return r;
    }
    // The cheque window on the Banco do Brasil account's list, as a clerk opens it.
    static TF_Impressao_Cheque_Tremora* AbreJanelaBrasil() {
        auto* j = ui::Create<TF_Impressao_Cheque_Tremora>(&ModuleApplication());
        j->Show();
        ui::Dispatch::Focus(*j->AdrockSpinEdit1);
        ui::Dispatch::Type(*j->AdrockSpinEdit1, "1");
        ui::Dispatch::Focus(*j->DBGrid1);
        ui::Dispatch::Click(*j->b_executa);
        return j;
    }
    static void FechaJanela(TF_Impressao_Cheque_Tremora* j) {
        if (j) ui::Dispatch::CloseWindow(*j);
        ui::Dispatch::ProcessPending();
    }
    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink escopoPorta{porta};
    std::filesystem::path anterior;
};
