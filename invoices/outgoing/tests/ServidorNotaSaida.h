#pragma once
// The one fixture of the suite NotaSaidaServidor, which runs on both storage engines: every
// file of the folder that tests server routines uses this class, since GoogleTest wants one
// fixture per suite.
#include <string>

#include "invoices/outgoing/tests/AmbienteNotaAvulsa.h"

class NotaSaidaServidor : public AmbienteNotaAvulsa {
protected:
    // An anonymous block around one call.
    void Bloco(const std::string& chamada) { Sql("BEGIN " + chamada + "; END;"); }
    // The first column of the first row as a number; -1 without a row or for Null.
    double NumeroDe(const std::string& sql) {
        const core::Variant v = Valor(sql);
        return v.IsNull() ? -1 : v.AsFloat();
    }
};
