#include "invoices/outgoing/TransferenciaExpedicao.h"

#include <fmt/format.h>

#include <vector>

#include "fiscal/edoc/DocumentosTransporte.h"
#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/ExportacaoProdutosExpedidos.h"
#include "invoices/outgoing/TransferenciaCaixas.h"
#include "invoices/outgoing/TransferenciaExpedicao.form.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace {

using notas::Consulta;
using notas::Numero;
using notas_saida::BaseCaixas;

const char* const kLocal = "LOCAL";
const char* const kRemoto = "REMOTO";

std::string ExpedicaoEm(const std::string& link) { return link == kRemoto ? "@MASTER" : ""; }

[[noreturn]] void ExpedicaoErro(ui::Component* foco, const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    if (auto* c = dynamic_cast<ui::WinControl*>(foco); c && c->CanFocus()) c->SetFocus();
    core::SysAbort();
}

bool ExpedicaoPergunta(const std::string& texto) {
    return ModuleApplication().MessageBox(texto, ".:: Confirmação ::.", ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
}

// The order's client where the order may be moved from (origin) or to (destination).
core::Variant ExpedicaoClienteDoPedido(double pedido, const std::string& em, bool origem, bool cancelamento) {
    const std::string situacao = origem ? (cancelamento ? "" : " AND NVL(P.SITUACAO, ' ') <> 'F'")
                                        : " AND NVL(P.SITUACAO, ' ') NOT IN ('F', 'C')";
    // a client without a name is still found: the marker keeps the row apart from no row
    const core::Variant v =
        Consulta("SELECT '#' || C.RAZAO_SOCIAL FROM ORVEX_VEN.PEDIDO" + em + " P, ORVEX_FIN.CLIENTE" + em +
                     " C WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE" + situacao,
                 {{"PEDIDO", pedido}});
    return v.IsNull() ? v : core::Variant(v.AsString().substr(1));
}

}  // namespace

const ui::HandlerTable& TF_ExportacaoProdutosExpedidos::Handlers() {
    return forms::TransferenciaExpedicaoHandlers<TF_ExportacaoProdutosExpedidos>(&TF_Single_Form::Handlers());
}

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(ui::Component* owner) : TF_Single_Form(owner) {
    forms::LoadTransferenciaExpedicao(*this, &Handlers());
    for (db::DataSource* ds : {DS_Origem, DS_Destino})
        ds->OnDataChange = [this](db::DataSource&, db::Field*) { AtualizaBotoesTransferencia(); };
}

TF_ExportacaoProdutosExpedidos::~TF_ExportacaoProdutosExpedidos() {
    if (F_ExportacaoProdutosExpedidos == this) F_ExportacaoProdutosExpedidos = nullptr;
}

void TF_ExportacaoProdutosExpedidos::FormCreate(ui::Component* Sender) {
    TF_Single_Form::FormCreate(Sender);
    executandoDevolucao = false;
    vFinalizadaTransferencia = false;
    executandoCancelamentoNFe = false;
    vSimilarComposicao = true;
    nTodos = 0;
}

std::string TF_ExportacaoProdutosExpedidos::CodigoItem(bool origem) const {
    const double v = (origem ? Edt_ItemOrigem : Edt_ItemDestino)->Value();
    return fmt::format("{:.0f}", v);
}

// ---- orders and items

bool TF_ExportacaoProdutosExpedidos::SaidaPedido(bool origem) {
    ui::CurrencyEdit& edit = origem ? *nedtPedOrigem : *nedtPedDestino;
    ui::Label& rotulo = origem ? *lblPedidoOrigem : *lblPedidoDestino;
    double& antigo = origem ? pedidoOrigemAntigo : pedidoDestinoAntigo;
    std::string& link = origem ? link_PedidoOrigem : link_PedidoDestino;
    const double pedido = edit.Value();
    if (pedido == 0) rotulo.SetCaption("-");
    if (pedido != antigo && pedido != 0) {
        (origem ? Q_Origem : Q_Destino)->Close();
        link.clear();
        // a return moves the boxes of the billed order it returns
        const bool faturadoAceito = executandoCancelamentoNFe || executandoDevolucao;
        core::Variant cliente = ExpedicaoClienteDoPedido(pedido, "", origem, faturadoAceito);
        link = kLocal;
        if (cliente.IsNull()) {
            cliente = ExpedicaoClienteDoPedido(pedido, "@MASTER", origem, faturadoAceito);
            link = kRemoto;
        }
        if (cliente.IsNull()) {
            link.clear();
            rotulo.SetCaption("");
            ExpedicaoErro(&edit, origem ? "Pedido Inexistente ou já Faturado!" : "Pedido Inexistente, Cancelado ou já Faturado!");
        }
        rotulo.SetCaption(cliente.AsString());
    }
    if (!origem && nedtPedOrigem->Value() == nedtPedDestino->Value())
        ExpedicaoErro(&edit, "Pedido de Origem e Destino iguais, verifique!");
    antigo = pedido;
    return true;
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(ui::Component*) { SaidaPedido(true); }
void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(ui::Component*) { SaidaPedido(false); }

// Composite (a product of an item counts its composition) or similar (a product of a group).
bool TF_ExportacaoProdutosExpedidos::CompostoOuSimilar(double pedido, const std::string& link) {
    const std::string em = ExpedicaoEm(link);
    const double composto = Numero(Consulta(
        "SELECT NVL(MAX(NVL(P.COMPOSICAO_ROMANEIO, 0)), 0) FROM ORVEX_VEN.ITEM_PEDIDO" + em + " I, ORVEX_VEN.PRODUTO" + em +
            " P WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
        {{"PEDIDO", pedido}}));
    if (composto == 1) return true;
    return !Consulta("SELECT 1 FROM ORVEX_VEN.ITEM_PEDIDO" + em + " I, ORVEX_VEN.GRUPO_PRODUTO" + em +
                         " G WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND (G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                         " OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)",
                     {{"PEDIDO", pedido}})
                .IsNull();
}

void TF_ExportacaoProdutosExpedidos::AbreLista(db::Query& lista, const std::string& link, double pedido,
                                               const std::string& codigo) {
    lista.Close();
    lista.SQL().SetText((link == kRemoto ? Q_Pedido_DBLink : Q_Pedido_Normal)->SQL().Text());
    lista.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
    lista.ParamByName("CODIGO_PRODUTO").SetAsString(codigo);
    lista.Open();
    lista.FieldByName("PESO").SetDisplayFormat("##,###,##0.0");
    AtualizaBotoesTransferencia();
}

bool TF_ExportacaoProdutosExpedidos::SaidaItem(bool origem) {
    const double pedido = (origem ? nedtPedOrigem : nedtPedDestino)->Value();
    if (pedido <= 0) return false;
    ui::CurrencyEdit& edit = origem ? *Edt_ItemOrigem : *Edt_ItemDestino;
    ui::Label& rotulo = origem ? *lb_ItemOrigem : *Lb_ItemDestino;
    double& item = origem ? nSeqItemPedidoOrigem : nSeqItemPedidoDestino;
    const std::string codigo = CodigoItem(origem);
    for (const std::string& link : {std::string(kLocal), std::string(kRemoto)}) {
        const std::string em = ExpedicaoEm(link);
        // the destination's outer join: an order without items takes any code
        const std::string sql =
            origem ? "SELECT P.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO FROM ORVEX_VEN.ITEM_PEDIDO" + em + " I, ORVEX_VEN.PRODUTO" + em +
                         " P WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                         " AND (:CODIGO = '0' OR P.CODIGO_PRODUTO = :CODIGO) ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"
                   : "SELECT P.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO FROM ORVEX_VEN.PEDIDO" + em + " PE, ORVEX_VEN.ITEM_PEDIDO" + em +
                         " I, ORVEX_VEN.PRODUTO" + em +
                         " P WHERE PE.SEQUENCIAL_PEDIDO = :PEDIDO AND I.SEQUENCIAL_PEDIDO (+) = PE.SEQUENCIAL_PEDIDO"
                         " AND P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO"
                         " AND (:CODIGO = '0' OR P.CODIGO_PRODUTO = :CODIGO OR I.SEQUENCIAL_ITEM_PEDIDO IS NULL)"
                         " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(sql);
        q.ParamByName("PEDIDO").SetAsFloat(pedido);
        q.ParamByName("CODIGO").SetAsString(codigo);
        q.Open();
        if (q.IsEmpty()) continue;
        if (codigo != "0") {
            rotulo.SetCaption(q.Fields(0).AsString());
            item = Numero(q.Fields(1).Value());
        } else {
            if (origem && CompostoOuSimilar(pedido, link)) {
                rotulo.SetCaption("");
                const bool composto = Numero(Consulta("SELECT NVL(MAX(NVL(P.COMPOSICAO_ROMANEIO, 0)), 0) FROM ORVEX_VEN.ITEM_PEDIDO" +
                                                          em + " I, ORVEX_VEN.PRODUTO" + em +
                                                          " P WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO"
                                                          " AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
                                                      {{"PEDIDO", pedido}})) == 1;
                ExpedicaoErro(&edit, composto ? "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"
                                              : "O Pedido Origem possui itens com produto similar! É necessário transferir item a item!");
            }
            rotulo.SetCaption("<Todos>");
            item = 0;
        }
        AbreLista(origem ? *Q_Origem : *Q_Destino, link, pedido, codigo);
        if (origem && nedtPedDestino->CanFocus()) nedtPedDestino->SetFocus();
        return true;
    }
    rotulo.SetCaption("");
    ExpedicaoErro(&edit, "Item Pedido inexistente!");
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(ui::Component*) { SaidaItem(true); }
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(ui::Component*) { SaidaItem(false); }

void TF_ExportacaoProdutosExpedidos::EdicaoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    if (Sender == nedtPedOrigem) btnPsqPedOrigem->Click();
    else if (Sender == nedtPedDestino) btnPsqPedDestino->Click();
    else if (Sender == Edt_ItemOrigem) b_item_origem->Click();
    else if (Sender == Edt_ItemDestino) b_item_destino->Click();
}

// ---- lookups: the chosen value goes into the edit and its exit step runs

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(ui::Component*) {
    const std::string sql =
        std::string("SELECT /*PRG #6174*/ P.SEQUENCIAL_PEDIDO \"Pedido\", P.NUMERO_PEDIDO \"Nr. Pedido\","
                    " P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\""
                    " FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE") +
        (executandoCancelamentoNFe ? "" : " AND NVL(P.SITUACAO, ' ') <> 'F'");
    const core::Variant v = notas::Pesquisa(this, sql, 1, 1, 4, true, notas::JanelaPesquisa::Global2);
    if (v.IsNull()) return;
    nedtPedOrigem->SetValue(v.AsFloat());
    SaidaPedido(true);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(ui::Component*) {
    const core::Variant v = notas::Pesquisa(
        this,
        "SELECT /*PRG #6174*/ P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\""
        " FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND NVL(P.SITUACAO, ' ') <> 'F'",
        1, 1, 4, true, notas::JanelaPesquisa::Global2);
    if (v.IsNull()) return;
    nedtPedDestino->SetValue(v.AsFloat());
    SaidaPedido(false);
}

// The order number is written into the text as a number: it is never typed text.
void TF_ExportacaoProdutosExpedidos::b_item_origemClick(ui::Component*) {
    const core::Variant v = notas::Pesquisa(
        this,
        fmt::format("SELECT /*PRG #6174*/ P.CODIGO_PRODUTO \"Produto\", P.DESCRICAO \"Descrição\""
                    " FROM ORVEX_VEN.ITEM_PEDIDO I, ORVEX_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                    " AND I.SEQUENCIAL_PEDIDO = {:.0f}",
                    nedtPedOrigem->Value()),
        1, 1, 4, true, notas::JanelaPesquisa::Global2);
    if (v.IsNull()) return;
    Edt_ItemOrigem->SetValue(notas::NumeroOuZero(v));
    SaidaItem(true);
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(ui::Component*) {
    const core::Variant v = notas::Pesquisa(
        this,
        fmt::format("SELECT /*PRG #6174*/ P.CODIGO_PRODUTO \"Produto\", P.DESCRICAO \"Descrição\""
                    " FROM ORVEX_VEN.ITEM_PEDIDO I, ORVEX_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                    " AND I.SEQUENCIAL_PEDIDO = {:.0f}",
                    nedtPedDestino->Value()),
        1, 1, 4, true, notas::JanelaPesquisa::Global2);
    if (v.IsNull()) return;
    Edt_ItemDestino->SetValue(notas::NumeroOuZero(v));
    SaidaItem(false);
}

// ---- moves

void TF_ExportacaoProdutosExpedidos::AtualizaBotoesTransferencia() {
    const bool origem = Q_Origem->Active(), destino = Q_Destino->Active();
    btnOrigemDestino->SetEnabled(origem && !Q_Origem->IsEmpty() && destino);
    btnOrigemDestinoTodos->SetEnabled(origem && !Q_Origem->IsEmpty() && destino);
    btnDestinoOrigem->SetEnabled(destino && !Q_Destino->IsEmpty() && origem);
    btnDestinoOrigemTodos->SetEnabled(destino && !Q_Destino->IsEmpty() && origem);
}

void TF_ExportacaoProdutosExpedidos::Move(bool paraDestino, bool todas) {
    nTodos = !todas ? 0 : paraDestino ? 1 : 2;
    const bool pergunta = !todas || !executandoCancelamentoNFe;
    if (pergunta &&
        !ExpedicaoPergunta(todas ? "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"
                                 : "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido "
                                   "origem/destino ?"))
        return;
    if (paraDestino)
        TransfereCaixas(*cxGridOrigem, todas, link_PedidoDestino, link_PedidoOrigem, nSeqItemPedidoDestino,
                        nedtPedDestino->Value(), nedtPedOrigem->Value());
    else
        TransfereCaixas(*cxGridDestino, todas, link_PedidoOrigem, link_PedidoDestino, nSeqItemPedidoOrigem,
                        nedtPedOrigem->Value(), nedtPedDestino->Value());
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(ui::Component*) { Move(true, false); }
void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(ui::Component*) { Move(true, true); }
void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(ui::Component*) { Move(false, false); }
void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(ui::Component*) { Move(false, true); }

void TF_ExportacaoProdutosExpedidos::ReabreListas() {
    for (db::Query* q : {Q_Origem, Q_Destino}) {
        if (q->Active()) {
            q->Close();
            q->Open();
        }
        q->EnableControls();
    }
    AtualizaBotoesTransferencia();
}

void TF_ExportacaoProdutosExpedidos::TransfereCaixas(ui::DBGrid& fonte, bool todas, const std::string& linkDestino,
                                                     const std::string& linkOrigem, double itemDestino, double pedidoDestino,
                                                     double pedidoOrigem) {
    LimpaClausulaIn(1);
    LimpaClausulaIn(2);
    db::DataSet& lista = *fonte.DataSet();
    if (!lista.Active() || lista.IsEmpty()) {
        if (vDesfazerTransferenciaPedido) return;
        ExpedicaoErro(nullptr, "Nenhum Registro encontrado para transferir !");
    }
    if (Edt_ItemOrigem->Value() != 0 && Edt_ItemDestino->Value() == 0) ExpedicaoErro(nullptr, "Selecione o item de destino!");
    if (todas)
        for (lista.First(); !lista.Eof(); lista.Next()) fonte.SelectedRows().SetCurrentRowSelected(true);
    if (fonte.SelectedRows().Count() == 0)
        ExpedicaoErro(nullptr,
                      "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
    if (pedidoOrigem == 0) ExpedicaoErro(nullptr, "É necessário selecionar o pedido onde se encontram as etiquetas !");
    if (pedidoDestino == 0) ExpedicaoErro(nullptr, "É necessário selecionar o pedido para onde serão movidas as etiquetas !");
    if (!executandoDevolucao && !executandoCancelamentoNFe &&
        Consulta("SELECT SITUACAO FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO", {{"PEDIDO", pedidoOrigem}})
                .AsString() == "F")
        ExpedicaoErro(nullptr, "Não é permitido exportar caixas de Pedidos já Faturados!");
    std::vector<notas_saida::CaixaTransferida> caixas;
    for (int i = 0; i < fonte.SelectedRows().Count(); ++i) {
        lista.GotoBookmark(fonte.SelectedRows().Items(i));
        caixas.push_back({Numero(lista.FieldByName("ID_ITEM_PEDIDO_LOTE").Value()),
                          Numero(lista.FieldByName("SEQUENCIAL_ITEM_PEDIDO").Value()),
                          Numero(lista.FieldByName("NUMERO_CAIXA").Value()),
                          Numero(lista.FieldByName("PRODUTO_EXPEDIDO").Value()), lista.FieldByName("PRODUTO").AsString()});
    }
    lista.DisableControls();
    notas_saida::ResultadoTransferencia r;
    try {
        const auto base = [](const std::string& link) { return link == kRemoto ? BaseCaixas::Remota : BaseCaixas::Local; };
        r = notas_saida::TransfereCaixasEntrePedidos(
            caixas, {pedidoOrigem, base(linkOrigem), 0}, {pedidoDestino, base(linkDestino), itemDestino},
            !executandoDevolucao && !executandoCancelamentoNFe);
    } catch (...) {
        fonte.SelectedRows().Clear();
        ReabreListas();
        throw;
    }
    fonte.SelectedRows().Clear();
    ReabreListas();
    if (!r.faltantes.empty()) ui::MessageDlg(r.faltantes, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

// ---- show, close and the cancellation's entries

void TF_ExportacaoProdutosExpedidos::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    for (ui::Button* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        b->SetEnabled(false);
    if (nedtPedOrigem->Value() > 0) {
        SaidaPedido(true);
        nedtPedOrigem->SetEnabled(false);
    }
    if (nedtPedDestino->Value() > 0) {
        SaidaPedido(false);
        nedtPedDestino->SetEnabled(false);
    }
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
    if (!vSimilarComposicao) {
        Edt_ItemOrigem->SetEnabled(true);
        Edt_ItemOrigem->SetValue(0);
        SaidaItem(true);
        Edt_ItemDestino->SetEnabled(true);
        Edt_ItemDestino->SetValue(0);
        SaidaItem(false);
        btnOrigemDestinoTodos->SetEnabled(true);
        if (Q_Origem->Active() && !Q_Origem->IsEmpty()) Move(true, true);
    }
    const bool manual = vSimilarComposicao;
    for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{
             nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino, PanelGroupOrigem, PanelGroupDestino,
             PanelBotoes, btnDestinoOrigemTodos, btnDestinoOrigem, btnOrigemDestinoTodos})
        c->SetEnabled(manual);
    b_item_origem->SetEnabled(manual);
    b_item_destino->SetEnabled(manual);
    btnPsqPedOrigem->SetEnabled(false);
    btnPsqPedDestino->SetEnabled(false);
}

void TF_ExportacaoProdutosExpedidos::FormClose(ui::Component*, ui::CloseAction&) {
    vFinalizadaTransferencia = false;
    const double origem = nedtPedOrigem->Value();
    if (!executandoCancelamentoNFe || origem <= 0) return;
    if (!vSimilarComposicao) {
        AbreLista(*Q_Origem, link_PedidoOrigem.empty() ? kLocal : link_PedidoOrigem, origem, "0");
        vFinalizadaTransferencia = Q_Origem->IsEmpty();
        return;
    }
    db::Query itens;
    itens.SetDatabaseName("Data_Base");
    itens.SQL().SetText("SELECT P.CODIGO_PRODUTO FROM ORVEX_VEN.ITEM_PEDIDO I, ORVEX_VEN.PRODUTO P"
                        " WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO");
    itens.ParamByName("PEDIDO").SetAsFloat(origem);
    itens.Open();
    bool restou = itens.IsEmpty();
    for (; !itens.Eof() && !restou; itens.Next()) {
        AbreLista(*Q_Origem, link_PedidoOrigem.empty() ? kLocal : link_PedidoOrigem, origem, itens.Fields(0).AsString());
        restou = !Q_Origem->IsEmpty();
    }
    vFinalizadaTransferencia = !restou;
}

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
    if (AOrigem == 0 || ADestino == 0) return;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->SetValue(AOrigem);
    Edt_ItemOrigem->SetValue(0);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemDestino->SetValue(0);
    vSimilarComposicao = CompostoOuSimilar(AOrigem, kLocal);
    if (!vDesfazerTransferenciaPedido) ShowModal();
}

bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) {
    if (AOrigem == 0 || ADestino == 0) return true;
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    for (ui::CurrencyEdit* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino}) e->SetEnabled(true);
    nedtPedOrigem->SetValue(AOrigem);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemOrigem->SetValue(0);
    Edt_ItemDestino->SetValue(0);
    FormShow(this);
    if (vSimilarComposicao) {
        if (!Consulta("SELECT 1 FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L, ORVEX_VEN.ITEM_PEDIDO I"
                      " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = :PEDIDO",
                      {{"PEDIDO", ADestino}})
                 .IsNull()) {
            ui::MessageDlg("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                           "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                           "Expedição\" de todos os Pedidos de Destino",
                           ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            return false;
        }
        return true;
    }
    SaidaItem(true);
    SaidaItem(false);
    btnDestinoOrigemTodos->SetEnabled(true);
    Move(false, true);
    return true;
}

// The origin's boxes are loaded as the clerk would (order, item 0 for all, destination order),
// the window is shown and hidden so that its show step checks both orders, and ">>" runs.
void TF_ExportacaoProdutosExpedidos::TransfereTodasDevolucao(double AOrigem, double ADestino) {
    executandoDevolucao = true;
    nedtPedOrigem->SetValue(AOrigem);
    SaidaPedido(true);
    Edt_ItemOrigem->SetValue(0);
    SaidaItem(true);
    nedtPedDestino->SetValue(ADestino);
    SaidaPedido(false);
    Show();
    Hide();
    Move(true, true);
}

// ---- the module's entries: the e-document frame's and the returns wizard's

namespace {

// Each use makes the window, sets the module variable and frees it afterwards.
class ExpedicaoDoModulo : public edoc::TransferenciaExpedicao, public notas_saida::ExportacaoProdutosExpedidos {
public:
    bool SetarPedidoOrigemDestino(ui::Component* dono, double origem, double destino) override {
        Janela janela(dono);
        janela->SetarPedidoOrigemDestino(origem, destino);
        return janela->vFinalizadaTransferencia;
    }
    bool DesfazerTransferenciaPedidoOrigemDestino(ui::Component* dono, double origem, double destino) override {
        Janela janela(dono);
        return janela->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
    }
    void TransfereDevolucao(ui::Component* dono, double origem, double destino) override {
        if (origem == 0 || destino == 0) return;
        Janela janela(dono);
        janela->executandoDevolucao = true;
        janela->nedtPedOrigem->SetValue(origem);
        janela->nedtPedDestino->SetValue(destino);
        janela->ShowModal();
    }
    void TransfereTodasDevolucao(ui::Component* dono, double origem, double destino) override {
        if (origem == 0 || destino == 0) return;
        Janela janela(dono);
        janela->TransfereTodasDevolucao(origem, destino);
    }

private:
    struct Janela {
        explicit Janela(ui::Component* dono) {
            F_ExportacaoProdutosExpedidos =
                ui::Create<TF_ExportacaoProdutosExpedidos>(dono ? dono : &ModuleApplication());
            form = F_ExportacaoProdutosExpedidos;
        }
        ~Janela() {
            if (form) form->Free();
        }
        TF_ExportacaoProdutosExpedidos* operator->() const { return form; }
        TF_ExportacaoProdutosExpedidos* form = nullptr;
    };
};

ExpedicaoDoModulo& ExpedicaoUnica() {
    static ExpedicaoDoModulo expedicao;
    return expedicao;
}

}  // namespace

namespace notas_saida {

ExportacaoProdutosExpedidos& TransferenciaDevolucao() { return ExpedicaoUnica(); }

edoc::TransferenciaExpedicao& TransferenciaExpedicaoDoModulo() { return ExpedicaoUnica(); }

}  // namespace notas_saida
