#include "integrations/WSIntegracaoRavex.h"

#include "framework/Instalacao.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"
#include "platform/net/SoapUnit.h"

namespace {

using namespace net::soap;

constexpr const char* kUnidade = "WSIntegracaoRavex";

std::unique_ptr<TRemotable> Resposta(Value v) {
    if (v.kind == ValueKind::Object && v.object) return std::move(v.object);
    return NovoObjetoRavex("Retorno2");
}

class ClienteRavex : public SiviraFullWebServiceSoap {
public:
    ClienteRavex(const std::string& url, net::HttpClient* http)
        : cliente_(ModuleRegistries().invocation, ModuleRegistries().types, "SiviraFullWebServiceSoap"), http_(http) {
        cliente_.SetURL(url);
        if (!http_) {
            proprio_ = std::make_unique<net::HttpClient>();
            http_ = proprio_.get();
        }
    }
    std::unique_ptr<TRemotable> ImportarViagem(const std::string& Login, const std::string& Senha,
                                               std::unique_ptr<TRemotable>& Viagem) override {
        Value login = Value::Str(Login), senha = Value::Str(Senha), viagem = Value::Obj(std::move(Viagem));
        // the caller keeps its trip whatever the call does
        struct Devolve {
            Value& v;
            std::unique_ptr<TRemotable>& dono;
            ~Devolve() { dono = std::move(v.object); }
        } devolve{viagem, Viagem};
        return Resposta(cliente_.Invoke(*http_, "ImportarViagem", {&login, &senha, &viagem}));
    }
    std::unique_ptr<TRemotable> CancelarViagem(const std::string& Login, const std::string& Senha, int IdViagem,
                                               const std::string& Identificador, const std::string& Cnpj,
                                               const std::string& Anomalia) override {
        Value a = Value::Str(Login), b = Value::Str(Senha), c = Value::Int(IdViagem), d = Value::Str(Identificador),
              e = Value::Str(Cnpj), f = Value::Str(Anomalia);
        return Resposta(cliente_.Invoke(*http_, "CancelarViagem", {&a, &b, &c, &d, &e, &f}));
    }

private:
    SoapClient cliente_;
    net::HttpClient* http_;
    std::unique_ptr<net::HttpClient> proprio_;
};

}  // namespace

std::unique_ptr<SiviraFullWebServiceSoap> CriaSiviraFullWebServiceSoap(bool UsaDescricao, const std::string& Endereco,
                                                                       net::HttpClient* Cliente) {
    // the description is not read: the module registered the operations when it loaded
    (void)UsaDescricao;
    const std::string url = Endereco.empty() ? Instalacao().enderecoRavex : Endereco;
    return std::make_unique<ClienteRavex>(url, Cliente);
}

std::unique_ptr<TRemotable> NovoObjetoRavex(const std::string& classe) {
    const ClassInfo* info = ModuleRegistries().types.FindClass(classe, kUnidade);
    if (!info) throw SoapError("Remotable Type " + classe + " not registered");
    return std::make_unique<TRemotable>(*info);
}
