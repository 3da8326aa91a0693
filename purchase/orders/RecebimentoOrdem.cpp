// The order detail's receiving page: the receivings of the order with their cattle, the link
// of the order to a receiving order, and "&Modificar" of an approved order.
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraDetalhe.h"

namespace {

constexpr const char* kVincular = "Vincular Recebimento";
constexpr const char* kDesfazer = "Desfazer Vínculo";

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

void TF_OrdemCompraDetalhe::ReabreRecebimentos() {
    auto& recebimentos = *Q_Recebimento;
    recebimentos.Close();
    recebimentos.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    recebimentos.Open();
    // An empty list scrolls nowhere: its cattle are cleared all the same.
    if (recebimentos.IsEmpty()) Q_RecebimentoAfterScroll(recebimentos);
    // The cattle grid's menu works on listed cattle only.
    const bool comGado = !Q_GadoRecebido->IsEmpty();
    for (ui::MenuItem* item : {Adiciona4, Modifica4, Exclui4}) item->SetEnabled(comGado);
}

void TF_OrdemCompraDetalhe::Q_RecebimentoAfterScroll(db::DataSet& d) {
    auto& gado = *Q_GadoRecebido;
    gado.Close();
    gado.ParamByName("ID_RECEBIMENTO_GADO")
        .SetValue(d.IsEmpty() ? core::Variant() : d.FieldByName("ID_RECEBIMENTO_GADO").Value());
    gado.Open();
}

bool TF_OrdemCompraDetalhe::AtivaVinculoRecebimento(bool avisa) {
    if (!pnlOrdemRecebimento->Visible()) return true;
    auto& botao = *b_vincularOrdemRecebimento;
    std::vector<ui::Control*> controles{&botao, DBEditOrdemRecebimento,
                                        bPesquisaOrdemRecebimento};
    for (ui::Control* c : controles) c->SetEnabled(true);
    const core::Variant ordem = Ordem().FieldByName("Número Ordem Compra").Value();
    // The caption follows the stored order, not the row being edited.
    const bool vinculada = !PrimeiroValor("SELECT ID_ORDEM_RECEBIMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                                          "WHERE ID_ORDEM_COMPRA_GADO = :O",
                                          {{"O", ordem}})
                                .IsNull();
    botao.SetCaption(vinculada ? kDesfazer : kVincular);
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :O "
                      "AND DATA_LIBERACAO_FAT IS NOT NULL",
                      {{"O", ordem}})
            .AsInteger() == 0)
        return true;
    for (ui::Control* c : controles) c->SetEnabled(false);
    if (avisa)
        ui::MessageDlg("Operação não permitida! Ordem de Compra Liberada para Faturamento!", ui::MsgDlgType::mtWarning,
                       ui::mbOK, &ModuleApplication());
    return false;
}

void TF_OrdemCompraDetalhe::b_vincularOrdemRecebimentoClick(ui::Component*) {
    if (!AtivaVinculoRecebimento(true)) return;
    db::Query& o = Ordem();
    VinculaOrdemRecebimento(o.FieldByName("Número Ordem Compra").Value(), o.FieldByName("ID_ORDEM_RECEBIMENTO").Value());
    ReabreRecebimentos();
    db::Query& especies = *Q_EspecieGado;
    if (especies.Active()) {
        especies.Close();
        especies.Open();
    }
}

void TF_OrdemCompraDetalhe::VinculaOrdemRecebimento(const core::Variant& ordem, const core::Variant& ordemRecebimento) {
    if (!pnlOrdemRecebimento->Visible()) return;
    auto& botao = *b_vincularOrdemRecebimento;
    auto& edit = *DBEditOrdemRecebimento;
    if (botao.Caption() == kDesfazer) {
        botao.SetCaption(kVincular);
        try {
            ExecutaSql({"BEGIN ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.DESVINCULAR_ORDEM_RECEBIMENTO(:p_id_ordem_compra_gado); END;"},
                       {{"p_id_ordem_compra_gado", ordem}});
            db::Query& o = Ordem();
            if (!EmEdicao(o)) o.Edit();
            o.FieldByName("ID_ORDEM_RECEBIMENTO").Clear();
            DBEditOrdemRecebimentoExit(&edit);
        } catch (...) {
            botao.SetCaption(kDesfazer);
            throw;
        }
        return;
    }
    if (ordemRecebimento.IsNull() || ordemRecebimento.AsFloat() == 0) {
        ui::MessageDlg("Informe a Ordem de Recebimento!", ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        if (edit.CanFocus()) edit.SetFocus();
        return;
    }
    try {
        ExecutaSql({"BEGIN ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.VINCULAR_ORDEM_RECEBIMENTO(:p_id_ordem_compra_gado, "
                    ":p_id_ordem_recebimento); END;"},
                   {{"p_id_ordem_compra_gado", ordem}, {"p_id_ordem_recebimento", ordemRecebimento}});
        botao.SetCaption(kDesfazer);
    } catch (...) {
        botao.SetCaption(kVincular);
        throw;
    }
}

void TF_OrdemCompraDetalhe::DBEditOrdemRecebimentoExit(ui::Component*) {
    db::Query& o = Ordem();
    const db::Field& recebimento = o.FieldByName("ID_ORDEM_RECEBIMENTO");
    const core::Variant procedencia =
        recebimento.IsNull() || recebimento.AsFloat() == 0
            ? core::Variant()
            : PrimeiroValor("SELECT PROCEDENCIA FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                            {{"O", recebimento.Value()}});
    if (!EmEdicao(o)) o.Edit();
    o.FieldByName("PROCEDENCIA_ORDEM_RECEBIMENTO").SetValue(procedencia);
}

void TF_OrdemCompraDetalhe::bPesquisaOrdemRecebimentoClick(ui::Component*) {
    // Receiving orders not linked to any order yet.
    if (Escolhe(DBEditOrdemRecebimento,
                "SELECT R.ID_ORDEM_COMPRA_GADO \"Código\", DECODE(R.TIPO_PROCEDENCIA, 'C', E.NOME, R.PROCEDENCIA) "
                "\"Procedência\" FROM ORVEX_PEC.ORDEM_COMPRA_GADO R "
                "LEFT JOIN ORVEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO "
                "WHERE R.TIPO_REGISTRO = 'R' AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ORDEM_COMPRA_GADO X "
                "WHERE X.ID_ORDEM_RECEBIMENTO = R.ID_ORDEM_COMPRA_GADO)",
                "ID_ORDEM_RECEBIMENTO"))
        DBEditOrdemRecebimentoExit(nullptr);
}

void TF_OrdemCompraDetalhe::btnModificarClick(ui::Component*) {
    db::Query& o = Ordem();
    const core::Variant ordem = o.FieldByName("Número Ordem Compra").Value();
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_ORDEM_COMPRA_GADO = :O", {{"O", ordem}})
            .AsInteger() > 0) {
        ModuleApplication().MessageBox(
            "Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!",
            Caption(), ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    if (!AutorizaAlteracaoNegociacao()) return;
    // The log, the order's new state and its log row stand or fall together.
    static constexpr const char* kMudados[] = {"ID_MODIFICA_OC", "Situação", "Descrição Situação", "DATA_FECHAMENTO",
                                               "USUARIO_FECHAMENTO"};
    const bool editava = EmEdicao(o);
    std::vector<core::Variant> antes;
    for (const char* campo : kMudados) antes.push_back(o.FieldByName(campo).Value());
    db::Database& base = o.GetDatabase();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        ExecutaSql({"BEGIN ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.GERA_LOG_MODIFICAO_OC(:id_ordem_compra_gado); END;"},
                   {{"id_ordem_compra_gado", ordem}});
        if (!EmEdicao(o)) o.Edit();
        o.FieldByName("ID_MODIFICA_OC")
            .SetValue(PrimeiroValor("SELECT ID_MODIFICA_OC FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                                    {{"O", ordem}}));
        if (o.FieldByName("Situação").AsString() == "AP") {
            o.FieldByName("Situação").SetAsString("FE");
            o.FieldByName("Descrição Situação").SetAsString("Fechada");
            o.FieldByName("DATA_FECHAMENTO").SetAsDateTime(DataServidor().DateOf());
            o.FieldByName("USUARIO_FECHAMENTO").SetAsString(RetornaUsuario());
            lista.registraLog(ordem.AsFloat(), "CA");
        }
        if (propria && base.InTransaction()) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        if (EmEdicao(o)) {
            for (std::size_t i = 0; i < antes.size(); ++i) o.FieldByName(kMudados[i]).SetValue(antes[i]);
            if (!editava) o.Cancel();
        }
        ui::MessageDlg("Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação.",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        return;
    }
    db::Query* q = &o;
    AtivaBotoes(q);
}
