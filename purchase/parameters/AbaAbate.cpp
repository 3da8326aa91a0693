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
using montagem::NovaPagina;
using montagem::Novo;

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

AbaAbate::~AbaAbate() {
    // Data sources before their datasets, and the datasets before their update objects.
    for (db::DataSource* d : {dsTaraGrupoEspecie, dsUsuario, DS_Produto, DS_boletimAbate, dsQuandoImprimir, DS_TipoLote,
                              DS_FormaEscala, DS_PontoDesclassificacao})
        delete d;
    for (db::Query* q : {qryTaraGrupoEspecie, qryUsuario, Q_Produto, Q_boletimAbate, qryQuandoImprimir, Q_TipoLote,
                         Q_FormaEscala, Q_PontoDesclassificacao})
        delete q;
    delete updTaraGrupoEspecie;
    delete updUsuario;
    delete UPD_Produto;
}

namespace {

// The editor's row: the list's current row through its data source.
db::DataSet& Linha(EditorParametros& j) {
    if (j.Tabela()) return *j.Tabela();
    if (j.Fonte() && j.Fonte()->GetDataSet()) return *j.Fonte()->GetDataSet();
    throw core::Exception("O registro de parâmetros não está disponível");
}

db::Query* NovaQuery(const std::string& nome, const std::string& sql) {
    auto* q = new db::Query();
    q->SetName(nome);
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(sql);
    return q;
}

}  // namespace

void AbaAbate::MontaAbaAbate(ui::TabSheet* aba) {
    EditorParametros& j = Janela();
    db::DataSource* ds = j.Fonte();
    auto flag = [&](ui::WinControl* pai, const std::string& nome, const std::string& caption, const std::string& campo) {
        auto* c = Novo<ui::DBCheckBox>(j.Dono(), pai, nome, caption);
        c->SetDataSource(ds);
        c->SetDataField(campo);
        c->SetValueChecked("1");
        c->SetValueUnchecked("0");
        return c;
    };
    auto edit = [&](ui::WinControl* pai, const std::string& nome, const std::string& campo) {
        auto* e = Novo<ui::DBEdit>(j.Dono(), pai, nome);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        return e;
    };
    auto texto = [&](ui::WinControl* pai, const std::string& nome, const std::string& campo) {
        auto* t = Novo<ui::DBText>(j.Dono(), pai, nome);
        t->SetDataSource(ds);
        t->SetDataField(campo);
        return t;
    };
    auto botao = [&](ui::WinControl* pai, const std::string& nome, const std::string& caption = "") {
        return Novo<ui::SpeedButton>(j.Dono(), pai, nome, caption);
    };
    auto lista = [&](ui::WinControl* pai, const std::string& nome, const std::string& campo, db::DataSource* fonte) {
        auto* c = Novo<ui::DBLookupComboBox>(j.Dono(), pai, nome);
        c->SetDataSource(ds);
        c->SetDataField(campo);
        c->SetListSource(fonte);
        c->SetKeyField("CODIGO");
        c->SetListField("DESCRICAO");
        return c;
    };
    auto grupo = [&](ui::WinControl* pai, const std::string& nome, const std::string& caption,
                     const std::string& campo, std::initializer_list<const char*> itens,
                     std::initializer_list<const char*> valores) {
        auto* g = Novo<ui::DBRadioGroup>(j.Dono(), pai, nome, caption);
        for (const char* i : itens) g->Items().Add(i);
        for (const char* v : valores) g->Values().Add(v);
        g->SetDataSource(ds);
        g->SetDataField(campo);
        return g;
    };
    auto portas = [&](ui::WinControl* pai, const std::string& nome, const std::string& campo,
                      std::initializer_list<const char*> itens) {
        auto* c = Novo<ui::DBComboBox>(j.Dono(), pai, nome);
        c->SetStyle(ui::ComboBoxStyle::csDropDownList);
        for (const char* i : itens) c->Items().Add(i);
        c->SetDataSource(ds);
        c->SetDataField(campo);
        return c;
    };
    auto lookup = [&](ui::DBEdit* e, ui::SpeedButton* b, void (AbaAbate::*clique)(ui::Component*),
                      void (AbaAbate::*saida)(ui::Component*),
                      void (AbaAbate::*tecla)(ui::Component*, ui::Word&, ui::ShiftState)) {
        b->OnClick = [this, clique](ui::Component* s) { (this->*clique)(s); };
        e->OnExit = [this, saida](ui::Component* s) { (this->*saida)(s); };
        e->OnKeyDown = [this, tecla](ui::Component* s, ui::Word& k, ui::ShiftState sh) { (this->*tecla)(s, k, sh); };
    };

    // ---- fixed lists of the drop-downs
    Q_boletimAbate = NovaQuery("Q_boletimAbate",
                               "SELECT 0 CODIGO, '0 - CAT14/82' DESCRICAO FROM DUAL UNION ALL "
                               "SELECT 1 CODIGO, '1 - CAT165/11' DESCRICAO FROM DUAL");
    DS_boletimAbate = new db::DataSource(Q_boletimAbate);
    qryQuandoImprimir = NovaQuery("qryQuandoImprimir",
                                  "SELECT 'S' CODIGO, 'Segunda Carcaça' DESCRICAO FROM DUAL UNION ALL "
                                  "SELECT 'C' CODIGO, 'Primeira Carcaça' DESCRICAO FROM DUAL");
    dsQuandoImprimir = new db::DataSource(qryQuandoImprimir);
    Q_TipoLote = NovaQuery("Q_TipoLote",
                           "SELECT 'A' CODIGO, 'Automático' DESCRICAO FROM DUAL UNION ALL "
                           "SELECT 'M' CODIGO, 'Manual' DESCRICAO FROM DUAL");
    DS_TipoLote = new db::DataSource(Q_TipoLote);
    Q_FormaEscala = NovaQuery("Q_FormaEscala",
                              "SELECT 'E' CODIGO, 'Por Empresa' DESCRICAO FROM DUAL UNION ALL "
                              "SELECT 'L' CODIGO, 'Por Linha de Produção' DESCRICAO FROM DUAL");
    DS_FormaEscala = new db::DataSource(Q_FormaEscala);
    Q_PontoDesclassificacao = NovaQuery("Q_PontoDesclassificacao",
                                        "SELECT PONTO_CONTROLE CODIGO, DESCRICAO FROM ORVEX_PEC.V_DESCRICAO_PONTO_CONTROLE "
                                        "WHERE PONTO_CONTROLE IN ('CAL', 'CRO', 'FIN') ORDER BY ORDEM");
    DS_PontoDesclassificacao = new db::DataSource(Q_PontoDesclassificacao);

    // ---- child queries
    updTaraGrupoEspecie = new db::UpdateSql();
    updTaraGrupoEspecie->SetName("updTaraGrupoEspecie");
    updTaraGrupoEspecie->ModifySQL().Add(
        "UPDATE ORVEX_PEC.TARA_GRUPO_ESPECIE SET ID_GRUPO_ESPECIE = :ID_GRUPO_ESPECIE, TARA = :TARA, "
        "CODIGO_EMPRESA = :CODIGO_EMPRESA WHERE ID_TARA_GRUPO_ESPECIE = :OLD_ID_TARA_GRUPO_ESPECIE");
    updTaraGrupoEspecie->InsertSQL().Add(
        "INSERT INTO ORVEX_PEC.TARA_GRUPO_ESPECIE (ID_TARA_GRUPO_ESPECIE, ID_GRUPO_ESPECIE, TARA, CODIGO_EMPRESA) "
        "VALUES (:ID_TARA_GRUPO_ESPECIE, :ID_GRUPO_ESPECIE, :TARA, :CODIGO_EMPRESA)");
    updTaraGrupoEspecie->DeleteSQL().Add(
        "DELETE FROM ORVEX_PEC.TARA_GRUPO_ESPECIE WHERE ID_TARA_GRUPO_ESPECIE = :OLD_ID_TARA_GRUPO_ESPECIE");
    qryTaraGrupoEspecie = NovaQuery(
        "qryTaraGrupoEspecie",
        "SELECT T.ID_TARA_GRUPO_ESPECIE, T.ID_GRUPO_ESPECIE, T.TARA, T.CODIGO_EMPRESA, G.DESCRICAO GRUPO_DESCRICAO "
        "FROM ORVEX_PEC.TARA_GRUPO_ESPECIE T, ORVEX_PEC.GRUPO_ESPECIE G "
        "WHERE G.ID_GRUPO_ESPECIE = T.ID_GRUPO_ESPECIE AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA "
        "ORDER BY T.ID_TARA_GRUPO_ESPECIE");
    qryTaraGrupoEspecie->SetCachedUpdates(true);
    qryTaraGrupoEspecie->SetUpdateObject(updTaraGrupoEspecie);
    qryTaraGrupoEspecie->AfterInsert = [this](db::DataSet& d) { qryTaraGrupoEspecieAfterInsert(d); };
    qryTaraGrupoEspecie->AfterOpen = [this](db::DataSet& d) { qryTaraGrupoEspecieAfterOpen(d); };
    qryTaraGrupoEspecie->AfterPost = [this](db::DataSet& d) { qryTaraGrupoEspecieAfterPost(d); };
    qryTaraGrupoEspecie->AfterDelete = [this](db::DataSet& d) { qryTaraGrupoEspecieAfterPost(d); };
    dsTaraGrupoEspecie = new db::DataSource(qryTaraGrupoEspecie);

    updUsuario = new db::UpdateSql();
    updUsuario->SetName("updUsuario");
    updUsuario->ModifySQL().Add(
        "UPDATE ORVEX_PEC.PARAMETROS_PERMITE_ALT_PESAGEM SET ID_PARAM_PERMITE_ALT_PESAGEM = :ID_PARAM_PERMITE_ALT_PESAGEM, "
        "CODIGO_EMPRESA = :CODIGO_EMPRESA, USUARIO = :USUARIO "
        "WHERE ID_PARAM_PERMITE_ALT_PESAGEM = :OLD_ID_PARAM_PERMITE_ALT_PESAGEM");
    updUsuario->InsertSQL().Add(
        "INSERT INTO ORVEX_PEC.PARAMETROS_PERMITE_ALT_PESAGEM (ID_PARAM_PERMITE_ALT_PESAGEM, CODIGO_EMPRESA, USUARIO) "
        "VALUES (:ID_PARAM_PERMITE_ALT_PESAGEM, :CODIGO_EMPRESA, :USUARIO)");
    updUsuario->DeleteSQL().Add(
        "DELETE FROM ORVEX_PEC.PARAMETROS_PERMITE_ALT_PESAGEM "
        "WHERE ID_PARAM_PERMITE_ALT_PESAGEM = :OLD_ID_PARAM_PERMITE_ALT_PESAGEM");
    qryUsuario = NovaQuery("qryUsuario",
                           "SELECT ID_PARAM_PERMITE_ALT_PESAGEM, CODIGO_EMPRESA, USUARIO "
                           "FROM ORVEX_PEC.PARAMETROS_PERMITE_ALT_PESAGEM WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
                           "ORDER BY USUARIO");
    qryUsuario->SetCachedUpdates(true);
    qryUsuario->SetUpdateObject(updUsuario);
    qryUsuario->BeforePost = [this](db::DataSet& d) { qryUsuarioBeforePost(d); };
    qryUsuario->AfterPost = [this](db::DataSet& d) { qryUsuarioAfterPost(d); };
    qryUsuario->AfterDelete = [this](db::DataSet& d) { qryUsuarioAfterPost(d); };
    dsUsuario = new db::DataSource(qryUsuario);

    UPD_Produto = new db::UpdateSql();
    UPD_Produto->SetName("UPD_Produto");
    UPD_Produto->ModifySQL().Add(
        "UPDATE ORVEX_VEN.PRODUTO SET ID_ESPECIE_GADO_CUPIM = :ID_ESPECIE_GADO_CUPIM "
        "WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO");
    Q_Produto = NovaQuery("Q_Produto",
                          "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.ID_ESPECIE_GADO_CUPIM, "
                          "E.DESCRICAO DESCRICAO_ESPECIE FROM ORVEX_VEN.PRODUTO P, ORVEX_PEC.ESPECIE_GADO E "
                          "WHERE P.PRODUTO_CUPIM = 1 AND E.ID_ESPECIE_GADO(+) = P.ID_ESPECIE_GADO_CUPIM "
                          "ORDER BY P.CODIGO_PRODUTO");
    Q_Produto->SetCachedUpdates(true);
    Q_Produto->SetUpdateObject(UPD_Produto);
    Q_Produto->AfterPost = [this](db::DataSet& d) { Q_ProdutoAfterPost(d); };
    DS_Produto = new db::DataSource(Q_Produto);

    // ---- the tab's pages
    PageControl2 = Novo<ui::PageControl>(j.Dono(), aba, "PageControl2");
    PageControl2->SetAlign(ui::Align::alClient);
    tsAbateGeral = NovaPagina(j.Dono(), PageControl2, "tsAbateGeral", "Geral");
    tsEscala = NovaPagina(j.Dono(), PageControl2, "tsEscala", "Escala");
    tbRastreabilidade = NovaPagina(j.Dono(), PageControl2, "tbRastreabilidade", "Rastreabilidade");
    tsEstoque = NovaPagina(j.Dono(), PageControl2, "tsEstoque", "Estoque");
    tsAbateGeral->OnShow = [this](ui::Component* s) { GeralShow(s); };
    tbRastreabilidade->OnShow = [this](ui::Component* s) { tbRastreabilidadeShow(s); };

    // ---- "Geral"
    pnlAbateGeral = Novo<ui::Panel>(j.Dono(), tsAbateGeral, "pnlAbateGeral");
    pnlAbateGeral->SetAlign(ui::Align::alTop);
    Novo<ui::Label>(j.Dono(), pnlAbateGeral, "lblBalanca", "Balança");
    dbeBalanca = edit(pnlAbateGeral, "dbeBalanca", "BALANCA");
    dbchkExibirMediaPesagemCarcaca = flag(pnlAbateGeral, "dbchkExibirMediaPesagemCarcaca",
                                          "Exibir Médias na Pesagem Carcaça", "EXIBIR_MEDIA_PESAGEM_CARCACA");
    dbchkGravaDadosPorta = flag(pnlAbateGeral, "dbchkGravaDadosPorta", "Grava Dados na Porta Serial", "GRAVA_DADOS_PORTA");
    dbchkImprimeRomaneioFinal = flag(pnlAbateGeral, "dbchkImprimeRomaneioFinal",
                                     "Imprime o Romaneio Somente no Final do Lote", "IMPRIME_ROMANEIO_FINAL");
    dbchkAguardaEstabilizacao = flag(pnlAbateGeral, "dbchkAguardaEstabilizacao", "Aguarda Estabilização",
                                     "AGUARDA_ESTABILIZACAO");
    Novo<ui::Label>(j.Dono(), pnlAbateGeral, "lblPortariaBoletimAbate", "Portaria Boletim Abate");
    dblcbPortariaBoletimAbate = lista(pnlAbateGeral, "dblcbPortariaBoletimAbate", "PORTARIA_BOLETIM_ABATE", DS_boletimAbate);

    gbEtiquetaSemRastreabilidade = Novo<ui::GroupBox>(j.Dono(), pnlAbateGeral, "gbEtiquetaSemRastreabilidade");
    DBCheckBox27 = flag(gbEtiquetaSemRastreabilidade, "DBCheckBox27",
                        "Imprime Etiqueta Carcaça sem \"Controle de Rastreabilidade\"", "ETQ_ABATE_SEM_RASTREABILIDADE");
    DBCheckBox27->OnClick = [this](ui::Component* s) { DBCheckBox27Click(s); };
    Novo<ui::Label>(j.Dono(), gbEtiquetaSemRastreabilidade, "lblQuandoImprimir", "Quando Imprimir");
    dblcbQuandoImprimir =
        lista(gbEtiquetaSemRastreabilidade, "dblcbQuandoImprimir", "QUANDO_IMP_ETQ_CARCACA_ABATE", dsQuandoImprimir);
    Novo<ui::Label>(j.Dono(), gbEtiquetaSemRastreabilidade, "lblPortaEtqAbate", "Porta");
    dbcbPortaEtqAbate = portas(gbEtiquetaSemRastreabilidade, "dbcbPortaEtqAbate", "PORTA_IMPRESSAO_ETQ_ABATE",
                               {"PRN", "TSPRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3", "COM4"});
    Novo<ui::Label>(j.Dono(), gbEtiquetaSemRastreabilidade, "lblLayoutAbate", "Layout");
    dbLayoutAbate = edit(gbEtiquetaSemRastreabilidade, "dbLayoutAbate", "ID_LAYOUT_ETQ_ABATE");
    btnLayoutAbate = botao(gbEtiquetaSemRastreabilidade, "btnLayoutAbate");
    dbtLayoutAbate = texto(gbEtiquetaSemRastreabilidade, "dbtLayoutAbate", "DESCRICAO_LAYOUT_ABATE");
    lookup(dbLayoutAbate, btnLayoutAbate, &AbaAbate::btnLayoutAbateClick, &AbaAbate::dbLayoutAbateExit,
           &AbaAbate::dbLayoutAbateKeyDown);

    Novo<ui::Label>(j.Dono(), pnlAbateGeral, "lblPortaRomaneioAbate", "Porta Impressora Romaneio Abate");
    dbcbPortaRomaneioAbate = portas(pnlAbateGeral, "dbcbPortaRomaneioAbate", "PORTA_IMPRESSAO_ROMANEIO_ABATE",
                                    {"PRN", "TSPRN", "LPT1", "LPT2", "LPT3"});
    dbchkUtilizaPistolaClassificadora =
        flag(pnlAbateGeral, "dbchkUtilizaPistolaClassificadora", "Utiliza Pistola Serial para Tipificação de Carcaças",
             "UTILIZA_PISTOLA_CLASSIFICADORA");
    dbchkLeituraEtiquetaPesagem = flag(pnlAbateGeral, "dbchkLeituraEtiquetaPesagem", "Leitura Etiqueta Pesagem Animais",
                                       "LEITURA_ETIQUETA_PESAGEM_ABATE");
    const std::string dicaEspecie =
        "Não permitirá encerrar o lote que tenha pesagens em espécies diferentes das negociadas na Ordem de Compra";
    dbchkValidarEspecieNegociada = flag(pnlAbateGeral, "dbchkValidarEspecieNegociada",
                                        "Validar Espécies Negociadas no Encerramento", "VALIDAR_ESPECIE_NEGOCIADA_OC");
    dbchkValidarEspecieNegociada->SetHint(dicaEspecie);
    DBCheckBox32 = flag(pnlAbateGeral, "DBCheckBox32",
                        "Permitir Recebimento/Abate de \"Generos\" não negociados na Ordem de Compra",
                        "ABATE_GENERO_NAO_NEGOCIADO");
    DBCheckBox32->SetHint(dicaEspecie);

    gbResumosAbate = Novo<ui::GroupBox>(j.Dono(), tsAbateGeral, "gbResumosAbate", "Modo de Exibir Resumos da Pesagem Abate");
    dbchkResumoDestino = flag(gbResumosAbate, "dbchkResumoDestino", "Destino", "EXIBIR_RESUMO_ABATE_DESTINO");
    dbchkResumoSexo = flag(gbResumosAbate, "dbchkResumoSexo", "Sexo", "EXIBIR_RESUMO_ABATE_SEXO");
    dbchkResumoPeso = flag(gbResumosAbate, "dbchkResumoPeso", "Faixa Peso", "EXIBIR_RESUMO_ABATE_PESO");
    dbchkResumoEspecie = flag(gbResumosAbate, "dbchkResumoEspecie", "Espécie", "EXIBIR_RESUMO_ABATE_ESPECIE");
    dbchkResumoClassificacao = flag(gbResumosAbate, "dbchkResumoClassificacao", "Classificação",
                                    "EXIBIR_RESUMO_ABATE_CLASSIF");

    pgctrlPesagem = Novo<ui::PageControl>(j.Dono(), tsAbateGeral, "pgctrlPesagem");
    pgctrlPesagem->SetAlign(ui::Align::alClient);
    tsTaraPesagem = NovaPagina(j.Dono(), pgctrlPesagem, "tsTaraPesagem", "Tara Pesagem");
    tsPermissaoPesagem = NovaPagina(j.Dono(), pgctrlPesagem, "tsPermissaoPesagem", "Permissão Alteração Pesagem");
    tsRemocaoCupim = NovaPagina(j.Dono(), pgctrlPesagem, "tsRemocaoCupim", "Remoção Cupim");

    // "Tara Pesagem"
    Novo<ui::Label>(j.Dono(), tsTaraPesagem, "lblTaraPesagemCarcaca", "Tara Pesagem Carcaça");
    dbeTaraPesagemCarcaca = edit(tsTaraPesagem, "dbeTaraPesagemCarcaca", "TARA_PESAGEM_CARCACA");
    Novo<ui::Label>(j.Dono(), tsTaraPesagem, "lblTaraPesagemFeto", "Tara Pesagem Feto");
    dbeTaraPesagemFeto = edit(tsTaraPesagem, "dbeTaraPesagemFeto", "TARA_PESAGEM_FETO");
    gbTaraGrupoEspecie = Novo<ui::GroupBox>(j.Dono(), tsTaraPesagem, "gbTaraGrupoEspecie", "Variação por Grupo Espécie");
    btnInserirTaraPesagem = botao(gbTaraGrupoEspecie, "btnInserirTaraPesagem");
    btnInserirTaraPesagem->OnClick = [this](ui::Component* s) { btnInserirTaraPesagemClick(s); };
    btnExcluirTaraPesagem = botao(gbTaraGrupoEspecie, "btnExcluirTaraPesagem");
    btnExcluirTaraPesagem->OnClick = [this](ui::Component* s) { btnExcluirTaraPesagemClick(s); };
    grdTaraPesagem = Novo<ui::cxGrid>(j.Dono(), gbTaraGrupoEspecie, "grdTaraPesagem");
    grdTaraPesagemDBTableView1 = ui::Create<ui::cxGridDBTableView>(j.Dono());
    grdTaraPesagemDBTableView1->SetName("grdTaraPesagemDBTableView1");
    grdTaraPesagemDBTableView1->SetDataSource(dsTaraGrupoEspecie);
    grdTaraPesagem->SetActiveView(grdTaraPesagemDBTableView1);
    grdTaraPesagemDBTableView1Column1 = grdTaraPesagemDBTableView1->CreateColumn(
        "grdTaraPesagemDBTableView1Column1", "ID_GRUPO_ESPECIE", "Grupo Espécie");
    grdTaraPesagemDBTableView1Column1->SetEditable(false);
    grdTaraPesagemDBTableView1Column2 =
        grdTaraPesagemDBTableView1->CreateColumn("grdTaraPesagemDBTableView1Column2", "GRUPO_DESCRICAO", "Descrição");
    grdTaraPesagemDBTableView1Column2->SetEditable(false);
    grdTaraPesagemDBTableView1Column3 = grdTaraPesagemDBTableView1->CreateColumn(
        "grdTaraPesagemDBTableView1Column3", "TARA", "Tara Pesagem Carcaça");

    // "Permissão Alteração Pesagem"
    Novo<ui::Label>(j.Dono(), tsPermissaoPesagem, "lblUsuarioPesagem",
                    "Usuários com Permissões para Alterações nas Pesagens do Abate");
    grdUsuario = Novo<ui::DBGrid>(j.Dono(), tsPermissaoPesagem, "grdUsuario");
    grdUsuario->SetDataSource(dsUsuario);
    grdUsuario->AddColumn("USUARIO", "Usuários Autorizados", 200);
    grdUsuario->SetReadOnly(true);
    B_AdicionaUsuario = botao(tsPermissaoPesagem, "B_AdicionaUsuario");
    B_AdicionaUsuario->OnClick = [this](ui::Component* s) { B_AdicionaUsuarioClick(s); };
    B_ExcluiUsuario = botao(tsPermissaoPesagem, "B_ExcluiUsuario");
    B_ExcluiUsuario->OnClick = [this](ui::Component* s) { B_ExcluiUsuarioClick(s); };

    // "Remoção Cupim"
    dbrgRemocaoCupim = grupo(tsRemocaoCupim, "dbrgRemocaoCupim", "Remoção Cupim", "REMOCAO_CUPIM",
                             {"Remoção Cupim antes da Balança Abate", "Remoção Cupim após Balança Abate"}, {"A", "P"});
    dbrgRemocaoCupim->SetColumns(2);
    Novo<ui::Label>(j.Dono(), tsRemocaoCupim, "lblProdutosCupim", "Produtos Cupim");
    grdRemocaoCupim = Novo<ui::cxGrid>(j.Dono(), tsRemocaoCupim, "grdRemocaoCupim");
    cxRemocaoCupim = ui::Create<ui::cxGridDBTableView>(j.Dono());
    cxRemocaoCupim->SetName("cxRemocaoCupim");
    cxRemocaoCupim->SetDataSource(DS_Produto);
    cxRemocaoCupim->SetEditing(false);
    grdRemocaoCupim->SetActiveView(cxRemocaoCupim);
    cxRemocaoCupimCodigo = cxRemocaoCupim->CreateColumn("cxRemocaoCupimCodigo", "CODIGO_PRODUTO", "Código");
    cxRemocaoCupimDescricao = cxRemocaoCupim->CreateColumn("cxRemocaoCupimDescricao", "DESCRICAO", "Descrição");
    cxRemocaoCupimIDEspecie =
        cxRemocaoCupim->CreateColumn("cxRemocaoCupimIDEspecie", "ID_ESPECIE_GADO_CUPIM", "Espécie Origem");
    cxRemocaoCupimDescricaoEspecie =
        cxRemocaoCupim->CreateColumn("cxRemocaoCupimDescricaoEspecie", "DESCRICAO_ESPECIE", "Descrição");
    btnIncluirProduto = botao(tsRemocaoCupim, "btnIncluirProduto", "Inclui Produto");
    btnIncluirProduto->OnClick = [this](ui::Component* s) { btnIncluirProdutoClick(s); };
    btnExcluiProduto = botao(tsRemocaoCupim, "btnExcluiProduto", "Exclui Produto");
    btnExcluiProduto->OnClick = [this](ui::Component* s) { btnExcluiProdutoClick(s); };
    pgctrlPesagem->SetActivePage(tsTaraPesagem);

    // ---- "Escala"
    dbchkFechamentoEscalaAbate = flag(tsEscala, "dbchkFechamentoEscalaAbate", "Utiliza Fechamento", "FECHAMENTO_ESCALA_ABATE");
    Novo<ui::Label>(j.Dono(), tsEscala, "lblHoraInicioAbate", "Hora Início Abate no Dia");
    dbeHoraInicioAbate = edit(tsEscala, "dbeHoraInicioAbate", "HORA_INICIO_ABATE");
    dbeHoraInicioAbate->SetEditMask("!90:00;1;_");
    Novo<ui::Label>(j.Dono(), tsEscala, "lblLimiteHorasInicioAbate", "Limite Horas para Início do Abate");
    dbeLimiteHorasInicioAbate = edit(tsEscala, "dbeLimiteHorasInicioAbate", "LIMITE_HORAS_INICIO_ABATE");
    dbeLimiteHorasInicioAbate->SetEditMask("!90:00;1;_");
    Novo<ui::Label>(j.Dono(), tsEscala, "lblQuantidadeCabecaAbateHora", "Quantidade Cabeças Abatidas por Hs");
    dbseQuantidadeCabecaAbateHora = edit(tsEscala, "dbseQuantidadeCabecaAbateHora", "QUANTIDADE_CABECA_ABATE_HORA");
    dbchkIncluirRastreadoMesmoLote = flag(tsEscala, "dbchkIncluirRastreadoMesmoLote",
                                          "Incluir Animais Rastreados e Não Rastreados no mesmo Lote",
                                          "INCLUIR_RASTREADO_MESMO_LOTE");
    Novo<ui::Label>(j.Dono(), tsEscala, "lblLocalRecebimentoAnimais", "Local Recebimento de Animais");
    dbeLocalRecebimentoAnimais = edit(tsEscala, "dbeLocalRecebimentoAnimais", "LOCAL_RECEBIMENTO_ANIMAIS");
    dbeLocalRecebimentoAnimais->OnExit = [this](ui::Component* s) { dbeLocalRecebimentoAnimaisExit(s); };
    PageControl6 = Novo<ui::PageControl>(j.Dono(), tsEscala, "PageControl6");
    tsImpressao = NovaPagina(j.Dono(), PageControl6, "tsImpressao", "Impressão");
    tsLoteAbate = NovaPagina(j.Dono(), PageControl6, "tsLoteAbate", "Lote Abate");
    PageControl6->SetActivePage(tsImpressao);
    dbchkImprimeSomenteLoteIntegral = flag(tsImpressao, "dbchkImprimeSomenteLoteIntegral",
                                           "Imprimir somente lotes com Recebimento Integral", "IMPRIME_SOMENTE_LOTE_INTEGRAL");
    dbchkImprimeProcedencia = flag(tsImpressao, "dbchkImprimeProcedencia", "Imprimir Procedência", "IMPRIME_PROCEDENCIA");
    gbIdentificacaoEmpresa = Novo<ui::GroupBox>(j.Dono(), tsImpressao, "gbIdentificacaoEmpresa", "Identificação Empresa");
    rb_razao_social = Novo<ui::RadioButton>(j.Dono(), gbIdentificacaoEmpresa, "rb_razao_social", "Razão Social");
    rb_razao_social->OnClick = [this](ui::Component* s) { rb_razao_socialClick(s); };
    rb_outra = Novo<ui::RadioButton>(j.Dono(), gbIdentificacaoEmpresa, "rb_outra", "Outra");
    rb_outra->OnClick = [this](ui::Component* s) { rb_outraClick(s); };
    dbeIdentificacaoEmpresa = edit(gbIdentificacaoEmpresa, "dbeIdentificacaoEmpresa", "IDENTIFICACAO_EMPRESA_ESCALA");
    Novo<ui::Label>(j.Dono(), tsLoteAbate, "lblTipoLote", "Tipo Lote");
    cmbTipoLote = lista(tsLoteAbate, "cmbTipoLote", "TIPO_LOTE_ABATE", DS_TipoLote);
    cmbTipoLote->OnClick = [this](ui::Component* s) { cmbTipoLoteClick(s); };
    Novo<ui::Label>(j.Dono(), tsLoteAbate, "lblFormaEscala", "Forma Escala de Abate");
    cmbFormaEscala = lista(tsLoteAbate, "cmbFormaEscala", "FORMA_ESCALA_ABATE", DS_FormaEscala);
    chkLoteReservaPecuarista = flag(tsLoteAbate, "chkLoteReservaPecuarista", "Lotes de Abate reservados por Pecuarista",
                                    "LOTE_ABATE_RESERVA_PECUARISTA");
    chkLoteReservaPecuarista->SetVisible(false);

    // ---- "Rastreabilidade"
    PageControl4 = Novo<ui::PageControl>(j.Dono(), tbRastreabilidade, "PageControl4");
    PageControl4->SetAlign(ui::Align::alClient);
    tsDadosGerais = NovaPagina(j.Dono(), PageControl4, "tsDadosGerais", "Dados Gerais");
    TabSheet10 = NovaPagina(j.Dono(), PageControl4, "TabSheet10", "Ponto de Controle");
    tsHabilitacao = NovaPagina(j.Dono(), PageControl4, "tsHabilitacao", "Habilitação");
    TabSheet10->OnShow = [this](ui::Component* s) { TabSheet10Show(s); };
    PageControl4->SetActivePage(tsDadosGerais);

    dbchkPesagemRastreabilidade = flag(tsDadosGerais, "dbchkPesagemRastreabilidade",
                                       "Utiliza Rastreabilidade na Pesagem de Carcaça", "PESAGEM_RASTREABILIDADE");
    dbchkPermiteAlterarDia = flag(tsDadosGerais, "dbchkPermiteAlterarDia",
                                  "Permite Manutenção no DIA após início da Rastreabilidade ", "PERMITE_ALTERAR_DIA");
    Novo<ui::Label>(j.Dono(), tsDadosGerais, "lblObservacaoChecagemPH", "Procedimento Checagem PH");
    dbmObservacaoChecagemPH = Novo<ui::DBMemo>(j.Dono(), tsDadosGerais, "dbmObservacaoChecagemPH");
    dbmObservacaoChecagemPH->SetDataSource(ds);
    dbmObservacaoChecagemPH->SetDataField("OBSERVACAO_CHECAGEM_PH");
    dbchkDataEmissaoRelatorio = flag(tsDadosGerais, "dbchkDataEmissaoRelatorio",
                                     "Imprimi Data de Emissão nos Relatórios de  Rastreabilidade", "DATA_EMISSAO_RELATORIO");
    dbClassifica_ph = flag(tsDadosGerais, "dbClassifica_ph", "Classificar carcaça como 'EX' na Digitação do pH\"",
                           "CLASSIFICA_CARCACA_PH");
    dbchkObrigatorioDataAbateTendal = flag(tsDadosGerais, "dbchkObrigatorioDataAbateTendal",
                                           "Obrigatório informar Data do Abate na produção Tendal",
                                           "OBRIGATORIO_DATA_ABATE_TENDAL");
    dbchkRebaixamentoProcedencia = flag(tsDadosGerais, "dbchkRebaixamentoProcedencia",
                                        "Utilizar Controle de Rebaixamento Automático da Procedência",
                                        "REBAIXAMENTO_PROCEDENCIA");
    Novo<ui::Label>(j.Dono(), tsDadosGerais, "lblPercentRebaixamentoLote", "% Rebaixamento do Lote");
    dbePercentRebaixamentoLote = edit(tsDadosGerais, "dbePercentRebaixamentoLote", "PERCENT_REBAIXAMENTO_LOTE");
    dbePercentRebaixamentoLote->SetHint(
        "Percentual de ocorrências de Motivos de Desclassificação que rebaixam o lote (R01 e R02)");
    dbchkDesclassificacaoBanda = flag(tsDadosGerais, "dbchkDesclassificacaoBanda",
                                      "Utilizar Controle Desclassificação por Banda", "UTILIZA_DESCLASSIFICACAO_BANDA");
    dbchkCadastrarGtaLoteAbate = flag(tsDadosGerais, "dbchkCadastrarGtaLoteAbate",
                                      "Cadastrar Guia Trânsito Animal por Lote Abate", "CADASTRAR_GTA_LOTE_ABATE");
    dbchkDigitaPhColetor = flag(tsDadosGerais, "dbchkDigitaPhColetor", "Digitação de PH por Coletor", "DIGITA_PH_COLETOR");

    PageControl7 = Novo<ui::PageControl>(j.Dono(), TabSheet10, "PageControl7");
    PageControl7->SetAlign(ui::Align::alClient);
    tsPontoControle1 = NovaPagina(j.Dono(), PageControl7, "tsPontoControle1", "Ponto Controle #1");
    tsClassificacaoFinal = NovaPagina(j.Dono(), PageControl7, "tsClassificacaoFinal", "Classificação Final");
    PageControl7->SetActivePage(tsPontoControle1);

    // "Ponto Controle #1"
    DBRadioGroup1 = grupo(tsPontoControle1, "DBRadioGroup1", "Método de Identificação do animal na Rastreabilidade",
                          "METODO_IDENTIFICA_ANIMAL_ABATE", {"Crachá", "Etiqueta"}, {"C", "E"});
    DBRadioGroup1->OnClick = [this](ui::Component* s) { DBRadioGroup1Click(s); };
    Novo<ui::Label>(j.Dono(), tsPontoControle1, "lblTamanhoCracha", "Tamanho Crachá");
    dbseTamanhoCracha = edit(tsPontoControle1, "dbseTamanhoCracha", "TAMANHO_CRACHA_IDENTIFICACAO");
    // The badge size goes to the row as it changes.
    dbseTamanhoCracha->OnChange = [this](ui::Component*) {
        if (dbseTamanhoCracha->Focused()) dbseTamanhoCracha->Link().UpdateRecord();
    };
    Novo<ui::Label>(j.Dono(), tsPontoControle1, "lblEtqIdRastreabilidade", "Layout Etiqueta Identificação");
    dbEtqIdRastreabilidade = edit(tsPontoControle1, "dbEtqIdRastreabilidade", "ID_LAYOUT_ETQ_IDENTIFICA_ABATE");
    btnEtqIdRastreabilidade = botao(tsPontoControle1, "btnEtqIdRastreabilidade");
    dbtEtqIdRastreabilidade = texto(tsPontoControle1, "dbtEtqIdRastreabilidade", "DESCRICAO_LAYOUT_ID");
    lookup(dbEtqIdRastreabilidade, btnEtqIdRastreabilidade, &AbaAbate::btnEtqIdRastreabilidadeClick,
           &AbaAbate::dbEtqIdRastreabilidadeExit, &AbaAbate::dbEtqIdRastreabilidadeKeyDown);
    Novo<ui::Label>(j.Dono(), tsPontoControle1, "lblMotivoDesclassificacao", "Motivo Desclassificação Padrão");
    DBEdit34 = edit(tsPontoControle1, "DBEdit34", "MOTIVO_DESCLASSIFICA_CANALETA");
    btnMotivoDesclassificacao = botao(tsPontoControle1, "btnMotivoDesclassificacao");
    dbtMotivoDesclassificacao = texto(tsPontoControle1, "dbtMotivoDesclassificacao", "DESCRICAO_MOTIVO_DESCLASSIFICA");
    lookup(DBEdit34, btnMotivoDesclassificacao, &AbaAbate::btnMotivoDesclassificacaoClick, &AbaAbate::DBEdit34Exit,
           &AbaAbate::DBEdit34KeyDown);
    Novo<ui::Label>(j.Dono(), tsPontoControle1, "lblPontoDesclassCronologia", "Ponto Desclassificação Cronologia");
    dblcbPontoDesclassCronologia =
        lista(tsPontoControle1, "dblcbPontoDesclassCronologia", "PONTO_DESCLASS_CRONOLOGIA", DS_PontoDesclassificacao);
    dbchkUtilizaSeqEscalaAbate = flag(tsPontoControle1, "dbchkUtilizaSeqEscalaAbate",
                                      "Obedecer Sequência da Escala Abate no processo", "UTILIZA_SEQ_ESCALA_ABATE");
    dbchkUtilizaClassificacaoCanaleta = flag(tsPontoControle1, "dbchkUtilizaClassificacaoCanaleta",
                                             "Utiliza Classificação na Canaleta", "UTILIZA_CLASSIFICACAO_CANALETA");
    dbrgModoDesclassificacao = grupo(tsPontoControle1, "dbrgModoDesclassificacao", "Modo de Desclassificação no 1º Ponto",
                                     "MODO_DESCLASSIFICACAO_RASTREAB",
                                     {"Apenas assinalar", "Verificar consistência de Dados"}, {"1", "2"});
    DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1 =
        flag(tsPontoControle1, "DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1",
             "Utiliza Tolerância para Idade Diferente de D.I.A", "UTILIZA_TOLERANCIA_DESCL_IDADE");
    DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1->OnClick = [this](ui::Component* s) {
        DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1Click(s);
    };
    pnlToleranciaIdade = Novo<ui::Panel>(j.Dono(), tsPontoControle1, "pnlToleranciaIdade");
    Novo<ui::Label>(j.Dono(), pnlToleranciaIdade, "lblTolerancia", "Tolerância (+-)");
    dbeToleranciaMes = edit(pnlToleranciaIdade, "dbeToleranciaMes", "TOLERANCIA_MES");
    Novo<ui::Label>(j.Dono(), pnlToleranciaIdade, "lblToleranciaMeses", "Meses");
    DBChckInformaGeneroPonto1 = flag(tsPontoControle1, "DBChckInformaGeneroPonto1",
                                     "Informar Gênero da Carcaça  no 1º.Ponto ", "INFORMA_GENERO_PRIMEIRO_PONTO");
    DBChckInformaGeneroPonto1->OnClick = [this](ui::Component* s) { DBChckInformaGeneroPonto1Click(s); };
    dbchkLimpaBrincoPonto1 = flag(tsPontoControle1, "dbchkLimpaBrincoPonto1",
                                  "Limpar dados do último Brinco lido no 1º.Ponto ", "LIMPA_BRINCO_PRIMEIRO_PONTO");
    dbchkObrigaRacaPonto1 = flag(tsPontoControle1, "dbchkObrigaRacaPonto1",
                                 "Obrigatório a Identificação da Raça no 1º.Ponto ", "OBRIGA_RACA_PRIMEIRO_PONTO");
    dbchkExibirQuadroPonto1 = flag(tsPontoControle1, "dbchkExibirQuadroPonto1",
                                   "Exibir quadro com as sequências geradas no 1º Ponto", "EXIBIR_QUADRO_PONTO1");
    dbchkInformarVeiculoPonto1 =
        flag(tsPontoControle1, "dbchkInformarVeiculoPonto1",
             "Informar Veículo Responsável pelo Transporte dos Animais para Abate", "INFORMAR_VEICULO_PONTO1");
    dbrgPontoLeituraCracha = grupo(tsPontoControle1, "dbrgPontoLeituraCracha", "Gerar Crachá\\Etiqueta da Rastreabilidade",
                                   "PONTO_LEITURA_CRACHA_RASTREAB", {"No 1º Ponto", "No 2º Ponto"}, {"1", "2"});

    // "Classificação Final"
    DBChckConfirmarGeneroClasFinal = flag(tsClassificacaoFinal, "DBChckConfirmarGeneroClasFinal",
                                          "Confirmar Gênero da Carcaça  na Classificação Final",
                                          "CONFIRMAR_GENERO_CLAS_FINAL");
    Novo<ui::Label>(j.Dono(), tsClassificacaoFinal, "lblLayoutEtiqueta", "Layout Etiqueta");
    DBEdit22 = edit(tsClassificacaoFinal, "DBEdit22", "LAYOUT_ETIQUETA_CLASSIFICACAO");
    b_Layout = botao(tsClassificacaoFinal, "b_Layout");
    dbtEtiqueta = texto(tsClassificacaoFinal, "dbtEtiqueta", "ETIQUETA");
    lookup(DBEdit22, b_Layout, &AbaAbate::b_LayoutClick, &AbaAbate::DBEdit22Exit, &AbaAbate::DBEdit22KeyDown);
    rdgModoClassificacaoFinal = Novo<ui::cxDBRadioGroup>(j.Dono(), tsClassificacaoFinal, "rdgModoClassificacaoFinal",
                                                         "Modo de Classificação Final");
    for (const char* i : {"Antes da Pesagem do Abate", "Na Pesagem do Abate", "Após a Pesagem do Abate"})
        rdgModoClassificacaoFinal->Items().Add(i);
    for (const char* v : {"0", "1", "2"}) rdgModoClassificacaoFinal->Values().Add(v);
    rdgModoClassificacaoFinal->SetDataSource(ds);
    rdgModoClassificacaoFinal->SetDataField("MODO_CLASSIFICACAO_FINAL");
    rdgModoClassificacaoFinal->OnClick = [this](ui::Component* s) { rdgModoClassificacaoFinalChange(s); };
    dbchkSolicitaSenhaClassFinal = flag(tsClassificacaoFinal, "dbchkSolicitaSenhaClassFinal",
                                        "Solicita Senha Leitura Manual", "SOLICITA_SENHA_CLASS_FINAL");
    dbchkManterFocoClassFinal = flag(tsClassificacaoFinal, "dbchkManterFocoClassFinal",
                                     "Manter tela sempre em Primeiro Plano", "MANTER_FOCO_CLASS_FINAL");
    dbchkInformarIdadeClassifFinal = flag(tsClassificacaoFinal, "dbchkInformarIdadeClassifFinal", "Informar Cronologia",
                                          "INFORMAR_IDADE_CLASSIF_FINAL");
    rdgLocalImpEtqRastreabilidade =
        grupo(tsClassificacaoFinal, "rdgLocalImpEtqRastreabilidade", "Local Impressão Etiqueta Rastreabilidade",
              "LOCAL_IMP_ETQ_RASTREABILIDADE", {"Classificação Final", "Pesagem Abate"}, {"0", "1"});
    rdgLocalImpEtqRastreabilidade->SetColumns(2);
    dbchkUtilizaEndClassFinal = flag(tsClassificacaoFinal, "dbchkUtilizaEndClassFinal",
                                     "Utiliza Endereçamento na Classificação Final", "UTILIZA_END_CLASS_FINAL");
    chkEtqSimultaneas = flag(tsClassificacaoFinal, "chkEtqSimultaneas", "Utiliza Impressão de Etiquetas Simultâneas",
                             "UTILIZA_ETIQUETAS_SIMULTANEAS");
    chkEtqSimultaneas->OnClick = [this](ui::Component* s) { chkEtqSimultaneasClick(s); };
    Novo<ui::Label>(j.Dono(), tsClassificacaoFinal, "lblImpressora1", "Imprimir na Impressora #1:");
    dbchkImprimirP1Traseiro = flag(tsClassificacaoFinal, "dbchkImprimirP1Traseiro", "Traseiro", "IMPRIMIR_P1_TRASEIRO");
    dbchkImprimirP1Dianteiro = flag(tsClassificacaoFinal, "dbchkImprimirP1Dianteiro", "Dianteiro", "IMPRIMIR_P1_DIANTEIRO");
    dbchkImprimirP1PontaAgulha =
        flag(tsClassificacaoFinal, "dbchkImprimirP1PontaAgulha", "Ponta de Agulha", "IMPRIMIR_P1_PONTA_AGULHA");
    Novo<ui::Label>(j.Dono(), tsClassificacaoFinal, "lblImpressora2", "Imprimir na Impressora #2:");
    dbchkImprimirP2Traseiro = flag(tsClassificacaoFinal, "dbchkImprimirP2Traseiro", "Traseiro", "IMPRIMIR_P2_TRASEIRO");
    dbchkImprimirP2Dianteiro = flag(tsClassificacaoFinal, "dbchkImprimirP2Dianteiro", "Dianteiro", "IMPRIMIR_P2_DIANTEIRO");
    dbchkImprimirP2PontaAgulha =
        flag(tsClassificacaoFinal, "dbchkImprimirP2PontaAgulha", "Ponta de Agulha", "IMPRIMIR_P2_PONTA_AGULHA");
    dbchkUtilizaApontamentoOcorrencia = flag(tsClassificacaoFinal, "dbchkUtilizaApontamentoOcorrencia",
                                             "Utiliza Apontamento Ocorrência Qualidade", "UTILIZA_APONTAMENTO_OCORRENCIA");
    dbchkUtilizaApontamentoOcorrencia->OnClick = [this](ui::Component* s) { chkEtqSimultaneasClick(s); };
    dbchkValidaDestinoCamara = flag(tsClassificacaoFinal, "dbchkValidaDestinoCamara",
                                    "Validar Destinos Permitidos na Câmara", "VALIDA_DESTINO_CAMARA");
    dbchkUtilizaLiberacaoCamara = flag(tsClassificacaoFinal, "dbchkUtilizaLiberacaoCamara",
                                       "Utiliza Controle de Liberação de Câmara", "UTILIZA_LIBERACAO_CAMARA");
    dbchkExibirCarcacaForaSequencia =
        flag(tsClassificacaoFinal, "dbchkExibirCarcacaForaSequencia",
             "Exibir mensagem e solicitar confirmação na Pesagem do Abate caso a carcaça esteja classificada fora de "
             "sequência",
             "EXIBIR_CARCACA_FORA_SEQUENCIA");
    dbchkValidaClassifFinalBanda =
        flag(tsClassificacaoFinal, "dbchkValidaClassifFinalBanda",
             "Garantir a Classificação do Animal como um Todo (quando utilizar processo por banda)",
             "VALIDA_CLASSIF_FINAL_BANDA");
    dbchkNaoAlteraClassifPontoAnt =
        flag(tsClassificacaoFinal, "dbchkNaoAlteraClassifPontoAnt",
             "Não permitir alterar dados de classificação feitos em pontos anteriores", "NAO_ALTERA_CLASSIF_PONTO_ANT");
    cxDBRadioGroup5 = Novo<ui::cxDBRadioGroup>(
        j.Dono(), tsClassificacaoFinal, "cxDBRadioGroup5",
        "Classificação Automatizada de Carcaças (Integração com sistema de terceiro)");
    for (const char* i : {"Desativado", "Versão 1.0", "Versão 2.0"}) cxDBRadioGroup5->Items().Add(i);
    for (const char* v : {"0", "1", "2"}) cxDBRadioGroup5->Values().Add(v);
    cxDBRadioGroup5->SetColumns(3);
    cxDBRadioGroup5->SetDataSource(ds);
    cxDBRadioGroup5->SetDataField("UTILIZA_CLASS_AUTO_CARCACA");
    cxDBRadioGroup5->OnClick = [this](ui::Component* s) { cxDBRadioGroup5Click(s); };
    Novo<ui::Label>(j.Dono(), tsClassificacaoFinal, "lblAPIIntegracao", "API");
    edtAPIIntegracaoClassificacaoAutomatica =
        edit(tsClassificacaoFinal, "edtAPIIntegracaoClassificacaoAutomatica", "ID_API_CLASS_AUTO_CARCACA");
    btnAPIIntegracaoClassificacaoAutomatica = botao(tsClassificacaoFinal, "btnAPIIntegracaoClassificacaoAutomatica");
    dbtAPIIntegracaoClassificacaoAutomatica =
        texto(tsClassificacaoFinal, "dbtAPIIntegracaoClassificacaoAutomatica", "DESC_API_CLASS_AUTO_CARCACA");
    lookup(edtAPIIntegracaoClassificacaoAutomatica, btnAPIIntegracaoClassificacaoAutomatica,
           &AbaAbate::btnAPIIntegracaoClassificacaoAutomaticaClick, &AbaAbate::edtAPIIntegracaoClassificacaoAutomaticaExit,
           &AbaAbate::edtAPIIntegracaoClassificacaoAutomaticaKeyDown);
    Novo<ui::Label>(j.Dono(), tsClassificacaoFinal, "lblQualidadePadrao", "Qualidade Padrão");
    edtQualidadePadraoCarcaca = edit(tsClassificacaoFinal, "edtQualidadePadraoCarcaca", "ID_QUALIDADE_CARCACA_IA");
    btnQualidadePadraoCarcaca = botao(tsClassificacaoFinal, "btnQualidadePadraoCarcaca");
    dbtQualidadePadraoCarcaca = texto(tsClassificacaoFinal, "dbtQualidadePadraoCarcaca", "DESCR_QUAL_PADRAO_CARCACA");
    lookup(edtQualidadePadraoCarcaca, btnQualidadePadraoCarcaca, &AbaAbate::btnQualidadePadraoCarcacaClick,
           &AbaAbate::edtQualidadePadraoCarcacaExit, &AbaAbate::edtQualidadePadraoCarcacaKeyDown);

    // "Habilitação"
    dbchkHabilitadoUE = flag(tsHabilitacao, "dbchkHabilitadoUE", "Empresa Habilitada para Exportação União Europeia",
                             "HABILITADO_UE");

    // ---- "Estoque"
    gbTiposMovimentacao = Novo<ui::GroupBox>(j.Dono(), tsEstoque, "gbTiposMovimentacao", "Tipos de Movimentação");
    auto movimento = [&](ui::WinControl* pai, const std::string& rotulo, const std::string& nomeEdit,
                         const std::string& coluna, const std::string& nomeBotao, const std::string& nomeTexto,
                         const std::string& exibe, ui::DBEdit*& e, ui::SpeedButton*& b, ui::DBText*& t) {
        Novo<ui::Label>(j.Dono(), pai, "lbl" + nomeEdit, rotulo);
        e = edit(pai, nomeEdit, coluna);
        b = botao(pai, nomeBotao);
        t = texto(pai, nomeTexto, exibe);
    };
    movimento(gbTiposMovimentacao, "Entrada Abate", "edtTipoMovimentacao", "CODIGO_TIPO_MOVIMENTACAO",
              "btnTipoMovimentacao", "dbtTipoMovimentacao", "DESCRICAO_TIPO_MOVIMENTACAO", edtTipoMovimentacao,
              btnTipoMovimentacao, dbtTipoMovimentacao);
    lookup(edtTipoMovimentacao, btnTipoMovimentacao, &AbaAbate::btnTipoMovimentacaoClick,
           &AbaAbate::edtTipoMovimentacaoExit, &AbaAbate::edtTipoMovimentacaoKeyDown);
    movimento(gbTiposMovimentacao, "Saída Matéria Prima", "edtTipoMovimentacaoSaida", "TIPO_MOVIMENTACAO_SAIDA",
              "btnTipoMovimentacaoSaida", "dbtTipoMovimentacaoSaida", "DESCRICAO_TIPO_MOV_SAIDA",
              edtTipoMovimentacaoSaida, btnTipoMovimentacaoSaida, dbtTipoMovimentacaoSaida);
    lookup(edtTipoMovimentacaoSaida, btnTipoMovimentacaoSaida, &AbaAbate::btnTipoMovimentacaoSaidaClick,
           &AbaAbate::edtTipoMovimentacaoSaidaExit, &AbaAbate::edtTipoMovimentacaoSaidaKeyDown);
    movimento(gbTiposMovimentacao, "Devolução Matéria Prima", "dbedtMovSaidaDevolucao", "TIPO_MOV_DEVOLUCAO",
              "btnMovSaidaDevolucao", "dbtMovSaidaDevolucao", "DESC_MOV_DEV_SAIDA", dbedtMovSaidaDevolucao,
              btnMovSaidaDevolucao, dbtMovSaidaDevolucao);
    lookup(dbedtMovSaidaDevolucao, btnMovSaidaDevolucao, &AbaAbate::btnMovSaidaDevolucaoClick,
           &AbaAbate::dbedtMovSaidaDevolucaoExit, &AbaAbate::dbedtMovSaidaDevolucaoKeyDown);
    movimento(gbTiposMovimentacao, "Entrada Matéria Prima", "edtTipoMovimentacaoEntrada", "TIPO_MOVIMENTACAO_ENTRADA",
              "btnTipoMovimentacaoEntrada", "dbtTipoMovimentacaoEntrada", "DESCRICAO_TIPO_MOV_ENTRADA",
              edtTipoMovimentacaoEntrada, btnTipoMovimentacaoEntrada, dbtTipoMovimentacaoEntrada);
    lookup(edtTipoMovimentacaoEntrada, btnTipoMovimentacaoEntrada, &AbaAbate::btnTipoMovimentacaoEntradaClick,
           &AbaAbate::edtTipoMovimentacaoEntradaExit, &AbaAbate::edtTipoMovimentacaoEntradaKeyDown);
    gbReclassificacao =
        Novo<ui::GroupBox>(j.Dono(), gbTiposMovimentacao, "gbReclassificacao", "Reclassificação Matéria Prima do Abate");
    movimento(gbReclassificacao, "Entrada", "DBEntClass", "TIPO_MOVIMENTACAO_CLASS_ENT", "btnEntClass", "dbtEntClass",
              "DESC_MOV_CL_ENT", DBEntClass, btnEntClass, dbtEntClass);
    lookup(DBEntClass, btnEntClass, &AbaAbate::btnEntClassClick, &AbaAbate::DBEntClassExit,
           &AbaAbate::DBEntClassKeyDown);
    movimento(gbReclassificacao, "Saída", "DBSaiClass", "TIPO_MOVIMENTACAO_CLASS_SAI", "btnSaiClass", "dbtSaiClass",
              "DESC_MOV_CL_SAI", DBSaiClass, btnSaiClass, dbtSaiClass);
    lookup(DBSaiClass, btnSaiClass, &AbaAbate::btnSaiClassClick, &AbaAbate::DBSaiClassExit,
           &AbaAbate::DBSaiClassKeyDown);
    Novo<ui::Label>(j.Dono(), tsEstoque, "lblRendimentoPadraoCarcaca", "Rendimento Padrão Carcaça");
    dbeRendimentoPadraoCarcaca = edit(tsEstoque, "dbeRendimentoPadraoCarcaca", "RENDIMENTO_PADRAO_CARCACA");

    PageControl2->SetActivePage(tsAbateGeral);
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

void AbaAbate::dbLayoutAbateKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    EditorParametros::TeclaPesquisa(Key, btnLayoutAbate);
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

void AbaAbate::dbEtqIdRastreabilidadeKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    EditorParametros::TeclaPesquisa(Key, btnEtqIdRastreabilidade, true);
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

void AbaAbate::DBEdit34KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    EditorParametros::TeclaPesquisa(Key, btnMotivoDesclassificacao);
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
