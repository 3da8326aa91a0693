// Remittance entries of bankdesk: each takes the host's payment window by reference and its
// password window, and runs one bank's writer. A writer not built yet has no entry.
#include "framework/Modulo.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "modules/shell/ModuleShell.h"

#define ORVEX_REMESSA_ENTRADA(entrada, Banco)                                                                  \
    ORVEX_MODULE_EXPORT void entrada(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) { \
        EscopoModulo escopo;                                                                                \
        GeraPagamentoEletronico##Banco(pagamento, senha);                                                   \
    }

#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoBrasil.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoBrasil.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_brasil, Brasil)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoSafra.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoSafra.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_safra, Safra)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoItau.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoItau.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_itau, Itau)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoCitiBank.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoCitiBank.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_citibank, CitiBank)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoSantander.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoSantander.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_santander, Santander)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoBradesco.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoBradesco.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_bradesco, Bradesco)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoReal.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoReal.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_real, Real)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoHSBC.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoHSBC.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_hsbc, HSBC)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoUnibanco.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoUnibanco.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_unibanco, Unibanco)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoBradescoCNAB240.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoBradescoCNAB240.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_bradescocnab240, BradescoCNAB240)
#endif
#if __has_include("bankfiles/remittance/GeraPagamentoEletronicoCNAB240.h")
#include "bankfiles/remittance/GeraPagamentoEletronicoCNAB240.h"
ORVEX_REMESSA_ENTRADA(ex_gera_pagamento_eletronico_cnab240, CNAB240)
#endif
