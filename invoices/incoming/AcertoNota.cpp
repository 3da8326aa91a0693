#include "invoices/incoming/AcertoNota.h"

#include <cstdlib>

#include "framework/ORVEX.h"
#include "framework/Consultas.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace notas {

namespace {

// The key of the producer invoice numbers in the IN-list work table.
constexpr int kNotasProdutor = 4103;

void Empenho(double nota, const core::Variant& empenho, double valor) {
    Executa("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_EMPENHO, VALOR) VALUES (ORVEX_PEC.SQ_ADIANTAMENTO_NOTA_ENTRADA.NEXTVAL, :N, :E, :V)",
            {{"N", core::Variant(nota)}, {"E", empenho}, {"V", core::Variant(valor)}});
}

// The state of the city of the invoice's farm.
core::Variant UfPropriedade(double nota) {
    return Consulta("SELECT CI.UF FROM ORVEX_MAT.NOTA_ENTRADA N"
                    "  LEFT JOIN ORVEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL"
                    "  LEFT JOIN ORVEX_FIN.CEP C ON C.CEP = PR.CEP"
                    "  LEFT JOIN ORVEX_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"
                    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", core::Variant(nota)}});
}

const char* const kIcmsEspecie =
    "SELECT NVL(SUM(ICMS), 0) VALOR_ICMS,"
    "       NVL(SUM(CASE WHEN NVL(DESCONTO_ICMS, 0) <> 0 THEN ROUND(ICMS - ICMS * DESCONTO_ICMS / 100, 2) ELSE ICMS END), 0)"
    "       VALOR_COM_DESCONTO"
    "  FROM (SELECT N.NUMERO_NOTA, N.DATA_EMISSAO, N.ID_PROPRIEDADE_RURAL, I.ID_ESPECIE_GADO, N.ALIQUOTA_ICMS,"
    "               P.DESCONTO_ICMS, TRUNC(SUM(I.VALOR * N.ALIQUOTA_ICMS / 100), 2) ICMS"
    "          FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N"
    "          JOIN ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR"
    "          JOIN ORVEX_PEC.PAUTA_COMPRA_GADO P ON P.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO AND P.UF = :UF"
    "         WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM AND N.ID_PROPRIEDADE_RURAL = :PROPRIEDADE"
    "           AND I.ID_ESPECIE_GADO = :ESPECIE /*NOTAS*/"
    "         GROUP BY N.NUMERO_NOTA, N.DATA_EMISSAO, N.ID_PROPRIEDADE_RURAL, I.ID_ESPECIE_GADO, N.ALIQUOTA_ICMS,"
    "                  P.DESCONTO_ICMS)";

}  // namespace

void LancaEmpenhos(double nota, const AcertoDaNota& acerto, const EmpenhosPadrao& padrao) {
    if (acerto.adiantamento > 0) {
        db::Query a;
        a.SetDatabaseName("Data_Base");
        a.SQL().SetText("SELECT CODIGO_EMPENHO, VALOR FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO"
                        " WHERE ID_ORDEM_COMPRA_GADO = :O ORDER BY ID_ADIANTAMENTO_COMPRA_GADO");
        a.ParamByName("O").SetAsFloat(acerto.ordem);
        a.Open();
        if (a.IsEmpty()) Empenho(nota, padrao.adiantamento, acerto.adiantamento);
        for (; !a.Eof(); a.Next()) Empenho(nota, a.Fields(0).Value(), Numero(a.Fields(1).Value()));
    }
    if (acerto.funrural > 0) Empenho(nota, padrao.funrural, acerto.funrural);
}

void RelancaEmpenhos(double nota, double saindo, const EmpenhosPadrao& padrao) {
    Executa("DELETE FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
            {{"N", core::Variant(nota)}});
    db::Query f;
    f.SetDatabaseName("Data_Base");
    f.SQL().SetText("SELECT ID_ORDEM_COMPRA_GADO, NVL(VALOR_ADIANTAMENTO, 0), NVL(VALOR_FUNRURAL, 0)"
                    "  FROM ORVEX_PEC.ACERTO WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SITUACAO_ACERTO = 'C'"
                    "   AND ID_ACERTO <> :A ORDER BY ID_ACERTO");
    f.ParamByName("N").SetAsFloat(nota);
    f.ParamByName("A").SetAsFloat(saindo);
    for (f.Open(); !f.Eof(); f.Next()) {
        AcertoDaNota a;
        a.ordem = Numero(f.Fields(0).Value());
        a.adiantamento = Numero(f.Fields(1).Value());
        a.funrural = Numero(f.Fields(2).Value());
        LancaEmpenhos(nota, a, padrao);
    }
}

std::vector<long long> NumerosNotasProdutor(const std::string& lista) {
    std::vector<long long> numeros;
    size_t inicio = 0;
    while (inicio <= lista.size()) {
        size_t fim = lista.find(',', inicio);
        if (fim == std::string::npos) fim = lista.size();
        const std::string item = core::text::Trim(lista.substr(inicio, fim - inicio));
        char* resto = nullptr;
        const long long n = item.empty() ? 0 : std::strtoll(item.c_str(), &resto, 10);
        if (!item.empty() && resto && *resto == '\0') numeros.push_back(n);
        inicio = fim + 1;
    }
    return numeros;
}

double IcmsOrigem(double nota, const AcertoDaNota& acerto) {
    const core::Variant uf = UfPropriedade(nota);
    const bool regimeEspecial =
        Numero(Consulta("SELECT REGIME_ESPECIAL FROM ORVEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C",
                        {{"C", core::Variant(acerto.entidade.IsNull() ? std::string() : acerto.entidade.AsString())}})) != 0;
    std::string sql = kIcmsEspecie;
    if (!acerto.notasProdutor.IsNull()) {
        LimpaClausulaIn(kNotasProdutor);
        for (long long n : NumerosNotasProdutor(acerto.notasProdutor.AsString()))
            InsereClausulaIn(kNotasProdutor, core::Variant(static_cast<int64_t>(n)));
        sql = SubstituiTexto(sql, "/*NOTAS*/",
                             "AND N.NUMERO_NOTA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = " +
                                 std::to_string(kNotasProdutor) + ")");
    }
    db::Query itens;
    itens.SetDatabaseName("Data_Base");
    itens.SQL().SetText("SELECT ID_ESPECIE_GADO FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    itens.ParamByName("N").SetAsFloat(nota);
    double soma = 0;
    for (itens.Open(); !itens.Eof(); itens.Next()) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(sql);
        q.ParamByName("UF").SetValue(uf);
        q.ParamByName("ORDEM").SetAsFloat(acerto.ordem);
        q.ParamByName("PROPRIEDADE").SetAsFloat(acerto.propriedade);
        q.ParamByName("ESPECIE").SetValue(itens.Fields(0).Value());
        q.Open();
        if (q.IsEmpty()) continue;
        soma += Numero(q.Fields(regimeEspecial ? 0 : 1).Value());
    }
    return soma;
}

}  // namespace notas
