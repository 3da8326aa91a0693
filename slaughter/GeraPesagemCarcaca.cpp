#include "slaughter/GeraPesagemCarcaca.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "slaughter/GeraPesagemCarcaca.form.h"

TF_GeraPesagemCarcaca* F_GeraPesagemCarcaca = nullptr;

namespace {

const char* const kFaltamParametros = "É necessário informar os parâmetros!";
const char* const kUltrapassaLote = "Valor ultrapassa a Quantidade de Cabeças existente no Lote!";
const char* const kPerguntaGerar = "Deseja Gerar Pesagens para o Lote selecionado?";
const char* const kPerguntaSubstituir = "Já existem Pesagens para o Lote selecionado, deseja substituí-las?";
const char* const kConcluido = "Processamento Concluído com Sucesso! ";
const char* const kPerguntaDesfazer = "Deseja Desfazer o Processo? ";

constexpr double kQualidadePadrao = 24;
constexpr double kTipificacao = 54;

core::Variant V(double d) { return core::Variant(d); }

ui::ModalResult Pergunta(const char* texto) { return ui::MessageDlg(texto, ui::MsgDlgType::mtConfirmation, ui::mbYesNo); }
void Erro(const char* texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }

// A uniform draw in 0..n-1 of the truncated range; a range below 1 yields 0.
double Sorteio(double faixa) {
    const double n = std::trunc(faixa);
    return n >= 1 ? core::Random(static_cast<uint32_t>(n)) : 0;
}

void Reabre(db::Query& q, const faturamento::Binds& parametros) {
    q.Close();
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
    q.Open();
}

}  // namespace

double abate::MeioQuilo(double v) {
    const double inteiro = std::trunc(v);
    const double fracao = v - inteiro;
    if (fracao == 0) return v;
    if (fracao > 0.5) return std::round(v);
    return inteiro + 0.5;
}

const ui::HandlerTable& TF_GeraPesagemCarcaca::Handlers() {
    return forms::GeraPesagemCarcacaHandlers<TF_GeraPesagemCarcaca>(nullptr);
}

TF_GeraPesagemCarcaca::TF_GeraPesagemCarcaca(ui::Component* owner) : TCF_GeraPesagemCarcaca(owner) {
    forms::LoadGeraPesagemCarcaca(*this, &Handlers());
    // shown in the display formats the form gives them
    for (ui::CurrencyEdit* e : {NumEdit1, NumEdit2, NumEdit3}) e->SetValue(0);
}

bool TF_GeraPesagemCarcaca::DoDetalhe() const { return F_OrdemCompraDetalhe && Owner() == F_OrdemCompraDetalhe; }

db::Query& TF_GeraPesagemCarcaca::LoteAtual() const {
    return DoDetalhe() ? *F_OrdemCompraDetalhe->Q_LoteAbate : *Q_LoteAbate;
}

void TF_GeraPesagemCarcaca::AbreLote() { Reabre(*Q_LoteAbate, {{"ID_LOTE_ABATE", V(idLote_)}}); }

void TF_GeraPesagemCarcaca::MostraLote(double idLote, bool fixo) {
    idLote_ = idLote;
    edtEmpresa->SetText("");
    edtOrdem->SetText("");
    edtDataAbate->SetText("");
    // the company line names the company of the lot's order
    AbreLote();
    db::Query& l = LoteAtual();
    if (Q_LoteAbate->IsEmpty() || l.IsEmpty()) {
        idLote_ = 0;
        return;
    }
    edtLote->SetText(l.FieldByName("ID_LOTE_ABATE").AsString());
    edtLote->SetReadOnly(fixo || DoDetalhe());
    edtEmpresa->SetText(Q_LoteAbate->FieldByName("RAZAO_SOCIAL").AsString());
    // the order and its slaughter day as the order list shows them, when it does
    db::Query& o = DoDetalhe() ? F_OrdemCompraDetalhe->Ordem() : *Q_LoteAbate;
    edtOrdem->SetText(o.FieldByName(DoDetalhe() ? "Número Ordem Compra" : "ID_ORDEM_COMPRA_GADO").AsString());
    // the start of slaughter as stored, else the lot's slaughter day from midnight
    const core::Variant abate = o.FieldByName(DoDetalhe() ? "Data Abate" : "DATA_ABATE").Value();
    const core::Variant inicio = l.FieldByName("DATA_INICIO").IsNull() ? abate : l.FieldByName("DATA_INICIO").Value();
    if (!abate.IsNull()) edtDataAbate->SetText(core::text::FormatDateTime("dd/mm/yyyy", abate.AsDateTime()));
    if (!inicio.IsNull()) AdrockDateTimeEdit1->SetText(core::text::FormatDateTime("dd/mm/yyyy hh:nn", inicio.AsDateTime()));
}

int TF_GeraPesagemCarcaca::Prevista() const {
    return idLote_ == 0 || LoteAtual().IsEmpty() ? 0 : static_cast<int>(LoteAtual().FieldByName("QUANTIDADE_PREVISTA").AsInteger());
}

void TF_GeraPesagemCarcaca::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    if (DoDetalhe()) {
        db::Query& l = LoteAtual();
        MostraLote(l.Active() && !l.IsEmpty() ? l.FieldByName("ID_LOTE_ABATE").AsFloat() : 0);
    }
    NumEdit1->SetValue(Prevista());
    SpeedButton2->SetEnabled(true);
}

void TF_GeraPesagemCarcaca::IniciaValores() {
    quantidade_cabecas = static_cast<int>(std::trunc(NumEdit1->Value()));
    especie_ = NumEdit3->Value();
    media_ = NumEdit2->Value();
    ValorPercentual = media_ * 20 / 100;
    peso_minimo = media_ - ValorPercentual;
    peso_maximo = media_ + ValorPercentual;
    ValorRandomico = 0;
    ValorCalculado = 0;
}

void TF_GeraPesagemCarcaca::SorteiaPesos(double& peso1, double& peso2) {
    ValorRandomico = Sorteio(peso_maximo * 3);
    ValorCalculado = ValorRandomico / 10 + peso_minimo;
    peso1 = abate::MeioQuilo(ValorCalculado);
    ValorRandomico = Sorteio(ValorCalculado);
    ValorCalculado = ValorRandomico / 100 + ValorCalculado;
    peso2 = abate::MeioQuilo(ValorCalculado);
}

double TF_GeraPesagemCarcaca::Classificacao(double pesoTotal) {
    Reabre(*Q_ClassificacaoPesagem, {{"PESO_TOTAL", V(pesoTotal)}, {"ID_ESPECIE_GADO", V(especie_)}});
    return Q_ClassificacaoPesagem->IsEmpty() ? 0 : Q_ClassificacaoPesagem->FieldByName("ID_CLASSIFICACAO_PESAGEM").AsFloat();
}

faturamento::Binds TF_GeraPesagemCarcaca::ProximaCarcaca(bool unica) {
    const double carcaca1 = ++numero_carcaca;
    const double carcaca2 = ++numero_carcaca;
    double peso1 = media_;
    double peso2 = media_;
    if (!unica) SorteiaPesos(peso1, peso2);
    return {{"CLASSE", V(Classificacao(peso1 + peso2))}, {"C1", V(carcaca1)}, {"C2", V(carcaca2)},
            {"P1", V(peso1)}, {"P2", V(peso2)}, {"QUALIDADE", V(kQualidadePadrao)},
            {"TIPIFICACAO", V(kTipificacao)}, {"ESPECIE", V(especie_)}};
}

void TF_GeraPesagemCarcaca::InsereCarcaca(bool unica) {
    const double id = ProximaSequencia("ORVEX_PEC.SQ_CARCACA_PESAGEM");
    faturamento::Binds b = ProximaCarcaca(unica);
    b.emplace_back("ID", V(id));
    b.emplace_back("LOTE", V(idLote_));
    faturamento::Executa(
        "INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_CLASSIFICACAO_PESAGEM, CARCACA1, CARCACA2, "
        "PESO1, PESO2, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_LOTE_ABATE, ID_ESPECIE_GADO, ORIGEM, MODIFICADO) "
        "VALUES (:ID, :CLASSE, :C1, :C2, :P1, :P2, :QUALIDADE, :TIPIFICACAO, :LOTE, :ESPECIE, 'M', 0)",
        b);
}

// One head alone takes the average on both sides.
void TF_GeraPesagemCarcaca::GeraPesagens() {
    const bool unica = quantidade_cabecas == 1;
    for (int i = 0; i < quantidade_cabecas; ++i) InsereCarcaca(unica);
}

void TF_GeraPesagemCarcaca::SobrepoeCarcacas() {
    db::Query& q = *Q_SelecionaPesagens;
    q.First();
    for (int i = 0; i < quantidade_cabecas; ++i) {
        if (q.Eof()) {
            InsereCarcaca(false);
            continue;
        }
        faturamento::Binds b = ProximaCarcaca(false);
        b.emplace_back("ID", q.FieldByName("ID_CARCACA_PESAGEM").Value());
        faturamento::Executa(
            "UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_CLASSIFICACAO_PESAGEM = :CLASSE, CARCACA1 = :C1, CARCACA2 = :C2, "
            "PESO1 = :P1, PESO2 = :P2, ID_QUALIDADE_CARCACA = :QUALIDADE, ID_TIPIFICACAO_GADO = :TIPIFICACAO, "
            "ID_ESPECIE_GADO = :ESPECIE, MODIFICADO = 0 WHERE ID_CARCACA_PESAGEM = :ID",
            b);
        q.Next();
    }
}

void TF_GeraPesagemCarcaca::UpdateCarcacas() {
    const int quantos = quantidade_cabecas * 30 / 100;
    if (quantos <= 0) return;
    Reabre(*Q_CarcacaPesagem, {{"ID_LOTE_ABATE", V(idLote_)}});
    Reabre(*Q_QualidadeCarcaca, {});
    if (Q_CarcacaPesagem->IsEmpty() || Q_QualidadeCarcaca->IsEmpty()) return;
    // past their last rows both stay there: the last quality goes on
    for (int i = 0; i < quantos; ++i) {
        faturamento::Executa(
            "UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_QUALIDADE_CARCACA = :QUALIDADE, ID_TIPIFICACAO_GADO = :TIPIFICACAO "
            "WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM",
            {{"QUALIDADE", Q_QualidadeCarcaca->FieldByName("ID_QUALIDADE_CARCACA").Value()},
             {"TIPIFICACAO", V(kTipificacao)},
             {"ID_CARCACA_PESAGEM", Q_CarcacaPesagem->FieldByName("ID_CARCACA_PESAGEM").Value()}});
        Q_CarcacaPesagem->Next();
        Q_QualidadeCarcaca->Next();
    }
}

void TF_GeraPesagemCarcaca::B_SairClick(ui::Component*) {
    if (std::trunc(NumEdit1->Value()) == 0 || NumEdit2->Value() == 0 || NumEdit3->Value() == 0 || idLote_ == 0) {
        Erro(kFaltamParametros);
        return;
    }
    IniciaValores();
    if (LoteAtual().FieldByName("DATA_INICIO").IsNull()) {
        core::DateTime inicio;
        if (core::text::TryStrToDate(AdrockDateTimeEdit1->Text(), inicio)) {
            faturamento::Executa(
                "UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_INICIO = :DATA_INICIO WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE",
                {{"DATA_INICIO", core::Variant(inicio)}, {"ID_LOTE_ABATE", V(idLote_)}});
            // a second run finds the start stored
            LoteAtual().Refresh();
        }
    }
    const auto existentes = faturamento::Le(
        "SELECT COUNT(*) QUANTIDADE, MIN(ID_CARCACA_PESAGEM) PRIMEIRA, MAX(ID_CARCACA_PESAGEM) ULTIMA, "
        "MAX(CARCACA1) ULTIMA_CARCACA1, MAX(CARCACA2) ULTIMA_CARCACA2 FROM ORVEX_PEC.CARCACA_PESAGEM "
        "WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE",
        {{"ID_LOTE_ABATE", V(idLote_)}})[0];
    const int quantidade = static_cast<int>(existentes[0].AsInteger());
    SpeedButton2->SetEnabled(true);
    if (Pergunta(kPerguntaGerar) != ui::mrYes) return;
    const bool sobrepoe = quantidade > 0 && Pergunta(kPerguntaSubstituir) == ui::mrYes;
    // an overwrite counts the heads once more for each head beyond the rows it rewrites
    const int depois = sobrepoe ? quantidade_cabecas + (quantidade_cabecas - quantidade) : quantidade_cabecas + quantidade;
    if (depois > Prevista()) {
        Erro(kUltrapassaLote);
        NumEdit1->SetFocus();
        return;
    }
    faturamento::EmTransacao([&] {
        if (sobrepoe) {
            Reabre(*Q_SelecionaPesagens,
                   {{"ID_LOTE_ABATE", V(idLote_)}, {"PRIMEIRA", existentes[1]}, {"ULTIMA", existentes[2]}});
            // the rewritten rows restart at the oldest row's own numbers
            numero_carcaca = static_cast<int>(std::max(Q_SelecionaPesagens->FieldByName("CARCACA1").AsFloat(),
                                                       Q_SelecionaPesagens->FieldByName("CARCACA2").AsFloat())) -
                             2;
            SobrepoeCarcacas();
        } else {
            numero_carcaca = quantidade == 0 ? 0
                                             : static_cast<int>(std::max(existentes[3].AsFloat(), existentes[4].AsFloat()));
            GeraPesagens();
        }
        UpdateCarcacas();
    });
    ui::MessageDlg(kConcluido, ui::MsgDlgType::mtInformation, ui::mbOK);
}

// Esc closes: the exit button here is Execute.
void TF_GeraPesagemCarcaca::Sair1Click(ui::Component*) { Close(); }

void TF_GeraPesagemCarcaca::SpeedButton1Click(ui::Component*) { Close(); }

// Takes back only rows left as generated (Q_ExcluiPesagem), newest first.
void TF_GeraPesagemCarcaca::SpeedButton2Click(ui::Component*) {
    const int cabecas = static_cast<int>(std::lround(NumEdit1->Value()));
    if (Pergunta(kPerguntaDesfazer) != ui::mrYes) return;
    faturamento::EmTransacao([&] {
        db::Query& q = *Q_ExcluiPesagem;
        Reabre(q, {{"ID_LOTE_ABATE", V(idLote_)}, {"ID_ESPECIE_GADO", V(NumEdit3->Value())}});
        for (int i = 0; i < cabecas && !q.Eof(); ++i, q.Next())
            faturamento::Executa("DELETE FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = :ID",
                                 {{"ID", q.FieldByName("ID_CARCACA_PESAGEM").Value()}});
    });
    ui::MessageDlg(kConcluido, ui::MsgDlgType::mtInformation, ui::mbOK);
    SpeedButton2->SetEnabled(false);
}

void TF_GeraPesagemCarcaca::NumEdit1Exit(ui::Component*) {
    if (idLote_ == 0 || NumEdit1->Value() <= Prevista()) return;
    Erro(kUltrapassaLote);
    NumEdit1->SetFocus();
}

void TF_GeraPesagemCarcaca::NumEdit3Exit(ui::Component*) {
    const double especie = NumEdit3->Value();
    if (especie == 0) return;
    const core::Variant d = RetornaCampo("ORVEX_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "", core::Variant(especie));
    lblEspecie->SetCaption(d.IsNull() ? "" : d.AsString());
}

void TF_GeraPesagemCarcaca::SpeedButton12Click(ui::Component*) {
    if (NumEdit3->CanFocus()) NumEdit3->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "select id_especie_gado \"Código\", Descricao \"Descrição\", Sexo \"Sexo\" from orvex_pec.especie_gado", 1, 2, 1,
        pgSingle, "");
    if (v.IsNull()) return;
    NumEdit3->SetValue(v.AsFloat());
    NumEdit3Exit(NumEdit3);
}

void TF_GeraPesagemCarcaca::NumEdit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && SpeedButton12->Enabled()) SpeedButton12->Click();
}

void TF_GeraPesagemCarcaca::edtLoteExit(ui::Component*) {
    if (edtLote->ReadOnly()) return;
    double lote = 0;
    if (!core::text::TryStrToFloat(edtLote->Text(), lote)) lote = 0;
    MostraLote(lote, false);
    NumEdit1->SetValue(Prevista());
}
