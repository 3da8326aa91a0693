#pragma once
// The editor of one payment line of a settlement: payment form with its due date, title
// species, commitment, and the share as percentage and value. The settlement editor checks
// the line before it is stored.
#include <string>

#include "framework/DetailGrid5.h"

namespace db {
class DataSource;
class Query;
}  // namespace db
namespace ui {
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBText;
class HandlerTable;
class Label;
}  // namespace ui

class TCF_DetalheAcertoFormaPagamento : public TF_DetailGrid5 {
public:
    explicit TCF_DetalheAcertoFormaPagamento(ui::Component* owner);
    ORVEX_CLASS("TCF_DetalheAcertoFormaPagamento", TF_DetailGrid5)

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
    ui::DBText *DBText1 = nullptr, *DBText2 = nullptr;
    ui::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::SpeedButton *SpeedButton12 = nullptr, *SpeedButton1 = nullptr;
    ui::Label* lblEmpenho = nullptr;
    db::DataSource *DS_Linha = nullptr, *DS_EspecieTitulo = nullptr;
    db::Query* Q_EspecieTitulo = nullptr;

protected:
    // The commitment typed on the line: its description, and an inactive or non-financial one
    // refused with the focus back on the field.
    void ChecaEmpenho();
};

class TF_DetalheAcertoFormaPagamento : public TCF_DetalheAcertoFormaPagamento {
public:
    explicit TF_DetalheAcertoFormaPagamento(ui::Component* owner);
    ~TF_DetalheAcertoFormaPagamento() override;
    ORVEX_CLASS("TF_DetalheAcertoFormaPagamento", TCF_DetalheAcertoFormaPagamento)
    static const ui::HandlerTable& Handlers();

    // Read by the settlement editor's check before the line is posted.
    double valor_anterior = 0, porcentagem_anterior = 0, VvalorOcorrencia = 0;
    std::string Old_Porcentagem, New_Porcentagem;
    int plano_contas_unificado = 0;

    void FormShow(ui::Component* Sender);
    void SpeedButton12Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit2Exit(ui::Component* Sender);
    void DBEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit3Enter(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit4Enter(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);

private:
    // The due date is typed only for payment form 99.
    void TravaVencimento(bool trava);
    // A chosen code goes to the field and the edit's exit handler runs.
    void Pesquisa(ui::DBEdit& edit, const std::string& sql, const char* campo,
                  void (TF_DetalheAcertoFormaPagamento::*saida)(ui::Component*));
};

extern TF_DetalheAcertoFormaPagamento* F_DetalheAcertoFormaPagamento;
