#include "invoices/outgoing/AprovacaoTituloPagarDetalhe.h"

#include "finance/receivables/Titulo_Receber_Novo.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/AprovacaoTituloPagarDetalhe.form.h"
#include "invoices/outgoing/AssistenteDevolucao.h"
#include "invoices/outgoing/ContextoDevolucao.h"
#include "invoices/outgoing/DigitacaoPedidoDevolucao.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Timer.h"

namespace {

// The approval list's current row.
db::DataSet& AprovacaoLinhaLista(ui::Form& lista) {
    ui::Component* componente = lista.FindComponent("Q_Aprovacao");
    auto* linhas = dynamic_cast<db::DataSet*>(componente);
    // a list declared in its form holds its query inside the form's component
    if (auto* doFormulario = dynamic_cast<ui::DataComponent*>(componente); !linhas && doFormulario)
        linhas = doFormulario->DataSet();
    if (!linhas) throw core::Exception("A lista de aprovação não tem os títulos (Q_Aprovacao).");
    return *linhas;
}

core::Variant AprovacaoValor(db::DataSet& d, const char* campo) {
    return d.IsEmpty() ? core::Variant() : d.FieldByName(campo).Value();
}

// The receivable list on one title, its detail read only and shown; the list is released
// however the steps end.
void AprovacaoMostraTitulo(ui::Component* dono, const core::Variant& empresa, const core::Variant& titulo) {
    auto* lista = ui::Create<TF_Titulo_Receber_Novo>(dono);
    try {
        db::Query& q = *lista->Q_Titulo_Receber;
        q.Close();
        q.ParamByName("EMPRESA").SetAsFloat(empresa.IsNull() ? 0 : empresa.AsFloat());
        q.ParamByName("CHAVE").SetAsFloat(titulo.IsNull() ? 0 : titulo.AsFloat());
        q.ParamByName("ABERTO").SetAsString("S");
        q.ParamByName("LIQUIDADO").SetAsString("S");
        q.ParamByName("VENCIDO").SetAsString("S");
        q.Open();
        TF_Titulo_Receber_Novo_Detalhe* detalhe = nullptr;
        for (ui::Component* c : lista->OwnedComponents())
            if (!detalhe) detalhe = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(c);
        if (!detalhe) throw core::Exception("A lista de títulos a receber não tem o detalhe do título.");
        TF_Titulo_Receber_Novo_Detalhe& d = *detalhe;
        HabilitaControles(&d, false);
        d.B_Sair->SetEnabled(true);
        d.Novo1->SetVisible(false);
        d.b_parcela->SetVisible(false);
        d.AdrockDBRadioGroup1->SetReadOnly(true);
        d.Grava1->SetVisible(false);
        lista->B_AlteraClick(lista->B_Altera);
    } catch (...) {
        lista->Free();
        throw;
    }
    lista->Free();
}

}  // namespace

void ExibeTituloReceber(ui::Form& listaAprovacao) {
    auto* timer = dynamic_cast<ui::Timer*>(listaAprovacao.FindComponent("Timer1"));
    try {
        db::DataSet& linha = AprovacaoLinhaLista(listaAprovacao);
        AprovacaoMostraTitulo(&listaAprovacao, AprovacaoValor(linha, "CODIGO_EMPRESA"),
                              AprovacaoValor(linha, "SEQUENCIAL_TITULO_RECEBER"));
    } catch (...) {
        if (timer) timer->SetEnabled(true);
        throw;
    }
    if (timer) timer->SetEnabled(true);
}

namespace devolucao {

namespace {
// Shown modally and freed on every path.
void AprovacaoDetalheModal(TF_AprovacaoTituloPagarDetalhe* detalhe) {
    try {
        detalhe->ShowModal();
    } catch (...) {
        detalhe->Free();
        throw;
    }
    detalhe->Free();
}
}  // namespace

void ExibeDetalheAprovacao(ui::Form& listaAprovacao) {
    auto* detalhe = ui::Create<TF_AprovacaoTituloPagarDetalhe>(&listaAprovacao);
    detalhe->listaAprovacao = &listaAprovacao;
    AprovacaoDetalheModal(detalhe);
}

void ExibeDetalheDoTitulo(double tituloReceber) {
    auto* detalhe = ui::Create<TF_AprovacaoTituloPagarDetalhe>(&ModuleApplication());
    detalhe->tituloLista = core::Variant(tituloReceber);
    AprovacaoDetalheModal(detalhe);
}

void MostraPedidoDevolucaoDaChave(double pedido) {
    ContextoDevolucao contexto;
    contexto.Empresa = RetornaEmpresa();
    AssistenteDevolucao& assistente = CriaAssistenteDevolucao(&ModuleApplication(), contexto);
    try {
        assistente.AbrePedido(pedido);
        MostraPedidoDevolucao(&ModuleApplication(), assistente);
    } catch (...) {
        LiberaAssistenteDevolucao(assistente);
        throw;
    }
    LiberaAssistenteDevolucao(assistente);
}

}  // namespace devolucao

const ui::HandlerTable& TF_AprovacaoTituloPagarDetalhe::Handlers() {
    return forms::AprovacaoTituloPagarDetalheHandlers<TF_AprovacaoTituloPagarDetalhe>(&TF_Single_Form::Handlers());
}

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(ui::Component* owner) : TF_Consult_Form(owner) {
    forms::LoadAprovacaoTituloPagarDetalhe(*this, &Handlers());
}

void TF_AprovacaoTituloPagarDetalhe::AbreDetalhes(const core::Variant& tituloReceber, const core::Variant& pedido) {
    tituloHistorico_ = tituloReceber;
    pedidoHistorico_ = pedido;
    AbreTitulo(tituloReceber);
    AbrePedido(pedido);
}

void TF_AprovacaoTituloPagarDetalhe::AbreTitulo(const core::Variant& titulo) {
    Q_Detalhes->Close();
    Q_Detalhes->ParamByName("sequencial_titulo_receber").SetValue(titulo);
    Q_Detalhes->Open();
    // In normal mode the instructions follow the title the header found (none without an agent).
    const core::Variant chave = titulo_historico ? titulo
                                : Q_Detalhes->IsEmpty()
                                    ? core::Variant()
                                    : Q_Detalhes->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value();
    Q_Instrucao->Close();
    Q_Instrucao->ParamByName("sequencial_titulo_receber").SetValue(chave);
    Q_Instrucao->Open();
}

void TF_AprovacaoTituloPagarDetalhe::AbrePedido(const core::Variant& pedido) {
    Q_Comissao->Close();
    Q_Comissao->ParamByName("sequencial_pedido").SetValue(pedido);
    Q_Comissao->Open();
    for (const char* c : {"QUANTIDADE_DEVOLVIDA", "DESCONTO", "Desc. Comissão"})
        Q_Comissao->FieldByName(c).SetDisplayFormat("##,###,##0.00");
    Q_ContaCorrente->Close();
    Q_ContaCorrente->ParamByName("sequencial_pedido").SetValue(pedido);
    Q_ContaCorrente->Open();
    for (const char* c : {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"})
        Q_ContaCorrente->FieldByName(c).SetDisplayFormat("##,###,##0.00");
}

void TF_AprovacaoTituloPagarDetalhe::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    if (titulo_historico) {
        AbreTitulo(tituloHistorico_);
        AbrePedido(pedidoHistorico_);
    } else {
        AbreTitulo(listaAprovacao ? AprovacaoValor(AprovacaoLinhaLista(*listaAprovacao), "SEQUENCIAL_TITULO_RECEBER")
                                  : tituloLista);
        AbrePedido(Q_Detalhes->IsEmpty() ? core::Variant() : Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO").Value());
    }
    PageControl1->SetActivePage(TS_Instrucoes);
    b_imprime->SetEnabled(!titulo_historico);
}

void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(ui::Component*) {
    if (titulo_historico) {
        AprovacaoMostraTitulo(this, RetornaEmpresa(), tituloHistorico_);
    } else if (listaAprovacao) {
        ExibeTituloReceber(*listaAprovacao);
    } else {
        AprovacaoMostraTitulo(this, RetornaEmpresa(), tituloLista);
    }
}

// The order in the return order entry, read only, over an unseen wizard's order query; both are
// released however the steps end.
void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick(ui::Component*) {
    if (titulo_historico) return;
    devolucao::MostraPedidoDevolucaoDaChave(Q_Detalhes->IsEmpty() ? 0 : Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
}
