// Duplicata entries of bankdesk: each takes the address of the caller's billed-invoice window
// variable, whose IN-list keys the caller filled.
#include "bankfiles/returns/ImpressaoDuplicatas.h"
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"

ORVEX_MODULE_EXPORT void ex_impressao_duplicata_quintavale(TF_Nota_Faturada*& janela) {
    EscopoModulo escopo;
    ImpressaoDuplicataQuintavale(janela);
}

ORVEX_MODULE_EXPORT void ex_impressao_duplicata_dorvalesa(TF_Nota_Faturada*& janela) {
    EscopoModulo escopo;
    ImpressaoDuplicataDorvalesa(janela);
}
