#pragma once
// The bank register: the banks' list ("Banco"), its record editor with the slip cuts and the
// slip print procedure, the editor of one cut and the copy of a bank's cuts to another bank.
// Every window edits the list's current row.
#include "framework/DetailGrid5.h"
#include "framework/EntryGrid5.h"
#include "framework/Form5.h"
#include <string>

#include "platform/ui/Form.h"

namespace db {
class DataSource;
class Query;
class UpdateSql;
}
namespace ui {
class Button;
class CheckBox;
class DBEdit;
class DBGrid;
class DBText;
class Edit;
class Label;
class PageControl;
class TabSheet;
}
class TF_BancoDetalhe;
class TF_BancoConfigBoleto;

class TF_Banco : public TF_EntryGrid5 {
public:
    explicit TF_Banco(ui::Component* owner);
    ~TF_Banco() override;
    ORVEX_CLASS("TF_Banco", TF_EntryGrid5)
    static const ui::HandlerTable& Handlers();

    ui::DBGrid* DBGrid1 = nullptr;

    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    // The default account is the bank's own account with the number typed.
    void MainTableBeforePost(db::DataSet& DataSet);
};

class TF_BancoDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_BancoDetalhe(ui::Component* owner);
    ~TF_BancoDetalhe() override;
    ORVEX_CLASS("TF_BancoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet *tsPagamentoEletronico = nullptr, *tsModelos = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::SpeedButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton6 = nullptr,
                    *B_Boleto = nullptr, *B_Cheque = nullptr;
    db::Query* Q_Config_Boleto = nullptr;
    db::DataSource* DS_Config_Boleto = nullptr;
    TF_BancoConfigBoleto* F_BancoConfigBoleto = nullptr;

    // The bank's cuts read again.
    void AbreCortes();

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void B_BoletoClick(ui::Component* Sender);
    void B_ChequeClick(ui::Component* Sender);
    void Q_Config_BoletoAfterInsert(db::DataSet& DataSet);

private:
    // A bank being edited is stored first, and stays in editing.
    void GravaBanco();
};

class TF_BancoConfigBoleto : public TF_DetailGrid5 {
public:
    explicit TF_BancoConfigBoleto(ui::Component* owner);
    ORVEX_CLASS("TF_BancoConfigBoleto", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;

    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void DBEdit2Exit(ui::Component* Sender);
};

class TF_BancoCopiaConfigBoleto : public ui::Form {
public:
    explicit TF_BancoCopiaConfigBoleto(ui::Component* owner);
    ORVEX_CLASS("TF_BancoCopiaConfigBoleto", ui::Form)
    static const ui::HandlerTable& Handlers();

    ui::Label *lblOrigem = nullptr, *lblNomeDestino = nullptr;
    ui::CheckBox *cbCodigoBarras = nullptr, *cbLinhaDigitavel = nullptr;
    ui::Edit* NumEdit1 = nullptr;
    ui::Button *B_Ok = nullptr, *B_Cancel = nullptr;
    double BancoOrigem = 0;

    void FormShow(ui::Component* Sender);
    void NumEdit1Exit(ui::Component* Sender);
    void B_OkClick(ui::Component* Sender);
    void B_CancelClick(ui::Component* Sender);
};

class TF_BancoNomeProcedureBoleto : public ui::Form {
public:
    explicit TF_BancoNomeProcedureBoleto(ui::Component* owner);
    ORVEX_CLASS("TF_BancoNomeProcedureBoleto", ui::Form)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit* DBEdit1 = nullptr;
    ui::Button *B_Ok = nullptr, *B_Cancel = nullptr;

    void B_OkClick(ui::Component* Sender);
    void B_CancelClick(ui::Component* Sender);
};

// A drawing of a cheque: each of its parts opens the dialog of its line and column.
class TF_BancoDetalheCheque : public TF_Single_Form5 {
public:
    explicit TF_BancoDetalheCheque(ui::Component* owner);
    ORVEX_CLASS("TF_BancoDetalheCheque", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    ui::SpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                    *SpeedButton5 = nullptr;
    ui::Button* Button1 = nullptr;

    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton5Click(ui::Component* Sender);
    void Button1Click(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);

private:
    void Posicao(const char* titulo, const char* linha, const char* coluna, bool cancelaAoFechar);
};

// The line and column of one part of the cheque, typed straight into the bank row: OK and
// Cancel only close.
class TF_BancoDetalheChequeValores : public ui::Form {
public:
    TF_BancoDetalheChequeValores(ui::Component* owner, const std::string& titulo, const std::string& linha,
                                 const std::string& coluna, bool cancelaAoFechar);
    ORVEX_CLASS("TF_BancoDetalheChequeValores", ui::Form)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit *edtLinha = nullptr, *edtColuna = nullptr;
    ui::Button *B_Ok = nullptr, *B_Cancel = nullptr;

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_OkClick(ui::Component* Sender);
    void B_CancelClick(ui::Component* Sender);

private:
    bool cancelaAoFechar_ = false;
};

extern TF_Banco* F_Banco;
extern TF_BancoDetalhe* F_BancoDetalhe;
