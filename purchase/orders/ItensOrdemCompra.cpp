#include "purchase/orders/ItensOrdemCompra.h"

#include <cmath>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace itens_ordem_compra {

bool Vazio(const std::string& s) { return core::text::Trim(s).empty(); }

void Base(db::Query& q) { q.SetDatabaseName("Data_Base"); }

std::string Limite(double v) { return core::text::FormatFloat("###,###0.00", v); }

void Recusa(const std::string& mensagem, ui::MsgDlgType tipo = ui::MsgDlgType::mtWarning) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK);
    throw core::Abort();
}

// The first column of a one-parameter lookup, Null when there is no row.
core::Variant Busca(const std::string& sql, const std::string& parametro, const core::Variant& valor) {
    db::Query q;
    Base(q);
    q.SQL().Add(sql);
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).AsVariant();
}

bool EspecieRepetida(db::DataSet& item, double idOrdem) {
    db::Query q;
    Base(q);
    q.SQL().Add("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ORDEM");
    q.SQL().Add("   AND ID_ESPECIE_GADO = :ESPECIE AND ID_ITEM_ORDEM_COMPRA_GADO <> :ITEM");
    q.ParamByName("ORDEM").SetAsFloat(idOrdem);
    q.ParamByName("ESPECIE").SetAsFloat(item.FieldByName("Código").AsFloat());
    q.ParamByName("ITEM").SetAsFloat(item.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").AsFloat());
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

void VerificaPreco(db::DataSet& item, const OrdemDoItem& ordem) {
    const double especie = item.FieldByName("Código").AsFloat();
    const double preco = item.FieldByName("Valor Arroba").AsFloat();
    if (ordem.validarCotaOc == 2) {
        double base = 0, margem = 0;
        double idTabela = 0;
        core::text::TryStrToFloat(ordem.idPrecoOriginacao, idTabela);
        if (!LePrecoOriginacao(idTabela, especie, base, margem))
            Recusa(MensagemEspecieForaTabela(item.FieldByName("Código").AsString(),
                                             item.FieldByName("Espécie do Gado").AsString(), ordem.idPrecoOriginacao,
                                             ordem.descricaoPrecoOriginacao));
        const SituacaoPreco s = ClassificaPrecoOriginacao(base, margem, preco);
        item.FieldByName("SITUACAO").SetAsString(s.situacao);
        item.FieldByName("DESCRICAO_SITUACAO").SetAsString(s.descricao);
        return;
    }
    if (ordem.validarCotaOc == 1) {
        const double referencia = ordem.cotaAbateDataDigitacao != 0 ? ordem.data : ordem.dataAbate;
        const std::string forma = item.FieldByName("FORMA_PAGAMENTO").AsString();
        const ResultadoPreco r =
            AplicaCota(ordem.validarCotaMetodo, forma, preco, LeCota(ordem.empresa, referencia, especie, ordem.uf),
                       LeLiberacao(ordem.empresa, ordem.idOrdem, especie, forma, referencia));
        if (!r.recusa.empty()) Recusa(r.recusa);
        item.FieldByName("SITUACAO").SetAsString(r.situacao);
    }
    item.FieldByName("DESCRICAO_SITUACAO").SetAsString(DescricaoSituacao(item.FieldByName("SITUACAO").AsString()));
}

}  // namespace

void VerificaItem(db::DataSet& item, const OrdemDoItem& ordem, bool exigeJustificativa) {
    const TComissaoEspecie comissao = ComissaoEspecie(ordem.codigoAssessor);
    const std::string faltando = CampoObrigatorioFaltando(
        {item.FieldByName("CODIGO_RACA").AsString(), item.FieldByName("Código").AsString(),
         item.FieldByName("Quantidade").AsString(), item.FieldByName("Média de Peso").AsString(),
         item.FieldByName("Valor Arroba").AsString()});
    if (!faltando.empty()) itens_ordem_compra::Recusa(faltando);
    const std::string negativo =
        CampoNegativo(item.FieldByName("Quantidade").AsFloat(), item.FieldByName("Média de Peso").AsFloat(),
                      item.FieldByName("Valor Arroba").AsFloat());
    if (!negativo.empty()) itens_ordem_compra::Recusa(negativo);
    const core::Variant raca = item.FieldByName("CODIGO_RACA").AsVariant();
    const core::Variant idRaca =
        itens_ordem_compra::Busca("SELECT ID_RACA FROM ORVEX_PEC.RACA WHERE CODIGO_RACA = :RACA", "RACA", raca);
    if (idRaca.IsNull()) itens_ordem_compra::Recusa("Atenção: Raça não cadastrada!");
    const core::Variant especie = item.FieldByName("Código").AsVariant();
    if (itens_ordem_compra::Busca("SELECT ID_ESPECIE_GADO FROM ORVEX_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :CODIGO", "CODIGO", especie)
            .IsNull())
        itens_ordem_compra::Recusa("Atenção: Espécie não cadastrada!");
    db::Field& codigo = item.FieldByName("Código");
    const bool especieMudou =
        item.State() == db::DataSetState::Insert || codigo.AsVariant() != codigo.OldValue();
    if (especieMudou && itens_ordem_compra::EspecieRepetida(item, ordem.idOrdem))
        itens_ordem_compra::Recusa("Atenção: A espécie informada já foi cadastrada para esta ordem de compra.", ui::MsgDlgType::mtError);
    item.FieldByName("ID_RACA").SetAsVariant(idRaca);

    db::Query pauta;
    itens_ordem_compra::Base(pauta);
    pauta.SQL().Add("SELECT DISTINCT P.VALOR FROM ORVEX_PEC.PAUTA_COMPRA_GADO P, ORVEX_MAT.ESTADO E");
    pauta.SQL().Add(" WHERE E.UF = P.UF AND P.UF = :UF AND P.ID_ESPECIE_GADO = :ESPECIE");
    pauta.ParamByName("UF").SetAsString(ordem.uf);
    pauta.ParamByName("ESPECIE").SetValue(especie);
    pauta.Open();
    if (!pauta.IsEmpty()) item.FieldByName("Valor Pauta").SetAsFloat(pauta.Fields(0).AsFloat());

    itens_ordem_compra::VerificaPreco(item, ordem);
    if (exigeJustificativa && core::text::Trim(item.FieldByName("JUSTIFICATIVA").AsString()).empty())
        itens_ordem_compra::Recusa("É necessário informar uma Justificativa para a inclusão do item!");

    db::Query classe;
    itens_ordem_compra::Base(classe);
    classe.SQL().Add("SELECT ID_CLASSIFICACAO_PESAGEM FROM ORVEX_PEC.CLASSIFICACAO_PESAGEM");
    classe.SQL().Add(" WHERE ID_ESPECIE_GADO = :ESPECIE AND CODIGO_EMPRESA = :EMPRESA");
    classe.ParamByName("ESPECIE").SetValue(especie);
    classe.ParamByName("EMPRESA").SetAsFloat(ordem.empresa);
    classe.Open();
    if (classe.IsEmpty()) itens_ordem_compra::Recusa("Atenção! Não existe classificação pesagem para a Espécie Informada!");

    if (comissao.utiliza == 1 && item.FieldByName("ALIQUOTA_COMISSAO").IsNull())
        item.FieldByName("ALIQUOTA_COMISSAO")
            .SetAsFloat(aliquotaComissaoEspecie(comissao.idEspecieComissao, static_cast<int>(especie.AsInteger())));
}

std::string CampoObrigatorioFaltando(const ItemDigitado& item) {
    const std::pair<const std::string*, const char*> campos[] = {
        {&item.codigoRaca, "ATENÇÃO: Raça não informada! "},
        {&item.codigo, "ATENÇÃO: Espécie não informada! "},
        {&item.quantidade, "ATENÇÃO: Quantidade não informada! "},
        {&item.mediaPeso, "ATENÇÃO: Média de peso não informada! "},
        {&item.valorArroba, "ATENÇÃO: Valor unitário não informado! "},
    };
    for (const auto& [valor, mensagem] : campos)
        if (itens_ordem_compra::Vazio(*valor)) return mensagem;
    return "";
}

std::string CampoNegativo(double quantidade, double mediaPeso, double valorArroba) {
    if (quantidade <= 0) return "ATENÇÃO: Quantidade deve ser maior que zero! ";
    if (std::signbit(mediaPeso)) return "ATENÇÃO: Média de peso não pode ser negativa! ";
    if (std::signbit(valorArroba)) return "ATENÇÃO: Valor unitário não pode ser negativo! ";
    return "";
}

ResultadoPreco AplicaCota(const std::string& metodo, const std::string& forma, double preco, const CotaDia& cota,
                          const LiberacaoPreco& lib) {
    double limiteVista = cota.precoAvista, limitePrazo = cota.precoAprazo;
    if (lib.existe) {
        if (lib.formaPagamento == "VI")
            limiteVista = lib.valorLiberado;
        else
            limitePrazo = lib.valorLiberado;
    }
    const double precoCota = forma == "VI" ? cota.precoAvista : cota.precoAprazo;
    const bool acimaLimite = (forma == "VI" && preco > limiteVista) || (forma == "PR" && preco > limitePrazo);
    if (metodo == "G") {
        if (!cota.existe) return {"", "Não existe Cota para esta data! "};
        if (forma == "VI" && preco > limiteVista)
            return {"", "Valor ultrapassa a Cota! O Valor à Vista permitido é " + itens_ordem_compra::Limite(limiteVista)};
        if (forma == "PR" && preco > limitePrazo)
            return {"", "Valor ultrapassa a Cota! O Valor à Prazo permitido é " + itens_ordem_compra::Limite(limitePrazo)};
        return {preco > precoCota ? "L" : "O", ""};
    }
    if (!cota.existe || acimaLimite) return {"A", ""};
    return {preco > precoCota ? "L" : "O", ""};
}

SituacaoPreco ClassificaPrecoOriginacao(double valorBase, double margem, double preco) {
    if (valorBase >= preco) return {"PO", "Preço Ok"};
    if (valorBase + margem >= preco) return {"DM", "Preço Dentro da Margem"};
    return {"AM", "Preço Acima da Margem"};
}

std::string MensagemEspecieForaTabela(const std::string& codigo, const std::string& especie,
                                      const std::string& idTabela, const std::string& descricaoTabela) {
    return "Atenção! Espécie " + codigo + "-" + especie + " não localizada na Tabela de Preço Originação " + idTabela +
           " - " + descricaoTabela;
}

std::string DescricaoSituacao(const std::string& situacao) {
    if (situacao == "O") return "Ok";
    if (situacao == "L") return "Liberado";
    return "Ag. Liberação";
}

CotaDia LeCota(double empresa, double dataReferencia, double especie, const std::string& uf) {
    db::Query q;
    itens_ordem_compra::Base(q);
    q.SQL().Add("SELECT I.PRECO_AVISTA, I.PRECO_APRAZO");
    q.SQL().Add("  FROM ORVEX_PEC.COTA_COMPRA_GADO C, ORVEX_PEC.ITEM_COTA_COMPRA_GADO I");
    q.SQL().Add(" WHERE I.ID_COTA_COMPRA_GADO = C.ID_COTA_COMPRA_GADO");
    q.SQL().Add("   AND C.DATA = :DATA AND C.CODIGO_EMPRESA = :EMPRESA");
    q.SQL().Add("   AND I.ID_ESPECIE_GADO = :ESPECIE AND I.UF = :UF");
    q.SQL().Add(" ORDER BY C.ID_COTA_COMPRA_GADO DESC");
    q.ParamByName("DATA").SetAsDateTime(core::DateTime(dataReferencia));
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    q.ParamByName("ESPECIE").SetAsFloat(especie);
    q.ParamByName("UF").SetAsString(uf);
    q.Open();
    CotaDia c;
    if (q.IsEmpty()) return c;
    c.existe = true;
    c.precoAvista = q.Fields(0).AsFloat();
    c.precoAprazo = q.Fields(1).AsFloat();
    return c;
}

LiberacaoPreco LeLiberacao(double empresa, double ordem, double especie, const std::string& forma,
                           double dataReferencia) {
    db::Query q;
    itens_ordem_compra::Base(q);
    q.SQL().Add("SELECT FORMA_PAGAMENTO, VALOR_ARROBA_LIBERADO FROM ORVEX_PEC.LIBERACAO_COTA");
    q.SQL().Add(" WHERE CODIGO_EMPRESA = :EMPRESA AND ID_ORDEM_COMPRA_GADO = :ORDEM");
    q.SQL().Add("   AND ID_ESPECIE_GADO = :ESPECIE AND FORMA_PAGAMENTO = :FORMA AND DATA_VENCIMENTO = :DATA");
    q.SQL().Add(" ORDER BY ID_LIBERACAO_COTA DESC");
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    q.ParamByName("ORDEM").SetAsFloat(ordem);
    q.ParamByName("ESPECIE").SetAsFloat(especie);
    q.ParamByName("FORMA").SetAsString(forma);
    q.ParamByName("DATA").SetAsDateTime(core::DateTime(dataReferencia));
    q.Open();
    LiberacaoPreco l;
    if (q.IsEmpty()) return l;
    l.existe = true;
    l.formaPagamento = q.Fields(0).AsString();
    l.valorLiberado = q.Fields(1).AsFloat();
    return l;
}

bool LePrecoOriginacao(double idPrecoOriginacao, double especie, double& valorBase, double& margem) {
    db::Query q;
    itens_ordem_compra::Base(q);
    q.SQL().Add("SELECT I.VALOR_BASE, I.VALOR_MARGEM_NEGOCIACAO");
    q.SQL().Add("  FROM ORVEX_PEC.PRECO_ORIGINACAO P, ORVEX_PEC.PRECO_ORIGINACAO_ITEM I");
    q.SQL().Add(" WHERE I.ID_PRECO_ORIGINACAO = P.ID_PRECO_ORIGINACAO");
    q.SQL().Add("   AND P.ID_PRECO_ORIGINACAO = :ID AND I.ID_ESPECIE_GADO = :ESPECIE");
    q.ParamByName("ID").SetAsFloat(idPrecoOriginacao);
    q.ParamByName("ESPECIE").SetAsFloat(especie);
    q.Open();
    if (q.IsEmpty()) return false;
    valorBase = q.Fields(0).AsFloat();
    margem = q.Fields(1).AsFloat();
    return true;
}

TComissaoEspecie ComissaoEspecie(const std::string& codigoAssessor) {
    TComissaoEspecie c;
    if (itens_ordem_compra::Vazio(codigoAssessor)) return c;
    db::Query q;
    itens_ordem_compra::Base(q);
    q.SQL().Add("SELECT T.ID_TIPO_COMISSAO, T.METODO_CALCULO, T.TIPO_VALOR_PERCENTUAL,");
    q.SQL().Add("       NVL(T.ALTERAR_ALIQUOTA_NEGOCIACAO, 0) ALTERAR_ALIQUOTA_NEGOCIACAO");
    q.SQL().Add("  FROM ORVEX_VEN.ENTIDADE E, ORVEX_PEC.ASSESSOR_PECUARIO A, ORVEX_PEC.TIPO_COMISSAO T");
    q.SQL().Add(" WHERE A.ID_ENTIDADE = E.ID_ENTIDADE AND T.ID_TIPO_COMISSAO = A.ID_TIPO_COMISSAO");
    q.SQL().Add("   AND E.CODIGO_ENTIDADE = :CODIGO");
    q.ParamByName("CODIGO").SetAsString(codigoAssessor);
    q.Open();
    if (q.IsEmpty()) return c;
    c.idEspecieComissao = static_cast<int>(q.Fields(0).AsInteger());
    c.utiliza = q.Fields(1).AsString() == "P" && q.Fields(2).AsString() == "E" ? 1 : 0;
    c.permite_alterar_aliquota = static_cast<int>(q.Fields(3).AsInteger());
    return c;
}

double aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado) {
    db::Query q;
    itens_ordem_compra::Base(q);
    q.SQL().Add("SELECT ALIQUOTA_COMISSAO FROM ORVEX_PEC.TIPO_COMISSAO_ESPECIE");
    q.SQL().Add(" WHERE ID_TIPO_COMISSAO = :TIPO AND ID_ESPECIE_GADO = :ESPECIE");
    q.ParamByName("TIPO").SetAsInteger(idTipoComissao);
    q.ParamByName("ESPECIE").SetAsInteger(idEspecieGado);
    q.Open();
    if (q.IsEmpty())
        throw core::Exception(
            "Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no "
            "Tipo de Comissão [" +
            std::to_string(idTipoComissao) + "]");
    return q.Fields(0).AsFloat();
}

void AplicaComissaoItens(db::Query& itens, const TComissaoEspecie& comissao) {
    std::vector<double> aliquotas;
    for (itens.First(); !itens.Eof(); itens.Next())
        aliquotas.push_back(comissao.utiliza == 1
                                ? aliquotaComissaoEspecie(comissao.idEspecieComissao,
                                                          static_cast<int>(itens.FieldByName("Código").AsInteger()))
                                : 0);
    db::Database& base = itens.GetDatabase();
    try {
        size_t i = 0;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            itens.Edit();
            itens.FieldByName("ALIQUOTA_COMISSAO").SetAsFloat(aliquotas[i++]);
            itens.Post();
        }
        base.StartTransaction();
        itens.ApplyUpdates();
        base.Commit();
        itens.CommitUpdates();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        itens.CancelUpdates();
        throw;
    }
}

TotaisOrdem LeTotaisOrdem(double idOrdem) {
    db::Query q;
    itens_ordem_compra::Base(q);
    q.SQL().Add("SELECT NVL(SUM(VALOR_TOTAL), 0) VALOR_TOTAL, NVL(SUM(VALOR_PAUTA), 0) VALOR_PAUTA,");
    q.SQL().Add("       NVL(SUM(CABECAS), 0) CABECAS, NVL(SUM(VALOR_ICMS), 0) VALOR_ICMS,");
    q.SQL().Add("       NVL(SUM(VALOR_FUNRURAL), 0) VALOR_FUNRURAL");
    q.SQL().Add("  FROM (SELECT SUM(X.PESO_MEDIO * X.VALOR_ARROBA * X.QUANTIDADE) VALOR_TOTAL,");
    q.SQL().Add("               SUM(X.QUANTIDADE * NVL(P.VALOR, NVL(X.VALOR_PAUTA, 0))) VALOR_PAUTA,");
    q.SQL().Add("               SUM(X.QUANTIDADE) CABECAS,");
    q.SQL().Add("               NVL(ROUND(SUM(X.QUANTIDADE * NVL(P.VALOR, NVL(X.VALOR_PAUTA, 0))) * X.ALIQUOTA_ICMS_GADO / 100");
    q.SQL().Add("                         * DECODE(P.DESCONTO_ICMS, 0, 1, P.DESCONTO_ICMS / 100), 2), 0) VALOR_ICMS,");
    q.SQL().Add("               ROUND(SUM(X.QUANTIDADE * NVL(P.VALOR, NVL(X.VALOR_PAUTA, 0))) * X.ALIQUOTA_FUNRURAL / 100, 2)");
    q.SQL().Add("                 VALOR_FUNRURAL");
    q.SQL().Add("          FROM (SELECT I.ID_ESPECIE_GADO, I.PESO_MEDIO, I.VALOR_ARROBA, I.QUANTIDADE, I.VALOR_PAUTA,");
    q.SQL().Add("                       E.UF, E.ALIQUOTA_ICMS_GADO, PR.ALIQUOTA_FUNRURAL");
    q.SQL().Add("                  FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I");
    q.SQL().Add("                  JOIN ORVEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = I.ID_ORDEM_COMPRA_GADO");
    q.SQL().Add("                  LEFT JOIN ORVEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL");
    q.SQL().Add("                  LEFT JOIN ORVEX_FIN.CEP CP ON CP.CEP = PR.CEP");
    q.SQL().Add("                  LEFT JOIN ORVEX_FIN.CIDADE CI ON CI.CODIGO = CP.CODIGO_CIDADE");
    q.SQL().Add("                  LEFT JOIN ORVEX_MAT.ESTADO E ON E.UF = CI.UF");
    q.SQL().Add("                 WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO) X");
    q.SQL().Add("          LEFT JOIN ORVEX_PEC.PAUTA_COMPRA_GADO P");
    q.SQL().Add("            ON P.ID_ESPECIE_GADO = X.ID_ESPECIE_GADO AND P.UF = X.UF");
    q.SQL().Add("         GROUP BY X.ALIQUOTA_ICMS_GADO, X.ALIQUOTA_FUNRURAL, P.DESCONTO_ICMS)");
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(idOrdem);
    q.Open();
    TotaisOrdem t;
    t.valorTotal = q.FieldByName("VALOR_TOTAL").AsFloat();
    t.valorPauta = q.FieldByName("VALOR_PAUTA").AsFloat();
    t.cabecas = q.FieldByName("CABECAS").AsFloat();
    t.valorIcms = q.FieldByName("VALOR_ICMS").AsFloat();
    t.valorFunrural = q.FieldByName("VALOR_FUNRURAL").AsFloat();
    return t;
}

double DescontoFunruralLote(double aliquotaFunrural, double valorAtual, int digitaFunrural, int funruralLivre,
                            double total) {
    const double aliquota = aliquotaFunrural > 0 ? aliquotaFunrural / 100 : 0.023;
    if (digitaFunrural != 1 || funruralLivre != 0) return valorAtual;
    return total * aliquota;
}
