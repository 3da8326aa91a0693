#include "purchase/parameters/EditorDetalhe.h"

#include "framework/DetailGrid5.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "purchase/parameters/Montagem.h"

using montagem::EmEdicao;

ui::Component* EditorDetalhe::Dono() { return &janela_; }

db::Query* EditorDetalhe::Tabela() { return janela_.MainTable; }

bool EditorDetalhe::ModoAlteracao() const {
    return janela_.MainTable && janela_.MainTable->State() == db::DataSetState::Edit;
}

bool EditorDetalhe::PesquisaCampo(ui::DBEdit* edit, const std::string& coluna, const std::string& sql, int resultado,
                                  EstiloPesquisa estilo, bool focaEdit, const std::string& ordem) {
    if (focaEdit && edit && edit->CanFocus()) edit->SetFocus();
    int campo = 1, operador = 1;  // "Iniciado" on the first column
    if (estilo == EstiloPesquisa::ContendoTexto) campo = 2, operador = 3;
    if (estilo == EstiloPesquisa::InicioTexto) campo = 2;
    const pgStyle estiloDialogo = estilo == EstiloPesquisa::Lista ? pgSingle : pgWordSearch;
    core::Variant v = F_PesquisaGlobal5->Open(sql, resultado, campo, operador, estiloDialogo, ordem);
    if (v.IsNull()) return false;
    db::Query& linha = *janela_.MainTable;
    db::Field& f = linha.FieldByName(coluna);
    if (!EmEdicao(linha)) linha.Edit();
    f.SetValue(v);
    if (edit && edit->OnExit) edit->OnExit(edit);
    return true;
}

void EditorDetalhe::DescricaoCampo(const std::string& coluna, const std::string& tabela, const std::string& descricao,
                                   const std::string& chave, const std::string& exibe, const std::string& condicao) {
    db::Query& linha = *janela_.MainTable;
    const core::Variant codigo = linha.FieldByName(coluna).AsVariant();
    core::Variant d;
    if (!codigo.IsNull() && !codigo.AsString().empty()) d = RetornaCampo(tabela, descricao, chave, condicao, codigo);
    db::Field& f = linha.FieldByName(exibe);
    const std::string texto = d.IsNull() ? "" : d.AsString();
    if (f.AsString() == texto) return;
    if (!EmEdicao(linha)) linha.Edit();
    f.SetAsString(texto);
}

void EditorDetalhe::GravaParametrosAntesFilho() {
    if (!janela_.MainTable || !EmEdicao(*janela_.MainTable)) return;
    janela_.Grava();
    janela_.MainTable->Edit();
}

void EditorDetalhe::HabilitaDesabilitaCheckLote() {
    if (ListaHabilitaCheckLote) ListaHabilitaCheckLote();
}

void EditorDetalhe::AtualizaPermissaoUsuarioValorAdicionalFrete(const std::string& Username,
                                                                TPermissaoUsuario Permissao) {
    if (ListaAtualizaPermissao) ListaAtualizaPermissao(Username, Permissao);
}
