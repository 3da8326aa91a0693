#include "purchase/parameters/ParametrosCompraGadoDetalhe.h"

#include <utility>
#include <vector>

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
#include "platform/ui/FormLoader.h"
#include "platform/ui/Translation.h"
#include "purchase/parameters/Montagem.h"
#include "purchase/parameters/ParametrosCompraGado.h"
#include "purchase/parameters/ParametrosCompraGadoDetalhe.form.h"

TF_ParametrosCompraGadoDetalhe* F_ParametrosCompraGadoDetalhe = nullptr;

namespace {

using montagem::EmEdicao;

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

const ui::HandlerTable& TF_ParametrosCompraGadoDetalhe::Handlers() {
    return forms::ParametrosCompraGadoDetalheHandlers<TF_ParametrosCompraGadoDetalhe>(&TF_DetailGrid5::Handlers());
}

TF_ParametrosCompraGadoDetalhe::TF_ParametrosCompraGadoDetalhe(ui::Component* owner)
    : TF_DetailGrid5(owner),
      EditorDetalhe(static_cast<TF_DetailGrid5&>(*this)),
      AbaFaturamento(static_cast<EditorParametros&>(*this)),
      AbaAbate(static_cast<EditorParametros&>(*this), static_cast<AbaFaturamento&>(*this)) {
    Lista = dynamic_cast<TF_ParametrosCompraGado*>(owner);
    if (Lista) DS_MainTable = Lista->DS_MainTable;
    ListaHabilitaCheckLote = [this] {
        if (Lista) Lista->HabilitaDesabilitaCheckLote();
    };
    ListaAtualizaPermissao = [this](const std::string& usuario, TPermissaoUsuario permissao) {
        TF_ParametrosCompraGado* lista = Lista ? Lista : F_ParametrosCompraGado;
        if (lista) lista->AtualizaPermissaoUsuarioValorAdicionalFrete(usuario, permissao);
    };
    forms::LoadParametrosCompraGadoDetalhe(*this, &Handlers());
    montagem::LigaLinha(*this, DS_MainTable);
    SetActiveControl(DBEdit1);
}

TF_ParametrosCompraGadoDetalhe::~TF_ParametrosCompraGadoDetalhe() {
    if (F_ParametrosCompraGadoDetalhe == this) F_ParametrosCompraGadoDetalhe = nullptr;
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

void TF_ParametrosCompraGadoDetalhe::PesquisaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    TeclaPesquisa(Key, montagem::BotaoAoLado(Sender));
}

void TF_ParametrosCompraGadoDetalhe::PesquisaHabilitadaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    TeclaPesquisa(Key, montagem::BotaoAoLado(Sender), true);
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
