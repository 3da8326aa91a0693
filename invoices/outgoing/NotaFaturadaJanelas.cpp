// The invoice editor and the dialogs the billed-invoice list opens, until they come: each
// refuses with a message.
#include "invoices/outgoing/ListaNotaFaturada.h"

#include "platform/core/Errors.h"
#include "platform/db/Query.h"

namespace nota_faturada_janelas {

[[noreturn]] void Indisponivel() { throw core::Exception("Esta operação das notas faturadas não está disponível."); }

class EditorIndisponivel : public EditorNotaFaturada {
public:
    void NovoRegistro(db::Query*&) override { Indisponivel(); }
    void AlteraRegistro(db::Query*&) override { Indisponivel(); }
    void ExcluiRegistro(db::Query*&) override { Indisponivel(); }
    std::string CodigoCondicaoPagamento() const override { return ""; }
};

}  // namespace nota_faturada_janelas

using nota_faturada_janelas::EditorIndisponivel;
using nota_faturada_janelas::Indisponivel;

std::unique_ptr<EditorNotaFaturada> CriaEditorNotaFaturada(ListaNotaFaturada&) {
    return std::make_unique<EditorIndisponivel>();
}

void AbreCancelamentoNotaFaturada(ListaNotaFaturada&) { Indisponivel(); }
void AlteraVolumesNotaFaturada(ListaNotaFaturada&) { Indisponivel(); }
void AbreObservacaoNotasFaturadas(ListaNotaFaturada&) { Indisponivel(); }
