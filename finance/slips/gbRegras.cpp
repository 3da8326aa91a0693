#include "finance/slips/gbRegras.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace gbRegras {

std::string Aparado(std::string_view s) { return core::text::Trim(s); }

std::string Inicio(std::string_view s, int n) { return core::text::Copy(s, 1, n); }

std::string AnoCorrente2() { return fmt::format("{:02d}", core::Clock::Today().Year() % 100); }

std::string UsoBancoSeDefinido(const std::string& usoBanco, int n, const std::string& atual) {
    return Aparado(usoBanco).empty() ? atual : Z(usoBanco, n);
}

std::string DigitoRestoBase7(std::string_view digitos) {
    int r = std::stoi(Modulo11(digitos, 7, true));
    if (r == 0) return "0";
    if (r == 1) return "P";
    return std::to_string(11 - r);
}

int LarguraCedente(const std::string& codigoCedente) {
    auto n = static_cast<int>(core::text::Length(codigoCedente));
    return n >= 8 ? n : 7;
}

void RecusaRemessa(const std::string& codigo, const std::string& nome) {
    throw core::Exception(
        fmt::format("Geração de arquivo remessa não está disponível para o banco {} - {}", codigo, nome));
}

void RecusaRetorno(const std::string& codigo, const std::string& nome) {
    throw core::Exception(
        fmt::format("Processamento de arquivo retorno não está disponível para o banco {} - {}", codigo, nome));
}

void RecusaRetornoComoRemessa(const std::string& codigo, const std::string& nome) {
    throw core::Exception(
        fmt::format("Processamento de arquivo remessa não está disponível para o banco {} - {}", codigo, nome));
}

std::string DigitoAgenciaCarteira(const TgbTitulo& t) {
    return Modulo10(Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Carteira, 3) + Z(t.NossoNumero, 10));
}

std::string CampoLivreAgenciaCarteira(const TgbTitulo& t) {
    return Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Carteira, 3) + Z(t.Cedente.CodigoConvenio, 7) +
           Z(t.NossoNumero, 10) + t.DigitoNossoNumero();
}

std::string CampoLivreCarteiraConta(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Z(c.CodigoAgencia, 4) + Z(t.Carteira, 2) + Z(t.NossoNumero, 11) + Z(c.NumeroConta, 7) + "0";
}

std::string Valor(double valor, int largura) { return fmt::format("{:0{}d}", TgbMoeda(valor).Centavos(), largura); }

std::string DataDDMMYY(core::DateTime data) { return core::text::FormatDateTime("ddmmyy", data); }
std::string DataDDMMYYYY(core::DateTime data) { return core::text::FormatDateTime("ddmmyyyy", data); }
// Day zero is "no date": the banks refuse 30121899.
std::string DataOuZeros(core::DateTime data) { return data.Value() == 0 ? std::string(8, '0') : DataDDMMYYYY(data); }

namespace {
bool SemData(const std::string& t) { return t.find_first_not_of("0 ") == std::string::npos; }

core::DateTime MontaData(const std::string& texto, int ano, int mes, int dia) {
    if (!core::DateTime::IsValidDate(ano, mes, dia)) throw core::ConvertError("'" + texto + "' is not a valid date");
    return core::DateTime::FromDate(ano, mes, dia);
}
}  // namespace

// Zeros (or blanks) stand for no date, as the writers put them.
core::DateTime LerDataDDMMYY(const std::string& texto) {
    if (SemData(texto)) return core::DateTime();
    auto n = core::text::StrToInt(texto);
    int dia = static_cast<int>(n / 10000), mes = static_cast<int>(n / 100 % 100), aa = static_cast<int>(n % 100);
    return MontaData(texto, aa > 69 ? 1900 + aa : 2000 + aa, mes, dia);
}

core::DateTime LerDataDDMMYYYY(const std::string& texto) {
    if (SemData(texto)) return core::DateTime();
    auto n = core::text::StrToInt(texto);
    return MontaData(texto, static_cast<int>(n % 10000), static_cast<int>(n / 10000 % 100),
                     static_cast<int>(n / 1000000));
}

double LerValor(const std::string& texto) { return static_cast<double>(core::text::StrToInt(texto)) / 100.0; }

std::string Campo(const std::string& linha, int inicio, int fim) {
    return core::text::Copy(linha, inicio, fim - inicio + 1);
}

}  // namespace gbRegras
