#include "purchase/parameters/AbaFaturamento.h"

#include <cmath>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"
#include "purchase/parameters/GrupoIcms.h"
#include "purchase/parameters/EditorParametros.h"

namespace {

using Janela_t = EditorParametros;

template <class T>
T* Novo(ui::Component* owner, ui::WinControl* parent, const std::string& nome, const std::string& caption = "") {
    auto* c = ui::Create<T>(owner);
    c->SetName(nome);
    c->SetParent(parent);
    if (!caption.empty()) c->SetCaption(caption);
    return c;
}

ui::TabSheet* Pagina(ui::Component* owner, ui::PageControl* pc, const std::string& nome, const std::string& caption) {
    auto* t = Novo<ui::TabSheet>(owner, pc, nome, caption);
    t->SetPageControl(pc);
    return t;
}

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

bool Vazio(const core::Variant& v) { return v.IsNull() || v.AsString().empty(); }

// The row's field, put into edit first when it is browsing; unchanged values are not
// written, so showing a row never dirties it.
void Define(db::DataSet& d, const std::string& campo, const core::Variant& valor) {
    db::Field& f = d.FieldByName(campo);
    const core::Variant atual = f.AsVariant();
    if (atual.IsNull() && valor.IsNull()) return;
    if (!atual.IsNull() && !valor.IsNull() && atual.AsString() == valor.AsString()) return;
    if (!EmEdicao(d)) d.Edit();
    f.SetValue(valor);
}

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }
void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }
void CaixaAtencao(const std::string& texto) {
    ModuleApplication().MessageBox(texto, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
}
bool Confirma(const std::string& texto) {
    return ui::MessageDlg(texto, ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) == ui::mrYes;
}

// Gives the focus back to the edit box and ends the operation silently.
[[noreturn]] void VoltaFoco(ui::WinControl* edit) {
    if (edit && edit->CanFocus()) edit->SetFocus();
    throw core::Abort();
}

// One row of a statement on a throw-away query over the module's alias.
struct Consulta {
    db::Query q;
    explicit Consulta(const std::string& sql) {
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(sql);
    }
    Consulta& Param(const std::string& nome, const core::Variant& v) {
        q.ParamByName(nome).SetValue(v);
        return *this;
    }
    bool Abre() {
        q.Open();
        return !q.IsEmpty();
    }
    core::Variant Campo(const std::string& nome) { return q.FieldByName(nome).AsVariant(); }
};

// The database's ROUND: halves away from zero.
double ArredondaBanco(double valor, int casas) {
    const double p = std::pow(10.0, casas);
    return std::round(valor * p) / p;
}

void Cor(ui::Control* c, bool habilita) { c->SetColor(habilita ? ui::clWindow : ui::clBtnFace); }

constexpr const char* kSqlTiposImposto =
    "SELECT DESCRICAO \"Descrição\", CODIGO_TIPO_IMPOSTO \"Código\" FROM ORVEX_FIS.TIPO_IMPOSTO "
    "WHERE ENTRADA = 1 AND CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)";
constexpr const char* kSqlIndices =
    "SELECT CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\", TIPO \"Tipo\" FROM ORVEX_FIN.INDICE";
constexpr const char* kSqlCategoriasAtivas =
    "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
    "WHERE ATIVA = 1";
constexpr const char* kSqlNaturezas =
    "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\" FROM ORVEX_MAT.NATUREZA_OPERACAO";
constexpr const char* kSqlEmpresasPermitidas =
    "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ORVEX_FIS.EMPRESA E "
    "WHERE ORVEX.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1";
constexpr const char* kSqlDestinos =
    "SELECT ID_TIPIFICACAO_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.TIPIFICACAO_GADO "
    "WHERE GRAXARIA = 0 ORDER BY ID_TIPIFICACAO_GADO";
constexpr const char* kSqlQualidades =
    "SELECT ID_QUALIDADE_CARCACA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.QUALIDADE_CARCACA "
    "ORDER BY ID_QUALIDADE_CARCACA";

// Messages of the tax-type check of one column.
struct MensagensTipoImposto {
    const char* naoCadastrado;
    const char* naoEntrada;
    const char* invalido;
};

}  // namespace

struct AbaFaturamento::Proprios {
    db::Query naturezas, fundeinfraCategoria, fundeinfraFornecedor, tfsa, pesquisaTipo, fundesa, usuariosFrete;
    db::UpdateSql updNaturezas, updFundeinfraCategoria, updFundeinfraFornecedor, updTfsa, updFundesa;
    db::DataSource dsNaturezas{&naturezas}, dsFundeinfraCategoria{&fundeinfraCategoria},
        dsFundeinfraFornecedor{&fundeinfraFornecedor}, dsTfsa{&tfsa}, dsPesquisaTipo{&pesquisaTipo},
        dsFundesa{&fundesa}, dsUsuariosFrete{&usuariosFrete};
};

AbaFaturamento::AbaFaturamento(EditorParametros& editor)
    : editor_(editor), proprios_(std::make_unique<Proprios>()) {}

AbaFaturamento::~AbaFaturamento() = default;

// ---------------------------------------------------------------- building the tab

void AbaFaturamento::MontaAbaFaturamento(ui::TabSheet* aba) {
    Janela_t& J = Janela();
    ui::Component* dono = J.Dono();
    db::DataSource* ds = J.Fonte();
    Proprios& p = *proprios_;

    auto edit = [&](ui::WinControl* pai, const std::string& nome, const std::string& campo) {
        auto* e = Novo<ui::DBEdit>(dono, pai, nome);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        return e;
    };
    auto texto = [&](ui::WinControl* pai, const std::string& nome, const std::string& campo) {
        auto* t = Novo<ui::DBText>(dono, pai, nome);
        t->SetDataSource(ds);
        t->SetDataField(campo);
        return t;
    };
    auto caixa = [&](ui::WinControl* pai, const std::string& nome, const std::string& caption,
                     const std::string& campo) {
        auto* c = Novo<ui::DBCheckBox>(dono, pai, nome, caption);
        c->SetDataSource(ds);
        c->SetDataField(campo);
        c->SetValueChecked("1");
        c->SetValueUnchecked("0");
        return c;
    };
    auto radio = [&](ui::WinControl* pai, const std::string& nome, const std::string& caption, const std::string& campo,
                     std::vector<std::pair<std::string, std::string>> itens, int colunas) {
        auto* r = Novo<ui::DBRadioGroup>(dono, pai, nome, caption);
        r->SetDataSource(ds);
        r->SetDataField(campo);
        core::StringList textos, valores;
        for (auto& [valor, rotulo] : itens) {
            valores.Add(valor);
            textos.Add(rotulo);
        }
        r->SetItems(textos);
        r->SetValues(valores);
        r->SetColumns(colunas);
        return r;
    };
    auto botao = [&](ui::WinControl* pai, const std::string& nome, void (AbaFaturamento::*h)(ui::Component*)) {
        auto* b = Novo<ui::SpeedButton>(dono, pai, nome);
        b->OnClick = [this, h](ui::Component* s) { (this->*h)(s); };
        return b;
    };
    using Tecla = void (AbaFaturamento::*)(ui::Component*, ui::Word&, ui::ShiftState);
    using Saida = void (AbaFaturamento::*)(ui::Component*);
    // A lookup field: edit box, search button and description.
    auto pesquisa = [&](ui::WinControl* pai, ui::DBEdit*& e, const std::string& nomeEdit, const std::string& campo,
                        ui::SpeedButton*& b, const std::string& nomeBotao, Saida clique, ui::DBText*& t,
                        const std::string& nomeTexto, const std::string& descricao, Saida saida, Tecla tecla) {
        e = edit(pai, nomeEdit, campo);
        e->OnExit = [this, saida](ui::Component* s) { (this->*saida)(s); };
        e->OnKeyDown = [this, tecla](ui::Component* s, ui::Word& k, ui::ShiftState sh) { (this->*tecla)(s, k, sh); };
        b = botao(pai, nomeBotao, clique);
        t = texto(pai, nomeTexto, descricao);
    };
    auto grupo = [&](ui::WinControl* pai, const std::string& nome, const std::string& caption) {
        return Novo<ui::GroupBox>(dono, pai, nome, caption);
    };
    auto preparaQuery = [](db::Query& q, const std::string& nome, const std::string& sql, db::UpdateSql* upd) {
        q.SetName(nome);
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(sql);
        if (upd) {
            q.SetCachedUpdates(true);
            q.SetUpdateObject(upd);
        }
    };

    // ---- the tab's page tree
    Panel3 = Novo<ui::Panel>(dono, aba, "Panel3");
    Panel3->SetAlign(ui::Align::alTop);
    PageControl3 = Novo<ui::PageControl>(dono, aba, "PageControl3");
    PageControl3->SetAlign(ui::Align::alClient);
    tsFunrural = Pagina(dono, PageControl3, "tsFunrural", "Funrural");
    tsFundepec = Pagina(dono, PageControl3, "tsFundepec", "Fundepec");
    tsFundeinfra = Pagina(dono, PageControl3, "tsFundeinfra", "Fundeinfra");
    tsTituloPagar = Pagina(dono, PageControl3, "tsTituloPagar", "Título a Pagar");
    tsNaturezaOperacaoCategoria =
        Pagina(dono, PageControl3, "tsNaturezaOperacaoCategoria", "Natureza da Operação / Categoria");
    tsTFSA = Pagina(dono, PageControl3, "tsTFSA", "TFSA");
    tsDespesasAcessorias = Pagina(dono, PageControl3, "tsDespesasAcessorias", "Despesas Acessórias (ICMS Origem)");
    tsAnimaisMortos = Pagina(dono, PageControl3, "tsAnimaisMortos", "Animais Mortos");
    tsBonificacao = Pagina(dono, PageControl3, "tsBonificacao", "Bonificação");
    tsFechamentoFrete = Pagina(dono, PageControl3, "tsFechamentoFrete", "Fechamento Frete");
    tsFundesa = Pagina(dono, PageControl3, "tsFundesa", "Fundesa");
    PageControl3->SetActivePage(tsFunrural);
    PageControl3->OnChange = [this](ui::Component* s) { PageControl3Change(s); };

    PgCFunrural = Novo<ui::PageControl>(dono, tsFunrural, "PgCFunrural");
    tsFunruralGeral = Pagina(dono, PgCFunrural, "tsFunruralGeral", "Geral");
    tsDadosAdicionaisDanfe = Pagina(dono, PgCFunrural, "tsDadosAdicionaisDanfe", "Dados Adicionais Danfe");
    tsComposicaoAliquota = Pagina(dono, PgCFunrural, "tsComposicaoAliquota", "Composição Alíquota");
    PgCFunrural->SetActivePage(tsFunruralGeral);
    PgCFunrural->OnChange = [this](ui::Component* s) { PgCFunruralChange(s); };
    PgCObsFunruralDanfe = Novo<ui::PageControl>(dono, tsDadosAdicionaisDanfe, "PgCObsFunruralDanfe");
    tsContribuicaoFolha =
        Pagina(dono, PgCObsFunruralDanfe, "tsContribuicaoFolha", "Contribuição incidente pela Folha Pagamento");
    tsContribuicaoReceita = Pagina(dono, PgCObsFunruralDanfe, "tsContribuicaoReceita",
                                   "Contribuição incidente pela Receita Comercialização");
    PgCObsFunruralDanfe->SetActivePage(tsContribuicaoFolha);

    pgcFundeinfra = Novo<ui::PageControl>(dono, tsFundeinfra, "pgcFundeinfra");
    tsFundeinfraCategoria = Pagina(dono, pgcFundeinfra, "tsFundeinfraCategoria", " Categoria Entrada ");
    tsFundeinfraFornecedor = Pagina(dono, pgcFundeinfra, "tsFundeinfraFornecedor", " Fornecedor ");
    pgcFundeinfra->SetActivePage(tsFundeinfraCategoria);

    PageControl5 = Novo<ui::PageControl>(dono, tsNaturezaOperacaoCategoria, "PageControl5");
    tsFaturamentoEntrada = Pagina(dono, PageControl5, "tsFaturamentoEntrada", "Faturamento Entrada");
    tsDevolucao = Pagina(dono, PageControl5, "tsDevolucao", "Devolução");
    tsOutrasOperacoes = Pagina(dono, PageControl5, "tsOutrasOperacoes", "Outras Operações");
    PageControl5->SetActivePage(tsFaturamentoEntrada);
    pgcFaturamentoEntrada = Novo<ui::PageControl>(dono, tsFaturamentoEntrada, "pgcFaturamentoEntrada");
    tsFatEntradaCategoria = Pagina(dono, pgcFaturamentoEntrada, "tsFatEntradaCategoria", "Categoria");
    tsFatEntradaNatureza = Pagina(dono, pgcFaturamentoEntrada, "tsFatEntradaNatureza", "Natureza Operação");
    tsFatEntradaComplemento = Pagina(dono, pgcFaturamentoEntrada, "tsFatEntradaComplemento", "Complemento");
    pgcFaturamentoEntrada->SetActivePage(tsFatEntradaCategoria);

    // ---- billing header
    pesquisa(Panel3, DBEdit3, "DBEdit3", "OBJETO_CUSTO_FATURAMENTO", b_ObjetoCusto, "b_ObjetoCusto",
             &AbaFaturamento::b_ObjetoCustoClick, txtDescricaoObjetoCusto, "txtDescricaoObjetoCusto",
             "DESCRICAO_OBJETO_CUSTO", &AbaFaturamento::DBEdit3Exit, &AbaFaturamento::DBEdit3KeyDown);
    pesquisa(Panel3, DBEdit28, "DBEdit28", "CODIGO_GRUPO_ICMS", b_GrupoIcms, "b_GrupoIcms",
             &AbaFaturamento::b_GrupoIcmsClick, txtDescricaoGrupoIcms, "txtDescricaoGrupoIcms", "DESCRICAO_GRUPO_ICMS",
             &AbaFaturamento::DBEdit28Exit, &AbaFaturamento::DBEdit28KeyDown);
    b_cad_icms = botao(Panel3, "b_cad_icms", &AbaFaturamento::b_cad_icmsClick);
    pesquisa(Panel3, DBEditUnidadeMedidaNotaEntrada, "DBEditUnidadeMedidaNotaEntrada", "UNIDADE_MEDIDA_NOTA_ENTRADA",
             b_UnidadeMedidaNotaEntrada, "b_UnidadeMedidaNotaEntrada", &AbaFaturamento::b_UnidadeMedidaNotaEntradaClick,
             txtDescricaoUnidadeMedida, "txtDescricaoUnidadeMedida", "DESCRICAO_UNIDADE_MEDIDA",
             &AbaFaturamento::DBEditUnidadeMedidaNotaEntradaExit,
             &AbaFaturamento::DBEditUnidadeMedidaNotaEntradaKeyDown);
    edtSerie = edit(Panel3, "edtSerie", "SERIE");
    chkImprimePautaNota =
        caixa(Panel3, "chkImprimePautaNota", "Imprime Valores de Pauta na Nota Fiscal", "IMPRIME_PAUTA_NOTA");
    chkImprimeDataEntradaNota = caixa(Panel3, "chkImprimeDataEntradaNota", "Imprime Data de Entrada na Nota Fiscal",
                                      "IMPRIME_DATA_ENTRADA_NOTA");
    chkItensRecebidoAutomatico = caixa(Panel3, "chkItensRecebidoAutomatico", "Inserir Automaticamente Ítens Recebidos",
                                       "ITENS_RECEBIDO_AUTOMATICO");
    chkDataEntradaInferiorSaida =
        caixa(Panel3, "chkDataEntradaInferiorSaida", "Imprimir a Data de Entrada com um dia antes da Data de Emissão",
              "DATA_ENTRADA_INFERIOR_SAIDA");
    chkUtilizaMotivoReclassificacao =
        caixa(Panel3, "chkUtilizaMotivoReclassificacao",
              "Utiliza Justificativa para Reclassificação dos Preços do Lote", "UTILIZA_MOTIVO_RECLASSIFICACAO");
    chkObrigatorioDescAdiantamento =
        caixa(Panel3, "chkObrigatorioDescAdiantamento", "Obrigatório Descontar o Adiantamento no mesmo Acerto",
              "OBRIGATORIO_DESC_ADIANTAMENTO");
    chkImprimeInss = caixa(Panel3, "chkImprimeInss", "Imprime INSS no Acerto", "IMPRIME_INSS");
    chkGeraIcmsNfp =
        caixa(Panel3, "chkGeraIcmsNfp", "Gerar ICMS Tributado igual Nota Fiscal Produtor", "GERA_ICMS_NFP");
    chkUtilizaDescontoPeso =
        caixa(Panel3, "chkUtilizaDescontoPeso", "Utiliza Desconto de peso no Acerto", "UTILIZA_DESCONTO_DEFAULT_PRECO");
    chkUtilizaDescontoPeso->OnClick = [this](ui::Component* s) { chkUtilizaDescontoPesoClick(s); };
    edtPercDescontoAcertoPreco = edit(Panel3, "edtPercDescontoAcertoPreco", "PERC_DESCONTO_ACERTO_PRECO");
    chkUtilizaValidadeOC =
        caixa(Panel3, "chkUtilizaValidadeOC", "Utiliza dias de validade da OC", "UTILIZA_VALIDADE_OC");
    chkUtilizaValidadeOC->OnClick = [this](ui::Component* s) { chkUtilizaValidadeOCClick(s); };
    edtDiasValidadeOC = edit(Panel3, "edtDiasValidadeOC", "DIAS_VALIDADE_OC");
    chkBloqNegociacaoOCAprovada = caixa(Panel3, "chkBloqNegociacaoOCAprovada",
                                        "Bloqueia Negociação Ordem de Compra Aprovada", "BLOQ_NEGOCIACAO_OC_APROVADA");
    chkBloqNegociacaoOCAprovada->OnClick = [this](ui::Component* s) { chkUtilizaValidadeOCClick(s); };
    chkImprimeValorFunruralNota =
        caixa(Panel3, "chkImprimeValorFunruralNota", "Imprime valor Funrural no grupo Fatura/Duplicata da Nota",
              "IMPRIME_VALOR_FUNRURAL_NOTA");
    chkImprimeAdiantamentoGrupoFat =
        caixa(Panel3, "chkImprimeAdiantamentoGrupoFat",
              "Imprime valor de Adiantamento no grupo Fatura/Duplicata da Nota", "IMPRIME_ADIANTAMENTO_GRUPO_FAT");
    chkAgruparItensValorUnitario = caixa(Panel3, "chkAgruparItensValorUnitario", "Agrupar itens por Valor Unitário",
                                         "AGRUPAR_ITENS_VALOR_UNITARIO");

    // ---- Funrural / Geral
    ui::TabSheet* g = tsFunruralGeral;
    edtDescricaoFunrural = edit(g, "edtDescricaoFunrural", "DESCRICAO_FUNRURAL");
    edtFunruralPessoaFisica = edit(g, "edtFunruralPessoaFisica", "FUNRURAL_PESSOA_FISICA");
    edtFunruralPessoaJuridica = edit(g, "edtFunruralPessoaJuridica", "FUNRURAL_PESSOA_JURIDICA");
    chkUtilizaAliquotaDesconto = caixa(g, "chkUtilizaAliquotaDesconto", "Alíquota Fixa", "UTILIZA_ALIQUOTA_DESCONTO");
    chkDigitaFunruralOrdemCompra =
        caixa(g, "chkDigitaFunruralOrdemCompra", "Digita Valor Livre Funrural", "DIGITA_FUNRURAL_ORDEM_COMPRA");
    rgDestacaFunruralNota = radio(g, "rgDestacaFunruralNota", "", "DESTACA_FUNRURAL_NOTA",
                                  {{"0", "Desconta Funrural no Total dos Produtos e no Valor da Nota"},
                                   {"1", "Desconta Funrural no Valor da Nota (Destaca Funrural)"},
                                   {"2", "Destaca Funrural, sem desconto no Valor da Nota e no Total dos Produtos"}},
                                  1);
    pesquisa(g, dbtTipoImpostoFunrural, "dbtTipoImpostoFunrural", "TIPO_IMPOSTO_FUNRURAL", b_TipoFunrural,
             "b_TipoFunrural", &AbaFaturamento::b_TipoFunruralClick, txtDescricaoImpostoFunrural,
             "txtDescricaoImpostoFunrural", "DESCRICAO_IMPOSTO_FUNRURAL", &AbaFaturamento::dbtTipoImpostoFunruralExit,
             &AbaFaturamento::dbtTipoImpostoFunruralKeyDown);
    lblEmpenhoFunrural = Novo<ui::Label>(dono, g, "lblEmpenhoFunrural", "Empenho FUNRURAL");
    pesquisa(g, DBEdit9, "DBEdit9", "EMPENHO_FUNRURAL", SpeedButton8, "SpeedButton8",
             &AbaFaturamento::SpeedButton8Click, txtDescricaoEmpenhoFunrural, "txtDescricaoEmpenhoFunrural",
             "DESCRICAO_EMPENHO_FUNRURAL", &AbaFaturamento::DBEdit9Exit, &AbaFaturamento::DBEdit9KeyDown);
    lblEmpenhoFunrural->SetFocusControl(DBEdit9);

    // ---- Funrural / Dados Adicionais Danfe
    rgModoNotaProdutorObs = radio(tsDadosAdicionaisDanfe, "rgModoNotaProdutorObs", "Modo Exibição Nota Produtor",
                                  "MODO_NOTA_PRODUTOR_OBS", {{"R", "Resumido"}, {"D", "Detalhado"}}, 2);
    mmDadosFolha = Novo<ui::DBMemo>(dono, tsContribuicaoFolha, "mmDadosFolha");
    mmDadosFolha->SetDataSource(ds);
    mmDadosFolha->SetDataField("OBSERVACAO_FUNRURAL_FOLHA");
    bAdicionaVariavelFolha =
        Novo<ui::Button>(dono, tsContribuicaoFolha, "bAdicionaVariavelFolha", "Campos de Substituição   F3 ");
    bAdicionaVariavelFolha->OnClick = [this](ui::Component* s) { bAdicionaVariavelFolhaClick(s); };
    mmDadosReceita = Novo<ui::DBMemo>(dono, tsContribuicaoReceita, "mmDadosReceita");
    mmDadosReceita->SetDataSource(ds);
    mmDadosReceita->SetDataField("OBSERVACAO_FUNRURAL_RECEITA");
    bAdicionaVariavelReceita =
        Novo<ui::Button>(dono, tsContribuicaoReceita, "bAdicionaVariavelReceita", "Campos de Substituição   F3 ");
    bAdicionaVariavelReceita->OnClick = [this](ui::Component* s) { bAdicionaVariavelReceitaClick(s); };

    // ---- Funrural / Composição Alíquota
    ui::TabSheet* c = tsComposicaoAliquota;
    auto componente = [&](const std::string& campo, Saida h, bool entrada) {
        auto* e = edit(c, "edt" + campo, campo);
        e->OnExit = [this, h](ui::Component* s) { (this->*h)(s); };
        if (entrada) e->OnEnter = [this, h](ui::Component* s) { (this->*h)(s); };
        return e;
    };
    edtFUNRURAL_PF_CONTRIBUICAO =
        componente("FUNRURAL_PF_CONTRIBUICAO", &AbaFaturamento::edtFUNRURAL_PF_CONTRIBUICAOExit, true);
    edtFUNRURAL_PF_GILRAL = componente("FUNRURAL_PF_GILRAL", &AbaFaturamento::edtFUNRURAL_PF_CONTRIBUICAOExit, true);
    edtFUNRURAL_PF_SENAR = componente("FUNRURAL_PF_SENAR", &AbaFaturamento::edtFUNRURAL_PF_CONTRIBUICAOExit, true);
    edtFUNRURAL_PF_TOTAL = edit(c, "edtFUNRURAL_PF_TOTAL", "FUNRURAL_PF_TOTAL");
    edtFUNRURAL_PF_TOTAL->SetReadOnly(true);
    edtFUNRURAL_PJ_CONTRIBUICAO =
        componente("FUNRURAL_PJ_CONTRIBUICAO", &AbaFaturamento::edtFUNRURAL_PJ_CONTRIBUICAOExit, false);
    edtFUNRURAL_PJ_GILRAL = componente("FUNRURAL_PJ_GILRAL", &AbaFaturamento::edtFUNRURAL_PJ_CONTRIBUICAOExit, false);
    edtFUNRURAL_PJ_SENAR = componente("FUNRURAL_PJ_SENAR", &AbaFaturamento::edtFUNRURAL_PJ_CONTRIBUICAOExit, false);
    edtFUNRURAL_PJ_TOTAL = edit(c, "edtFUNRURAL_PJ_TOTAL", "FUNRURAL_PJ_TOTAL");
    edtFUNRURAL_PJ_TOTAL->SetReadOnly(true);
    edtTipoImpostoFunruralComposicao = edit(c, "edtTipoImpostoFunruralComposicao", "TIPO_IMPOSTO_FUNRURAL");
    edtTipoImpostoFunruralComposicao->SetReadOnly(true);
    edtTipoImpostoFunruralComposicao->OnEnter = [this](ui::Component* s) { edtFUNRURAL_PF_CONTRIBUICAOExit(s); };
    edtTipoImpostoFunruralComposicao->OnExit = [this](ui::Component* s) { edtFUNRURAL_PF_CONTRIBUICAOExit(s); };
    txtImpostoFunruralComposicao = texto(c, "txtImpostoFunruralComposicao", "DESCRICAO_IMPOSTO_FUNRURAL");
    pesquisa(c, edtTipoImpostoPrevidencia, "edtTipoImpostoPrevidencia", "TIPO_IMPOSTO_CONTRIBUICAO_PREV",
             btnTipoImpostoPrevidencia, "btnTipoImpostoPrevidencia", &AbaFaturamento::btnTipoImpostoPrevidenciaClick,
             txtTipoImpostoPrevidencia, "txtTipoImpostoPrevidencia", "DESC_IMPOSTO_CONTRIBUICAO_PREV",
             &AbaFaturamento::edtTipoImpostoPrevidenciaExit, &AbaFaturamento::edtTipoImpostoPrevidenciaKeyDown);
    pesquisa(c, edtTipoImpostoGilrat, "edtTipoImpostoGilrat", "TIPO_IMPOSTO_GILRAT", btnTipoImpostoGilrat,
             "btnTipoImpostoGilrat", &AbaFaturamento::btnTipoImpostoGilratClick, txtTipoImpostoGilrat,
             "txtTipoImpostoGilrat", "DESC_TIPO_IMPOSTO_GILRAT", &AbaFaturamento::edtTipoImpostoGilratExit,
             &AbaFaturamento::edtTipoImpostoGilratKeyDown);
    pesquisa(c, edtTipoImpostoSENAR, "edtTipoImpostoSENAR", "TIPO_IMPOSTO_SENAR", btnTipoImpostoSENAR,
             "btnTipoImpostoSENAR", &AbaFaturamento::btnTipoImpostoSENARClick, txtTipoImpostoSENAR,
             "txtTipoImpostoSENAR", "DESC_TIPO_IMPOSTO_SENAR", &AbaFaturamento::edtTipoImpostoSENARExit,
             &AbaFaturamento::edtTipoImpostoSENARKeyDown);
    for (ui::DBEdit* t : {edtTipoImpostoPrevidencia, edtTipoImpostoGilrat, edtTipoImpostoSENAR}) {
        // Entering the composition's tax types recomputes the natural-person total too.
        t->OnEnter = [this](ui::Component* s) { edtFUNRURAL_PF_CONTRIBUICAOExit(s); };
    }

    // ---- Fundepec
    chkDescontarFundepec = caixa(tsFundepec, "chkDescontarFundepec",
                                 "Descontar Fundepec do Total do Acerto (Valor Pauta)", "DESCONTAR_FUNDEPEC");
    chkDescontarFundepec->OnClick = [this](ui::Component* s) { chkDescontarFundepecClick(s); };
    edtDescricaoCampoFundepec = edit(tsFundepec, "edtDescricaoCampoFundepec", "DESCRICAO_CAMPO_FUNDEPEC");
    edtAliquotaFundepec = edit(tsFundepec, "edtAliquotaFundepec", "ALIQUOTA_FUNDEPEC");
    pesquisa(tsFundepec, edtTipoImpostoFundepec, "edtTipoImpostoFundepec", "TIPO_IMPOSTO_FUNDEPEC",
             btnTipoImpostoFundepec, "btnTipoImpostoFundepec", &AbaFaturamento::btnTipoImpostoFundepecClick,
             txtTipoImpostoFundepec, "txtTipoImpostoFundepec", "DESCRICAO_IMPOSTO_FUNDEPEC",
             &AbaFaturamento::edtTipoImpostoFundepecExit, &AbaFaturamento::edtTipoImpostoFundepecKeyDown);

    // ---- Fundeinfra
    ckbDescontarFundeinfra =
        caixa(tsFundeinfra, "ckbDescontarFundeinfra", "Descontar Fundeinfra", "DESCONTAR_FUNDEINFRA");
    ckbDescontarFundeinfra->OnClick = [this](ui::Component* s) { ckbDescontarFundeinfraClick(s); };
    edtDescricaoCampoFundeinfra = edit(tsFundeinfra, "edtDescricaoCampoFundeinfra", "DESCRICAO_CAMPO_FUNDEINFRA");
    edtAliquotaFundeinfra = edit(tsFundeinfra, "edtAliquotaFundeinfra", "ALIQUOTA_FUNDEINFRA");
    pesquisa(tsFundeinfra, edtTipoImpostoFundeinfra, "edtTipoImpostoFundeinfra", "TIPO_IMPOSTO_FUNDEINFRA",
             btnTipoImpostoFundeinfra, "btnTipoImpostoFundeinfra", &AbaFaturamento::btnTipoImpostoFundeinfraClick,
             txtTipoImpostoFundeinfra, "txtTipoImpostoFundeinfra", "DESCRICAO_IMPOSTO_FUNDEINFRA",
             &AbaFaturamento::edtTipoImpostoFundeinfraExit, &AbaFaturamento::edtTipoImpostoFundeinfraKeyDown);

    Q_Fundeinfra_Categoria = &p.fundeinfraCategoria;
    Upd_Fundeinfra_Categoria = &p.updFundeinfraCategoria;
    DS_Fundeinfra_Categoria = &p.dsFundeinfraCategoria;
    preparaQuery(p.fundeinfraCategoria, "Q_Fundeinfra_Categoria",
                 "SELECT F.ID_PARAMETROS_FUNDEINFRA, F.CODIGO_EMPRESA, F.CATEGORIA_ENTRADA_ISENTA,\n"
                 "       F.CATEGORIA_ENTRADA_ISENTA \"Código\", C.DESCRICAO \"Descrição\"\n"
                 "  FROM ORVEX_PEC.PARAMETROS_FUNDEINFRA F, ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                 " WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                 "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = F.CATEGORIA_ENTRADA_ISENTA\n"
                 " ORDER BY F.ID_PARAMETROS_FUNDEINFRA",
                 &p.updFundeinfraCategoria);
    p.updFundeinfraCategoria.InsertSQL().Add(
        "INSERT INTO ORVEX_PEC.PARAMETROS_FUNDEINFRA (ID_PARAMETROS_FUNDEINFRA, CODIGO_EMPRESA, "
        "CATEGORIA_ENTRADA_ISENTA) VALUES (:ID_PARAMETROS_FUNDEINFRA, :CODIGO_EMPRESA, :CATEGORIA_ENTRADA_ISENTA)");
    p.updFundeinfraCategoria.ModifySQL().Add(
        "UPDATE ORVEX_PEC.PARAMETROS_FUNDEINFRA SET ID_PARAMETROS_FUNDEINFRA = :ID_PARAMETROS_FUNDEINFRA, "
        "CODIGO_EMPRESA = :CODIGO_EMPRESA, CATEGORIA_ENTRADA_ISENTA = :CATEGORIA_ENTRADA_ISENTA "
        "WHERE ID_PARAMETROS_FUNDEINFRA = :OLD_ID_PARAMETROS_FUNDEINFRA");
    p.updFundeinfraCategoria.DeleteSQL().Add(
        "DELETE FROM ORVEX_PEC.PARAMETROS_FUNDEINFRA WHERE ID_PARAMETROS_FUNDEINFRA = :OLD_ID_PARAMETROS_FUNDEINFRA");
    p.fundeinfraCategoria.AfterInsert = [this](db::DataSet& d) { Q_Fundeinfra_CategoriaAfterInsert(d); };
    p.fundeinfraCategoria.AfterPost = [this](db::DataSet& d) { Q_Fundeinfra_CategoriaAfterPost(d); };
    p.fundeinfraCategoria.AfterDelete = [this](db::DataSet& d) { Q_Fundeinfra_CategoriaAfterDelete(d); };
    p.fundeinfraCategoria.AfterScroll = [this](db::DataSet& d) { Q_Fundeinfra_CategoriaAfterScroll(d); };
    p.fundeinfraCategoria.AfterOpen = [this](db::DataSet& d) { Q_Fundeinfra_CategoriaAfterScroll(d); };
    grdFundeinfraCategoria = Novo<ui::DBGrid>(dono, tsFundeinfraCategoria, "grdFundeinfraCategoria");
    grdFundeinfraCategoria->SetDataSource(&p.dsFundeinfraCategoria);
    grdFundeinfraCategoria->AddColumn("Código", "Código");
    grdFundeinfraCategoria->AddColumn("Descrição", "Descrição");
    grdFundeinfraCategoria->SetReadOnly(true);
    btnInsertCategoriaEntrada =
        botao(tsFundeinfraCategoria, "btnInsertCategoriaEntrada", &AbaFaturamento::btnInsertCategoriaEntradaClick);
    btnInsertCategoriaEntrada->SetCaption("Inclui");
    btnDeleteCategoriaEntrada =
        botao(tsFundeinfraCategoria, "btnDeleteCategoriaEntrada", &AbaFaturamento::btnDeleteCategoriaEntradaClick);
    btnDeleteCategoriaEntrada->SetCaption("Exclui");
    btnDeleteCategoriaEntrada->SetEnabled(false);

    Q_Fundeinfra_Fornecedor = &p.fundeinfraFornecedor;
    Upd_Fundeinfra_Fornecedor = &p.updFundeinfraFornecedor;
    DS_Fundeinfra_Fornecedor = &p.dsFundeinfraFornecedor;
    preparaQuery(p.fundeinfraFornecedor, "Q_Fundeinfra_Fornecedor",
                 "SELECT F.ID_PARAMETROS_FUNDEINFRA, F.CODIGO_EMPRESA, F.CODIGO_FORNECEDOR_ISENTO,\n"
                 "       F.CODIGO_FORNECEDOR_ISENTO \"Código\", R.RAZAO_SOCIAL \"Descrição\"\n"
                 "  FROM ORVEX_PEC.PARAMETROS_FUNDEINFRA F, ORVEX_MAT.FORNECEDOR R\n"
                 " WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                 "   AND R.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR_ISENTO\n"
                 " ORDER BY F.ID_PARAMETROS_FUNDEINFRA",
                 &p.updFundeinfraFornecedor);
    p.updFundeinfraFornecedor.InsertSQL().Add(
        "INSERT INTO ORVEX_PEC.PARAMETROS_FUNDEINFRA (ID_PARAMETROS_FUNDEINFRA, CODIGO_EMPRESA, "
        "CODIGO_FORNECEDOR_ISENTO) VALUES (:ID_PARAMETROS_FUNDEINFRA, :CODIGO_EMPRESA, :CODIGO_FORNECEDOR_ISENTO)");
    p.updFundeinfraFornecedor.ModifySQL().Add(
        "UPDATE ORVEX_PEC.PARAMETROS_FUNDEINFRA SET ID_PARAMETROS_FUNDEINFRA = :ID_PARAMETROS_FUNDEINFRA, "
        "CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_FORNECEDOR_ISENTO = :CODIGO_FORNECEDOR_ISENTO "
        "WHERE ID_PARAMETROS_FUNDEINFRA = :OLD_ID_PARAMETROS_FUNDEINFRA");
    p.updFundeinfraFornecedor.DeleteSQL().Add(
        "DELETE FROM ORVEX_PEC.PARAMETROS_FUNDEINFRA WHERE ID_PARAMETROS_FUNDEINFRA = :OLD_ID_PARAMETROS_FUNDEINFRA");
    p.fundeinfraFornecedor.AfterInsert = [this](db::DataSet& d) { Q_Fundeinfra_FornecedorAfterInsert(d); };
    p.fundeinfraFornecedor.AfterPost = [this](db::DataSet& d) { Q_Fundeinfra_FornecedorAfterPost(d); };
    p.fundeinfraFornecedor.AfterDelete = [this](db::DataSet& d) { Q_Fundeinfra_FornecedorAfterDelete(d); };
    p.fundeinfraFornecedor.AfterScroll = [this](db::DataSet& d) { Q_Fundeinfra_FornecedorAfterScroll(d); };
    p.fundeinfraFornecedor.AfterOpen = [this](db::DataSet& d) { Q_Fundeinfra_FornecedorAfterScroll(d); };
    grdFundeinfraFornecedor = Novo<ui::DBGrid>(dono, tsFundeinfraFornecedor, "grdFundeinfraFornecedor");
    grdFundeinfraFornecedor->SetDataSource(&p.dsFundeinfraFornecedor);
    grdFundeinfraFornecedor->AddColumn("Código", "Código");
    grdFundeinfraFornecedor->AddColumn("Descrição", "Descrição");
    grdFundeinfraFornecedor->SetReadOnly(true);
    btnInsertFornecedor =
        botao(tsFundeinfraFornecedor, "btnInsertFornecedor", &AbaFaturamento::btnInsertFornecedorClick);
    btnInsertFornecedor->SetCaption("Inclui");
    btnDeleteFornecedor =
        botao(tsFundeinfraFornecedor, "btnDeleteFornecedor", &AbaFaturamento::btnDeleteFornecedorClick);
    btnDeleteFornecedor->SetCaption("Exclui");
    btnDeleteFornecedor->SetEnabled(false);

    // ---- Título a Pagar
    ui::TabSheet* t = tsTituloPagar;
    rgFormaCalculoVencimento =
        radio(t, "rgFormaCalculoVencimento", "Forma de Cálculo do Vencimento", "FORMA_CALCULO_VENCIMENTO",
              {{"F", "Data Acerto"}, {"A", "Data Abate"}, {"E", "Data Embarque"}}, 3);
    gbDevolucaoPessoaFisica = grupo(t, "gbDevolucaoPessoaFisica", "Devolução Pessoa Física");
    chkSomaDevolucaoNotaEntrada = caixa(gbDevolucaoPessoaFisica, "chkSomaDevolucaoNotaEntrada",
                                        "Somar no valor do Acerto o valor da Devolução", "SOMA_DEVOLUCAO_NOTA_ENTRADA");
    chkSomaDevolucaoNotaEntrada->OnClick = [this](ui::Component* s) { chkSomaDevolucaoNotaEntradaClick(s); };
    pesquisa(gbDevolucaoPessoaFisica, DBEdit37, "DBEdit37", "CODIGO_OCORRENCIA_DEV_PFISICA", b_OcorrenciaAcerto,
             "b_OcorrenciaAcerto", &AbaFaturamento::b_OcorrenciaAcertoClick, txtDescricaoOcorrenciaAcerto,
             "txtDescricaoOcorrenciaAcerto", "DESCRICAO_OCORRENCIA_ACERTO", &AbaFaturamento::DBEdit37Exit,
             &AbaFaturamento::DBEdit37KeyDown);
    edtObsOcorrenciaDevPFisica =
        edit(gbDevolucaoPessoaFisica, "edtObsOcorrenciaDevPFisica", "OBS_OCORRENCIA_DEV_PFISICA");
    pesquisa(t, DBEdit16, "DBEdit16", "EMPRESA_COBRANCA", b_EmpresaCobranca, "b_EmpresaCobranca",
             &AbaFaturamento::b_EmpresaCobrancaClick, txtRazaoSocialEmpresaCobranca, "txtRazaoSocialEmpresaCobranca",
             "RAZAO_SOCIAL_EMPRESA_COBRANCA", &AbaFaturamento::DBEdit16Exit, &AbaFaturamento::DBEdit16KeyDown);
    chkAgruparTitPessoaJuridica =
        caixa(t, "chkAgruparTitPessoaJuridica", "Agrupar Títulos por Data de Vencimento em Acerto com NF de Terceiros",
              "AGRUPAR_TIT_PESSOA_JURIDICA");

    // ---- Natureza da Operação / Categoria
    pesquisa(tsFatEntradaCategoria, DBEdit6, "DBEdit6", "CATEGORIA_A_PRAZO", b_CategoriaPrazo, "b_CategoriaPrazo",
             &AbaFaturamento::b_CategoriaPrazoClick, txtCategoriaPrazo, "txtCategoriaPrazo",
             "DESCRICAO_CATEGORIA_PRAZO", &AbaFaturamento::DBEdit6Exit, &AbaFaturamento::DBEdit6KeyDown);
    pesquisa(tsFatEntradaCategoria, DBEdit7, "DBEdit7", "CATEGORIA_A_VISTA", b_CategoriaVista, "b_CategoriaVista",
             &AbaFaturamento::b_CategoriaVistaClick, txtCategoriaVista, "txtCategoriaVista",
             "DESCRICAO_CATEGORIA_VISTA", &AbaFaturamento::DBEdit7Exit, &AbaFaturamento::DBEdit7KeyDown);
    pesquisa(tsFatEntradaNatureza, DBEdit4, "DBEdit4", "NATUREZA_DENTRO_ESTADO", b_NaturezaDentroEstado,
             "b_NaturezaDentroEstado", &AbaFaturamento::b_NaturezaDentroEstadoClick, txtNaturezaDentroEstado,
             "txtNaturezaDentroEstado", "DESC_NATUREZA_DENTRO_ESTADO", &AbaFaturamento::DBEdit4Exit,
             &AbaFaturamento::DBEdit4KeyDown);
    pesquisa(tsFatEntradaNatureza, DBEdit5, "DBEdit5", "NATUREZA_FORA_ESTADO", b_NaturezaForaEstado,
             "b_NaturezaForaEstado", &AbaFaturamento::b_NaturezaForaEstadoClick, txtNaturezaForaEstado,
             "txtNaturezaForaEstado", "DESC_NATUREZA_FORA_ESTADO", &AbaFaturamento::DBEdit5Exit,
             &AbaFaturamento::DBEdit5KeyDown);
    pesquisa(tsFatEntradaComplemento, DBEdit2, "DBEdit2", "CATEGORIA_COMPLEMENTO", b_CategoriaComplemento,
             "b_CategoriaComplemento", &AbaFaturamento::b_CategoriaComplementoClick, txtCategoriaComplemento,
             "txtCategoriaComplemento", "DESCRICAO_CATEGORIA_COMPL", &AbaFaturamento::DBEdit2Exit,
             &AbaFaturamento::DBEdit2KeyDown);
    rgFinalidadeEmissao = radio(tsFatEntradaComplemento, "rgFinalidadeEmissao", "Finalidade Emissão",
                                "FINALIDADE_EMISSAO", {{"1", "Normal"}, {"3", "Ajuste"}}, 2);
    chkNomenclaturaPadrao =
        caixa(tsFatEntradaComplemento, "chkNomenclaturaPadrao", "Nomenclatura Padrão", "ITEM_PADRAO_NFE_COMPLEMENTO");
    chkNomenclaturaPadrao->OnClick = [this](ui::Component* s) { chkNomenclaturaPadraoClick(s); };
    chkNomenclaturaPadrao->OnExit = [this](ui::Component* s) { chkNomenclaturaPadraoExit(s); };
    edtCodigoItemNfeComplemento =
        edit(tsFatEntradaComplemento, "edtCodigoItemNfeComplemento", "CODIGO_ITEM_NFE_COMPLEMENTO");
    edtDescricaoItemNfeComplemento =
        edit(tsFatEntradaComplemento, "edtDescricaoItemNfeComplemento", "DESCRICAO_ITEM_NFE_COMPLEMENTO");
    pesquisa(tsDevolucao, DBEdit31, "DBEdit31", "NATUREZA_DEV_DENTRO_ESTADO", b_NaturezaDevDentroEstado,
             "b_NaturezaDevDentroEstado", &AbaFaturamento::b_NaturezaDevDentroEstadoClick, txtNaturezaDevDentroEstado,
             "txtNaturezaDevDentroEstado", "DESC_NAT_DEV_DENTRO_ESTADO", &AbaFaturamento::DBEdit31Exit,
             &AbaFaturamento::DBEdit31KeyDown);
    pesquisa(tsDevolucao, DBEdit32, "DBEdit32", "NATUREZA_DEV_FORA_ESTADO", b_NaturezaDevForaEstado,
             "b_NaturezaDevForaEstado", &AbaFaturamento::b_NaturezaDevForaEstadoClick, txtNaturezaDevForaEstado,
             "txtNaturezaDevForaEstado", "DESC_NAT_DEV_FORA_ESTADO", &AbaFaturamento::DBEdit32Exit,
             &AbaFaturamento::DBEdit32KeyDown);
    pesquisa(tsDevolucao, DBEdit29, "DBEdit29", "CATEGORIA_DEVOLUCAO_ENTRADA", b_CategoriaDevEntrada,
             "b_CategoriaDevEntrada", &AbaFaturamento::b_CategoriaDevEntradaClick, txtCategoriaDevEntrada,
             "txtCategoriaDevEntrada", "DESCR_CATEGORIA_DEV_ENTRADA", &AbaFaturamento::DBEdit29Exit,
             &AbaFaturamento::DBEdit29KeyDown);
    pesquisa(tsDevolucao, DBEdit30, "DBEdit30", "CATEGORIA_DEVOLUCAO_SAIDA", b_CategoriaDevSaida, "b_CategoriaDevSaida",
             &AbaFaturamento::b_CategoriaDevSaidaClick, txtCategoriaDevSaida, "txtCategoriaDevSaida",
             "DESCR_CATEGORIA_DEV_SAIDA", &AbaFaturamento::DBEdit30Exit, &AbaFaturamento::DBEdit30KeyDown);
    rgDestinatarioNfDevolucaoPJ =
        radio(tsDevolucao, "rgDestinatarioNfDevolucaoPJ", "Destinatário Nota Fiscal Pessoa Jurídica",
              "DESTINATARIO_NF_DEVOLUCAO_PJ", {{"P", "Pecuarista"}, {"R", "Propriedade Rural"}}, 2);
    rgFinalidadeEmissaoDevValor =
        radio(tsDevolucao, "rgFinalidadeEmissaoDevValor", "Finalidade Emissão Devolução Valor",
              "FINALIDADE_EMISSAO_DEV_VALOR", {{"3", "Ajuste"}, {"4", "Devolução"}}, 2);

    Q_Paramentros_Natureza_Operacao = &p.naturezas;
    Upd_Paramentros_Natureza_Operacao = &p.updNaturezas;
    DS_Paramentros_Natureza_Operacao = &p.dsNaturezas;
    preparaQuery(p.naturezas, "Q_Paramentros_Natureza_Operacao",
                 "SELECT P.ID_PARAMETROS_NAT_OPERACAO, P.CODIGO_EMPRESA, P.SEQUENCIAL_CATEGORIA_ENTRADA,\n"
                 "       C.DESCRICAO DESCRICAO_CATEGORIA, P.NATUREZA_DENTRO_ESTADO, P.NATUREZA_FORA_ESTADO,\n"
                 "       P.GERA_FINANCEIRO\n"
                 "  FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO P, ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                 " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                 "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = P.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                 " ORDER BY P.ID_PARAMETROS_NAT_OPERACAO",
                 &p.updNaturezas);
    p.updNaturezas.InsertSQL().Add(
        "INSERT INTO ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, NATUREZA_DENTRO_ESTADO, NATUREZA_FORA_ESTADO, GERA_FINANCEIRO) "
        "VALUES (:ID_PARAMETROS_NAT_OPERACAO, :CODIGO_EMPRESA, :SEQUENCIAL_CATEGORIA_ENTRADA, "
        ":NATUREZA_DENTRO_ESTADO, :NATUREZA_FORA_ESTADO, :GERA_FINANCEIRO)");
    p.updNaturezas.ModifySQL().Add(
        "UPDATE ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO SET ID_PARAMETROS_NAT_OPERACAO = :ID_PARAMETROS_NAT_OPERACAO, "
        "CODIGO_EMPRESA = :CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA, "
        "NATUREZA_DENTRO_ESTADO = :NATUREZA_DENTRO_ESTADO, NATUREZA_FORA_ESTADO = :NATUREZA_FORA_ESTADO, "
        "GERA_FINANCEIRO = :GERA_FINANCEIRO WHERE ID_PARAMETROS_NAT_OPERACAO = :OLD_ID_PARAMETROS_NAT_OPERACAO");
    p.updNaturezas.DeleteSQL().Add(
        "DELETE FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE ID_PARAMETROS_NAT_OPERACAO = "
        ":OLD_ID_PARAMETROS_NAT_OPERACAO AND SEQUENCIAL_CATEGORIA_ENTRADA = :OLD_SEQUENCIAL_CATEGORIA_ENTRADA");
    p.naturezas.AfterInsert = [this](db::DataSet& d) { Q_Paramentros_Natureza_OperacaoAfterInsert(d); };
    p.naturezas.BeforePost = [this](db::DataSet& d) { Q_Paramentros_Natureza_OperacaoBeforePost(d); };
    p.naturezas.AfterPost = [this](db::DataSet& d) { Q_Paramentros_Natureza_OperacaoAfterPost(d); };
    p.naturezas.AfterDelete = [this](db::DataSet& d) { Q_Paramentros_Natureza_OperacaoAfterDelete(d); };
    p.dsNaturezas.OnStateChange = [this](db::DataSource&) { DS_Paramentros_Natureza_OperacaoStateChange(nullptr); };
    cxGrid2 = Novo<ui::cxGrid>(dono, tsOutrasOperacoes, "cxGrid2");
    cxGrid2DBTableView1 = ui::Create<ui::cxGridDBTableView>(dono);
    cxGrid2DBTableView1->SetName("cxGrid2DBTableView1");
    cxGrid2DBTableView1->SetDataSource(&p.dsNaturezas);
    cxGrid2->SetActiveView(cxGrid2DBTableView1);
    cxGrid2DBTableView1Column1 = cxGrid2DBTableView1->CreateColumn("cxGrid2DBTableView1Column1",
                                                                   "SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria Entrada");
    cxGrid2DBTableView1Column1->OnValidate = [this](ui::Component* s, core::Variant& valor, std::string&, bool&) {
        cxGrid2DBTableView1Column1PropertiesValidate(s, valor.IsNull() ? std::string() : valor.AsString());
    };
    cxGrid2DBTableView1DESCRICAO_CATEGORIA =
        cxGrid2DBTableView1->CreateColumn("cxGrid2DBTableView1DESCRICAO_CATEGORIA", "DESCRICAO_CATEGORIA", "Descrição");
    cxGrid2DBTableView1DESCRICAO_CATEGORIA->SetEditable(false);
    cxGrid2DBTableView1Column2 =
        cxGrid2DBTableView1->CreateColumn("cxGrid2DBTableView1Column2", "NATUREZA_DENTRO_ESTADO", "CFOP Dentro Estado");
    cxGrid2DBTableView1Column3 =
        cxGrid2DBTableView1->CreateColumn("cxGrid2DBTableView1Column3", "NATUREZA_FORA_ESTADO", "CFOP Fora Estado");
    cxGrid2DBTableView1GERA_FINANCEIRO =
        cxGrid2DBTableView1->CreateColumn("cxGrid2DBTableView1GERA_FINANCEIRO", "GERA_FINANCEIRO", "Gerar Financeiro");
    cxGrid2DBTableView1GERA_FINANCEIRO->SetEditKind(ui::ColumnEditKind::CheckBox);
    cxGrid2DBTableView1GERA_FINANCEIRO->SetValueChecked(core::Variant(1));
    cxGrid2DBTableView1GERA_FINANCEIRO->SetValueUnchecked(core::Variant(0));
    SpeedButton17 = botao(tsOutrasOperacoes, "SpeedButton17", &AbaFaturamento::SpeedButton17Click);
    SpeedButton18 = botao(tsOutrasOperacoes, "SpeedButton18", &AbaFaturamento::SpeedButton18Click);
    SpeedButton18->SetEnabled(false);
    SpeedButton19 = botao(tsOutrasOperacoes, "SpeedButton19", &AbaFaturamento::SpeedButton19Click);
    SpeedButton19->SetEnabled(false);

    // ---- TFSA
    DBCheckBoxUtilizaTFSA = caixa(tsTFSA, "DBCheckBoxUtilizaTFSA", "TFSA", "TFSA_UTILIZA");
    DBCheckBoxUtilizaTFSA->OnClick = [this](ui::Component* s) { DBCheckBoxUtilizaTFSAClick(s); };
    gbTFSA = grupo(tsTFSA, "gbTFSA", "");
    pesquisa(gbTFSA, DBEditOcorrencia, "DBEditOcorrencia", "TFSA_CODIGO_OCORRENCIA", SpeedButtonOcorrencia,
             "SpeedButtonOcorrencia", &AbaFaturamento::SpeedButtonOcorrenciaClick, txtDescricaoOcorrenciaTFSA,
             "txtDescricaoOcorrenciaTFSA", "Descrição Ocorrência", &AbaFaturamento::DBEditOcorrenciaExit,
             &AbaFaturamento::DBEditOcorrenciaKeyDown);
    pesquisa(gbTFSA, DBEditMoeda, "DBEditMoeda", "TFSA_CODIGO_INDICE", SpeedButtonMoeda, "SpeedButtonMoeda",
             &AbaFaturamento::SpeedButtonMoedaClick, txtDescricaoIndiceTFSA, "txtDescricaoIndiceTFSA",
             "Descrição Índice", &AbaFaturamento::DBEditMoedaExit, &AbaFaturamento::DBEditMoedaKeyDown);
    Q_TFSA = &p.tfsa;
    Upd_TFSA = &p.updTfsa;
    DS_TFSA = &p.dsTfsa;
    preparaQuery(
        p.tfsa, "Q_TFSA",
        "SELECT T.ID_PARAMETROS_TFSA, T.CODIGO_EMPRESA, T.ID_ESPECIE_GADO, E.DESCRICAO \"Descrição Espécie\",\n"
        "       T.ALIQUOTA, T.TIPO\n"
        "  FROM ORVEX_PEC.PARAMETROS_TFSA T, ORVEX_PEC.PARAMETROS P, ORVEX_PEC.ESPECIE_GADO E\n"
        " WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "   AND E.ID_ESPECIE_GADO = T.ID_ESPECIE_GADO\n"
        " ORDER BY T.ID_PARAMETROS_TFSA",
        &p.updTfsa);
    p.updTfsa.InsertSQL().Add(
        "INSERT INTO ORVEX_PEC.PARAMETROS_TFSA (ID_PARAMETROS_TFSA, CODIGO_EMPRESA, ID_ESPECIE_GADO, ALIQUOTA, TIPO) "
        "VALUES (:ID_PARAMETROS_TFSA, :CODIGO_EMPRESA, :ID_ESPECIE_GADO, :ALIQUOTA, :TIPO)");
    p.updTfsa.ModifySQL().Add(
        "UPDATE ORVEX_PEC.PARAMETROS_TFSA SET ID_PARAMETROS_TFSA = :ID_PARAMETROS_TFSA, CODIGO_EMPRESA = "
        ":CODIGO_EMPRESA, ID_ESPECIE_GADO = :ID_ESPECIE_GADO, ALIQUOTA = :ALIQUOTA, TIPO = :TIPO "
        "WHERE ID_PARAMETROS_TFSA = :OLD_ID_PARAMETROS_TFSA");
    p.updTfsa.DeleteSQL().Add(
        "DELETE FROM ORVEX_PEC.PARAMETROS_TFSA WHERE ID_PARAMETROS_TFSA = :OLD_ID_PARAMETROS_TFSA");
    p.tfsa.AfterOpen = [this](db::DataSet& d) { Q_TFSAAfterOpen(d); };
    p.tfsa.AfterInsert = [this](db::DataSet& d) { Q_TFSAAfterInsert(d); };
    p.tfsa.BeforePost = [this](db::DataSet& d) { Q_TFSABeforePost(d); };
    p.tfsa.AfterPost = [this](db::DataSet& d) { Q_TFSAAfterPost(d); };
    p.tfsa.AfterDelete = [this](db::DataSet& d) { Q_TFSAAfterDelete(d); };
    Q_PesquisaTipo = &p.pesquisaTipo;
    DS_PesquisaTipo = &p.dsPesquisaTipo;
    preparaQuery(p.pesquisaTipo, "Q_PesquisaTipo",
                 "SELECT 'A' TIPO, 'Por Animal Abatido' DESCRICAO FROM DUAL\n"
                 "UNION ALL\n"
                 "SELECT 'V' TIPO, 'Por Valor do Animal Abatido' DESCRICAO FROM DUAL\n"
                 "ORDER BY 1",
                 nullptr);
    cxGridTFSA = Novo<ui::cxGrid>(dono, gbTFSA, "cxGridTFSA");
    cxGridTFSADBTableView1 = ui::Create<ui::cxGridDBTableView>(dono);
    cxGridTFSADBTableView1->SetName("cxGridTFSADBTableView1");
    cxGridTFSADBTableView1->SetDataSource(&p.dsTfsa);
    cxGridTFSA->SetActiveView(cxGridTFSADBTableView1);
    cxGridTFSADBTableView1Column1 =
        cxGridTFSADBTableView1->CreateColumn("cxGridTFSADBTableView1Column1", "ID_ESPECIE_GADO", "Código Espécie");
    cxGridTFSADBTableView1Column2 =
        cxGridTFSADBTableView1->CreateColumn("cxGridTFSADBTableView1Column2", "Descrição Espécie", "Descrição Espécie");
    cxGridTFSADBTableView1Column2->SetEditable(false);
    cxGridTFSADBTableView1Column3 =
        cxGridTFSADBTableView1->CreateColumn("cxGridTFSADBTableView1Column3", "ALIQUOTA", "Alíquota");
    cxGridTFSADBTableView1Column4 =
        cxGridTFSADBTableView1->CreateColumn("cxGridTFSADBTableView1Column4", "TIPO", "Tipo");
    cxGridTFSADBTableView1Column4->SetEditKind(ui::ColumnEditKind::Lookup);
    b_Adiciona = botao(gbTFSA, "b_Adiciona", &AbaFaturamento::b_AdicionaClick);
    b_Exclui = botao(gbTFSA, "b_Exclui", &AbaFaturamento::b_ExcluiClick);
    PopupMenuTFSA = ui::Create<ui::PopupMenu>(dono);
    PopupMenuTFSA->SetName("PopupMenuTFSA");
    AdicionaTFSA1 =
        PopupMenuTFSA->AddItem("AdicionaTFSA1", "&Adiciona", "", [this](ui::Component* s) { b_AdicionaClick(s); });
    ModificaTFSA1 = PopupMenuTFSA->AddItem("ModificaTFSA1", "&Modifica");
    ModificaTFSA1->SetVisible(false);
    ExcluiTFSA1 = PopupMenuTFSA->AddItem("ExcluiTFSA1", "&Exclui", "", [this](ui::Component* s) { b_ExcluiClick(s); });
    cxGridTFSA->SetPopupMenu(PopupMenuTFSA);

    // ---- Despesas Acessórias (ICMS Origem)
    chkImprimeDespesasAcessorias = caixa(tsDespesasAcessorias, "chkImprimeDespesasAcessorias",
                                         "Imprimir no Acerto o valor de ICMS Origem", "IMPRIME_DESPESAS_ACESSORIAS");
    chkImprimeDespesasAcessorias->OnClick = [this](ui::Component* s) { chkImprimeDespesasAcessoriasClick(s); };
    gbDespesasAcessorias = grupo(tsDespesasAcessorias, "gbDespesasAcessorias", "");
    chkRatearIcmsItens = caixa(gbDespesasAcessorias, "chkRatearIcmsItens", "Ratear o valor do ICMS nos itens da Nota",
                               "RATEAR_ICMS_ITENS");
    chkImprimeDespesasAcessoriasOC = caixa(gbDespesasAcessorias, "chkImprimeDespesasAcessoriasOC",
                                           "Negociável na Ordem de Compra", "IMPRIME_DESPESAS_ACESSORIAS_OC");

    // ---- Animais Mortos
    gbAnimaisMortos = grupo(tsAnimaisMortos, "gbAnimaisMortos", "");
    DBChk_AnimaisMortos =
        caixa(gbAnimaisMortos, "DBChk_AnimaisMortos", "Informar Animais Mortos no Acerto", "INFORMAR_ANIMAIS_MORTOS");
    DBChk_AnimaisMortos->OnClick = [this](ui::Component* s) { DBChk_AnimaisMortosClick(s); };
    gbMortosViagem = grupo(gbAnimaisMortos, "gbMortosViagem", "Mortos em Viagem");
    pesquisa(gbMortosViagem, DBEditDestino, "DBEditDestino", "TIPIFICACAO_MORTOS", b_Destino, "b_Destino",
             &AbaFaturamento::b_DestinoClick, txtDestinoMortos, "txtDestinoMortos", "DESCRICAO_DESTINO_MORTOS",
             &AbaFaturamento::DBEditDestinoExit, &AbaFaturamento::DBEditDestinoKeyDown);
    pesquisa(gbMortosViagem, DBEditQualidade, "DBEditQualidade", "QUALIDADE_MORTOS", b_Qualidade, "b_Qualidade",
             &AbaFaturamento::b_QualidadeClick, txtQualidadeMortos, "txtQualidadeMortos", "DESCRICAO_QUALIDADE_MORTOS",
             &AbaFaturamento::DBEditQualidadeExit, &AbaFaturamento::DBEditQualidadeKeyDown);
    gbMortosSequestro = grupo(gbAnimaisMortos, "gbMortosSequestro", "Mortos em Sequestro");
    pesquisa(gbMortosSequestro, edtDestinoSequestro, "edtDestinoSequestro", "TIPIFICACAO_SEQUESTRO", b_DestinoSequestro,
             "b_DestinoSequestro", &AbaFaturamento::b_DestinoSequestroClick, txtDestinoSequestro, "txtDestinoSequestro",
             "DESCRICAO_DESTINO_SEQUEST", &AbaFaturamento::edtDestinoSequestroExit,
             &AbaFaturamento::edtDestinoSequestroKeyDown);
    pesquisa(gbMortosSequestro, edtQualidadeSequestro, "edtQualidadeSequestro", "QUALIDADE_SEQUESTRO",
             b_QualidadeSequestro, "b_QualidadeSequestro", &AbaFaturamento::b_QualidadeSequestroClick,
             txtQualidadeSequestro, "txtQualidadeSequestro", "DESCRICAO_QUALIDADE_SEQUEST",
             &AbaFaturamento::edtQualidadeSequestroExit, &AbaFaturamento::edtQualidadeSequestroKeyDown);

    // ---- Bonificação
    chkUtilizaBonificacaoRCM =
        caixa(tsBonificacao, "chkUtilizaBonificacaoRCM", "Utiliza Bonificação por RCM (Rendimento de Carne Magra)",
              "UTILIZA_BONIFICACAO_RCM");
    chkUtilizaBonificacaoRCM->OnClick = [this](ui::Component* s) { chkUtilizaBonificacaoRCMClick(s); };
    chkUtilizaBonificacaoRCM->OnExit = [this](ui::Component* s) { chkUtilizaBonificacaoRCMClick(s); };
    edtRcmMinimo = edit(tsBonificacao, "edtRcmMinimo", "RCM_MINIMO");
    edtRcmMaximo = edit(tsBonificacao, "edtRcmMaximo", "RCM_MAXIMO");
    edtIndiceBonificacaoMin = edit(tsBonificacao, "edtIndiceBonificacaoMin", "INDICE_BONIFICACAO_MIN");
    edtIndiceBonificacaoMax = edit(tsBonificacao, "edtIndiceBonificacaoMax", "INDICE_BONIFICACAO_MAX");

    // ---- Fechamento Frete
    chkUtilizaPermissaoValorAdicionalFrete =
        Novo<ui::CheckBox>(dono, tsFechamentoFrete, "chkUtilizaPermissaoValorAdicionalFrete",
                           "Utiliza Permissão para Informar Valor Adicional no Frete");
    chkUtilizaPermissaoValorAdicionalFrete->OnClick = [this](ui::Component* s) {
        chkUtilizaPermissaoValorAdicionalFreteClick(s);
    };
    Q_UsuarioValorAdicionalFrete = &p.usuariosFrete;
    DS_UsuarioValorAdicionalFrete = &p.dsUsuariosFrete;
    preparaQuery(p.usuariosFrete, "Q_UsuarioValorAdicionalFrete",
                 "SELECT F.USERNAME FROM ORVEX_RH.FUNCIONARIO F WHERE F.PERMITE_VALOR_ADICIONAL_FRETE = 1\n"
                 " ORDER BY F.USERNAME",
                 nullptr);
    grdUsuarioValorAdicionalFrete = Novo<ui::DBGrid>(dono, tsFechamentoFrete, "grdUsuarioValorAdicionalFrete");
    grdUsuarioValorAdicionalFrete->SetDataSource(&p.dsUsuariosFrete);
    grdUsuarioValorAdicionalFrete->AddColumn("USERNAME", "Usuário");
    grdUsuarioValorAdicionalFrete->SetReadOnly(true);
    btnIncluiUsuarioCCE = botao(tsFechamentoFrete, "btnIncluiUsuarioCCE", &AbaFaturamento::btnIncluiUsuarioCCEClick);
    btnIncluiUsuarioCCE->SetHint("Inclui Usuário CCE");
    btnExcluiUsuarioCCE = botao(tsFechamentoFrete, "btnExcluiUsuarioCCE", &AbaFaturamento::btnExcluiUsuarioCCEClick);
    btnExcluiUsuarioCCE->SetHint("Exclui Usuário CCE");

    // ---- Fundesa
    DBCheckBoxFundesaCalcular = caixa(tsFundesa, "DBCheckBoxFundesaCalcular", "Calcular Fundesa", "FUNDESA_CALCULAR");
    DBCheckBoxFundesaCalcular->OnClick = [this](ui::Component* s) { DBCheckBoxFundesaCalcularClick(s); };
    gbFundesa = grupo(tsFundesa, "gbFundesa", "");
    pesquisa(gbFundesa, DBEditFundesaIndice, "DBEditFundesaIndice", "FUNDESA_CODIGO_INDICE", bFundesaIndice,
             "bFundesaIndice", &AbaFaturamento::bFundesaIndiceClick, txtFundesaDescricaoIndice,
             "txtFundesaDescricaoIndice", "FUNDESA_DESCRICAO_INDICE", &AbaFaturamento::DBEditFundesaIndiceExit,
             &AbaFaturamento::DBEditFundesaIndiceKeyDown);
    pesquisa(gbFundesa, DBEditFundesaTipoImposto, "DBEditFundesaTipoImposto", "FUNDESA_CODIGO_TIPO_IMPOSTO",
             bFundesaTipoImposto, "bFundesaTipoImposto", &AbaFaturamento::bFundesaTipoImpostoClick,
             txtFundesaDescricaoTpImposto, "txtFundesaDescricaoTpImposto", "FUNDESA_DESCRICAO_TP_IMPOSTO",
             &AbaFaturamento::DBEditFundesaTipoImpostoExit, &AbaFaturamento::DBEditFundesaTipoImpostoKeyDown);
    Q_Fundesa = &p.fundesa;
    Upd_Fundesa = &p.updFundesa;
    DS_Fundesa = &p.dsFundesa;
    preparaQuery(p.fundesa, "Q_Fundesa",
                 "SELECT F.ID_PARAMETROS_FUNDESA, F.CODIGO_EMPRESA, F.ID_GRUPO_ESPECIE, F.VALOR_INDICE,\n"
                 "       G.DESCRICAO DESCRICAO_GRUPO_ESPECIE,\n"
                 "       ROUND(F.VALOR_INDICE * ORVEX_FIN.VALOR_INDICE(P.FUNDESA_CODIGO_INDICE, TRUNC(SYSDATE)), 4) "
                 "VALOR_CABECA\n"
                 "  FROM ORVEX_PEC.PARAMETROS_FUNDESA F, ORVEX_PEC.PARAMETROS P, ORVEX_PEC.GRUPO_ESPECIE G\n"
                 " WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                 "   AND P.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"
                 "   AND G.ID_GRUPO_ESPECIE = F.ID_GRUPO_ESPECIE\n"
                 " ORDER BY F.ID_GRUPO_ESPECIE",
                 &p.updFundesa);
    p.updFundesa.InsertSQL().Add(
        "INSERT INTO ORVEX_PEC.PARAMETROS_FUNDESA (ID_PARAMETROS_FUNDESA, CODIGO_EMPRESA, ID_GRUPO_ESPECIE, "
        "VALOR_INDICE) VALUES (:ID_PARAMETROS_FUNDESA, :CODIGO_EMPRESA, :ID_GRUPO_ESPECIE, :VALOR_INDICE)");
    p.updFundesa.ModifySQL().Add(
        "UPDATE ORVEX_PEC.PARAMETROS_FUNDESA SET ID_PARAMETROS_FUNDESA = :ID_PARAMETROS_FUNDESA, CODIGO_EMPRESA = "
        ":CODIGO_EMPRESA, ID_GRUPO_ESPECIE = :ID_GRUPO_ESPECIE, VALOR_INDICE = :VALOR_INDICE "
        "WHERE ID_PARAMETROS_FUNDESA = :OLD_ID_PARAMETROS_FUNDESA");
    p.updFundesa.DeleteSQL().Add(
        "DELETE FROM ORVEX_PEC.PARAMETROS_FUNDESA WHERE ID_PARAMETROS_FUNDESA = :OLD_ID_PARAMETROS_FUNDESA");
    p.fundesa.AfterOpen = [this](db::DataSet& d) { Q_FundesaAfterOpen(d); };
    p.fundesa.AfterInsert = [this](db::DataSet& d) { Q_FundesaAfterInsert(d); };
    p.fundesa.BeforePost = [this](db::DataSet& d) { Q_FundesaBeforePost(d); };
    p.fundesa.AfterPost = [this](db::DataSet& d) { Q_FundesaAfterPost(d); };
    p.fundesa.AfterDelete = [this](db::DataSet& d) { Q_FundesaAfterDelete(d); };
    cxGridFundesa = Novo<ui::cxGrid>(dono, gbFundesa, "cxGridFundesa");
    cxGridFundesaDBTableView1 = ui::Create<ui::cxGridDBTableView>(dono);
    cxGridFundesaDBTableView1->SetName("cxGridFundesaDBTableView1");
    cxGridFundesaDBTableView1->SetDataSource(&p.dsFundesa);
    cxGridFundesa->SetActiveView(cxGridFundesaDBTableView1);
    cxGridFundesaDBTableView1ID_GRUPO_ESPECIE = cxGridFundesaDBTableView1->CreateColumn(
        "cxGridFundesaDBTableView1ID_GRUPO_ESPECIE", "ID_GRUPO_ESPECIE", "Grupo Espécie");
    cxGridFundesaDBTableView1ID_GRUPO_ESPECIE->SetEditable(false);
    cxGridFundesaDBTableView1DESCRICAO = cxGridFundesaDBTableView1->CreateColumn(
        "cxGridFundesaDBTableView1DESCRICAO", "DESCRICAO_GRUPO_ESPECIE", "Descrição");
    cxGridFundesaDBTableView1DESCRICAO->SetEditable(false);
    cxGridFundesaDBTableView1VALOR_INDICE = cxGridFundesaDBTableView1->CreateColumn(
        "cxGridFundesaDBTableView1VALOR_INDICE", "VALOR_INDICE", "Valor Índice");
    cxGridFundesaDBTableView1VALOR_CABECA = cxGridFundesaDBTableView1->CreateColumn(
        "cxGridFundesaDBTableView1VALOR_CABECA", "VALOR_CABECA", "Valor Cabeça R$");
    cxGridFundesaDBTableView1VALOR_CABECA->SetEditable(false);
    bfundesaGrupoEspecie = botao(gbFundesa, "bfundesaGrupoEspecie", &AbaFaturamento::bfundesaGrupoEspecieClick);
    SpeedButton24 = botao(gbFundesa, "SpeedButton24", &AbaFaturamento::SpeedButton24Click);
    SpeedButton25 = botao(gbFundesa, "SpeedButton25", &AbaFaturamento::SpeedButton25Click);
}

// ---------------------------------------------------------------- shared pieces

namespace {

// The company of the parameters row as a number for a lookup's SQL text ("NULL" while the
// new row has none, which matches nothing).
std::string EmpresaSql(const db::Query& m) {
    const db::Field& f = m.FieldByName("CODIGO_EMPRESA");
    return f.IsNull() ? std::string("NULL") : std::to_string(f.AsInteger());
}

// Reopens a child query with the parameters row's company.
void ReabreFilho(db::Query& q, const db::Query& m) {
    q.Close();
    q.ParamByName("CODIGO_EMPRESA").SetValue(m.FieldByName("CODIGO_EMPRESA").AsVariant());
    q.Open();
}

// A child query opened while the new row had no company is reopened once the row is stored.
void SincronizaFilho(db::Query& q, const db::Query& m) {
    const core::Variant empresa = m.FieldByName("CODIGO_EMPRESA").AsVariant();
    if (q.Active() && q.ParamByName("CODIGO_EMPRESA").Value().AsString() == empresa.AsString()) return;
    ReabreFilho(q, m);
}

// Zeroes a number that a switched-off option no longer uses. An empty value already counts
// as 0, so it is left alone and merely showing a row does not mark it as changed.
void Zera(db::DataSet& d, const std::string& campo) {
    const db::Field& f = d.FieldByName(campo);
    if (!f.IsNull() && f.AsFloat() != 0) Define(d, campo, 0);
}

void EditaFilho(db::DataSet& q) {
    if (!EmEdicao(q)) q.Edit();
}

void HabilitaNomenclaturaPadrao(ui::DBEdit* codigo, ui::DBEdit* descricao, bool habilita) {
    for (ui::DBEdit* e : {codigo, descricao}) {
        e->SetEnabled(habilita);
        e->SetColor(habilita ? ui::clWhite : ui::clBtnFace);
    }
}

bool ValidaNaturezaOperacao(const core::Variant& codigo, const std::string& rotulo) {
    if (!Vazio(codigo) &&
        !RetornaCampo("ORVEX_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "", codigo)
             .IsNull())
        return true;
    Aviso(rotulo + " Não Cadastrada! Por Favor Verifique");
    return false;
}

// The exit check of a tax-type edit box. The Fundesa's variant keeps the code on every
// failure and clears only the description.
void ChecaTipoImposto(Janela_t& J, ui::DBEdit* edit, const std::string& coluna, const std::string& descricao,
                      const MensagensTipoImposto& m, bool fundesa) {
    db::Query& row = *J.Tabela();
    const core::Variant codigo = row.FieldByName(coluna).AsVariant();
    if (Vazio(codigo)) {
        Define(row, descricao, core::Variant());
        return;
    }
    Consulta c(
        "SELECT CODIGO_TIPO_IMPOSTO, ENTRADA, DESCRICAO FROM ORVEX_FIS.TIPO_IMPOSTO "
        "WHERE CODIGO_TIPO_IMPOSTO = :CODIGO");
    c.Param("CODIGO", codigo);
    const char* falha = nullptr;
    bool limpaCodigo = false;
    if (!c.Abre()) {
        falha = m.naoCadastrado;
    } else if (c.Campo("ENTRADA").AsFloat() == 0) {
        falha = m.naoEntrada;
    } else {
        const double v = c.Campo("CODIGO_TIPO_IMPOSTO").AsFloat();
        if (v == 1 || v == 2 || v == 3 || v == 4) {
            falha = m.invalido;
            limpaCodigo = !fundesa;
        }
    }
    if (!falha) {
        Define(row, descricao, c.Campo("DESCRICAO"));
        return;
    }
    Erro(falha);
    if (limpaCodigo)
        Define(row, coluna, core::Variant());
    else
        Define(row, descricao, core::Variant());
    VoltaFoco(edit);
}

constexpr MensagensTipoImposto kFunrural{"Tipo Imposto Funrural/Descontos não cadastrado !",
                                         "Tipo Imposto Funrural/Descontos não é do tipo entrada !",
                                         "Tipo Imposto inválido !"};
constexpr MensagensTipoImposto kGilrat{"Tipo Imposto GILRAT não cadastrado !",
                                       "Tipo Imposto Gilrat não é do tipo entrada !", "Tipo Imposto inválido !"};
constexpr MensagensTipoImposto kPrevidencia{"Tipo Imposto Contribuição Previdenciária não cadastrado !",
                                            "Tipo Imposto Contribuição Previdenciária não é do tipo entrada !",
                                            "Tipo Imposto inválido !"};
constexpr MensagensTipoImposto kSenar{"Tipo Imposto SENAR não cadastrado !",
                                      "Tipo Imposto SENAR não é do tipo entrada !", "Tipo Imposto inválido !"};
constexpr MensagensTipoImposto kFundepec{"Tipo Imposto Fundepec não cadastrado!",
                                         "Tipo Imposto Fundepec não é do tipo entrada!", "Tipo Imposto inválido!"};
constexpr MensagensTipoImposto kFundeinfra{"Tipo Imposto Fundeinfra não cadastrado!",
                                           "Tipo Imposto Fundeinfra não é do tipo entrada!", "Tipo Imposto inválido!"};
constexpr MensagensTipoImposto kFundesa{"Tipo Imposto informado não cadastrado!",
                                        "Tipo Imposto informado não é do tipo entrada!", "Tipo Imposto inválido!"};

// Total of a person kind's Funrural composition. Formed in extended precision and stored
// once as a double, so 2.0 + 0.1 + 0.2 gives the same double as the typed rate 2.3.
void TotalComposicao(db::Query& row, const std::string& pessoa) {
    if (!EmEdicao(row)) return;
    auto parte = [&](const char* nome) -> long double {
        const db::Field& f = row.FieldByName("FUNRURAL_" + pessoa + "_" + nome);
        return f.IsNull() ? 0.0L : static_cast<long double>(f.AsFloat());
    };
    const long double total = parte("GILRAL") + parte("CONTRIBUICAO") + parte("SENAR");
    row.FieldByName("FUNRURAL_" + pessoa + "_TOTAL").SetAsFloat(static_cast<double>(total));
}

// Inserts a placeholder of the DANFE texts at the memo's caret.
void AdicionaVariavel(ui::DBMemo* memo) {
    if (memo->CanFocus()) memo->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT '<aliquota_funrural>' \"Campo\", 'Percentual aliquota funrural aplicado' \"Significado\" FROM DUAL\n"
        "UNION ALL\n"
        "SELECT '<valor_funrural>' \"Campo\", 'Valor funrural calculado' \"Significado\" FROM DUAL",
        1, 2, 1, pgWordSearch, "Campo");
    if (v.IsNull()) return;
    memo->SetSelText(v.AsString());
}

}  // namespace

// ---------------------------------------------------------------- showing

void AbaFaturamento::MostraAbaFaturamento() {
    Janela_t& J = Janela();
    if (!J.Tabela()) return;
    db::Query& row = *J.Tabela();

    for (db::Query* q :
         {Q_Paramentros_Natureza_Operacao, Q_TFSA, Q_Fundesa, Q_Fundeinfra_Categoria, Q_Fundeinfra_Fornecedor})
        ReabreFilho(*q, row);
    if (db::Field* f = row.FindField("FUNDESA_DESCRICAO_INDICE_GRID"))
        cxGridFundesaDBTableView1VALOR_INDICE->SetCaption(f->AsString());
    Q_PesquisaTipo->Close();
    Q_PesquisaTipo->Open();

    PageControl3->SetActivePage(tsFunrural);
    PgCFunrural->SetActivePage(tsFunruralGeral);
    PageControl5->SetActivePage(tsFaturamentoEntrada);

    HabilitaOcorrenciaDevolucao(chkSomaDevolucaoNotaEntrada->Checked());

    lblEmpenhoFunrural->SetCaption(J.PlanoContas() == 1 ? "C. Contábil FUNRURAL" : "Empenho FUNRURAL");

    // Stored rows keep their billing settings; the taxes, funds and freight stay editable.
    const bool alteracao = J.ModoAlteracao();
    for (ui::Control* c : std::initializer_list<ui::Control*>{Panel3, tsTituloPagar, tsNaturezaOperacaoCategoria,
                                                              tsDespesasAcessorias, tsBonificacao})
        HabilitaControles(c, !alteracao);
    if (alteracao) {
        DBChk_AnimaisMortos->SetEnabled(false);
        DBChk_AnimaisMortosClick(DBChk_AnimaisMortos);
        if (row.FieldByName("INFORMAR_ANIMAIS_MORTOS").AsFloat() != 1) {
            gbAnimaisMortos->SetEnabled(true);
            DBChk_AnimaisMortos->SetEnabled(true);
        } else {
            HabilitaControles(gbAnimaisMortos, false);
        }
    } else {
        HabilitaControles(tsFunrural, true);
        // The composition's totals and its copy of the Funrural tax type are never typed in.
        for (ui::DBEdit* e : {edtFUNRURAL_PF_TOTAL, edtFUNRURAL_PJ_TOTAL, edtTipoImpostoFunruralComposicao})
            e->SetReadOnly(true);
        DBChk_AnimaisMortos->SetEnabled(true);
    }

    chkUtilizaDescontoPesoClick(chkUtilizaDescontoPeso);
    chkUtilizaValidadeOCClick(chkUtilizaValidadeOC);
    HabilitaNomenclaturaPadrao(edtCodigoItemNfeComplemento, edtDescricaoItemNfeComplemento,
                               chkNomenclaturaPadrao->Checked());

    const bool tfsa = row.FieldByName("TFSA_UTILIZA").AsFloat() != 0;
    HabilitaControles(gbTFSA, tfsa);
    Cor(DBEditOcorrencia, tfsa);
    Cor(DBEditMoeda, tfsa);

    Q_UsuarioValorAdicionalFrete->Close();
    Q_UsuarioValorAdicionalFrete->Open();
    const bool usuarios = !Q_UsuarioValorAdicionalFrete->IsEmpty();
    HabilitaUsuariosValorAdicionalFrete(usuarios);
    chkUtilizaPermissaoValorAdicionalFrete->SetChecked(usuarios);

    DBCheckBoxFundesaCalcularClick(DBCheckBoxFundesaCalcular);
}

void AbaFaturamento::PageControl3Change(ui::Component*) {
    ui::TabSheet* ativa = PageControl3->ActivePage();
    if (ativa == tsDespesasAcessorias) HabilitaDespesasAcessorias();
    if (ativa == tsFunrural) PgCFunrural->SetActivePage(tsFunruralGeral);
}

void AbaFaturamento::PgCFunruralChange(ui::Component*) {
    if (PgCFunrural->ActivePage() == tsDadosAdicionaisDanfe) PgCObsFunruralDanfe->SetActivePage(tsContribuicaoFolha);
}

// ---------------------------------------------------------------- billing header

void AbaFaturamento::b_ObjetoCustoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit3, "OBJETO_CUSTO_FATURAMENTO",
                           "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_GER.OBJETO_CUSTO "
                           "WHERE ATIVO = 1",
                           1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit3Exit(ui::Component*) {
    Janela().DescricaoCampo("OBJETO_CUSTO_FATURAMENTO", "ORVEX_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                            "DESCRICAO_OBJETO_CUSTO");
}

void AbaFaturamento::DBEdit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_ObjetoCusto, true);
}

void AbaFaturamento::b_GrupoIcmsClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit28, "CODIGO_GRUPO_ICMS",
                           "SELECT DESCRICAO \"Descrição\", CODIGO_GRUPO_ICMS \"Código\" FROM ORVEX_VEN.GRUPO_ICMS", 2,
                           EstiloPesquisa::Lista);
}

void AbaFaturamento::DBEdit28Exit(ui::Component*) {
    Janela().DescricaoCampo("CODIGO_GRUPO_ICMS", "ORVEX_VEN.GRUPO_ICMS", "DESCRICAO", "CODIGO_GRUPO_ICMS",
                            "DESCRICAO_GRUPO_ICMS");
}

void AbaFaturamento::DBEdit28KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_GrupoIcms, true);
}

void AbaFaturamento::b_cad_icmsClick(ui::Component*) {
    if (DBEdit28->CanFocus()) DBEdit28->SetFocus();
    ui::Owned<TF_Grupo_Icms> grupos(ui::Create<TF_Grupo_Icms>(Janela().Dono()));
    grupos->ShowModal();
}

void AbaFaturamento::b_UnidadeMedidaNotaEntradaClick(ui::Component*) {
    Janela().PesquisaCampo(
        DBEditUnidadeMedidaNotaEntrada, "UNIDADE_MEDIDA_NOTA_ENTRADA",
        "SELECT CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.UNIDADE_MEDIDA "
        "WHERE VISIVEL_FATURAMENTO_ENTRADA = 1",
        1, EstiloPesquisa::Lista, false);
}

void AbaFaturamento::DBEditUnidadeMedidaNotaEntradaExit(ui::Component*) {
    if (!DBEditUnidadeMedidaNotaEntrada->Enabled()) return;
    Janela_t& J = Janela();
    J.DescricaoCampo("UNIDADE_MEDIDA_NOTA_ENTRADA", "ORVEX_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA",
                     "DESCRICAO_UNIDADE_MEDIDA", "VISIVEL_FATURAMENTO_ENTRADA = 1");
    // Grouping items by unit value only makes sense for prices per kilogram.
    const bool kg = core::text::UpperCase(J.Tabela()->FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA").AsString()) == "KG";
    if (!kg) {
        if (EmEdicao(*J.Tabela())) Define(*J.Tabela(), "AGRUPAR_ITENS_VALOR_UNITARIO", 0);
        chkAgruparItensValorUnitario->SetEnabled(false);
    } else {
        chkAgruparItensValorUnitario->SetEnabled(true);
    }
}

void AbaFaturamento::DBEditUnidadeMedidaNotaEntradaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_UnidadeMedidaNotaEntrada, true);
}

void AbaFaturamento::chkUtilizaDescontoPesoClick(ui::Component*) {
    db::Query* row = Janela().Tabela();
    if (!row || !EmEdicao(*row)) return;
    const bool usa = chkUtilizaDescontoPeso->Checked();
    edtPercDescontoAcertoPreco->SetEnabled(usa);
    Cor(edtPercDescontoAcertoPreco, usa);
    if (!usa) Zera(*row, "PERC_DESCONTO_ACERTO_PRECO");
}

void AbaFaturamento::chkUtilizaValidadeOCClick(ui::Component*) {
    const bool usa = chkUtilizaValidadeOC->Checked();
    edtDiasValidadeOC->SetEnabled(usa);
    Cor(edtDiasValidadeOC, usa);
    db::Query* row = Janela().Tabela();
    if (!usa && row && EmEdicao(*row)) Zera(*row, "DIAS_VALIDADE_OC");
}

// ---------------------------------------------------------------- Funrural

void AbaFaturamento::dbtTipoImpostoFunruralExit(ui::Component*) {
    ChecaTipoImposto(Janela(), dbtTipoImpostoFunrural, "TIPO_IMPOSTO_FUNRURAL", "DESCRICAO_IMPOSTO_FUNRURAL", kFunrural,
                     false);
}

void AbaFaturamento::b_TipoFunruralClick(ui::Component*) {
    Janela().PesquisaCampo(dbtTipoImpostoFunrural, "TIPO_IMPOSTO_FUNRURAL", kSqlTiposImposto, 2, EstiloPesquisa::Lista);
}

void AbaFaturamento::dbtTipoImpostoFunruralKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_TipoFunrural, true);
}

void AbaFaturamento::DBEdit9Exit(ui::Component*) {
    Janela().DescricaoCampo("EMPENHO_FUNRURAL", "ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                            "DESCRICAO_EMPENHO_FUNRURAL");
}

void AbaFaturamento::SpeedButton8Click(ui::Component*) {
    Janela_t& J = Janela();
    std::string sql =
        "SELECT E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\" FROM ORVEX_GER.EMPENHO E "
        "WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
    if (J.PlanoContas() == 1) {
        // Only leaf accounts of the company or of the companies it is a branch of.
        const std::string empresa = EmpresaSql(*J.Tabela());
        sql +=
            " AND EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO"
            " AND (C.CODIGO_EMPRESA = " +
            empresa +
            " OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F"
            " WHERE F.CODIGO_EMPRESA_FILIAL = " +
            empresa +
            "))"
            " AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)";
    }
    J.PesquisaCampo(DBEdit9, "EMPENHO_FUNRURAL", sql, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit9KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, SpeedButton8);
}

void AbaFaturamento::bAdicionaVariavelFolhaClick(ui::Component*) { AdicionaVariavel(mmDadosFolha); }

void AbaFaturamento::bAdicionaVariavelReceitaClick(ui::Component*) { AdicionaVariavel(mmDadosReceita); }

void AbaFaturamento::edtFUNRURAL_PF_CONTRIBUICAOExit(ui::Component*) {
    if (Janela().Tabela()) TotalComposicao(*Janela().Tabela(), "PF");
}

void AbaFaturamento::edtFUNRURAL_PJ_CONTRIBUICAOExit(ui::Component*) {
    if (Janela().Tabela()) TotalComposicao(*Janela().Tabela(), "PJ");
}

void AbaFaturamento::edtTipoImpostoPrevidenciaExit(ui::Component*) {
    ChecaTipoImposto(Janela(), edtTipoImpostoPrevidencia, "TIPO_IMPOSTO_CONTRIBUICAO_PREV",
                     "DESC_IMPOSTO_CONTRIBUICAO_PREV", kPrevidencia, false);
}

void AbaFaturamento::btnTipoImpostoPrevidenciaClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoPrevidencia, "TIPO_IMPOSTO_CONTRIBUICAO_PREV", kSqlTiposImposto, 2,
                           EstiloPesquisa::Lista);
}

void AbaFaturamento::edtTipoImpostoPrevidenciaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, btnTipoImpostoPrevidencia, true);
}

void AbaFaturamento::edtTipoImpostoGilratExit(ui::Component*) {
    ChecaTipoImposto(Janela(), edtTipoImpostoGilrat, "TIPO_IMPOSTO_GILRAT", "DESC_TIPO_IMPOSTO_GILRAT", kGilrat, false);
}

void AbaFaturamento::btnTipoImpostoGilratClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoGilrat, "TIPO_IMPOSTO_GILRAT", kSqlTiposImposto, 2, EstiloPesquisa::Lista);
}

void AbaFaturamento::edtTipoImpostoGilratKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, btnTipoImpostoGilrat, true);
}

void AbaFaturamento::edtTipoImpostoSENARExit(ui::Component*) {
    ChecaTipoImposto(Janela(), edtTipoImpostoSENAR, "TIPO_IMPOSTO_SENAR", "DESC_TIPO_IMPOSTO_SENAR", kSenar, false);
}

void AbaFaturamento::btnTipoImpostoSENARClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoSENAR, "TIPO_IMPOSTO_SENAR", kSqlTiposImposto, 2, EstiloPesquisa::Lista);
}

void AbaFaturamento::edtTipoImpostoSENARKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, btnTipoImpostoSENAR, true);
}

// ---------------------------------------------------------------- Fundepec and Fundeinfra

void AbaFaturamento::chkDescontarFundepecClick(ui::Component*) {
    db::Query* row = Janela().Tabela();
    if (!chkDescontarFundepec->Checked() || !row || !EmEdicao(*row)) return;
    if (Vazio(row->FieldByName("DESCRICAO_CAMPO_FUNDEPEC").AsVariant()))
        row->FieldByName("DESCRICAO_CAMPO_FUNDEPEC").SetAsString("Desc. Fundepec");
    if (Vazio(row->FieldByName("ALIQUOTA_FUNDEPEC").AsVariant()))
        row->FieldByName("ALIQUOTA_FUNDEPEC").SetAsFloat(0.25);
}

void AbaFaturamento::edtTipoImpostoFundepecExit(ui::Component*) {
    ChecaTipoImposto(Janela(), edtTipoImpostoFundepec, "TIPO_IMPOSTO_FUNDEPEC", "DESCRICAO_IMPOSTO_FUNDEPEC", kFundepec,
                     false);
}

void AbaFaturamento::btnTipoImpostoFundepecClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoFundepec, "TIPO_IMPOSTO_FUNDEPEC", kSqlTiposImposto, 2, EstiloPesquisa::Lista);
}

void AbaFaturamento::edtTipoImpostoFundepecKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, btnTipoImpostoFundepec, true);
}

void AbaFaturamento::ckbDescontarFundeinfraClick(ui::Component*) {
    if (ignoraCliqueFundeinfra_) return;
    if (chkDescontarFundepec->Checked() && ckbDescontarFundeinfra->Checked()) {
        Aviso("Atenção! Desative a geração do Fundepec para ativar o Fundeinfra.");
        ignoraCliqueFundeinfra_ = true;
        ckbDescontarFundeinfra->SetChecked(false);
        ignoraCliqueFundeinfra_ = false;
        throw core::Abort();
    }
    db::Query* row = Janela().Tabela();
    if (!ckbDescontarFundeinfra->Checked() || !row || !EmEdicao(*row)) return;
    if (Vazio(row->FieldByName("DESCRICAO_CAMPO_FUNDEINFRA").AsVariant()))
        row->FieldByName("DESCRICAO_CAMPO_FUNDEINFRA").SetAsString("Desc. Fundeinfra");
}

void AbaFaturamento::edtTipoImpostoFundeinfraExit(ui::Component*) {
    ChecaTipoImposto(Janela(), edtTipoImpostoFundeinfra, "TIPO_IMPOSTO_FUNDEINFRA", "DESCRICAO_IMPOSTO_FUNDEINFRA",
                     kFundeinfra, false);
}

void AbaFaturamento::btnTipoImpostoFundeinfraClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoFundeinfra, "TIPO_IMPOSTO_FUNDEINFRA", kSqlTiposImposto, 2,
                           EstiloPesquisa::Lista);
}

void AbaFaturamento::edtTipoImpostoFundeinfraKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, btnTipoImpostoFundeinfra, true);
}

void AbaFaturamento::btnInsertCategoriaEntradaClick(ui::Component*) {
    Janela_t& J = Janela();
    const std::string empresa = EmpresaSql(*J.Tabela());
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", C.DESCRICAO \"Descrição\"\n"
        "  FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        " WHERE NVL(C.ATIVA, 0) = 1 AND C.VISIBILIDADE = 'F' AND NVL(C.IMPRIME_NOTA_DEVOLUCAO, 0) = 1\n"
        "   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PARAMETROS_FUNDEINFRA F WHERE F.CODIGO_EMPRESA = " +
            empresa + " AND F.CATEGORIA_ENTRADA_ISENTA = C.SEQUENCIAL_CATEGORIA_ENTRADA)",
        1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    J.GravaParametrosAntesFilho();
    SincronizaFilho(*Q_Fundeinfra_Categoria, *J.Tabela());
    Q_Fundeinfra_Categoria->Insert();
    Q_Fundeinfra_Categoria->FieldByName("CATEGORIA_ENTRADA_ISENTA").SetValue(v);
    Q_Fundeinfra_Categoria->Post();
    ReabreFilho(*Q_Fundeinfra_Categoria, *J.Tabela());
}

void AbaFaturamento::btnDeleteCategoriaEntradaClick(ui::Component*) {
    if (Q_Fundeinfra_Categoria->IsEmpty()) return;
    if (!Confirma("Deseja excluir registro?")) return;
    Q_Fundeinfra_Categoria->Delete();
}

void AbaFaturamento::btnInsertFornecedorClick(ui::Component*) {
    Janela_t& J = Janela();
    const std::string empresa = EmpresaSql(*J.Tabela());
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT R.CODIGO_FORNECEDOR \"Código\", R.RAZAO_SOCIAL \"Razão Social\"\n"
        "  FROM ORVEX_MAT.FORNECEDOR R\n"
        " WHERE R.SITUACAO = 'A'\n"
        "   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PARAMETROS_FUNDEINFRA F WHERE F.CODIGO_EMPRESA = " +
            empresa + " AND F.CODIGO_FORNECEDOR_ISENTO = R.CODIGO_FORNECEDOR)",
        1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    J.GravaParametrosAntesFilho();
    SincronizaFilho(*Q_Fundeinfra_Fornecedor, *J.Tabela());
    Q_Fundeinfra_Fornecedor->Insert();
    Q_Fundeinfra_Fornecedor->FieldByName("CODIGO_FORNECEDOR_ISENTO").SetValue(v);
    Q_Fundeinfra_Fornecedor->Post();
    ReabreFilho(*Q_Fundeinfra_Fornecedor, *J.Tabela());
}

void AbaFaturamento::btnDeleteFornecedorClick(ui::Component*) {
    if (Q_Fundeinfra_Fornecedor->IsEmpty()) return;
    if (!Confirma("Deseja excluir registro?")) return;
    Q_Fundeinfra_Fornecedor->Delete();
}

void AbaFaturamento::Q_Fundeinfra_CategoriaAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Janela().Tabela()->FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("ID_PARAMETROS_FUNDEINFRA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_PARAMETROS_FUNDEINFRA"));
}

void AbaFaturamento::Q_Fundeinfra_CategoriaAfterPost(db::DataSet& DataSet) {
    Janela_t::AplicaFilho(DataSet);
    Q_Fundeinfra_CategoriaAfterScroll(DataSet);
}

void AbaFaturamento::Q_Fundeinfra_CategoriaAfterDelete(db::DataSet& DataSet) {
    Janela_t::AplicaFilho(DataSet);
    Q_Fundeinfra_CategoriaAfterScroll(DataSet);
}

void AbaFaturamento::Q_Fundeinfra_CategoriaAfterScroll(db::DataSet& DataSet) {
    btnDeleteCategoriaEntrada->SetEnabled(DataSet.Active() && !DataSet.IsEmpty());
}

void AbaFaturamento::Q_Fundeinfra_FornecedorAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Janela().Tabela()->FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("ID_PARAMETROS_FUNDEINFRA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_PARAMETROS_FUNDEINFRA"));
}

void AbaFaturamento::Q_Fundeinfra_FornecedorAfterPost(db::DataSet& DataSet) {
    Janela_t::AplicaFilho(DataSet);
    Q_Fundeinfra_FornecedorAfterScroll(DataSet);
}

void AbaFaturamento::Q_Fundeinfra_FornecedorAfterDelete(db::DataSet& DataSet) {
    Janela_t::AplicaFilho(DataSet);
    Q_Fundeinfra_FornecedorAfterScroll(DataSet);
}

void AbaFaturamento::Q_Fundeinfra_FornecedorAfterScroll(db::DataSet& DataSet) {
    btnDeleteFornecedor->SetEnabled(DataSet.Active() && !DataSet.IsEmpty());
}

// ---------------------------------------------------------------- Fundesa

void AbaFaturamento::DBCheckBoxFundesaCalcularClick(ui::Component*) {
    const bool calcula = DBCheckBoxFundesaCalcular->Checked();
    HabilitaControles(gbFundesa, calcula);
    for (ui::DBEdit* e : {DBEditFundesaIndice, DBEditFundesaTipoImposto})
        e->SetColor(calcula ? ui::clWindow : ui::clMenu);
}

void AbaFaturamento::bFundesaIndiceClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditFundesaIndice, "FUNDESA_CODIGO_INDICE", kSqlIndices, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEditFundesaIndiceExit(ui::Component*) {
    db::Query& row = *Janela().Tabela();
    if (!EmEdicao(row)) row.Edit();
    const db::Field& codigo = row.FieldByName("FUNDESA_CODIGO_INDICE");
    if (Vazio(codigo.AsVariant()) || codigo.AsFloat() <= 0) return;
    Consulta c(
        "SELECT I.DESCRICAO, CASE WHEN I.CIFRA IS NOT NULL THEN 'Valor ' || I.CIFRA ELSE 'Valor Índice' END "
        "CAPTION, ORVEX_FIN.VALOR_INDICE(I.CODIGO_INDICE, TRUNC(SYSDATE)) COTACAO "
        "FROM ORVEX_FIN.INDICE I WHERE I.CODIGO_INDICE = :CODIGO_INDICE");
    c.Param("CODIGO_INDICE", codigo.AsVariant());
    if (c.Abre()) {
        const core::Variant cotacao = c.Campo("COTACAO");
        row.FieldByName("FUNDESA_DESCRICAO_INDICE").SetAsString(c.Campo("DESCRICAO").AsString() + cotacao.AsString());
        row.FieldByName("FUNDESA_DESCRICAO_INDICE_GRID").SetValue(c.Campo("CAPTION"));
        row.FieldByName("FUNDESA_COTACAO_INDICE").SetValue(cotacao);
        cxGridFundesaDBTableView1VALOR_INDICE->SetCaption(c.Campo("CAPTION").AsString());
    } else {
        row.FieldByName("FUNDESA_DESCRICAO_INDICE").Clear();
        row.FieldByName("FUNDESA_DESCRICAO_INDICE_GRID").Clear();
        cxGridFundesaDBTableView1VALOR_INDICE->SetCaption("Valor Índice");
    }
}

void AbaFaturamento::DBEditFundesaIndiceKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, bFundesaIndice);
}

void AbaFaturamento::bFundesaTipoImpostoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditFundesaTipoImposto, "FUNDESA_CODIGO_TIPO_IMPOSTO", kSqlTiposImposto, 2,
                           EstiloPesquisa::Lista);
}

void AbaFaturamento::DBEditFundesaTipoImpostoExit(ui::Component*) {
    ChecaTipoImposto(Janela(), DBEditFundesaTipoImposto, "FUNDESA_CODIGO_TIPO_IMPOSTO", "FUNDESA_DESCRICAO_TP_IMPOSTO",
                     kFundesa, true);
}

void AbaFaturamento::DBEditFundesaTipoImpostoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, bFundesaTipoImposto);
}

void AbaFaturamento::bfundesaGrupoEspecieClick(ui::Component*) {
    Janela_t& J = Janela();
    J.GravaParametrosAntesFilho();
    if (!bfundesaGrupoEspecie->Enabled()) return;
    const std::string empresa = EmpresaSql(*J.Tabela());
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT G.ID_GRUPO_ESPECIE \"Código\", G.DESCRICAO \"Descrição\" FROM ORVEX_PEC.GRUPO_ESPECIE G\n"
        " WHERE NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PARAMETROS_FUNDESA F WHERE F.CODIGO_EMPRESA = " +
            empresa + " AND F.ID_GRUPO_ESPECIE = G.ID_GRUPO_ESPECIE)",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    SincronizaFilho(*Q_Fundesa, *J.Tabela());
    Q_Fundesa->Insert();
    Q_Fundesa->FieldByName("ID_GRUPO_ESPECIE").SetValue(v);
    Q_Fundesa->FieldByName("DESCRICAO_GRUPO_ESPECIE")
        .SetValue(RetornaCampo("ORVEX_PEC.GRUPO_ESPECIE", "DESCRICAO", "ID_GRUPO_ESPECIE", "", v));
    if (cxGridFundesa->CanFocus()) cxGridFundesa->SetFocus();
}

void AbaFaturamento::SpeedButton24Click(ui::Component*) {
    Janela().GravaParametrosAntesFilho();
    if (!Q_Fundesa->IsEmpty()) EditaFilho(*Q_Fundesa);
}

void AbaFaturamento::SpeedButton25Click(ui::Component*) {
    if (!Q_Fundesa->IsEmpty()) Q_Fundesa->Delete();
}

void AbaFaturamento::Q_FundesaAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("VALOR_INDICE").SetDisplayFormat("##,###,##0.0000");
}

void AbaFaturamento::Q_FundesaAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Janela().Tabela()->FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("ID_PARAMETROS_FUNDESA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_PARAMETROS_FUNDESA"));
}

void AbaFaturamento::Q_FundesaBeforePost(db::DataSet& DataSet) {
    const double cotacao = Janela().Tabela()->FieldByName("FUNDESA_COTACAO_INDICE").AsFloat();
    DataSet.FieldByName("VALOR_CABECA")
        .SetAsFloat(ArredondaBanco(DataSet.FieldByName("VALOR_INDICE").AsFloat() * cotacao, 4));
}

void AbaFaturamento::Q_FundesaAfterPost(db::DataSet& DataSet) { Janela_t::AplicaFilho(DataSet); }

void AbaFaturamento::Q_FundesaAfterDelete(db::DataSet& DataSet) { Janela_t::AplicaFilho(DataSet); }

// ---------------------------------------------------------------- TFSA

void AbaFaturamento::DBCheckBoxUtilizaTFSAClick(ui::Component*) {
    const bool usa = DBCheckBoxUtilizaTFSA->Checked();
    HabilitaControles(gbTFSA, usa);
    Cor(DBEditOcorrencia, usa);
    Cor(DBEditMoeda, usa);
}

void AbaFaturamento::SpeedButtonOcorrenciaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditOcorrencia, "TFSA_CODIGO_OCORRENCIA",
                           "SELECT CODIGO_OCORRENCIA \"Código\", DESCRICAO \"Descrição\", TIPO \"Tipo\" "
                           "FROM ORVEX_PEC.OCORRENCIA WHERE DEDUZIR_ACERTO = 1",
                           1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEditOcorrenciaExit(ui::Component*) {
    db::Query& row = *Janela().Tabela();
    if (!EmEdicao(row)) row.Edit();
    db::Field& codigo = row.FieldByName("TFSA_CODIGO_OCORRENCIA");
    db::Field& descricao = row.FieldByName("Descrição Ocorrência");
    if (DBEditOcorrencia->Text().empty() && codigo.IsNull()) {
        descricao.Clear();
        return;
    }
    const core::Variant d = RetornaCampo("ORVEX_PEC.OCORRENCIA", "DESCRICAO", "CODIGO_OCORRENCIA", "DEDUZIR_ACERTO = 1",
                                         codigo.AsVariant());
    if (!d.IsNull()) {
        descricao.SetValue(d);
        return;
    }
    Aviso("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique");
    codigo.Clear();
    descricao.Clear();
    VoltaFoco(DBEditOcorrencia);
}

void AbaFaturamento::DBEditOcorrenciaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, SpeedButtonOcorrencia);
}

void AbaFaturamento::SpeedButtonMoedaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditMoeda, "TFSA_CODIGO_INDICE", kSqlIndices, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEditMoedaExit(ui::Component*) {
    Janela_t& J = Janela();
    if (!EmEdicao(*J.Tabela())) J.Tabela()->Edit();
    J.DescricaoCampo("TFSA_CODIGO_INDICE", "ORVEX_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "Descrição Índice");
}

void AbaFaturamento::DBEditMoedaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, SpeedButtonMoeda);
}

void AbaFaturamento::b_AdicionaClick(ui::Component*) {
    if (!b_Adiciona->Enabled()) return;
    Janela_t& J = Janela();
    J.GravaParametrosAntesFilho();
    SincronizaFilho(*Q_TFSA, *J.Tabela());
    Q_TFSA->Insert();
    if (cxGridTFSA->CanFocus()) cxGridTFSA->SetFocus();
    b_Exclui->SetEnabled(true);
}

void AbaFaturamento::b_ExcluiClick(ui::Component*) {
    if (!b_Exclui->Enabled() || Q_TFSA->IsEmpty()) return;
    Q_TFSA->Delete();
}

void AbaFaturamento::cxGridTFSADBTableView1Column1PropertiesButtonClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.ESPECIE_GADO", 1, 2, 3, pgWordSearch,
        "");
    if (v.IsNull()) return;
    EditaFilho(*Q_TFSA);
    Q_TFSA->FieldByName("ID_ESPECIE_GADO").SetValue(v);
    Q_TFSA->FieldByName("Descrição Espécie")
        .SetValue(RetornaCampo("ORVEX_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "", v));
}

void AbaFaturamento::Q_TFSAAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("ALIQUOTA").SetDisplayFormat("##,###,##0.000000");
}

void AbaFaturamento::Q_TFSAAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Janela().Tabela()->FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("TIPO").SetAsString("A");
    DataSet.FieldByName("ID_PARAMETROS_TFSA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_PARAMETROS_TFSA"));
}

void AbaFaturamento::Q_TFSABeforePost(db::DataSet& DataSet) {
    // Each posted row is stored at once, so the stored rows are the whole grid.
    Consulta c(
        "SELECT COUNT(*) QTD FROM ORVEX_PEC.PARAMETROS_TFSA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
        "AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO AND ID_PARAMETROS_TFSA <> :ID_PARAMETROS_TFSA");
    c.Param("CODIGO_EMPRESA", DataSet.FieldByName("CODIGO_EMPRESA").AsVariant());
    c.Param("ID_ESPECIE_GADO", DataSet.FieldByName("ID_ESPECIE_GADO").AsVariant());
    c.Param("ID_PARAMETROS_TFSA", DataSet.FieldByName("ID_PARAMETROS_TFSA").AsVariant());
    if (c.Abre() && c.Campo("QTD").AsFloat() > 0) {
        CaixaAtencao("Somente é permitido um parametro para cada Espécie de Gado!");
        throw core::Abort();
    }
}

void AbaFaturamento::Q_TFSAAfterPost(db::DataSet& DataSet) { Janela_t::AplicaFilho(DataSet); }

void AbaFaturamento::Q_TFSAAfterDelete(db::DataSet& DataSet) { Janela_t::AplicaFilho(DataSet); }

// ---------------------------------------------------------------- operation natures and categories

void AbaFaturamento::b_CategoriaPrazoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit6, "CATEGORIA_A_PRAZO", kSqlCategoriasAtivas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit6Exit(ui::Component*) {
    Janela().DescricaoCampo("CATEGORIA_A_PRAZO", "ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                            "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA_PRAZO", "ATIVA = 1");
}

void AbaFaturamento::DBEdit6KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_CategoriaPrazo);
}

void AbaFaturamento::b_CategoriaVistaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit7, "CATEGORIA_A_VISTA", kSqlCategoriasAtivas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit7Exit(ui::Component*) {
    Janela().DescricaoCampo("CATEGORIA_A_VISTA", "ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                            "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA_VISTA", "ATIVA = 1");
}

void AbaFaturamento::DBEdit7KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_CategoriaVista);
}

void AbaFaturamento::b_NaturezaDentroEstadoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit4, "NATUREZA_DENTRO_ESTADO", kSqlNaturezas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit4Exit(ui::Component*) {
    Janela().DescricaoCampo("NATUREZA_DENTRO_ESTADO", "ORVEX_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO",
                            "DESC_NATUREZA_DENTRO_ESTADO");
}

void AbaFaturamento::DBEdit4KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_NaturezaDentroEstado);
}

void AbaFaturamento::b_NaturezaForaEstadoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit5, "NATUREZA_FORA_ESTADO", kSqlNaturezas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit5Exit(ui::Component*) {
    Janela().DescricaoCampo("NATUREZA_FORA_ESTADO", "ORVEX_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO",
                            "DESC_NATUREZA_FORA_ESTADO");
}

void AbaFaturamento::DBEdit5KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_NaturezaForaEstado);
}

void AbaFaturamento::b_CategoriaComplementoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit2, "CATEGORIA_COMPLEMENTO",
                           std::string(kSqlCategoriasAtivas) + " AND NOTA_COMPLEMENTO = 1", 1,
                           EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit2Exit(ui::Component*) {
    Janela_t& J = Janela();
    J.DescricaoCampo("CATEGORIA_COMPLEMENTO", "ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                     "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA_COMPL", "NOTA_COMPLEMENTO = 1 AND ATIVA = 1");
    if (DBEdit2->Text().empty() || !J.Tabela()->FieldByName("DESCRICAO_CATEGORIA_COMPL").AsString().empty()) return;
    Aviso("Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está Ativa! ");
    Define(*J.Tabela(), "CATEGORIA_COMPLEMENTO", core::Variant());
    VoltaFoco(DBEdit2);
}

void AbaFaturamento::DBEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_CategoriaComplemento);
}

void AbaFaturamento::b_NaturezaDevDentroEstadoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit31, "NATUREZA_DEV_DENTRO_ESTADO", kSqlNaturezas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit31Exit(ui::Component*) {
    Janela().DescricaoCampo("NATUREZA_DEV_DENTRO_ESTADO", "ORVEX_MAT.NATUREZA_OPERACAO", "NOME",
                            "CODIGO_NATUREZA_OPERACAO", "DESC_NAT_DEV_DENTRO_ESTADO");
}

void AbaFaturamento::DBEdit31KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_NaturezaDevDentroEstado);
}

void AbaFaturamento::b_NaturezaDevForaEstadoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit32, "NATUREZA_DEV_FORA_ESTADO", kSqlNaturezas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit32Exit(ui::Component*) {
    Janela().DescricaoCampo("NATUREZA_DEV_FORA_ESTADO", "ORVEX_MAT.NATUREZA_OPERACAO", "NOME",
                            "CODIGO_NATUREZA_OPERACAO", "DESC_NAT_DEV_FORA_ESTADO");
}

void AbaFaturamento::DBEdit32KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_NaturezaDevForaEstado);
}

void AbaFaturamento::b_CategoriaDevEntradaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit29, "CATEGORIA_DEVOLUCAO_ENTRADA",
                           std::string(kSqlCategoriasAtivas) + " ORDER BY SEQUENCIAL_CATEGORIA_ENTRADA", 1,
                           EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit29Exit(ui::Component*) {
    Janela().DescricaoCampo("CATEGORIA_DEVOLUCAO_ENTRADA", "ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                            "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCR_CATEGORIA_DEV_ENTRADA", "ATIVA = 1");
}

void AbaFaturamento::DBEdit29KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_CategoriaDevEntrada);
}

void AbaFaturamento::b_CategoriaDevSaidaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit30, "CATEGORIA_DEVOLUCAO_SAIDA",
                           "SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\" "
                           "FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 1 ORDER BY SEQUENCIAL_CATEGORIA_PEDIDO",
                           1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit30Exit(ui::Component*) {
    Janela().DescricaoCampo("CATEGORIA_DEVOLUCAO_SAIDA", "ORVEX_VEN.CATEGORIA_PEDIDO", "DESCRICAO",
                            "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCR_CATEGORIA_DEV_SAIDA", "ATIVA = 1");
}

void AbaFaturamento::DBEdit30KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_CategoriaDevSaida);
}

void AbaFaturamento::chkNomenclaturaPadraoClick(ui::Component*) {
    HabilitaNomenclaturaPadrao(edtCodigoItemNfeComplemento, edtDescricaoItemNfeComplemento,
                               chkNomenclaturaPadrao->Checked());
}

void AbaFaturamento::chkNomenclaturaPadraoExit(ui::Component* Sender) { chkNomenclaturaPadraoClick(Sender); }

void AbaFaturamento::Q_Paramentros_Natureza_OperacaoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_PARAMETROS_NAT_OPERACAO")
        .SetAsFloat(ProximaSequencia("orvex_pec.sq_parametros_nat_operacao"));
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Janela().Tabela()->FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("GERA_FINANCEIRO").SetAsInteger(0);
}

void AbaFaturamento::Q_Paramentros_Natureza_OperacaoBeforePost(db::DataSet& DataSet) {
    const core::Variant categoria = DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsVariant();
    const core::Variant dentro = DataSet.FieldByName("NATUREZA_DENTRO_ESTADO").AsVariant();
    const core::Variant fora = DataSet.FieldByName("NATUREZA_FORA_ESTADO").AsVariant();
    if (categoria.IsNull() || dentro.IsNull() || fora.IsNull()) throw core::Abort();
    if (DataSet.State() == db::DataSetState::Insert) {
        Consulta c(
            "SELECT COUNT(*) QTD FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE CODIGO_EMPRESA = "
            ":CODIGO_EMPRESA AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
        c.Param("CODIGO_EMPRESA", DataSet.FieldByName("CODIGO_EMPRESA").AsVariant());
        c.Param("SEQUENCIAL_CATEGORIA_ENTRADA", categoria);
        if (c.Abre() && c.Campo("QTD").AsFloat() > 0) {
            CaixaAtencao("Esta Categoria Entrada ja está parametrizada!");
            throw core::Abort();
        }
    }
    const db::Query& row = *Janela().Tabela();
    struct Ocupada {
        const char* coluna;
        const char* mensagem;
    };
    static const Ocupada ocupadas[] = {
        {"CATEGORIA_A_PRAZO",
         "Categoria já cadastrada Para Faturamento Entrada - A Prazo. \rNa Aba Faturamento -  Natureza da Operação / "
         "Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. "},
        {"CATEGORIA_A_VISTA",
         "Categoria já cadastrada Para Faturamento Entrada - A Vista. \rNa Aba Faturamento -  Natureza da Operação / "
         "Categoria - Faturamento Entrada - Grupo Categoria - A Vista. "},
        {"CATEGORIA_DEVOLUCAO_ENTRADA",
         "Categoria já cadastrada Para Devolução - NF Entrada. \rNa Aba Faturamento -  Natureza da Operação / "
         "Categoria - Devolução - Grupo Categoria - NF Entrada. "},
    };
    for (const Ocupada& o : ocupadas) {
        const db::Field& f = row.FieldByName(o.coluna);
        if (!f.IsNull() && f.AsFloat() == categoria.AsFloat()) {
            Aviso(o.mensagem);
            throw core::Abort();
        }
    }
    if (!ValidaNaturezaOperacao(dentro, "CFOP Dentro do Estado")) throw core::Abort();
    if (!ValidaNaturezaOperacao(fora, "CFOP Fora do Estado")) throw core::Abort();
}

void AbaFaturamento::Q_Paramentros_Natureza_OperacaoAfterPost(db::DataSet& DataSet) { Janela_t::AplicaFilho(DataSet); }

void AbaFaturamento::Q_Paramentros_Natureza_OperacaoAfterDelete(db::DataSet& DataSet) {
    Janela_t::AplicaFilho(DataSet);
}

void AbaFaturamento::DS_Paramentros_Natureza_OperacaoStateChange(ui::Component*) {
    const bool linhas = Q_Paramentros_Natureza_Operacao->Active() && !Q_Paramentros_Natureza_Operacao->IsEmpty();
    SpeedButton18->SetEnabled(linhas);
    SpeedButton19->SetEnabled(linhas);
}

void AbaFaturamento::cxGrid2DBTableView1Column1PropertiesButtonClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    EditaFilho(*Q_Paramentros_Natureza_Operacao);
    Q_Paramentros_Natureza_Operacao->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(v);
    cxGrid2DBTableView1Column1PropertiesValidate(nullptr, v.AsString());
}

void AbaFaturamento::cxGrid2DBTableView1Column1PropertiesValidate(ui::Component*, const std::string& Valor) {
    const core::Variant d = Valor.empty() ? core::Variant()
                                          : RetornaCampo("ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                                         "SEQUENCIAL_CATEGORIA_ENTRADA", "", core::Variant(Valor));
    EditaFilho(*Q_Paramentros_Natureza_Operacao);
    Q_Paramentros_Natureza_Operacao->FieldByName("DESCRICAO_CATEGORIA").SetAsString(d.IsNull() ? "" : d.AsString());
}

void AbaFaturamento::cxGrid2DBTableView1Column2PropertiesButtonClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(kSqlNaturezas, 1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    EditaFilho(*Q_Paramentros_Natureza_Operacao);
    Q_Paramentros_Natureza_Operacao->FieldByName("NATUREZA_DENTRO_ESTADO").SetValue(v);
}

void AbaFaturamento::cxGrid2DBTableView1Column3PropertiesButtonClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(kSqlNaturezas, 1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    EditaFilho(*Q_Paramentros_Natureza_Operacao);
    Q_Paramentros_Natureza_Operacao->FieldByName("NATUREZA_FORA_ESTADO").SetValue(v);
}

void AbaFaturamento::SpeedButton17Click(ui::Component*) {
    if (!SpeedButton17->Enabled()) return;
    Janela_t& J = Janela();
    J.GravaParametrosAntesFilho();
    SincronizaFilho(*Q_Paramentros_Natureza_Operacao, *J.Tabela());
    Q_Paramentros_Natureza_Operacao->Insert();
    SpeedButton19->SetEnabled(true);
}

void AbaFaturamento::SpeedButton18Click(ui::Component*) {
    if (!SpeedButton18->Enabled()) return;
    Janela().GravaParametrosAntesFilho();
    EditaFilho(*Q_Paramentros_Natureza_Operacao);
}

void AbaFaturamento::SpeedButton19Click(ui::Component*) {
    if (!SpeedButton19->Enabled() || Q_Paramentros_Natureza_Operacao->IsEmpty()) return;
    Q_Paramentros_Natureza_Operacao->Delete();
}

void AbaFaturamento::GravaNaturezaOperacao() {
    if (Q_Paramentros_Natureza_Operacao->Active() && EmEdicao(*Q_Paramentros_Natureza_Operacao))
        Q_Paramentros_Natureza_Operacao->Post();
}

void AbaFaturamento::DescartaNaturezaOperacao() {
    if (Q_Paramentros_Natureza_Operacao->Active() && EmEdicao(*Q_Paramentros_Natureza_Operacao))
        Q_Paramentros_Natureza_Operacao->Cancel();
}

// ---------------------------------------------------------------- payable titles

bool AbaFaturamento::ValidarOcorrenciaAcerto(double Codigo) {
    if (Codigo == 0) {
        CaixaAtencao("Ocorrência Acerto não informada!");
        return false;
    }
    Consulta c("SELECT TIPO FROM ORVEX_PEC.OCORRENCIA WHERE CODIGO_OCORRENCIA = :CODIGO_OCORRENCIA");
    c.Param("CODIGO_OCORRENCIA", Codigo);
    if (!c.Abre()) {
        CaixaAtencao("Ocorrência não cadastrada!");
        return false;
    }
    if (c.Campo("TIPO").AsString() != "D") {
        CaixaAtencao("Ocorrência não permitida! Informe apenas ocorrências do tipo Débito");
        return false;
    }
    return true;
}

void AbaFaturamento::HabilitaOcorrenciaDevolucao(bool Habilita) {
    for (ui::DBEdit* e : {DBEdit37, edtObsOcorrenciaDevPFisica}) {
        e->SetEnabled(Habilita);
        e->SetColor(Habilita ? ui::clWhite : ui::clBtnFace);
    }
    b_OcorrenciaAcerto->SetEnabled(Habilita);
}

void AbaFaturamento::chkSomaDevolucaoNotaEntradaClick(ui::Component*) {
    HabilitaOcorrenciaDevolucao(chkSomaDevolucaoNotaEntrada->Checked());
}

void AbaFaturamento::b_OcorrenciaAcertoClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT CODIGO_OCORRENCIA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.OCORRENCIA WHERE TIPO = 'D' "
        "ORDER BY CODIGO_OCORRENCIA",
        1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    Define(*Janela().Tabela(), "CODIGO_OCORRENCIA_DEV_PFISICA", v);
    if (DBEdit37->CanFocus()) DBEdit37->SetFocus();
    DBEdit37Exit(DBEdit37);
}

void AbaFaturamento::DBEdit37Exit(ui::Component*) {
    Janela_t& J = Janela();
    if (!ValidarOcorrenciaAcerto(J.Tabela()->FieldByName("CODIGO_OCORRENCIA_DEV_PFISICA").AsFloat()))
        VoltaFoco(DBEdit37);
    J.DescricaoCampo("CODIGO_OCORRENCIA_DEV_PFISICA", "ORVEX_PEC.OCORRENCIA", "DESCRICAO", "CODIGO_OCORRENCIA",
                     "DESCRICAO_OCORRENCIA_ACERTO");
}

void AbaFaturamento::DBEdit37KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_OcorrenciaAcerto);
}

void AbaFaturamento::b_EmpresaCobrancaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit16, "EMPRESA_COBRANCA", kSqlEmpresasPermitidas, 1, EstiloPesquisa::InicioCodigo,
                           false);
}

void AbaFaturamento::DBEdit16Exit(ui::Component*) {
    Janela_t& J = Janela();
    if (J.Tabela()->FieldByName("RAZAO_SOCIAL").IsNull()) return;
    J.DescricaoCampo("EMPRESA_COBRANCA", "ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                     "RAZAO_SOCIAL_EMPRESA_COBRANCA");
}

void AbaFaturamento::DBEdit16KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_EmpresaCobranca);
}

// ---------------------------------------------------------------- accessory expenses, dead animals, bonus

void AbaFaturamento::HabilitaDespesasAcessorias() {
    HabilitaControles(gbDespesasAcessorias,
                      chkImprimeDespesasAcessorias->Checked() && chkImprimeDespesasAcessorias->Enabled());
}

void AbaFaturamento::chkImprimeDespesasAcessoriasClick(ui::Component*) { HabilitaDespesasAcessorias(); }

void AbaFaturamento::DBChk_AnimaisMortosClick(ui::Component*) {
    const bool informa = DBChk_AnimaisMortos->Checked();
    for (ui::DBEdit* e : {DBEditDestino, DBEditQualidade, edtDestinoSequestro, edtQualidadeSequestro}) {
        e->SetEnabled(informa);
        Cor(e, informa);
    }
    for (ui::SpeedButton* b : {b_Destino, b_Qualidade, b_DestinoSequestro, b_QualidadeSequestro})
        b->SetEnabled(informa);
    db::Query* row = Janela().Tabela();
    if (informa || !row || !EmEdicao(*row)) return;
    for (const char* c :
         {"TIPIFICACAO_MORTOS", "DESCRICAO_DESTINO_MORTOS", "QUALIDADE_MORTOS", "DESCRICAO_QUALIDADE_MORTOS",
          "TIPIFICACAO_SEQUESTRO", "DESCRICAO_DESTINO_SEQUEST", "QUALIDADE_SEQUESTRO", "DESCRICAO_QUALIDADE_SEQUEST"})
        Define(*row, c, core::Variant());
}

namespace {

// Dead-animal destinations: a rendering destination is no destination.
void ChecaDestino(Janela_t& J, ui::DBEdit* edit, const std::string& coluna, const std::string& descricao) {
    db::Query& row = *J.Tabela();
    if (!EmEdicao(row)) return;
    const core::Variant codigo = row.FieldByName(coluna).AsVariant();
    if (Vazio(codigo) || codigo.AsFloat() == 0) {
        Define(row, descricao, core::Variant());
        return;
    }
    const core::Variant d =
        RetornaCampo("ORVEX_PEC.TIPIFICACAO_GADO", "DESCRICAO", "ID_TIPIFICACAO_GADO", "GRAXARIA = 0", codigo);
    if (!d.IsNull()) {
        Define(row, descricao, d);
        return;
    }
    Erro("Destino não cadastrado ou configurado como \"Graxaria\"!");
    Define(row, coluna, core::Variant());
    Define(row, descricao, core::Variant());
    VoltaFoco(edit);
}

void ChecaQualidade(Janela_t& J, ui::DBEdit* edit, const std::string& coluna, const std::string& descricao) {
    db::Query& row = *J.Tabela();
    if (!EmEdicao(row)) return;
    const core::Variant codigo = row.FieldByName(coluna).AsVariant();
    if (Vazio(codigo) || codigo.AsFloat() == 0) {
        Define(row, descricao, core::Variant());
        return;
    }
    const core::Variant d =
        RetornaCampo("ORVEX_PEC.QUALIDADE_CARCACA", "DESCRICAO", "ID_QUALIDADE_CARCACA", "", codigo);
    if (!d.IsNull()) {
        Define(row, descricao, d);
        return;
    }
    Aviso("Qualidade não Cadastrada no Sistema!");
    Define(row, descricao, core::Variant());
    VoltaFoco(edit);
}

}  // namespace

void AbaFaturamento::b_DestinoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditDestino, "TIPIFICACAO_MORTOS", kSqlDestinos, 1, EstiloPesquisa::ContendoTexto);
}

void AbaFaturamento::DBEditDestinoExit(ui::Component*) {
    ChecaDestino(Janela(), DBEditDestino, "TIPIFICACAO_MORTOS", "DESCRICAO_DESTINO_MORTOS");
}

void AbaFaturamento::DBEditDestinoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_Destino, true);
}

void AbaFaturamento::b_QualidadeClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditQualidade, "QUALIDADE_MORTOS", kSqlQualidades, 1, EstiloPesquisa::ContendoTexto);
}

void AbaFaturamento::DBEditQualidadeExit(ui::Component*) {
    ChecaQualidade(Janela(), DBEditQualidade, "QUALIDADE_MORTOS", "DESCRICAO_QUALIDADE_MORTOS");
}

void AbaFaturamento::DBEditQualidadeKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_Qualidade, true);
}

void AbaFaturamento::b_DestinoSequestroClick(ui::Component*) {
    Janela().PesquisaCampo(edtDestinoSequestro, "TIPIFICACAO_SEQUESTRO", kSqlDestinos, 1,
                           EstiloPesquisa::ContendoTexto);
}

void AbaFaturamento::edtDestinoSequestroExit(ui::Component*) {
    ChecaDestino(Janela(), edtDestinoSequestro, "TIPIFICACAO_SEQUESTRO", "DESCRICAO_DESTINO_SEQUEST");
}

void AbaFaturamento::edtDestinoSequestroKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_DestinoSequestro, true);
}

void AbaFaturamento::b_QualidadeSequestroClick(ui::Component*) {
    Janela().PesquisaCampo(edtQualidadeSequestro, "QUALIDADE_SEQUESTRO", kSqlQualidades, 1,
                           EstiloPesquisa::ContendoTexto);
}

void AbaFaturamento::edtQualidadeSequestroExit(ui::Component*) {
    ChecaQualidade(Janela(), edtQualidadeSequestro, "QUALIDADE_SEQUESTRO", "DESCRICAO_QUALIDADE_SEQUEST");
}

void AbaFaturamento::edtQualidadeSequestroKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    Janela_t::TeclaPesquisa(Key, b_QualidadeSequestro, true);
}

void AbaFaturamento::chkUtilizaBonificacaoRCMClick(ui::Component*) {
    const bool usa = chkUtilizaBonificacaoRCM->Checked();
    for (ui::DBEdit* e : {edtRcmMinimo, edtRcmMaximo, edtIndiceBonificacaoMin, edtIndiceBonificacaoMax}) {
        e->SetEnabled(usa);
        Cor(e, usa);
    }
}

// ---------------------------------------------------------------- freight closing

void AbaFaturamento::HabilitaUsuariosValorAdicionalFrete(bool Habilita) {
    btnIncluiUsuarioCCE->SetEnabled(Habilita);
    btnExcluiUsuarioCCE->SetEnabled(Habilita);
    Q_UsuarioValorAdicionalFrete->Close();
    if (Habilita) Q_UsuarioValorAdicionalFrete->Open();
}

void AbaFaturamento::chkUtilizaPermissaoValorAdicionalFreteClick(ui::Component*) {
    if (chkUtilizaPermissaoValorAdicionalFrete->Checked()) {
        HabilitaUsuariosValorAdicionalFrete(true);
        return;
    }
    // Switching the permission off revokes it from every listed user, one by one: the list
    // holds every user that has it.
    db::Query& usuarios = *Q_UsuarioValorAdicionalFrete;
    if (usuarios.Active() && !usuarios.IsEmpty()) {
        std::vector<std::string> nomes;
        for (usuarios.First(); !usuarios.Eof(); usuarios.Next())
            nomes.push_back(usuarios.FieldByName("USERNAME").AsString());
        for (const std::string& nome : nomes)
            Janela().AtualizaPermissaoUsuarioValorAdicionalFrete(nome, puExcluir);
    }
    HabilitaUsuariosValorAdicionalFrete(false);
}

void AbaFaturamento::btnIncluiUsuarioCCEClick(ui::Component*) {
    const core::Variant usuario = F_PesquisaGlobal5->Open(
        "SELECT F.USERNAME \"Usuário\", E.NOME \"Nome\" FROM ORVEX_RH.V_FUNCIONARIO_ATIVO F, ORVEX_VEN.V_ENTIDADE E\n"
        " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND F.USERNAME IS NOT NULL AND E.SITUACAO = 'A'",
        1, 2, 1, pgWordSearch, "");
    if (usuario.IsNull()) return;
    const core::Variant entidade = RetornaCampo("ORVEX_RH.V_FUNCIONARIO_ATIVO", "ID_ENTIDADE", "USERNAME", "", usuario);
    if (EntidadeAtiva(entidade.IsNull() ? 0.0 : entidade.AsFloat()) == 0) {
        Erro("Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
        throw core::Abort();
    }
    Janela().AtualizaPermissaoUsuarioValorAdicionalFrete(usuario.AsString(), puIncluir);
    Q_UsuarioValorAdicionalFrete->Close();
    Q_UsuarioValorAdicionalFrete->Open();
}

void AbaFaturamento::btnExcluiUsuarioCCEClick(ui::Component*) {
    db::Query& usuarios = *Q_UsuarioValorAdicionalFrete;
    if (!usuarios.Active() || usuarios.IsEmpty()) return;
    if (!Confirma("Deseja excluir a permissão do usuário?")) return;
    Janela().AtualizaPermissaoUsuarioValorAdicionalFrete(usuarios.FieldByName("USERNAME").AsString(),
                                                                  puExcluir);
    usuarios.Close();
    usuarios.Open();
}
