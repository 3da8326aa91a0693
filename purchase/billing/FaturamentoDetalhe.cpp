#include "purchase/billing/FaturamentoDetalhe.h"

#include <memory>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "integrations/SEFAZ.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/Bonus.h"
#include "purchase/billing/ChecagensAcerto.h"
#include "purchase/billing/DevolucaoAcerto.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/FaturamentoDetalhe.form.h"
#include "purchase/billing/AtalhosSupervisor.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/billing/SaidaAcerto.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "platform/ui/DBControls.h"

TF_FaturamentoDetalhe* F_FaturamentoDetalhe = nullptr;

AcertosOrdem* AcertosAbertos() { return F_FaturamentoDetalhe; }

using faturamento::Numero;
using faturamento::Valor;

namespace faturamento_detalhe {

core::Variant V(double d) { return core::Variant(d); }

void Avisa(const std::vector<std::string>& mensagens) {
    for (const auto& m : mensagens)
        if (!m.empty()) ui::MessageDlg(m, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
}

db::Query& Lista() { return ListaFaturamentoAberta()->Ordens(); }

}  // namespace

const ui::HandlerTable& TF_FaturamentoDetalhe::Handlers() {
    return forms::FaturamentoDetalheHandlers<TF_FaturamentoDetalhe>(&TF_DetailGrid5::Handlers());
}

TF_FaturamentoDetalhe::TF_FaturamentoDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadFaturamentoDetalhe(*this, &Handlers());
    Q_ExibeNF->SetSQLText(faturamento::TextoDocumentosAcerto());
    BotaoDeEscrita(SpeedButton4, Escrita::Inclusao);
    BotaoDeEscrita(SpeedButton5, Escrita::Alteracao);
    BotaoDeEscrita(SpeedButton6, Escrita::Exclusao);
    BotaoDeEscrita(B_Encerrar, Escrita::Alteracao);
    F_ItemFaturamentoDetalhe = ui::Create<TF_ItemFaturamentoDetalhe>(this);
    DetalheFaturamentoCriado = true;
}

TF_FaturamentoDetalhe::~TF_FaturamentoDetalhe() {
    F_ItemFaturamentoDetalhe = nullptr;
    if (AtalhosSupervisor* atalhos = AtalhosAbertos()) atalhos->JanelaFechada();
}

db::Query& TF_FaturamentoDetalhe::QueryAcerto() const { return *Q_Acerto; }
bool TF_FaturamentoDetalhe::NotaTerceiros() const { return CheckBox1->Checked(); }
core::DateTime TF_FaturamentoDetalhe::DataEmissaoNota() const { return cxDateEdit1->Date(); }
core::DateTime TF_FaturamentoDetalhe::DataEntradaNota() const { return cxDateEdit2->Date(); }
std::string TF_FaturamentoDetalhe::CategoriaEntrada() const { return edtCategoriaEntrada->Text(); }
std::string TF_FaturamentoDetalhe::DescricaoCategoriaEntrada() const { return lblDescricaoCategoria->Caption(); }

double TF_FaturamentoDetalhe::Ordem() const { return faturamento_detalhe::Lista().FieldByName("Número Ordem Compra").AsFloat(); }
double TF_FaturamentoDetalhe::Empresa() const { return faturamento_detalhe::Lista().FieldByName("Empresa").AsFloat(); }
double TF_FaturamentoDetalhe::BuscaAliquotaFunrural() const {
    if (!Q_Acerto->Active() || Q_Acerto->IsEmpty() || Q_Acerto->FieldByName("CODIGO_ENTIDADE").IsNull()) return 0;
    const auto vendedor = faturamento::Le("SELECT ID_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C",
                                          {{"C", Q_Acerto->FieldByName("CODIGO_ENTIDADE").Value()}});
    return vendedor.empty() ? 0 : faturamento::BuscaAliquotaFunrural(Empresa(), vendedor[0][0].AsFloat());
}

double TF_FaturamentoDetalhe::Propriedade() const { return faturamento_detalhe::Lista().FieldByName("ID_PROPRIEDADE_RURAL").AsFloat(); }

double TF_FaturamentoDetalhe::Categoria() const {
    const std::string t = core::text::Trim(edtCategoriaEntrada->Text());
    try {
        return t.empty() ? 0 : core::Variant(t).AsFloat();
    } catch (const core::Exception&) {
        return 0;
    }
}

faturamento::ContextoAcerto TF_FaturamentoDetalhe::Contexto() const {
    faturamento::ContextoAcerto c;
    c.idAcerto = Q_Acerto->IsEmpty() ? 0 : Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    c.empresa = Empresa();
    c.ordem = Ordem();
    c.propriedade = Q_Acerto->IsEmpty() || Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL").IsNull()
                        ? Propriedade()
                        : Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL").AsFloat();
    c.situacaoAcerto = situacao_acerto;
    c.nfTerceiros = CheckBox1->Checked();
    c.despesas = desconto_pf;
    c.adiantamento = adiantamento;
    c.adiantamentoCompra = adiantamento_compra;
    c.notaEntrada = nota_entrada;
    c.categoriaEntrada = Categoria();
    const AtalhosSupervisor* atalhos = AtalhosAbertos();
    c.usa23 = atalhos && atalhos->Usa23();
    return c;
}

void TF_FaturamentoDetalhe::AtivaQueryAcerto() {
    // a row not written yet would be lost
    if (Q_Acerto->Active() && (Q_Acerto->State() == db::DataSetState::Insert || Q_Acerto->UpdatesPending())) return;
    const bool editando = Q_Acerto->Active() && Q_Acerto->State() == db::DataSetState::Edit;
    const core::Variant atual = Q_Acerto->Active() && !Q_Acerto->IsEmpty() ? Q_Acerto->FieldByName("ID_ACERTO").Value()
                                                                          : core::Variant();
    Q_Acerto->Close();
    Q_Acerto->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
    Q_Acerto->Open();
    if (!atual.IsNull() && Q_Acerto->Locate("ID_ACERTO", atual) && editando) Q_Acerto->Edit();
}

void TF_FaturamentoDetalhe::HabilitaBotoes() {
    const bool tem = !Q_Acerto->IsEmpty();
    SpeedButton5->SetEnabled(tem);
    SpeedButton6->SetEnabled(tem);
    B_Encerrar->SetEnabled(tem);
    SpeedButton15->SetEnabled(tem);
    SpeedButton8->SetEnabled(tem);
    btnEnviaEmailPecuarista->SetEnabled(tem);
    B_Bonus->SetEnabled(!tem);
    AplicaDireitos();
}

void TF_FaturamentoDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    LegendaDocumentos();
    MostraCabecalho();
    gerando_acerto = false;
    adiantamento = adiantamento_compra = desconto_pf = 0;
    Q_PgtoSEFAZ->Close();
    Q_PgtoSEFAZ->Open();
    AtivaQueryAcerto();
    const core::Variant categoria =
        !Q_Acerto->IsEmpty() && !Q_Acerto->FieldByName("SEQ_CATEGORIA_ENTRADA_ACERTO").IsNull()
            ? Q_Acerto->FieldByName("SEQ_CATEGORIA_ENTRADA_ACERTO").Value()
            : Valor("SELECT CATEGORIA_A_PRAZO FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E", {{"E", faturamento_detalhe::V(Empresa())}});
    edtCategoriaEntrada->SetText(categoria.IsNull() ? "" : core::text::FormatFloat("0", categoria.AsFloat()));
    MostraCategoria();
    CheckBox1->SetChecked(!Q_Acerto->IsEmpty() && Q_Acerto->FieldByName("ACERTO_PESSOA_JURIDICA").AsFloat() == 1);
    HabilitaBotoes();
    cxDateEdit1->SetDate(DataServidor().DateOf());
    cxDateEdit1Exit(cxDateEdit1);
    AbreExibeNF();
    db::Query& parametros = ListaFaturamentoAberta()->ParametrosEmpresa();
    Atalhos1->SetShortCut(parametros.IsEmpty() ? std::string() : parametros.FieldByName("FUNCAO").AsString());
    B_Bonus->SetVisible(faturamento_detalhe::Lista().FieldByName("PARTICIPA_PROGRAMA_BONUS").AsFloat() == 1 &&
                        Numero("SELECT NVL(PROGRAMA_BONUS, 0) FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO "
                               "WHERE CODIGO_EMPRESA = :E",
                               {{"E", faturamento_detalhe::V(Empresa())}}) == 1);
    AtualizaBotaoEncerrar();
    if (!Q_Acerto->IsEmpty()) {
        const auto nota = faturamento::Le("SELECT NVL(FORMA_PGTO_SEFAZ, ' '), DESC_MEIO_PAGAMENTO_SEFAZ "
                                          "FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                          {{"N", Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
        MostraPgtoSefaz(nota.empty() ? "" : core::text::Trim(nota[0][0].AsString()),
                        nota.empty() ? "" : nota[0][1].AsString());
    }
    DBLKPgtoSEFAZExit(DBLKPgtoSEFAZ);
}

// The order's header, read from the billing list's current row.
void TF_FaturamentoDetalhe::MostraCabecalho() {
    const std::pair<ui::Label*, const char*> campos[] = {
        {lblOrdem, "Número Ordem Compra"},
        {lblCodigoAssessor, "Código Assessor"},
        {lblAssessor, "Assessor Pecuário"},
        {lblCodigoPecuarista, "Código Pecuarista"},
        {lblPecuarista, "Pecuarista"},
        {lblCodigoPropriedade, "ID_PROPRIEDADE_RURAL"},
        {lblPropriedade, "Propriedade Rural"},
        {lblCidade, "Cidade"},
        {lblUF, "UF"},
        {lblKmAsfalto, "Distância Asfalto"},
        {lblKmTerra, "Distância Terra"},
        {lblKmTotal, "Distância Total"},
        {lblAbertura, "Data"},
        {lblFechamento, "DATA_FECHAMENTO"},
        {lblSituacao, "Descrição Situação"},
        {lblComprador, "Comprador"},
        {lblDataAprovacao, "DATA_APROVACAO"},
        {lblUsuarioFechamento, "USUARIO_FECHAMENTO"},
        {lblUsuarioAprovacao, "USUARIO_APROVACAO"},
        {lblPrevidencia, "PREVIDENCIA"}};
    for (const auto& [rotulo, coluna] : campos) {
        const db::Field& f = faturamento_detalhe::Lista().FieldByName(coluna);
        rotulo->SetCaption(f.IsNull() ? std::string() : f.DisplayText());
    }
}

void TF_FaturamentoDetalhe::MostraPgtoSefaz(const std::string& codigo, const std::string& descricao) {
    DBLKPgtoSEFAZ->SetKeyValue(codigo.empty() ? core::Variant() : core::Variant(codigo));
    dbeDescricaoMeioPagamento->SetText(descricao);
    DBLKPgtoSEFAZExit(DBLKPgtoSEFAZ);
}

std::string TF_FaturamentoDetalhe::CodigoPgtoSefaz() const {
    return DBLKPgtoSEFAZ->KeyValue().IsNull() ? std::string() : DBLKPgtoSEFAZ->KeyValue().AsString();
}

std::string TF_FaturamentoDetalhe::DescricaoPgtoSefaz() const { return dbeDescricaoMeioPagamento->Text(); }

void TF_FaturamentoDetalhe::DBLKPgtoSEFAZExit(ui::Component*) {
    LiberaEdicaoControle(dbeDescricaoMeioPagamento, CodigoPgtoSefaz() == "99");
    if (!DBLKPgtoSEFAZ->Enabled()) dbeDescricaoMeioPagamento->SetEnabled(false);
}

void TF_FaturamentoDetalhe::Q_AcertoAfterOpen(db::DataSet&) {
    static const std::pair<const char*, std::vector<const char*>> formatos[] = {
        {"R$ ##,###,##0.00",
         {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_LIQUIDO_TELA", "VALOR_FUNRURAL",
          "VALOR_FUNDEPEC", "VALOR_BONUS_FIDELIDADE", "VALOR_BONUS_QUALIDADE", "Valor Total", "VALOR_INCENTIVO",
          "CUSTO_LIQUIDO", "CUSTO_TOTAL", "VALOR_FUNDEINFRA", "VALOR_FUNDESA", "TOTAL_PRECO_OC"}},
        {"##,###,##0.00 %", {"ALIQUOTA_FUNRURAL", "ALIQUOTA_FUNDEINFRA"}},
        {"##,###,##0.0000", {"ALIQUOTA_FUNDEPEC"}},
        {"##,###,##0.00", {"VALOR_DESPESAS", "VALOR_IRRF", "VALOR_CSLL", "BONUS_FIDELIDADE", "BONUS_QUALIDADE"}}};
    for (const auto& [formato, campos] : formatos)
        for (const char* c : campos) Q_Acerto->FieldByName(c).SetDisplayFormat(formato);
    CheckBox1->SetChecked(!Q_Acerto->IsEmpty() && Q_Acerto->FieldByName("ACERTO_PESSOA_JURIDICA").AsFloat() == 1);
    // the method is chosen for a new order's first settlement; later ones follow its invoice
    DBLKPgtoSEFAZ->SetEnabled(Q_Acerto->IsEmpty());
    dbeDescricaoMeioPagamento->SetEnabled(Q_Acerto->IsEmpty());
    DBLKPgtoSEFAZExit(DBLKPgtoSEFAZ);
}

void TF_FaturamentoDetalhe::B_DetalhesClick(ui::Component*) { AbreOrdemFaturamento(Ordem(), true); }

void TF_FaturamentoDetalhe::B_BonusClick(ui::Component*) {
    if (Numero("SELECT NVL(MAX(ALTERAR_PROGRAMA_BONUS), 0) FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = :U",
               {{"U", core::Variant(RetornaUsuario())}}) != 1) {
        ui::MessageDlg("Funcionário sem permissão para esta Operação!", ui::MsgDlgType::mtError, ui::mbOK,
                       &ModuleApplication());
        return;
    }
    ui::Owned<TF_Bonus> bonus(ui::Create<TF_Bonus>(this));
    bonus->ShowModal();
}

void TF_FaturamentoDetalhe::Atalhos1Click(ui::Component*) {
    AtalhosAposLogin(this, [](AtalhosSupervisor& a) { a.EstadoAcertos(); });
}

void TF_FaturamentoDetalhe::FormCloseQuery(ui::Component*, bool& CanClose) {
    const bool adiantamentos = VerificaAdiantamentoAcertos();
    const bool pessoaJuridica = VerificarAcertoPessoaJuridica();
    CanClose = adiantamentos && pessoaJuridica;
}

bool TF_FaturamentoDetalhe::VerificaAdiantamentoAcertos() {
    const double bruto = Q_Acerto->IsEmpty() ? 0 : Q_Acerto->FieldByName("VALOR_BRUTO").AsFloat();
    const bool obrigatorio = Numero("SELECT NVL(OBRIGATORIO_DESC_ADIANTAMENTO, 0) FROM ORVEX_PEC.PARAMETROS "
                                    "WHERE CODIGO_EMPRESA = :E",
                                    {{"E", faturamento_detalhe::V(Empresa())}}) == 1;
    if (!faturamento::AdiantamentoNaoDeduzido(Ordem(), bruto, obrigatorio)) return true;
    if (ui::MessageDlg("ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). "
                       "Deseja Cancelar?",
                       ui::MsgDlgType::mtWarning, ui::mbYesNo, &ModuleApplication()) == ui::mrYes) {
        try {
            faturamento::ExcluiAcertosOrdem(Ordem());
        } catch (const core::Exception& e) {
            faturamento_detalhe::Avisa({e.what()});
        }
    }
    AtivaQueryAcerto();
    return false;
}

bool TF_FaturamentoDetalhe::VerificarAcertoPessoaJuridica() {
    if (Q_Acerto->IsEmpty()) return true;
    bool ok = true;
    for (double id : faturamento::AcertosPessoaJuridicaDivergentes(Ordem())) {
        if (!Q_Acerto->Locate("ID_ACERTO", faturamento_detalhe::V(id))) continue;
        faturamento_detalhe::Avisa({"Atenção! O Valor Bruto do Acerto está diferente da somatória do Valor das Notas de PJ/NFe lançadas "
               "no Acerto!"});
        SpeedButtonAcertoClick(SpeedButton5);
        ok = false;
    }
    return ok;
}

bool TF_FaturamentoDetalhe::ValidaValorTitulosPagar(double idAcerto, bool Alertar) {
    const db::Query& a = *Q_Acerto;
    if (faturamento::TitulosCobremLiquido(idAcerto, Empresa(), Categoria(), a.FieldByName("SITUACAO").AsString(),
                                          a.FieldByName("VALOR_LIQUIDO").AsFloat()))
        return true;
    const std::string aviso = "O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!";
    if (!Alertar) {
        faturamento_detalhe::Avisa({aviso});
        return false;
    }
    return ui::MessageDlg(aviso + "\rDeseja continuar?", ui::MsgDlgType::mtWarning, ui::mbYesNo,
                          &ModuleApplication()) == ui::mrYes;
}

void TF_FaturamentoDetalhe::LegendaDocumentos() {
    const std::pair<const char*, ui::Label*> legendas[] = {{"D", Label4}, {"A", Label7}, {"C", Label8}, {"R", Label20}};
    for (const auto& [letra, rotulo] : legendas) {
        db::StoredProc sp;
        sp.SetDatabaseName("Data_Base");
        sp.SetStoredProcName("ORVEX_NFE.DESCRICAO_SITUACAO_TELAS");
        sp.GetParams().CreateParam(db::FieldType::String, "SITUACAO", db::ParamDirection::InputOutput);
        sp.GetParams().CreateParam(db::FieldType::String, "COR_LABEL", db::ParamDirection::Output);
        sp.ParamByName("SITUACAO").SetAsString(letra);
        sp.ExecProc();
        rotulo->SetCaption(sp.ParamByName("SITUACAO").AsString());
        rotulo->GetFont().FontColor = ui::StringToColor(sp.ParamByName("COR_LABEL").AsString());
    }
}

void TF_FaturamentoDetalhe::AtualizaBotaoEncerrar() {
    const bool fechado = !Q_Acerto->IsEmpty() && Q_Acerto->FieldByName("ENCERRADO").AsFloat() == 1;
    B_Encerrar->SetCaption(fechado ? "&Liberar" : "&Encerrar");
    B_Encerrar->SetHint(fechado ? "Libera Acerto" : "Encerra Acerto");
}

void TF_FaturamentoDetalhe::AbreExibeNF() {
    Q_ExibeNF->Close();
    Q_ExibeNF->ParamByName("ID_ACERTO").SetValue(Q_Acerto->IsEmpty() ? core::Variant(0.0)
                                                                    : Q_Acerto->FieldByName("ID_ACERTO").Value());
    Q_ExibeNF->Open();
}

void TF_FaturamentoDetalhe::Q_AcertoAfterScroll(db::DataSet&) {
    if (!Q_ExibeNF->Active()) return;
    AbreExibeNF();
    AtualizaBotaoEncerrar();
}

void TF_FaturamentoDetalhe::Q_ExibeNFAfterOpen(db::DataSet&) {
    Q_ExibeNF->FieldByName("VALOR_TOTAL").SetDisplayFormat("##,###,##0.00");
}

void TF_FaturamentoDetalhe::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect&, int, ui::Column*,
                                                  ui::GridDrawState State) {
    db::Query& a = *Q_Acerto;
    ui::Color cor = DBGrid1->GetFont().FontColor;
    const bool encerrado = a.FieldByName("ENCERRADO").AsFloat() == 1;
    if (encerrado && a.FieldByName("CANCELADO").AsFloat() == 1)
        cor = LbCanceladosAcerto->GetFont().FontColor;
    else if (encerrado && a.FieldByName("DEVOLUCAO").AsFloat() == 0)
        cor = LbEnceradosAcerto->GetFont().FontColor;
    if ((State & ui::gdSelected) && DBGrid1->Focused()) cor = ui::clWhite;
    DBGrid1->Canvas().Style.Font.FontColor = cor;
}

void TF_FaturamentoDetalhe::DBGridDevolucoesDrawColumnCell(ui::Component*, const ui::Rect&, int, ui::Column*,
                                                           ui::GridDrawState State) {
    const std::string s = Q_ExibeNF->FieldByName("SITUACAO").AsString();
    // the list gives a denied document "G", as its situation caption "Denegada" does
    const ui::Label* rotulo = s == "A" ? Label7 : s == "C" ? Label8 : s == "G" ? Label20 : Label4;
    DBGridDevolucoes->Canvas().Style.Font.FontColor =
        (State & ui::gdSelected) && DBGridDevolucoes->Focused() ? ui::clWhite : rotulo->GetFont().FontColor;
}

void TF_FaturamentoDetalhe::FormClose(ui::Component*, ui::CloseAction&) {
    // only this session's scratch rows of this order
    faturamento::LimpaAdiantamentosTemporarios(Ordem());
}

// A typed code must be one the lookup offers: the clerk is told at once and stays in the field.
void TF_FaturamentoDetalhe::edtCategoriaEntradaExit(ui::Component*) {
    MostraCategoria();
    if (!(Categoria() > 0)) return;
    const auto m = RecusasCategoria(true);
    if (m.empty()) return;
    faturamento_detalhe::Avisa(m);
    if (edtCategoriaEntrada->CanFocus()) edtCategoriaEntrada->SetFocus();
}

void TF_FaturamentoDetalhe::MostraCategoria() {
    lblDescricaoCategoria->SetCaption("");
    const core::Variant d = Valor("SELECT DESCRICAO FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
                                  "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C AND VISIBILIDADE = 'F'",
                                  {{"C", faturamento_detalhe::V(Categoria())}});
    if (!d.IsNull()) lblDescricaoCategoria->SetCaption(d.AsString());
    if (core::text::Trim(edtCategoriaEntrada->Text()).empty() || !DBLKPgtoSEFAZ->Enabled()) return;
    const auto c = faturamento::Le("SELECT FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
                                   "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                                   {{"C", faturamento_detalhe::V(Categoria())}});
    if (c.empty())
        MostraPgtoSefaz("99", "");
    else
        MostraPgtoSefaz(c[0][0].IsNull() ? "" : c[0][0].AsString(), c[0][1].IsNull() ? "" : c[0][1].AsString());
}

void TF_FaturamentoDetalhe::edtCategoriaEntradaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) spbCategoriaEntradaClick(spbCategoriaEntrada);
}

void TF_FaturamentoDetalhe::spbCategoriaEntradaClick(ui::Component*) {
    if (edtCategoriaEntrada->CanFocus()) edtCategoriaEntrada->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
        "WHERE VISIBILIDADE = 'F' AND NVL(IMPRIME_NOTA_DEVOLUCAO, 0) = 1",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    edtCategoriaEntrada->SetText(core::text::FormatFloat("0", v.AsFloat()));
    MostraCategoria();
}

void TF_FaturamentoDetalhe::cxDateEdit1Exit(ui::Component*) {
    const bool anterior = Numero("SELECT NVL(DATA_ENTRADA_INFERIOR_SAIDA, 0) FROM ORVEX_PEC.PARAMETROS "
                                 "WHERE CODIGO_EMPRESA = :E",
                                 {{"E", faturamento_detalhe::V(Empresa())}}) == 1;
    cxDateEdit2->SetDate(anterior ? cxDateEdit1->Date() - 1 : cxDateEdit1->Date());
}

std::vector<std::string> TF_FaturamentoDetalhe::RecusasCategoria(bool soDaPesquisa) const {
    faturamento::Categoria cat;
    cat.digitada = Categoria();
    cat.doAcerto = Q_Acerto->IsEmpty() ? 0 : Q_Acerto->FieldByName("SEQ_CATEGORIA_ENTRADA_ACERTO").AsFloat();
    auto linha = faturamento::Le(std::string("SELECT NVL(IMPRIME_NOTA_DEVOLUCAO, 0) FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
                                             "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C") +
                                     (soDaPesquisa ? " AND VISIBILIDADE = 'F'" : ""),
                                 {{"C", faturamento_detalhe::V(cat.digitada)}});
    cat.existe = !linha.empty();
    cat.imprimeNotaDevolucao = cat.existe ? static_cast<int>(linha[0][0].AsFloat()) : 0;
    return faturamento::RecusaCategoria(cat);
}

bool TF_FaturamentoDetalhe::ValidaCategoriaEntrada() {
    const auto m = RecusasCategoria();
    faturamento_detalhe::Avisa(m);
    return m.empty();
}

bool TF_FaturamentoDetalhe::ValidaCodFormaPgtoSefaz() {
    const auto m = faturamento::RecusaFormaPagamentoSefaz(CodigoPgtoSefaz(), DescricaoPgtoSefaz());
    faturamento_detalhe::Avisa(m);
    return m.empty();
}

bool TF_FaturamentoDetalhe::PodeOperar(ui::SpeedButton* botao) {
    std::vector<std::string> m = RecusasCategoria();
    bool focaDescricao = false;
    if (m.empty()) {
        m = faturamento::RecusaFormaPagamentoSefaz(CodigoPgtoSefaz(), DescricaoPgtoSefaz());
        focaDescricao = !m.empty();
    }
    if (m.empty()) {
        const double divergentes = Numero(
            "SELECT COUNT(*) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N WHERE N.ID_ORDEM_COMPRA_GADO = :O AND ("
            "NVL(N.BASE_CALCULO_ICMS, 0) <> (SELECT NVL(SUM(I.BASE_CALCULO_ICMS), 0) FROM "
            "ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I WHERE I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR) OR "
            "NVL(N.VALOR_ICMS, 0) <> (SELECT NVL(SUM(I.VALOR_ICMS), 0) FROM ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I "
            "WHERE I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR))",
            {{"O", faturamento_detalhe::V(Ordem())}});
        m = faturamento::RecusaIcmsNotasProdutor(CheckBox1->Checked(), static_cast<int>(divergentes));
    }
    if (m.empty() && botao == SpeedButton4) {
        auto vendedor = faturamento::Le(
            "SELECT NVL(PR.CNPJ_PROPRIEDADE, E.CPF_CNPJ), NVL(CI.UF, E.UF), E.TIPO_ENTIDADE FROM ORVEX_VEN.ENTIDADE E, "
            "ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI WHERE E.ID_ENTIDADE = :E "
            "AND PR.ID_PROPRIEDADE_RURAL = :P AND CE.CEP (+) = PR.CEP AND CI.ID_CIDADE (+) = CE.CODIGO_CIDADE",
            {{"E", faturamento_detalhe::Lista().FieldByName("ID_PECUARISTA").Value()}, {"P", faturamento_detalhe::V(Propriedade())}});
        if (!vendedor.empty() && !vendedor[0][2].IsNull() && vendedor[0][2].AsString() == "J") {
            std::unique_ptr<TF_SEFAZ, void (*)(TF_SEFAZ*)> sefaz(ui::Create<TF_SEFAZ>(this),
                                                                 [](TF_SEFAZ* f) { f->Free(); });
            m = faturamento::RecusaCnpj(sefaz->ConsultaCNPJ(Empresa(), vendedor[0][0].AsString(),
                                                            vendedor[0][1].IsNull() ? "" : vendedor[0][1].AsString()));
        }
    }
    faturamento_detalhe::Avisa(m);
    ui::WinControl* foco = focaDescricao ? static_cast<ui::WinControl*>(dbeDescricaoMeioPagamento) : edtCategoriaEntrada;
    if (!m.empty() && foco->CanFocus()) foco->SetFocus();
    return m.empty();
}

// Another clerk may have closed or reopened the settlement since the list was read.
void TF_FaturamentoDetalhe::ReleEncerrado() {
    if (Q_Acerto->IsEmpty()) return;
    const auto r = faturamento::Le("SELECT NVL(ENCERRADO, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                                   {{"A", Q_Acerto->FieldByName("ID_ACERTO").Value()}});
    if (!r.empty() && r[0][0].AsFloat() != Q_Acerto->FieldByName("ENCERRADO").AsFloat()) AtivaQueryAcerto();
}

bool TF_FaturamentoDetalhe::TransferenciaPermitida() {
    if (faturamento_detalhe::Lista().FieldByName("COMPRA_TRANSFERENCIA").AsFloat() != 1) return true;
    faturamento::Transferencia t;
    t.confirmada = ui::MessageDlg("Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?",
                                  ui::MsgDlgType::mtWarning, ui::mbYesNo, &ModuleApplication(),
                                  ui::mrNo) == ui::mrYes;
    if (t.confirmada) {
        const auto p = faturamento::Le("SELECT NVL(ESPECIE_TRANSFERENCIA, 0), NVL(EMPENHO_TRANSFERENCIA, 0) "
                                       "FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                       {{"E", faturamento_detalhe::V(Empresa())}});
        t.especie = p.empty() ? 0 : p[0][0].AsFloat();
        t.empenho = p.empty() ? 0 : p[0][1].AsFloat();
        const auto g = faturamento::Le("SELECT G.TIPO FROM ORVEX_GER.EMPENHO E, ORVEX_GER.GRUPO_EMPENHO G "
                                       "WHERE E.CODIGO_EMPENHO = :C AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO",
                                       {{"C", faturamento_detalhe::V(t.empenho)}});
        t.empenhoExiste = !g.empty();
        t.tipoGrupo = g.empty() || g[0][0].IsNull() ? "" : g[0][0].AsString();
    }
    const auto recusas = faturamento::RecusaTransferencia(t);
    for (const auto& m : recusas) {
        if (m.empty()) continue;
        // a missing parameter is an error; a commitment of the wrong kind a warning
        const bool falta = m.find("Informar") != std::string::npos;
        ui::MessageDlg(m, falta ? ui::MsgDlgType::mtError : ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    }
    return recusas.empty();
}

void TF_FaturamentoDetalhe::SpeedButtonAcertoClick(ui::Component* Sender) {
    auto* botao = dynamic_cast<ui::SpeedButton*>(Sender);
    ReleEncerrado();
    if (!PodeOperar(botao)) return;
    if (botao != SpeedButton6 && !TransferenciaPermitida()) return;
    if (botao == SpeedButton4) {
        NovoAcerto();
    } else if (botao == SpeedButton5) {
        if (Q_Acerto->IsEmpty()) return;
        CheckBox1->SetChecked(Q_Acerto->FieldByName("ACERTO_PESSOA_JURIDICA").AsFloat() == 1);
        situacao_acerto = "A";
        AbreEditor(false);
    } else if (botao == SpeedButton6) {
        ExcluiAcerto();
    }
    HabilitaBotoes();
}

void TF_FaturamentoDetalhe::NovoAcerto() {
    if (Numero("SELECT COUNT(*) FROM ORVEX_VEN.RELACIONAMENTO_ENTIDADE R, ORVEX_VEN.TIPO_ENTIDADE T "
               "WHERE R.ID_ENTIDADE = :E AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = 3",
               {{"E", faturamento_detalhe::Lista().FieldByName("ID_ENTIDADE_PROPRIETARIO").Value()}}) == 0) {
        ui::MessageDlg("É necessário cadastrar o Pecuarista como Fornecedor! ", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        return;
    }
    situacao_acerto = "N";
    AbreEditor(true);
}

void TF_FaturamentoDetalhe::Q_AcertoAfterInsert(db::DataSet& d) {
    const auto fazenda = faturamento::Le("SELECT P.DESCRICAO, P.INSCRICAO_PRODUTOR, E.CODIGO_ENTIDADE, E.NOME "
                                         "FROM ORVEX_PEC.PROPRIEDADE_RURAL P, ORVEX_VEN.ENTIDADE E "
                                         "WHERE P.ID_PROPRIEDADE_RURAL = :P AND E.ID_ENTIDADE (+) = P.ID_ENTIDADE",
                                         {{"P", faturamento_detalhe::V(Propriedade())}});
    db::Query& m = ListaFaturamentoAberta()->ParametrosMateriais();
    const std::pair<const char*, core::Variant> valores[] = {
        {"ID_ACERTO", faturamento_detalhe::V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO"))},
        {"ID_ORDEM_COMPRA_GADO", faturamento_detalhe::V(Ordem())},
        {"DATA", core::Variant(cxDateEdit1->Date().DateOf())},
        {"USUARIO", core::Variant(RetornaUsuario())},
        {"ID_PROPRIEDADE_RURAL", faturamento_detalhe::V(Propriedade())},
        {"DESCRICAO", fazenda.empty() ? core::Variant() : fazenda[0][0]},
        {"INSCRICAO_PRODUTOR", fazenda.empty() ? core::Variant() : fazenda[0][1]},
        {"SITUACAO_ACERTO", core::Variant(std::string("C"))},
        {"ACERTO_PESSOA_JURIDICA", faturamento_detalhe::V(CheckBox1->Checked() ? 1 : 0)},
        {"DEVOLUCAO_FINANCEIRA",
         m.IsEmpty() ? core::Variant(std::string("OC")) : m.FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value()},
        {"SEQ_CATEGORIA_ENTRADA_ACERTO", faturamento_detalhe::V(Categoria())},
        {"DATA_ENTRADA", core::Variant(cxDateEdit2->Date().DateOf())},
        {"ENCERRADO", faturamento_detalhe::V(0)},
        {"CANCELADO", faturamento_detalhe::V(0)},
        {"SUBTOTALIZA", faturamento_detalhe::V(0)},
        {"DEVOLUCAO", faturamento_detalhe::V(1)}};
    for (const auto& [campo, valor] : valores) d.FieldByName(campo).SetValue(valor);
    for (const char* c : {"VALOR_BRUTO", "ICMS_ORIGEM", "ICMS_ORIGEM_FRETE", "ALIQUOTA_FUNRURAL", "VALOR_FUNRURAL",
                          "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS", "ADIANTAMENTO_COMPRA",
                          "VALOR_BONUS_FIDELIDADE", "VALOR_BONUS_QUALIDADE", "BONUS_FIDELIDADE", "BONUS_QUALIDADE",
                          "ALIQUOTA_FUNDEPEC", "VALOR_FUNDEPEC", "VALOR_FUNDESA", "VALOR_FUNDEINFRA",
                          "ALIQUOTA_FUNDEINFRA", "Valor Total", "VALOR_LIQUIDO_TELA", "TOTAL_PRECO_OC", "CUSTO_TOTAL",
                          "CUSTO_LIQUIDO", "VALOR_IRRF", "VALOR_CSLL"})
        d.FieldByName(c).SetValue(faturamento_detalhe::V(0));
    // the seller is the farm's owner until the editor picks one
    if (!fazenda.empty()) {
        d.FieldByName("CODIGO_ENTIDADE").SetValue(fazenda[0][2]);
        d.FieldByName("PROPRIETARIO").SetValue(fazenda[0][3]);
    }
}

void TF_FaturamentoDetalhe::Q_AcertoNewRecord(db::DataSet& d) { d.FieldByName("VALOR_INCENTIVO").SetValue(faturamento_detalhe::V(0)); }

// The checks before the settlement row is kept: emission date and advances against its value.
std::vector<std::string> TF_FaturamentoDetalhe::RecusasGravacao() const {
    db::Query& a = *Q_Acerto;
    auto f = [&](const char* c) { return a.FieldByName(c).IsNull() ? 0.0 : a.FieldByName(c).AsFloat(); };
    const bool pj = f("ACERTO_PESSOA_JURIDICA") == 1;
    const core::DateTime emissao = cxDateEdit1->Date();
    const bool hoje = emissao == DataServidor().DateOf();
    int posteriores = 0;
    if (!pj && !hoje)
        posteriores = static_cast<int>(Numero(
            "SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :E AND ORIGEM = 'F' "
            "AND NVL(SITUACAO, 'F') NOT IN ('C', 'R') AND DATA_EMISSAO > :D",
            {{"E", faturamento_detalhe::V(Empresa())}, {"D", core::Variant(emissao)}}));
    auto m = faturamento::RecusaDataEmissao(pj, hoje, posteriores, core::text::DateToStr(emissao));
    if (!m.empty()) return m;
    const int semAcerto = static_cast<int>(Numero(
        "SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE L WHERE L.ID_ORDEM_COMPRA_GADO = :O AND L.SITUACAO_LOTE = 'C' "
        "AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_LOTE AL WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE)",
        {{"O", faturamento_detalhe::V(Ordem())}}));
    return faturamento::RecusaAdiantamento(f("VALOR_LIQUIDO"), f("VALOR_ADIANTAMENTO"), f("VALOR_DESPESAS"),
                                           f("VALOR_BRUTO"), semAcerto);
}

// The invoice's payment lines take the installation's cash and term commitments, and a paid
// title keeps the settlement as it is (its warning shown).
bool TF_FaturamentoDetalhe::GravacaoBloqueada() {
    for (const char* campo : {"EMPENHO_A_VISTA", "EMPENHO_A_PRAZO"})
        if (RetornaConfig(campo).IsNull()) {
            ui::MessageDlg(std::string("Por favor parametrize no orvex.config_orvex o campo ") + campo +
                               "! Processo interrompido.",
                           ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            return true;
        }
    std::string titulos;
    if (!faturamento::TituloBaixadoAcerto(Q_Acerto->FieldByName("ID_ACERTO").AsFloat(),
                                          &titulos))
        return false;
    ui::MessageDlg(titulos, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    return true;
}

void TF_FaturamentoDetalhe::Q_AcertoBeforePost(db::DataSet& d) {
    if (d.State() == db::DataSetState::Insert)
        d.FieldByName("CODIGO_FORNECEDOR")
            .SetValue(faturamento_detalhe::V(Numero("SELECT NVL(MAX(F.CODIGO_FORNECEDOR), 0) FROM ORVEX_MAT.FORNECEDOR F, ORVEX_VEN.ENTIDADE E "
                               "WHERE E.CODIGO_ENTIDADE = :C AND F.ID_ENTIDADE = E.ID_ENTIDADE",
                               {{"C", d.FieldByName("CODIGO_ENTIDADE").Value()}})));
    if (GravacaoBloqueada()) core::SysAbort();
    const bool devolveNaNota = d.FieldByName("ACERTO_PESSOA_JURIDICA").AsFloat() != 0 ||
                               Numero("SELECT NVL(SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) FROM ORVEX_PEC.PARAMETROS "
                                      "WHERE CODIGO_EMPRESA = :E",
                                      {{"E", faturamento_detalhe::V(Empresa())}}) != 0;
    db::Query& m = ListaFaturamentoAberta()->ParametrosMateriais();
    if (!devolveNaNota)
        d.FieldByName("DEVOLUCAO_FINANCEIRA").SetValue(core::Variant(std::string("SD")));
    else if (d.FieldByName("DEVOLUCAO_FINANCEIRA").IsNull() && !m.IsEmpty())
        d.FieldByName("DEVOLUCAO_FINANCEIRA").SetValue(m.FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value());
    if (situacao_acerto == "A" && nota_entrada == 0)
        nota_entrada = d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull() ? 0
                                                                          : d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    for (const auto& r : RecusasGravacao()) {
        ui::MessageDlg(r, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        core::SysAbort();
    }
}

faturamento::EntradaNota TF_FaturamentoDetalhe::EntradaNota() const {
    faturamento::EntradaNota e;
    e.contexto = Contexto();
    e.emissao = cxDateEdit1->Date();
    e.entrada = cxDateEdit2->Date();
    e.pgtoSefaz = CodigoPgtoSefaz();
    e.descricaoPgtoSefaz = DescricaoPgtoSefaz();
    e.numeroLote = NumeroLote;
    return e;
}

void TF_FaturamentoDetalhe::Q_AcertoAfterPost(db::DataSet&) {
    db::Query& a = *Q_Acerto;
    // the invoice reads the settlement as stored
    const bool pendente = a.UpdatesPending();
    if (pendente) {
        a.ApplyUpdates();
        a.CommitUpdates();
    }
    // a settlement saved while still new only to hold its producer invoices
    if (pendente && situacao_acerto == "NFP") return;
    B_Bonus->SetEnabled(false);
    if (F_ItemFaturamentoDetalhe) F_ItemFaturamentoDetalhe->GravaOcorrenciaPendente();
    const double id = a.FieldByName("ID_ACERTO").AsFloat();
    if (CheckBox1->Checked()) return;
    if (NumeroLote == 0 && Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A", {{"A", faturamento_detalhe::V(id)}}) == 0)
        return;
    const faturamento::EntradaNota e = EntradaNota();
    const double atual = Numero("SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                                {{"A", faturamento_detalhe::V(id)}});
    bool gerando = gerando_acerto;
    if (atual > 0) {
        nota_entrada = gerando ? faturamento::GeraNotaAcerto(e, false) : atual;
    } else {
        if (!ValidaCategoriaEntrada() || !ValidaCodFormaPgtoSefaz()) return;
        nota_entrada = faturamento::GeraNotaAcerto(e, true);
        situacao_acerto = "A";
        gerando = true;
    }
    NumeroLote = 0;
    faturamento::GeraFinanceiroNota(e, nota_entrada, gerando);
    gerando_acerto = false;
}

void TF_FaturamentoDetalhe::ExcluiAcerto() {
    if (Q_Acerto->IsEmpty()) return;
    const double id = Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    if (Q_Acerto->FieldByName("ENCERRADO").AsFloat() != 0) {
        ui::MessageDlg("Exclusão não permitida! Nota já impressa!", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        return;
    }
    const std::string lotes = "SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A";
    if (Numero(lotes, {{"A", faturamento_detalhe::V(id)}}) > 0) {
        faturamento_detalhe::Avisa({"Atenção!\rAntes de Excluir este Acerto é necessário excluir os Lotes Abatidos relacionados a este "
               "Acerto."});
        situacao_acerto = "A";
        AbreEditor(false);
        if (!Q_Acerto->Locate("ID_ACERTO", faturamento_detalhe::V(id)) || Numero(lotes, {{"A", faturamento_detalhe::V(id)}}) > 0) return;
    }
    if (!TransferenciaPermitida()) return;
    try {
        faturamento::ExcluiAcertoUnico(id);
        gerando_acerto = false;
    } catch (const core::Exception& e) {
        AtivaQueryAcerto();
        faturamento_detalhe::Avisa({e.what()});
        return;
    }
    AtivaQueryAcerto();
}

void TF_FaturamentoDetalhe::AbreEditor(bool novo) {
    try {
        if (novo)
            F_ItemFaturamentoDetalhe->NovoRegistro(Q_Acerto);
        else
            F_ItemFaturamentoDetalhe->AlteraRegistro(Q_Acerto);
    } catch (...) {
        AtivaQueryAcerto();
        throw;
    }
    AtivaQueryAcerto();
}
