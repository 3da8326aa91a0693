#include <gtest/gtest.h>

#include "fiscal/edoc/TX2.h"
#include "platform/db/MemTable.h"

namespace {

using db::FieldType;

struct CasoRegistroTX2 {
    const char* nome;
    std::vector<const char*> colunas;
    std::vector<core::Variant> valores;
    std::vector<std::string> esperado;
};

TEST(TX2, gerarTX2RegistroEscreveOsCamposMenosOUltimo) {
    const core::Variant nulo;
    const std::vector<CasoRegistroTX2> casos = {
        {"um campo so", {"VERSAO_A02"}, {std::string("4.00")}, {}},
        {"so o ultimo preenchido", {"CUF_B02", "CHAVE"}, {nulo, int64_t{7}}, {}},
        {"brancos e quebra", {"XOBS_Z03", "CHAVE"}, {std::string("  A\r\nB  "), int64_t{0}}, {"XOBS_Z03=A B"}},
        {"linha vazia no meio", {"XOBS_Z03", "CHAVE"}, {std::string("A\r\n\r\nB"), int64_t{0}}, {"XOBS_Z03=A  B"}},
        {"um branco", {"CEAN_I03", "CHAVE"}, {std::string(" "), int64_t{0}}, {"CEAN_I03="}},
        {"nulo some", {"CUF_B02", "CNF_B03", "NNF_B08", "CHAVE"},
         {std::string("35"), nulo, std::string("7101"), int64_t{0}}, {"CUF_B02=35", "NNF_B08=7101"}},
    };
    for (const auto& c : casos) {
        db::MemTable t;
        for (const char* col : c.colunas) t.GetFieldDefs().Add(col, FieldType::String, 100);
        t.CreateDataSet();
        std::vector<core::Variant> valores;
        for (const auto& v : c.valores) valores.push_back(v.IsNull() ? v : core::Variant(v.AsString()));
        t.AppendRecord(valores);
        std::vector<std::string> lista{"INCLUIR"};
        edoc::gerarTX2Registro(lista, t);
        std::vector<std::string> esperado{"INCLUIR"};
        esperado.insert(esperado.end(), c.esperado.begin(), c.esperado.end());
        EXPECT_EQ(lista, esperado) << c.nome;
    }
}

TEST(TX2, LoteJuntaOsDocumentosComCrLfAposCadaLinha) {
    TNFe a, b;
    a.NFe = {"INCLUIR", "ID_A03=1", "SALVAR"};
    b.NFe = {"INCLUIR", "ID_A03=2", "SALVAR"};
    EXPECT_EQ(edoc::juntarTX2(edoc::gerarLoteTX2("41", {&a, &b}, false)),
              "NumLote=41\r\nFormato=tx2\r\nINCLUIR\r\nID_A03=1\r\nSALVAR\r\nINCLUIR\r\nID_A03=2\r\nSALVAR\r\n");
    const auto reenvio = edoc::gerarLoteTX2("42", {&a}, true);
    EXPECT_EQ(reenvio.back(), "ignorarmodo=true");
    EXPECT_EQ(reenvio.size(), 6u);
}

}  // namespace
