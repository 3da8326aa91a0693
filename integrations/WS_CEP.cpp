#include "integrations/WS_CEP.h"

#include "integrations/ConfiguracaoCep.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"
#include "platform/net/SoapUnit.h"

namespace {

using namespace net::soap;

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
        : cliente_(ModuleRegistries().invocation, ModuleRegistries().types, "IQRLCep"), http_(http) {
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
