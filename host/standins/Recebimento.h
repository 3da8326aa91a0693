#pragma once
// The ERP's cattle receiving, which these modules only read: a closed order's cattle arrive in
// one truck, with the producer invoice that came with them, and wait in one pen for their lot.
// The `recebe` command and the receiving window both come here.
#include <optional>
#include <string>

namespace db {
class Connection;
}

namespace host {

struct TDadosRecebimento {
    double ordem = 0;
    std::string placa, conferente, curral = "01";
    std::optional<double> nota, valor, icms;  // the producer invoice, when it came
};

// What is wrong with the data before anything is read (an empty text when nothing is):
// a pen of 1 to 10 characters, a truck of up to 10, a checker of up to 60, an invoice number
// of 1 to 999999999 that comes with its value, an ICMS rate of 0 to 100 that comes with both.
std::string ErroDadosRecebimento(const TDadosRecebimento& dados);

// Writes what the order, billing and weighing windows read of the receiving, all or nothing,
// in one transaction of the connection: the receiving with its truck, checker and heads by
// species (the order's items), the receiving order it came under where the installation uses
// them, the producer invoice with its ICMS split over the species by heads, the expected heads
// and the pen of the order's lot (one made when the schedule made none), and the order's
// situation "RE". Returns the line `recebe` prints; core::Exception, with nothing written,
// when the order cannot be received.
std::string RecebeGado(db::Connection& c, const TDadosRecebimento& dados);

}  // namespace host
