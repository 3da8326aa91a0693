// Return entries of bankdesk: each takes the host's return window by reference (the address
// of the host's variable that holds it) and runs one bank's reader.
#include "bankfiles/returns/ProcessaRetornos.h"
#include "framework/Modulo.h"
#include "bankfiles/returns/windows/ProcessarRetorno.h"
#include "modules/shell/ModuleShell.h"

#define ORVEX_RETORNO_ENTRADA(entrada, Rotina)                          \
    ORVEX_MODULE_EXPORT void entrada(TF_Processar_Retorno*& janela) {  \
        EscopoModulo escopo;                                            \
        Rotina(janela);                                                 \
    }

ORVEX_RETORNO_ENTRADA(ex_processar_retorno_cnab240, ProcessarRetornoCNAB240)
ORVEX_RETORNO_ENTRADA(ex_processar_retorno_brasil, ProcessarRetornoBrasil)
ORVEX_RETORNO_ENTRADA(ex_processar_retorno_bradescocnab240, ProcessarRetornoBradescoCNAB240)
ORVEX_RETORNO_ENTRADA(ex_processar_retorno_real, ProcessarRetornoREAL)
ORVEX_RETORNO_ENTRADA(ex_processar_retorno_itau, ProcessarRetornoItau)
ORVEX_RETORNO_ENTRADA(ex_processar_retorno_santander, ProcessarRetornoSantander)
ORVEX_RETORNO_ENTRADA(ex_processar_retorno_hsbc, ProcessarRetornoHSBC)
ORVEX_RETORNO_ENTRADA(ex_processar_retorno_bradesco, ProcessarRetornoBradesco)
ORVEX_RETORNO_ENTRADA(ex_processar_retorno_unibanco, ProcessarRetornoUnibanco)
ORVEX_RETORNO_ENTRADA(ex_processar_retorno_safra, ProcessarRetornoSafra)
