#include "fiscal/edoc/eDoc.h"

#include <utility>

#include "finance/slips/emissao/GerenciadorDocumentos.h"
#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/eDoc.form.h"
#include "fiscal/edoc/eDocObservacao.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/GridView.h"

TF_eDoc* F_eDoc = nullptr;

namespace edoc_janela {

constexpr int kChaveNotas = 1;
constexpr int kChaveTitulosNFSe = 10;
constexpr int kChaveRomaneios = 14;
constexpr int kLimiteSelecaoRomaneio = 50;
constexpr const char* kNenhumDocumento = "Nenhum documento eletrônico (Próprio) a ser gerenciado";

// The slip side's view of the shown window: its tabs and its progress log.
class GerenciadorDaJanela : public boleto::GerenciadorDocumentos {
public:
    explicit GerenciadorDaJanela(TF_eDoc& janela) : janela_(janela) {}
    bool Exibindo() const override { return janela_.Visible(); }
    bool AbaNFeVisivel() const override { return janela_.TabSheetNFe->TabVisible(); }
    bool AbaNFSeVisivel() const override { return janela_.TabSheetNFSe->TabVisible(); }
    void ExibirLog(const std::string& texto, boleto::CorLog cor) override {
        janela_.exibirLog(texto, cor == boleto::CorLog::Vermelho ? TCorLogEDoc::Vermelho
                                 : cor == boleto::CorLog::Normal ? TCorLogEDoc::Preto
                                                                 : TCorLogEDoc::Verde);
    }

private:
    TF_eDoc& janela_;
};

// The window is the slips' manager while its modal run lasts, whatever ends it.
class EscopoGerenciador {
public:
    explicit EscopoGerenciador(TF_eDoc& janela) : gerenciador_(janela), anterior_(boleto::GerenciadorEDoc()) {
        boleto::DefineGerenciadorEDoc(&gerenciador_);
    }
    ~EscopoGerenciador() { boleto::DefineGerenciadorEDoc(anterior_); }
    EscopoGerenciador(const EscopoGerenciador&) = delete;
    EscopoGerenciador& operator=(const EscopoGerenciador&) = delete;

private:
    GerenciadorDaJanela gerenciador_;
    boleto::GerenciadorDocumentos* anterior_;
};

ui::Color CorDoLog(TCorLogEDoc cor) {
    switch (cor) {
        case TCorLogEDoc::Verde: return ui::clGreen;
        case TCorLogEDoc::Vermelho: return ui::clRed;
        case TCorLogEDoc::Preto: break;
    }
    return ui::clBlack;
}

bool NaAba(ui::PageControl& paginas, ui::TabSheet& aba) {
    return aba.TabVisible() && paginas.ActivePage() == &aba;
}

// The ids of the rows the grid shows, in its order, for a walk that moves the dataset.
std::vector<core::Variant> ValoresDaGrade(ui::cxGridDBTableView& grade, const std::string& campo) {
    std::vector<core::Variant> valores;
    ui::cxGridDBColumn* coluna = grade.GetColumnByFieldName(campo);
    db::DataSet* dados = grade.DataSet();
    if (!coluna || !dados || !dados->Active()) return valores;
    const int linhas = dados->RecordCount();
    for (int linha = 1; linha <= linhas; ++linha) valores.push_back(grade.Value(linha, *coluna));
    return valores;
}

std::unique_ptr<db::Query> NovaConsulta() {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    return q;
}

void MarcaLinha(db::DataSet& dados, int valor) {
    dados.Edit();
    dados.FieldByName("SEL").SetAsInteger(valor);
    dados.Post();
}

}  // namespace edoc_janela


const ui::HandlerTable& TF_eDoc::Handlers() {
    return forms::eDocHandlers<TF_eDoc>(&TF_Single_Form5::Handlers());
}

TF_eDoc::TF_eDoc(ui::Component* owner) : TF_Single_Form5(owner), manager_(std::make_unique<edoc::ClienteManager>()) {
    forms::LoadeDoc(*this, &Handlers());
}

TF_eDoc::~TF_eDoc() = default;

// Tabs --------------------------------------------------------------------------------------

void TF_eDoc::esconderAbas() {
    for (ui::TabSheet* aba : {TabSheetNFe, TabSheetCTe, TabSheetNFSe, TabSheetRomaneio, TabSheetOrdemCompra,
                              TabSheetViagem, TabSheetMDFe})
        aba->SetTabVisible(false);
}

db::Query* TF_eDoc::queryAtiva() {
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    if (transporte && transporte->AbaAtiva(*this)) return transporte->QueryAtiva(*this);
    if (edoc_janela::NaAba(*PageControl1, *TabSheetRomaneio)) return Q_Romaneio;
    if (edoc_janela::NaAba(*PageControl1, *TabSheetOrdemCompra)) return Q_OrdemCompra;
    if (edoc_janela::NaAba(*PageControl1, *TabSheetNFSe)) return Q_NFSe;
    return Q_NFe;
}

ui::cxGridDBTableView* TF_eDoc::gridAtiva() {
    if (edoc_janela::NaAba(*PageControl1, *TabSheetRomaneio)) return DBTVRomaneio;
    if (edoc_janela::NaAba(*PageControl1, *TabSheetOrdemCompra)) return DBTVOrdemCompra;
    return nullptr;
}

bool TF_eDoc::emModoNFSe() { return TabSheetNFSe->TabVisible() && TabSheetNFSe->Showing(); }

bool TF_eDoc::emModoMDFe() { return TabSheetMDFe->TabVisible() && TabSheetMDFe->Showing(); }

std::string TF_eDoc::GetNomeDiretorioTemp() {
    if (diretorioTemp_.empty()) diretorioTemp_ = os::TempFolder();
    if (diretorioTemp_.back() != '/') diretorioTemp_ += '/';
    return diretorioTemp_;
}

// Entries -----------------------------------------------------------------------------------

void TF_eDoc::abrirParametros(double codigo_empresa) {
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo_empresa);
    Q_Parametros->Open();
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo_empresa);
    Q_ParametrosVendas->Open();
    auto ligado = [this](const char* coluna) {
        db::Field* f = Q_ParametrosVendas->FindField(coluna);
        return f && !f->IsNull() && f->AsInteger() == 1;
    };
    utilizaSistemaMonitoramento = ligado("UTILIZA_MONITORAMENTO_VIAGEM");
    utilizaIntegracaoSafeTrace = ligado("INTEGRA_SAFE_TRACE");
}

// A company without electronic notes gets the printing panel alone; true when it uses them.
bool TF_eDoc::alternarUtilizaNFe(double codigo_empresa, int alturaComNFe) {
    db::Field* utiliza = Q_ParametrosVendas->FindField("UTILIZA_NFE");
    const bool usaNFe = codigo_empresa > 0 && !Q_ParametrosVendas->IsEmpty() && utiliza && !utiliza->IsNull() &&
                        utiliza->AsInteger() == 1;
    if (!usaNFe) {
        Panel1->SetVisible(false);
        pnlVerificaCertificado->SetVisible(false);
        Pnl_Impressao->SetVisible(true);
        SetHeight(607 - Panel1->Height());
        btnCancelaFormulario->SetEnabled(false);
        return false;
    }
    setarParametrosEDoc(core::Variant());
    VerificaVencimentoCertificado("nfe");
    pnlVerificaCertificado->SetVisible(true);
    carregarMotivosContingencia(Q_Parametros->IsEmpty() ? std::string()
                                                        : Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString());
    Panel1->SetVisible(true);
    Pnl_Impressao->SetVisible(false);
    SetHeight(alturaComNFe);
    return true;
}

void TF_eDoc::mostrarModal() {
    edoc_janela::EscopoGerenciador escopo(*this);
    ShowModal();
}

TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal) {
    struct Limpa {
        bool& flag;
        ~Limpa() { flag = false; }
    } limpa{V_ExistGuiaRecolhimento};
    esconderAbas();
    btnExportaRomaneioExcel->SetVisible(false);
    TabSheetNFe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetNFe);
    Panel4->SetVisible(false);
    btnComprovante->SetVisible(true);

    Q_NFe->Close();
    Q_NFe->ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
    Q_NFe->Open();
    const double empresa = Q_NFe->IsEmpty() ? 0 : Q_NFe->FieldByName("CODIGO_EMPRESA").AsFloat();
    abrirParametros(empresa);

    TNFe nfe;
    if (Q_NFe->IsEmpty()) {
        ui::MessageDlg(edoc_janela::kNenhumDocumento, ui::MsgDlgType::mtWarning, ui::mbOK);
        return nfe;
    }
    GroupCancelamento->SetVisible(Q_NFe->FieldByName("SITUACAO").AsString() == "C");
    alternarUtilizaNFe(empresa, 605);
    if (Q_NFe->FieldByName("ORIGEM").AsString() == "FE") {
        auto q = edoc_janela::NovaConsulta();
        q->SQL().Add("SELECT MAX(A.ID_ORDEM_COMPRA_GADO) FROM ORVEX_PEC.ACERTO_NOTA_FISCAL X, ORVEX_PEC.ACERTO A,");
        q->SQL().Add("       ORVEX_MAT.NOTA_ENTRADA N");
        q->SQL().Add(" WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND X.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA");
        q->SQL().Add("   AND A.ID_ACERTO = X.ID_ACERTO");
        q->ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
        q->Open();
        if (!q->Fields(0).IsNull())
            V_ExistGuiaRecolhimento = possuiGuiaRecolhimento(static_cast<int>(q->Fields(0).AsInteger()), empresa);
    }
    mostrarModal();
    nfe.id_nota = static_cast<int>(Q_NFe->FieldByName("ID_NOTA_FISCAL").AsInteger());
    nfe.situacao = Q_NFe->FieldByName("SITUACAO").AsString();
    nfe.descricao_situacao = Q_NFe->FieldByName("SITUACAO_NOTA").AsString();
    return nfe;
}

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
    struct Limpa {
        TF_eDoc& j;
        ~Limpa() { j.V_ValidaSigSifApuracaoFechamentoAbate = j.V_ExistGuiaRecolhimento = false; }
    } limpa{*this};
    esconderAbas();
    TabSheetOrdemCompra->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetOrdemCompra);
    btnExportaRomaneioExcel->SetVisible(false);
    btnComprovante->SetVisible(false);
    if (auto* coluna = DBTVOrdemCompra->GetColumnByFieldName("ID_NOTA_FISCAL")) coluna->SetVisible(false);
    Q_OrdemCompra->Close();
    Q_OrdemCompra->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(id_ordem_compra);
    Q_OrdemCompra->Open();
    V_ValidaSigSifApuracaoFechamentoAbate = V_ExistGuiaRecolhimento = false;
    Panel4->SetVisible(true);
    if (Q_OrdemCompra->IsEmpty()) {
        ui::MessageDlg(edoc_janela::kNenhumDocumento, ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    lblOrdemCompra->SetCaption("Ordem de Compra " + std::to_string(id_ordem_compra));
    const double empresa = Q_OrdemCompra->FieldByName("CODIGO_EMPRESA").AsFloat();
    abrirParametros(empresa);
    setarParametrosEDoc(core::Variant());
    VerificaVencimentoCertificado("nfe");
    carregarMotivosContingencia(Q_Parametros->IsEmpty() ? std::string()
                                                        : Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString());
    V_ValidaSigSifApuracaoFechamentoAbate = apuracaoAbateFechada(id_ordem_compra);
    V_ExistGuiaRecolhimento = possuiGuiaRecolhimento(id_ordem_compra, empresa);
    mostrarModal();
    if (Q_OrdemCompra->Active() && !Q_OrdemCompra->IsEmpty()) Q_OrdemCompra->Edit();
    carregarModosNFe();
}

void TF_eDoc::gerenciarRomaneio() {
    struct Limpa {
        ~Limpa() {
            try {
                LimpaClausulaIn(edoc_janela::kChaveRomaneios);
            } catch (...) {
            }
        }
    } limpa;
    esconderAbas();
    TabSheetRomaneio->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetRomaneio);
    btnExportaRomaneioExcel->SetVisible(true);
    btnComprovante->SetVisible(true);
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    Panel4->SetVisible(true);
    const double empresa = Q_Romaneio->IsEmpty() ? 0 : Q_Romaneio->FieldByName("CODIGO_EMPRESA").AsFloat();
    abrirParametros(empresa);
    if (Q_Romaneio->IsEmpty()) {
        ui::MessageDlg(edoc_janela::kNenhumDocumento, ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    alternarUtilizaNFe(empresa, 600);
    verificarTransporteRomaneio(sequencial_romaneio);
    mostrarModal();
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) Q_Romaneio->Edit();
    carregarModosNFe();
}

// After-open formats ------------------------------------------------------------------------

void TF_eDoc::Q_NFeAfterOpen(db::DataSet& DataSet) {
    if (db::Field* f = DataSet.FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
}

void TF_eDoc::Q_OrdemCompraAfterOpen(db::DataSet& DataSet) {
    if (db::Field* f = DataSet.FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
}

void TF_eDoc::Q_RomaneioAfterOpen(db::DataSet& DataSet) {
    if (db::Field* f = DataSet.FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
    if (db::Field* f = DataSet.FindField("PESO_BRUTO")) f->SetDisplayFormat("#,0.000");
    db::Field* lista = DataSet.FindField("SEQUENCIAL_ROMANEIO");
    sequencial_romaneio = lista && !DataSet.IsEmpty() ? lista->AsFloat() : 0;
}

// Moving to another romaneio's notes brings its trip and manifests; the first romaneio is looked
// up by the opening itself, once the parameters are read.
void TF_eDoc::Q_RomaneioAfterScroll(db::DataSet& DataSet) {
    if (v_sequencial_romaneio_selecionado == 0 || DataSet.IsEmpty()) return;
    db::Field* lista = DataSet.FindField("SEQUENCIAL_ROMANEIO");
    if (lista && lista->AsFloat() != v_sequencial_romaneio_selecionado) verificarTransporteRomaneio(lista->AsFloat());
}

void TF_eDoc::verificarTransporteRomaneio(double romaneio) {
    v_sequencial_romaneio_selecionado = romaneio;
    if (edoc::DocumentosTransporte* transporte = edoc::Transporte()) {
        transporte->VerificarFaturamentoCTeRomaneio(*this, romaneio);
        transporte->VerificarViagemRomaneio(*this, romaneio);
    }
}

// Selection ---------------------------------------------------------------------------------

// The tab the selection buttons work on: the first visible of order, romaneio (trip, CT-e and
// MDF-e are transport's); chave is the column that finds a grid row in its query.
db::Query* TF_eDoc::abaSelecao(ui::cxGridDBTableView*& grid, const char*& chave) {
    // Both tabs find a row by its note: a purchase order may hold an incoming and an outgoing
    // note of the same number, which a search by number would confuse.
    chave = "ID_NOTA_FISCAL";
    if (TabSheetOrdemCompra->TabVisible()) {
        grid = DBTVOrdemCompra;
        return Q_OrdemCompra;
    }
    if (TabSheetRomaneio->TabVisible()) {
        grid = DBTVRomaneio;
        return Q_Romaneio;
    }
    grid = nullptr;
    return nullptr;
}

void TF_eDoc::marcarLinhas(Marcacao marcacao) {
    ui::cxGridDBTableView* grid = nullptr;
    const char* chave = nullptr;
    db::Query* query = abaSelecao(grid, chave);
    if (!query || !grid) return;
    if (marcacao != Marcacao::Inverter) {
        query->Close();
        query->Open();
    }
    std::vector<core::Variant> linhas = edoc_janela::ValoresDaGrade(*grid, chave);
    if (marcacao == Marcacao::Marcar && grid == DBTVRomaneio &&
        static_cast<int>(linhas.size()) > edoc_janela::kLimiteSelecaoRomaneio &&
        ModuleApplication().MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção",
                                       ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES) {
        query->DisableControls();
        for (query->First(); !query->Eof(); query->Next()) edoc_janela::MarcaLinha(*query, 0);
        query->EnableControls();
        linhas.resize(edoc_janela::kLimiteSelecaoRomaneio);
    }
    query->DisableControls();
    struct Reativa {
        db::Query* q;
        ~Reativa() { q->EnableControls(); }
    } reativa{query};
    for (const core::Variant& valor : linhas) {
        if (!query->Locate(chave, valor)) continue;
        int novo = marcacao == Marcacao::Marcar ? 1 : 0;
        if (marcacao == Marcacao::Inverter) novo = query->FieldByName("SEL").AsInteger() == 1 ? 0 : 1;
        edoc_janela::MarcaLinha(*query, novo);
    }
    query->First();
}

void TF_eDoc::b_SelecionarTodosClick(ui::Component*) { marcarLinhas(Marcacao::Marcar); }

void TF_eDoc::b_DesmarcarTodosClick(ui::Component*) { marcarLinhas(Marcacao::Desmarcar); }

void TF_eDoc::b_InverterSelecaoClick(ui::Component*) { marcarLinhas(Marcacao::Inverter); }

db::Query* TF_eDoc::selecionarNFe() {
    LimpaClausulaIn(edoc_janela::kChaveNotas);
    LimpaClausulaIn(edoc_janela::kChaveTitulosNFSe);
    V_QtdeReentradaSelecionado = 0;
    if (edoc_janela::NaAba(*PageControl1, *TabSheetNFe)) {
        if (Q_NFe->Active() && !Q_NFe->IsEmpty())
            InsereClausulaIn(edoc_janela::kChaveNotas, Q_NFe->FieldByName("ID_NOTA_FISCAL").AsFloat());
    } else if (edoc_janela::NaAba(*PageControl1, *TabSheetNFSe)) {
        if (Q_NFSe->Active() && !Q_NFSe->IsEmpty()) {
            InsereClausulaIn(edoc_janela::kChaveNotas, Q_NFSe->FieldByName("ID_NOTA_FISCAL").AsFloat());
            if (!Q_NFSe->FieldByName("SEQUENCIAL_TITULO_RECEBER").IsNull())
                InsereClausulaIn(edoc_janela::kChaveTitulosNFSe, Q_NFSe->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
        }
    } else if (ui::cxGridDBTableView* grid = gridAtiva()) {
        db::DataSet* dados = grid->DataSet();
        ui::cxGridDBColumn* sel = grid->GetColumnByFieldName("SEL");
        ui::cxGridDBColumn* id = grid->GetColumnByFieldName("ID_NOTA_FISCAL");
        ui::cxGridDBColumn* reentrega = grid->GetColumnByFieldName("REENTREGA");
        const bool romaneio = grid == DBTVRomaneio;
        if (dados && dados->Active() && sel && id) {
            const int linhas = dados->RecordCount();
            for (int linha = 1; linha <= linhas; ++linha) {
                if (grid->Value(linha, *sel).AsString() != "1") continue;
                InsereClausulaIn(edoc_janela::kChaveNotas, grid->Value(linha, *id).AsFloat());
                if (romaneio && reentrega && grid->Value(linha, *reentrega).AsString() == "Sim")
                    ++V_QtdeReentradaSelecionado;
            }
        }
    }
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

void TF_eDoc::reselecionarNFe(db::DataSet* notas) {
    try {
        db::Query* query = queryAtiva();
        query->Close();
        query->Open();
        if (!notas || !notas->Active()) return;
        for (notas->First(); !notas->Eof(); notas->Next()) {
            const core::Variant id = notas->FieldByName("ID_NOTA_FISCAL").AsVariant();
            if (!query->Locate("ID_NOTA_FISCAL", id)) continue;
            edoc_janela::MarcaLinha(*query, 1);
            if (query == Q_NFe && edoc_janela::NaAba(*PageControl1, *TabSheetNFe))
                GroupCancelamento->SetVisible(query->FieldByName("SITUACAO").AsString() == "C");
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(e.what(), TCorLogEDoc::Preto);
    }
}

void TF_eDoc::habilitaBotoes(bool habilita, bool reabilitaExtras) {
    for (ui::Control* b : std::initializer_list<ui::Control*>{
             btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta, btnInutiliza, btnEncerra,
             btnAtualizaStatus, btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso, btnObservacoesCompraGado,
             btnComprovante})
        b->SetEnabled(habilita);
    if (!reabilitaExtras) return;
    for (ui::Control* b : std::initializer_list<ui::Control*>{btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                                                              btnObservacoesCompraGado, btnComprovante})
        b->SetEnabled(true);
}

// The form cancellation belongs to the romaneio tab; the receipts and documents may come back
// whatever the first flag says.
void TF_eDoc::habilitaControlesImpressao(bool habilita, bool reabilita) {
    btnCancelaIntegral->SetEnabled(habilita);
    btnCancelaFormulario->SetEnabled(habilita && PageControl1->ActivePage() == TabSheetRomaneio);
    btnComprovantePy->SetEnabled(habilita || reabilita);
    btnDocumentosPy->SetEnabled(habilita || reabilita);
}

// Observations ------------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoObservacoes(db::DataSet* notas) {
    if (!notas || notas->IsEmpty()) {
        ui::MessageDlg("Selecione uma nota para prosseguir!", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    bool todasDigitacao = true;
    bool algumaCancelada = false;
    for (notas->First(); !notas->Eof(); notas->Next()) {
        const std::string situacao = notas->FieldByName("SITUACAO").AsString();
        todasDigitacao = todasDigitacao && situacao == "D";
        algumaCancelada = algumaCancelada || situacao == "C";
    }
    notas->First();
    if (todasDigitacao || algumaCancelada) return;
    ui::MessageDlg("Somente é permitido alterar observações de notas fiscais em digitaçao!", ui::MsgDlgType::mtWarning,
                   ui::mbOK);
    throw core::Abort();
}

void TF_eDoc::observacoes() {
    db::Query* notas = selecionarNFe();
    verificaSelecaoObservacoes(notas);
    Q_Observacoes->Close();
    notas->First();
    Q_Observacoes->ParamByName("ID_NOTA_FISCAL").SetAsFloat(notas->FieldByName("ID_NOTA_FISCAL").AsFloat());
    Q_Observacoes->ParamByName("ID_CTE").Clear();
    Q_Observacoes->Open();
    ui::Owned<TF_eDocObservacao> dialogo(ui::Create<TF_eDocObservacao>(this));
    dialogo->Observacoes = Q_Observacoes;
    dialogo->Notas = notas;
    dialogo->ShowModal();
}

void TF_eDoc::btnObservacoesRomaneioClick(ui::Component*) { observacoes(); }

void TF_eDoc::btnObservacoesCompraGadoClick(ui::Component*) { observacoes(); }

// Reads ---------------------------------------------------------------------------------------

int TF_eDoc::obterTipoDocumentoNota(double id_nota_fiscal) {
    auto q = edoc_janela::NovaConsulta();
    q->SQL().Add("SELECT TIPO_DOCUMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
    q->ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
    q->Open();
    return q->IsEmpty() ? 0 : static_cast<int>(q->Fields(0).AsInteger());
}

bool TF_eDoc::possuiApuracaoSigSifFechada(int id_ordem_compra) {
    auto q = edoc_janela::NovaConsulta();
    q->SQL().Add("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.LOTE_ABATE L,");
    q->SQL().Add("       ORVEX_PCP.SIGSIF_APURACAO_ABATE S, ORVEX_PCP.SIGSIF_APURACAO_ABATE_LOTE SL");
    q->SQL().Add(" WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND AL.ID_ACERTO = A.ID_ACERTO");
    q->SQL().Add("   AND L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE AND SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE");
    q->SQL().Add("   AND S.ID_SIGSIF_APURACAO_ABATE = SL.ID_SIGSIF_APURACAO_ABATE AND TRUNC(S.DATA_ABATE) = TRUNC(L.DATA_ABATE)");
    q->SQL().Add("   AND S.FECHAMENTO_DATA IS NOT NULL AND NVL(S.SITUACAO, ' ') <> 'A'");
    q->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(id_ordem_compra);
    q->Open();
    return q->Fields(0).AsInteger() > 0;
}

bool TF_eDoc::apuracaoAbateFechada(int id_ordem_compra) { return possuiApuracaoSigSifFechada(id_ordem_compra); }

// Least form until the guides' issue: linked guides of the order, for a company that informs them.
bool TF_eDoc::possuiGuiaRecolhimento(int id_ordem_compra, double) {
    auto q = edoc_janela::NovaConsulta();
    q->SQL().Add("SELECT COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G WHERE G.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO");
    q->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(id_ordem_compra);
    q->Open();
    return q->Fields(0).AsInteger() > 0;
}

// Progress log --------------------------------------------------------------------------------

void TF_eDoc::exibirLog(const std::string& texto, TCorLogEDoc cor) {
    ui::TextAttributes atributos;
    atributos.color = edoc_janela::CorDoLog(cor);
    atributos.bold = cor != TCorLogEDoc::Preto;
    RichProgresso->AddLine(texto, atributos);
    if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
    if (!texto.empty()) {
        const core::Variant pais = RetornaConfig("CODIGO_PAIS_EMPRESA");
        if (!pais.IsNull() && pais.AsString() == "5860")
            ui::MessageDlg("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r" + texto,
                           ui::MsgDlgType::mtWarning, ui::mbOK);
    }
    ModuleApplication().ProcessMessages();
}

// Show and timers -----------------------------------------------------------------------------

void TF_eDoc::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    pnlAlerta->SetVisible(false);
    pnlAlerta->SetEnabled(false);
    verificarComunicacaoManager();
    const bool abaNFe = edoc_janela::NaAba(*PageControl1, *TabSheetNFe);
    BtnCertificados->SetVisible(abaNFe && Q_NFe->Active() && !Q_NFe->IsEmpty() &&
                                Q_NFe->FieldByName("ORIGEM").AsString() == "A" &&
                                Q_NFe->FieldByName("SITUACAO").AsString() == "A");
    btnDocumentos->SetVisible(TabSheetNFe->TabVisible() || TabSheetRomaneio->TabVisible() ||
                              TabSheetViagem->TabVisible() || TabSheetCTe->TabVisible() || TabSheetNFSe->TabVisible());
    btnTermoCompromisso->SetVisible(TabSheetRomaneio->TabVisible());
    carregarPreferenciasImpressao();
    btnImprimeNota->SetEnabled(true);
    BtnMonitoramento->SetVisible(utilizaSistemaMonitoramento);
    HabilitarControleContingenciaEPEC(true);
    TrataIndicadoresContingencia(obterFormaEmissao());
    db::Query* query = queryAtiva();
    const double empresa = query && query->Active() && !query->IsEmpty() && query->FindField("CODIGO_EMPRESA")
                               ? query->FieldByName("CODIGO_EMPRESA").AsFloat()
                               : 0;
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresa);
    comboModo->SetStyle(vPermiteContigenciaFSDA ? ui::ComboBoxStyle::csDropDownList : ui::ComboBoxStyle::csOwnerDrawFixed);
    desabilitarItemModo(comboModo, 1, true);
}

void TF_eDoc::TimerAtualizaStatusTimer(ui::Component*) {
    btnAtualizaStatus->SetEnabled(true);
    TimerAtualizaStatus->SetEnabled(false);
}

void TF_eDoc::TimerStandByTimer(ui::Component*) {
    comboModoChange(comboModo);
    TrataIndicadoresContingencia(obterFormaEmissao());
}

// The transport and transfer seams ------------------------------------------------------------

namespace edoc {

namespace costuras_edoc {
DocumentosTransporte* transporteRegistrado = nullptr;
TransferenciaExpedicao* transferenciaRegistrada = nullptr;
}  // namespace costuras_edoc

DocumentosTransporte* Transporte() { return costuras_edoc::transporteRegistrado; }
void RegistraTransporte(DocumentosTransporte* transporte) { costuras_edoc::transporteRegistrado = transporte; }
TransferenciaExpedicao* Transferencia() { return costuras_edoc::transferenciaRegistrada; }
void RegistraTransferencia(TransferenciaExpedicao* transferencia) { costuras_edoc::transferenciaRegistrada = transferencia; }

}  // namespace edoc
