// The editor's occurrences: adding and deleting history rows in their window, the checks
// before a row is stored or removed, the observation window and the re-read of the title,
// whose row the server may have changed for a title-updating kind.
#include <cmath>
#include <memory>

#include "finance/payables/ConsultasPagar.h"
#include "finance/payables/RegrasOcorrencia.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "finance/payables/TituloPagarDetalheOcorrencia.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

namespace titulo_pagar_ocorrencias {

[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    throw core::Abort();
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

bool Devolucao() { return ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() == 1; }

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// What the list's title query reads again, with the amounts worked out for today.
const char* const kReleTitulo =
    "SELECT /*PRG #4043*/ T.*, E.CODIGO_ESPECIE,"
    "       ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_LIQUIDO,"
    "       ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_ATUALIZADO"
    "  FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_FIN.ESPECIE_TITULO E"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"
    "   AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO";

}  // namespace

void TF_Titulo_Pagar_Detalhe::ReabreOcorrencias() {
    const core::Variant chave = Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    for (db::Query* q : {Q_HistoricoOcorrencia, Q_HistoricoCancelamento, Q_HistoricoCancelamentoPagFor}) {
        q->Close();
        q->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
        q->Open();
    }
    TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor->IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoCancelamentoAfterOpen(db::DataSet& d) {
    d.FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
    tbHistoricoCancelamentoBaixa->SetTabVisible(!d.IsEmpty());
}

// The title is stored before an occurrence refers to it.
void TF_Titulo_Pagar_Detalhe::GravaAntesDaOcorrencia(bool tambemInserido) {
    db::Query& t = Linha();
    const bool editado = t.State() == db::DataSetState::Edit && t.FieldByName("DATA_BAIXA").IsNull();
    if (!editado && !(tambemInserido && t.State() == db::DataSetState::Insert)) return;
    if (titulo_pagar_ocorrencias::Devolucao()) Gravar(t);
    else {
        Grava();
        if (!titulo_pagar_ocorrencias::EmEdicao(t)) t.Edit();
    }
}

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(ui::Component*) {
    if (!b_add_ocorrencia->Enabled()) return;
    GravaAntesDaOcorrencia(true);
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    RecarregaTitulo();
    if (!titulo_pagar_ocorrencias::EmEdicao(Linha())) Linha().Edit();
    ReabreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(ui::Component*) {
    if (!b_del_ocorrencia->Enabled() || !Q_HistoricoOcorrencia->Active() || Q_HistoricoOcorrencia->IsEmpty()) return;
    db::Query& h = *Q_HistoricoOcorrencia;
    const core::Variant excluir = pagar::ValorConsulta(
        "SELECT /*PRG #4044*/ NVL(PERMITE_EXCLUIR_OCORRENCIA, 0) FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)", {});
    if (titulo_pagar_ocorrencias::Numero(excluir) == 0) titulo_pagar_ocorrencias::Recusa(pagar::kMensagemSemPermissaoExcluir, ui::MsgDlgType::mtInformation);
    if (pagar::LeTipoOcorrencia(h.FieldByName("ID_OCORRENCIA_PAGAR").Value()).permissao == 0)
        titulo_pagar_ocorrencias::Recusa(pagar::MensagemExclusaoNaoPermitida(RetornaUsuario()), ui::MsgDlgType::mtError);
    GravaAntesDaOcorrencia(false);
    const double logistica = titulo_pagar_ocorrencias::Numero(h.FieldByName("ID_OCORRENCIA_LOGISTICA").Value());
    if (logistica > 0)
        titulo_pagar_ocorrencias::Recusa(pagar::MensagemOcorrenciaLogistica(h.FieldByName("ID_OCORRENCIA_LOGISTICA").AsString()),
               ui::MsgDlgType::mtInformation);
    if (titulo_pagar_ocorrencias::Devolucao()) {
        // Applied at once: a delete left pending would be lost with the row set.
        h.Delete();
        h.ApplyUpdates();
        h.CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    }
    RecarregaTitulo();
    if (!titulo_pagar_ocorrencias::EmEdicao(Linha())) Linha().Edit();
    ReabreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::Adiciona2Click(ui::Component* Sender) {
    if (b_add_ocorrencia->Enabled()) b_add_ocorrenciaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::Exclui2Click(ui::Component* Sender) {
    if (b_del_ocorrencia->Enabled()) b_del_ocorrenciaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(ui::Component*, ui::Column* Column) {
    if (!Column || Column->Index() != 4 || !Q_HistoricoOcorrencia->Active() || Q_HistoricoOcorrencia->IsEmpty()) return;
    const std::string observacao = Q_HistoricoOcorrencia->FieldByName("OBSERVACAO_MOSTRAR").AsString();
    if (observacao.empty()) return;
    auto* janela = ui::Create<TF_Titulo_Pagar_Ocorrencia>(this);
    try {
        janela->mObservacao->SetText(observacao);
        janela->ShowModal();
    } catch (...) {
        janela->Free();
        throw;
    }
    janela->Free();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_HISTORICO_OCORRENCIA").SetAsFloat(ProximaSequencia("orvex_fin.sq_historico_ocorrencia"));
    d.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    d.FieldByName("USUARIO").SetAsString(RetornaUsuario());
    const core::DateTime agora = DataServidor();
    d.FieldByName("DATA").SetValue(core::Variant(core::DateTime(std::floor(agora.Value()))));
    d.FieldByName("DATA_CRIACAO").SetValue(core::Variant(agora));
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(db::DataSet& d) {
    const pagar::TipoOcorrencia tipo = pagar::LeTipoOcorrencia(d.FieldByName("ID_OCORRENCIA_PAGAR").Value());
    ui::DBEdit* campo = F_Titulo_Pagar_Detalhe_Ocorrencia ? F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1 : nullptr;
    if (tipo.existe && tipo.permissao == 0) {
        if (campo && campo->CanFocus()) campo->SetFocus();
        titulo_pagar_ocorrencias::Recusa(pagar::MensagemTipoNaoPermitido(RetornaUsuario(), tipo.descricao), ui::MsgDlgType::mtError);
    }
    if (d.FieldByName("COMPLEMENTO").IsNull() || d.FieldByName("COMPLEMENTO").AsString().empty()) {
        if (campo && campo->CanFocus()) campo->SetFocus();
        titulo_pagar_ocorrencias::Recusa(pagar::kMensagemComplemento, ui::MsgDlgType::mtWarning);
    }
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost(db::DataSet&) {
    // Stored at once, also in return mode, so that the re-read sees what the server did.
    Q_HistoricoOcorrencia->ApplyUpdates();
    Q_HistoricoOcorrencia->CommitUpdates();
    if (ListaTitulosPagar* lista = ListaTitulosPagarAberta(); lista && lista->Titulos().Active()) lista->GuardaTextoAlteracao();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(db::DataSet& d) {
    if (pagar::GeradaPorVencimentoFixo(d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value(), d.FieldByName("ORIGEM").AsString(),
                                       d.FieldByName("OBSERVACAO").AsString()))
        titulo_pagar_ocorrencias::Recusa(pagar::kMensagemGeradaVencimentoFixo, ui::MsgDlgType::mtError);
    if (pagar::LeTipoOcorrencia(d.FieldByName("ID_OCORRENCIA_PAGAR").Value()).atualizaTitulo == 1 &&
        !pagar::UltimaQueAtualiza(d.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value(), d.FieldByName("DATA_CRIACAO").Value()))
        titulo_pagar_ocorrencias::Recusa(pagar::kMensagemOrdemExclusao, ui::MsgDlgType::mtError);
}

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    db::Query& t = Linha();
    // Copying the row back must write nothing: the server already holds it. The update object
    // is swapped for one without statements and restored whatever happens.
    db::UpdateSql* original = t.UpdateObject();
    db::UpdateSql semEscrita;
    t.SetUpdateObject(&semEscrita);
    try {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(titulo_pagar_ocorrencias::kReleTitulo);
        q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
        q.Open();
        if (!q.IsEmpty()) {
            if (!titulo_pagar_ocorrencias::EmEdicao(t)) t.Edit();
            for (int i = 0; i < q.FieldCount(); ++i) {
                db::Field& origem = q.Fields(i);
                if (db::Field* destino = t.FindField(origem.FieldName())) destino->SetValue(origem.Value());
            }
            t.Post();
            t.ApplyUpdates();
            t.CommitUpdates();
        }
    } catch (...) {
        t.SetUpdateObject(original);
        if (t.UpdatesPending()) t.CancelUpdates();
        DepoisDeRecarregar();
        throw;
    }
    t.SetUpdateObject(original);
    DepoisDeRecarregar();
}

void TF_Titulo_Pagar_Detalhe::DepoisDeRecarregar() {
    ReabreCustos();
    for (ui::WinControl* c : std::vector<ui::WinControl*>{RG_Origem, DBEdit20, DBEdit15, DBEdit1, DBDateEdit2, DBDateEdit3,
                                                          DBEdit4, DBEdit7, DBEdit2})
        c->SetEnabled(false);
    for (ui::Control* c : std::vector<ui::Control*>{b_Empresa, B_Especie, b_indice, b_Fornecedor}) c->SetEnabled(false);
    const std::string origem = Linha().FieldByName("ORIGEM").AsString();
    const bool nota = origem == "M" || origem == "T" || origem == "A";
    TabSheet6->SetTabVisible(nota);
    Label32->SetVisible(nota);
}
