#include "invoices/outgoing/NotaAvulsaDetalhe.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/Consultas.h"
#include "framework/Funcoes.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.form.h"
#include "invoices/outgoing/TotaisNotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe = nullptr;

NotaAvulsaEmEdicao* NotaAvulsaEmEdicaoAberta() { return F_Nota_Avulsa_Detalhe; }

namespace {
ListaNotaAvulsa* lista_nota_avulsa_aberta = nullptr;
}  // namespace

ListaNotaAvulsa* ListaNotaAvulsaAberta() { return lista_nota_avulsa_aberta; }
void DefineListaNotaAvulsa(ListaNotaAvulsa* lista) { lista_nota_avulsa_aberta = lista; }

namespace nota_avulsa_detalhe {

using namespace notas;


void Prepara(db::Query& q, const std::string& sql, const Valores& params) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
}

double Campo(const db::DataSet& d, const char* nome) { return Numero(d.FieldByName(nome).Value()); }
std::string Texto(const db::DataSet& d, const char* nome) { return d.FieldByName(nome).AsString(); }

// A column of the invoice's order category; Null without a category.
core::Variant Categoria(double categoria, const char* coluna) {
    return Consulta(std::string("SELECT ") + coluna +
                        " FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA",
                    {{"CATEGORIA", core::Variant(categoria)}});
}

bool Fechada(const std::string& situacao) {
    return situacao == "G" || situacao == "I" || situacao == "C" || situacao == "R";
}

}  // namespace nota_avulsa_detalhe

using nota_avulsa_detalhe::Campo;
using nota_avulsa_detalhe::Consulta;
using nota_avulsa_detalhe::EmEdicao;
using nota_avulsa_detalhe::Executa;
using nota_avulsa_detalhe::Numero;
using nota_avulsa_detalhe::Recusa;
using nota_avulsa_detalhe::Texto;

const ui::HandlerTable& TF_Nota_Avulsa_Detalhe::Handlers() {
    return forms::NotaAvulsaDetalheHandlers<TF_Nota_Avulsa_Detalhe>(&TF_DetailGrid2::Handlers());
}

TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadNotaAvulsaDetalhe(*this, &Handlers());
    F_Nota_Avulsa_Detalhe = this;
    PreparaReferencias();
    LigaCampos();
}

TF_Nota_Avulsa_Detalhe::~TF_Nota_Avulsa_Detalhe() {
    if (F_Nota_Avulsa_Detalhe == this) F_Nota_Avulsa_Detalhe = nullptr;
}

ListaNotaAvulsa& TF_Nota_Avulsa_Detalhe::Lista() const {
    ListaNotaAvulsa* lista = ListaNotaAvulsaAberta();
    if (!lista) throw core::Exception("A lista de notas fiscais de saída manuais não está aberta.");
    return *lista;
}

// Every data-aware control of the window without a source of its own shows the list's row.
void TF_Nota_Avulsa_Detalhe::LigaCampos() {
    ListaNotaAvulsa* lista = ListaNotaAvulsaAberta();
    if (!lista) return;
    db::DataSource* fonte = &lista->FonteNotasSaida();
    for (ui::Component* c : OwnedComponents()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) {
            if (!e->DataSource()) e->SetDataSource(fonte);
        } else if (auto* t = dynamic_cast<ui::DBText*>(c)) {
            if (!t->DataSource()) t->SetDataSource(fonte);
        } else if (auto* m = dynamic_cast<ui::DBMemo*>(c)) {
            if (!m->DataSource()) m->SetDataSource(fonte);
        } else if (auto* b = dynamic_cast<ui::DBCheckBox*>(c)) {
            if (!b->DataSource()) b->SetDataSource(fonte);
        } else if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(c)) {
            if (!l->DataSource()) l->SetDataSource(fonte);
        } else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) {
            if (!r->DataSource()) r->SetDataSource(fonte);
        }
    }
}

db::Query& TF_Nota_Avulsa_Detalhe::Nota() { return Lista().NotasSaida(); }
db::DataSource& TF_Nota_Avulsa_Detalhe::FonteNota() { return Lista().FonteNotasSaida(); }
db::Query& TF_Nota_Avulsa_Detalhe::UFNota() { return *Q_UF; }
double TF_Nota_Avulsa_Detalhe::ValorTotalProdutos() { return Campo(Nota(), "TOTAL_PRODUTOS"); }
double TF_Nota_Avulsa_Detalhe::Chave() { return Campo(Nota(), "SEQUENCIAL_NOTA_SAIDA"); }
double TF_Nota_Avulsa_Detalhe::EmpresaNota() { return Campo(Nota(), "CODIGO_EMPRESA"); }

void TF_Nota_Avulsa_Detalhe::AbreDivergencias() {
    Q_Divergencias->Close();
    Q_Divergencias->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(core::Variant(Chave()));
    Q_Divergencias->Open();
    for (const char* valor : {"VALOR_A", "VALOR_B"}) Q_Divergencias->FieldByName(valor).SetDisplayFormat("#,##0.00");
}

// The state the invoice was saved with, for the tax checks of items and tax lines.
void TF_Nota_Avulsa_Detalhe::ReabreUF() {
    Q_UF->Close();
    Q_UF->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(core::Variant(Chave()));
    Q_UF->Open();
}

// A query of a tab, declared in the form by the tab's owner; nullptr when the form has none.
// A form's query is held by a data component, not found as a query itself.
db::Query* TF_Nota_Avulsa_Detalhe::ConsultaDaAba(const char* componente) {
    auto* dados = Find<ui::DataComponent>(componente);
    return dados ? dynamic_cast<db::Query*>(dados->DataSet()) : nullptr;
}

// A query of a tab reopened for the invoice.
void TF_Nota_Avulsa_Detalhe::ReabreDaNota(const char* componente) {
    db::Query* q = ConsultaDaAba(componente);
    if (!q) return;
    q->Close();
    if (db::Param* p = q->GetParams().FindParam("SEQUENCIAL_NOTA_SAIDA")) p->SetValue(core::Variant(Chave()));
    q->Open();
}

bool TF_Nota_Avulsa_Detalhe::NFeTrasmitidaForaSistema() {
    return Numero(nota_avulsa_detalhe::Categoria(Campo(Nota(), "SEQUENCIAL_CATEGORIA_PEDIDO"),
                                                 "NFE_TRANSMITIDA_FORA_SISTEMA")) == 1;
}

bool TF_Nota_Avulsa_Detalhe::InformaOSTerceiro() {
    return Numero(nota_avulsa_detalhe::Categoria(Campo(Nota(), "SEQUENCIAL_CATEGORIA_PEDIDO"),
                                                 "INFORMAR_OS_TERCEIRO")) == 1;
}

void TF_Nota_Avulsa_Detalhe::Grava() { TF_DetailGrid2::Grava(); }

// ---- showing the window

void TF_Nota_Avulsa_Detalhe::FormShow(ui::Component* Sender) {
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow(Sender);
    const double empresaAtual = Numero(RetornaEmpresa());
    const nota_avulsa_detalhe::Valores daEmpresa{{"EMPRESA", core::Variant(empresaAtual)}};
    utiliza_nfe = static_cast<int>(Numero(
        Consulta("SELECT UTILIZA_NFE FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA", daEmpresa)));
    tipo_ambiente = static_cast<int>(Numero(Consulta(
        "SELECT IDENTIFICACAO_AMBIENTE_NFE FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA", daEmpresa)));

    LigaCampos();
    db::Query& m = Nota();
    MainTable = &m;
    serie_inicial = Texto(m, "SERIE");
    especie_inicial = Texto(m, "ESPECIE");
    nota_inicial = Campo(m, "NOTA_SAIDA");

    const double categoria = Campo(m, "SEQUENCIAL_CATEGORIA_PEDIDO");
    if (Numero(nota_avulsa_detalhe::Categoria(categoria, "NFE_TRANSMITIDA_FORA_SISTEMA")) == 1)
        b_conferir_nota->SetEnabled(true);
    Fechar1->SetEnabled(true);
    pnlEmbarque->SetVisible(nota_avulsa_detalhe::Categoria(categoria, "SUB_OPERACAO").AsString() == "EXP");
    vObrigatorioTituloReceber =
        static_cast<int>(Numero(nota_avulsa_detalhe::Categoria(categoria, "OBRIGATORIO_TITULO_RECEBER")));
    NFE_transferencia_icms = Numero(nota_avulsa_detalhe::Categoria(categoria, "NOTA_TRANSFERENCIA_ICMS"));

    PageControl1->SetActivePage(tsCorpo);
    ReabreDaNota("Q_Item_Servico");
    db::Query& parametros = Lista().Parametros();
    Q_ModalidadeFrete->Close();
    Q_ModalidadeFrete->ParamByName("VERSAO").SetValue(
        core::Variant(parametros.Active() && !parametros.IsEmpty() && !parametros.FieldByName("VERSAO_XML_NFE").IsNull()
                          ? parametros.FieldByName("VERSAO_XML_NFE").AsString()
                          : std::string("3.10")));
    Q_ModalidadeFrete->Open();

    ReabreUF();
    ConfiguraCancelamento();
    ConfiguraNumeracao(false);
    ConfiguraCabecalho();
    ReabreDaNota("Q_Titulo_Receber");
    ReabreDaNota("Q_Tributacao");
    m.FieldByName("PLACA_VEICULO").SetEditMask("aaa 9a99;0;_");
    const std::string metodo = RetornaConfig("CALCULO_FATURAMENTO").AsString();
    DBCheckBox1->SetVisible(metodo == "METODO_A");
    const bool pedido = Numero(Consulta("SELECT EXIBIR_PEDIDO_NOTA_AVULSA FROM ORVEX_VEN.PARAMETROS"
                                        " WHERE CODIGO_EMPRESA = :EMPRESA",
                                        daEmpresa)) == 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{lblPedido, DBEditPedido, txtEmissaoPedido, b_pedido})
        c->SetVisible(pedido);
    if (metodo == "METODO_E" && m.State() == db::DataSetState::Insert)
        m.FieldByName("OBSERVACOES_ADICIONAIS")
            .SetAsString("ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00.");
    AtualizaEdicaoCliente();
    ConfiguraCategoria();
    ConfiguraCupom();
    AtivaDesativaTela(nota_avulsa_detalhe::Fechada(Texto(m, "SITUACAO")) ? 0 : 1);
    valida_cfop = static_cast<int>(Campo(m, "VALIDA_CFOP"));
    edtDESCONTO_VALOR->SetEnabled(false);
    lblDesconto->SetEnabled(false);
    ReabreDaNota("Q_NotaSaidaDocumentos");
    tsContainer->SetTabVisible(InformaOSTerceiro());
    ReabreDaNota("Q_Container");
}

// The coupon an invoice refers to stays as it is once the invoice's NF-e is authorised.
void TF_Nota_Avulsa_Detalhe::ConfiguraCupom() {
    db::Query& m = Nota();
    auto* cupom = Find<ui::Control>("pnlCupomFiscal");
    if (!cupom || !cupom->Visible() || m.State() != db::DataSetState::Edit) return;
    const bool livre = Consulta("SELECT F.SITUACAO FROM ORVEX_NFE.NOTA_FISCAL F, ORVEX_MAT.NOTA_SAIDA N"
                                " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA AND F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL",
                                {{"NOTA", core::Variant(Chave())}})
                           .AsString() != "A";
    for (const char* nome : {"DBEdit26", "b_ecf", "DBEdit25", "cxDBDateEdit1"}) {
        auto* c = Find<ui::Control>(nome);
        if (!c) continue;
        c->SetEnabled(livre);
        if (c->InheritsFrom("TDBEdit")) c->SetColor(livre ? ui::clWindow : ui::clBtnFace);
    }
}

// B_Cancela: enabled unless the invoice is cancelled, shown for an issued invoice whose NF-e
// goes out of the system.
void TF_Nota_Avulsa_Detalhe::ConfiguraCancelamento() {
    db::Query& m = Nota();
    B_Cancela->SetEnabled(Texto(m, "SITUACAO_NOTA") != "C");
    B_Cancela->SetVisible(NFeTrasmitidaForaSistema() && Texto(m, "SITUACAO") == "I");
}

// Number, species, series and key are the system's while it numbers the invoices (by the
// company's control or by NF-e in production), unless the category's NF-e goes out of it.
void TF_Nota_Avulsa_Detalhe::ConfiguraNumeracao(bool aoSairDaCategoria) {
    db::Query& parametros = Lista().Parametros();
    const bool controla = parametros.Active() && !parametros.IsEmpty() &&
                          Numero(parametros.FieldByName("CONTROLA_NUMERACAO_NOTA").Value()) == 1;
    bool doSistema = controla || (utiliza_nfe == 1 && tipo_ambiente == 1);
    if (aoSairDaCategoria) doSistema = doSistema && !NFeTrasmitidaForaSistema();
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit2, DBEdit4, DBEdit5})
        c->SetEnabled(!doSistema);
    if (doSistema) {
        DBEdit_ChaveAcessoNFe->SetEnabled(false);
        DBEdit_ChaveAcessoNFe->SetColor(ui::clBtnFace);
        if (!aoSairDaCategoria && DBEdit17->Enabled() && DBEdit17->CanFocus()) DBEdit17->SetFocus();
    } else if (aoSairDaCategoria) {
        DBEdit_ChaveAcessoNFe->SetEnabled(true);
        DBEdit_ChaveAcessoNFe->SetColor(ui::clWindow);
    }
}

// The seal and the number range as the parameters and the configuration show them.
void TF_Nota_Avulsa_Detalhe::ConfiguraCabecalho() {
    db::Query& parametros = Lista().Parametros();
    const bool selo = parametros.Active() && !parametros.IsEmpty() &&
                      Numero(parametros.FieldByName("UTILIZA_SELO_FISCAL").Value()) == 1;
    DBEdit19->SetVisible(selo);
    lblSelo->SetVisible(selo);
    DBEdit19->SetEnabled(selo);
    if (selo) Nota().FieldByName("SELO_FISCAL").SetEditMask("0000000 0");
    const bool faixa = Numero(RetornaConfig("VISUALIZA_NUMERO_COMPLEMENTO")) == 1;
    // The row's places are the layout's: the range shows beside the number or goes.
    lblA->SetVisible(faixa);
    DBEdit21->SetVisible(faixa);
}

void TF_Nota_Avulsa_Detalhe::AtualizaEdicaoCliente() {
    ReabreDaNota("Q_Titulo_Receber");
    db::Query* titulos = ConsultaDaAba("Q_Titulo_Receber");
    const bool semTitulos = !titulos || titulos->IsEmpty();
    const bool libera = semTitulos && Texto(Nota(), "SITUACAO") != "I";
    DBEdit1->SetEnabled(libera);
    b_cliente->SetEnabled(libera);
}

void TF_Nota_Avulsa_Detalhe::ConfiguraCategoria() {
    db::Query& m = Nota();
    const double categoria = Campo(m, "SEQUENCIAL_CATEGORIA_PEDIDO");
    auto flag = [&](const char* coluna) { return Numero(nota_avulsa_detalhe::Categoria(categoria, coluna)); };
    const double complemento = flag("NOTA_COMPLEMENTO");
    const double cupom = flag("CUPOM_FISCAL_REFERENCIADO");
    NOTA_SERVICO_ELETRONICA = flag("NOTA_SERVICO_ELETRONICA");
    vObrigatorioTituloReceber = static_cast<int>(flag("OBRIGATORIO_TITULO_RECEBER"));
    vCategoria = static_cast<int>(flag("NFE_PRODUTOR_RURAL"));
    NFE_PRODUTOR_RURAL = vCategoria;
    tsDocumentosReferenciados->SetTabVisible(false);
    // Written only when it differs, so that showing an invoice does not count as a change.
    if (EmEdicao(m)) {
        const core::Variant operacao = nota_avulsa_detalhe::Categoria(categoria, "OPERACAO");
        if (m.FieldByName("OPERACAO").AsString() != operacao.AsString()) m.FieldByName("OPERACAO").SetValue(operacao);
    }
    if (NOTA_SERVICO_ELETRONICA == 1) pnlAtividadeServico->SetVisible(true);
    ui::Control* referenciada = Find<ui::Control>("GroupBox2");
    ui::Control* cupomFiscal = Find<ui::Control>("pnlCupomFiscal");
    auto mostra = [](ui::Control* c, bool v) {
        if (c) c->SetVisible(v);
    };
    auto limpaCupom = [&] {
        if (!EmEdicao(m)) return;
        for (const char* coluna :
             {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"})
            if (db::Field* f = m.FindField(coluna)) f->Clear();
    };
    if (complemento != 1 && cupom != 1) {
        mostra(referenciada, false);
        mostra(cupomFiscal, false);
        SetHeight(660);
        limpaCupom();
        if (flag("INFORMAR_REF_NFE") == 1) tsDocumentosReferenciados->SetTabVisible(true);
    } else if (complemento != 1) {
        mostra(cupomFiscal, true);
        mostra(referenciada, false);
        SetHeight(700);
    } else {
        mostra(referenciada, true);
        mostra(cupomFiscal, false);
        SetHeight(700);
        limpaCupom();
    }
}

// ---- open and closed presentation

void TF_Nota_Avulsa_Detalhe::AtivaDesativaTela(int aberta) {
    const bool abre = aberta == 1;
    b_conferir_nota->SetCaption(abre ? "Fec&har" : "&Reabrir");
    b_conferir_nota->SetHint(abre ? "Efetua o Fechamento da Nota Fiscal" : "Reabri a Nota Fiscal");
    Fechar1->SetCaption(abre ? "Fecha&r" : "&Reabrir");
    HabilitaControles(Panel1, abre);
    HabilitaControles(PageControl1, abre);
    for (const char* nome : {"DBGridContainer", "b_ModificaContainer", "b_ExcluiContainer"})
        if (auto* c = Find<ui::Control>(nome)) c->SetEnabled(abre);
}

void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora() {
    for (ui::DBEdit* e : {DBEdit11, DBEdit3, DBEdit7, DBEdit9, DBEdit10, DBEdit12, DBEdit23}) e->SetReadOnly(false);
    b_transportadora->SetEnabled(true);
}

// ---- saving, new invoice, closing the window

// The focused edit's exit (order, weighing) runs before the row is posted, as in Grava, so a
// check it makes is not skipped by saving from the field.
void TF_Nota_Avulsa_Detalhe::B_GravaClick(ui::Component*) {
    Grava();
    Close();
}

void TF_Nota_Avulsa_Detalhe::B_NovoClick(ui::Component* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    DBEdit1->SetEnabled(true);
}

void TF_Nota_Avulsa_Detalhe::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == ui::CloseAction::caNone) return;
    db::Query& m = Nota();
    if (vObrigatorioTituloReceber != 2 && !m.FieldByName("CODIGO_CONDICAO_PAGAMENTO").IsNull() &&
        !m.FieldByName("ID_ESPECIE_COBRANCA").IsNull() &&
        Consulta("SELECT COUNT(*) FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
                 {{"NOTA", core::Variant(Chave())}})
                .AsFloat() == 0 &&
        ui::MessageDlg("Não existe título gerado para esta nota! Deseja gerar um título neste momento?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes)
        GeraTitulos();
    m.Close();
    m.Open();
}

// ---- tabs

void TF_Nota_Avulsa_Detalhe::PageControl1Change(ui::Component*) {
    db::Query& m = Nota();
    if (core::text::Trim(DBEdit1->Text()).empty() && m.FieldByName("CODIGO_CLIENTE").IsNull()) {
        ui::MessageDlg("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!",
                       ui::MsgDlgType::mtInformation, ui::mbOK);
        PageControl1->SetActivePage(tsCorpo);
        return;
    }
    if (EmEdicao(m)) {
        Grava();
        m.Edit();
        serie_inicial = Texto(m, "SERIE");
        especie_inicial = Texto(m, "ESPECIE");
        nota_inicial = Campo(m, "NOTA_SAIDA");
        ReabreUF();
    }
    ui::TabSheet* aba = PageControl1->ActivePage();
    if (aba == tsTributacao) {
        if (auto* b = Find<ui::Control>("b_ReprocessaTributacao"))
            b->SetVisible(Consulta("SELECT P.CODIGO_PAIS FROM ORVEX_FIS.PAIS P, ORVEX_FIS.EMPRESA E"
                                   " WHERE P.ID_PAIS = E.ID_PAIS AND E.CODIGO_EMPRESA = :EMPRESA",
                                   {{"EMPRESA", core::Variant(EmpresaNota())}})
                              .AsString() == "55");
    } else if (aba == tsTitulos) {
        AbreTitulos();
    } else if (aba == tsDivergencias) {
        AbreDivergencias();
    }
}

void TF_Nota_Avulsa_Detalhe::Fechar1Click(ui::Component*) {
    if (b_conferir_nota->Enabled()) b_conferir_nota->Click();
}
