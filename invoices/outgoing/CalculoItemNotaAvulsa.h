#pragma once
// The figures of a manual outgoing invoice item that do not depend on its editor: value and
// discount, the item's share of the invoice's expenses, IPI, ICMS, PIS/COFINS and ISS, the DIFAL
// of an interstate sale, which tax fields a set of tax situations opens, and the check of the
// exported quantities. The editor copies the item row in, calls these and writes the row back.
#include <functional>
#include <string>

namespace notas_saida {

// Cents decided by the third decimal alone: 2.345 -> 2.35, 2.3449 -> 2.34.
double Truncar(double valor);
// Round to Casas decimals, an exact half to the even neighbour.
double RedondaValores(double vr, unsigned char casas);
// Decimals the server's ROUND keeps for a base or a tax: whole units for a company of country
// 5860 invoicing in the national currency, cents otherwise.
int CasasArredondamento(int codigoPaisEmpresa, const std::string& codigoIndiceNota, const std::string& moedaNacional);
// The database's ROUND: an exact half away from zero.
double ArredondaComoServidor(double valor, int casas);

// The item columns the arithmetic reads and writes.
struct ValoresItem {
    double quantidade = 0, peso = 0;
    std::string unidade;
    double valorUnitario = 0, valorTotal = 0;
    double descontoPercentual = 0, descontoValor = 0;
    double despesasAcessorias = 0;
    double ipi = 0, ipiValor = 0, baseCalculoIpi = 0;
    double icms = 0, reducaoBaseIcms = 0, baseCalculoIcms = 0, valorIcmsNfe = 0, icmsDiferido = 0;
    double aliquotaPis = 0, aliquotaCofins = 0, baseCalculoPis = 0, baseCalculoCofins = 0;
    double valorPis = 0, valorCofins = 0;
    double iss = 0, baseCalculoIss = 0, valorIss = 0;
    double aliquotaDesoneracao = 0, valorDesoneracao = 0;
    double aliquotaIcmsNfe = 0, aliquotaIpiNfe = 0, valorIpiNfe = 0;
    double baseCalculoIcmsSt = 0, aliquotaIcmsSt = 0, reducaoBaseIcmsSt = 0, valorIcmsSt = 0;
    double baseIcmsStRetido = 0, aliquotaRedIcmsStRetido = 0, aliquotaIcmsStRetido = 0, valorIcmsStRetido = 0;
    // DIFAL
    double baseUfDestino = 0, aliqInternaDestino = 0, aliqReducaoDestino = 0, aliquotaInter = 0;
    double percentualPartilha = 0, valorDestino = 0, valorRemetente = 0;
    double percentualCombatePobreza = 0, valorCombatePobreza = 0;
    bool percentualPartilhaNulo = false;
    std::string formaCalculoDifal;
};

// Which flags take ICMS and FECP off the PIS and COFINS bases (the ICMS group's when it has an
// exception for the item, else the company's).
struct DeducoesPisCofins {
    bool icmsPis = false, icmsCofins = false, fecpPis = false, fecpCofins = false;
};

struct ContextoValorTotal {
    bool agri = false;                 // company activity "AGRI"
    std::string campoDesconto;         // "PERC", "VALOR" or empty
    double totalProdutosNota = 0;      // the invoice's TOTAL_PRODUTOS
    double despesasNota = 0;           // the invoice's DESPESAS_ACESSORIAS
    bool descontoNoTotal = true;       // NOTA_PDV "0": the item's total is net of its discount
    bool complementar = false;
    bool layoutIva = false;            // country 5860 with the IVA page active
    std::function<double(double)> arredondaValor;  // the server's rounding; cents when unset
    DeducoesPisCofins deducoes;
    // DIFAL base refresh
    bool alterou = false;              // quantity, weight or unit price changed
    bool contribuinteConsumidorFinal = false;  // INDICADOR 1 and CONSUMIDOR_FINAL 1
};

struct ResultadoValorTotal {
    double valorTotalProdutosNota = 0;
    double baseCheia = 0;
    bool temBaseCheia = false;  // a complementary item without value leaves the full base as it was
};

ResultadoValorTotal CalculaValorTotal(ValoresItem& item, const ContextoValorTotal& ctx);

struct ContextoValorUnitario {
    bool agri = false;
    std::string campoDesconto;
    double valorTotalProdutosNota = 0;
    double despesasNota = 0;
    bool servicoEletronico = false;
    bool alterou = false;
    double baseCheia = 0;
};

// True when the DIFAL must be calculated again (a changed item with a DIFAL already due).
bool CalculaValorUnitario(ValoresItem& item, const ContextoValorUnitario& ctx);

// ISS of an electronic service invoice's item.
void CalculaISS(ValoresItem& item);

// The rate of the double DIFAL base: destination rate plus FECP, or the destination rate alone
// when the two reach 100 %.
double AliquotaBaseDupla(double aliqInterna, double percentualFcp);

struct ParteDifal {
    bool naoContribuinte = false;     // NAO_CONTRIBUINTE_ICMS 1
    bool contribuinteConsumidorFinal = false;
    std::string formaGrupo;           // the ICMS group item's form for final consumers
};

// Calculates the DIFAL columns; answers true when the group forbids it for this partner and
// the clerk must be told.
bool CalculaDifal(ValoresItem& item, const ParteDifal& parte);

// The DIFAL tab is for interstate and foreign CFOPs.
bool CfopComDifal(const std::string& cfop);

// Types of the four tax situations of an item.
struct TiposSituacao {
    int icms = 0;                // codigo_tipo_tributacao of the ICMS situation
    int icmsReducao = 0;         // codigo_tipo_reducao
    bool icmsSt = false;         // substituicao_tributaria 1
    int ipi = 0;
    bool ipiAliquotaZero = false;
    int pis = 0, cofins = 0;
    bool pisAliquotaZero = false, cofinsAliquotaZero = false;
    std::string codigoIcms;      // CODIGO_SITUACAO_TRIBUTARIA as typed ("090")
};

struct ContextoSituacao {
    bool complementar = false;
    bool transferenciaIcms = false;  // NFE_transferencia_icms 1
    bool metodoA = false;            // metodo_pis_cofins "METODO_A"
};

// Which groups of edits a set of situations leaves open.
struct CamposSituacao {
    bool icmsReducao = false, icmsAliquota = false, icmsValor = false;
    bool icmsBaseComplementar = false, icmsValorComplementar = false;
    bool icmsNormal090 = false;      // ICMS base, rate and value of the normal layout
    bool st = false;                 // ST controls of the normal layout
    bool stReducaoComplementar = false, stValoresComplementar = false;
    bool ipiAliquota = false, ipiBaseComplementar = false;
    bool pisAliquota = false, cofinsAliquota = false;
    bool pisCofinsSituacao = false;  // situation buttons and edits, bases
    bool ivaAliquota = false, ivaBaseValor = false, ivaBase = false;
    bool ipiZerado = false;          // the IPI rate edit's exit runs (recompute)
};

// Zeroes what the situations exclude and answers which edits are open.
CamposSituacao AplicaSituacao(ValoresItem& item, const TiposSituacao& t, const ContextoSituacao& ctx);

// The refusal of the exported quantities of an item against its own (its weight for "KG");
// empty when they agree. `totalExportado` is already rounded to 3 decimals.
std::string RecusaQuantidadeExportada(double totalExportado, const std::string& textoTotal,
                                      double quantidadeItem, const std::string& textoQuantidade);
// What the links of an item are compared with: its weight for the unit "KG" exactly.
bool ComparaComPeso(const std::string& unidade);

}  // namespace notas_saida
