#include "invoices/outgoing/DevolucaoMercadoriaAssistente.h"

#include "finance/receivables/NotasSaidaAbertas.h"
#include "framework/Consultas.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/ContextoDevolucao.h"
#include "invoices/outgoing/DevolucaoMercadoriaAssistente.form.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

// Return kinds (TipoOperacao).
constexpr int kAssistenteDevolucao = 0, kAssistenteRefaturamento = 1, kAssistenteInstrucoes = 2, kAssistenteBonificacao = 3, kAssistenteRetornoBonificacao = 4,
              kAssistenteClassificacao = 6, kAssistenteTituloPagar = 7, kAssistenteAbatimentoOutraVenda = 8;

const char* const kAssistenteConcluir = "&Concluir";

}  // namespace

const ui::HandlerTable& TF_DevolucaoMercadoriaAssistente::Handlers() {
    return forms::DevolucaoMercadoriaAssistenteHandlers<TF_DevolucaoMercadoriaAssistente>(nullptr);
}

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(ui::Component* owner,
                                                                   devolucao::ContextoDevolucao& contexto)
    : ui::Form(owner), contexto_(contexto), StoredProc1(std::make_unique<db::StoredProc>()) {
    forms::LoadDevolucaoMercadoriaAssistente(*this, &Handlers());
    StoredProc1->SetDatabaseName("Data_Base");
    StoredProc1->SetStoredProcName("ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO");
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente() {
    if (F_DevolucaoMercadoriaAssistente == this) F_DevolucaoMercadoriaAssistente = nullptr;
    if (titulo_devolucao) ::titulo_devolucao = false;
}

// ---- what the windows it opens read

db::Query& TF_DevolucaoMercadoriaAssistente::Q_Pedido() { return *forms::DevolucaoMercadoriaAssistenteMembers::Q_Pedido; }
db::DataSource& TF_DevolucaoMercadoriaAssistente::DS_Pedido() {
    return *forms::DevolucaoMercadoriaAssistenteMembers::DS_Pedido;
}
db::UpdateSql& TF_DevolucaoMercadoriaAssistente::UPD_Pedido() {
    return *forms::DevolucaoMercadoriaAssistenteMembers::UPD_Pedido;
}
core::Variant TF_DevolucaoMercadoriaAssistente::Empresa() const { return contexto_.Empresa; }
int TF_DevolucaoMercadoriaAssistente::TipoOperacao() const { return contexto_.TipoOperacao; }
db::DataSet& TF_DevolucaoMercadoriaAssistente::ItensDevolvidos() {
    if (!contexto_.ItensDevolvidos) throw core::Exception("A devolução não tem itens devolvidos.");
    return *contexto_.ItensDevolvidos;
}
double TF_DevolucaoMercadoriaAssistente::IdDevolucaoPedido() const { return contexto_.IdDevolucaoPedido; }
double TF_DevolucaoMercadoriaAssistente::SequencialTransportadora() const { return contexto_.SequencialTransportadora; }
std::string TF_DevolucaoMercadoriaAssistente::PlacaVeiculo() const { return contexto_.PlacaVeiculo; }
std::string TF_DevolucaoMercadoriaAssistente::NumeroLacre() const { return contexto_.NumeroLacre; }
double TF_DevolucaoMercadoriaAssistente::PedidoDevolvido() const { return contexto_.PedidoDevolvido; }

void TF_DevolucaoMercadoriaAssistente::AbrePedido(double sequencialPedido) {
    db::Query& q = Q_Pedido();
    q.Close();
    q.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(sequencialPedido);
    q.Open();
    q.FieldByName("VALOR_TOTAL").SetDisplayFormat(",0.00");
    q.FieldByName("VALOR_TOTAL_GERAL").SetDisplayFormat(",0.00");
    q.FieldByName("TOTAL_PESO").SetDisplayFormat(",0.0");
}

// ---- opening and moving between pages

void TF_DevolucaoMercadoriaAssistente::Pagina(int indice) { Notebook1->SetPageIndex(indice); }

void TF_DevolucaoMercadoriaAssistente::FormShow(ui::Component*) {
    F_DevolucaoMercadoriaAssistente = this;
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    if (contexto_.TipoOperacao == kAssistenteInstrucoes) {
        Pagina(5);
        SpeedButton11->SetEnabled(false);
        SpeedButton8->SetCaption(kAssistenteConcluir);
        SpeedButton8->SetEnabled(false);
    } else {
        Pagina(6);
        SpeedButton14->SetEnabled(false);
    }
    SpeedButton1->SetEnabled(false);
    contexto_.AssistenteAberto = 1;
}

void TF_DevolucaoMercadoriaAssistente::Conclui() {
    contexto_.Concluido = true;
    Close();
}

// Page 6 "&Avançar>": the update of the returned order, or first the abatement order.
void TF_DevolucaoMercadoriaAssistente::SpeedButton14Click(ui::Component*) {
    switch (contexto_.TipoOperacao) {
        case kAssistenteDevolucao:
        case kAssistenteRefaturamento:
        case kAssistenteBonificacao:
        case kAssistenteRetornoBonificacao:
        case kAssistenteClassificacao:
        case kAssistenteTituloPagar:
            Pagina(0);
            SpeedButton1->SetEnabled(true);
            SpeedButton2->SetEnabled(false);
            break;
        case kAssistenteAbatimentoOutraVenda:
            Pagina(10);
            SpeedButton39->SetEnabled(false);
            SpeedButton40->SetEnabled(true);
            SpeedButton41->SetEnabled(true);
            break;
        default:  // "Instruções" never comes here; a rejected return stops at its reason
            break;
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton13Click(ui::Component*) { Cancela(false); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton39Click(ui::Component*) {
    Pagina(0);
    SpeedButton1->SetEnabled(true);
    SpeedButton2->SetEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton40Click(ui::Component*) { Pagina(6); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton1Click(ui::Component*) { Pagina(6); }

// Page 0 "&Avançar >": where the kind goes after the update.
void TF_DevolucaoMercadoriaAssistente::SpeedButton2Click(ui::Component*) {
    switch (contexto_.TipoOperacao) {
        case kAssistenteDevolucao:
        case kAssistenteBonificacao:
            Pagina(1);
            SpeedButton5->SetEnabled(true);
            SpeedButton3->SetCaption(kAssistenteConcluir);
            SpeedButton3->SetEnabled(false);
            break;
        case kAssistenteRefaturamento:
            Pagina(4);
            SpeedButton16->SetEnabled(true);
            SpeedButton15->SetCaption("&Avançar >");
            SpeedButton15->SetEnabled(false);
            break;
        case kAssistenteClassificacao:
            Pagina(9);
            SpeedButton33->SetEnabled(true);
            SpeedButton37->SetEnabled(true);
            break;
        case kAssistenteRetornoBonificacao: {
            db::Query& q = *Q_Verifica_Categoria;
            q.Close();
            q.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(contexto_.PedidoDevolvido);
            q.Open();
            if (!q.IsEmpty() && q.FieldByName("OPERACAO_CATEGORIA").AsString() == "B") return Conclui();
            Pagina(1);
            SpeedButton3->SetCaption("&Avançar >");
            SpeedButton3->SetEnabled(false);
            break;
        }
        case kAssistenteTituloPagar: {
            if (SpeedButton2->Caption() == kAssistenteConcluir) return Conclui();
            const bool titulo = TituloPagar(false);
            SpeedButton2->SetCaption(titulo ? kAssistenteConcluir : "&Avançar");
            SpeedButton2->SetEnabled(true);
            for (ui::Control* c : {static_cast<ui::Control*>(SpeedButton1), static_cast<ui::Control*>(SpeedButton25),
                                   static_cast<ui::Control*>(B_GerarPedido)})
                c->SetEnabled(!titulo);
            break;
        }
        case kAssistenteAbatimentoOutraVenda:
            Pagina(5);
            SpeedButton11->SetEnabled(true);
            SpeedButton8->SetCaption(kAssistenteConcluir);
            SpeedButton8->SetEnabled(false);
            break;
        default:
            break;
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton3Click(ui::Component*) {
    if (SpeedButton3->Caption() == kAssistenteConcluir) return Conclui();
    Pagina(7);
    SpeedButton18->SetEnabled(false);
}

// "< &Voltar" of pages 1, 5 and 9.
void TF_DevolucaoMercadoriaAssistente::SpeedButton5Click(ui::Component*) {
    const int tipo = contexto_.TipoOperacao;
    if (tipo == kAssistenteRefaturamento)
        Pagina(11);
    else if (tipo != kAssistenteInstrucoes && tipo != 5)
        Pagina(0);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton8Click(ui::Component*) { Conclui(); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton18Click(ui::Component*) { Conclui(); }
void TF_DevolucaoMercadoriaAssistente::SpeedButton34Click(ui::Component*) { Conclui(); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton19Click(ui::Component*) {
    Pagina(1);
    SpeedButton5->SetEnabled(true);
    SpeedButton3->SetEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton15Click(ui::Component*) {
    Pagina(8);
    b_ExpManual->SetVisible(RetornaConfig("CALCULO_FATURAMENTO").AsString() == "METODO_E");
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton16Click(ui::Component*) { Pagina(0); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton23Click(ui::Component*) {
    Pagina(11);
    SpeedButton42->SetEnabled(true);
    SpeedButton43->SetEnabled(true);
    SpeedButton44->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton24Click(ui::Component*) {
    Pagina(4);
    SpeedButton16->SetEnabled(false);
    SpeedButton15->SetEnabled(true);
}

// Page 11 "&Avançar >": the re-billing ends with an instruction or a payable title.
void TF_DevolucaoMercadoriaAssistente::SpeedButton42Click(ui::Component*) {
    if (SpeedButton42->Caption() == kAssistenteConcluir) {
        Conclui();
        contexto_.AssistenteAberto = 0;
        return;
    }
    if (contexto_.TipoOperacao != kAssistenteRefaturamento) return;
    if (cxRadioGroup1->ItemIndex() == 0) {
        Pagina(1);
        SpeedButton5->SetEnabled(true);
        SpeedButton3->SetCaption(kAssistenteConcluir);
        SpeedButton3->SetEnabled(false);
        return;
    }
    const bool titulo = TituloPagar(false);
    SpeedButton42->SetCaption(titulo ? kAssistenteConcluir : "&Avançar");
    SpeedButton42->SetEnabled(true);
    SpeedButton43->SetEnabled(!titulo);
    SpeedButton44->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton43Click(ui::Component*) { Pagina(8); }

// ---- cancel

void TF_DevolucaoMercadoriaAssistente::SpeedButton25Click(ui::Component*) { Cancela(true); }

void TF_DevolucaoMercadoriaAssistente::Cancela(bool pergunta) {
    if (pergunta && ui::MessageDlg("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ",
                                   ui::MsgDlgType::mtWarning, ui::mbYesNo, &ModuleApplication()) != ui::mrYes)
        return;
    if (db::DataSet* itens = contexto_.ItensDevolvidos; itens && itens->Active() && contexto_.RemoverItemDevolvido) {
        itens->First();
        while (!itens->IsEmpty()) {
            const int antes = itens->RecordCount();
            contexto_.RemoverItemDevolvido();
            if (itens->RecordCount() >= antes) break;  // a removal that keeps its row would loop for ever
            itens->Next();
            if (itens->Eof()) itens->First();
        }
    }
    contexto_.Concluido = false;
    Close();
}
