#include "finance/receivables/RegrasInstrucao.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace receber {

namespace tx = core::text;

double Truncar(double valor) {
    const double inteiro = std::trunc(valor);
    const double a = (valor - inteiro) * 100 + 0.0001;
    double r = inteiro + std::trunc(a) / 100;
    if (std::trunc((a - std::trunc(a)) * 10) >= 5) r += 0.01;
    return r;
}

namespace {

std::string Aspas(const std::string& nome) { return "\"" + tx::StringReplaceAll(nome, "\"", "\"\"") + "\""; }

}  // namespace

Filtro MontaFiltro(const std::string& coluna, const std::vector<std::string>& campos, const std::string& operador,
                   const std::string& valor) {
    if (std::find(campos.begin(), campos.end(), coluna) == campos.end())
        throw core::Exception("Coluna de filtro inválida: " + coluna);
    const std::string v = tx::Trim(valor);
    Filtro f;
    static const std::vector<std::string> comparacoes{"=", "<", "<=", ">", ">=", "<>"};
    if (operador == "Contendo") f = {"LIKE :VALOR_FILTRO", "%" + v + "%"};
    else if (operador == "Iniciado") f = {"LIKE :VALOR_FILTRO", v + "%"};
    else if (operador == "Finalizado") f = {"LIKE :VALOR_FILTRO", "%" + v};
    else if (std::find(comparacoes.begin(), comparacoes.end(), operador) != comparacoes.end())
        f = {operador + " :VALOR_FILTRO", v};
    else
        throw core::Exception("Operador de filtro inválido: " + operador);
    f.sql = "WHERE " + Aspas(coluna) + " " + f.sql;
    return f;
}

std::string ClausulaPendentes(const std::vector<int64_t>& chaves) {
    if (chaves.empty()) return "";
    std::string lista;
    for (int64_t c : chaves) lista += (lista.empty() ? "" : ",") + std::to_string(c);
    return "WHERE \"Chave\" not In (" + lista + ")";
}

namespace {

const std::string kMarcaOrdem = "/* Clausula ORDER BY T */";
const std::string kEnvolve = "SELECT * FROM (";
const std::string kFechaEnvolve = ") X\n";

}  // namespace

std::string OrdenaPor(const std::string& sql, const std::string& campo) {
    const size_t p = sql.find(kMarcaOrdem);
    const std::string base = p != std::string::npos ? sql.substr(0, p) : kEnvolve + sql + kFechaEnvolve;
    return base + kMarcaOrdem + "\nORDER BY " + Aspas(campo);
}

std::string AcrescentaCondicao(const std::string& sql, const std::string& linha) {
    const size_t marca = sql.find(kMarcaOrdem);
    // The statement may come back from the query's lines, each ended by CR LF.
    const size_t fecha = marca == std::string::npos ? marca : sql.rfind(") X", marca);
    if (fecha == std::string::npos || sql.rfind(kEnvolve, 0) != 0) return sql + "\n" + linha;
    return sql.substr(0, fecha) + "\n" + linha + sql.substr(fecha);
}

std::string ColunaInstrucaoDevolucao(int tipo, int abrangencia, bool quebraPeso, bool cobrancaEletronica) {
    struct Escolha {
        const char* comEnvio;
        const char* semEnvio;
    };
    Escolha e{nullptr, nullptr};
    if ((tipo == 0 && quebraPeso) || tipo == 6) e = {"CLASSIFICACAO_COM_ENVIO", "CLASSIFICACAO_SEM_ENVIO"};
    else if ((tipo == 0 || tipo == 1) && abrangencia == 0) e = {"CODIGO_INSTRUCAO_PARCIAL", "INSTRUCAO_PARCIAL_DEPOSITO"};
    else if ((tipo == 0 || tipo == 1) && abrangencia == 1) e = {"CODIGO_INSTRUCAO_INTEGRAL", "INSTRUCAO_INTEGRAL_DEPOSITO"};
    else if (tipo == 8) e = {"DEVOLUCAO_OUTRA_VENDA_C_ENVIO", "DEVOLUCAO_OUTRA_VENDA_S_ENVIO"};
    const char* c = cobrancaEletronica ? e.comEnvio : e.semEnvio;
    return c ? c : "";
}

std::string ComplementoDevolucao(const ContextoDevolucao& retorno, const TituloInstruido& titulo,
                                 const core::FormatSettings& fs) {
    const ContextoDevolucao::TotaisItens t = retorno.Totais();
    if (retorno.Composicao() == "O") return tx::FloatToStr(Truncar(t.descontoSobrepreco), fs);
    if (retorno.Agrupamento() == 1) {
        const double s = titulo.abatimento + t.totalDesconto;
        return tx::FloatToStr(s > titulo.valor ? titulo.valor - titulo.abatimento : t.totalDesconto, fs);
    }
    const int tipo = retorno.TipoDevolucao();
    if (retorno.Abrangencia() == 1 || tipo == 3 || tipo == 6) {
        const double s = t.totalDesconto2 + t.totalValorIcmsSt;
        if (titulo.valorAberto < s) return tx::FloatToStr(titulo.valorAberto, fs);
        return tx::FormatFloat("0.00", s, fs);
    }
    return tx::FloatToStr(t.totalGeral, fs);
}

MultaMora MultaMoraEspecie(double valorTitulo, double percentualMoraDiaria, double multa, const std::string& calculoMora,
                           const std::string& calculoMulta) {
    const auto metodoC = [](const std::string& s) { return tx::UpperCase(s) == "METODO_C"; };
    MultaMora r;
    r.moraDiaria = metodoC(calculoMora) ? percentualMoraDiaria : valorTitulo * percentualMoraDiaria / 100;
    r.multa = metodoC(calculoMulta) ? valorTitulo * multa / 100 : multa;
    return r;
}

}  // namespace receber
