// The records of a coupon's text: header (issuer, recipient, technical responsible), totals,
// items and payments, each field named as the NF-e layout's tag joined to its identifier.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/NFCeTx2.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace nfce_tx2_registros {

namespace text = core::text;
using edoc::LinhaCupom;
using edoc::RegistroTx2;
using Opcional = std::optional<std::string>;

std::vector<LinhaCupom> Todas(const std::string& banco, const std::string& sql, double id) {
    db::Query q;
    q.SetDatabaseName(banco);
    q.SQL().SetText(sql);
    q.ParamByName("ID").SetAsFloat(id);
    q.Open();
    std::vector<LinhaCupom> r;
    for (q.First(); !q.Eof(); q.Next()) {
        LinhaCupom l;
        for (int i = 0; i < q.FieldCount(); ++i) l[text::UpperCase(q.Fields(i).FieldName())] = q.Fields(i).Value();
        r.push_back(std::move(l));
    }
    return r;
}
LinhaCupom Uma(const std::string& banco, const std::string& sql, double id) {
    auto r = Todas(banco, sql, id);
    return r.empty() ? LinhaCupom() : r.front();
}

std::string S(const LinhaCupom& l, const char* c) {
    auto it = l.find(c);
    return it == l.end() || it->second.IsNull() ? std::string() : it->second.AsString();
}
double F(const LinhaCupom& l, const char* c) {
    auto it = l.find(c);
    return it == l.end() || it->second.IsNull() ? 0.0 : it->second.AsFloat();
}
std::string Digitos(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r += c;
    return r;
}
std::string Zeros(const std::string& s, size_t n) { return s.size() >= n ? s : std::string(n - s.size(), '0') + s; }
std::string Numero(double v, int casas) {
    const double escala = casas == 4 ? 10000.0 : 100.0;
    double r = static_cast<double>(static_cast<long long>(std::abs(v) * escala + 0.5 + 1e-9)) / escala;
    if (v < 0) r = -r;
    std::string s = text::FormatFloat(casas == 4 ? "0.0000" : "0.00", r, core::FormatSettings{});
    std::replace(s.begin(), s.end(), ',', '.');
    return s == "-0.00" ? "0.00" : s;
}
std::string Valor(double v) { return Numero(v, 2); }
Opcional Nulo() { return std::nullopt; }
// A column's value; a null column writes no line.
Opcional N(const LinhaCupom& l, const char* c) {
    auto it = l.find(c);
    return it == l.end() || it->second.IsNull() ? std::nullopt : Opcional(it->second.AsString());
}
Opcional Se(bool condicao, const std::string& v) { return condicao ? Opcional(v) : std::nullopt; }
Opcional NaoVazio(const std::string& v) { return v.empty() ? std::nullopt : Opcional(v); }
bool Em(const std::string& v, std::initializer_list<const char*> c) {
    return std::any_of(c.begin(), c.end(), [&](const char* x) { return v == x; });
}

std::string Iniciais(const std::string& nome) {
    std::string r;
    for (const std::string& palavra : text::Split(text::Trim(nome), ' ')) {
        if (palavra.empty()) continue;
        const std::string m = text::LowerCase(palavra);
        size_t n = 1;
        while (n < m.size() && (static_cast<unsigned char>(m[n]) & 0xC0) == 0x80) ++n;
        r += (r.empty() ? "" : " ") + text::UpperCase(m.substr(0, n)) + m.substr(n);
    }
    return r;
}

// The ICMS codes that carry a base, rate and value; those with a substitution base; those whose
// base is reduced.
const std::initializer_list<const char*> kTributados = {"000", "010", "020", "051", "070", "090", "100",
                                                        "110", "120", "151", "170", "190", "200", "210",
                                                        "220", "251", "270", "290", "900"};
const std::initializer_list<const char*> kST = {"010", "030", "070", "090", "110", "130", "170", "190",
                                                "201", "202", "210", "230", "270", "290", "900"};
const std::initializer_list<const char*> kReduzida = {"020", "070", "120", "170", "220", "270"};
const std::initializer_list<const char*> kCsosn = {"101", "102", "201", "202", "500", "900"};

const char* const kCidade =
    "SELECT CI.CODIGO_IBGE, CI.NOME, CI.UF FROM ORVEX_PDV.CEP CE, ORVEX_PDV.CIDADE CI"
    " WHERE CE.CEP = :CEP AND CI.ID_CIDADE = CE.ID_CIDADE";

LinhaCupom Cidade(const std::string& banco, const std::string& cep) {
    db::Query q;
    q.SetDatabaseName(banco);
    q.SQL().SetText(kCidade);
    q.ParamByName("CEP").SetValue(core::Variant(Digitos(cep)));
    q.Open();
    LinhaCupom l;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i) l[text::UpperCase(q.Fields(i).FieldName())] = q.Fields(i).Value();
    return l;
}

const char* const kItens =
    "SELECT I.*, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA, P.CODIGO_BARRAS, F.CODIGO_NCM, F.CODIGO_CEST,"
    " N.DESCRICAO NATUREZA"
    " FROM ORVEX_PDV.CUPOM_ITEM I, ORVEX_PDV.PRODUTO P, ORVEX_PDV.CLASSIFICACAO_FISCAL F, ORVEX_PDV.NATUREZA_OPERACAO N"
    " WHERE I.ID_CUPOM = :ID AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    " AND F.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL"
    " AND N.CODIGO_NATUREZA_OPERACAO (+) = I.CODIGO_NATUREZA_OPERACAO"
    " ORDER BY I.SEQUENCIAL_INS, I.ID_CUPOM_ITEM";

double Bruto(const LinhaCupom& i) {
    return std::stod(Numero(F(i, "QUANTIDADE") * F(i, "VALOR_UNITARIO"), 2));
}
double Tributos(const LinhaCupom& i) {
    return F(i, "VALOR_APROXIMADO_TRIBUTOS") > 0 ? F(i, "VALOR_APROXIMADO_TRIBUTOS") : F(i, "VALOR_TOTAL_TRIBUTOS");
}

std::string Versao(const edoc::ContextoCupom& ctx) {
    return S(ctx.parametros, ctx.nfe ? "VERSAO_XML" : "VERSAO_XML_NFCE");
}
bool Homologacao(const edoc::ContextoCupom& ctx) { return S(ctx.parametros, "IDENTIFICACAO_AMBIENTE_NFCE") == "2"; }

// The name of the operation nature whose items add up to the largest value.
std::string Natureza(const std::vector<LinhaCupom>& itens) {
    std::vector<std::pair<std::string, double>> somas;
    for (const auto& i : itens) {
        const std::string nome = S(i, "CODIGO_NATUREZA_OPERACAO") + " - " + S(i, "NATUREZA");
        auto it = std::find_if(somas.begin(), somas.end(), [&](const auto& s) { return s.first == nome; });
        if (it == somas.end()) somas.emplace_back(nome, Bruto(i));
        else it->second += Bruto(i);
    }
    if (somas.empty()) return "";
    auto maior = std::max_element(somas.begin(), somas.end(),
                                  [](const auto& a, const auto& b) { return a.second < b.second; });
    return maior->first.substr(0, 60);
}

std::string DataNFCe(const std::string& banco, double id) {
    db::Query q;
    q.SetDatabaseName(banco);
    q.SQL().SetText("SELECT ORVEX_PDV.FORMAT_DATE_NFCE(DATA_EMISSAO) FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID");
    q.ParamByName("ID").SetAsFloat(id);
    q.Open();
    return q.IsEmpty() || q.Fields(0).IsNull() ? "" : q.Fields(0).AsString();
}

std::string FormaPagamento(const std::string& banco, double id) {
    db::Query q;
    q.SetDatabaseName(banco);
    q.SQL().SetText("SELECT ORVEX_PDV.RETORNA_FORMA_PGTO_NFCE(:ID) FROM DUAL");
    q.ParamByName("ID").SetAsFloat(id);
    q.Open();
    return q.Fields(0).AsString();
}

void Destinatario(const edoc::ContextoCupom& ctx, const LinhaCupom& c, edoc::RegistroTx2& r) {
    const std::string cpf = Digitos(S(c, "CPF"));
    const bool identificado = !cpf.empty() && cpf != "00000000000";
    const LinhaCupom cliente =
        Uma(ctx.banco, "SELECT * FROM ORVEX_PDV.CLIENTE WHERE CODIGO_CLIENTE = :ID", F(c, "CODIGO_CLIENTE"));
    const LinhaCupom propriedade = Uma(ctx.banco, "SELECT * FROM ORVEX_PDV.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :ID",
                                       F(c, "ID_PROPRIEDADE_RURAL"));
    const LinhaCupom& endereco = propriedade.empty() ? cliente : propriedade;
    const LinhaCupom cidade = Cidade(ctx.banco, S(endereco, "CEP"));
    const bool estrangeiro = S(cidade, "UF") == "EX";
    Opcional cnpj, cpfCampo;
    if (!identificado) {
        cnpj = "";
    } else if (!propriedade.empty() && !Digitos(S(propriedade, "CNPJ")).empty()) {
        cnpj = Digitos(S(propriedade, "CNPJ"));
    } else if (cpf.size() == 14) {
        cnpj = estrangeiro ? "" : cpf;
    } else {
        cpfCampo = cpf;
    }
    const std::string versao = Versao(ctx);
    const bool v3ou4 = versao == "3.10" || versao == "4.00";
    Opcional nome;
    if (identificado)
        nome = Homologacao(ctx) ? (ctx.nfe ? "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"
                                           : "NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                                : S(cliente, "RAZAO_SOCIAL");
    auto end = [&](const char* campo) { return Se(identificado, S(endereco, campo)); };
    const std::string numero = S(endereco, "NUMERO");
    std::string ie = Digitos(S(c, "INSCRICAO_ESTADUAL"));
    if (ie.empty()) ie = Digitos(S(cliente, "INSCRICAO_ESTADUAL"));
    const std::string ieTexto = text::UpperCase(text::Trim(S(c, "INSCRICAO_ESTADUAL").empty()
                                                               ? S(cliente, "INSCRICAO_ESTADUAL")
                                                               : S(c, "INSCRICAO_ESTADUAL")));
    Opcional indIE;
    if (ctx.nfe && v3ou4) {
        const std::string tipo = S(cliente, "TIPO_CLIENTE");
        if (tipo == "E" || tipo == "F" || F(cliente, "CONTRIBUINTE_ICMS") == 0) indIE = "9";
        else if (ie.empty() || ieTexto == "ISENTO" || ieTexto == "ISENTA") indIE = "2";
        else indIE = "1";
    } else if (!ctx.nfe && S(ctx.parametros, "VERSAO_XML") != "3.00") {
        indIE = "9";
    }
    const std::string fone = Digitos(S(endereco, "FONE").empty() ? S(cliente, "FONE") : S(endereco, "FONE"));
    r.insert(r.end(), {
        {"CNPJ_E02", cnpj},
        {"CPF_E03", cpfCampo},
        {"XNOME_E04", nome},
        {"XLGR_E06", end("ENDERECO")},
        {"NRO_E07", Se(identificado, numero.empty() ? "S/N" : numero)},
        {"XCPL_E08", identificado ? NaoVazio(S(endereco, "COMPLEMENTO")) : Nulo()},
        {"XBAIRRO_E09", end("BAIRRO")},
        {"CMUN_E10", Se(identificado, S(cidade, "CODIGO_IBGE"))},
        {"XMUN_E11", Se(identificado, Iniciais(S(cidade, "NOME")))},
        {"UF_E12", Se(identificado, S(cidade, "UF"))},
        {"CEP_E13", Se(identificado, Digitos(S(endereco, "CEP")))},
        {"CPAIS_E14", Se(identificado, "1058")},
        {"XPAIS_E15", Se(identificado, "BRASIL")},
        {"FONE_E16", identificado ? NaoVazio(fone) : Nulo()},
        {"IE_E17", ctx.nfe && identificado ? NaoVazio(ie) : Nulo()},
        {"INDIEDEST_E16A", indIE},
        {"ISUF_E18", identificado ? NaoVazio(S(cliente, "SUFRAMA")) : Nulo()},
    });
}

}  // namespace nfce_tx2_registros

namespace edoc {

bool notaVigente(const std::string& data) {
    using namespace nfce_tx2_registros;
    core::DateTime vigencia;
    if (data.empty() || !core::text::TryStrToDate(data, vigencia)) return false;
    return vigencia.Value() > core::text::StrToDate("01/01/2021").Value() && DataServidor().Value() >= vigencia.Value();
}

RegistroTx2 cabecalhoCupom(const ContextoCupom& ctx) {
    using namespace nfce_tx2_registros;
    const LinhaCupom c = Uma(ctx.banco, "SELECT * FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID", ctx.id_cupom);
    const LinhaCupom e = Uma(ctx.banco, "SELECT * FROM ORVEX_PDV.EMPRESA WHERE CODIGO_EMPRESA = :ID", ctx.empresa);
    const LinhaCupom cidadeEmpresa = Cidade(ctx.banco, S(e, "CEP"));
    const std::vector<LinhaCupom> itens = Todas(ctx.banco, kItens, ctx.id_cupom);
    const std::string versao = Versao(ctx);
    const bool v3ou4 = versao == "3.10" || versao == "4.00";
    const std::string chave = S(c, "CHAVE_ACESSO");
    const std::string ibge = S(cidadeEmpresa, "CODIGO_IBGE");
    Opcional intermediador;
    if (ctx.notaVigente && (ctx.notaVigente("1.10") || ctx.notaVigente("1.00"))) {
        const LinhaCupom cat = Uma(ctx.banco,
                                   "SELECT NVL(UTILIZA_INTERMEDIADOR, 0) UTILIZA FROM ORVEX_PDV.CATEGORIA_PEDIDO"
                                   " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :ID",
                                   F(c, "SEQUENCIAL_CATEGORIA_PEDIDO"));
        intermediador = cat.empty() ? "0" : S(cat, "UTILIZA");
    }
    std::string dataEmissao;
    if (auto it = c.find("DATA_EMISSAO"); it != c.end() && !it->second.IsNull())
        dataEmissao = core::text::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", it->second.AsDateTime());
    const bool dh = !ctx.nfe || v3ou4;
    const std::string fone = Zeros(Digitos(S(e, "FONE")), 12);
    const std::string numero = S(e, "NUMERO");
    double desoneracao = 0;
    for (const auto& i : itens) desoneracao += F(i, "VALOR_DESONERACAO_BENEFICIO");
    RegistroTx2 r = {
        {"ID_A03", (ctx.nfe ? "NFE" : "NFCE") + chave},
        {"VERSAO_A02", versao},
        {"CUF_B02", ibge.substr(0, 2)},
        {"CNF_B03", S(c, "SENHA_CHAVE_ACESSO").empty() ? S(c, "ID_CUPOM") : S(c, "SENHA_CHAVE_ACESSO")},
        {"NATOP_B04", Natureza(itens)},
        {"INDPAG_B05", Se(versao == "3.10", FormaPagamento(ctx.banco, ctx.id_cupom))},
        {"MOD_B06", N(c, "CODIGO_MODELO_DOCUMENTO")},
        {"SERIE_B07", N(c, ctx.nfe ? "SERIE_NFE" : "SERIE")},
        {"NNF_B08", N(c, ctx.nfe ? "NUMERO_DOCUMENTO" : "NUMERO_CUPOM")},
        {"DHEMI_B09", Se(dh, DataNFCe(ctx.banco, ctx.id_cupom))},
        {"DEMI_B09", Se(!dh, dataEmissao)},
        {"TPNF_B11", "1"},
        {"IDDEST_B11A", "1"},
        {"CMUNFG_B12", ibge},
        {"TPIMP_B21", ctx.nfe ? "1" : "4"},
        {"TPEMIS_B22", N(c, "TIPO_EMISSAO_NFCE")},
        {"CDV_B23", chave.size() >= 44 ? chave.substr(43, 1) : ""},
        {"TPAMB_B24", N(ctx.parametros, "IDENTIFICACAO_AMBIENTE_NFCE")},
        {"FINNFE_B25", Se(dh, "1")},
        {"INDFINAL_B25A", Se(dh, "1")},
        {"INDPRES_B25B", Se(dh, "1")},
        {"INDINTERMED_B25C", intermediador},
        {"PROCEMI_B26", "0"},
        {"VERPROC_B27", "0"},
        {"CNPJ_C02", Zeros(Digitos(S(e, "CGC")), 14)},
        {"XNOME_C03", N(e, "RAZAO_SOCIAL")},
        {"XFANT_C04", N(e, "NOME_FANTASIA")},
        {"XLGR_C06", N(e, "ENDERECO")},
        {"NRO_C07", numero.empty() ? "SN" : numero},
        {"XCPL_C08", NaoVazio(S(e, "COMPLEMENTO"))},
        {"XBAIRRO_C09", N(e, "BAIRRO")},
        {"CMUN_C10", ibge},
        {"XMUN_C11", Iniciais(S(cidadeEmpresa, "NOME"))},
        {"UF_C12", S(cidadeEmpresa, "UF")},
        {"CEP_C13", Digitos(S(e, "CEP"))},
        {"CPAIS_C14", "1058"},
        {"XPAIS_C15", "BRASIL"},
        {"FONE_C16", fone.substr(1)},
        {"IE_C17", Digitos(S(e, "INSCRICAO_ESTADUAL"))},
        {"CRT_C21", N(e, "REGIME_TRIBUTARIO")},
    };
    Destinatario(ctx, c, r);
    r.insert(r.end(), {
        {"INFCPL_Z03", NaoVazio(S(c, "OBSERVACOES"))},
        {"VICMSDESON_W04A", Se(!ctx.nfe && versao != "3.10", Valor(desoneracao))},
        {"VFCP_W04H", Se(S(ctx.parametros, "VERSAO_XML") != "3.10", "0.00")},
        {"CNPJ_ZD02", NaoVazio(S(ctx.parametros, "RESP_TECNICO_CNPJ"))},
        {"XCONTATO_ZD04", NaoVazio(S(ctx.parametros, "RESP_TECNICO_CONTATO"))},
        {"EMAIL_ZD05", NaoVazio(S(ctx.parametros, "RESP_TECNICO_EMAIL"))},
        {"FONE_ZD06", NaoVazio(S(ctx.parametros, "RESP_TECNICO_FONE"))},
    });
    return r;
}

RegistroTx2 totaisCupom(const ContextoCupom& ctx) {
    using namespace nfce_tx2_registros;
    const std::vector<LinhaCupom> itens = Todas(ctx.banco, kItens, ctx.id_cupom);
    const LinhaCupom e = Uma(ctx.banco, "SELECT REGIME_TRIBUTARIO FROM ORVEX_PDV.EMPRESA WHERE CODIGO_EMPRESA = :ID",
                             ctx.empresa);
    double bases = 0, bc = 0, icms = 0, bcst = 0, st = 0, prod = 0, ipi = 0, pis = 0, cofins = 0, outro = 0, desc = 0,
           trib = 0, deson = 0;
    bool cst900 = false;
    for (const auto& i : itens) {
        const std::string cst = S(i, "ICMS_CST");
        cst900 = cst900 || cst == "900";
        bases += F(i, "ICMS_BASE_CALCULO");
        if (Em(cst, kTributados)) {
            bc += F(i, "ICMS_BASE_CALCULO");
            icms += F(i, "ICMS_VALOR");
        }
        if (Em(cst, kST)) {
            bcst += F(i, "ICMS_BASE_CALCULO_ST");
            st += F(i, "ICMS_VALOR_ST");
        }
        prod += Bruto(i);
        ipi += F(i, "IPI_VALOR");
        pis += F(i, "PIS_VALOR");
        cofins += F(i, "COFINS_VALOR");
        outro += F(i, "VALOR_ACRESCIMO") + F(i, "VALOR_ACRESCIMO_VENDA");
        desc += F(i, "VALOR_DESCONTO") + F(i, "VALOR_DESCONTO_VENDA");
        trib += Tributos(i);
        deson += F(i, "VALOR_DESONERACAO_BENEFICIO");
    }
    const bool v310 = S(ctx.parametros, "VERSAO_XML") == "3.10";
    const bool semBase = bases == 0 || (S(e, "REGIME_TRIBUTARIO") == "1" && !cst900);
    return {
        {"VBC_W03", semBase ? "0.00" : Valor(bc)},
        {"VICMS_W04", Valor(icms)},
        {"VBCST_W05", Valor(bcst)},
        {"VST_W06", Valor(st)},
        {"VFCPST_W06A", Se(!v310, "0.00")},
        {"VFCPSTRET_W06B", Se(!v310, "0.00")},
        {"VPROD_W07", Valor(prod)},
        {"VII_W11", Valor(ipi)},
        {"VIPI_W12", Valor(ipi)},
        {"VIPIDEVOL_W12A", Se(!v310, "0.00")},
        {"VPIS_W13", Valor(pis)},
        {"VCOFINS_W14", Valor(cofins)},
        {"VOUTRO_W15", Valor(outro)},
        {"VDESC_W10", Valor(desc)},
        {"VNF_W16", Valor(prod - desc + st + outro + ipi)},
        {"VTOTTRIB_W16A", Valor(trib)},
        {"VICMSDESON_W04A", Valor(deson)},
        {"VFCP_W04H", Se(!v310, "0.00")},
        {"VFRETE_W08", "0.00"},
        {"VSEG_W09", "0.00"},
        {"MODFRETE_X02", "9"},
    };
}

}  // namespace edoc

namespace nfce_tx2_registros {

void ImpostosItem(const LinhaCupom& i, const std::string& regime, bool nfce, RegistroTx2& r) {
    const std::string cst = S(i, "ICMS_CST");
    const bool tributado = Em(cst, kTributados), comST = Em(cst, kST), simples = regime == "1";
    const double reducao = F(i, "ICMS_REDUCAO_BASE");
    r.insert(r.end(), {
        {"ORIG_N11", S(i, "ORIGEM")},
        {"CST_N12", Se(!simples, cst.size() == 3 ? cst.substr(1) : cst)},
        {"MODBC_N13", Se(tributado, "3")},
        {"VBC_N15", Se(tributado, Valor(F(i, "ICMS_BASE_CALCULO")))},
        {"PICMS_N16", Se(tributado, Valor(F(i, "ICMS_ALIQUOTA")))},
        {"VICMS_N17", Se(tributado, Valor(F(i, "ICMS_VALOR")))},
        {"MODBCST_N18", Se(comST, "4")},
        {"PMVAST_N19", Se(cst == "201" || cst == "202", "0.00")},
        {"VBCST_N21", Se(comST, Valor(F(i, "ICMS_BASE_CALCULO_ST")))},
        {"PICMSST_N22", Se(comST, Valor(F(i, "ICMS_ALIQUOTA_ST")))},
        {"VICMSST_N23", Se(comST, Valor(F(i, "ICMS_VALOR_ST")))},
        {"PREDBC_N14", Se(Em(cst, kReduzida) && reducao != 0, Valor(reducao))},
        {"CSOSN_N12A", Se(simples && Em(cst, kCsosn), cst)},
    });
    if (!nfce)
        r.insert(r.end(), {{"CENQ_O06", "999"}, {"CST_O09", "99"}, {"VBC_O10", Valor(Bruto(i))},
                           {"PIPI_O13", "0.00"}, {"VIPI_O14", Valor(F(i, "IPI_VALOR"))}});
    // PIS and COFINS: a rate for 01, 02 and the codes outside 01-04 and 06-09, a value for those
    // and 03, the quantity base for 03.
    struct Contribuicao {
        const char *cst, *base, *aliquota, *valor, *nCst, *nBase, *nAliq, *nValor, *nQtd, *nAliqQtd;
    };
    static const Contribuicao contribuicoes[] = {
        {"PIS_CST", "PIS_BASE_CALCULO", "PIS_ALIQUOTA", "PIS_VALOR", "CST_Q06", "VBC_Q07", "PPIS_Q08", "VPIS_Q09",
         "QBCPROD_Q10", "VALIQPROD_Q11"},
        {"COFINS_CST", "COFINS_BASE_CALCULO", "COFINS_ALIQUOTA", "COFINS_VALOR", "CST_S06", "VBC_S07", "PCOFINS_S08",
         "VCOFINS_S11", "QBCPROD_S09", "VALIQPROD_S10"},
    };
    for (const Contribuicao& c : contribuicoes) {
        const std::string codigo = S(i, c.cst);
        const bool fora = !Em(codigo, {"01", "02", "03", "04", "06", "07", "08", "09"});
        const bool aliquota = codigo == "01" || codigo == "02" || fora;
        r.insert(r.end(), {
            {c.nCst, codigo},
            {c.nBase, Se(aliquota, Valor(F(i, c.base)))},
            {c.nAliq, Se(aliquota, Numero(F(i, c.aliquota), 4))},
            {c.nValor, Se(aliquota || codigo == "03", Valor(F(i, c.valor)))},
            {c.nQtd, Se(codigo == "03", Numero(F(i, "QUANTIDADE"), 4))},
            {c.nAliqQtd, Se(codigo == "03", Numero(F(i, c.aliquota), 4))},
        });
    }
}

}  // namespace nfce_tx2_registros

namespace edoc {

std::vector<RegistroTx2> itensCupom(const ContextoCupom& ctx) {
    using namespace nfce_tx2_registros;
    const std::vector<LinhaCupom> itens = Todas(ctx.banco, kItens, ctx.id_cupom);
    const LinhaCupom c = Uma(ctx.banco, "SELECT TIPO_NOTA FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID", ctx.id_cupom);
    const LinhaCupom e = Uma(ctx.banco, "SELECT REGIME_TRIBUTARIO FROM ORVEX_PDV.EMPRESA WHERE CODIGO_EMPRESA = :ID",
                             ctx.empresa);
    const std::string versao = Versao(ctx);
    const bool v3 = !versao.empty() && versao[0] == '3';
    double primeiro = 0;
    bool temPrimeiro = false;
    for (const auto& i : itens)
        if (!temPrimeiro || F(i, "SEQUENCIAL_INS") < primeiro) {
            primeiro = F(i, "SEQUENCIAL_INS");
            temPrimeiro = true;
        }
    std::vector<RegistroTx2> r;
    int n = 0;
    bool homologadoEscrito = false;
    for (const auto& i : itens) {
        const bool ePrimeiro = !homologadoEscrito && F(i, "SEQUENCIAL_INS") == primeiro;
        homologadoEscrito = homologadoEscrito || ePrimeiro;
        const std::string ncm = Digitos(S(i, "CODIGO_NCM"));
        const std::string cest = Digitos(S(i, "CODIGO_CEST"));
        const std::string ean = v3 ? " " : S(i, "CODIGO_BARRAS");
        const double desconto = F(i, "VALOR_DESCONTO"), descontoVenda = F(i, "VALOR_DESCONTO_VENDA");
        const double acrescimo = F(i, "VALOR_ACRESCIMO"), acrescimoVenda = F(i, "VALOR_ACRESCIMO_VENDA");
        RegistroTx2 item = {
            {"NITEM_H02", std::to_string(++n)},
            {"CEAN_I03", ean},
            {"CPROD_I02", S(i, "CODIGO_PRODUTO")},
            {"XPROD_I04", ePrimeiro && Homologacao(ctx) ? "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"
                                                         : S(i, "DESCRICAO")},
            {"NCM_I05", ncm == "99" ? ncm : Zeros(ncm, 8)},
            {"CEST_I05C", cest.empty() ? Nulo() : Opcional(Zeros(cest, 7))},
            {"CBENEF_I05F", v3 ? Nulo() : NaoVazio(S(i, "CODIGO_BENEFICIO_FISCAL"))},
            {"CFOP_I08", S(i, "CODIGO_NATUREZA_OPERACAO")},
            {"UCOM_I09", S(i, "CODIGO_UNIDADE_MEDIDA")},
            {"QCOM_I10", Numero(F(i, "QUANTIDADE"), 4)},
            {"VUNCOM_I10A", Valor(F(i, "VALOR_UNITARIO"))},
            {"VPROD_I11", Valor(Bruto(i))},
            {"CEANTRIB_I12", ean},
            {"UTRIB_I13", S(i, "CODIGO_UNIDADE_MEDIDA")},
            {"QTRIB_I14", Numero(F(i, "QUANTIDADE"), 4)},
            {"VUNTRIB_I14A", Valor(F(i, "VALOR_UNITARIO"))},
        };
        ImpostosItem(i, S(e, "REGIME_TRIBUTARIO"), S(c, "TIPO_NOTA") == "NFCE", item);
        item.insert(item.end(), {
            {"VDESC_I17", Se(desconto != 0 || descontoVenda != 0, Valor(desconto + descontoVenda))},
            {"VOUTRO_I17A", Se(acrescimo != 0 || acrescimoVenda != 0, Valor(acrescimo + acrescimoVenda))},
            {"INDTOT_I17B", "1"},
            {"VTOTTRIB_M02", Valor(Tributos(i))},
        });
        r.push_back(std::move(item));
    }
    return r;
}

}  // namespace edoc

namespace nfce_tx2_registros {

const char* const kRecebimentos =
    "SELECT R.*, F.CODIGO_FORMA_PGTO_SEFAZ, NVL(C.DESC_MEIO_PAGAMENTO_SEFAZ, F.DESC_MEIO_PAGAMENTO_SEFAZ) DESC_MEIO,"
    " O.DESCRICAO OPERADORA, C.VALOR_TROCO,"
    " (SELECT COUNT(*) FROM ORVEX_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO"
    " AND T.TEF_TIPO = 'CRT') CRT,"
    " (SELECT COUNT(*) FROM ORVEX_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO"
    " AND T.TEF_TIPO = 'CNC') CNC"
    " FROM ORVEX_PDV.CUPOM_RECEBIMENTO R, ORVEX_PDV.FORMA_PAGAMENTO F, ORVEX_PDV.CUPOM C, ORVEX_PDV.OPERADORA_CARTAO O"
    " WHERE R.ID_CUPOM = :ID AND C.ID_CUPOM = R.ID_CUPOM AND F.ID_FORMA_PAGAMENTO (+) = R.ID_FORMA_PAGAMENTO"
    " AND O.ID_OPERADORA_CARTAO (+) = R.ID_OPERADORA_CARTAO"
    " ORDER BY R.ID_CUPOM_RECEBIMENTO";

// The operator's entity: by the receipt's operator, else by network and administrator, else the
// network's last operator.
std::string CnpjOperadora(const std::string& banco, const LinhaCupom& r) {
    db::Query q;
    q.SetDatabaseName(banco);
    q.SQL().SetText(
        "SELECT NVL((SELECT MAX(CNPJ) FROM ORVEX_PDV.OPERADORA_CARTAO WHERE ID_OPERADORA_CARTAO = :OPERADORA),"
        " NVL((SELECT MAX(CNPJ) FROM ORVEX_PDV.OPERADORA_CARTAO WHERE ID_REDE_CARTAO = :REDE"
        " AND UPPER(NOME_ADMINISTRADORA) = UPPER(:ADMINISTRADORA)),"
        " (SELECT CNPJ FROM ORVEX_PDV.OPERADORA_CARTAO WHERE ID_OPERADORA_CARTAO ="
        " (SELECT MAX(ID_OPERADORA_CARTAO) FROM ORVEX_PDV.OPERADORA_CARTAO WHERE ID_REDE_CARTAO = :REDE)))) FROM DUAL");
    q.ParamByName("OPERADORA").SetValue(r.count("ID_OPERADORA_CARTAO") ? r.at("ID_OPERADORA_CARTAO") : core::Variant());
    q.ParamByName("REDE").SetValue(r.count("ID_REDE_CARTAO") ? r.at("ID_REDE_CARTAO") : core::Variant());
    q.ParamByName("ADMINISTRADORA").SetValue(core::Variant(S(r, "NOME_ADMINISTRADORA")));
    q.Open();
    return q.Fields(0).IsNull() ? "" : Digitos(q.Fields(0).AsString());
}

}  // namespace nfce_tx2_registros

namespace edoc {

std::vector<RegistroTx2> pagamentosCupom(const ContextoCupom& ctx, const std::string& indicador,
                                         const std::string& cnpjIntermediador) {
    using namespace nfce_tx2_registros;
    const std::vector<LinhaCupom> recebimentos = Todas(ctx.banco, kRecebimentos, ctx.id_cupom);
    const std::string versao = Versao(ctx);
    const bool v3 = !versao.empty() && versao[0] == '3';
    const bool nota110 = ctx.notaVigente && ctx.notaVigente("1.10");
    const bool nota120 = ctx.notaVigente && ctx.notaVigente("1.20");
    std::vector<RegistroTx2> cartoes, manuais;
    for (const auto& r : recebimentos) {
        const std::string origem = S(r, "ORIGEM");
        const bool cartao = origem == "T" && F(r, "CRT") > 0 && F(r, "CNC") == 0;
        if (!cartao && !(origem.empty() || origem == "M")) continue;
        const std::string codigo = S(r, "CODIGO_FORMA_PGTO_SEFAZ");
        const bool troco = codigo == "01" && !v3;
        Opcional cnpj;
        if (nota110) {
            if (indicador == "1") cnpj = cnpjIntermediador;
            else if (cartao) cnpj = NaoVazio(CnpjOperadora(ctx.banco, r));
        }
        RegistroTx2 parte = {
            {"TPAG_YA02", codigo},
            {"XPAG_YA02A", Se(codigo == "99" && nota120, S(r, "DESC_MEIO"))},
            {"VPAG_YA03", Valor(F(r, "VALOR") + (troco ? F(r, "VALOR_TROCO") : 0))},
            {"TPINTEGRA_YA04A", cartao ? Opcional("1") : Se(codigo == "03" || codigo == "04", "2")},
            {"CNPJ_YA05", cnpj},
            {"TBAND_YA06", Se(cartao, bandeiraCartao(S(r, "OPERADORA"), S(r, "NOME_ADMINISTRADORA")))},
            {"CAUT_YA07", cartao ? NaoVazio(S(r, "PROTOCOLO_AUTORIZACAO")) : Nulo()},
            {"VTROCO_YA09", Se(troco, Valor(F(r, "VALOR_TROCO")))},
        };
        (cartao ? cartoes : manuais).push_back(std::move(parte));
    }
    cartoes.insert(cartoes.end(), manuais.begin(), manuais.end());
    return cartoes;
}

}  // namespace edoc
