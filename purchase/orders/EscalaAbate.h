#pragma once
// The slaughter schedule of a day and production line: a new lot of an order takes the day's
// next sequence, computed by the statement that writes it inside its own transaction (two
// clerks adding a lot to the same day get consecutive numbers); a lot moves one place earlier
// or later through the server.
#include "platform/core/DateTime.h"

namespace db {
class Database;
}

// Adds a lot of the order to the day, in the order's company and line; returns its id.
double IncluiLoteEscala(db::Database& base, double ordem, core::DateTime data);
// One place earlier (adianta) or later in the day's sequence of the company and line.
void MoveLoteEscala(db::Database& base, double lote, core::DateTime data, double empresa, double linha, bool adianta);
