#pragma once
// The billing calculation of an existing settlement: its incoming invoice recomputed over the
// state list price of its species (with or without the day's addition), or with part of the
// romaneio difference embedded in the item prices, written back into the settlement, and the
// payment line for what is paid outside the invoice.
#include <memory>
#include <string>

#include "framework/DetailGrid5.h"
#include "platform/db/MemTable.h"
#include "purchase/billing/CalculoFaturamentoEntrada.h"
#include "purchase/billing/JanelaCalculoFaturamentoEntrada.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_CalculoFaturamentoEntrada : public TF_DetailGrid5, public forms::JanelaCalculoFaturamentoEntradaMembers {
public:
    explicit TF_CalculoFaturamentoEntrada(ui::Component* owner);
    ~TF_CalculoFaturamentoEntrada() override;
    ORVEX_CLASS("TF_CalculoFaturamentoEntrada", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // The rows of the two boxes, as the calculation made them.
    db::MemTable Q_ValoresPauta, Q_Calculo;

    double lote = 0;  // set by the creator: the lot whose settlement is recalculated
    double id_entidade = 0;
    double ValorCalc = 0;  // Funrural rate of an individual seller
    int pauta = 0, calculo = 0;
    int situacao = 0, situacao_atual = 0;
    // The values behind the boxes.
    faturamento::ValoresPauta valoresPauta;
    faturamento::ValoresCalculados valoresCalculados;
    faturamento::RegraFunrural regra;
    faturamento::LinhasPauta linhasPauta;
    void AtualizaAcerto();
    void AtivaQueryValoresPauta();
    void AtivaQueryPagamento();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_SairClick(ui::Component* Sender);
    void CheckBox1Click(ui::Component* Sender);
    void RadioButton1Click(ui::Component* Sender);
    void RadioButton2Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton5Click(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void SpeedButton7Click(ui::Component* Sender);
    void SpeedButton8Click(ui::Component* Sender);
    void Q_AcertoFormaPagamentoAfterInsert(db::DataSet& DataSet);
    void Q_AcertoFormaPagamentoBeforePost(db::DataSet& DataSet);

private:
    double IdAcerto() const;
    bool Encerrado() const;
    // The list-price values of the order (forced) or of the checked mode, with the day's addition.
    void AbreValoresPauta(bool ordem, bool acrescimo);
    faturamento::ConsultaPauta Consulta(bool porLote, bool acrescimo) const;
    void MostraValoresPauta();
    void MostraCalculo();
    void NovaLinhaPagamento();
    // The line editor on a new (0), the current (1) line, or deleting it (2).
    void EditaLinha(int operacao);
    void HabilitaAcrescimo();
};

extern TF_CalculoFaturamentoEntrada* F_CalculoFaturamentoEntrada;
