// The returns page of the settlement editor.
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/DevolucoesAcerto.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"

namespace {

using namespace faturamento;

void Aviso(const std::string& texto) { ModuleApplication().MessageBox(texto, "Atenção", ui::MB_OK | ui::MB_ICONWARNING); }

ContextoDevolucao Contexto() {
    AcertosOrdem& l = *AcertosAbertos();
    return ContextoDevolucaoAcerto(l.QueryAcerto().FieldByName("ID_ACERTO").AsFloat(), l.Empresa(), l.DataEmissaoNota(),
                                   l.DataEntradaNota());
}

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

double Num(db::DataSet& d, const char* campo) {
    const db::Field& f = d.FieldByName(campo);
    return f.IsNull() ? 0 : f.AsFloat();
}

}  // namespace

void TF_ItemFaturamentoDetalhe::RecarregaValoresDevolucao() {
    // The settlement row is read again from what the processing stored.
    AcertosAbertos()->AtivaQueryAcerto();
    AcertosAbertos()->gerando_acerto = true;
    AtualizaTotais();
}

void TF_ItemFaturamentoDetalhe::SpeedButton13Click(ui::Component*) {
    if (!SpeedButton13->Enabled() || AcertoEncerrado()) return;
    const double id = AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").AsFloat();
    std::string baixados;
    if (TituloBaixadoAcerto(id, &baixados)) {
        Aviso(baixados);
        return;
    }
    if (Q_AcertoNotaFiscal->IsEmpty()) {
        ui::MessageDlg("Necessário informar a nota fiscal do produtor antes de informar a devolução !",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        return;
    }
    if (auto m = RecusaInclusaoDevolucao(id, AcertosAbertos()->Empresa(), AcertosAbertos()->Ordem())) {
        Aviso(*m);
        return;
    }
    Q_Devolucao->Append();
    if (DBGrid5->CanFocus()) DBGrid5->SetFocus();
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ACERTO").SetValue(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").Value());
    d.FieldByName("DESCRICAO_TIPO").SetAsString("Unidade");
}

void TF_ItemFaturamentoDetalhe::DBGrid5Exit(ui::Component*) {
    if (Editando(*Q_Devolucao)) Q_Devolucao->Post();
}

void TF_ItemFaturamentoDetalhe::DBGrid5ColExit(ui::Component*) {
    db::DataSet& d = *Q_Devolucao;
    if (!Editando(d)) return;
    const int i = DBGrid5->SelectedIndex();
    const std::string coluna = i >= 0 && i < DBGrid5->ColumnCount() ? DBGrid5->Columns(i)->FieldName() : "";
    const bool valor = d.FieldByName("DESCRICAO_TIPO").AsString() == "Valor";
    if (coluna == "DESCRICAO_TIPO" && valor) {
        if (AcertosAbertos()->QueryAcerto().FieldByName("ACERTO_PESSOA_JURIDICA").AsFloat() != 1) {
            Aviso("Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!");
            DBGrid5->SetSelectedIndex(0);
            core::SysAbort();
        }
        d.FieldByName("VALOR_TOTAL")
            .SetAsFloat(ValorDevolucaoSugerido(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").AsFloat(),
                                               AcertosAbertos()->Empresa()));
    }
    if (!valor && (coluna == "QUANTIDADE" || coluna == "VALOR_UNITARIO"))
        d.FieldByName("VALOR_TOTAL").SetAsFloat(Num(d, "QUANTIDADE") * Num(d, "VALOR_UNITARIO"));
    // A complete row is stored as the clerk leaves its unit value.
    if (!valor && coluna == "VALOR_UNITARIO" && Num(d, "ID_ESPECIE_GADO") != 0 && Num(d, "QUANTIDADE") != 0 &&
        Num(d, "VALOR_UNITARIO") != 0) {
        d.Post();
        return;
    }
    if (coluna == "ID_ESPECIE_GADO" && Num(d, "ID_ESPECIE_GADO") != 0) {
        const auto e = Le("SELECT DESCRICAO, NVL(ATIVO, 0) FROM ORVEX_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :E",
                          {{"E", d.FieldByName("ID_ESPECIE_GADO").Value()}});
        if (e.empty()) {
            Aviso("Espécie não Cadastrada!");
            core::SysAbort();
        }
        const std::string descricao = e[0][0].IsNull() ? "" : e[0][0].AsString();
        if (e[0][1].AsFloat() == 0) {
            ui::MessageDlg("Atenção! Esta espécie " + descricao + " está inativado no sistema!",
                           ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
            d.FieldByName("DESCRICAO_ESPECIE").SetAsString("");
            core::SysAbort();
        }
        d.FieldByName("DESCRICAO_ESPECIE").SetAsString(descricao);
    }
}

void TF_ItemFaturamentoDetalhe::DBGrid5KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key != 114 || !Editando(*Q_Devolucao)) return;
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT /*PRG #3331*/ ID_ESPECIE_GADO \"Código\", DESCRICAO \"Espécie\" FROM ORVEX_PEC.ESPECIE_GADO "
        "WHERE ATIVO = 1",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    Q_Devolucao->FieldByName("ID_ESPECIE_GADO").SetValue(v);
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforePost(db::DataSet& d) {
    NovaDevolucao v;
    v.tipo = d.FieldByName("DESCRICAO_TIPO").AsString() == "Unidade" ? "C" : "V";
    v.especie = Num(d, "ID_ESPECIE_GADO");
    v.quantidade = Num(d, "QUANTIDADE");
    v.valorUnitario = Num(d, "VALOR_UNITARIO");
    v.valorTotal = Num(d, "VALOR_TOTAL");
    if (v.tipo == "V" && v.valorTotal == 0)
        v.valorTotal = ValorDevolucaoSugerido(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").AsFloat(),
                                              AcertosAbertos()->Empresa());
    const auto recusa = RecusaDevolucao(Contexto(), AcertosAbertos()->Ordem(), v, DevolucaoFinanceira());
    if (recusa) {
        if (!recusa->empty()) Aviso(*recusa);
        if (recusa->empty() || recusa->rfind("A NF de Devolução", 0) == 0 ||
            *recusa == "Atenção! Não existe valor para ser devolvido!")
            d.Cancel();
        core::SysAbort();
    }
    d.FieldByName("TIPO").SetAsString(v.tipo);
    d.FieldByName("QUANTIDADE").SetAsFloat(v.quantidade);
    d.FieldByName("VALOR_UNITARIO").SetAsFloat(v.valorUnitario);
    d.FieldByName("VALOR_TOTAL").SetAsFloat(v.valorTotal);
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterPost(db::DataSet& d) {
    NovaDevolucao v;
    v.id = Num(d, "ID_ACERTO_DEVOLUCAO");
    v.tipo = d.FieldByName("TIPO").AsString();
    v.especie = Num(d, "ID_ESPECIE_GADO");
    v.quantidade = Num(d, "QUANTIDADE");
    v.valorUnitario = Num(d, "VALOR_UNITARIO");
    v.valorTotal = Num(d, "VALOR_TOTAL");
    ProcessaDevolucao([&](const ContextoAcerto& acerto, LinhaAcerto& linha) {
        GravaDevolucao(Contexto(), acerto, linha, v, DevolucaoFinanceira());
    });
    d.CancelUpdates();
    AbrePaginas();
    RecarregaValoresDevolucao();
}

// A return stored or removed posts the settlement as altered; nothing of a failed one stays,
// and the grid shows what is stored (message shown).
void TF_ItemFaturamentoDetalhe::ProcessaDevolucao(
    const std::function<void(const ContextoAcerto&, LinhaAcerto&)>& processa) {
    AcertosOrdem& l = *AcertosAbertos();
    LinhaDoConjunto linha(l.QueryAcerto());
    const std::string situacao = l.situacao_acerto;
    l.situacao_acerto = "A";
    l.gerando_acerto = true;
    try {
        processa(l.Contexto(), linha);
    } catch (const AvisoDevolucao& e) {
        Aviso(e.what());
    } catch (const std::exception& e) {
        ui::MessageDlg(e.what(), ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    }
    l.situacao_acerto = situacao;
}

void TF_ItemFaturamentoDetalhe::SpeedButton14Click(ui::Component*) {
    if (!SpeedButton14->Enabled() || AcertoEncerrado() || Q_Devolucao->IsEmpty()) return;
    const double id = AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").AsFloat();
    std::string baixados;
    if (TituloBaixadoAcerto(id, &baixados)) {
        Aviso(baixados);
        return;
    }
    if (auto m = RecusaDocumentoDevolucao(id, "excluída")) {
        Aviso(*m);
        return;
    }
    ProcessaDevolucao([&](const ContextoAcerto& acerto, LinhaAcerto& linha) {
        ExcluiDevolucao(Contexto(), acerto, linha, Num(*Q_Devolucao, "ID_ACERTO_DEVOLUCAO"));
    });
    AbrePaginas();
    RecarregaValoresDevolucao();
}
