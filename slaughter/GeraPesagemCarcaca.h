#pragma once
// Carcass weighings of one slaughter lot without a scale: head count, species and average side
// weight in, one generated row per head out; Desfazer takes the generated rows back.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "slaughter/CF_GeraPesagemCarcaca.h"
#include "slaughter/GeraPesagemCarcaca.members.h"

namespace ui {
class HandlerTable;
}

namespace abate {
// Whole or half kilogram, never below v.
double MeioQuilo(double v);
}  // namespace abate

class TF_GeraPesagemCarcaca : public TCF_GeraPesagemCarcaca, public forms::GeraPesagemCarcacaMembers {
public:
    explicit TF_GeraPesagemCarcaca(ui::Component* owner);
    ORVEX_CLASS("TF_GeraPesagemCarcaca", TCF_GeraPesagemCarcaca)
    static const ui::HandlerTable& Handlers();

    // Opened alone, the lot the clerk types (Q_LoteAbate); opened by the order detail window,
    // its focused lot, read there.
    void MostraLote(double idLote, bool fixo = true);
    double Lote() const { return idLote_; }
    // The lot's row: the detail window's current lot, else Q_LoteAbate.
    db::Query& LoteAtual() const;

    // State of a run, set by Execute.
    int quantidade_cabecas = 0;
    int numero_carcaca = 0;  // last side number handed out
    double ValorPercentual = 0;
    double peso_minimo = 0;
    double peso_maximo = 0;
    double ValorRandomico = 0;
    double ValorCalculado = 0;

    // The run's state from the typed head count, species and average.
    void IniciaValores();
    // Inserts quantidade_cabecas rows numbered after numero_carcaca.
    void GeraPesagens();
    // Rewrites the rows of Q_SelecionaPesagens from the oldest, one head each; heads beyond
    // its rows are inserted with the next numbers.
    void SobrepoeCarcacas();
    // The lightest 30 % of the heads take the qualities other than the default, in turn.
    void UpdateCarcacas();
    // The sides of one head drawn around the average (ValorRandomico, ValorCalculado).
    void SorteiaPesos(double& peso1, double& peso2);

    void FormShow(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void NumEdit1Exit(ui::Component* Sender);
    void NumEdit3Exit(ui::Component* Sender);
    // Species lookup; F3 in the species field clicks it.
    void SpeedButton12Click(ui::Component* Sender);
    void NumEdit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void edtLoteExit(ui::Component* Sender);

private:
    void AbreLote();
    bool DoDetalhe() const;
    int Prevista() const;
    // Numbers, weights and class of the next head, as a generated row holds them.
    std::vector<std::pair<std::string, core::Variant>> ProximaCarcaca(bool unica);
    void InsereCarcaca(bool unica);
    double Classificacao(double pesoTotal);
    double idLote_ = 0;
    double especie_ = 0;
    double media_ = 0;
};

extern TF_GeraPesagemCarcaca* F_GeraPesagemCarcaca;
