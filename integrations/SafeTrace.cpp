#include "integrations/SafeTrace.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/DataModuleLibrary.h"
#include "integrations/LogIntegracao.h"
#include "integrations/SafeTraceConsultas.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/Soap.h"
#include "platform/os/SharedLibrary.h"
#include "platform/ui/Application.h"

using net::soap::ClassInfo;
using net::soap::TRemotable;
using net::soap::TypeRef;
using net::soap::Value;
using net::soap::ValueKind;

namespace safetrace {

namespace {

// The record classes: unregistered, members in element order; the arrays are optional (their
// stored flag set by assigning them).
const TypeRef kTexto{ValueKind::String};
const TypeRef kInt32{ValueKind::Int};
const TypeRef kInt64{ValueKind::Long};

const ClassInfo& ClasseLoteDesossa() {
    static const ClassInfo c{"loteDesossa", "", "WSIntegracaoSafeTrace", {{"inter", kTexto}}};
    return c;
}

const ClassInfo& ClasseCaixa() {
    static const ClassInfo c{"caixa", "", "WSIntegracaoSafeTrace",
                             {{"codigoArquivo", kInt32},
                              {"numeroPedido", kTexto},
                              {"codigoProduto", kInt64},
                              {"nomeProduto", kTexto},
                              {"pesoLiquidoProduto", kTexto},
                              {"idCaixa", kTexto},
                              {"dataDesossa", kTexto},
                              {"loteDesossa", TypeRef(ValueKind::Object, "loteDesossa")},
                              {"sifFrigorifico", kTexto},
                              {"numeroNota", kTexto},
                              {"palete", kTexto},
                              {"cnpjDestino", kInt64}}};
    return c;
}

// entrada's members, in order, with the entry query's column each comes from.
struct MembroEntrada {
    const char* membro;
    const char* coluna;
    ValueKind tipo;
};
const MembroEntrada kMembrosEntrada[] = {
    {"codigoArquivo", nullptr, ValueKind::Int},
    {"numeroPedido", "NUMERO_PEDIDO", ValueKind::String},
    {"dataAbate", "DATA_ABATE", ValueKind::DateTime},
    {"loteAbate", "LOTE_ABATE", ValueKind::String},
    {"sequencialAbateLote", "SEQUENCIA_ABATE", ValueKind::String},
    {"sexo", "SEXO", ValueKind::String},
    {"idBanda", "BANDA", ValueKind::String},
    {"qtdeDentes", "NUMERO_DENTES", ValueKind::Int},
    {"acabamento", "ACABAMENTO", ValueKind::String},
    {"pesoCarcacaQuente", "PESO_CARCACA", ValueKind::Decimal},
    {"dataDesossa", "DATA_DESOSSA", ValueKind::DateTime},
    {"loteDesossa", "LOTE_DESOSSA", ValueKind::String},
    {"nomeQuarto", "NOME_QUARTO", ValueKind::String},
    {"sifFrigorifico", "SIF_FRIGORIFICO", ValueKind::String},
    {"razaosocialFrigorifico", "RAZAO_FRIGORIFICO", ValueKind::String},
    {"ufFrigorifico", "UF_FRIGORIFICO", ValueKind::String},
    {"municipioFrigorifico", "MUNICIPIO_FRIGORIFICO", ValueKind::String},
    {"cnpjFrigorifico", "CNPJ_FRIGORIFICO", ValueKind::Long},
    {"nomePropriedade", "NOME_PROPRIEDADE", ValueKind::String},
    {"razaoSocialPropriedade", "RAZAO_PROPRIEDADE", ValueKind::String},
    {"cnpjPropriedade", "CNPJ_PROPRIEDADE", ValueKind::Long},
    {"ufPropriedade", "UF_PROPRIEDADE", ValueKind::String},
    {"municipioPropriedade", "MUNICIPIO_PROPRIEDADE", ValueKind::String},
    {"latitudePropriedade", "LATITUDE", ValueKind::String},
    {"longitudePropriedade", "LONGITUDE", ValueKind::String},
    {"nirfPropriedade", "NIRF", ValueKind::String},
    {"CAR", "NUMERO_CAR", ValueKind::String},
    {"codPropriedade", "ID_PROPRIEDADE_RURAL", ValueKind::String},
    {"nfPropriedade", "NF_PROPRIEDADE", ValueKind::String},
    {"GTA", "GTA", ValueKind::String},
    {"sifDesossa", "SIF_DESOSSA", ValueKind::String},
};

const ClassInfo& ClasseEntrada() {
    static const ClassInfo c = [] {
        ClassInfo info{"entrada", "", "WSIntegracaoSafeTrace", {}};
        for (const auto& m : kMembrosEntrada) {
            const ValueKind k = m.tipo == ValueKind::Int ? ValueKind::Int
                                : m.tipo == ValueKind::Long ? ValueKind::Long
                                                            : ValueKind::String;
            info.props.push_back({m.membro, TypeRef(k)});
        }
        return info;
    }();
    return c;
}

const ClassInfo& ClassePedido() {
    static const ClassInfo c{"pedido", "", "WSIntegracaoSafeTrace",
                             {{"tipoProteina", kTexto},
                              {"numeroPedido", kTexto},
                              {"emailRetorno", kTexto},
                              {"sifFrigorifico", kTexto},
                              {"siglaWebService", kTexto},
                              {"entradas", TypeRef(ValueKind::Array, "entradas"), net::soap::mfOptional},
                              {"caixas", TypeRef(ValueKind::Array, "caixas"), net::soap::mfOptional}}};
    return c;
}

const ClassInfo& ClasseRomaneio() {
    static const ClassInfo c{"romaneio", "", "WSIntegracaoSafeTrace",
                             {{"pedidos", TypeRef(ValueKind::Array, "pedidos"), net::soap::mfOptional}}};
    return c;
}

core::FormatSettings FormatoPeso() {
    core::FormatSettings fs = core::FormatSettings::PtBR();
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    return fs;
}

// "YYYY-MM-DD HH24:MI:SS" and " UTC"; a missing date leaves the suffix alone, as the server's
// concatenation does.
std::string DataUtc(const db::Field& f) {
    if (f.IsNull()) return " UTC";
    return core::text::FormatDateTime("yyyy-mm-dd hh:nn:ss", f.AsDateTime()) + " UTC";
}

std::string SoDigitos(const std::string& texto) {
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// A product code or tax id read as a whole number; an empty one fails as any text would.
int64_t Inteiro(const std::string& texto) { return core::text::StrToInt(texto); }

std::string Texto(db::Query& q, const char* coluna) { return q.FieldByName(coluna).AsString(); }

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

std::string Peso(const db::Field& f) { return f.IsNull() ? "" : PesoSafeTrace(f.AsFloat()); }

std::unique_ptr<TRemotable> Caixa(db::Query& q, bool abatedouro) {
    auto caixa = std::make_unique<TRemotable>(ClasseCaixa());
    caixa->Set("codigoArquivo", Value::Int(2));
    caixa->Set("numeroPedido", Value::Str(Texto(q, "NUMERO_PEDIDO").substr(0, 10)));
    caixa->Set("codigoProduto", Value::Long(Inteiro(Texto(q, "CODIGO_PRODUTO").substr(0, 13))));
    caixa->Set("nomeProduto", Value::Str(Texto(q, "NOME_PRODUTO").substr(0, 25)));
    caixa->Set("pesoLiquidoProduto", Value::Str(Peso(q.FieldByName("PESO"))));
    caixa->Set("idCaixa", Value::Str(Texto(q, "ID_CAIXA").substr(0, 15)));
    caixa->Set("dataDesossa", Value::Str(DataUtc(q.FieldByName("DATA_PRODUCAO"))));
    // The raw material: the box's own slaughter when this plant slaughters; else what the
    // production order or the received item behind it says.
    const db::Field* dataAbate = &q.FieldByName("DATA_ABATE");
    std::string sif = Texto(q, "CODIGO_SIF");
    if (!abatedouro) {
        const bool daOrdem = !q.FieldByName("ID_ORDEM_PRODUCAO").IsNull();
        const char* colunaData = daOrdem ? "DATA_ABATE_ORDEM" : "DATA_ABATE_RECEPCAO";
        if (dataAbate->IsNull()) dataAbate = &q.FieldByName(colunaData);
        sif = Texto(q, daOrdem ? "SIF_ORDEM" : "SIF_RECEPCAO");
    }
    auto lote = std::make_unique<TRemotable>(ClasseLoteDesossa());
    lote->Set("inter", Value::Str(dataAbate->IsNull()
                                      ? ""
                                      : core::text::FormatDateTime("yyyy-mm-dd", dataAbate->AsDateTime()) + " UTC"));
    caixa->Set("loteDesossa", Value::Obj(std::move(lote)));
    caixa->Set("sifFrigorifico", Value::Str(sif));
    caixa->Set("numeroNota", Value::Str(Texto(q, "NOTA_SAIDA")));
    caixa->Set("palete", Value::Str(Texto(q, "ID_PALLET_EXPEDICAO")));
    caixa->Set("cnpjDestino", Value::Long(Inteiro(SoDigitos(Texto(q, "CGC")))));
    return caixa;
}

std::unique_ptr<TRemotable> Entrada(db::Query& q) {
    auto entrada = std::make_unique<TRemotable>(ClasseEntrada());
    for (const auto& m : kMembrosEntrada) {
        if (!m.coluna) {
            entrada->Set(m.membro, Value::Int(1));
            continue;
        }
        const db::Field& f = q.FieldByName(m.coluna);
        switch (m.tipo) {
        case ValueKind::DateTime: entrada->Set(m.membro, Value::Str(DataUtc(f))); break;
        case ValueKind::Decimal: entrada->Set(m.membro, Value::Str(Peso(f))); break;
        case ValueKind::Int: entrada->Set(m.membro, Value::Int(static_cast<int32_t>(f.AsInteger()))); break;
        case ValueKind::Long: entrada->Set(m.membro, Value::Long(Inteiro(SoDigitos(f.AsString())))); break;
        default: entrada->Set(m.membro, Value::Str(f.AsString())); break;
        }
    }
    return entrada;
}

bool InstalacaoAbatedouro() {
    auto q = Consulta("SELECT COUNT(*) FROM ORVEX_PEC.REGISTRO_ABATE WHERE ROWNUM = 1");
    q->Open();
    return q->Fields(0).AsInteger() > 0;
}

void PreencheRomaneioSafeTrace(TRemotable& romaneio, double pedido, double sequencialRomaneio, bool abatedouro) {
    auto cabecalho = Consulta(consultas::kPedido);
    cabecalho->ParamByName("pedido").SetAsFloat(pedido);
    cabecalho->ParamByName("romaneio").SetAsFloat(sequencialRomaneio);
    cabecalho->Open();
    std::vector<Value> pedidos;
    for (; !cabecalho->Eof(); cabecalho->Next()) {
        auto p = std::make_unique<TRemotable>(ClassePedido());
        p->Set("numeroPedido", Value::Str(Texto(*cabecalho, "SEQUENCIAL_PEDIDO")));
        p->Set("sifFrigorifico", Value::Str(Texto(*cabecalho, "SIF")));
        p->Set("emailRetorno", Value::Str(Texto(*cabecalho, "DESTINATARIO_SAFE_TRACE")));
        p->Set("siglaWebService", Value::Str("SAFETRACE"));

        auto caixas = Consulta(consultas::kCaixas);
        caixas->ParamByName("pedido").SetAsFloat(pedido);
        caixas->Open();
        std::vector<Value> listaCaixas;
        std::vector<std::string> tabelas;
        std::set<std::string> vistas;
        for (; !caixas->Eof(); caixas->Next()) {
            listaCaixas.push_back(Value::Obj(Caixa(*caixas, abatedouro)));
            const std::string tabela = Texto(*caixas, "ID_TABELA_PCP");
            if (!tabela.empty() && vistas.insert(tabela).second) tabelas.push_back(tabela);
        }
        if (!tabelas.empty()) {
            auto entradas = Consulta(consultas::Entradas(tabelas, consultas::LinkDaOrigem(tabelas)));
            entradas->Open();
            std::vector<Value> lista;
            std::string tipoProteina;
            for (; !entradas->Eof(); entradas->Next()) {
                lista.push_back(Value::Obj(Entrada(*entradas)));
                tipoProteina = Texto(*entradas, "TIPO_PROTEINA");
            }
            p->Set("entradas", Value::Arr("entradas", std::move(lista)));
            p->Set("tipoProteina", Value::Str(tipoProteina));
        }
        p->Set("caixas", Value::Arr("caixas", std::move(listaCaixas)));
        pedidos.push_back(Value::Obj(std::move(p)));
    }
    romaneio.Set("pedidos", Value::Arr("pedidos", std::move(pedidos)));
}

// ---- the record text

std::string Escapa(const std::string& texto) {
    std::string s;
    s.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        default: s += c;
        }
    }
    return s;
}

void Elemento(std::string& xml, const std::string& nome, const std::string& conteudo) {
    if (conteudo.empty()) {
        xml += "<" + nome + "/>";
        return;
    }
    xml += "<" + nome + ">" + conteudo + "</" + nome + ">";
}

void Membros(const TRemotable& objeto, std::string& xml);
void SerializaObjetoSafeTrace(const TRemotable& objeto, std::string& xml);

// A member as its element: objects by their members, arrays by one element per item.
void SerializaValor(const std::string& nome, const Value& v, std::string& xml) {
    switch (v.kind) {
    case ValueKind::Int:
    case ValueKind::Long: Elemento(xml, nome, std::to_string(v.integer)); break;
    case ValueKind::Object: {
        std::string dentro;
        if (v.object) Membros(*v.object, dentro);
        Elemento(xml, nome, dentro);
        break;
    }
    case ValueKind::Array: {
        std::string dentro;
        for (const auto& item : v.items)
            if (item.object) SerializaObjetoSafeTrace(*item.object, dentro);
        Elemento(xml, nome, dentro);
        break;
    }
    default: Elemento(xml, nome, Escapa(v.text));
    }
}

void Membros(const TRemotable& objeto, std::string& xml) {
    for (const auto& prop : objeto.Info().props) SerializaValor(prop.name, objeto.Get(prop.name), xml);
}

void SerializaObjetoSafeTrace(const TRemotable& objeto, std::string& xml) {
    std::string dentro;
    Membros(objeto, dentro);
    Elemento(xml, objeto.ClassName(), dentro);
}

void RemovePrimeiro(std::string& texto, const std::string& trecho) {
    const size_t i = texto.find(trecho);
    if (i != std::string::npos) texto.erase(i, trecho.size());
}

}  // namespace

std::string PesoSafeTrace(double peso) {
    static const core::FormatSettings fs = FormatoPeso();
    // four integer places up to 9,999.999; wider weights keep the same groups and decimals
    return core::text::FormatFloat("#,##0.000", peso, fs);
}

std::unique_ptr<TRemotable> CriaRomaneioSafeTrace(double SequencialPedido, double SequencialRomaneio) {
    try {
        const bool abatedouro = InstalacaoAbatedouro();
        auto romaneio = std::make_unique<TRemotable>(ClasseRomaneio());
        PreencheRomaneioSafeTrace(*romaneio, SequencialPedido, SequencialRomaneio, abatedouro);
        return romaneio;
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Erro na geração dos dados de Integração Safe Trace: ") + e.what());
    }
}

void GeraXMLSafeTrace(const TRemotable& Objeto, std::string& XML) {
    std::string corpo;
    SerializaObjetoSafeTrace(Objeto, corpo);
    std::string texto = "<?xml version=\"1.0\"?>\r\n<Envelope><Body>" + corpo + "</Body></Envelope>\r\n";
    RemovePrimeiro(texto, "<Envelope><Body><romaneio>");
    RemovePrimeiro(texto, "</romaneio></Body></Envelope>");
    RemovePrimeiro(texto, "<Envelope><Body>");
    RemovePrimeiro(texto, "</Body></Envelope>");
    XML = texto;
}

std::string CaminhoBibliotecaSafeTrace() { return os::ProgramFolder() + os::LibraryFileName("DLLSafeTrace"); }

}  // namespace safetrace

namespace safetrace {

namespace {

struct ParametrosSafeTrace {
    bool integra = false;
    std::string url, usuario, senha, destinatario;
    double idAutoTexto = 0;
    bool temAutoTexto = false;
};

ParametrosSafeTrace LeParametros(double empresa) {
    auto q = Consulta(
        "SELECT NVL(INTEGRA_SAFE_TRACE, 0) INTEGRA_SAFE_TRACE, URL_SAFE_TRACE, HOST_SAFE_TRACE, USUARIO_SAFE_TRACE,"
        "       SENHA_SAFE_TRACE, DESTINATARIO_SAFE_TRACE, ID_AUTO_TEXTO_SAFE_TRACE"
        "  FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa");
    q->ParamByName("empresa").SetAsFloat(empresa);
    q->Open();
    ParametrosSafeTrace p;
    if (q->IsEmpty()) return p;
    p.integra = q->FieldByName("INTEGRA_SAFE_TRACE").AsInteger() == 1;
    p.url = Texto(*q, "URL_SAFE_TRACE");
    p.usuario = Texto(*q, "USUARIO_SAFE_TRACE");
    p.senha = Texto(*q, "SENHA_SAFE_TRACE");
    p.destinatario = Texto(*q, "DESTINATARIO_SAFE_TRACE");
    p.temAutoTexto = !q->FieldByName("ID_AUTO_TEXTO_SAFE_TRACE").IsNull();
    p.idAutoTexto = q->FieldByName("ID_AUTO_TEXTO_SAFE_TRACE").AsFloat();
    return p;
}

void Executa(const std::string& sql, const std::vector<std::pair<const char*, core::Variant>>& parametros) {
    auto q = Consulta(sql);
    for (const auto& [nome, valor] : parametros) {
        if (valor.IsNull()) q->ParamByName(nome).Clear();
        else if (std::string(nome) == "xml") q->ParamByName(nome).SetAsMemo(valor.AsString());
        else if (valor.Type() == core::VarType::String) q->ParamByName(nome).SetAsString(valor.AsString());
        else q->ParamByName(nome).SetAsFloat(valor.AsFloat());
    }
    q->ExecSQL();
}

// A stored record: its table, id column and sequence, and the column it is found by.
struct TabelaRegistro {
    const char* tabela;
    const char* id;
    const char* sequencia;
    const char* chave;
};
const TabelaRegistro kRegistroRomaneio{"ORVEX_VEN.SAFETRACE", "ID_SAFETRACE", "ORVEX_VEN.SQ_SAFETRACE",
                                       "SEQUENCIAL_ROMANEIO"};
const TabelaRegistro kRegistroPedido{"ORVEX_VEN.SAFETRACE_PEDIDO", "ID_SAFETRACE_PEDIDO", "ORVEX_VEN.SQ_SAFETRACE_PEDIDO",
                                     "SEQUENCIAL_PEDIDO"};

// Updates the row of the key, or inserts it when there is none.
void GravaRegistro(const TabelaRegistro& t, const core::Variant& valorChave, const std::string& xml) {
    const std::string tabela = t.tabela, chave = t.chave;
    auto existe = Consulta("SELECT COUNT(*) FROM " + tabela + " WHERE " + chave + " = :chave");
    if (valorChave.Type() == core::VarType::String) existe->ParamByName("chave").SetAsString(valorChave.AsString());
    else existe->ParamByName("chave").SetAsFloat(valorChave.AsFloat());
    existe->Open();
    if (existe->Fields(0).AsInteger() > 0)
        Executa("UPDATE " + tabela + " SET XML_REMESSA = :xml, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER WHERE " +
                    chave + " = :chave",
                {{"xml", core::Variant(xml)}, {"chave", valorChave}});
    else
        Executa("INSERT INTO " + tabela + " (" + t.id + ", " + chave +
                    ", XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL) VALUES (" + t.sequencia +
                    ".NEXTVAL, :chave, :xml, SYSDATE, USER, 'E', 0)",
                {{"chave", valorChave}, {"xml", core::Variant(xml)}});
}

void GravaXMLSafeTrace(const TRemotable& romaneio, double sequencialRomaneio) {
    std::string xml;
    try {
        GeraXMLSafeTrace(romaneio, xml);
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") +
                              e.what());
    }
    try {
        GravaRegistro(kRegistroRomaneio, core::Variant(sequencialRomaneio), xml);
        const Value& pedidos = romaneio.Get("pedidos");
        for (const auto& item : pedidos.items) {
            if (!item.object) continue;
            std::string xmlPedido;
            GeraXMLSafeTrace(*item.object, xmlPedido);
            // the order number goes as text
            GravaRegistro(kRegistroPedido, core::Variant(item.object->Get("numeroPedido").text), xmlPedido);
        }
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Erro na gravação do XML de Integração Safe Trace ") + e.what());
    }
}

using EnvioXML = const char*(const char*, const char*, const char*, const char*);

std::string ChamaEnvioXMLSafeTrace(const std::string& url, const std::string& xml, const std::string& usuario,
                                   const std::string& senha) {
    const std::string caminho = CaminhoBibliotecaSafeTrace();
    std::error_code ec;
    if (!std::filesystem::exists(caminho, ec))
        throw core::Exception("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
    os::SharedLibrary biblioteca(caminho);  // unloaded on every way out
    try {
        auto* envio = biblioteca.Function<EnvioXML>("envioXML");
        if (!envio) throw core::Exception("envioXML not found in " + caminho);
        const char* resposta = envio(url.c_str(), xml.c_str(), usuario.c_str(), senha.c_str());
        return resposta ? std::string(resposta) : std::string();
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Falha na comunicação com o WebService Safe Trace ") + e.what());
    }
}

// A second session for the delivery, opened and closed per order.
struct SessaoSafeTrace {
    db::Database banco;
    SessaoSafeTrace() {
        banco.SetName("SafeTrace");
        integracao::AbreSessaoPropria(banco);
        banco.Params().Add("BLOB SIZE=32768");
        banco.Params().Add("BLOBS TO CACHE=32768");
        integracao::HabilitaPapel(banco.GetConnection(), true);
        double empresa = 1;
        if (DataModule_Library &&
            !core::text::TryStrToFloat(DataModule_Library->Database1.Params().Values("DEFAULT COMPANY"), empresa))
            empresa = 1;
        db::BindList b{{"EMPRESA", empresa}};
        banco.GetConnection().Execute("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:EMPRESA); END;", b);
    }
    ~SessaoSafeTrace() {
        try {
            banco.Close();
        } catch (...) {
        }
    }
};

std::string EnviaXMLPedidoSafeTrace(const std::string& url, const std::string& usuario, const std::string& senha,
                                    double sequencialPedido, double sequencialRomaneio) {
    SessaoSafeTrace sessao;
    db::BindList b{{"PEDIDO", sequencialPedido}, {"ROMANEIO", sequencialRomaneio}};
    auto rs = sessao.banco.GetConnection().Execute(consultas::kRegistroGuardado, b);
    std::string respostas;
    for (size_t i = 0; i < rs.rows.size(); ++i) {
        // the stored text's lines go joined by CR LF, as the record's own
        const std::string xml = core::text::StringReplaceAll(
            core::text::StringReplaceAll(rs.rows[i][0].AsString(), "\r\n", "\n"), "\n", "\r\n");
        const std::string resposta = core::text::FromAnsi(ChamaEnvioXMLSafeTrace(
            core::text::ToAnsi(url), core::text::ToAnsi(xml), core::text::ToAnsi(usuario), core::text::ToAnsi(senha)));
        respostas += (i ? ", " : "") + resposta;
    }
    return respostas;
}

void AtualizaSituacaoSafeTrace(const std::string& situacao, double sequencialRomaneio, bool enviado) {
    Executa(std::string("UPDATE ORVEX_VEN.SAFETRACE SET SITUACAO = :situacao") +
                (enviado ? ", DATA_ENVIO = SYSDATE, USUARIO_ENVIO = USER" : "") +
                " WHERE SEQUENCIAL_ROMANEIO = :romaneio",
            {{"situacao", core::Variant(situacao)}, {"romaneio", core::Variant(sequencialRomaneio)}});
}

std::string MaiusculasAscii(std::string texto) {
    for (char& c : texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

// Every occurrence of the tag, in any letter case.
std::string TrocaMarcador(const std::string& texto, const std::string& marcador, const std::string& valor) {
    const std::string maiusculo = MaiusculasAscii(texto);
    const std::string procurado = MaiusculasAscii(marcador);
    std::string s;
    size_t de = 0;
    for (size_t i; (i = maiusculo.find(procurado, de)) != std::string::npos; de = i + marcador.size())
        s += texto.substr(de, i - de) + valor;
    return s + texto.substr(de);
}

void NotificaFalhaSafeTrace(const std::string& destinatario, const std::string& resposta, double codigoEmpresa,
                            const ParametrosSafeTrace& p, double sequencialRomaneio) {
    try {
        auto modelo = Consulta(
            "SELECT P.REMETENTE_DEFAULT, P.ID_PROCESSO_NOTIFICACAO, A.ASSUNTO, A.MENSAGEM"
            "  FROM ORVEX.AUTO_TEXTO A, ORVEX.PROCESSO_NOTIFICACAO P"
            " WHERE A.ID_AUTO_TEXTO = :id AND P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO");
        modelo->ParamByName("id").SetAsFloat(p.temAutoTexto ? p.idAutoTexto : -1);
        modelo->Open();
        auto chave = Consulta("SELECT ID_SAFETRACE FROM ORVEX_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :romaneio");
        chave->ParamByName("romaneio").SetAsFloat(sequencialRomaneio);
        chave->Open();

        const bool temModelo = !modelo->IsEmpty();
        const std::string romaneio = core::text::FloatToStr(sequencialRomaneio);
        std::string mensagem = temModelo ? Texto(*modelo, "MENSAGEM") : "";
        if (mensagem.empty())
            mensagem = "Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.";
        mensagem = TrocaMarcador(mensagem + resposta, "<SEQUENCIAL_ROMANEIO>", romaneio);
        std::string assunto = temModelo ? Texto(*modelo, "ASSUNTO") : "";
        if (assunto.empty()) assunto = "Falha envio/estrutura Integração Safe Trace";

        // without a text model or a romaneio row the notice goes without process or key
        auto q = Consulta(
            "BEGIN\n"
            "  INSERT INTO ORVEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"
            "    REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)\n"
            "  VALUES (ORVEX.SQ_NOTIFICACAO.NEXTVAL, :processo, TRUNC(SYSDATE), TRIM(USER), 'E', :remetente,"
            "    :destinatario, :assunto, :mensagem, 0, 'ORVEX_VEN.SAFETRACE', :chave, :empresa);\n"
            "  COMMIT;\n"
            "END;");
        if (temModelo && !modelo->FieldByName("ID_PROCESSO_NOTIFICACAO").IsNull())
            q->ParamByName("processo").SetAsFloat(modelo->FieldByName("ID_PROCESSO_NOTIFICACAO").AsFloat());
        else
            q->ParamByName("processo").Clear();
        if (temModelo) q->ParamByName("remetente").SetAsString(Texto(*modelo, "REMETENTE_DEFAULT"));
        else q->ParamByName("remetente").Clear();
        q->ParamByName("destinatario").SetAsString(destinatario);
        q->ParamByName("assunto").SetAsString(assunto);
        q->ParamByName("mensagem").SetAsString(mensagem);
        if (chave->IsEmpty()) q->ParamByName("chave").Clear();
        else q->ParamByName("chave").SetAsString(Texto(*chave, "ID_SAFETRACE"));
        q->ParamByName("empresa").SetAsFloat(codigoEmpresa);
        q->ExecSQL();
    } catch (const std::exception& e) {
        ui::MessageDlg(std::string("Erro ao gerar Notificação. Erro: ") + e.what(), ui::MsgDlgType::mtError, ui::mbOK);
    }
}

bool ContemFalha(const std::string& resposta) {
    return MaiusculasAscii(resposta).find("FALHA") != std::string::npos;
}

}  // namespace

}  // namespace safetrace

void EnviaRomaneioSafeTrace(std::string& XML, bool Grava, double CodigoEmpresa, double SequencialRomaneio) {
    using namespace safetrace;
    ParametrosSafeTrace p = safetrace::LeParametros(CodigoEmpresa);
    if (!p.integra) return;
    if (p.url.empty()) throw core::Exception("URL do webservice não está parametrizado!");
    if (p.usuario.empty()) throw core::Exception("O Usuário do webservice não está parametrizado!");
    if (p.senha.empty()) throw core::Exception("A Senha do webservice não está parametrizado!");
    if (p.destinatario.empty())
        throw core::Exception(
            "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!");
    p.usuario = core::text::Trim(p.usuario);
    p.senha = core::text::Trim(p.senha);

    auto lista = safetrace::Consulta(consultas::kPedidosParticipantes);
    lista->ParamByName("romaneio").SetAsFloat(SequencialRomaneio);
    lista->Open();
    std::vector<double> pedidos;
    for (; !lista->Eof(); lista->Next()) pedidos.push_back(lista->Fields(0).AsFloat());
    lista->Close();

    std::string resposta;
    try {
        for (double pedido : pedidos) {
            if (!XML.empty()) XML.clear();
            auto romaneio = CriaRomaneioSafeTrace(pedido, SequencialRomaneio);
            if (Grava) GravaXMLSafeTrace(*romaneio, SequencialRomaneio);
            resposta = EnviaXMLPedidoSafeTrace(p.url, p.usuario, p.senha, pedido, SequencialRomaneio);
            if (ContemFalha(resposta)) throw core::Exception(resposta + " Pedido: " + core::text::FloatToStr(pedido));
            AtualizaSituacaoSafeTrace("E", SequencialRomaneio, true);
        }
    } catch (const std::exception& e) {
        const std::string texto = e.what();
        AtualizaSituacaoSafeTrace("P", SequencialRomaneio, false);
        NotificaFalhaSafeTrace(p.destinatario, resposta, CodigoEmpresa, p, SequencialRomaneio);
        throw core::Exception("Falha no envio do XML. Erro: " + texto);
    }
}
