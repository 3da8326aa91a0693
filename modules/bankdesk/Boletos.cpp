// Slip entries of bankdesk: each takes the host's titles query and dot-matrix component by
// reference (the addresses of the host's variables that hold them) and prints one layout.
#include "bankfiles/returns/ImpressaoBoletos.h"
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"

#define ORVEX_BOLETO_ENTRADA(entrada, Rotina)                                                 \
    ORVEX_MODULE_EXPORT void entrada(db::Query*& titulos, print::TextPrinter*& rdprint) {    \
        EscopoModulo escopo;                                                                  \
        Rotina(titulos, rdprint);                                                             \
    }

ORVEX_BOLETO_ENTRADA(ex_imprime_boletos_nota_saida_banco_do_brasil, ImprimeBoletosNotaSaidaBancoDoBrasil)
ORVEX_BOLETO_ENTRADA(ex_imprime_boletos_nota_saida_bradesco, ImprimeBoletosNotaSaidaBradesco)
ORVEX_BOLETO_ENTRADA(ex_imprime_boletos_nota_saida_credinosp, ImprimeBoletosNotaSaidaCredinosp)
ORVEX_BOLETO_ENTRADA(ex_imprime_boletos_nota_saida_real, ImprimeBoletosNotaSaidaReal)
ORVEX_BOLETO_ENTRADA(ex_impressao_boleto_fenwora, ImpressaoBoletoFenwora)
