#pragma once
// The registration data of one entity (person or company) as a plain value, so code of any of
// the three modules can pass it around whole. Not the notification recipient of the receivables,
// which shares the name: hence its own namespace.
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace cadastro {

struct TEntidade {
    int32_t ID = 0;
    int32_t CodigoEntidade = 0;
    std::string Aprovacao;
    std::string TipoPessoa;  // natural or legal person
    std::string CGC;         // CPF or CNPJ
    std::string IE;
    std::string Nome;
    core::DateTime DataNascimento;
    std::string Fantasia;
    std::string CEP;
    std::string Endereco, Numero, Bairro, Cidade, UF;
    std::string CaixaPostal;
    std::string EMail;
    std::string Fone, FAX;
    std::string Obs;
    std::string Celular;
    core::DateTime DataValidade;
};

}  // namespace cadastro
