#pragma once
// "Impressão dos Cheques": the cheque movements of an account waiting for their cheque, printed
// on the bank's continuous form and numbered from the typed first number.
#include <string>
#include <utility>
#include <vector>

#include "bankfiles/returns/Impressao_Cheque_Tremora.members.h"
#include "framework/Form.h"
#include "platform/core/Extenso.h"
#include "platform/core/Variant.h"
#include "platform/print/TextPrinter.h"

namespace ui {
class Edit;
class HandlerTable;
}  // namespace ui
class TF_Impressao_Cheque_Modifica_Tremora;

class TF_Impressao_Cheque_Tremora : public TF_Single_Form, public forms::Impressao_Cheque_TremoraMembers {
public:
    explicit TF_Impressao_Cheque_Tremora(ui::Component* owner);
    ORVEX_CLASS("TF_Impressao_Cheque_Tremora", TF_Single_Form)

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
