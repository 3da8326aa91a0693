#include "bankfiles/returns/leitura/MontaRetorno.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Text.h"

namespace retorno::monta {

namespace {

using leiaute::GravaNumero;
using leiaute::TCampo;

// The files are Windows-1252, one byte a character: texts go in converted.
void GravaTexto(std::string& linha, TCampo campo, std::string_view valor) {
    leiaute::Grava(linha, campo, core::text::ToAnsi(valor));
}

std::string Data(const std::optional<core::DateTime>& d, const char* ordem) {
    const std::string o = ordem;
    if (!d) return std::string(o.size() == 6 ? 6 : 8, '0');
    const int ano = d->Year(), mes = d->Month(), dia = d->Day();
    if (o == "DDMMYYYY") return fmt::format("{:02}{:02}{:04}", dia, mes, ano);
    if (o == "YYYYMMDD") return fmt::format("{:04}{:02}{:02}", ano, mes, dia);
    if (o == "DDMMYY") return fmt::format("{:02}{:02}{:02}", dia, mes, ano % 100);
    return fmt::format("{:02}{:02}{:02}", ano % 100, mes, dia);
}

std::string Linha(int comprimento) { return std::string(static_cast<size_t>(comprimento), ' '); }

double Pago(const TPagamento& p) { return p.ValorPago.value_or(p.Valor); }

// Whole part and cents of an amount into two fields.
void GravaInteiroCentavos(std::string& l, TCampo inteiro, TCampo centavos, double valor) {
    const long long c = std::llround(valor * 100);
    GravaNumero(l, inteiro, std::to_string(c / 100));
    GravaNumero(l, centavos, fmt::format("{:02}", c % 100));
}

void GravaCodigos(std::string& l, const leiaute::TOcorrencias& campos, const std::array<std::string, 5>& codigos) {
    for (size_t k = 0; k < 5; ++k) GravaTexto(l, campos[k], codigos[k]);
}

}  // namespace

std::string Centavos(double valor) { return std::to_string(std::llround(valor * 100)); }

std::string Cnab240Cabecalho(int banco, char arquivo, char confirmacao) {
    using namespace leiaute::cnab240;
    std::string l = Linha(kComprimento);
    GravaNumero(l, Banco, std::to_string(banco));
    GravaNumero(l, {4, 4}, "0");
    GravaTexto(l, TipoRegistro, "0");
    GravaTexto(l, ArquivoSantander, std::string(1, arquivo));
    GravaTexto(l, ConfirmacaoHSBC, std::string(1, confirmacao));
    return l;
}

std::string Cnab240Lote(int banco, const std::string& forma, const std::string& servico) {
    using namespace leiaute::cnab240;
    std::string l = Linha(kComprimento);
    GravaNumero(l, Banco, std::to_string(banco));
    GravaNumero(l, {4, 4}, "1");
    GravaTexto(l, TipoRegistro, "1");
    GravaTexto(l, {9, 1}, "C");
    GravaNumero(l, ServicoLote, servico);
    GravaNumero(l, FormaLote, forma);
    return l;
}

std::string Cnab240Detalhe(int banco, char segmento, const leiaute::cnab240::TSegmento& s, const TPagamento& p) {
    using namespace leiaute::cnab240;
    std::string l = Linha(kComprimento);
    GravaNumero(l, Banco, std::to_string(banco));
    GravaNumero(l, {4, 4}, "1");
    GravaTexto(l, TipoRegistro, "3");
    GravaTexto(l, Segmento, std::string(1, segmento));
    GravaTexto(l, s.Chave, p.Chave);
    GravaTexto(l, s.Fornecedor, p.Fornecedor);
    if (s.Destino == leiaute::TDestino::ContaSeBancoProprio) {
        GravaNumero(l, s.Banco, p.Banco);
        if (p.Banco == std::to_string(s.BancoProprio)) {
            GravaTexto(l, s.AgenciaBancoProprio, p.Agencia);
            GravaNumero(l, s.ContaBancoProprio, p.Conta);
        }
    } else if (s.Banco.Inicio != Banco.Inicio) {
        GravaNumero(l, s.Banco, p.Banco);
    }
    GravaNumero(l, s.Agencia, p.Agencia);
    GravaTexto(l, s.DigitoAgencia, p.DigitoAgencia);
    GravaNumero(l, s.Conta, p.Conta);
    GravaTexto(l, s.DigitoConta, p.DigitoConta);
    if (s.CentavosDocumento.Existe()) {
        GravaInteiroCentavos(l, s.ValorDocumento, s.CentavosDocumento, p.Valor);
    } else {
        GravaNumero(l, s.ValorDocumento, Centavos(p.Valor));
        if (s.ValorPagamento.Inicio != s.ValorDocumento.Inicio) GravaNumero(l, s.ValorPagamento, Centavos(Pago(p)));
    }
    if (s.Vencimento.Inicio != s.DataPagamento.Inicio) GravaTexto(l, s.Vencimento, Data(p.Vencimento, "DDMMYYYY"));
    GravaTexto(l, s.DataPagamento, Data(p.Pagamento, "DDMMYYYY"));
    GravaCodigos(l, Ocorrencias, p.Codigos);
    return l;
}

std::string Cnab240Trailer(int banco, char tipo) {
    using namespace leiaute::cnab240;
    std::string l = Linha(kComprimento);
    GravaNumero(l, Banco, std::to_string(banco));
    GravaNumero(l, {4, 4}, tipo == '9' ? "9999" : "1");
    GravaTexto(l, TipoRegistro, std::string(1, tipo));
    return l;
}

std::string BradescoCabecalho(char remessa, char confirmacao) {
    using namespace leiaute::bradesco;
    std::string l = Linha(kComprimento);
    GravaTexto(l, TipoCabecalho, "0");
    GravaTexto(l, EmpresaCabecalho, "00880001");
    GravaTexto(l, Confirmacao, std::string(1, confirmacao));
    GravaTexto(l, Remessa, std::string(1, remessa));
    return l;
}

std::string BradescoDetalhe(const TPagamento& p, const std::string& letra, const std::string& forma,
                            const std::string& titulo) {
    using namespace leiaute::bradesco;
    std::string l = Linha(kComprimento);
    GravaTexto(l, {1, 2}, "12");
    GravaNumero(l, Cgc, p.Cgc.empty() ? "0" : p.Cgc);
    GravaTexto(l, Fornecedor, p.Fornecedor);
    GravaNumero(l, BancoFavorecido, p.Banco);
    GravaNumero(l, Agencia, p.Agencia);
    GravaTexto(l, DigitoAgencia, p.DigitoAgencia);
    GravaNumero(l, Conta, p.Conta);
    GravaTexto(l, DigitoConta, p.DigitoConta);
    GravaTexto(l, Numero, letra + p.Chave);
    GravaTexto(l, Vencimento, Data(p.Vencimento, "YYYYMMDD"));
    GravaInteiroCentavos(l, DocumentoInteiro, DocumentoCentavos, p.Valor);
    GravaInteiroCentavos(l, PagamentoInteiro, PagamentoCentavos, Pago(p));
    GravaNumero(l, TipoDocumento, "1");
    GravaNumero(l, Forma, forma);
    GravaTexto(l, DataPagamento, Data(p.Pagamento, "YYYYMMDD"));
    GravaCodigos(l, Ocorrencias, p.Codigos);
    GravaTexto(l, Titulo, titulo);
    return l;
}

std::string BradescoTrailer() {
    std::string l = Linha(leiaute::bradesco::kComprimento);
    GravaTexto(l, {1, 1}, "9");
    return l;
}

std::string SafraCabecalho(char remessa) {
    using namespace leiaute::safra;
    std::string l = Linha(kComprimento);
    GravaTexto(l, {1, 1}, "0");
    GravaTexto(l, Remessa, std::string(1, remessa));
    GravaTexto(l, BancoCabecalho, "422");
    return l;
}

std::string SafraDetalhe(const TPagamento& p, const std::string& letra, const std::string& registro,
                         const std::string& ocorrencia, const std::string& titulo) {
    using namespace leiaute::safra;
    std::string l = Linha(kComprimento);
    GravaTexto(l, {1, 1}, "1");
    GravaTexto(l, Letra, letra);
    if (letra == "T")
        GravaNumero(l, Transferencia, p.Chave);
    else
        GravaNumero(l, Chave, p.Chave);
    GravaNumero(l, Cgc, p.Cgc.empty() ? "0" : p.Cgc);
    GravaTexto(l, Titulo, titulo);
    GravaTexto(l, TipoRegistro, registro);
    GravaTexto(l, Ocorrencia, ocorrencia);
    GravaTexto(l, Vencimento, Data(p.Vencimento, "DDMMYY"));
    GravaTexto(l, SegundoCodigo, p.Codigos[1]);
    GravaTexto(l, OutrosCodigos, p.Codigos[2] + p.Codigos[3] + p.Codigos[4]);
    GravaTexto(l, Fornecedor, p.Fornecedor);
    const TRegistro* r = registro == "C" ? &C : registro == "L" ? &L : registro == "K" ? &K : nullptr;
    if (r) {
        GravaNumero(l, r->Banco, p.Banco);
        GravaNumero(l, r->Agencia, p.Agencia);
        GravaNumero(l, r->Conta, p.Conta);
        GravaNumero(l, r->ValorDocumento, Centavos(p.Valor));
        if (r->ValorPagamento.Inicio != r->ValorDocumento.Inicio) GravaNumero(l, r->ValorPagamento, Centavos(Pago(p)));
        GravaTexto(l, r->DataPagamento, Data(p.Pagamento, "DDMMYY"));
    }
    return l;
}

std::string SafraTrailer() {
    std::string l = Linha(leiaute::safra::kComprimento);
    GravaTexto(l, {1, 1}, "9");
    return l;
}

std::string UnibancoCabecalho() {
    std::string l = Linha(500);
    GravaTexto(l, {1, 1}, "0");
    GravaTexto(l, leiaute::unibanco::BancoCabecalho, "409");
    return l;
}

std::string UnibancoDetalhe(char tipo, char subtipo, const TPagamento& p, const std::string& processar, char tributo) {
    using namespace leiaute::unibanco;
    const TRegistro& r = tipo == '1'       ? Tipo1
                         : subtipo == '9' ? Tipo2SemConta
                         : subtipo == '6' ? Tipo2Tributo
                                          : Tipo2Conta;
    std::string l = Linha(r.Comprimento);
    GravaTexto(l, Tipo, std::string(1, tipo));
    if (tipo == '2') GravaTexto(l, Subtipo, std::string(1, subtipo));
    GravaTexto(l, r.Chave, p.Chave);
    GravaTexto(l, r.Fornecedor, p.Fornecedor);
    GravaNumero(l, r.Banco, p.Banco);
    GravaNumero(l, r.Agencia, p.Agencia);
    GravaTexto(l, r.DigitoAgencia, p.DigitoAgencia);
    GravaNumero(l, r.Conta, p.Conta);
    GravaTexto(l, r.DigitoConta, p.DigitoConta);
    GravaNumero(l, r.ValorDocumento, Centavos(p.Valor));
    if (r.ValorPagamento.Inicio != r.ValorDocumento.Inicio) GravaNumero(l, r.ValorPagamento, Centavos(Pago(p)));
    GravaTexto(l, r.Processar, processar);
    GravaCodigos(l, r.Ocorrencias, p.Codigos);
    const char* ordem = r.AnoPrimeiro ? "YYMMDD" : "DDMMYY";
    if (r.Vencimento.Inicio != r.DataPagamento.Inicio) GravaTexto(l, r.Vencimento, Data(p.Vencimento, ordem));
    GravaTexto(l, r.DataPagamento, Data(p.Pagamento, ordem));
    if (r.Destino == TDestinoUnibanco::Tributo) GravaTexto(l, TipoTributo, std::string(1, tributo));
    return l;
}

std::string UnibancoTrailer() {
    std::string l = Linha(500);
    GravaTexto(l, {1, 1}, "9");
    return l;
}

}  // namespace retorno::monta
