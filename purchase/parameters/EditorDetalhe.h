#pragma once
// The editor's answers to its tabs, apart from the editor window: the tabs call these and the
// window holds the tabs, so keeping them in the window would make the tabs and the window
// reach each other.
#include <functional>
#include <string>

#include "purchase/parameters/EditorParametros.h"

class TF_DetailGrid5;

class EditorDetalhe : public EditorParametros {
public:
    explicit EditorDetalhe(TF_DetailGrid5& janela) : janela_(janela) {}

    // The window's data source, to which every data-bound control of the tabs binds.
    db::DataSource* DS_MainTable = nullptr;
    int PlanoContasUnificado = 0;
    // The list's steps, lent by the window that knows its list (empty without one).
    std::function<void()> ListaHabilitaCheckLote;
    std::function<void(const std::string&, TPermissaoUsuario)> ListaAtualizaPermissao;

    ui::Component* Dono() override;
    db::Query* Tabela() override;
    db::DataSource* Fonte() override { return DS_MainTable; }
    int PlanoContas() const override { return PlanoContasUnificado; }
    bool ModoAlteracao() const override;
    bool PesquisaCampo(ui::DBEdit* edit, const std::string& coluna, const std::string& sql, int resultado,
                       EstiloPesquisa estilo, bool focaEdit = true, const std::string& ordem = "") override;
    void DescricaoCampo(const std::string& coluna, const std::string& tabela, const std::string& descricao,
                        const std::string& chave, const std::string& exibe, const std::string& condicao = "") override;
    void GravaParametrosAntesFilho() override;
    void HabilitaDesabilitaCheckLote() override;
    void AtualizaPermissaoUsuarioValorAdicionalFrete(const std::string& Username,
                                                     TPermissaoUsuario Permissao) override;

protected:
    ~EditorDetalhe() = default;

private:
    TF_DetailGrid5& janela_;
};
