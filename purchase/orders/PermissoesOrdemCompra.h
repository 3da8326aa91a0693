#pragma once
// Who may do what on a purchase order: the approval permission of a company and the rights
// kept in the employee's row. Users are compared whole (trimmed), never as a pattern, so a
// name holding "_" or "%" matches no one else.
#include <string>

bool PermissaoAprovacao(double empresa, const std::string& usuario);

struct DireitosFuncionario {
    bool existe = false;
    int cancelarOrdemCompra = 0;     // CANCELAR_ORDEM_COMPRA_GADO
    int alteraTabelaDesconto = 0;    // ALTERA_TAB_DESCONTO_GADO
    int alterarValorNegociado = 0;   // ALTERAR_VALOR_NEGOCIADO
};
DireitosFuncionario LeDireitosFuncionario(const std::string& usuario);
