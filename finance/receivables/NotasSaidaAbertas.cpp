#include "finance/receivables/NotasSaidaAbertas.h"

bool titulo_devolucao = false;

namespace receber {

NotasSaidaAbertas& JanelasNotaSaida() {
    static NotasSaidaAbertas janelas;
    return janelas;
}

}  // namespace receber

#include "finance/receivables/ContextoDevolucao.h"

namespace receber {

ContextoDevolucao*& Devolucao() {
    static ContextoDevolucao* contexto = nullptr;
    return contexto;
}

}  // namespace receber
