#include "finance/receivables/NotasSaidaAbertas.h"

bool titulo_devolucao = false;

namespace receber {

NotasSaidaAbertas& JanelasNotaSaida() {
    static NotasSaidaAbertas janelas;
    return janelas;
}

}  // namespace receber
