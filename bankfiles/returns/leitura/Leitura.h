#pragma once
// What the readers share: the lines of the file, the cut and conversion of fields, the
// report of lines that cannot be read and the look-up statements.
#include <optional>
#include <utility>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bankfiles/returns/leitura/LeiautesRetorno.h"
#include "bankfiles/returns/leitura/LeituraRetorno.h"
#include "platform/core/DateTime.h"

namespace retorno::leitura {

// A field that does not read as its type: ends the run, naming the line.
class TErroLinha : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TOrdemData { DDMMYYYY, YYYYMMDD, DDMMYY, YYMMDD, DDMM20YY };

struct TLeitura {
    TLeitura(std::string_view arquivo, const TConsultasRetorno& consultas, int tipoConfirmacao)
        : Arquivo(Linhas(arquivo)), Consultas(consultas), TipoConfirmacao(tipoConfirmacao) {}

    std::vector<std::string_view> Arquivo;
    const TConsultasRetorno& Consultas;
    int TipoConfirmacao;
    size_t NumeroLinha = 0;  // 1-based, of the line being read
    size_t Parada = 0;       // 0-based, the first line the reader's run did not reach
    TResultadoRetorno Resultado;
    // The lines named so far, with what was wrong with them, one message a line.
    std::vector<std::pair<size_t, std::string>> Nomeadas;
    std::vector<bool> JaNomeada;  // by line number

    // Names a line that cannot be read; false when it was named already.
    bool Aviso(size_t linha, std::string texto);

    void PoeTipoConfirmacao(int tipo) {
        TipoConfirmacao = tipo;
        Resultado.TipoConfirmacao = tipo;
    }
    void PoeLegenda(const char* legenda) { Resultado.Legenda = legenda; }

    // The field's bytes as they stand (shorter or empty past the end of the line).
    static std::string_view Bruto(std::string_view linha, leiaute::TCampo c);
    // Trimmed, as UTF-8.
    static std::string Texto(std::string_view linha, leiaute::TCampo c);
    // Reports a line shorter than its record; true when it is.
    bool Curta(std::string_view linha, int comprimento);

    [[noreturn]] void ErroNumero(leiaute::TCampo c, std::string_view texto) const;
    [[noreturn]] void ErroData(leiaute::TCampo c, std::string_view texto) const;
    static double Digitos(std::string_view s);
    // Cents as digits, divided by 100.
    double Centavos(std::string_view linha, leiaute::TCampo c) const;
    // Whole part and cents as two fields.
    double InteiroCentavos(std::string_view linha, leiaute::TCampo inteiro, leiaute::TCampo centavos) const;
    // A numeric column from the line's text: Null when blank.
    core::Variant NumeroColuna(std::string_view linha, leiaute::TCampo c) const;
    // A number the line must hold.
    double Numero(std::string_view linha, leiaute::TCampo c) const;
    // A key converted unchanged: digits only.
    static std::optional<double> ChaveTexto(const std::string& texto);
    static std::string SomenteNumeros(std::string_view texto);
    static std::optional<core::DateTime> Data(std::string_view texto, TOrdemData ordem);
    core::DateTime DataObrigatoria(std::string_view linha, leiaute::TCampo c, TOrdemData ordem) const;
    // Null when zeros or not a date.
    static core::Variant DataOpcional(std::string_view linha, leiaute::TCampo c, TOrdemData ordem);

    // A text column, cut to its width; an empty text leaves it Null.
    static void PoeTexto(TLinhaGrade& linha, TColuna coluna, const std::string& texto);
    // A column as the grid shows it (numbers without leading zeros).
    static std::string Mostra(const TLinhaGrade& linha, TColuna coluna);
    static void CampoTotalConta(TLinhaGrade& l);
    static void CampoTotalNome(TLinhaGrade& l);

    std::optional<std::vector<core::Variant>> Consulta(const std::vector<std::string>& sql, const char* parametro,
                                                       core::Variant valor) const;
};

std::vector<std::string> SqlItem(const std::string& programa);
std::vector<std::string> SqlItemModalidade();
std::vector<std::string> SqlTransferencia();

void LeCnab240(TLeitura& l, TLeitor leitor);
void LeBradesco(TLeitura& l);
void LeUnibanco(TLeitura& l);
void LeSafra(TLeitura& l);

}  // namespace retorno::leitura
