#include "purchase/billing/NotasFiscaisAcerto.h"

#include <algorithm>
#include <cctype>

#include "framework/Funcoes.h"
#include "platform/core/DateTime.h"
#include "purchase/billing/BancoAcerto.h"

namespace faturamento {

namespace {

// Keys read from the database go into a lookup's text as plain integers.
std::string Inteiro(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

std::string EspecieDoModelo(int modelo) {
    if (modelo == 5) return "NFe";
    if (modelo == 6) return "NF";
    return "NFP";
}

std::string RecusaChaveAcesso(const std::string& chave) {
    std::string m;
    ValidaChaveAcesso(chave, 0, "", core::DateTime(), 55, 0, 0, "", m);
    // the check ends each message with a line break; the box shows the message alone
    while (!m.empty() && (m.back() == '\n' || m.back() == '\r')) m.pop_back();
    return m;
}

DadosChave LeChaveAcesso(const std::string& chave) {
    DadosChave d;
    const std::string serie = chave.substr(22, 3);
    const bool numerica = !serie.empty() && std::all_of(serie.begin(), serie.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
    });
    d.serie = numerica ? std::to_string(std::stoi(serie)) : serie;
    for (char c : chave.substr(25, 9))
        if (std::isdigit(static_cast<unsigned char>(c))) d.numero = d.numero * 10 + (c - '0');
    return d;
}

std::string LegendaLinhas(const std::string& tipo) {
    return tipo == "P" ? "Itens" : "Espécies que serão complementadas";
}

std::optional<std::string> RecusaValorNota(const std::string& tipo, double valor, bool temLinhas, double totalLinhas,
                                           const std::string& legendaGrade) {
    if ((tipo != "C" && tipo != "P") || !(valor > 0)) return std::nullopt;
    if (temLinhas && TruncaDecimais(2, valor) == TruncaDecimais(2, totalLinhas)) return std::nullopt;
    return "Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em " + legendaGrade +
           "\rVerifique!";
}

double TotalLinhaEspecie(long long quantidade, double valorUnitario) {
    return quantidade != 0 ? static_cast<double>(quantidade) * valorUnitario : valorUnitario;
}

std::optional<std::string> RecusaQuantidade(bool categoriaComplemento, long long quantidade, const std::string& tipo) {
    if (categoriaComplemento || quantidade > 0 || tipo == "C") return std::nullopt;
    return std::string(
        "Atenção! É necessário informar a quantidade, a Categoria Informada não é de Nota de Complemento");
}

std::string TextoPesquisaNotaProdutor(double ordem) {
    return "SELECT /*PRG# 3331*/ NFP.ESPECIE \"Espécie\", NFP.SERIE \"Série\", NFP.NUMERO_NOTA \"Nota Fiscal\", "
           "TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY') \"Data Emissão\", TO_CHAR(NFP.DATA_ENTRADA, 'DD/MM/YYYY') "
           "\"Data Entrada\", REPLACE(TO_CHAR(NFP.VALOR_TOTAL, 'FM999999999990.00'), '.', ',') \"Valor Total\", "
           "NVL(NFP.MODELO_DOCUMENTO_FISCAL, 4) \"Modelo Documento\", NFP.ID_NOTA_FISCAL_PRODUTOR \"Id\" "
           "FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR NFP WHERE NFP.ID_ORDEM_COMPRA_GADO = " + Inteiro(ordem) +
           " AND NVL(NFP.COMPLEMENTO, 0) = 0 AND NVL(NFP.ESPECIE, ' ') <> 'GTA' AND NOT EXISTS (SELECT 1 FROM "
           "ORVEX_PEC.ACERTO_NOTA_FISCAL AN WHERE AN.ID_NOTA_FISCAL_PRODUTOR = NFP.ID_NOTA_FISCAL_PRODUTOR) "
           "ORDER BY 1";
}

std::string TextoPesquisaCategoria(bool complemento, double codigo) {
    std::string t = complemento
                        ? "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" FROM "
                          "ORVEX_MAT.CATEGORIA_NOTA_ENTRADA WHERE NVL(NOTA_COMPLEMENTO, 0) = 1 AND ATIVA = 1"
                        : "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\", "
                          "NVL(NOTA_COMPLEMENTO, 0) \"Categoria NF Complemento\" FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
                          "WHERE VISIBILIDADE = 'F' AND ATIVA = 1";
    if (codigo != 0) t += " AND SEQUENCIAL_CATEGORIA_ENTRADA = " + Inteiro(codigo);
    return t;
}

void AtualizaNotaFiscalProdutor(const std::string& chave, const std::string& especie, int modelo,
                                const core::Variant& idNotaProdutor) {
    if (idNotaProdutor.IsNull()) return;
    Executa("UPDATE ORVEX_PEC.NOTA_FISCAL_PRODUTOR SET MODELO_DOCUMENTO_FISCAL = :M, CHAVE_ACESSO = :C, ESPECIE = :E "
            "WHERE ID_NOTA_FISCAL_PRODUTOR = :I",
            {{"M", core::Variant(static_cast<double>(modelo))},
             {"C", chave.empty() ? core::Variant() : core::Variant(chave)},
             {"E", core::Variant(especie)},
             {"I", idNotaProdutor}});
}

std::string TextoPesquisaEspecieComplemento(double idAcerto, double empresa, double codigo) {
    const std::string filtro = codigo != 0 ? " AND E.ID_ESPECIE_GADO = " + Inteiro(codigo) : "";
    return "SELECT E.ID_ESPECIE_GADO \"Código\", E.DESCRICAO \"Descrição\", 0 \"Incentivo Precoce\" FROM "
           "ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.LOTE_ABATE_PRECO LP, ORVEX_PEC.ESPECIE_GADO E WHERE AL.ID_ACERTO = " +
           Inteiro(idAcerto) + " AND LP.ID_LOTE_ABATE = AL.ID_LOTE_ABATE AND E.ID_ESPECIE_GADO = "
           "LP.ID_ESPECIE_GADO_NOTA" + filtro + " GROUP BY E.ID_ESPECIE_GADO, E.DESCRICAO UNION "
           "SELECT E.ID_ESPECIE_GADO, E.DESCRICAO, 1 FROM ORVEX_PEC.PARAMETROS P, ORVEX_PEC.ESPECIE_GADO E WHERE "
           "P.CODIGO_EMPRESA = " + Inteiro(empresa) + " AND E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOVILHO" + filtro;
}

}  // namespace faturamento
