#pragma once
// The payee account of an order being added from the detail window's "Contas Bancárias":
// typed, or picked among the seller's registered accounts and his supplier record's. The
// edits write the detail window's account row; saving registers the account with the
// seller and mirrors it into his supplier record, all in the row's own transaction.
#include <memory>
#include <string>

#include "platform/core/Variant.h"
#include "platform/ui/Form.h"
#include "purchase/orders/OrdemCompraContaFavorecido.members.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class HandlerTable;
class WinControl;
}  // namespace ui

class TF_OrdemCompraContaFavorecido : public ui::Form, public forms::OrdemCompraContaFavorecidoMembers {
public:
    explicit TF_OrdemCompraContaFavorecido(ui::Component* owner);
    ORVEX_CLASS("TF_OrdemCompraContaFavorecido", ui::Form)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void SpeedButton12Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void rdgTipoFavorecidoClick(ui::Component* Sender);
    void Q_FornecedorAfterPost(db::DataSet& DataSet);

    // The CNPJ (legal person "J") or CPF mask of the configuration.
    static std::string RetornaMascaraCnpjCpf(const std::string& tipoPessoa);
    void AtualizaMascaraCnpjCpf();

private:
    ui::WinControl* FirstTabField = nullptr;
    db::Query& Contas();
    void CancelaPendente();
};

// The seller's registered accounts and his supplier record's, numbered by Seq (the
// lookup's result); with a Seq, only that row. The number is always bound, never spliced.
std::unique_ptr<db::Query> ContasDoFavorecido(const core::Variant& idEntidade,
                                              const core::Variant& seq = core::Variant());

extern TF_OrdemCompraContaFavorecido* F_OrdemCompraContaFavorecido;
