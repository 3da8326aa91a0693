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
    using T = TF_Banco;
    static const ui::HandlerTable t{&TF_EntryGrid5::Handlers(),
                                    {ui::On("FormCreate", &T::FormCreate), ui::On("FormDestroy", &T::FormDestroy),
                                     ui::On("B_NovoClick", &T::B_NovoClick), ui::On("B_AlteraClick", &T::B_AlteraClick),
                                     ui::On("B_ExcluiClick", &T::B_ExcluiClick), ui::On("B_LocalizaClick", &T::B_LocalizaClick),
                                     ui::On("B_PrintClick", &T::B_PrintClick),
                                     ui::On("MainTableBeforePost", &T::MainTableBeforePost)}};
    return t;
}

TF_Banco::TF_Banco(ui::Component* owner) : TF_EntryGrid5(owner) {
    F_Banco = this;
    ui::LoadForm(*this, forms::Banco, &Handlers());
    ui::Member(*this, DBGrid1, "DBGrid1");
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
    using T = TF_BancoDetalhe;
    static const ui::HandlerTable t{
        &TF_DetailGrid5::Handlers(),
        {ui::On("FormCreate", &T::FormCreate), ui::On("FormShow", &T::FormShow), ui::On("DBEdit4Exit", &T::DBEdit4Exit),
         ui::On("SpeedButton2Click", &T::SpeedButton2Click), ui::On("SpeedButton3Click", &T::SpeedButton3Click),
         ui::On("SpeedButton4Click", &T::SpeedButton4Click), ui::On("SpeedButton6Click", &T::SpeedButton6Click),
         ui::On("B_BoletoClick", &T::B_BoletoClick), ui::On("B_ChequeClick", &T::B_ChequeClick),
         ui::On("Q_Config_BoletoAfterInsert", &T::Q_Config_BoletoAfterInsert)}};
    return t;
}

TF_BancoDetalhe::TF_BancoDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    ui::LoadForm(*this, forms::BancoDetalhe, &Handlers());
    for (auto [membro, nome] : {std::pair{&DBEdit1, "DBEdit1"}, {&DBEdit2, "DBEdit2"}, {&DBEdit3, "DBEdit3"}, {&DBEdit4, "DBEdit4"}})
        ui::Member(*this, *membro, nome);
    for (auto [membro, nome] : {std::pair{&SpeedButton2, "SpeedButton2"}, {&SpeedButton3, "SpeedButton3"},
                                {&SpeedButton4, "SpeedButton4"}, {&SpeedButton6, "SpeedButton6"}, {&B_Boleto, "B_Boleto"},
                                {&B_Cheque, "B_Cheque"}})
        ui::Member(*this, *membro, nome);
    ui::Member(*this, PageControl1, "PageControl1");
    ui::Member(*this, tsPagamentoEletronico, "tsPagamentoEletronico");
    ui::Member(*this, tsModelos, "tsModelos");
    ui::Member(*this, DBGrid1, "DBGrid1");
    ui::Member(*this, Q_Config_Boleto, "Q_Config_Boleto");
    ui::Member(*this, DS_Config_Boleto, "DS_Config_Boleto");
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
    using T = TF_BancoConfigBoleto;
    static const ui::HandlerTable t{&TF_DetailGrid5::Handlers(),
                                    {ui::On("FormClose", &T::FormClose), ui::On("DBEdit2Exit", &T::DBEdit2Exit)}};
    return t;
}

TF_BancoConfigBoleto::TF_BancoConfigBoleto(ui::Component* owner) : TF_DetailGrid5(owner) {
    ui::LoadForm(*this, forms::BancoConfigBoleto, &Handlers());
    ui::Member(*this, DBEdit1, "DBEdit1");
    ui::Member(*this, DBEdit2, "DBEdit2");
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
    using T = TF_BancoCopiaConfigBoleto;
    static const ui::HandlerTable t{nullptr, {ui::On("FormShow", &T::FormShow), ui::On("NumEdit1Exit", &T::NumEdit1Exit),
                                     ui::On("B_OkClick", &T::B_OkClick), ui::On("B_CancelClick", &T::B_CancelClick)}};
    return t;
}

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(ui::Component* owner) : ui::Form(owner) {
    ui::LoadForm(*this, forms::BancoCopiaConfigBoleto, &Handlers());
    ui::Member(*this, lblOrigem, "lblOrigem");
    ui::Member(*this, lblNomeDestino, "lblNomeDestino");
    ui::Member(*this, cbCodigoBarras, "cbCodigoBarras");
    ui::Member(*this, cbLinhaDigitavel, "cbLinhaDigitavel");
    ui::Member(*this, NumEdit1, "NumEdit1");
    ui::Member(*this, B_Ok, "B_Ok");
    ui::Member(*this, B_Cancel, "B_Cancel");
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
    using T = TF_BancoNomeProcedureBoleto;
    static const ui::HandlerTable t{nullptr, {ui::On("B_OkClick", &T::B_OkClick), ui::On("B_CancelClick", &T::B_CancelClick)}};
    return t;
}

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(ui::Component* owner) : ui::Form(owner) {
    ui::LoadForm(*this, forms::BancoNomeProcedureBoleto, &Handlers());
    ui::Member(*this, DBEdit1, "DBEdit1");
    ui::Member(*this, B_Ok, "B_Ok");
    ui::Member(*this, B_Cancel, "B_Cancel");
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
    static const ui::HandlerTable t{&TF_Single_Form5::Handlers(),
                                    {ui::On("SpeedButton1Click", &T::SpeedButton1Click),
                                     ui::On("SpeedButton2Click", &T::SpeedButton2Click),
                                     ui::On("SpeedButton3Click", &T::SpeedButton3Click),
                                     ui::On("SpeedButton4Click", &T::SpeedButton4Click),
                                     ui::On("SpeedButton5Click", &T::SpeedButton5Click), ui::On("Button1Click", &T::Button1Click),
                                     ui::On("B_SairClick", &T::B_SairClick)}};
    return t;
}

TF_BancoDetalheCheque::TF_BancoDetalheCheque(ui::Component* owner) : TF_Single_Form5(owner) {
    ui::LoadForm(*this, forms::BancoDetalheCheque, &Handlers());
    ui::Member(*this, DBEdit1, "DBEdit1");
    ui::Member(*this, DBEdit2, "DBEdit2");
    for (auto [membro, nome] : {std::pair{&SpeedButton1, "SpeedButton1"}, {&SpeedButton2, "SpeedButton2"},
                                {&SpeedButton3, "SpeedButton3"}, {&SpeedButton4, "SpeedButton4"}, {&SpeedButton5, "SpeedButton5"}})
        ui::Member(*this, *membro, nome);
    ui::Member(*this, Button1, "Button1");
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
    using T = TF_BancoDetalheChequeValores;
    static const ui::HandlerTable t{nullptr,
                                    {ui::On("FormShow", &T::FormShow), ui::On("FormClose", &T::FormClose),
                                     ui::On("B_OkClick", &T::B_OkClick), ui::On("B_CancelClick", &T::B_CancelClick)}};
    return t;
}

TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(ui::Component* owner, const std::string& titulo,
                                                           const std::string& linha, const std::string& coluna,
                                                           bool cancelaAoFechar)
    : ui::Form(owner), cancelaAoFechar_(cancelaAoFechar) {
    ui::LoadForm(*this, forms::BancoDetalheChequeValores, &Handlers());
    ui::Member(*this, edtLinha, "edtLinha");
    ui::Member(*this, edtColuna, "edtColuna");
    ui::Member(*this, B_Ok, "B_Ok");
    ui::Member(*this, B_Cancel, "B_Cancel");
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
