#pragma once
// The instruction lines of a slip: the bank's or account's observation with its placeholders
// filled from the title, the fixed texts of the company's billing method, and the eight lines
// the slip history keeps.
#include <array>
#include <string>

#include "finance/slips/gbCobranca.h"
#include "platform/core/Variant.h"

namespace boleto {

// What the placeholders read of the title being built.
struct ValoresObservacao {
    std::string notaSaida, numeroPedido, codigoCliente, codigoAgente;
    double descontoAbatimento = 0, valorMulta = 0, multa = 0, moraDiaria = 0, percentualMoraDiaria = 0,
           valorDesconto = 0, desconto = 0;
    double diasProtesto = 0;
    core::Variant dataDesconto, dataProtesto;  // Null when the title has none
};

// Which of the two placeholders that change the slip were in the text.
struct MarcadoresAchados {
    int valorAbatimento = 0;
    int diasProtesto = 0;
};

// Replaces every placeholder, in their order. geraPadrao: the account's
// GERAR_OBS_PADRAO_VARIAVEIS; opcaoValor: the run's value option.
std::string SubstituiMarcadores(std::string texto, const ValoresObservacao& v, int geraPadrao, int opcaoValor,
                                MarcadoresAchados& achados);

// The placeholders the billed invoices' slip window fills, in their order; the fine as plain
// number text.
std::string SubstituiMarcadoresNotaFaturada(std::string texto, const ValoresObservacao& v);

// The observation of a bank, or of the account when it uses its own.
struct ObservacaoBanco {
    core::Variant texto;  // Null: none
    int geraPadrao = 0;
};
ObservacaoBanco LeObservacaoBanco(double banco, double conta);
// The invoice, order, client and representative of a title, by its key.
void LeDocumentosTitulo(double titulo, ValoresObservacao& v);

// Everything the instruction list reads besides the observation's placeholders.
struct DadosInstrucoes {
    ObservacaoBanco observacao;
    std::string bancoCorrespondente;  // as the slip's account holds it
    int codigoBanco = 0;
    std::string especieBoleto;
    std::string metodoFaturamento;
    int empresaLocal = 0;
    double valor = 0;
    std::string cnpjCedente;
    std::string clienteRepresentante;
    double notaSaida = 0;
    core::Variant multaEspecie;
    int opcaoValor = 0;
    bool laser = false;  // the laser print's variant of the fixed texts
    // The billed invoices' slip window: its own placeholders and METODO_E texts.
    bool notasFaturadas = false;
};

// Fills the slip title's Instrucoes, EspecieDocumento and GeraObsevacaoPadraoVariaveis; returns
// the observation with its placeholders filled (empty when the title has none).
std::string MontaInstrucoes(TgbTitulo& titulo, const DadosInstrucoes& d, const ValoresObservacao& v,
                            MarcadoresAchados& achados);

// The eight lines the history keeps: sentence by sentence out of the title's own observation
// (the text after the last "." is a sentence too), else the first instruction entries.
std::array<std::string, 8> LinhasHistorico(const std::string& observacao, const core::StringList& instrucoes);

}  // namespace boleto
