#pragma once
// The homologation of an account's slip settings: while the account is in homologation each
// slip rewrites the key that certifies its settings; once approved, each slip's settings are
// compared piece by piece with the certified ones and every difference is recorded.
#include <string>

#include "platform/core/Variant.h"

namespace db {
class DataSet;
}

namespace boleto {

// What the verification reads besides the slip's title row (the slip query's columns).
struct EntradaHomologacao {
    core::Variant imprimeComprovanteEntrega;  // of the company's financial parameters
    core::Variant descontoAbatimentoBoleto;   // of the company's sales parameters
    std::string dadosAgencia;  // six values joined by "|"
    std::string postoAgencia;
    std::string observacao;
};

// The 58 pieces joined by "|".
std::string MontaTextoHomologacao(const db::DataSet& titulo, const EntradaHomologacao& e);
// Verifies one slip; the differences are left in ORVEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO.
void VerificaHomologacaoBoleto(const db::DataSet& titulo, const EntradaHomologacao& e);
bool ExisteDivergenciaHomologacao();
// After a verification: with divergences, tells the slip is refused and shows their report;
// true when the slip must not be produced.
bool RecusaPorDivergenciaHomologacao();

}  // namespace boleto
