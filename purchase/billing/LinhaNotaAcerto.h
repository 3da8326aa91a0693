#pragma once
// The invoice rows of a settlement as the settlement editor stores them: the checks before a
// row is kept, the row with its server processing in one transaction, and its removal.
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace faturamento {

// The next own incoming invoice of the company: number (read once per call), series and
// species of the company's sales parameters.
struct NotaPropria {
    double numero = 0;
    std::string serie, especie;
};
NotaPropria ProximaNotaPropria(double empresa);

// The value still to be documented by invoice rows: the live rows' total against the gross
// value, the returns and the Funrural shown on the invoice (absolute); 0 without live rows.
double ValorSugeridoNFComplemento(double idAcerto, double empresa);

// What the check before storing reads of the row.
struct LinhaNota {
    std::string tipo;
    core::Variant idNotaProdutor;
    double numero = 0, valor = 0;
    std::string especie, serie, chave;
    core::Variant aliquotaIcms, categoriaComplemento;
};
// What it reads of the settlement and the database.
struct ContextoLinhaNota {
    bool haOutras = false;  // other rows whose invoice is neither cancelled nor denied
    double somaOutras = 0, bruto = 0, devolucao = 0, funruralDestacado = 0;
    bool temTerceiro = false;  // a stored row of type J
    int orgaoSefaz = 0;
    std::string documentoEmitente;  // 14 digits
    bool categoriaComplementoValida = false;
    core::DateTime emissao;
};
enum class Gravidade { Aviso, Erro, Informacao };
struct Recusa {
    std::string mensagem;
    Gravidade gravidade = Gravidade::Aviso;
};
// The first reason the row may not be stored; fills a missing ICMS rate with 0 and clears
// the complement category of a row that is not a complement.
std::optional<Recusa> RecusaLinhaNota(LinhaNota& l, const ContextoLinhaNota& c);
ContextoLinhaNota LeContextoLinhaNota(double idAcerto, double idLinha, const LinhaNota& l, double empresa,
                                      core::DateTime emissao);

// Has the server make the stored row's incoming invoice and spread the Funrural, in the
// caller's transaction.
void ProcessaLinhaNota(double idAcerto, double idLinha);

// The seller's invoice row stays while a complement or own invoice row of the settlement stands.
std::optional<std::string> RecusaExclusaoLinha(double idAcerto, double idLinha, const std::string& tipo);

bool NotaPossuiTitulos(double notaEntrada);
void ExcluiTitulosNota(double notaEntrada);

}  // namespace faturamento
