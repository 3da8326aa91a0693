#include "fakes/AutomacaoFake.h"


namespace fakes {

namespace {

std::string Texto(const core::Variant& v) { return os::ArgumentText(v); }

class Objeto : public os::AutomationObject {
public:
    Objeto(std::shared_ptr<AutomacaoGravada::Estado> e, std::string caminho) : e_(std::move(e)), caminho_(std::move(caminho)) {}

    core::Variant Get(const std::string& p) override {
        auto it = e_->valores.find(caminho_ + "." + p);
        return it == e_->valores.end() ? core::Variant() : it->second;
    }
    void Set(const std::string& p, const core::Variant& v) override {
        e_->valores[caminho_ + "." + p] = v;
        e_->registro.push_back(caminho_ + "." + p + " = " + Texto(v));
    }
    std::shared_ptr<os::AutomationObject> Object(const std::string& p) override {
        return std::make_shared<Objeto>(e_, caminho_ + "." + p);
    }
    core::Variant Call(const std::string& m, const std::vector<core::Variant>& args) override {
        e_->registro.push_back(caminho_ + "." + m + "(" + Argumentos(args) + ")");
        return Resposta(m);
    }
    core::Variant CallNamed(const std::string& m, const std::vector<core::Variant>& args,
                            const std::vector<os::NamedArgument>& nomeados) override {
        std::string r = Argumentos(args);
        for (const auto& n : nomeados) r += (r.empty() ? "" : ", ") + n.name + ":=" + Texto(n.value);
        e_->registro.push_back(caminho_ + "." + m + "(" + r + ")");
        return Resposta(m);
    }
    core::Variant CallWithObjects(const std::string& m, const std::vector<core::Variant>& args,
                                  const os::ObjectArray& objetos) override {
        e_->registro.push_back(caminho_ + "." + m + "(" + ComObjetos(args, objetos) + ")");
        return Resposta(m);
    }
    std::shared_ptr<os::AutomationObject> CallObjectWithObjects(const std::string& m,
                                                                const std::vector<core::Variant>& args,
                                                                const os::ObjectArray& objetos) override {
        const int n = ++e_->contagem[caminho_ + "." + m];
        e_->registro.push_back(caminho_ + "." + m + "(" + ComObjetos(args, objetos) + ")");
        return std::make_shared<Objeto>(e_, caminho_ + "." + m + "[" + std::to_string(n) + "]");
    }
    std::shared_ptr<os::AutomationObject> CallObject(const std::string& m, const std::vector<core::Variant>& args) override {
        const int n = ++e_->contagem[caminho_ + "." + m];
        e_->registro.push_back(caminho_ + "." + m + "(" + Argumentos(args) + ")");
        return std::make_shared<Objeto>(e_, caminho_ + "." + m + "[" + std::to_string(n) + "]");
    }

private:
    core::Variant Resposta(const std::string& m) const {
        auto it = e_->respostas.find(caminho_ + "." + m);
        return it == e_->respostas.end() ? core::Variant() : it->second;
    }
    // The objects by their paths, in brackets: [Ole.Bridge_GetStruct[1]].
    static std::string ComObjetos(const std::vector<core::Variant>& args, const os::ObjectArray& objetos) {
        std::string lista;
        for (const auto& o : objetos) {
            const auto* f = dynamic_cast<const Objeto*>(o.get());
            lista += (lista.empty() ? "" : ", ") + (f ? f->caminho_ : std::string("?"));
        }
        const std::string r = Argumentos(args);
        return r + (r.empty() ? "" : ", ") + "[" + lista + "]";
    }
    static std::string Argumentos(const std::vector<core::Variant>& args) {
        std::string r;
        for (const auto& a : args) r += (r.empty() ? "" : ", ") + Texto(a);
        return r;
    }
    std::shared_ptr<AutomacaoGravada::Estado> e_;
    std::string caminho_;
};

}  // namespace

AutomacaoGravada::AutomacaoGravada(std::string progId, std::string raiz)
    : progId_(std::move(progId)), estado_(std::make_shared<Estado>()) {
    auto estado = estado_;
    os::RegisterProgID(progId_, [estado, raiz] {
        estado->registro.push_back("CreateOleObject");
        return std::make_shared<Objeto>(estado, raiz);
    });
}

AutomacaoGravada::~AutomacaoGravada() { os::UnregisterProgID(progId_); }

void AutomacaoGravada::Responde(const std::string& chamada, const core::Variant& valor) {
    estado_->respostas[chamada] = valor;
}

void AutomacaoGravada::Predefine(const std::string& caminho, const core::Variant& valor) { estado_->valores[caminho] = valor; }

}  // namespace fakes
