#pragma once
// The editor of one advance of a purchase order, over the detail window's advance list: its
// date, amount and kind, the payable's species, commitment and paying company, and the
// payee's bank account, with the lookups that fill them and the advance sheet it prints.
#include <memory>
#include <string>

#include "framework/DetailGrid5.h"

namespace db {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
}  // namespace db
namespace print {
class Document;
class Report;
}  // namespace print
namespace ui {
class HandlerTable;
class CheckBox;
class DBCheckBox;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBRadioGroup;
class DBText;
class GroupBox;
class Label;
}  // namespace ui
class DetalheOrdem;

class TCF_OrdemCompraAdiantamento : public TF_DetailGrid5 {
public:
    explicit TCF_OrdemCompraAdiantamento(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompraAdiantamento", TF_DetailGrid5)

    ui::SpeedButton *B_Imprimir = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                    *SpeedButton12 = nullptr;
    ui::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr,
               *DBEdit6 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit9 = nullptr, *edtCnpjCpf = nullptr;
    ui::DBComboBox* DBComboBox1 = nullptr;
    ui::DBCheckBox* DBCheckBox1 = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::DBText *DBText1 = nullptr, *DBText2 = nullptr, *DBText3 = nullptr;
    ui::Label *Label1 = nullptr, *Label14 = nullptr;
    ui::DBRadioGroup *DBRadioGroup1 = nullptr, *rdgTipoFavorecido = nullptr;
    ui::CheckBox* ChkBxIncluirContaCorrenteEntidade = nullptr;
    db::Query *Q_Especie_Titulo = nullptr, *Q_AdiantamentoICMS = nullptr, *Q_Fornecedor = nullptr;
    db::DataSource* DS_Especie_Titulo = nullptr;
    db::UpdateSql* UPD_Fornecedor = nullptr;
};

class TF_OrdemCompraAdiantamento : public TCF_OrdemCompraAdiantamento {
public:
    explicit TF_OrdemCompraAdiantamento(ui::Component* owner);
    ~TF_OrdemCompraAdiantamento() override;
    ORVEX_CLASS("TF_OrdemCompraAdiantamento", TCF_OrdemCompraAdiantamento)
    static const ui::HandlerTable& Handlers();

    int plano_contas_unificado = 0;

    void FormShow(ui::Component* Sender);
    void DBComboBox1Exit(ui::Component* Sender);
    void SpeedButton12Click(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton1Click(ui::Component* Sender);
    void DBEdit6Exit(ui::Component* Sender);
    void DBEdit6KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton2Click(ui::Component* Sender);
    void DBEdit7Exit(ui::Component* Sender);
    void DBEdit7KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton3Click(ui::Component* Sender);
    void rdgTipoFavorecidoClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_ImprimirClick(ui::Component* Sender);
    void Q_FornecedorAfterPost(db::DataSet& DataSet);
    void Q_FornecedorAfterDelete(db::DataSet& DataSet);

    void AtualizaMascaraCnpjCpf();
    // The CNPJ or CPF mask of a registered entity, by its ID_ENTIDADE (porId) or its code.
    void RetornaMascaraCnpjCpf(std::string& mascara, bool porId, double entidade);
    // The advance sheet of the advance being changed, as the preview shows it.
    print::Document FichaAdiantamento();

private:
    DetalheOrdem& Detalhe();
    db::Query& Ordem();
    db::Query& Adiantamento();
    // Puts the lookup's choice into the field and runs the edit's exit; false when cancelled.
    bool Escolhe(ui::DBEdit* caixa, const std::string& sql, int resultado, int padrao, const char* campo);
    // The seller's supplier record and his accounts' person kind follow the advance, inside
    // its save.
    void AtualizaCadastroFornecedor();
    void ppReport1BeforePrint();
    std::unique_ptr<print::Report> ppReport1;
};

// The commitments the order's company may use as an advance's accounting account (unified
// chart): active, financial, of the company or a branch it uses, without child accounts.
std::string SqlContasContabeisAdiantamento(const std::string& empresa);

extern TF_OrdemCompraAdiantamento* F_OrdemCompraAdiantamento;
