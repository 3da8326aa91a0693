#pragma once
// The cattle-purchase parameters list: one row of ORVEX_PEC.PARAMETROS per company. It owns
// the row: defaults of a new row, the checks before post and the writes after it.
#include <string>

#include "framework/EntryGrid5.h"
#include "platform/core/Variant.h"
#include "purchase/parameters/EditorParametros.h"
#include "purchase/parameters/ParametrosCompraGado.members.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_ParametrosCompraGado : public TF_EntryGrid5, public forms::ParametrosCompraGadoMembers {
public:
    explicit TF_ParametrosCompraGado(ui::Component* owner);
    ~TF_ParametrosCompraGado() override;
    ORVEX_CLASS("TF_ParametrosCompraGado", TF_EntryGrid5)
    static const ui::HandlerTable& Handlers();

    // Grants (puIncluir) or revokes the right to type an extra freight value.
    void AtualizaPermissaoUsuarioValorAdicionalFrete(const std::string& Username, TPermissaoUsuario Permissao);
    // Shows the editor's "Lotes de Abate reservados por Pecuarista" only for manual lots.
    void HabilitaDesabilitaCheckLote();

    void FormShow(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void MainTableAfterInsert(db::DataSet& DataSet);
    void MainTableBeforePost(db::DataSet& DataSet);
    void MainTableAfterPost(db::DataSet& DataSet);
    void MainTableAfterOpen(db::DataSet& DataSet);

    // Used by the checks before post.
    bool ValidaCategoriaNaturezaOperacao(const core::Variant& Categoria, const core::Variant& Empresa,
                                         const std::string& Rotulo, const std::string& Onde);
    bool CategoriaEntradaInativa(double Categoria);
};

extern TF_ParametrosCompraGado* F_ParametrosCompraGado;
