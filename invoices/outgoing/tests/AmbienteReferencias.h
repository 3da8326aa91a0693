#pragma once
// A client with fiscal documents of its own around one open manual invoice (97001, company 1),
// on the module as the host loads it, with the clock on 17/12/2026.
#include <functional>
#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "platform/core/DateTime.h"

// One statement of the test's own session.
using SqlDoTeste = std::function<void(const std::string&)>;

inline void DocumentoDoCliente(const SqlDoTeste& sql, int id, int tipo, int numero, const std::string& emissao,
                               int notaSaida) {
    sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, MODELO, ESPECIE, SERIE,"
        " NUMERO_DOCUMENTO, DATA_EMISSAO, VALOR_TOTAL, ID_ENTIDADE_DEST, SEQUENCIAL_NOTA_SAIDA) VALUES (" +
        std::to_string(id) + ", 1, " + std::to_string(tipo) + ", '55', 'NFE', '1', " + std::to_string(numero) +
        ", TO_DATE('" + emissao + "', 'YYYY-MM-DD'), 1500, 97010, " +
        (notaSaida ? std::to_string(notaSaida) : std::string("NULL")) + ")");
}

// The client 97010, its invoice 97001 and the fiscal documents around it.
inline void DocumentosDoCliente(const SqlDoTeste& sql) {
    sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (97010, '97010', 'Mercado Central Ltda')");
    sql("INSERT INTO ORVEX_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ID_ENTIDADE)"
        " VALUES (97010, 'Mercado Central Ltda', '45.123.987/0001-10', 97010)");
    sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, CODIGO_CLIENTE, ESPECIE,"
        " SERIE, ID_NOTA_FISCAL) VALUES (97001, 1, 9001, 97010, 'NFE', '1', 97101)");
    // 97101 the invoice's own; 97102 an earlier sale; 97103 already referenced; 97104 goods
    // the client sent back; 97105 a sale of two months before.
    DocumentoDoCliente(sql, 97101, 1, 9001, "2026-12-16", 97001);
    DocumentoDoCliente(sql, 97102, 1, 8950, "2026-12-02", 96950);
    DocumentoDoCliente(sql, 97103, 1, 8960, "2026-12-05", 96960);
    DocumentoDoCliente(sql, 97104, 0, 412, "2026-12-09", 0);
    DocumentoDoCliente(sql, 97105, 1, 8700, "2026-10-15", 96700);
    sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA,"
        " ID_NOTA_FISCAL_REFERENCIADA) VALUES (97901, 97001, 97103)");
}

class AmbienteReferencias : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        DocumentosDoCliente([this](const std::string& sql) { Sql(sql); });
    }
    double Contagem(const std::string& condicao) {
        return Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_SAIDA = 97001 AND " + condicao)
            .AsFloat();
    }

    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 17, 10, 0, 0)};
};
