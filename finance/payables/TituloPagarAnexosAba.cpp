// The editor's attachments: the rows of the title's files, kept without their bytes; a new
// file's bytes go to the database right after its row.
#include <fstream>
#include <iterator>

#include "finance/payables/ArquivoAnexo.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloPagarAnexos.h"
#include "finance/payables/TituloPagarAnexosNota.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

namespace {

[[noreturn]] void Recusa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK);
    throw core::Abort();
}

bool Devolucao() { return ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() == 1; }

core::Blob LeArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in) throw core::Exception("Não foi possível ler o arquivo " + caminho);
    return core::Blob(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::ReabreAnexos() {
    Q_TituloPagarAnexos->Close();
    Q_TituloPagarAnexos->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_TituloPagarAnexos->Open();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen(db::DataSet& d) {
    B_ModificaAnexos->SetEnabled(!d.IsEmpty());
    B_ExcluiAnexos->SetEnabled(!d.IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow(ui::Component*) {
    B_AdicionaAnexos->SetEnabled(true);
    const bool tem = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
    B_ModificaAnexos->SetEnabled(tem);
    B_ExcluiAnexos->SetEnabled(tem);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_TITULO_PAGAR_ANEXOS").SetAsFloat(ProximaSequencia("ORVEX_FIN.SQ_TITULO_PAGAR_ANEXOS"));
    d.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(db::DataSet& d) {
    if (core::text::Trim(d.FieldByName("NOME_ARQUIVO").AsString()).empty())
        Recusa("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
    if (core::text::Trim(d.FieldByName("DESCRICAO").AsString()).empty())
        Recusa("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost(db::DataSet& d) {
    // The row first: the bytes are written into it.
    Q_TituloPagarAnexos->ApplyUpdates();
    Q_TituloPagarAnexos->CommitUpdates();
    std::string& arquivo = F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado;
    if (arquivo.empty()) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("UPDATE ORVEX_FIN.TITULO_PAGAR_ANEXOS\n   SET ARQUIVO = :ARQUIVO\nWHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS");
    q.ParamByName("ARQUIVO").SetAsBlob(LeArquivo(arquivo));
    q.ParamByName("ID_TITULO_PAGAR_ANEXOS").SetValue(d.FieldByName("ID_TITULO_PAGAR_ANEXOS").Value());
    q.ExecSQL();
    arquivo.clear();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(ui::Component*) {
    if (!B_AdicionaAnexos->Enabled() || !Editando()) return;
    db::Query& t = Linha();
    if (Devolucao()) {
        if (t.State() == db::DataSetState::Insert) Gravar(t);
        Q_TituloPagarAnexos->Insert();
        F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
    } else {
        if (t.State() == db::DataSetState::Insert) {
            Grava();
            t.Edit();
        }
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
    }
    if (!v_nota_entrada_fechado && t.State() == db::DataSetState::Browse) t.Edit();
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(ui::Component*) {
    if (!B_ModificaAnexos->Enabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
    db::Query& t = Linha();
    if (Devolucao()) {
        if (t.State() == db::DataSetState::Insert) Gravar(t);
        Q_TituloPagarAnexos->Edit();
        F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
        return;
    }
    if (t.State() == db::DataSetState::Insert) Grava();
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(ui::Component*) {
    if (!B_ExcluiAnexos->Enabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
    if (Devolucao()) {
        // Applied at once: a delete left pending would be lost with the row set.
        Q_TituloPagarAnexos->Delete();
        Q_TituloPagarAnexos->ApplyUpdates();
        Q_TituloPagarAnexos->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos);
    }
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::Component*) {
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
    pagar::AbreAnexo("SELECT NOME_ARQUIVO, ARQUIVO FROM ORVEX_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO",
                     Q_TituloPagarAnexos->FieldByName("ID_TITULO_PAGAR_ANEXOS").Value());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(ui::Component*) {
    if (!B_AnexosNotaEntrada->Enabled() || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
    auto* janela = ui::Create<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(this);
    try {
        db::Query& q = *janela->Q_NotaEntradaAnexos;
        q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
        q.Open();
        if (q.IsEmpty())
            ui::MessageDlg("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.", ui::MsgDlgType::mtWarning, ui::mbOK);
        else
            janela->ShowModal();
    } catch (...) {
        janela->Free();
        throw;
    }
    janela->Free();
}
