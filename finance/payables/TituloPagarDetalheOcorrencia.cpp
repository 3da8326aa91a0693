#include "finance/payables/TituloPagarDetalheOcorrencia.h"

#include <cmath>

#include "finance/payables/RegrasOcorrencia.h"
#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "finance/payables/TituloPagarDetalheOcorrencia.form.h"
#include "finance/payables/TituloPagarOcorrencia.form.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaParametros.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

const ui::HandlerTable& TF_Titulo_Pagar_Detalhe_Ocorrencia::Handlers() {
    return forms::TituloPagarDetalheOcorrenciaHandlers<TF_Titulo_Pagar_Detalhe_Ocorrencia>(nullptr);
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadTituloPagarDetalheOcorrencia(*this, &Handlers());
    db::DataSource* ds = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(*owner).DS_HistoricoOcorrencia;
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    DBEdit1->SetDataSource(ds);
    DBText3->SetDataSource(ds);
    DBMemo1->SetDataSource(ds);
    if (!F_Titulo_Pagar_Detalhe_Ocorrencia) F_Titulo_Pagar_Detalhe_Ocorrencia = this;
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() {
    if (F_Titulo_Pagar_Detalhe_Ocorrencia == this) F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
}

db::Query& TF_Titulo_Pagar_Detalhe_Ocorrencia::Linha() const {
    return *dynamic_cast<TF_Titulo_Pagar_Detalhe&>(*Owner()).Q_HistoricoOcorrencia;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(ui::Component* Sender) {
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow(Sender);
    db::Query& h = Linha();
    if (h.State() == db::DataSetState::Insert || h.State() == db::DataSetState::Edit)
        h.FieldByName("DATA").SetValue(core::Variant(core::DateTime(std::floor(DataServidor().Value()))));
    AdrockDBDateTimeEdit1->SetEnabled(false);
    AdrockMaskEdit1->SetEditMask("");
    AdrockMaskEdit1->SetText("");
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(ui::Component* Sender) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(ui::Component*) {
    db::Query& h = Linha();
    const pagar::TipoOcorrencia tipo = pagar::LeTipoOcorrencia(h.FieldByName("ID_OCORRENCIA_PAGAR").Value());
    const bool editando = h.State() == db::DataSetState::Insert || h.State() == db::DataSetState::Edit;
    if (tipo.existe) {
        h.FieldByName("COMPLEMENTO").SetEditMask("");
        if (tipo.permissao == 0) {
            ui::MessageDlg(pagar::MensagemTipoNaoPermitido(RetornaUsuario(), tipo.descricao), ui::MsgDlgType::mtError,
                           ui::mbOK);
            if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
            throw core::Abort();
        }
        db::Query* titulo = F_Titulo_Pagar ? F_Titulo_Pagar->Q_TituloPagar : nullptr;
        const pagar::Complemento c = pagar::ComplementoDoTipo(
            tipo, titulo ? titulo->FieldByName("NUMERO_TITULO").AsString() : std::string(),
            titulo ? titulo->FieldByName("NUMERO_TITULO_BANCO").AsString() : std::string());
        AdrockMaskEdit1->SetEnabled(c.habilitado);
        AdrockMaskEdit1->SetColor(c.corJanela ? ui::clWindow : tipo.temComplemento == 1 ? ui::clBtnFace : ui::clMenu);
        AdrockMaskEdit1->SetEditMask(c.mascara);
        if (c.definido) {
            // Kinds that fill the edit put the value in the row too (the edit's change copies it).
            AdrockMaskEdit1->SetText(c.valor);
            if (editando) h.FieldByName("COMPLEMENTO").SetAsString(c.valor);
        }
    }
    if (editando) h.FieldByName("DESCRICAO_OCORRENCIA").SetAsString(tipo.descricao);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_ocorrencia->Enabled()) b_ocorrenciaClick(b_ocorrencia);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(ui::Component*) {
    const core::Variant codigo = PesquisaComParametros(
        "SELECT descricao \"Descrição\", id_ocorrencia_pagar \"Código\" FROM orvex_fin.ocorrencia_pagar"
        " WHERE descricao like :wordsearch"
        " AND orvex_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) = 1",
        {}, 2, true);
    if (codigo.IsNull()) return;
    db::Query& h = Linha();
    if (h.State() != db::DataSetState::Insert && h.State() != db::DataSetState::Edit) h.Edit();
    h.FieldByName("ID_OCORRENCIA_PAGAR").SetValue(codigo);
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(ui::Component*) {
    db::Query& h = Linha();
    if (h.State() != db::DataSetState::Insert && h.State() != db::DataSetState::Edit) return;
    h.FieldByName("COMPLEMENTO").SetAsString(AdrockMaskEdit1->Text());
}

const ui::HandlerTable& TF_Titulo_Pagar_Ocorrencia::Handlers() {
    return forms::TituloPagarOcorrenciaHandlers<TF_Titulo_Pagar_Ocorrencia>(nullptr);
}

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(ui::Component* owner) : ui::Form(owner) {
    forms::LoadTituloPagarOcorrencia(*this, &Handlers());
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(ui::Component*) { mObservacao->Clear(); }
