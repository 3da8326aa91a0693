#include "purchase/billing/ChecagensAcerto.h"

#include "platform/core/Text.h"

namespace faturamento {

std::vector<std::string> RecusaCategoria(const Categoria& c) {
    if (c.digitada == 0 && c.doAcerto == 0) return {"Atenção! Informe a Categoria de Entrada!"};
    if (!(c.digitada > 0))
        return {"Atenção!\rPor Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)"};
    if (!c.existe)
        return {"Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de Entrada)"};
    if (c.imprimeNotaDevolucao != 1)
        return {"Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve estar Marcada. "};
    return {};
}

std::vector<std::string> RecusaFormaPagamentoSefaz(const std::string& codigo, const std::string& descricao) {
    if (codigo != "99") return {};
    std::vector<std::string> m;
    if (descricao.empty())
        m.push_back("Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar "
                    "a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!");
    if (core::text::Length(descricao) < 2)  // characters: an accented letter takes two bytes
        m.push_back("Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente "
                    "de \"OUTROS\"! Por favor, verifique!");
    const std::string u = core::text::UpperCase(descricao);
    if (u == "OUTROS" || u == "OUTRAS")
        m.push_back("Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, verifique!");
    return m;
}

std::vector<std::string> RecusaIcmsNotasProdutor(bool nfTerceiros, int divergentes) {
    if (nfTerceiros || divergentes == 0) return {};
    return {"Atenção! Essa Ordem de Compra possui Notas do Produtor com divergência de valor na Base e Valor de ICMS! "
            "A soma dos valores dos itens não conferem com a nota! Por favor, verifique!"};
}

std::vector<std::string> RecusaCnpj(int resultado) {
    if (resultado == 1)
        return {"ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."};
    if (resultado == -1)
        return {"ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, "
                "tente novamente mais tarde."};
    return {};
}

std::vector<std::string> RecusaTransferencia(const Transferencia& t) {
    if (!t.confirmada) return {""};
    if (t.especie == 0)
        return {"ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de Gado, na aba geral "};
    if (!t.empenhoExiste)
        return {"ATENÇÃO: O Empenho Transferência não Configurado.\rVerique o cadastro de Parâmetro Compra de Gado, "
                "Aba Geral."};
    if (t.tipoGrupo != "D")
        return {"ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo 'D'espesa.\rVerique o cadastro de "
                "Parâmetro Compra de Gado, Aba Geral."};
    if (t.empenho == 0)
        return {"ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro Compra de Gado, na aba geral "};
    return {};
}

std::vector<std::string> RecusaDataEmissao(bool pessoaJuridica, bool dataDeHoje, int notasPosteriores,
                                           const std::string& dataTexto) {
    if (pessoaJuridica || dataDeHoje || notasPosteriores < 1) return {};
    return {"Data de Faturamento não permitida!  Já existem notas emitidas com data superior a " + dataTexto + "!"};
}

std::vector<std::string> RecusaAdiantamento(double liquido, double adiantamento, double despesas, double bruto,
                                            int lotesSemAcerto) {
    if (liquido > 0 || !(adiantamento > 0) || bruto - (adiantamento + despesas) >= 0 || lotesSemAcerto == 0) return {};
    auto f = [](double v) { return core::text::FormatFloat("#,###,##0.00", v); };
    std::string m = "Operação não permitida! O Valor do Adiantamento (" + f(adiantamento) + ")";
    if (despesas != 0) m += " mais o Valor das Despesas (" + f(despesas) + ")";
    m += " é maior que o Valor Bruto do Acerto (" + f(bruto) + ")";
    m += lotesSemAcerto == 1
             ? "!"
             : "! Tente deduzir o Adiantamento somente na inclusão dos próximos lotes desta Ordem de Compra! ";
    return {m};
}

}  // namespace faturamento
