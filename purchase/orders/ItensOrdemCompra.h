#pragma once
// The rules behind the items of a purchase order: the required fields of an item, its price
// check against the purchase quota or the price-origination table, the buying agent's
// commission by species, the order totals read from the stored items and the Funrural
// discount of a lot price row.
#include <string>

// The item's fields as the clerk left them; a blank text is missing, "0" counts as filled.
struct ItemDigitado {
    std::string codigoRaca, codigo, quantidade, mediaPeso, valorArroba;
};

// The warning of the first missing field, or "" when all are filled.
std::string CampoObrigatorioFaltando(const ItemDigitado& item);
// The warning of the first of heads (none, or "-0", is no item), average weight and unit price
// (below zero) the order cannot hold, or "".
std::string CampoNegativo(double quantidade, double mediaPeso, double valorArroba);

// Quota prices of the reference date (missing values count as 0).
struct CotaDia {
    bool existe = false;
    double precoAvista = 0, precoAprazo = 0;
};
// A price above the quota released for this order, species and payment form.
struct LiberacaoPreco {
    bool existe = false;
    std::string formaPagamento;
    double valorLiberado = 0;
};
// The item's price situation, or the refusal that stops its post.
struct ResultadoPreco {
    std::string situacao;
    std::string recusa;
};

// VALIDAR_COTA_METODO "G" refuses a price above its limit; any other method marks it.
ResultadoPreco AplicaCota(const std::string& metodo, const std::string& formaPagamento, double preco,
                          const CotaDia& cota, const LiberacaoPreco& liberacao);

// Against the price-origination table: "PO" at or below the base, "DM" within base plus
// margin, "AM" above.
struct SituacaoPreco {
    std::string situacao, descricao;
};
SituacaoPreco ClassificaPrecoOriginacao(double valorBase, double margem, double preco);
std::string MensagemEspecieForaTabela(const std::string& codigo, const std::string& especie,
                                      const std::string& idTabela, const std::string& descricaoTabela);

// The text of a price situation outside the price-origination check.
std::string DescricaoSituacao(const std::string& situacao);

// Lookups of the price check.
CotaDia LeCota(double empresa, double dataReferencia, double especie, const std::string& uf);
LiberacaoPreco LeLiberacao(double empresa, double ordem, double especie, const std::string& formaPagamento,
                           double dataReferencia);
// False when the table has no row for the species.
bool LePrecoOriginacao(double idPrecoOriginacao, double especie, double& valorBase, double& margem);

// Commission settings of a buying agent by its entity code; a blank code or an agent
// without a commission type yields zeros.
struct TComissaoEspecie {
    int idEspecieComissao = 0;
    int utiliza = 0;
    int permite_alterar_aliquota = 0;
};
TComissaoEspecie ComissaoEspecie(const std::string& codigoAssessor);
// Raises core::Exception when the type has no rate for the species.
double aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado);

namespace db {
class DataSet;
class Query;
}
// New commission rates of every item after a change of agent (the species in "Código"):
// all rates are found first and written in one transaction, so a missing rate changes
// nothing. The items need cached updates and an update object.
void AplicaComissaoItens(db::Query& itens, const TComissaoEspecie& comissao);

// What the item checks read of the order row and of the plant's parameters.
struct OrdemDoItem {
    double idOrdem = 0, empresa = 0;
    std::string uf;                  // the order's farm state
    double data = 0, dataAbate = 0;  // "Data" and "Data Abate"
    std::string codigoAssessor;
    std::string idPrecoOriginacao, descricaoPrecoOriginacao;
    int validarCotaOc = 0;
    std::string validarCotaMetodo;
    int cotaAbateDataDigitacao = 0;
};
// The checks of an item row being posted (fields named as the order window's item query:
// "Código", "Espécie do Gado", "Quantidade", "Média de Peso", "Valor Arroba", "Valor Pauta",
// CODIGO_RACA, ID_RACA, FORMA_PAGAMENTO, SITUACAO, DESCRICAO_SITUACAO, JUSTIFICATIVA,
// ALIQUOTA_COMISSAO, ID_ITEM_ORDEM_COMPRA_GADO). Fills the race id, list price, price
// situation and commission rate; a refusal shows its message and raises core::Abort.
// exigeJustificativa: the item editor shows its justification memo.
void VerificaItem(db::DataSet& item, const OrdemDoItem& ordem, bool exigeJustificativa);

// Sums of the order's stored items (pending cached changes are not seen).
struct TotaisOrdem {
    double valorTotal = 0, valorPauta = 0, cabecas = 0, valorIcms = 0, valorFunrural = 0;
};
TotaisOrdem LeTotaisOrdem(double idOrdemCompraGado);

// Funrural discount of a lot price row: the plant's typed Funrural (digita = 1) on an order
// whose Funrural is not free takes total x rate; otherwise the current value stays.
double DescontoFunruralLote(double aliquotaFunrural, double valorAtual, int digitaFunrural, int funruralLivre,
                            double total);
