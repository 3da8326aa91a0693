#include "host/standins/LotePagamentoEletronico.h"

#include "framework/ORVEX.h"
#include "host/standins/JanelasHost.h"
#include "host/standins/LotePagamentoEletronico.form.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_LotePagamentoEletronico* F_LotePagamentoEletronico = nullptr;

const ui::HandlerTable& TF_LotePagamentoEletronico::Handlers() {
    return forms::LotePagamentoEletronicoHandlers<TF_LotePagamentoEletronico>(&TF_Single_Form5::Handlers());
}

TF_LotePagamentoEletronico::TF_LotePagamentoEletronico(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadLotePagamentoEletronico(*this, &Handlers());
    // the statement `pagamento` takes its titles with
    Q_Titulos->SetSQLText(host::SqlTitulosParaPagamento());
}

void TF_LotePagamentoEletronico::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    empresa_ = RetornaEmpresa().AsFloat();
    contas_ = host::ContasPagamento(host::ConexaoJanelasHost(), empresa_);
    cbConta->Items().Clear();
    for (const auto& c : contas_) cbConta->Items().Add(c.Descricao);
    if (!contas_.empty()) cbConta->SetItemIndex(0);
    edtData->SetDate(core::Clock::Today());
}

const host::TContaPagamento* TF_LotePagamentoEletronico::Conta() const {
    const int i = cbConta->ItemIndex();
    return i >= 0 && i < static_cast<int>(contas_.size()) ? &contas_[static_cast<size_t>(i)] : nullptr;
}

std::string TF_LotePagamentoEletronico::Data() const { return edtData->IsEmpty() ? std::string() : edtData->Text(); }

void TF_LotePagamentoEletronico::B_PesquisaClick(ui::Component*) {
    const host::TContaPagamento* conta = Conta();
    if (!conta) {
        ui::MessageDlg("Escolha a conta do pagamento!", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    DBGrid1->SelectedRows().Clear();
    Q_Titulos->Close();
    Q_Titulos->ParamByName("E").SetAsFloat(empresa_);
    Q_Titulos->ParamByName("B").SetValue(conta->CodigoBanco);
    Q_Titulos->ParamByName("D").SetAsString(Data());
    Q_Titulos->Open();
    Q_Titulos->FieldByName("VALOR").SetDisplayFormat(",0.00");
}

void TF_LotePagamentoEletronico::B_GeraLoteClick(ui::Component*) {
    const host::TContaPagamento* conta = Conta();
    if (!conta || !Q_Titulos->Active()) {
        ui::MessageDlg("Pesquise os títulos da conta antes de gerar o lote!", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    std::vector<int64_t> titulos;
    auto& marcados = DBGrid1->SelectedRows();
    for (int i = 0; i < marcados.Count(); ++i) {
        Q_Titulos->GotoBookmark(marcados.Items(i));
        titulos.push_back(Q_Titulos->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger());
    }
    if (titulos.empty()) {
        ui::MessageDlg("Marque os títulos do lote!", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    try {
        const host::TLotePagamento lote =
            host::CriaLotePagamento(host::ConexaoJanelasHost(), empresa_, *conta, Data(), titulos);
        ui::MessageDlg("Lote de pagamento " + lote.Numero.AsString() + " gerado com " +
                           std::to_string(lote.Itens.size()) + " pagamento(s).",
                       ui::MsgDlgType::mtInformation, ui::mbOK);
    } catch (const core::Exception& e) {
        ui::MessageDlg(e.what(), ui::MsgDlgType::mtError, ui::mbOK);
    }
    B_PesquisaClick(nullptr);
}
