#include "finance/slips/gbCobranca.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <unordered_map>

#include "finance/slips/gbBancos.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace {

using core::text::Trim;

[[noreturn]] void NaoDigito(char c) {
    throw core::ConvertError("'" + std::string(1, c) + "' is not a valid integer value");
}

inline int Digito(char c) {
    if (c < '0' || c > '9') NaoDigito(c);
    return c - '0';
}

// Next code point of UTF-8 text; a stray byte stands for itself.
char32_t ProximoCaractere(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return c;
    }
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool CaracterePermitido(char32_t c) {
    if (c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    static constexpr std::string_view kSimbolos = "`\"@~'!#$%^&*()_-+=|/\\{}[]:;,.<>";
    return c < 0x80 && kSimbolos.find(static_cast<char>(c)) != std::string_view::npos;
}

// Upper case of the Latin-1 range, the only letters the folding knows.
char32_t Maiuscula(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

char Dobrado(char32_t c) {
    if (CaracterePermitido(c)) return static_cast<char>(c);
    if (c >= 0xC0 && c <= 0xC4) return 'A';
    if (c == 0xC7) return 'C';
    if (c >= 0xC8 && c <= 0xCB) return 'E';
    if (c >= 0xCC && c <= 0xCF) return 'I';
    if (c == 0xD1) return 'N';
    if (c >= 0xD2 && c <= 0xD6) return 'O';
    if (c >= 0xD9 && c <= 0xDC) return 'U';
    return ' ';
}

std::string Bancario(std::string_view codigo) {
    std::string c = CodigoBancoFormatado(codigo);
    return c == "229" ? "237" : c;
}

const char* const kTextoOcorrencia[] = {
    "Registrar o título no banco",
    "Baixar o título no banco",
    "Debitar em conta",
    "Conceder abatimento",
    "Cancelar abatimento",
    "Conceder desconto",
    "Cancelar desconto",
    "Alterar vencimento",
    "Protestar o título",
    "Cancelar instrução de protesto",
    "Dispensar juros",
    "Alterar nome e endereço do sacado",
    nullptr,
    "Outras ocorrências de remessa",
    "Registro do título foi confirmado",
    "Registro do título foi recusado",
    "Comando recusado",
    "O título foi liquidado",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "O título foi baixado",
    nullptr,
    nullptr,
    nullptr,
    "Recebimento de instrução para baixar título",
    "Baixa / liquidação estornada",
    "Título em ser",
    "Recebimento de instrução para conceder abatimento",
    "Abatimento concedido",
    "Recebimento de instrução para cancelar abatimento",
    "Abatimento cancelado",
    "Recebimento de instrução para conceder desconto",
    "Desconto concedido",
    "Recebimento de instrução para cancelar desconto",
    "Desconto cancelado",
    "Recebimento de instrução para alterar dados",
    "Dados alterados",
    "Recebimento de instrução para alterar vencimento",
    "Vencimento alterado",
    nullptr,
    nullptr,
    "Recebimento de instrução para protestar título",
    "Título protestado",
    "Recebimento de instrução para sustar protesto",
    "Protesto sustado",
    nullptr,
    "Debitado em conta",
    "Recebimento de instrução para alterar nome do sacado",
    "Nome do sacado alterado",
    "Recebimento instrução para alterar endereço do sacado",
    "Endereço do sacado alterado",
    "Título encaminhado para cartório",
    "Título retirado do cartório",
    "Recebimento de instrucão para dispensar juros",
    "Juros dispensados",
    "Manutenção de título vencido",
    "Recebimento de instrução para alterar tipo de cobrança",
    "Tipo de cobrança alterado",
    "Despesas com protesto",
    "Despesas com sustação de protesto",
    nullptr,
    nullptr,
    nullptr,
    "Protesto ou sustação estornado",
    "Débito de tarifas",
    nullptr,
    "Outra ocorrência de retorno",
};
static_assert(std::size(kTextoOcorrencia) == toRetornoOutrasOcorrencias + 1);

std::string Dinheiro(double valor) { return core::text::FormatFloat("#,##0.00", valor); }
std::string Data(core::DateTime data) { return core::text::DateToStr(data); }

const char* const kMascaraCPF = "000\\.000\\.000\\-00;0; ";
const char* const kMascaraCNPJ = "00\\.000\\.000\\/0000\\-00;0; ";
const char* const kMascaraCEP = "00000\\-000;0; ";

void LinhasPessoa(core::StringList& r, const TgbPessoa& p, const TgbCedente* cedente) {
    switch (p.TipoInscricao) {
        case tiPessoaFisica:
            r.Add(" Nome / CPF      : " + p.Nome + " / " + AplicarMascara(kMascaraCPF, p.NumeroCPFCGC));
            break;
        case tiPessoaJuridica:
            r.Add(" Nome / CNPJ     : " + p.Nome + " / " + AplicarMascara(kMascaraCNPJ, p.NumeroCPFCGC));
            break;
        default: r.Add(" Nome / Inscrição: " + p.Nome + " / " + p.NumeroCPFCGC); break;
    }
    const TgbEndereco& e = p.Endereco;
    if (!Trim(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado + e.CEP).empty())
        r.Add(" Endereço        : " + e.Rua + " " + e.Numero + " " + e.Complemento + " - " + e.Bairro + " - " +
              e.Cidade + " - " + e.Estado + " - " + AplicarMascara(kMascaraCEP, e.CEP));
    const TgbContaBancaria& c = p.ContaBancaria;
    if (!Trim(c.Banco.Codigo()).empty())
        r.Add(" Banco/Ag./Conta : " + c.Banco.Codigo() + "-" + c.Banco.Digito() + " - " + c.Banco.Nome() + " / " +
              c.CodigoAgencia + " / " + c.NumeroConta + "-" + c.DigitoConta);
    if (cedente && !Trim(cedente->CodigoCedente + cedente->DigitoCodigoCedente).empty())
        r.Add(" Código cedente  : " + cedente->CodigoCedente + "-" + cedente->DigitoCodigoCedente);
}

std::string LerArquivoTexto(const std::string& nome) {
    std::ifstream in(nome, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return core::text::FromAnsi(bytes);
}

}  // namespace

// ---- money ----

TgbMoeda::TgbMoeda(double valor) : raw_(std::llround(valor * 10000.0)) {}

int64_t TgbMoeda::Centavos() const { return (raw_ + (raw_ >= 0 ? 50 : -50)) / 100; }

// ---- helpers ----

std::string CodigoBancoFormatado(std::string_view codigo) { return FormatarTexto(codigo, 3, false, '0'); }

std::string CalcularFatorVencimento(core::DateTime data) {
    static const double kBase = core::DateTime::FromDate(1997, 10, 7).Value();
    auto dias = static_cast<int64_t>(std::floor(data.DateOf().Value() - kBase));
    // The four-digit factor ran out on 21/02/2025 (9999); the banks restart it at 1000 the
    // next day and every 9000 days after that.
    if (dias >= 10000) dias = 1000 + (dias - 10000) % 9000;
    return std::to_string(dias);
}

namespace {
std::string Algarismo(int r) { return r >= 0 && r <= 9 ? std::string(1, static_cast<char>('0' + r)) : std::to_string(r); }
}  // namespace

std::string Modulo10(std::string_view digitos) {
    int soma = 0;
    bool dobra = true;
    for (size_t k = digitos.size(); k-- > 0;) {
        int d = Digito(digitos[k]);
        soma += dobra ? (d < 5 ? 2 * d : 2 * d - 9) : d;  // the digits of the product, summed
        dobra = !dobra;
    }
    int r = soma % 10;
    return Algarismo(r == 0 ? 0 : 10 - r);
}

namespace {
int RestoModulo11(std::string_view digitos, int base) {
    int soma = 0, peso = 2;
    for (size_t k = digitos.size(); k-- > 0;) {
        soma += Digito(digitos[k]) * peso;
        peso = peso >= base ? 2 : peso + 1;
    }
    return soma % 11;
}
}  // namespace

std::string Modulo11(std::string_view digitos, int base, bool resto) {
    int r = RestoModulo11(digitos, base);
    if (resto) return Algarismo(r);
    return Algarismo(r == 0 || r == 1 ? 0 : 11 - r);
}

std::string Modulo11Base9(std::string_view digitos) { return Modulo11(digitos, 9, false); }

std::string Modulo11Zero1(std::string_view digitos, int base, bool resto) {
    int r = RestoModulo11(digitos, base);
    if (resto) return std::to_string(r);
    return std::to_string(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

std::string Modulo10Pesos1973(std::string_view digitos) {
    static constexpr std::string_view kPesos = "019731973197319731973";
    int soma = 0;
    for (size_t k = 0; k < digitos.size(); ++k) {
        int d = Digito(digitos[k]);
        if (k < kPesos.size()) soma += d * (kPesos[k] - '0');
    }
    return std::to_string(soma % 10);
}

std::string FormatarTexto(std::string_view texto, int largura, bool esquerda, char preenchimento) {
    bool alnum = (preenchimento >= 'A' && preenchimento <= 'Z') || (preenchimento >= 'a' && preenchimento <= 'z') ||
                 (preenchimento >= '0' && preenchimento <= '9');
    char fill = alnum ? preenchimento : ' ';
    if (fill >= 'a' && fill <= 'z') fill = static_cast<char>(fill - 32);
    // The folding of the plain ASCII characters, worked out once: most texts are nothing else.
    static const auto kAscii = [] {
        std::array<char, 128> t{};
        for (char32_t c = 0; c < 128; ++c) t[c] = Dobrado(Maiuscula(c));
        return t;
    }();

    // Trim works on blanks and control characters, as the toolkit's Trim.
    size_t ini = 0, fim = texto.size();
    while (ini < fim && static_cast<unsigned char>(texto[ini]) <= ' ') ++ini;
    while (fim > ini && static_cast<unsigned char>(texto[fim - 1]) <= ' ') --fim;
    // Every character folds to one byte, so the folded text is at most as long as the trimmed one.
    char curto[64];
    std::unique_ptr<char[]> longo;
    char* dobrado = curto;
    if (fim - ini > sizeof curto) {
        longo = std::make_unique<char[]>(fim - ini);
        dobrado = longo.get();
    }
    size_t tamanho = 0;
    for (size_t i = ini; i < fim;) {
        auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x80) {
            dobrado[tamanho++] = kAscii[c];
            ++i;
        } else {
            dobrado[tamanho++] = Dobrado(Maiuscula(ProximoCaractere(texto, i)));
        }
    }
    std::string limpo(dobrado, tamanho);

    if (largura <= 0) return {};
    auto n = static_cast<size_t>(largura);
    if (esquerda) {
        limpo.resize(n, fill);
        return limpo;
    }
    if (limpo.size() >= n) return limpo.substr(limpo.size() - n);
    limpo.insert(0, n - limpo.size(), fill);
    return limpo;
}

std::string AplicarMascara(std::string_view mascara, std::string_view texto) {
    std::string_view forma = mascara.substr(0, mascara.find(';'));
    char branco = ' ';
    size_t ult = mascara.rfind(';');
    if (ult != std::string_view::npos && ult + 1 < mascara.size() && mascara.find(';') != ult)
        branco = mascara[ult + 1];
    // Slots (true) and literals of the mask, in order.
    std::vector<std::pair<bool, char>> elementos;
    bool direita = false;
    for (size_t i = 0; i < forma.size(); ++i) {
        char c = forma[i];
        if (c == '!') {
            direita = true;
        } else if (c == '>' || c == '<') {
            continue;
        } else if (c == '\\' && i + 1 < forma.size()) {
            elementos.push_back({false, forma[++i]});
        } else if (std::string_view("09#LlAaCc").find(c) != std::string_view::npos) {
            elementos.push_back({true, c});
        } else {
            elementos.push_back({false, c});
        }
    }
    size_t vagas = 0;
    for (auto& e : elementos) vagas += e.first;
    std::string dados(texto);
    if (dados.size() > vagas) dados = direita ? dados.substr(dados.size() - vagas) : dados.substr(0, vagas);
    if (dados.size() < vagas) {
        std::string brancos(vagas - dados.size(), branco);
        dados = direita ? brancos + dados : dados + brancos;
    }
    std::string out;
    size_t k = 0;
    for (auto& e : elementos) out += e.first ? dados[k++] : e.second;
    return out;
}

std::string RemoverZerosEsquerda(std::string_view texto) {
    for (size_t i = 0; i < texto.size(); ++i)
        if (texto[i] == '-' || (texto[i] >= '1' && texto[i] <= '9')) return std::string(texto.substr(i));
    return {};
}

// ---- registry ----

namespace {
struct Registro {
    std::vector<std::string> ordem;
    std::unordered_map<std::string, TgbFabricaRegras> fabricas;
};

Registro& Registros() {
    static Registro registro = [] {
        Registro r;
        for (auto& [nome, fabrica] : ClassesBancoPadrao()) {
            r.ordem.push_back(nome);
            r.fabricas[nome] = fabrica;
        }
        return r;
    }();
    return registro;
}
}  // namespace

void RegistrarClasseBanco(const std::string& nomeClasse, TgbFabricaRegras fabrica) {
    Registro& r = Registros();
    if (!r.fabricas.count(nomeClasse)) r.ordem.push_back(nomeClasse);
    r.fabricas[nomeClasse] = std::move(fabrica);
}

std::unique_ptr<TgbRegrasBanco> CriarRegrasBanco(const std::string& nomeClasse) {
    Registro& r = Registros();
    auto it = r.fabricas.find(nomeClasse);
    if (it == r.fabricas.end()) return nullptr;
    return it->second();
}

std::vector<std::string> ClassesBancoRegistradas() { return Registros().ordem; }

// ---- base rule set ----

std::string TgbRegrasBanco::GetNomeBanco() { throw TgbOperacaoIndisponivel(); }
std::string TgbRegrasBanco::CalcularDigitoNossoNumero(const TgbTitulo&) { throw TgbOperacaoIndisponivel(); }
std::string TgbRegrasBanco::GetCampoLivreCodigoBarra(const TgbTitulo&) { throw TgbOperacaoIndisponivel(); }
void TgbRegrasBanco::FormatarBoleto(const TgbTitulo&, std::string&, std::string&, std::string&, std::string&,
                                    std::string&) {
    throw TgbOperacaoIndisponivel();
}
bool TgbRegrasBanco::GerarRemessa(TgbCobranca&, core::StringList&) { throw TgbOperacaoIndisponivel(); }
bool TgbRegrasBanco::LerRetorno(TgbCobranca&, const core::StringList&) { throw TgbOperacaoIndisponivel(); }

// ---- data classes ----

void TgbBanco::SetCodigo(std::string_view codigo) {
    std::string c = CodigoBancoFormatado(codigo);
    codigo_ = c == "000" ? std::string() : c;
}

std::string TgbBanco::Digito() const { return codigo_.empty() ? std::string() : Modulo11(codigo_, 9, false); }

std::string TgbBanco::Nome() const {
    std::string codigo = CodigoBancoFormatado(codigo_);
    auto regras = CriarRegrasBanco("TgbBanco" + codigo);
    if (!regras) throw core::Exception(fmt::format("O banco {} não está disponível", codigo));
    try {
        return regras->GetNomeBanco();
    } catch (const TgbOperacaoIndisponivel&) {
        throw core::Exception(fmt::format("O nome do banco {} não está disponível", codigo));
    }
}

void TgbContaBancaria::Assign(const TgbContaBancaria& o) {
    Banco.Assign(o.Banco);
    CodigoAgencia = o.CodigoAgencia;
    DigitoAgencia = o.DigitoAgencia;
    PostoAgencia = o.PostoAgencia;
    NumeroConta = o.NumeroConta;
    DigitoConta = o.DigitoConta;
    NomeCliente = o.NomeCliente;
    TipoConta = o.TipoConta;
    UsoBanco = o.UsoBanco;
    TipoContrato = o.TipoContrato;
    NumeroContrato = o.NumeroContrato;
    DigitoContrato = o.DigitoContrato;
}

void TgbPessoa::Assign(const TgbPessoa& o) {
    TipoInscricao = o.TipoInscricao;
    NumeroCPFCGC = o.NumeroCPFCGC;
    Nome = o.Nome;
    EnderecoCedente = o.EnderecoCedente;
    RazaoSocial = o.RazaoSocial;
    Endereco.Assign(o.Endereco);
    ContaBancaria.Assign(o.ContaBancaria);
}

void TgbCedente::Assign(const TgbCedente& o) {
    TgbPessoa::Assign(o);
    CodigoConvenio = o.CodigoConvenio;
    CodigoCedente = o.CodigoCedente;
    DigitoCodigoCedente = o.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = o.LinhaDigitavelRecibPagador;
    Cedente7posicoes = o.Cedente7posicoes;
}

void TgbTitulo::Assign(const TgbTitulo& o) {
    if (&o == this) return;
    TipoOcorrencia = o.TipoOcorrencia;
    OcorrenciaOriginal = o.OcorrenciaOriginal;
    MotivoRejeicaoComando = o.MotivoRejeicaoComando;
    LocalPagamento = o.LocalPagamento;
    Cedente.Assign(o.Cedente);
    Sacado.Assign(o.Sacado);
    SacadoAvalista.Assign(o.SacadoAvalista);
    SeuNumero = o.SeuNumero;
    NossoNumero = o.NossoNumero;
    NumeroDocumento = o.NumeroDocumento;
    Carteira = o.Carteira;
    AceiteDocumento = o.AceiteDocumento;
    ImprimeComprovanteEntrega = o.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = o.ImprimeFichaRegistro;
    EspecieDocumento = o.EspecieDocumento;
    DataProcessamento = o.DataProcessamento;
    DataDocumento = o.DataDocumento;
    DataVencimento = o.DataVencimento;
    DataOcorrencia = o.DataOcorrencia;
    DataCredito = o.DataCredito;
    DataAbatimento = o.DataAbatimento;
    DataDesconto = o.DataDesconto;
    DataMoraJuros = o.DataMoraJuros;
    DataProtesto = o.DataProtesto;
    DataBaixa = o.DataBaixa;
    ValorDocumento = o.ValorDocumento;
    ValorDespesaCobranca = o.ValorDespesaCobranca;
    ValorAbatimento = o.ValorAbatimento;
    ValorDesconto = o.ValorDesconto;
    ValorMoraJuros = o.ValorMoraJuros;
    ValorIOF = o.ValorIOF;
    ValorOutrasDespesas = o.ValorOutrasDespesas;
    ValorOutrosCreditos = o.ValorOutrosCreditos;
    Instrucoes.Assign(o.Instrucoes);
    EmissaoBoleto = o.EmissaoBoleto;
    DescontoAbatimento = o.DescontoAbatimento;
    ValorCobrado = o.ValorCobrado;
    Parcela = o.Parcela;
    TipoIdentificadorBoleto = o.TipoIdentificadorBoleto;
    CobrancaRegistrada = o.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = o.GeraObsevacaoPadraoVariaveis;
}

std::string TgbTitulo::CalcularDigitoNossoNumero() const {
    const std::string& codigo = Cedente.ContaBancaria.Banco.Codigo();
    auto regras = CriarRegrasBanco("TgbBanco" + CodigoBancoFormatado(codigo));
    if (!regras)
        throw core::Exception(fmt::format("Os boletos para o banco {} não estão disponíveis", Bancario(codigo)));
    try {
        return regras->CalcularDigitoNossoNumero(*this);
    } catch (const TgbOperacaoIndisponivel&) {
        throw core::Exception(
            fmt::format("O cálculo do dígito do nosso número para o banco {} não está disponível", Bancario(codigo)));
    }
}

std::unique_ptr<TgbCobCodBar> TgbTitulo::CodigoBarra() {
    std::string banco = CodigoBancoFormatado(Cedente.ContaBancaria.Banco.Codigo());
    auto regras = CriarRegrasBanco("TgbBanco" + banco);
    if (!regras)
        throw core::Exception(fmt::format("Os boletos para o banco {} não estão disponíveis", Bancario(banco)));
    std::string livre;
    try {
        livre = regras->GetCampoLivreCodigoBarra(*this);
    } catch (const TgbOperacaoIndisponivel&) {
        throw core::Exception(
            fmt::format("A geração de código de barras para títulos do banco {} não está disponível", Bancario(banco)));
    }
    std::string fator = FormatarTexto(CalcularFatorVencimento(DataVencimento), 4, false, '0');
    int64_t centavos = ValorDocumento.Centavos();
    std::string semDigito;
    semDigito.reserve(banco.size() + 1 + fator.size() + 10 + livre.size() + 1);
    semDigito.append(banco).append("9").append(fator);
    if (centavos >= 0 && centavos <= 9999999999) {
        char valor[10];
        for (int k = 9; k >= 0; --k, centavos /= 10) valor[k] = static_cast<char>('0' + centavos % 10);
        semDigito.append(valor, sizeof valor);
    } else {
        semDigito += fmt::format("{:010d}", centavos);
    }
    semDigito += livre;
    std::string dv = Modulo11(semDigito, 9, false);
    if (dv == "0") dv = "1";
    ChaveASBACE = banco == "021" ? livre : std::string();
    auto cb = std::make_unique<TgbCobCodBar>();
    cb->Codigo = std::move(semDigito);
    cb->Codigo.insert(std::min<size_t>(4, cb->Codigo.size()), dv);
    return cb;
}

std::string TgbTitulo::ModuloHsbc(const std::string& Valor1, const std::string& Valor2,
                                  const std::string& Valor3) const {
    double soma = core::text::StrToFloat(Valor1) + core::text::StrToFloat(Valor2) + core::text::StrToFloat(Valor3);
    return core::text::FloatToStr(soma);
}

// ---- barcode ----

std::string TgbCobCodBar::LinhaDigitavel() const {
    std::string_view codigo = Codigo;
    auto parte = [&](size_t pos, size_t n) {
        return pos - 1 < codigo.size() ? codigo.substr(pos - 1, n) : std::string_view();
    };
    // A field: its digits, their check digit, and a point after the fifth character.
    auto campo = [](std::string_view a, std::string_view b) {
        std::string c;
        c.reserve(a.size() + b.size() + 2);
        c.append(a).append(b);
        c += Modulo10(c);
        if (c.size() > 5) {
            c.insert(c.begin() + 5, '.');
        } else {
            c += '.';
        }
        return c;
    };
    // From the last field to the first: a character that is not a digit is reported from the
    // last field that has one.
    std::string c3 = campo(parte(35, 10), {});
    std::string c2 = campo(parte(25, 10), {});
    std::string c1 = campo(parte(1, 4), parte(20, 5));
    std::string linha;
    linha.reserve(c1.size() + c2.size() + c3.size() + 20);
    linha.append(c1).append(" ").append(c2).append(" ").append(c3).append(" ");
    linha.append(parte(5, 1)).append(" ").append(parte(6, 14));
    return linha;
}

std::string TgbCobCodBar::PadraoBarras() const {
    static const char* const kDigitos[] = {"00110", "10001", "01001", "11000", "00101",
                                           "10100", "01100", "00011", "10010", "01010"};
    for (char c : Codigo)
        if (c < '0' || c > '9') return "Erro";
    std::string seq;
    seq.reserve(Codigo.size() * 5 + 5);
    if (Codigo.size() % 2) seq += kDigitos[0];
    for (char c : Codigo) seq += kDigitos[c - '0'];
    std::string out = "0000";
    out.reserve(seq.size() + 7);
    for (size_t b = 0; b + 10 <= seq.size(); b += 10)
        for (size_t k = 0; k < 5; ++k) {
            out += seq[b + k];
            out += seq[b + 5 + k];
        }
    return out + "100";
}

TgbImagem TgbCobCodBar::Imagem() const {
    TgbImagem img;
    img.Height = 50;
    std::string padrao = PadraoBarras();
    if (padrao == "Erro") {
        img.Texto = "Erro";
        return img;
    }
    for (char c : padrao) img.Width += c == '1' ? 3 : 1;
    img.Pixels.assign(static_cast<size_t>(img.Width) * img.Height, 0);
    int x = 0;
    for (size_t i = 0; i < padrao.size(); ++i) {
        int largura = padrao[i] == '1' ? 3 : 1;
        if (i % 2 == 0)
            for (int y = 0; y < img.Height; ++y)
                for (int k = 0; k < largura; ++k) img.Pixels[static_cast<size_t>(y) * img.Width + x + k] = 1;
        x += largura;
    }
    return img;
}

// ---- title list ----

void TgbTituloList::SetItems(int index, std::unique_ptr<TgbTitulo> titulo) {
    items_.at(static_cast<size_t>(index)) = std::move(titulo);
}

int TgbTituloList::Add(const TgbTitulo& titulo) {
    auto copia = std::make_unique<TgbTitulo>();
    copia->Assign(titulo);
    items_.push_back(std::move(copia));
    return Count() - 1;
}

void TgbTituloList::Insert(int index, std::unique_ptr<TgbTitulo> titulo) {
    if (index < 0 || index > Count()) throw core::Exception(fmt::format("List index out of bounds ({})", index));
    items_.insert(items_.begin() + index, std::move(titulo));
}

int TgbTituloList::Remove(const TgbTitulo* titulo) {
    int i = IndexOf(titulo);
    if (i >= 0) items_.erase(items_.begin() + i);
    return i;
}

int TgbTituloList::IndexOf(const TgbTitulo* titulo) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)].get() == titulo) return i;
    return -1;
}

// ---- collection ----

bool TgbCobranca::GerarRemessa() {
    if (Titulos.Count() == 0)
        throw core::Exception("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
    std::string banco = CodigoBancoFormatado(Titulos[0].Cedente.ContaBancaria.Banco.Codigo());
    auto regras = CriarRegrasBanco("TgbBanco" + banco);
    if (!regras)
        throw core::Exception(
            fmt::format("Processamento de arquivos remessa / retorno para o banco {} não está disponível", banco));
    core::StringList remessa;
    bool salvar;
    try {
        salvar = regras->GerarRemessa(*this, remessa);
    } catch (const TgbOperacaoIndisponivel&) {
        throw core::Exception(fmt::format("A geração de arquivo remessa para o banco {} não está disponível", banco));
    }
    if (salvar) {
        std::ofstream out(NomeArquivo, std::ios::binary | std::ios::trunc);
        if (!out) throw core::Exception(fmt::format("Cannot create file \"{}\".", NomeArquivo));
        out << core::text::ToAnsi(remessa.Text());
        if (!out.flush()) throw core::Exception(fmt::format("Cannot write file \"{}\".", NomeArquivo));
    }
    return salvar;
}

bool TgbCobranca::LerRetorno() {
    Titulos.Clear();
    {
        std::ifstream teste(NomeArquivo);
        if (!teste) throw core::Exception(fmt::format("O arquivo {} não foi localizado", NomeArquivo));
    }
    core::StringList retorno;
    retorno.SetText(LerArquivoTexto(NomeArquivo));
    if (retorno.Count() <= 2) return false;
    const std::string& primeira = retorno[0];
    std::string banco;
    switch (core::text::Length(primeira)) {
        case 240:
            LayoutArquivo = laCNAB240;
            if (core::text::Copy(primeira, 143, 1) != "2")
                throw core::Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
            banco = core::text::Copy(primeira, 1, 3);
            break;
        case 400:
            LayoutArquivo = laCNAB400;
            if (primeira.rfind("02RETORNO01COBRANCA", 0) != 0)
                throw core::Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
            banco = core::text::Copy(primeira, 77, 3);
            break;
        default:
            LayoutArquivo = laOutro;
            throw core::Exception(NomeArquivo +
                                  " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
    }
    TipoMovimento = tmRetorno;
    auto regras = CriarRegrasBanco("TgbBanco" + banco);
    if (!regras)
        throw core::Exception(
            fmt::format("Processamento de arquivos remessa / retorno para o banco {} não está disponível", banco));
    try {
        regras->LerRetorno(*this, retorno);
    } catch (const TgbOperacaoIndisponivel&) {
        throw core::Exception(fmt::format("O processamento de arquivo retorno do banco {} não está disponível", banco));
    }
    return true;
}

std::unique_ptr<core::StringList> TgbCobranca::Relatorio() const {
    auto lista = std::make_unique<core::StringList>();
    core::StringList& r = *lista;
    const std::string igual(80, '='), traco(80, '-');
    r.Add(igual);
    r.Add("");
    r.Add("Nome do arquivo  : " + NomeArquivo);
    r.Add("Número do arquivo: " + std::to_string(NumeroArquivo));
    r.Add("Data do arquivo  : " + core::text::DateTimeToStr(DataArquivo));
    r.Add(LayoutArquivo == laCNAB240   ? "Layout do arquivo: CNAB240"
          : LayoutArquivo == laCNAB400 ? "Layout do arquivo: CNAB400"
                                       : "Layout do arquivo: Outro");
    static const char* const kMovimento[] = {"Remessa", "Retorno", "Remessa - Teste", "Retorno - Teste", "Outro"};
    r.Add(std::string("Tipo de movimento: ") + kMovimento[TipoMovimento]);
    r.Add("");
    r.Add(igual);

    auto texto = [&](const char* rotulo, const std::string& v) {
        if (!Trim(v).empty()) r.Add(rotulo + v);
    };
    auto data = [&](const char* rotulo, core::DateTime d) {
        if (d.Value() != 0) r.Add(rotulo + Data(d));
    };
    auto valor = [&](const char* rotulo, double v) {
        if (v > 0) r.Add(rotulo + Dinheiro(v));
    };
    for (int i = 0; i < Titulos.Count(); ++i) {
        const TgbTitulo& t = Titulos[i];
        r.Add("");
        const char* oc = kTextoOcorrencia[t.TipoOcorrencia];
        r.Add(std::string("Tipo ocorrência  : ") + (oc ? oc : "Outra ocorrência não identificada"));
        texto("Motivo rejeição  : ", t.MotivoRejeicaoComando);
        texto("Seu número       : ", t.SeuNumero);
        if (!Trim(t.NossoNumero).empty())
            r.Add("Nosso número     : " + t.NossoNumero +
                  (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1 ? "-" + t.DigitoNossoNumero() : ""));
        texto("Carteira         : ", t.Carteira);
        texto("Número documento : ", t.NumeroDocumento);
        data("Data documento   : ", t.DataDocumento);
        data("Data vencimento  : ", t.DataVencimento);
        data("Data ocorrência  : ", t.DataOcorrencia);
        data("Data crédito     : ", t.DataCredito);
        r.Add("Valor documento  : " + Dinheiro(t.ValorDocumento));
        valor("Despesa cobrança : ", t.ValorDespesaCobranca);
        data("Abatimento até   : ", t.DataAbatimento);
        valor("Valor abatimento : ", t.ValorAbatimento);
        if (t.DataDesconto.Value() != 0) {
            data("Desconto até     : ", t.DataDesconto);
            valor("Vr. desconto/dia : ", t.ValorDesconto);
        } else {
            valor("Valor desconto   : ", t.ValorDesconto);
        }
        if (t.DataMoraJuros.Value() != 0) {
            data("Juros a partir de: ", t.DataMoraJuros);
            valor("Valor juros/dia  : ", t.ValorMoraJuros);
        } else {
            valor("Valor mora/juros : ", t.ValorMoraJuros);
        }
        valor("Outros acréscimos: ", t.ValorOutrosCreditos);
        valor("Valor IOF        : ", t.ValorIOF);
        if (t.DataCredito.Value() != 0) {
            double credito = t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto +
                             t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas;
            r.Add("Valor do crédito : " + Dinheiro(credito));
        }
        data("Protestar em     : ", t.DataProtesto);
        data("Baixar em        : ", t.DataBaixa);
        r.Add("CEDENTE");
        LinhasPessoa(r, t.Cedente, &t.Cedente);
        r.Add("SACADO");
        LinhasPessoa(r, t.Sacado, nullptr);
        if (!Trim(t.Instrucoes.Text()).empty()) {
            r.Add("<INSTRUÇÕES>     :");
            r.AddStrings(t.Instrucoes);
        }
        r.Add("");
        r.Add(traco);
    }
    return lista;
}
