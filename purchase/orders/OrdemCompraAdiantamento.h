#pragma once
// The editor of one advance of a purchase order, over the detail window's advance list: its
// date, amount and kind, the payable's species, commitment and paying company, and the
// payee's bank account, with the lookups that fill them and the advance sheet it prints.
#include <memory>
#include <string>

#include "framework/DetailGrid5.h"
#include "purchase/orders/CF_OrdemCompraAdiantamento.members.h"
#include "purchase/orders/OrdemCompraAdiantamento.members.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace print {
class Document;
class Report;
}  // namespace print
namespace ui {
class HandlerTable;
class DBEdit;
}  // namespace ui
class DetalheOrdem;

class TCF_OrdemCompraAdiantamento : public TF_DetailGrid5, public forms::CF_OrdemCompraAdiantamentoMembers {
public:
    explicit TCF_OrdemCompraAdiantamento(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompraAdiantamento", TF_DetailGrid5)
};

class TF_OrdemCompraAdiantamento : public TCF_OrdemCompraAdiantamento, public forms::OrdemCompraAdiantamentoMembers {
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
