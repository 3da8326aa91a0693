#pragma once
// The record editor of one receivable title: it edits the current row of the list's title
// query, whose handlers carry the checks of the save.
#include <string>
#include <vector>

#include "framework/DetailGrid2.h"

namespace ui {
class HandlerTable;
class DBEdit;
class DBText;
class DBMemo;
class DBDateEdit;
class DBRadioGroup;
class PageControl;
class TabSheet;
class Panel;
class Label;
}  // namespace ui

class TF_Titulo_Receber_Novo;

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Titulo_Receber_Novo_Detalhe(ui::Component* owner);
    ~TF_Titulo_Receber_Novo_Detalhe() override;
    ORVEX_CLASS("TF_Titulo_Receber_Novo_Detalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* tsDocumento = nullptr;
    ui::DBRadioGroup* AdrockDBRadioGroup1 = nullptr;
    ui::DBEdit *DBEdit11 = nullptr, *DBEdit30 = nullptr, *DBEdit12 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr,
               *DBEdit14 = nullptr, *DBEdit16 = nullptr, *DBEdit3 = nullptr, *DBEdit8 = nullptr, *DBEdit27 = nullptr,
               *DBEdit13 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr, *DBEdit6 = nullptr, *DBEdit7 = nullptr,
               *DBEdit9 = nullptr, *DBEdit10 = nullptr;
    ui::DBDateEdit *AdrockDBDateTimeEdit1 = nullptr, *AdrockDBDateTimeEdit2 = nullptr,
                   *AdrockDBDateTimeEdit3 = nullptr, *DBDateEdit4 = nullptr;
    ui::DBMemo* DBMemo1 = nullptr;
    ui::Label* Label_DBEdit3 = nullptr;
    ui::SpeedButton* b_parcela = nullptr;
    ui::SpeedButton* B_EnviarAprovacao = nullptr;
    ui::Panel* pnlSituacaoAprovacao = nullptr;
    ui::DBText* DBText_DESCRICAO_SITUACAO = nullptr;
    ui::Label* Label36 = nullptr;

    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    double old_banco = 0, old_conta = 0;
    int gerou_parcela = 0;

    // Unlocks (true) or locks the fields of the title.
    void HabilitaEdicaoTitulo(bool Habilita);
    void AjustaDataEmissao();
    // The approval button and band, for manual titles of companies that demand approval.
    void ConfiguraBotaoAprovacao();
    void PintaSituacaoAprovacao();
    void B_EnviarAprovacaoClick(ui::Component* Sender);

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_NovoClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void b_parcelaClick(ui::Component* Sender);

private:
    TF_Titulo_Receber_Novo& Lista() const;
    void AplicaRegrasEdicao();
    void RegraEmpresa();
    void Edita(ui::Control* campo, bool editavel);
};

extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;
