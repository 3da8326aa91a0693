#include "framework/DataModuleLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/Instalacao.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Translation.h"

namespace {

// Design-time parameters; the host's lines replace them at hand-over.
const char* const kParametrosProjeto[] = {
    "SERVER NAME=ORVEXDEV",
    "NET PROTOCOL=TNS",
    "OPEN MODE=READ/WRITE",
    "SCHEMA CACHE SIZE=8",
    "LANGDRIVER=BLLT1PT0",
    "SQLQRYMODE=SERVER",
    "SQLPASSTHRU MODE=SHARED AUTOCOMMIT",
    "SCHEMA CACHE TIME=-1",
    "MAX ROWS=-1",
    "BATCH COUNT=200",
    "ENABLE SCHEMA CACHE=FALSE",
    "SCHEMA CACHE DIR=",
    "ENABLE BCD=FALSE",
    "ENABLE INTEGERS=FALSE",
    "LIST SYNONYMS=NONE",
    "ROWSET SIZE=20",
    "BLOBS TO CACHE=6144",
    "BLOB SIZE=8192",
    "USER NAME=FATURISTA",
    "PASSWORD=fatura",
    "DEFAULT COMPANY=1",
};

// A failed SET ROLE must not carry the role password into a message or a log.
[[noreturn]] void RelancaSemSenha(const std::string& senha) {
    try {
        throw;
    } catch (const core::DatabaseError& e) {
        if (senha.empty() || e.ServerMessage().find(senha) == std::string::npos) throw;
        throw core::DatabaseError(e.Code(), core::text::StringReplaceAll(e.ServerMessage(), senha, "********"));
    } catch (const core::Exception& e) {
        if (senha.empty() || e.Message().find(senha) == std::string::npos) throw;
        throw core::Exception(core::text::StringReplaceAll(e.Message(), senha, "********"));
    }
}

}  // namespace

void TLocalizadorGrid::LoadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    FileName = fileName;
    Conteudo = ss.str();
}

TDataModule_Library::TDataModule_Library(ui::Component* owner) : ui::Component(owner) {
    SetName("DataModule_Library");
    siLangDispatcher_Main = new ui::LangDispatcher(this);
    siLangDispatcher_Main->SetName("siLangDispatcher_Main");
    siLangDispatcher_Main->SetActiveLanguage(1);

    Database1.SetName("Database1");
    Database1.SetDatabaseName("Data_Base");
    Database1.SetDriverName("ORACLE");
    Database1.SetLoginPrompt(false);
    for (const char* linha : kParametrosProjeto) Database1.Params().Add(linha);
    Database1.AfterConnect = [this](db::Database& sender) { Database1AfterConnect(sender); };
}

TDataModule_Library::~TDataModule_Library() {
    Database1.AfterConnect = nullptr;
    Database1.CloseDataSets();
    Database1.SetHandle(nullptr);
}

void TDataModule_Library::AfterConstruction() { DataModuleCreate(this); }

void TDataModule_Library::DataModuleCreate(ui::Component* /*Sender*/) {
    // The translations sit beside the host program, not beside the module.
    std::string arquivo = PastaPrograma() + "traducaodevexpress.ini";
    std::error_code ec;
    if (std::filesystem::exists(arquivo, ec)) {
        cxLocalizer.LoadFromFile(arquivo);
        cxLocalizer.Language = 1;
        cxLocalizer.Active = true;
    }
}

void TDataModule_Library::Database1AfterConnect(db::Database& Sender) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    const std::string senha = Instalacao().senhaPapel;
    try {
        q.SQL().Add("SET ROLE ORVEX_USER IDENTIFIED BY " + senha);
        q.ExecSQL();
    } catch (...) {
        RelancaSemSenha(senha);
    }
    q.SQL().Clear();
    q.SQL().Add("BEGIN ORVEX.SET_NLS_PARAMETERS; END;");
    q.ExecSQL();

    double empresa = 1;
    const std::string texto = Sender.Params().Values("DEFAULT COMPANY");
    if (!core::text::TryStrToFloat(texto, empresa)) empresa = 1;
    q.SQL().Clear();
    q.SQL().Add("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;");
    q.ParamByName("empresa").SetAsFloat(empresa);
    q.ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;");
    q.ParamByName("empresa").SetAsFloat(codigo_empresa);
    q.ExecSQL();
}
