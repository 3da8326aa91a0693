#pragma once
// The refusals of the settlement list before a settlement is created, changed or deleted,
// and before its row is saved: each gives the messages to show, empty when it passes.
#include <string>
#include <vector>

namespace faturamento {

// Entry category typed (0 none) and the settlement's own; the category's row when found.
struct Categoria {
    double digitada = 0, doAcerto = 0;
    bool existe = false;
    int imprimeNotaDevolucao = 0;
};
std::vector<std::string> RecusaCategoria(const Categoria& c);

// Payment method "99" needs a description of 2 letters or more other than "outros"/"outras".
std::vector<std::string> RecusaFormaPagamentoSefaz(const std::string& codigo, const std::string& descricao);

// Producer invoices whose ICMS base or value differ from their items'.
std::vector<std::string> RecusaIcmsNotasProdutor(bool nfTerceiros, int divergentes);

// The seller's taxpayer-registry status (1 inactive, -1 no answer) for a legal-entity seller.
std::vector<std::string> RecusaCnpj(int resultado);

// A transfer order: the parameters' species and commitment (group type "D" for expenses).
struct Transferencia {
    bool confirmada = true;
    double especie = 0, empenho = 0;
    bool empenhoExiste = false;
    std::string tipoGrupo;
};
std::vector<std::string> RecusaTransferencia(const Transferencia& t);

// Before the row is saved: own invoices issued after the emission date (seller-issued
// settlements skip the check).
std::vector<std::string> RecusaDataEmissao(bool pessoaJuridica, bool dataDeHoje, int notasPosteriores,
                                           const std::string& dataTexto);

// Before the row is saved: an advance (plus expenses) above the gross value, by the order's
// closed lots not yet in a settlement.
std::vector<std::string> RecusaAdiantamento(double liquido, double adiantamento, double despesas, double bruto,
                                            int lotesSemAcerto);

}  // namespace faturamento
