#include "purchase/billing/FaturamentoDetalheDesconto.h"

#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/AcertosReais.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/EditorDoAcerto.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/FaturamentoDetalheDesconto.form.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/billing/NotaAcerto.h"

TF_FaturamentoDetalheDesconto* F_FaturamentoDetalheDesconto = nullptr;

namespace faturamento_detalhe_desconto {

core::Variant V(double d) { return core::Variant(d); }
double N(const db::Field& f) { return f.IsNull() ? 0 : f.AsFloat(); }
db::Query& Lista() { return ListaFaturamentoAberta()->Ordens(); }
constexpr const char kDinheiro[] = "##,###,##0.00";

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// The rows the clerk picked in a multi-select grid, else its current row.
std::vector<db::Bookmark> Escolhidas(ui::DBGrid& g, db::DataSet& d) {
    std::vector<db::Bookmark> r;
    for (int i = 0; i < g.SelectedRows().Count(); ++i) r.push_back(g.SelectedRows().Items(i));
    if (r.empty() && !d.IsEmpty()) r.push_back(d.GetBookmark());
    return r;
}

faturamento::AdiantamentoDisponivel DaLinha(const db::DataSet& d, const char* chave) {
    faturamento::AdiantamentoDisponivel a;
    a.chave = d.FieldByName(chave).Value();
    a.empenho = d.FieldByName("CODIGO_EMPENHO").Value();
    a.valor = N(d.FieldByName("VALOR"));
    a.tipo = d.FieldByName("TIPO").AsString();
    a.tituloPagar = static_cast<int>(N(d.FieldByName("TITULO_PAGAR")));
    a.titulo = d.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    return a;
}

}  // namespace

const ui::HandlerTable& TF_FaturamentoDetalheDesconto::Handlers() {
    return forms::FaturamentoDetalheDescontoHandlers<TF_FaturamentoDetalheDesconto>(&TF_Single_Form5::Handlers());
}

TF_FaturamentoDetalheDesconto::TF_FaturamentoDetalheDesconto(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadFaturamentoDetalheDesconto(*this, &Handlers());
    Q_Adiantamento->SQL().SetText(faturamento::SqlAdiantamentosDisponiveis());
}

double TF_FaturamentoDetalheDesconto::Ordem() const { return faturamento_detalhe_desconto::Lista().FieldByName("Número Ordem Compra").AsFloat(); }

double TF_FaturamentoDetalheDesconto::IdAcerto() const {
    db::Query* a = Real() ? (AcertosReaisAbertos() ? &AcertosReaisAbertos()->QueryOutroAcerto() : nullptr)
                          : (AcertosAbertos() ? &AcertosAbertos()->QueryAcerto() : nullptr);
    return a && a->Active() && !a->IsEmpty() ? faturamento_detalhe_desconto::N(a->FieldByName("ID_ACERTO")) : 0;
}

double TF_FaturamentoDetalheDesconto::NotaEditor() const {
    if (Real() || !EditorAcertoAberto()) return 0;
    const db::Query& n = EditorAcertoAberto()->NotasDoAcerto();
    return n.Active() && !n.IsEmpty() ? faturamento_detalhe_desconto::N(n.FieldByName("SEQUENCIAL_NOTA_ENTRADA")) : 0;
}

void TF_FaturamentoDetalheDesconto::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    confirmado = false;
    if (situacao_lote.empty()) situacao_lote = "C";
    Reabre();
    faturamento::LimpaCategoriasVazias(Ordem(), faturamento::TotaisAdiantamentosEscolhidos(Ordem()));
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

void TF_FaturamentoDetalheDesconto::Reabre() {
    db::Query& d = *Q_Adiantamento;
    d.Close();
    d.ParamByName("O").SetValue(faturamento_detalhe_desconto::V(Ordem()));
    d.ParamByName("P").SetValue(faturamento_detalhe_desconto::Lista().FieldByName("Código Pecuarista").Value());
    d.ParamByName("E").SetValue(faturamento_detalhe_desconto::Lista().FieldByName("Empresa").Value());
    d.Open();
    for (const char* c : {"VALOR", "RESSARCIMENTO_ABERTO"}) d.FieldByName(c).SetDisplayFormat(faturamento_detalhe_desconto::kDinheiro);
    db::Query& t = *Q_TempAdiantamentoNotaEntrada;
    t.Close();
    t.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(faturamento_detalhe_desconto::V(Ordem()));
    t.Open();
    t.FieldByName("VALOR").SetDisplayFormat(faturamento_detalhe_desconto::kDinheiro);
    const auto totais = faturamento::TotaisAdiantamentosEscolhidos(Ordem());
    NumEdit2->SetValue(totais.icms);
    NumEdit3->SetValue(totais.compra);
    SpeedButton2->SetEnabled(!d.IsEmpty());
    SpeedButton3->SetEnabled(!t.IsEmpty());
}

void TF_FaturamentoDetalheDesconto::SpeedButton2Click(ui::Component*) {
    if (!SpeedButton2->Enabled()) return;
    db::Query& d = *Q_Adiantamento;
    const core::DateTime hoje = DataServidor();
    for (const db::Bookmark& b : faturamento_detalhe_desconto::Escolhidas(*DBGrid1, d)) {
        d.GotoBookmark(b);
        faturamento::AdiantamentoDisponivel a = faturamento_detalhe_desconto::DaLinha(d, "CHAVE");
        a.ressarcimentoAberto = faturamento_detalhe_desconto::N(d.FieldByName("RESSARCIMENTO_ABERTO"));
        if (const auto r = faturamento::AdicionaAdiantamento(Ordem(), NotaEditor(), a, hoje)) {
            // what earlier rows picked stays
            Reabre();
            if (r->erro)
                ui::MessageDlg(r->mensagem, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            else
                ModuleApplication().MessageBox(r->mensagem, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
            core::SysAbort();
        }
    }
    DBGrid1->SelectedRows().Clear();
    Reabre();
}

void TF_FaturamentoDetalheDesconto::SpeedButton3Click(ui::Component*) {
    if (!SpeedButton3->Enabled()) return;
    db::Query& t = *Q_TempAdiantamentoNotaEntrada;
    std::vector<faturamento::AdiantamentoDisponivel> escolhidos;
    for (const db::Bookmark& b : faturamento_detalhe_desconto::Escolhidas(*DBGrid2, t)) {
        t.GotoBookmark(b);
        escolhidos.push_back(faturamento_detalhe_desconto::DaLinha(t, "ID_ADIANTAMENTO_COMPRA_GADO"));
    }
    for (const auto& a : escolhidos) faturamento::RemoveAdiantamento(Ordem(), NotaEditor(), a);
    DBGrid2->SelectedRows().Clear();
    Reabre();
}

void TF_FaturamentoDetalheDesconto::Q_TempAdiantamentoNotaEntradaBeforePost(db::DataSet& d) {
    if (const auto m = faturamento::RecusaValorEscolhido(faturamento_detalhe_desconto::N(d.FieldByName("VALOR")), faturamento_detalhe_desconto::N(d.FieldByName("VALOR_MAXIMO")))) {
        ModuleApplication().MessageBox(*m, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        core::SysAbort();
    }
}

void TF_FaturamentoDetalheDesconto::Q_TempAdiantamentoNotaEntradaAfterPost(db::DataSet&) {
    db::Query& t = *Q_TempAdiantamentoNotaEntrada;
    faturamento::EmTransacao([&] { t.ApplyUpdates(); });
    t.CommitUpdates();
    Reabre();
}

void TF_FaturamentoDetalheDesconto::PostaEscolhido() {
    db::Query& t = *Q_TempAdiantamentoNotaEntrada;
    if (faturamento_detalhe_desconto::EmEdicao(t) && !t.FieldByName("VALOR").IsNull()) t.Post();
}

void TF_FaturamentoDetalheDesconto::DBGrid2ColExit(ui::Component*) {
    if (DBGrid2->SelectedField() && DBGrid2->SelectedField()->FieldName() == "VALOR") PostaEscolhido();
}

void TF_FaturamentoDetalheDesconto::DBGrid2Exit(ui::Component*) { PostaEscolhido(); }

void TF_FaturamentoDetalheDesconto::DBGrid2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_RETURN) PostaEscolhido();
}

faturamento::EntradaParametros TF_FaturamentoDetalheDesconto::Entrada() const {
    faturamento::EntradaParametros e;
    e.modo = Real() ? 'R' : 'C';
    e.despesa = NumEdit1->Value();
    e.icms = NumEdit2->Value();
    e.compra = NumEdit3->Value();
    const double id = IdAcerto();
    const auto a = faturamento::Le("SELECT NVL(VALOR_DESPESAS, 0), NVL(ADIANTAMENTO_COMPRA, 0), NVL(ICMS_ORIGEM, 0), "
                                   "NVL(VALOR_LIQUIDO, 0), NVL(ACERTO_PESSOA_JURIDICA, 0) FROM ORVEX_PEC.ACERTO "
                                   "WHERE ID_ACERTO = :A",
                                   {{"A", faturamento_detalhe_desconto::V(id)}});
    if (a.empty()) throw core::Exception("Acerto não encontrado!");
    const auto n = [](const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); };
    e.despesasAcerto = n(a[0][0]);
    e.adiantamentoCompraAcerto = n(a[0][1]);
    e.icmsOrigem = n(a[0][2]);
    e.liquidoAcerto = n(a[0][3]);
    // the links the settlement's invoices already hold
    e.adiantamentoAcerto = faturamento::AdiantamentosDoAcerto(id);
    e.imprimeDespesas = faturamento::Numero("SELECT ORVEX_PEC.PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(:O) FROM DUAL",
                                            {{"O", faturamento_detalhe_desconto::V(Ordem())}}) == 1;
    // a real settlement has no invoice rows of a legal-entity seller
    e.pessoaJuridica = !Real() && n(a[0][4]) == 1 && EditorAcertoAberto() &&
                       !EditorAcertoAberto()->NotasDoAcerto().IsEmpty();
    if (e.pessoaJuridica) {
        const db::Query& nf = EditorAcertoAberto()->NotasDoAcerto();
        e.valorNota = faturamento_detalhe_desconto::N(nf.FieldByName("VALOR"));
        e.adiantamentoNota = faturamento::Numero(
            "SELECT NVL(SUM(AN.VALOR), 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN, ORVEX_PEC.ACERTO_NOTA_FISCAL NF "
            "WHERE NF.ID_ACERTO = :A AND AN.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA_ENTRADA AND "
            "(:N = 0 OR NF.SEQUENCIAL_NOTA_ENTRADA = :N)",
            {{"A", faturamento_detalhe_desconto::V(id)}, {"N", faturamento_detalhe_desconto::V(NotaEditor())}});
    }
    return e;
}

// The settlement figured again with the expenses and the picks, and stored.
void TF_FaturamentoDetalheDesconto::Confirma() {
    PostaEscolhido();
    const faturamento::EntradaParametros e = Entrada();
    const double id = IdAcerto();
    faturamento::ContextoAcerto c;
    if (!Real() && AcertosAbertos()) c = AcertosAbertos()->Contexto();
    c.idAcerto = id;
    c.ordem = Ordem();
    c.empresa = faturamento_detalhe_desconto::Lista().FieldByName("Empresa").AsFloat();
    c.propriedade = faturamento::Numero("SELECT ID_PROPRIEDADE_RURAL FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                                        {{"A", faturamento_detalhe_desconto::V(id)}});
    const bool livre = faturamento::Numero("SELECT /*PRG #3331*/ NVL(FUNRURAL_LIVRE, 0) FROM "
                                           "ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                                           {{"O", faturamento_detalhe_desconto::V(c.ordem)}}) == 1;
    const auto acerto = faturamento::Le("SELECT NVL(ALIQUOTA_FUNRURAL, 0), NVL(VALOR_INCENTIVO, 0) FROM "
                                        "ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                                        {{"A", faturamento_detalhe_desconto::V(id)}});
    const faturamento::DadosCalculo d = faturamento::CarregaDados(c, 0);
    faturamento::ParametrosSubTotal p;
    p.situacao = 1;
    p.aliquotaFunrural = livre && !Real() ? 0 : acerto[0][0].AsFloat();
    p.despesa = e.despesasAcerto + e.despesa;
    p.quantidadeItem = faturamento::QuantidadeItens(d);
    p.valorIncentivo = acerto[0][1].AsFloat();
    p.ratearValorUnitario = faturamento::Numero("SELECT NVL(AGRUPAR_ITENS_VALOR_UNITARIO, 0) FROM ORVEX_PEC.PARAMETROS "
                                                "WHERE CODIGO_EMPRESA = :E",
                                                {{"E", faturamento_detalhe_desconto::V(c.empresa)}}) == 1;
    const auto r = faturamento::CalculaParametros(e, [&](double icms) {
        p.adiantamentoIcms = icms;
        return faturamento::CalculaSubTotal(d, p);
    });
    if (!r.altera) {
        confirmado = true;
        return;
    }
    if (r.recusa) throw core::Exception(*r.recusa);
    const std::optional<double> aliquota = livre ? std::optional<double>(0) : std::nullopt;
    if (Real()) {
        faturamento::EmTransacao([&] {
            faturamento::LinhaGravada linha(id);
            faturamento::GravaParametros(linha, e, r, aliquota);
            // what a post of the real settlement runs: the picks become its links
            faturamento::AposGravarReal(id, c.empresa, false);
        });
        AcertosReaisAbertos()->situacao_outroacerto = "A";
        AcertosReaisAbertos()->AtivaQueryAcerto(id);
        if (EditorAcertoRealAberto()) EditorAcertoRealAberto()->AtivaPagamentos();
    } else {
        AcertosOrdem& l = *AcertosAbertos();
        const std::string situacao = l.situacao_acerto;
        l.gerando_acerto = true;
        l.situacao_acerto = "A";
        // the settlement's post writes its invoice again, with the picks as its links
        faturamento::LinhaDoConjunto linha(l.QueryAcerto());
        try {
            faturamento::NaTransacaoDaLinha(linha, [&] {
                faturamento::GravaParametros(linha, e, r, aliquota);
                linha.Grava();
            });
        } catch (...) {
            l.gerando_acerto = false;
            l.situacao_acerto = situacao;
            throw;
        }
        l.gerando_acerto = false;
        l.AtivaQueryAcerto();
        if (EditorAcertoAberto())
            for (db::Query* q : {&EditorAcertoAberto()->AdiantamentosDaNota(), &EditorAcertoAberto()->PagamentosDoAcerto()})
                if (q->Active()) {
                    q->Close();
                    q->Open();
                }
    }
    confirmado = true;
    Close();
}

void TF_FaturamentoDetalheDesconto::B_SairClick(ui::Component*) {
    confirmado = false;
    try {
        Confirma();
    } catch (...) {
        confirmado = false;
        throw;
    }
}

void TF_FaturamentoDetalheDesconto::FormCloseQuery(ui::Component*, bool& CanClose) {
    if (!confirmado) return;
    PostaEscolhido();
    double nota = faturamento::Numero("SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                                      {{"A", faturamento_detalhe_desconto::V(IdAcerto())}});
    const double lancados = faturamento::AdiantamentosLancados(Ordem(), nota);
    const double despesa = NumEdit1->Value(), icms = NumEdit2->Value(), compra = NumEdit3->Value();
    if (Real()) {
        AcertosReais& l = *AcertosReaisAbertos();
        l.desconto_pf = despesa;
        l.adiantamento = icms;
        l.adiantamento_compra = compra;
    } else if (AcertosAbertos()) {
        AcertosOrdem& l = *AcertosAbertos();
        l.desconto_pf = despesa;
        l.adiantamento = icms;
        l.adiantamento_compra = compra;
    }
    db::Query& d = *Q_Adiantamento;
    double total = 0;
    for (d.First(); !d.Eof(); d.Next()) total += faturamento_detalhe_desconto::N(d.FieldByName("VALOR"));
    if (d.IsEmpty() || icms != 0 || compra != 0 || faturamento::Redonda(lancados) >= faturamento::Redonda(total)) return;
    if (ModuleApplication().MessageBox("Não foi selecionado adiantamentos para a Nota Fiscal. Deseja continuar?",
                                       "Atenção", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
        CanClose = false;
}

void TF_FaturamentoDetalheDesconto::FormClose(ui::Component*, ui::CloseAction&) {
    // closed without the OK: this session's picks of the order are dropped
    if (!confirmado) faturamento::LimpaAdiantamentosTemporarios(Ordem());
}

void MostraParametrosAcerto(ui::Component* dono, const std::string& modo) {
    F_FaturamentoDetalheDesconto = ui::Create<TF_FaturamentoDetalheDesconto>(dono);
    struct Libera {
        ~Libera() {
            F_FaturamentoDetalheDesconto->Free();
            F_FaturamentoDetalheDesconto = nullptr;
        }
    } libera;
    F_FaturamentoDetalheDesconto->situacao_lote = modo;
    F_FaturamentoDetalheDesconto->ShowModal();
}
