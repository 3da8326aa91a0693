#pragma once
// Slips of receivable titles on pre-printed continuous forms, one title a page: four bank
// layouts for the slips of billed invoices and one customer layout. The caller passes its
// titles query (statement and parameters set) and its dot-matrix component, both by
// reference; every title gets its slip number and is marked printed.
namespace db {
class Query;
}
namespace print {
class TextPrinter;
}

void ImprimeBoletosNotaSaidaBancoDoBrasil(db::Query*& titulos, print::TextPrinter*& rdprint);
void ImprimeBoletosNotaSaidaBradesco(db::Query*& titulos, print::TextPrinter*& rdprint);
void ImprimeBoletosNotaSaidaCredinosp(db::Query*& titulos, print::TextPrinter*& rdprint);
void ImprimeBoletosNotaSaidaReal(db::Query*& titulos, print::TextPrinter*& rdprint);
void ImpressaoBoletoFenwora(db::Query*& titulos, print::TextPrinter*& rdprint);
