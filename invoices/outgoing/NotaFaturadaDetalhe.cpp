#include "invoices/outgoing/NotaFaturadaDetalhe.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "framework/EntryGrid2.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/ListaNotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaDetalhe.form.h"
#include "invoices/outgoing/NotaFaturadaItem.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;

namespace nota_faturada_detalhe {

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }
double Numero(const db::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }
// A typed code as a number; 0 when it is none.
double NumeroTexto(const std::string& texto, double padrao) {
    double v = padrao;
    return core::text::TryStrToFloat(core::text::Trim(texto), v) ? v : padrao;
}

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

void Foca(ui::WinControl* c) {
    if (c && c->Enabled() && c->CanFocus()) c->SetFocus();
}

// A warning, the focus on its field and the silent abort.
[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo, ui::WinControl* campo) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
    Foca(campo);
    core::SysAbort();
}

core::Variant Consulta(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

// The client's latest blocking row (latest date, then highest id) says whether it is blocked.
bool ClienteBloqueado(const core::Variant& cliente) {
    if (cliente.IsNull()) return false;
    const core::Variant tipo = Consulta(
        "SELECT TIPO FROM (SELECT TIPO FROM ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE"
        " ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC) WHERE ROWNUM = 1",
        {{"CLIENTE", cliente}});
    return tipo.AsString() == "B";
}

// What the titles button needs typed before the server makes the titles, in the order checked.
struct VerificacaoTitulo {
    TF_Faturamento_Nota_Saida& janela;
};
using ChecagemTitulo = void (*)(VerificacaoTitulo&);

void AgenteInformado(VerificacaoTitulo& v) {
    if (NumeroTexto(v.janela.Edit2->Text(), 0) == 0)
        Recusa("Agente de Vendas deve ser informado!", ui::MsgDlgType::mtWarning, v.janela.Edit2);
}
void EspecieInformada(VerificacaoTitulo& v) {
    if (NumeroTexto(v.janela.Edit1->Text(), 0) == 0)
        Recusa("Espécie de cobrança deve ser informada!", ui::MsgDlgType::mtWarning, v.janela.Edit1);
}
void CondicaoInformada(VerificacaoTitulo& v) {
    if (v.janela.Edit3->Text() == "0")
        Recusa("Condição de Pagamento deve ser informada!", ui::MsgDlgType::mtWarning, v.janela.Edit3);
}
void CondicaoCadastrada(VerificacaoTitulo& v) {
    if (RetornaCampo("ORVEX_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", "",
                     core::Variant(v.janela.Edit3->Text()))
            .IsNull())
        Recusa("Condição de Pagamento não cadastrada!", ui::MsgDlgType::mtWarning, v.janela.Edit3);
}

constexpr ChecagemTitulo kChecagensTitulo[] = {AgenteInformado, EspecieInformada, CondicaoInformada,
                                               CondicaoCadastrada};

}  // namespace nota_faturada_detalhe


const ui::HandlerTable& TF_Faturamento_Nota_Saida::Handlers() {
    return forms::NotaFaturadaDetalheHandlers<TF_Faturamento_Nota_Saida>(&TF_DetailGrid2::Handlers());
}

TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadNotaFaturadaDetalhe(*this, &Handlers());
    F_Faturamento_Nota_Saida = this;
    DefineNotaFaturadaEmEdicao(this);
}

TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida() {
    if (NotaFaturadaEmEdicaoAberta() == this) DefineNotaFaturadaEmEdicao(nullptr);
    if (F_Faturamento_Nota_Saida == this) F_Faturamento_Nota_Saida = nullptr;
}

void TF_Faturamento_Nota_Saida::FormCreate(ui::Component* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    itemEditor = ui::Create<TF_Faturamento_Nota_Saida_Item>(this);
}

void TF_Faturamento_Nota_Saida::FormDestroy(ui::Component*) { itemEditor = nullptr; }

ListaNotaFaturada& TF_Faturamento_Nota_Saida::Lista() const {
    ListaNotaFaturada* lista = ListaNotaFaturadaAberta();
    if (!lista) throw core::Exception("Nenhuma nota faturada selecionada.");
    return *lista;
}

db::Query& TF_Faturamento_Nota_Saida::ItensNota() { return *Q_Item_Saida; }
db::Query& TF_Faturamento_Nota_Saida::NotaAtual() { return Lista().NotasFiscais(); }

double TF_Faturamento_Nota_Saida::Chave() const {
    return nota_faturada_detalhe::Numero(Lista().NotasFiscais().FieldByName("SEQUENCIAL_NOTA_SAIDA"));
}

std::string TF_Faturamento_Nota_Saida::Calculo() const { return RetornaConfig("calculo_faturamento").AsString(); }

bool TF_Faturamento_Nota_Saida::Frigorifico() const {
    const std::string ramo = RamoAtividadeEmpresa(nota_faturada_detalhe::Numero(Lista().NotasFiscais().FieldByName("CODIGO_EMPRESA")));
    return ramo == "FRIG" || ramo == "SOAP";
}

// Every data control of the header shows the list's current invoice.
void TF_Faturamento_Nota_Saida::LigaCampos() {
    db::DataSource* fonte = &Lista().FonteNotasFiscais();
    for (ui::Component* c : OwnedComponents()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) {
            if (!e->DataSource()) e->SetDataSource(fonte);
        } else if (auto* t = dynamic_cast<ui::DBText*>(c)) {
            if (!t->DataSource()) t->SetDataSource(fonte);
        } else if (auto* m = dynamic_cast<ui::DBMemo*>(c)) {
            if (!m->DataSource()) m->SetDataSource(fonte);
        } else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) {
            if (!r->DataSource()) r->SetDataSource(fonte);
        } else if (auto* d = dynamic_cast<ui::DBDateEdit*>(c)) {
            if (!d->DataSource()) d->SetDataSource(fonte);
        }
    }
}

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             DBEdit13, DBEdit14, Panel4, B_Adiciona, B_Modifica, B_Exclui, DBEdit1, AdrockDBDateTimeEdit1,
             AdrockDBDateTimeEdit2, DBEdit4, b_pedido, DBEdit5, b_cliente, DBEdit11, b_categoria, Panel5,
             b_adiciona_desconto, b_modifica_desconto, b_exclui_desconto})
        c->SetEnabled(false);
}

void TF_Faturamento_Nota_Saida::Reabre(db::Query& q) {
    q.Close();
    q.ParamByName("sequencial_nota_saida").SetAsFloat(Chave());
    if (db::Param* p = q.GetParams().FindParam("sequencial_pedido"))
        p->SetValue(Lista().NotasFiscais().FieldByName("SEQUENCIAL_PEDIDO").Value());
    q.Open();
}

// The plant's query texts, once put in place, stay in the instance.
void TF_Faturamento_Nota_Saida::ReabreDetalhes() {
    variantePlanta = Frigorifico();
    if (variantePlanta) {
        Q_Item_Saida->Close();
        Q_Item_Saida->SQL().Assign(Q_Item_Saida_MetodoC->SQL());
        Q_Titulos->Close();
        Q_Titulos->SQL().Assign(Q_Titulos_MetodoC->SQL());
        Q_Totais->Close();
        Q_Totais->SQL().Assign(Q_Totais_MetodoC->SQL());
    }
    for (db::Query* q : {Q_Item_Saida, Q_Tributacao_Saida, Q_Desconto_Nota, Q_Total_Desconto, Q_Titulos}) Reabre(*q);
}

void TF_Faturamento_Nota_Saida::MostraCondicao() {
    const db::Field& condicao = Lista().NotasFiscais().FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO");
    if (condicao.IsNull()) {
        Edit3->SetText("0");
        Label27->SetCaption("");
        return;
    }
    Edit3->SetText(RetornaCampo("ORVEX_VEN.CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO",
                                "SEQUENCIAL_CONDICAO_PAGAMENTO", "", condicao.Value())
                       .AsString());
    Edit3Exit(Edit3);
}

// The same height on every opening: the designed one, 22 pixels less without the seal.
void TF_Faturamento_Nota_Saida::SeloFiscal() {
    if (alturaPainel < 0) alturaPainel = Panel1->Height();
    const core::Variant usa = RetornaCampo("ORVEX_VEN.PARAMETROS", "UTILIZA_SELO_FISCAL", "CODIGO_EMPRESA", "",
                                           Lista().NotasFiscais().FieldByName("CODIGO_EMPRESA").Value());
    const bool selo = nota_faturada_detalhe::Numero(usa) == 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit15, DBEdit16, DBEdit17, Label35, Label36})
        c->SetVisible(selo);
    Panel1->SetHeight(selo ? alturaPainel : alturaPainel - 22);
}

void TF_Faturamento_Nota_Saida::FormShow(ui::Component* Sender) {
    LigaCampos();
    FirstTabField = DBEdit1;
    DesabilitaAlteracoes();
    TF_DetailGrid2::FormShow(Sender);
    plano_contas_unificado = static_cast<int>(nota_faturada_detalhe::Numero(RetornaConfig("plano_contas_unificado")));
    DBGrid4->Columns(5)->Title().Caption = (plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    ReabreDetalhes();
    if (variantePlanta) {
        DBEdit2->SetEnabled(false);
        DBEdit3->SetEnabled(false);
    }
    MostraCondicao();
    numero_pedido = Lista().NotasFiscais().FieldByName("NUMERO_PEDIDO").AsString();
    PageControl1->SetActivePage(TabSheet1);
    if (Lista().Romaneio().ComMarchantOuDistribuicao()) {
        db::Query& distribuido = Lista().Distribuido();
        const double quantidade =
            distribuido.Active() && !distribuido.IsEmpty() ? nota_faturada_detalhe::Numero(distribuido.FieldByName("quantidade")) : 0;
        // Free batches open the items and discounts too; the titles keep their own rule.
        if (quantidade <= 0) {
            HabilitaControles(this, true);
            for (ui::Control* c : std::initializer_list<ui::Control*>{Panel4, Panel5, DBGrid3}) c->SetEnabled(true);
            HabilitaTitulos();
        } else {
            HabilitaControles(this, false);
            B_Sair->SetEnabled(true);
        }
    }
    SeloFiscal();
}

// A discount still being typed is kept with the invoice; the list shows the romaneio's total
// again.
void TF_Faturamento_Nota_Saida::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == ui::CloseAction::caNone) return;
    if (nota_faturada_detalhe::EmEdicao(*Q_Desconto_Nota)) {
        Q_Desconto_Nota->Post();
        MainTable->Edit();
        Grava();
    }
    ListaNotaFaturada& lista = Lista();
    lista.DefineNovoRegistro(0);
    db::Query& total = lista.Total();
    total.Close();
    total.ParamByName("romaneio").SetValue(lista.NotasFiscais().FieldByName("SEQUENCIAL_ROMANEIO").Value());
    total.Open();
    lista.MostraTotais();
}

void TF_Faturamento_Nota_Saida::PageControl1Change(ui::Component*) { Reabre(*Q_Total_Desconto); }

void TF_Faturamento_Nota_Saida::Atualiza_Totais() {
    ListaNotaFaturada& lista = Lista();
    db::Query& nota = lista.NotasFiscais();
    const double chave = Chave();
    auto imposto = [chave](const char* condicao) {
        return nota_faturada_detalhe::Numero(nota_faturada_detalhe::Consulta(std::string("SELECT SUM(IMPOSTO_DEBITADO) FROM ORVEX_FIS.TRIBUTACAO_SAIDA"
                                           " WHERE SEQUENCIAL_NOTA_SAIDA = :N AND ") + condicao,
                               {{"N", core::Variant(chave)}}));
    };
    double ipi = 0, substituicao = 0, frete = 0;
    if (!variantePlanta) {
        if (Calculo() == "METODO_D") ipi = imposto("CODIGO_TIPO_IMPOSTO = 2");
        else frete = nota_faturada_detalhe::Numero(nota.FieldByName("FRETE"));
    } else {
        ipi = imposto("CODIGO_TIPO_IMPOSTO = 2");
        substituicao = imposto("CODIGO_TIPO_IMPOSTO = 1 AND TIPO_TRIBUTACAO = 5");
        const core::Variant fixo = RetornaCampo("ORVEX_VEN.CATEGORIA_PEDIDO", "FRETE_VALOR_FIXO",
                                                "SEQUENCIAL_CATEGORIA_PEDIDO", "",
                                                nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
        if (nota_faturada_detalhe::Numero(fixo) == 1) frete = nota_faturada_detalhe::Numero(nota.FieldByName("FRETE"));
    }
    // The products total is what the item list shows, so the invoice agrees with its items.
    double produtos = 0, volumes = 0;
    if (Q_Item_Saida->Active()) {
        const db::Bookmark marca = Q_Item_Saida->GetBookmark();
        for (Q_Item_Saida->First(); !Q_Item_Saida->Eof(); Q_Item_Saida->Next()) {
            produtos += nota_faturada_detalhe::Numero(Q_Item_Saida->FieldByName("VALOR_TOTAL"));
            volumes += nota_faturada_detalhe::Numero(Q_Item_Saida->FieldByName("QUANTIDADE"));
        }
        if (!Q_Item_Saida->IsEmpty()) Q_Item_Saida->GotoBookmark(marca);
    }
    Reabre(*Q_Totais);
    const double descontos = nota_faturada_detalhe::Numero(Q_Totais->FieldByName("TOTAL_DESCONTOS"));
    const double total = produtos - descontos + frete + ipi + substituicao;
    Reabre(*Q_Desconto_Nota);
    Reabre(*Q_Total_Desconto);
    if (!nota_faturada_detalhe::EmEdicao(nota)) nota.Edit();
    nota.FieldByName("VALOR_TOTAL").SetValue(core::Variant(std::round(total * 100) / 100));
    nota.FieldByName("TOTAL_PRODUTOS").SetValue(core::Variant(std::round(produtos * 100) / 100));
    nota.FieldByName("QUANTIDADE_VOLUMES").SetValue(core::Variant(volumes));
}

void TF_Faturamento_Nota_Saida::GravaSeEditando() {
    if (MainTable && nota_faturada_detalhe::EmEdicao(*MainTable)) {
        Grava();
        MainTable->Edit();
    }
}

void TF_Faturamento_Nota_Saida::Auditoria(const std::string& texto, const std::string& acao) {
    Log_Orvex = texto;
    GravaLogAuditoria(Log_Orvex, acao, "F_Faturamento_Nota_Saida");
}

std::string TF_Faturamento_Nota_Saida::TextoItem(const std::string& prefixo) {
    db::DataSet& i = *Q_Item_Saida;
    return prefixo + i.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsString() + " - Quantidade: " +
           i.FieldByName("QUANTIDADE").AsString() + " - Peso: " + i.FieldByName("PESO").AsString() +
           " - Total: " + i.FieldByName("VALOR_TOTAL").AsString() + " - Usuário: " + RetornaUsuario() +
           " - Data: " + core::text::FormatDateTime("dd/mm/yyyy", DataServidor());
}

// METODO_B weighs the invoice again on the server, which commits, and the list is read again.
void TF_Faturamento_Nota_Saida::CalculaPesoB() {
    if (Calculo() != "METODO_B") return;
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "BEGIN\n"
        "  ORVEX_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(:SEQUENCIAL_NOTA_SAIDA);\n"
        "  COMMIT;\n"
        "END;");
    Q_Executa->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(Chave());
    Q_Executa->ExecSQL();
    Lista().Ativa_Query(Lista().Romaneio().sequencial_romaneio);
}

void TF_Faturamento_Nota_Saida::B_AdicionaClick(ui::Component*) {
    db::Query& nota = Lista().NotasFiscais();
    Auditoria("(Inclusão - Itens NF) - Nota Saída: " + nota.FieldByName("NOTA_SAIDA").AsString() +
                  " - Valor Total: " + nota.FieldByName("VALOR_TOTAL").AsString() + " - Usuário: " + RetornaUsuario() +
                  " - Data: " + core::text::FormatDateTime("dd/mm/yyyy", DataServidor()),
              "insert");
    GravaSeEditando();
    db::Query* itens = Q_Item_Saida;
    itemEditor->NovoRegistro(itens);
    Atualiza_Totais();
    CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::B_ModificaClick(ui::Component*) {
    if (!B_Modifica->Enabled() || Q_Item_Saida->IsEmpty()) return;
    Auditoria(TextoItem("(Alteração - Itens NF) - ID Item Saida Produto: "), "update");
    db::Query* itens = Q_Item_Saida;
    itemEditor->AlteraRegistro(itens);
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::B_ExcluiClick(ui::Component*) {
    if (Q_Item_Saida->IsEmpty()) return;
    Auditoria(TextoItem("(Exclusão - Itens NF [Antes]) - ID Item Saida Produto: "), "delete");
    item_saida = nota_faturada_detalhe::Numero(Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO"));
    db::Query* itens = Q_Item_Saida;
    itemEditor->ExcluiRegistro(itens);
    Atualiza_Totais();
    CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::DBGrid1TitleClick(ui::Component*, ui::Column* Column) {
    OrdenaGridPorColuna(DBGrid1, Column);
}

void TF_Faturamento_Nota_Saida::Adiciona1Click(ui::Component*) {
    if (B_Adiciona->Enabled()) B_AdicionaClick(B_Adiciona);
}
void TF_Faturamento_Nota_Saida::Modifica1Click(ui::Component*) {
    if (B_Modifica->Enabled()) B_ModificaClick(B_Modifica);
}
void TF_Faturamento_Nota_Saida::Exclui1Click(ui::Component*) {
    if (B_Exclui->Enabled()) B_ExcluiClick(B_Exclui);
}
void TF_Faturamento_Nota_Saida::Adiciona2Click(ui::Component*) {
    if (b_adiciona_desconto->Enabled()) b_adiciona_descontoClick(b_adiciona_desconto);
}
void TF_Faturamento_Nota_Saida::Exclui2Click(ui::Component*) {
    if (b_exclui_desconto->Enabled()) b_exclui_descontoClick(b_exclui_desconto);
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ITEM_SAIDA_PRODUTO").SetValue(core::Variant(ProximaSequencia("orvex_ven.sq_item_saida_produto")));
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(Chave());
    for (const char* campo : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"}) d.FieldByName(campo).SetAsFloat(0);
    d.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("P");
    d.FieldByName("DESCRICAO_TIPO_UNIDADE").SetAsString("Peso");
    if (Calculo() == "METODO_B") {
        d.FieldByName("PESO").SetAsFloat(0);
        d.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("U");
        d.FieldByName("DESCRICAO_TIPO_UNIDADE").SetAsString("Unidade");
    }
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterOpen(db::DataSet& d) {
    const std::pair<const char*, const char*> formatos[] = {{"VALOR_UNITARIO", ",0.000"}, {"VALOR_TOTAL", ",0.00"},
                                                            {"QUANTIDADE", ",0.000"},     {"DESCONTO", "0.00"},
                                                            {"VALOR_UNITARIO_PAUTA", "0.000"}};
    for (const auto& [campo, formato] : formatos)
        if (db::Field* f = d.FindField(campo)) f->SetDisplayFormat(formato);
}

// The product's key, the unit's name, the list price and the ICMS data the item takes from its
// product's ICMS group for the invoice's category and the client's state.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost(db::DataSet& d) {
    d.FieldByName("SEQUENCIAL_PRODUTO")
        .SetValue(RetornaCampo("ORVEX_VEN.Produto", "Sequencial_Produto", "Codigo_Produto", "",
                               d.FieldByName("CODIGO_PRODUTO").Value()));
    d.FieldByName("DESCRICAO_TIPO_UNIDADE")
        .SetAsString(d.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "U" ? "Unidade" : "Peso");
    if (d.FieldByName("VALOR_UNITARIO_PAUTA").IsNull())
        d.FieldByName("VALOR_UNITARIO_PAUTA")
            .SetAsFloat(nota_faturada_detalhe::Numero(nota_faturada_detalhe::Consulta(
                "SELECT PRECO FROM (SELECT I.PRECO FROM ORVEX_VEN.ITEM_PRECO I, ORVEX.CONFIG_ORVEX C"
                " WHERE I.SEQUENCIAL_PRODUTO = :PRODUTO AND I.CODIGO_TABELA_PRECO = C.TABELA_PAUTA AND I.PRECO > 0"
                " ORDER BY I.PRECO) WHERE ROWNUM = 1",
                {{"PRODUTO", d.FieldByName("SEQUENCIAL_PRODUTO").Value()}})));
    if (!d.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull() && !d.FieldByName("ALIQUOTA_ICMS").IsNull() &&
        !d.FieldByName("ALIQUOTA_REDUCAO").IsNull())
        return;
    db::Query grupo;
    grupo.SetDatabaseName("Data_Base");
    grupo.SetSQLText(
        "SELECT NVL(G.ALIQUOTA, 0) ALIQUOTA, NVL(G.REDUCAO, 0) REDUCAO, G.CODIGO_NATUREZA_OPERACAO"
        "  FROM ORVEX_VEN.ITEM_GRUPO_ICMS G, ORVEX_VEN.PRODUTO P, ORVEX_FIN.CLIENTE C, ORVEX_MAT.ESTADO E"
        " WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
        "   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND C.CODIGO_CLIENTE = :CLIENTE"
        "   AND E.UF = C.UF AND G.DESTINO = E.CODIGO_REGIAO_UF");
    db::Query& nota = Lista().NotasFiscais();
    grupo.ParamByName("PRODUTO").SetValue(d.FieldByName("SEQUENCIAL_PRODUTO").Value());
    grupo.ParamByName("CATEGORIA").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    grupo.ParamByName("CLIENTE").SetValue(nota.FieldByName("CODIGO_CLIENTE").Value());
    grupo.Open();
    if (grupo.IsEmpty()) {
        ui::MessageDlg("Grupo Icms não encontrado para o produto!", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        core::SysAbort();
    }
    d.FieldByName("ALIQUOTA_ICMS").SetValue(grupo.FieldByName("ALIQUOTA").Value());
    d.FieldByName("ALIQUOTA_REDUCAO").SetValue(grupo.FieldByName("REDUCAO").Value());
    d.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(grupo.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost(db::DataSet&) {
    Auditoria(TextoItem("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: "), "update");
    CalculaPesoB();
}

// Inside the deletion's transaction: the item's weighings go with it and leave the invoice's
// net weight; a plant invoice of a distribution romaneio frees the batches it had.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete(db::DataSet&) {
    const core::Variant item(item_saida);
    const double pesado = nota_faturada_detalhe::Numero(nota_faturada_detalhe::Consulta(
        "SELECT SUM(PESO) FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM", {{"ITEM", item}}));
    Q_Executa->Close();
    Q_Executa->SetSQLText("DELETE FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM");
    Q_Executa->ParamByName("ITEM").SetValue(item);
    Q_Executa->ExecSQL();
    if (pesado != 0) {
        db::Query& nota = Lista().NotasFiscais();
        if (!nota_faturada_detalhe::EmEdicao(nota)) nota.Edit();
        nota.FieldByName("PESO_LIQUIDO").SetValue(core::Variant(nota_faturada_detalhe::Numero(nota.FieldByName("PESO_LIQUIDO")) - pesado));
    }
    if (!variantePlanta || !Lista().Romaneio().ComMarchantOuDistribuicao()) return;
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "UPDATE ORVEX_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"
        " WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM AND DISTRIBUIDO = 1");
    Q_Executa->ParamByName("ITEM").SetValue(item);
    Q_Executa->ExecSQL();
}

// An empty order frees the category; a plant invoice's order must be on the romaneio; another
// order number takes that order's category, or frees it when the company has no such order.
void TF_Faturamento_Nota_Saida::DBEdit4Exit(ui::Component*) {
    db::Query& nota = Lista().NotasFiscais();
    if (!nota_faturada_detalhe::EmEdicao(nota)) return;
    const std::string numero = core::text::Trim(nota.FieldByName("NUMERO_PEDIDO").AsString());
    auto liberaCategoria = [&] {
        nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(0);
        nota.FieldByName("DESCRICAO_CATEGORIA").SetAsString("");
        DBEdit11->SetEnabled(true);
        b_categoria->SetEnabled(true);
    };
    if (numero.empty()) {
        liberaCategoria();
        return;
    }
    const double romaneio = Lista().Romaneio().sequencial_romaneio;
    if (variantePlanta &&
        nota_faturada_detalhe::Consulta("SELECT 1 FROM ORVEX_VEN.PEDIDO P, ORVEX_VEN.ROMANEIO R WHERE P.NUMERO_PEDIDO = :PEDIDO"
                 " AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO",
                 {{"PEDIDO", core::Variant(numero)}, {"ROMANEIO", core::Variant(romaneio)}})
            .IsNull())
        nota_faturada_detalhe::Recusa("O Pedido digitado não consta no Romaneio a ser Faturado !!!", ui::MsgDlgType::mtCustom, DBEdit4);
    if (numero == numero_pedido) return;
    db::Query pedido;
    pedido.SetDatabaseName("Data_Base");
    pedido.SetSQLText(
        "SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO"
        "  FROM ORVEX_VEN.PEDIDO P, ORVEX_VEN.CATEGORIA_PEDIDO C"
        " WHERE P.NUMERO_PEDIDO = :PEDIDO AND P.CODIGO_EMPRESA = :EMPRESA"
        "   AND C.SEQUENCIAL_CATEGORIA_PEDIDO (+) = P.SEQUENCIAL_CATEGORIA_PEDIDO");
    pedido.ParamByName("PEDIDO").SetAsString(numero);
    pedido.ParamByName("EMPRESA").SetAsFloat(Lista().Romaneio().codigo_empresa);
    pedido.Open();
    if (pedido.IsEmpty()) {
        nota.FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(0);
        liberaCategoria();
        return;
    }
    nota.FieldByName("SEQUENCIAL_PEDIDO").SetValue(pedido.Fields(0).Value());
    nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(pedido.Fields(1).Value());
    nota.FieldByName("DESCRICAO_CATEGORIA").SetValue(pedido.Fields(2).Value());
    DBEdit11->SetEnabled(false);
    b_categoria->SetEnabled(false);
}

void TF_Faturamento_Nota_Saida::DBEdit5Exit(ui::Component*) {
    db::Query& nota = Lista().NotasFiscais();
    const core::Variant cliente = nota.FieldByName("CODIGO_CLIENTE").Value();
    if (nota_faturada_detalhe::ClienteBloqueado(cliente)) {
        ui::MessageDlg("Não é possível realizar esta operação com um cliente bloqueado !", ui::MsgDlgType::mtError,
                       ui::mbOK, &ModuleApplication());
        nota_faturada_detalhe::Foca(DBEdit5);
        return;
    }
    if (!nota_faturada_detalhe::EmEdicao(nota)) return;
    nota.FieldByName("RAZAO_SOCIAL").SetValue(RetornaCampo("ORVEX_FIN.Cliente", "Razao_Social", "Codigo_Cliente", "", cliente));
}

void TF_Faturamento_Nota_Saida::DBEdit11Exit(ui::Component*) {
    db::Query& nota = Lista().NotasFiscais();
    if (!nota_faturada_detalhe::EmEdicao(nota)) return;
    nota.FieldByName("DESCRICAO_CATEGORIA")
        .SetValue(RetornaCampo("ORVEX_VEN.Categoria_Pedido", "Descricao", "Sequencial_Categoria_Pedido", "",
                               nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()));
}

void TF_Faturamento_Nota_Saida::DBEdit12Exit(ui::Component*) {
    db::Query& nota = Lista().NotasFiscais();
    if (!nota_faturada_detalhe::EmEdicao(nota)) return;
    nota.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
        .SetValue(RetornaCampo("ORVEX_VEN.Transportadora", "Razao_Social", "Sequencial_Transportadora", "",
                               nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value()));
}

void TF_Faturamento_Nota_Saida::DBEdit13Exit(ui::Component*) { Atualiza_Totais(); }

void TF_Faturamento_Nota_Saida::Edit1Exit(ui::Component*) {
    if (nota_faturada_detalhe::NumeroTexto(Edit1->Text(), 0) == 0) return;
    Label24->SetCaption(RetornaCampo("ORVEX_FIN.Especie_Cobranca", "Descricao", "Id_Especie_Cobranca", "",
                                     core::Variant(Edit1->Text()))
                            .AsString());
}

void TF_Faturamento_Nota_Saida::Edit2Exit(ui::Component*) {
    if (nota_faturada_detalhe::NumeroTexto(Edit2->Text(), 0) == 0) return;
    Label25->SetCaption(
        RetornaCampo("ORVEX_FIN.Representante", "Razao_Social", "Codigo_Representante", "", core::Variant(Edit2->Text()))
            .AsString());
}

void TF_Faturamento_Nota_Saida::Edit3Exit(ui::Component*) {
    if (Edit3->Text() == "0") return;
    Label27->SetCaption(RetornaCampo("ORVEX_VEN.Condicao_Pagamento", "Descricao", "codigo_condicao_pagamento", "",
                                     core::Variant(Edit3->Text()))
                            .AsString());
}

void TF_Faturamento_Nota_Saida::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != 114) return;
    const std::pair<ui::Component*, void (TF_Faturamento_Nota_Saida::*)(ui::Component*)> botoes[] = {
        {DBEdit4, &TF_Faturamento_Nota_Saida::b_pedidoClick},
        {DBEdit5, &TF_Faturamento_Nota_Saida::b_clienteClick},
        {DBEdit11, &TF_Faturamento_Nota_Saida::b_categoriaClick},
        {DBEdit12, &TF_Faturamento_Nota_Saida::b_transportadoraClick},
        {Edit1, &TF_Faturamento_Nota_Saida::b_especie_cobrancaClick},
        {Edit2, &TF_Faturamento_Nota_Saida::b_agenteClick},
        {Edit3, &TF_Faturamento_Nota_Saida::b_condicaoClick}};
    for (const auto& [campo, clique] : botoes)
        if (campo == Sender) (this->*clique)(Sender);
}

namespace nota_faturada_detalhe {

core::Variant PesquisaSimples(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params) {
    db::Query& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

core::Variant PesquisaPalavras(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params,
                               int resultado, int campo) {
    F_PesquisaGlobal2->Query->Close();
    F_PesquisaGlobal2->Query->SQL().SetText(sql);
    for (const auto& [nome, valor] : params) F_PesquisaGlobal2->Query->ParamByName(nome).SetValue(valor);
    return F_PesquisaGlobal2->Open(sql, resultado, campo, 0, pgWordSearch);
}

}  // namespace nota_faturada_detalhe

void TF_Faturamento_Nota_Saida::b_pedidoClick(ui::Component*) {
    const core::Variant v = nota_faturada_detalhe::PesquisaPalavras(
        "SELECT P.NUMERO_PEDIDO \"Número\", P.DATA_EMISSAO \"Data Emissão\", P.CODIGO_CLIENTE \"Cliente\","
        " C.RAZAO_SOCIAL \"Razão Social\" FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.CLIENTE C"
        " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND C.CODIGO_CLIENTE (+) = P.CODIGO_CLIENTE",
        {{"ROMANEIO", core::Variant(Lista().Romaneio().sequencial_romaneio)}}, 1, 3);
    if (v.IsNull()) return;
    db::Query& nota = Lista().NotasFiscais();
    if (!nota_faturada_detalhe::EmEdicao(nota)) nota.Edit();
    nota.FieldByName("NUMERO_PEDIDO").SetValue(v);
    DBEdit4Exit(DBEdit4);
}

void TF_Faturamento_Nota_Saida::b_clienteClick(ui::Component*) {
    db::Query& nota = Lista().NotasFiscais();
    std::string sql =
        "SELECT C.NOME_FANTAZIA \"Fantasia\", C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\""
        "  FROM ORVEX_FIN.CLIENTE C"
        " WHERE NVL((SELECT TIPO FROM (SELECT H.CODIGO_CLIENTE, H.TIPO, ROW_NUMBER() OVER (PARTITION BY H.CODIGO_CLIENTE"
        "   ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC) N FROM ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE H) B"
        "   WHERE B.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND B.N = 1), ' ') <> 'B'";
    std::vector<std::pair<std::string, core::Variant>> params;
    if (Calculo() != "METODO_C" && nota_faturada_detalhe::Numero(nota.FieldByName("SEQUENCIAL_PEDIDO")) != 0) {
        sql += " AND C.CODIGO_CLIENTE IN (SELECT R.CODIGO_CLIENTE FROM ORVEX_FIN.CLIENTE_REPRESENTANTE R, ORVEX_VEN.PEDIDO P"
               " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE)";
        params.emplace_back("PEDIDO", nota.FieldByName("SEQUENCIAL_PEDIDO").Value());
    }
    const core::Variant v = nota_faturada_detalhe::PesquisaPalavras(sql, params, 3, 1);
    if (v.IsNull()) return;
    if (!nota_faturada_detalhe::EmEdicao(nota)) nota.Edit();
    nota.FieldByName("CODIGO_CLIENTE").SetValue(v);
    DBEdit5Exit(DBEdit5);
}

// A category chosen here starts the invoice's first item at once.
void TF_Faturamento_Nota_Saida::b_categoriaClick(ui::Component*) {
    const core::Variant v = nota_faturada_detalhe::PesquisaSimples(
        "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Código\" FROM ORVEX_VEN.CATEGORIA_PEDIDO"
        " WHERE DESCRICAO LIKE :WORDSEARCH ORDER BY DESCRICAO",
        {});
    if (v.IsNull()) return;
    db::Query& nota = Lista().NotasFiscais();
    if (!nota_faturada_detalhe::EmEdicao(nota)) nota.Edit();
    nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(v);
    DBEdit11Exit(DBEdit11);
    B_AdicionaClick(B_Adiciona);
}

void TF_Faturamento_Nota_Saida::b_transportadoraClick(ui::Component*) {
    const core::Variant v = nota_faturada_detalhe::PesquisaSimples(
        "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM ORVEX_VEN.TRANSPORTADORA"
        " WHERE RAZAO_SOCIAL LIKE :WORDSEARCH ORDER BY RAZAO_SOCIAL",
        {});
    if (v.IsNull()) return;
    db::Query& nota = Lista().NotasFiscais();
    if (!nota_faturada_detalhe::EmEdicao(nota)) nota.Edit();
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetValue(v);
    DBEdit12Exit(DBEdit12);
}

void TF_Faturamento_Nota_Saida::b_especie_cobrancaClick(ui::Component*) {
    const core::Variant v = nota_faturada_detalhe::PesquisaSimples(
        "SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\" FROM ORVEX_FIN.ESPECIE_COBRANCA"
        " WHERE DESCRICAO LIKE :WORDSEARCH ORDER BY DESCRICAO",
        {});
    if (v.IsNull()) return;
    Edit1->SetText(v.AsString());
    Edit1Exit(Edit1);
}

void TF_Faturamento_Nota_Saida::b_agenteClick(ui::Component*) {
    const core::Variant v = nota_faturada_detalhe::PesquisaSimples(
        "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\" FROM ORVEX_FIN.REPRESENTANTE"
        " WHERE RAZAO_SOCIAL LIKE :WORDSEARCH ORDER BY RAZAO_SOCIAL",
        {});
    if (v.IsNull()) return;
    Edit2->SetText(v.AsString());
    Edit2Exit(Edit2);
}

void TF_Faturamento_Nota_Saida::b_condicaoClick(ui::Component*) {
    const core::Variant v = nota_faturada_detalhe::PesquisaSimples(
        "SELECT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM ORVEX_VEN.CONDICAO_PAGAMENTO"
        " WHERE DESCRICAO LIKE :WORDSEARCH ORDER BY DESCRICAO",
        {});
    if (v.IsNull()) return;
    Edit3->SetText(v.AsString());
    Edit3Exit(Edit3);
}

void TF_Faturamento_Nota_Saida::b_adiciona_descontoClick(ui::Component*) {
    nota_faturada_detalhe::Foca(DBGrid3);
    GravaSeEditando();
    Q_Desconto_Nota->Append();
}

void TF_Faturamento_Nota_Saida::b_modifica_descontoClick(ui::Component*) {
    nota_faturada_detalhe::Foca(DBGrid3);
    if (!Q_Desconto_Nota->IsEmpty()) Q_Desconto_Nota->Edit();
}

// A deletion the database refuses is let go without a word; the totals follow either way.
void TF_Faturamento_Nota_Saida::b_exclui_descontoClick(ui::Component*) {
    if (!Q_Desconto_Nota->IsEmpty() &&
        ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo,
                       &ModuleApplication()) == ui::mrYes) {
        try {
            Q_Desconto_Nota->Delete();
            Q_Desconto_Nota->ApplyUpdates();
            Q_Desconto_Nota->CommitUpdates();
        } catch (const core::Abort&) {
            throw;
        } catch (...) {
            Q_Desconto_Nota->CancelUpdates();
        }
    }
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_NOTA_SAIDA_DESCONTO").SetValue(core::Variant(ProximaSequencia("orvex_mat.sq_nota_saida_desconto")));
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(Chave());
    d.FieldByName("TIPO").SetAsString("PR");
    d.FieldByName("DESCRICAO_TIPO").SetAsString("Promocional");
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterOpen(db::DataSet& d) {
    for (const char* campo : {"VALOR", "VALOR_TOTAL"})
        if (db::Field* f = d.FindField(campo)) f->SetDisplayFormat(",0.00");
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaBeforePost(db::DataSet& d) {
    const std::string descricao = d.FieldByName("DESCRICAO_TIPO").AsString();
    const std::string tipo = descricao == "Promocional" ? "PR"
                             : descricao == "Especial"  ? "ES"
                             : descricao == "Concedido" ? "CO"
                                                        : "TR";
    d.FieldByName("TIPO").SetAsString(tipo);
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterPost(db::DataSet&) {
    Q_Desconto_Nota->ApplyUpdates();
    Q_Desconto_Nota->CommitUpdates();
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::Q_Total_DescontoAfterOpen(db::DataSet& d) {
    if (db::Field* f = d.FindField("TOTAL_DESCONTO")) f->SetDisplayFormat(",0.00");
}

void TF_Faturamento_Nota_Saida::Q_Tributacao_SaidaAfterOpen(db::DataSet& d) {
    const std::pair<const char*, const char*> formatos[] = {
        {"BASE_CALCULO", "0.00"}, {"ALIQUOTA", "0.0000"}, {"IMPOSTO_DEBITADO", "0.00"}};
    for (const auto& [campo, formato] : formatos)
        if (db::Field* f = d.FindField(campo)) f->SetDisplayFormat(formato);
}

void TF_Faturamento_Nota_Saida::Q_TotaisAfterOpen(db::DataSet& d) {
    if (db::Field* f = d.FindField("TOTAL_DESCONTOS")) f->SetDisplayFormat(",0.00");
}

// The tax lines made again by the server, and the nature of operation they give the invoice.
void TF_Faturamento_Nota_Saida::b_gerarClick(ui::Component*) {
    nota_faturada_detalhe::Foca(DBGrid2);
    GravaSeEditando();
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "BEGIN\n"
        "  ORVEX_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:SEQUENCIAL_NOTA_SAIDA);\n"
        "END;");
    Q_Executa->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(Chave());
    Q_Executa->ExecSQL();
    Reabre(*Q_Tributacao_Saida);
    db::Query natureza;
    natureza.SetDatabaseName("Data_Base");
    natureza.SetSQLText("SELECT ORVEX_VEN.CODIGO_NATUREZA(:N) CODIGO, ORVEX_VEN.DESCRICAO_NATUREZA(:N) DESCRICAO FROM DUAL");
    natureza.ParamByName("N").SetAsFloat(Chave());
    natureza.Open();
    db::Query& nota = Lista().NotasFiscais();
    if (!nota_faturada_detalhe::EmEdicao(nota)) nota.Edit();
    nota.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(natureza.Fields(0).Value());
    nota.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza.Fields(1).Value());
}

// The titles' own values fill the title fields; an invoice with titles takes no others here.
void TF_Faturamento_Nota_Saida::Q_TitulosAfterOpen(db::DataSet& d) {
    if (db::Field* f = d.FindField("VALOR_RECEBIDO")) f->SetDisplayFormat("0.00");
    if (db::Field* f = d.FindField("VALOR")) f->SetDisplayFormat(",0.00");
    const bool tem = !d.IsEmpty();
    if (tem) {
        d.First();
        Edit1->SetText(d.FieldByName("ID_ESPECIE_COBRANCA").AsString());
        Edit2->SetText(d.FieldByName("CODIGO_REPRESENTANTE").AsString());
        Label24->SetCaption(d.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString());
        Label25->SetCaption(d.FieldByName("RAZAO_SOCIAL_REPRESENTANTE").AsString());
    }
    HabilitaTitulos();
}

void TF_Faturamento_Nota_Saida::HabilitaTitulos() {
    const bool tem = Q_Titulos->Active() && !Q_Titulos->IsEmpty();
    for (ui::Control* c : std::initializer_list<ui::Control*>{b_GerarTitulo, Edit1, Edit2, Edit3, b_agente,
                                                              b_especie_cobranca, b_condicao})
        c->SetEnabled(!tem);
    b_modificartitulo->SetEnabled(tem);
}

void TF_Faturamento_Nota_Saida::VerificaAgenteEEspecie() {
    nota_faturada_detalhe::VerificacaoTitulo v{*this};
    nota_faturada_detalhe::AgenteInformado(v);
    nota_faturada_detalhe::EspecieInformada(v);
}

void TF_Faturamento_Nota_Saida::b_GerarTituloClick(ui::Component*) {
    nota_faturada_detalhe::VerificacaoTitulo v{*this};
    for (nota_faturada_detalhe::ChecagemTitulo checagem : nota_faturada_detalhe::kChecagensTitulo) checagem(v);
    const core::Variant condicao = RetornaCampo("ORVEX_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                                "CODIGO_CONDICAO_PAGAMENTO", "", core::Variant(Edit3->Text()));
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "BEGIN\n"
        "  ORVEX_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:NOTA, :AGENTE, :ESPECIE, :CONDICAO);\n"
        "  COMMIT;\n"
        "END;");
    Q_Executa->ParamByName("NOTA").SetAsFloat(Chave());
    Q_Executa->ParamByName("AGENTE").SetAsFloat(nota_faturada_detalhe::NumeroTexto(Edit2->Text(), 0));
    Q_Executa->ParamByName("ESPECIE").SetAsFloat(nota_faturada_detalhe::NumeroTexto(Edit1->Text(), 0));
    Q_Executa->ParamByName("CONDICAO").SetValue(condicao);
    Q_Executa->ExecSQL();
    Reabre(*Q_Titulos);
}

// The list's editor: this window, created with the list and released with it.
namespace nota_faturada_detalhe {

class EditorDetalhe : public EditorNotaFaturada {
public:
    explicit EditorDetalhe(TF_Faturamento_Nota_Saida* janela) : janela_(janela) {}
    void NovoRegistro(db::Query*& q) override { janela_->NovoRegistro(q); }
    void AlteraRegistro(db::Query*& q) override { janela_->AlteraRegistro(q); }
    void ExcluiRegistro(db::Query*& q) override { janela_->ExcluiRegistro(q); }
    std::string CodigoCondicaoPagamento() const override {
        const std::string codigo = janela_->Edit3->Text();
        return codigo == "0" ? "" : codigo;
    }

private:
    TF_Faturamento_Nota_Saida* janela_;
};

}  // namespace nota_faturada_detalhe

std::unique_ptr<EditorNotaFaturada> CriaEditorNotaFaturada(ListaNotaFaturada& lista) {
    return std::make_unique<nota_faturada_detalhe::EditorDetalhe>(ui::Create<TF_Faturamento_Nota_Saida>(&lista.Janela()));
}
