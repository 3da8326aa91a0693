#pragma once
// A country list over ORVEX_FIS.PAIS as the windows of the module see it: the caller's
// cached query with its update object, on a loaded module.
#include <memory>
#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

class JanelasTeste : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Sql("INSERT INTO ORVEX_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (2, '54', 'ARGENTINA')");
        Sql("INSERT INTO ORVEX_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (3, '595', 'PARAGUAI')");
        upd.ModifySQL().Add("UPDATE ORVEX_FIS.PAIS SET ID_PAIS = :ID_PAIS, CODIGO_PAIS = :CODIGO_PAIS, NOME = :NOME");
        upd.ModifySQL().Add("WHERE ID_PAIS = :OLD_ID_PAIS");
        upd.InsertSQL().Add("INSERT INTO ORVEX_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (:ID_PAIS, :CODIGO_PAIS, :NOME)");
        upd.DeleteSQL().Add("DELETE FROM ORVEX_FIS.PAIS WHERE ID_PAIS = :OLD_ID_PAIS");
        paises->SetDatabaseName("Data_Base");
        paises->SQL().Add("SELECT ID_PAIS, CODIGO_PAIS, NOME FROM ORVEX_FIS.PAIS ORDER BY ID_PAIS");
        paises->SetCachedUpdates(true);
        paises->SetUpdateObject(&upd);
        paises->Open();
    }
    void TearDown() override {
        ds.reset();
        delete paises;
        paises = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    std::string NomeNoServidor(int id) {
        return Valor("SELECT NOME FROM ORVEX_FIS.PAIS WHERE ID_PAIS = " + std::to_string(id)).AsString();
    }
    int64_t Paises() { return Valor("SELECT COUNT(*) FROM ORVEX_FIS.PAIS").AsInteger(); }
    void Direitos(int insert, int update, int remove) {
        Sql("UPDATE ORVEX.USUARIO SET NO_INSERT = " + std::to_string(insert) + ", NO_UPDATE = " +
            std::to_string(update) + ", NO_DELETE = " + std::to_string(remove) + " WHERE USERNAME = 'FATURISTA'");
    }

    db::UpdateSql upd;
    db::Query* paises = new db::Query();
    std::unique_ptr<db::DataSource> ds = std::make_unique<db::DataSource>(paises);
};
