#pragma once
// The host's payment run: open payable titles with a modality paid through one bank become the
// items of a new run of the company's account at that bank, which `remessa` then sends. The
// `pagamento` command and the payment-run window both come here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace db {
class Connection;
}

namespace host {

// A payment account of the company: one with electronic payment parameters whose bank (or
// itself) names the remittance entry `ex_gera_pagamento_eletronico_<banco>`.
struct TContaPagamento {
    core::Variant Sequencial, CodigoBanco;
    std::string Banco;      // as `remessa` names banks (brasil, itau, ...)
    std::string Descricao;  // "bank code - bank name, agency / account"
};

// The company's payment accounts in account order; only those at `banco` when it is given,
// only `conta` when it is not 0.
std::vector<TContaPagamento> ContasPagamento(db::Connection& c, double empresa, const std::string& banco = {},
                                             int64_t conta = 0);

// A title the run may take: a modality row of an open payable title of the company, paid
// through the account's bank, due by the run's day, held by no run but one that rejected it.
struct TTituloPagamento {
    core::Variant Modalidade, IdModalidade, Titulo, Numero, Valor, Vencimento;
};

// The statement that lists them, over the parameters E (company), B (the account's bank) and D
// (the day, DD/MM/YYYY): SEQUENCIAL_MODALIDADE, ID_TITULO_PAGAR_MODALIDADE,
// SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, FORNECEDOR; only the titles
// of `titulos` when it is not empty. The payment-run window lists them with it.
std::string SqlTitulosParaPagamento(const std::vector<int64_t>& titulos = {});

// Due by `data` (DD/MM/YYYY), earliest first; only the titles of `titulos` when it is not empty.
std::vector<TTituloPagamento> TitulosParaPagamento(db::Connection& c, double empresa, const TContaPagamento& conta,
                                                   const std::string& data, const std::vector<int64_t>& titulos = {});

struct TLotePagamento {
    core::Variant Numero;
    std::vector<std::pair<core::Variant, TTituloPagamento>> Itens;  // item number, title
};

// A new pending run of the account paid on `data` with those titles (only the titles of
// `titulos`, when given) as its items, in one transaction; core::Exception with nothing
// written when no title is due or `data` is not DD/MM/YYYY.
TLotePagamento CriaLotePagamento(db::Connection& c, double empresa, const TContaPagamento& conta,
                                 const std::string& data, const std::vector<int64_t>& titulos = {});

}  // namespace host
