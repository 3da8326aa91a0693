#include "finance/receivables/ServicosBoleto.h"

ServicosBoleto& ServicosDeBoleto() {
    static ServicosBoleto servicos;
    return servicos;
}
