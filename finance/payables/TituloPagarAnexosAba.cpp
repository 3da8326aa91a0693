// The editor's attachments: the rows of the title's files, kept without their bytes; a new
// file's bytes go to the database right after its row.
#include <fstream>
#include <iterator>

#include "finance/payables/TituloPagarAnexos.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace {

[[noreturn]] void Recusa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK);
    throw core::Abort();
}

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
    if (Linha().State() == db::DataSetState::Insert) {
        Grava();
        Linha().Edit();
    }
    F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
    if (!v_nota_entrada_fechado && Linha().State() == db::DataSetState::Browse) Linha().Edit();
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(ui::Component*) {
    if (!B_ModificaAnexos->Enabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
    if (Linha().State() == db::DataSetState::Insert) Grava();
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(ui::Component*) {
    if (!B_ExcluiAnexos->Enabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos);
    ReabreAnexos();
}
