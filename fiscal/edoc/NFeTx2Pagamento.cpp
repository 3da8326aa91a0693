// The payment groups of an NF-e (YA and the intermediary's YB), the indirect-export groups of
// an item, and the lookups they share: the note's company, model, intermediary and profile,
// and the in-force dates of the technical notes.
#include <cmath>
#include <string>
#include <vector>

#include "fiscal/edoc/NFeTx2.h"
#include "fiscal/edoc/TX2.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace edoc {

namespace nfe_pagamento {

struct Bandeira {
    const char* nome;
    const char* codigo;
};
constexpr Bandeira kBandeiras[] = {
    {"VISA", "01"},       {"MASTERCARD", "02"}, {"AMERICAN EXPRESS", "03"}, {"SOROCRED", "04"}, {"DINERS CLUB", "05"},
    {"ELO", "06"},        {"HIPERCARD", "07"},  {"AURA", "08"},             {"CABAL", "09"},    {"ALELO", "10"},
    {"BANES CARD", "11"}, {"CALCARD", "12"},    {"CREDZ", "13"},            {"DISCOVER", "14"}, {"GOODCARD", "15"},
    {"GREENCARD", "16"},  {"HIPER", "17"},      {"JCB", "18"},              {"MAIS", "19"},     {"MAXVAN", "20"},
    {"POLICARD", "21"},   {"REDECOMPRAS", "22"}, {"SODEXO", "23"},          {"VALECARD", "24"}, {"VEROCHEQUE", "25"},
    {"VR", "26"},         {"TICKET", "27"}};

// The brand code of the last card transaction, from the table above ("99" for any other name).
std::string CasoBandeira() {
    std::string caso = "CASE UPPER(T.BANDEIRA)";
    for (const Bandeira& b : kBandeiras) caso += std::string(" WHEN '") + b.nome + "' THEN '" + b.codigo + "'";
    return caso + " ELSE '99' END";
}

#define PAG_DUAS(c) "TO_CHAR(NVL(" c ", 0), 'FM999999999990.00')"

// Card sales: the order's charge species is a card ('CT'), its accreditor and last transaction.
const std::string& SqlCartao() {
    static const std::string sql =
        "SELECT NVL(N.FORMA_PGTO_SEFAZ, '03') TPAG_YA02,"
        " CASE WHEN :VIGENTE_120 = 1 AND NVL(N.FORMA_PGTO_SEFAZ, '03') = '99' THEN N.DESC_MEIO_PAGAMENTO_SEFAZ END"
        " XPAG_YA02A, " PAG_DUAS("N.VALOR_TOTAL") " VPAG_YA03,"
        " CASE WHEN N.TIPO_DOCUMENTO = 0 THEN NULL ELSE '1' END TPINTEGRA_YA04A,"
        " CASE WHEN :VIGENTE_110 = 1 THEN CASE WHEN N.TIPO_DOCUMENTO = 1 THEN"
        " CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED ELSE C.CNPJ END END ELSE C.CNPJ END CNPJ_YA05, " +
        CasoBandeira() +
        " TBAND_YA06, T.CODIGO_AUTORIZACAO CAUT_YA07, '0.00' VTROCO_YA09,"
        " CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED END CNPJ_YB02,"
        " CASE WHEN :ENVIOU_B25C = '1' THEN :ID_PERFIL END IDCADINTTRAN_YB02, N.ID_NOTA_FISCAL CHAVE"
        " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.PEDIDO P, ORVEX_FIN.ESPECIE_COBRANCA E,"
        " ORVEX_FIN.CREDENCIADORA_CARTAO C,"
        " (SELECT H.SEQUENCIAL_PEDIDO, H.BANDEIRA, H.CODIGO_AUTORIZACAO FROM ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO H"
        " WHERE H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO)"
        " FROM ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO H2 WHERE H2.SEQUENCIAL_PEDIDO = H.SEQUENCIAL_PEDIDO)) T"
        " WHERE N.ID_NOTA_FISCAL = :id_nota AND S.SEQUENCIAL_NOTA_SAIDA (+) = N.SEQUENCIAL_NOTA_SAIDA"
        " AND P.SEQUENCIAL_PEDIDO = NVL(S.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_PEDIDO)"
        " AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND E.TIPO = 'CT'"
        " AND C.TIPO_INTEGRACAO_API (+) = E.TIPO_INTEGRACAO_API AND T.SEQUENCIAL_PEDIDO (+) = P.SEQUENCIAL_PEDIDO";
    return sql;
}

// Other notes: the typed code, else (outgoing) the kind of the order's charge species.
#define PAG_TPAG                                                                                          \
    "CASE WHEN NVL(N.FINALIDADE_EMISSAO, 1) <> 1 THEN NVL(N.FORMA_PGTO_SEFAZ, '90')"                      \
    " WHEN N.TIPO_DOCUMENTO = 0 THEN NVL(N.FORMA_PGTO_SEFAZ, '99')"                                       \
    " ELSE NVL(N.FORMA_PGTO_SEFAZ, NVL(DECODE(E.TIPO, 'AV', '01', 'CH', '02', 'CA', '05', 'CO', '15', '99'), '99')) END"
const char* const kParteNFe =
    "SELECT " PAG_TPAG " TPAG_YA02,"
    " CASE WHEN :VIGENTE_120 = 1 THEN N.DESC_MEIO_PAGAMENTO_SEFAZ END XPAG_YA02A,"
    " CASE WHEN (" PAG_TPAG ") = '90' OR NVL(N.FINALIDADE_EMISSAO, 1) <> 1 THEN '0.00' ELSE " PAG_DUAS("N.VALOR_TOTAL")
    " END VPAG_YA03,"
    " CASE WHEN N.TIPO_DOCUMENTO = 0 THEN NULL"
    " WHEN N.FORMA_PGTO_SEFAZ IN ('03', '04') OR :ENVIOU_B25C = '1' THEN '1' END TPINTEGRA_YA04A,"
    " CASE WHEN :VIGENTE_110 = 1 AND N.TIPO_DOCUMENTO = 1 AND :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED END CNPJ_YA05,"
    " N.ID_NOTA_FISCAL"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.PEDIDO P, ORVEX_FIN.ESPECIE_COBRANCA E"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND S.SEQUENCIAL_NOTA_SAIDA (+) = N.SEQUENCIAL_NOTA_SAIDA"
    " AND P.SEQUENCIAL_PEDIDO (+) = NVL(S.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_PEDIDO)"
    " AND E.ID_ESPECIE_COBRANCA (+) = P.ID_ESPECIE_COBRANCA";
const char* const kParteYB =
    "SELECT CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED END CNPJ_YB02,"
    " CASE WHEN :ENVIOU_B25C = '1' THEN :ID_PERFIL END IDCADINTTRAN_YB03, 1 CHAVE FROM DUAL";
const char* const kNota =
    "SELECT N.CODIGO_EMPRESA, NVL(M.CODIGO, '55') MODELO, N.TIPO_DOCUMENTO,"
    " (SELECT C.CNPJ_INTERMEDIADOR FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.CATEGORIA_PEDIDO C"
    " WHERE S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
    " AND C.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO) CNPJ_INTERMEDIADOR,"
    " (SELECT C.IDENTIFICACAO_PERFIL FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.CATEGORIA_PEDIDO C"
    " WHERE S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
    " AND C.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO) IDENTIFICACAO_PERFIL"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_FIS.MODELO_DOCUMENTO_EFD M"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND M.ID_MODELO_DOCUMENTO_EFD (+) = N.ID_MODELO_DOCUMENTO_EFD";
const char* const kVigencia =
    "SELECT TO_CHAR(ORVEX_PDV.DATAVIGENCIANOTATECNICA(:EMPRESA, :MODELO, :AMBIENTE, :NOTA, :VERSAO),"
    " 'DD/MM/YYYY HH24:MI:SS') DATA,"
    " CASE WHEN TRUNC(SYSDATE) >= ORVEX_PDV.DATAVIGENCIANOTATECNICA(:EMPRESA, :MODELO, :AMBIENTE, :NOTA, :VERSAO)"
    " THEN 1 ELSE 0 END VIGENTE,"
    " CASE WHEN ORVEX_PDV.DATAVIGENCIANOTATECNICA(:EMPRESA, :MODELO, :AMBIENTE, :NOTA, :VERSAO)"
    " > TO_DATE('01/01/2021', 'DD/MM/YYYY')"
    " AND ORVEX_PDV.DATAVIGENCIANOTATECNICA(:EMPRESA, :MODELO, :AMBIENTE, :NOTA, :VERSAO) <= SYSDATE"
    " THEN 1 ELSE 0 END VIGENTE_2021 FROM DUAL";
const char* const kVoltaDigitacao =
    "BEGIN UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :id_nota; COMMIT; END;";

#undef PAG_DUAS
#undef PAG_TPAG

void Prepara(db::Query& q, const std::string& sql) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}

void Define(db::Query& q, const char* nome, const core::Variant& valor) {
    if (db::Param* p = q.GetParams().FindParam(nome)) p->SetValue(valor);
}

// A text parameter: null when empty, as the server takes ''.
core::Variant Texto(const std::string& s) { return s.empty() ? core::Variant() : core::Variant(s); }

struct Fechar {
    db::Query& q;
    ~Fechar() {
        try {
            q.Close();
        } catch (...) {
        }
    }
};

bool NomeDaLinha(const std::string& linha, const std::string& nome) {
    return linha.size() > nome.size() && linha[nome.size()] == '=' &&
           core::text::UpperCase(linha.substr(0, nome.size())) == core::text::UpperCase(nome);
}

}  // namespace nfe_pagamento

using namespace nfe_pagamento;

std::string codigoBandeiraCartao(const std::string& nome) {
    const std::string n = core::text::UpperCase(nome);
    for (const Bandeira& b : kBandeiras)
        if (n == b.nome) return b.codigo;
    return "99";
}

DadosPagamentoNota lerDadosPagamentoNota(int idNota) {
    db::Query q;
    Prepara(q, kNota);
    q.ParamByName("id_nota").SetValue(core::Variant(static_cast<long long>(idNota)));
    q.Open();
    Fechar f{q};
    DadosPagamentoNota d;
    if (q.IsEmpty()) return d;
    d.empresa = static_cast<int>(q.FieldByName("CODIGO_EMPRESA").AsInteger());
    d.modelo = q.FieldByName("MODELO").AsString();
    d.saida = q.FieldByName("TIPO_DOCUMENTO").AsInteger() == 1;
    d.cnpjIntermediador = q.FieldByName("CNPJ_INTERMEDIADOR").AsString();
    d.perfil = q.FieldByName("IDENTIFICACAO_PERFIL").AsString();
    return d;
}

VigenciaNotaTecnica buscarDataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                                  const std::string& ambiente, const std::string& versao, int empresa,
                                                  const std::string& banco) {
    db::Query q;
    Prepara(q, kVigencia);
    q.SetDatabaseName(banco);
    q.ParamByName("EMPRESA").SetValue(core::Variant(static_cast<long long>(empresa)));
    q.ParamByName("MODELO").SetValue(core::Variant(modelo.empty() ? std::string("55") : modelo));
    // the technical notes are kept by the environment's number: 1 production, 2 homologation
    q.ParamByName("AMBIENTE").SetValue(core::Variant(letraAmbiente(ambiente) == "H" ? 2LL : 1LL));
    q.ParamByName("NOTA").SetValue(core::Variant(codigo));
    q.ParamByName("VERSAO").SetValue(core::Variant(versao));
    q.Open();
    Fechar f{q};
    VigenciaNotaTecnica v;
    v.data = q.FieldByName("DATA").AsString();
    v.vigente = q.FieldByName("VIGENTE").AsInteger() == 1;
    v.vigenteDesde2021 = q.FieldByName("VIGENTE_2021").AsInteger() == 1;
    return v;
}

std::vector<std::string> dividirQuantidadeExportada(double quantidade, int partes) {
    std::vector<std::string> r;
    if (partes <= 0) return r;
    // in ten-thousandths: each share cut to four decimals, what is left over goes to the first
    const long long total = std::llround(quantidade * 10000.0);
    const long long parte = total / partes;
    for (int i = 0; i < partes; ++i) {
        const long long v = i == 0 ? total - parte * (partes - 1) : parte;
        std::string decimais = std::to_string(v % 10000);
        r.push_back(std::to_string(v / 10000) + "." + std::string(4 - decimais.size(), '0') + decimais);
    }
    return r;
}

// The payment of the note after its items: a card sale by its transaction, any other by the
// note's payment code; the intermediary's group when the note was sold through one.
void GeradorTX2NFe::gerarTX2PagamentoNFe(std::vector<std::string>& lista, int idNota) {
    std::string flag = "0";
    for (const std::string& l : lista)
        if (NomeDaLinha(l, "indIntermed_B25c")) flag = l.substr(l.find('=') + 1) == "1" ? "1" : "0";
    std::string ambiente = janela_.rotuloAmbiente();
    if (core::text::Trim(ambiente).empty()) ambiente = janela_.ambienteDoServidor();
    const DadosPagamentoNota nota = lerDadosPagamentoNota(idNota);
    const auto vigencia = [&](const char* versao) {
        return buscarDataVigenciaNotaTecnica("2020.006", nota.modelo, ambiente, versao, nota.empresa);
    };
    const VigenciaNotaTecnica d = vigencia("1.00");
    const bool vigente110 = vigencia("1.10").vigente, vigente120 = vigencia("1.20").vigente;
    const auto parametros = [&](db::Query& q) {
        Define(q, "id_nota", core::Variant(static_cast<long long>(idNota)));
        Define(q, "ENVIOU_B25C", core::Variant(flag));
        Define(q, "CNPJ_INTERMED", Texto(nota.cnpjIntermediador));
        Define(q, "ID_PERFIL", Texto(nota.perfil));
        Define(q, "VIGENTE_110", core::Variant(vigente110 ? 1LL : 0LL));
        Define(q, "VIGENTE_120", core::Variant(vigente120 ? 1LL : 0LL));
    };
    const auto grupo = [&lista](db::Query& q, const char* nome) {
        lista.push_back(std::string("INCLUIRPARTE=") + nome);
        gerarTX2Registro(lista, q);
        lista.push_back(std::string("SALVARPARTE=") + nome);
    };
    const auto escreveYB = [&] {
        db::Query yb;
        Prepara(yb, kParteYB);
        parametros(yb);
        yb.Open();
        Fechar f{yb};
        if (!yb.IsEmpty()) grupo(yb, "YB");
    };

    db::Query cartao;
    Prepara(cartao, SqlCartao());
    parametros(cartao);
    cartao.Open();
    {
        Fechar f{cartao};
        if (!cartao.IsEmpty()) {
            recusarPagamentoNaoVigente(idNota, cartao.FieldByName("TPAG_YA02").AsString(), d, ambiente);
            for (cartao.First(); !cartao.Eof(); cartao.Next()) grupo(cartao, "YA");
            if (flag == "1" && nota.saida && d.vigente) escreveYB();
            return;
        }
    }
    if (!vigencia("1.00").vigenteDesde2021) {
        for (size_t i = 1; i < lista.size(); ++i)
            if (NomeDaLinha(lista[i], "indIntermed_B25c")) {
                lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        flag = "0";
    }
    const std::string versao = janela_.versaoXml();
    if (!versao.empty() && versao[0] == '3') return;
    db::Query parte;
    Prepara(parte, kParteNFe);
    parametros(parte);
    parte.Open();
    Fechar f{parte};
    for (parte.First(); !parte.Eof(); parte.Next()) {
        recusarPagamentoNaoVigente(idNota, parte.FieldByName("TPAG_YA02").AsString(), d, ambiente);
        grupo(parte, "YA");
        if (flag == "1" && nota.saida) escreveYB();
    }
}

// The codes 16 to 19 are refused by the authority before the technical note is in force: the
// note goes back to typing so that its payment can be corrected, and its text is not stored.
void GeradorTX2NFe::recusarPagamentoNaoVigente(int idNota, const std::string& codigo, const VigenciaNotaTecnica& d,
                                                const std::string& ambiente) {
    if (codigo != "16" && codigo != "17" && codigo != "18" && codigo != "19") return;
    if (d.vigente) return;
    janela_.log("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " + d.data +
                    " para o ambiente de " + ambiente + ".",
                TCorLogEDoc::Vermelho);
    db::Query volta;
    Prepara(volta, kVoltaDigitacao);
    volta.ParamByName("id_nota").SetValue(core::Variant(static_cast<long long>(idNota)));
    try {
        volta.ExecSQL();
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Problemas ao setar a NFe em digitação\r") + e.what());
    }
    throw core::Abort();
}

}  // namespace edoc

namespace edoc {

namespace nfe_exportacao {

const char* const kDrawback = "SELECT I.NUMERO_DRAWBACK FROM ORVEX_NFE.ITEM_NOTA I WHERE I.ID_ITEM_NOTA = :id_item_nota";
// The export registrations the item is linked to.
const char* const kRegistros =
    "SELECT SUBSTR(R.NUMERO_RE, 1, 12) NRE, R.CHAVE_NFE CHAVE, TO_CHAR(R.QUANTIDADE_EXPORTADA, 'FM999999999990.0000') QTD"
    " FROM ORVEX_NFE.ITEM_NOTA_EXPORTACAO R WHERE R.ID_ITEM_NOTA = :id_item_nota ORDER BY R.ID_ITEM_NOTA_EXPORTACAO";
// The indirect-export containers of the order of an outgoing note of an export category.
const char* const kContainers =
    "SELECT LPAD(C.NUMERO_REGISTRO_EXPORTACAO, 12, '0') NRE, NE.CHAVE_ACESSO_NFE CHAVE, I.QUANTIDADE"
    " FROM ORVEX_NFE.ITEM_NOTA I, ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.CATEGORIA_PEDIDO CP,"
    " ORVEX_VEN.CONTAINER_EXPORT_INDIRETA C, ORVEX_MAT.NOTA_ENTRADA NE"
    " WHERE I.ID_ITEM_NOTA = :id_item_nota AND N.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL AND N.TIPO_DOCUMENTO = 1"
    " AND S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
    " AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO AND CP.SUB_OPERACAO = 'EXP'"
    " AND C.SEQUENCIAL_PEDIDO = NVL(S.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_PEDIDO)"
    " AND NE.SEQUENCIAL_NOTA_ENTRADA (+) = C.SEQUENCIAL_NOTA_ENTRADA"
    " ORDER BY C.SEQUENCIAL_CONTAINER";

struct LinhaExportacao {
    std::string registro, chave, quantidade;
};

void AbreItem(db::Query& q, const char* sql, double idItemNota) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("id_item_nota").SetValue(core::Variant(idItemNota));
    q.Open();
}

std::vector<LinhaExportacao> Linhas(double idItemNota) {
    std::vector<LinhaExportacao> r;
    {
        db::Query q;
        AbreItem(q, kRegistros, idItemNota);
        nfe_pagamento::Fechar f{q};
        for (; !q.Eof(); q.Next())
            r.push_back({q.FieldByName("NRE").AsString(), q.FieldByName("CHAVE").AsString(), q.FieldByName("QTD").AsString()});
    }
    db::Query q;
    AbreItem(q, kContainers, idItemNota);
    nfe_pagamento::Fechar f{q};
    std::vector<LinhaExportacao> containers;
    double quantidade = 0;
    for (; !q.Eof(); q.Next()) {
        containers.push_back({q.FieldByName("NRE").AsString(), q.FieldByName("CHAVE").AsString(), {}});
        quantidade = q.FieldByName("QUANTIDADE").AsFloat();
    }
    const auto partes = dividirQuantidadeExportada(quantidade, static_cast<int>(containers.size()));
    for (size_t i = 0; i < containers.size(); ++i) {
        containers[i].quantidade = partes[i];
        r.push_back(containers[i]);
    }
    return r;
}

void Campo(std::vector<std::string>& lista, const char* nome, const std::string& valor) {
    if (!valor.empty()) lista.push_back(std::string(nome) + "=" + valor);
}

}  // namespace nfe_exportacao

void gerarTX2ExportacaoIndireta(std::vector<std::string>& lista, double idItemNota, const std::string& versaoXml) {
    using namespace nfe_exportacao;
    std::string drawback;
    {
        db::Query q;
        AbreItem(q, kDrawback, idItemNota);
        nfe_pagamento::Fechar f{q};
        if (!q.IsEmpty()) drawback = q.Fields(0).AsString();
    }
    const std::vector<LinhaExportacao> linhas =
        !versaoXml.empty() && versaoXml[0] == '2' ? std::vector<LinhaExportacao>{} : Linhas(idItemNota);
    if (linhas.empty()) {
        if (drawback.empty()) return;
        lista.push_back("INCLUIRPARTE=detExport");
        lista.push_back("nDraw_I51=" + drawback);
        lista.push_back("SALVARPARTE=detExport");
        return;
    }
    for (const LinhaExportacao& l : linhas) {
        lista.push_back("INCLUIRPARTE=detExport");
        if (!drawback.empty()) lista.push_back("nDraw_I51=" + drawback);
        lista.push_back("INCLUIRPARTE=ExportInd");
        Campo(lista, "NRE_I53", l.registro);
        Campo(lista, "CHNFE_I54", l.chave);
        Campo(lista, "QEXPORT_I55", l.quantidade);
        lista.push_back("SALVARPARTE=ExportInd");
        lista.push_back("SALVARPARTE=detExport");
    }
}

}  // namespace edoc
