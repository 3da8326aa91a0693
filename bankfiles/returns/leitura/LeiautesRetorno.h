#pragma once
// Positions of the return records, declared once: the readers cut their fields from them
// and the files of the tests and of the demo data are written through them.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace retorno::leiaute {

// p(w): w characters from position p (1-based). Width 0: the record has no such field.
struct TCampo {
    int Inicio = 0;
    int Largura = 0;
    constexpr bool Existe() const { return Largura > 0; }
    constexpr int Fim() const { return Inicio + Largura - 1; }
};

// Writes a value into its field: numbers right-aligned with zeros, texts left-aligned with
// blanks, both cut to the width; a line too short for the field grows with blanks.
void Grava(std::string& linha, TCampo campo, std::string_view valor, bool numerico = false);
inline void GravaNumero(std::string& linha, TCampo campo, std::string_view valor) { Grava(linha, campo, valor, true); }

using TOcorrencias = std::array<TCampo, 5>;

// What every reader checks of the whole file before it reads it: the record kinds of the
// layout with their least length (0: only the kind is read), the kind of the file's last
// record, and the header field whose value marks the bank's remittance.
struct TTipoRegistro {
    char Tipo;
    int Comprimento;
};
struct TArquivo {
    TCampo Tipo;
    std::span<const TTipoRegistro> Registros;
    char Trailer;
    TCampo Remessa;
    char MarcaRemessa;
};

// How CAMPO_TOTAL shows the destination of a row.
enum class TDestino { Conta, Nome, ContaSeBancoProprio };

namespace cnab240 {
inline constexpr int kComprimento = 240;
inline constexpr TCampo Banco{1, 3}, TipoRegistro{8, 1}, ServicoLote{10, 2}, FormaLote{12, 2}, Segmento{14, 1},
    MarcaJ52{15, 1}, CodigoJ52{18, 2}, ArquivoSantander{143, 1}, ConfirmacaoHSBC{181, 1};
inline constexpr TOcorrencias Ocorrencias{{{231, 2}, {233, 2}, {235, 2}, {237, 2}, {239, 2}}};
inline constexpr TTipoRegistro kRegistros[] = {{'0', kComprimento}, {'1', kComprimento}, {'2', kComprimento},
                                               {'3', kComprimento}, {'4', kComprimento}, {'5', kComprimento},
                                               {'9', kComprimento}};
// 143(1) of the file header is the file code of every bank's file: "1" remittance, "2" return.
inline constexpr TArquivo Arquivo{TipoRegistro, kRegistros, '9', ArquivoSantander, '1'};

struct TSegmento {
    TCampo Chave, NumeroPagamento, Fornecedor, Banco, Agencia, DigitoAgencia, Conta, DigitoConta;
    TCampo ValorDocumento, ValorPagamento;
    TCampo CentavosDocumento;  // when present, the value fields hold the whole part
    TCampo Vencimento, DataPagamento;
    TDestino Destino = TDestino::Conta;
    int BancoProprio = 0;  // ContaSeBancoProprio: branch and account only for this bank
    TCampo AgenciaBancoProprio{}, ContaBancoProprio{};
};

// Generic reader (also Banco do Brasil and Bradesco CNAB 240).
inline constexpr TSegmento GenericoA{{74, 20}, {74, 20}, {44, 30}, {21, 3}, {24, 5}, {29, 1}, {30, 12}, {42, 1},
                                     {163, 15}, {163, 15}, {}, {94, 8}, {155, 8}, TDestino::Conta};
inline constexpr TSegmento GenericoJ{{183, 20}, {183, 20}, {62, 30}, {18, 3}, {}, {}, {}, {},
                                     {153, 15}, {153, 15}, {}, {92, 8}, {145, 8}, TDestino::Nome};
inline constexpr TSegmento GenericoO{{123, 20}, {123, 20}, {62, 30}, {18, 3}, {}, {}, {}, {},
                                     {108, 15}, {108, 15}, {}, {92, 8}, {100, 8}, TDestino::ContaSeBancoProprio,
                                     356, {38, 4}, {42, 7}};
inline constexpr TSegmento GenericoN{{18, 20}, {18, 20}, {58, 30}, {1, 3}, {}, {}, {}, {},
                                     {96, 15}, {96, 15}, {}, {88, 8}, {88, 8}, TDestino::Conta};
// Real: segment A carries the remittance's payment value and date.
inline constexpr TSegmento RealA{{74, 20}, {74, 20}, {44, 30}, {21, 3}, {24, 5}, {29, 1}, {30, 12}, {42, 1},
                                 {120, 15}, {120, 15}, {}, {94, 8}, {94, 8}, TDestino::Conta};

inline constexpr TSegmento ItauA{{74, 20}, {74, 20}, {44, 30}, {21, 3}, {24, 5}, {29, 1}, {30, 12}, {42, 1},
                                 {120, 15}, {163, 15}, {}, {94, 8}, {155, 8}, TDestino::Conta};
inline constexpr TSegmento ItauJ{{183, 20}, {183, 20}, {62, 30}, {18, 3}, {}, {}, {}, {},
                                 {100, 15}, {153, 15}, {}, {92, 8}, {145, 8}, TDestino::Nome};
inline constexpr TSegmento ItauO{{175, 20}, {175, 20}, {66, 30}, {18, 3}, {}, {}, {}, {},
                                 {122, 15}, {122, 15}, {}, {96, 8}, {137, 8}, TDestino::ContaSeBancoProprio,
                                 341, {38, 4}, {42, 7}};
// Segment N: the amounts and dates lie where each tax's record puts them (the tax at 18(2)).
inline constexpr TCampo ItauTributo{18, 2};
inline constexpr TSegmento ItauN{{196, 20}, {196, 20}, {166, 30}, {1, 3}, {}, {}, {}, {},
                                 {44, 14}, {86, 14}, {}, {100, 8}, {100, 8}, TDestino::Conta};  // GPS
inline constexpr TSegmento ItauNDarf{{196, 20}, {196, 20}, {166, 30}, {1, 3}, {}, {}, {}, {},
                                     {64, 14}, {106, 14}, {}, {120, 8}, {128, 8}, TDestino::Conta};
inline constexpr TSegmento ItauNGare{{196, 20}, {196, 20}, {166, 30}, {1, 3}, {}, {}, {}, {},
                                     {83, 14}, {125, 14}, {}, {139, 8}, {147, 8}, TDestino::Conta};
inline constexpr TSegmento ItauNVeiculo{{196, 20}, {196, 20}, {166, 30}, {1, 3}, {}, {}, {}, {},
                                        {67, 14}, {95, 14}, {}, {109, 8}, {117, 8}, TDestino::Conta};
// "02" DARF and "03" DARF Simples, "05" GARE, "07" IPVA and "08" DPVAT; GPS and any other code as GPS.
inline constexpr const TSegmento& ItauNDoTributo(std::string_view tributo) {
    if (tributo == "02" || tributo == "03") return ItauNDarf;
    if (tributo == "05") return ItauNGare;
    if (tributo == "07" || tributo == "08") return ItauNVeiculo;
    return ItauN;
}

inline constexpr TSegmento SantanderA{{74, 20}, {74, 20}, {44, 30}, {21, 3}, {24, 5}, {29, 1}, {30, 12}, {42, 1},
                                      {120, 15}, {163, 15}, {}, {94, 8}, {155, 8}, TDestino::Conta};
inline constexpr TSegmento SantanderI{{136, 20}, {136, 20}, {33, 40}, {1, 3}, {}, {}, {}, {},
                                      {113, 15}, {113, 15}, {}, {128, 8}, {128, 8}, TDestino::Nome};
inline constexpr TSegmento SantanderJ{{183, 20}, {183, 20}, {62, 30}, {1, 3}, {}, {}, {}, {},
                                      {100, 15}, {153, 15}, {}, {92, 8}, {145, 8}, TDestino::Nome};
inline constexpr TSegmento SantanderO{{123, 20}, {123, 20}, {62, 30}, {1, 3}, {}, {}, {}, {},
                                      {108, 15}, {108, 15}, {}, {92, 8}, {100, 8}, TDestino::Nome};
inline constexpr TSegmento SantanderN{{18, 20}, {18, 20}, {58, 30}, {1, 3}, {}, {}, {}, {},
                                      {96, 15}, {96, 15}, {}, {88, 8}, {88, 8}, TDestino::Conta};

// HSBC: amounts as whole part and cents; in a transfer batch segment J is keyed by 74(16).
inline constexpr TSegmento HsbcA{{74, 16}, {74, 16}, {44, 30}, {21, 3}, {24, 5}, {}, {30, 12}, {42, 1},
                                 {122, 11}, {122, 11}, {133, 2}, {94, 8}, {94, 8}, TDestino::Conta};
inline constexpr TSegmento HsbcJ{{183, 20}, {183, 20}, {62, 30}, {18, 3}, {}, {}, {}, {},
                                 {155, 11}, {155, 11}, {166, 2}, {92, 8}, {145, 8}, TDestino::Nome};
inline constexpr TCampo HsbcChaveTransferencia{74, 16};
}  // namespace cnab240

namespace bradesco {
inline constexpr int kComprimento = 500;
inline constexpr TCampo Banco{1, 3}, Confirmacao{68, 1}, Remessa{106, 1};
// The header carries no bank code: its record kind and the company's numeric identification.
inline constexpr TCampo TipoCabecalho{1, 1}, EmpresaCabecalho{2, 8};
inline constexpr TCampo Cgc{3, 15}, Fornecedor{18, 30}, BancoFavorecido{96, 3}, Agencia{99, 5}, DigitoAgencia{104, 1},
    Conta{105, 13}, DigitoConta{118, 2}, Letra{120, 1}, Numero{120, 16}, NumeroSemLetra{121, 15}, Vencimento{166, 8},
    DocumentoInteiro{195, 8}, DocumentoCentavos{203, 2}, PagamentoInteiro{205, 13}, PagamentoCentavos{218, 2},
    TipoDocumento{250, 2}, Forma{264, 2}, DataPagamento{266, 8}, Titulo{416, 35};
inline constexpr TOcorrencias Ocorrencias{{{279, 2}, {281, 2}, {283, 2}, {285, 2}, {287, 2}}};
inline constexpr TTipoRegistro kRegistros[] = {{'0', kComprimento}, {'1', kComprimento}, {'9', kComprimento}};
inline constexpr TArquivo Arquivo{TipoCabecalho, kRegistros, '9', Remessa, '0'};
}  // namespace bradesco

namespace safra {
inline constexpr int kComprimento = 400;
inline constexpr TCampo BancoCabecalho{77, 3};
inline constexpr TCampo Remessa{2, 1}, Letra{38, 1}, Chave{39, 24}, Cgc{63, 14}, Titulo{80, 10}, Transferencia{121, 15},
    TipoRegistro{108, 1}, Ocorrencia{109, 2}, Vencimento{147, 6}, SegundoCodigo{166, 3}, OutrosCodigos{169, 105},
    Fornecedor{296, 30};
struct TRegistro {
    TCampo Banco, Agencia, Conta, ValorDocumento, ValorPagamento, DataPagamento;
    bool DestinoNome = false;
};
inline constexpr TRegistro C{{127, 3}, {346, 7}, {353, 10}, {153, 13}, {153, 13}, {}, false};
inline constexpr TRegistro L{{247, 3}, {250, 7}, {260, 10}, {153, 13}, {218, 13}, {385, 6}, false};
inline constexpr TRegistro K{{}, {}, {}, {358, 13}, {358, 13}, {371, 6}, true};
// The occurrences that carry further codes.
inline constexpr const char* kOcorrenciasComCodigos = "11,12,13,14,15,16,19,20,21";
inline constexpr TTipoRegistro kRegistros[] = {{'0', kComprimento}, {'1', kComprimento}, {'9', kComprimento}};
inline constexpr TArquivo Arquivo{{1, 1}, kRegistros, '9', Remessa, '1'};
}  // namespace safra

namespace unibanco {
inline constexpr TCampo Tipo{1, 1}, Subtipo{65, 1}, BancoCabecalho{67, 3};
enum class TDestinoUnibanco { Tipo1, Conta, Nome, Tributo };
struct TRegistro {
    int Comprimento;
    TCampo Chave, Fornecedor, Banco, Agencia, DigitoAgencia, Conta, DigitoConta, ValorDocumento, ValorPagamento;
    TCampo Processar;
    TOcorrencias Ocorrencias;
    TCampo Vencimento, DataPagamento;
    bool AnoPrimeiro;  // YYMMDD instead of DDMMYY
    TDestinoUnibanco Destino;
    const char* ProcessarSe1;  // PROCESSAR 1 for these codes at Processar
    const char* ProcessarSe2;
};
inline constexpr TRegistro Tipo1{500, {273, 10}, {165, 30}, {215, 3}, {195, 4}, {}, {199, 6}, {205, 1}, {405, 13},
                                 {488, 13}, {376, 2}, {}, {399, 6}, {378, 6}, false, TDestinoUnibanco::Tipo1, "17", "22"};
inline constexpr TRegistro Tipo2Conta{403, {79, 15}, {106, 30}, {44, 4}, {48, 4}, {324, 1}, {52, 10}, {325, 1},
                                      {66, 13}, {66, 13}, {376, 2},
                                      {{{384, 2}, {386, 2}, {388, 2}, {400, 2}, {402, 2}}},
                                      {253, 6}, {351, 6}, false, TDestinoUnibanco::Conta, "52", nullptr};
inline constexpr TRegistro Tipo2SemConta{388, {231, 15}, {106, 30}, {44, 4}, {}, {}, {}, {}, {66, 13}, {66, 13}, {376, 2},
                                         {{{378, 2}, {380, 2}, {383, 2}, {385, 2}, {387, 2}}},
                                         {253, 6}, {100, 6}, false, TDestinoUnibanco::Nome, "52", nullptr};
inline constexpr TRegistro Tipo2Tributo{403, {357, 11}, {13, 30}, {}, {2, 4}, {}, {6, 6}, {12, 1}, {66, 13}, {66, 13},
                                        {376, 2}, {{{384, 2}, {386, 2}, {388, 2}, {400, 2}, {402, 2}}},
                                        {351, 6}, {351, 6}, true, TDestinoUnibanco::Tributo, "52", nullptr};
inline constexpr TCampo TipoTributo{334, 1};
inline constexpr int kBanco = 409;
// Type 2 has a length for each sub-type: the reader measures it.
inline constexpr TTipoRegistro kRegistros[] = {{'0', 0}, {'1', Tipo1.Comprimento}, {'2', 0}, {'9', 0}};
// The header reads "01REMESSA" in the remittance, "02RETORNO" in the return.
inline constexpr TArquivo Arquivo{Tipo, kRegistros, '9', {2, 1}, '1'};
}  // namespace unibanco

}  // namespace retorno::leiaute
