#include "platform/print/DocumentWriter.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/os/Automacao.h"
#include "platform/os/Os.h"
#include "platform/print/FlatOdt.h"
#include "platform/print/PrintQueue.h"

namespace print {

namespace {

constexpr const char* kWord = "Word.Application";
constexpr const char* kOpenOffice = "com.sun.star.ServiceManager";

std::mutex& TravaRegistro() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& Chamadas() {
    static std::vector<std::string> c;
    return c;
}

// A long session keeps only the latest calls.
constexpr size_t kChamadasGuardadas = 20000;

void Registra(const std::string& linha) {
    std::lock_guard<std::mutex> l(TravaRegistro());
    auto& c = Chamadas();
    if (c.size() >= kChamadasGuardadas) c.erase(c.begin(), c.begin() + kChamadasGuardadas / 2);
    c.push_back(linha);
}

std::string Minus(const std::string& s) { return core::text::LowerCase(s); }

std::string Texto(const core::Variant& v) { return os::ArgumentText(v); }

// What a late-bound call passes: values, named values and objects, each as given.
struct Args {
    std::vector<core::Variant> positional;
    std::vector<os::NamedArgument> named;
    os::ObjectArray objects;
};

[[noreturn]] void Falta(const std::string& nome) {
    throw core::Exception("Method '" + nome + "' not supported by automation object");
}

// An argument by its position or, when not given there, by its name.
const core::Variant* Argumento(const Args& a, size_t posicao, const std::string& nome) {
    if (posicao < a.positional.size() && !a.positional[posicao].IsNull()) return &a.positional[posicao];
    for (const auto& n : a.named)
        if (Minus(n.name) == Minus(nome)) return &n.value;
    return nullptr;
}

// The value of the property of that name among property-value objects; Null when absent.
core::Variant Propriedade(const std::vector<std::shared_ptr<os::AutomationObject>>& valores, const std::string& nome) {
    for (const auto& o : valores)
        if (o && Minus(o->Get("Name").AsString()) == Minus(nome)) return o->Get("Value");
    return core::Variant();
}

// Word takes Windows paths: a backslash separates folders.
std::string CaminhoLocal(std::string caminho) {
    std::replace(caminho.begin(), caminho.end(), '\\', '/');
    return caminho;
}

std::string CaminhoDeUrl(const std::string& url) {
    std::string resto = url;
    if (Minus(url.substr(0, 7)) == "file://") resto = url.substr(7);
    std::string caminho;
    for (size_t i = 0; i < resto.size(); ++i) {
        if (resto[i] == '%' && i + 2 < resto.size() && std::isxdigit(static_cast<unsigned char>(resto[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(resto[i + 2]))) {
            caminho += char(std::stoi(resto.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            caminho += resto[i];
        }
    }
    return CaminhoLocal(caminho);
}

// One open document and whether the person sees it.
struct Documento {
    Documento(FlatOdt o, std::string c, bool v) : odt(std::move(o)), caminho(std::move(c)), visivel(v) {}
    FlatOdt odt;
    std::string caminho;
    bool visivel = false;
    bool mostrado = false;
    bool mudou = false;
    bool fechado = false;

    std::string Base() const {
        static std::atomic<unsigned> n{0};
        std::string nome = std::filesystem::path(caminho).stem().string();
        if (nome.empty()) nome = "documento";
        return os::TempFolder() + "orvex-texto-" + std::to_string(::getpid()) + "-" + std::to_string(++n) + "-" + nome;
    }
    void Mostra() {
        const std::string base = Base();
        odt.Save(base + ".fodt");
        RenderOdtPdf(odt, base + ".pdf", std::filesystem::path(caminho).filename().string());
        mostrado = true;
        mudou = false;
        os::ShellOpen(base + ".fodt");
        os::ShellOpen(base + ".pdf");
    }
    void MostraSeMudou() {
        if (visivel && (mudou || !mostrado)) Mostra();
    }
    // Closing never fails.
    void Fecha() noexcept {
        if (fechado) return;
        fechado = true;
        try {
            MostraSeMudou();
        } catch (...) {
        }
    }
    void Imprime(int copias) {
        const std::string pdf = Base() + ".pdf";
        RenderOdtPdf(odt, pdf, std::filesystem::path(caminho).filename().string());
        PendingJob job;
        for (int i = 0; i < std::max(1, copias); ++i) os::ShellPrint(pdf);
    }
    void Grava(const std::string& destino) {
        odt.Save(destino);
        caminho = destino;
    }
    void Vivo() const {
        if (fechado) throw core::Exception("The object invoked has disconnected from its clients");
    }
};

// The late binding every object of the writer shares: names without regard to case, each
// call written to the journal with its arguments.
class Objeto : public os::AutomationObject {
public:
    explicit Objeto(std::string nome) : nome_(std::move(nome)) {}

    core::Variant Get(const std::string& p) override {
        auto v = Le(Minus(p));
        if (!v) Falta(p);
        return *v;
    }
    void Set(const std::string& p, const core::Variant& v) override {
        Registra(nome_ + "." + p + " = " + Texto(v));
        if (!Escreve(Minus(p), v)) Falta(p);
    }
    std::shared_ptr<os::AutomationObject> Object(const std::string& p) override { return InvocaObjeto(p, {}); }
    core::Variant Call(const std::string& m, const std::vector<core::Variant>& args) override {
        return Invoca(m, Args{args, {}, {}});
    }
    std::shared_ptr<os::AutomationObject> CallObject(const std::string& m, const std::vector<core::Variant>& args) override {
        return InvocaObjeto(m, Args{args, {}, {}});
    }
    core::Variant CallNamed(const std::string& m, const std::vector<core::Variant>& args,
                            const std::vector<os::NamedArgument>& named) override {
        return Invoca(m, Args{args, named, {}});
    }
    core::Variant CallWithObjects(const std::string& m, const std::vector<core::Variant>& args,
                                  const os::ObjectArray& objects) override {
        return Invoca(m, Args{args, {}, objects});
    }
    std::shared_ptr<os::AutomationObject> CallObjectWithObjects(const std::string& m, const std::vector<core::Variant>& args,
                                                                const os::ObjectArray& objects) override {
        return InvocaObjeto(m, Args{args, {}, objects});
    }
    core::Variant Invoca(const std::string& m, const Args& a) {
        const std::string linha = Linha(m, a);
        try {
            auto r = Metodo(Minus(m), a);
            if (!r) Falta(m);
            Registra(linha + (r->IsNull() ? "" : " = " + Texto(*r)));
            return *r;
        } catch (...) {
            Registra(linha + " failed");
            throw;
        }
    }
    std::shared_ptr<os::AutomationObject> InvocaObjeto(const std::string& m, const Args& a) {
        const std::string linha = Linha(m, a);
        try {
            auto r = Filho(Minus(m), a);
            if (!r) Falta(m);
            Registra(linha);
            return r;
        } catch (...) {
            Registra(linha + " failed");
            throw;
        }
    }
    // How the journal shows this object as an argument.
    virtual std::string Descricao() { return nome_; }

protected:
    virtual std::optional<core::Variant> Le(const std::string&) { return std::nullopt; }
    virtual bool Escreve(const std::string&, const core::Variant&) { return false; }
    virtual std::optional<core::Variant> Metodo(const std::string&, const Args&) { return std::nullopt; }
    virtual std::shared_ptr<os::AutomationObject> Filho(const std::string&, const Args&) { return nullptr; }

private:
    std::string Linha(const std::string& m, const Args& a) const {
        std::string r;
        auto junta = [&r](const std::string& t) { r += (r.empty() ? "" : ", ") + t; };
        for (const auto& v : a.positional) junta(Texto(v));
        for (const auto& n : a.named) junta(n.name + ":=" + Texto(n.value));
        for (const auto& o : a.objects) {
            auto* nosso = dynamic_cast<Objeto*>(o.get());
            junta(nosso ? nosso->Descricao() : std::string("?"));
        }
        return nome_ + "." + m + "(" + r + ")";
    }
    std::string nome_;
};

// ---- Word ----

class DocumentoWord;

struct EstadoWord {
    bool visivel = false;
    std::string impressora;
    // A document the caller still holds outlives the application it came from.
    std::vector<std::shared_ptr<DocumentoWord>> documentos;
};

class FindWord : public Objeto {
public:
    struct Estado {
        std::string texto, substituto;
        bool caixa = false;
        FlatOdt::Place lugar;
    };
    FindWord(std::shared_ptr<DocumentoWord> doc) : Objeto("Find"), doc_(std::move(doc)), e_(std::make_shared<Estado>()) {}

protected:
    bool Escreve(const std::string& p, const core::Variant& v) override;
    std::optional<core::Variant> Le(const std::string& p) override;
    std::shared_ptr<os::AutomationObject> Filho(const std::string& m, const Args&) override;
    std::optional<core::Variant> Metodo(const std::string& m, const Args& a) override;

private:
    std::shared_ptr<DocumentoWord> doc_;
    std::shared_ptr<Estado> e_;
};

class DocumentoWord : public Objeto, public std::enable_shared_from_this<DocumentoWord> {
public:
    DocumentoWord(FlatOdt odt, std::string caminho, const std::shared_ptr<EstadoWord>& app)
        : Objeto("Document"), doc(std::move(odt), std::move(caminho), app->visivel), app_(app) {}
    ~DocumentoWord() override { doc.Fecha(); }
    Documento doc;

protected:
    std::optional<core::Variant> Le(const std::string& p) override {
        if (p == "fullname") return core::Variant(doc.caminho);
        if (p == "name") return core::Variant(std::filesystem::path(doc.caminho).filename().string());
        if (p == "saved") return core::Variant(!doc.mudou);
        return std::nullopt;
    }
    std::shared_ptr<os::AutomationObject> Filho(const std::string& m, const Args&) override;
    std::optional<core::Variant> Metodo(const std::string& m, const Args& a) override {
        doc.Vivo();
        if (m == "saveas" || m == "saveas2") {
            const core::Variant* destino = Argumento(a, 0, "FileName");
            if (!destino) throw core::Exception("Argument not optional");
            doc.Grava(CaminhoLocal(destino->AsString()));
            return core::Variant();
        }
        if (m == "save") {
            doc.Grava(doc.caminho);
            return core::Variant();
        }
        if (m == "printout") {
            const core::Variant* copias = Argumento(a, 7, "Copies");
            doc.Imprime(copias ? int(copias->AsInteger()) : 1);
            return core::Variant();
        }
        if (m == "close") {
            const core::Variant* salva = Argumento(a, 0, "SaveChanges");
            if (salva && salva->AsBoolean()) doc.Grava(doc.caminho);
            Solta();
            return core::Variant();
        }
        if (m == "activate") return core::Variant();
        return std::nullopt;
    }

public:
    // Out of the application's documents; shown a last time when it changed.
    void Solta() {
        doc.Fecha();
        if (auto a = app_.lock()) {
            auto& lista = a->documentos;
            lista.erase(std::remove(lista.begin(), lista.end(), shared_from_this()), lista.end());
        }
    }

private:
    std::weak_ptr<EstadoWord> app_;
};

class RangeWord : public Objeto {
public:
    explicit RangeWord(std::shared_ptr<DocumentoWord> doc) : Objeto("Content"), doc_(std::move(doc)) {}

protected:
    std::optional<core::Variant> Le(const std::string& p) override {
        if (p == "text") return core::Variant(doc_->doc.odt.PlainText());
        return std::nullopt;
    }
    std::shared_ptr<os::AutomationObject> Filho(const std::string& m, const Args&) override {
        if (m == "find") return std::make_shared<FindWord>(doc_);
        return nullptr;
    }

private:
    std::shared_ptr<DocumentoWord> doc_;
};

std::shared_ptr<os::AutomationObject> DocumentoWord::Filho(const std::string& m, const Args&) {
    doc.Vivo();
    if (m == "content" || m == "range") return std::make_shared<RangeWord>(shared_from_this());
    return nullptr;
}

class SubstituicaoWord : public Objeto {
public:
    explicit SubstituicaoWord(std::shared_ptr<FindWord::Estado> e) : Objeto("Replacement"), e_(std::move(e)) {}

protected:
    bool Escreve(const std::string& p, const core::Variant& v) override {
        if (p != "text") return p == "clearformatting";
        e_->substituto = v.AsString();
        return true;
    }
    std::optional<core::Variant> Le(const std::string& p) override {
        if (p == "text") return core::Variant(e_->substituto);
        return std::nullopt;
    }
    std::optional<core::Variant> Metodo(const std::string& m, const Args&) override {
        if (m == "clearformatting") return core::Variant();
        return std::nullopt;
    }

private:
    std::shared_ptr<FindWord::Estado> e_;
};

bool FindWord::Escreve(const std::string& p, const core::Variant& v) {
    if (p == "text") e_->texto = v.AsString();
    else if (p == "matchcase") e_->caixa = v.AsBoolean();
    // the other search options do not change how a placeholder is found
    else if (p != "forward" && p != "wrap" && p != "format" && p != "matchwholeword" && p != "matchwildcards" &&
             p != "matchsoundslike" && p != "matchallwordforms")
        return false;
    return true;
}

std::optional<core::Variant> FindWord::Le(const std::string& p) {
    if (p == "text") return core::Variant(e_->texto);
    if (p == "matchcase") return core::Variant(e_->caixa);
    return std::nullopt;
}

std::shared_ptr<os::AutomationObject> FindWord::Filho(const std::string& m, const Args&) {
    if (m == "replacement") return std::make_shared<SubstituicaoWord>(e_);
    return nullptr;
}

std::optional<core::Variant> FindWord::Metodo(const std::string& m, const Args& a) {
    if (m == "clearformatting") return core::Variant();
    if (m != "execute") return std::nullopt;
    doc_->doc.Vivo();
    const core::Variant* procura = Argumento(a, 0, "FindText");
    const core::Variant* caixa = Argumento(a, 1, "MatchCase");
    const core::Variant* valor = Argumento(a, 9, "ReplaceWith");
    const core::Variant* modo = Argumento(a, 10, "Replace");
    const std::string texto = procura ? procura->AsString() : e_->texto;
    const std::string substituto = valor ? valor->AsString() : e_->substituto;
    const bool comCaixa = caixa ? caixa->AsBoolean() : e_->caixa;
    // wdReplaceAll (2) replaces every occurrence; otherwise one per call
    bool achou = false;
    if (modo && modo->AsInteger() == 2) achou = doc_->doc.odt.ReplaceAll(texto, substituto, comCaixa) > 0;
    else achou = doc_->doc.odt.ReplaceNext(texto, substituto, comCaixa, e_->lugar);
    if (achou) doc_->doc.mudou = true;
    return core::Variant(achou);
}

class DocumentosWord : public Objeto {
public:
    explicit DocumentosWord(std::shared_ptr<EstadoWord> app) : Objeto("Documents"), app_(std::move(app)) {}

protected:
    std::optional<core::Variant> Le(const std::string& p) override {
        if (p == "count") return core::Variant(int64_t(app_->documentos.size()));
        return std::nullopt;
    }
    std::shared_ptr<os::AutomationObject> Filho(const std::string& m, const Args& a) override {
        if (m == "open") {
            const core::Variant* arquivo = Argumento(a, 0, "FileName");
            if (!arquivo) throw core::Exception("Argument not optional");
            const std::string caminho = CaminhoLocal(arquivo->AsString());
            // a file already open answers its document, as Word does
            for (const auto& d : app_->documentos)
                if (d->doc.caminho == caminho) return d;
            auto d = std::make_shared<DocumentoWord>(FlatOdt::Load(caminho), caminho, app_);
            app_->documentos.push_back(d);
            return d;
        }
        if (m == "item") {
            const core::Variant* i = Argumento(a, 0, "Index");
            const int64_t n = i ? i->AsInteger() : 0;
            if (n < 1 || n > int64_t(app_->documentos.size())) throw core::Exception("The requested member of the collection does not exist");
            return app_->documentos[size_t(n - 1)];
        }
        return nullptr;
    }

private:
    std::shared_ptr<EstadoWord> app_;
};

class AplicacaoWord : public Objeto {
public:
    AplicacaoWord() : Objeto("Application"), e_(std::make_shared<EstadoWord>()) {}

protected:
    std::optional<core::Variant> Le(const std::string& p) override {
        if (p == "visible") return core::Variant(e_->visivel);
        if (p == "activeprinter") return core::Variant(e_->impressora);
        if (p == "name") return core::Variant("Microsoft Word");
        return std::nullopt;
    }
    bool Escreve(const std::string& p, const core::Variant& v) override {
        if (p == "activeprinter") {
            e_->impressora = v.AsString();
            return true;
        }
        if (p != "visible") return false;
        e_->visivel = v.AsBoolean();
        const auto documentos = e_->documentos;
        for (const auto& d : documentos) {
            d->doc.visivel = e_->visivel;
            d->doc.MostraSeMudou();
        }
        return true;
    }
    std::shared_ptr<os::AutomationObject> Filho(const std::string& m, const Args&) override {
        if (m == "documents") return std::make_shared<DocumentosWord>(e_);
        return nullptr;
    }
    std::optional<core::Variant> Metodo(const std::string& m, const Args& a) override {
        if (m != "quit") return std::nullopt;
        const core::Variant* salva = Argumento(a, 0, "SaveChanges");
        const auto documentos = e_->documentos;
        for (const auto& d : documentos) {
            if (salva && salva->AsBoolean()) d->doc.Grava(d->doc.caminho);
            d->Solta();
        }
        return core::Variant();
    }

private:
    std::shared_ptr<EstadoWord> e_;
};

// ---- OpenOffice ----

class ValorPropriedade : public Objeto {
public:
    ValorPropriedade() : Objeto("PropertyValue") {}
    std::string Descricao() override { return propriedade_ + "=" + Texto(valor_); }

protected:
    std::optional<core::Variant> Le(const std::string& p) override {
        if (p == "name") return core::Variant(propriedade_);
        if (p == "value") return valor_;
        return std::nullopt;
    }
    bool Escreve(const std::string& p, const core::Variant& v) override {
        if (p == "name") propriedade_ = v.AsString();
        else if (p == "value") valor_ = v;
        else return false;
        return true;
    }

private:
    std::string propriedade_;
    core::Variant valor_;
};

class DescritorOO : public Objeto {
public:
    DescritorOO() : Objeto("ReplaceDescriptor") {}

protected:
    std::optional<core::Variant> Le(const std::string& p) override {
        auto it = valores_.find(p);
        if (it != valores_.end()) return it->second;
        if (p == "searchstring" || p == "replacestring") return core::Variant(std::string());
        if (Conhecida(p)) return core::Variant(false);
        return std::nullopt;
    }
    bool Escreve(const std::string& p, const core::Variant& v) override {
        if (!Conhecida(p) && p != "searchstring" && p != "replacestring") return false;
        valores_[p] = v;
        return true;
    }
    std::optional<core::Variant> Metodo(const std::string& m, const Args& a) override {
        if (m == "setsearchstring" || m == "setreplacestring") {
            valores_[m.substr(3)] = a.positional.empty() ? core::Variant(std::string()) : a.positional[0];
            return core::Variant();
        }
        if (m == "getsearchstring" || m == "getreplacestring") return *Le(m.substr(3));
        return std::nullopt;
    }

private:
    static bool Conhecida(const std::string& p) {
        return p == "searchwords" || p == "searchcasesensitive" || p == "searchregularexpression" || p == "searchbackwards" ||
               p == "searchsimilarity" || p == "searchstyles";
    }
    std::map<std::string, core::Variant> valores_;
};

class DocumentoOO : public Objeto {
public:
    DocumentoOO(FlatOdt odt, std::string caminho, bool visivel)
        : Objeto("Document"), doc(std::move(odt), std::move(caminho), visivel) {}
    ~DocumentoOO() override { doc.Fecha(); }

protected:
    std::shared_ptr<os::AutomationObject> Filho(const std::string& m, const Args&) override {
        doc.Vivo();
        if (m == "createreplacedescriptor" || m == "createsearchdescriptor") return std::make_shared<DescritorOO>();
        return nullptr;
    }
    std::optional<core::Variant> Metodo(const std::string& m, const Args& a) override {
        if (m == "dispose" || m == "close") {
            doc.Fecha();
            return core::Variant();
        }
        doc.Vivo();
        if (m == "replaceall") {
            if (a.objects.empty() || !a.objects[0]) throw core::Exception("Argument not optional");
            auto& d = *a.objects[0];
            const int n = doc.odt.ReplaceAll(d.Get("SearchString").AsString(), d.Get("ReplaceString").AsString(),
                                             d.Get("SearchCaseSensitive").AsBoolean());
            if (n > 0) doc.mudou = true;
            return core::Variant(int64_t(n));
        }
        if (m == "setprinter") {
            impressora_ = Propriedade(a.objects, "Name").AsString();
            return core::Variant();
        }
        if (m == "print") {
            const core::Variant copias = Propriedade(a.objects, "CopyCount");
            doc.Imprime(copias.IsNull() ? 1 : int(copias.AsInteger()));
            return core::Variant();
        }
        if (m == "storetourl" || m == "storeasurl") {
            if (a.positional.empty()) throw core::Exception("Argument not optional");
            const std::string destino = CaminhoDeUrl(a.positional[0].AsString());
            const std::string filtro = Minus(Propriedade(a.objects, "FilterName").AsString());
            if (filtro.find("pdf") != std::string::npos) RenderOdtPdf(doc.odt, destino);
            else if (m == "storeasurl") doc.Grava(destino);
            else doc.odt.Save(destino);
            return core::Variant();
        }
        return std::nullopt;
    }

public:
    Documento doc;

private:
    std::string impressora_;
};

class DesktopOO : public Objeto {
public:
    DesktopOO() : Objeto("Desktop") {}

protected:
    std::shared_ptr<os::AutomationObject> Filho(const std::string& m, const Args& a) override {
        if (m != "loadcomponentfromurl") return nullptr;
        if (a.positional.empty()) throw core::Exception("Argument not optional");
        const std::string caminho = CaminhoDeUrl(a.positional[0].AsString());
        const core::Variant oculto = Propriedade(a.objects, "Hidden");
        return std::make_shared<DocumentoOO>(FlatOdt::Load(caminho), caminho, !(!oculto.IsNull() && oculto.AsBoolean()));
    }
};

class GerenteServicos : public Objeto {
public:
    GerenteServicos() : Objeto("ServiceManager") {}

protected:
    std::shared_ptr<os::AutomationObject> Filho(const std::string& m, const Args& a) override {
        const std::string nome = a.positional.empty() ? std::string() : a.positional[0].AsString();
        if (m == "createinstance") {
            if (nome == "com.sun.star.frame.Desktop") return std::make_shared<DesktopOO>();
            throw core::Exception("Serviço desconhecido: " + nome);
        }
        if (m == "bridge_getstruct") {
            if (nome == "com.sun.star.beans.PropertyValue") return std::make_shared<ValorPropriedade>();
            throw core::Exception("Estrutura desconhecida: " + nome);
        }
        return nullptr;
    }
};

}  // namespace

std::optional<DocumentWriters> ParseDocumentWriters(const std::string& setting) {
    DocumentWriters w;
    bool nenhum = false;
    int partes = 0;
    for (const std::string& parte : core::text::Split(setting, ',')) {
        const std::string p = Minus(core::text::Trim(parte));
        ++partes;
        if (p == "word") w.word = true;
        else if (p == "openoffice") w.openOffice = true;
        else if (p == "none" || p == "nenhum") nenhum = true;
        else return std::nullopt;
    }
    if (partes == 0 || (nenhum && partes > 1)) return std::nullopt;
    return w;
}

void InstallDocumentWriter(DocumentWriters writers) {
    if (writers.word) os::RegisterProgID(kWord, [] { return std::make_shared<AplicacaoWord>(); });
    else os::UnregisterProgID(kWord);
    if (writers.openOffice) os::RegisterProgID(kOpenOffice, [] { return std::make_shared<GerenteServicos>(); });
    else os::UnregisterProgID(kOpenOffice);
}

extern "C" bool OrvexInstallDocumentWriter(const char* setting) {
    const auto writers = ParseDocumentWriters(setting ? setting : "");
    InstallDocumentWriter(writers.value_or(DocumentWriters{}));
    return writers.has_value();
}

std::vector<std::string> DocumentWriterCalls() {
    std::lock_guard<std::mutex> l(TravaRegistro());
    return Chamadas();
}

void ClearDocumentWriterCalls() {
    std::lock_guard<std::mutex> l(TravaRegistro());
    Chamadas().clear();
}

}  // namespace print
