#pragma once
// The bank register's slip cuts: how a bank's barcode or digitable line is cut into the
// columns of a payable title. A bank's cuts hang on its default barcode type.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace banco {

enum TipoCorte { tcCodigoBarras = 0, tcLinhaDigitavel = 1 };

// The bank's default barcode type; with cria, one is made when the bank has none (0 otherwise).
double TipoCodBarPadrao(double codigoBanco, bool cria);
// One more than the greatest order of every bank's cuts; 0 when there is none.
int ProximaOrdemConfigBoleto();
struct Conta {
    double chave = 0;
    std::string nome;
};
// The bank's own accounts with that number, by key.
std::vector<Conta> ContasDoBanco(double codigoBanco, const std::string& numeroConta);
// The first of them; Null when the bank has none.
core::Variant ContaDoBanco(double codigoBanco, const std::string& numeroConta);
// How many cuts of those types the bank has.
int QuantidadeCortes(double codigoBanco, const std::vector<int>& tipos);
// In one transaction: the destination's cuts of the types go and the origin's come in their
// place. No type: nothing changes.
void CopiaCortes(double origem, double destino, const std::vector<int>& tipos);
// The columns of the payable titles, as the database's catalogue lists them.
std::vector<std::string> CamposTituloPagar();

}  // namespace banco
