#pragma once
// The session data module of the module: the database component behind the alias
// "Data_Base", the language dispatcher and the grid pack's translations.
#include <string>

#include "platform/db/Database.h"
#include "platform/ui/Component.h"

namespace ui {
class LangDispatcher;
}

// Texts of the grid pack, loaded from "traducaodevexpress.ini" when the host ships one.
struct TLocalizadorGrid {
    std::string FileName;
    std::string Conteudo;
    int Language = 0;
    bool Active = false;
    void LoadFromFile(const std::string& fileName);
};

class TDataModule_Library : public ui::Component {
public:
    explicit TDataModule_Library(ui::Component* owner);
    ~TDataModule_Library() override;
    ORVEX_CLASS("TDataModule_Library", ui::Component)

    void AfterConstruction() override;

    void DataModuleCreate(ui::Component* Sender);
    // Prepares a session that Database1 opened itself; not run when it is bound to a handle.
    void Database1AfterConnect(db::Database& Sender);
    // Makes a company the current company of the database session.
    void SetEmpresa(double codigo_empresa);

    ui::LangDispatcher* siLangDispatcher_Main = nullptr;
    db::Database Database1;
    TLocalizadorGrid cxLocalizer;
};
