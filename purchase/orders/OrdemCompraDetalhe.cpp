#include "purchase/orders/OrdemCompraDetalhe.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/CartaoAssinatura.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/ItensOrdemCompra.h"
#include "purchase/orders/JustificativaOrdemCompraGado.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/OrdemCompraAdiantamento.h"
#include "purchase/orders/OrdemCompraDetalhe.form.h"
#include "purchase/orders/OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "purchase/orders/OrdemCompraItens.h"
#include "purchase/orders/PrecoLote.h"
#include "purchase/orders/PostOrdemCompraAnimais.h"
#include "purchase/orders/RegrasOrdemCompra.h"

TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe = nullptr;

DetalheOrdem* DetalheOrdemAberto() { return F_OrdemCompraDetalhe; }

db::Query& TF_OrdemCompraDetalhe::AdiantamentosDaOrdem() { return *Q_Adiantamento; }
db::Query& TF_OrdemCompraDetalhe::EmpresaDaOrdem() { return *Q_Empresa; }
db::Query& TF_OrdemCompraDetalhe::ParametrosOrdem() { return *Q_Parametros; }
db::Query& TF_OrdemCompraDetalhe::LotesAbate() { return *Q_LoteAbate; }
db::Query& TF_OrdemCompraDetalhe::ContasDoFavorecido() { return *Q_AcertoContasBancarias; }
db::DataSource& TF_OrdemCompraDetalhe::FonteContasDoFavorecido() { return *DS_AcertoContasBancarias; }
db::DataSource& TF_OrdemCompraDetalhe::FonteItens() { return *DS_Item_Ordem_Compra_Gado; }
db::Query& TF_OrdemCompraDetalhe::TabelasDesconto() { return *Q_TabelaDesconto; }
db::DataSource& TF_OrdemCompraDetalhe::FonteTabelasDesconto() { return *DS_TabelaDesconto; }

namespace ordem_compra_detalhe {

namespace tx = core::text;

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

bool Vazio(const db::Field& f) { return f.IsNull() || tx::Trim(f.AsString()).empty(); }
bool VazioOuZero(const db::Field& f) { return Vazio(f) || f.AsFloat() == 0; }

void Para(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

void Liga(const std::optional<bool>& v, std::initializer_list<ui::Control*> controles) {
    if (!v) return;
    for (ui::Control* c : controles) c->SetEnabled(*v);
}

void ReabreCom(db::Query& q, const char* parametro, const core::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

constexpr const char* kPecuaristaInativo =
    "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

}  // namespace

const ui::HandlerTable& TF_OrdemCompraDetalhe::Handlers() {
    return forms::OrdemCompraDetalheHandlers<TF_OrdemCompraDetalhe>(nullptr);
}

TF_OrdemCompraDetalhe::TF_OrdemCompraDetalhe(ui::Component* owner) : TCF_OrdemCompraDetalhe(owner) {
    forms::LoadOrdemCompraDetalhe(*this, &Handlers());
    F_OrdemCompraDetalhePrioridadeMonitoramento = ui::Create<TF_OrdemCompraDetalhePrioridadeMonitoramento>(this);
    // The order's controls show the list's row, whose data source lives in the list.
    db::DataSource* ordem = lista.janela()->DS_MainTable;
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::Component* c = Components(i);
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) {
            if (!e->DataSource()) e->SetDataSource(ordem);
        } else if (auto* t = dynamic_cast<ui::DBText*>(c)) {
            if (!t->DataSource()) t->SetDataSource(ordem);
        } else if (auto* m = dynamic_cast<ui::DBMemo*>(c)) {
            if (!m->DataSource()) m->SetDataSource(ordem);
        } else if (auto* k = dynamic_cast<ui::DBCheckBox*>(c)) {
            if (!k->DataSource()) k->SetDataSource(ordem);
        } else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) {
            if (!r->DataSource()) r->SetDataSource(ordem);
        }
    }
    F_OrdemCompraAdiantamento = ui::Create<TF_OrdemCompraAdiantamento>(this);
    RDprint1.SetPortaComunicacao("LPT1");
    RDprint1.SetAcentuacao(print::Acentuacao::Transliterate);
    RDprint1.SetTamanhoQteLinhas(66);
    RDprint1.SetTamanhoQteColunas(90);
    RDprint1.SetFonteTamanhoPadrao(print::TamanhoFonte::S10cpp);
    // Only a calculated column makes the list run its calculation while a line is typed.
    Q_Forma_Pagamento->AddCalcField("AVISO_PERCENTUAL", db::FieldType::String, 5);
    if (Panel5->Visible() && lista.janela()->MainTable->State() == db::DataSetState::Insert) {
        db::Query& o = *lista.janela()->MainTable;
        const core::Variant codigo = PrimeiroValor(
            "SELECT CODIGO_FUNCIONARIO FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = :U", {{"U", RetornaUsuario()}});
        o.FieldByName("Código Funcionário").SetValue(codigo);
        o.FieldByName("Comprador Ordem Compra")
            .SetValue(RetornaCampo("ORVEX_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO", "", codigo));
    }
}

TF_OrdemCompraDetalhe::~TF_OrdemCompraDetalhe() {
    if (F_OrdemCompraDetalhe == this) F_OrdemCompraDetalhe = nullptr;
    F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;
}

db::Query& TF_OrdemCompraDetalhe::Ordem() { return *lista.janela()->MainTable; }

db::Query& OrdemDaLista() { return *TF_OrdemCompraDetalhe::lista.janela()->MainTable; }

bool TF_OrdemCompraDetalhe::habilitaBotaoInclui() {
    const int cota = lista.janela()->Q_Parametro_Compra->Active()
                         ? static_cast<int>(lista.janela()->Q_Parametro_Compra->FieldByName("VALIDAR_COTA_OC").AsInteger())
                         : 0;
    const int especie =
        Q_Parametros->Active() ? static_cast<int>(Q_Parametros->FieldByName("VALIDAR_ESPECIE_NEGOCIADA_OC").AsInteger())
                               : 0;
    return HabilitaBotaoInclui(Ordem().FieldByName("Situação").AsString(), cota, especie);
}

void TF_OrdemCompraDetalhe::AtivaBotoes(db::Query*& M_Table) {
    AtivaMonitoramento();
    db::Query& o = *M_Table;
    const std::string situacao = o.FieldByName("Situação").AsString();
    const bool aprovacao = Q_Parametros->FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() == 1;
    EntradaSituacao e;
    e.situacao = situacao;
    e.idModificaOc = o.FieldByName("ID_MODIFICA_OC").AsFloat();
    e.aprovarPermitido = aprovacao && lista.janela()->Q_Permissao->Active() && !lista.janela()->Q_Permissao->IsEmpty();
    e.direitoCancelar = Q_Funcionario->FieldByName("CANCELAR_ORDEM_COMPRA_GADO").AsInteger() == 1;
    e.direitoTabela = Q_Funcionario->FieldByName("ALTERA_TAB_DESCONTO_GADO").AsInteger() == 1;
    e.habilitaInclui = habilitaBotaoInclui();
    const EstadoSituacao s = TabelaSituacao(e);
    if (s.conhecida) {
        const std::pair<ui::SpeedButton*, const EstadoBotao*> botoes[] = {
            {SpeedButton25, &s.fechar}, {SpeedButton28, &s.cancelar}, {SpeedButton38, &s.aprovar}};
        for (const auto& [b, estado] : botoes) {
            b->SetEnabled(estado->ligado);
            b->SetHint(estado->dica);
        }
        ordem_compra_detalhe::Liga(s.modificar, {btnModificar});
        ordem_compra_detalhe::Liga(s.incluiItem, {SpeedButton6});
        ordem_compra_detalhe::Liga(s.alteraItem, {SpeedButton11});
        ordem_compra_detalhe::Liga(s.excluiItem, {SpeedButton13});
        ordem_compra_detalhe::Liga(s.incluiPagamento, {SpeedButton15});
        ordem_compra_detalhe::Liga(s.excluiPagamento, {SpeedButton16});
        if (s.gradePagamentoSomenteLeitura) DBGrid14->SetReadOnly(*s.gradePagamentoSomenteLeitura);
        ordem_compra_detalhe::Liga(s.tabelasDesconto, {btnIncluirTabelaDesconto, btnAlterarTabelaDesconto});
        ordem_compra_detalhe::Liga(s.mercadoFuturo, {ckbNegociacaoMercadoFuturo});
    }
    EntradaTrava t;
    t.variante = VarianteAprovacao::AtivaBotoes;
    t.situacao = situacao;
    t.aprovacaoOrdemCompra = aprovacao;
    t.bloqueiaNegociacao = Q_Parametros->FieldByName("BLOQ_NEGOCIACAO_OC_APROVADA").AsInteger() == 1;
    t.habilitaInclui = e.habilitaInclui;
    AplicaTrava(TravaAprovacao(t));
    ReabreLotes();
    // A lot released for billing fixes the discounts its prices were made with.
    if (!Q_LoteAbate->IsEmpty() && !Q_LoteAbate->FieldByName("DATA_LIBERACAO_FAT").IsNull())
        for (ui::Control* c : std::initializer_list<ui::Control*>{btnIncluirTabelaDesconto, btnAlterarTabelaDesconto})
            c->SetEnabled(false);
    if (gera_faturamento_ordem_compra == 1) RegraBotaoAcerto();
}

void TF_OrdemCompraDetalhe::RegraBotaoAcerto() {
    const core::Variant ordem = Ordem().FieldByName("Número Ordem Compra").Value();
    const bool precificado =
        PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.LOTE_ABATE L "
                      "WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND L.ID_ORDEM_COMPRA_GADO = :O "
                      "AND P.VALOR_UNITARIO IS NOT NULL AND P.ID_ESPECIE_GADO_NOTA IS NOT NULL "
                      "AND P.ESPECIE_PAUTA IS NOT NULL AND P.DESCONTO IS NOT NULL AND P.PESO_LIQUIDO IS NOT NULL",
                      {{"O", ordem}})
            .AsInteger() > 0;
    if (!precificado) {
        btnAcerto->SetEnabled(false);
        return;
    }
    const auto consulta = AbreConsulta(
        "SELECT ac.encerrado, MAX(anf.sequencial_nota_entrada) FROM ORVEX_PEC.ACERTO ac, ORVEX_PEC.ACERTO_NOTA_FISCAL anf "
        "WHERE anf.id_acerto = ac.id_acerto AND ac.id_ordem_compra_gado = :p_id_ordem_compra_gado "
        "GROUP BY ac.encerrado ORDER BY 2",
        {{"p_id_ordem_compra_gado", ordem}});
    db::Query& acertos = *consulta;
    if (acertos.IsEmpty()) {
        btnAcerto->SetEnabled(false);
        return;
    }
    if (Ordem().FieldByName("Situação").AsString() != "AC") return;
    if (acertos.Fields(1).IsNull() || acertos.Fields(0).AsInteger() == 1) btnAcerto->SetEnabled(true);
}

void TF_OrdemCompraDetalhe::TravaAprovacaoAbertura() {
    EntradaTrava t;
    t.variante = VarianteAprovacao::Abertura;
    t.situacao = Ordem().FieldByName("Situação").AsString();
    t.aprovacaoOrdemCompra = true;
    t.bloqueiaNegociacao = Q_Parametros->FieldByName("BLOQ_NEGOCIACAO_OC_APROVADA").AsInteger() == 1;
    t.habilitaInclui = habilitaBotaoInclui();
    t.loteComAcerto = Q_LoteAbate->Active() && !Q_LoteAbate->IsEmpty() &&
                      Q_LoteAbate->FieldByName("EXISTE_ACERTO").AsInteger() > 0;
    AplicaTrava(TravaAprovacao(t));
}

void TF_OrdemCompraDetalhe::AplicaTrava(const EstadoTrava& trava) {
    if (!trava.aplica) return;
    ordem_compra_detalhe::Liga(trava.incluiItem, {SpeedButton6});
    ordem_compra_detalhe::Liga(trava.alteraExcluiItem, {SpeedButton11, SpeedButton13});
    ordem_compra_detalhe::Liga(trava.cabecalho, {DBEdit1, SpeedButton12, DBEdit2, SpeedButton9, DBEdit3, SpeedButton10,
                           DBEDT_ResponsavelAbate, BTN_ResponsavelAbate});
    ordem_compra_detalhe::Liga(trava.datas, {DBDateEdit1, DBDateEdit2});
    ordem_compra_detalhe::Liga(trava.incluiExcluiPagamento, {SpeedButton15, SpeedButton16});
    if (trava.gradePagamentoSomenteLeitura) DBGrid14->SetReadOnly(*trava.gradePagamentoSomenteLeitura);
    ordem_compra_detalhe::Liga(trava.termosNegociacao, {cxDBRadioGroup1, DBCheckBox1, cxDBRadioGroupNegociacao});
    ordem_compra_detalhe::Liga(trava.moeda, {DBEdit4, b_moeda});
}

void TF_OrdemCompraDetalhe::ModoConsulta() {
    for (int i = 0; i < ControlCount(); ++i) HabilitaControles(Controls(i), false);
    B_Sair->SetEnabled(true);
    ToolBar1->SetEnabled(true);
    Panel_ToolBar->SetEnabled(true);
    for (ui::MenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBCheckBox1, cxDBRadioGroupNegociacao, DBCheckBox4})
        c->SetEnabled(false);
}

void TF_OrdemCompraDetalhe::ModoFaturamento() {
    TabSheet5->SetTabVisible(false);
    TabSheet9->SetTabVisible(false);
    PageControl2->SetActivePage(TabSheet12);
    for (ui::Control* c : std::initializer_list<ui::Control*>{SpeedButton6, SpeedButton13, SpeedButton15, SpeedButton16,
                                                             DBCheckBox3, DBDateEdit1, DBDateEdit2, DBCheckBox1,
                                                             cxDBRadioGroupNegociacao})
        c->SetEnabled(false);
    DBGrid14->SetReadOnly(true);
}

void TF_OrdemCompraDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    db::Query& o = Ordem();
    const std::string modo = lista.modo();
    quantidade_inicial = 0;
    vLiberandoFaturamento = false;
    v_aliquota_funrural = 0;
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
    v_id_modifica_oc = o.FieldByName("ID_MODIFICA_OC").AsFloat();

    const core::Variant empresa = o.FieldByName("Empresa").Value();
    ordem_compra_detalhe::ReabreCom(*Q_Parametros, "CODIGO_EMPRESA", empresa);
    vAssessorAnterior = static_cast<int>(o.FieldByName("Código Assessor").AsFloat());
    ordem_compra_detalhe::ReabreCom(*lista.janela()->Q_Parametro_Compra, "CODIGO_EMPRESA", empresa);
    const db::Query& compra = *lista.janela()->Q_Parametro_Compra;
    AtivaQuery();
    AtualizaComissaoItens();

    const bool validade = o.FieldByName("UTILIZA_VALIDADE_OC").AsInteger() == 1;
    lblValidade->SetVisible(validade);
    DBDateValidade->SetVisible(validade);
    pnlOrdemRecebimento->SetVisible(RetornaConfig("UTILIZA_ORDEM_RECEBIMENTO").AsFloat() == 1);
    AtivaVinculoRecebimento(false);
    ReabreRecebimentos();
    gera_faturamento_ordem_compra = static_cast<int>(RetornaConfig("GERA_FATURAMENTO_ORDEM_COMPRA").AsFloat());
    DBCheckBox4->SetVisible(false);

    const bool pesoVivo = compra.FieldByName("VISUALIZA_NEGOCIACAO_PESO_VIVO").AsInteger() == 1;
    const bool porLote = compra.FieldByName("NEGOCIACAO_PESO_VIVO_LOTE").AsInteger() == 1;
    TabPesoVivo->SetTabVisible(pesoVivo && !porLote);
    TabPesoVivoLote->SetTabVisible(pesoVivo && porLote);

    ordem_compra_detalhe::ReabreCom(*Q_Funcionario, "USERNAME", RetornaUsuario());
    DBCheckBox2->SetVisible(compra.FieldByName("VISUALIZA_COMPRA_TRANSFERENCIA").AsInteger() == 1);
    if (modo == "O" && !Q_Funcionario->IsEmpty() && !Q_Funcionario->FieldByName("PERMISSAO_ORDEM_COMPRA_GADO").IsNull())
        TabSheet12->SetTabVisible(Q_Funcionario->FieldByName("PERMISSAO_ORDEM_COMPRA_GADO").AsInteger() == 1);

    Q_Tipo_Entidade->Close();
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_ASSESSOR").SetAsFloat(6);
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_POPRIETARIO").SetAsFloat(5);
    Q_Tipo_Entidade->Open();
    ordem_compra_detalhe::ReabreCom(*Q_Forma_Pagamento, "ID_ORDEM_COMPRA_GADO", o.FieldByName("Número Ordem Compra").Value());
    DBCheckBox4->SetCaption(Q_Parametros->FieldByName("UTILIZA_ALIQUOTA_DESCONTO").AsInteger() == 1 ? "Funrural Livre"
                                                                                                  : "Desconto Livre");
    DBCheckBox5->SetVisible(Q_Parametros->FieldByName("IMPRIME_DESPESAS_ACESSORIAS_OC").AsInteger() != 0);

    // A live-weight order prices its live rows first; a carcass order has only carcass rows.
    const bool ordemViva = o.FieldByName("Peso Morto").AsInteger() != 1;
    TabSheetPesoVivo->SetTabVisible(ordemViva);
    PageControlPrecosLote->SetActivePage(ordemViva ? TabSheetPesoVivo : TabSheetPesoMorto);
    if (modo == "C") ModoConsulta();
    else if (modo == "F") ModoFaturamento();
    else {
        db::Query* q = &o;
        AtivaBotoes(q);
    }
    ReabreLotes();

    if (ordem_compra_detalhe::Editando(o)) {
        static const std::pair<const char*, const char*> textos[] = {
            {"PE", "Pendente"}, {"AC", "Calculado"}, {"AP", "Aprovado"}, {"FE", "Fechado"}, {"CA", "Cancelado"}};
        for (const auto& [codigo, texto] : textos)
            if (o.FieldByName("Situação").AsString() == codigo) o.FieldByName("Descrição Situação").SetAsString(texto);
    }
    ExecutaSql({"Begin", "ORVEX_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros ::= 1;", "End;"}, {});

    if (gera_faturamento_ordem_compra == 1) {
        db::Query* q = &o;
        AtivaBotoes(q);
    } else if (ordem_compra_detalhe::Editando(o)) {
        if (lista.existeEscalaAbate())
            for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit2, SpeedButton9, DBEdit3, SpeedButton10,
                                                                     DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
                c->SetEnabled(false);
        TravaAcertoEncerrado();
    }
    digita_funrural_ordem_compra = static_cast<int>(Q_Parametros->FieldByName("DIGITA_FUNRURAL_ORDEM_COMPRA").AsInteger());
    forma_pagamento = true;
    if (Q_Parametros->FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() == 1) TravaAprovacaoAbertura();

    const bool bonus = compra.FieldByName("PROGRAMA_BONUS").AsInteger() == 1;
    DBCheckBox3->SetVisible(bonus);
    Label75->SetCaption(bonus ? "Valor Bruto" : "Valor Total");
    Panel5->SetVisible(compra.FieldByName("INFORMAR_COMPRADOR_OC").AsInteger() == 1);
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    else if (DBEdit1->CanFocus()) DBEdit1->SetFocus();

    if (!ordem_compra_detalhe::VazioOuZero(o.FieldByName("Código Pecuarista"))) {
        AtivaEntidade(o.FieldByName("Código Pecuarista").AsFloat());
        const core::Variant id = Q_Entidade->FieldByName("ID_ENTIDADE").Value();
        const core::Variant relacao =
            PrimeiroValor("SELECT 1 FROM ORVEX_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = :E AND ID_TIPO_ENTIDADE = :T",
               {{"E", id}, {"T", Q_Tipo_Entidade->FieldByName("Proprietario").Value()}});
        if (relacao.IsNull()) {
            ui::MessageDlg("O Código selecionado não é um pecuarista válido! ", ui::MsgDlgType::mtInformation,
                           ui::mbOK, &ModuleApplication());
            if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
            if (ordem_compra_detalhe::Editando(o)) o.FieldByName("Pecuarista").Clear();
        } else if (ordem_compra_detalhe::Editando(o)) {
            o.FieldByName("Pecuarista")
                .SetValue(RetornaCampo("ORVEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "",
                                       o.FieldByName("Código Pecuarista").Value()));
        }
        const core::Variant destaca =
            PrimeiroValor("SELECT DESTACA_FUNRURAL FROM ORVEX_PEC.PECUARISTA WHERE ID_ENTIDADE = :E", {{"E", id}});
        if (!destaca.IsNull()) DBCheckBox4->SetVisible(destaca.AsInteger() == 1);
    }
    tabTabelaDesconto->SetTabVisible(compra.FieldByName("CONTROLE_DESCONTO").AsInteger() == 1);
    ReabreTabelaDesconto();
    pageControlItens->SetActivePage(tabItens);
    HabilitaDespesaAcessoria(o.FieldByName("Número Ordem Compra").AsFloat());
    digita_comissao = PrimeiroValor("SELECT T.METODO_CALCULO FROM ORVEX_PEC.TIPO_COMISSAO T, ORVEX_PEC.ASSESSOR_PECUARIO A "
                         "WHERE A.ID_TIPO_COMISSAO = T.ID_TIPO_COMISSAO AND A.ID_ENTIDADE = :E",
                         {{"E", o.FieldByName("ID_ENTIDADE_ACESSOR").Value()}})
                          .AsString() == "F";
    DigitaValorComissao();
    tabContaBancaria->SetTabVisible(compra.FieldByName("CONTA_BANCARIA_FAVORECIDO").AsInteger() == 1);
    if (tabContaBancaria->TabVisible()) AtivaContasBancarias();
    ordem_compra_detalhe::ReabreCom(*Q_PropriedadeRural, "ID_PROPRIEDADE_RURAL", o.FieldByName("ID_PROPRIEDADE_RURAL").Value());
    VerificaCartaoAssinatura();
    AtivaMonitoramento();
    tabApiIntegracao->SetTabVisible(lista.janela()->Q_Empresa->Active() && !lista.janela()->Q_Empresa->IsEmpty() &&
                                    lista.janela()->Q_Empresa->FieldByName("UTILIZA_INTEG_API_TERVALIA").AsInteger() == 1);
    gbNegociacaoMercadoFuturo->SetVisible(compra.FieldByName("ACEITE_NEGOCIACAO_FUTURA").AsInteger() == 1);
    // An order without the deal only hides its state: clearing its texts at opening would
    // leave the row changed before the clerk touched it.
    if (o.FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger() == 1) {
        HabilitaNegociacaoMercadoFuturo(true);
    } else {
        txtDescricaoSituacaoMercadoFuturo->SetVisible(false);
        edtJustificativaMercadoFuturo->SetVisible(false);
    }
    DBCheckBox6->SetEnabled(false);
    pnlTipoAbate->SetEnabled(!lista.existeAbate());
    // In billing mode the lots page stays in front: it is what the billing clerk came for.
    if (modo != "F") PageControl2->SetActivePage(TabSheet2);
    PageControl1->SetActivePage(TabGeral);
    TbS_GuiaRecolhimentoICMS->SetTabVisible(compra.FieldByName("INFORMAR_GUIA_RECOLHIMENTO").AsInteger() == 1);
    if (TbS_GuiaRecolhimentoICMS->TabVisible())
        ordem_compra_detalhe::ReabreCom(*Qr_OrdemComprasGuia, "ID_ORDEM_COMPRA_GADO", o.FieldByName("Número Ordem Compra").Value());
    if (TabPesoVivoLote->TabVisible()) AbreNegociacaoLotes();
}

void TF_OrdemCompraDetalhe::HabilitaDespesaAcessoria(double ordem) {
    DBCheckBox5->SetEnabled(
        PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = :O AND NVL(CANCELADO, 0) = 0",
           {{"O", core::Variant(ordem)}})
            .AsInteger() == 0);
}

void TF_OrdemCompraDetalhe::VerificaCartaoAssinatura() {
    db::Query& o = Ordem();
    const bool exige = o.FieldByName("EXIGE_CONFERENCIA_ASSINATURA").AsInteger() == 1;
    const bool temPecuarista = !ordem_compra_detalhe::Vazio(o.FieldByName("ID_PECUARISTA"));
    const CartaoAssinatura cartao =
        exige && temPecuarista ? LeCartaoAssinatura(o.FieldByName("ID_PECUARISTA").AsFloat()) : CartaoAssinatura{};
    const EstadoCartao e = StatusCartaoAssinatura(exige, temPecuarista, cartao);
    pnlCartaoAssinatura->SetVisible(e.painelVisivel);
    if (e.consultado) {
        lblCartaoAssinatura->SetCaption(e.texto);
        lblCartaoAssinatura->GetFont().FontColor = e.cor;
    }
    btnCartaoAssinatura->SetVisible(e.botaoVisivel);
}

void TF_OrdemCompraDetalhe::btnCartaoAssinaturaClick(ui::Component*) {
    VisualizaCartaoAssinatura(LeCartaoAssinatura(Ordem().FieldByName("ID_PECUARISTA").AsFloat()));
}

void TF_OrdemCompraDetalhe::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    db::Query& o = Ordem();
    if (DBEdit1->Enabled() && ordem_compra_detalhe::Editando(o) && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid5::FormClose(Sender, Action);
    if (Action == ui::CloseAction::caNone) return;
    ExecutaSql({"Begin", "ORVEX_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros ::= 0;", "End;"}, {});
    // The net weight a price row should hold is the one its save stores (PesoLiquidoVivo):
    // the first lot with a row that differs is offered to be set right.
    auto linhas = AbreConsulta(
        "SELECT L.ID_LOTE_ABATE_PRECO, L.ID_LOTE_ABATE, L.PESO, NVL(L.DESCONTO, 0) DESCONTO, L.PERCENTUAL_APROVEITAMENTO, "
        "L.DESCONTO_PESO, L.PESO_LIQUIDO FROM ORVEX_PEC.LOTE_ABATE_PRECO L, ORVEX_PEC.LOTE_ABATE A "
        "WHERE L.ID_LOTE_ABATE = A.ID_LOTE_ABATE AND A.ID_ORDEM_COMPRA_GADO = :ORDEM_COMPRA "
        "AND L.PESO IS NOT NULL AND L.PERCENTUAL_APROVEITAMENTO IS NOT NULL AND L.DESCONTO_PESO IS NOT NULL "
        "AND L.PESO_LIQUIDO IS NOT NULL ORDER BY L.ID_LOTE_ABATE, L.ID_LOTE_ABATE_PRECO",
        {{"ORDEM_COMPRA", o.FieldByName("Número Ordem Compra").Value()}});
    const auto devido = [](const db::Query& l) {
        return PesoLiquidoVivo(l.FieldByName("PESO").AsFloat(), l.FieldByName("DESCONTO").AsFloat(),
                               l.FieldByName("PERCENTUAL_APROVEITAMENTO").AsFloat(), l.FieldByName("DESCONTO_PESO").AsFloat());
    };
    core::Variant lote;
    for (linhas->First(); !linhas->Eof() && lote.IsNull(); linhas->Next())
        if (std::fabs(devido(*linhas) - linhas->FieldByName("PESO_LIQUIDO").AsFloat()) > 1e-9)
            lote = linhas->FieldByName("ID_LOTE_ABATE").Value();
    if (!lote.IsNull() &&
        ui::MessageDlg("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) == ui::mrYes) {
        for (linhas->First(); !linhas->Eof(); linhas->Next()) {
            if (linhas->FieldByName("ID_LOTE_ABATE").Value() != lote) continue;
            Q_Atualiza_Pesos->ParamByName("PESO_LIQUIDO").SetAsFloat(devido(*linhas));
            Q_Atualiza_Pesos->ParamByName("ID_LOTE_ABATE_PRECO").SetValue(linhas->FieldByName("ID_LOTE_ABATE_PRECO").Value());
            Q_Atualiza_Pesos->ExecSQL();
        }
    }
    if (!ordem_compra_detalhe::Vazio(Q_Forma_Pagamento->FieldByName("Código")) && Q_Forma_Pagamento->State() == db::DataSetState::Edit)
        Q_Forma_Pagamento->Post();
    if (ordem_compra_detalhe::Editando(*Q_LoteAbate)) Q_LoteAbate->Post();
    const double modifica = o.FieldByName("ID_MODIFICA_OC").AsFloat();
    if (modifica > 0 && modifica != v_id_modifica_oc) {
        ExecutaSql({"Begin", "   ORVEX_PEC.pkg_ordem_compra_gado.gera_aprov_modificacao_oc(:id_ordem_compra_gado); commit;",
               "End;"},
              {{"id_ordem_compra_gado", o.FieldByName("Número Ordem Compra").Value()}});
        v_id_modifica_oc = modifica;
    }
    if (ordem_compra_detalhe::Editando(o)) return;
    const core::Variant atual = o.IsEmpty() ? core::Variant() : o.FieldByName("Número Ordem Compra").Value();
    o.Close();
    o.Open();
    if (!atual.IsNull() && !o.IsEmpty()) o.Locate("Número Ordem Compra", atual);
}

void TF_OrdemCompraDetalhe::B_GravaClick(ui::Component* Sender) {
    TF_DetailGrid5::B_GravaClick(Sender);
    if (ordem_compra_detalhe::Editando(*Q_LoteAbate)) {
        Q_LoteAbate->Post();
    }
}

void TF_OrdemCompraDetalhe::B_NovoClick(ui::Component* Sender) {
    TF_DetailGrid5::B_NovoClick(Sender);
    PageControl2->SetActivePage(TabSheet2);
    db::Query* q = &Ordem();
    AtivaBotoes(q);
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit7, DBEdit1, DBEdit2, DBEDT_ResponsavelAbate, DBEdit3})
        c->SetEnabled(true);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    AtivaQuery();
    DBGrid14->SetReadOnly(false);
}

// ---- header

void TF_OrdemCompraDetalhe::AtivaEntidade(double entidade) {
    Q_Entidade->Close();
    Q_Entidade->ParamByName("ENTIDADE").SetAsString(ordem_compra_detalhe::tx::FormatFloat("0", entidade));
    Q_Entidade->Open();
}

void TF_OrdemCompraDetalhe::DBEdit1Enter(ui::Component*) {
    vAssessorAnterior = static_cast<int>(Ordem().FieldByName("Código Assessor").AsFloat());
}

void TF_OrdemCompraDetalhe::DBEdit1Exit(ui::Component*) {
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    digita_comissao = false;
    db::Field& codigo = o.FieldByName("Código Assessor");
    if (ordem_compra_detalhe::Vazio(codigo)) {
        o.FieldByName("ID_ENTIDADE_ACESSOR").Clear();
        o.FieldByName("Assessor Pecuário").Clear();
        return;
    }
    AtivaEntidade(codigo.AsFloat());
    const double id = Q_Entidade->IsEmpty() ? 0 : Q_Entidade->FieldByName("ID_ENTIDADE").AsFloat();
    o.FieldByName("ID_ENTIDADE_ACESSOR").SetAsFloat(id);
    if (codigo.AsFloat() == 0) {
        o.FieldByName("Assessor Pecuário").Clear();
        return;
    }
    if (EntidadeAtiva(id) != 1)
        ordem_compra_detalhe::Para("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
             ui::MsgDlgType::mtError);
    const core::Variant relacao =
        PrimeiroValor("SELECT 1 FROM ORVEX_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = :E AND ID_TIPO_ENTIDADE = :T",
           {{"E", core::Variant(id)}, {"T", Q_Tipo_Entidade->FieldByName("Assessor").Value()}});
    if (relacao.IsNull()) {
        ui::MessageDlg("O Código selecionado não é um assessor valido! ", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        codigo.Clear();
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        o.FieldByName("Assessor Pecuário").Clear();
        return;
    }
    o.FieldByName("Assessor Pecuário").SetValue(RetornaCampo("ORVEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", codigo.Value()));
    digita_comissao = PrimeiroValor("SELECT T.METODO_CALCULO FROM ORVEX_PEC.TIPO_COMISSAO T, ORVEX_PEC.ASSESSOR_PECUARIO A "
                         "WHERE A.ID_TIPO_COMISSAO = T.ID_TIPO_COMISSAO AND A.ID_ENTIDADE = :E",
                         {{"E", core::Variant(id)}})
                          .AsString() == "F";
    DigitaValorComissao();
    AtualizaComissaoItens();
}

void TF_OrdemCompraDetalhe::ConferePecuarista(ui::WinControl* caixa, const core::Variant& id,
                                             const core::Variant& codigo, const char* campoNome) {
    db::Query& o = Ordem();
    if (EntidadeAtiva(id.AsFloat()) != 1) ordem_compra_detalhe::Para(ordem_compra_detalhe::kPecuaristaInativo, ui::MsgDlgType::mtError);
    const core::Variant relacao =
        PrimeiroValor("SELECT 1 FROM ORVEX_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = :E AND ID_TIPO_ENTIDADE = :T",
                      {{"E", id}, {"T", Q_Tipo_Entidade->FieldByName("Proprietario").Value()}});
    if (relacao.IsNull()) {
        ui::MessageDlg("O Código selecionado não é um pecuarista válido! ", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        if (caixa->CanFocus()) caixa->SetFocus();
        o.FieldByName(campoNome).Clear();
    } else {
        o.FieldByName(campoNome).SetValue(RetornaCampo("ORVEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", codigo));
    }
}

void TF_OrdemCompraDetalhe::DBEdit2Exit(ui::Component*) {
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    db::Field& codigo = o.FieldByName("Código Pecuarista");
    if (!ordem_compra_detalhe::Vazio(codigo)) {
        AtivaEntidade(codigo.AsFloat());
        const core::Variant id = Q_Entidade->IsEmpty() ? core::Variant(0.0) : Q_Entidade->FieldByName("ID_ENTIDADE").Value();
        o.FieldByName("ID_ENTIDADE_PROPRIETARIO").SetValue(id);
        o.FieldByName("ID_PECUARISTA").SetValue(id);
        VerificaCartaoAssinatura();
    }
    if (!ordem_compra_detalhe::VazioOuZero(codigo)) {
        const core::Variant id = o.FieldByName("ID_ENTIDADE_PROPRIETARIO").Value();
        ConferePecuarista(DBEdit2, id, codigo.Value(), "Pecuarista");
        db::Query p;
        p.SetDatabaseName("Data_Base");
        p.SQL().SetText("SELECT PREVIDENCIA_CONTRIBUICAO, DESTACA_FUNRURAL, TIPO_PESSOA FROM ORVEX_PEC.PECUARISTA "
                        "WHERE ID_ENTIDADE = :E");
        p.ParamByName("E").SetValue(id);
        p.Open();
        if (!p.IsEmpty()) {
            const std::string prev = p.FieldByName("PREVIDENCIA_CONTRIBUICAO").AsString();
            o.FieldByName("PREVIDENCIA")
                .SetAsString(prev == "I" ? "Contribuinte Individual" : prev == "S" ? "Segurado Especial" : "Não Informado");
            if (p.FieldByName("DESTACA_FUNRURAL").AsInteger() != 1) {
                DBCheckBox4->SetVisible(false);
                o.FieldByName("Funrural").SetAsFloat(0);
            } else {
                DBCheckBox4->SetVisible(true);
                const bool mudou = o.State() == db::DataSetState::Insert || codigo.Value() != codigo.OldValue();
                if (mudou) o.FieldByName("Funrural").SetAsFloat(p.FieldByName("TIPO_PESSOA").AsString() != "F" ? 1 : 0);
            }
        }
        if (!lista.terceiroValido()) {
            ui::MessageDlg("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista " +
                               codigo.AsString() + " - " + o.FieldByName("Pecuarista").AsString(),
                           ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
            if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
            throw core::Abort();
        }
    } else {
        o.FieldByName("Pecuarista").Clear();
    }
    AtivaResponsavelAbate(o.FieldByName("TIPO_ABATE").AsString());
}

void TF_OrdemCompraDetalhe::AtivaResponsavelAbate(const std::string& tipo) {
    db::Query& o = Ordem();
    if (tipo != "T") {
        PNL_ResponsavelAbate->SetVisible(false);
        if (!ordem_compra_detalhe::Editando(o)) return;
        for (const char* c : {"ID_ENTIDADE_RESPONSAVEL_ABATE", "CODIGO_RESPONSAVEL_ABATE", "RESPONSAVEL_ABATE"})
            o.FieldByName(c).Clear();
        return;
    }
    PNL_ResponsavelAbate->SetVisible(true);
    if (!DBEDT_ResponsavelAbate->Enabled()) return;
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    if (o.FieldByName("CODIGO_RESPONSAVEL_ABATE").IsNull() && !o.FieldByName("Código Pecuarista").IsNull()) {
        o.FieldByName("ID_ENTIDADE_RESPONSAVEL_ABATE").SetValue(o.FieldByName("ID_PECUARISTA").Value());
        o.FieldByName("CODIGO_RESPONSAVEL_ABATE").SetValue(o.FieldByName("Código Pecuarista").Value());
        o.FieldByName("RESPONSAVEL_ABATE")
            .SetValue(RetornaCampo("ORVEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "",
                                   o.FieldByName("Código Pecuarista").Value()));
    }
}

void TF_OrdemCompraDetalhe::DBEDT_ResponsavelAbateExit(ui::Component*) {
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    if (ordem_compra_detalhe::tx::Trim(DBEDT_ResponsavelAbate->Text()).empty()) {
        o.FieldByName("ID_ENTIDADE_RESPONSAVEL_ABATE").Clear();
        o.FieldByName("RESPONSAVEL_ABATE").Clear();
        return;
    }
    const core::Variant codigo = o.FieldByName("CODIGO_RESPONSAVEL_ABATE").Value();
    const core::Variant id = PrimeiroValor("SELECT ID_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C", {{"C", codigo}});
    const double idResponsavel = id.IsNull() ? 0 : id.AsFloat();
    o.FieldByName("ID_ENTIDADE_RESPONSAVEL_ABATE").SetAsFloat(idResponsavel);
    if (idResponsavel == 0) {
        o.FieldByName("RESPONSAVEL_ABATE").Clear();
        o.FieldByName("CODIGO_RESPONSAVEL_ABATE").Clear();
        ui::MessageDlg("Responsável não encontrado, ou não cadastrado", ui::MsgDlgType::mtWarning, ui::mbOK,
                       &ModuleApplication());
        if (DBEDT_ResponsavelAbate->CanFocus()) DBEDT_ResponsavelAbate->SetFocus();
        throw core::Abort();
    }
    if (EntidadeAtiva(o.FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat()) != 1)
        ordem_compra_detalhe::Para(ordem_compra_detalhe::kPecuaristaInativo, ui::MsgDlgType::mtError);
    // The responsible slaughters in the plant's name: an inactive one is refused like the seller.
    if (EntidadeAtiva(idResponsavel) != 1)
        ordem_compra_detalhe::Para("Atenção! Esse Responsável pelo Abate encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
             ui::MsgDlgType::mtError);
    o.FieldByName("RESPONSAVEL_ABATE").SetValue(RetornaCampo("ORVEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", codigo));
}

void TF_OrdemCompraDetalhe::HabilitaCabecalho(bool habilita) {
    if (Q_Parametros->FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() != 1) return;
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit1, DBEdit2, DBEdit3, SpeedButton12, SpeedButton9,
                                                             SpeedButton10, DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
        c->SetEnabled(habilita);
}

// ---- items

void TF_OrdemCompraDetalhe::AtivaQuery() {
    Q_Item_Ordem_Compra_Gado->Close();
    if (!Q_Item_Ordem_Compra_Gado->Prepared()) Q_Item_Ordem_Compra_Gado->Prepare();
    Q_Item_Ordem_Compra_Gado->ParamByName("ID_ORDEM_COMPRA_GADO")
        .SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    Q_Item_Ordem_Compra_Gado->Open();
    static const std::pair<const char*, const char*> formatos[] = {{"Média de Peso", "##,###,##0.0000"},
                                                                   {"Valor Pauta", "##,###,##0.00"},
                                                                   {"Valor Arroba", "##,###,##0.0000"},
                                                                   {"ALIQUOTA_COMISSAO", "##,###,##0.00"}};
    for (const auto& [campo, formato] : formatos) Q_Item_Ordem_Compra_Gado->FieldByName(campo).SetDisplayFormat(formato);
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_ITEM_ORDEM_COMPRA_GADO"));
    d.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    d.FieldByName("FORMA_PAGAMENTO").SetAsString("VI");
    d.FieldByName("USUARIO_CRIACAO").SetAsString(RetornaUsuario());
    d.FieldByName("DATA_CRIACAO").SetAsDateTime(DataServidor());
    d.FieldByName("SITUACAO").SetAsString("O");
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforePost(db::DataSet& d) {
    db::Query& o = Ordem();
    db::Query& compra = *lista.janela()->Q_Parametro_Compra;
    OrdemDoItem ordem;
    ordem.idOrdem = o.FieldByName("Número Ordem Compra").AsFloat();
    ordem.empresa = o.FieldByName("Empresa").AsFloat();
    ordem.uf = o.FieldByName("UF").AsString();
    ordem.data = o.FieldByName("Data").AsFloat();
    ordem.dataAbate = o.FieldByName("Data Abate").AsFloat();
    ordem.codigoAssessor = o.FieldByName("Código Assessor").AsString();
    ordem.idPrecoOriginacao = o.FieldByName("ID_PRECO_ORIGINACAO").AsString();
    db::Query& tabelas = *lista.janela()->QPrecoOriginacao;
    ordem_compra_detalhe::ReabreCom(tabelas, "CODIGO_EMPRESA", o.FieldByName("Empresa").Value());
    if (tabelas.Locate("ID_PRECO_ORIGINACAO", o.FieldByName("ID_PRECO_ORIGINACAO").Value()))
        ordem.descricaoPrecoOriginacao = tabelas.FieldByName("DESCRICAO").AsString();
    ordem.validarCotaOc = static_cast<int>(compra.FieldByName("VALIDAR_COTA_OC").AsInteger());
    ordem.validarCotaMetodo = compra.FieldByName("VALIDAR_COTA_METODO").AsString();
    ordem.cotaAbateDataDigitacao = static_cast<int>(compra.FieldByName("COTA_ABATE_DATA_DIGITACAO").AsInteger());
    const bool justifica = F_OrdemCompraItens && !vLiberandoFaturamento && F_OrdemCompraItens->mmJustificativa->Visible();
    VerificaItem(d, ordem, justifica);
    TabelaDescontoDoItem(d);
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterPost(db::DataSet&) { CalculaTotais(); }
void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterDelete(db::DataSet&) { CalculaTotais(); }

void TF_OrdemCompraDetalhe::CalculaTotais() {
    db::Query& o = Ordem();
    const TotaisOrdem t = LeTotaisOrdem(o.FieldByName("Número Ordem Compra").AsFloat());
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    for (const char* c : {"ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS"}) o.FieldByName(c).SetAsFloat(0);
    o.FieldByName("VALOR_FUNRURAL").SetAsFloat(t.valorFunrural);
    o.FieldByName("VALOR_ICMS").SetAsFloat(t.valorIcms);
    o.FieldByName("Valor Total").SetAsFloat(t.valorTotal);
    o.FieldByName("CABECA").SetAsFloat(t.cabecas);
    o.FieldByName("TOTAL_PAUTA").SetAsFloat(t.valorPauta);
}

void TF_OrdemCompraDetalhe::AtualizaComissaoItens() {
    db::Query& o = Ordem();
    const TComissaoEspecie comissao = ComissaoEspecie(o.FieldByName("Código Assessor").AsString());
    if (DBGrid13->ColumnCount() > 7) DBGrid13->Columns(7)->SetVisible(comissao.utiliza == 1);
    const bool emModificacao =
        o.FieldByName("Situação").AsString() == "FE" && o.FieldByName("ID_MODIFICA_OC").AsFloat() > 0;
    const bool incluiLivre =
        habilitaBotaoInclui() && Q_Parametros->FieldByName("VALIDAR_ESPECIE_NEGOCIADA_OC").AsInteger() == 0;
    if (!emModificacao && !incluiLivre) return;
    const int atual = static_cast<int>(o.FieldByName("Código Assessor").AsFloat());
    if (atual == vAssessorAnterior || Q_Item_Ordem_Compra_Gado->IsEmpty()) return;
    vAssessorAnterior = atual;
    AplicaComissaoItens(*Q_Item_Ordem_Compra_Gado, comissao);
}

void TF_OrdemCompraDetalhe::DigitaValorComissao() {
    lb_Comissao->SetVisible(digita_comissao);
    DBE_Comissao->SetVisible(digita_comissao);
}

bool TF_OrdemCompraDetalhe::AutorizaAlteracaoNegociacao() {
    const core::Variant ordem = Ordem().FieldByName("Número Ordem Compra").Value();
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = :O AND NVL(CANCELADO, 0) = 0",
           {{"O", ordem}})
            .AsInteger() > 0)
        ordem_compra_detalhe::Para("Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!",
             ui::MsgDlgType::mtWarning);
    std::unique_ptr<TF_LoginOrdemCompra, ui::FreeDeleter> login(ui::Create<TF_LoginOrdemCompra>(&ModuleApplication()));
    login->ShowModal();
    if (!login->conectou) throw core::Abort();
    if (PrimeiroValor("SELECT 1 FROM ORVEX_RH.FUNCIONARIO WHERE ALTERAR_VALOR_NEGOCIADO = 1 AND TRIM(USERNAME) = TRIM(:U)",
           {{"U", RetornaUsuario()}})
            .IsNull())
        ordem_compra_detalhe::Para("Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de "
             "funcionário.",
             ui::MsgDlgType::mtWarning);
    return true;
}

void TF_OrdemCompraDetalhe::GravaAuditoriaItem(const std::string& texto, const std::string& acao) {
    const core::Variant ativa = RetornaConfig("ativa_log_auditoria");
    if (ativa.IsNull() || ativa.AsFloat() != 0 || RetornaUsuario() == "ORVEX") return;
    // Written on its own: a commit here must not take along what the session still holds.
    db::Database& base = Q_Item_Ordem_Compra_Gado->GetDatabase();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        ExecutaSql({"INSERT INTO ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
               " VALUES (USER, SYSDATE, :form, :action, :log)"},
              {{"form", core::Variant("F_OrdemCompraItens")}, {"action", core::Variant(acao)}, {"log", core::Variant(texto)}});
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
}

void TF_OrdemCompraDetalhe::EditaItem(int op) {
    if (!validarLoteEncerradoComNegociacaoOC()) throw core::Abort();
    db::Query& o = Ordem();
    if (ordem_compra_detalhe::Editando(o)) {
        Grava();
        Altera();
        if (op != 2) ordem_compra_detalhe::ReabreCom(*Q_Forma_Pagamento, "ID_ORDEM_COMPRA_GADO", o.FieldByName("Número Ordem Compra").Value());
    }
    F_OrdemCompraItens = ui::Create<TF_OrdemCompraItens>(this);
    struct Libera {
        ~Libera() {
            if (F_OrdemCompraItens) F_OrdemCompraItens->Free();
            F_OrdemCompraItens = nullptr;
        }
    } libera;
    if (op == 0) {
        F_OrdemCompraItens->NovoRegistro(Q_Item_Ordem_Compra_Gado);
    } else if (op == 1) {
        if (!SpeedButton6->Enabled() || habilitaBotaoInclui()) AutorizaAlteracaoNegociacao();
        F_OrdemCompraItens->AlteraRegistro(Q_Item_Ordem_Compra_Gado);
    } else {
        int retorno = 0;
        F_OrdemCompraItens->ExcluiRegistro(Q_Item_Ordem_Compra_Gado, true, retorno);
    }
}

namespace ordem_compra_detalhe {

std::string TextoAuditoria(db::DataSet& item) {
    return "Espécie: " + item.FieldByName("Espécie do Gado").AsString() +
           " - Quantidade: " + item.FieldByName("Quantidade").AsString() +
           " - Peso: " + item.FieldByName("Média de Peso").AsString() +
           " - Valor: " + item.FieldByName("Valor Arroba").AsString();
}

}  // namespace

void TF_OrdemCompraDetalhe::SpeedButton6Click(ui::Component*) {
    if (!lista.situacaoPermite(true)) return;
    if (!SpeedButton6->Enabled()) return;
    EditaItem(0);
    Ativa_Adiantamento();
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::SpeedButton11Click(ui::Component*) {
    if (!SpeedButton11->Enabled() || Q_Item_Ordem_Compra_Gado->IsEmpty()) return;
    const std::string texto = ordem_compra_detalhe::TextoAuditoria(*Q_Item_Ordem_Compra_Gado);
    EditaItem(1);
    GravaAuditoriaItem(texto, "update");
    Ativa_Adiantamento();
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::SpeedButton13Click(ui::Component*) {
    if (!lista.situacaoPermite(true)) return;
    if (!SpeedButton13->Enabled() || Q_Item_Ordem_Compra_Gado->IsEmpty()) return;
    const std::string texto = ordem_compra_detalhe::TextoAuditoria(*Q_Item_Ordem_Compra_Gado);
    EditaItem(2);
    GravaAuditoriaItem(texto, "delete");
    Ativa_Adiantamento();
    CalculaTotais();
}

// ---- header lookups

namespace ordem_compra_detalhe {

constexpr const char* kMoedas =
    " FROM ORVEX_FIN.INDICE WHERE CODIGO_INDICE IN (SELECT MOEDA_NACIONAL FROM ORVEX.CONFIG_ORVEX"
    " UNION SELECT MOEDA_ESTRANGEIRA1 FROM ORVEX.CONFIG_ORVEX UNION SELECT MOEDA_ESTRANGEIRA2 FROM ORVEX.CONFIG_ORVEX)";

constexpr const char* kDestinoAtivo = " FROM ORVEX_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = 'P' AND NVL(ATIVO, 1) = 1";

}  // namespace

bool TF_OrdemCompraDetalhe::Escolhe(ui::WinControl* caixa, const std::string& sql, const char* campo) {
    if (caixa->CanFocus()) caixa->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return false;
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    o.FieldByName(campo).SetValue(v);
    return true;
}

namespace ordem_compra_detalhe {

// The entities playing a role (an entity type id) for the agent and seller lookups.
std::string SqlPapel(const core::Variant& tipo, const std::string& outras = "", const std::string& condicao = "") {
    return "select distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ from orvex_ven.entidade e, "
           "orvex_ven.relacionamento_entidade r" + outras + " where r.id_entidade = e.id_entidade" + condicao +
           " and r.id_tipo_entidade = " + Numero(tipo);
}

}  // namespace

void TF_OrdemCompraDetalhe::SpeedButton12Click(ui::Component*) {
    if (Escolhe(DBEdit1, ordem_compra_detalhe::SqlPapel(Q_Tipo_Entidade->FieldByName("Assessor").Value()), "Código Assessor"))
        DBEdit1Exit(DBEdit1);
}

void TF_OrdemCompraDetalhe::SpeedButton9Click(ui::Component*) {
    if (Escolhe(DBEdit2,
                ordem_compra_detalhe::SqlPapel(Q_Tipo_Entidade->FieldByName("Proprietario").Value(), ", orvex_pec.pecuarista p",
                         " and p.id_entidade = e.id_entidade"),
                "Código Pecuarista"))
        DBEdit2Exit(DBEdit2);
}

namespace ordem_compra_detalhe {

// The farms of an owner. A farm whose newest history row blocks it is not offered, even when
// that block was approved.
std::string SqlPropriedadesLivres(const core::Variant& proprietario) {
    return "select p.id_propriedade_rural \"Propriedade Rural\", p.descricao \"Descrição\", p.cep \"Cep\", "
           "p.endereco || ' ' || p.numero \"Endereço\", p.telefone \"Telefone\" from orvex_pec.propriedade_rural p "
           "where p.id_entidade = " +
           Numero(proprietario) +
           " and not exists (select 1 from orvex_pec.historico_bloqueio_propriedade h "
           "where h.id_propriedade_rural = p.id_propriedade_rural and h.tipo = 'B' and h.data = "
           "(select max(u.data) from orvex_pec.historico_bloqueio_propriedade u "
           "where u.id_propriedade_rural = p.id_propriedade_rural))";
}

}  // namespace

void TF_OrdemCompraDetalhe::SpeedButton10Click(ui::Component*) {
    GuardaEntradaUF.clear();
    GuardaSaidaUF.clear();
    if (Escolhe(DBEdit3, ordem_compra_detalhe::SqlPropriedadesLivres(Ordem().FieldByName("ID_ENTIDADE_PROPRIETARIO").Value()),
                "ID_PROPRIEDADE_RURAL"))
        DBEdit3Exit(DBEdit3);
}

void TF_OrdemCompraDetalhe::btnPecuaristaRecebClick(ui::Component*) {
    if (Escolhe(edtPecuaristaReceb,
                ordem_compra_detalhe::SqlPapel(Q_Tipo_Entidade->FieldByName("Proprietario").Value(), ", orvex_pec.pecuarista p",
                         " and p.id_entidade = e.id_entidade"),
                "CODIGO_ENTIDADE_RECEB"))
        edtPecuaristaRecebExit(edtPecuaristaReceb);
}

void TF_OrdemCompraDetalhe::btnPropriedadeRecebClick(ui::Component*) {
    ui::WinControl* caixa = edtPropriedadeReceb;
    if (caixa->CanFocus()) caixa->SetFocus();
    if (ordem_compra_detalhe::VazioOuZero(Ordem().FieldByName("CODIGO_ENTIDADE_RECEB"))) {
        ui::MessageDlg("Informe o pecuarista!!", ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        return;
    }
    if (Escolhe(caixa, ordem_compra_detalhe::SqlPropriedadesLivres(Ordem().FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").Value()),
                "ID_PROPRIEDADE_RURAL_RECEB"))
        edtPropriedadeRecebExit(caixa);
}

void TF_OrdemCompraDetalhe::edtPecuaristaRecebExit(ui::Component*) {
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    const db::Field& codigo = o.FieldByName("CODIGO_ENTIDADE_RECEB");
    if (!ordem_compra_detalhe::Vazio(codigo)) {
        AtivaEntidade(codigo.AsFloat());
        o.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB")
            .SetValue(Q_Entidade->IsEmpty() ? core::Variant() : Q_Entidade->FieldByName("ID_ENTIDADE").Value());
    }
    if (ordem_compra_detalhe::VazioOuZero(codigo)) {
        o.FieldByName("NOME_ENTIDADE_RECEB").Clear();
        o.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").Clear();
        return;
    }
    ConferePecuarista(edtPecuaristaReceb, o.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").Value(), codigo.Value(),
                      "NOME_ENTIDADE_RECEB");
}

void TF_OrdemCompraDetalhe::edtPropriedadeRecebExit(ui::Component*) {
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    const db::Field& farm = o.FieldByName("ID_PROPRIEDADE_RURAL_RECEB");
    if (ordem_compra_detalhe::VazioOuZero(farm)) {
        o.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").Clear();
        return;
    }
    if (!PropriedadeAceita(edtPropriedadeReceb, o.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").AsFloat(), farm.Value()))
        return;
    o.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO")
        .SetValue(RetornaCampo("ORVEX_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", "", farm.Value()));
}

void TF_OrdemCompraDetalhe::edtPecuaristaRecebKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) btnPecuaristaReceb->Click();
}

void TF_OrdemCompraDetalhe::edtPropriedadeRecebKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) btnPropriedadeReceb->Click();
}

void TF_OrdemCompraDetalhe::SpeedButton14Click(ui::Component*) {
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(
        "SELECT /*PRG #1754*/ F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\" FROM ORVEX_RH.FUNCIONARIO F, "
        "ORVEX_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND F.DATA_DEMISSAO IS NULL "
        "AND F.NOME LIKE :WORDSEARCH ORDER BY F.NOME");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    o.FieldByName("Código Funcionário").SetValue(v);
    DBEdit7Exit(DBEdit7);
}

void TF_OrdemCompraDetalhe::b_moedaClick(ui::Component*) {
    if (Escolhe(DBEdit4, std::string("select codigo_indice \"Código\", descricao \"Descrição\"") + ordem_compra_detalhe::kMoedas +
                             " order by codigo_indice",
                "Código Moeda"))
        DBEdit4Exit(DBEdit4);
}

void TF_OrdemCompraDetalhe::b_transportadoraClick(ui::Component*) {
    if (Escolhe(DBEdit6,
                "select sequencial_transportadora \"Código\", razao_social \"Razão Social\" from orvex_ven.transportadora",
                "Código Transportadora"))
        DBEdit6Exit(DBEdit6);
}

void TF_OrdemCompraDetalhe::b_destino_abateClick(ui::Component*) {
    if (DBEdt_Procedencia->CanFocus()) DBEdt_Procedencia->SetFocus();
    const core::Variant v =
        F_PesquisaGlobal5->Open(std::string("SELECT SIGLA \"Sigla\", DESCRICAO \"Descrição\"") + ordem_compra_detalhe::kDestinoAtivo, 1, 2, 3,
                                pgWordSearch, "");
    if (v.IsNull()) return;
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    o.FieldByName("SIGLA").SetAsString(v.AsString());
    DBEdt_ProcedenciaExit(DBEdt_Procedencia);
}

void TF_OrdemCompraDetalhe::BTN_ResponsavelAbateClick(ui::Component*) {
    if (Escolhe(DBEDT_ResponsavelAbate,
                "select distinct codigo_entidade \"Entidade\", nome \"Nome\", CPF_CNPJ from orvex_ven.entidade "
                "where ativa = 1",
                "CODIGO_RESPONSAVEL_ABATE"))
        DBEDT_ResponsavelAbateExit(DBEDT_ResponsavelAbate);
}

void TF_OrdemCompraDetalhe::CabecalhoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != 114) return;
    // Currency and carrier lookups answer F3 only while their buttons are enabled.
    const std::pair<ui::Component*, std::pair<ui::SpeedButton*, bool>> botoes[] = {
        {DBEdit1, {SpeedButton12, false}},  {DBEdit2, {SpeedButton9, false}},
        {DBEdit3, {SpeedButton10, false}},  {edtIdOrdemCompraIntegracao, {SpeedButton10, false}},
        {DBEdit7, {SpeedButton14, false}},  {DBEdit4, {b_moeda, true}},
        {DBEdit6, {b_transportadora, true}}, {DBEdt_Procedencia, {b_destino_abate, false}}};
    for (const auto& [caixa, botao] : botoes)
        if (caixa == Sender && (!botao.second || botao.first->Enabled())) botao.first->Click();
}

void TF_OrdemCompraDetalhe::DBEdit3Enter(ui::Component* Sender) {
    GuardaEntradaUF = dynamic_cast<ui::WinControl*>(Sender) ? dynamic_cast<ui::WinControl*>(Sender)->Text() : "";
}

bool TF_OrdemCompraDetalhe::PropriedadeAceita(ui::WinControl* caixa, double proprietario, const core::Variant& fazenda) {
    bool aceita = lista.propriedadeValida(proprietario, fazenda.AsFloat());
    if (aceita) {
        db::Query& bloqueio = *lista.janela()->Q_VerificaSituacao;
        ordem_compra_detalhe::ReabreCom(bloqueio, "ID_PROPRIEDADE_RURAL", fazenda);
        aceita = bloqueio.IsEmpty() || bloqueio.FieldByName("TIPO").AsString() != "B" ||
                 bloqueio.FieldByName("SITUACAO_APROVACAO").AsString() == "A";
        if (!aceita)
            ModuleApplication().MessageBox(
                "Atenção! Propriedade Rural Bloqueada!\rMotivo: " + bloqueio.FieldByName("MOTIVO").AsString(), "Atenção",
                ui::MB_OK | ui::MB_ICONWARNING);
    }
    if (!aceita && caixa->CanFocus()) caixa->SetFocus();
    return aceita;
}

void TF_OrdemCompraDetalhe::DBEdit3Exit(ui::Component*) {
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    const db::Field& farm = o.FieldByName("ID_PROPRIEDADE_RURAL");
    if (ordem_compra_detalhe::VazioOuZero(farm)) {
        for (const char* c : {"Propriedade Rural", "Cidade", "UF", "Distância Terra", "Distância Asfalto", "Distância Total"})
            o.FieldByName(c).Clear();
    } else {
        const core::Variant fazenda = farm.Value();
        if (!PropriedadeAceita(DBEdit3, o.FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat(), fazenda)) return;
        o.FieldByName("Propriedade Rural")
            .SetValue(RetornaCampo("ORVEX_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", "", fazenda));
        GuardaSaidaUF = DBEdit3->Text();
        const auto consulta = AbreConsulta(
            "SELECT C.DESCRICAO CIDADE, P.NUMERO_CAR, P.DISTANCIA_ASFALTO, P.DISTANCIA_TERRA, C.UF, P.LATITUDE, "
            "P.LONGITUDE FROM ORVEX_PEC.PROPRIEDADE_RURAL P, ORVEX_FIN.CEP E, ORVEX_FIN.CIDADE C "
            "WHERE E.CEP = P.CEP AND C.CODIGO = E.CODIGO_CIDADE AND P.ID_PROPRIEDADE_RURAL = :P",
            {{"P", fazenda}});
        db::Query& cidade = *consulta;
        if (!cidade.IsEmpty()) {
            static const std::pair<const char*, const char*> copias[] = {
                {"Cidade", "CIDADE"}, {"NUMERO_CAR", "NUMERO_CAR"}, {"Distância Asfalto", "DISTANCIA_ASFALTO"},
                {"Distância Terra", "DISTANCIA_TERRA"}, {"UF", "UF"}, {"LATITUDE", "LATITUDE"},
                {"LONGITUDE", "LONGITUDE"}};
            for (const auto& [campo, coluna] : copias) o.FieldByName(campo).SetValue(cidade.FieldByName(coluna).Value());
            o.FieldByName("Distância Total")
                .SetAsFloat(cidade.FieldByName("DISTANCIA_ASFALTO").AsFloat() +
                            cidade.FieldByName("DISTANCIA_TERRA").AsFloat());
        }
        ordem_compra_detalhe::ReabreCom(*Q_PropriedadeRural, "ID_PROPRIEDADE_RURAL", fazenda);
    }
    if (GuardaEntradaUF != GuardaSaidaUF && !Q_Item_Ordem_Compra_Gado->IsEmpty()) AtualizaPautaItens();
    if (!ordem_compra_detalhe::Editando(o)) return;
    const core::Variant empresa = lista.janela()->Q_Empresa->FieldByName("CODIGO_EMPRESA").Value();
    auto distancia = [&](const char* tipo) {
        const core::Variant d = PrimeiroValor(
            "SELECT ORVEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(:P, :E, :T) FROM DUAL",
            {{"P", o.FieldByName("ID_PROPRIEDADE_RURAL").Value()}, {"E", empresa}, {"T", core::Variant(tipo)}});
        return d.IsNull() ? 0.0 : d.AsFloat();
    };
    const double terra = distancia("T"), asfalto = distancia("A");
    o.FieldByName("Distância Terra").SetAsFloat(terra);
    o.FieldByName("Distância Asfalto").SetAsFloat(asfalto);
    o.FieldByName("Distância Total").SetAsFloat(terra + asfalto);
}

void TF_OrdemCompraDetalhe::AtualizaPautaItens() {
    // Written at once, before the order is saved: the items are the server's rows.
    db::Query& itens = *Q_Item_Ordem_Compra_Gado;
    const core::Variant uf = Ordem().FieldByName("UF").Value();
    for (itens.First(); !itens.Eof(); itens.Next())
        ExecutaSql({"UPDATE ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO SET VALOR_PAUTA = NVL((SELECT MAX(P.VALOR) FROM "
                    "ORVEX_PEC.PAUTA_COMPRA_GADO P WHERE P.UF = :UF AND P.ID_ESPECIE_GADO = :ESPECIE), 0) "
                    "WHERE ID_ITEM_ORDEM_COMPRA_GADO = :ITEM"},
                   {{"UF", uf},
                    {"ESPECIE", itens.FieldByName("Código").Value()},
                    {"ITEM", itens.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").Value()}});
    AtivaQuery();
}

void TF_OrdemCompraDetalhe::DBEdit7Exit(ui::Component*) {
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) return;
    db::Field& codigo = o.FieldByName("Código Funcionário");
    if (ordem_compra_detalhe::VazioOuZero(codigo)) {
        o.FieldByName("Comprador Ordem Compra").Clear();
        return;
    }
    const auto consulta =
        AbreConsulta("SELECT NOME, ID_ENTIDADE FROM ORVEX_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :C",
                     {{"C", codigo.Value()}});
    db::Query& f = *consulta;
    if (f.IsEmpty()) {
        ui::MessageDlg("O Código selecionado não é um Funcionário Comprador válido! ", ui::MsgDlgType::mtInformation,
                       ui::mbOK, &ModuleApplication());
        codigo.Clear();
        if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
        o.FieldByName("Comprador Ordem Compra").Clear();
        return;
    }
    o.FieldByName("Comprador Ordem Compra").SetValue(f.FieldByName("NOME").Value());
    if (EntidadeAtiva(f.FieldByName("ID_ENTIDADE").AsFloat()) != 1)
        ordem_compra_detalhe::Para("Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
             ui::MsgDlgType::mtError);
}

void TF_OrdemCompraDetalhe::DBEdit4Exit(ui::Component*) {
    db::Query& o = Ordem();
    const core::Variant descricao = PrimeiroValor(std::string("SELECT DESCRICAO") + ordem_compra_detalhe::kMoedas + " AND CODIGO_INDICE = :C",
                                                  {{"C", o.FieldByName("Código Moeda").Value()}});
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    o.FieldByName("Descrição Moeda").SetValue(descricao);
}

void TF_OrdemCompraDetalhe::DBEdit6Exit(ui::Component*) {
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) return;
    o.FieldByName("Razão Social Transportadora")
        .SetValue(PrimeiroValor("SELECT RAZAO_SOCIAL FROM ORVEX_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :C",
                                {{"C", o.FieldByName("Código Transportadora").Value()}}));
}

void TF_OrdemCompraDetalhe::AdrockDBRadioGroup1Click(ui::Component*) {
    db::Query& o = Ordem();
    // The group writes its field only when left: the choice is the group's own.
    const bool produtor = AdrockDBRadioGroup1->Value() == "P";
    DBEdit6->SetReadOnly(produtor);
    DBEdit6->SetColor(produtor ? ui::clBtnFace : ui::clWindow);
    b_transportadora->SetEnabled(!produtor);
    if (!produtor || !ordem_compra_detalhe::Editando(o)) return;
    o.FieldByName("Código Transportadora").Clear();
    o.FieldByName("Razão Social Transportadora").Clear();
}

void TF_OrdemCompraDetalhe::DBEdt_ProcedenciaExit(ui::Component*) {
    db::Query& o = Ordem();
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    const std::string sigla = DBEdt_Procedencia->Text();
    if (sigla.empty()) {
        for (const char* c : {"ID_DESTINO_ABATE", "SIGLA", "DESCRICAO_DESTINO_ABATE", "EXIGE_CONFERENCIA_ASSINATURA"})
            o.FieldByName(c).Clear();
    } else {
        const auto consulta =
            AbreConsulta(std::string("SELECT RASTREADO, DESCRICAO, ID_DESTINO_ABATE, EXIGE_CONFERENCIA_ASSINATURA") +
                             ordem_compra_detalhe::kDestinoAtivo + " AND SIGLA = :S",
                         {{"S", core::Variant(sigla)}});
        db::Query& d = *consulta;
        if (d.IsEmpty()) {
            o.FieldByName("DESCRICAO_DESTINO_ABATE").Clear();
            ui::MessageDlg("Sigla não cadastrada ou inativa!!", ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
            if (DBEdt_Procedencia->CanFocus()) DBEdt_Procedencia->SetFocus();
            o.FieldByName("SIGLA").Clear();
            o.FieldByName("EXIGE_CONFERENCIA_ASSINATURA").SetAsFloat(0);
        } else {
            o.FieldByName("RASTREADO").SetValue(d.FieldByName("RASTREADO").Value());
            o.FieldByName("DESCRICAO_DESTINO_ABATE").SetValue(d.FieldByName("DESCRICAO").Value());
            o.FieldByName("ID_DESTINO_ABATE").SetValue(d.FieldByName("ID_DESTINO_ABATE").Value());
            o.FieldByName("EXIGE_CONFERENCIA_ASSINATURA").SetValue(d.FieldByName("EXIGE_CONFERENCIA_ASSINATURA").Value());
        }
    }
    VerificaCartaoAssinatura();
}

void TF_OrdemCompraDetalhe::TravaAcertoEncerrado() {
    if (Q_LoteAbate->IsEmpty()) return;
    Q_LoteAbate->First();
    const core::Variant encerrado = PrimeiroValor(
        "SELECT COUNT(*) FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE L WHERE L.ID_ACERTO = A.ID_ACERTO "
        "AND L.ID_LOTE_ABATE = :LOTE AND A.ENCERRADO = 1 AND NVL(A.CANCELADO, 0) = 0",
        {{"LOTE", Q_LoteAbate->FieldByName("ID_LOTE_ABATE").Value()}});
    if (encerrado.AsInteger() == 0) return;
    ModoConsulta();
    DBGrid14->SetReadOnly(true);
}

// ---- state actions

namespace ordem_compra_detalhe {

bool Confirma(const std::string& pergunta) {
    return ui::MessageDlg(pergunta, ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) ==
           ui::mrYes;
}

void Aviso(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
}

}  // namespace

void TF_OrdemCompraDetalhe::Movimenta(const std::string& procedimento, db::Query& o) {
    ParametrosSql p{{"ID_ORDEM_COMPRA_GADO", o.FieldByName("Número Ordem Compra").Value()}};
    std::string chamada = "ORVEX_PEC.PKG_ORDEM_COMPRA_GADO." + procedimento + "(:ID_ORDEM_COMPRA_GADO";
    if (procedimento == "CALCULAR") {
        chamada += ",:CODIGO_EMPRESA";
        p.emplace_back("CODIGO_EMPRESA", o.FieldByName("Empresa").Value());
    }
    ExecutaSql({"BEGIN", chamada + ");", "END;"}, p);
}

bool TF_OrdemCompraDetalhe::Calcular(db::Query*& M_Table) {
    db::Query& o = *M_Table;
    if (const int r = Desfaz(o, "AC", "Deseja desfazer o calculo de acerto?", "DESFAZER_CALCULAR"); r >= 0)
        return r == 1;
    if (!ordem_compra_detalhe::Confirma("Deseja calcular a ordem selecionada?")) return false;
    Movimenta("CALCULAR", o);
    return true;
}

bool TF_OrdemCompraDetalhe::Aprovar(db::Query*& M_Table) {
    db::Query& o = *M_Table;
    db::Database& base = o.GetDatabase();
    // A caller's transaction also holds the row's save: it commits, not this.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        const bool desfaz = o.FieldByName("Situação").AsString() == "AP";
        bool feito = false;
        if (ordem_compra_detalhe::Confirma(desfaz ? "Deseja desfazer aprovação?" : "Deseja aprovar a ordem selecionada?")) {
            Movimenta(desfaz ? "DESFAZER_APROVAR" : "APROVAR", o);
            // Inside the transaction: an approval never stays without its post.
            EnviaOrdemCompraAnimais(o.FieldByName("Número Ordem Compra").AsString(), desfaz ? "D" : "I");
            feito = true;
        }
        if (propria && base.InTransaction()) base.Commit();
        return feito;
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
}

bool TF_OrdemCompraDetalhe::ValidaNumeroMonitoramentoTAC() {
    if (lista.janela()->Q_Parametro_Compra->FieldByName("UTILIZA_INTEGRACAO_NICEPLANET").AsInteger() != 1) return true;
    if (!ordem_compra_detalhe::tx::Trim(DBEdtNumeroTAC->Text()).empty()) return true;
    ui::MessageDlg("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ", ui::MsgDlgType::mtWarning,
                   ui::mbOK, &ModuleApplication());
    return false;
}

int TF_OrdemCompraDetalhe::Desfaz(db::Query& o, const char* situacao, const char* pergunta, const char* procedimento) {
    if (o.FieldByName("Situação").AsString() != situacao) return -1;
    if (!ordem_compra_detalhe::Confirma(pergunta)) return 0;
    Movimenta(procedimento, o);
    return 1;
}

bool TF_OrdemCompraDetalhe::Fechar(db::Query*& M_Table) {
    db::Query& o = *M_Table;
    if (const int r = Desfaz(o, "FE", "Deseja desfazer o fechamento?", "DESFAZER_FECHAR"); r >= 0) return r == 1;
    if (!ordem_compra_detalhe::Confirma("Deseja fechar a ordem selecionada?")) return false;
    const auto consulta = AbreConsulta(
        "SELECT COUNT(*) LINHAS, ROUND(NVL(SUM(PORCENTAGEM), 0), 4) SOMA_PORCENTAGEM "
        "FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = :O",
        {{"O", o.FieldByName("Número Ordem Compra").Value()}});
    db::Query& pagamentos = *consulta;
    const double soma = pagamentos.FieldByName("SOMA_PORCENTAGEM").AsFloat();
    if (pagamentos.FieldByName("LINHAS").AsInteger() == 0)
        ordem_compra_detalhe::Para("É necessário cadastrar as Formas de Pagamento! ", ui::MsgDlgType::mtError);
    if (soma < 100) ordem_compra_detalhe::Para("A soma dos Percentuais das Formas de Pagamento não atingiu 100%! ", ui::MsgDlgType::mtError);
    if (soma > 100) ordem_compra_detalhe::Para("A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! ", ui::MsgDlgType::mtError);
    if (!ValidaNumeroMonitoramentoTAC()) {
        if (DBEdtNumeroTAC->CanFocus()) DBEdtNumeroTAC->SetFocus();
        throw core::Abort();
    }
    // Asked before the server closes: a refusal afterwards left the order closed there and
    // pending in the row.
    if (!lista.aprovacaoAcimaTabelaValida()) throw core::Abort();
    Movimenta("FECHAR", o);
    return true;
}

bool TF_OrdemCompraDetalhe::Cancelar(db::Query*& M_Table) {
    db::Query& o = *M_Table;
    if (const int r = Desfaz(o, "CA", "Deseja desfazer o cancelamento?", "DESFAZER_CANCELAR"); r >= 0) return r == 1;
    const core::Variant ordem = o.FieldByName("Número Ordem Compra").Value();
    const core::Variant recebido = PrimeiroValor(
        "SELECT (SELECT COUNT(*) FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_ORDEM_COMPRA_GADO = :O) + "
        "(SELECT COUNT(*) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = :O) FROM DUAL",
        {{"O", ordem}});
    if (recebido.AsInteger() > 0)
        ordem_compra_detalhe::Para("Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de "
             "Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!",
             ui::MsgDlgType::mtInformation);
    if (!ordem_compra_detalhe::Confirma("Deseja cancelar a ordem selecionada?")) return false;
    {
        std::unique_ptr<TF_JustificativaOrdemCompraGado, ui::FreeDeleter> j(
            ui::Create<TF_JustificativaOrdemCompraGado>(&ModuleApplication()));
        F_JustificativaOrdemCompraGado = j.get();
        struct Esquece {
            ~Esquece() { F_JustificativaOrdemCompraGado = nullptr; }
        } esquece;
        j->ShowModal();
    }
    Movimenta("CANCELAR", o);
    return true;
}

void TF_OrdemCompraDetalhe::SpeedButton25Click(ui::Component*) {
    db::Query& o = Ordem();
    if (ordem_compra_detalhe::Editando(o)) {
        Grava();
        Altera();
    }
    const std::string situacao = o.FieldByName("Situação").AsString();
    if (situacao == "FE" && !lista.planejamentosValidos()) return;
    lista.confereFormaPagamento(Q_Item_Ordem_Compra_Gado->ParamByName("ID_ORDEM_COMPRA_GADO").AsFloat());
    if (ordem_compra_detalhe::Editando(*Q_LoteAbate)) Q_LoteAbate->Post();
    if (Q_LoteAbate->CachedUpdates() && Q_LoteAbate->UpdatesPending()) Q_LoteAbate->ApplyUpdates();
    db::Query* q = &o;
    if (!Fechar(q)) return;
    if (situacao == "FE") {
        if (!ordem_compra_detalhe::Editando(o)) o.Edit();
        o.FieldByName("Situação").SetAsString("PE");
        o.FieldByName("Descrição Situação").SetAsString("Pendente");
        o.FieldByName("DATA_FECHAMENTO").Clear();
        o.FieldByName("USUARIO_FECHAMENTO").Clear();
        lista.reabreNegociacao();
        AtivaBotoes(q);
        HabilitaCabecalho(true);
        return;
    }
    lista.fechaOrdem();
    lista.anexaParaAprovacao();
    AtivaBotoes(q);
    HabilitaCabecalho(false);
}

void TF_OrdemCompraDetalhe::SpeedButton28Click(ui::Component*) {
    db::Query& o = Ordem();
    const bool cancelada = o.FieldByName("Situação").AsString() == "CA";
    db::Query* q = &o;
    if (!Cancelar(q)) return;
    if (!ordem_compra_detalhe::Editando(o)) o.Edit();
    o.FieldByName("Situação").SetAsString(cancelada ? "PE" : "CA");
    o.FieldByName("Descrição Situação").SetAsString(cancelada ? "Pendente" : "Cancelada");
    if (cancelada) {
        o.FieldByName("DATA_FECHAMENTO").Clear();
        o.FieldByName("USUARIO_FECHAMENTO").Clear();
    }
    AtivaBotoes(q);
}

void TF_OrdemCompraDetalhe::SpeedButton38Click(ui::Component*) {
    std::unique_ptr<TF_LoginOrdemCompra, ui::FreeDeleter> login(ui::Create<TF_LoginOrdemCompra>(&ModuleApplication()));
    login->ShowModal();
    if (!login->conectou) {
        ordem_compra_detalhe::Aviso("Usuário e Senha não conferem!");
        return;
    }
    // The session user's right, whoever logged in as supervisor.
    if (lista.janela()->Q_Permissao->IsEmpty() || lista.janela()->Q_Permissao->FieldByName("USUARIO").AsString() != RetornaUsuario()) {
        ordem_compra_detalhe::Aviso("Usuário sem permissão para esta operação!");
        return;
    }
    db::Query& o = Ordem();
    const bool aprovada = o.FieldByName("Situação").AsString() == "AP";
    db::Query* q = &o;
    // The server's move, the row's save and the log row stand or fall together: a save
    // refused later left the server moved and the row as it was.
    static constexpr const char* kEspelhados[] = {"Situação", "Descrição Situação", "DATA_FECHAMENTO",
                                                  "USUARIO_FECHAMENTO"};
    const bool editava = ordem_compra_detalhe::Editando(o);
    std::vector<core::Variant> antes;
    for (const char* campo : kEspelhados) antes.push_back(o.FieldByName(campo).Value());
    db::Database& base = o.GetDatabase();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        if (Aprovar(q)) {
            if (!ordem_compra_detalhe::Editando(o)) o.Edit();
            const double ordem = o.FieldByName("Número Ordem Compra").AsFloat();
            if (!aprovada) {
                o.FieldByName("Situação").SetAsString("AP");
                o.FieldByName("Descrição Situação").SetAsString("Aprovada");
                lista.registraLog(ordem, "AP");
            } else {
                o.FieldByName("Situação").SetAsString("FE");
                o.FieldByName("Descrição Situação").SetAsString("Fechada");
                o.FieldByName("DATA_FECHAMENTO").SetAsDateTime(DataServidor().DateOf());
                o.FieldByName("USUARIO_FECHAMENTO").SetAsString(RetornaUsuario());
                lista.registraLog(ordem, "CA");
            }
            if (MainTable == &o) {
                Grava();
                Altera();
            }
            AtivaBotoes(q);
        }
        if (propria && base.InTransaction()) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        if (ordem_compra_detalhe::Editando(o)) {
            for (std::size_t i = 0; i < antes.size(); ++i) o.FieldByName(kEspelhados[i]).SetValue(antes[i]);
            if (!editava) o.Cancel();
        }
        throw;
    }
    if (Q_Parametros->FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() != 1) return;
    EntradaTrava t;
    t.variante = VarianteAprovacao::AposAprovacao;
    t.situacao = o.FieldByName("Situação").AsString();
    t.aprovacaoOrdemCompra = true;
    t.bloqueiaNegociacao = Q_Parametros->FieldByName("BLOQ_NEGOCIACAO_OC_APROVADA").AsInteger() == 1;
    t.habilitaInclui = habilitaBotaoInclui();
    t.loteComAcerto = Q_LoteAbate->Active() && !Q_LoteAbate->IsEmpty() &&
                      Q_LoteAbate->FieldByName("EXISTE_ACERTO").AsInteger() > 0;
    AplicaTrava(TravaAprovacao(t));
}
