#pragma once
// The bank register: the banks' list ("Banco"), its record editor with the slip cuts and the
// slip print procedure, the editor of one cut and the copy of a bank's cuts to another bank.
// Every window edits the list's current row.
#include "finance/slips/emissao/Banco.members.h"
#include "finance/slips/emissao/BancoConfigBoleto.members.h"
#include "finance/slips/emissao/BancoCopiaConfigBoleto.members.h"
#include "finance/slips/emissao/BancoDetalhe.members.h"
#include "finance/slips/emissao/BancoDetalheCheque.members.h"
#include "finance/slips/emissao/BancoDetalheChequeValores.members.h"
#include "finance/slips/emissao/BancoNomeProcedureBoleto.members.h"
#include "framework/DetailGrid5.h"
#include "framework/EntryGrid5.h"
#include "framework/Form5.h"
#include <string>

#include "platform/ui/Form.h"

class TF_BancoDetalhe;
class TF_BancoConfigBoleto;

class TF_Banco : public TF_EntryGrid5, public forms::BancoMembers {
public:
    explicit TF_Banco(ui::Component* owner);
    ~TF_Banco() override;
    ORVEX_CLASS("TF_Banco", TF_EntryGrid5)
    static const ui::HandlerTable& Handlers();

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

class TF_BancoDetalhe : public TF_DetailGrid5, public forms::BancoDetalheMembers {
public:
    explicit TF_BancoDetalhe(ui::Component* owner);
    ~TF_BancoDetalhe() override;
    ORVEX_CLASS("TF_BancoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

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

class TF_BancoConfigBoleto : public TF_DetailGrid5, public forms::BancoConfigBoletoMembers {
public:
    explicit TF_BancoConfigBoleto(ui::Component* owner);
    ORVEX_CLASS("TF_BancoConfigBoleto", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void DBEdit2Exit(ui::Component* Sender);
};

class TF_BancoCopiaConfigBoleto : public ui::Form, public forms::BancoCopiaConfigBoletoMembers {
public:
    explicit TF_BancoCopiaConfigBoleto(ui::Component* owner);
    ORVEX_CLASS("TF_BancoCopiaConfigBoleto", ui::Form)
    static const ui::HandlerTable& Handlers();

    double BancoOrigem = 0;

    void FormShow(ui::Component* Sender);
    void NumEdit1Exit(ui::Component* Sender);
    void B_OkClick(ui::Component* Sender);
    void B_CancelClick(ui::Component* Sender);
};

class TF_BancoNomeProcedureBoleto : public ui::Form, public forms::BancoNomeProcedureBoletoMembers {
public:
    explicit TF_BancoNomeProcedureBoleto(ui::Component* owner);
    ORVEX_CLASS("TF_BancoNomeProcedureBoleto", ui::Form)
    static const ui::HandlerTable& Handlers();

    void B_OkClick(ui::Component* Sender);
    void B_CancelClick(ui::Component* Sender);
};

// A drawing of a cheque: each of its parts opens the dialog of its line and column.
class TF_BancoDetalheCheque : public TF_Single_Form5, public forms::BancoDetalheChequeMembers {
public:
    explicit TF_BancoDetalheCheque(ui::Component* owner);
    ORVEX_CLASS("TF_BancoDetalheCheque", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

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
class TF_BancoDetalheChequeValores : public ui::Form, public forms::BancoDetalheChequeValoresMembers {
public:
    TF_BancoDetalheChequeValores(ui::Component* owner, const std::string& titulo, const std::string& linha,
                                 const std::string& coluna, bool cancelaAoFechar);
    ORVEX_CLASS("TF_BancoDetalheChequeValores", ui::Form)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_OkClick(ui::Component* Sender);
    void B_CancelClick(ui::Component* Sender);

private:
    bool cancelaAoFechar_ = false;
};

extern TF_Banco* F_Banco;
extern TF_BancoDetalhe* F_BancoDetalhe;
