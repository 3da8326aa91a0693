#include "finance/receivables/Recebimento_Titulo_Cheque_Detalhe.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "finance/receivables/ApoioLiquidacao.h"
#include "finance/receivables/LeitorCheque.h"
#include "finance/receivables/Recebimento_Titulo.h"
#include "finance/receivables/Recebimento_Titulo_Cheque.h"
#include "finance/receivables/ConfiguraPorta.h"
#include "finance/receivables/Recebimento_Titulo_Cheque_Detalhe.form.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Timer.h"

TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

namespace {

db::Query& Cheque() { return *F_Recebimento_Titulo->Q_Cheque_Pre; }
db::Query& Linhas() { return *F_Recebimento_Titulo->Q_Recebimento_Titulo; }
db::Field& Campo(const char* nome) { return Cheque().FieldByName(nome); }

constexpr ui::Word kF3 = 114;
using receber::Pesquisa;

}  // namespace

const ui::HandlerTable& TF_Recebimento_Titulo_Cheque_Detalhe::Handlers() {
    return forms::Recebimento_Titulo_Cheque_DetalheHandlers<TF_Recebimento_Titulo_Cheque_Detalhe>(&TF_DetailGrid2::Handlers());
}

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(ui::Component* owner)
    : TF_DetailGrid2(owner) {
    forms::LoadRecebimento_Titulo_Cheque_Detalhe(*this, &Handlers());
    ComDataPacket1.Attach(ComPort);
    ComDataPacket1.OnPacket = [this](os::DataPacket&, const std::string& linha) { ComDataPacket1Packet(nullptr, linha); };
    // Every field is the settlement window's current cheque.
    db::DataSource* cheque = F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Cheque_Pre : nullptr;
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::Component* c = Components(i);
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(cheque);
        else if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(cheque);
    }
    F_Recebimento_Titulo_Cheque_Detalhe = this;
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() {
    ComPort.Close();
    if (F_Recebimento_Titulo_Cheque_Detalhe == this) F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(ui::Component* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    Label6->SetCaption(RetornaConfig("PLANO_CONTAS_UNIFICADO").AsFloat() != 0 ? "Conta Contábil" : "Empenho");
    TF_Recebimento_Titulo_Cheque& janela = *F_Recebimento_Titulo_Cheque;
    db::Query& linhas = Linhas();
    const bool inserindo = Cheque().State() == db::DataSetState::Insert;
    if (janela.operacao == "N" && inserindo) {
        Campo("CODIGO_CLIENTE").SetValue(linhas.FieldByName("CODIGO_CLIENTE").Value());
        Campo("CODIGO_EMPENHO").SetValue(linhas.FieldByName("CODIGO_EMPENHO").Value());
        Campo("NUMERO_COBRANCA").SetAsFloat(0);
        if (mostra_valor) {
            double total = 0;
            for (linhas.First(); !linhas.Eof(); linhas.Next()) total += linhas.FieldByName("VALOR_LIQUIDO").AsFloat();
            linhas.First();
            Campo("VALOR").SetAsFloat(total);
        }
    }
    if (inserindo || Cheque().State() == db::DataSetState::Edit)
        Campo("EMPENHO").SetValue(
            RetornaCampo("ORVEX_GER.Empenho", "descricao", "codigo_empenho", "", Campo("CODIGO_EMPENHO").Value()));
    Label11->SetCaption(
        RetornaCampo("ORVEX_FIN.Cliente", "razao_social", "codigo_cliente", "", Campo("CODIGO_CLIENTE").Value()).AsString());
    // Several titles cannot be paid by several cheques.
    if (linhas.RecordCount() < 2 || F_Recebimento_Titulo->v_total_cheques_inserido < 1) {
        janela.SpeedButton1->SetEnabled(true);
        B_Novo->SetEnabled(true);
    } else if (inserindo) {
        Cheque().Cancel();
        Cheque().CancelUpdates();
        janela.SpeedButton1->SetEnabled(false);
        Close();
        return;
    } else {
        B_Novo->SetEnabled(false);
    }
    db::Database& base = Cheque().GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    PreparaLeitor();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(ui::Component*) {
    if (Cheque().State() == db::DataSetState::Browse) return;
    Campo("BANCO").SetValue(RetornaCampo("ORVEX_FIN.BANCO", "nome", "codigo_banco", "", Campo("CODIGO_BANCO").Value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == kF3) ui::Dispatch::Click(*b_banco);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick(ui::Component*) {
    const core::Variant v = Pesquisa(
        DBEdit1, "SELECT nome \"Banco\", codigo_banco \"Código\" FROM ORVEX_FIN.Banco WHERE nome LIKE :WORDSEARCH", 2, true);
    if (v.IsNull()) return;
    Campo("CODIGO_BANCO").SetValue(v);
    DBEdit1Exit(DBEdit1);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit(ui::Component*) {
    if (Cheque().State() == db::DataSetState::Browse) return;
    Campo("DESCRICAO_ESPECIE")
        .SetValue(RetornaCampo("orvex_fin.especie_titulo", "Descricao", "Codigo_Especie", "", Campo("CODIGO_ESPECIE").Value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == kF3 && B_Especie->Enabled()) ui::Dispatch::Click(*B_Especie);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick(ui::Component*) {
    const core::Variant v = Pesquisa(
        DBEdit12, "SELECT descricao \"Descrição\", Codigo_especie \"Código\" FROM orvex_fin.especie_titulo ORDER BY descricao",
        2, false);
    if (v.IsNull()) return;
    Campo("CODIGO_ESPECIE").SetValue(v);
    DBEdit12Exit(DBEdit12);
}

// The message only: the date stays and the cheque may still be saved.
bool TF_Recebimento_Titulo_Cheque_Detalhe::VencimentoPassado(const ui::DBDateEdit& data) {
    const db::Field& f = Campo(data.DataField().c_str());
    if (f.IsNull() || core::Clock::Today() <= f.AsDateTime().DateOf()) return false;
    ui::MessageDlg("Data de vencimento não pode ser menor que a data atual!", ui::MsgDlgType::mtError, ui::mbOK,
                   &ModuleApplication());
    return true;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(ui::Component*) {
    if (Cheque().State() != db::DataSetState::Insert) return;
    if (VencimentoPassado(*DBDateEdit1)) {
        if (DBDateEdit1->CanFocus()) DBDateEdit1->SetFocus();
        return;
    }
    Campo("VENCIMENTO").SetValue(Campo("VENCIMENTO_ORIGINAL").Value());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(ui::Component*) {
    if (VencimentoPassado(*DBDateEdit2) && DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(ui::Component* Sender) {
    TF_DetailGrid2::B_GravaClick(Sender);
    Label11->SetCaption("");
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(ui::Component* Sender) {
    F_Recebimento_Titulo_Cheque->operacao = "N";
    TF_DetailGrid2::B_NovoClick(Sender);
    Label11->SetCaption("");
}

// ---- the cheque reader

namespace {

void Libera(ui::DBEdit* c, bool libera) {
    c->SetReadOnly(!libera);
    c->SetColor(libera ? ui::clWindow : ui::clBtnFace);
}

}  // namespace

// Without a reader the clerk types bank, agency, account and number; with one they come from
// the magnetic line, read from the port or typed into the barcode field.
void TF_Recebimento_Titulo_Cheque_Detalhe::PreparaLeitor() {
    utiliza_leitor_cheque = static_cast<int>(RetornaConfig("UTILIZA_LEITOR_CHEQUE").AsInteger());
    const bool leitor = utiliza_leitor_cheque == 1;
    B_Porta->SetVisible(leitor);
    ComLed1->SetVisible(leitor);
    for (ui::DBEdit* e : {DBEdit1, DBEdit7, DBEdit2, DBEdit3}) Libera(e, !leitor);
    b_banco->SetEnabled(!leitor);
    if (!leitor) {
        Libera(DBEdit4, false);
        B_CodigoBarra->SetEnabled(false);
        return;
    }
    try {
        ConfiguraLeitor();
        const bool digitado = Tipo_Leitor == "L";
        Libera(DBEdit4, digitado);
        B_CodigoBarra->SetEnabled(!digitado);
    } catch (...) {
        B_CodigoBarra->SetEnabled(false);
        Libera(DBEdit4, true);
    }
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() {
    try {
        Q_ParametroPerifericos->Close();
        Q_ParametroPerifericos->ParamByName("CODIGO_EMPRESA").SetAsInteger(RetornaEmpresa().AsInteger());
        Q_ParametroPerifericos->ParamByName("ESTACAO").SetAsString(core::text::UpperCase(NomeEstacao()));
        Q_ParametroPerifericos->Open();
        db::Query& p = *Q_ParametroPerifericos;
        Tipo_Leitor = p.IsEmpty() ? std::string() : p.FieldByName("TIPO_LEITOR").AsString();
        if (p.IsEmpty() || Tipo_Leitor != "S") return;
        FechaPorta();
        AplicaAjustes(receber::AplicaParametrosPorta(
            AjustesAtuais(), p.FieldByName("PORTA_LEITOR").AsString(), p.FieldByName("BITS_SEGUNDOS_LEITOR").AsFloat(),
            p.FieldByName("BITS_DADOS_LEITOR").AsFloat(), p.FieldByName("BITS_PARADA_LEITOR").AsFloat(),
            p.FieldByName("PARIDADE_LEITOR").AsString(), p.FieldByName("CONTROLE_FLUXO_LEITOR").AsString()));
        ComDataPacket1.SetStartString(std::string("\x02<"));
        ComDataPacket1.SetStopString(std::string(":\x03"));
        AbrePorta();
    } catch (...) {
        ui::MessageDlg("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
                       "parâmetros ou no botão \"Leitor\" desta Tela!",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    }
}

receber::AjustesPorta TF_Recebimento_Titulo_Cheque_Detalhe::AjustesAtuais() const {
    return receber::AjustesDaPorta(ComPort);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::AplicaAjustes(const receber::AjustesPorta& a) { receber::AplicaNaPorta(ComPort, a); }

void TF_Recebimento_Titulo_Cheque_Detalhe::AbrePorta() {
    ComDataPacket1.Reset();
    ComPort.Open();
    TimerLeitor->SetEnabled(true);
    ComPortAfterOpen();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FechaPorta() {
    if (!ComPort.Connected()) return;
    TimerLeitor->SetEnabled(false);
    ComPort.Close();
    ComPortAfterClose();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComPortAfterOpen() { ComLed1->SetHint("Leitor Ativado"); }
void TF_Recebimento_Titulo_Cheque_Detalhe::ComPortAfterClose() { ComLed1->SetHint("Leitor Desativado"); }

// What arrived on the port is read on the window's own thread.
void TF_Recebimento_Titulo_Cheque_Detalhe::TimerLeitorTimer(ui::Component*) {
    if (ComPort.Connected()) ComPort.Poll(0);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(ui::Component* Sender, const std::string& Str) {
    if (ModuleApplication().GetScreen().ActiveForm() != this) return;
    try {
        const receber::CamposCmc7 c = receber::DivideCmc7(Str);
        Campo("CODIGO_BANCO").SetAsString(c.banco);
        DBEdit1Exit(DBEdit1);
        Campo("CODIGO_AGENCIA").SetAsString(c.agencia);
        Campo("NUMERO_CHEQUE").SetAsString(c.cheque);
        Campo("NUMERO_CONTA").SetAsString(c.conta);
        Campo("CODIGO_BARRA").SetAsString(c.codigoBarra);
        // A line typed into the barcode field leaves it by itself; moving the focus from its
        // exit would leave it again.
        if (!Sender && DBDateEdit1->Enabled() && DBDateEdit1->CanFocus()) DBDateEdit1->SetFocus();
    } catch (const core::Abort&) {
        throw;
    } catch (...) {
        ui::MessageDlg("Erro na leitura do cheque!", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(ui::Component* Sender) {
    if (utiliza_leitor_cheque == 1 && !DBEdit4->ReadOnly()) ComDataPacket1Packet(Sender, DBEdit4->Text());
    const std::string codigo = Campo("CODIGO_BARRA").AsString();
    if (Cheque().State() == db::DataSetState::Insert && !codigo.empty() && codigo.size() != 30) {
        ui::MessageDlg("Quantidade de caracteres inválida para o código de barras !", ui::MsgDlgType::mtError, ui::mbOK,
                       &ModuleApplication());
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        throw core::Abort();
    }
    if (B_CodigoBarra->Enabled()) Libera(DBEdit4, false);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(ui::Component*) {
    Libera(DBEdit4, true);
    if (!DBEdit4->Focused() && DBEdit4->CanFocus()) DBEdit4->SetFocus();
}

// The port is opened again on the settings in force; a failure leaves it closed.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(ui::Component*) {
    try {
        FechaPorta();
        // Chosen for this editor only: its next show configures the port from the parameters.
        receber::AjustesPorta ajustes = AjustesAtuais();
        auto* dialogo = ui::Create<TF_ConfiguraPorta>(this);
        ui::Owned<TF_ConfiguraPorta> dono(dialogo);
        if (dialogo->Configura(ajustes)) AplicaAjustes(ajustes);
        if (!ComPort.Connected()) AbrePorta();
    } catch (...) {
        // The clerk can still type the line through the barcode button.
    }
}
