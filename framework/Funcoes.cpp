#include "framework/Funcoes.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <map>

#include "platform/core/Errors.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"

namespace {

size_t Len(std::string_view s) { return core::text::Length(s); }

int DigitAt(std::string_view s, size_t i) {
    char c = s[i];
    if (c < '0' || c > '9') throw core::ConvertError("'" + std::string(1, c) + "' is not a valid integer value");
    return c - '0';
}

// Modulo-10 check digit with weights 2,1,2,... from the right; products count as digit sums.
int Modulo10(std::string_view digits) {
    int sum = 0, weight = 2;
    for (size_t k = digits.size(); k-- > 0;) {
        int p = DigitAt(digits, k) * weight;
        sum += p / 10 + p % 10;
        weight = weight == 2 ? 1 : 2;
    }
    int r = sum % 10;
    return r == 0 ? 0 : 10 - r;
}

const char* kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

const std::map<char32_t, const char*>& Acentos() {
    static const std::map<char32_t, const char*> table = [] {
        std::map<char32_t, const char*> t;
        auto add = [&](std::u32string_view chars, const char* to) {
            for (char32_t c : chars) t[c] = to;
        };
        add(U"ÀÁÂÃÄÅÆ", "A");
        add(U"àáâãäåæª¦", "a");
        add(U"Ç", "C");
        add(U"ç¢", "c");
        add(U"Ð", "D");
        add(U"ÈÉÊË", "E");
        add(U"èéêë", "e");
        add(U"ÌÍÎÏ¡", "I");
        add(U"ìíîï", "i");
        add(U"Ñ", "N");
        add(U"ñ", "n");
        add(U"ÒÓÔÕÖØ", "O");
        add(U"òóôõöøº°§", "o");
        add(U"ÙÚÛ", "U");
        add(U"ùúûµ", "u");
        add(U"ÝŸ", "Y");
        add(U"ýÿ¥", "y");
        add(U"ß", "b");
        add(U"Šœ", "S");
        add(U"Œ", "R");
        add(U"Ž", "Z");
        add(U"ž", "z");
        add(U"ƒ", "f");
        add(U"²", "2");
        add(U"³", "3");
        add(U"\"'£¤©¬±¶¼½¾¿Þþ÷”†‡", " ");
        return t;
    }();
    return table;
}

std::u32string ToU32(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) out += core::text::NextCodePoint(s, i, core::text::Utf8Invalid::AsFourByteLead);
    return out;
}

std::string ToUtf8(char32_t cp) {
    std::string out;
    core::text::AppendUtf8(out, cp);
    return out;
}

}  // namespace

std::string SomenteNumeros(std::string_view texto) {
    std::string out;
    for (char c : texto)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string AparaEsquerda(std::string_view texto) {
    size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    return std::string(texto.substr(i));
}

std::string AparaDireita(std::string_view texto) {
    size_t n = texto.size();
    while (n > 0 && texto[n - 1] == ' ') --n;
    return std::string(texto.substr(0, n));
}

std::string AparaEspacos(std::string_view texto) { return AparaEsquerda(AparaDireita(texto)); }

std::string ReplicaCaractere(char caractere, int quantidade) {
    return quantidade <= 0 ? std::string() : std::string(static_cast<size_t>(quantidade), caractere);
}

std::string ReplicaTexto(std::string_view texto, int quantidade) {
    std::string out;
    for (int i = 0; i < quantidade; ++i) out += texto;
    return out;
}

// The fill is counted from the untrimmed length while the trimmed text is placed,
// so a text with surrounding blanks comes out shorter than the width.
std::string AlinhaDireita(std::string_view texto, int largura) {
    return ReplicaCaractere(' ', largura - static_cast<int>(Len(texto))) + AparaEspacos(texto);
}

std::string AlinhaEsquerda(std::string_view texto, int largura) {
    return AparaEspacos(texto) + ReplicaCaractere(' ', largura - static_cast<int>(Len(texto)));
}

std::string Centraliza(std::string_view texto, int largura) {
    return ReplicaCaractere(' ', (largura - static_cast<int>(Len(texto))) / 2) + AparaEspacos(texto);
}

std::string ZerosAEsquerda(std::string_view texto, int largura) {
    return ReplicaCaractere('0', largura - static_cast<int>(Len(texto))) + AparaEspacos(texto);
}

std::string AlinhaDireitaCorta(std::string_view texto, int largura) {
    std::string t = AparaEspacos(texto);
    if (static_cast<int>(Len(t)) > largura) return core::text::Copy(t, 1, largura);
    return AlinhaDireita(texto, largura);
}

std::string AlinhaEsquerdaCorta(std::string_view texto, int largura) {
    std::string t = AparaEspacos(texto);
    if (static_cast<int>(Len(t)) > largura) return core::text::Copy(t, 1, largura);
    return AlinhaEsquerda(texto, largura);
}

std::string MesPorExtenso(int mes) { return mes >= 1 && mes <= 12 ? kMeses[mes - 1] : std::string(); }
std::string NomeMes(int mes) { return MesPorExtenso(mes); }

TDataHora DecompoeDataHora(core::DateTime dataHora) {
    int y, m, d, h, mi, s, ms;
    dataHora.DecodeDate(y, m, d);
    dataHora.DecodeTime(h, mi, s, ms);
    auto w = [](int v) { return static_cast<uint16_t>(v); };
    return TDataHora{w(y), w(m), w(d), w(h), w(mi), w(s), w(ms)};
}

std::string RemoveAcentos(std::string_view texto) {
    const auto& table = Acentos();
    // Plain ASCII (the usual text of the remittance files) only loses its quotation marks.
    static const std::array<char, 128> ascii = [&table] {
        std::array<char, 128> a{};
        for (int c = 0; c < 128; ++c) {
            auto it = table.find(static_cast<char32_t>(c));
            a[static_cast<size_t>(c)] = it == table.end() ? static_cast<char>(c) : it->second[0];
        }
        return a;
    }();
    if (std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(texto);
        for (char& c : out) c = ascii[static_cast<unsigned char>(c)];
        return out;
    }
    // Elsewhere the ASCII characters between the accented ones take the same table.
    std::string out;
    out.reserve(texto.size());
    for (size_t i = 0; i < texto.size();) {
        const char32_t cp = core::text::NextCodePoint(texto, i, core::text::Utf8Invalid::AsFourByteLead);
        if (cp < 0x80) {
            out += ascii[cp];
            continue;
        }
        const auto it = table.find(cp);
        if (it == table.end())
            core::text::AppendUtf8(out, cp);
        else
            out += it->second;
    }
    return out;
}

std::string DocumentoQuinzeDigitos(std::string_view texto) {
    std::string digits = SomenteNumeros(texto);
    size_t nz = digits.find_first_not_of('0');
    digits = nz == std::string::npos ? std::string() : digits.substr(nz);
    if (digits.size() < 15) digits = std::string(15 - digits.size(), '0') + digits;
    return digits;
}

double TextoParaValor(std::string_view texto, double padrao) {
    std::string t = core::text::StringReplaceAll(texto, ".", "");
    double v;
    return core::text::TryStrToFloat(t, v) ? v : padrao;
}

double TruncaDecimais(int casas, double valor) {
    double f = std::pow(10.0, casas);
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(valor * f);
    std::fesetround(old);
    return r / f;
}

bool ValidaCodigoBarras(std::string_view codigo) {
    if (codigo.size() != 44) return false;
    std::string semDv = std::string(codigo.substr(0, 4)) + std::string(codigo.substr(5));
    int sum = 0, weight = 2;
    for (size_t k = semDv.size(); k-- > 0;) {
        sum += DigitAt(semDv, k) * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    int r = sum % 11;
    int dv = 11 - r;
    if (dv == 0 || dv == 10 || dv == 11) dv = 1;
    return dv == DigitAt(codigo, 4);
}

bool ValidaLinhaDigitavel(std::string_view linha) {
    if (linha.size() != 47) return false;
    struct Campo {
        size_t inicio, tamanho, dv;
    };
    const Campo campos[] = {{0, 9, 9}, {10, 10, 20}, {21, 10, 31}};
    bool ok = true;
    for (const auto& c : campos)
        if (Modulo10(linha.substr(c.inicio, c.tamanho)) != DigitAt(linha, c.dv)) ok = false;
    return ok;
}

int DigitoModulo(std::string_view texto, int modulo) {
    if (modulo != 10 && modulo != 11) return 0;
    int sum = 0, weight = 2;
    for (size_t k = texto.size(); k-- > 0;) {
        char c = texto[k];
        if (c < '0' || c > '9') continue;
        int p = (c - '0') * weight;
        if (modulo == 10) {
            sum += p / 10 + p % 10;
            weight = weight == 2 ? 1 : 2;
        } else {
            sum += p;
            weight = weight == 9 ? 2 : weight + 1;
        }
    }
    int r = sum % modulo;
    if (r == 0) return 0;
    if (modulo == 10) return 10 - r;
    return r == 1 ? 0 : 11 - r;
}

std::string DigitoModulo11(std::string_view texto, int pesoMaximo, bool retornaResto) {
    int sum = 0, weight = 2;
    for (size_t k = texto.size(); k-- > 0;) {
        sum += DigitAt(texto, k) * weight;
        weight = weight >= pesoMaximo ? 2 : weight + 1;
    }
    int r = sum % 11;
    if (retornaResto) return std::to_string(r);
    return std::to_string(r > 1 ? 11 - r : 0);
}

std::string DigitoModulo11Sete(std::string_view texto) {
    std::string t = ZerosAEsquerda(texto, 7);
    static const int pesos[] = {2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (size_t k = 0; k < t.size() && k < 7; ++k) sum += DigitAt(t, k) * pesos[k];
    int r = sum % 11;
    return std::to_string(r <= 1 ? 0 : 11 - r);
}

void ValidaChaveAcesso(std::string_view chave, int codigoEstado, std::string_view documento, core::DateTime dataEmissao,
                       int modelo, int serie, int numero, std::string_view documento2, std::string& mensagem) {
    mensagem.clear();
    const std::string eol = "\r\n";
    if (chave.size() != 44) {
        mensagem += "Chave de Acesso deve possuir 44 dígitos" + eol;
        return;
    }
    if (DigitoModulo11(chave.substr(0, 43), 9, false) != std::string(1, chave[43])) {
        DigitAt(chave, 43);
        mensagem += "Chave de Acesso Inválida!" + eol;
        return;
    }
    if (documento.empty()) return;
    auto num = [&](size_t pos, size_t len) {
        std::string_view part = chave.substr(pos, len);
        int v = 0;
        for (size_t k = 0; k < part.size(); ++k) v = v * 10 + DigitAt(part, k);
        return v;
    };
    std::string linhas;
    if (num(0, 2) != codigoEstado) linhas += "   Estado inválido" + eol;
    if (num(4, 2) != dataEmissao.Month()) linhas += "   Mês Inválido" + eol;
    if (num(2, 2) != dataEmissao.Year() % 100) linhas += "   Ano Inválido" + eol;
    int serieChave = num(22, 3);
    std::string docChave(chave.substr(6, 14));
    bool docOk = docChave == ZerosAEsquerda(documento, 14) || (!documento2.empty() && docChave == ZerosAEsquerda(documento2, 14));
    if (!docOk && !(serieChave >= 890 && serieChave <= 899)) linhas += "   CNPJ/CPF inválido" + eol;
    if (num(20, 2) != modelo) linhas += "   Modelo inválido" + eol;
    if (serieChave != serie) linhas += "   Série inválida" + eol;
    if (num(25, 9) != numero) linhas += "   Número inválido" + eol;
    if (!linhas.empty())
        mensagem = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: " + eol + linhas +
                   "Por Favor Corrija a Informação e Tente Novamente!" + eol;
}

core::digest::Sha1Digest SHA1Texto(std::string_view texto) { return core::digest::Sha1(core::text::ToAnsi(texto)); }

std::string DigestParaHex(const core::digest::Sha1Digest& digest) { return core::digest::ToHex(digest.data(), digest.size()); }

std::string CodificaBase64(std::string_view texto) { return core::digest::Base64Encode(core::text::ToAnsi(texto)); }

core::Variant ValorSeNulo(const core::Variant& valor, const core::Variant& padrao) { return valor.IsNull() ? padrao : valor; }

core::Variant SeVariant(const core::Variant& condicao, const core::Variant& seVerdadeiro, const core::Variant& seFalso) {
    return condicao.AsBoolean() ? seVerdadeiro : seFalso;
}

std::string ApagaTrecho(std::string_view texto, int indice, int quantidade) {
    if (indice < 1 || quantidade <= 0) return std::string(texto);
    long total = static_cast<long>(Len(texto));
    return core::text::Copy(texto, 1, indice - 1) + core::text::Copy(texto, indice + quantidade, total);
}

std::string JuntaLinhas(std::string_view texto) {
    core::StringList l;
    l.SetText(std::string(texto));
    std::string out;
    for (const auto& linha : l) out += core::text::Trim(linha) + " ";
    return core::text::Trim(out);
}

std::vector<std::string> SeparaTexto(std::string_view texto, std::string_view delimitadores) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : texto) {
        if (c == '\r' || c == '\n') continue;
        if (delimitadores.find(c) != std::string_view::npos) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

std::string RemoveSimbolos(std::string_view texto) {
    std::string out;
    for (char32_t cp : ToU32(texto)) {
        if (cp == '!' || cp == ':' || cp == '<' || cp == '>' || cp == '?' || cp == U'Ç' || cp == U'ç') continue;
        out += ToUtf8(cp);
    }
    return out;
}

std::string AjustaNomeArquivo(std::string_view texto) {
    std::string out(texto);
    for (char& c : out)
        if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = '-';
    return out;
}
