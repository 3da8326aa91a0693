#include "bankfiles/returns/leitura/LeituraRetorno.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "bankfiles/returns/leitura/Leitura.h"
#include "bankfiles/returns/leitura/LeiautesRetorno.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"

namespace retorno {

const std::array<TDefinicaoColuna, kQtdeColunas>& Colunas() {
    using T = TTipoColuna;
    static const std::array<TDefinicaoColuna, kQtdeColunas> colunas{{
        {"ID", T::Numero, 0},
        {"SITUACAO", T::Texto, 26},
        {"CGC", T::Texto, 26},
        {"FORNECEDOR", T::Texto, 26},
        {"BANCO", T::Numero, 0},
        {"AGENCIA", T::Texto, 26},
        {"DIGITO_AGENCIA", T::Texto, 26},
        {"CONTA_CORRENTE", T::Numero, 0},
        {"DIGITO_CONTA_CORRENTE", T::Texto, 26},
        {"CAMPO_TOTAL", T::Texto, 51},
        {"NUMERO_PAGAMENTO", T::Texto, 26},
        {"VALOR_DOCUMENTO", T::Numero, 0},
        {"VALOR_PAGAMENTO", T::Numero, 0},
        {"TIPO_DOCUMENTO", T::Numero, 0},
        {"FORMA_PAGAMENTO", T::Numero, 0},
        {"DATA_VENCIMENTO", T::Data, 0},
        {"DATA_PAGAMENTO", T::Data, 0},
        {"IR1", T::Texto, 26},
        {"IR2", T::Texto, 26},
        {"IR3", T::Texto, 26},
        {"IR4", T::Texto, 26},
        {"IR5", T::Texto, 26},
        {"NUMERO_TITULO", T::Texto, 26},
        {"TIPO", T::Texto, 1},
        {"CODIGO_BANCO", T::Numero, 0},
        {"ID_TITULO_PAGAR_MODALIDADE", T::Numero, 0},
        {"PROCESSAR", T::Numero, 0},
        {"AGENDAMENTO", T::Numero, 0},
    }};
    return colunas;
}

std::vector<std::string_view> Linhas(std::string_view arquivo) {
    std::vector<std::string_view> linhas;
    size_t i = 0;
    while (i < arquivo.size()) {
        size_t f = arquivo.find_first_of("\r\n", i);
        if (f == std::string_view::npos) {
            linhas.push_back(arquivo.substr(i));
            break;
        }
        linhas.push_back(arquivo.substr(i, f - i));
        i = (arquivo[f] == '\r' && f + 1 < arquivo.size() && arquivo[f + 1] == '\n') ? f + 2 : f + 1;
    }
    return linhas;
}

namespace leiaute {

void Grava(std::string& linha, TCampo campo, std::string_view valor, bool numerico) {
    if (!campo.Existe()) return;
    const size_t largura = static_cast<size_t>(campo.Largura);
    std::string v(valor.substr(0, largura));
    if (numerico)
        v = std::string(largura - v.size(), '0') + v;
    else
        v += std::string(largura - v.size(), ' ');
    if (linha.size() < static_cast<size_t>(campo.Fim())) linha.resize(static_cast<size_t>(campo.Fim()), ' ');
    linha.replace(static_cast<size_t>(campo.Inicio - 1), largura, v);
}

}  // namespace leiaute

namespace leitura {

namespace {
bool SoDigitos(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
bool Branco(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string_view TLeitura::Bruto(std::string_view linha, leiaute::TCampo c) {
    if (!c.Existe() || c.Inicio < 1) return {};
    const size_t inicio = static_cast<size_t>(c.Inicio - 1);
    if (inicio >= linha.size()) return {};
    return linha.substr(inicio, static_cast<size_t>(c.Largura));
}

std::string TLeitura::Texto(std::string_view linha, leiaute::TCampo c) {
    std::string_view b = Bruto(linha, c);
    size_t i = 0, f = b.size();
    while (i < f && Branco(b[i])) ++i;
    while (f > i && Branco(b[f - 1])) --f;
    return core::text::FromAnsi(b.substr(i, f - i));
}

bool TLeitura::Aviso(size_t linha, std::string texto) {
    if (JaNomeada.size() <= linha) JaNomeada.resize(std::max(linha + 1, Arquivo.size() + 2));
    if (JaNomeada[linha]) return false;
    JaNomeada[linha] = true;
    Nomeadas.emplace_back(linha, std::move(texto));
    return true;
}

namespace {
std::string MensagemCurta(size_t linha, size_t tamanho, int comprimento) {
    return fmt::format("Linha {}: registro de {} posições, esperadas {}.", linha, tamanho, comprimento);
}
}  // namespace

bool TLeitura::Curta(std::string_view linha, int comprimento) {
    if (linha.size() >= static_cast<size_t>(comprimento)) return false;
    Aviso(NumeroLinha, MensagemCurta(NumeroLinha, linha.size(), comprimento));
    return true;
}

void TLeitura::ErroNumero(leiaute::TCampo c, std::string_view texto) const {
    throw TErroLinha(fmt::format("Linha {}, posição {}: '{}' não é um número válido.", NumeroLinha, c.Inicio, texto));
}

void TLeitura::ErroData(leiaute::TCampo c, std::string_view texto) const {
    throw TErroLinha(fmt::format("Linha {}, posição {}: '{}' não é uma data válida.", NumeroLinha, c.Inicio, texto));
}

double TLeitura::Digitos(std::string_view s) { return std::strtod(std::string(s).c_str(), nullptr); }

double TLeitura::Centavos(std::string_view linha, leiaute::TCampo c) const {
    std::string t = Texto(linha, c);
    if (!SoDigitos(t)) ErroNumero(c, t);
    return Digitos(t) / 100.0;
}

double TLeitura::InteiroCentavos(std::string_view linha, leiaute::TCampo inteiro, leiaute::TCampo centavos) const {
    std::string i = Texto(linha, inteiro);
    std::string c = Texto(linha, centavos);
    if ((!i.empty() && !SoDigitos(i)) || (!c.empty() && !SoDigitos(c)) || (i.empty() && c.empty()))
        ErroNumero(inteiro, i + "," + c);
    double valor = i.empty() ? 0 : Digitos(i);
    if (!c.empty()) {
        double fracao = Digitos(c);
        for (size_t k = 0; k < c.size(); ++k) fracao /= 10.0;
        valor += fracao;
    }
    return valor;
}

core::Variant TLeitura::NumeroColuna(std::string_view linha, leiaute::TCampo c) const {
    if (!c.Existe()) return {};
    std::string t = Texto(linha, c);
    if (t.empty()) return {};
    if (!SoDigitos(t)) ErroNumero(c, t);
    return core::Variant(Digitos(t));
}

double TLeitura::Numero(std::string_view linha, leiaute::TCampo c) const {
    std::string t = Texto(linha, c);
    if (!SoDigitos(t)) ErroNumero(c, t);
    return Digitos(t);
}

std::optional<double> TLeitura::ChaveTexto(const std::string& texto) {
    if (!SoDigitos(texto)) return std::nullopt;
    return Digitos(texto);
}

std::string TLeitura::SomenteNumeros(std::string_view texto) {
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

std::optional<core::DateTime> TLeitura::Data(std::string_view texto, TOrdemData ordem) {
    const size_t n = ordem == TOrdemData::DDMMYYYY || ordem == TOrdemData::YYYYMMDD ? 8 : 6;
    if (texto.size() != n || !SoDigitos(texto)) return std::nullopt;
    std::string d, m, y;
    switch (ordem) {
        case TOrdemData::DDMMYYYY: d = texto.substr(0, 2), m = texto.substr(2, 2), y = texto.substr(4, 4); break;
        case TOrdemData::YYYYMMDD: y = texto.substr(0, 4), m = texto.substr(4, 2), d = texto.substr(6, 2); break;
        case TOrdemData::DDMMYY: d = texto.substr(0, 2), m = texto.substr(2, 2), y = texto.substr(4, 2); break;
        case TOrdemData::YYMMDD: y = texto.substr(0, 2), m = texto.substr(2, 2), d = texto.substr(4, 2); break;
        case TOrdemData::DDMM20YY: d = texto.substr(0, 2), m = texto.substr(2, 2), y = "20" + std::string(texto.substr(4, 2)); break;
    }
    core::DateTime data;
    if (!core::text::TryStrToDate(d + "/" + m + "/" + y, data)) return std::nullopt;
    return data;
}

core::DateTime TLeitura::DataObrigatoria(std::string_view linha, leiaute::TCampo c, TOrdemData ordem) const {
    std::string t = Texto(linha, c);
    auto data = Data(t, ordem);
    if (!data) ErroData(c, t);
    return *data;
}

core::Variant TLeitura::DataOpcional(std::string_view linha, leiaute::TCampo c, TOrdemData ordem) {
    auto data = Data(Texto(linha, c), ordem);
    return data ? core::Variant(*data) : core::Variant();
}

void TLeitura::PoeTexto(TLinhaGrade& linha, TColuna coluna, const std::string& texto) {
    if (texto.empty()) {
        linha[coluna] = core::Variant();
        return;
    }
    const int largura = Colunas()[static_cast<size_t>(coluna)].Largura;
    linha[coluna] = core::Variant(core::text::Copy(texto, 1, largura));
}

std::string TLeitura::Mostra(const TLinhaGrade& linha, TColuna coluna) {
    const core::Variant& v = linha[coluna];
    if (v.IsNull()) return {};
    if (v.IsString()) return v.AsString();
    return core::text::FloatToStr(v.AsFloat());
}

void TLeitura::CampoTotalConta(TLinhaGrade& l) {
    PoeTexto(l, CAMPO_TOTAL, Mostra(l, BANCO) + "/" + Mostra(l, AGENCIA) + "-" + Mostra(l, DIGITO_AGENCIA) + "/" +
                                 Mostra(l, CONTA_CORRENTE) + "-" + Mostra(l, DIGITO_CONTA_CORRENTE));
}

void TLeitura::CampoTotalNome(TLinhaGrade& l) { PoeTexto(l, CAMPO_TOTAL, Mostra(l, BANCO) + "/" + Mostra(l, FORNECEDOR)); }

std::optional<std::vector<core::Variant>> TLeitura::Consulta(const std::vector<std::string>& sql, const char* parametro,
                                                             core::Variant valor) const {
    if (!Consultas.Abre) return std::nullopt;
    return Consultas.Abre(TConsulta{sql, parametro, std::move(valor)});
}

std::vector<std::string> SqlItem(const std::string& programa) {
    return {"Select /*PRG #" + programa +
                "*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from orvex_fin.item_pagamento_eletronico ",
            " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};
}

std::vector<std::string> SqlItemModalidade() {
    return {"Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from orvex_fin.item_pagamento_eletronico ",
            " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};
}

std::vector<std::string> SqlTransferencia() {
    return {"Select /*PRG# 7327*/ rownum from orvex_fin.item_pagamento_transferencia ",
            " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};
}

}  // namespace leitura

namespace {

// The first 20 of the lines, one a line, then how many more.
std::string ListaLinhas(const std::vector<std::string>& avisos) {
    constexpr size_t kMostradas = 20;
    std::string texto;
    for (size_t i = 0; i < avisos.size() && i < kMostradas; ++i) texto += "\n" + avisos[i];
    if (avisos.size() > kMostradas) texto += fmt::format("\n... e mais {} linhas", avisos.size() - kMostradas);
    return texto;
}

std::string Citado(std::string_view nome) { return nome.empty() ? std::string() : fmt::format(" \"{}\"", nome); }

}  // namespace

std::string AvisoLinhasNaoLidas(const std::vector<std::string>& avisos, std::string_view nome) {
    return "Linhas do arquivo de retorno" + Citado(nome) + " que não puderam ser lidas:" + ListaLinhas(avisos);
}

std::string MensagemNenhumaLinhaLida(int banco, const std::vector<std::string>& avisos, std::string_view nome) {
    const std::string de = banco ? fmt::format(" do banco {:03d}", banco) : std::string();
    return fmt::format("Atenção! Nenhuma linha do arquivo{} pôde ser lida como retorno{}!", Citado(nome), de) +
           ListaLinhas(avisos);
}

std::string MensagemOutroBanco(int banco) {
    return fmt::format("Atenção! O arquivo não é um retorno do banco {:03d} e não pode ser processado!", banco);
}

namespace {

int BancoDoLeitor(TLeitor leitor, int bancoJanela) {
    switch (leitor) {
        case TLeitor::CNAB240: return bancoJanela;
        case TLeitor::Brasil: return 1;
        case TLeitor::BradescoCNAB240:
        case TLeitor::Bradesco: return 237;
        case TLeitor::Real: return 356;
        case TLeitor::Itau: return 341;
        case TLeitor::Santander: return 33;
        case TLeitor::HSBC: return 399;
        case TLeitor::Unibanco: return 409;
        case TLeitor::Safra: return 422;
    }
    return 0;
}

bool CodigoIgual(std::string_view linha, leiaute::TCampo campo, int banco) {
    const std::string_view b = leitura::TLeitura::Bruto(linha, campo);
    if (b.size() != static_cast<size_t>(campo.Largura) || b.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    return std::atoi(std::string(b).c_str()) == banco;
}

}  // namespace

std::optional<std::string> RecusaCabecalho(TLeitor leitor, std::string_view primeira, bool vazio, int bancoJanela) {
    if (vazio) return std::string(kMensagemVazio);
    const int banco = BancoDoLeitor(leitor, bancoJanela);
    bool dobanco = true;
    switch (leitor) {
        case TLeitor::Bradesco: {
            const std::string_view empresa = leitura::TLeitura::Bruto(primeira, leiaute::bradesco::EmpresaCabecalho);
            dobanco = primeira.size() == static_cast<size_t>(leiaute::bradesco::kComprimento) &&
                      leitura::TLeitura::Bruto(primeira, leiaute::bradesco::TipoCabecalho) == "0" &&
                      empresa.size() == 8 && empresa.find_first_not_of("0123456789") == std::string_view::npos;
            break;
        }
        case TLeitor::Safra: dobanco = CodigoIgual(primeira, leiaute::safra::BancoCabecalho, banco); break;
        case TLeitor::Unibanco: dobanco = CodigoIgual(primeira, leiaute::unibanco::BancoCabecalho, banco); break;
        default: dobanco = banco == 0 || CodigoIgual(primeira, leiaute::cnab240::Banco, banco); break;
    }
    if (dobanco) return std::nullopt;
    return MensagemOutroBanco(banco);
}

namespace {

const leiaute::TArquivo& ArquivoDoLeitor(TLeitor leitor) {
    switch (leitor) {
        case TLeitor::Bradesco: return leiaute::bradesco::Arquivo;
        case TLeitor::Unibanco: return leiaute::unibanco::Arquivo;
        case TLeitor::Safra: return leiaute::safra::Arquivo;
        default: return leiaute::cnab240::Arquivo;
    }
}

// An empty line, or the end-of-file mark some systems leave, is no record at all.
bool SemRegistro(std::string_view linha) { return linha.find_first_not_of('\x1a') == std::string_view::npos; }

// A record kind as a message can show it: control bytes by their code.
std::string Mostravel(std::string_view bruto) {
    std::string t;
    for (unsigned char c : bruto) {
        if (c < ' ' || c == 0x7f)
            t += fmt::format("\\x{:02X}", c);
        else
            t += core::text::FromAnsi(std::string_view(reinterpret_cast<const char*>(&c), 1));
    }
    return t;
}

const leiaute::TTipoRegistro* TipoDaLinha(const leiaute::TArquivo& a, std::string_view linha) {
    const std::string_view tipo = leitura::TLeitura::Bruto(linha, a.Tipo);
    if (tipo.size() != 1) return nullptr;
    for (const auto& r : a.Registros)
        if (r.Tipo == tipo[0]) return &r;
    return nullptr;
}

struct TExame {
    size_t Legiveis = 0;  // records of the layout past the header
    bool Trailer = false;
};

// Names every line that is no record of the layout: a kind it does not have, or shorter
// than its kind's records.
TExame ExaminaLinhas(leitura::TLeitura& l, const leiaute::TArquivo& a) {
    int maior = 0;
    for (const auto& r : a.Registros) maior = std::max(maior, r.Comprimento);
    TExame exame;
    for (size_t i = 0; i < l.Arquivo.size(); ++i) {
        const std::string_view linha = l.Arquivo[i];
        if (SemRegistro(linha)) continue;
        if (linha.size() < static_cast<size_t>(a.Tipo.Fim())) {
            l.Aviso(i + 1, leitura::MensagemCurta(i + 1, linha.size(), maior));
            continue;
        }
        const leiaute::TTipoRegistro* r = TipoDaLinha(a, linha);
        if (!r) {
            l.Aviso(i + 1, fmt::format("Linha {}, posição {}: '{}' não é um tipo de registro deste arquivo.", i + 1,
                                       a.Tipo.Inicio, Mostravel(leitura::TLeitura::Bruto(linha, a.Tipo))));
            continue;
        }
        if (linha.size() < static_cast<size_t>(r->Comprimento)) {
            l.Aviso(i + 1, leitura::MensagemCurta(i + 1, linha.size(), r->Comprimento));
            continue;
        }
        if (i == 0) continue;
        ++exame.Legiveis;
        exame.Trailer = exame.Trailer || r->Tipo == a.Trailer;
    }
    return exame;
}

// After the run: the lines the reader stopped short of (but a last trailer), and a file
// that ends without its trailer, as a file cut short does.
void NomeiaFim(leitura::TLeitura& l, const leiaute::TArquivo& a, const TExame& exame) {
    size_t ultima = l.Arquivo.size();
    while (ultima > 0 && SemRegistro(l.Arquivo[ultima - 1])) --ultima;
    if (ultima == 0) return;
    if (!l.Resultado.Erro) {
        const leiaute::TTipoRegistro* r = TipoDaLinha(a, l.Arquivo[ultima - 1]);
        const size_t fim = ultima > 1 && r && r->Tipo == a.Trailer ? ultima - 1 : ultima;
        for (size_t i = std::max<size_t>(l.Parada, 1); i < fim; ++i)
            if (!SemRegistro(l.Arquivo[i]))
                l.Aviso(i + 1, fmt::format("Linha {}: não foi lida, o leitor a toma pelo fim do arquivo.", i + 1));
    }
    if (!exame.Trailer)
        l.Aviso(ultima + 1, fmt::format("Linha {}: falta o registro final do arquivo (tipo '{}'); o arquivo pode estar "
                                        "incompleto.",
                                        ultima + 1, a.Trailer));
}

void PassaAvisos(leitura::TLeitura& l) {
    std::stable_sort(l.Nomeadas.begin(), l.Nomeadas.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& n : l.Nomeadas) l.Resultado.Avisos.push_back(std::move(n.second));
    l.Nomeadas.clear();
}

}  // namespace

TResultadoRetorno LeRetorno(TLeitor leitor, std::string_view arquivo, const TConsultasRetorno& consultas,
                            int tipoConfirmacao, int bancoJanela, std::string_view nome) {
    leitura::TLeitura l(arquivo, consultas, tipoConfirmacao);
    const bool vazio = std::all_of(l.Arquivo.begin(), l.Arquivo.end(), [](std::string_view x) { return x.empty(); });
    const std::string_view cabecalho = l.Arquivo.empty() ? std::string_view() : l.Arquivo[0];
    if (auto recusa = RecusaCabecalho(leitor, cabecalho, vazio, bancoJanela)) {
        l.Resultado.Recusa = std::move(recusa);
        return std::move(l.Resultado);
    }
    const leiaute::TArquivo& layout = ArquivoDoLeitor(leitor);
    const std::string_view marca = leitura::TLeitura::Bruto(cabecalho, layout.Remessa);
    if (marca.size() == 1 && marca[0] == layout.MarcaRemessa) {
        // Santander has set its confirmation kind before it reads the header.
        if (leitor == TLeitor::Santander) l.PoeTipoConfirmacao(1);
        l.Resultado.Remessa = true;
        return std::move(l.Resultado);
    }
    const TExame exame = ExaminaLinhas(l, layout);
    if (exame.Legiveis == 0 && !l.Nomeadas.empty()) {
        PassaAvisos(l);
        l.Resultado.Recusa = MensagemNenhumaLinhaLida(BancoDoLeitor(leitor, bancoJanela), l.Resultado.Avisos, nome);
        return std::move(l.Resultado);
    }
    try {
        switch (leitor) {
            case TLeitor::CNAB240:
            case TLeitor::Brasil:
            case TLeitor::BradescoCNAB240:
            case TLeitor::Real:
            case TLeitor::Itau:
            case TLeitor::Santander:
            case TLeitor::HSBC: leitura::LeCnab240(l, leitor); break;
            case TLeitor::Bradesco: leitura::LeBradesco(l); break;
            case TLeitor::Unibanco: leitura::LeUnibanco(l); break;
            case TLeitor::Safra: leitura::LeSafra(l); break;
        }
    } catch (const leitura::TErroLinha& e) {
        l.Resultado.Erro = e.what();
    }
    NomeiaFim(l, layout, exame);
    PassaAvisos(l);
    return std::move(l.Resultado);
}

}  // namespace retorno
