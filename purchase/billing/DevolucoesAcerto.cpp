#include "purchase/billing/DevolucoesAcerto.h"

#include <vector>

#include "framework/ORVEX.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/billing/SaidaAcerto.h"

namespace faturamento {

namespace devolucoes_acerto {

core::Variant V(double d) { return core::Variant(d); }
std::string T(const core::Variant& v) { return v.IsNull() ? "" : v.AsString(); }

struct FlagsAcerto {
    bool pessoaJuridica = false, somaDevolucao = false;
};

FlagsAcerto Flags(double idAcerto, double empresa) {
    FlagsAcerto f;
    f.pessoaJuridica = Numero("SELECT NVL(ACERTO_PESSOA_JURIDICA, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                              {{"A", V(idAcerto)}}) == 1;
    f.somaDevolucao = Numero("SELECT NVL(SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) FROM ORVEX_PEC.PARAMETROS "
                             "WHERE CODIGO_EMPRESA = :E",
                             {{"E", V(empresa)}}) == 1;
    return f;
}

constexpr const char* kSoPessoaJuridica =
    "Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!";
constexpr const char* kSemValor = "Atenção! Não existe valor para ser devolvido!";

// The gross and net values follow the returns when they go into the settlement's own invoice.
void AjustaValores(LinhaAcerto& linha, const FlagsAcerto& f, double delta) {
    if (f.pessoaJuridica || !f.somaDevolucao) return;
    const std::vector<double> antes = linha.Numeros({"VALOR_BRUTO", "VALOR_LIQUIDO"});
    linha.Escreve("VALOR_BRUTO", V(antes[0] + delta));
    linha.Escreve("VALOR_LIQUIDO", V(antes[1] + delta));
}

}  // namespace

std::optional<std::string> RecusaInclusaoDevolucao(double idAcerto, double empresa, double ordem) {
    const auto p = Le("SELECT CATEGORIA_DEVOLUCAO_ENTRADA, CATEGORIA_DEVOLUCAO_SAIDA, NATUREZA_DEV_DENTRO_ESTADO, "
                      "NATUREZA_DEV_FORA_ESTADO FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                      {{"E", devolucoes_acerto::V(empresa)}});
    static const char* const kFaltas[] = {
        "Categoria Devolução NF Entrada não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - "
        "Categoria.",
        "Categoria Devolução NF Saída não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - "
        "Categoria.",
        "Natureza Operação Devolução Dentro Estado não parametrizada! Verifique em parâmetros Compra Gado Aba "
        "Faturamento - Natureza Operação.",
        "Natureza Operação Devolução Fora Estado não parametrizada! Verifique em parâmetros Compra Gado Aba "
        "Faturamento - Natureza Operação."};
    for (int i = 0; i < 4; ++i)
        if (p.empty() || devolucoes_acerto::T(p[0][i]).empty()) return std::string(kFaltas[i]);
    if (Numero("SELECT COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_FIN.CLIENTE C "
               "WHERE O.ID_ORDEM_COMPRA_GADO = :O AND C.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO",
               {{"O", devolucoes_acerto::V(ordem)}}) == 0)
        return std::string("O Pecuarista precisa ser configurado como Cliente, Verifique o Cadastro de Entidades!");
    if (Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A", {{"A", devolucoes_acerto::V(idAcerto)}}) == 0)
        return std::string("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.");
    return std::nullopt;
}

double ValorDevolucaoSugerido(double idAcerto, double empresa) {
    return TotalNotasPessoaJuridica(idAcerto) -
           Numero("SELECT NVL(VALOR_BRUTO, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", devolucoes_acerto::V(idAcerto)}}) -
           ValorFunruralDestacado(idAcerto, empresa) - ValorDevolucaoAcerto(idAcerto);
}

std::optional<std::string> RecusaDocumentoDevolucao(double idAcerto, const std::string& acao) {
    for (const auto& d : Le(TextoDocumentosAcerto(), {{"ID_ACERTO", devolucoes_acerto::V(idAcerto)}})) {
        if (devolucoes_acerto::T(d[13]) != "D") continue;
        const std::string s = devolucoes_acerto::T(d[14]), n = "A NF de Devolução (" + devolucoes_acerto::T(d[5]) + ") ";
        if (!s.empty() && (s[0] == 'A' || s[0] == 'P')) return n + "já foi impressa, portanto não pode ser " + acao + ".";
        if (s == "C") return n + "está cancelada, portanto não pode ser " + acao + ".";
        if (s == "G") return n + "está denegada, portanto não pode ser " + acao + ".";
    }
    return std::nullopt;
}

std::optional<std::string> RecusaDevolucao(const ContextoDevolucao& c, double ordem, NovaDevolucao& d,
                                           const core::Variant& financeira) {
    const devolucoes_acerto::FlagsAcerto f = devolucoes_acerto::Flags(c.idAcerto, c.empresa);
    if ((f.pessoaJuridica || f.somaDevolucao) && devolucoes_acerto::T(financeira).empty())
        return std::string("Atenção! É obrigatório informar o campo Financeiro. Por favor verifique!");
    if (d.tipo == "V") {
        if (!f.pessoaJuridica) return std::string(devolucoes_acerto::kSoPessoaJuridica);
        d.quantidade = 0;
        d.valorUnitario = 0;
        const double bruto =
            Numero("SELECT NVL(VALOR_BRUTO, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", devolucoes_acerto::V(c.idAcerto)}});
        if (TotalNotasPessoaJuridica(c.idAcerto) <= bruto + ValorFunruralDestacado(c.idAcerto, c.empresa))
            return std::string(devolucoes_acerto::kSemValor);
    }
    if (d.especie == 0 && d.quantidade == 0 && d.valorUnitario == 0 && d.valorTotal == 0) return std::string();
    if (d.especie == 0) return std::string("Espécie não informada!");
    if (Numero("SELECT COUNT(*) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N, ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I "
               "WHERE N.ID_ORDEM_COMPRA_GADO = :O AND I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR "
               "AND I.ID_ESPECIE_GADO = :S",
               {{"O", devolucoes_acerto::V(ordem)}, {"S", devolucoes_acerto::V(d.especie)}}) == 0)
        return std::string("Atenção!\rEspécie não lançada no Recebimento de Gado. Verifique!");
    if (d.tipo == "C") {
        if (d.quantidade <= 0) return std::string("A Quantidade tem que ser maior que Zero");
        if (d.valorUnitario <= 0) return std::string("O Valor Unitário tem que ser maior que Zero");
        d.valorTotal = d.quantidade * d.valorUnitario;
    }
    return RecusaDocumentoDevolucao(c.idAcerto, "alterada");
}

double GravaDevolucao(const ContextoDevolucao& c, const ContextoAcerto& acerto, LinhaAcerto& linha,
                      const NovaDevolucao& d, const core::Variant& financeira) {
    const devolucoes_acerto::FlagsAcerto f = devolucoes_acerto::Flags(c.idAcerto, c.empresa);
    double id = d.id;
    NaTransacaoDaLinha(linha, [&] {
        DesfazFundos(acerto);
        double anterior = 0;
        if (id == 0) {
            id = ProximaSequencia("ORVEX_PEC.SQ_ACERTO_DEVOLUCAO");
            Executa("INSERT INTO ORVEX_PEC.ACERTO_DEVOLUCAO (ID_ACERTO_DEVOLUCAO, ID_ACERTO, ID_ESPECIE_GADO, QUANTIDADE, "
                    "VALOR_UNITARIO, TIPO, VALOR_TOTAL) VALUES (:ID, :A, :E, :Q, :VU, :T, :VT)",
                    {{"ID", devolucoes_acerto::V(id)}, {"A", devolucoes_acerto::V(c.idAcerto)}, {"E", devolucoes_acerto::V(d.especie)}, {"Q", devolucoes_acerto::V(d.quantidade)},
                     {"VU", devolucoes_acerto::V(d.valorUnitario)}, {"T", core::Variant(d.tipo)}, {"VT", devolucoes_acerto::V(d.valorTotal)}});
        } else {
            anterior = Numero("SELECT NVL(VALOR_TOTAL, 0) FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO_DEVOLUCAO = :ID",
                              {{"ID", devolucoes_acerto::V(id)}});
            Executa("UPDATE ORVEX_PEC.ACERTO_DEVOLUCAO SET ID_ESPECIE_GADO = :E, QUANTIDADE = :Q, VALOR_UNITARIO = :VU, "
                    "TIPO = :T, VALOR_TOTAL = :VT WHERE ID_ACERTO_DEVOLUCAO = :ID",
                    {{"ID", devolucoes_acerto::V(id)}, {"E", devolucoes_acerto::V(d.especie)}, {"Q", devolucoes_acerto::V(d.quantidade)}, {"VU", devolucoes_acerto::V(d.valorUnitario)},
                     {"T", core::Variant(d.tipo)}, {"VT", devolucoes_acerto::V(d.valorTotal)}});
        }
        devolucoes_acerto::AjustaValores(linha, f, d.valorTotal - anterior);
        linha.Escreve("DEVOLUCAO_FINANCEIRA", financeira);
        linha.Grava();
        GeraDevolucao(c);
        CalculaFundos(acerto);
        Executa("BEGIN ORVEX_PEC.PKG_ACERTO.RATEIO_FUNRURAL_TRIBUTACAO(:A); END;", {{"A", devolucoes_acerto::V(c.idAcerto)}});
    });
    return id;
}

void ExcluiDevolucao(const ContextoDevolucao& c, const ContextoAcerto& acerto, LinhaAcerto& linha,
                     double idDevolucao) {
    const devolucoes_acerto::FlagsAcerto f = devolucoes_acerto::Flags(c.idAcerto, c.empresa);
    NaTransacaoDaLinha(linha, [&] {
        const double valor =
            Numero("SELECT NVL(VALOR_TOTAL, 0) FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO_DEVOLUCAO = :ID "
                   "AND ID_ACERTO = :A",
                   {{"ID", devolucoes_acerto::V(idDevolucao)}, {"A", devolucoes_acerto::V(c.idAcerto)}});
        DesfazFundos(acerto);
        Executa("DELETE FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO_DEVOLUCAO = :ID AND ID_ACERTO = :A",
                {{"ID", devolucoes_acerto::V(idDevolucao)}, {"A", devolucoes_acerto::V(c.idAcerto)}});
        if (ExisteDevolucao(c.idAcerto))
            GeraDevolucao(c);
        else
            ExcluiNotaDevolucao(c.idAcerto);
        devolucoes_acerto::AjustaValores(linha, f, -valor);
        if (!f.pessoaJuridica)
            Executa("BEGIN ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; "
                    "UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR_ABATIMENTO_DEV = NULL WHERE ID_ACERTO = :A; "
                    "ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; END;",
                    {{"A", devolucoes_acerto::V(c.idAcerto)}});
        linha.Grava();
        CalculaFundos(acerto);
    });
}

bool ExisteDevolucao(double idAcerto) {
    return Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :A", {{"A", devolucoes_acerto::V(idAcerto)}}) > 0;
}

}  // namespace faturamento
