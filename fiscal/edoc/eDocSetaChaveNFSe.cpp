#include "fiscal/edoc/eDocSetaChaveNFSe.h"

#include <string>

#include "fiscal/edoc/eDocSetaChaveNFSe.form.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_eDocSetaChaveNFSe::Handlers() {
    return forms::eDocSetaChaveNFSeHandlers<TF_eDocSetaChaveNFSe>(&TFilter::Handlers());
}

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(ui::Component* owner)
    : TFilter(owner), Database1(std::make_unique<db::Database>()) {
    // the workstation's data source holds the login: the component carries none
    Database1->SetName("Database1");
    Database1->SetLoginPrompt(false);
    Database1->Params().Add("ODBC DSN=EdocNFSe");
    Database1->Params().Add("USER NAME=");
    Database1->Params().Add("PASSWORD=");
    Database1->SetDatabaseName("EdocNFSe");
    forms::LoadeDocSetaChaveNFSe(*this, &Handlers());
}

TF_eDocSetaChaveNFSe::~TF_eDocSetaChaveNFSe() {
    Q_SetaChave->Close();
    Database1->Close();
}

void TF_eDocSetaChaveNFSe::B_OKClick(ui::Component* Sender) {
    const std::string chave = core::text::UpperCase(core::text::Trim(edChave->Text()));
    const std::string rps = core::text::Trim(edNFSe->Text());
    if (core::text::Length(chave) < 8 || rps.empty()) {
        ui::ShowMessage("Informe a chave!");
        throw core::Abort();
    }
    Database1->Open();
    const core::DateTime hoje = core::Clock::Today();
    Q_SetaChave->ParamByName("NPROTOCOLO").SetAsString(chave + "_" + core::text::FormatDateTime("dd/mm/yyyy", hoje) +
                                                       " 00:00:00_1_2705101");
    Q_SetaChave->ParamByName("DTAUTORIZACAO").SetAsDateTime(hoje);
    Q_SetaChave->ParamByName("NNOTA").SetAsString(rps);
    Q_SetaChave->ParamByName("CODVERIFICACAO").SetAsString("");
    Q_SetaChave->ParamByName("SITUACAO").SetAsString("ENVIADA");
    Q_SetaChave->ParamByName("NRPS").SetAsString(rps);
    Q_SetaChave->ParamByName("REJEITADA").SetAsString("REJEITADA");
    Q_SetaChave->ExecSQL();
    // nothing changed is nothing applied: the clerk sees it and may check the number
    if (Q_SetaChave->RowsAffected() == 0) {
        ui::ShowMessage("Nenhum RPS rejeitado encontrado para esta NFSe!");
        throw core::Abort();
    }
    ui::ShowMessage("Ok, chave aplicada!");
    TFilter::B_OKClick(Sender);
}
