#pragma once
// What the windows the purchase order's detail opens (the advances and their receipt, the
// payee's accounts, the items, the discount tables, the reclassification of weighings) reach
// of it: the order's datasets and two of its checks. They see only this, so that the detail
// and they need not include each other.
#include <memory>
#include <string>

namespace core {
class Variant;
}
namespace db {
class Database;
class DataSource;
class Query;
}  // namespace db

class DetalheOrdem {
public:
    virtual db::Query& AdiantamentosDaOrdem() = 0;
    virtual db::Query& EmpresaDaOrdem() = 0;
    virtual db::Query& ParametrosOrdem() = 0;
    virtual db::Query& LotesAbate() = 0;
    virtual db::Query& ContasDoFavorecido() = 0;
    virtual db::DataSource& FonteContasDoFavorecido() = 0;
    virtual db::DataSource& FonteItens() = 0;
    virtual db::Query& TabelasDesconto() = 0;
    virtual db::DataSource& FonteTabelasDesconto() = 0;

    virtual bool habilitaBotaoInclui() = 0;
    virtual bool ValidaContaFavorecido(double CodEntidade, double Banco, const std::string& Agencia,
                                       const std::string& Conta) = 0;

protected:
    ~DetalheOrdem() = default;
};

// The open order detail, nullptr when there is none.
DetalheOrdem* DetalheOrdemAberto();
// The company's discount rows of a species: "I" those the order lacks, "D" those it holds
// while another item than `item` still buys the species.
std::unique_ptr<db::Query> ConsultaTabelaDesconto(const std::string& tipo, double item, double ordem, double especie,
                                                  double empresa);
// One row copied into the order: in the caller's transaction, else committed on its own.
void InsereLinhaTabelaDesconto(db::Database& base, const core::Variant& tabela, double ordem,
                               const core::Variant& percentual);
// The current order of the list the detail was opened from (MainTable of its list hook).
db::Query& OrdemDaLista();
