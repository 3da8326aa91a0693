#pragma once
// The windows the billed-invoice list opens, on a fresh demo server, over a list of the tests'
// own: romaneio 7470 of company 1 with invoices 7470, 7472 and 7473, as the list's grid holds them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Erro.h"
#include "framework/Modulo.h"
#include "invoices/outgoing/ListaNotaFaturada.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "invoices/outgoing/tests/ServidorComPessoa.h"
#include "server/testing/FreshServer.h"

namespace nota_faturada_janelas_ambiente {

inline const char* kNotasFaturadas =
    "SELECT NS.*, PED.NUMERO_PEDIDO, CAT.DESCRICAO DESCRICAO_CATEGORIA, TRA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,"
    "       CLI.RAZAO_SOCIAL, ' ' CODIGO_NATUREZA_OPERACAO, ' ' DESCRICAO_NATUREZA_OPERACAO"
    "  FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_VEN.PEDIDO PED, ORVEX_VEN.CATEGORIA_PEDIDO CAT,"
    "       ORVEX_VEN.TRANSPORTADORA TRA, ORVEX_FIN.CLIENTE CLI"
    " WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio"
    "   AND PED.SEQUENCIAL_PEDIDO (+) = NS.SEQUENCIAL_PEDIDO"
    "   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
    "   AND TRA.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA"
    "   AND CLI.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA";

inline const char* kGravaNotaFaturada =
    "UPDATE ORVEX_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = :TOTAL_PRODUTOS, VALOR_TOTAL = :VALOR_TOTAL,"
    " QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES, PESO_LIQUIDO = :PESO_LIQUIDO, FRETE = :FRETE,"
    " OBSERVACOES_CORPO = :OBSERVACOES_CORPO, CODIGO_CLIENTE = :CODIGO_CLIENTE"
    " WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA";

class ListaFaturadaDeTeste : public ListaNotaFaturada {
public:
    ListaFaturadaDeTeste() {
        janela = ui::Create<ui::Form>(&ModuleApplication());
        janela->SetName("F_Nota_Faturada");
        grade = ui::Create<ui::DBGrid>(janela);
        grade->SetParent(janela);
        notas.SetDatabaseName("Data_Base");
        notas.SQL().SetText(kNotasFaturadas);
        notas.SetCachedUpdates(true);
        grava.ModifySQL().SetText(kGravaNotaFaturada);
        notas.SetUpdateObject(&grava);
        fonte.SetDataSet(&notas);
        grade->SetDataSource(&fonte);
        total.SetDatabaseName("Data_Base");
        total.SQL().SetText(
            "SELECT NVL(SUM(VALOR_TOTAL), 0) VALOR_TOTAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :romaneio");
        distribuido.SetDatabaseName("Data_Base");
        distribuido.SQL().SetText("SELECT :QUANTIDADE QUANTIDADE FROM DUAL");
        parametros.SetDatabaseName("Data_Base");
        parametros.SQL().SetText("SELECT * FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
        romaneio.sequencial_romaneio = 7470;
        romaneio.codigo_empresa = 1;
        romaneio.empresa_faturamento = 1;
        DefineListaNotaFaturada(this);
    }
    ~ListaFaturadaDeTeste() {
        DefineListaNotaFaturada(nullptr);
        notas.Close();
        janela->Free();
    }
    void Abre(int nota) {
        Ativa_Query(romaneio.sequencial_romaneio);
        EXPECT_TRUE(notas.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(static_cast<int64_t>(nota)))) << nota;
    }
    // Distributed batches already tied to invoice items of the romaneio.
    void Distribuidos(int quantidade) {
        distribuido.Close();
        distribuido.ParamByName("QUANTIDADE").SetAsInteger(quantidade);
        distribuido.Open();
    }

    ui::Form& Janela() override { return *janela; }
    db::Query& NotasFiscais() override { return notas; }
    db::DataSource& FonteNotasFiscais() override { return fonte; }
    ui::DBGrid& Grade() override { return *grade; }
    db::Query& Total() override { return total; }
    db::Query& Distribuido() override { return distribuido; }
    db::Query& Parametros() override { return parametros; }
    const RomaneioFaturamento& Romaneio() const override { return romaneio; }
    db::Database& Base() override { return notas.GetDatabase(); }
    int NovoRegistro() const override { return novo; }
    void DefineNovoRegistro(int valor) override { novo = valor; }
    int UtilizaNFe() const override { return 1; }
    int TipoAmbiente() const override { return 2; }
    int TipoEmissor() const override { return 0; }
    double ControlaFormulario() const override { return 1; }
    std::string FormaFaturamento() const override { return ""; }
    double NumeroSugerido() const override { return sugerido; }
    void DefineNumeroDigitado(const std::string& numero) override { digitado = numero; }
    void Ativa_Query(double sequencialRomaneio) override {
        const core::Variant atual = notas.Active() && !notas.IsEmpty()
                                        ? notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()
                                        : core::Variant();
        notas.Close();
        notas.ParamByName("romaneio").SetAsFloat(sequencialRomaneio);
        notas.Open();
        if (!atual.IsNull()) notas.Locate("SEQUENCIAL_NOTA_SAIDA", atual);
        ++leituras;
    }
    void CalculaPeso() override {}
    void MostraTotais() override { ++totaisMostrados; }
    void Imprime_Receituario() override {
        if (imprimeReceituario) imprimeReceituario();
    }

    ui::Form* janela = nullptr;
    ui::DBGrid* grade = nullptr;
    db::Query notas, total, distribuido, parametros;
    db::UpdateSql grava;
    db::DataSource fonte;
    RomaneioFaturamento romaneio;
    int novo = 1, leituras = 0, totaisMostrados = 0;
    double sugerido = 500;
    std::string digitado;
    std::function<void()> imprimeReceituario;
};

// Invoices 7472 (generated) and 7473 (printed) of order 7472, company 1, and 7470, all on
// romaneio 7470. 7470 (100,00, freight 10,00) sells the demo's picanha (by the kilogram),
// weighed 10,5, 20,25 and 12 at 45,90, and two boxes of 2,4 kg at 30,00; discounts of 5,00
// (promotional) and 3,00 (special).
inline void NotasDoRomaneio(const std::function<void(const std::string&)>& sql) {
    sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_ROMANEIO)"
        " VALUES (7472, 7472, 1, 'F', 7470)");
    for (const char* linha : {"7472, 1472, 'G', 'Entregar pela manhã'", "7473, 1473, 'I', 'Conferido na doca'"})
        sql(std::string("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, OBSERVACOES_CORPO,"
                        " CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO) VALUES (") +
            linha + ", 1, 7472, 7470)");
    sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_EMPRESA,"
        " SEQUENCIAL_ROMANEIO, DATA_EMISSAO, VALOR_TOTAL, FRETE, PESO_LIQUIDO) VALUES (7470, 1470, 'G', 1, 7470,"
        " TO_DATE('01/12/2026', 'DD/MM/YYYY'), 100, 10, 42.75)");
    // id, product, quantity, weight, price, unit type
    for (const char* item : {"7476, 7460, 42.75, 42.75, 45.9, 'P'", "7477, 7461, 2, 4.8, 30, 'U'"})
        sql(std::string("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                        " ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,"
                        " DESCONTO, ALIQUOTA_ICMS, ALIQUOTA_REDUCAO, CODIGO_NATUREZA_OPERACAO) VALUES (") +
            std::string(item).substr(0, 4) + ", 7470, " + item + ", 0, 12, 0, 5101)");
    for (const char* pesagem : {"7476, 10.5", "7477, 20.25", "7478, 12"})
        sql(std::string("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO_LOTE (SEQUENCIAL_ITEM_SAIDA_PRODUTO, LOTE,"
                        " ID_ITEM_SAIDA_PRODUTO, ID_ITEM_SAIDA_PRODUTO_LOTE, PESO) VALUES (7476, '") +
            std::string(pesagem).substr(0, 4) + "', 7476, " + pesagem + ")");
    sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, ITEM, ID_NOTA_SAIDA_DESCONTO, TIPO, VALOR)"
        " VALUES (7470, 1, 7476, 'PR', 5)");
    sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, ITEM, ID_NOTA_SAIDA_DESCONTO, TIPO, VALOR)"
        " VALUES (7470, 2, 7477, 'ES', 3)");
}

// Agronomist 7470 (ART 7471 open; 7470 closed) prescribes material 7470 for crop 7470; invoice
// 7474's item 7479 sells that material for that crop, item 7478 another crop.
inline void Receituarios(const std::function<void(const std::string&)>& sql) {
    for (const char* s : {
             "INSERT INTO ORVEX_AGR.AGRONOMO (ID_AGRONOMO, NOME, CPF, CREA) VALUES (7470, 'Marina Tavares', '123.456.789-09', 'MS-40112')",
             "INSERT INTO ORVEX_AGR.AGRONOMO_ART (ID_AGRONOMO_ART, ID_AGRONOMO, NUMERO_ART, ENCERRADO) VALUES (7470, 7470, 'ART-1', 1)",
             "INSERT INTO ORVEX_AGR.AGRONOMO_ART (ID_AGRONOMO_ART, ID_AGRONOMO, NUMERO_ART, ENCERRADO) VALUES (7471, 7470, 'ART-2', 0)",
             "INSERT INTO ORVEX_AGR.CULTURA (ID_CULTURA, DESCRICAO) VALUES (7470, 'Soja')",
             "INSERT INTO ORVEX_AGR.CULTURA (ID_CULTURA, DESCRICAO) VALUES (7471, 'Milho')",
             "INSERT INTO ORVEX_AGR.PRAGA (ID_PRAGA, NOME_COMUM) VALUES (7470, 'Lagarta-da-soja')",
             "INSERT INTO ORVEX_AGR.RECEITUARIO (ID_RECEITUARIO, CODIGO_MATERIAL, ID_CULTURA, ID_PRAGA, DOSE,"
             " CODIGO_UNIDADE_MEDIDA) VALUES (7470, 7470, 7470, 7470, 2.5, 'L')",
             "INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, QUANTIDADE_CAIXA)"
             " VALUES (7472, '7472', 'Inseticida 1 L', 7470, 1)",
             "INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, QUANTIDADE_CAIXA)"
             " VALUES (7473, '7473', 'Inseticida caixa 5 L', 7470, 5)",
             "INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, ID_CULTURA) VALUES (7470, 7474, 7470)",
             "INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, ID_CULTURA) VALUES (7471, 7474, 7471)",
             "INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SITUACAO, SEQUENCIAL_ROMANEIO)"
             " VALUES (7474, 1, 1474, 'I', 7470)",
             "INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
             " SEQUENCIAL_PRODUTO, QUANTIDADE, SEQUENCIAL_ITEM_PEDIDO) VALUES (7478, 7478, 7474, 7473, 1, 7471)",
             "INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
             " SEQUENCIAL_PRODUTO, QUANTIDADE, SEQUENCIAL_ITEM_PEDIDO) VALUES (7479, 7479, 7474, 7473, 2, 7470)"})
        sql(s);
}

// The module loaded on a fresh demo server with the test's list on its romaneio.
class AmbienteJanelasFaturadas : public notas_saida_teste::ServidorComPessoa {
public:
    AmbienteJanelasFaturadas() {
        IniciaModulo();
        ModuloDBSync(host.session.get());
        NotasDoRomaneio([this](const std::string& s) { Sql(s); });
        lista = std::make_unique<ListaFaturadaDeTeste>();
    }
    ~AmbienteJanelasFaturadas() {
        lista.reset();
        if (DataModule_Library) ModuloLibExit();
        FinalizaModulo();
    }
    EscopoModulo escopo;
    std::unique_ptr<ListaFaturadaDeTeste> lista;
};

}  // namespace nota_faturada_janelas_ambiente
