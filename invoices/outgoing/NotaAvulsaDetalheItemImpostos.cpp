// The item's values and taxes: totals, discounts, ICMS, IPI, PIS/COFINS, ISS and the tax fields
// each situation opens or closes. The arithmetic is CalculoItemNotaAvulsa's; this file moves the
// item row in and out of it and opens and closes the edits.
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/CalculoItemNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalheItem.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace nota_avulsa_impostos {

void AbreEntidade(TF_Nota_Avulsa_Detalhe_Item& item);

using notas_saida::ValoresItem;

// The system colour of an inactive border, which the toolkit names clInactiveBorder.
constexpr ui::Color kBordaInativa = static_cast<ui::Color>(0xFF00000B);

double Numero(const core::Variant& v) {
    if (v.IsNull()) return 0;
    try {
        return v.AsFloat();
    } catch (const core::Exception&) {
        return 0;
    }
}

struct Coluna {
    const char* nome;
    double ValoresItem::*membro;
};

// The item columns the arithmetic works on.
const Coluna kColunas[] = {
    {"QUANTIDADE", &ValoresItem::quantidade},
    {"PESO", &ValoresItem::peso},
    {"VALOR_UNITARIO", &ValoresItem::valorUnitario},
    {"VALOR_TOTAL", &ValoresItem::valorTotal},
    {"DESCONTO_PERCENTUAL", &ValoresItem::descontoPercentual},
    {"DESCONTO_VALOR", &ValoresItem::descontoValor},
    {"DESPESAS_ACESSORIAS", &ValoresItem::despesasAcessorias},
    {"IPI", &ValoresItem::ipi},
    {"IPI_VALOR", &ValoresItem::ipiValor},
    {"BASE_CALCULO_IPI", &ValoresItem::baseCalculoIpi},
    {"ICMS", &ValoresItem::icms},
    {"REDUCAO_BASE_ICMS", &ValoresItem::reducaoBaseIcms},
    {"BASE_CALCULO_ICMS", &ValoresItem::baseCalculoIcms},
    {"VALOR_ICMS_NFE", &ValoresItem::valorIcmsNfe},
    {"ICMS_DIFERIDO", &ValoresItem::icmsDiferido},
    {"ALIQUOTA_PERCENTUAL_PIS", &ValoresItem::aliquotaPis},
    {"ALIQUOTA_PERCENTUAL_COFINS", &ValoresItem::aliquotaCofins},
    {"BASE_CALCULO_PIS", &ValoresItem::baseCalculoPis},
    {"BASE_CALCULO_COFINS", &ValoresItem::baseCalculoCofins},
    {"VALOR_PIS_NFE", &ValoresItem::valorPis},
    {"VALOR_COFINS_NFE", &ValoresItem::valorCofins},
    {"ISS", &ValoresItem::iss},
    {"BASE_CALCULO_ISS", &ValoresItem::baseCalculoIss},
    {"VALOR_ISS", &ValoresItem::valorIss},
    {"ALIQUOTA_DESONERACAO", &ValoresItem::aliquotaDesoneracao},
    {"VALOR_DESONERACAO", &ValoresItem::valorDesoneracao},
    {"ALIQUOTA_ICMS_NFE", &ValoresItem::aliquotaIcmsNfe},
    {"ALIQUOTA_IPI_NFE", &ValoresItem::aliquotaIpiNfe},
    {"VALOR_IPI_NFE", &ValoresItem::valorIpiNfe},
    {"BASE_CALCULO_ICMS_ST", &ValoresItem::baseCalculoIcmsSt},
    {"ALIQUOTA_ICMS_ST", &ValoresItem::aliquotaIcmsSt},
    {"REDUCAO_BASE_ICMS_ST", &ValoresItem::reducaoBaseIcmsSt},
    {"VALOR_ICMS_ST", &ValoresItem::valorIcmsSt},
    {"BASE_CALCULO_ICMS_ST_RETIDO", &ValoresItem::baseIcmsStRetido},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", &ValoresItem::aliquotaRedIcmsStRetido},
    {"ALIQUOTA_ICMS_ST_RETIDO", &ValoresItem::aliquotaIcmsStRetido},
    {"VALOR_ICMS_ST_RETIDO", &ValoresItem::valorIcmsStRetido},
    {"BASE_CALCULO_ICMS_UF_DESTINO", &ValoresItem::baseUfDestino},
    {"ALIQ_ICMS_INTERNA_UF_DESTINO", &ValoresItem::aliqInternaDestino},
    {"ALIQ_INT_REDUCAO_DEST_DIFAL", &ValoresItem::aliqReducaoDestino},
    {"ALIQUOTA_ICMS_INTER", &ValoresItem::aliquotaInter},
    {"PERCENTUAL_ICMS_INTER_PART", &ValoresItem::percentualPartilha},
    {"VALOR_ICMS_INTER_UF_DESTINO", &ValoresItem::valorDestino},
    {"VALOR_ICMS_INTER_UF_REM", &ValoresItem::valorRemetente},
    {"PERCENTUAL_COMBATE_POBREZA", &ValoresItem::percentualCombatePobreza},
    {"VALOR_COMBATE_POBREZA", &ValoresItem::valorCombatePobreza},
};

ValoresItem Le(db::DataSet& q) {
    ValoresItem v;
    for (const Coluna& c : kColunas)
        if (db::Field* f = q.FindField(c.nome)) v.*c.membro = Numero(f->Value());
    if (db::Field* f = q.FindField("CODIGO_UNIDADE_MEDIDA")) v.unidade = f->AsString();
    if (db::Field* f = q.FindField("FORMA_CALCULO_DIFAL")) v.formaCalculoDifal = f->AsString();
    if (db::Field* f = q.FindField("PERCENTUAL_ICMS_INTER_PART")) v.percentualPartilhaNulo = f->IsNull();
    return v;
}

// Writes back only what the arithmetic changed, so an untouched empty column stays empty.
void Grava(db::DataSet& q, const ValoresItem& antes, const ValoresItem& depois) {
    for (const Coluna& c : kColunas) {
        if (antes.*c.membro == depois.*c.membro) continue;
        if (db::Field* f = q.FindField(c.nome)) f->SetAsFloat(depois.*c.membro);
    }
    if (antes.percentualPartilhaNulo && !depois.percentualPartilhaNulo)
        if (db::Field* f = q.FindField("PERCENTUAL_ICMS_INTER_PART")) f->SetAsFloat(depois.percentualPartilha);
    if (antes.formaCalculoDifal != depois.formaCalculoDifal)
        if (db::Field* f = q.FindField("FORMA_CALCULO_DIFAL")) f->SetAsString(depois.formaCalculoDifal);
}

void Habilita(ui::WinControl* c, bool habilita) {
    if (!c) return;
    c->SetEnabled(habilita);
    c->SetColor(habilita ? ui::clWindow : ui::clMenu);
}

// The types of one situation; a code the table lacks is of no type.
struct TipoSituacao {
    int tipo = 0, reducao = 0;
    bool st = false, zero = false;
};

// ICMS situations are keyed by their three-digit text ("090"); the item keeps the code as a number.
std::string TresDigitos(const std::string& codigo) {
    std::string c = core::text::Trim(codigo);
    if (c.empty() || c.size() >= 3 || c.find_first_not_of("0123456789") != std::string::npos) return c;
    return std::string(3 - c.size(), '0') + c;
}

TipoSituacao LeSituacao(const char* sql, const std::string& codigo, bool numerico) {
    TipoSituacao t;
    if (core::text::Trim(codigo).empty()) return t;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    if (numerico) q.ParamByName("CODIGO").SetAsFloat(Numero(core::Variant(codigo)));
    else q.ParamByName("CODIGO").SetAsString(codigo);
    q.Open();
    if (q.IsEmpty()) return t;
    t.tipo = static_cast<int>(Numero(q.FieldByName("CODIGO_TIPO_TRIBUTACAO").Value()));
    if (db::Field* f = q.FindField("CODIGO_TIPO_REDUCAO")) t.reducao = static_cast<int>(Numero(f->Value()));
    if (db::Field* f = q.FindField("SUBSTITUICAO_TRIBUTARIA")) t.st = Numero(f->Value()) == 1;
    if (db::Field* f = q.FindField("TRIBUTADO_ALIQUOTA_ZERO")) t.zero = Numero(f->Value()) == 1;
    return t;
}

}  // namespace nota_avulsa_impostos

// The invoice's partner, opened with the invoice's codes when the editor has not opened it yet.
void nota_avulsa_impostos::AbreEntidade(TF_Nota_Avulsa_Detalhe_Item& item) {
    if (item.Q_Entidade->Active()) return;
    item.Q_Entidade->ParamByName("CODIGO_CLIENTE").SetAsFloat(Numero(item.CampoNota("CODIGO_CLIENTE")));
    item.Q_Entidade->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(Numero(item.CampoNota("CODIGO_FORNECEDOR")));
    item.Q_Entidade->Open();
}

using nota_avulsa_impostos::Habilita;
using nota_avulsa_impostos::Numero;

double TF_Nota_Avulsa_Detalhe_Item::Truncar(double Valor) { return notas_saida::Truncar(Valor); }

double TF_Nota_Avulsa_Detalhe_Item::RedondaValores(double Vr, unsigned char Casas) {
    return notas_saida::RedondaValores(Vr, Casas);
}

double TF_Nota_Avulsa_Detalhe_Item::arredondaValor(double Valor) {
    const int casas = notas_saida::CasasArredondamento(
        static_cast<int>(Numero(Q_ConfigOrvex->Active() ? Q_ConfigOrvex->FieldByName("CODIGO_PAIS_EMPRESA").Value()
                                                        : core::Variant())),
        CampoNota("CODIGO_INDICE").AsString(),
        Q_ConfigOrvex->Active() ? Q_ConfigOrvex->FieldByName("MOEDA_NACIONAL").AsString() : std::string());
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT ROUND(:VALOR,:CASAS) VALOR_ARREDONDADO FROM DUAL");
    q.ParamByName("VALOR").SetAsFloat(Valor);
    q.ParamByName("CASAS").SetAsInteger(casas);
    q.Open();
    return Numero(q.FieldByName("VALOR_ARREDONDADO").Value());
}

void TF_Nota_Avulsa_Detalhe_Item::Recalcula() {
    if (v_lancar_item_valor_total == 1) Valor_Unitario();
    else Valor_Total();
}

void TF_Nota_Avulsa_Detalhe_Item::campoDescontoDoItem() {
    // Each item is recomputed by its own discount, not by the kind typed on the item before.
    campoDesconto.clear();
    if (Numero(MainTable->FieldByName("DESCONTO_PERCENTUAL").Value()) > 0) campoDesconto = "PERC";
    else if (Numero(MainTable->FieldByName("DESCONTO_VALOR").Value()) > 0) campoDesconto = "VALOR";
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Total() {
    if (!Editando()) return;
    notas_saida::ValoresItem v = nota_avulsa_impostos::Le(*MainTable);
    const notas_saida::ValoresItem antes = v;
    notas_saida::ContextoValorTotal ctx;
    ctx.agri = RamoAtividadeEmpresa(Numero(CampoNota("CODIGO_EMPRESA"))) == "AGRI";
    ctx.campoDesconto = campoDesconto;
    ctx.totalProdutosNota = Numero(CampoNota("TOTAL_PRODUTOS"));
    ctx.despesasNota = Numero(CampoNota("DESPESAS_ACESSORIAS"));
    // NOTA_PDV is the point-of-sale coupon the invoice came from, 0 without one.
    ctx.descontoNoTotal = Numero(CampoNota("ID_CUPOM")) == 0;
    ctx.complementar = v_nota_complementar == 1;
    ctx.layoutIva = layoutIVA && pgComplemento->ActivePage() == tsIVA;
    ctx.arredondaValor = [this](double x) { return arredondaValor(x); };
    const bool grupo = v_grupo_icms_possui_excecao_base_pis_cofins == 1;
    ctx.deducoes.icmsPis = (grupo ? v_grupo_icms_deduz_icms_base_pis : v_empresa_deduz_icms_pis) == 1;
    ctx.deducoes.icmsCofins = (grupo ? v_grupo_icms_deduz_icms_base_cofins : v_empresa_deduz_icms_cofins) == 1;
    ctx.deducoes.fecpPis = (grupo ? v_grupo_icms_deduz_fecp_base_pis : v_empresa_deduz_fecp_base_pis) == 1;
    ctx.deducoes.fecpCofins = (grupo ? v_grupo_icms_deduz_fecp_base_cofins : v_empresa_deduz_fecp_base_cofins) == 1;
    ctx.alterou = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
    nota_avulsa_impostos::AbreEntidade(*this);
    ctx.contribuinteConsumidorFinal = !Q_Entidade->IsEmpty() &&
                                      Numero(Q_Entidade->FieldByName("INDICADOR").Value()) == 1 &&
                                      Numero(Q_Entidade->FieldByName("CONSUMIDOR_FINAL").Value()) == 1;
    const notas_saida::ResultadoValorTotal r = notas_saida::CalculaValorTotal(v, ctx);
    valorTotalProdutosNota = r.valorTotalProdutosNota;
    if (r.temBaseCheia) v_base_cheia = r.baseCheia;
    nota_avulsa_impostos::Grava(*MainTable, antes, v);
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario() {
    if (!Editando() || NfeTransferenciaIcmsNota() == 1) return;
    notas_saida::ValoresItem v = nota_avulsa_impostos::Le(*MainTable);
    const notas_saida::ValoresItem antes = v;
    notas_saida::ContextoValorUnitario ctx;
    ctx.agri = RamoAtividadeEmpresa(Numero(CampoNota("CODIGO_EMPRESA"))) == "AGRI";
    ctx.campoDesconto = campoDesconto;
    ctx.valorTotalProdutosNota = valorTotalProdutosNota;
    ctx.despesasNota = Numero(CampoNota("DESPESAS_ACESSORIAS"));
    ctx.servicoEletronico = nota_servico_eletronica == 1;
    ctx.alterou = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
    ctx.baseCheia = v_base_cheia;
    const bool difal = notas_saida::CalculaValorUnitario(v, ctx);
    nota_avulsa_impostos::Grava(*MainTable, antes, v);
    if (difal) calculaDifal();
}

void TF_Nota_Avulsa_Detalhe_Item::calculaISS() {
    if (nota_servico_eletronica != 1 || !Editando()) return;
    notas_saida::ValoresItem v = nota_avulsa_impostos::Le(*MainTable);
    const notas_saida::ValoresItem antes = v;
    notas_saida::CalculaISS(v);
    nota_avulsa_impostos::Grava(*MainTable, antes, v);
}

void TF_Nota_Avulsa_Detalhe_Item::calculaDesoneracao() {
    if (!Editando()) return;
    const double aliquota = Numero(MainTable->FieldByName("ALIQUOTA_DESONERACAO").Value());
    const double total = Numero(MainTable->FieldByName("VALOR_TOTAL").Value());
    if (DBEditValorDesoneracao->Visible() && DBEditValorDesoneracao->Enabled() && total > 0) {
        MainTable->FieldByName("VALOR_DESONERACAO").SetAsFloat(RedondaValores(aliquota * total / 100, 2));
    } else if (DBEditAliquotaDesoneracaoComp->Visible() && DBEditValorDesoneracaoComp->Enabled()) {
        const double base = Numero(MainTable->FieldByName("BASE_CALCULO_ICMS").Value());
        MainTable->FieldByName("VALOR_DESONERACAO").SetAsFloat(RedondaValores(aliquota * base / 100, 2));
    }
}

void TF_Nota_Avulsa_Detalhe_Item::configuraDesoneracao() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT NVL(EXIGE_BENEFICIO_FISCAL_ICMS, 0) EXIGE FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA");
    q.ParamByName("EMPRESA").SetValue(CampoNota("CODIGO_EMPRESA"));
    q.Open();
    const bool exige = !q.IsEmpty() && Numero(q.FieldByName("EXIGE").Value()) == 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             DBEditAliquotaDesoneracao, Label_DBEditAliquotaDesoneracao, DBEditValorDesoneracao,
             Label_DBEditValorDesoneracao, DBEditAliquotaDesoneracaoComp, Label_DBEditAliquotaDesoneracaoComp,
             DBEditValorDesoneracaoComp, Label_DBEditValorDesoneracaoComp})
        c->SetVisible(exige);
}

void TF_Nota_Avulsa_Detalhe_Item::carregaDeducoesPisCofins() {
    v_grupo_icms_possui_excecao_base_pis_cofins = v_grupo_icms_deduz_icms_base_pis = 0;
    v_grupo_icms_deduz_icms_base_cofins = v_grupo_icms_deduz_fecp_base_pis = v_grupo_icms_deduz_fecp_base_cofins = 0;
    v_empresa_deduz_icms_pis = v_empresa_deduz_icms_cofins = 0;
    v_empresa_deduz_fecp_base_pis = v_empresa_deduz_fecp_base_cofins = 0;
    auto inteiro = [](db::Query& q, const char* campo) { return static_cast<int>(Numero(q.FieldByName(campo).Value())); };
    db::Query e;
    e.SetDatabaseName("Data_Base");
    e.SQL().SetText(
        "SELECT DEDUZ_ICMS_PIS, DEDUZ_ICMS_COFINS, DEDUZ_FECP_BASE_PIS, DEDUZ_FECP_BASE_COFINS FROM ORVEX_FIS.EMPRESA"
        " WHERE CODIGO_EMPRESA = :EMPRESA");
    e.ParamByName("EMPRESA").SetValue(CampoNota("CODIGO_EMPRESA"));
    e.Open();
    if (!e.IsEmpty()) {
        v_empresa_deduz_icms_pis = inteiro(e, "DEDUZ_ICMS_PIS");
        v_empresa_deduz_icms_cofins = inteiro(e, "DEDUZ_ICMS_COFINS");
        v_empresa_deduz_fecp_base_pis = inteiro(e, "DEDUZ_FECP_BASE_PIS");
        v_empresa_deduz_fecp_base_cofins = inteiro(e, "DEDUZ_FECP_BASE_COFINS");
    }
    if (!MainTable || MainTable->FieldByName("CODIGO_PRODUTO").AsString().empty()) return;
    // The ICMS group item of the unit product of the item's material, its category and the
    // client's region.
    db::Query g;
    g.SetDatabaseName("Data_Base");
    g.SQL().SetText(
        "SELECT G.POSSUI_EXCECAO_BASE_PIS_COFINS, G.DEDUZ_ICMS_BASE_PIS, G.DEDUZ_ICMS_BASE_COFINS,"
        "       G.DEDUZ_FECP_BASE_PIS, G.DEDUZ_FECP_BASE_COFINS"
        "  FROM ORVEX_VEN.ITEM_GRUPO_ICMS G, ORVEX_VEN.PRODUTO P, ORVEX_VEN.PRODUTO U, ORVEX_MAT.ESTADO E"
        " WHERE P.CODIGO_PRODUTO = :PRODUTO AND U.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND NVL(U.QUANTIDADE_CAIXA, 1) = 1"
        "   AND G.SEQUENCIAL_GRUPO_ICMS = U.SEQUENCIAL_GRUPO_ICMS AND G.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"
        "   AND E.UF = :UF AND G.DESTINO = E.CODIGO_REGIAO_UF");
    g.ParamByName("PRODUTO").SetAsString(MainTable->FieldByName("CODIGO_PRODUTO").AsString());
    g.ParamByName("CATEGORIA").SetValue(CampoNota("SEQUENCIAL_CATEGORIA_PEDIDO"));
    g.ParamByName("UF").SetAsString(UfNota());
    g.Open();
    if (g.IsEmpty()) return;
    v_grupo_icms_possui_excecao_base_pis_cofins = inteiro(g, "POSSUI_EXCECAO_BASE_PIS_COFINS");
    v_grupo_icms_deduz_icms_base_pis = inteiro(g, "DEDUZ_ICMS_BASE_PIS");
    v_grupo_icms_deduz_icms_base_cofins = inteiro(g, "DEDUZ_ICMS_BASE_COFINS");
    v_grupo_icms_deduz_fecp_base_pis = inteiro(g, "DEDUZ_FECP_BASE_PIS");
    v_grupo_icms_deduz_fecp_base_cofins = inteiro(g, "DEDUZ_FECP_BASE_COFINS");
}

void TF_Nota_Avulsa_Detalhe_Item::verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                                                    const std::string& situacao_pis,
                                                    const std::string& situacao_cofins) {
    using nota_avulsa_impostos::LeSituacao;
    const auto icms = LeSituacao(
        "SELECT CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA FROM ORVEX_FIS.SITUACAO_TRIBUTARIA"
        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
        nota_avulsa_impostos::TresDigitos(situacao_icms), false);
    const auto ipi = LeSituacao(
        "SELECT CODIGO_TIPO_TRIBUTACAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO",
        situacao_ipi, true);
    const char* sqlPisCofins =
        "SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
        " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO";
    const auto pis = LeSituacao(sqlPisCofins, situacao_pis, true);
    const auto cofins = LeSituacao(sqlPisCofins, situacao_cofins, true);

    notas_saida::TiposSituacao t;
    t.icms = icms.tipo;
    t.icmsReducao = icms.reducao;
    t.icmsSt = icms.st;
    t.ipi = ipi.tipo;
    t.ipiAliquotaZero = ipi.zero;
    t.pis = pis.tipo;
    t.pisAliquotaZero = pis.zero;
    t.cofins = cofins.tipo;
    t.cofinsAliquotaZero = cofins.zero;
    t.codigoIcms = nota_avulsa_impostos::TresDigitos(situacao_icms);
    notas_saida::ContextoSituacao ctx;
    ctx.complementar = v_nota_complementar == 1;
    ctx.transferenciaIcms = NfeTransferenciaIcmsNota() == 1;
    ctx.metodoA = metodo_pis_cofins == "METODO_A";

    notas_saida::ValoresItem v = nota_avulsa_impostos::Le(*MainTable);
    const notas_saida::ValoresItem antes = v;
    const notas_saida::CamposSituacao c = notas_saida::AplicaSituacao(v, t, ctx);
    if (Editando()) {
        nota_avulsa_impostos::Grava(*MainTable, antes, v);
        // A situation with ST takes the ICMS modality when it has none of its own.
        if (t.icmsSt && MainTable->FieldByName("MODALIDADE_ICMS_ST").IsNull())
            MainTable->FieldByName("MODALIDADE_ICMS_ST").SetValue(MainTable->FieldByName("MODALIDADE_ICMS").Value());
    }

    // ICMS of both layouts.
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{DBEditReducaoIcms, DBEdit30}) Habilita(e, c.icmsReducao);
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{DBEditIcms, DBEditIcmsComp}) Habilita(e, c.icmsAliquota);
    Habilita(DBEditValorIcms, false);
    Habilita(DBEditBaseIcms, c.icmsNormal090);
    if (c.icmsNormal090) {
        Habilita(DBEditIcms, true);
        Habilita(DBEditValorIcms, true);
    }
    Habilita(DBEditBaseIcmsComp, c.icmsBaseComplementar);
    Habilita(DBEditValorIcmsComp, c.icmsValorComplementar);
    // ST.
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{
             rgModalidadeST, DBEditBaseST, DBEditReducaoST, DBEditAliquotaST, DBEditValorST, edtFormatoStRetido,
             DBEditBaseStRetido, DBEditReducaoStRetido, DBEditAliquotaStRetido, DBEditValorStRetido})
        Habilita(e, c.st);
    Habilita(rgModalidadeSTComp, c.st);
    Habilita(DBEditReducaoSTComp, c.stReducaoComplementar);
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{DBEditBaseSTComp, DBEditAliquotaSTComp, DBEditValorSTComp})
        Habilita(e, c.stValoresComplementar);
    // IPI.
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{DBEditIpi, DBEdit13, DBEditIpiComp, DBEditValorIpiComp})
        Habilita(e, c.ipiAliquota);
    Habilita(DBEditBaseIpiComp, c.ipiBaseComplementar);
    // PIS/COFINS.
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{DBEditAliquotaPis, DBEditAliquotaPisComp, DBEditValorPisComp}) Habilita(e, c.pisAliquota);
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{DBEditAliquotaCofins, DBEditAliquotaCofinsComp, DBEditValorCofinsComp})
        Habilita(e, c.cofinsAliquota);
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{DBEditSituacaoPis, DBEditSituacaoCofins})
        Habilita(e, ctx.metodoA || c.pisCofinsSituacao);
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{DBEditSituacaoPisComp, DBEditSituacaoCofinsComp,
                                                                   DBEditBasePisComp, DBEditBaseCofinsComp})
        Habilita(e, ctx.metodoA || c.pisCofinsSituacao);
    // IVA.
    Habilita(DBEditAliquotaIva, c.ivaAliquota);
    Habilita(DBEditValorIva, c.ivaBaseValor);
    Habilita(DBEditBaseIva, c.ivaBase);

    // A closed IPI runs the IPI rate's exit, which recomputes.
    if (c.ipiZerado) RecalculaExit(DBEditIpi);
}

void TF_Nota_Avulsa_Detalhe_Item::parametros_pis_cofins_metodo_b() {
    if (metodo_pis_cofins != "METODO_B" || v_nota_complementar == 1 || !MainTable) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    // The first rule with a row: the client's classification, the CFOP's for final consumers and
    // natural persons, the CFOP's for the others, the classification itself.
    q.SQL().SetText(
        "SELECT * FROM ("
        " SELECT 1 REGRA, R.CODIGO_SITUACAO_PIS_COFINS, NVL(R.ALIQUOTA_PIS, 0) ALIQUOTA_PIS,"
        "        NVL(R.ALIQUOTA_COFINS, 0) ALIQUOTA_COFINS, R.ID_NATUREZA_RECEITA_PIS_COFINS, R.ID_OBSERVACAO_PIS_COFINS,"
        "        0 CONSUMIDOR_FINAL"
        "   FROM ORVEX_FIS.CLASSIFICACAO_FISCAL_CLIENTE R"
        "  WHERE R.CODIGO_CLIENTE = :CLIENTE AND R.CODIGO_CLASSIFICACAO_FISCAL = :CLASSIFICACAO"
        " UNION ALL"
        " SELECT 2, R.CODIGO_SITUACAO_PIS_COFINS, NVL(R.ALIQUOTA_PIS, 0), NVL(R.ALIQUOTA_COFINS, 0),"
        "        R.ID_NATUREZA_RECEITA_PIS_COFINS, R.ID_OBSERVACAO_PIS_COFINS, 1"
        "   FROM ORVEX_FIS.CLASSIFICACAO_FISCAL_PC_FISICA R"
        "  WHERE R.CODIGO_NATUREZA_OPERACAO = :CFOP AND R.CODIGO_CLASSIFICACAO_FISCAL = :CLASSIFICACAO AND :FISICA = 1"
        " UNION ALL"
        " SELECT 3, R.CODIGO_SITUACAO_PIS_COFINS, NVL(R.ALIQUOTA_PIS, 0), NVL(R.ALIQUOTA_COFINS, 0),"
        "        R.ID_NATUREZA_RECEITA_PIS_COFINS, R.ID_OBSERVACAO_PIS_COFINS, 0"
        "   FROM ORVEX_FIS.CLASSIFICACAO_FISCAL_PC R"
        "  WHERE R.CODIGO_NATUREZA_OPERACAO = :CFOP AND R.CODIGO_CLASSIFICACAO_FISCAL = :CLASSIFICACAO AND :FISICA = 0"
        " UNION ALL"
        " SELECT 4, CASE WHEN :FISICA = 1 THEN C.CODIGO_SITUACAO_PC_FISICA ELSE C.CODIGO_SITUACAO_PIS_COFINS END,"
        "        NVL(CASE WHEN :FISICA = 1 THEN C.ALIQUOTA_PIS_FISICA ELSE C.ALIQUOTA_PIS END, 0),"
        "        NVL(CASE WHEN :FISICA = 1 THEN C.ALIQUOTA_COFINS_FISICA ELSE C.ALIQUOTA_COFINS END, 0),"
        "        CASE WHEN :FISICA = 1 THEN C.ID_NATUREZA_RECEITA_PC_FISICA ELSE C.ID_NATUREZA_RECEITA_PIS_COFINS END,"
        "        CASE WHEN :FISICA = 1 THEN C.ID_OBSERVACAO_PC_FISICA ELSE C.ID_OBSERVACAO_PIS_COFINS END, :FISICA"
        "   FROM ORVEX_FIS.CLASSIFICACAO_FISCAL C WHERE C.CODIGO_CLASSIFICACAO_FISCAL = :CLASSIFICACAO"
        ") ORDER BY REGRA");
    db::Field* campoClassificacao = MainTable->FindField("ID_CLASSIFICACAO_FISCAL");
    const core::Variant classificacao = campoClassificacao ? campoClassificacao->Value() : core::Variant();
    const core::Variant cliente = CampoNota("CODIGO_CLIENTE");
    db::Query f;
    f.SetDatabaseName("Data_Base");
    f.SQL().SetText(
        "SELECT CASE WHEN NVL(C.CONSUMIDOR_FINAL, 0) = 1 OR E.TIPO_ENTIDADE = 'F' THEN 1 ELSE 0 END FISICA"
        "  FROM ORVEX_FIN.CLIENTE C, ORVEX_VEN.ENTIDADE E WHERE C.CODIGO_CLIENTE = :CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE");
    f.ParamByName("CLIENTE").SetValue(cliente);
    f.Open();
    const int fisica = f.IsEmpty() ? 0 : static_cast<int>(Numero(f.FieldByName("FISICA").Value()));
    q.ParamByName("CLIENTE").SetValue(cliente);
    q.ParamByName("CLASSIFICACAO").SetValue(classificacao);
    q.ParamByName("CFOP").SetValue(MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
    q.ParamByName("FISICA").SetAsInteger(fisica);
    q.Open();

    auto limpa = [&] {
        for (const char* c : {"SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
                              "DESCRICAO_SITUACAO_PIS", "ID_NATUREZA_RECEITA_PIS_COFINS", "SITUACAO_TRIBUTARIA_COFINS"})
            if (db::Field* fld = MainTable->FindField(c)) fld->Clear();
    };
    const bool temClassificacao = !classificacao.IsNull() && !core::text::Trim(classificacao.AsString()).empty();
    if (!q.IsEmpty() && temClassificacao && !q.FieldByName("CODIGO_SITUACAO_PIS_COFINS").IsNull()) {
        const core::Variant situacao = q.FieldByName("CODIGO_SITUACAO_PIS_COFINS").Value();
        MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").SetValue(situacao);
        MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(situacao);
        MainTable->FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetValue(q.FieldByName("ALIQUOTA_PIS").Value());
        MainTable->FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetValue(q.FieldByName("ALIQUOTA_COFINS").Value());
        MainTable->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS").SetValue(q.FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS").Value());
        MainTable->FieldByName("ID_OBSERVACAO_PIS_COFINS").SetValue(q.FieldByName("ID_OBSERVACAO_PIS_COFINS").Value());
        SituacaoExit(DBEditSituacaoPisComp);
        SituacaoExit(DBEditSituacaoCofinsComp);
        return;
    }
    if (!temClassificacao && !MainTable->FieldByName("CODIGO_PRODUTO").AsString().empty()) {
        ui::MessageDlg("Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do "
                       "produto! Verifique também se o almoxarifado padrão está preenchido!",
                       ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        old_produto = "0";
        limpa();
        throw core::Abort();
    }
    if (q.IsEmpty()) return;
    const int regra = static_cast<int>(Numero(q.FieldByName("REGRA").Value()));
    const std::string cl = classificacao.AsString();
    const std::string cfop = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString();
    const std::string inicio = "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: ";
    const std::string regra3 = "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: ";
    std::string msg;
    ui::MsgDlgType tipo = ui::MsgDlgType::mtWarning;
    if (regra == 1) {
        msg = inicio + cl + "na Aba \"Clientes\" para o cliente: " + cliente.AsString();
        tipo = ui::MsgDlgType::mtInformation;
    } else if (regra == 2) {
        msg = inicio + cl + "na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: " + cfop;
        tipo = ui::MsgDlgType::mtInformation;
    } else if (regra == 3) {
        msg = regra3 + cl + " para variação por cfop: " + cfop;
    } else {
        msg = fisica == 1 ? "O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser "
                            "preenchido no cadastro de classificação fiscal: " + cl
                          : regra3 + cl;
    }
    ui::MessageDlg(msg, tipo, ui::mbOK, &ModuleApplication());
    limpa();
    old_produto = "0";
    old_cfop = "0";
    throw core::Abort();
}

void TF_Nota_Avulsa_Detalhe_Item::impostosNotaComplemento(const std::string& produto) {
    if (!Q_ImpostosNotaComplemento->Active() || Q_ImpostosNotaComplemento->IsEmpty()) return;
    if (!Q_ImpostosNotaComplemento->Locate("CODIGO_PRODUTO", core::Variant(produto))) Q_ImpostosNotaComplemento->First();
    if (MainTable->State() != db::DataSetState::Insert) return;
    db::DataSet& r = *Q_ImpostosNotaComplemento;
    auto copia = [&](const char* origem, const char* destino) {
        if (db::Field* o = r.FindField(origem))
            if (db::Field* d = MainTable->FindField(destino)) d->SetValue(o->Value());
    };
    auto tresDigitos = [&](const char* origem, const char* destino) {
        if (db::Field* o = r.FindField(origem))
            if (db::Field* d = MainTable->FindField(destino))
                d->SetAsString(o->IsNull() ? std::string() : core::text::FormatFloat("000", Numero(o->Value())));
    };
    copia("CFOP", "CODIGO_NATUREZA_OPERACAO");
    tresDigitos("CST_ICMS", "CODIGO_SITUACAO_TRIBUTARIA");
    copia("ALIQUOTA_ICMS", "ICMS");
    copia("ALIQUOTA_REDUCAO", "REDUCAO_BASE_ICMS");
    copia("MODALIDADE_ICMS", "MODALIDADE_ICMS");
    copia("ICMS_DIFERIDO", "ICMS_DIFERIDO");
    copia("MODALIDADE_ICMS_ST", "MODALIDADE_ICMS_ST");
    copia("ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST");
    copia("ALIQUOTA_REDUCAO_ST", "REDUCAO_BASE_ICMS_ST");
    tresDigitos("CST_IPI", "SITUACAO_TRIBUTARIA_IPI");
    copia("ALIQUOTA_IPI", "IPI");
    for (const auto& [origem, destino] : {std::pair{"CST_PIS", "SITUACAO_TRIBUTARIA_PIS"}, std::pair{"CST_COFINS", "SITUACAO_TRIBUTARIA_COFINS"}})
        if (db::Field* o = r.FindField(origem))
            if (db::Field* d = MainTable->FindField(destino)) d->SetAsString(o->IsNull() ? std::string() : "0" + o->AsString());
    copia("ALIQUOTA_PIS", "ALIQUOTA_PERCENTUAL_PIS");
    copia("ALIQUOTA_COFINS", "ALIQUOTA_PERCENTUAL_COFINS");
    for (const char* c : {"IVA_INCISO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_ICMS_INTER_PART",
                          "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_ICMS_INTER", "PERCENTUAL_COMBATE_POBREZA"})
        copia(c, c);
    if (PageControl1->ActivePage() == tsImpostos) {
        CfopExit(DBEdit15);
        SituacaoIcmsExit(DBEditSituacaoIcms);
        SituacaoExit(DBEditSituacaoIpi);
        SituacaoExit(DBEditSituacaoPis);
    } else {
        SituacaoIcmsExit(DBEditSituacaoIcmsComp);
        SituacaoExit(DBEditSituacaoIpiComp);
        SituacaoExit(DBEditSituacaoPisComp);
        SituacaoExit(DBEditSituacaoCofinsComp);
        SituacaoExit(DBEditRubro);
    }
}

// ---- edits

void TF_Nota_Avulsa_Detalhe_Item::QuantidadeEnter(ui::Component*) {
    old_quantidade = Numero(MainTable->FieldByName("QUANTIDADE").Value());
}

void TF_Nota_Avulsa_Detalhe_Item::QuantidadeExit(ui::Component*) {
    new_quantidade = Numero(MainTable->FieldByName("QUANTIDADE").Value());
    Recalcula();
    calculaISS();
    calculaDesoneracao();
}

void TF_Nota_Avulsa_Detalhe_Item::PesoEnter(ui::Component*) { old_peso = Numero(MainTable->FieldByName("PESO").Value()); }

void TF_Nota_Avulsa_Detalhe_Item::PesoExit(ui::Component*) {
    new_peso = Numero(MainTable->FieldByName("PESO").Value());
    Recalcula();
    calculaDesoneracao();
}

void TF_Nota_Avulsa_Detalhe_Item::UnitarioEnter(ui::Component*) {
    old_unitario = Numero(MainTable->FieldByName("VALOR_UNITARIO").Value());
}

void TF_Nota_Avulsa_Detalhe_Item::UnitarioExit(ui::Component*) {
    new_unitario = Numero(MainTable->FieldByName("VALOR_UNITARIO").Value());
    if (Editando()) {
        Valor_Total();
        calculaISS();
        calculaDesoneracao();
    }
    if (Numero(MainTable->FieldByName("QUANTIDADE").Value()) == 0 && Numero(MainTable->FieldByName("PESO").Value()) == 0)
        Habilita(DBEdit16, true);
}

void TF_Nota_Avulsa_Detalhe_Item::TotalExit(ui::Component*) {
    if (Editando()) {
        Valor_Unitario();
        calculaISS();
        calculaDesoneracao();
    }
    if (Numero(MainTable->FieldByName("QUANTIDADE").Value()) == 0 && Numero(MainTable->FieldByName("PESO").Value()) == 0)
        Habilita(DBEdit3, true);
}

void TF_Nota_Avulsa_Detalhe_Item::DescontoPercentualExit(ui::Component*) {
    const db::Field& f = MainTable->FieldByName("DESCONTO_PERCENTUAL");
    if (Numero(f.Value()) < 0) return;
    campoDesconto = "PERC";
    if (!Editando()) return;
    if (Numero(f.Value()) == 0) MainTable->FieldByName("DESCONTO_VALOR").SetAsFloat(0);
    Recalcula();
    calculaDesoneracao();
}

void TF_Nota_Avulsa_Detalhe_Item::DescontoValorExit(ui::Component*) {
    const db::Field& f = MainTable->FieldByName("DESCONTO_VALOR");
    if (Numero(f.Value()) < 0) return;
    campoDesconto = "VALOR";
    if (!Editando()) return;
    if (Numero(f.Value()) == 0) MainTable->FieldByName("DESCONTO_PERCENTUAL").SetAsFloat(0);
    Recalcula();
    calculaDesoneracao();
}

void TF_Nota_Avulsa_Detalhe_Item::RecalculaExit(ui::Component*) {
    if (v_nota_complementar != 1 && Editando()) Recalcula();
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit13Exit(ui::Component*) {
    if (Editando()) Recalcula();
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit30Exit(ui::Component*) {
    const double total = Numero(MainTable->FieldByName("VALOR_TOTAL").Value());
    if (v_nota_complementar == 1 && total != 0) {
        if (!Editando()) return;
        const double reducao = Numero(MainTable->FieldByName("REDUCAO_BASE_ICMS").Value());
        MainTable->FieldByName("BASE_CALCULO_ICMS").SetAsFloat(total - RedondaValores(reducao * total / 100, 2));
    } else if (Editando()) {
        Recalcula();
    }
}

namespace nota_avulsa_impostos {

// A complementary PIS or COFINS: null base or rate become 0 and the value follows them.
void ValorComplemento(TF_Nota_Avulsa_Detalhe_Item& item, const char* base, const char* aliquota, const char* valor) {
    db::Query& q = *item.MainTable;
    for (const char* c : {base, aliquota})
        if (q.FieldByName(c).IsNull()) q.FieldByName(c).SetAsFloat(0);
    q.FieldByName(valor).SetAsFloat(Numero(q.FieldByName(aliquota).Value()) * Numero(q.FieldByName(base).Value()) / 100);
}

}  // namespace nota_avulsa_impostos

void TF_Nota_Avulsa_Detalhe_Item::PisComplementoExit(ui::Component* Sender) {
    RecalculaExit(Sender);
    if (Editando())
        nota_avulsa_impostos::ValorComplemento(*this, "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE");
}

void TF_Nota_Avulsa_Detalhe_Item::CofinsComplementoExit(ui::Component* Sender) {
    RecalculaExit(Sender);
    if (Editando())
        nota_avulsa_impostos::ValorComplemento(*this, "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS",
                                               "VALOR_COFINS_NFE");
}

void TF_Nota_Avulsa_Detalhe_Item::DesoneracaoExit(ui::Component*) {
    if (Editando()) calculaDesoneracao();
}

void TF_Nota_Avulsa_Detalhe_Item::IssExit(ui::Component*) { calculaISS(); }

void TF_Nota_Avulsa_Detalhe_Item::SituacaoIcmsExit(ui::Component*) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT DESCRICAO, NVL(DIFERIMENTO, 0) DIFERIMENTO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA"
        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO");
    q.ParamByName("CODIGO").SetAsString(
        nota_avulsa_impostos::TresDigitos(MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString()));
    q.Open();
    const bool diferimento = !q.IsEmpty() && Numero(q.FieldByName("DIFERIMENTO").Value()) == 1;
    if (Editando()) {
        if (db::Field* d = MainTable->FindField("DESCRICAO_SITUACAO_TRIBUTARIA"))
            d->SetValue(q.IsEmpty() ? core::Variant() : q.FieldByName("DESCRICAO").Value());
        if (!diferimento) {
            MainTable->FieldByName("ICMS_DIFERIDO").SetAsFloat(0);
        } else {
            if (Numero(MainTable->FieldByName("ICMS_DIFERIDO").Value()) == 0)
                MainTable->FieldByName("ICMS_DIFERIDO").SetAsFloat(vicmsDiferidoGrupoICMS);
            if (Numero(MainTable->FieldByName("ICMS").Value()) == 0) MainTable->FieldByName("ICMS").SetAsFloat(V_aliquota_ICMS);
        }
        if (NfeTransferenciaIcmsNota() == 1) {
            MainTable->FieldByName("ICMS").SetAsFloat(0);
            MainTable->FieldByName("VALOR_ICMS_NFE").SetAsFloat(0);
        }
    }
    for (ui::WinControl* e : std::initializer_list<ui::WinControl*>{DBEditDiferido, DBEditDiferidoComp}) {
        e->SetEnabled(diferimento);
        e->SetColor(diferimento ? ui::clWindow : ui::clMenu);
    }
    SituacaoExit(nullptr);
}

void TF_Nota_Avulsa_Detalhe_Item::SituacaoExit(ui::Component*) {
    verifica_situacao(MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                      MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS").AsString());
}

void TF_Nota_Avulsa_Detalhe_Item::pgImpostosChange(ui::Component*) {
    if (pgImpostos->ActivePage() != tsPisCofins) return;
    for (ui::DBEdit* e : {DBEditBasePis, DBEditValorPis, DBEditBaseCofins, DBEditValorCofins}) {
        e->SetEnabled(false);
        e->SetColor(nota_avulsa_impostos::kBordaInativa);
    }
    if (v_nota_complementar != 1 && Editando()) Recalcula();
}

ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoIcms() const { return DBEditSituacaoIcms; }
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoIcmsComplemento() const { return DBEditSituacaoIcmsComp; }
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoIpi() const {
    return PageControl1->ActivePage() == TabSheetComplemento ? DBEditSituacaoIpiComp : DBEditSituacaoIpi;
}
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoPis() const {
    return PageControl1->ActivePage() == TabSheetComplemento ? DBEditSituacaoPisComp : DBEditSituacaoPis;
}
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoSituacaoCofins() const {
    return PageControl1->ActivePage() == TabSheetComplemento ? DBEditSituacaoCofinsComp : DBEditSituacaoCofins;
}
ui::WinControl* TF_Nota_Avulsa_Detalhe_Item::CampoRubro() const { return DBEditRubro; }
bool TF_Nota_Avulsa_Detalhe_Item::ReducaoStComplementoAberta() const { return DBEditReducaoSTComp->Enabled(); }
