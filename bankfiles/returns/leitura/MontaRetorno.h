#pragma once
// Return files as the banks write them, through the same record positions the readers cut:
// for tests, the fuzz targets' starting files and the demo data. Lines come as the file's Windows-1252 bytes.
#include <array>
#include <optional>
#include <string>

#include "bankfiles/returns/leitura/LeiautesRetorno.h"
#include "platform/core/DateTime.h"

namespace retorno::monta {

// One payment as the bank answers it.
struct TPagamento {
    std::string Chave;  // the payment reference as the remittance wrote it
    std::string Fornecedor = "FORNECEDOR";
    std::string Cgc;
    std::string Banco = "237", Agencia = "1234", DigitoAgencia = "5", Conta = "12345", DigitoConta = "6";
    double Valor = 0;
    std::optional<double> ValorPago;  // the document value when not given
    std::optional<core::DateTime> Vencimento;
    std::optional<core::DateTime> Pagamento;  // zeros when not given
    std::array<std::string, 5> Codigos{};
};

// CNAB 240. arquivo at 143 ("1" remittance, "2" return), confirmacao at 181 (HSBC).
std::string Cnab240Cabecalho(int banco, char arquivo = '2', char confirmacao = '2');
std::string Cnab240Lote(int banco, const std::string& forma, const std::string& servico = "20");
std::string Cnab240Detalhe(int banco, char segmento, const leiaute::cnab240::TSegmento& s, const TPagamento& p);
std::string Cnab240Trailer(int banco, char tipo);  // '5' batch, '9' file

// Bradesco 500 positions. remessa at 106 ("0" remittance), confirmacao at 68.
std::string BradescoCabecalho(char remessa, char confirmacao);
// letra at 120 then the key; forma at 264; a key of form "30" is the tracking code.
std::string BradescoDetalhe(const TPagamento& p, const std::string& letra, const std::string& forma,
                            const std::string& titulo = "");
std::string BradescoTrailer();

// Safra 400 positions. remessa at 2 ("1" remittance).
std::string SafraCabecalho(char remessa);
// registro: "C", "L", "K" or another letter; the codes of p past the first go to 166 and 169.
std::string SafraDetalhe(const TPagamento& p, const std::string& letra, const std::string& registro,
                         const std::string& ocorrencia, const std::string& titulo = "");
std::string SafraTrailer();

// Unibanco. subtipo for type 2; processar at 376; tributo at 334 for sub-type 6.
std::string UnibancoCabecalho();
std::string UnibancoDetalhe(char tipo, char subtipo, const TPagamento& p, const std::string& processar,
                            char tributo = ' ');
std::string UnibancoTrailer();

// An amount in cents, as digits.
std::string Centavos(double valor);

}  // namespace retorno::monta
