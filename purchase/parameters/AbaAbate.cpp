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
#include "purchase/parameters/ParametrosCompraGadoDetalhe.members.h"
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

AbaAbate::AbaAbate(EditorParametros& editor, forms::ParametrosCompraGadoDetalheMembers& componentes)
    : editor_(editor), c_(componentes) {}

AbaAbate::~AbaAbate() = default;

namespace {

// The editor's row: the list's current row through its data source.
db::DataSet& Linha(EditorParametros& j) {
    if (j.Tabela()) return *j.Tabela();
    if (j.Fonte() && j.Fonte()->GetDataSet()) return *j.Fonte()->GetDataSet();
    throw core::Exception("O registro de parâmetros não está disponível");
}

}  // namespace

void AbaAbate::dbseTamanhoCrachaChange(ui::Component*) {
    if (c_.dbseTamanhoCracha->Focused()) c_.dbseTamanhoCracha->Link().UpdateRecord();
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

    HabilitaControles(c_.pnlToleranciaIdade, c_.DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1->Checked());
    c_.Q_boletimAbate->Close();
    c_.Q_boletimAbate->Open();

    // The company printed on the schedule: its name unless another text was given.
    if (nulo("IDENTIFICACAO_EMPRESA_ESCALA")) {
        c_.rb_razao_social->SetChecked(true);
        rb_razao_socialClick(c_.rb_razao_social);
    } else {
        c_.rb_outra->SetChecked(true);
        rb_outraClick(c_.rb_outra);
    }
    // A company qualified for the European Union is not withdrawn here.
    c_.dbchkHabilitadoUE->SetEnabled(!c_.dbchkHabilitadoUE->Checked());

    for (ui::WinControl* c : {static_cast<ui::WinControl*>(c_.pnlAbateGeral), static_cast<ui::WinControl*>(c_.tsEscala),
                              static_cast<ui::WinControl*>(c_.tbRastreabilidade), static_cast<ui::WinControl*>(c_.tsEstoque)})
        HabilitaControles(c, !alteracao);
    for (ui::WinControl* c : {static_cast<ui::WinControl*>(c_.dbcbPortaEtqAbate),
                              static_cast<ui::WinControl*>(c_.dbseQuantidadeCabecaAbateHora),
                              static_cast<ui::WinControl*>(c_.dbeHoraInicioAbate),
                              static_cast<ui::WinControl*>(c_.dbeLimiteHorasInicioAbate)})
        c->SetEnabled(!alteracao);
    if (alteracao && nulo("RENDIMENTO_PADRAO_CARCACA")) LiberaEdicaoControle(c_.dbeRendimentoPadraoCarcaca, true);

    c_.chkEtqSimultaneas->SetEnabled(true);
    c_.gbResumosAbate->SetEnabled(true);
    c_.cmbFormaEscala->SetEnabled(true);
    c_.qryQuandoImprimir->Close();
    c_.qryQuandoImprimir->Open();
    c_.gbEtiquetaSemRastreabilidade->SetEnabled(true);
    c_.dblcbQuandoImprimir->SetEnabled(false);
    c_.dblcbQuandoImprimir->SetColor(ui::clBtnFace);

    c_.Q_TipoLote->Close();
    c_.Q_TipoLote->Open();
    c_.Q_FormaEscala->Close();
    c_.Q_FormaEscala->Open();

    // The reclassification movement types are chosen once: open while empty or 0.
    for (auto [edit, botao, campo] : {std::tuple{c_.DBEntClass, c_.btnEntClass, "TIPO_MOVIMENTACAO_CLASS_ENT"},
                                      std::tuple{c_.DBSaiClass, c_.btnSaiClass, "TIPO_MOVIMENTACAO_CLASS_SAI"}}) {
        const db::Field& f = linha.FieldByName(campo);
        if (f.IsNull() || f.AsFloat() == 0) {
            LiberaEdicaoControle(edit, true);
            botao->SetEnabled(true);
        }
    }
    if (alteracao) {
        c_.dbchkSolicitaSenhaClassFinal->SetEnabled(nulo("SOLICITA_SENHA_CLASS_FINAL"));
        c_.dbchkManterFocoClassFinal->SetEnabled(nulo("MANTER_FOCO_CLASS_FINAL"));
        c_.dbmObservacaoChecagemPH->SetEnabled(true);
    }

    HabilitaLocalImpressaoRastreado();
    j.HabilitaDesabilitaCheckLote();

    ReabreComEmpresa(*c_.qryUsuario);
    chkEtqSimultaneasClick(c_.chkEtqSimultaneas);
    ReabreComEmpresa(*c_.qryTaraGrupoEspecie);
    c_.Q_PontoDesclassificacao->Close();
    c_.Q_PontoDesclassificacao->Open();
    c_.Q_Produto->Close();
    c_.Q_Produto->Open();
    HabilitaCarcacaForaSequencia();

    c_.DBChckConfirmarGeneroClasFinal->SetEnabled(c_.DBChckInformaGeneroPonto1->Checked() &&
                                               c_.DBChckInformaGeneroPonto1->Enabled());

    c_.cxDBRadioGroup5->SetEnabled(true);
    const db::Field& auto_ = linha.FieldByName("UTILIZA_CLASS_AUTO_CARCACA");
    HabilitaClassificacaoAutomatica(!auto_.IsNull() && auto_.AsInteger() == 2);

    HabilitaTamanhoCracha();
}

// ---------------------------------------------------------------- weighing and schedule

void AbaAbate::GeralShow(ui::Component*) { c_.pgctrlPesagem->SetActivePage(c_.tsTaraPesagem); }

void AbaAbate::btnLayoutAbateClick(ui::Component*) {
    Janela().PesquisaCampo(c_.dbLayoutAbate, "ID_LAYOUT_ETQ_ABATE",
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
    const bool marcado = c_.DBCheckBox27->Checked();
    c_.dblcbQuandoImprimir->SetEnabled(marcado);
    c_.dblcbQuandoImprimir->SetColor(marcado ? ui::clWindow : ui::clBtnFace);
}

void AbaAbate::rb_razao_socialClick(ui::Component*) {
    if (!c_.rb_razao_social->Checked()) {
        c_.rb_outra->SetChecked(true);
        return;
    }
    c_.dbeIdentificacaoEmpresa->SetVisible(false);
    if (!c_.dbeIdentificacaoEmpresa->Text().empty()) c_.dbeIdentificacaoEmpresa->SetText("");
    db::DataSet& linha = Linha(Janela());
    db::Field& f = linha.FieldByName("IDENTIFICACAO_EMPRESA_ESCALA");
    if (f.IsNull()) return;
    if (!EmEdicao(linha)) linha.Edit();
    f.Clear();
}

void AbaAbate::rb_outraClick(ui::Component*) {
    if (!c_.rb_outra->Checked()) {
        c_.rb_razao_social->SetChecked(true);
        return;
    }
    c_.dbeIdentificacaoEmpresa->SetVisible(true);
}

void AbaAbate::cmbTipoLoteClick(ui::Component*) {
    Janela().HabilitaDesabilitaCheckLote();
}

void AbaAbate::dbeLocalRecebimentoAnimaisExit(ui::Component*) {
    if (!core::text::Trim(c_.dbeLocalRecebimentoAnimais->Text()).empty()) return;
    Aviso("Atenção! Informe o Local Recebimento de Animais.", ui::MsgDlgType::mtWarning);
    Foca(c_.dbeLocalRecebimentoAnimais);
}

void AbaAbate::btnInserirTaraPesagemClick(ui::Component*) {
    // The tare rows carry the company: its row is written first (the list validates it).
    db::DataSet& linha = Linha(Janela());
    if (EmEdicao(linha)) {
        linha.Post();
        linha.Edit();
    }
    c_.qryTaraGrupoEspecie->Append();
    Foca(c_.grdTaraPesagem);
}

void AbaAbate::btnExcluirTaraPesagemClick(ui::Component*) {
    if (c_.qryTaraGrupoEspecie->Active() && !c_.qryTaraGrupoEspecie->IsEmpty()) c_.qryTaraGrupoEspecie->Delete();
}

void AbaAbate::grdTaraPesagemDBTableView1Column1PropertiesButtonClick(ui::Component*, int) {
    const core::Variant grupo = PesquisaContendo(
        "SELECT ID_GRUPO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.GRUPO_ESPECIE", "Descrição");
    if (grupo.IsNull()) return;
    if (!EmEdicao(*c_.qryTaraGrupoEspecie)) c_.qryTaraGrupoEspecie->Edit();
    c_.qryTaraGrupoEspecie->FieldByName("ID_GRUPO_ESPECIE").SetValue(grupo);
    c_.qryTaraGrupoEspecie->FieldByName("GRUPO_DESCRICAO")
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
    c_.qryUsuario->Insert();
    c_.qryUsuario->FieldByName("USUARIO").SetValue(usuario);
    c_.qryUsuario->Post();
}

void AbaAbate::B_ExcluiUsuarioClick(ui::Component*) {
    if (!c_.qryUsuario->Active() || c_.qryUsuario->IsEmpty()) return;
    if (!Confirma("Deseja excluir registro?")) return;
    c_.qryUsuario->Delete();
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
    c_.Q_Produto->Close();
    c_.Q_Produto->Open();
}

void AbaAbate::btnExcluiProdutoClick(ui::Component*) {
    if (!c_.Q_Produto->Active() || c_.Q_Produto->IsEmpty()) return;
    if (!Confirma("Deseja excluir registro?")) return;
    AtualizaProdutoCupim(0, c_.Q_Produto->FieldByName("CODIGO_PRODUTO").AsString());
    c_.Q_Produto->Close();
    c_.Q_Produto->Open();
}

void AbaAbate::cxRemocaoCupimIDEspeciePropertiesButtonClick(ui::Component*, int) {
    if (!c_.Q_Produto->Active() || c_.Q_Produto->IsEmpty()) return;
    const core::Variant especie = PesquisaContendo(
        "SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.ESPECIE_GADO WHERE ATIVO = 1",
        "Descrição");
    if (especie.IsNull()) return;
    c_.Q_Produto->Edit();
    c_.Q_Produto->FieldByName("ID_ESPECIE_GADO_CUPIM").SetValue(especie);
    c_.Q_Produto->FieldByName("DESCRICAO_ESPECIE")
        .SetValue(RetornaCampo("ORVEX_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "", especie));
    c_.Q_Produto->Post();
}

void AbaAbate::Q_ProdutoAfterPost(db::DataSet& DataSet) { EditorParametros::AplicaFilho(DataSet); }

// ---------------------------------------------------------------- traceability, classification, stock

void AbaAbate::tbRastreabilidadeShow(ui::Component*) { c_.PageControl4->SetActivePageIndex(0); }

void AbaAbate::TabSheet10Show(ui::Component*) { c_.PageControl7->SetActivePageIndex(0); }

void AbaAbate::HabilitaTamanhoCracha() { c_.dbseTamanhoCracha->SetEnabled(c_.DBRadioGroup1->ItemIndex() == 0); }

void AbaAbate::HabilitaLocalImpressaoRastreado() {
    c_.rdgLocalImpEtqRastreabilidade->SetVisible(c_.rdgModoClassificacaoFinal->ItemIndex() == 0);
}

void AbaAbate::HabilitaCarcacaForaSequencia() {
    c_.dbchkExibirCarcacaForaSequencia->SetEnabled(c_.rdgModoClassificacaoFinal->ItemIndex() == 0);
}

void AbaAbate::DBRadioGroup1Click(ui::Component*) { HabilitaTamanhoCracha(); }

void AbaAbate::DBChckInformaGeneroPonto1Click(ui::Component*) {
    c_.DBChckConfirmarGeneroClasFinal->SetEnabled(c_.DBChckInformaGeneroPonto1->Checked());
}

void AbaAbate::DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1Click(ui::Component*) {
    HabilitaControles(c_.pnlToleranciaIdade, c_.DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1->Checked());
}

void AbaAbate::rdgModoClassificacaoFinalChange(ui::Component*) {
    HabilitaLocalImpressaoRastreado();
    HabilitaCarcacaForaSequencia();
}

void AbaAbate::chkEtqSimultaneasClick(ui::Component*) {
    db::DataSet& linha = Linha(Janela());
    if (!EmEdicao(linha)) return;
    const bool marcado = c_.chkEtqSimultaneas->Checked();
    const char* colunas[] = {"IMPRIMIR_P1_TRASEIRO",  "IMPRIMIR_P1_DIANTEIRO", "IMPRIMIR_P1_PONTA_AGULHA",
                             "IMPRIMIR_P2_TRASEIRO",  "IMPRIMIR_P2_DIANTEIRO", "IMPRIMIR_P2_PONTA_AGULHA"};
    if (!marcado)
        for (const char* c : colunas) {
            db::Field& f = linha.FieldByName(c);
            if (f.IsNull() || f.AsInteger() != 0) f.SetAsInteger(0);
        }
    for (ui::DBCheckBox* c : {c_.dbchkImprimirP1Traseiro, c_.dbchkImprimirP1Dianteiro, c_.dbchkImprimirP1PontaAgulha,
                              c_.dbchkImprimirP2Traseiro, c_.dbchkImprimirP2Dianteiro, c_.dbchkImprimirP2PontaAgulha})
        c->SetEnabled(marcado);
}

void AbaAbate::HabilitaClassificacaoAutomatica(bool habilita) {
    LiberaEdicaoControle(c_.edtAPIIntegracaoClassificacaoAutomatica, habilita);
    LiberaEdicaoControle(c_.edtQualidadePadraoCarcaca, habilita);
    c_.btnAPIIntegracaoClassificacaoAutomatica->SetEnabled(habilita);
    c_.btnQualidadePadraoCarcaca->SetEnabled(habilita);
}

void AbaAbate::cxDBRadioGroup5Click(ui::Component*) {
    db::DataSet& linha = Linha(Janela());
    const int item = c_.cxDBRadioGroup5->ItemIndex();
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
    Janela().PesquisaCampo(c_.dbEtqIdRastreabilidade, "ID_LAYOUT_ETQ_IDENTIFICA_ABATE",
                           "SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_VEN.LAYOUT_EXP "
                           "WHERE CODIGO_EMPRESA = " + empresa,
                           1, EstiloPesquisa::ContendoTexto);
}

void AbaAbate::dbEtqIdRastreabilidadeExit(ui::Component*) {
    Janela().DescricaoCampo("ID_LAYOUT_ETQ_IDENTIFICA_ABATE", "ORVEX_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP",
                            "DESCRICAO_LAYOUT_ID");
}

void AbaAbate::btnMotivoDesclassificacaoClick(ui::Component*) {
    Janela().PesquisaCampo(c_.DBEdit34, "MOTIVO_DESCLASSIFICA_CANALETA",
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
    Janela().PesquisaCampo(c_.DBEdit22, "LAYOUT_ETIQUETA_CLASSIFICACAO",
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
    if (Key == ui::VK_F3) b_LayoutClick(c_.b_Layout);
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
    Janela().PesquisaCampo(c_.edtAPIIntegracaoClassificacaoAutomatica, "ID_API_CLASS_AUTO_CARCACA",
                           "SELECT ID_INTEGRACAO_API \"Código\", NOME \"Descrição\" FROM ORVEX_MAT.INTEGRACAO_API", 1,
                           EstiloPesquisa::ContendoTexto, true, "Descrição");
}

void AbaAbate::edtAPIIntegracaoClassificacaoAutomaticaExit(ui::Component*) {
    ConfereCodigoClassificacao(c_.edtAPIIntegracaoClassificacaoAutomatica, "ID_API_CLASS_AUTO_CARCACA",
                               "DESC_API_CLASS_AUTO_CARCACA", "ORVEX_MAT.INTEGRACAO_API", "NOME", "ID_INTEGRACAO_API",
                               "Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor "
                               "verifique!");
}

void AbaAbate::edtAPIIntegracaoClassificacaoAutomaticaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) edtAPIIntegracaoClassificacaoAutomaticaExit(c_.edtAPIIntegracaoClassificacaoAutomatica);
}

void AbaAbate::btnQualidadePadraoCarcacaClick(ui::Component*) {
    Janela().PesquisaCampo(c_.edtQualidadePadraoCarcaca, "ID_QUALIDADE_CARCACA_IA",
                           "SELECT ID_QUALIDADE_CARCACA \"Código\", DESCRICAO \"Descrição\" "
                           "FROM ORVEX_PEC.QUALIDADE_CARCACA",
                           1, EstiloPesquisa::ContendoTexto, true, "Código");
}

void AbaAbate::edtQualidadePadraoCarcacaExit(ui::Component*) {
    ConfereCodigoClassificacao(c_.edtQualidadePadraoCarcaca, "ID_QUALIDADE_CARCACA_IA", "DESCR_QUAL_PADRAO_CARCACA",
                               "ORVEX_PEC.QUALIDADE_CARCACA", "DESCRICAO", "ID_QUALIDADE_CARCACA",
                               "Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!");
}

void AbaAbate::edtQualidadePadraoCarcacaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) edtQualidadePadraoCarcacaExit(c_.edtQualidadePadraoCarcaca);
}

void AbaAbate::DescricaoMovimentacao(const std::string& coluna, const std::string& exibe, const std::string& operacao) {
    Janela().DescricaoCampo(coluna, "ORVEX_MAT.TIPO_MOVIMENTACAO", "DESCRICAO", "CODIGO_TIPO_MOVIMENTACAO", exibe,
                            "OPERACAO = '" + operacao + "'");
}

#define ORVEX_MOVIMENTO(EDIT, BOTAO, COLUNA, EXIBE, OPERACAO, SO_HABILITADO)                                      \
    void AbaAbate::BOTAO##Click(ui::Component*) {                                                                \
        Janela().PesquisaCampo(c_.EDIT, COLUNA, fmt::format(kSqlMovimentacao, OPERACAO), 1,                          \
                               EstiloPesquisa::ContendoTexto);                                                   \
    }                                                                                                            \
    void AbaAbate::EDIT##Exit(ui::Component*) { DescricaoMovimentacao(COLUNA, EXIBE, OPERACAO); }                 \
    void AbaAbate::EDIT##KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {                                \
        EditorParametros::TeclaPesquisa(Key, c_.BOTAO, SO_HABILITADO);                                \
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
