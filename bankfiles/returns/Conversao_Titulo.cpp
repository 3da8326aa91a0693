#include "bankfiles/returns/Conversao_Titulo.h"

#include "bankfiles/returns/ConversaoTitulos.h"
#include "bankfiles/returns/Conversao_Titulo.form.h"
#include "bankfiles/returns/Conversao_Titulo_Detalhe.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

TF_Conversao_Titulos* F_Conversao_Titulos = nullptr;

namespace {

double Numero(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

}  // namespace

const ui::HandlerTable& TF_Conversao_Titulos::Handlers() {
    return forms::Conversao_TituloHandlers<TF_Conversao_Titulos>(nullptr);
}

TF_Conversao_Titulos::TF_Conversao_Titulos(ui::Component* owner) : TF_EntryGrid2(owner) {
    forms::LoadConversao_Titulo(*this, &Handlers());
    F_Conversao_Titulos = this;
}

double TF_Conversao_Titulos::EmpresaEscolhida() const {
    return Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? Numero(Q_Empresa->FieldByName("CODIGO_EMPRESA").AsVariant()) : 0;
}

void TF_Conversao_Titulos::FormCreate(ui::Component* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(RetornaEmpresa());
    Q_Empresa->Locate("CODIGO_EMPRESA", RetornaEmpresa());
    const core::DateTime hoje = DataServidor().DateOf();
    cxDateEdit1->SetDate(hoje);
    cxDateEdit2->SetDate(hoje);
    Q_Conversao->Open();
    MainTable = Q_Conversao;
    Grid = DBGrid1;
    F_Conversao_Titulo_Detalhe = ui::Create<TF_Conversao_Titulo_Detalhe>(this);
    F_Conversao_Titulo_Detalhe->empresaEscolhida = [this] { return EmpresaEscolhida(); };
    F_Conversao_Titulo_Detalhe->aoFechar = [this] { b_Localiza->Click(); };
}

void TF_Conversao_Titulos::FormDestroy(ui::Component* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Conversao_Titulo_Detalhe) {
        F_Conversao_Titulo_Detalhe->Free();
        F_Conversao_Titulo_Detalhe = nullptr;
    }
    if (F_Conversao_Titulos == this) F_Conversao_Titulos = nullptr;
}

void TF_Conversao_Titulos::DBLookupComboBox1CloseUp(ui::Component*) {
    Q_Empresa->Locate("CODIGO_EMPRESA", DBLookupComboBox1->KeyValue());
    b_Localiza->Click();
}

void TF_Conversao_Titulos::b_LocalizaClick(ui::Component*) {
    Q_Conversao->Close();
    Q_Conversao->Open();
}

void TF_Conversao_Titulos::Q_ConversaoBeforeOpen(db::DataSet&) {
    Q_Conversao->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
    Q_Conversao->ParamByName("DATA_INICIAL").SetAsDateTime(cxDateEdit1->Date().DateOf());
    Q_Conversao->ParamByName("DATA_FINAL").SetAsDateTime(cxDateEdit2->Date().DateOf());
}

void TF_Conversao_Titulos::Q_ConversaoAfterOpen(db::DataSet&) {
    Q_Conversao->FieldByName("VALOR").OnGetText = [this](db::Field& f, std::string& texto, bool) {
        texto = f.IsNull() ? std::string() : core::text::FormatFloat(Q_Conversao->FieldByName("MASCARA").AsString(), f.AsFloat());
    };
}

void TF_Conversao_Titulos::Q_ConversaoAfterInsert(db::DataSet&) {
    Q_Conversao->FieldByName("SEQUENCIAL_CONVERSAO").SetAsFloat(ProximaSequencia("ORVEX_FIN.SQ_CONVERSAO_TITULO_PAGAR"));
    if (F_Conversao_Titulo_Detalhe) F_Conversao_Titulo_Detalhe->b_fornecedor->SetEnabled(true);
    Q_Conversao->FieldByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
    Q_Conversao->FieldByName("USUARIO").SetAsString(RetornaUsuario());
}

void TF_Conversao_Titulos::Q_ConversaoBeforePost(db::DataSet&) {
    const double fornecedor = Numero(Q_Conversao->FieldByName("CODIGO_FORNECEDOR").AsVariant());
    if (fornecedor == 0) return;
    const core::Variant entidade =
        RetornaCampo("ORVEX_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", fornecedor);
    if (EntidadeAtiva(Numero(entidade)) == 0)
        throw core::Exception(
            "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Conversao_Titulos::Q_ConversaoAfterPost(db::DataSet&) {
    db::Database& base = Q_Conversao->GetDatabase();
    if (base.InTransaction()) base.Commit();
}

void TF_Conversao_Titulos::B_NovoClick(ui::Component*) { F_Conversao_Titulo_Detalhe->NovoRegistro(Q_Conversao); }

void TF_Conversao_Titulos::B_AlteraClick(ui::Component* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (!Q_Conversao->Active() || Q_Conversao->IsEmpty()) return;
    if (auto r = conversao::RecusaTrava(Numero(Q_Conversao->FieldByName("SEQUENCIAL_CONVERSAO").AsVariant()),
                                        RetornaUsuario(), "alterar")) {
        MostraRecusa(*r);
        return;
    }
    F_Conversao_Titulo_Detalhe->AlteraRegistro(Q_Conversao);
}

void TF_Conversao_Titulos::DBGrid1DblClick(ui::Component*) { B_Altera->Click(); }

void TF_Conversao_Titulos::B_ExcluiClick(ui::Component*) {
    if (!Q_Conversao->Active() || Q_Conversao->IsEmpty()) return;
    if (!Q_Conversao->FieldByName("ID_ACERTO").IsNull()) {
        ui::MessageDlg("Atenção! Operação não permitida! Conversão gerada automaticamente no Faturamento de Entrada! OC: " +
                           Q_Conversao->FieldByName("ID_ORDEM_COMPRA_GADO").AsString(),
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (ui::MessageDlg("Excluindo esta Conversão, serão excluídos todos os títulos que houver nesta operação ! Deseja "
                       "realmente excluir o registro? ",
                       ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    const double chave = Numero(Q_Conversao->FieldByName("SEQUENCIAL_CONVERSAO").AsVariant());
    if (auto r = conversao::RecusaTrava(chave, RetornaUsuario(), "excluir")) {
        MostraRecusa(*r);
        return;
    }
    conversao::ExcluiConversao(chave);
    b_Localiza->Click();
}
