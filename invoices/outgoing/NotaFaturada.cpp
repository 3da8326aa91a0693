#include "invoices/outgoing/NotaFaturada.h"

#include "finance/receivables/NotasSaidaAbertas.h"
#include "framework/EntryGrid2.h"
#include "framework/EstadoModulo.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/NotaFaturada.form.h"
#include "invoices/outgoing/NotaFaturadaCTRC.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "transport/EditorFreteCTRC.h"

faturadas::TF_Nota_Faturada* F_Nota_Faturada = nullptr;

namespace {
ListaNotaFaturada* listaAberta = nullptr;
}  // namespace

ListaNotaFaturada* ListaNotaFaturadaAberta() { return listaAberta; }
void DefineListaNotaFaturada(ListaNotaFaturada* lista) { listaAberta = lista; }

namespace nota_faturada {

double Numero(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

std::string Texto(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f ? f->AsString() : std::string();
}

void Informa(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

bool Pergunta(const std::string& mensagem) {
    return ui::MessageDlg(mensagem, ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) == ui::mrYes;
}

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void Reabre(db::Query& q, const char* parametro, double valor) {
    q.Close();
    q.ParamByName(parametro).SetAsFloat(valor);
    q.Open();
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

// Statements of one block in one transaction of the list's database (:ROMANEIO, :NOTA where named).
void Executa(db::Database& base, std::initializer_list<const char*> comandos, double romaneio, double nota) {
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        for (const char* c : comandos) {
            auto q = Consulta(c);
            if (q->GetParams().FindParam("ROMANEIO")) q->ParamByName("ROMANEIO").SetAsFloat(romaneio);
            if (q->GetParams().FindParam("NOTA")) q->ParamByName("NOTA").SetAsFloat(nota);
            q->ExecSQL();
        }
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
}

bool FrigOuSoap(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

std::string Valor(double v) { return core::text::FormatFloat("###,###,##0.00", v); }

}  // namespace nota_faturada

namespace nf = nota_faturada;

namespace nota_faturada_ctrc {

// ---- the freight bill button: shown for freight export or a carrier of the group's transport
// company; "Gerar CTRC" while an active invoice of the romaneio has no bill, else "CTRC".

void LegendaCTRC(faturadas::TF_Nota_Faturada& j) {
    nf::Reabre(*j.Q_VerificaFreteCTRC, "sequencial_romaneio", j.Romaneio().sequencial_romaneio);
    j.b_Exportacao_Frete->SetCaption(j.Q_VerificaFreteCTRC->IsEmpty() ? "CTRC" : "Gerar CTRC");
}

void MostraBotaoCTRC(faturadas::TF_Nota_Faturada& j) {
    nf::Reabre(*j.Q_Romaneio, "sequencial_romaneio", j.Romaneio().sequencial_romaneio);
    const bool visivel = nf::Numero(RetornaConfig("EXPORTACAO_FRETE")) == 1 || !j.Q_Romaneio->IsEmpty();
    j.b_Exportacao_Frete->SetVisible(visivel);
    j.b_Exportacao_Frete->SetWidth(visivel ? 75 : 1);
    if (visivel) LegendaCTRC(j);
}

}  // namespace nota_faturada_ctrc

using nota_faturada_ctrc::LegendaCTRC;
using nota_faturada_ctrc::MostraBotaoCTRC;

RomaneioFaturamento LeRomaneioFaturamento(double sequencialRomaneio) {
    auto q = nf::Consulta(
        "SELECT SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, NVL(MARCHANT, 0) MARCHANT, DECODE(DISTRIBUIR, 1, 'C') DISTRIBUIR"
        "  FROM ORVEX_VEN.ROMANEIO"
        " WHERE SEQUENCIAL_ROMANEIO = CASE WHEN :ROMANEIO > 0 THEN :ROMANEIO ELSE"
        "   (SELECT MAX(R.SEQUENCIAL_ROMANEIO) FROM ORVEX_VEN.ROMANEIO R"
        "     WHERE EXISTS (SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
        "                     AND NVL(N.ORIGEM, ' ') <> 'M')) END");
    q->ParamByName("ROMANEIO").SetAsFloat(sequencialRomaneio);
    q->Open();
    RomaneioFaturamento r;
    if (q->IsEmpty()) return r;
    r.sequencial_romaneio = nf::Numero(*q, "SEQUENCIAL_ROMANEIO");
    r.codigo_empresa = nf::Numero(*q, "CODIGO_EMPRESA");
    r.marchant = nf::Numero(*q, "MARCHANT");
    r.distribuir = nf::Texto(*q, "DISTRIBUIR");
    r.empresa_faturamento = r.codigo_empresa;
    return r;
}

namespace faturadas {

const ui::HandlerTable& TF_Nota_Faturada::Handlers() { return forms::NotaFaturadaHandlers<TF_Nota_Faturada>(nullptr); }

TF_Nota_Faturada::TF_Nota_Faturada(ui::Component* owner) : ::TF_Nota_Faturada(owner) {
    F_Nota_Faturada = this;
    DefineListaNotaFaturada(this);
    // The shared declaration's queries, which the description sets as inherited ones.
    ui::HoldQuery(*this, "Q_Nota_Fiscal", Q_Nota_Fiscal);
    ui::HoldQuery(*this, "Q_Impressao_Duplicata", Q_Impressao_Duplicata);
    ui::HoldQuery(*this, "Q_VerificaMarchant", Q_VerificaMarchant);
    ui::HoldQuery(*this, "Q_DuplicataSemTitulo", Q_DuplicataSemTitulo);
    ui::HoldQuery(*this, "Q_Titulo_Observacao", Q_Titulo_Observacao);
    forms::LoadNotaFaturada(*this, &Handlers());
}

TF_Nota_Faturada::~TF_Nota_Faturada() {
    if (F_Nota_Faturada == this) F_Nota_Faturada = nullptr;
    if (ListaNotaFaturadaAberta() == this) DefineListaNotaFaturada(nullptr);
    receber::JanelasNotaSaida().faturada = {};
}

db::Database& TF_Nota_Faturada::Base() { return Q_Nota_Fiscal.GetDatabase(); }

// ---- creation and show

void TF_Nota_Faturada::FormCreate(ui::Component*) {
    // what the framework's browse window does on creation
    EntryGridCriado = true;
    sql_impressao = Q_Imprime_Nota->SQL().Text();
    Q_Nota_Fiscal.OnUpdateError = [](db::DataSet&, const core::Exception& e, db::UpdateKind, db::UpdateAction&) {
        throw core::Exception(e.what());
    };
    editor = CriaEditorNotaFaturada(*this);
    PaginasMatriciais();
}

// The pages of the dot-matrix components the invoice layouts print on.
void TF_Nota_Faturada::PaginasMatriciais() {
    struct Pagina {
        print::TextPrinter* impressora;
        int linhas, colunas;
        print::TamanhoLPP lpp;
        print::TamanhoFonte fonte;
    };
    const Pagina paginas[] = {{&RDprint, 72, 170, print::TamanhoLPP::Seis, print::TamanhoFonte::S20cpp},
                              {&RDprint1, 64, 80, print::TamanhoLPP::Oito, print::TamanhoFonte::S17cpp},
                              {&RDprint2, 66, 80, print::TamanhoLPP::Seis, print::TamanhoFonte::S12cpp},
                              {&RDprint3, 66, 80, print::TamanhoLPP::Seis, print::TamanhoFonte::S12cpp},
                              {&RDprint4, 66, 80, print::TamanhoLPP::Seis, print::TamanhoFonte::S10cpp}};
    for (const Pagina& p : paginas) {
        p.impressora->SetTamanhoQteLinhas(p.linhas);
        p.impressora->SetTamanhoQteColunas(p.colunas);
        p.impressora->SetTamanhoQteLPP(p.lpp);
        p.impressora->SetFonteTamanhoPadrao(p.fonte);
    }
}

void TF_Nota_Faturada::FormDestroy(ui::Component*) { editor.reset(); }

void TF_Nota_Faturada::FormShow(ui::Component*) {
    LeParametrosNFe();
    novo_registro = 0;
    controla_formulario = nf::Numero(RetornaConfig("controla_formulario"));
    forma_faturamento = RetornaConfig("forma_faturamento").AsString();
    SetCaption("Notas Faturadas  -  Romaneio: " + core::text::ShortestNumber(romaneio.sequencial_romaneio));
    nf::Reabre(*Q_Parametros, "codigo_empresa", romaneio.empresa_faturamento);
    seloFiscal_ = nf::Numero(*Q_Parametros, "UTILIZA_SELO_FISCAL") == 1;
    Largura(kColunaSelo, seloFiscal_ ? 70 : 0);
    B_Desfazer->SetVisible(forma_faturamento == "P");
    const bool manual = nf::Numero(RetornaConfig("faturamento_manual")) == 1;
    for (ui::Control* c : {static_cast<ui::Control*>(b_Adiciona), static_cast<ui::Control*>(b_modifica),
                           static_cast<ui::Control*>(b_excluir)})
        c->SetVisible(manual);
    for (ui::MenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetVisible(manual);
    Label3->SetCaption("");
    Label4->SetCaption("");
    Ativa_Query(romaneio.sequencial_romaneio);
    nf::Reabre(*Q_ItemPedidoLote, "SEQUENCIAL_ROMANEIO", romaneio.sequencial_romaneio);
    MostraTotais();
    Q_Nota_Fiscal.First();
    ramo_ = RamoAtividadeEmpresa(nf::Numero(Q_Nota_Fiscal, "CODIGO_EMPRESA"));
    b_volumes->SetVisible(ramo_ == "OUTR");
    b_volumes->SetWidth(ramo_ == "OUTR" ? 102 : 1);
    SQL_Exportacao = Q_Exportacao_Frete_Fenwora->SQL().Text();
    SQL_Somas = Q_SomaPesoNotas->SQL().Text();
    MostraBotaoCTRC(*this);
    nf::Reabre(Q_VerificaMarchant, "SEQUENCIAL_ROMANEIO", romaneio.sequencial_romaneio);
    nf::Reabre(*Q_VerificaDistribuicao, "SEQUENCIAL_ROMANEIO", romaneio.sequencial_romaneio);
    if (nf::FrigOuSoap(ramo_)) MostraFrigorifico();
    else MostraOutrosRamos();
    CalculaPeso();
    Permite_Cancelar = PermiteCancelar();
    b_Cancelar->SetEnabled(nf::Texto(Q_Nota_Fiscal, "SITUACAO") == "I" && Permite_Cancelar);
    MostraReceituario(nf::Texto(Q_Nota_Fiscal, "SITUACAO") == "I");
    // opening an empty list moves to no row: its rules are applied here
    if (Q_Nota_Fiscal.IsEmpty()) Q_Nota_FiscalAfterScroll(Q_Nota_Fiscal);
}

// A column of width 0 is out of sight.
void TF_Nota_Faturada::Largura(int coluna, int largura) {
    ui::Column* c = DBGrid1->Columns(coluna);
    c->SetVisible(largura > 0);
    if (largura > 0) c->SetWidth(largura);
}

void TF_Nota_Faturada::LeParametrosNFe() {
    auto q = nf::Consulta(
        "SELECT NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) AMBIENTE,"
        " NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    q->ParamByName("EMPRESA").SetAsFloat(nf::Numero(RetornaEmpresa()));
    q->Open();
    utiliza_nfe = static_cast<int>(nf::Numero(*q, "UTILIZA_NFE"));
    tipo_ambiente = static_cast<int>(nf::Numero(*q, "AMBIENTE"));
    tipo_emissor = static_cast<int>(nf::Numero(*q, "TIPO_EMISSOR"));
}

bool TF_Nota_Faturada::PermiteCancelar() const {
    auto q = nf::Consulta("SELECT NVL(CANCELAR_PEDIDO, 0) FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)");
    q->Open();
    return !q->IsEmpty() && q->Fields(0).AsFloat() == 1;
}

bool TF_Nota_Faturada::NfeProducaoEmissorProprio() const {
    return utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1;
}

void TF_Nota_Faturada::MostraOutrosRamos() {
    Largura(kColunaRazaoSocial, 225);
    Largura(kColunaFantasia, 0);
    SpeedButton1->SetVisible(false);
    sql_impressao_duplicata = Q_Impressao_Duplicata.SQL().Text();
}

void TF_Nota_Faturada::MostraFrigorifico() {
    if (romaneio.bloqueia_inclusao) b_Adiciona->SetEnabled(false);
    Largura(kColunaRazaoSocial, 0);
    Largura(kColunaFantasia, seloFiscal_ ? 192 : 225);
    SpeedButton1->SetVisible(controla_formulario == 1 && !NfeProducaoEmissorProprio());
    if (!romaneio.ComMarchantOuDistribuicao()) {
        sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC->SQL().Text();
        if (!Q_Nota_Fiscal.IsEmpty()) {
            nf::Reabre(Q_VerificaMarchant, "SEQUENCIAL_ROMANEIO", nf::Numero(Q_Nota_Fiscal, "SEQUENCIAL_ROMANEIO"));
            if (nf::Numero(Q_VerificaMarchant, "QUANTIDADE") > 0)
                sql_impressao_duplicata = Q_DuplicataSemTitulo.SQL().Text();
        }
        return;
    }
    sql_impressao_duplicata = Q_Duplicata_Marchant->SQL().Text();
    nf::Reabre(*Q_Distribuido, "sequencial_romaneio", romaneio.sequencial_romaneio);
    // With distributed batches deletion is left as it is: nothing in this module allows it then.
    if (nf::Numero(*Q_Distribuido, "QUANTIDADE") <= 0) {
        const bool altera = nf::Numero(Q_Nota_Fiscal, "ALTERAR_NOTA_SAIDA") == 1;
        b_Adiciona->SetEnabled(altera);
        b_excluir->SetEnabled(altera);
    }
}

// "&Receituário" of an agricultural-input company, above the add button when that one shows.
void TF_Nota_Faturada::MostraReceituario(bool visivel) {
    if (ramo_ != "AGRI") {
        b_ordem_entrega->SetVisible(false);
        b_receituario->SetVisible(false);
        return;
    }
    b_ordem_entrega->SetVisible(true);
    b_receituario->SetVisible(visivel && nf::Texto(Q_Nota_Fiscal, "OPERACAO_PEDIDO") != "R");
    b_receituario->SetTop(b_Adiciona->Visible() ? 120 : 31);
}

void TF_Nota_Faturada::B_SairClick(ui::Component*) { Close(); }

// ---- the list

void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
    const double atual = Q_Nota_Fiscal.Active() ? nf::Numero(Q_Nota_Fiscal, "SEQUENCIAL_NOTA_SAIDA") : 0;
    nf::Reabre(Q_Nota_Fiscal, "romaneio", Sequencial_Romaneio);
    if (atual != 0) Q_Nota_Fiscal.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(atual));
    nf::Reabre(*Q_Total, "romaneio", Sequencial_Romaneio);
}

void TF_Nota_Faturada::CalculaPeso() { nf::Reabre(*Q_Peso_Romaneio, "sequencial_romaneio", romaneio.sequencial_romaneio); }

void TF_Nota_Faturada::MostraTotais() {
    Label3->SetCaption(Q_Nota_Fiscal.IsEmpty() ? "0" : nf::Texto(Q_Nota_Fiscal, "LINHA"));
    Label4->SetCaption(nf::Valor(nf::Numero(*Q_Total, "VALOR_TOTAL")));
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterOpen(db::DataSet& d) {
    for (const char* campo : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
        if (db::Field* f = d.FindField(campo)) f->SetDisplayFormat(",0.00");
    if (db::Field* f = d.FindField("SELO_FISCAL_NUMERO")) f->SetEditMask(seloFiscal_ ? "0000000 0" : "");
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(db::DataSet& d) {
    const std::string situacao = nf::Texto(d, "SITUACAO");
    const std::string descricao = nf::Texto(d, "DESCRICAO_SITUACAO");
    const bool altera = nf::Numero(d, "ALTERAR_NOTA_SAIDA") == 1;
    const bool frigorifico = nf::FrigOuSoap(RamoAtividadeEmpresa(nf::Numero(d, "CODIGO_EMPRESA")));
    if (b_Exportacao_Frete->Visible()) {
        LegendaCTRC(*this);
        b_Exportacao_Frete->SetEnabled(situacao.empty() || (situacao[0] != 'C' && situacao[0] != 'R'));
    }
    SpeedButton2->SetEnabled(situacao == "G");
    DBGrid1->SetReadOnly(!seloFiscal_ || situacao == "I");
    B_Desfazer->SetEnabled(situacao != "I" && !d.IsEmpty() &&
                           nf::Numero(d, "NOTA_SAIDA") == nf::Numero(d, "MAIOR_NOTA"));
    b_Adiciona->SetEnabled(altera);
    if (frigorifico) {
        SpeedButton1->SetEnabled(situacao == "I");
        if (romaneio.bloqueia_inclusao) b_Adiciona->SetEnabled(false);
    }
    if (descricao == "Cancelada" || descricao == "Denegada") {
        for (ui::Control* c : {static_cast<ui::Control*>(b_Cancelar), static_cast<ui::Control*>(b_modifica),
                               static_cast<ui::Control*>(b_excluir), static_cast<ui::Control*>(b_imprime_nota)})
            c->SetEnabled(false);
        NotaFiscal1->SetEnabled(false);
    } else if (descricao == "Impressa") {
        b_modifica->SetEnabled(false);
        b_excluir->SetEnabled(false);
        b_Cancelar->SetEnabled(Permite_Cancelar);
        NotaFiscal1->SetEnabled(true);
        // printing again needs the form control off
        b_imprime_nota->SetEnabled(controla_formulario == 0);
    } else if (descricao == "Gerada") {
        b_imprime_nota->SetEnabled(true);
        NotaFiscal1->SetEnabled(true);
        b_Cancelar->SetEnabled(false);
        b_modifica->SetEnabled(altera);
        if (altera && romaneio.ComMarchantOuDistribuicao() && Q_Distribuido->Active() &&
            nf::Numero(*Q_Distribuido, "QUANTIDADE") <= 0)
            b_Adiciona->SetEnabled(true);
        b_excluir->SetEnabled(altera && !TemCanceladaDoPedido(nf::Numero(d, "SEQUENCIAL_PEDIDO")));
    }
    if (!frigorifico) b_imprime_duplicata->SetEnabled(nf::Texto(d, "DUPLICATA") == "Sim");
    if (d.IsEmpty()) b_imprime_nota->SetEnabled(false);
    if (ramo_ == "AGRI") MostraReceituario(situacao.rfind("C", 0) != 0 && situacao.rfind("R", 0) != 0);
    else MostraReceituario(false);
    // what the receivable titles link a new title to
    receber::JanelasNotaSaida().faturada =
        receber::JanelaNotaSaida{true, nf::Numero(d, "SEQUENCIAL_NOTA_SAIDA"), nf::Numero(d, "SEQUENCIAL_PEDIDO")};
}

bool TF_Nota_Faturada::TemCanceladaDoPedido(double pedido) {
    nf::Reabre(*Q_VerificaBExcluir, "sequencial_pedido", pedido);
    return !Q_VerificaBExcluir->IsEmpty();
}

void TF_Nota_Faturada::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                             ui::GridDrawState State) {
    ui::Font& fonte = DBGrid1->Canvas().Style.Font;
    const bool marcada = DBGrid1->SelectedRows().CurrentRowSelected();
    if (((State & ui::gdSelected) && DBGrid1->Focused()) || marcada)
        fonte.FontColor = ui::clWhite;
    else
        fonte.FontColor = CorDaSituacao(nf::Texto(Q_Nota_Fiscal, "SITUACAO"));
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

ui::Color TF_Nota_Faturada::CorDaSituacao(const std::string& situacao) {
    if (situacao == "G") return ui::clGreen;
    if (situacao == "C") return ui::clGray;
    if (situacao == "R") return static_cast<ui::Color>(10853917);
    return ui::clBlack;
}

void TF_Nota_Faturada::DBGrid1TitleClick(ui::Component*, ui::Column* Column) { OrdenaGridPorColuna(DBGrid1, Column); }

void TF_Nota_Faturada::DBGrid1DblClick(ui::Component*) {
    if (b_modifica->Enabled() && b_modifica->Visible()) b_modifica->Click();
}

void TF_Nota_Faturada::b_SelecionarClick(ui::Component*) {
    Q_Nota_Fiscal.DisableControls();
    for (Q_Nota_Fiscal.First(); !Q_Nota_Fiscal.Eof(); Q_Nota_Fiscal.Next())
        DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_Nota_Fiscal.First();
    Q_Nota_Fiscal.EnableControls();
}

// ---- adding, modifying, deleting

std::string TF_Nota_Faturada::Auditoria(const std::string& inicio) const {
    return inicio + " - Usuário: " + RetornaUsuario() + " - Data: " + core::text::DateToStr(DataServidor().DateOf());
}

void TF_Nota_Faturada::b_AdicionaClick(ui::Component*) {
    std::string log = "(Inclusão)";
    log = Auditoria(log);
    GravaLogAuditoria(log, "insert", "F_Nota_Faturada");
    novo_registro = 1;
    db::Query* q = &Q_Nota_Fiscal;
    editor->NovoRegistro(q);
    Ativa_Query(romaneio.sequencial_romaneio);
    CalculaPeso();
}

void TF_Nota_Faturada::b_modificaClick(ui::Component*) {
    std::string log = Auditoria("(Alteração) - Nota Saída: " + nf::Texto(Q_Nota_Fiscal, "NOTA_SAIDA") +
                                " - Valor Total: " + nf::Texto(Q_Nota_Fiscal, "VALOR_TOTAL"));
    GravaLogAuditoria(log, "update", "F_Nota_Faturada");
    db::Query* q = &Q_Nota_Fiscal;
    editor->AlteraRegistro(q);
    Ativa_Query(romaneio.sequencial_romaneio);
    if (nf::FrigOuSoap(ramo_) && romaneio.bloqueia_inclusao) b_Adiciona->SetEnabled(false);
    CalculaPeso();
}

void TF_Nota_Faturada::b_excluirClick(ui::Component*) {
    std::string log = Auditoria("(Exclusão) - Nota Saída: " + nf::Texto(Q_Nota_Fiscal, "NOTA_SAIDA"));
    GravaLogAuditoria(log, "delete", "F_Nota_Faturada");
    numero_nota = nf::Numero(Q_Nota_Fiscal, "SEQUENCIAL_NOTA_SAIDA");
    db::Query* q = &Q_Nota_Fiscal;
    editor->ExcluiRegistro(q);
    if (nf::FrigOuSoap(ramo_) && romaneio.bloqueia_inclusao) b_Adiciona->SetEnabled(false);
    CalculaPeso();
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert(db::DataSet& d) {
    if (novo_registro != 1) {
        d.Cancel();
        throw core::Abort();
    }
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(ProximaSequencia("orvex_mat.sq_nota_saida"));
    d.FieldByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio.sequencial_romaneio);
    d.FieldByName("CODIGO_EMPRESA").SetAsFloat(romaneio.codigo_empresa);
    d.FieldByName("TIPO_FRETE").SetAsString("C");
    d.FieldByName("ESPECIE").SetAsString("NF");
    d.FieldByName("SERIE").SetValue(Q_Parametros->FieldByName("SERIE").Value());
    d.FieldByName("FRETE").SetAsFloat(0);
    d.FieldByName("SITUACAO").SetAsString("G");
    d.FieldByName("BOLETO").SetAsString("Não");
    d.FieldByName("DUPLICATA").SetAsString("Não");
    const core::DateTime hoje = core::Clock::Today();
    d.FieldByName("DATA_EMISSAO").SetAsDateTime(hoje);
    d.FieldByName("DATA_SAIDA").SetAsDateTime(hoje);
    d.FieldByName("ALIQUOTA_FRETE").SetAsFloat(0);
    if (nf::FrigOuSoap(RamoAtividadeEmpresa(romaneio.codigo_empresa))) {
        // the series' numbering is the romaneio's company's own
        auto q = nf::Consulta(
            "SELECT NVL(MAX(NOTA_SAIDA), 0) + 1 FROM ORVEX_MAT.NOTA_SAIDA WHERE SERIE = :SERIE AND CODIGO_EMPRESA = :EMPRESA");
        q->ParamByName("SERIE").SetAsString(Q_Parametros->FieldByName("SERIE").AsString());
        q->ParamByName("EMPRESA").SetAsFloat(romaneio.codigo_empresa);
        q->Open();
        d.FieldByName("NOTA_SAIDA").SetAsFloat(q->Fields(0).AsFloat());
        d.FieldByName("SEQUENCIAL_TRANSPORTADORA")
            .SetValue(RetornaCampo("orvex_ven.parametros", "sequencial_transportadora", "codigo_empresa", "",
                                   core::Variant(romaneio.codigo_empresa)));
        d.FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(0);
        d.FieldByName("ESPECIE_VOLUMES").SetAsString("CARNE BOVINA");
    }
    if (!seloFiscal_) DBGrid1->Columns(kColunaSelo)->SetVisible(false);
    else d.FieldByName("SELO_FISCAL_NUMERO").SetEditMask("0000000 0");
}

void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(db::DataSet& d) {
    const double pedido = nf::Numero(d, "SEQUENCIAL_PEDIDO");
    const std::string tipo =
        RetornaCampo("ORVEX_VEN.Pedido P, ORVEX_FIN.Especie_Cobranca E", "E.Tipo", "P.Sequencial_Pedido",
                     "E.id_especie_cobranca = P.id_especie_cobranca", core::Variant(pedido))
            .AsString();
    d.FieldByName("BOLETO").SetAsString(tipo == "CO" ? "Sim" : "Não");
    d.FieldByName("DUPLICATA").SetAsString(tipo == "CA" ? "Sim" : "Não");
    if (seloFiscal_ && d.State() != db::DataSetState::Insert && !d.FieldByName("SELO_FISCAL").IsNull()) {
        auto q = nf::Consulta(
            "SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND SELO_FISCAL = :SELO"
            "   AND SEQUENCIAL_NOTA_SAIDA <> :NOTA");
        q->ParamByName("SELO").SetAsString(d.FieldByName("SELO_FISCAL").AsString());
        q->ParamByName("NOTA").SetAsFloat(nf::Numero(d, "SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        if (!q->IsEmpty()) {
            nf::Informa("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! ");
            throw core::Abort();
        }
    }
    CondicaoDoRepresentante(d);
    if (!d.FieldByName("SEQUENCIAL_PEDIDO").IsNull()) {
        auto q = nf::Consulta(
            "SELECT 1 FROM ORVEX_VEN.PEDIDO P, ORVEX_VEN.ROMANEIO R"
            " WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P.SEQUENCIAL_PEDIDO = :PEDIDO"
            "   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO");
        q->ParamByName("PEDIDO").SetAsFloat(pedido);
        q->ParamByName("ROMANEIO").SetAsFloat(romaneio.sequencial_romaneio);
        q->Open();
        if (q->IsEmpty()) {
            nf::Informa("O Pedido digitado não consta no Romaneio a ser Faturado !");
            throw core::Abort();
        }
    }
}

// An order sold by the client's own entity as representative takes the payment condition typed
// in the editor when the invoice has none.
void TF_Nota_Faturada::CondicaoDoRepresentante(db::DataSet& d) {
    const std::string codigo = editor ? editor->CodigoCondicaoPagamento() : "";
    if (nf::Numero(d, "SEQUENCIAL_CONDICAO_PAGAMENTO") != 0 || codigo == "0") return;
    auto q = nf::Consulta(
        "SELECT 1 FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.REPRESENTANTE R, ORVEX_FIN.CLIENTE C, ORVEX_FIN.TIPO_COMISSAO T"
        " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
        "   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND R.ID_ENTIDADE = C.ID_ENTIDADE"
        "   AND T.CODIGO_TIPO_COMISSAO = R.TIPO_COMISSAO AND T.COMPOSICAO = 'R'");
    q->ParamByName("PEDIDO").SetAsFloat(nf::Numero(d, "SEQUENCIAL_PEDIDO"));
    q->Open();
    if (q->IsEmpty()) return;
    d.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .SetValue(RetornaCampo("ORVEX_VEN.Condicao_Pagamento", "Sequencial_Condicao_Pagamento",
                               "codigo_Condicao_Pagamento", "", core::Variant(codigo)));
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(db::DataSet& d) {
    std::string log = Auditoria("(Gravação) -  Nota Saída: " + nf::Texto(d, "NOTA_SAIDA") +
                                " - Valor Total: " + nf::Texto(d, "VALOR_TOTAL"));
    GravaLogAuditoria(log, "update", "F_Nota_Faturada");
    if (d.FieldByName("NOTA_SAIDA").IsNull()) d.Delete();
    d.CommitUpdates();
}

// The romaneio item and the titles of a plant's invoice go with it, in one transaction.
void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete(db::DataSet& d) {
    if (!nf::FrigOuSoap(RamoAtividadeEmpresa(nf::Numero(d, "CODIGO_EMPRESA")))) return;
    const double nota = nf::Numero(d, "SEQUENCIAL_NOTA_SAIDA");
    nf::Executa(Base(),
                {"DELETE FROM ORVEX_VEN.ITEM_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"
                 "   AND SEQUENCIAL_NOTA_SAIDA = :NOTA",
                 "DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN"
                 " (SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER"
                 "   WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)"},
                romaneio.sequencial_romaneio, nota);
}

// A distribution romaneio's batches given to the deleted invoice's items are free again.
void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete(db::DataSet& d) {
    if (!nf::FrigOuSoap(RamoAtividadeEmpresa(nf::Numero(d, "CODIGO_EMPRESA"))) && !nf::FrigOuSoap(ramo_)) return;
    if (!romaneio.ComMarchantOuDistribuicao()) return;
    nf::Executa(Base(),
                {"UPDATE ORVEX_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"
                 " WHERE DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.SEQUENCIAL_ITEM_SAIDA_PRODUTO"
                 "   FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA)"},
                romaneio.sequencial_romaneio, numero_nota);
}

// ---- actions

void TF_Nota_Faturada::b_CancelarClick(ui::Component*) {
    if (NfeProducaoEmissorProprio()) {
        nf::Informa("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvex.");
        return;
    }
    std::string log = Auditoria("(Cancelamento) - Nota Saída: " + nf::Texto(Q_Nota_Fiscal, "NOTA_SAIDA"));
    GravaLogAuditoria(log, "update", "F_Nota_Faturada");
    AbreCancelamentoNotaFaturada(*this);
    Ativa_Query(romaneio.sequencial_romaneio);
    CalculaPeso();
}

void TF_Nota_Faturada::B_DesfazerClick(ui::Component*) {
    if (!nf::Pergunta("Deseja desfazer faturamento?")) throw core::Abort();
    db::Database& base = BaseFaturamento();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        db::Query q;
        q.SetDatabaseName(base.DatabaseName());
        q.SQL().SetText(
            "BEGIN ORVEX_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(seq_romaneio => :ROMANEIO,"
            " sequencial_pedido => :PEDIDO); END;");
        q.ParamByName("ROMANEIO").SetAsFloat(romaneio.sequencial_romaneio);
        q.ParamByName("PEDIDO").SetAsFloat(nf::Numero(Q_Nota_Fiscal, "SEQUENCIAL_PEDIDO"));
        q.ExecSQL();
        if (base.InTransaction()) base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    nf::Informa("Processamento Concluído!");
    Ativa_Query(romaneio.sequencial_romaneio);
    Q_Nota_Fiscal.Last();
    MostraTotais();
}

// The outgoing billing's connection: the module's own, as the stand-in has no other.
db::Database& TF_Nota_Faturada::BaseFaturamento() { return Base(); }

std::vector<double> TF_Nota_Faturada::Marcadas() {
    std::vector<double> notas;
    ui::BookmarkList& marcadas = DBGrid1->SelectedRows();
    const db::Bookmark volta = Q_Nota_Fiscal.GetBookmark();
    for (int i = 0; i < marcadas.Count(); ++i) {
        Q_Nota_Fiscal.GotoBookmark(marcadas.Items(i));
        notas.push_back(nf::Numero(Q_Nota_Fiscal, "SEQUENCIAL_NOTA_SAIDA"));
    }
    Q_Nota_Fiscal.GotoBookmark(volta);
    return notas;
}

void TF_Nota_Faturada::SpeedButton1Click(ui::Component*) {
    if (DBGrid1->SelectedRows().Count() == 0 || !DBGrid1->SelectedRows().CurrentRowSelected()) {
        nf::Informa("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
        DBGrid1->SetFocus();
        throw core::Abort();
    }
    LimpaClausulaIn(0);
    for (double nota : Marcadas()) InsereClausulaIn(0, core::Variant(nota));
    if (!nf::Pergunta("Deseja liberar as Notas Selecionadas para uma nova impressão? ")) return;
    // only printed invoices go back to a new print
    auto q = nf::Consulta(
        "UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = NOTA_SAIDA + 1000, SITUACAO = 'G'"
        " WHERE SITUACAO = 'I' AND SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)");
    q->ExecSQL();
    nf::Informa("Processo concluído com sucesso!");
    Ativa_Query(romaneio.sequencial_romaneio);
}

void TF_Nota_Faturada::b_volumesClick(ui::Component*) { AlteraVolumesNotaFaturada(*this); }

void TF_Nota_Faturada::SpeedButton2Click(ui::Component*) { AbreObservacaoNotasFaturadas(*this); }

// Hidden until the freight bills come; a click on it (a script) says what is missing.
void TF_Nota_Faturada::b_Exportacao_FreteClick(ui::Component*) {
    if (!b_Exportacao_Frete->Enabled()) return;
    if (DBGrid1->SelectedRows().Count() == 0) {
        nf::Informa("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
        return;
    }
    struct LegendaAoFim {
        TF_Nota_Faturada& j;
        ~LegendaAoFim() {
            if (j.b_Exportacao_Frete->Visible()) LegendaCTRC(j);
        }
    } legenda{*this};
    if (b_Exportacao_Frete->Caption() == "Gerar CTRC") {
        AbreGerarFrete(this, ContextoFreteNotaFaturada(*this));
    } else if (b_Exportacao_Frete->Visible()) {
        auto* opcoes = ui::Create<TF_Nota_Faturada_CTRC>(this, *this);
        try {
            opcoes->ShowModal();
        } catch (...) {
            opcoes->Free();
            throw;
        }
        opcoes->Free();
    }
}

// ---- the menu clicks its buttons

namespace {
void Clica(ui::Control* botao, bool exigeVisivel) {
    if (botao->Enabled() && (!exigeVisivel || botao->Visible())) botao->Click();
}
}  // namespace

void TF_Nota_Faturada::Adiciona1Click(ui::Component*) { Clica(b_Adiciona, true); }
void TF_Nota_Faturada::Modifica1Click(ui::Component*) { Clica(b_modifica, true); }
void TF_Nota_Faturada::Exclui1Click(ui::Component*) { Clica(b_excluir, true); }
void TF_Nota_Faturada::Cancela1Click(ui::Component*) { Clica(b_Cancelar, false); }
void TF_Nota_Faturada::NotaFiscal1Click(ui::Component*) { Clica(b_imprime_nota, false); }
void TF_Nota_Faturada::Boleto1Click(ui::Component*) { Clica(b_imprime_boleto, false); }
void TF_Nota_Faturada::SelecionarTodos1Click(ui::Component*) { Clica(b_Selecionar, false); }
void TF_Nota_Faturada::Duplicata1Click(ui::Component*) { Clica(b_imprime_duplicata, false); }

// ---- text helpers of the print procedures

// Widths count characters, not bytes: the layouts are fixed-width text.
std::string TF_Nota_Faturada::RetZero(const std::string& ZEROS, int QUANT) {
    const int falta = QUANT - static_cast<int>(core::text::Length(ZEROS));
    return falta > 0 ? std::string(static_cast<size_t>(falta), '0') + ZEROS : ZEROS;
}

std::string TF_Nota_Faturada::RetRec(const std::string& Rec, int QUANT) {
    const int falta = QUANT - static_cast<int>(core::text::Length(Rec));
    return falta > 0 ? std::string(static_cast<size_t>(falta), ' ') + Rec : Rec;
}

std::string TF_Nota_Faturada::RetSpace(const std::string& Space, int QUANT) {
    if (QUANT <= 0) return "";
    const int falta = QUANT - static_cast<int>(core::text::Length(Space));
    if (falta >= 0) return Space + std::string(static_cast<size_t>(falta), ' ');
    return core::text::Copy(Space, 1, QUANT);
}

void TF_Nota_Faturada::pula_linha() {
    for (int i = 0; i < num; ++i) F.WriteLn("");
}

}  // namespace faturadas
