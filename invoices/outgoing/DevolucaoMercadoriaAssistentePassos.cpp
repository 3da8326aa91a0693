// The returns wizard's steps: the reason, the abatement order, the update of the returned
// order, the instructions, the receivable and payable titles, the new order and its boxes.
#include <memory>

#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "finance/receivables/Instrucao_Titulo.h"
#include "finance/receivables/NotasSaidaAbertas.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "framework/Consultas.h"
#include "framework/EstadoModulo.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/ContextoDevolucao.h"
#include "invoices/outgoing/DevolucaoMercadoriaAssistente.h"
#include "invoices/outgoing/DevolucaoExportacaoManual.h"
#include "invoices/outgoing/ExportacaoProdutosExpedidos.h"
#include "invoices/outgoing/MotivoDevolucao.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace {

// The letter the server records for a kind; "Q" for a weight loss whatever the kind.
std::string AssistenteLetraDoTipo(int tipo, bool quebraPeso) {
    if (quebraPeso) return "Q";
    switch (tipo) {
        case 1: return "R";
        case 3:
        case 4: return "B";
        case 8: return "O";
        default: return "D";
    }
}

// Sets a parameter the query has; a query without it is left as it is.
void AssistenteDefineSeHouver(db::Query& q, const std::string& nome, const core::Variant& valor) {
    if (db::Param* p = q.GetParams().FindParam(nome)) p->SetValue(valor);
}

double AssistenteNumeroDe(db::DataSet& d, const std::string& campo) {
    const db::Field* f = d.FindField(campo);
    return f ? notas::NumeroOuZero(f->Value()) : 0.0;
}

// Runs a step with the return context in the title windows' reach, and takes it back after.
struct AssistenteContextoNosTitulos {
    explicit AssistenteContextoNosTitulos(receber::ContextoDevolucao& c) { receber::Devolucao() = &c; }
    ~AssistenteContextoNosTitulos() { receber::Devolucao() = nullptr; }
};

}  // namespace

namespace devolucao {

ContextoDevolucao::TotaisItens ContextoDevolucao::Totais() const {
    TotaisItens t;
    if (!ItensDevolvidos || !ItensDevolvidos->Active()) return t;
    db::DataSet& d = *ItensDevolvidos;
    notas::CongelaNaLinha volta(d);
    for (d.First(); !d.Eof(); d.Next()) {
        t.totalGeral += AssistenteNumeroDe(d, "VALOR_TOTAL");
        t.totalDesconto += AssistenteNumeroDe(d, "DESCONTO");
        t.totalDesconto2 += AssistenteNumeroDe(d, "DESCONTO2");
        t.totalValorIcmsSt += AssistenteNumeroDe(d, "VALOR_ICMS_ST");
        t.descontoSobrepreco += AssistenteNumeroDe(d, "DESCONTO_SOBREPRECO");
    }
    return t;
}

double ContextoDevolucao::CodigoInstrucaoIntegral() const {
    return ParametrosFinanceiros ? AssistenteNumeroDe(*ParametrosFinanceiros, "CODIGO_INSTRUCAO_INTEGRAL") : 0.0;
}

}  // namespace devolucao

// ---- reason (page 6)

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton17->Click();
    if (Key == ui::VK_RETURN) ExitMotivo();
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(ui::Component*) { ExitMotivo(); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(ui::Component*) {
    CurrencyEdit1->SetFocus();
    const core::Variant codigo = notas::Pesquisa(
        this,
        "select /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\""
        " from ORVEX_VEN.motivo_devolucao_venda",
        1, 2, 1, true, notas::JanelaPesquisa::Global2);
    if (codigo.IsNull()) return;
    CurrencyEdit1->SetValue(notas::Numero(codigo));
    ExitMotivo();
}

void TF_DevolucaoMercadoriaAssistente::ExitMotivo() {
    const double codigo = CurrencyEdit1->Value();
    if (codigo == 0) {
        ui::MessageDlg("É necessário informar o motivo da Devolução! ", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        CurrencyEdit1->SetFocus();
        return;
    }
    Label16->SetCaption(RetornaCampo("ORVEX_VEN.MOTIVO_DEVOLUCAO_VENDA", "DESCRICAO", "CODIGO_MOTIVO_DEVOLUCAO_VENDA", "",
                                     core::Variant(codigo))
                            .AsString());
    SpeedButton14->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click(ui::Component*) {
    LiberaJanela<TF_MotivoDevolucao> libera{F_MotivoDevolucao};
    F_MotivoDevolucao = ui::Create<TF_MotivoDevolucao>(this);
    F_MotivoDevolucao->ShowModal();
}

// ---- abatement order (page 10)

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton38->Click();
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(ui::Component*) { ExitPedidoAbatimento(); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(ui::Component*) {
    CurrencyEdit2->SetFocus();
    // the client and agent are numbers read here, never typed: written into the text as numbers
    const double representante = notas::Numero(
        RetornaCampo("ORVEX_VEN.pedido", "codigo_representante", "sequencial_pedido", "",
                     core::Variant(contexto_.PedidoDevolvido)));
    const std::string sql =
        "select /* PRG #5123 */ p.sequencial_pedido \"Pedido\", p.codigo_empresa \"Empresa\","
        " p.sequencial_romaneio \"Romaneio\", p.data_emissao \"Emissão\" from ORVEX_VEN.pedido p"
        " where p.codigo_cliente = " + core::text::FloatToStr(contexto_.CodigoCliente) +
        " and p.codigo_representante = " + core::text::FloatToStr(representante) +
        " and exists (select 1 from ORVEX_FIN.relacionamento_titulo_receber rt, ORVEX_FIN.titulo_receber t"
        " where rt.sequencial_pedido = p.sequencial_pedido"
        " and t.sequencial_titulo_receber = rt.sequencial_titulo_receber and t.data_baixa is null)";
    const core::Variant escolhido = notas::Pesquisa(this, sql, 1, 1, 1, true, notas::JanelaPesquisa::Global2);
    if (escolhido.IsNull()) return;
    CurrencyEdit2->SetValue(notas::Numero(escolhido));
    ExitPedidoAbatimento();
}

void TF_DevolucaoMercadoriaAssistente::ExitPedidoAbatimento() {
    const double pedidoAbatimento = CurrencyEdit2->Value();
    if (pedidoAbatimento <= 0) return;
    db::Query& q = *Q_ValidaPedido;
    q.Close();
    q.ParamByName("codigo_cliente").SetAsFloat(contexto_.CodigoCliente);
    q.ParamByName("codigo_representante")
        .SetValue(RetornaCampo("ORVEX_VEN.pedido", "codigo_representante", "sequencial_pedido", "",
                               core::Variant(contexto_.PedidoDevolvido)));
    q.ParamByName("sequencial_pedido").SetAsFloat(pedidoAbatimento);
    q.Open();
    if (q.IsEmpty()) {
        SpeedButton39->SetEnabled(false);
        return;
    }
    sequencial_pedido_abatimento = pedidoAbatimento;
    SpeedButton39->SetEnabled(true);
}

// ---- update of the returned order (page 0)

// The invoice the return is recorded on: for an order billed through a distribution, the
// first invoice with titles of the distributed orders; the returned invoice otherwise.
double TF_DevolucaoMercadoriaAssistente::NotaDaDevolucao() {
    if (contexto_.PedidoAgrupado != 1) return contexto_.NotaDevolvida;
    db::Query& q = *Q_PedidoAgrupado;
    q.Close();
    q.ParamByName("sequencial_pedido").SetAsFloat(contexto_.PedidoDevolvido);
    q.Open();
    return q.IsEmpty() ? contexto_.NotaDevolvida : q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
}

// The return and the changes on the returned items are one whole: on a failure nothing of
// them stays (the step opened its own transaction when none was open).
void TF_DevolucaoMercadoriaAssistente::AtualizaPedidoDevolvido() {
    const double motivo = CurrencyEdit1->Value();
    const core::Variant abatimento =
        sequencial_pedido_abatimento != 0 ? core::Variant(sequencial_pedido_abatimento) : core::Variant();
    db::Database& base = Q_Pedido().GetDatabase();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        db::Params& p = StoredProc1->GetParams();
        p.Clear();
        p.CreateParam(db::FieldType::Float, "P_SEQUENCIAL_PEDIDO", db::ParamDirection::Input)
            .SetAsFloat(contexto_.PedidoDevolvido);
        p.CreateParam(db::FieldType::Float, "P_SEQUENCIAL_NOTA_SAIDA", db::ParamDirection::Input)
            .SetAsFloat(NotaDaDevolucao());
        p.CreateParam(db::FieldType::Float, "P_CODIGO_MOTIVO_DEVOLUCAO", db::ParamDirection::Input).SetAsFloat(motivo);
        p.CreateParam(db::FieldType::String, "P_TIPO_DEVOLUCAO", db::ParamDirection::Input).SetAsString(tipo_devolucao);
        p.CreateParam(db::FieldType::Float, "P_SEQUENCIAL_PEDIDO_ABATIMENTO", db::ParamDirection::Input)
            .SetValue(abatimento);
        p.CreateParam(db::FieldType::Float, "P_ID_DEVOLUCAO_PEDIDO", db::ParamDirection::Output);
        StoredProc1->ExecProc();
        contexto_.IdDevolucaoPedido = p.ParamByName("P_ID_DEVOLUCAO_PEDIDO").AsFloat();

        db::DataSet& itens = ItensDevolvidos();
        notas::CongelaNaLinha volta(itens);
        auto item = std::make_unique<db::Query>();
        item->SetDatabaseName("Data_Base");
        item->SQL().SetText(
            " begin /* PRG #5123 */ ORVEX_VEN.pkg_devolucao_pedido.atualiza_pedido(:id_devolucao_pedido,"
            " :sequencial_pedido, :codigo_motivo_devolucao, :sequencial_produto, :tipo_devolucao, :desconto,"
            " :quantidade_devolvida, :sequencial_pedido_abatimento); end; ");
        for (itens.First(); !itens.Eof(); itens.Next()) {
            item->ParamByName("id_devolucao_pedido").SetAsFloat(contexto_.IdDevolucaoPedido);
            item->ParamByName("sequencial_pedido").SetAsFloat(contexto_.PedidoDevolvido);
            item->ParamByName("codigo_motivo_devolucao").SetAsFloat(motivo);
            item->ParamByName("sequencial_produto").SetValue(itens.FieldByName("SEQUENCIAL_PRODUTO").Value());
            item->ParamByName("tipo_devolucao").SetAsString(tipo_devolucao);
            item->ParamByName("desconto").SetValue(itens.FieldByName("DESCONTO").Value());
            item->ParamByName("quantidade_devolvida").SetValue(itens.FieldByName("QUANTIDADE").Value());
            db::Param& ab = item->ParamByName("sequencial_pedido_abatimento");
            ab.SetDataType(db::FieldType::Float);
            ab.SetValue(abatimento);
            item->ExecSQL();
        }
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        contexto_.IdDevolucaoPedido = 0;
        throw;
    }
}

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(ui::Component*) {
    if (ui::MessageDlg("Confirma atualização do pedido? ", ui::MsgDlgType::mtConfirmation, ui::mbYesNo,
                       &ModuleApplication()) == ui::mrYes) {
        tipo_devolucao = AssistenteLetraDoTipo(contexto_.TipoOperacao, contexto_.QuebraPeso());
        try {
            AtualizaPedidoDevolvido();
            ui::MessageDlg("Processamento Concluído!", ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
            atualiza_item = true;
            SpeedButton1->SetEnabled(false);
            SpeedButton2->SetEnabled(true);
        } catch (const core::Abort&) {
            throw;
        } catch (...) {
            // the clerk sees why; nothing of the update stayed
            atualiza_item = false;
            SpeedButton2->SetEnabled(false);
            SpeedButton1->SetEnabled(true);
            B_GerarPedido->SetEnabled(true);
            throw;
        }
    }
    B_GerarPedido->SetEnabled(!atualiza_item);
}

// ---- instructions (pages 1, 5 and 9)

// The order whose titles the instruction lists.
double TF_DevolucaoMercadoriaAssistente::PedidoDasInstrucoes() {
    if (tipo_devolucao == "O") return sequencial_pedido_abatimento;
    if (contexto_.PedidoAgrupado != 1) return contexto_.PedidoDevolvido;
    db::Query& q = *Q_PedidoAgrupado;
    q.Close();
    q.ParamByName("sequencial_pedido").SetAsFloat(contexto_.PedidoDevolvido);
    q.Open();
    return q.IsEmpty() ? contexto_.PedidoDevolvido : q.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
}

namespace {

// The instruction code the kind prefills, 0 for none.
const char* AssistenteColunaInstrucao(int tipo, bool integral, bool quebraPeso) {
    if (tipo == 6 || (tipo == 0 && quebraPeso)) return "CLASSIFICACAO_SEM_ENVIO";
    if (tipo == 0 || tipo == 1) return integral ? "CODIGO_INSTRUCAO_INTEGRAL" : "CODIGO_INSTRUCAO_PARCIAL";
    if (tipo == 3 || tipo == 4) return "CODIGO_BONIFICACAO";
    if (tipo == 8) return "DEVOLUCAO_OUTRA_VENDA_S_ENVIO";
    return nullptr;
}

}  // namespace

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick(ui::Component*) {
    struct Depois {
        TF_DevolucaoMercadoriaAssistente& a;
        ~Depois() {
            a.SpeedButton35->SetEnabled(false);
            a.SpeedButton34->SetEnabled(true);
            a.SpeedButton5->SetEnabled(false);
            a.SpeedButton3->SetEnabled(true);
            a.SpeedButton8->SetEnabled(true);
        }
    } depois{*this};
    SpeedButton37->SetEnabled(false);
    AssistenteContextoNosTitulos escopo(contexto_);
    LiberaJanela<TF_Instrucao_Titulo> libera{F_Instrucao_Titulo};
    F_Instrucao_Titulo = ui::Create<TF_Instrucao_Titulo>(this);
    TF_Instrucao_Titulo& janela = *F_Instrucao_Titulo;
    janela.devolucao = true;
    db::Query& q = *janela.Q_Titulo;
    q.Close();
    q.SQL().SetText(contexto_.SqlTitulosPedido);
    q.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(PedidoDasInstrucoes());
    q.Open();
    for (ui::Control* c : {static_cast<ui::Control*>(janela.ComboBox1), static_cast<ui::Control*>(janela.ComboBox2),
                           static_cast<ui::Control*>(janela.CheckBox1),
                           static_cast<ui::Control*>(janela.DBLookupComboBox1),
                           static_cast<ui::Control*>(janela.B_Pesquisa), static_cast<ui::Control*>(janela.b_seleciona)})
        c->SetEnabled(false);
    const char* coluna = AssistenteColunaInstrucao(contexto_.TipoOperacao, contexto_.DevolucaoIntegral, contexto_.QuebraPeso());
    if (coluna && contexto_.ParametrosFinanceiros) {
        const core::Variant codigo = contexto_.ParametrosFinanceiros->FieldByName(coluna).Value();
        janela.Edit_Instrucao->SetText(codigo.AsString());
        janela.Lb_Instrucao->SetCaption(
            RetornaCampo("ORVEX_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA", "", codigo).AsString());
    }
    janela.ShowModal();
    janela.devolucao = false;
}

// ---- receivable title (page 7)

void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click(ui::Component*) {
    AssistenteContextoNosTitulos escopo(contexto_);
    LiberaJanela<TF_Titulo_Receber_Novo> libera{F_Titulo_Receber_Novo};
    F_Titulo_Receber_Novo = ui::Create<TF_Titulo_Receber_Novo>(this);
    TF_Titulo_Receber_Novo& lista = *F_Titulo_Receber_Novo;
    lista.Q_Empresa->Close();
    lista.Q_Empresa->Open();
    db::Query& q = *lista.Q_Titulo_Receber;
    q.Close();
    AssistenteDefineSeHouver(q, "EMPRESA", lista.Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
    AssistenteDefineSeHouver(q, "CHAVE", core::Variant(0.0));
    AssistenteDefineSeHouver(q, "ABERTO", core::Variant(std::string("S")));
    AssistenteDefineSeHouver(q, "LIQUIDADO", core::Variant(std::string("S")));
    AssistenteDefineSeHouver(q, "VENCIDO", core::Variant(std::string("S")));
    q.Open();
    titulo_devolucao = true;
    ::titulo_devolucao = true;
    lista.B_Novo->Click();
    SpeedButton18->SetEnabled(true);
}

// ---- payable title (kind 7 on page 0, page 9, kind 1 on page 11)

// Enters a payable title for the return's discount; true when one was saved (and linked to
// the return).
bool TF_DevolucaoMercadoriaAssistente::TituloPagar(bool pagina9) {
    if (pagina9) SpeedButton33->SetEnabled(false);
    {
        LiberaJanela<TF_Titulo_Pagar> libera{F_Titulo_Pagar};
        F_Titulo_Pagar = ui::Create<TF_Titulo_Pagar>(this);
        TF_Titulo_Pagar& lista = *F_Titulo_Pagar;
        lista.Q_Empresa->Close();
        lista.Q_Empresa->Open();
        db::Query& q = *lista.Q_TituloPagar;
        q.Close();
        AssistenteDefineSeHouver(q, "EMPRESA", lista.Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
        AssistenteDefineSeHouver(q, "CHAVE", core::Variant(0.0));
        q.Open();
        lista.utiliza_devolucao = 1;
        lista.v_EmpresaDevolucao = notas::Numero(contexto_.Empresa);
        lista.v_ClienteDevolucao = contexto_.ClienteDevolucao;
        lista.v_ValorDevolucao = contexto_.ValorDevolucao;
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
        db::Query* tabela = lista.MainTable;
        const int antes = q.RecordCount();
        F_Titulo_Pagar_Detalhe->NovoRegistro(tabela);
        // the list shows other titles too: its current row is the title entered only when one was
        // saved, else it is the row the cursor went back to
        const bool salvo = q.RecordCount() > antes;
        gerou_titulo = salvo ? notas::NumeroOuZero(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()) : 0.0;
    }
    const bool titulo = gerou_titulo != 0;
    if (titulo)
        notas::Executa(
            "INSERT INTO ORVEX_VEN.devolucao_pedido_pagar (id_devolucao_pedido_pagar, id_devolucao_pedido,"
            " sequencial_titulo_pagar) VALUES (ORVEX_VEN.sq_devolucao_pedido_pagar.NEXTVAL, :D, :T)",
            {{"D", core::Variant(contexto_.IdDevolucaoPedido)}, {"T", core::Variant(gerou_titulo)}});
    if (pagina9) {
        SpeedButton35->SetEnabled(!titulo);
        SpeedButton34->SetEnabled(true);
    }
    SpeedButton25->SetEnabled(!titulo);
    B_GerarPedido->SetEnabled(!titulo);
    return titulo;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton37Click(ui::Component*) { TituloPagar(true); }

// ---- new order (page 4) and its boxes (page 8)

void TF_DevolucaoMercadoriaAssistente::b_PedidoClick(ui::Component*) {
    struct Depois {
        TF_DevolucaoMercadoriaAssistente& a;
        ~Depois() {
            a.SpeedButton16->SetEnabled(false);
            a.SpeedButton15->SetEnabled(true);
        }
    } depois{*this};
    AbrePedido(contexto_.PedidoDevolvido);
    LimpaClausulaIn(0);
    devolucao::DigitaNovoPedidoDevolucao(this, *this);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click(ui::Component*) {
    const bool todas = contexto_.TipoOperacao == 1 && contexto_.DevolucaoIntegral;
    if (todas) {
        const std::string pergunta = "Deseja exportar todas as caixas do pedido origem (" +
                                     core::text::FloatToStr(contexto_.PedidoDevolvido) + ") para o pedido destino (" +
                                     core::text::FloatToStr(pedido_) + ") gerado?";
        if (ui::MessageDlg(pergunta, ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) != ui::mrYes)
            return;
        notas_saida::TransferenciaDevolucao().TransfereTodasDevolucao(this, contexto_.PedidoDevolvido, pedido_);
        return;
    }
    notas_saida::TransferenciaDevolucao().TransfereDevolucao(this, contexto_.PedidoDevolvido, pedido_);
}

void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick(ui::Component*) {
    LiberaJanela<TF_DevolucaoExportacaoProdutosManual> libera{F_DevolucaoExportacaoProdutosManual};
    F_DevolucaoExportacaoProdutosManual = ui::Create<TF_DevolucaoExportacaoProdutosManual>(this);
    F_DevolucaoExportacaoProdutosManual->ShowModal();
}

// ---- how the return window and the approval detail reach it

namespace devolucao {

AssistenteDevolucao& CriaAssistenteDevolucao(ui::Component* dono, ContextoDevolucao& contexto) {
    return *ui::Create<TF_DevolucaoMercadoriaAssistente>(dono, contexto);
}

void LiberaAssistenteDevolucao(AssistenteDevolucao& assistente) { assistente.Janela().Free(); }

AssistenteDevolucao* AssistenteDevolucaoAberto() { return F_DevolucaoMercadoriaAssistente; }

void ExecutaAssistenteDevolucao(ui::Component* dono, DadosDevolucao& dados) {
    ContextoDevolucao contexto(dados);
    {
        TF_DevolucaoMercadoriaAssistente* janela = ui::Create<TF_DevolucaoMercadoriaAssistente>(dono, contexto);
        LiberaJanela<TF_DevolucaoMercadoriaAssistente> libera{janela};
        janela->ShowModal();
    }
    dados.IdDevolucaoPedido = contexto.IdDevolucaoPedido;
    dados.Concluido = contexto.Concluido;
    dados.AssistenteAberto = contexto.AssistenteAberto;
}

}  // namespace devolucao
