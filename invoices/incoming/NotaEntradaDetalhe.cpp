#include "invoices/incoming/NotaEntradaDetalhe.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/Funcoes.h"
#include "framework/PesquisaGlobal.h"
#include "framework/Preview.h"
#include "framework/ORVEX.h"
#include "invoices/incoming/AcertoNota.h"
#include "invoices/incoming/CalculosNota.h"
#include "framework/Consultas.h"
#include "invoices/incoming/ListaNotasEntrada.h"
#include "invoices/incoming/NotaEntradaDetalhe.form.h"
#include "invoices/incoming/NotaEntradaDetalheCompraReferente.h"
#include "invoices/incoming/NotaEntradaDetalheItem.h"
#include "invoices/incoming/NotaEntradaDetalheItemBovino.h"
#include "invoices/incoming/NotaEntradaDetalheOutraTributacao.h"
#include "invoices/incoming/NotaEntradaDetalheTituloAdiantamento.h"
#include "invoices/incoming/NotaEntradaDetalheTributacao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Extenso.h"
#include "platform/print/Report.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_NotaEntradaDetalhe* F_NotaEntradaDetalhe = nullptr;

NotaEmEdicao* NotaEmEdicaoAberta() { return F_NotaEntradaDetalhe; }

using notas::Consulta;
using notas::Executa;
using notas::Numero;
using notas::Recusa;

namespace nota_entrada_detalhe {

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

double Campo(const db::DataSet& d, const char* nome) { return Numero(d.FieldByName(nome).Value()); }

void Reabre(db::Query& q) {
    q.Close();
    q.Open();
}

// How to create the settlement-link window, registered by the settlement windows.
TF_NotaEntradaDetalhe::CriaJanelaAcerto& JanelaAcerto() {
    static TF_NotaEntradaDetalhe::CriaJanelaAcerto cria;
    return cria;
}

// A window that lives for one action and is released after it, also on failure.
template <class Janela>
struct Temporaria {
    Janela*& variavel;
    ~Temporaria() {
        Janela* j = variavel;
        variavel = nullptr;
        if (j) j->Free();
    }
};

// The item dialog of the button pressed, for one action on the item query: add, delete or modify.
template <class Dialogo>
void EditaItem(Dialogo*& janela, ui::Component* dono, db::Query*& itens, ui::Component* botao,
               ui::Component* adiciona, ui::Component* exclui) {
    janela = ui::Create<Dialogo>(dono);
    Temporaria<Dialogo> libera{janela};
    if (botao == adiciona) {
        janela->NovoRegistro(itens);
    } else if (itens->IsEmpty()) {
        return;
    } else if (botao == exclui) {
        int retorno = 0;
        janela->ExcluiRegistro(itens, true, retorno);
    } else {
        janela->AlteraRegistro(itens);
    }
}

}  // namespace

const ui::HandlerTable& TF_NotaEntradaDetalhe::Handlers() {
    return forms::NotaEntradaDetalheHandlers<TF_NotaEntradaDetalhe>(&TF_DetailGrid5::Handlers());
}

TF_NotaEntradaDetalhe::TF_NotaEntradaDetalhe(ui::Component* owner) : TCF_NotaEntradaDetalhe(owner) {
    forms::LoadNotaEntradaDetalhe(*this, &Handlers());
    Q_ItemNota->AfterInsert = [this](db::DataSet& d) { Q_ItemNotaAfterInsert(d); };
    Q_ItemNota->BeforePost = [this](db::DataSet& d) { Q_ItemNotaBeforePost(d); };
    Q_ItemNota->AfterPost = [this](db::DataSet& d) { Q_ItemNotaAfterPost(d); };
    Q_ItemNota->AfterDelete = [this](db::DataSet& d) { Q_ItemNotaAfterDelete(d); };
    Q_ItemEspecieNota->AfterInsert = [this](db::DataSet& d) { Q_ItemEspecieNotaAfterInsert(d); };
    Q_ItemEspecieNota->BeforePost = [this](db::DataSet& d) { Q_ItemEspecieNotaBeforePost(d); };
    Q_ItemEspecieNota->AfterPost = [this](db::DataSet& d) { Q_ItemEspecieNotaAfterPostOrDelete(d); };
    Q_ItemEspecieNota->AfterDelete = [this](db::DataSet& d) { Q_ItemEspecieNotaAfterPostOrDelete(d); };
    Q_Acerto->AfterInsert = [this](db::DataSet& d) { Q_AcertoAfterInsert(d); };
    Q_Acerto->AfterPost = [this](db::DataSet& d) { Q_AcertoAfterPost(d); };
    Q_Acerto->BeforeDelete = [this](db::DataSet& d) { Q_AcertoBeforeDelete(d); };
    Q_Titulo_Pagar->AfterInsert = [this](db::DataSet& d) { Q_Titulo_PagarAfterInsert(d); };
    Q_Titulo_Pagar->BeforePost = [this](db::DataSet& d) { Q_Titulo_PagarBeforePost(d); };
    Q_Titulo_Pagar->AfterPost = [this](db::DataSet& d) { Q_Titulo_PagarAfterPost(d); };
    DS_Titulo_Pagar->OnStateChange = [this](db::DataSource&) { verifica_qryTituloPagar(); };
    Q_Tributacao->AfterInsert = [this](db::DataSet& d) { Q_TributacaoAfterInsert(d); };
    Q_Tributacao->BeforePost = [this](db::DataSet& d) { Q_TributacaoBeforePost(d); };
    Q_Outra_Tributacao->AfterInsert = [this](db::DataSet& d) { Q_Outra_TributacaoAfterInsert(d); };
    Q_Outra_Tributacao->BeforePost = [this](db::DataSet& d) { Q_Outra_TributacaoBeforePost(d); };
    const auto formatos = [](db::Query* q, std::initializer_list<std::pair<const char*, const char*>> colunas) {
        q->AfterOpen = [colunas = std::vector<std::pair<const char*, const char*>>(colunas)](db::DataSet& d) {
            for (const auto& [coluna, formato] : colunas)
                if (db::Field* f = d.FindField(coluna)) f->SetDisplayFormat(formato);
        };
    };
    const char* const dinheiro = "###,###,##0.00";
    formatos(Q_ItemNota, {{"PESO", "###,###,##0.000"},
                          {"ALIQUOTA_PERCENTUAL_PIS", "###,###,##0.0000"},
                          {"ALIQUOTA_PERCENTUAL_COFINS", "###,###,##0.0000"},
                          {"VALOR_UNITARIO", dinheiro},
                          {"ALIQUOTA_ICMS", dinheiro},
                          {"Valor Total", dinheiro},
                          {"ALIQUOTA_IPI", dinheiro},
                          {"VALOR_IPI", dinheiro},
                          {"BASE_CALCULO_PIS", dinheiro},
                          {"BASE_CALCULO_COFINS", dinheiro},
                          {"VALOR_PIS_NFE", dinheiro},
                          {"VALOR_COFINS_NFE", dinheiro}});
    formatos(Q_ItemEspecieNota, {{"ALIQUOTA_PERCENTUAL_PIS", "###,###,##0.0000"},
                                 {"ALIQUOTA_PERCENTUAL_COFINS", "###,###,##0.0000"},
                                 {"VALOR_UNITARIO", dinheiro},
                                 {"VALOR_TOTAL", dinheiro},
                                 {"ALIQUOTA_ICMS", dinheiro},
                                 {"ALIQUOTA_IPI_NFE", dinheiro},
                                 {"BASE_CALCULO_PIS", dinheiro},
                                 {"BASE_CALCULO_COFINS", dinheiro},
                                 {"VALOR_PIS_NFE", dinheiro},
                                 {"VALOR_COFINS_NFE", dinheiro}});
    formatos(Q_Tributacao, {{"BASE_CALCULO", "#,###,###,##0.00"},
                            {"IMPOSTO_CREDITADO", "#,###,###,##0.00"},
                            {"ALIQUOTA", "#,###,###,##0.0000"},
                            {"ALIQUOTA_ICMS_CORRESP", "#,###,###,##0.0000"}});
    formatos(Q_Outra_Tributacao, {{"BASE_CALCULO", "##,###,##0.00"},
                                  {"IMPOSTO_CREDITADO", "##,###,##0.00"},
                                  {"ALIQUOTA", "##,###,##0.0000"}});
    const char* const valorAcerto = "#,###,###,##0.00";
    formatos(Q_Acerto, {{"ALIQUOTA_FUNRURAL", valorAcerto},
                        {"ICMS_ORIGEM", valorAcerto},
                        {"VALOR_BRUTO", valorAcerto},
                        {"VALOR_FUNRURAL", valorAcerto},
                        {"VALOR_ADIANTAMENTO", valorAcerto},
                        {"VALOR_LIQUIDO", valorAcerto}});
    const char* const titulo = "##,###,##0.00";
    formatos(Q_Titulo_Pagar, {{"VALOR", titulo},
                              {"VALOR_PAGO", titulo},
                              {"VALOR_LIQUIDO", titulo},
                              {"DESPESAS", titulo},
                              {"ABATIMENTO", titulo},
                              {"DESCONTO", titulo},
                              {"MULTA", titulo},
                              {"MORA_DIARIA", titulo},
                              {"JUROS_MULTA", titulo},
                              {"JUROS_MORA", titulo},
                              {"DESCONTO_DIARIO", titulo},
                              {"VALOR_JUROS", titulo},
                              {"VALOR_TITULO", titulo}});
    FirstTabField = E_Fornecedor;
    // The taxation dialog lives as long as the editor.
    tributacao_ = ui::Create<TF_NotaEntradaDetalheTributacao>(this);
    F_NotaEntradaDetalheTributacao = tributacao_;
    F_NotaEntradaDetalhe = this;
}

TF_NotaEntradaDetalhe::~TF_NotaEntradaDetalhe() {
    if (DS_Titulo_Pagar) DS_Titulo_Pagar->OnStateChange = nullptr;
    if (F_NotaEntradaDetalheTributacao == tributacao_) F_NotaEntradaDetalheTributacao = nullptr;
    if (F_NotaEntradaDetalhe == this) F_NotaEntradaDetalhe = nullptr;
}

ListaNotasEntrada& TF_NotaEntradaDetalhe::Lista() const { return *ListaNotasEntradaAberta(); }

db::DataSource& TF_NotaEntradaDetalhe::FonteItens() { return *DS_ItemNota; }
db::DataSource& TF_NotaEntradaDetalhe::FonteItensBovinos() { return *DS_ItemEspecieNota; }
db::DataSource& TF_NotaEntradaDetalhe::FonteTributacao() { return *DS_Tributacao; }
db::DataSource& TF_NotaEntradaDetalhe::FonteOutraTributacao() { return *DS_Outra_Tributacao; }

bool TF_NotaEntradaDetalhe::Servico() const { return Lista().NotasServico(); }

double TF_NotaEntradaDetalhe::Chave() const { return nota_entrada_detalhe::Campo(*MainTable, "SEQUENCIAL_NOTA_ENTRADA"); }

double TF_NotaEntradaDetalhe::Empresa() const { return nota_entrada_detalhe::Campo(*MainTable, "CODIGO_EMPRESA"); }

void TF_NotaEntradaDetalhe::MarcaIniciais() {
    serie_inicial = MainTable->FieldByName("SERIE").AsString();
    especie_inicial = MainTable->FieldByName("ESPECIE").AsString();
    nota_inicial = nota_entrada_detalhe::Campo(*MainTable, "NOTA_ENTRADA");
}

bool TF_NotaEntradaDetalhe::Encerrado() {
    Q_Consulta_Acerto->Close();
    Q_Consulta_Acerto->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    Q_Consulta_Acerto->Open();
    return nota_entrada_detalhe::Campo(*Q_Consulta_Acerto, "ENCERRADO") == 1;
}

void TF_NotaEntradaDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    DS_Nota->SetDataSet(MainTable);
    db::Query& m = *MainTable;
    const core::Variant empresa = m.FieldByName("CODIGO_EMPRESA").Value();
    db::Query p;
    p.SetDatabaseName("Data_Base");
    p.SQL().SetText("SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E");
    p.ParamByName("E").SetValue(empresa);
    p.Open();
    utiliza_nfe = p.IsEmpty() ? 0 : p.Fields(0).AsInteger();
    tipo_ambiente = p.IsEmpty() ? 0 : p.Fields(1).AsInteger();
    const bool nfe = utiliza_nfe == 1;
    for (ui::Control* c : {static_cast<ui::Control*>(B_AdicionaTrib), static_cast<ui::Control*>(B_ModificaTrib),
                           static_cast<ui::Control*>(B_ExcluiTrib), static_cast<ui::Control*>(B_Executa)})
        c->SetEnabled(!nfe);
    Panel_PessoaJuridica->SetVisible(nfe);
    GB_Observacao->SetCaption(nfe ? "Reservado ao Fisco" : "Observação Corpo");
    GB_Adicional->SetCaption(nfe ? "Informações Complementares" : "Observação - Dados Adicionais");
    L_Empresa->SetCaption(Lista().EmpresaEscolhida().FieldByName("RAZAO_SOCIAL").AsString());
    MarcaIniciais();
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetValue(empresa);
    Q_Parametros->Open();
    const bool numeracaoControlada =
        (nota_entrada_detalhe::Campo(*Q_Parametros, "CONTROLA_NUMERACAO_NOTA") == 1 || (nfe && tipo_ambiente == 1)) &&
        nota_entrada_detalhe::Campo(m, "ACERTO_PESSOA_JURIDICA") == 0;
    for (ui::DBEdit* e : {E_Especie, E_Serie, E_Nota}) e->SetEnabled(!numeracaoControlada);
    E_DataEmissao->SetEnabled(true);
    codigo_pais = Consulta("SELECT P.CODIGO_PAIS FROM ORVEX_FIS.PAIS P, ORVEX_FIS.EMPRESA E"
                           " WHERE P.ID_PAIS = E.ID_PAIS AND E.CODIGO_EMPRESA = :E",
                           {{"E", empresa}})
                      .AsString();
    TS_Tributacao->SetTabVisible(codigo_pais == "55");
    Label_Empenho->SetCaption(Lista().PlanoContasUnificado() == 1 ? "Conta Contábil" : "Empenho");
    if (Lista().PlanoContasUnificado() == 1 && m.State() == db::DataSetState::Edit)
        Lista().verifica_conta_contabil(TextoParaValor(m.FieldByName("CODIGO_EMPENHO").AsString(), 0));
    AbreFilhas();
    E_FornecedorExit(E_Fornecedor);
    PageControl1->SetActivePage(TS_Corpo);
    const bool inserindo = m.State() == db::DataSetState::Insert;
    E_Categoria->SetEnabled(inserindo);
    E_Categoria->SetColor(inserindo ? ui::clWindow : ui::clMenu);
    E_CategoriaExit(E_Categoria);
    const bool servico = Servico();
    TS_Itens->SetTabVisible(servico);
    TS_ItensEspecie->SetTabVisible(!servico);
    TS_Acerto->SetTabVisible(!servico);
    CB_BaseIcms->SetVisible(servico);
    CB_BaseIcms->SetEnabled(servico);
    MostraOpcionais(servico);
    const std::string tipo = m.FieldByName("TIPO").AsString();
    CB_Devolucao->SetChecked(tipo == "D");
    CB_Condenacao->SetChecked(tipo == "C");
    Bloqueia();
    if (!nota_entrada_detalhe::JanelaAcerto())
        for (ui::SpeedButton* b : {B_AdicionaAcerto, B_ModificaAcerto, B_ExcluiAcerto}) b->SetEnabled(false);
    if ((utiliza_nfe == 0 || tipo_ambiente == 2) && inserindo &&
        core::text::Trim(RetornaConfig("CALCULO_FATURAMENTO").AsString()) == "METODO_C")
        m.FieldByName("NOTA_ENTRADA").SetAsFloat(Lista().ProximoNumeroNF());
    HabilitarCategoria();
}

void TF_NotaEntradaDetalhe::AbreFilhas() {
    const double chave = Chave();
    for (db::Query* q : {Q_Tributacao, Q_ItemNota, Q_ItemEspecieNota, Q_Acerto}) {
        q->Close();
        q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
        q->Open();
    }
    Q_Outra_Tributacao->Close();
    Q_Outra_Tributacao->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
    Q_Outra_Tributacao->ParamByName("CODIGO_PAIS").SetAsString(codigo_pais);
    Q_Outra_Tributacao->Open();
    AbreTitulos();
}

void TF_NotaEntradaDetalhe::AbreTitulos() {
    Q_Titulo_Pagar->Close();
    Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    Q_Titulo_Pagar->ParamByName("EMPRESA").SetAsFloat(Empresa());
    Q_Titulo_Pagar->Open();
    // The entry date of an invoice that has due dates cannot change.
    E_DataEntrada->SetEnabled(Q_Titulo_Pagar->IsEmpty() && !bloqueada_);
    B_NotaPromissoriaRural->SetEnabled(!Q_Titulo_Pagar->IsEmpty());
    B_NotaPromissoria->SetEnabled(!Q_Titulo_Pagar->IsEmpty());
}

void TF_NotaEntradaDetalhe::Bloqueia() {
    servico_impressa = false;
    bloqueada_ = false;
    db::Query& m = *MainTable;
    if (m.State() != db::DataSetState::Edit) return;
    if (!Servico() && Encerrado()) bloqueada_ = true;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT USO_INTERNO, SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    q.ParamByName("N").SetAsFloat(Chave());
    q.Open();
    if (!q.IsEmpty()) {
        const std::string situacao = q.Fields(1).AsString();
        if (q.Fields(0).AsString() == "I" || (!situacao.empty() && (situacao[0] == 'C' || situacao[0] == 'R'))) {
            servico_impressa = true;
            bloqueada_ = true;
        }
    }
    if (!bloqueada_) return;
    HabilitaControles(this, false);
    B_AdicionaTrib->SetEnabled(false);
    for (ui::Component* c : OwnedComponents())
        if (auto* item = dynamic_cast<ui::MenuItem*>(c)) item->SetEnabled(false);
    B_Sair->SetEnabled(true);
    B_NotaPromissoriaRural->SetEnabled(!Q_Titulo_Pagar->IsEmpty());
    B_NotaPromissoria->SetEnabled(!Q_Titulo_Pagar->IsEmpty());
}

void TF_NotaEntradaDetalhe::GravaCabecalho() {
    if (!nota_entrada_detalhe::EmEdicao(*MainTable)) return;
    Grava();
    MainTable->Edit();
    MarcaIniciais();
}

void TF_NotaEntradaDetalhe::GerarTributacao(int NotaAutomatica, bool comCommit) {
    const std::string bloco =
        NotaAutomatica == 1
            ? "ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:NOTA_ENTRADA, :CODIGO_EMPRESA, 1);"
            : "ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(:NOTA_ENTRADA, :CODIGO_EMPRESA);";
    Executa("BEGIN " + bloco + (comCommit ? " COMMIT;" : "") + " END;",
            {{"NOTA_ENTRADA", core::Variant(Chave())}, {"CODIGO_EMPRESA", core::Variant(Empresa())}});
}

// The header, its taxation and the repeated post of the header commit together: a failure
// anywhere leaves nothing of the save stored.
void TF_NotaEntradaDetalhe::SalvaComTributacao() {
    ExecutaOnExit();
    db::Query& m = *MainTable;
    db::Database& base = m.GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        if (nota_entrada_detalhe::EmEdicao(m)) m.Post();
        m.ApplyUpdates();
        GerarTributacao(TS_ItensEspecie->TabVisible() ? 1 : 0, false);
        m.Edit();
        m.Post();
        m.ApplyUpdates();
        if (OnCommit) OnCommit(false);
        if (base.InTransaction()) base.Commit();
    } catch (const core::Abort&) {
        if (base.InTransaction()) base.Rollback();
        m.Edit();
        throw;
    } catch (const std::exception& e) {
        if (base.InTransaction()) base.Rollback();
        m.Edit();
        throw core::Exception(e.what());
    }
    m.CommitUpdates();
}

void TF_NotaEntradaDetalhe::B_GravaClick(ui::Component*) {
    SalvaComTributacao();
    Close();
}

void TF_NotaEntradaDetalhe::B_NovoClick(ui::Component* Sender) {
    SalvaComTributacao();
    Novo();
    if (OnShow) OnShow(Sender);
    E_DataEntrada->SetEnabled(true);
    E_DataEmissao->SetEnabled(true);
}

void TF_NotaEntradaDetalhe::FormClose(ui::Component*, ui::CloseAction&) {
    if (Q_Outra_Tributacao->IsEmpty()) TributacaoUruguai(false);
}

void TF_NotaEntradaDetalhe::TributacaoUruguai(bool reabre) {
    if (Numero(RetornaConfig("integracao_INAC")) != 1) return;
    Executa("BEGIN orvex_mat.pkg_tributacao_entrada.gera_tributacao_uruguai(:p_sequencial_nota_entrada); COMMIT; END;",
            {{"p_sequencial_nota_entrada", core::Variant(Chave())}});
    if (reabre) nota_entrada_detalhe::Reabre(*Q_Outra_Tributacao);
    CalculaValores();
}

void TF_NotaEntradaDetalhe::B_TributacaoUruguaiClick(ui::Component*) { TributacaoUruguai(true); }

void TF_NotaEntradaDetalhe::MostraOpcionais(bool servico) {
    const bool documento = Numero(RetornaConfig("Documento_Nota_Entrada")) == 1;
    // A hidden edit leaves its place in the tab order to the next one.
    E_Documento->SetVisible(documento);
    const bool complemento = Numero(RetornaConfig("VISUALIZA_NUMERO_COMPLEMENTO")) == 1;
    E_Complemento->SetVisible(complemento);
    Label_a->SetVisible(complemento);
    const bool objetoCusto = Numero(RetornaConfig("Utiliza_Objeto_Custo_Entrada")) == 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{Label_Empenho, E_Empenho, b_empenho, T_Empenho,
                                                              Label_ObjetoCusto, E_ObjetoCusto, b_objetoCusto,
                                                              T_ObjetoCusto})
        c->SetVisible(objetoCusto);
    E_Placa->SetEditMask("LLL 0A00");
    const bool inac = Numero(RetornaConfig("integracao_INAC")) == 1;
    B_TributacaoUruguai->SetVisible(inac);
    GB_Inac->SetVisible(inac && servico);
}

void TF_NotaEntradaDetalhe::CalculaValores() {
    const bool servico = Servico();
    if (!servico && (!Lista().NotasAutomaticas() || Encerrado())) return;
    notas::BaseTotais b;
    b.liquidoTotalNota = Numero(RetornaConfig("VALOR_LIQUIDO_TOTAL_NOTA")) == 1;
    b.integracaoInac = Numero(RetornaConfig("integracao_INAC")) != 0;
    if (servico) {
        db::Query& i = *Q_ItemNota;
        for (i.First(); !i.Eof(); i.Next()) {
            // "Valor Total" as its query computes it, also for a row typed in since the query opened.
            b.produtos += notas::ValorItemLista(i.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), nota_entrada_detalhe::Campo(i, "QUANTIDADE"),
                                           nota_entrada_detalhe::Campo(i, "PESO"), nota_entrada_detalhe::Campo(i, "VALOR_UNITARIO"));
            b.peso += nota_entrada_detalhe::Campo(i, "PESO");
        }
        b.bruto = b.produtos;
    } else {
        db::Query& i = *Q_ItemEspecieNota;
        for (i.First(); !i.Eof(); i.Next()) b.produtos += nota_entrada_detalhe::Campo(i, "VALOR_TOTAL");
        b.bruto = b.produtos;
        db::Query& a = *Q_Acerto;
        if (!a.IsEmpty() && a.FindField("VALOR_BRUTO")) {
            b.bruto = 0;
            for (a.First(); !a.Eof(); a.Next()) {
                b.bruto += nota_entrada_detalhe::Campo(a, "VALOR_BRUTO");
                b.icmsOrigem += nota_entrada_detalhe::Campo(a, "ICMS_ORIGEM");
            }
        }
    }
    Q_OutrosImpostos->Close();
    Q_OutrosImpostos->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    Q_OutrosImpostos->Open();
    b.retencoes = nota_entrada_detalhe::Campo(*Q_OutrosImpostos, "VALOR");
    b.outrosImpostos = Q_Outra_Tributacao->IsEmpty() ? 0 : nota_entrada_detalhe::Campo(*Q_Outra_Tributacao, "TOTAL_IMPOSTOS");
    db::Query& m = *MainTable;
    b.descontos = nota_entrada_detalhe::Campo(m, "DESCONTOS");
    b.frete = nota_entrada_detalhe::Campo(m, "FRETE");
    b.despesas = nota_entrada_detalhe::Campo(m, "DESPESAS_ACESSORIAS");
    b.valorIpi = nota_entrada_detalhe::Campo(m, "VALOR_IPI");
    const notas::Totais t = notas::CalculaTotais(b);
    if (!nota_entrada_detalhe::EmEdicao(m)) m.Edit();
    if (t.despesas) m.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(*t.despesas);
    if (t.totalProdutos) m.FieldByName("TOTAL_PRODUTOS").SetAsFloat(*t.totalProdutos);
    if (t.valorTotal) m.FieldByName("VALOR_TOTAL").SetAsFloat(*t.valorTotal);
    m.FieldByName("PESO_BRUTO").SetAsFloat(t.pesoBruto);
    m.FieldByName("PESO_LIQUIDO").SetAsFloat(t.pesoLiquido);
}

void TF_NotaEntradaDetalhe::Valor_Total() {
    if (!Servico() && (!Lista().NotasAutomaticas() || Encerrado())) return;
    db::Query& m = *MainTable;
    Q_OutrosImpostos->Close();
    Q_OutrosImpostos->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    Q_OutrosImpostos->Open();
    const auto v = notas::ValorTotalDigitado(
        Numero(RetornaConfig("VALOR_LIQUIDO_TOTAL_NOTA")) == 1, Numero(RetornaConfig("integracao_INAC")) != 0,
        nota_entrada_detalhe::Campo(m, "TOTAL_PRODUTOS"), nota_entrada_detalhe::Campo(m, "DESCONTOS"), nota_entrada_detalhe::Campo(m, "FRETE"), nota_entrada_detalhe::Campo(m, "DESPESAS_ACESSORIAS"),
        nota_entrada_detalhe::Campo(m, "VALOR_IPI"), nota_entrada_detalhe::Campo(*Q_OutrosImpostos, "VALOR"),
        Q_Outra_Tributacao->IsEmpty() ? 0 : nota_entrada_detalhe::Campo(*Q_Outra_Tributacao, "TOTAL_IMPOSTOS"));
    if (!v) return;
    if (!nota_entrada_detalhe::EmEdicao(m)) m.Edit();
    m.FieldByName("VALOR_TOTAL").SetAsFloat(*v);
}

void TF_NotaEntradaDetalhe::ValorTotalExit(ui::Component*) { Valor_Total(); }

// ---- header fields

void TF_NotaEntradaDetalhe::E_FornecedorExit(ui::Component*) {
    db::Query& m = *MainTable;
    const core::Variant codigo = m.FieldByName("CODIGO_FORNECEDOR").Value();
    if (codigo.IsNull()) return;
    db::Query f;
    f.SetDatabaseName("Data_Base");
    f.SQL().SetText("SELECT RAZAO_SOCIAL, CGC, ID_ENTIDADE FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :C");
    f.ParamByName("C").SetValue(codigo);
    f.Open();
    if (!nota_entrada_detalhe::EmEdicao(m)) return;
    m.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(f.IsEmpty() ? core::Variant() : f.Fields(0).Value());
    m.FieldByName("CGC_FORNECEDOR").SetValue(f.IsEmpty() ? core::Variant() : f.Fields(1).Value());
    m.FieldByName("ID_ENTIDADE").SetValue(f.IsEmpty() ? core::Variant() : f.Fields(2).Value());
    const core::Variant entidade = m.FieldByName("ID_ENTIDADE").Value();
    if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0)
        Recusa("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_NotaEntradaDetalhe::E_CategoriaExit(ui::Component*) {
    db::Query& m = *MainTable;
    if (!nota_entrada_detalhe::EmEdicao(m)) return;
    m.FieldByName("NOME_CATEGORIA")
        .SetValue(Consulta("SELECT SUBSTR(DESCRICAO, 1, 40) FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA"
                           " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C AND ATIVA = 1",
                           {{"C", m.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}}));
}

void TF_NotaEntradaDetalhe::E_NotaExit(ui::Component*) {
    db::Query& m = *MainTable;
    if (m.State() != db::DataSetState::Insert) return;
    if (Numero(Consulta("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N AND CODIGO_FORNECEDOR = :F",
                        {{"N", m.FieldByName("NOTA_ENTRADA").Value()},
                         {"F", m.FieldByName("CODIGO_FORNECEDOR").Value()}})) > 0)
        Recusa("ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!");
}

void TF_NotaEntradaDetalhe::E_EspecieExit(ui::Component*) {
    if (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)) NumeraNotaPorSerie();
}

void TF_NotaEntradaDetalhe::NumeraNotaPorSerie() {
    db::Query& m = *MainTable;
    if (nota_entrada_detalhe::Campo(*Q_Parametros, "CONTROLA_NUMERACAO_NOTA") != 1 || !nota_entrada_detalhe::EmEdicao(m)) return;
    const std::string serie = m.FieldByName("SERIE").AsString(), especie = m.FieldByName("ESPECIE").AsString();
    if (serie == serie_inicial && especie == especie_inicial) {
        m.FieldByName("NOTA_ENTRADA").SetAsFloat(nota_inicial);
        return;
    }
    // Series "6" counts every incoming invoice; any other only those of origin D and F.
    const std::string origem = serie == "6" ? "" : " AND ORIGEM IN ('D','F')";
    m.FieldByName("NOTA_ENTRADA")
        .SetAsFloat(Numero(Consulta("SELECT NVL(MAX(N), 0) + 1 FROM ("
                                    " SELECT MAX(NOTA_SAIDA) N FROM ORVEX_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :E"
                                    "   AND ESPECIE = :ESPECIE AND SERIE = :SERIE"
                                    " UNION ALL"
                                    " SELECT MAX(NOTA_ENTRADA) FROM ORVEX_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :E"
                                    "   AND ESPECIE = :ESPECIE AND SERIE = :SERIE" +
                                        origem + ")",
                                    {{"E", core::Variant(Empresa())},
                                     {"ESPECIE", core::Variant(especie)},
                                     {"SERIE", core::Variant(serie)}})));
}

void TF_NotaEntradaDetalhe::CB_PessoaJuridicaClick(ui::Component*) {
    if (!Q_Parametros->Active()) return;
    db::Query& m = *MainTable;
    if (!nota_entrada_detalhe::EmEdicao(m)) m.Edit();
    const bool controlada =
        nota_entrada_detalhe::Campo(*Q_Parametros, "CONTROLA_NUMERACAO_NOTA") == 1 || (utiliza_nfe == 1 && tipo_ambiente == 1);
    const bool daEmpresa = controlada && !CB_PessoaJuridica->Checked();
    for (ui::DBEdit* e : {E_Especie, E_Serie, E_Nota}) e->SetEnabled(!daEmpresa);
    if (!daEmpresa) {
        for (const char* c : {"NOTA_ENTRADA", "ESPECIE", "SERIE"}) m.FieldByName(c).Clear();
        if (E_Especie->CanFocus()) E_Especie->SetFocus();
        return;
    }
    if (E_Fornecedor->CanFocus()) E_Fornecedor->SetFocus();
    if (Lista().NumeroNaGravacao())
        m.FieldByName("NOTA_ENTRADA").Clear();
    else
        m.FieldByName("NOTA_ENTRADA").SetAsFloat(Lista().ProximoNumeroNF());
    m.FieldByName("ESPECIE").SetValue(Q_Parametros->FieldByName("ESPECIE_MATERIA_PRIMA").Value());
    m.FieldByName("SERIE").SetValue(Q_Parametros->FieldByName("SERIE_MATERIA_PRIMA").Value());
}

void TF_NotaEntradaDetalhe::E_TransportadoraExit(ui::Component*) {
    db::Query& m = *MainTable;
    const double transportadora = nota_entrada_detalhe::Campo(m, "SEQUENCIAL_TRANSPORTADORA");
    if (transportadora == 0 || !nota_entrada_detalhe::EmEdicao(m)) return;
    const core::Variant t(transportadora);
    m.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
        .SetValue(RetornaCampo("ORVEX_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", "", t));
    const core::Variant e = RetornaCampo("ORVEX_VEN.TRANSPORTADORA", "ID_ENTIDADE", "SEQUENCIAL_TRANSPORTADORA", "", t);
    if (!e.IsNull() && EntidadeAtiva(e.AsFloat()) == 0)
        Recusa("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_NotaEntradaDetalhe::E_PropriedadeExit(ui::Component*) {
    db::Query& m = *MainTable;
    const double propriedade = nota_entrada_detalhe::Campo(m, "ID_PROPRIEDADE_RURAL");
    if (propriedade == 0 || !nota_entrada_detalhe::EmEdicao(m)) return;
    m.FieldByName("Propriedade Rural")
        .SetValue(RetornaCampo("ORVEX_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", "",
                               core::Variant(propriedade)));
}

// A refusal of a header field: the message, the focus back in the field, the silent abort.
[[noreturn]] static void RecusaCampo(ui::DBEdit* campo, const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    if (campo->CanFocus()) campo->SetFocus();
    throw core::Abort();
}

void TF_NotaEntradaDetalhe::E_EmpenhoExit(ui::Component*) {
    db::Query& m = *MainTable;
    const std::string codigo = core::text::Trim(E_Empenho->Text());
    if (!nota_entrada_detalhe::EmEdicao(m) || codigo.empty()) return;
    const core::Variant valor(codigo);
    m.FieldByName("DESCRICAO_EMPENHO")
        .SetValue(Consulta("SELECT DESCRICAO FROM ORVEX_GER.EMPENHO WHERE TO_CHAR(CODIGO_EMPENHO) = :C", {{"C", valor}}));
    if (Lista().PlanoContasUnificado() == 1) {
        Lista().verifica_conta_contabil(TextoParaValor(codigo, 0));
        const core::Variant ativo = Consulta(
            "SELECT EM.ATIVO FROM ORVEX_GER.EMPENHO EM, ORVEX_FIS.CONTA_CONTABIL CC"
            " WHERE TO_CHAR(EM.CODIGO_EMPENHO) = :C AND CC.CONTA = EM.CODIGO_EMPENHO"
            "   AND (CC.CODIGO_EMPRESA = :E OR CC.CODIGO_EMPRESA IN"
            "        (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :E))"
            "   AND NOT EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL FI WHERE FI.CODIGO_CONTA_PAI = CC.CODIGO_CONTA_CONTABIL)",
            {{"C", valor}, {"E", core::Variant(Empresa())}});
        if (Numero(ativo) == 0) RecusaCampo(E_Empenho, "Conta Contábil Desativada!!", ui::MsgDlgType::mtWarning);
        return;
    }
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ORVEX_GER.EMPENHO WHERE TO_CHAR(CODIGO_EMPENHO) = :C");
    q.ParamByName("C").SetValue(valor);
    q.Open();
    if (q.IsEmpty() || Numero(q.Fields(0).Value()) == 0)
        RecusaCampo(E_Empenho, "Empenho Desativado!!", ui::MsgDlgType::mtWarning);
    if (Numero(q.Fields(1).Value()) == 0)
        RecusaCampo(E_Empenho, "Empenho não ativado para Financeiro!!", ui::MsgDlgType::mtWarning);
}

void TF_NotaEntradaDetalhe::E_ObjetoCustoExit(ui::Component*) {
    db::Query& m = *MainTable;
    const core::Variant objeto = m.FieldByName("CODIGO_OBJETO_CUSTO").Value();
    if (!objeto.IsNull() && Numero(objeto) == 0) return;
    if (!nota_entrada_detalhe::EmEdicao(m)) m.Edit();
    m.FieldByName("DESCRICAO_OBJETO_CUSTO")
        .SetValue(Consulta("SELECT DESCRICAO FROM ORVEX_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :C", {{"C", objeto}}));
    if (core::text::Trim(E_ObjetoCusto->Text()).empty()) return;
    if (Numero(Consulta("SELECT ATIVO FROM ORVEX_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :C", {{"C", objeto}})) == 0)
        RecusaCampo(E_ObjetoCusto, "Objeto de Custo não esta Ativo!!", ui::MsgDlgType::mtWarning);
}

void TF_NotaEntradaDetalhe::E_MoedaExit(ui::Component*) {
    db::Query& m = *MainTable;
    if (!nota_entrada_detalhe::EmEdicao(m)) m.Edit();
    m.FieldByName("DESCRICAO_INDICE")
        .SetValue(Consulta("SELECT DESCRICAO FROM ORVEX_FIN.INDICE WHERE CODIGO_INDICE = :C",
                           {{"C", m.FieldByName("CODIGO_INDICE").Value()}}));
}

void TF_NotaEntradaDetalhe::E_CondicaoPagamentoExit(ui::Component*) {
    db::Query& m = *MainTable;
    if (!nota_entrada_detalhe::EmEdicao(m)) m.Edit();
    const core::Variant codigo = m.FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value();
    core::Variant sequencial, descricao;
    if (!codigo.IsNull() && !codigo.AsString().empty()) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM ORVEX_VEN.CONDICAO_PAGAMENTO"
                        " WHERE CODIGO_CONDICAO_PAGAMENTO = :C");
        q.ParamByName("C").SetValue(codigo);
        q.Open();
        if (!q.IsEmpty()) {
            sequencial = q.Fields(0).Value();
            descricao = q.Fields(1).Value();
        }
    }
    m.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(sequencial);
    m.FieldByName("DESC_CONDICAO_PAGAMENTO").SetValue(descricao);
}

void TF_NotaEntradaDetalhe::CB_TipoClick(ui::Component* Sender) {
    if (Sender == CB_Devolucao && CB_Devolucao->Checked())
        CB_Condenacao->SetChecked(false);
    else if (Sender == CB_Condenacao && CB_Condenacao->Checked())
        CB_Devolucao->SetChecked(false);
}

// ---- items

void TF_NotaEntradaDetalhe::HabilitarCategoria() {
    const bool livre = Q_ItemNota->IsEmpty() && Q_ItemEspecieNota->IsEmpty();
    E_Categoria->SetEnabled(livre && !bloqueada_);
    E_Categoria->SetColor(livre ? ui::clWhite : ui::clMenu);
}

void TF_NotaEntradaDetalhe::ItemClick(ui::Component* Sender) {
    GravaCabecalho();
    if (!B_AdicionaItem->Enabled()) return;
    nota_entrada_detalhe::EditaItem(F_NotaEntradaDetalheItem, this, Q_ItemNota, Sender, B_AdicionaItem, B_ExcluiItem);
    CalculaValores();
    B_ExecutaClick(Sender);
}

void TF_NotaEntradaDetalhe::DBG_ItensDblClick(ui::Component*) { ItemClick(B_ModificaItem); }

void TF_NotaEntradaDetalhe::ItemEspecieClick(ui::Component* Sender) {
    GravaCabecalho();
    if (!B_AdicionaItemEspecie->Enabled() && !B_ModificaItemEspecie->Enabled()) return;
    nota_entrada_detalhe::EditaItem(F_NotaEntradaDetalheItemEspecie, this, Q_ItemEspecieNota, Sender, B_AdicionaItemEspecie,
              B_ExcluiItemEspecie);
    CalculaValores();
    B_ExecutaClick(Sender);
}

void TF_NotaEntradaDetalhe::DBG_ItensEspecieDblClick(ui::Component*) { ItemEspecieClick(B_ModificaItemEspecie); }

void TF_NotaEntradaDetalhe::RegistraJanelaAcerto(CriaJanelaAcerto cria) { nota_entrada_detalhe::JanelaAcerto() = std::move(cria); }

void TF_NotaEntradaDetalhe::AcertoClick(ui::Component* Sender) {
    GravaCabecalho();
    if (!B_AdicionaAcerto->Enabled() || !nota_entrada_detalhe::JanelaAcerto()) return;
    {
        TF_DetailGrid5* janela = nota_entrada_detalhe::JanelaAcerto()(this);
        nota_entrada_detalhe::Temporaria<TF_DetailGrid5> libera{janela};
        novo_acerto = Sender == B_AdicionaAcerto;
        if (novo_acerto) {
            janela->NovoRegistro(Q_Acerto);
        } else if (!Q_Acerto->IsEmpty()) {
            if (Sender == B_ExcluiAcerto) {
                int retorno = 0;
                janela->ExcluiRegistro(Q_Acerto, true, retorno);
            } else {
                janela->AlteraRegistro(Q_Acerto);
            }
        }
    }
    nota_entrada_detalhe::Reabre(*Q_Acerto);
}

void TF_NotaEntradaDetalhe::DBG_AcertoDblClick(ui::Component*) { AcertoClick(B_ModificaAcerto); }

void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ITEM_ESPECIE_NOTA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_ITEM_ESPECIE_NOTA"));
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "ALIQUOTA_ICMS"}) d.FieldByName(c).SetAsFloat(0);
    SituacaoPadrao(d);
}

void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaBeforePost(db::DataSet& d) {
    const core::Variant especie = d.FieldByName("ID_ESPECIE_GADO").Value();
    const core::Variant unidade =
        Consulta("SELECT CODIGO_UNIDADE_MEDIDA FROM ORVEX_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :E", {{"E", especie}});
    d.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
    d.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(d.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
    if (unidade.IsNull() || core::text::Trim(unidade.AsString()).empty())
        Recusa("É necessário cadastrar a unidade de Medida para a espécie " +
               Consulta("SELECT DESCRICAO FROM ORVEX_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :E", {{"E", especie}})
                   .AsString() +
               " no Cadastro de Espécie de Gado! ");
    ValidaPisCofinsItem(d);
}

// Stored at once, inside the item dialog's save.
void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaAfterPostOrDelete(db::DataSet&) {
    HabilitarCategoria();
    Q_ItemEspecieNota->ApplyUpdates();
    Q_ItemEspecieNota->CommitUpdates();
}

void TF_NotaEntradaDetalhe::SituacaoPadrao(db::DataSet& item) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT G.CODIGO_SITUACAO_TRIBUTARIA, S.DESCRICAO"
        "  FROM ORVEX_MAT.NOTA_ENTRADA N"
        "  JOIN ORVEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
        "  JOIN ORVEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
        "  LEFT JOIN ORVEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL"
        "  LEFT JOIN ORVEX_FIN.CEP C ON C.CEP = PR.CEP"
        "  LEFT JOIN ORVEX_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"
        "  JOIN ORVEX_MAT.ESTADO UF ON UF.UF = NVL(CI.UF, N.UF)"
        "  JOIN ORVEX_VEN.ITEM_GRUPO_ICMS G ON G.DESTINO = UF.CODIGO_REGIAO_UF"
        "   AND G.CODIGO_NATUREZA_OPERACAO = CASE WHEN NVL(CI.UF, N.UF) <> E.UF THEN P.NATUREZA_FORA_ESTADO"
        "                                         ELSE P.NATUREZA_DENTRO_ESTADO END"
        "  JOIN ORVEX_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = G.CODIGO_SITUACAO_TRIBUTARIA"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY G.SEQUENCIAL_ITEM_GRUPO_ICMS");
    q.ParamByName("N").SetAsFloat(Chave());
    q.Open();
    if (q.IsEmpty()) return;
    item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(TextoParaValor(q.Fields(0).AsString(), 0));
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(q.Fields(1).Value());
}

void TF_NotaEntradaDetalhe::Q_ItemNotaAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ITEM_DESCRICAO_NOTA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_ITEM_DESCRICAO_NOTA"));
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    for (const char* c : {"PESO", "VALOR_UNITARIO", "QUANTIDADE", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "ALIQUOTA_IPI", "VALOR_IPI"})
        d.FieldByName(c).SetAsFloat(0);
    d.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("0");
    SituacaoPadrao(d);
}

void TF_NotaEntradaDetalhe::Q_ItemNotaBeforePost(db::DataSet& d) {
    d.FieldByName("VALOR_TOTAL_ITEM").SetAsFloat(notas::ValorItem(d.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(),
                                                                   nota_entrada_detalhe::Campo(d, "QUANTIDADE"), nota_entrada_detalhe::Campo(d, "PESO"),
                                                                   nota_entrada_detalhe::Campo(d, "VALOR_UNITARIO")));
    d.FieldByName("DESCRICAO_ITEM").SetValue(d.FieldByName("DESCRICAO").Value());
    d.FieldByName("BASE_CALCULO_COFINS").SetValue(d.FieldByName("BASE_CALCULO_PIS").Value());
    d.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(d.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
    if (F_NotaEntradaDetalheItem) F_NotaEntradaDetalheItem->SituacaoIpiExit(nullptr);
    const core::Variant classificacao = d.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").Value();
    d.FieldByName("ID_CLASSIFICACAO_FISCAL")
        .SetValue(classificacao.IsNull()
                      ? core::Variant()
                      : Consulta("SELECT CODIGO_CLASSIFICACAO_FISCAL FROM ORVEX_FIS.CLASSIFICACAO_FISCAL"
                                 " WHERE CODIGO_CLASSIFICACAO_FISCAL = :C",
                                 {{"C", classificacao}}));
    const core::Variant tipoIcms = Consulta(
        "SELECT CODIGO_TIPO_TRIBUTACAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = LPAD(:S, 3, '0')",
        {{"S", core::Variant(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString())}});
    if (d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").IsNull() || tipoIcms.IsNull())
        Recusa("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
    if (Numero(tipoIcms) == 1 && nota_entrada_detalhe::Campo(d, "ALIQUOTA_ICMS") <= 0)
        Recusa("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
    db::Query s;
    s.SetDatabaseName("Data_Base");
    s.SQL().SetText("SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0)"
                    "  FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :S");
    s.ParamByName("S").SetValue(d.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
    s.Open();
    if (s.IsEmpty()) Recusa("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
    if (s.Fields(0).AsString() != "E")
        Recusa("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!");
    if (Numero(s.Fields(1).Value()) == 1 && Numero(s.Fields(2).Value()) == 0) {
        if (nota_entrada_detalhe::Campo(d, "ALIQUOTA_PERCENTUAL_PIS") <= 0 || nota_entrada_detalhe::Campo(d, "ALIQUOTA_PERCENTUAL_COFINS") <= 0)
            Recusa("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!");
        if (nota_entrada_detalhe::Campo(d, "VALOR_PIS_NFE") <= 0 || nota_entrada_detalhe::Campo(d, "VALOR_COFINS_NFE") <= 0)
            Recusa("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!");
    }
}

void TF_NotaEntradaDetalhe::Q_ItemNotaAfterPost(db::DataSet& d) {
    HabilitarCategoria();
    ValidaPisCofinsItem(d);
    Q_ItemNota->ApplyUpdates();
    Q_ItemNota->CommitUpdates();
}

void TF_NotaEntradaDetalhe::Q_ItemNotaAfterDelete(db::DataSet&) {
    HabilitarCategoria();
    Q_ItemNota->ApplyUpdates();
    Q_ItemNota->CommitUpdates();
}

void TF_NotaEntradaDetalhe::ValidaPisCofinsItem(db::DataSet& item) {
    if (core::text::Trim(RetornaConfig("metodo_pis_cofins").AsString()) == "METODO_A") return;
    static const std::pair<const char*, const char*> exigidos[] = {
        {"CODIGO_BASE_CREDITO_PISCOFINS", "a Base de Crédito"},
        {"CODIGO_TIPO_CREDITO_PISCOFINS", "o Tipo de Crédito"},
        {"SITUACAO_TRIBUTARIA_PIS", "a Situação Tributária"},
        {"BASE_CALCULO_PIS", "a Base de Cálculo"},
        {"ALIQUOTA_PERCENTUAL_PIS", "a Alíquota Pis"},
        {"VALOR_PIS_NFE", "o Valor do PIS"},
        {"ALIQUOTA_PERCENTUAL_COFINS", "a Alíquota Cofins"},
        {"VALOR_COFINS_NFE", "o Valor do Cofins"},
        {"CRED_PRESUMIDO_PISCOFINS", "o Crédito Presumido Pis/Cofins"}};
    for (const auto& [coluna, oQue] : exigidos)
        if (item.FieldByName(coluna).IsNull())
            Recusa(std::string("É necessário informar ") + oQue +
                   " no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ");
}

// ---- taxation

void TF_NotaEntradaDetalhe::B_ExecutaClick(ui::Component*) {
    GravaCabecalho();
    GerarTributacao(TS_ItensEspecie->TabVisible() ? 1 : 0);
    nota_entrada_detalhe::Reabre(*Q_Tributacao);
    CB_NaturezaExit(CB_Natureza);
}

void TF_NotaEntradaDetalhe::TributacaoClick(ui::Component* Sender) {
    if (!static_cast<ui::Control*>(Sender)->Enabled()) return;
    db::Query*& q = Q_Tributacao;
    if (Sender == B_AdicionaTrib) {
        if (nota_entrada_detalhe::EmEdicao(*MainTable)) {
            Grava();
            MainTable->Edit();
        }
        tributacao_->NovoRegistro(q);
    } else if (Sender == B_ModificaTrib) {
        if (MainTable->State() == db::DataSetState::Insert) GravaCabecalho();
        if (q->IsEmpty()) return;
        tributacao_->AlteraRegistro(q);
    } else {
        GravaCabecalho();
        if (q->IsEmpty()) return;
        tributacao_->ExcluiRegistro(q);
        CB_NaturezaExit(CB_Natureza);
    }
}

std::string TF_NotaEntradaDetalhe::UfFornecedor() const {
    const db::Query& m = *MainTable;
    return Consulta("SELECT NVL(CI.UF, E.UF) FROM ORVEX_VEN.ENTIDADE E"
                    "  LEFT JOIN ORVEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = E.ID_ENTIDADE"
                    "       AND (:P = 0 OR PR.ID_PROPRIEDADE_RURAL = :P)"
                    "  LEFT JOIN ORVEX_FIN.CEP C ON C.CEP = PR.CEP"
                    "  LEFT JOIN ORVEX_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"
                    " WHERE E.ID_ENTIDADE = :E",
                    {{"E", m.FieldByName("ID_ENTIDADE").Value()},
                     {"P", core::Variant(nota_entrada_detalhe::Campo(m, "ID_PROPRIEDADE_RURAL"))}})
        .AsString();
}

std::string TF_NotaEntradaDetalhe::UfEmpresa() const {
    return Consulta("SELECT UF FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", core::Variant(Empresa())}})
        .AsString();
}

bool TF_NotaEntradaDetalhe::ValidaNaturezaOperacao() {
    const std::string ufFornecedor = UfFornecedor();
    const std::string ufEmpresa = UfEmpresa();
    const core::Variant tipo = Consulta(
        "SELECT TIPO_NATUREZA FROM ORVEX_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :N AND OPERACAO = 'E'",
        {{"N", core::Variant(TextoParaValor(CB_Natureza->Text(), 0))}});
    std::string recusa = tipo.IsNull() ? "Natureza de Operação inexistente !"
                                       : notas::RecusaNatureza(ufFornecedor, ufEmpresa, tipo.AsString());
    if (recusa.empty()) return true;
    ui::MessageDlg(recusa, ui::MsgDlgType::mtError, ui::mbOK);
    return false;
}

void TF_NotaEntradaDetalhe::b_naturezaClick(ui::Component*) {
    if (!b_natureza->Enabled()) return;
    const std::string ufFornecedor = UfFornecedor();
    std::string sql = "SELECT NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código Natureza\""
                      "  FROM ORVEX_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'";
    if (!ufFornecedor.empty()) sql += ufFornecedor != UfEmpresa() ? " AND TIPO_NATUREZA = 'FE'" : " AND TIPO_NATUREZA = 'DE'";
    const core::Variant escolha = notas::Pesquisa(this, sql, 2, 1, 1, true);
    if (escolha.IsNull()) return;
    CB_Natureza->SetText(escolha.AsString());
    CB_NaturezaExit(CB_Natureza);
}

void TF_NotaEntradaDetalhe::CB_NaturezaExit(ui::Component*) {
    if (core::text::Trim(CB_Natureza->Text()).empty()) CB_Natureza->SetText("0");
    if (CB_Natureza->Text() != "0") {
        if (!ValidaNaturezaOperacao()) {
            if (CB_Natureza->CanFocus()) CB_Natureza->SetFocus();
            throw core::Abort();
        }
        L_Natureza->SetCaption(RetornaCampo("ORVEX_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO", "",
                                            core::Variant(TextoParaValor(CB_Natureza->Text(), 0)))
                                   .AsString());
    }
    if (Q_Tributacao->IsEmpty() || utiliza_nfe == 1) {
        B_ModificaTrib->SetEnabled(false);
        const bool livre = (!nota_entrada_detalhe::EmEdicao(*MainTable) && utiliza_nfe != 1) ||
                           (!Encerrado() && !servico_impressa && utiliza_nfe != 1);
        B_AdicionaTrib->SetEnabled(livre && !bloqueada_);
    } else {
        B_ModificaTrib->SetEnabled(!bloqueada_);
    }
    db::Query& m = *MainTable;
    if (nota_entrada_detalhe::Campo(m, "TOTAL_PRODUTOS") > 0 && nota_entrada_detalhe::Campo(m, "VALOR_TOTAL") > 0) {
        GravaCabecalho();
        Executa("begin orvex_mat.pkg_tributacao_entrada.calcula_outros_impostos(:sequencial_nota_entrada); commit; end;",
                {{"sequencial_nota_entrada", core::Variant(Chave())}});
        nota_entrada_detalhe::Reabre(*Q_Outra_Tributacao);
        nota_entrada_detalhe::Reabre(*Q_Acerto);
        CalculaValores();
    }
}

// ---- settlements billed by the invoice

namespace nota_entrada_detalhe {

notas::AcertoDaNota LeAcerto(const db::DataSet& a) {
    notas::AcertoDaNota r;
    r.ordem = Campo(a, "ID_ORDEM_COMPRA_GADO");
    r.propriedade = Campo(a, "ID_PROPRIEDADE_RURAL");
    r.adiantamento = Campo(a, "VALOR_ADIANTAMENTO");
    r.funrural = Campo(a, "VALOR_FUNRURAL");
    r.entidade = a.FieldByName("CODIGO_ENTIDADE").Value();
    r.notasProdutor = a.FieldByName("NOTA_FISCAL_PRODUTOR").Value();
    return r;
}

}  // namespace

notas::EmpenhosPadrao TF_NotaEntradaDetalhe::Empenhos() const {
    const db::Query& p = Lista().ParametrosEmpresa();
    return {p.FieldByName("EMPENHO_ADIANTAMENTO").Value(), p.FieldByName("EMPENHO_FUNRURAL").Value()};
}

void TF_NotaEntradaDetalhe::Q_AcertoAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ACERTO").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_ACERTO"));
    d.FieldByName("DATA").SetAsDateTime(core::Clock::Today());
    d.FieldByName("USUARIO").SetAsString(RetornaUsuario());
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    d.FieldByName("SITUACAO_ACERTO").SetAsString("C");
    d.FieldByName("VALOR_DESPESAS").SetAsFloat(0);
    d.FieldByName("ALIQUOTA_FUNRURAL").SetAsFloat(0);
    d.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(MainTable->FieldByName("ID_PROPRIEDADE_RURAL").Value());
    d.FieldByName("DESCRICAO").SetValue(MainTable->FieldByName("Propriedade Rural").Value());
}

// Runs inside the settlement window's save: its writes commit or roll back with the row.
void TF_NotaEntradaDetalhe::Q_AcertoAfterPost(db::DataSet& d) {
    const notas::AcertoDaNota acerto = nota_entrada_detalhe::LeAcerto(d);
    if (novo_acerto) notas::LancaEmpenhos(Chave(), acerto, Empenhos());
    Executa("UPDATE ORVEX_MAT.NOTA_ENTRADA SET ICMS_REC_ORIGEM = :S WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
            {{"S", core::Variant(notas::IcmsOrigem(Chave(), acerto))}, {"N", core::Variant(Chave())}});
}

// The invoice's commitment rows are not kept per settlement: all go, and those of the
// settlements that stay are booked again.
void TF_NotaEntradaDetalhe::Q_AcertoBeforeDelete(db::DataSet& d) {
    notas::RelancaEmpenhos(nota_entrada_detalhe::Campo(d, "SEQUENCIAL_NOTA_ENTRADA"), nota_entrada_detalhe::Campo(d, "ID_ACERTO"), Empenhos());
}

void TF_NotaEntradaDetalhe::Q_TributacaoAfterInsert(db::DataSet& d) {
    d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").SetAsFloat(ProximaSequencia("ORVEX_MAT.SQ_TRIBUTACAO_ENTRADA"));
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    for (const char* c : {"ALIQUOTA", "IMPOSTO_CREDITADO", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        d.FieldByName(c).SetAsFloat(0);
}

void TF_NotaEntradaDetalhe::Q_TributacaoBeforePost(db::DataSet& d) {
    if (!ValidaNaturezaOperacao()) {
        if (CB_Natureza->CanFocus()) CB_Natureza->SetFocus();
        throw core::Abort();
    }
    d.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(TextoParaValor(CB_Natureza->Text(), 0));
    d.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetAsString(L_Natureza->Caption());
    if (const auto nome = notas::NomeTributacao(static_cast<int>(nota_entrada_detalhe::Campo(d, "CODIGO_TIPO_TRIBUTACAO"))))
        d.FieldByName("TRIBUTACAO").SetAsString(*nome);
    d.FieldByName("TIPO_IMPOSTO").SetAsString(nota_entrada_detalhe::Campo(d, "CODIGO_TIPO_IMPOSTO") == 1 ? "ICMS" : "IPI");
}

void TF_NotaEntradaDetalhe::OutraTributacaoClick(ui::Component* Sender) {
    GravaCabecalho();
    if (!B_AdicionaOutra->Enabled()) return;
    F_NotaEntradaDetalheOutraTributacao = ui::Create<TF_NotaEntradaDetalheOutraTributacao>(this);
    {
        nota_entrada_detalhe::Temporaria<TF_NotaEntradaDetalheOutraTributacao> libera{F_NotaEntradaDetalheOutraTributacao};
        if (Sender == B_AdicionaOutra) {
            F_NotaEntradaDetalheOutraTributacao->NovoRegistro(Q_Outra_Tributacao);
        } else if (!Q_Outra_Tributacao->IsEmpty() && Sender == B_ExcluiOutra) {
            int retorno = 0;
            F_NotaEntradaDetalheOutraTributacao->ExcluiRegistro(Q_Outra_Tributacao, true, retorno);
        } else if (!Q_Outra_Tributacao->IsEmpty()) {
            F_NotaEntradaDetalheOutraTributacao->AlteraRegistro(Q_Outra_Tributacao);
        }
    }
    nota_entrada_detalhe::Reabre(*Q_Outra_Tributacao);
}

void TF_NotaEntradaDetalhe::DBG_OutrasDblClick(ui::Component*) {
    if (B_ModificaOutra->Enabled()) OutraTributacaoClick(B_ModificaOutra);
}

void TF_NotaEntradaDetalhe::Q_Outra_TributacaoAfterInsert(db::DataSet& d) {
    d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").SetAsFloat(ProximaSequencia("ORVEX_MAT.SQ_TRIBUTACAO_ENTRADA"));
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    const std::string natureza = core::text::Trim(CB_Natureza->Text());
    if (!natureza.empty() && natureza != "0")
        d.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(TextoParaValor(natureza, 0));
}

void TF_NotaEntradaDetalhe::Q_Outra_TributacaoBeforePost(db::DataSet& d) {
    const double tipo = nota_entrada_detalhe::Campo(d, "CODIGO_TIPO_IMPOSTO");
    // IRRF and INSS keep the value typed; the others are rate times base.
    if (tipo != 5 && tipo != 6)
        d.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(notas::ValorImposto(nota_entrada_detalhe::Campo(d, "BASE_CALCULO"), nota_entrada_detalhe::Campo(d, "ALIQUOTA")));
    Q_TipoImpostoPais->Close();
    Q_TipoImpostoPais->ParamByName("CODIGO_PAIS").SetAsString(codigo_pais);
    Q_TipoImpostoPais->ParamByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(tipo);
    Q_TipoImpostoPais->Open();
    if (Numero(Q_TipoImpostoPais->Fields(0).Value()) == 0) Recusa("Tipo imposto inválido !");
}

void TF_NotaEntradaDetalhe::PageControl1Change(ui::Component*) {
    ui::TabSheet* ativa = PageControl1->ActivePage();
    if (ativa == TS_Itens) nota_entrada_detalhe::Reabre(*Q_ItemNota);
    if (ativa == TS_ItensEspecie) nota_entrada_detalhe::Reabre(*Q_ItemEspecieNota);
    if (ativa == TS_Acerto) nota_entrada_detalhe::Reabre(*Q_Acerto);
    if (ativa == TS_OutrasTributacoes && Q_Outra_Tributacao->IsEmpty()) TributacaoUruguai(true);
    CB_Natureza->Items().Clear();
    db::Query n;
    n.SetDatabaseName("Data_Base");
    n.SQL().SetText("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO FROM ORVEX_MAT.TRIBUTACAO_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY 1");
    n.ParamByName("N").SetAsFloat(Chave());
    for (n.Open(); !n.Eof(); n.Next()) CB_Natureza->Items().Add(n.Fields(0).AsString());
    if (ativa == TS_Tributacao) {
        if (!Q_Tributacao->IsEmpty())
            CB_Natureza->SetText(Q_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
        CB_NaturezaExit(CB_Natureza);
    }
}

// ---- due dates

void TF_NotaEntradaDetalhe::B_IncluiVencimentoClick(ui::Component*) {
    GravaCabecalho();
    db::Query& m = *MainTable;
    if (nota_entrada_detalhe::Campo(m, "VALOR_TOTAL") == 0) Recusa("É necessário informar o Valor da Nota!", ui::MsgDlgType::mtWarning);
    if (m.FieldByName("DATA_ENTRADA").IsNull())
        Recusa("A Data Entrada a Nota não pode ser Nulo!", ui::MsgDlgType::mtWarning);
    Q_Empenho->Close();
    Q_Empenho->ParamByName("CGC_FORNECEDOR").SetValue(m.FieldByName("CGC_FORNECEDOR").Value());
    Q_Empenho->Open();
    const double total = nota_entrada_detalhe::Campo(m, "VALOR_TOTAL");
    const core::Variant chave(Chave());
    if (total > Numero(Consulta("SELECT NVL(SUM(VALOR_PAGO), 0) FROM ORVEX_MAT.VENCIMENTOS_NOTA"
                                " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                {{"N", chave}}))) {
        auto* adiantamentos = ui::Create<TF_NotaEntradaDetalheTituloAdiantamento>(this);
        nota_entrada_detalhe::Temporaria<TF_NotaEntradaDetalheTituloAdiantamento> libera{adiantamentos};
        adiantamentos->AbreTitulos();
        if (!adiantamentos->Q_Titulo_Adiantamento->IsEmpty()) adiantamentos->ShowModal();
    }
    const double coberto = Numero(Consulta(
        "SELECT NVL(SUM(VN.VALOR_PAGO), 0) FROM ORVEX_MAT.VENCIMENTOS_NOTA VN, ORVEX_FIN.TITULO_PAGAR TP"
        " WHERE TP.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR AND TP.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL"
        "   AND VN.SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", core::Variant(Chave())}}));
    if (total <= coberto) return;
    NovoVencimento(total - coberto);
    AbreTitulos();
}

namespace nota_entrada_detalhe {

// The payable-title list opened on one title (as the session user may see it), to reach the
// title's own window and rules.
void AbreTituloPagar(TF_Titulo_Pagar& janela, const core::Variant& chave) {
    janela.Q_Empresa->Open();
    db::Query& t = *janela.Q_TituloPagar;
    t.Close();
    t.ParamByName("CHAVE").SetValue(chave);
    t.ParamByName("EMPRESA").SetValue(core::Variant(0));
    t.ParamByName("USUARIO").SetAsString(RetornaUsuario());
    for (const char* c : {"ABERTO", "LIQUIDADO", "VENCIDO"}) t.ParamByName(c).SetAsString("S");
    t.ParamByName("RETORNO_PAGFOR").SetValue(core::Variant(0));
    t.Open();
}

}  // namespace

void TF_NotaEntradaDetalhe::NovoVencimento(double valor) {
    db::Query& m = *MainTable;
    TF_Titulo_Pagar* janela = ui::Create<TF_Titulo_Pagar>(this);
    nota_entrada_detalhe::Temporaria<TF_Titulo_Pagar> libera{janela};
    nota_entrada_detalhe::AbreTituloPagar(*janela, core::Variant(1));
    db::Query& t = *janela->Q_TituloPagar;
    janela->titulo = true;
    t.Insert();
    const core::Variant fornecedor = m.FieldByName("CODIGO_FORNECEDOR").Value();
    t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    t.FieldByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    t.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(Empresa());
    t.FieldByName("CODIGO_FORNECEDOR").SetValue(fornecedor);
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")
        .SetValue(RetornaCampo("ORVEX_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "", fornecedor));
    t.FieldByName("DATA_EMISSAO").SetValue(m.FieldByName("DATA_ENTRADA").Value());
    t.FieldByName("CODIGO_INDICE").SetAsFloat(1);
    t.FieldByName("ORIGEM").SetAsString("M");
    t.FieldByName("NUMERO_TITULO_BANCO").SetAsString(".");
    db::StoredProc sp;
    sp.SetDatabaseName("Data_Base");
    sp.SetStoredProcName("ORVEX_FIN.COMPLEMENTO_TITULO");
    db::Params& p = sp.GetParams();
    p.CreateParam(db::FieldType::Float, "P_SEQUENCIAL_NOTA_ENTRADA", db::ParamDirection::Input).SetAsFloat(Chave());
    p.CreateParam(db::FieldType::String, "P_COMPLEMENTO_TITULO", db::ParamDirection::Input)
        .SetValue(Consulta("SELECT COMPLEMENTO_TITULO FROM ORVEX_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :E",
                           {{"E", core::Variant(Empresa())}}));
    p.CreateParam(db::FieldType::Float, "P_NUMERO_COMPLEMENTO", db::ParamDirection::Input)
        .SetValue(m.FieldByName("NUMERO_COMPLEMENTO").Value());
    p.CreateParam(db::FieldType::String, "P_COMPLEMENTO_TITULO_NUMERO", db::ParamDirection::Output);
    sp.ExecProc();
    t.FieldByName("NUMERO_TITULO").SetAsString(p.ParamByName("P_COMPLEMENTO_TITULO_NUMERO").AsString());
    t.FieldByName("VALOR").SetAsFloat(valor);
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->RG_Origem->SetReadOnly(true);
    db::Query* titulos = janela->Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->AlteraRegistro(titulos);
}

void TF_NotaEntradaDetalhe::B_ModificaVencimentoClick(ui::Component*) {
    if (Q_Titulo_Pagar->IsEmpty()) return;
    TF_Titulo_Pagar* janela = ui::Create<TF_Titulo_Pagar>(this);
    nota_entrada_detalhe::Temporaria<TF_Titulo_Pagar> libera{janela};
    janela->SQL_INICIAL_Filtro = janela->Q_TituloPagar->SQL().Text();
    nota_entrada_detalhe::AbreTituloPagar(*janela, Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    if (janela->Q_TituloPagar->IsEmpty()) {
        ui::MessageDlg("Usuário não possui direitos para alterar este vencimento !", ui::MsgDlgType::mtInformation,
                       ui::mbOK);
    } else {
        TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
        detalhe.B_Novo->SetEnabled(false);
        detalhe.Novo1->SetVisible(false);
        detalhe.Novo1->SetEnabled(false);
        detalhe.RG_Origem->SetReadOnly(true);
        detalhe.RG_Origem->SetEnabled(false);
        const std::string situacao = MainTable->FieldByName("SITUACAO").AsString();
        detalhe.v_nota_entrada_fechado = !situacao.empty() && std::string("CFR").find(situacao[0]) != std::string::npos;
        janela->B_Altera->Click();
    }
    AbreTitulos();
}

void TF_NotaEntradaDetalhe::B_ExcluiVencimentoClick(ui::Component*) {
    if (Q_Titulo_Pagar->IsEmpty()) return;
    const core::Variant titulo = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    const std::string origem = Q_Titulo_Pagar->FieldByName("ORIGEM").AsString();
    if (origem == "A" || origem == "T") {
        // An advance or a title the invoice only refers to leaves the invoice and stays payable;
        // both statements or neither.
        db::Database& base = MainTable->GetDatabase();
        const bool propria = !base.InTransaction();
        if (propria) base.StartTransaction();
        try {
            Executa("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                    {{"T", titulo}});
            Executa("DELETE FROM ORVEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                    " AND SEQUENCIAL_TITULO_PAGAR = :T",
                    {{"N", core::Variant(Chave())}, {"T", titulo}});
            if (propria && base.InTransaction()) base.Commit();
        } catch (...) {
            if (propria && base.InTransaction()) base.Rollback();
            throw;
        }
    } else {
        // The payable-title list decides whether the user may touch the title; the row goes
        // through this editor's own due-date query.
        TF_Titulo_Pagar* janela = ui::Create<TF_Titulo_Pagar>(this);
        nota_entrada_detalhe::Temporaria<TF_Titulo_Pagar> libera{janela};
        nota_entrada_detalhe::AbreTituloPagar(*janela, titulo);
        if (janela->Q_TituloPagar->IsEmpty()) {
            ui::MessageDlg("Usuário não possui direitos para excluir este vencimento !", ui::MsgDlgType::mtInformation,
                           ui::mbOK);
        } else {
            // the list's own checks of a delete (approvals) hold for the row deleted here too
            janela->Q_TituloPagarBeforeDelete(*janela->Q_TituloPagar);
            F_Titulo_Pagar_Detalhe->ExcluiRegistro(Q_Titulo_Pagar);
        }
    }
    AbreTitulos();
}

void TF_NotaEntradaDetalhe::verifica_qryTituloPagar() {
    if (!Q_Titulo_Pagar->Active() || PageControl1->ActivePage() != TS_Corpo) return;
    E_DataEntrada->SetEnabled(Q_Titulo_Pagar->IsEmpty() && !bloqueada_);
}

void TF_NotaEntradaDetalhe::Q_Titulo_PagarAfterInsert(db::DataSet& d) {
    const db::Query& m = *MainTable;
    auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(nome); };
    campo("SEQUENCIAL_TITULO_PAGAR").SetValue(Consulta("SELECT ORVEX_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL"));
    if (Chave() > 0) campo("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Chave());
    const core::Variant empresa(Empresa());
    const core::Variant razao =
        Consulta("SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", empresa}});
    for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL"}) campo(c).SetValue(empresa);
    for (const char* c : {"RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_LOCAL"}) campo(c).SetValue(razao);
    campo("CODIGO_FORNECEDOR").SetValue(m.FieldByName("CODIGO_FORNECEDOR").Value());
    campo("RAZAO_SOCIAL_FORNECEDOR").SetValue(m.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Value());
    campo("DATA_EMISSAO").SetValue(m.FieldByName("DATA_ENTRADA").Value());
    campo("CODIGO_USUARIO").SetValue(core::Variant(RetornaCodigoUsuario()));
    campo("USUARIO_CRIACAO").SetAsString(RetornaUsuario());
    campo("MODALIDADE_PAGAMENTO").SetAsString("00");
    campo("CODIGO_INDICE").SetValue(m.FieldByName("CODIGO_INDICE").Value());
    campo("DESCRICAO_INDICE").SetValue(m.FieldByName("DESCRICAO_INDICE").Value());
    campo("ORIGEM").SetAsString("D");
    const std::string nota = core::text::FloatToStr(nota_entrada_detalhe::Campo(m, "NOTA_ENTRADA"));
    const db::Field& complemento = m.FieldByName("NUMERO_COMPLEMENTO");
    campo("NUMERO_TITULO").SetAsString(complemento.IsNull() ? nota : nota + " a " + complemento.AsString());
    campo("NUMERO_TITULO_BANCO").SetAsString(nota);
    if (!Q_Empenho->Active()) {
        Q_Empenho->ParamByName("CGC_FORNECEDOR").SetValue(m.FieldByName("CGC_FORNECEDOR").Value());
        Q_Empenho->Open();
    }
    campo("CODIGO_EMPENHO").SetValue(Q_Empenho->IsEmpty() ? core::Variant() : Q_Empenho->Fields(0).Value());
    campo("NOTA_ENTRADA").SetValue(m.FieldByName("NOTA_ENTRADA").Value());
    db::Query especie;
    especie.SetDatabaseName("Data_Base");
    especie.SQL().SetText("SELECT SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE FROM ORVEX_FIN.ESPECIE_TITULO"
                          " ORDER BY DECODE(CODIGO_ESPECIE, :ESPECIE, 0, 1), SEQUENCIAL_ESPECIE_TITULO");
    especie.ParamByName("ESPECIE").SetAsString(m.FieldByName("ESPECIE").AsString());
    especie.Open();
    if (especie.IsEmpty()) return;
    campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie.Fields(0).Value());
    campo("CODIGO_ESPECIE").SetValue(especie.Fields(1).Value());
}

void TF_NotaEntradaDetalhe::Q_Titulo_PagarBeforePost(db::DataSet& d) {
    auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(nome); };
    const core::Variant empresa =
        Consulta("SELECT CODIGO_EMPRESA FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E"
                 " AND ORVEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1",
                 {{"E", campo("CODIGO_EMPRESA").Value()}});
    campo("CODIGO_EMPRESA").SetValue(empresa);
    // A title without its company would be lost to every list.
    if (empresa.IsNull()) Recusa("Empresa não permitida para este usuário! ");
    campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(Consulta("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :C",
                           {{"C", campo("CODIGO_ESPECIE").Value()}}));
    if (nota_entrada_detalhe::Campo(d, "CODIGO_BANCO_FORNECEDOR") == 237 && campo("MODALIDADE_PAGAMENTO").AsString() == "31") {
        campo("DIGITO_AGENCIA_FORNECEDOR").SetAsString(DigitoModulo11Sete(campo("CODIGO_AGENCIA_FORNECEDOR").AsString()));
        campo("DIGITO_CONTA_FORNECEDOR").SetAsString(DigitoModulo11Sete(campo("CONTA_CORRENTE_FORNECEDOR").AsString()));
    }
}

namespace nota_entrada_detalhe {

// The title's column, the supplier's, and the check digits that travel with them.
struct ContaDoFornecedor {
    const char* titulo;
    const char* fornecedor;
    const char* digitoTitulo;
    const char* digitoFornecedor;
};
constexpr ContaDoFornecedor kContasDoFornecedor[] = {
    {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO", nullptr, nullptr},
    {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA", "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"},
    {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
};

std::string Texto(const core::Variant& v) { return v.IsNull() ? std::string() : core::text::Trim(v.AsString()); }

}  // namespace

// The supplier's register follows the bank account of its latest title.
void TF_NotaEntradaDetalhe::Q_Titulo_PagarAfterPost(db::DataSet& d) {
    const core::Variant fornecedor = d.FieldByName("CODIGO_FORNECEDOR").Value();
    for (const nota_entrada_detalhe::ContaDoFornecedor& c : nota_entrada_detalhe::kContasDoFornecedor) {
        const std::string novo = nota_entrada_detalhe::Texto(d.FieldByName(c.titulo).Value());
        if (novo.empty()) continue;
        const std::string atual = nota_entrada_detalhe::Texto(Consulta(std::string("SELECT ") + c.fornecedor +
                                                     " FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                                                 {{"F", fornecedor}}));
        if (atual == novo) continue;
        std::string sql = std::string("UPDATE ORVEX_MAT.FORNECEDOR SET ") + c.fornecedor + " = :V";
        notas::Valores valores{{"V", d.FieldByName(c.titulo).Value()}, {"F", fornecedor}};
        if (c.digitoTitulo) {
            sql += std::string(", ") + c.digitoFornecedor + " = :D";
            valores.push_back({"D", d.FieldByName(c.digitoTitulo).Value()});
        }
        Executa(sql + " WHERE CODIGO_FORNECEDOR = :F", valores);
    }
    verifica_qryTituloPagar();
}

// ---- promissory note

namespace nota_entrada_detalhe {

std::string DataPorExtenso(const core::DateTime& d) {
    return std::to_string(d.Day()) + " de " + MesPorExtenso(d.Month()) + " de " + std::to_string(d.Year());
}

}  // namespace

std::vector<std::string> TF_NotaEntradaDetalhe::TextosPromissoriaRural() {
    const db::Query& t = *Q_Titulo_Pagar;
    const db::Query& m = *MainTable;
    db::Query e;
    e.SetDatabaseName("Data_Base");
    e.SQL().SetText("SELECT RAZAO_SOCIAL, CIDADE, UF, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, FONE"
                    "  FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
    e.ParamByName("E").SetAsFloat(Empresa());
    e.Open();
    auto empresa = [&](const char* c) { return e.FieldByName(c).AsString(); };
    const bool servico = !Q_ItemNota->IsEmpty();
    const double quantidade =
        servico ? nota_entrada_detalhe::Campo(*Q_ItemNota, "QUANTIDADE_TOTAL")
                : Numero(Consulta("SELECT SUM(QUANTIDADE) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                  {{"N", core::Variant(Chave())}}));
    const core::DateTime vencimento = t.FieldByName("DATA_VENCIMENTO").AsDateTime();
    const double valor = nota_entrada_detalhe::Campo(t, "VALOR_TITULO");
    core::Extenso extenso;
    extenso.SetValor(valor);
    return {"Empresa: " + empresa("RAZAO_SOCIAL"),
            "Filial: " + empresa("ENDERECO") + " " + empresa("NUMERO"),
            "Inscr. Est. " + empresa("INSCRICAO_ESTADUAL") + "   CNPJ " + empresa("CGC") + "   Fone/Fax " + empresa("FONE"),
            "Nota Promissória Rural",
            "Vencimento " + nota_entrada_detalhe::DataPorExtenso(vencimento),
            "R$ " + core::text::FormatFloat("#,0.00;-#,0.00", valor),
            "Aos " + notas::DiaExtenso(vencimento.Day()) + " dia(s) do mes de " + MesPorExtenso(vencimento.Month()) +
                " de " + std::to_string(vencimento.Year()),
            "por esta NOTA PROMISSÓRIA RURAL, pagaremos à " + m.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString() +
                ", CNPJ/CPF Nº " + m.FieldByName("CGC_FORNECEDOR").AsString() + ", " + empresa("CIDADE") + " - " +
                empresa("UF") + ", ",
            "(" + core::text::UpperCase(extenso.Texto()) + ")",
            "pelo valor da compra que lhe fizemos de " +
                notas::QuantidadeRural(servico, quantidade, servico ? Q_ItemNota->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() : "") +
                " de " + compra_ref + " conforme Nota(s) Fiscal(is)",
            "Fatura Nº (s) " + m.FieldByName("NOTA_ENTRADA").AsString(),
            "Não tendo sido descontada ou colocada em",
            "cobrança em Banco, esta N.P.R. será liquidada",
            "em escritório na praça de sua emissão.",
            empresa("CIDADE") + ", " + nota_entrada_detalhe::DataPorExtenso(t.FieldByName("DATA_EMISSAO").AsDateTime()),
            empresa("RAZAO_SOCIAL")};
}

std::vector<std::string> TF_NotaEntradaDetalhe::TextosPromissoria(const core::Variant& entidade) {
    const db::Query& t = *Q_Titulo_Pagar;
    const db::Query& m = *MainTable;
    db::Query e;
    e.SetDatabaseName("Data_Base");
    e.SQL().SetText("SELECT NOME, CPF_CNPJ, TRIM(ENDERECO || ' ' || NUMERO) ENDERECO FROM ORVEX_VEN.ENTIDADE"
                    " WHERE CODIGO_ENTIDADE = :C");
    e.ParamByName("C").SetValue(entidade);
    e.Open();
    const std::string cidade =
        Consulta("SELECT CIDADE FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", core::Variant(Empresa())}})
            .AsString();
    const core::DateTime vencimento = t.FieldByName("DATA_VENCIMENTO").AsDateTime();
    const double valor = nota_entrada_detalhe::Campo(t, "VALOR_TITULO");
    core::Extenso extenso;
    extenso.SetValor(valor);
    return {"Nota Promissória",
            "Número Não Negociável",
            "Vencimento " + nota_entrada_detalhe::DataPorExtenso(vencimento),
            "R$ " + core::text::FormatFloat("#,0.00;-#,0.00", valor),
            "Aos " + notas::DiaExtenso(vencimento.Day()) + " dia(s) do mes de " + MesPorExtenso(vencimento.Month()) +
                " de " + std::to_string(vencimento.Year()),
            "pagarei por esta única via de NOTA PROMISSÓRIA a " + m.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(),
            "CNPJ/CPF Nº " + m.FieldByName("CGC_FORNECEDOR").AsString(),
            "ou à sua ordem, a quantia de (" + core::text::UpperCase(extenso.Texto()) + ")",
            "em moeda corrente deste País.",
            "Pagável em " + cidade,
            "Emitente " + e.FieldByName("NOME").AsString(),
            "CPF/CNPJ " + e.FieldByName("CPF_CNPJ").AsString(),
            "Endereço " + e.FieldByName("ENDERECO").AsString(),
            cidade + ", " + nota_entrada_detalhe::DataPorExtenso(t.FieldByName("DATA_EMISSAO").AsDateTime())};
}

void TF_NotaEntradaDetalhe::B_NotaPromissoriaClick(ui::Component*) {
    if (Q_Titulo_Pagar->IsEmpty()) return;
    const core::Variant tipo =
        Consulta("SELECT ID_TIPO_ENTIDADE FROM ORVEX_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = 7");
    const std::string sql = "SELECT DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ"
                            "  FROM ORVEX_VEN.ENTIDADE E, ORVEX_VEN.RELACIONAMENTO_ENTIDADE R"
                            " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE = " +
                            core::text::FloatToStr(Numero(tipo));
    const core::Variant escolha = notas::Pesquisa(this, sql, 1, 2, 3, true);
    if (escolha.IsNull()) return;
    MostraPromissoria("ppReport", TextosPromissoria(escolha));
}

void TF_NotaEntradaDetalhe::B_NotaPromissoriaRuralClick(ui::Component*) {
    if (Q_Titulo_Pagar->IsEmpty()) return;
    compra_ref.clear();
    nota_entrada_detalhe::Reabre(*Q_ItemNota);
    // Cancelling still prints, with the text as it stands.
    auto* dialogo = ui::Create<TF_NotaEntradaDetalheCompraReferente>(this);
    nota_entrada_detalhe::Temporaria<TF_NotaEntradaDetalheCompraReferente> libera{dialogo};
    dialogo->ShowModal();
    MostraPromissoria("ppReportRural", TextosPromissoriaRural());
}

// Two copies of the note's lines on one page, previewed.
void TF_NotaEntradaDetalhe::MostraPromissoria(const std::string& nome, const std::vector<std::string>& linhas) {
    print::Report relatorio(nome);
    print::ReportBand& detalhe = relatorio.Band(print::BandType::Detail);
    detalhe.SetHeight(270);
    int n = 0;
    for (const char* via : {"1º Via", "2º Via  Cópia"}) {
        const double topo = n * 135.0;
        auto& titulo = detalhe.Add<print::ReportLabel>("Via" + std::to_string(n));
        titulo.SetBounds(150, topo, 40, 5);
        titulo.SetCaption(via);
        for (size_t i = 0; i < linhas.size(); ++i) {
            auto& l = detalhe.Add<print::ReportLabel>("L" + std::to_string(n) + "_" + std::to_string(i));
            l.SetBounds(0, topo + 6 + static_cast<double>(i) * 7.5, 190, 6);
            l.SetCaption(linhas[i]);
        }
        ++n;
    }
    TF_Preview* previa = ui::Create<TF_Preview>(this);
    nota_entrada_detalhe::Temporaria<TF_Preview> libera{previa};
    previa->Execute(relatorio);
}

// ---- lookups

namespace nota_entrada_detalhe {

// Work-table keys under which the lookups receive the row's values, bound, never in their text.
constexpr int kEntidadePesquisa = 4101;
constexpr int kFornecedorPesquisa = 4102;

}  // namespace

// Under the unified chart of accounts, an account split over several cost objects offers only those.
std::string TF_NotaEntradaDetalhe::ObjetosDaConta() const {
    const db::Query& c = Lista().ContaContabil();
    if (Lista().PlanoContasUnificado() != 1 || !c.Active() || c.IsEmpty() ||
        Numero(c.FieldByName("POSSUI_OBJETO_CUSTO").Value()) <= 1)
        return "";
    return " AND CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
           " WHERE X.CODIGO_CONTA_CONTABIL = " +
           core::text::FloatToStr(Numero(c.FieldByName("CODIGO_CONTA_CONTABIL").Value())) + ")";
}

void TF_NotaEntradaDetalhe::PesquisaClick(ui::Component* Sender) {
    auto* botao = static_cast<ui::SpeedButton*>(Sender);
    if (!botao->Enabled()) return;
    db::Query& m = *MainTable;
    struct Pesquisa {
        ui::SpeedButton* botao;
        ui::DBEdit* campo;
        const char* coluna;
        std::string sql;
        int resultado;
        pgStyle estilo;
        int campoInicial, operador;
        void (TF_NotaEntradaDetalhe::*saida)(ui::Component*);
    };
    const Pesquisa pesquisas[] = {
        {b_fornecedor, E_Fornecedor, "CODIGO_FORNECEDOR",
         "SELECT F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CGC\""
         "  FROM ORVEX_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE IS NOT NULL",
         2, pgWordSearch, 1, 1, &TF_NotaEntradaDetalhe::E_FornecedorExit},
        {b_categoria, E_Categoria, "SEQUENCIAL_CATEGORIA_ENTRADA",
         "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_ENTRADA \"Código\""
         "  FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA WHERE ATIVA = 1",
         2, pgSingle, 1, 1, &TF_NotaEntradaDetalhe::E_CategoriaExit},
        {b_transportadora, E_Transportadora, "SEQUENCIAL_TRANSPORTADORA",
         "SELECT SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ORVEX_VEN.TRANSPORTADORA",
         1, pgWordSearch, 2, 1, &TF_NotaEntradaDetalhe::E_TransportadoraExit},
        {b_propriedade, E_Propriedade, "ID_PROPRIEDADE_RURAL",
         "SELECT PR.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", PR.DESCRICAO \"Descrição\","
         "       PR.INSCRICAO_PRODUTOR \"Inscrição\", PR.CEP \"Cep\", PR.ENDERECO \"Endereço\", PR.TELEFONE \"Telefone\""
         "  FROM ORVEX_PEC.PROPRIEDADE_RURAL PR"
         " WHERE PR.ID_ENTIDADE IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = " +
             std::to_string(nota_entrada_detalhe::kEntidadePesquisa) + ")",
         1, pgWordSearch, 2, 3, &TF_NotaEntradaDetalhe::E_PropriedadeExit},
        {b_ordem, E_Ordem, "ID_ORDEM_COMPRA_GADO",
         std::string("SELECT O.ID_ORDEM_COMPRA_GADO \"Ordem Compra\", E.NOME \"Pecuarista\""
                     "  FROM ORVEX_PEC.ORDEM_COMPRA_GADO O"
                     "  LEFT JOIN ORVEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"
                     " WHERE NVL(O.SITUACAO, ' ') <> 'CA'") +
             (nota_entrada_detalhe::Campo(m, "CODIGO_FORNECEDOR") != 0
                  ? " AND E.CODIGO_ENTIDADE IN (SELECT CARACTER FROM ORVEX.CLAUSULA_IN WHERE CHAVE = " +
                        std::to_string(nota_entrada_detalhe::kFornecedorPesquisa) + ")"
                  : ""),
         1, pgSingle, 1, 1, nullptr},
        {b_empenho, E_Empenho, "CODIGO_EMPENHO",
         Lista().PlanoContasUnificado() == 1
             ? "SELECT EM.CODIGO_EMPENHO \"Código\", EM.DESCRICAO \"Descrição\""
               "  FROM ORVEX_GER.EMPENHO EM, ORVEX_FIS.CONTA_CONTABIL CC"
               " WHERE CC.CONTA = EM.CODIGO_EMPENHO AND (CC.CODIGO_EMPRESA = " + core::text::FloatToStr(Empresa()) +
                   " OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F"
                   "                          WHERE F.CODIGO_EMPRESA_FILIAL = " + core::text::FloatToStr(Empresa()) + "))"
               "   AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
             : "SELECT CODIGO_EMPENHO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_GER.EMPENHO",
         1, pgWordSearch, 1, 1, &TF_NotaEntradaDetalhe::E_EmpenhoExit},
        {b_objetoCusto, E_ObjetoCusto, "CODIGO_OBJETO_CUSTO",
         "SELECT DESCRICAO \"Descrição\", CODIGO_OBJETO_CUSTO \"Código\" FROM ORVEX_GER.OBJETO_CUSTO WHERE ATIVO = 1" +
             ObjetosDaConta(),
         2,
         pgWordSearch, 1, 1, &TF_NotaEntradaDetalhe::E_ObjetoCustoExit},
        {b_moeda, E_Moeda, "CODIGO_INDICE", "SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM ORVEX_FIN.INDICE",
         2, pgSingle, 1, 1, &TF_NotaEntradaDetalhe::E_MoedaExit},
        {b_condicaoPagamento, E_CondicaoPagamento, "CODIGO_CONDICAO_PAGAMENTO",
         "SELECT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM ORVEX_VEN.CONDICAO_PAGAMENTO", 2,
         pgSingle, 1, 1, &TF_NotaEntradaDetalhe::E_CondicaoPagamentoExit}};
    for (const Pesquisa& p : pesquisas) {
        if (p.botao != botao) continue;
        if (p.campo->CanFocus()) p.campo->SetFocus();
        LimpaClausulaIn(nota_entrada_detalhe::kEntidadePesquisa);
        LimpaClausulaIn(nota_entrada_detalhe::kFornecedorPesquisa);
        if (!m.FieldByName("ID_ENTIDADE").IsNull())
            InsereClausulaIn(nota_entrada_detalhe::kEntidadePesquisa, core::Variant(nota_entrada_detalhe::Campo(m, "ID_ENTIDADE")));
        InsereClausulaIn(nota_entrada_detalhe::kFornecedorPesquisa,
                         core::Variant(core::text::FloatToStr(nota_entrada_detalhe::Campo(m, "CODIGO_FORNECEDOR"))));
        const core::Variant escolha =
            notas::Pesquisa(this, p.sql, p.resultado, p.campoInicial, p.operador, p.estilo == pgWordSearch);
        if (escolha.IsNull()) return;
        if (!nota_entrada_detalhe::EmEdicao(m)) m.Edit();
        m.FieldByName(p.coluna).SetValue(escolha);
        if (p.saida) (this->*p.saida)(p.campo);
        return;
    }
}

void TF_NotaEntradaDetalhe::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    const std::pair<ui::Component*, ui::SpeedButton*> pares[] = {{E_Fornecedor, b_fornecedor},
                                                                  {E_Categoria, b_categoria},
                                                                  {E_Transportadora, b_transportadora},
                                                                  {E_Propriedade, b_propriedade},
                                                                  {E_Ordem, b_ordem},
                                                                  {E_Empenho, b_empenho},
                                                                  {E_ObjetoCusto, b_objetoCusto},
                                                                  {E_Moeda, b_moeda},
                                                                  {E_CondicaoPagamento, b_condicaoPagamento},
                                                                  {CB_Natureza, b_natureza}};
    for (const auto& [campo, botao] : pares)
        if (campo == Sender && botao->Enabled()) botao->Click();
}
