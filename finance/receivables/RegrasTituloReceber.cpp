#include "finance/receivables/RegrasTituloReceber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Errors.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Text.h"

namespace receber {

namespace tx = core::text;

std::vector<std::string> PecasSituacao(bool abertos, bool liquidados, bool vencidos) {
    if (abertos == liquidados && liquidados == vencidos) return {};  // all or none: every title
    if (abertos && !liquidados) return vencidos ? std::vector<std::string>{"A"} : std::vector<std::string>{"A", "B"};
    if (abertos) return {"F"};                                       // open and due, or settled
    if (liquidados) return vencidos ? std::vector<std::string>{"G"}  // settled, or open and overdue
                                    : std::vector<std::string>{"D"};
    return {"A", "C"};
}

const std::vector<std::string>& CamposPesquisa() {
    static const std::vector<std::string> campos = {
        "Numero Titulo", "Chave",         "Codigo Especie", "Numero Titulo Banco", "Favorecido", "Nome Fantasia Cliente",
        "Nota Saida",    "Data Emissao",  "Data Vencimento", "Vencimento Original", "Data Baixa", "Valor",
        "Agente",        "Conta Contabil - Empenho", "Borderô", "Código Cliente", "Invoice", "Ordem Venda"};
    return campos;
}

namespace {

bool CampoComparavel(int campo) {
    static const int numericos[] = {1, 6, 7, 8, 9, 10, 11, 14, 17};
    return std::find(std::begin(numericos), std::end(numericos), campo) != std::end(numericos);
}

bool OperadorLike(const std::string& op) { return op == "Contendo" || op == "Iniciado" || op == "Finalizado"; }

}  // namespace

std::vector<std::string> OperadoresCampo(int campo) {
    std::vector<std::string> ops;
    if (!CampoComparavel(campo)) ops = {"Contendo", "Iniciado", "Finalizado"};
    for (const char* op : {"=", "<", "<=", ">", ">=", "<>"}) ops.emplace_back(op);
    return ops;
}

std::string OperadorSQL(int campo, const std::string& operador) {
    if (campo < 0 || campo >= static_cast<int>(CamposPesquisa().size()))
        throw core::Exception("Campo de pesquisa inválido!");
    const auto ops = OperadoresCampo(campo);
    if (std::find(ops.begin(), ops.end(), operador) == ops.end())
        throw core::Exception("Operador de pesquisa inválido: " + operador);
    return OperadorLike(operador) ? "LIKE" : operador;
}

std::string ValorPesquisa(const std::string& texto, const std::string& operador, Caixa caixa) {
    std::string v = tx::Trim(texto);
    if (caixa == Caixa::Maiuscula) v = tx::UpperCase(v);
    if (caixa == Caixa::Minuscula) v = tx::LowerCase(v);
    if (operador == "Contendo") return "%" + v + "%";
    if (operador == "Iniciado") return v + "%";
    if (operador == "Finalizado") return "%" + v;
    return v;
}

std::string CampoCsv(const std::string& texto) {
    if (texto.find_first_of(",\"\r\n") == std::string::npos) return texto;
    return "\"" + tx::StringReplaceAll(texto, "\"", "\"\"") + "\"";
}

std::string CabecalhoExportacao() {
    return "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
           "Vencimento Original ,Valor ,Valor Baixa ,Data Baixa ,Tipo Baixa, Espécie Cobrança ";
}

std::string FormataLinhaExportacao(const LinhaExportacao& l) {
    std::string s;
    for (const std::string* v : {&l.empresa, &l.chave, &l.especie, &l.titulo, &l.descricao, &l.cliente, &l.empenho,
                                 &l.emissao, &l.vencimento, &l.vencimentoOriginal})
        s += CampoCsv(*v) + ",";
    s += fmt::format("{:.2f},{:.2f},", l.valor, l.valorBaixa);
    s += CampoCsv(l.dataBaixa) + "," + CampoCsv(l.tipoBaixa) + ", " + CampoCsv(l.especieCobranca);
    return s;
}

double MoraDiaria(double valor, double taxaMora, const std::string& calculoMora) {
    return calculoMora == "METODO_C" ? taxaMora : valor * taxaMora / 100;
}

double MultaTitulo(double valor, double taxaMulta, const std::string& calculoMulta) {
    return calculoMulta == "METODO_C" ? valor * taxaMulta / 100 : taxaMulta;
}

bool DataEmissaoPermitida(core::DateTime emissao, core::DateTime hoje, int dias) {
    const core::DateTime d = emissao.DateOf(), h = hoje.DateOf();
    return d >= h - dias && d <= h;
}

NumeroTitulo DivideNumeroTitulo(const std::string& numero) {
    const std::string f = tx::StringReplaceAll(numero, "/", "-");
    const size_t p1 = f.find('-');
    const long inicio = (p1 == std::string::npos ? 0 : static_cast<long>(p1) + 1) + 1;
    const size_t p2 = p1 == std::string::npos ? std::string::npos : f.find('-', p1 + 1);
    const long fim = (p2 == std::string::npos ? 0 : static_cast<long>(p2) + 1) - 1;
    NumeroTitulo n;
    if (inicio - 2 >= 1) n.prefixo = numero.substr(0, static_cast<size_t>(inicio - 2));
    if (fim > 0 && static_cast<size_t>(fim + 1) < numero.size()) n.sufixo = numero.substr(static_cast<size_t>(fim + 1), 100);
    const size_t de = static_cast<size_t>(inicio - 1);
    if (de < f.size()) {
        const size_t quantos = fim >= inicio ? static_cast<size_t>(fim - inicio + 1) : 100;
        n.parcela = tx::Trim(f.substr(de, quantos));
    }
    if (n.parcela.empty()) n.parcela = "1";
    return n;
}

int64_t PrimeiraParcela(const NumeroTitulo& origem) {
    int64_t n = 0;
    return tx::TryStrToInt(origem.parcela, n) ? n + 1 : 1;
}

std::string NumeroParcela(const NumeroTitulo& origem, int64_t parcela) {
    // A number without prefix keeps no leading separator.
    std::string s = origem.prefixo.empty() ? std::to_string(parcela) : origem.prefixo + "-" + std::to_string(parcela);
    if (!origem.sufixo.empty()) s += "/" + origem.sufixo;
    return s;
}

std::vector<core::DateTime> VencimentosParcelas(core::DateTime inicio, int n, int dias, bool projecao) {
    std::vector<core::DateTime> datas;
    core::DateTime d = inicio.DateOf();
    for (int k = 0; k < n; ++k) {
        if (projecao) d = d + dias;
        datas.push_back(d);
    }
    return datas;
}

std::string FormataTamanhoArquivo(int64_t bytes, const core::FormatSettings& fs) {
    constexpr double kb = 1024.0, mb = 1048576.0, gb = 1073741824.0;
    const double n = static_cast<double>(bytes);
    const auto texto = [&](double v, const char* unidade) {
        std::string s = fmt::format("{:.2f}", std::round(v * 100.0) / 100.0);
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        const size_t ponto = s.find('.');
        if (ponto != std::string::npos) s[ponto] = fs.DecimalSeparator;
        return s + " " + unidade;
    };
    if (n > gb) return texto(n / gb, "Gb");
    if (n > mb) return texto(n / mb, "Mb");
    if (n > kb) return texto(n / kb, "Kb");
    return texto(n, "bytes");
}

bool EmailValido(const std::string& email) {
    static const std::string proibidos =
        "àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³";
    if (email.empty() || email.find(' ') != std::string::npos) return false;
    const size_t arroba = email.find('@');
    if (arroba == std::string::npos || email.find('@', arroba + 1) != std::string::npos) return false;
    if (email.find('.') == std::string::npos) return false;
    const char primeiro = email.front(), ultimo = email.back();
    if (primeiro == '.' || primeiro == '@' || ultimo == '.' || ultimo == '@') return false;
    if (email[arroba + 1] == '.' || email[arroba - 1] == '.') return false;
    for (size_t i = 0; i < email.size();) {
        const unsigned char c = static_cast<unsigned char>(email[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const std::string ch = email.substr(i, len);
        if (proibidos.find(ch) != std::string::npos) return false;
        i += len;
    }
    return true;
}

std::string SubstituiTags(const std::vector<std::pair<std::string, std::string>>& tags, const std::string& texto) {
    std::string atual = texto;
    for (const auto& [variavel, valor] : tags) {
        if (variavel.empty()) continue;
        const std::string procura = tx::UpperCase(variavel);
        const std::string maiusculo = tx::UpperCase(atual);
        std::string saida;
        size_t de = 0;
        for (size_t p = maiusculo.find(procura); p != std::string::npos; p = maiusculo.find(procura, de)) {
            saida += atual.substr(de, p - de) + valor;
            de = p + procura.size();
        }
        atual = saida + atual.substr(de);
    }
    return atual;
}

}  // namespace receber
