// The writers' own remittance files against the readers: a remittance given as a return,
// then the same file answered by the bank (codes and payment dates put into its records),
// whose every item the reader finds again by the reference the writer wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "bankfiles/remittance/GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoBradescoCNAB240.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoItau.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoReal.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoSafra.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoSantander.h"
#include "bankfiles/returns/tests/AmbienteRetorno.h"
#include "platform/core/Errors.h"

namespace remessa_como_retorno_test {

namespace lt = retorno::leiaute;
using Escritor = void (*)(TF_Enviar_Pagamento_Banco&, TF_Enviar_Pagamento_Banco_Senha&);

// The answer of the bank to one remittance record: codes and dates where the reader looks.
void ResponderCnab240(std::string& l, const lt::cnab240::TSegmento* a, const lt::cnab240::TSegmento* j,
                      const lt::cnab240::TSegmento* o, const lt::cnab240::TSegmento* n) {
    using namespace lt::cnab240;
    if (std::string_view(l).substr(7, 1) == "0") lt::Grava(l, ArquivoSantander, "2");  // the file code of a return
    if (lt::Grava(l, Ocorrencias[0], "00"); std::string_view(l).substr(7, 1) != "3") return;
    const char seg = l[13];
    const TSegmento* s = seg == 'A' ? a : seg == 'J' ? j : seg == 'O' ? o : seg == 'N' ? n : nullptr;
    if (s) lt::Grava(l, s->DataPagamento, "18122026");
}

// Service types on the items, so that the CNAB 240 writers form their lots.
const std::vector<const char*> kLotesItau = {
    "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = 20 WHERE SEQUENCIAL_MODALIDADE IN (1008, 1009, 1010)",
    "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = 22 WHERE SEQUENCIAL_MODALIDADE = 1011",
    "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET CONTA_CORRENTE_FORNECEDOR = '12345' WHERE SEQUENCIAL_MODALIDADE = 1008"};
// The Itaú run with its tax item 1011 paid as another tax (modality).
std::vector<const char*> ItauTributo(const char* modalidade) {
    static std::map<std::string, std::string> sql;
    auto& texto = sql[modalidade];
    texto = std::string("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '") + modalidade +
            "', TIPO_DOCUMENTO = '" + modalidade + "' WHERE SEQUENCIAL_MODALIDADE = 1011";
    auto lotes = kLotesItau;
    lotes.push_back(texto.c_str());
    return lotes;
}

// The payment date of a segment N goes where its tax's record keeps it (18(2) names the tax).
void ResponderItauTributo(std::string& l, size_t) {
    using namespace lt::cnab240;
    const TSegmento* n = l.size() > 19 ? &ItauNDoTributo(std::string_view(l).substr(17, 2)) : &ItauN;
    ResponderCnab240(l, &ItauA, &ItauJ, &ItauO, n);
}

const std::vector<const char*> kLotesSantander = {
    "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = 20 WHERE SEQUENCIAL_MODALIDADE IN (1015, 1016, 1017)",
    "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = 22 WHERE SEQUENCIAL_MODALIDADE = 1018",
    "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '03' WHERE SEQUENCIAL_MODALIDADE = 1016"};

struct CasoRemessa {
    const char* nome;
    int run;
    Escritor escritor;
    Rotina leitor;
    std::vector<const char*> preparo;                     // the demo run made writable
    bool recusa;                                          // the reader refuses a remittance
    std::function<void(std::string& linha, size_t i)> responde;  // line i (0 = header) of the answer
    std::vector<std::string> itens;                       // NUMERO_PAGAMENTO of the answered rows
    std::map<std::string, std::string> valores = {};      // VALOR_PAGAMENTO read back, by item
};

class RemessaComoRetorno : public AmbienteRetorno, public ::testing::WithParamInterface<CasoRemessa> {
protected:
    // Writes the demo run's remittance with the bank's writer; its lines.
    std::vector<std::string> Remessa(const CasoRemessa& c) {
        for (const char* sql : c.preparo) Sql(sql);
        EXPECT_TRUE(Abre(c.run));
        pessoa.ExpectMessageContaining(" gerado");
        c.escritor(*janela, *senha);
        std::vector<std::string> linhas;
        for (const auto& e : std::filesystem::directory_iterator(pasta))
            if (e.path().extension() != ".ret") linhas = Linhas(e.path());
        // back to the file's bytes, where the positions count
        for (auto& l : linhas) l = core::text::ToAnsi(l);
        return linhas;
    }
};

TEST_P(RemessaComoRetorno, IsRefusedOrConfirmsNothingAndItsAnswerFindsEveryItem) {
    const auto& c = GetParam();
    auto linhas = Remessa(c);
    ASSERT_GT(linhas.size(), 2u);
    if (c.recusa) {
        pessoa.ExpectMessage(retorno::kMensagemRemessa);
        EXPECT_THROW(Le(c.leitor, linhas), core::Abort);
        EXPECT_TRUE(Grade().empty());
    } else {
        Le(c.leitor, linhas);
        for (const auto& l : Grade()) EXPECT_NE(l.at("SITUACAO"), "OK") << l.at("NUMERO_PAGAMENTO");
    }
    for (size_t i = 0; i < linhas.size(); ++i) c.responde(linhas[i], i);
    Le(c.leitor, linhas);
    std::vector<std::string> numeros;
    for (const auto& l : Grade()) {
        numeros.push_back(l.at("NUMERO_PAGAMENTO"));
        EXPECT_EQ(l.at("SITUACAO"), "OK") << l.at("NUMERO_PAGAMENTO");
        EXPECT_EQ(l.at("DATA_PAGAMENTO"), "18/12/2026") << l.at("NUMERO_PAGAMENTO");
        auto valor = c.valores.find(l.at("NUMERO_PAGAMENTO"));
        if (valor != c.valores.end()) {
            EXPECT_EQ(l.at("VALOR_PAGAMENTO"), valor->second) << valor->first;
        }
    }
    std::sort(numeros.begin(), numeros.end());  // the writers group items by lot
    EXPECT_EQ(numeros, c.itens);
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, RemessaComoRetorno,
    ::testing::Values(
        CasoRemessa{"Itau", kRunItau, GeraPagamentoEletronicoItau, ProcessarRetornoItau, kLotesItau, true,
                    [](std::string& l, size_t) {
                        using namespace lt::cnab240;
                        ResponderCnab240(l, &ItauA, &ItauJ, &ItauO, &ItauN);
                    },
                    {"5008", "5009", "5010", "5011"},
                    {{"5011", "420"}}},  // the GPS of segment N: its amount where the writer put it
        // The same tax item as DARF, GARE and IPVA: each amount read where its record has it.
        CasoRemessa{"ItauDarf", kRunItau, GeraPagamentoEletronicoItau, ProcessarRetornoItau, ItauTributo("16"), true,
                    ResponderItauTributo, {"5008", "5009", "5010", "5011"}, {{"5011", "420"}}},
        CasoRemessa{"ItauGare", kRunItau, GeraPagamentoEletronicoItau, ProcessarRetornoItau, ItauTributo("22"), true,
                    ResponderItauTributo, {"5008", "5009", "5010", "5011"}, {{"5011", "420"}}},
        CasoRemessa{"ItauIpva", kRunItau, GeraPagamentoEletronicoItau, ProcessarRetornoItau, ItauTributo("25"), true,
                    ResponderItauTributo, {"5008", "5009", "5010", "5011"}, {{"5011", "420"}}},
        // The PIX payment 5037 goes as segments A, B, J and J-52: one payment, one row.
        CasoRemessa{"BradescoCnab240", kRunBradescoCnab240, GeraPagamentoEletronicoBradescoCNAB240,
                    ProcessarRetornoBradescoCNAB240, {}, true,
                    [](std::string& l, size_t) {
                        using namespace lt::cnab240;
                        ResponderCnab240(l, &GenericoA, &GenericoJ, &GenericoO, &GenericoN);
                    },
                    {"5033", "5034", "5035", "5036", "5037", "5201", "5202", "5203"}},
        CasoRemessa{"Santander", kRunSantander, GeraPagamentoEletronicoSantander, ProcessarRetornoSantander, kLotesSantander, true,
                    [](std::string& l, size_t) {
                        using namespace lt::cnab240;
                        ResponderCnab240(l, &SantanderA, &SantanderJ, &SantanderO, &SantanderN);
                    },
                    {"5015", "5016", "5017", "5018"}},
        CasoRemessa{"Real", kRunReal, GeraPagamentoEletronicoReal, ProcessarRetornoREAL, {}, true,
                    [](std::string& l, size_t) {
                        using namespace lt::cnab240;
                        ResponderCnab240(l, &RealA, &GenericoJ, &GenericoO, &GenericoN);
                    },
                    {"5022", "5023", "5024", "5025"}},
        CasoRemessa{"Bradesco", kRunBradesco, GeraPagamentoEletronicoBradesco, ProcessarRetornoBradesco, {}, true,
                    [](std::string& l, size_t i) {
                        using namespace lt::bradesco;
                        if (i == 0) {
                            lt::Grava(l, Remessa, "1");
                            lt::Grava(l, Confirmacao, "2");
                        } else {
                            lt::Grava(l, DataPagamento, "20261218");
                            lt::Grava(l, Ocorrencias[0], "BW");
                        }
                    },
                    {"5019", "5020", "5021"}},
        CasoRemessa{"Safra", kRunSafra, GeraPagamentoEletronicoSafra, ProcessarRetornoSafra, {}, true,
                    [](std::string& l, size_t i) {
                        using namespace lt::safra;
                        if (i == 0) {
                            lt::Grava(l, Remessa, "2");
                        } else {
                            // kind K: its fields lie where the remittance's own are no numbers
                            lt::Grava(l, TipoRegistro, "K");
                            lt::Grava(l, Ocorrencia, "00");
                            lt::Grava(l, K.DataPagamento, "181226");
                        }
                    },
                    {"5005", "5006", "5007"}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
