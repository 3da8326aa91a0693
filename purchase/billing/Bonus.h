#pragma once
// The seller bonuses of the billing list's current order: a loyalty bonus per order and, in
// the editor, finishing, weight, age and U.E. bonuses per slaughter lot, each justified.
#include <optional>
#include <string>

#include "framework/DetailGrid5.h"
#include "framework/EntryGrid5.h"
#include "purchase/billing/Bonus.members.h"
#include "purchase/billing/BonusDetalhe.members.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

namespace faturamento {
// "É necessário informar a justificativa! " for an empty justification.
std::optional<std::string> RecusaJustificativaBonus(const std::string& justificativa);
// A lot row needs its justification only once it exists.
std::optional<std::string> RecusaLoteBonus(bool novo, const std::string& justificativa);
// The first 100 characters (not bytes) of a justification, as the lot grid shows it.
std::string JustificativaCurta(const std::string& texto);
// The lots of the order a lot bonus may name.
std::string TextoPesquisaLoteBonus(double ordem);
}  // namespace faturamento

class TF_BonusDetalhe : public TF_DetailGrid5, public forms::BonusDetalheMembers {
public:
    explicit TF_BonusDetalhe(ui::Component* owner);
    ORVEX_CLASS("TF_BonusDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void DBGrid1Enter(ui::Component* Sender);
    void DBGrid1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void Q_BonusLoteAfterOpen(db::DataSet& DataSet);
    void Q_BonusLoteAfterInsert(db::DataSet& DataSet);
    void Q_BonusLoteBeforePost(db::DataSet& DataSet);
    void Q_BonusLoteAfterPost(db::DataSet& DataSet);

private:
    // An existing bonus being edited is saved before its lots are touched.
    void GravaBonusEmEdicao();
    void AbreLotes();
};

class TF_Bonus : public TF_EntryGrid5, public forms::BonusMembers {
public:
    explicit TF_Bonus(ui::Component* owner);
    ORVEX_CLASS("TF_Bonus", TF_EntryGrid5)
    static const ui::HandlerTable& Handlers();

    // The billing list's current order, 0 for every order of the company.
    double Ordem() const;

    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void MainTableAfterInsert(db::DataSet& DataSet);
    void MainTableBeforePost(db::DataSet& DataSet);
};

extern TF_Bonus* F_Bonus;
extern TF_BonusDetalhe* F_BonusDetalhe;
