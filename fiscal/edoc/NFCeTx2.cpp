// A point-of-sale coupon's context and text: the manager account of the coupon's company and
// terminal, the batch numbers, and the TX2 document of the coupon as NFC-e (model 65) or as NF-e.
// The values are read over the point-of-sale connection and written in the layout's order; a
// value that is null writes no line.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/NFCeTx2.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/Funcoes.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace nfce_tx2 {

namespace text = core::text;
using Linha = std::map<std::string, core::Variant>;
using Binds = std::vector<std::pair<std::string, core::Variant>>;

// The first row of the statement, by upper-case column name; empty without a row.
Linha Le(const std::string& banco, const std::string& sql, const Binds& binds) {
    db::Query q;
    q.SetDatabaseName(banco);
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : binds) q.ParamByName(nome).SetValue(valor);
    q.Open();
    Linha l;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i) l[text::UpperCase(q.Fields(i).FieldName())] = q.Fields(i).Value();
    return l;
}

core::Variant V(const Linha& l, const char* campo) {
    auto it = l.find(campo);
    return it == l.end() ? core::Variant() : it->second;
}
std::string S(const Linha& l, const char* campo) {
    const core::Variant v = V(l, campo);
    return v.IsNull() ? std::string() : v.AsString();
}
double F(const Linha& l, const char* campo) {
    const core::Variant v = V(l, campo);
    return v.IsNull() ? 0.0 : v.AsFloat();
}

bool Em(const std::string& valor, std::initializer_list<const char*> conjunto) {
    return std::any_of(conjunto.begin(), conjunto.end(), [&](const char* c) { return valor == c; });
}

}  // namespace nfce_tx2

namespace edoc {

const char* const kBandeirasCartao[][2] = {
    {"VISA", "01"},        {"MASTERCARD", "02"}, {"AMERICAN*EXPRESS", "03"}, {"SOROCRED", "04"},
    {"DINERS*CLUB", "05"}, {"ALELO", "10"},      {"ELO", "06"},              {"HIPERCARD", "07"},
    {"AURA", "08"},        {"CABAL", "09"},      {"BANES CARD", "11"},       {"CALCARD", "12"},
    {"CREDZ", "13"},       {"DISCOVER", "14"},   {"GOODCARD", "15"},         {"GREENCARD", "16"},
    {"HIPER", "17"},       {"JCB", "18"},        {"MAIS", "19"},             {"MAXVAN", "20"},
    {"POLICARD", "21"},    {"REDECOMPRAS", "22"}, {"SODEXO", "23"},          {"VALECARD", "24"},
    {"VEROCHEQUE", "25"},  {"VR", "26"},         {"TICKET", "27"},
};

namespace nfce_bandeiras {
// '*' stands for any characters; the text is already in capitals.
bool Casa(const std::string& texto, const std::string& padrao) {
    size_t pos = 0;
    for (const std::string& parte : core::text::Split(padrao, '*')) {
        const size_t achado = texto.find(parte, pos);
        if (achado == std::string::npos) return false;
        pos = achado + parte.size();
    }
    return true;
}
}  // namespace nfce_bandeiras

// ALELO is tested before ELO: a pattern that lies inside a longer one comes after it, else every
// ALELO card would read as ELO.
std::string bandeiraCartao(const std::string& operadora, const std::string& administradora) {
    const std::string texto = core::text::UpperCase(operadora.empty() ? administradora : operadora);
    for (const auto& b : kBandeirasCartao)
        if (nfce_bandeiras::Casa(texto, b[0])) return b[1];
    return "99";
}

void escreverRegistro(std::vector<std::string>& lista, const RegistroTx2& registro) {
    for (const auto& [nome, valor] : registro)
        if (valor) lista.push_back(nome + "=" + core::text::Trim(JuntaLinhas(*valor)));
}

}  // namespace edoc

// ---- parameters and batch numbers

namespace nfce_tx2 {

const char* const kParametrosDBE =
    "SELECT ORVEX_PDV.SO_NUMERO(E.CGC) CNPJ, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA,"
    " P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,"
    " P.IMPRESSORAS_EDOC, P.IDENTIFICACAO_AMBIENTE_NFCE,"
    " (SELECT T.NFCE_IMPRESSORA FROM ORVEX_PDV.PDV T WHERE T.SEQUENCIAL_PDV = :SEQUENCIAL_PDV) NFCE_IMPRESSORA,"
    " (SELECT T.FORMA_IMPRESSAO FROM ORVEX_PDV.PDV T WHERE T.SEQUENCIAL_PDV = :SEQUENCIAL_PDV) FORMA_IMPRESSAO,"
    " (SELECT T.SERIE_NOTA FROM ORVEX_PDV.PDV T WHERE T.SEQUENCIAL_PDV = :SEQUENCIAL_PDV) SERIE_NOTA,"
    " (SELECT T.CONTINGENCIA_FORMA FROM ORVEX_PDV.PDV T WHERE T.SEQUENCIAL_PDV = :SEQUENCIAL_PDV) CONTINGENCIA_FORMA,"
    " (SELECT V.SERIE FROM ORVEX_PDV.PARAMETROS_VENDA V WHERE V.CODIGO_EMPRESA = P.CODIGO_EMPRESA) SERIE_NFE,"
    " NVL((SELECT DECODE(NVL(T.TIPO_EMISSAO_CONTINGENCIA, 0), 0, 9, T.TIPO_EMISSAO_CONTINGENCIA)"
    " FROM ORVEX_PDV.PDV T WHERE T.SEQUENCIAL_PDV = :SEQUENCIAL_PDV), 9) TIPO_EMISSAO_CONTINGENCIA,"
    " NVL((SELECT T.CONTINGENCIA_MOTIVO FROM ORVEX_PDV.PDV T WHERE T.SEQUENCIAL_PDV = :SEQUENCIAL_PDV),"
    " 'Contingência OFFLINE configurada automaticamente pelo sistema') CONTINGENCIA_MOTIVO"
    " FROM ORVEX_PDV.PARAMETROS P, ORVEX_PDV.EMPRESA E"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(P.SEQUENCIAL_PDV, 0) IN (0, :SEQUENCIAL_PDV)"
    " AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " ORDER BY NVL(P.SEQUENCIAL_PDV, 0) DESC";

}  // namespace nfce_tx2

namespace edoc {

LinhaCupom parametrosNFCe(const std::string& banco, double codigo_empresa, double sequencial_pdv) {
    return nfce_tx2::Le(banco, nfce_tx2::kParametrosDBE,
                        {{"CODIGO_EMPRESA", core::Variant(codigo_empresa)},
                         {"SEQUENCIAL_PDV", core::Variant(sequencial_pdv)}});
}

// The technical notes are kept by the environment's letter: homologation when the point of sale
// issues in environment 2.
std::string letraAmbienteCupom(const LinhaCupom& parametros) {
    return nfce_tx2::S(parametros, "IDENTIFICACAO_AMBIENTE_NFCE") == "2" ? "H" : "P";
}

}  // namespace edoc

void TF_eDoc::setarParametrosEDocNFCe(double codigo_empresa, TTipoConexao conexao, TOrigemEnvio_Log origem,
                                      double sequencial_pdv) {
    FtipoConexao = conexao;
    vEmpresaNFCe = codigo_empresa;
    vPdvNFCe = sequencial_pdv;
    edoc::LinhaCupom p;
    if (conexao == tcDBE) {
        p = edoc::parametrosNFCe(ConexaoPDV().DatabaseName(), codigo_empresa, sequencial_pdv);
    } else {
        // the manager's own company parameters, on the main connection
        abrirParametros(codigo_empresa);
        if (!Q_Parametros->IsEmpty())
            for (int i = 0; i < Q_Parametros->FieldCount(); ++i)
                p[core::text::UpperCase(Q_Parametros->Fields(i).FieldName())] = Q_Parametros->Fields(i).Value();
    }
    if (p.empty()) return;
    using nfce_tx2::S;
    struct Exigido {
        const char* campo;
        const char* mensagem;
    };
    static const Exigido exigidos[] = {
        {"EDOC_HOST", "Atenção! Host não configurado!"},       {"EDOC_PORTA", "Atenção! Porta não configurada!"},
        {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},     {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
        {"EDOC_SENHA", "Atenção! Senha não configurada!"},     {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    for (const Exigido& e : exigidos)
        if (core::text::Trim(S(p, e.campo)).empty()) throw core::Exception(e.mensagem);
    Manager().definir("http://" + S(p, "EDOC_HOST") + ":" + S(p, "EDOC_PORTA"),
                      "ManagerAPIWeb=cnpj=" + S(p, "CNPJ") + "&grupo=" + S(p, "EDOC_GRUPO") + "&usuario=" +
                          S(p, "EDOC_USUARIO") + "&senha=" + S(p, "EDOC_SENHA") + ";",
                      S(p, "EDOC_DELIMITADOR"));
    fOrigemEnvioNota = origem;
}

double TF_eDoc::GerarNFCeNumeroLote(TTipoEnvioNFCe tipo) {
    db::Query q;
    q.SetDatabaseName(ConexaoPDV().DatabaseName());
    q.SQL().SetText(tipo == teNFCE ? "SELECT ORVEX_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL"
                                   : "SELECT ORVEX_PDV.SQ_NUMERO_LOTE_NFE FROM DUAL");
    q.Open();
    return q.Fields(0).AsFloat();
}

// ---- the coupon's reference data

double TF_eDoc::empresaCupom(double id_cupom) {
    const auto l = nfce_tx2::Le(ConexaoPDV().DatabaseName(),
                                "SELECT CODIGO_EMPRESA FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM",
                                {{"ID_CUPOM", core::Variant(id_cupom)}});
    return nfce_tx2::F(l, "CODIGO_EMPRESA");
}

std::string TF_eDoc::modeloDocumentoCupom(double id_cupom) {
    const auto l = nfce_tx2::Le(ConexaoPDV().DatabaseName(),
                                "SELECT CODIGO_MODELO_DOCUMENTO FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM",
                                {{"ID_CUPOM", core::Variant(id_cupom)}});
    const std::string modelo = nfce_tx2::S(l, "CODIGO_MODELO_DOCUMENTO");
    return modelo.empty() ? "65" : modelo;
}

double TF_eDoc::categoriaPedidoCupom(double id_cupom) {
    const auto l = nfce_tx2::Le(ConexaoPDV().DatabaseName(),
                                "SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM",
                                {{"ID_CUPOM", core::Variant(id_cupom)}});
    return nfce_tx2::F(l, "SEQUENCIAL_CATEGORIA_PEDIDO");
}

std::string TF_eDoc::cnpjIntermediadorCategoriaPDV(double categoria) {
    const auto l = nfce_tx2::Le(
        ConexaoPDV().DatabaseName(),
        "SELECT CNPJ_INTERMEDIADOR FROM ORVEX_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA",
        {{"CATEGORIA", core::Variant(categoria)}});
    return nfce_tx2::S(l, "CNPJ_INTERMEDIADOR");
}

// ---- the text

void TF_eDoc::gerarTX2RegistroNFCe(std::vector<std::string>& lista, db::DataSet& q) {
    if (q.FieldCount() < 2) return;
    for (int i = 0; i + 1 < q.FieldCount(); ++i) {
        db::Field& campo = q.Fields(i);
        if (campo.IsNull()) continue;
        lista.push_back(campo.FieldName() + "=" + core::text::Trim(JuntaLinhas(campo.AsString())));
    }
}

void TF_eDoc::gerarTX2NFCe(TNFCe& nfce, ui::RichEdit* log) {
    const std::string banco = ConexaoPDV().DatabaseName();
    std::string ambiente = lblAmbiente->Caption();
    if (ambiente.empty()) {
        ambiente = ValidarStatusNFCe(Manager().Get("/ManagerAPIWeb/nfce/status")).Ambiente;
        if (ambiente.empty()) ambiente = "P";
    }
    edoc::ContextoCupom ctx;
    ctx.banco = banco;
    ctx.id_cupom = nfce.id_NFCe;
    ctx.nfe = nfce.TipoEnvio == TeNFE;
    ctx.ambiente = ambiente.substr(0, 1);
    ctx.empresa = empresaCupom(nfce.id_NFCe);
    ctx.modelo = modeloDocumentoCupom(nfce.id_NFCe);
    ctx.parametros = edoc::parametrosNFCe(banco, ctx.empresa, vPdvNFCe);
    ctx.notaVigente = [this, &ctx](const std::string& versao) {
        const std::string data = buscarDataVigenciaNotaTecnicaPDV(
            "2020.006", ctx.modelo, edoc::letraAmbienteCupom(ctx.parametros), versao, ctx.empresa);
        return edoc::notaVigente(data);
    };
    std::vector<std::string> lista{"INCLUIR"};
    const edoc::RegistroTx2 cabecalho = edoc::cabecalhoCupom(ctx);
    edoc::escreverRegistro(lista, cabecalho);
    edoc::escreverRegistro(lista, edoc::totaisCupom(ctx));
    gerarTX2ItensNFCe(lista, log, nfce.id_NFCe);
    const std::string versaoNFe = nfce_tx2::S(ctx.parametros, "VERSAO_XML");
    if (!ctx.nfe || versaoNFe == "4.00") gerarTX2PagamentoNFCe(lista, nfce.id_NFCe);
    const std::string impressora = nfce_tx2::S(ctx.parametros, "NFCE_IMPRESSORA");
    if (nfce_tx2::S(ctx.parametros, "FORMA_IMPRESSAO") == "E" && !ctx.nfe && !impressora.empty())
        lista.push_back("Impressora=" + impressora);
    gerarTX2EmailNFCe(lista, log, nfce.TipoEnvio, nfce.id_NFCe);
    lista.push_back("SALVAR");
    if (versaoNFe == "3.10") {
        db::Query extra;
        extra.SetDatabaseName(banco);
        extra.SQL().SetText(
            "SELECT ORVEX_PDV.FORMAT_VALOR_NFCE(NVL(VALOR_TROCO, 0), 2) \"ValorTroco\", ID_CUPOM"
            " FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM");
        extra.ParamByName("ID_CUPOM").SetAsFloat(nfce.id_NFCe);
        extra.Open();
        if (!extra.IsEmpty()) gerarTX2RegistroNFCe(lista, extra);
    }
    nfce.NFCe = std::move(lista);
}

void TF_eDoc::gerarTX2ItensNFCe(std::vector<std::string>& lista, ui::RichEdit*, double id_cupom) {
    edoc::ContextoCupom ctx;
    ctx.banco = ConexaoPDV().DatabaseName();
    ctx.id_cupom = id_cupom;
    ctx.empresa = empresaCupom(id_cupom);
    ctx.modelo = modeloDocumentoCupom(id_cupom);
    ctx.ambiente = "P";
    ctx.parametros = edoc::parametrosNFCe(ctx.banco, ctx.empresa, vPdvNFCe);
    for (const edoc::RegistroTx2& item : edoc::itensCupom(ctx)) {
        lista.push_back("INCLUIRITEM");
        edoc::escreverRegistro(lista, item);
        lista.push_back("SALVARITEM");
    }
}

void TF_eDoc::gerarTX2EmailNFCe(std::vector<std::string>& lista, ui::RichEdit*, TTipoEnvioNFCe tipo, double id_cupom) {
    const auto l = nfce_tx2::Le(ConexaoPDV().DatabaseName(), "SELECT EMAIL FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM",
                                {{"ID_CUPOM", core::Variant(id_cupom)}});
    const std::string email = nfce_tx2::S(l, "EMAIL");
    if (core::text::Trim(email).empty()) return;
    lista.push_back("EmailDestinatario=" + email);
    const char* tipoNota = tipo == TeNFE ? "NF-e" : "NFC-e";
    lista.push_back(std::string("Assunto= Você recebeu uma ") + tipoNota + "!");
    lista.push_back(std::string("Texto=Segue em anexo o XML e o PDF da ") + tipoNota);
    lista.push_back("AnexaPDF=1");
}

void TF_eDoc::gravarTX2Cupom(const TNFCe& nfce) {
    try {
        std::string texto;
        for (const auto& l : nfce.NFCe) texto += l + "\r\n";
        db::Query q;
        q.SetDatabaseName(ConexaoPDV().DatabaseName());
        q.SQL().SetText("UPDATE ORVEX_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM");
        q.ParamByName("TXT2").SetValue(core::Variant(texto));
        q.ParamByName("ID_CUPOM").SetAsFloat(nfce.id_NFCe);
        q.ExecSQL();
    } catch (const std::exception& e) {
        // The send goes on without the stored copy, but the clerk sees that it is missing.
        exibirLog("Não foi possível gravar o TXT2 do cupom: " + std::string(e.what()), TCorLogEDoc::Vermelho);
    }
}

// ---- payments and the intermediary

namespace nfce_tx2 {

// The value of the name=value line (name ignoring case); nullopt without one.
std::optional<std::string> ValorDaLinha(const std::vector<std::string>& lista, const std::string& nome, size_t& posicao) {
    const std::string procurado = text::UpperCase(nome) + "=";
    for (size_t i = 0; i < lista.size(); ++i)
        if (text::UpperCase(lista[i].substr(0, procurado.size())) == procurado) {
            posicao = i;
            return lista[i].substr(procurado.size());
        }
    return std::nullopt;
}

}  // namespace nfce_tx2

void TF_eDoc::gerarTX2PagamentoNFCe(std::vector<std::string>& lista, double id_cupom) {
    edoc::ContextoCupom ctx;
    ctx.banco = ConexaoPDV().DatabaseName();
    ctx.id_cupom = id_cupom;
    ctx.empresa = empresaCupom(id_cupom);
    ctx.modelo = modeloDocumentoCupom(id_cupom);
    ctx.parametros = edoc::parametrosNFCe(ctx.banco, ctx.empresa, vPdvNFCe);
    const std::string ambiente = edoc::letraAmbienteCupom(ctx.parametros);
    ctx.notaVigente = [this, &ctx, ambiente](const std::string& versao) {
        return edoc::notaVigente(buscarDataVigenciaNotaTecnicaPDV("2020.006", ctx.modelo, ambiente, versao, ctx.empresa));
    };
    size_t posicao = 0;
    const auto linha = nfce_tx2::ValorDaLinha(lista, "INDINTERMED_B25C", posicao);
    std::string indicador = linha && core::text::Trim(*linha) == "1" ? "1" : "0";
    const std::string dataVigencia = buscarDataVigenciaNotaTecnicaPDV("2020.006", ctx.modelo, ambiente, "1", ctx.empresa);
    if (!edoc::notaVigente(dataVigencia)) {
        if (linha && posicao > 0) lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(posicao));
        indicador = "0";
    }
    const double categoria = categoriaPedidoCupom(id_cupom);
    const std::string cnpjIntermediador = cnpjIntermediadorCategoriaPDV(categoria);
    const std::vector<edoc::RegistroTx2> partes = edoc::pagamentosCupom(ctx, indicador, cnpjIntermediador);
    if (!partes.empty() && !partes.front().empty() && partes.front().front().second) {
        const std::string codigo = *partes.front().front().second;
        core::DateTime vigencia;
        const bool temData = core::text::TryStrToDate(dataVigencia, vigencia);
        if (nfce_tx2::Em(codigo, {"16", "17", "18", "19"}) &&
            (!temData || core::Clock::Today().Value() < vigencia.DateOf().Value())) {
            exibirLog("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
                          core::text::FormatDateTime("dd/mm/yyyy", vigencia) + " para o ambiente de " +
                          (ambiente == "H" ? std::string("Homologação") : std::string("Produção")) + ".",
                      TCorLogEDoc::Vermelho);
            throw core::Abort();
        }
    }
    std::string perfil;
    identificacaoPerfilCategoriaPDV(categoria, perfil);
    db::Query yb;
    yb.SetDatabaseName("Data_Base");
    yb.SQL().SetText(
        "SELECT :CNPJ_INTERMED CNPJ_YB02, :ID_PERFIL IDCADINTTRAN_YB03, 1 FIM FROM DUAL WHERE :ENVIOU_B25C = '1'");
    yb.ParamByName("CNPJ_INTERMED").SetValue(core::Variant(cnpjIntermediador));
    yb.ParamByName("ID_PERFIL").SetValue(core::Variant(perfil));
    yb.ParamByName("ENVIOU_B25C").SetValue(core::Variant(indicador));
    for (const edoc::RegistroTx2& parte : partes) {
        lista.push_back("INCLUIRPARTE=YA");
        edoc::escreverRegistro(lista, parte);
        lista.push_back("SALVARPARTE=YA");
    }
    if (indicador != "1") return;
    yb.Open();
    if (yb.IsEmpty()) return;
    lista.push_back("INCLUIRPARTE=YB");
    gerarTX2RegistroNFCe(lista, yb);
    lista.push_back("SALVARPARTE=YB");
}
