#pragma once
// The dot-matrix components of these windows ask the person's printer dialog at set-up.
#include "platform/print/TextPrinter.h"
#include "platform/ui/Interaction.h"

inline void SetupPeloDialogo(print::TextPrinter& rd) {
    rd.OnSetup = [](print::PrinterSetupRequest& pedido) {
        ui::Interaction* pessoa = ui::Interaction::Current();
        if (!pessoa) return true;
        ui::PrintRequest r;
        r.setupOnly = true;
        r.copies = pedido.copies;
        r.printer = pedido.printer;
        auto escolha = pessoa->PrintDialog(r);
        if (!escolha) return false;
        pedido.copies = escolha->copies;
        if (!escolha->printer.empty()) pedido.printer = escolha->printer;
        return true;
    };
}
