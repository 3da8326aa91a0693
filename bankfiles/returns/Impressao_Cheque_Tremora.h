#pragma once
// "Impressão dos Cheques": the cheque movements of an account waiting for their cheque, printed
// on the bank's continuous form and numbered from the typed first number.
#include <string>
#include <utility>
#include <vector>

#include "framework/Form.h"
#include "platform/core/Extenso.h"
#include "platform/core/Variant.h"
#include "platform/print/TextPrinter.h"

namespace db {
class Query;
class DataSource;
}  // namespace db
namespace ui {
class DBEdit;
class DBGrid;
class Edit;
class GroupBox;
class SpeedButton;
class HandlerTable;
}  // namespace ui
namespace db {
class UpdateSql;
}
class TF_Impressao_Cheque_Modifica_Tremora;

class TF_Impressao_Cheque_Tremora : public TF_Single_Form {
public:
    explicit TF_Impressao_Cheque_Tremora(ui::Component* owner);
    ORVEX_CLASS("TF_Impressao_Cheque_Tremora", TF_Single_Form)

    ui::SpeedButton* B_Print = nullptr;
    ui::SpeedButton* b_verso = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;  // text copy
    ui::SpeedButton* b_adiciona = nullptr;
    ui::SpeedButton* b_modifica = nullptr;
    ui::SpeedButton* b_exclui = nullptr;
    ui::SpeedButton* SpeedButton2 = nullptr;  // receipts
    ui::SpeedButton* b_relacao = nullptr;     // issued-cheque list
    ui::SpeedButton* B_selecionar = nullptr;
    ui::Edit* AdrockSpinEdit1 = nullptr;  // bank code
    ui::Edit* Edit2 = nullptr;            // bank name
    ui::Edit* Edit1 = nullptr;            // agency code
    ui::Edit* Edit3 = nullptr;            // agency name
    ui::Edit* AdrockSpinEdit2 = nullptr;  // account number
    ui::Edit* Edit4 = nullptr;            // account name
    ui::SpeedButton* b_executa = nullptr;
    ui::SpeedButton* b_conta = nullptr;      // bank lookup
    ui::SpeedButton* SpeedButton3 = nullptr;  // agency lookup
    ui::SpeedButton* SpeedButton4 = nullptr;  // account lookup
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Edit* AdrockSpinEdit3 = nullptr;  // first cheque number
    ui::Edit* AdrockSpinEdit4 = nullptr;  // last cheque number
    db::Query* Q_Work_Cheque = nullptr;
    db::DataSource* DS_Work_Cheque = nullptr;
    db::UpdateSql* UPD_Work_Cheque = nullptr;
    db::Query* Q_Total = nullptr;
    db::DataSource* DSQ_Total = nullptr;
    ui::DBEdit* DBEdit1 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    print::TextPrinter RDprint1;
    core::Extenso Extenso1;

    int seq_conta = 0;
    int contador = 0;
    double inicial_cheque = 0;
    double inicial_copia = 0;
    std::string clausula_in_movimento;
    std::string SequencialAgencia;  // the agency whose code was typed

    void FormCreate(ui::Component* Sender);
    void AdrockSpinEdit1Exit(ui::Component* Sender);
    void Edit1Exit(ui::Component* Sender);
    void AdrockSpinEdit2Exit(ui::Component* Sender);
    void b_executaClick(ui::Component* Sender);
    void b_excluiClick(ui::Component* Sender);
    void b_adicionaClick(ui::Component* Sender);
    void b_modificaClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void b_contaClick(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void b_relacaoClick(ui::Component* Sender);
    void B_selecionarClick(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    void b_versoClick(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);

private:
    static const ui::HandlerTable& Handlers();
    void Sai(void (TF_Impressao_Cheque_Tremora::*passo)());
    void SaidaBanco();
    void SaidaAgencia();
    void SaidaConta();
    bool saindo_ = false;
    TF_Impressao_Cheque_Modifica_Tremora* modifica_ = nullptr;
    void Pesquisa(ui::Edit* caixa, const std::string& sql, const std::vector<std::pair<const char*, core::Variant>>& params,
                  void (TF_Impressao_Cheque_Tremora::*saida)());
    double Banco() const;
    void AbreLista();
    void HabilitaBotoes();
    void ImprimeVersos();
    void ImprimeCopiasDaLista();
};

extern TF_Impressao_Cheque_Tremora* F_Impressao_Cheque_Tremora;
