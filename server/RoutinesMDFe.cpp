// The cargo manifests' descriptions (ORVEX_FIS.PKG_MDFE): the state, the emission form and
// the emitter kind as the manager's list shows them.
#include <string>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace routines_mdfe {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

struct Descricao {
    const char* codigo;
    const char* texto;
};
const Descricao kSituacoes[] = {{"D", "Digitação"},  {"P", "Processamento"}, {"A", "Autorizada"},
                                {"G", "Denegada"},   {"C", "Cancelada"},     {"E", "Encerrada"}};
const Descricao kFormas[] = {{"1", "Normal"}, {"2", "Contingência"}};
const Descricao kEmitentes[] = {{"1", "Prestador de Serviço de Transporte"}, {"2", "Carga Própria"},
                                {"3", "Prestador de Serviço CT-e Globalizado"}};

template <std::size_t N>
core::Variant Descreve(const Descricao (&tabela)[N], const core::Variant& valor) {
    if (valor.IsNull()) return {};
    std::string codigo = valor.AsString();
    if (auto p = codigo.find('.'); p != std::string::npos) codigo.erase(p);
    for (const Descricao& d : tabela)
        if (codigo == d.codigo) return core::Variant(std::string(d.texto));
    return core::Variant(codigo);
}

template <std::size_t N>
void Registra(db::engine::Catalog& catalog, const char* nome, const Descricao (&tabela)[N]) {
    Routine r;
    r.name = nome;
    r.isFunction = true;
    r.params.push_back(RoutineParam{"P_VALOR", false, false, {}});
    r.body = [&tabela](CallContext& ctx) { return Descreve(tabela, ctx.args[0]); };
    r.effect = Routine::Effect::ReadsOnly;
    catalog.Register(std::move(r));
}

}  // namespace routines_mdfe

void RegisterRoutinesMDFe(db::engine::Catalog& catalog) {
    using namespace routines_mdfe;
    Registra(catalog, "ORVEX_FIS.PKG_MDFE.DESCRICAO_SITUACAO", kSituacoes);
    Registra(catalog, "ORVEX_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO", kFormas);
    Registra(catalog, "ORVEX_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE", kEmitentes);
}

}  // namespace server
