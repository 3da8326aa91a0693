#include "finance/receivables/Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe_Instrucao.form.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

const ui::HandlerTable& TF_Titulo_Receber_Novo_Detalhe_Instrucao::Handlers() {
    return forms::Titulo_Receber_Novo_Detalhe_InstrucaoHandlers<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(nullptr);
}

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(ui::Component* owner)
    : TF_DetailGrid2(owner) {
    forms::LoadTitulo_Receber_Novo_Detalhe_Instrucao(*this, &Handlers());
    db::DataSource* ds = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(*owner).DSQ_Instrucao_Titulo;
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    DBEdit1->SetDataSource(ds);
    DBEdit2->SetDataSource(ds);
    DBText3->SetDataSource(ds);
    DBMemo1->SetDataSource(ds);
    if (!F_Titulo_Receber_Novo_Detalhe_Instrucao) F_Titulo_Receber_Novo_Detalhe_Instrucao = this;
}

TF_Titulo_Receber_Novo_Detalhe_Instrucao::~TF_Titulo_Receber_Novo_Detalhe_Instrucao() {
    if (F_Titulo_Receber_Novo_Detalhe_Instrucao == this) F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
}

db::Query& TF_Titulo_Receber_Novo_Detalhe_Instrucao::Instrucao() const {
    return *dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(*Owner()).Q_Instrucao;
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(ui::Component* Sender) {
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // An instruction already recorded keeps its code, date and complement: only its note changes.
    const bool nova = Instrucao().State() == db::DataSetState::Insert;
    for (ui::Control* c : std::initializer_list<ui::Control*>{AdrockDBDateTimeEdit1, DBEdit1, DBEdit2, DBText3,
                                                              b_instrucao})
        c->SetEnabled(nova);
    const db::DataSet& titulo = *dynamic_cast<TF_DetailGrid2&>(*Owner()).MainTable;
    if (titulo.State() == db::DataSetState::Insert) {
        if (nova) Instrucao().FieldByName("DATA").SetAsDateTime(DataServidor().DateOf());
        AdrockDBDateTimeEdit1->SetEnabled(false);
    } else if (titulo.State() == db::DataSetState::Edit) {
        AdrockDBDateTimeEdit1->SetEnabled(false);
    }
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::HabilitaComplemento(bool habilita) {
    DBEdit2->SetEnabled(habilita);
    DBEdit2->SetColor(habilita ? ui::clWindow : ui::clMenu);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(ui::Component*) {
    db::Query& q = Instrucao();
    db::Field& complemento = q.FieldByName("COMPLEMENTO");
    if (q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").IsNull()) {
        complemento.Clear();
        return;
    }
    db::Query le;
    le.SetDatabaseName("Data_Base");
    le.SQL().SetText(
        "SELECT TIPO_COMPLEMENTO, DESCRICAO, COMPLEMENTO TEM_COMPLEMENTO,"
        "       ORVEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO"
        "  FROM ORVEX_FIN.INSTRUCAO_COBRANCA"
        " WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND VISIVEL_TITULO_RECEBER = 1");
    le.ParamByName("CODIGO").SetValue(q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").Value());
    le.Open();
    if (le.IsEmpty()) {
        ui::MessageDlg("A instrução de cobrança informada não é válida.", ui::MsgDlgType::mtError, ui::mbOK,
                       &ModuleApplication());
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        return;
    }
    const std::string descricao = le.FieldByName("DESCRICAO").AsString();
    if (le.FieldByName("PERMISSAO_USUARIO").AsInteger() == 0) {
        ui::MessageDlg("Operação não permitida! Usuário: \"" + RetornaUsuario() +
                           "\", não tem permissão na instrução de cobrança: \"" + descricao + "\".  Por favor, verifique",
                       ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
    complemento.SetEditMask("");
    complemento.SetReadOnly(false);
    if (le.FieldByName("TEM_COMPLEMENTO").AsInteger() == 1) {
        HabilitaComplemento(true);
        const std::string tipo = le.FieldByName("TIPO_COMPLEMENTO").AsString();
        if (tipo == "D") complemento.SetEditMask("99/99/0000");
        else if (tipo == "V") {
            complemento.SetAsString(".");
            complemento.SetReadOnly(true);
        }
    } else {
        complemento.SetAsString(".");
        HabilitaComplemento(false);
    }
    q.FieldByName("DESCRICAO").SetAsString(descricao);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_instrucao->Enabled()) b_instrucao->Click();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(ui::Component*) {
    const core::Variant codigo = PesquisaPalavra(
        DBEdit1,
        "SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM ORVEX_FIN.INSTRUCAO_COBRANCA"
        " WHERE UPPER(DESCRICAO) LIKE :WORDSEARCH AND VISIVEL_TITULO_RECEBER = 1"
        "   AND ORVEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1"
        " ORDER BY DESCRICAO");
    if (codigo.IsNull()) return;
    Instrucao().FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetValue(codigo);
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(ui::Component* Sender) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}
