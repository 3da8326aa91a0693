#include "bankfiles/remittance/EnviarPagamentoBanco.h"

#include <string>

#include "bankfiles/remittance/EnviarPagamentoBanco.form.h"
#include "bankfiles/remittance/EnviarPagamentoBancoSenha.form.h"
#include "platform/ui/FormLoader.h"

namespace {

template <class T>
T& Componente(ui::Component& janela, const char* nome) {
    T* c = nullptr;
    ui::Member(janela, c, nome);
    return *c;
}

}  // namespace

TF_Enviar_Pagamento_Banco::Carga::Carga(TF_Enviar_Pagamento_Banco& janela) {
    ui::LoadForm(janela, forms::EnviarPagamentoBanco, nullptr);
}

TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco(ui::Component* owner)
    : ui::Form(owner),
      carga_(*this),
      Q_Pagamento(Componente<db::Query>(*this, "Q_Pagamento")),
      Q_Parametro(Componente<db::Query>(*this, "Q_Parametro")),
      Q_Arquivo(Componente<db::Query>(*this, "Q_Arquivo")),
      Q_Remessa(Componente<db::Query>(*this, "Q_Remessa")),
      Q_Lote(Componente<db::Query>(*this, "Q_Lote")),
      Q_Titulo(Componente<db::Query>(*this, "Q_Titulo")) {
    // The writers append to the statement as one text, its lines joined without a last break.
    const core::StringList& linhas = Q_Arquivo.SQL();
    for (int i = 0; i < linhas.Count(); ++i) SQLArquivoOriginal += (i ? "\n" : "") + linhas[i];
    SQLBaseArquivo = SQLArquivoOriginal;
}

TF_Enviar_Pagamento_Banco::~TF_Enviar_Pagamento_Banco() = default;

TF_Enviar_Pagamento_Banco_Senha::Carga::Carga(TF_Enviar_Pagamento_Banco_Senha& janela) {
    ui::LoadForm(janela, forms::EnviarPagamentoBancoSenha, nullptr);
}

TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha(ui::Component* owner)
    : ui::Form(owner), carga_(*this), Q_Banco(Componente<db::Query>(*this, "Q_Banco")) {
    ui::Member(*this, OpenDialog1, "OpenDialog1");
    ui::Member(*this, CheckCGC1, "CheckCGC1");
    ui::Member(*this, CheckCPF1, "CheckCPF1");
}

TF_Enviar_Pagamento_Banco_Senha::~TF_Enviar_Pagamento_Banco_Senha() = default;
