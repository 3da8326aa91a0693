#pragma once
// Copying the account or the PIX key typed on a payment modality into the supplier's register,
// so that the supplier's next titles start from it.
#include <string>

namespace pagar {

// What the modality row holds on screen, and whose supplier it is.
struct ContaModalidade {
    double fornecedor = 0;
    double bancoModalidade = 0;
    std::string modalidade;
    std::string banco, agencia, digitoAgencia, conta, digitoConta;
    std::string tipoChave, chavePix;
};

// Asks, then writes the PIX key (methods "45" and "47" of banks 341, 237, 41 and 637) or the
// account, outside any save of the editor. A refusal ends with the silent abort.
void AtualizaCadastroFornecedor(const ContaModalidade& m);

}  // namespace pagar
