#include "finance/slips/emissao/Banco.h"

#include <algorithm>
#include <vector>

#include "finance/slips/emissao/Banco.form.h"
#include "finance/slips/emissao/BancoConfigBoleto.form.h"
#include "finance/slips/emissao/BancoConfigBoleto.h"
#include "finance/slips/emissao/BancoCopiaConfigBoleto.form.h"
#include "finance/slips/emissao/BancoDetalhe.form.h"
#include "finance/slips/emissao/BancoDetalheCheque.form.h"
#include "finance/slips/emissao/BancoDetalheChequeValores.form.h"
#include "finance/slips/emissao/BancoNomeProcedureBoleto.form.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Banco* F_Banco = nullptr;
TF_BancoDetalhe* F_BancoDetalhe = nullptr;

namespace {

ui::ModalResult Mensagem(const std::string& texto, ui::MsgDlgType tipo, ui::MsgDlgButtons botoes = ui::mbOK) {
    return ui::MessageDlg(texto, tipo, botoes, &ModuleApplication());
}

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Binds every data control the window owns to the source.
void Liga(ui::Component& janela, db::DataSource* fonte) {
    for (ui::Component* c : janela.OwnedComponents()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(fonte);
        if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(fonte);
        if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) r->SetDataSource(fonte);
    }
}

}  // namespace

// ---- list

const ui::HandlerTable& TF_Banco::Handlers() {
    return forms::BancoHandlers<TF_Banco>(&TF_EntryGrid5::Handlers());
}

TF_Banco::TF_Banco(ui::Component* owner) : TF_EntryGrid5(owner) {
    F_Banco = this;
    forms::LoadBanco(*this, &Handlers());
    Grid = DBGrid1;
}

TF_Banco::~TF_Banco() {
    if (F_Banco == this) F_Banco = nullptr;
}

void TF_Banco::FormCreate(ui::Component* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    F_BancoDetalhe = ui::Create<TF_BancoDetalhe>(this);
}

void TF_Banco::FormDestroy(ui::Component* Sender) {
    TF_EntryGrid5::FormDestroy(Sender);
    if (F_BancoDetalhe) {
        F_BancoDetalhe->Free();
        F_BancoDetalhe = nullptr;
    }
}

void TF_Banco::B_NovoClick(ui::Component*) { F_BancoDetalhe->NovoRegistro(MainTable); }

void TF_Banco::B_AlteraClick(ui::Component*) {
    if (!MainTable->IsEmpty()) F_BancoDetalhe->AlteraRegistro(MainTable);
}

void TF_Banco::B_ExcluiClick(ui::Component*) {
    int retorno = 0;
    if (!MainTable->IsEmpty()) F_BancoDetalhe->ExcluiRegistro(MainTable, true, retorno);
}

void TF_Banco::B_LocalizaClick(ui::Component* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable->Close();
    MainTable->Open();
}

void TF_Banco::B_PrintClick(ui::Component* Sender) {
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_Banco::MainTableBeforePost(db::DataSet& DataSet) {
    const core::Variant conta =
        banco::ContaDoBanco(DataSet.FieldByName("CODIGO_BANCO").AsFloat(), DataSet.FieldByName("NUMERO_CONTA").AsString());
    if (!conta.IsNull()) DataSet.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
}

// ---- record editor

const ui::HandlerTable& TF_BancoDetalhe::Handlers() {
    return forms::BancoDetalheHandlers<TF_BancoDetalhe>(&TF_DetailGrid5::Handlers());
}

TF_BancoDetalhe::TF_BancoDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadBancoDetalhe(*this, &Handlers());
    Liga(*this, F_Banco ? F_Banco->DS_MainTable : nullptr);
    FirstTabField = DBEdit1;
}

TF_BancoDetalhe::~TF_BancoDetalhe() {
    if (F_BancoDetalhe == this) F_BancoDetalhe = nullptr;
}

void TF_BancoDetalhe::FormCreate(ui::Component* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    F_BancoConfigBoleto = ui::Create<TF_BancoConfigBoleto>(this);
}

void TF_BancoDetalhe::AbreCortes() {
    Q_Config_Boleto->Close();
    Q_Config_Boleto->ParamByName("CODIGO_BANCO").SetValue(F_Banco->MainTable->FieldByName("CODIGO_BANCO").Value());
    Q_Config_Boleto->Open();
}

void TF_BancoDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    AbreCortes();
    PageControl1->SetActivePage(tsPagamentoEletronico);
}

void TF_BancoDetalhe::DBEdit4Exit(ui::Component*) {
    db::DataSet& b = *F_Banco->MainTable;
    if (!EmEdicao(b)) return;
    const core::Variant conta = banco::ContaDoBanco(b.FieldByName("CODIGO_BANCO").AsFloat(), b.FieldByName("NUMERO_CONTA").AsString());
    b.FieldByName("NOME_CONTA_CORRENTE")
        .SetValue(conta.IsNull() ? core::Variant()
                                 : RetornaCampo("ORVEX_FIN.CONTA_CORRENTE", "NOME_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "", conta));
}

void TF_BancoDetalhe::GravaBanco() {
    if (!EmEdicao(*F_Banco->MainTable)) return;
    Grava();
    F_Banco->MainTable->Edit();
}

void TF_BancoDetalhe::SpeedButton2Click(ui::Component*) {
    GravaBanco();
    F_BancoConfigBoleto->NovoRegistro(Q_Config_Boleto);
}

void TF_BancoDetalhe::SpeedButton3Click(ui::Component*) {
    GravaBanco();
    if (!Q_Config_Boleto->IsEmpty()) F_BancoConfigBoleto->AlteraRegistro(Q_Config_Boleto);
}

void TF_BancoDetalhe::SpeedButton4Click(ui::Component*) {
    GravaBanco();
    int retorno = 0;
    if (!Q_Config_Boleto->IsEmpty()) F_BancoConfigBoleto->ExcluiRegistro(Q_Config_Boleto, true, retorno);
}

void TF_BancoDetalhe::SpeedButton6Click(ui::Component*) {
    GravaBanco();
    ui::Owned<TF_BancoCopiaConfigBoleto> copia(ui::Create<TF_BancoCopiaConfigBoleto>(this));
    copia->BancoOrigem = F_Banco->MainTable->FieldByName("CODIGO_BANCO").AsFloat();
    copia->lblOrigem->SetCaption(F_Banco->MainTable->FieldByName("CODIGO_BANCO").AsString() + " - " +
                                 F_Banco->MainTable->FieldByName("NOME").AsString());
    copia->ShowModal();
    AbreCortes();
}

void TF_BancoDetalhe::B_BoletoClick(ui::Component*) {
    GravaBanco();
    ui::Owned<TF_BancoNomeProcedureBoleto> nome(ui::Create<TF_BancoNomeProcedureBoleto>(this));
    nome->ShowModal();
}

void TF_BancoDetalhe::B_ChequeClick(ui::Component*) {
    GravaBanco();
    ui::Owned<TF_BancoDetalheCheque> cheque(ui::Create<TF_BancoDetalheCheque>(this));
    cheque->ShowModal();
}

void TF_BancoDetalhe::Q_Config_BoletoAfterInsert(db::DataSet& DataSet) {
    const double codigo = F_Banco->MainTable->FieldByName("CODIGO_BANCO").AsFloat();
    DataSet.FieldByName("SEQUENCIAL_CONFIG_BOLETO").SetValue(ProximaSequencia("ORVEX_FIN.SQ_CONFIG_BOLETO"));
    DataSet.FieldByName("TIPO").SetAsInteger(banco::tcCodigoBarras);
    DataSet.FieldByName("CODIGO_BANCO").SetAsFloat(codigo);
    DataSet.FieldByName("ID_TIPO_CODBAR").SetAsFloat(banco::TipoCodBarPadrao(codigo, true));
    DataSet.FieldByName("ORDEM").SetAsInteger(banco::ProximaOrdemConfigBoleto());
}

// ---- one cut

const ui::HandlerTable& TF_BancoConfigBoleto::Handlers() {
    return forms::BancoConfigBoletoHandlers<TF_BancoConfigBoleto>(&TF_DetailGrid5::Handlers());
}

TF_BancoConfigBoleto::TF_BancoConfigBoleto(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadBancoConfigBoleto(*this, &Handlers());
    auto* detalhe = dynamic_cast<TF_BancoDetalhe*>(owner);
    Liga(*this, detalhe ? detalhe->DS_Config_Boleto : nullptr);
    FirstTabField = DBEdit1;
}

void TF_BancoConfigBoleto::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    TF_DetailGrid5::FormClose(Sender, Action);
    if (auto* detalhe = dynamic_cast<TF_BancoDetalhe*>(Owner())) detalhe->AbreCortes();
}

void TF_BancoConfigBoleto::DBEdit2Exit(ui::Component*) {
    const std::string nome = core::text::UpperCase(core::text::Trim(DBEdit2->Text()));
    const auto campos = banco::CamposTituloPagar();
    if (std::find(campos.begin(), campos.end(), nome) != campos.end()) return;
    Mensagem("Nome de Campo Inválido!", ui::MsgDlgType::mtError);
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    throw core::Abort();
}

// ---- copy of the cuts

const ui::HandlerTable& TF_BancoCopiaConfigBoleto::Handlers() {
    return forms::BancoCopiaConfigBoletoHandlers<TF_BancoCopiaConfigBoleto>(nullptr);
}

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(ui::Component* owner) : ui::Form(owner) {
    forms::LoadBancoCopiaConfigBoleto(*this, &Handlers());
}

void TF_BancoCopiaConfigBoleto::FormShow(ui::Component*) {
    if (cbCodigoBarras->CanFocus()) cbCodigoBarras->SetFocus();
}

void TF_BancoCopiaConfigBoleto::NumEdit1Exit(ui::Component*) {
    double destino = 0;
    core::text::TryStrToFloat(core::text::Trim(NumEdit1->Text()), destino);
    lblNomeDestino->SetCaption(destino == 0 ? std::string()
                                            : RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", core::Variant(destino))
                                                  .AsString());
}

void TF_BancoCopiaConfigBoleto::B_OkClick(ui::Component*) {
    double destino = 0;
    core::text::TryStrToFloat(core::text::Trim(NumEdit1->Text()), destino);
    if (destino == BancoOrigem) {
        Mensagem("Não é permitido fazer a copia para o mesmo banco!", ui::MsgDlgType::mtError);
        if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
        throw core::Abort();
    }
    struct Caixa {
        ui::CheckBox* caixa;
        int tipo;
        const char* pergunta;
    };
    const Caixa caixas[] = {
        {cbCodigoBarras, banco::tcCodigoBarras,
         "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?"},
        {cbLinhaDigitavel, banco::tcLinhaDigitavel,
         "O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?"},
    };
    for (const Caixa& c : caixas) {
        if (!c.caixa->Checked() || banco::QuantidadeCortes(BancoOrigem, {c.tipo}) > 0) continue;
        if (Mensagem(c.pergunta, ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes) throw core::Abort();
        c.caixa->SetChecked(false);
    }
    std::vector<int> tipos;
    for (const Caixa& c : caixas)
        if (c.caixa->Checked()) tipos.push_back(c.tipo);
    // nothing left to copy: the destination keeps what it has
    if (tipos.empty()) return;
    if (banco::QuantidadeCortes(destino, tipos) > 0 &&
        Mensagem("O Banco Destino já possui configurações! Deseja regravá-las?", ui::MsgDlgType::mtConfirmation,
                 ui::mbYes | ui::mbNo) != ui::mrYes)
        throw core::Abort();
    banco::CopiaCortes(BancoOrigem, destino, tipos);
    Mensagem("Copia Efetuada!", ui::MsgDlgType::mtInformation);
}

void TF_BancoCopiaConfigBoleto::B_CancelClick(ui::Component*) { Close(); }

// ---- print procedure

const ui::HandlerTable& TF_BancoNomeProcedureBoleto::Handlers() {
    return forms::BancoNomeProcedureBoletoHandlers<TF_BancoNomeProcedureBoleto>(nullptr);
}

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(ui::Component* owner) : ui::Form(owner) {
    forms::LoadBancoNomeProcedureBoleto(*this, &Handlers());
    Liga(*this, F_Banco ? F_Banco->DS_MainTable : nullptr);
}

void TF_BancoNomeProcedureBoleto::B_OkClick(ui::Component*) {
    db::DataSet& b = *F_Banco->MainTable;
    if (EmEdicao(b)) {
        b.Post();
        b.Edit();
    }
    Close();
}

void TF_BancoNomeProcedureBoleto::B_CancelClick(ui::Component*) { Close(); }

// ---- cheque positions

const ui::HandlerTable& TF_BancoDetalheCheque::Handlers() {
    using T = TF_BancoDetalheCheque;
    // What the description does not name.
    static const ui::HandlerTable extra{&TF_Single_Form5::Handlers(),
                                        {ui::On("B_SairClick", &T::B_SairClick)}};
    return forms::BancoDetalheChequeHandlers<T>(&extra);
}

TF_BancoDetalheCheque::TF_BancoDetalheCheque(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadBancoDetalheCheque(*this, &Handlers());
    Liga(*this, F_Banco ? F_Banco->DS_MainTable : nullptr);
}

void TF_BancoDetalheCheque::Posicao(const char* titulo, const char* linha, const char* coluna, bool cancelaAoFechar) {
    ui::Owned<TF_BancoDetalheChequeValores> dialogo(
        ui::Create<TF_BancoDetalheChequeValores>(this, titulo, linha, coluna, cancelaAoFechar));
    dialogo->ShowModal();
}

void TF_BancoDetalheCheque::SpeedButton1Click(ui::Component*) {
    Posicao("Informe os valores...", "LINHA_VALOR", "COLUNA_VALOR", true);
}
void TF_BancoDetalheCheque::SpeedButton2Click(ui::Component*) {
    Posicao("Informe os Valores...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1", false);
}
void TF_BancoDetalheCheque::SpeedButton3Click(ui::Component*) {
    Posicao("Informe os Valores...", "LINHA_EXTENSO2", "COLUNA_EXTENSO2", false);
}
void TF_BancoDetalheCheque::SpeedButton4Click(ui::Component*) {
    Posicao("Informe os Valores...", "LINHA_NOMINAL", "COLUNA_NOMINAL", false);
}
void TF_BancoDetalheCheque::SpeedButton5Click(ui::Component*) {
    Posicao("Informe os Valores...", "LINHA_DATA", "COLUNA_DATA", false);
}
void TF_BancoDetalheCheque::Button1Click(ui::Component*) { Posicao("Informe o Valor...", "LINHA_ANO", "COLUNA_ANO", false); }

void TF_BancoDetalheCheque::B_SairClick(ui::Component* Sender) {
    TF_Single_Form5::B_SairClick(Sender);
    for (ui::DBEdit* campo : {DBEdit1, DBEdit2})
        if (campo->CanFocus()) campo->SetFocus();
}

const ui::HandlerTable& TF_BancoDetalheChequeValores::Handlers() {
    return forms::BancoDetalheChequeValoresHandlers<TF_BancoDetalheChequeValores>(nullptr);
}

TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(ui::Component* owner, const std::string& titulo,
                                                           const std::string& linha, const std::string& coluna,
                                                           bool cancelaAoFechar)
    : ui::Form(owner), cancelaAoFechar_(cancelaAoFechar) {
    forms::LoadBancoDetalheChequeValores(*this, &Handlers());
    SetCaption(titulo);
    edtLinha->SetDataField(linha);
    edtColuna->SetDataField(coluna);
    Liga(*this, F_Banco ? F_Banco->DS_MainTable : nullptr);
}

void TF_BancoDetalheChequeValores::FormShow(ui::Component*) {
    if (edtLinha->CanFocus()) edtLinha->SetFocus();
}

void TF_BancoDetalheChequeValores::FormClose(ui::Component*, ui::CloseAction&) {
    if (cancelaAoFechar_) SetModalResult(ui::mrCancel);
}

void TF_BancoDetalheChequeValores::B_OkClick(ui::Component*) { SetModalResult(ui::mrOk); }

void TF_BancoDetalheChequeValores::B_CancelClick(ui::Component*) { SetModalResult(ui::mrCancel); }
