#include "invoices/outgoing/NotaAvulsa.h"

#include <optional>

#include "fiscal/edoc/eDoc.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/ProcedimentosImpressao.h"
#include "invoices/outgoing/NotaAvulsa.form.h"
#include "invoices/outgoing/NotaAvulsaCancela.h"
#include "invoices/outgoing/NotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaBoletos.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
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

TF_Nota_Avulsa* F_Nota_Avulsa = nullptr;

namespace nota_avulsa_lista {

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void Informa(const std::string& mensagem, ui::MsgDlgType tipo = ui::MsgDlgType::mtInformation) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK, &ModuleApplication());
}

// The statements of the invoice's update object over the table's own columns, as the
// dictionary lists them: the columns other work adds to the table are written too, the
// derived columns of the list never.
void MontaAtualizacao(db::UpdateSql& upd) {
    auto q = Consulta(
        "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = 'ORVEX_MAT' AND TABLE_NAME = 'NOTA_SAIDA'"
        " ORDER BY COLUMN_ID");
    q->Open();
    std::vector<std::string> colunas;
    for (; !q->Eof(); q->Next()) colunas.push_back(q->Fields(0).AsString());
    auto valor = [](const std::string& c) {
        // written as 0 rather than empty
        return c == "PRORROGACAO_VENCIMENTO" || c == "VALOR_IPI" ? "NVL(:" + c + ", 0)" : ":" + c;
    };
    std::string lista, valores, atribuicoes;
    for (const auto& c : colunas) {
        if (!lista.empty()) {
            lista += ", ";
            valores += ", ";
        }
        lista += c;
        valores += valor(c);
        if (c == "SEQUENCIAL_NOTA_SAIDA") continue;
        if (!atribuicoes.empty()) atribuicoes += ", ";
        atribuicoes += c + " = " + valor(c);
    }
    upd.InsertSQL().SetText("INSERT INTO ORVEX_MAT.NOTA_SAIDA (" + lista + ") VALUES (" + valores + ")");
    upd.ModifySQL().SetText("UPDATE ORVEX_MAT.NOTA_SAIDA SET " + atribuicoes +
                            " WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
    upd.DeleteSQL().SetText("DELETE FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
}

double Numero(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

std::string Texto(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f ? f->AsString() : std::string();
}

}  // namespace nota_avulsa_lista

namespace nal = nota_avulsa_lista;

const ui::HandlerTable& TF_Nota_Avulsa::Handlers() {
    return forms::NotaAvulsaHandlers<TF_Nota_Avulsa>(&TF_EntryGrid2::Handlers());
}

TF_Nota_Avulsa::TF_Nota_Avulsa(ui::Component* owner) : TF_EntryGrid2(owner) {
    F_Nota_Avulsa = this;
    DefineListaNotaAvulsa(this);
    forms::LoadNotaAvulsa(*this, &Handlers());
}

TF_Nota_Avulsa::~TF_Nota_Avulsa() {
    if (F_Nota_Avulsa == this) F_Nota_Avulsa = nullptr;
    if (ListaNotaAvulsaAberta() == this) DefineListaNotaAvulsa(nullptr);
}

db::Query& TF_Nota_Avulsa::NotasSaida() { return *Q_Nota_Saida; }
db::DataSource& TF_Nota_Avulsa::FonteNotasSaida() { return *DS_Nota_Saida; }
db::Query& TF_Nota_Avulsa::Empresas() { return *Q_Empresa; }
db::Query& TF_Nota_Avulsa::Parametros() {
    // the parameters of the chosen company, whoever asks first
    if (!Q_Parametros->Active() || Q_Parametros->ParamByName("EMPRESA").AsFloat() != Empresa()) {
        Q_Parametros->Close();
        Q_Parametros->ParamByName("EMPRESA").SetAsFloat(Empresa());
        Q_Parametros->Open();
    }
    return *Q_Parametros;
}

// ---- creation, show, close

void TF_Nota_Avulsa::FormCreate(ui::Component* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Nota_Saida;
    nal::MontaAtualizacao(*Upd_Nota_Saida);
    Q_Nota_Saida->OnUpdateRecord = [this](db::DataSet& d, db::UpdateKind kind, db::UpdateAction& action) {
        int a = static_cast<int>(action);
        AplicaLinha(d, static_cast<int>(kind), a);
        action = static_cast<db::UpdateAction>(a);
    };
    // An error while the row is written reaches the error window as a plain failure.
    Q_Nota_Saida->OnUpdateError = [](db::DataSet&, const core::Exception& e, db::UpdateKind, db::UpdateAction&) {
        throw core::Exception(e.what());
    };
    // Billing runs this handler alone: the company's parameters must be known without the show.
    LeParametrosEmpresa(RetornaEmpresa().IsNull() ? 0 : RetornaEmpresa().AsFloat());
    editor = CriaEditorNotaAvulsa(*this);
    notaFaturada = ui::Create<faturadas::TF_Nota_Faturada>(this);
    // The paper invoice of the print procedure: 72 lines of 170 columns at 20 cpi, six a inch.
    RDprint.SetPortaComunicacao("LPT1");
    RDprint.SetTamanhoQteLinhas(72);
    RDprint.SetTamanhoQteColunas(170);
    RDprint.SetTamanhoQteLPP(print::TamanhoLPP::Seis);
    RDprint.SetFonteTamanhoPadrao(print::TamanhoFonte::S20cpp);
    RDprint.SetOrientacao(print::Orientacao::Retrato);
}

void TF_Nota_Avulsa::FormDestroy(ui::Component* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    editor.reset();
    if (notaFaturada) {
        notaFaturada->Free();
        notaFaturada = nullptr;
    }
}

void TF_Nota_Avulsa::LeParametrosEmpresa(double empresa) {
    auto q = nal::Consulta(
        "SELECT /*PRG#4492*/ NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) AMBIENTE,"
        " NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    q->ParamByName("EMPRESA").SetAsFloat(empresa);
    q->Open();
    utiliza_nfe = q->IsEmpty() ? 0 : static_cast<int>(q->Fields(0).AsFloat());
    tipo_ambiente = q->IsEmpty() ? 0 : static_cast<int>(q->Fields(1).AsFloat());
    tipo_emissor = q->IsEmpty() ? 0 : static_cast<int>(q->Fields(2).AsFloat());
}

ui::CheckBox* TF_Nota_Avulsa::CaixaSituacao(const std::string& situacao) {
    if (situacao == "I") return CkbEmitidas;
    if (situacao == "P") return CkbAbertas;
    if (situacao == "D") return CkbDivergentes;
    if (situacao == "G") return CkbEmEmissao;
    if (situacao == "R") return CkbDenegadas;
    return CkbCanceladas;
}

const std::vector<TF_Nota_Avulsa::Situacao>& TF_Nota_Avulsa::Situacoes() const {
    static const std::vector<Situacao> tabela = {
        {&forms::NotaAvulsaMembers::CkbAbertas, "P", "D"},    {&forms::NotaAvulsaMembers::CkbDivergentes, "D", "I"},
        {&forms::NotaAvulsaMembers::CkbEmEmissao, "G", "E"},  {&forms::NotaAvulsaMembers::CkbEmitidas, "I", "A"},
        {&forms::NotaAvulsaMembers::CkbCanceladas, "C", "C"}, {&forms::NotaAvulsaMembers::CkbDenegadas, "R", "R"}};
    return tabela;
}

void TF_Nota_Avulsa::FormShow(ui::Component* Sender) {
    for (const auto& s : Situacoes()) {
        db::StoredProc sp;
        sp.SetDatabaseName("Data_Base");
        sp.SetStoredProcName("ORVEX_NFE.DESCRICAO_SITUACAO_TELAS");
        sp.GetParams().CreateParam(db::FieldType::String, "SITUACAO", db::ParamDirection::InputOutput);
        sp.GetParams().CreateParam(db::FieldType::String, "COR_LABEL", db::ParamDirection::Output);
        sp.ParamByName("SITUACAO").SetAsString(s.codigoTelas);
        sp.ExecProc();
        ui::CheckBox* caixa = this->*s.caixa;
        caixa->SetCaption(sp.ParamByName("SITUACAO").AsString());
        caixa->GetFont().FontColor = ui::StringToColor(sp.ParamByName("COR_LABEL").AsString());
    }
    const core::Variant empresa = RetornaEmpresa();
    LeParametrosEmpresa(empresa.IsNull() ? 0 : empresa.AsFloat());
    Q_Empresa->Open();
    combo_empresas->SetKeyValue(empresa);
    const core::DateTime hoje(static_cast<double>(static_cast<int64_t>(DataServidor().Value())));
    ADTDataInicial->SetDate(core::DateTime(hoje.Value() - 30));
    ADTDataFinal->SetDate(hoje);
    TF_EntryGrid2::FormShow(Sender);
}

void TF_Nota_Avulsa::FormClose(ui::Component*, ui::CloseAction&) {
    if (!editor || !Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty()) return;
    editor->ReabreTributacao(Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
}

double TF_Nota_Avulsa::Empresa() const {
    const core::Variant& v = combo_empresas->KeyValue();
    if (!v.IsNull()) return v.AsFloat();
    const core::Variant atual = RetornaEmpresa();
    return atual.IsNull() ? 0 : atual.AsFloat();
}

// ---- the list

void TF_Nota_Avulsa::Q_Nota_SaidaBeforeOpen(db::DataSet&) {
    LimpaClausulaIn(0);
    for (const auto& s : Situacoes())
        if ((this->*s.caixa)->Checked()) InsereClausulaIn(0, core::Variant(std::string(s.codigo)));
    Q_Nota_Saida->ParamByName("EMPRESA").SetAsFloat(Empresa());
    // Without the show (billing's way) the period is open: the invoice asked for is found
    // whatever its date.
    Q_Nota_Saida->ParamByName("DATA_INICIAL")
        .SetAsDateTime(ADTDataInicial->IsEmpty() ? core::DateTime(0) : ADTDataInicial->Date());
    Q_Nota_Saida->ParamByName("DATA_FINAL")
        .SetAsDateTime(ADTDataFinal->IsEmpty() ? core::DateTime(2958465) : ADTDataFinal->Date());
}

void TF_Nota_Avulsa::Q_Nota_SaidaAfterOpen(db::DataSet& d) {
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI", "ALIQUOTA_FRETE",
                          "DESPESAS_ACESSORIAS", "VALOR_ICMS_ST"})
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat("##,###,##0.00");
    for (const char* c : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"})
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat("##,###,##0.000");
}

void TF_Nota_Avulsa::B_LocalizaClick(ui::Component*) {
    Q_Nota_Saida->Close();
    Q_Nota_Saida->Open();
}

void TF_Nota_Avulsa::Localiza1Click(ui::Component*) { B_Localiza->Click(); }
void TF_Nota_Avulsa::eDoc1Click(ui::Component*) { b_eDoc->Click(); }

void TF_Nota_Avulsa::DBGrid1DblClick(ui::Component*) {
    if (B_Altera->Enabled()) B_Altera->Click();
}

void TF_Nota_Avulsa::DBGrid1TitleClick(ui::Component*, ui::Column* Column) { OnCliqueTitulo(Column); }

void TF_Nota_Avulsa::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                           ui::GridDrawState State) {
    ui::Font& fonte = DBGrid1->Canvas().Style.Font;
    if ((State & ui::gdSelected) && DBGrid1->Focused())
        fonte.FontColor = ui::clWhite;
    else
        fonte.FontColor = CaixaSituacao(nal::Texto(*Q_Nota_Saida, "SITUACAO_NOTA"))->GetFont().FontColor;
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Nota_Avulsa::Q_Nota_SaidaAfterScroll(db::DataSet& d) {
    B_Altera->SetEnabled(true);
    Altera1->SetEnabled(true);
    const std::string situacao = nal::Texto(d, "SITUACAO");
    bool exclui;
    if (situacao != "I")
        exclui = situacao != "C" && situacao != "R";
    else
        exclui = nal::Numero(d, "NOTA_MANUAL") == 1;
    if (situacao == "C" || situacao == "R") {
        B_Altera->SetEnabled(false);
        Altera1->SetEnabled(false);
    }
    exclui = exclui && !NO_Delete;
    B_Exclui->SetEnabled(exclui);
    Exclui1->SetEnabled(exclui);
    Incide_ISS = nal::Numero(d, "INCIDE_ISS");
}

void TF_Nota_Avulsa::RecarregaNotas() {
    const core::Variant atual =
        Q_Nota_Saida->Active() && !Q_Nota_Saida->IsEmpty() ? Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()
                                                           : core::Variant();
    Q_Nota_Saida->Close();
    Q_Nota_Saida->Open();
    if (!atual.IsNull()) Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", atual);
}

std::vector<double> TF_Nota_Avulsa::Selecionadas(const std::string& campo) {
    std::vector<double> valores;
    ui::BookmarkList& marcadas = DBGrid1->SelectedRows();
    if (marcadas.Count() == 0) {
        if (!Q_Nota_Saida->IsEmpty()) valores.push_back(nal::Numero(*Q_Nota_Saida, campo.c_str()));
        return valores;
    }
    const db::Bookmark volta = Q_Nota_Saida->GetBookmark();
    for (int i = 0; i < marcadas.Count(); ++i) {
        Q_Nota_Saida->GotoBookmark(marcadas.Items(i));
        valores.push_back(nal::Numero(*Q_Nota_Saida, campo.c_str()));
    }
    Q_Nota_Saida->GotoBookmark(volta);
    return valores;
}

// ---- new, alter, delete

void TF_Nota_Avulsa::B_NovoClick(ui::Component*) {
    if (!editor) return;
    editor->HabilitaTudo();
    db::Query* q = Q_Nota_Saida;
    editor->NovoRegistro(q);
}

void TF_Nota_Avulsa::Q_Nota_SaidaAfterInsert(db::DataSet& d) {
    const core::DateTime hoje(static_cast<double>(static_cast<int64_t>(DataServidor().Value())));
    d.FieldByName("ORIGEM").SetAsString("M");
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(ProximaSequencia("ORVEX_MAT.SQ_NOTA_SAIDA"));
    d.FieldByName("DATA_SAIDA").SetAsDateTime(hoje);
    d.FieldByName("DATA_EMISSAO").SetAsDateTime(hoje);
    d.FieldByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    d.FieldByName("TIPO_FRETE").SetAsString("C");
    d.FieldByName("FINALIDADE_EMISSAO").SetAsString("1");
    d.FieldByName("SITUACAO").Clear();
    d.FieldByName("SITUACAO_NOTA").SetAsString("P");
    for (const char* c : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL", "ALIQUOTA_FRETE",
                          "NOTA_PDV", "NFE_PRODUTOR_RURAL"})
        d.FieldByName(c).SetAsFloat(0);
    d.FieldByName("CODIGO_INDICE").SetValue(RetornaConfig("MOEDA_NACIONAL"));
}

void TF_Nota_Avulsa::B_AlteraClick(ui::Component* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (!editor || Q_Nota_Saida->IsEmpty()) return;
    db::Query* q = Q_Nota_Saida;
    if (nal::Texto(*q, "SITUACAO") == "I") {
        editor->DesabilitaTudo();
        editor->MostraSemEditar(q);
        return;
    }
    if (nal::Numero(*q, "TRANSFERENCIA") == 1)
        editor->HabilitaTransferencia();
    else
        editor->HabilitaTudo();
    if (B_Altera->Enabled())
        editor->AlteraRegistro(q);
    else
        editor->ConsultaRegistro(q);
}

void TF_Nota_Avulsa::B_ExcluiClick(ui::Component* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (!editor || Q_Nota_Saida->IsEmpty()) return;
    const double nota = Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    const std::pair<const char*, const char*> dependentes[] = {
        {"SELECT 1 FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
         "Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota."},
        {"SELECT 1 FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
         " WHERE R.SEQUENCIAL_NOTA_SAIDA = :NOTA AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
         "Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois excluir a nota."}};
    for (const auto& [sql, mensagem] : dependentes) {
        auto q = nal::Consulta(sql);
        q->ParamByName("NOTA").SetAsFloat(nota);
        q->Open();
        if (q->IsEmpty()) continue;
        nal::Informa(mensagem);
        throw core::Abort();
    }
    db::Query* q = Q_Nota_Saida;
    editor->ExcluiRegistro(q);
}

void TF_Nota_Avulsa::Q_Nota_SaidaBeforeDelete(db::DataSet& d) {
    auto q = nal::Consulta(
        "DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN"
        " (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        "   WHERE R.SEQUENCIAL_NOTA_SAIDA = :NOTA)");
    q->ParamByName("NOTA").SetAsFloat(d.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    q->ExecSQL();
}

// ---- saving

void TF_Nota_Avulsa::Q_Nota_SaidaAfterPost(db::DataSet&) {
    // The issued state of a manually numbered invoice is written with the row itself (the
    // apply, AplicaLinha), inside the save's transaction: a failed save leaves no half.
}

void TF_Nota_Avulsa::AplicaLinha(db::DataSet& d, int kind, int& action) {
    const auto tipo = static_cast<db::UpdateKind>(kind);
    Upd_Nota_Saida->Apply(tipo);
    action = static_cast<int>(db::UpdateAction::Applied);
    if (tipo == db::UpdateKind::Delete || nal::Numero(d, "NOTA_MANUAL") != 1) return;
    GeraDocumentoNotaManual(d.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
}

// ---- e-document manager and the operations without a control

void TF_Nota_Avulsa::b_eDocClick(ui::Component*) {
    if (Q_Nota_Saida->IsEmpty() || Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL").IsNull()) {
        nal::Informa("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
        return;
    }
    if (editor && editor->NFeTrasmitidaForaSistema()) {
        nal::Informa("ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Tervalia (eDoc).");
        return;
    }
    ModuleApplication().CreateForm(F_eDoc);
    struct Libera {
        ~Libera() {
            if (F_eDoc) F_eDoc->Free();
            F_eDoc = nullptr;
        }
    } libera;
    if (nal::Texto(*Q_Nota_Saida, "ESPECIE") == "NFe") {
        F_eDoc->gerenciarNFe(static_cast<int>(Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL").AsFloat()));
    } else {
        LimpaClausulaIn(10);
        for (double id : Selecionadas("ID_NOTA_FISCAL"))
            if (id != 0) InsereClausulaIn(10, core::Variant(id));
        F_eDoc->gerenciarNFSe(10);
    }
    Q_Nota_Saida->Close();
    Q_Nota_Saida->Open();
}

void TF_Nota_Avulsa::b_cancelaClick(ui::Component*) {
    if (Q_Nota_Saida->IsEmpty()) return;
    auto q = nal::Consulta("SELECT ORVEX_MAT.PKG_NOTA_SAIDA.IMPRIME_NOTA_AVULSA_PAPEL(:NOTA) PAPEL FROM DUAL");
    q->ParamByName("NOTA").SetAsFloat(Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    q->Open();
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && q->Fields(0).AsFloat() == 0) {
        nal::Informa("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvex.");
        return;
    }
    AbreCancelamento();
}

void TF_Nota_Avulsa::b_imprime_boletoClick(ui::Component*) {
    if (Q_Nota_Saida->IsEmpty()) return;
    ImprimeBoletosNotaAvulsa(this, Empresa(), Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
}

void TF_Nota_Avulsa::b_imprime_duplicataClick(ui::Component*) {
    faturadas::TF_Nota_Faturada& faturada = *notaFaturada;
    faturada.clausula_in.clear();
    LimpaClausulaIn(0);
    // the manual invoice's duplicatas: its titles, whatever their charge species
    faturada.sql_impressao_duplicata = faturada.Q_Impressao_Duplicata_MetodoC->SQL().Text();
    if (Q_Nota_Saida->Active() && !Q_Nota_Saida->IsEmpty()) {
        const double nota = nal::Numero(*Q_Nota_Saida, "SEQUENCIAL_NOTA_SAIDA");
        faturada.clausula_in += core::text::FloatToStr(nota);
        InsereClausulaIn(0, core::Variant(nota));
    }
    if (faturada.clausula_in.empty()) {
        nal::Informa("Não há duplicatas a serem impressas !");
        throw core::Abort();
    }
    faturada.VerificouCondEspeciais = false;
    try {
        const std::string nome = core::text::Trim(RetornaConfig("IMPRIME_DUPLICATA").AsString());
        ProcuraProcedimentoImpressao(nome)(faturada, 0);
    } catch (const ErroCarregandoDll&) {
        nal::Informa("Não foi possível executar a impressão da(s) duplicata(s)!", ui::MsgDlgType::mtError);
    }
}

void TF_Nota_Avulsa::SpeedButton1Click(ui::Component*) {
    if (ui::MessageDlg("Deseja liberar as Notas Selecionadas para uma nova impressão? ", ui::MsgDlgType::mtConfirmation,
                       ui::mbYesNo, &ModuleApplication()) != ui::mrYes)
        return;
    // every selected invoice, not only the current one
    const std::vector<double> notas = Selecionadas("SEQUENCIAL_NOTA_SAIDA");
    db::Database& base = Q_Nota_Saida->GetDatabase();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        auto q = nal::Consulta("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
        for (double nota : notas) {
            q->ParamByName("NOTA").SetAsFloat(nota);
            q->ExecSQL();
        }
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
    nal::Informa("Processo concluído com sucesso!");
    RecarregaNotas();
}

void TF_Nota_Avulsa::AbreCancelamento() {
    AbreCancelamentoNotaAvulsa(this);
    RecarregaNotas();
}

// The fiscal document of an issued invoice, in the save's transaction.
void TF_Nota_Avulsa::GeraDocumentoNotaManual(double notaSaida) {
    auto q = nal::Consulta("BEGIN ORVEX_MAT.PKG_NOTA_SAIDA.GERAR_NOTA_FISCAL_AVULSA(:NOTA); END;");
    q->ParamByName("NOTA").SetAsFloat(notaSaida);
    q->ExecSQL();
}
