#include "purchase/parameters/AbaAbate.h"

#include <fmt/format.h>

#include <tuple>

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
#include "platform/ui/GridPackEditors.h"
#include "platform/ui/GridView.h"
#include "purchase/parameters/Montagem.h"
#include "purchase/parameters/EditorParametros.h"
#include "purchase/parameters/RotinasParametros.h"

namespace {

using montagem::EmEdicao;

void Aviso(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
}

bool Confirma(const std::string& texto) {
    return ui::MessageDlg(texto, ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) ==
           ui::mrYes;
}

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// The dialog's default search: "Contendo" on the second column.
core::Variant PesquisaContendo(const std::string& sql, const std::string& ordem = "") {
    return F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, ordem);
}

// A number as SQL text for a lookup's statement; NULL for an empty value.
std::string NumeroSql(const core::Variant& v) {
    if (v.IsNull()) return "NULL";
    return fmt::format("{}", v.AsInteger());
}

constexpr const char* kSqlMovimentacao =
    "SELECT CODIGO_TIPO_MOVIMENTACAO \"Código\", DESCRICAO \"Movimentação\" FROM ORVEX_MAT.TIPO_MOVIMENTACAO "
    "WHERE OPERACAO = '{}'";

}  // namespace

AbaAbate::AbaAbate(EditorParametros& editor) : editor_(editor) {}

AbaAbate::~AbaAbate() = default;

namespace {

// The editor's row: the list's current row through its data source.
db::DataSet& Linha(EditorParametros& j) {
    if (j.Tabela()) return *j.Tabela();
    if (j.Fonte() && j.Fonte()->GetDataSet()) return *j.Fonte()->GetDataSet();
    throw core::Exception("O registro de parâmetros não está disponível");
}

}  // namespace

std::vector<ui::HandlerTable::Entry> AbaAbate::Manipuladores() {
    using A = AbaAbate;
    return {
        ui::On("GeralShow", &A::GeralShow),
        ui::On("btnLayoutAbateClick", &A::btnLayoutAbateClick),
        ui::On("dbLayoutAbateExit", &A::dbLayoutAbateExit),
        ui::On("DBCheckBox27Click", &A::DBCheckBox27Click),
        ui::On("rb_razao_socialClick", &A::rb_razao_socialClick),
        ui::On("rb_outraClick", &A::rb_outraClick),
        ui::On("cmbTipoLoteClick", &A::cmbTipoLoteClick),
        ui::On("dbeLocalRecebimentoAnimaisExit", &A::dbeLocalRecebimentoAnimaisExit),
        ui::On("btnInserirTaraPesagemClick", &A::btnInserirTaraPesagemClick),
        ui::On("btnExcluirTaraPesagemClick", &A::btnExcluirTaraPesagemClick),
        ui::On("qryTaraGrupoEspecieAfterInsert", &A::qryTaraGrupoEspecieAfterInsert),
        ui::On("qryTaraGrupoEspecieAfterOpen", &A::qryTaraGrupoEspecieAfterOpen),
        ui::On("qryTaraGrupoEspecieAfterPost", &A::qryTaraGrupoEspecieAfterPost),
        ui::On("B_AdicionaUsuarioClick", &A::B_AdicionaUsuarioClick),
        ui::On("B_ExcluiUsuarioClick", &A::B_ExcluiUsuarioClick),
        ui::On("qryUsuarioBeforePost", &A::qryUsuarioBeforePost),
        ui::On("qryUsuarioAfterPost", &A::qryUsuarioAfterPost),
        ui::On("btnIncluirProdutoClick", &A::btnIncluirProdutoClick),
        ui::On("btnExcluiProdutoClick", &A::btnExcluiProdutoClick),
        ui::On("Q_ProdutoAfterPost", &A::Q_ProdutoAfterPost),
        ui::On("tbRastreabilidadeShow", &A::tbRastreabilidadeShow),
        ui::On("TabSheet10Show", &A::TabSheet10Show),
        ui::On("DBRadioGroup1Click", &A::DBRadioGroup1Click),
        ui::On("DBChckInformaGeneroPonto1Click", &A::DBChckInformaGeneroPonto1Click),
        ui::On("DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1Click", &A::DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1Click),
        ui::On("rdgModoClassificacaoFinalChange", &A::rdgModoClassificacaoFinalChange),
        ui::On("chkEtqSimultaneasClick", &A::chkEtqSimultaneasClick),
        ui::On("cxDBRadioGroup5Click", &A::cxDBRadioGroup5Click),
        ui::On("btnEtqIdRastreabilidadeClick", &A::btnEtqIdRastreabilidadeClick),
        ui::On("dbEtqIdRastreabilidadeExit", &A::dbEtqIdRastreabilidadeExit),
        ui::On("btnMotivoDesclassificacaoClick", &A::btnMotivoDesclassificacaoClick),
        ui::On("DBEdit34Exit", &A::DBEdit34Exit),
        ui::On("b_LayoutClick", &A::b_LayoutClick),
        ui::On("DBEdit22Exit", &A::DBEdit22Exit),
        ui::On("DBEdit22KeyDown", &A::DBEdit22KeyDown),
        ui::On("btnAPIIntegracaoClassificacaoAutomaticaClick", &A::btnAPIIntegracaoClassificacaoAutomaticaClick),
        ui::On("edtAPIIntegracaoClassificacaoAutomaticaExit", &A::edtAPIIntegracaoClassificacaoAutomaticaExit),
        ui::On("edtAPIIntegracaoClassificacaoAutomaticaKeyDown", &A::edtAPIIntegracaoClassificacaoAutomaticaKeyDown),
        ui::On("btnQualidadePadraoCarcacaClick", &A::btnQualidadePadraoCarcacaClick),
        ui::On("edtQualidadePadraoCarcacaExit", &A::edtQualidadePadraoCarcacaExit),
        ui::On("edtQualidadePadraoCarcacaKeyDown", &A::edtQualidadePadraoCarcacaKeyDown),
        ui::On("btnTipoMovimentacaoClick", &A::btnTipoMovimentacaoClick),
        ui::On("edtTipoMovimentacaoExit", &A::edtTipoMovimentacaoExit),
        ui::On("edtTipoMovimentacaoKeyDown", &A::edtTipoMovimentacaoKeyDown),
        ui::On("btnTipoMovimentacaoSaidaClick", &A::btnTipoMovimentacaoSaidaClick),
        ui::On("edtTipoMovimentacaoSaidaExit", &A::edtTipoMovimentacaoSaidaExit),
        ui::On("edtTipoMovimentacaoSaidaKeyDown", &A::edtTipoMovimentacaoSaidaKeyDown),
        ui::On("btnMovSaidaDevolucaoClick", &A::btnMovSaidaDevolucaoClick),
        ui::On("dbedtMovSaidaDevolucaoExit", &A::dbedtMovSaidaDevolucaoExit),
        ui::On("dbedtMovSaidaDevolucaoKeyDown", &A::dbedtMovSaidaDevolucaoKeyDown),
        ui::On("btnTipoMovimentacaoEntradaClick", &A::btnTipoMovimentacaoEntradaClick),
        ui::On("edtTipoMovimentacaoEntradaExit", &A::edtTipoMovimentacaoEntradaExit),
        ui::On("edtTipoMovimentacaoEntradaKeyDown", &A::edtTipoMovimentacaoEntradaKeyDown),
        ui::On("btnEntClassClick", &A::btnEntClassClick),
        ui::On("DBEntClassExit", &A::DBEntClassExit),
        ui::On("DBEntClassKeyDown", &A::DBEntClassKeyDown),
        ui::On("btnSaiClassClick", &A::btnSaiClassClick),
        ui::On("DBSaiClassExit", &A::DBSaiClassExit),
        ui::On("DBSaiClassKeyDown", &A::DBSaiClassKeyDown),
        ui::On("dbseTamanhoCrachaChange", &A::dbseTamanhoCrachaChange)};
}

void AbaAbate::LigaAbaAbate(ui::Component& janela) {
#define M(nome) ui::Member(janela, nome, #nome)
    M(PageControl2); M(tsAbateGeral); M(tsEscala); M(tbRastreabilidade);
    M(tsEstoque); M(pnlAbateGeral); M(dbeBalanca); M(dbchkExibirMediaPesagemCarcaca);
    M(dbchkGravaDadosPorta); M(dbchkImprimeRomaneioFinal); M(dbchkAguardaEstabilizacao); M(dblcbPortariaBoletimAbate);
    M(gbEtiquetaSemRastreabilidade); M(DBCheckBox27); M(dblcbQuandoImprimir); M(dbcbPortaEtqAbate);
    M(dbLayoutAbate); M(btnLayoutAbate); M(dbtLayoutAbate); M(dbcbPortaRomaneioAbate);
    M(dbchkUtilizaPistolaClassificadora); M(dbchkLeituraEtiquetaPesagem); M(dbchkValidarEspecieNegociada); M(DBCheckBox32);
    M(gbResumosAbate); M(dbchkResumoDestino); M(dbchkResumoSexo); M(dbchkResumoPeso);
    M(dbchkResumoEspecie); M(dbchkResumoClassificacao); M(pgctrlPesagem); M(tsTaraPesagem);
    M(tsPermissaoPesagem); M(tsRemocaoCupim); M(dbeTaraPesagemCarcaca); M(dbeTaraPesagemFeto);
    M(gbTaraGrupoEspecie); M(grdTaraPesagem); M(grdTaraPesagemDBTableView1); M(grdTaraPesagemDBTableView1Column1);
    M(grdTaraPesagemDBTableView1Column2); M(grdTaraPesagemDBTableView1Column3); M(btnInserirTaraPesagem); M(btnExcluirTaraPesagem);
    M(qryTaraGrupoEspecie); M(updTaraGrupoEspecie); M(dsTaraGrupoEspecie); M(grdUsuario);
    M(B_AdicionaUsuario); M(B_ExcluiUsuario); M(qryUsuario); M(updUsuario);
    M(dsUsuario); M(dbrgRemocaoCupim); M(grdRemocaoCupim); M(cxRemocaoCupim);
    M(cxRemocaoCupimCodigo); M(cxRemocaoCupimDescricao); M(cxRemocaoCupimIDEspecie); M(cxRemocaoCupimDescricaoEspecie);
    M(btnIncluirProduto); M(btnExcluiProduto); M(Q_Produto); M(UPD_Produto);
    M(DS_Produto); M(dbchkFechamentoEscalaAbate); M(dbeHoraInicioAbate); M(dbeLimiteHorasInicioAbate);
    M(dbseQuantidadeCabecaAbateHora); M(dbchkIncluirRastreadoMesmoLote); M(dbeLocalRecebimentoAnimais); M(PageControl6);
    M(tsImpressao); M(tsLoteAbate); M(dbchkImprimeSomenteLoteIntegral); M(dbchkImprimeProcedencia);
    M(gbIdentificacaoEmpresa); M(rb_razao_social); M(rb_outra); M(dbeIdentificacaoEmpresa);
    M(cmbTipoLote); M(cmbFormaEscala); M(chkLoteReservaPecuarista); M(Q_boletimAbate);
    M(DS_boletimAbate); M(qryQuandoImprimir); M(dsQuandoImprimir); M(Q_TipoLote);
    M(DS_TipoLote); M(Q_FormaEscala); M(DS_FormaEscala); M(PageControl4);
    M(tsDadosGerais); M(TabSheet10); M(tsHabilitacao); M(PageControl7);
    M(tsPontoControle1); M(tsClassificacaoFinal); M(dbchkPesagemRastreabilidade); M(dbchkPermiteAlterarDia);
    M(dbmObservacaoChecagemPH); M(dbchkDataEmissaoRelatorio); M(dbClassifica_ph); M(dbchkObrigatorioDataAbateTendal);
    M(dbchkRebaixamentoProcedencia); M(dbePercentRebaixamentoLote); M(dbchkDesclassificacaoBanda); M(dbchkCadastrarGtaLoteAbate);
    M(dbchkDigitaPhColetor); M(DBRadioGroup1); M(dbseTamanhoCracha); M(dbEtqIdRastreabilidade);
    M(btnEtqIdRastreabilidade); M(dbtEtqIdRastreabilidade); M(DBEdit34); M(btnMotivoDesclassificacao);
    M(dbtMotivoDesclassificacao); M(dblcbPontoDesclassCronologia); M(Q_PontoDesclassificacao); M(DS_PontoDesclassificacao);
    M(dbchkUtilizaSeqEscalaAbate); M(dbchkUtilizaClassificacaoCanaleta); M(dbrgModoDesclassificacao); M(DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1);
    M(pnlToleranciaIdade); M(dbeToleranciaMes); M(DBChckInformaGeneroPonto1); M(dbchkLimpaBrincoPonto1);
    M(dbchkObrigaRacaPonto1); M(dbchkExibirQuadroPonto1); M(dbchkInformarVeiculoPonto1); M(dbrgPontoLeituraCracha);
    M(DBChckConfirmarGeneroClasFinal); M(DBEdit22); M(b_Layout); M(dbtEtiqueta);
    M(rdgModoClassificacaoFinal); M(dbchkSolicitaSenhaClassFinal); M(dbchkManterFocoClassFinal); M(dbchkInformarIdadeClassifFinal);
    M(rdgLocalImpEtqRastreabilidade); M(dbchkUtilizaEndClassFinal); M(chkEtqSimultaneas); M(dbchkImprimirP1Traseiro);
    M(dbchkImprimirP1Dianteiro); M(dbchkImprimirP1PontaAgulha); M(dbchkImprimirP2Traseiro); M(dbchkImprimirP2Dianteiro);
    M(dbchkImprimirP2PontaAgulha); M(dbchkUtilizaApontamentoOcorrencia); M(dbchkValidaDestinoCamara); M(dbchkUtilizaLiberacaoCamara);
    M(dbchkExibirCarcacaForaSequencia); M(dbchkValidaClassifFinalBanda); M(dbchkNaoAlteraClassifPontoAnt); M(cxDBRadioGroup5);
    M(edtAPIIntegracaoClassificacaoAutomatica); M(btnAPIIntegracaoClassificacaoAutomatica); M(dbtAPIIntegracaoClassificacaoAutomatica); M(edtQualidadePadraoCarcaca);
    M(btnQualidadePadraoCarcaca); M(dbtQualidadePadraoCarcaca); M(dbchkHabilitadoUE); M(gbTiposMovimentacao);
    M(edtTipoMovimentacao); M(btnTipoMovimentacao); M(dbtTipoMovimentacao); M(edtTipoMovimentacaoSaida);
    M(btnTipoMovimentacaoSaida); M(dbtTipoMovimentacaoSaida); M(dbedtMovSaidaDevolucao); M(btnMovSaidaDevolucao);
    M(dbtMovSaidaDevolucao); M(edtTipoMovimentacaoEntrada); M(btnTipoMovimentacaoEntrada); M(dbtTipoMovimentacaoEntrada);
    M(gbReclassificacao); M(DBEntClass); M(btnEntClass); M(dbtEntClass);
    M(DBSaiClass); M(btnSaiClass); M(dbtSaiClass); M(dbeRendimentoPadraoCarcaca);
#undef M
}

void AbaAbate::dbseTamanhoCrachaChange(ui::Component*) {
    if (dbseTamanhoCracha->Focused()) dbseTamanhoCracha->Link().UpdateRecord();
}

void AbaAbate::ReabreComEmpresa(db::Query& q) {
    q.Close();
    q.ParamByName("CODIGO_EMPRESA").SetValue(Linha(Janela()).FieldByName("CODIGO_EMPRESA").AsVariant());
    q.Open();
}

void AbaAbate::MostraAbaAbate() {
    EditorParametros& j = Janela();
    db::DataSet& linha = Linha(j);
    const bool alteracao = j.ModoAlteracao();
    auto nulo = [&](const char* campo) { return linha.FieldByName(campo).IsNull(); };

    HabilitaControles(pnlToleranciaIdade, DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1->Checked());
    Q_boletimAbate->Close();
    Q_boletimAbate->Open();

    // The company printed on the schedule: its name unless another text was given.
    if (nulo("IDENTIFICACAO_EMPRESA_ESCALA")) {
        rb_razao_social->SetChecked(true);
        rb_razao_socialClick(rb_razao_social);
    } else {
        rb_outra->SetChecked(true);
        rb_outraClick(rb_outra);
    }
    // A company qualified for the European Union is not withdrawn here.
    dbchkHabilitadoUE->SetEnabled(!dbchkHabilitadoUE->Checked());

    for (ui::WinControl* c : {static_cast<ui::WinControl*>(pnlAbateGeral), static_cast<ui::WinControl*>(tsEscala),
                              static_cast<ui::WinControl*>(tbRastreabilidade), static_cast<ui::WinControl*>(tsEstoque)})
        HabilitaControles(c, !alteracao);
    for (ui::WinControl* c : {static_cast<ui::WinControl*>(dbcbPortaEtqAbate),
                              static_cast<ui::WinControl*>(dbseQuantidadeCabecaAbateHora),
                              static_cast<ui::WinControl*>(dbeHoraInicioAbate),
                              static_cast<ui::WinControl*>(dbeLimiteHorasInicioAbate)})
        c->SetEnabled(!alteracao);
    if (alteracao && nulo("RENDIMENTO_PADRAO_CARCACA")) LiberaEdicaoControle(dbeRendimentoPadraoCarcaca, true);

    chkEtqSimultaneas->SetEnabled(true);
    gbResumosAbate->SetEnabled(true);
    cmbFormaEscala->SetEnabled(true);
    qryQuandoImprimir->Close();
    qryQuandoImprimir->Open();
    gbEtiquetaSemRastreabilidade->SetEnabled(true);
    dblcbQuandoImprimir->SetEnabled(false);
    dblcbQuandoImprimir->SetColor(ui::clBtnFace);

    Q_TipoLote->Close();
    Q_TipoLote->Open();
    Q_FormaEscala->Close();
    Q_FormaEscala->Open();

    // The reclassification movement types are chosen once: open while empty or 0.
    for (auto [edit, botao, campo] : {std::tuple{DBEntClass, btnEntClass, "TIPO_MOVIMENTACAO_CLASS_ENT"},
                                      std::tuple{DBSaiClass, btnSaiClass, "TIPO_MOVIMENTACAO_CLASS_SAI"}}) {
        const db::Field& f = linha.FieldByName(campo);
        if (f.IsNull() || f.AsFloat() == 0) {
            LiberaEdicaoControle(edit, true);
            botao->SetEnabled(true);
        }
    }
    if (alteracao) {
        dbchkSolicitaSenhaClassFinal->SetEnabled(nulo("SOLICITA_SENHA_CLASS_FINAL"));
        dbchkManterFocoClassFinal->SetEnabled(nulo("MANTER_FOCO_CLASS_FINAL"));
        dbmObservacaoChecagemPH->SetEnabled(true);
    }

    HabilitaLocalImpressaoRastreado();
    j.HabilitaDesabilitaCheckLote();

    ReabreComEmpresa(*qryUsuario);
    chkEtqSimultaneasClick(chkEtqSimultaneas);
    ReabreComEmpresa(*qryTaraGrupoEspecie);
    Q_PontoDesclassificacao->Close();
    Q_PontoDesclassificacao->Open();
    Q_Produto->Close();
    Q_Produto->Open();
    HabilitaCarcacaForaSequencia();

    DBChckConfirmarGeneroClasFinal->SetEnabled(DBChckInformaGeneroPonto1->Checked() &&
                                               DBChckInformaGeneroPonto1->Enabled());

    cxDBRadioGroup5->SetEnabled(true);
    const db::Field& auto_ = linha.FieldByName("UTILIZA_CLASS_AUTO_CARCACA");
    HabilitaClassificacaoAutomatica(!auto_.IsNull() && auto_.AsInteger() == 2);

    HabilitaTamanhoCracha();
}

// ---------------------------------------------------------------- weighing and schedule

void AbaAbate::GeralShow(ui::Component*) { pgctrlPesagem->SetActivePage(tsTaraPesagem); }

void AbaAbate::btnLayoutAbateClick(ui::Component*) {
    Janela().PesquisaCampo(dbLayoutAbate, "ID_LAYOUT_ETQ_ABATE",
                           "SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_VEN.LAYOUT_EXP "
                           "WHERE ATIVO = 1",
                           1, EstiloPesquisa::ContendoTexto);
}

void AbaAbate::dbLayoutAbateExit(ui::Component*) {
    db::DataSet& linha = Linha(Janela());
    const db::Field& layout = linha.FieldByName("ID_LAYOUT_ETQ_ABATE");
    if (!layout.IsNull() && LayoutAtivo(layout.AsFloat()) == 0) {
        Aviso("O Layout (" + layout.AsString() + ") encontra-se inativo! Por favor, verifique! ",
              ui::MsgDlgType::mtError);
        return;
    }
    Janela().DescricaoCampo("ID_LAYOUT_ETQ_ABATE", "ORVEX_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP",
                            "DESCRICAO_LAYOUT_ABATE");
}

void AbaAbate::DBCheckBox27Click(ui::Component*) {
    const bool marcado = DBCheckBox27->Checked();
    dblcbQuandoImprimir->SetEnabled(marcado);
    dblcbQuandoImprimir->SetColor(marcado ? ui::clWindow : ui::clBtnFace);
}

void AbaAbate::rb_razao_socialClick(ui::Component*) {
    if (!rb_razao_social->Checked()) {
        rb_outra->SetChecked(true);
        return;
    }
    dbeIdentificacaoEmpresa->SetVisible(false);
    if (!dbeIdentificacaoEmpresa->Text().empty()) dbeIdentificacaoEmpresa->SetText("");
    db::DataSet& linha = Linha(Janela());
    db::Field& f = linha.FieldByName("IDENTIFICACAO_EMPRESA_ESCALA");
    if (f.IsNull()) return;
    if (!EmEdicao(linha)) linha.Edit();
    f.Clear();
}

void AbaAbate::rb_outraClick(ui::Component*) {
    if (!rb_outra->Checked()) {
        rb_razao_social->SetChecked(true);
        return;
    }
    dbeIdentificacaoEmpresa->SetVisible(true);
}

void AbaAbate::cmbTipoLoteClick(ui::Component*) {
    Janela().HabilitaDesabilitaCheckLote();
}

void AbaAbate::dbeLocalRecebimentoAnimaisExit(ui::Component*) {
    if (!core::text::Trim(dbeLocalRecebimentoAnimais->Text()).empty()) return;
    Aviso("Atenção! Informe o Local Recebimento de Animais.", ui::MsgDlgType::mtWarning);
    Foca(dbeLocalRecebimentoAnimais);
}

void AbaAbate::btnInserirTaraPesagemClick(ui::Component*) {
    // The tare rows carry the company: its row is written first (the list validates it).
    db::DataSet& linha = Linha(Janela());
    if (EmEdicao(linha)) {
        linha.Post();
        linha.Edit();
    }
    qryTaraGrupoEspecie->Append();
    Foca(grdTaraPesagem);
}

void AbaAbate::btnExcluirTaraPesagemClick(ui::Component*) {
    if (qryTaraGrupoEspecie->Active() && !qryTaraGrupoEspecie->IsEmpty()) qryTaraGrupoEspecie->Delete();
}

void AbaAbate::grdTaraPesagemDBTableView1Column1PropertiesButtonClick(ui::Component*, int) {
    const core::Variant grupo = PesquisaContendo(
        "SELECT ID_GRUPO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.GRUPO_ESPECIE", "Descrição");
    if (grupo.IsNull()) return;
    if (!EmEdicao(*qryTaraGrupoEspecie)) qryTaraGrupoEspecie->Edit();
    qryTaraGrupoEspecie->FieldByName("ID_GRUPO_ESPECIE").SetValue(grupo);
    qryTaraGrupoEspecie->FieldByName("GRUPO_DESCRICAO")
        .SetValue(RetornaCampo("ORVEX_PEC.GRUPO_ESPECIE", "DESCRICAO", "ID_GRUPO_ESPECIE", "", grupo));
}

void AbaAbate::qryTaraGrupoEspecieAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_TARA_GRUPO_ESPECIE").SetAsFloat(ProximaSequencia("orvex_pec.sq_tara_grupo_especie"));
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Linha(Janela()).FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("TARA").SetAsFloat(0);
}

void AbaAbate::qryTaraGrupoEspecieAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("TARA").SetDisplayFormat("0.000");
}

void AbaAbate::qryTaraGrupoEspecieAfterPost(db::DataSet& DataSet) { EditorParametros::AplicaFilho(DataSet); }

void AbaAbate::B_AdicionaUsuarioClick(ui::Component*) {
    const core::Variant usuario = PesquisaContendo(
        "SELECT F.USERNAME \"Usuário\", F.NOME \"Nome\" FROM ORVEX_RH.FUNCIONARIO F "
        "WHERE F.USERNAME IS NOT NULL AND F.SITUACAO = 'A' AND NOT EXISTS (SELECT 1 FROM "
        "ORVEX_PEC.PARAMETROS_PERMITE_ALT_PESAGEM P WHERE P.USUARIO = F.USERNAME)");
    if (usuario.IsNull()) return;
    qryUsuario->Insert();
    qryUsuario->FieldByName("USUARIO").SetValue(usuario);
    qryUsuario->Post();
}

void AbaAbate::B_ExcluiUsuarioClick(ui::Component*) {
    if (!qryUsuario->Active() || qryUsuario->IsEmpty()) return;
    if (!Confirma("Deseja excluir registro?")) return;
    qryUsuario->Delete();
}

void AbaAbate::qryUsuarioBeforePost(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_PARAM_PERMITE_ALT_PESAGEM")
        .SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_PARAM_PERMITE_ALT_PESAGEM"));
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Linha(Janela()).FieldByName("CODIGO_EMPRESA").AsVariant());
}

void AbaAbate::qryUsuarioAfterPost(db::DataSet& DataSet) { EditorParametros::AplicaFilho(DataSet); }

void AbaAbate::AtualizaProdutoCupim(int Flag, const std::string& CodigoProduto) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("UPDATE ORVEX_VEN.PRODUTO SET PRODUTO_CUPIM = :PRODUTO_CUPIM WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO");
    q.ParamByName("PRODUTO_CUPIM").SetAsInteger(Flag);
    q.ParamByName("CODIGO_PRODUTO").SetValue(core::Variant(CodigoProduto));
    q.ExecSQL();
}

void AbaAbate::btnIncluirProdutoClick(ui::Component*) {
    const core::Variant produto = PesquisaContendo(
        "SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_VEN.PRODUTO WHERE PRODUTO_CUPIM = 0");
    if (produto.IsNull()) return;
    AtualizaProdutoCupim(1, produto.AsString());
    Q_Produto->Close();
    Q_Produto->Open();
}

void AbaAbate::btnExcluiProdutoClick(ui::Component*) {
    if (!Q_Produto->Active() || Q_Produto->IsEmpty()) return;
    if (!Confirma("Deseja excluir registro?")) return;
    AtualizaProdutoCupim(0, Q_Produto->FieldByName("CODIGO_PRODUTO").AsString());
    Q_Produto->Close();
    Q_Produto->Open();
}

void AbaAbate::cxRemocaoCupimIDEspeciePropertiesButtonClick(ui::Component*, int) {
    if (!Q_Produto->Active() || Q_Produto->IsEmpty()) return;
    const core::Variant especie = PesquisaContendo(
        "SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.ESPECIE_GADO WHERE ATIVO = 1",
        "Descrição");
    if (especie.IsNull()) return;
    Q_Produto->Edit();
    Q_Produto->FieldByName("ID_ESPECIE_GADO_CUPIM").SetValue(especie);
    Q_Produto->FieldByName("DESCRICAO_ESPECIE")
        .SetValue(RetornaCampo("ORVEX_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "", especie));
    Q_Produto->Post();
}

void AbaAbate::Q_ProdutoAfterPost(db::DataSet& DataSet) { EditorParametros::AplicaFilho(DataSet); }

// ---------------------------------------------------------------- traceability, classification, stock

void AbaAbate::tbRastreabilidadeShow(ui::Component*) { PageControl4->SetActivePageIndex(0); }

void AbaAbate::TabSheet10Show(ui::Component*) { PageControl7->SetActivePageIndex(0); }

void AbaAbate::HabilitaTamanhoCracha() { dbseTamanhoCracha->SetEnabled(DBRadioGroup1->ItemIndex() == 0); }

void AbaAbate::HabilitaLocalImpressaoRastreado() {
    rdgLocalImpEtqRastreabilidade->SetVisible(rdgModoClassificacaoFinal->ItemIndex() == 0);
}

void AbaAbate::HabilitaCarcacaForaSequencia() {
    dbchkExibirCarcacaForaSequencia->SetEnabled(rdgModoClassificacaoFinal->ItemIndex() == 0);
}

void AbaAbate::DBRadioGroup1Click(ui::Component*) { HabilitaTamanhoCracha(); }

void AbaAbate::DBChckInformaGeneroPonto1Click(ui::Component*) {
    DBChckConfirmarGeneroClasFinal->SetEnabled(DBChckInformaGeneroPonto1->Checked());
}

void AbaAbate::DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1Click(ui::Component*) {
    HabilitaControles(pnlToleranciaIdade, DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1->Checked());
}

void AbaAbate::rdgModoClassificacaoFinalChange(ui::Component*) {
    HabilitaLocalImpressaoRastreado();
    HabilitaCarcacaForaSequencia();
}

void AbaAbate::chkEtqSimultaneasClick(ui::Component*) {
    db::DataSet& linha = Linha(Janela());
    if (!EmEdicao(linha)) return;
    const bool marcado = chkEtqSimultaneas->Checked();
    const char* colunas[] = {"IMPRIMIR_P1_TRASEIRO",  "IMPRIMIR_P1_DIANTEIRO", "IMPRIMIR_P1_PONTA_AGULHA",
                             "IMPRIMIR_P2_TRASEIRO",  "IMPRIMIR_P2_DIANTEIRO", "IMPRIMIR_P2_PONTA_AGULHA"};
    if (!marcado)
        for (const char* c : colunas) {
            db::Field& f = linha.FieldByName(c);
            if (f.IsNull() || f.AsInteger() != 0) f.SetAsInteger(0);
        }
    for (ui::DBCheckBox* c : {dbchkImprimirP1Traseiro, dbchkImprimirP1Dianteiro, dbchkImprimirP1PontaAgulha,
                              dbchkImprimirP2Traseiro, dbchkImprimirP2Dianteiro, dbchkImprimirP2PontaAgulha})
        c->SetEnabled(marcado);
}

void AbaAbate::HabilitaClassificacaoAutomatica(bool habilita) {
    LiberaEdicaoControle(edtAPIIntegracaoClassificacaoAutomatica, habilita);
    LiberaEdicaoControle(edtQualidadePadraoCarcaca, habilita);
    btnAPIIntegracaoClassificacaoAutomatica->SetEnabled(habilita);
    btnQualidadePadraoCarcaca->SetEnabled(habilita);
}

void AbaAbate::cxDBRadioGroup5Click(ui::Component*) {
    db::DataSet& linha = Linha(Janela());
    const int item = cxDBRadioGroup5->ItemIndex();
    // The choice goes to the row at once.
    if (EmEdicao(linha) && item >= 0) {
        db::Field& f = linha.FieldByName("UTILIZA_CLASS_AUTO_CARCACA");
        if (f.IsNull() || f.AsInteger() != item) f.SetAsInteger(item);
    }
    HabilitaClassificacaoAutomatica(item == 2);
    if (item == 2 || !EmEdicao(linha)) return;
    for (const char* c : {"ID_API_CLASS_AUTO_CARCACA", "DESC_API_CLASS_AUTO_CARCACA", "ID_QUALIDADE_CARCACA_IA",
                          "DESCR_QUAL_PADRAO_CARCACA"}) {
        db::Field& f = linha.FieldByName(c);
        if (!f.IsNull()) f.Clear();
    }
}

void AbaAbate::btnEtqIdRastreabilidadeClick(ui::Component*) {
    const std::string empresa = NumeroSql(Linha(Janela()).FieldByName("CODIGO_EMPRESA").AsVariant());
    Janela().PesquisaCampo(dbEtqIdRastreabilidade, "ID_LAYOUT_ETQ_IDENTIFICA_ABATE",
                           "SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_VEN.LAYOUT_EXP "
                           "WHERE CODIGO_EMPRESA = " + empresa,
                           1, EstiloPesquisa::ContendoTexto);
}

void AbaAbate::dbEtqIdRastreabilidadeExit(ui::Component*) {
    Janela().DescricaoCampo("ID_LAYOUT_ETQ_IDENTIFICA_ABATE", "ORVEX_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP",
                            "DESCRICAO_LAYOUT_ID");
}

void AbaAbate::btnMotivoDesclassificacaoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit34, "MOTIVO_DESCLASSIFICA_CANALETA",
                           "SELECT SIGLA \"Sigla\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.MOTIVO_DESCLASSIFICACAO "
                           "WHERE NVL(ATIVO, 1) = 1",
                           1, EstiloPesquisa::ContendoTexto);
}

void AbaAbate::DBEdit34Exit(ui::Component*) {
    db::DataSet& linha = Linha(Janela());
    db::Field& codigo = linha.FieldByName("MOTIVO_DESCLASSIFICA_CANALETA");
    if (codigo.IsNull() || codigo.AsString().empty()) return;
    const core::Variant descricao = RetornaCampo("ORVEX_PEC.MOTIVO_DESCLASSIFICACAO", "DESCRICAO", "SIGLA",
                                                 "NVL(ATIVO, 1) = 1", codigo.AsVariant());
    if (descricao.IsNull()) {
        Aviso("Motivo Desclassificação não encontrado, ou não esta ativo!", ui::MsgDlgType::mtWarning);
        if (!EmEdicao(linha)) linha.Edit();
        codigo.Clear();
        throw core::Abort();
    }
    if (!EmEdicao(linha)) linha.Edit();
    linha.FieldByName("DESCRICAO_MOTIVO_DESCLASSIFICA").SetValue(descricao);
}

void AbaAbate::b_LayoutClick(ui::Component*) {
    const std::string empresa = NumeroSql(Linha(Janela()).FieldByName("CODIGO_EMPRESA").AsVariant());
    Janela().PesquisaCampo(DBEdit22, "LAYOUT_ETIQUETA_CLASSIFICACAO",
                           "SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_VEN.LAYOUT_EXP "
                           "WHERE ATIVO = 1 AND CODIGO_EMPRESA = " + empresa,
                           1, EstiloPesquisa::ContendoTexto);
}

void AbaAbate::DBEdit22Exit(ui::Component*) {
    db::DataSet& linha = Linha(Janela());
    const db::Field& layout = linha.FieldByName("LAYOUT_ETIQUETA_CLASSIFICACAO");
    if (!layout.IsNull() && !linha.FieldByName("OBJETO_CUSTO_FATURAMENTO").IsNull() &&
        LayoutAtivo(layout.AsFloat()) == 0) {
        Aviso("O Layout (" + layout.AsString() + ") encontra-se inativo! Por favor, verifique! ",
              ui::MsgDlgType::mtError);
        return;
    }
    const core::Variant descricao =
        layout.IsNull() ? core::Variant()
                        : RetornaCampo("ORVEX_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", "", layout.AsVariant());
    db::Field& etiqueta = linha.FieldByName("ETIQUETA");
    if (etiqueta.AsVariant() == descricao) return;
    if (!EmEdicao(linha)) linha.Edit();
    etiqueta.SetValue(descricao);
}

void AbaAbate::DBEdit22KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) b_LayoutClick(b_Layout);
}

void AbaAbate::ConfereCodigoClassificacao(ui::DBEdit* edit, const std::string& coluna, const std::string& exibe,
                                          const std::string& tabela, const std::string& descricao,
                                          const std::string& chave, const std::string& mensagem) {
    db::DataSet& linha = Linha(Janela());
    if (!EmEdicao(linha)) return;
    db::Field& codigo = linha.FieldByName(coluna);
    db::Field& texto = linha.FieldByName(exibe);
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        if (!texto.IsNull()) texto.Clear();
        return;
    }
    const core::Variant d = RetornaCampo(tabela, descricao, chave, "", codigo.AsVariant());
    if (d.IsNull()) {
        Aviso(mensagem, ui::MsgDlgType::mtError);
        codigo.Clear();
        Foca(edit);
        if (!texto.IsNull()) texto.Clear();
        throw core::Abort();
    }
    texto.SetValue(d);
}

void AbaAbate::btnAPIIntegracaoClassificacaoAutomaticaClick(ui::Component*) {
    Janela().PesquisaCampo(edtAPIIntegracaoClassificacaoAutomatica, "ID_API_CLASS_AUTO_CARCACA",
                           "SELECT ID_INTEGRACAO_API \"Código\", NOME \"Descrição\" FROM ORVEX_MAT.INTEGRACAO_API", 1,
                           EstiloPesquisa::ContendoTexto, true, "Descrição");
}

void AbaAbate::edtAPIIntegracaoClassificacaoAutomaticaExit(ui::Component*) {
    ConfereCodigoClassificacao(edtAPIIntegracaoClassificacaoAutomatica, "ID_API_CLASS_AUTO_CARCACA",
                               "DESC_API_CLASS_AUTO_CARCACA", "ORVEX_MAT.INTEGRACAO_API", "NOME", "ID_INTEGRACAO_API",
                               "Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor "
                               "verifique!");
}

void AbaAbate::edtAPIIntegracaoClassificacaoAutomaticaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) edtAPIIntegracaoClassificacaoAutomaticaExit(edtAPIIntegracaoClassificacaoAutomatica);
}

void AbaAbate::btnQualidadePadraoCarcacaClick(ui::Component*) {
    Janela().PesquisaCampo(edtQualidadePadraoCarcaca, "ID_QUALIDADE_CARCACA_IA",
                           "SELECT ID_QUALIDADE_CARCACA \"Código\", DESCRICAO \"Descrição\" "
                           "FROM ORVEX_PEC.QUALIDADE_CARCACA",
                           1, EstiloPesquisa::ContendoTexto, true, "Código");
}

void AbaAbate::edtQualidadePadraoCarcacaExit(ui::Component*) {
    ConfereCodigoClassificacao(edtQualidadePadraoCarcaca, "ID_QUALIDADE_CARCACA_IA", "DESCR_QUAL_PADRAO_CARCACA",
                               "ORVEX_PEC.QUALIDADE_CARCACA", "DESCRICAO", "ID_QUALIDADE_CARCACA",
                               "Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!");
}

void AbaAbate::edtQualidadePadraoCarcacaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) edtQualidadePadraoCarcacaExit(edtQualidadePadraoCarcaca);
}

void AbaAbate::DescricaoMovimentacao(const std::string& coluna, const std::string& exibe, const std::string& operacao) {
    Janela().DescricaoCampo(coluna, "ORVEX_MAT.TIPO_MOVIMENTACAO", "DESCRICAO", "CODIGO_TIPO_MOVIMENTACAO", exibe,
                            "OPERACAO = '" + operacao + "'");
}

#define ORVEX_MOVIMENTO(EDIT, BOTAO, COLUNA, EXIBE, OPERACAO, SO_HABILITADO)                                      \
    void AbaAbate::BOTAO##Click(ui::Component*) {                                                                \
        Janela().PesquisaCampo(EDIT, COLUNA, fmt::format(kSqlMovimentacao, OPERACAO), 1,                          \
                               EstiloPesquisa::ContendoTexto);                                                   \
    }                                                                                                            \
    void AbaAbate::EDIT##Exit(ui::Component*) { DescricaoMovimentacao(COLUNA, EXIBE, OPERACAO); }                 \
    void AbaAbate::EDIT##KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {                                \
        EditorParametros::TeclaPesquisa(Key, BOTAO, SO_HABILITADO);                                \
    }

ORVEX_MOVIMENTO(edtTipoMovimentacao, btnTipoMovimentacao, "CODIGO_TIPO_MOVIMENTACAO", "DESCRICAO_TIPO_MOVIMENTACAO",
                "E", true)
ORVEX_MOVIMENTO(edtTipoMovimentacaoSaida, btnTipoMovimentacaoSaida, "TIPO_MOVIMENTACAO_SAIDA",
                "DESCRICAO_TIPO_MOV_SAIDA", "S", false)
ORVEX_MOVIMENTO(dbedtMovSaidaDevolucao, btnMovSaidaDevolucao, "TIPO_MOV_DEVOLUCAO", "DESC_MOV_DEV_SAIDA", "S", false)
ORVEX_MOVIMENTO(edtTipoMovimentacaoEntrada, btnTipoMovimentacaoEntrada, "TIPO_MOVIMENTACAO_ENTRADA",
                "DESCRICAO_TIPO_MOV_ENTRADA", "E", false)
ORVEX_MOVIMENTO(DBEntClass, btnEntClass, "TIPO_MOVIMENTACAO_CLASS_ENT", "DESC_MOV_CL_ENT", "E", false)
ORVEX_MOVIMENTO(DBSaiClass, btnSaiClass, "TIPO_MOVIMENTACAO_CLASS_SAI", "DESC_MOV_CL_SAI", "S", false)

#undef ORVEX_MOVIMENTO
