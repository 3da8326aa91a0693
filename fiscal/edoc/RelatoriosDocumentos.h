#pragma once
// The manager's plain reports of the financial documents of its notes: the built-in ("PADRAO")
// duplicata, the credit voucher of a return and the notes still missing their delivery receipt.
// Each is a banded report over the query given, which the caller keeps open while it prints.
#include <memory>

namespace db {
class Query;
}  // namespace db
namespace print {
class Report;
}  // namespace print

namespace edoc {

// Q_Documentos_Financeiros: the outgoing invoices of the notes of IN-list key 7, newest first;
// DUPLICATA "S" when charged by a species of type "CA" (the order's, else the invoice's).
extern const char* const kSqlDocumentosFinanceiros;

// A duplicata statement (sequencial_titulo_receber, data_emissao, numero_titulo,
// data_vencimento, valor, nota_saida, razao_social, endereco, cep, cgc, inscricao_estadual,
// descricao, uf) narrowed to the invoices of the IN-list key and ordered by invoice.
void RestringeDuplicatas(db::Query& duplicatas, int chave);
// One duplicata a title: issuer, invoice, value and its amount in words, due date, debtor.
std::unique_ptr<print::Report> RelatorioDuplicataPadrao(db::Query& duplicatas);

// QVoucher (:ID_NOTA_FISCAL): the unused credit voucher of the return whose incoming note that is.
extern const char* const kSqlVoucher;
std::unique_ptr<print::Report> RelatorioVoucher(db::Query& voucher);

// Q_Relatorio (:CODIGO_EMPRESA): the outgoing notes of the customers of the selected notes
// (IN-list key 1) whose delivery receipt has not come back canhoto_pendente_dias after they
// left, when the company prints that reminder.
extern const char* const kSqlCanhotosPendentes;
std::unique_ptr<print::Report> RelatorioCanhotosPendentes(db::Query& pendentes);

}  // namespace edoc
