#include "purchase/parameters/ParametrosCompraGadoDetalhe.h"

#include <utility>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Translation.h"
#include "purchase/parameters/Montagem.h"
#include "purchase/parameters/ParametrosCompraGado.h"

TF_ParametrosCompraGadoDetalhe* F_ParametrosCompraGadoDetalhe = nullptr;

namespace {

using montagem::EmEdicao;
using montagem::NovaPagina;

// The editor has a Novo of its own, which hides the shared builder inside its members.
template <class T, class... A>
T* Cria(A&&... a) {
    return montagem::Novo<T>(std::forward<A>(a)...);
}

constexpr ui::Word VK_F3 = 114;

// A configuration switch read when the editor shows: Null (or no row) is off.
int Configuracao(const std::string& coluna) {
    const core::Variant v = RetornaConfig(coluna);
    return v.IsNull() || v.AsString().empty() ? 0 : static_cast<int>(v.AsInteger());
}

// The company of the row as SQL text, for the lookups restricted to it.
std::string EmpresaSql(db::DataSet& linha) {
    const db::Field& f = linha.FieldByName("CODIGO_EMPRESA");
    return f.IsNull() ? "NULL" : core::text::ShortestNumber(f.AsFloat());
}

}  // namespace

TF_ParametrosCompraGadoDetalhe::TF_ParametrosCompraGadoDetalhe(ui::Component* owner)
    : TF_DetailGrid5(owner),
      EditorDetalhe(static_cast<TF_DetailGrid5&>(*this)),
      AbaFaturamento(static_cast<EditorParametros&>(*this)),
      AbaAbate(static_cast<EditorParametros&>(*this)) {
    SetName("F_ParametrosCompraGadoDetalhe");
    SetCaption("Detalhe dos Parâmetros");
    Lista = dynamic_cast<TF_ParametrosCompraGado*>(owner);
    if (Lista) DS_MainTable = Lista->DS_MainTable;
    ListaHabilitaCheckLote = [this] {
        if (Lista) Lista->HabilitaDesabilitaCheckLote();
    };
    ListaAtualizaPermissao = [this](const std::string& usuario, TPermissaoUsuario permissao) {
        TF_ParametrosCompraGado* lista = Lista ? Lista : F_ParametrosCompraGado;
        if (lista) lista->AtualizaPermissaoUsuarioValorAdicionalFrete(usuario, permissao);
    };

    auto edit = [this](ui::WinControl* pai, const std::string& nome, const std::string& coluna) {
        auto* e = Cria<ui::DBEdit>(this, pai, nome);
        e->SetDataSource(DS_MainTable);
        e->SetDataField(coluna);
        return e;
    };
    auto texto = [this](ui::WinControl* pai, const std::string& nome, const std::string& coluna) {
        auto* t = Cria<ui::DBText>(this, pai, nome);
        t->SetDataSource(DS_MainTable);
        t->SetDataField(coluna);
        return t;
    };
    auto caixa = [this](ui::WinControl* pai, const std::string& nome, const std::string& caption,
                        const std::string& coluna) {
        auto* c = Cria<ui::DBCheckBox>(this, pai, nome, caption);
        c->SetDataSource(DS_MainTable);
        c->SetDataField(coluna);
        c->SetValueChecked("1");
        c->SetValueUnchecked("0");
        return c;
    };
    // A lookup field: edit box, search button and the description beside them.
    auto pesquisa = [&](ui::WinControl* pai, ui::DBEdit*& e, const std::string& nomeEdit, const std::string& coluna,
                        ui::SpeedButton*& b, const std::string& nomeBotao, ui::DBText*& t, const std::string& nomeTexto,
                        const std::string& exibe, std::function<void()> clique, std::function<void()> saida,
                        bool soHabilitado = false) {
        e = edit(pai, nomeEdit, coluna);
        b = Cria<ui::SpeedButton>(this, pai, nomeBotao);
        t = texto(pai, nomeTexto, exibe);
        b->OnClick = [clique](ui::Component*) { clique(); };
        e->OnExit = [saida](ui::Component*) { saida(); };
        ui::SpeedButton* botao = b;
        e->OnKeyDown = [botao, soHabilitado](ui::Component*, ui::Word& k, ui::ShiftState) {
            TeclaPesquisa(k, botao, soHabilitado);
        };
    };

    Panel1 = Cria<ui::Panel>(this, this, "Panel1");
    Panel1->SetAlign(ui::Align::alTop);
    Label1 = Cria<ui::Label>(this, Panel1, "Label1", "Empresa");
    DBEdit1 = edit(Panel1, "DBEdit1", "CODIGO_EMPRESA");
    DBEdit1->OnExit = [this](ui::Component* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](ui::Component* s, ui::Word& k, ui::ShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    b_empresa = Cria<ui::SpeedButton>(this, Panel1, "b_empresa");
    b_empresa->OnClick = [this](ui::Component* s) { b_empresaClick(s); };
    DBText1 = texto(Panel1, "DBText1", "RAZAO_SOCIAL");

    PageControl1 = Cria<ui::PageControl>(this, this, "PageControl1");
    PageControl1->SetAlign(ui::Align::alClient);
    auto aba = [this](const std::string& nome, const std::string& caption) {
        return NovaPagina(this, PageControl1, nome, caption);
    };
    tsGeral = aba("tsGeral", "Geral");
    tsFaturamento = aba("tsFaturamento", "Faturamento");
    tsAbate = aba("tsAbate", "Abate");
    tsAdiantamento = aba("tsAdiantamento", "Adiantamento");
    tsObservacoesNotaEntrada = aba("tsObservacoesNotaEntrada", "Observações Nota Entrada");
    PageControl1->SetActivePage(tsGeral);
    PageControl1->OnChange = [this](ui::Component* s) { PageControl1Change(s); };

    // ---- "Geral"
    gbTransferencia = Cria<ui::GroupBox>(this, tsGeral, "gbTransferencia", " Transferência ");
    lblEmpenhoTransferencia = Cria<ui::Label>(this, gbTransferencia, "lblEmpenhoTransferencia", "Empenho");
    pesquisa(
        gbTransferencia, DBEdit12, "DBEdit12", "EMPENHO_TRANSFERENCIA", b_EmpenhoTransferencia,
        "b_EmpenhoTransferencia", txtEmpenhoTransferencia, "txtEmpenhoTransferencia", "DESCRICAO_EMPENHO_TRANSF",
        [this] { b_EmpenhoTransferenciaClick(b_EmpenhoTransferencia); }, [this] { DBEdit12Exit(DBEdit12); });
    Cria<ui::Label>(this, gbTransferencia, "lblEspecieTransferencia", "Espécie");
    pesquisa(
        gbTransferencia, DBEdit13, "DBEdit13", "CODIGO_ESPECIE_TRANSF", b_EspecieTransferencia,
        "b_EspecieTransferencia", txtEspecieTransferencia, "txtEspecieTransferencia", "DESCRICAO_ESPECIE_TRANSF",
        [this] { b_EspecieTransferenciaClick(b_EspecieTransferencia); }, [this] { DBEdit13Exit(DBEdit13); });
    Cria<ui::Label>(this, gbTransferencia, "lblNaturezaTransferencia", "Natureza Fora Estado");
    pesquisa(
        gbTransferencia, DBEdit15, "DBEdit15", "NATUREZA_TRANSF_FORA_UF", b_NaturezaTransferencia,
        "b_NaturezaTransferencia", txtNaturezaTransferencia, "txtNaturezaTransferencia", "TRANSF_FORA_ESTADO",
        [this] { b_NaturezaTransferenciaClick(b_NaturezaTransferencia); }, [this] { DBEdit15Exit(DBEdit15); });

    pnlRecebimento = Cria<ui::Panel>(this, tsGeral, "pnlRecebimento", " Recebimento ");
    Cria<ui::Label>(this, pnlRecebimento, "lblPecuarista", "Pecuarista");
    pesquisa(
        pnlRecebimento, DBEdit39, "DBEdit39", "PECUARISTA_ORDEM_RECEBIMENTO", b_Pecuarista, "b_Pecuarista",
        txtPecuarista, "txtPecuarista", "NOME_PECUARISTA", [this] { b_PecuaristaClick(b_Pecuarista); },
        [this] { DBEdit39Exit(DBEdit39); });
    Cria<ui::Label>(this, pnlRecebimento, "lblPropriedade", "Propriedade Rural");
    pesquisa(
        pnlRecebimento, DBEdit40, "DBEdit40", "PROPRIEDADE_ORDEM_RECEBIMENTO", b_Propriedade, "b_Propriedade",
        txtPropriedade, "txtPropriedade", "DESCRICAO_PROPRIEDADE", [this] { b_PropriedadeClick(b_Propriedade); },
        [this] { DBEdit40Exit(DBEdit40); });

    chkItensCompraAutomatico = caixa(tsGeral, "chkItensCompraAutomatico", "Inserir Automaticamente Ítens Comprados",
                                     "ITENS_COMPRA_AUTOMATICO");
    chkPesagemRecebimento =
        caixa(tsGeral, "chkPesagemRecebimento", "Utiliza Folder Pesagem Gado no Recebimento", "PESAGEM_RECEBIMENTO");
    chkObrigatorioFecharRecGado = caixa(tsGeral, "chkObrigatorioFecharRecGado",
                                        "Obrigatório Fechamento Recebimento Gado", "OBRIGATORIO_FECHAR_REC_GADO");
    chkValidaOcMesmoCurral = caixa(tsGeral, "chkValidaOcMesmoCurral",
                                   "Ativar Controle de Currais (Não permitir mais de uma OC dentro do mesmo curral)",
                                   "VALIDA_OC_MESMO_CURRAL");
    Cria<ui::Label>(this, tsGeral, "lblDiasLimiteAbate", "Dias Limite de Abate");
    edtDiasLimiteAbate = edit(tsGeral, "edtDiasLimiteAbate", "DIAS_LIMITE_ABATE");
    Cria<ui::Label>(this, tsGeral, "lblFuncao", "Função");
    edtFuncao = edit(tsGeral, "edtFuncao", "FUNCAO");
    chkImprimeImpostoLivros =
        caixa(tsGeral, "chkImprimeImpostoLivros", "Imprime valor do ICMS nos livros fiscais", "IMPRIME_IMPOSTO_LIVROS");
    chkAprovacaoOrdemCompra =
        caixa(tsGeral, "chkAprovacaoOrdemCompra", "Utiliza aprovação de Ordens de Compra", "APROVACAO_ORDEM_COMPRA");
    gbAcerto = Cria<ui::GroupBox>(this, tsGeral, "gbAcerto", "Acerto");
    chkImprFreteComissDespesaGta = caixa(gbAcerto, "chkImprFreteComissDespesaGta",
                                         "Imprime frete, comissão e despesas com GTA", "IMPR_FRETE_COMISS_DESPESA_GTA");
    Cria<ui::Label>(this, gbAcerto, "lblLayoutAcerto", "Layout Relatório Acerto");
    cmbLayoutAcerto = Cria<ui::DBComboBox>(this, gbAcerto, "cmbLayoutAcerto");
    cmbLayoutAcerto->SetDataSource(DS_MainTable);
    cmbLayoutAcerto->SetDataField("LAYOUT_ACERTO");
    cmbLayoutAcerto->Items().Add("A");
    cmbLayoutAcerto->Items().Add("B");
    rgModeloNpr = Cria<ui::DBRadioGroup>(this, tsGeral, "rgModeloNpr", " Impressão NPR ");
    rgModeloNpr->SetDataSource(DS_MainTable);
    rgModeloNpr->SetDataField("MODELO_NPR");
    rgModeloNpr->Items().Add("Modelo sem Contrato");
    rgModeloNpr->Items().Add("Modelo com Contrato");
    rgModeloNpr->Values().Add("0");
    rgModeloNpr->Values().Add("1");
    Cria<ui::Label>(this, tsGeral, "lblObservacaoNpr", "Observações da NPR");
    mmObservacaoNpr = Cria<ui::DBMemo>(this, tsGeral, "mmObservacaoNpr");
    mmObservacaoNpr->SetDataSource(DS_MainTable);
    mmObservacaoNpr->SetDataField("OBSERVACAO_NPR");
    mmObservacaoNpr->SetMaxLength(500);
    rgImpressaoSif = Cria<ui::DBRadioGroup>(this, tsGeral, "rgImpressaoSif", " Impressão SIF ");
    rgImpressaoSif->SetDataSource(DS_MainTable);
    rgImpressaoSif->SetDataField("TIPO_FORMULARIO_RELATORIO_SIF");
    rgImpressaoSif->Items().Add("Formulário Pré-Impresso");
    rgImpressaoSif->Items().Add("Formulário em Branco");
    rgImpressaoSif->Values().Add("P");
    rgImpressaoSif->Values().Add("B");
    auto* gbPesagem = Cria<ui::GroupBox>(this, tsGeral, "gbPesagemBalancao", "Pesagem Balanção");
    chkObrigatorioEntradaVeiculo =
        caixa(gbPesagem, "chkObrigatorioEntradaVeiculo", "Obrigatório informar a Entrada do Veículo no Balanção",
              "OBRIGATORIO_ENTRADA_VEICULO");

    auto* gbLinhas = Cria<ui::GroupBox>(this, tsGeral, "gbLinhaProducao", "Efetuar Pesagem de Animais");
    UPD_LinhaProducao = new db::UpdateSql();
    UPD_LinhaProducao->SetName("UPD_LinhaProducao");
    UPD_LinhaProducao->ModifySQL().Add(
        "UPDATE ORVEX_PCP.LINHA_PRODUCAO SET PESAGEM_ITEM_RECEBIMENTO = :PESAGEM_ITEM_RECEBIMENTO "
        "WHERE ID_LINHA_PRODUCAO = :OLD_ID_LINHA_PRODUCAO");
    Q_LinhaProducao = new db::Query();
    Q_LinhaProducao->SetDatabaseName("Data_Base");
    Q_LinhaProducao->SQL().Add(
        "SELECT ID_LINHA_PRODUCAO, DESCRICAO, PESAGEM_ITEM_RECEBIMENTO FROM ORVEX_PCP.LINHA_PRODUCAO "
        "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY ID_LINHA_PRODUCAO");
    Q_LinhaProducao->SetCachedUpdates(true);
    Q_LinhaProducao->SetUpdateObject(UPD_LinhaProducao);
    Q_LinhaProducao->AfterPost = [this](db::DataSet& d) { Q_LinhaProducaoAfterPost(d); };
    DS_LinhaProducao = new db::DataSource(Q_LinhaProducao);
    grdLinhaProducao = Cria<ui::DBGrid>(this, gbLinhas, "grdLinhaProducao");
    grdLinhaProducao->SetDataSource(DS_LinhaProducao);
    grdLinhaProducao->AddColumn("ID_LINHA_PRODUCAO", "Código")->SetReadOnly(true);
    grdLinhaProducao->AddColumn("DESCRICAO", "Linha de Produção", 200)->SetReadOnly(true);
    grdLinhaProducao->AddColumn("PESAGEM_ITEM_RECEBIMENTO", "Pesar Recebimento");

    // ---- "Adiantamento"
    lblEmpenhoAdiantamento = Cria<ui::Label>(this, tsAdiantamento, "lblEmpenhoAdiantamento", "Empenho Compra ");
    pesquisa(
        tsAdiantamento, DBEdit10, "DBEdit10", "EMPENHO_ADIANTAMENTO", b_EmpenhoAdiantamento, "b_EmpenhoAdiantamento",
        txtEmpenhoAdiantamento, "txtEmpenhoAdiantamento", "DESCRICAO_EMPENHO_ADIANTAMENTO",
        [this] { b_EmpenhoAdiantamentoClick(b_EmpenhoAdiantamento); }, [this] { DBEdit10Exit(DBEdit10); });
    Cria<ui::Label>(this, tsAdiantamento, "lblObjetoCustoAdiantamento", "Objeto de Custo Adiantamento");
    pesquisa(
        tsAdiantamento, DBEdit18, "DBEdit18", "OBJETO_CUSTO_ADIANTAMENTO", b_ObjetoCustoAdiantamento,
        "b_ObjetoCustoAdiantamento", txtObjetoCustoAdiantamento, "txtObjetoCustoAdiantamento",
        "DESC_OBJETO_CUSTO_ADIANT", [this] { b_ObjetoCustoAdiantamentoClick(b_ObjetoCustoAdiantamento); },
        [this] { DBEdit18Exit(DBEdit18); }, true);
    lblEmpenhoAdiantamentoIcms =
        Cria<ui::Label>(this, tsAdiantamento, "lblEmpenhoAdiantamentoIcms", "Empenho Adiantamento ICMS");
    pesquisa(
        tsAdiantamento, DBEdit24, "DBEdit24", "EMPENHO_ADIANTAMENTO_ICMS", b_EmpenhoAdiantamentoIcms,
        "b_EmpenhoAdiantamentoIcms", txtEmpenhoAdiantamentoIcms, "txtEmpenhoAdiantamentoIcms",
        "DESCRICAO_EMPENHO_ADIANT_ICMS", [this] { b_EmpenhoAdiantamentoIcmsClick(b_EmpenhoAdiantamentoIcms); },
        [this] { DBEdit24Exit(DBEdit24); });
    pnlHistorico = Cria<ui::Panel>(this, tsAdiantamento, "pnlHistorico", "Histórico Contábil");
    pesquisa(
        pnlHistorico, DBEdit35, "DBEdit35", "CODIGO_HISTORICO", b_Historico, "b_Historico", txtHistorico,
        "txtHistorico", "DESCRICAO_HISTORICO", [this] { b_HistoricoClick(b_Historico); },
        [this] { DBEdit35Exit(DBEdit35); });

    // ---- "Observações Nota Entrada"
    auto* gbDanfe =
        Cria<ui::GroupBox>(this, tsObservacoesNotaEntrada, "gbDadosAdicionaisDanfe", "Dados Adicionais DANFE");
    mmObservacaoAdicional = Cria<ui::DBMemo>(this, gbDanfe, "mmObservacaoAdicional");
    mmObservacaoAdicional->SetDataSource(DS_MainTable);
    mmObservacaoAdicional->SetDataField("OBSERVACAO_ADICIONAL");
    chkImprimeTotTributoInfNota =
        caixa(tsObservacoesNotaEntrada, "chkImprimeTotTributoInfNota",
              "Imprime Total dos Tributos nas Informações Complementares da Nota", "IMPRIME_TOT_TRIBUTO_INF_NOTA");
    Cria<ui::Label>(this, tsObservacoesNotaEntrada, "lblDescricaoValorPagarNfe", "Descrição Valor a Pagar ");
    edtDescricaoValorPagarNfe =
        edit(tsObservacoesNotaEntrada, "edtDescricaoValorPagarNfe", "DESCRICAO_VALOR_PAGAR_NFE");
    chkImprimeValorNfpNfe = caixa(tsObservacoesNotaEntrada, "chkImprimeValorNfpNfe", "Imprime Valor das NFP´s no DANFE",
                                  "IMPRIME_VALOR_NFP_NFE");
    auto* gbGta = Cria<ui::GroupBox>(this, tsObservacoesNotaEntrada, "gbDadosGta", "Dados GTA");
    UPD_Imprime_GTA = new db::UpdateSql();
    UPD_Imprime_GTA->SetName("UPD_Imprime_GTA");
    UPD_Imprime_GTA->ModifySQL().Add(
        "UPDATE ORVEX_MAT.ESTADO SET IMPRIME_GTA_NOTA = :IMPRIME_GTA_NOTA WHERE UF = :OLD_UF");
    Q_Imprime_GTA = new db::Query();
    Q_Imprime_GTA->SetDatabaseName("Data_Base");
    Q_Imprime_GTA->SQL().Add(
        "SELECT UF, NOME, NVL(IMPRIME_GTA_NOTA, 0) IMPRIME_GTA_NOTA FROM ORVEX_MAT.ESTADO ORDER BY UF");
    Q_Imprime_GTA->SetCachedUpdates(true);
    Q_Imprime_GTA->SetUpdateObject(UPD_Imprime_GTA);
    Q_Imprime_GTA->AfterPost = [this](db::DataSet& d) { Q_Imprime_GTAAfterPost(d); };
    DS_Imprime_GTA = new db::DataSource(Q_Imprime_GTA);
    grdImprimeGta = Cria<ui::DBGrid>(this, gbGta, "grdImprimeGta");
    grdImprimeGta->SetDataSource(DS_Imprime_GTA);
    grdImprimeGta->AddColumn("UF", "UF")->SetReadOnly(true);
    grdImprimeGta->AddColumn("NOME", "Descrição", 200)->SetReadOnly(true);
    grdImprimeGta->AddColumn("IMPRIME_GTA_NOTA", "Imprimir");

    MontaAbaFaturamento(tsFaturamento);
    MontaAbaAbate(tsAbate);

    SetActiveControl(DBEdit1);
    OnCreate = [this](ui::Component* s) { FormCreate(s); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
    OnClose = [this](ui::Component* s, ui::CloseAction& a) { FormClose(s, a); };
    B_Grava->OnClick = [this](ui::Component* s) { B_GravaClick(s); };
    B_Novo->OnClick = [this](ui::Component* s) { B_NovoClick(s); };
}

TF_ParametrosCompraGadoDetalhe::~TF_ParametrosCompraGadoDetalhe() {
    if (F_ParametrosCompraGadoDetalhe == this) F_ParametrosCompraGadoDetalhe = nullptr;
    delete DS_LinhaProducao;
    delete Q_LinhaProducao;
    delete UPD_LinhaProducao;
    delete DS_Imprime_GTA;
    delete Q_Imprime_GTA;
    delete UPD_Imprime_GTA;
}

void TF_ParametrosCompraGadoDetalhe::FormCreate(ui::Component* Sender) { TF_DetailGrid5::FormCreate(Sender); }

void TF_ParametrosCompraGadoDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    PageControl1->SetActivePage(tsGeral);

    Q_Imprime_GTA->Close();
    Q_Imprime_GTA->Open();
    Q_LinhaProducao->Close();
    Q_LinhaProducao->ParamByName("CODIGO_EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").AsVariant());
    Q_LinhaProducao->Open();

    PlanoContasUnificado = Configuracao("plano_contas_unificado");
    const bool unificado = PlanoContasUnificado == 1;
    lblEmpenhoTransferencia->SetCaption(unificado ? "Conta Contábil" : "Empenho");
    lblEmpenhoAdiantamento->SetCaption(unificado ? "Conta Contábil Compra" : "Empenho Compra ");
    lblEmpenhoAdiantamentoIcms->SetCaption(unificado ? "C. Contábil Adiantamento ICMS" : "Empenho Adiantamento ICMS");

    {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(
            "SELECT VALOR_N FROM ORVEX_FIS.PARAMETRO_CONTABIL WHERE NOME = 'p$_visualiza_historico_titulo_pagar'");
        q.Open();
        pnlHistorico->SetVisible(!q.IsEmpty() && !q.Fields(0).IsNull() && q.Fields(0).AsFloat() == 1);
    }

    // Settings entered when the company's row is created stay as they are afterwards.
    const bool altera = ModoAlteracao();
    for (ui::Control* c :
         {static_cast<ui::Control*>(Panel1), static_cast<ui::Control*>(tsGeral),
          static_cast<ui::Control*>(tsAdiantamento), static_cast<ui::Control*>(tsObservacoesNotaEntrada)})
        HabilitaControles(c, !altera);
    grdLinhaProducao->SetEnabled(!altera);
    grdImprimeGta->SetEnabled(!altera);

    pnlRecebimento->SetVisible(Configuracao("UTILIZA_ORDEM_RECEBIMENTO") == 1);

    MostraAbaFaturamento();
    MostraAbaAbate();
}

void TF_ParametrosCompraGadoDetalhe::FormClose(ui::Component*, ui::CloseAction& Action) {
    // The base's close step, knowing the answer: "No" drops the pending nature row too.
    bool descarta = false;
    if (MainTable && !NO_Update) {
        if (EmEdicao(*MainTable)) ExecutaOnExit();
        if (TemAlteracoes()) {
            switch (ui::MessageDlg(siLang->GetTextOrDefault("IDS_1"), ui::MsgDlgType::mtConfirmation,
                                   ui::mbYes | ui::mbNo | ui::mbCancel, GetApplication())) {
                case ui::mrYes:
                    try {
                        Grava();
                    } catch (...) {
                        Action = ui::CloseAction::caNone;
                        throw;
                    }
                    break;
                case ui::mrNo:
                    Cancela();
                    descarta = true;
                    break;
                default:
                    Action = ui::CloseAction::caNone;
                    break;
            }
        }
    }
    if (descarta)
        DescartaNaturezaOperacao();
    else
        GravaNaturezaOperacao();
}

void TF_ParametrosCompraGadoDetalhe::B_GravaClick(ui::Component* Sender) {
    if (Q_Imprime_GTA->Active()) AplicaFilho(*Q_Imprime_GTA);
    GravaNaturezaOperacao();
    if (EmEdicao(*Q_LinhaProducao)) Q_LinhaProducao->Post();
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_ParametrosCompraGadoDetalhe::B_NovoClick(ui::Component* Sender) {
    TF_DetailGrid5::B_NovoClick(Sender);
    DBCheckBox27Click(DBCheckBox27);
    chkUtilizaDescontoPesoClick(chkUtilizaDescontoPeso);
    chkUtilizaValidadeOCClick(chkUtilizaValidadeOC);
}

void TF_ParametrosCompraGadoDetalhe::PageControl1Change(ui::Component*) {
    if (PageControl1->ActivePage() != tsFaturamento) return;
    if (PageControl3 && tsFunrural) PageControl3->SetActivePage(tsFunrural);
    if (PgCFunrural && tsFunruralGeral) PgCFunrural->SetActivePage(tsFunruralGeral);
}

// ---- company

void TF_ParametrosCompraGadoDetalhe::b_empresaClick(ui::Component*) {
    PesquisaCampo(DBEdit1, "CODIGO_EMPRESA",
                  "SELECT E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM ORVEX_FIS.EMPRESA E "
                  "WHERE ORVEX.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1",
                  1, EstiloPesquisa::InicioCodigo, false);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit1Exit(ui::Component*) {
    if (!MainTable || MainTable->FieldByName("CODIGO_EMPRESA").IsNull()) return;
    DescricaoCampo("CODIGO_EMPRESA", "ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "RAZAO_SOCIAL");
}

void TF_ParametrosCompraGadoDetalhe::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    TeclaPesquisa(Key, b_empresa);
}

// ---- "Geral" and "Adiantamento"

namespace {

// The active financial empenhos; under the unified chart of accounts only the leaf accounts
// of the company or of the companies whose accounts it may use.
std::string SqlEmpenhos(int planoContasUnificado, db::DataSet& linha) {
    std::string sql =
        "SELECT E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\" FROM ORVEX_GER.EMPENHO E "
        "WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
    if (planoContasUnificado == 1) {
        const std::string empresa = EmpresaSql(linha);
        sql +=
            " AND EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO"
            " AND (C.CODIGO_EMPRESA = " +
            empresa +
            " OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL "
            "= " +
            empresa + ")) AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)";
    }
    return sql;
}

}  // namespace

void TF_ParametrosCompraGadoDetalhe::b_EmpenhoTransferenciaClick(ui::Component*) {
    PesquisaCampo(DBEdit12, "EMPENHO_TRANSFERENCIA", SqlEmpenhos(PlanoContasUnificado, *MainTable), 1,
                  EstiloPesquisa::InicioCodigo);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit12Exit(ui::Component*) {
    DescricaoCampo("EMPENHO_TRANSFERENCIA", "ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                   "DESCRICAO_EMPENHO_TRANSF");
}

void TF_ParametrosCompraGadoDetalhe::b_EspecieTransferenciaClick(ui::Component*) {
    PesquisaCampo(DBEdit13, "CODIGO_ESPECIE_TRANSF",
                  "SELECT CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_FIN.ESPECIE_TITULO", 1,
                  EstiloPesquisa::InicioCodigo);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit13Exit(ui::Component*) {
    DescricaoCampo("CODIGO_ESPECIE_TRANSF", "ORVEX_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE",
                   "DESCRICAO_ESPECIE_TRANSF");
    const core::Variant codigo = MainTable->FieldByName("CODIGO_ESPECIE_TRANSF").AsVariant();
    core::Variant especie;
    if (!codigo.IsNull() && !codigo.AsString().empty())
        especie = RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "", codigo);
    db::Field& f = MainTable->FieldByName("ESPECIE_TRANSFERENCIA");
    if (f.AsVariant().AsString() == especie.AsString() && f.IsNull() == especie.IsNull()) return;
    if (!EmEdicao(*MainTable)) MainTable->Edit();
    f.SetValue(especie);
}

void TF_ParametrosCompraGadoDetalhe::b_NaturezaTransferenciaClick(ui::Component*) {
    PesquisaCampo(DBEdit15, "NATUREZA_TRANSF_FORA_UF",
                  "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\" FROM ORVEX_MAT.NATUREZA_OPERACAO", 1,
                  EstiloPesquisa::InicioCodigo);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit15Exit(ui::Component*) {
    DescricaoCampo("NATUREZA_TRANSF_FORA_UF", "ORVEX_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO",
                   "TRANSF_FORA_ESTADO");
}

void TF_ParametrosCompraGadoDetalhe::b_PecuaristaClick(ui::Component*) {
    PesquisaCampo(DBEdit39, "PECUARISTA_ORDEM_RECEBIMENTO",
                  "SELECT ID_ENTIDADE \"Código\", NOME \"Nome\" FROM ORVEX_VEN.ENTIDADE", 1,
                  EstiloPesquisa::InicioCodigo);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit39Exit(ui::Component*) {
    DescricaoCampo("PECUARISTA_ORDEM_RECEBIMENTO", "ORVEX_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "NOME_PECUARISTA");
}

void TF_ParametrosCompraGadoDetalhe::b_PropriedadeClick(ui::Component*) {
    PesquisaCampo(DBEdit40, "PROPRIEDADE_ORDEM_RECEBIMENTO",
                  "SELECT ID_PROPRIEDADE_RURAL \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.PROPRIEDADE_RURAL", 1,
                  EstiloPesquisa::InicioCodigo);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit40Exit(ui::Component*) {
    DescricaoCampo("PROPRIEDADE_ORDEM_RECEBIMENTO", "ORVEX_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL",
                   "DESCRICAO_PROPRIEDADE");
}

void TF_ParametrosCompraGadoDetalhe::b_EmpenhoAdiantamentoClick(ui::Component*) {
    PesquisaCampo(DBEdit10, "EMPENHO_ADIANTAMENTO", SqlEmpenhos(PlanoContasUnificado, *MainTable), 1,
                  EstiloPesquisa::InicioCodigo);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit10Exit(ui::Component*) {
    DescricaoCampo("EMPENHO_ADIANTAMENTO", "ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                   "DESCRICAO_EMPENHO_ADIANTAMENTO");
}

void TF_ParametrosCompraGadoDetalhe::b_ObjetoCustoAdiantamentoClick(ui::Component*) {
    PesquisaCampo(DBEdit18, "OBJETO_CUSTO_ADIANTAMENTO",
                  "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_GER.OBJETO_CUSTO "
                  "WHERE ATIVO = 1",
                  1, EstiloPesquisa::InicioCodigo);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit18Exit(ui::Component*) {
    DescricaoCampo("OBJETO_CUSTO_ADIANTAMENTO", "ORVEX_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                   "DESC_OBJETO_CUSTO_ADIANT");
}

void TF_ParametrosCompraGadoDetalhe::b_EmpenhoAdiantamentoIcmsClick(ui::Component*) {
    PesquisaCampo(DBEdit24, "EMPENHO_ADIANTAMENTO_ICMS", SqlEmpenhos(PlanoContasUnificado, *MainTable), 1,
                  EstiloPesquisa::InicioTexto);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit24Exit(ui::Component*) {
    DescricaoCampo("EMPENHO_ADIANTAMENTO_ICMS", "ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                   "DESCRICAO_EMPENHO_ADIANT_ICMS");
}

void TF_ParametrosCompraGadoDetalhe::b_HistoricoClick(ui::Component*) {
    PesquisaCampo(
        DBEdit35, "CODIGO_HISTORICO",
        "SELECT CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_FIS.HISTORICO ORDER BY DESCRICAO", 1,
        EstiloPesquisa::ContendoTexto);
}

void TF_ParametrosCompraGadoDetalhe::DBEdit35Exit(ui::Component*) {
    const core::Variant codigo = MainTable->FieldByName("CODIGO_HISTORICO").AsVariant();
    core::Variant id;
    if (!codigo.IsNull() && !codigo.AsString().empty())
        id = RetornaCampo("ORVEX_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO", "", codigo);
    db::Field& f = MainTable->FieldByName("ID_HISTORICO");
    if (!(f.AsVariant().AsString() == id.AsString() && f.IsNull() == id.IsNull())) {
        if (!EmEdicao(*MainTable)) MainTable->Edit();
        f.SetValue(id);
    }
    DescricaoCampo("CODIGO_HISTORICO", "ORVEX_FIS.HISTORICO", "DESCRICAO", "CODIGO_HISTORICO", "DESCRICAO_HISTORICO");
}

void TF_ParametrosCompraGadoDetalhe::Q_LinhaProducaoAfterPost(db::DataSet& DataSet) { AplicaFilho(DataSet); }

void TF_ParametrosCompraGadoDetalhe::Q_Imprime_GTAAfterPost(db::DataSet& DataSet) { AplicaFilho(DataSet); }
