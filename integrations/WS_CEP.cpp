#include "integrations/WS_CEP.h"

#include "integrations/ConfiguracaoCep.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"

namespace {

using namespace net::soap;

const char* const kNamespace = "urn:U_QRL-IQRLCep";
const char* const kTipos = "urn:ActionWebService";

struct Registros {
    InvokableClassRegistry invocaveis;
    RemotableTypeRegistry tipos;
    Registros() {
        auto texto = [](const char* n) { return ParamInfo{n, {ValueKind::String, ""}}; };
        auto variante = [](const char* n) { return ParamInfo{n, {ValueKind::Variant, ""}}; };
        auto inteiro = [](const char* n) { return ParamInfo{n, {ValueKind::Int, ""}}; };
        const TypeRef var{ValueKind::Variant, ""};
        const TypeRef lista{ValueKind::Array, "CepStructArray"};
        InterfaceInfo info{
            "IQRLCep",
            "WS_CEP",
            {{"AS_ApplyUpdates",
              {texto("ProviderName"), variante("Delta"), inteiro("MaxErrors"), variante("OwnerData"),
               inteiro("ErrorCount")},
              var},
             {"AS_GetRecords",
              {texto("ProviderName"), inteiro("Count"), inteiro("Options"), texto("CommandText"), variante("Params"),
               variante("OwnerData"), inteiro("RecsOut")},
              var},
             {"AS_DataRequest", {texto("ProviderName"), variante("Data")}, var},
             {"AS_GetProviderNames", {}, var},
             {"AS_GetParams", {texto("ProviderName"), variante("OwnerData")}, var},
             {"AS_RowRequest", {texto("ProviderName"), variante("Row"), inteiro("RequestType"), variante("OwnerData")},
              var},
             {"AS_Execute", {texto("ProviderName"), texto("CommandText"), variante("Params"), variante("OwnerData")},
              std::nullopt},
             {"ConsultaCep", {texto("pHashAut"), texto("cep"), texto("pInfo")}, lista},
             {"ConsultaEndereco",
              {texto("pHashAut"), texto("endereco"), texto("bairro"), texto("nome_munic"), texto("uf"),
               inteiro("limit"), texto("pInfo")},
              lista}}};
        invocaveis.RegisterInterface(info, kNamespace, "utf-8");
        invocaveis.RegisterDefaultSOAPAction("IQRLCep", std::string(kNamespace) + "#%operationName%");
        ClassInfo cep{"CepStruct", "", "WS_CEP", {}};
        for (const char* m : {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"})
            cep.props.push_back({m, {ValueKind::String, ""}, mfNone});
        tipos.RegisterXSClass(cep, kTipos, "CepStruct");
        tipos.RegisterXSInfo(ArrayInfo{"CepStructArray", "WS_CEP", {ValueKind::Object, "CepStruct"}}, kTipos,
                             "CepStructArray");
    }
};

const Registros& Registro() {
    static const Registros r;
    return r;
}

CepStructArray LeLista(const Value& v) {
    CepStructArray out;
    for (const auto& item : v.items) {
        if (!item.object) continue;
        const TRemotable& o = *item.object;
        out.push_back({o.Get("cod_munic").text, o.Get("cep").text, o.Get("endereco").text, o.Get("uf").text,
                       o.Get("nome_munic").text, o.Get("bairro").text});
    }
    return out;
}

class ProxyCep : public IQRLCep {
public:
    ProxyCep(const std::string& url, net::HttpClient* http)
        : cliente_(Registro().invocaveis, Registro().tipos, "IQRLCep"), http_(http) {
        cliente_.SetURL(url);
        if (!http_) {
            proprio_ = std::make_unique<net::HttpClient>();
            http_ = proprio_.get();
        }
    }
    CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep, const std::string& pInfo) override {
        Value a = Value::Str(pHashAut), b = Value::Str(cep), c = Value::Str(pInfo);
        return LeLista(cliente_.Invoke(*http_, "ConsultaCep", {&a, &b, &c}));
    }
    CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                    const std::string& bairro, const std::string& nome_munic, const std::string& uf,
                                    int limit, const std::string& pInfo) override {
        Value a = Value::Str(pHashAut), b = Value::Str(endereco), c = Value::Str(bairro), d = Value::Str(nome_munic),
              e = Value::Str(uf), f = Value::Int(limit), g = Value::Str(pInfo);
        return LeLista(cliente_.Invoke(*http_, "ConsultaEndereco", {&a, &b, &c, &d, &e, &f, &g}));
    }

private:
    SoapClient cliente_;
    net::HttpClient* http_;
    std::unique_ptr<net::HttpClient> proprio_;
};

}  // namespace

std::unique_ptr<IQRLCep> GetIQRLCep(bool UseWSDL, const std::string& Addr, net::HttpClient* HTTPRIO) {
    // the description is not read: the operations are registered above
    (void)UseWSDL;
    const std::string url =
        Addr.empty() ? ConfiguracaoServicoCep().host + "/WS/ConsultaCepWS.dll/soap/IQRLCep" : Addr;
    return std::make_unique<ProxyCep>(url, HTTPRIO);
}
