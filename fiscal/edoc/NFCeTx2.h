#pragma once
// The pieces of a point-of-sale coupon's TX2 text that need no window: the records of the
// header, totals and items, the card brand of a receipt and the field writer.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace edoc {

// One row by upper-case column name.
using LinhaCupom = std::map<std::string, core::Variant>;
// The field lines of a record in their order; a value left empty (nullopt) writes nothing.
using RegistroTx2 = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct ContextoCupom {
    std::string banco;  // the point-of-sale connection's name
    double id_cupom = 0;
    bool nfe = false;  // the coupon goes out as NF-e
    std::string ambiente;
    double empresa = 0;
    std::string modelo;
    LinhaCupom parametros;
    // Whether technical note 2020.006 of that version is in force for the coupon.
    std::function<bool(const std::string& versao)> notaVigente;
};

// The point-of-sale parameters of the company and terminal (terminal 0: any); empty without a row.
LinhaCupom parametrosNFCe(const std::string& banco, double codigo_empresa, double sequencial_pdv);
// A technical note's in-force date ("dd/mm/yyyy ...") counts when it lies after 01/01/2021 and
// the server's date is on or after it.
bool notaVigente(const std::string& data);
// "H" for a point of sale in environment 2, else "P".
std::string letraAmbienteCupom(const LinhaCupom& parametros);

RegistroTx2 cabecalhoCupom(const ContextoCupom& ctx);
RegistroTx2 totaisCupom(const ContextoCupom& ctx);
std::vector<RegistroTx2> itensCupom(const ContextoCupom& ctx);
// The payment parts (YA) of the coupon, the indicator of the intermediary given.
std::vector<RegistroTx2> pagamentosCupom(const ContextoCupom& ctx, const std::string& indicador,
                                         const std::string& cnpjIntermediador);

// TBAND_YA06 of a card receipt from its operator's description, else its administrator's name.
std::string bandeiraCartao(const std::string& operadora, const std::string& administradora);
void escreverRegistro(std::vector<std::string>& lista, const RegistroTx2& registro);

}  // namespace edoc
