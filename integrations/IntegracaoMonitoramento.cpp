#include "integrations/IntegracaoMonitoramento.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "integrations/WSIntegracaoRavex.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/net/Soap.h"
#include "platform/net/Xml.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace {

using net::soap::TRemotable;
using net::soap::Value;
using net::soap::ValueKind;

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(sql);
    return q;
}

// ---- the company's parameters

struct Parametros {
    bool ativo = false;
    std::string url, usuario, senha, codigoCancelamento;
};

Parametros LeParametros(double codigoEmpresa) {
    auto q = Consulta(
        "SELECT UTILIZA_MONITORAMENTO_VIAGEM, WEB_SERVICE_HOST, WEB_SERVICE_URL, WEB_SERVICE_USUARIO, WEB_SERVICE_SENHA,"
        " CAMINHO_EXPORTACAO_XML, CODIGO_CANCELAMENTO, TIPO_MONITORAMENTO, LAYOUT_INTEGRACAO"
        " FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    q->Open();
    Parametros p;
    if (q->IsEmpty()) return p;
    p.ativo = q->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM").AsInteger() == 1 &&
              q->FieldByName("LAYOUT_INTEGRACAO").AsString() == "R";
    p.url = q->FieldByName("WEB_SERVICE_URL").AsString();
    p.usuario = q->FieldByName("WEB_SERVICE_USUARIO").AsString();
    p.senha = q->FieldByName("WEB_SERVICE_SENHA").AsString();
    p.codigoCancelamento = q->FieldByName("CODIGO_CANCELAMENTO").AsString();
    return p;
}

// The reason nothing can be sent, checked in this order; "" when the service is reachable.
std::string FaltaParametro(const Parametros& p) {
    if (p.url.empty()) return "URL do webservice não está parametrizado!";
    if (p.usuario.empty()) return "O Usuário do webservice não está parametrizado!";
    if (p.senha.empty()) return "A Senha do webservice não está parametrizado!";
    return "";
}

// A failure's text never carries the password, whatever the service echoed.
std::string SemSenha(std::string texto, const std::string& senha) {
    if (senha.empty()) return texto;
    for (size_t i = texto.find(senha); i != std::string::npos; i = texto.find(senha, i)) texto.replace(i, senha.size(), "");
    return texto;
}

// The module's decimal separator is '.' while a trip is built, and as it was afterwards.
class SeparadorPonto {
public:
    SeparadorPonto() : fs_(ModuleApplication().GetFormatSettings()), antes_(fs_.DecimalSeparator) {
        fs_.DecimalSeparator = '.';
    }
    ~SeparadorPonto() { fs_.DecimalSeparator = antes_; }
    SeparadorPonto(const SeparadorPonto&) = delete;
    SeparadorPonto& operator=(const SeparadorPonto&) = delete;

private:
    core::FormatSettings& fs_;
    char antes_;
};

// ---- member values

// Date-times of the trip are the database's values taken as UTC.
Value DataUtc(core::DateTime d) {
    Value v = Value::Date(d);
    v.text += "Z";
    return v;
}

Value DataUtc(const db::Field& f) { return DataUtc(f.IsNull() ? core::DateTime(0) : f.AsDateTime()); }

Value Decimal(double v) { return Value::Dec(fmt::format("{}", v)); }

Value Decimal(const db::Field& f) { return f.IsNull() ? Value{} : Decimal(f.AsFloat()); }

// A computed sum, rounded to one decimal place.
Value Soma(double v) {
    core::FormatSettings ponto = ModuleApplication().GetFormatSettings();
    ponto.DecimalSeparator = '.';
    return Value::Dec(core::text::FormatFloat("0.0", v, ponto));
}

Value Texto(const db::Field& f) { return Value::Str(f.AsString()); }

Value Inteiro(const db::Field& f) { return Value::Int(static_cast<int32_t>(f.AsInteger())); }

// ---- the trip's queries

// The romaneio itself unless cargo was transshipped onto it, and the romaneios transshipped.
const char* const kConjunto =
    " S.SEQUENCIAL_ROMANEIO IN (SELECT RS.SEQUENCIAL_ROMANEIO FROM ORVEX_VEN.ROMANEIO RS"
    " WHERE (RS.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(RS.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)"
    " OR (RS.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO AND RS.TRANSBORDO_CARGA = 1))"
    " AND S.SITUACAO = 'I'";

const char* const kViagem =
    "SELECT R.SEQUENCIAL_ROMANEIO, E.CGC, CI.CODIGO_MUNICIPIO_IBGE, R.SEQUENCIAL_TRANSPORTADORA,"
    " RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME NOME_REGIAO, P.TEMPERATURA_MINIMA, P.TEMPERATURA_MAXIMA, P.TIPO_MONITORAMENTO,"
    " F.NOME NOME_MOTORISTA, EN.FONE FONE_MOTORISTA, R.PLACA_VEICULO, PE.PESO_BRUTO"
    " FROM ORVEX_VEN.ROMANEIO R, ORVEX_FIS.EMPRESA E, ORVEX_FIN.CEP C, ORVEX_FIN.CIDADE CI, ORVEX_FIN.REGIAO_VENDA RV,"
    " ORVEX_VEN.PARAMETROS P, ORVEX_RH.FUNCIONARIO F, ORVEX_VEN.ENTIDADE EN, ORVEX_PEC.PESAGEM PE"
    " WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND C.CEP = E.CEP"
    " AND CI.ID_CIDADE = C.CODIGO_CIDADE AND RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
    " AND P.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND F.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA"
    " AND EN.ID_ENTIDADE (+) = F.ID_ENTIDADE AND PE.ID_PESAGEM (+) = R.ID_PESAGEM";

// One row per delivery place; the orders without one by their customer's own address.
const std::string kEntregas = std::string(
    "SELECT NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0) SEQUENCIAL_LOCAL_ENTREGA, MAX(P.CODIGO_CLIENTE) CODIGO_CLIENTE,"
    " MAX(P.ORDEM_CARREGAMENTO) SEQUENCIA,"
    " MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CGC ELSE LE.CODIGO_LOCAL END) CODIGO,"
    " MAX(C.RAZAO_SOCIAL) REFERENCIA,"
    " MAX(NVL(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE LE.LATITUDE END, 0)) LATITUDE,"
    " MAX(NVL(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE LE.LONGITUDE END, 0)) LONGITUDE,"
    " MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO || ' ' || C.NUMERO"
    " ELSE LE.ENDERECO || ' ' || LE.NUMERO END) ENDERECO,"
    " MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END) BAIRRO,"
    " MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE LE.CIDADE END) CIDADE"
    " FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.PEDIDO P, ORVEX_FIN.CLIENTE C, ORVEX_FIN.LOCAL_ENTREGA LE"
    " WHERE") + kConjunto +
    " AND P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
    " AND LE.SEQUENCIAL_LOCAL_ENTREGA (+) = P.SEQUENCIAL_LOCAL_ENTREGA"
    " GROUP BY NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0),"
    " CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN P.CODIGO_CLIENTE ELSE 0 END"
    " ORDER BY 3, 1, 2";

// The latest delivery date over the romaneio set, else the latest leaving date.
const std::string kEstimativa =
    std::string("SELECT MAX(NVL(P.DATA_ENTREGA, S.DATA_SAIDA)) ESTIMATIVA FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.PEDIDO P"
                " WHERE") + kConjunto + " AND P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO";

const std::string kNotas = std::string(
    "SELECT S.SEQUENCIAL_NOTA_SAIDA, S.NOTA_SAIDA, S.SERIE, C.RAZAO_SOCIAL, P.ORDEM_CARREGAMENTO, S.PESO_BRUTO,"
    " S.PESO_LIQUIDO, S.VALOR_TOTAL, S.OBSERVACOES_CORPO || ' ' || S.OBSERVACOES_ADICIONAIS OBSERVACOES,"
    " RP.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL NOME_REPRESENTANTE, RP.FONE FONE_REPRESENTANTE,"
    " RP.E_MAIL EMAIL_REPRESENTANTE, S.PESO_BRUTO PESO, S.VALOR_TOTAL VALOR"
    " FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.PEDIDO P, ORVEX_FIN.CLIENTE C, ORVEX_FIN.REPRESENTANTE RP"
    " WHERE") + kConjunto +
    " AND P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
    " AND RP.CODIGO_REPRESENTANTE (+) = P.CODIGO_REPRESENTANTE"
    " AND NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0) = :LOCAL"
    " AND (NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0) <> 0 OR P.CODIGO_CLIENTE = :CLIENTE)"
    " ORDER BY P.ORDEM_CARREGAMENTO, S.NOTA_SAIDA, S.SEQUENCIAL_NOTA_SAIDA";

// The batches of the item's product in the invoice's order.
#define ORVEX_LOTES_DO_ITEM                                                                                          \
    " FROM ORVEX_VEN.ITEM_PEDIDO_LOTE IL, ORVEX_VEN.ITEM_PEDIDO IPL, ORVEX_PCP.LOTE_ENTRADA L"                        \
    " WHERE IPL.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO AND IPL.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"            \
    " AND IL.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO AND L.ID_LOTE_ENTRADA = IL.ID_LOTE_ENTRADA)"

const char* const kItens =
    "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, NVL(U.DESCRICAO, UP.DESCRICAO) UNIDADE, I.QUANTIDADE, I.VALOR_UNITARIO,"
    " I.PESO, PR.TIPO_CLASSIFICACAO, PR.EMBALAGEM_INDIVIDUAL, PR.QUANTIDADE_EMBALAGEM, PR.TARA_PRODUCAO,"
    " IP.MODO_EMBARQUE, IP.QUANTIDADE_PESO, IP.QUANTIDADE_PESO_BRUTO,"
    " (SELECT MIN(L.DATA_PRODUCAO)" ORVEX_LOTES_DO_ITEM " FABRICADO_EM,"
    " (SELECT MIN(L.DATA_VALIDADE)" ORVEX_LOTES_DO_ITEM " VALIDO_ATE,"
    " (SELECT SUM(IL.PESO)" ORVEX_LOTES_DO_ITEM " PESO_LOTES,"
    " (SELECT SUM(L.TARA_TOTAL)" ORVEX_LOTES_DO_ITEM " TARA_LOTES,"
    " (SELECT SUM(IL.QUANTIDADE)" ORVEX_LOTES_DO_ITEM " QUANTIDADE_LOTES"
    " FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_VEN.PRODUTO PR, ORVEX_MAT.UNIDADE_MEDIDA U,"
    " ORVEX_MAT.UNIDADE_MEDIDA UP, ORVEX_VEN.ITEM_PEDIDO IP"
    " WHERE S.SEQUENCIAL_NOTA_SAIDA = :NOTA AND I.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA"
    " AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND U.CODIGO_UNIDADE_MEDIDA (+) = I.CODIGO_UNIDADE_MEDIDA"
    " AND UP.CODIGO_UNIDADE_MEDIDA (+) = PR.CODIGO_UNIDADE_MEDIDA"
    " AND IP.SEQUENCIAL_ITEM_PEDIDO (+) = I.SEQUENCIAL_ITEM_PEDIDO"
    " ORDER BY I.SEQUENCIAL_ITEM_SAIDA_PRODUTO";
#undef ORVEX_LOTES_DO_ITEM

// A date-time value again, for one more member (each member owns its own).
Value Copia(const Value& data) {
    Value v;
    v.kind = data.kind;
    v.text = data.text;
    return v;
}

// A decimal or date-time member given no value holds no object: nil in the message.
void SemObjetoNulo(TRemotable& o) {
    for (const net::soap::PropInfo& p : o.Info().props) {
        const Value& v = o.Get(p.name);
        if ((v.kind == ValueKind::Decimal || v.kind == ValueKind::DateTime) && v.text.empty()) o.Set(p.name, Value{});
    }
}

Value Objeto(std::unique_ptr<TRemotable> o) {
    SemObjetoNulo(*o);
    return Value::Obj(std::move(o));
}

// The packaging's weight per piece of the product, as production weighs it.
double TaraEmbalagem(const db::Query& i) {
    return i.FieldByName("EMBALAGEM_INDIVIDUAL").AsFloat() * i.FieldByName("QUANTIDADE_EMBALAGEM").AsFloat() +
           i.FieldByName("TARA_PRODUCAO").AsFloat();
}

double PesoTotalBruto(const db::Query& i) {
    const double liquido = i.FieldByName("PESO_LOTES").AsFloat();
    if (liquido == 0) {
        if (i.FieldByName("MODO_EMBARQUE").AsString() == "B") return i.FieldByName("QUANTIDADE_PESO_BRUTO").AsFloat();
        double peso = i.FieldByName("QUANTIDADE_PESO").AsFloat();
        if (i.FieldByName("TIPO_CLASSIFICACAO").AsString() != "CCO")
            peso += TaraEmbalagem(i) * i.FieldByName("QUANTIDADE").AsFloat();
        return peso;
    }
    if (!i.FieldByName("TARA_LOTES").IsNull()) return liquido + i.FieldByName("TARA_LOTES").AsFloat();
    return liquido + TaraEmbalagem(i) * i.FieldByName("QUANTIDADE_LOTES").AsFloat();
}

std::vector<Value> Itens(double sequencialNota) {
    auto q = Consulta(kItens);
    q->ParamByName("NOTA").SetAsFloat(sequencialNota);
    q->Open();
    std::vector<Value> itens;
    for (int n = 1; !q->Eof(); q->Next(), ++n) {
        auto item = NovoObjetoRavex("Item");
        item->Set("Sequencia", Value::Int(n & 0xFF));
        item->Set("Codigo", Texto(q->FieldByName("CODIGO_PRODUTO")));
        item->Set("Descricao", Texto(q->FieldByName("DESCRICAO")));
        item->Set("Unidade", Texto(q->FieldByName("UNIDADE")));
        item->Set("Quantidade", Decimal(q->FieldByName("QUANTIDADE").AsFloat()));
        item->Set("ValorUnitario", Decimal(q->FieldByName("VALOR_UNITARIO").AsFloat()));
        item->Set("PesoUnitario", Decimal(q->FieldByName("PESO").AsFloat()));
        item->Set("PesoTotalBruto", Decimal(PesoTotalBruto(*q)));
        item->Set("PesoTotalLiquido", Decimal(q->FieldByName("PESO").AsFloat()));
        item->Set("PesoLiquidoUnitario", Decimal(0));
        item->Set("CubagemUnitaria", Decimal(0));
        item->Set("Lote", Value::Str(" "));
        if (!q->FieldByName("VALIDO_ATE").IsNull()) {
            const core::DateTime validade = q->FieldByName("VALIDO_ATE").AsDateTime();
            item->Set("ValidoAte", DataUtc(validade));
            item->Set("DiasValidade", Value::Int(static_cast<int32_t>(validade.Value() - core::Clock::Now().Value())));
        }
        if (!q->FieldByName("FABRICADO_EM").IsNull()) item->Set("FabricadoEm", DataUtc(q->FieldByName("FABRICADO_EM")));
        itens.push_back(Objeto(std::move(item)));
    }
    return itens;
}

struct Somas {
    double peso = 0, valor = 0;
};

std::unique_ptr<TRemotable> NotaFiscal(const db::Query& q, const Value& estimativa) {
    auto nota = NovoObjetoRavex("NotaFiscal");
    nota->Set("Sequencia", Value::Int(static_cast<int16_t>(q.FieldByName("ORDEM_CARREGAMENTO").AsInteger())));
    nota->Set("Numero", Texto(q.FieldByName("NOTA_SAIDA")));
    nota->Set("Serie", Inteiro(q.FieldByName("SERIE")));
    nota->Set("TipoOperacao", Value::Str("E"));
    nota->Set("Referencia", Texto(q.FieldByName("RAZAO_SOCIAL")));
    nota->Set("EstimativaInicio", Copia(estimativa));
    nota->Set("EstimativaFim", Copia(estimativa));
    nota->Set("Peso", Decimal(q.FieldByName("PESO_BRUTO")));
    nota->Set("PesoLiquido", Decimal(q.FieldByName("PESO_LIQUIDO")));
    nota->Set("Valor", Decimal(q.FieldByName("VALOR_TOTAL")));
    nota->Set("Cubagem", Decimal(0));
    nota->Set("Observacoes", Texto(q.FieldByName("OBSERVACOES")));
    nota->Set("CodigoVendedor", Texto(q.FieldByName("CODIGO_REPRESENTANTE")));
    nota->Set("NomeVendedor", Texto(q.FieldByName("NOME_REPRESENTANTE")));
    nota->Set("FoneVendedor", Texto(q.FieldByName("FONE_REPRESENTANTE")));
    nota->Set("EmailVendedor", Texto(q.FieldByName("EMAIL_REPRESENTANTE")));
    for (const char* m : {"CodigoPromotor", "CodigoSupervisor", "CodigoGerente", "NomeSupervisor", "FoneSupervisor",
                          "EmailSupervisor", "NomePromotor", "FonePromotor", "EmailPromotor", "NomeGerente",
                          "FoneGerente", "EmailGerente"})
        nota->Set(m, Value::Str(" "));
    nota->Set("DivisaoEmpresarial", Value::Int(1));
    nota->Set("Itens", Value::Arr("ArrayOfItem", Itens(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat())));
    return nota;
}

std::vector<Value> NotasFiscais(double romaneio, const db::Query& entrega, const Value& estimativa, Somas& somas) {
    auto q = Consulta(kNotas);
    q->ParamByName("ROMANEIO").SetAsFloat(romaneio);
    q->ParamByName("LOCAL").SetAsFloat(entrega.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").AsFloat());
    q->ParamByName("CLIENTE").SetAsFloat(entrega.FieldByName("CODIGO_CLIENTE").AsFloat());
    q->Open();
    std::vector<Value> notas;
    for (; !q->Eof(); q->Next()) {
        notas.push_back(Objeto(NotaFiscal(*q, estimativa)));
        somas.peso += q->FieldByName("PESO").AsFloat();
        somas.valor += q->FieldByName("VALOR").AsFloat();
    }
    return notas;
}

std::unique_ptr<TRemotable> Entrega(double romaneio, const db::Query& q, const Value& estimativa, double& valorViagem) {
    auto entrega = NovoObjetoRavex("Entrega");
    entrega->Set("Sequencia", Value::Int(static_cast<int16_t>(q.FieldByName("SEQUENCIA").AsInteger())));
    entrega->Set("Codigo", Texto(q.FieldByName("CODIGO")));
    entrega->Set("Referencia", Texto(q.FieldByName("REFERENCIA")));
    entrega->Set("Latitude", Decimal(q.FieldByName("LATITUDE").AsFloat()));
    entrega->Set("Longitude", Decimal(q.FieldByName("LONGITUDE").AsFloat()));
    entrega->Set("EstimativaInicio", Copia(estimativa));
    entrega->Set("EstimativaFim", Copia(estimativa));
    entrega->Set("Cubagem", Decimal(0));
    entrega->Set("Endereco", Texto(q.FieldByName("ENDERECO")));
    entrega->Set("Bairro", Texto(q.FieldByName("BAIRRO")));
    entrega->Set("Cidade", Texto(q.FieldByName("CIDADE")));
    Somas somas;
    entrega->Set("NotasFiscais", Value::Arr("ArrayOfNotaFiscal", NotasFiscais(romaneio, q, estimativa, somas)));
    entrega->Set("Peso", Soma(somas.peso));
    entrega->Set("Valor", Soma(somas.valor));
    valorViagem += somas.valor;
    return entrega;
}

Value Estimativa(double romaneio) {
    auto q = Consulta(kEstimativa);
    q->ParamByName("ROMANEIO").SetAsFloat(romaneio);
    q->Open();
    return DataUtc(q->FieldByName("ESTIMATIVA"));
}

void PreencheCabecalho(TRemotable& viagem, const db::Query& q) {
    viagem.Set("Identificador", Texto(q.FieldByName("SEQUENCIAL_ROMANEIO")));
    for (const char* m : {"IdCliente", "IdEmbarcador", "IdUnidade", "IdCooperativa"}) viagem.Set(m, Value::Int(0));
    viagem.Set("CNPJUnidade", Texto(q.FieldByName("CGC")));
    viagem.Set("IdTransportadora", Inteiro(q.FieldByName("SEQUENCIAL_TRANSPORTADORA")));
    viagem.Set("CodigoOrigem", Texto(q.FieldByName("CODIGO_MUNICIPIO_IBGE")));
    for (const char* m : {"Origem", "Produto", "Observacoes"}) viagem.Set(m, Value::Str(" "));
    viagem.Set("CodigoDestino", Texto(q.FieldByName("SEQUENCIAL_REGIAO_VENDA")));
    viagem.Set("Destino", Texto(q.FieldByName("NOME_REGIAO")));
    viagem.Set("TemperaturaMinima", Inteiro(q.FieldByName("TEMPERATURA_MINIMA")));
    viagem.Set("TemperaturaMaxima", Inteiro(q.FieldByName("TEMPERATURA_MAXIMA")));
    viagem.Set("Tipo", Texto(q.FieldByName("TIPO_MONITORAMENTO")));
    viagem.Set("Motorista", Texto(q.FieldByName("NOME_MOTORISTA")));
    viagem.Set("FoneMotorista", Texto(q.FieldByName("FONE_MOTORISTA")));
    viagem.Set("Placa", Texto(q.FieldByName("PLACA_VEICULO")));
    viagem.Set("Peso", Decimal(q.FieldByName("PESO_BRUTO")));
    viagem.Set("Cubagem", Decimal(0));
    viagem.Set("ViagemPrioritaria", Value::Int(0));
}

// ---- the record copy

const char* const kEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";

std::string Elemento(const std::string& nome, const std::string& texto) {
    if (texto.empty()) return "<" + nome + "/>";
    return "<" + nome + ">" + net::XmlEscape(texto) + "</" + nome + ">";
}

std::string TextoData(const std::string& xsd) {
    core::DateTime d = net::soap::XSDateTimeValue(xsd);
    // a value set as UTC shows as the workstation's local time
    if (!xsd.empty() && xsd.back() == 'Z') d = core::UtcToLocal(d);
    int y = 0, m = 0, dia = 0, h = 0, n = 0, s = 0, ms = 0;
    d.DecodeDate(y, m, dia);
    d.DecodeTime(h, n, s, ms);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, dia, h, n, s);
}

std::string TextoDecimal(const std::string& lexico) {
    return fmt::format("{}", std::strtod(lexico.c_str(), nullptr));
}

void Serializa(std::string& xml, const std::string& nome, const TRemotable& objeto);

void SerializaMembro(std::string& xml, const net::soap::PropInfo& p, const Value& v) {
    switch (v.kind) {
        case ValueKind::Null:
            xml += (p.type.kind == ValueKind::Decimal || p.type.kind == ValueKind::DateTime) ? Elemento(p.name, "0")
                                                                                           : Elemento(p.name, "");
            return;
        case ValueKind::String: xml += Elemento(p.name, v.text); return;
        case ValueKind::Int:
        case ValueKind::Long: xml += Elemento(p.name, std::to_string(v.integer)); return;
        case ValueKind::Boolean: xml += Elemento(p.name, v.boolean ? "True" : "False"); return;
        case ValueKind::Decimal: xml += Elemento(p.name, v.text.empty() ? "0" : TextoDecimal(v.text)); return;
        case ValueKind::DateTime: xml += Elemento(p.name, v.text.empty() ? "0" : TextoData(v.text)); return;
        case ValueKind::Object:
            if (v.object) Serializa(xml, p.name, *v.object);
            else xml += Elemento(p.name, "0");
            return;
        case ValueKind::Array: {
            if (v.items.empty()) {
                xml += Elemento(p.name, "");
                return;
            }
            xml += "<" + p.name + ">";
            for (const Value& item : v.items)
                if (item.object) Serializa(xml, item.object->ClassName(), *item.object);
            xml += "</" + p.name + ">";
            return;
        }
        default: xml += Elemento(p.name, v.text); return;
    }
}

void Serializa(std::string& xml, const std::string& nome, const TRemotable& objeto) {
    xml += "<" + nome + ">";
    for (const net::soap::PropInfo& p : objeto.Info().props) SerializaMembro(xml, p, objeto.Get(p.name));
    xml += "</" + nome + ">";
}

std::string NomeServico(TServico s) { return s == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem"; }

// ---- the romaneio row

void GravaEnvioMonitoramento(const std::string& XMLEnvio, const std::string& XMLRetorno, int Protocolo,
                             double SequencialRomaneio) {
    auto q = Consulta(
        "UPDATE ORVEX_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO, XML_RETORNO_MONITORAMENTO = :XML_RETORNO,"
        " STATUS_MONITORAMENTO = :STATUS, DATA_ENVIO_MONITORAMENTO = :DATA, USUARIO_ENVIO_MONITORAMENTO = :USUARIO,"
        " PROTOCOLO_ENVIO_MONI = :PROTOCOLO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
    q->ParamByName("XML_ENVIO").SetAsMemo(XMLEnvio);
    q->ParamByName("XML_RETORNO").SetAsMemo(XMLRetorno);
    const bool enviado = Protocolo > 0;
    q->ParamByName("STATUS").SetAsString(enviado ? "A" : "P");
    if (enviado) {
        q->ParamByName("DATA").SetAsDateTime(DataServidor());
        q->ParamByName("USUARIO").SetAsString(RetornaUsuario());
        q->ParamByName("PROTOCOLO").SetAsInteger(Protocolo);
    } else {
        q->ParamByName("DATA").Clear();
        q->ParamByName("USUARIO").Clear();
        q->ParamByName("PROTOCOLO").Clear();
    }
    q->ParamByName("ROMANEIO").SetAsFloat(SequencialRomaneio);
    q->ExecSQL();
}

// A cancel the service refused leaves the row as it was, ready for another try.
void GravaCancelamentoMonitoramento(int Id, double SequencialRomaneio) {
    if (Id <= 0) return;
    auto q = Consulta(
        "UPDATE ORVEX_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS, DATA_CANCELAMENTO_MONI = :DATA,"
        " USUARIO_CANCELAMENTO_MONI = :USUARIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
    q->ParamByName("STATUS").SetAsString("C");
    q->ParamByName("DATA").SetAsDateTime(DataServidor());
    q->ParamByName("USUARIO").SetAsString(RetornaUsuario());
    q->ParamByName("ROMANEIO").SetAsFloat(SequencialRomaneio);
    q->ExecSQL();
}

void LeRetorno(const TRemotable& retorno, int& Protocolo, std::string& Mensagem) {
    Protocolo = static_cast<int>(retorno.Get("Id").integer);
    Mensagem = std::to_string(Protocolo) + " - " + retorno.Get("Mensagem").text;
}

// Whether the company monitors trips with every parameter the calls need; a missing one is
// the message.
bool ParametrosProntos(const Parametros& p, std::string& Mensagem) {
    if (!p.ativo) return false;
    Mensagem = FaltaParametro(p);
    return Mensagem.empty();
}

}  // namespace

bool PreencheViagemRomaneio(TRemotable& Viagem, double SequencialRomaneio) {
    auto q = Consulta(kViagem);
    q->ParamByName("ROMANEIO").SetAsFloat(SequencialRomaneio);
    q->Open();
    if (q->IsEmpty()) return false;
    PreencheCabecalho(Viagem, *q);

    const Value estimativa = Estimativa(SequencialRomaneio);
    auto e = Consulta(kEntregas);
    e->ParamByName("ROMANEIO").SetAsFloat(SequencialRomaneio);
    e->Open();
    std::vector<Value> entregas;
    double valor = 0;
    for (; !e->Eof(); e->Next()) entregas.push_back(Objeto(Entrega(SequencialRomaneio, *e, estimativa, valor)));
    // every delivery carries the same estimates; without deliveries the trip's are the zero date
    const Value inicio = entregas.empty() ? DataUtc(core::DateTime(0)) : Copia(estimativa);
    Viagem.Set("Entregas", Value::Arr("ArrayOfEntrega", std::move(entregas)));
    Viagem.Set("Valor", Soma(valor));
    Viagem.Set("EstimativaInicio", Copia(inicio));
    Viagem.Set("EstimativaFim", Copia(inicio));
    SemObjetoNulo(Viagem);
    return true;
}

void GeraXMLMonitoramento(const TRemotable& Objeto, const std::string& Login, std::string& XML,
                          const std::string& Namespace, bool Resposta, TServico Servico) {
    const std::string servico = NomeServico(Servico);
    const std::string operacao = Resposta ? servico + "Response" : servico;
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    xml += std::string("<soap:Envelope xmlns:soap=\"") + kEnvelopeNs +
           "\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
    xml += "<Body><" + operacao + " xmlns=\"" + net::XmlEscape(Namespace) + "\">";
    if (Resposta) {
        Serializa(xml, operacao, Objeto);
    } else {
        xml += "<Login xmlns=\"\">" + net::XmlEscape(Login) + "</Login><Senha xmlns=\"\"/>";
        std::string objeto;
        Serializa(objeto, Objeto.ClassName(), Objeto);
        xml += objeto.insert(Objeto.ClassName().size() + 1, " xmlns=\"\"");
    }
    xml += "</" + operacao + "></Body></soap:Envelope>";
    XML = std::move(xml);
}

void EnviaViagemMonitoramento(std::string& XMLEnvio, std::string& XMLRetorno, int& Protocolo, double CodigoEmpresa,
                              double SequencialRomaneio, bool Grava, std::string& Mensagem) {
    XMLEnvio.clear();
    XMLRetorno.clear();
    Mensagem.clear();
    Protocolo = -1;
    const Parametros p = LeParametros(CodigoEmpresa);
    if (!ParametrosProntos(p, Mensagem)) return;
    SeparadorPonto ponto;
    try {
        auto servico = CriaSiviraFullWebServiceSoap(false, p.url);
        auto viagem = NovoObjetoRavex("Viagem");
        if (!PreencheViagemRomaneio(*viagem, SequencialRomaneio)) {
            Mensagem = "Romaneio " + core::text::FloatToStr(SequencialRomaneio) + " sem dados para a viagem!";
            return;
        }
        GeraXMLMonitoramento(*viagem, p.usuario, XMLEnvio, p.url, false, TServico::ImportarViagem);
        auto retorno = servico->ImportarViagem(p.usuario, p.senha, viagem);
        GeraXMLMonitoramento(*retorno, p.usuario, XMLRetorno, p.url, true, TServico::ImportarViagem);
        LeRetorno(*retorno, Protocolo, Mensagem);
        if (Grava) GravaEnvioMonitoramento(XMLEnvio, XMLRetorno, Protocolo, SequencialRomaneio);
    } catch (const std::exception& e) {
        Mensagem = "Falha no envio do XML. Erro: " + SemSenha(e.what(), p.senha);
    }
}

void CancelaViagemMonitoramento(int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                                double CodigoEmpresa, std::string& XMLRetorno, int& Protocolo, bool Grava,
                                std::string& Mensagem) {
    Mensagem.clear();
    XMLRetorno.clear();
    Protocolo = -1;
    const Parametros p = LeParametros(CodigoEmpresa);
    if (!ParametrosProntos(p, Mensagem)) return;
    try {
        auto servico = CriaSiviraFullWebServiceSoap(false, p.url);
        auto retorno =
            servico->CancelarViagem(p.usuario, p.senha, IdViagem, Identificador, Cnpj, p.codigoCancelamento);
        GeraXMLMonitoramento(*retorno, p.usuario, XMLRetorno, p.url, true, TServico::CancelarViagem);
        LeRetorno(*retorno, Protocolo, Mensagem);
        if (Grava)
            GravaCancelamentoMonitoramento(
                Protocolo, core::text::StrToFloat(Identificador, ModuleApplication().GetFormatSettings()));
    } catch (const std::exception& e) {
        Mensagem = "Falha no envio do XML. Erro: " + SemSenha(e.what(), p.senha);
    }
}

void AdicionaLogMonitoramento(ui::RichEdit* Log, const std::string& Texto, ui::Color Cor) {
    if (!Log) return;
    ui::TextAttributes atributos;
    atributos.color = Cor;
    atributos.bold = Cor != ui::clBlack;
    Log->AddLine(Texto, atributos);
    if (Log->CanFocus()) Log->SetFocus();
    ModuleApplication().ProcessMessages();
}
