#pragma once
// Cheques on the demo server with bankdesk's module state: the printer port recorded, and the
// documents the movements of an account carry.
#include <filesystem>
#include <string>

#include "bankfiles/remittance/tests/AmbienteRemessa.h"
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
    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink escopoPorta{porta};
    std::filesystem::path anterior;
};
