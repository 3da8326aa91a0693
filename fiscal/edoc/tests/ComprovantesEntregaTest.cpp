// Card sales of the checkout (invoice 1540 of order 58401), the delivery receipts and stub list
// of the selected notes, and the user's print preference of the manager.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fakes/CheckoutFake.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDoc_Impressao_Comprovantes.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/print/Document.h"
#include "platform/print/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace comprovantes_entrega_test {

// ---- card sales

// The checkout answers for order number ON-58401: status and amount as the case sets them.
class VendasCartao : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "/' WHERE ID_INTEGRACAO_API = 2102");
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 8401)");
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
    }
    void TearDown() override {
        delete janela;
        janela = nullptr;
        AmbienteIntegracao::TearDown();
    }
    static std::string Iso(core::DateTime t) {
        return core::text::FormatDateTime("yyyy-mm-dd", t) + "T" + core::text::FormatDateTime("hh:nn:ss", t) + ".000Z";
    }
    // The payment the checkout holds: finished `fim`, pre-authorised `centavos`.
    void Pagamento(const char* status, long centavos, core::DateTime fim) {
        fake.SetPedido("ON-58401", R"({"cart":{"items":[{"unitPrice":)" + std::to_string(centavos) +
                                       R"(}]},"payment":{"status":")" + status + R"(","brand":"Visa",)"
                                       R"("authorizationCode":"584017","createdDate":")" + Iso(fim) +
                                       R"(","finishedDate":")" + Iso(fim) + R"("}})");
    }
    std::string Situacao() {
        return Valor("SELECT SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 8401").AsString();
    }
    std::string Log() { return janela->RichProgresso->Text(); }

    fakes::CheckoutFake fake{"cliente-checkout-demo", "segredo-checkout-demo"};
    TF_eDoc* janela = nullptr;
    // a day after the demo was made, so the consultation's row is the newest
    const core::DateTime agora{std::floor(core::Clock::Now().Value()) + 1 + 10.0 / 24};
};

TEST_F(VendasCartao, ConsultationBeforeSending) {
    const double minuto = 1.0 / 1440, quinzeDias = 15;
    struct Caso {
        const char* nome;
        const char* status;
        long centavos;
        double fim;  // days before now the payment finished (its validity is 15 days after)
        double totalNota;
        const char* situacao;
        const char* linha;  // the red line, nullptr: none
    };
    const Caso casos[] = {
        {"validity ended a minute ago", "Paid", 187000, quinzeDias + minuto, 1870, "P",
         "A Pré Autorização do Cartão de Crédito do Pedido 8401 expirou!"},
        {"authorised for the note's amount", "Authorized", 187000, 1, 1870, "A", nullptr},
        {"a cent over the pre-authorisation", "Paid", 100000, 1, 1000.01, "P",
         "O Valor da Nota Fiscal (1.000,01) ultrapassa o valor Pré Autorizado no Cartão de Crédito (1.000,00)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        core::ScopedClock relogio(agora);
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A', VALOR_TOTAL = " + std::to_string(c.totalNota) +
            " WHERE ID_NOTA_FISCAL = 8401");
        janela->RichProgresso->SetText("");
        Pagamento(c.status, c.centavos, core::DateTime(agora.Value() - c.fim));
        janela->consultarPagamentosVendasCartao();
        EXPECT_EQ(Situacao(), c.situacao);
        const std::string log = Log();
        EXPECT_NE(log.find("Integração Vendas Cartão - Consultando Pagamento ...NFe 1540"), std::string::npos) << log;
        if (c.linha)
            EXPECT_NE(log.find(c.linha), std::string::npos) << log;
        else
            EXPECT_EQ(core::text::Trim(log), "Integração Vendas Cartão - Consultando Pagamento ...NFe 1540");
    }
}

TEST_F(VendasCartao, NotesNotAuthorisedAreNotConsulted) {
    for (const char* situacao : {"D", "P", "C"}) {
        SCOPED_TRACE(situacao);
        Sql(std::string("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = '") + situacao + "' WHERE ID_NOTA_FISCAL = 8401");
        const size_t antes = fake.RequestCount();
        janela->consultarPagamentosVendasCartao();
        janela->capturarTransacoesVendasCartao();
        EXPECT_EQ(fake.RequestCount(), antes);
        EXPECT_TRUE(core::text::Trim(Log()).empty()) << Log();
        EXPECT_EQ(Situacao(), situacao);
    }
}

TEST_F(VendasCartao, CaptureAfterAuthorisation) {
    struct Caso {
        const char* nome;
        int status;
        const char* situacao;
        const char* linha;
    };
    const Caso casos[] = {
        {"captured", 2, "A", "Integração Vendas Cartão - Transação OK"},
        {"refused by the checkout", 3, "P", "Erro ao capturar a transação: Transação não autorizada"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 8401");
        janela->RichProgresso->SetText("");
        fake.SetStatusTransacao(c.status);
        janela->capturarTransacoesVendasCartao();
        const std::string log = Log();
        EXPECT_NE(log.find("Integração Vendas Cartão - Atualizando valor da transação ...NFe 1540"), std::string::npos);
        EXPECT_NE(log.find(c.linha), std::string::npos) << log;
        EXPECT_EQ(Situacao(), c.situacao);
    }
}

// ---- delivery receipts and stub list

class ReciboEntrega : public ServidorEDocDemo {
protected:
    void TearDown() override {
        delete janela;
        janela = nullptr;
        ServidorEDocDemo::TearDown();
    }
    // Invoice 1540's manager, the receipts button clicked and the dialog closed with "Imprime".
    void Comprovantes(bool entrega = true, bool canhotos = true) {
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        janela->SaidaComprovantes = [this](print::Report& r, bool visualiza) {
            documentos.push_back(r.Prepare());
            nomes.push_back(r.Name());
            EXPECT_FALSE(visualiza);
        };
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            ui::Dispatch::Click(*janela->btnComprovante);
            ui::Dispatch::CloseWindow(f);
        });
        pessoa.OnModal("F_eDoc_Impressao_Comprovantes", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_eDoc_Impressao_Comprovantes&>(f);
            d.cbxComprovanteEntrega->SetChecked(entrega);
            d.cbxRelacaoCanhotos->SetChecked(canhotos);
            ui::Dispatch::Click(*d.B_Imprime);
        });
        janela->gerenciarNFe(8401);
        pessoa.Verify();
    }
    // Items 4 to n of invoice 1540, a kilo of trimmings each.
    void ItensAte(int n) {
        for (int i = 4; i <= n; ++i)
            Sql("INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO,"
                " UNIDADE_COMERCIAL, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM) VALUES (" + std::to_string(9000 + i) +
                ", 8401, " + std::to_string(i) + ", '7201', 'Retalho " + std::to_string(i) + "', 'KG', 1, 10, 10)");
    }
    static std::string Texto(const print::Page& p, const std::string& elemento) {
        const print::TextItem* t = p.FindText(elemento);
        return t ? t->text : std::string("<none>");
    }

    TF_eDoc* janela = nullptr;
    std::vector<print::Document> documentos;
    std::vector<std::string> nomes;
};

TEST_F(ReciboEntrega, TwentySevenLinesMakeThreePagesWithTheTotalsOnTheLast) {
    ItensAte(27);
    Comprovantes(true, false);
    ASSERT_EQ(nomes, std::vector<std::string>{"ppComprovante"});
    const print::Document& d = documentos[0];
    ASSERT_EQ(d.PageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const print::Page& pagina = d.Pages[p];
        EXPECT_EQ(Texto(pagina, "lblPaginas"), std::to_string(p + 1) + "/3");
        const bool ultima = p == 2;
        EXPECT_EQ(pagina.FindText("dbValorTotal") != nullptr, ultima);
        EXPECT_EQ(pagina.FindText("dbItens") != nullptr, ultima);
        EXPECT_EQ(pagina.HasText("..............."), !ultima);
        EXPECT_TRUE(pagina.HasText("RECIBO"));
    }
    // 13 + 13 + 1 lines; the last page's totals are the whole note's
    const print::Page& ultima = d.Pages[2];
    EXPECT_EQ(Texto(ultima, "dbItens"), "27");
    // 60 + 15 + 24 kilos at their prices, 10 units of picanha at 55.00
    EXPECT_EQ(Texto(ultima, "dbValorTotal"), "2.110,00");
    EXPECT_TRUE(d.Pages[0].HasText("Retalho 13"));
    EXPECT_FALSE(d.Pages[0].HasText("Retalho 14"));
    EXPECT_TRUE(ultima.HasText("Retalho 27"));
    EXPECT_EQ(Texto(ultima, "dbDadosRecibo"),
              "Recebemos de Casa de Carnes Pantanal Ltda (12.408.771/0001-05) a importância de R$ 2.110,00");
    EXPECT_EQ(Texto(ultima, "dbDado6"), "7613 - Marcos Vieira Representações") << "the order's agent";
    EXPECT_EQ(Texto(d.Pages[0], "lblVia"), "1a. Via");
    EXPECT_EQ(Texto(d.Pages[1], "lblVia"), "2a. Via");
}

TEST_F(ReciboEntrega, TheStubsBarcodeHoldsTheKey) {
    Comprovantes(false, true);
    ASSERT_EQ(nomes, std::vector<std::string>{"ppCanhotos"});
    const print::Document& d = documentos[0];
    ASSERT_EQ(d.PageCount(), 1);
    std::vector<std::string> barras;
    for (const auto& item : d.Pages[0].items)
        if (const auto* b = std::get_if<print::BarcodeItem>(&item)) barras.push_back(b->data);
    EXPECT_EQ(barras, std::vector<std::string>{"50261247231085000182550010000015401000084013"});
    EXPECT_TRUE(d.Pages[0].HasText("Relação de Canhotos"));
    EXPECT_TRUE(d.Pages[0].HasText("No. 1540"));
    EXPECT_TRUE(d.Pages[0].HasText("SÉRIE : 1"));
    EXPECT_EQ(Texto(d.Pages[0], "dbCanhoto5"), "1.870,00");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 13 AND NUMERO = 8401").AsInteger(), 1)
        << "key 13 holds the notes of the last stub list";
}

TEST_F(ReciboEntrega, ANoteInTypingIsNamedAndNothingPrints) {
    struct Caso {
        const char* nome;
        const char* preparo;
        bool imprime;
    };
    const Caso casos[] = {
        {"typing, normal mode", "UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 8401", false},
        {"typing in contingency", "UPDATE ORVEX_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 5 WHERE ID_NOTA_FISCAL = 8401", true},
        {"category without fiscal validity",
         "UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7201",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(c.preparo);
        delete janela;
        janela = nullptr;
        documentos.clear();
        nomes.clear();
        if (!c.imprime) {
            janela = ui::Create<TF_eDoc>(&ModuleApplication());
            pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
                ui::Dispatch::Click(*janela->btnComprovante);
                ui::Dispatch::CloseWindow(f);
            });
            pessoa.ExpectMessage(
                "Os Documentos 1540 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
            janela->gerenciarNFe(8401);
            pessoa.Verify();
            continue;
        }
        Comprovantes(true, true);
        EXPECT_EQ(nomes, (std::vector<std::string>{"ppComprovante", "ppCanhotos"}));
    }
}

// ---- the traceability sheets and the payment-on-delivery stub after the receipts

// Two quarters of order 58401 (invoice 1540) traced to their animals: head 37 (58.25 kg) and
// head 112 (62.5 kg), sold at 21.40 a kilo.
class RastreioEntrega : public ReciboEntrega {
protected:
    void Parametros(int rastreio, int recibo) {
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET IMP_RASTREAB_COMPROV_ENTREGA = " + std::to_string(rastreio) +
            ", IMPRIME_RECIBO_PGTO_ENTREGA = " + std::to_string(recibo) + " WHERE CODIGO_EMPRESA = 1");
    }
    void Quartos() {
        Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_PRODUTO, DESCRICAO,"
            " QUANTIDADE, VALOR_UNITARIO_FATURAMENTO) VALUES (7950, 8401, 7950, 'Quarto traseiro bovino', 2, 21.4)");
        const struct {
            int id, sequencia;
            const char* peso;
        } quartos[] = {{7950, 112, "62.5"}, {7951, 37, "58.25"}};
        for (const auto& q : quartos) {
            const std::string id = std::to_string(q.id);
            Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA, DATA, SEQUENCIA_ABATE,"
                " ID_ESPECIE) VALUES (" + id + ", 7950, " + std::to_string(q.sequencia) + ", TRUNC(SYSDATE) - 3, " +
                std::to_string(q.sequencia) + ", 1)");
            Sql("INSERT INTO ORVEX_PCP.QUARTEIO (ID_QUARTEIO, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, BANDA) VALUES (" + id +
                ", " + id + ", " + id + ", '1')");
            Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO, QUANTIDADE,"
                " ID_LOTE_ENTRADA) VALUES (" + id + ", 7950, " + q.peso + ", 1, " + id + ")");
        }
    }
};

TEST_F(RastreioEntrega, TracedQuartersGetTheirSheetOnANewPageWithoutTheStub) {
    Parametros(1, 1);
    Quartos();
    // a 2 x 3 PNG header stands for the company's logo
    const core::Blob png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                            0,    0,   0,   2,   0,    0,    0,    3,    8, 2, 0, 0,  0};
    db::BindList logo{{"L", png}};
    host.session->Execute("UPDATE ORVEX_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1", logo);
    Comprovantes(true, false);
    ASSERT_EQ(nomes, std::vector<std::string>{"ppComprovante"});
    const print::Document& d = documentos[0];
    ASSERT_EQ(d.PageCount(), 2);
    const print::Page& recibo = d.Pages[0];
    const print::Page& folha = d.Pages[1];
    EXPECT_TRUE(recibo.HasText("Comprovante de Entrega"));
    EXPECT_FALSE(recibo.HasText("Comprovante de entrega de mercadorias"));
    EXPECT_FALSE(recibo.HasText("RECIBO")) << "no payment stub when the sheets follow";
    EXPECT_FALSE(folha.HasText("RECIBO"));
    EXPECT_TRUE(folha.HasText("Comprovante de entrega de mercadorias"));
    EXPECT_EQ(Texto(folha, "dbRastreioCliente"), Texto(recibo, "dbCliente"));
    EXPECT_EQ(Texto(folha, "dbRastreioFatura"), "NFe 1540");
    EXPECT_EQ(Texto(folha, "dbRastreioCondicao"), "À vista no cartão");
    // ordered by slaughter sequence: head 37 first
    EXPECT_EQ(Texto(folha, "dbRastreioSEQUENCIA_ABATE"), "37");
    EXPECT_EQ(Texto(folha, "dbRastreioVALOR"), "1.246,55");
    EXPECT_TRUE(folha.HasText("112"));
    EXPECT_TRUE(folha.HasText("1.337,50"));
    EXPECT_TRUE(folha.HasText("Boi"));
    EXPECT_EQ(Texto(folha, "dbRastreioPesoTotal"), "120,750");
    EXPECT_EQ(Texto(folha, "dbRastreioValorTotal"), "2.584,05");
    EXPECT_TRUE(folha.HasText("Recebi (emos) a Mercadoria em Perfeito Estado"));
    EXPECT_TRUE(folha.HasText("Cliente Assinatura e Carimbo"));
    std::vector<std::string> imagens;
    for (const auto& item : folha.items)
        if (const auto* i = std::get_if<print::ImageItem>(&item); i && !i->data.empty()) imagens.push_back(i->name);
    EXPECT_EQ(imagens, std::vector<std::string>{"ppImage1SbrCompRast"});
}

TEST_F(RastreioEntrega, WithoutSheetsTheStubFollowsTheCompanysSwitch) {
    struct Caso {
        const char* nome;
        int rastreio, recibo;
        bool quartos, mostraRecibo;
    };
    const Caso casos[] = {
        {"no traced quarters, stub on", 1, 1, false, true},
        {"no traced quarters, stub off", 1, 0, false, false},
        {"traceability off for the company", 0, 1, true, true},
        {"traceability and stub off", 0, 0, true, false},
    };
    bool inseridos = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.quartos && !inseridos) Quartos(), inseridos = true;
        Parametros(c.rastreio, c.recibo);
        delete janela;
        janela = nullptr;
        documentos.clear();
        nomes.clear();
        Comprovantes(true, false);
        ASSERT_EQ(documentos.size(), 1u);
        const print::Document& d = documentos[0];
        ASSERT_EQ(d.PageCount(), 1);
        EXPECT_FALSE(d.Pages[0].HasText("Comprovante de entrega de mercadorias"));
        EXPECT_EQ(d.Pages[0].HasText("RECIBO"), c.mostraRecibo);
        EXPECT_EQ(d.Pages[0].FindText("dbDadosRecibo") != nullptr, c.mostraRecibo);
    }
}

// ---- the user's print preference

class PreferenciaImpressao : public ReciboEntrega {
protected:
    // The manager of invoice 1540 shown, the actions run, and closed.
    void Mostra(const std::function<void(TF_eDoc&)>& acoes) {
        delete janela;
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            acoes(*janela);
            ui::Dispatch::CloseWindow(f);
        });
        janela->gerenciarNFe(8401);
        pessoa.Verify();
    }
    db::ResultSet Preferencias() {
        return Sql("SELECT ID_ENTIDADE, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA FROM ORVEX.USUARIO_PREFERENCIAS"
                   " ORDER BY ID_USUARIO_PREFERENCIAS");
    }
    static std::vector<std::string> Itens(ui::ComboBox& c) {
        std::vector<std::string> r;
        for (int i = 0; i < c.Items().Count(); ++i) r.push_back(c.Items()[i]);
        return r;
    }
};

TEST_F(PreferenciaImpressao, PrinterListsAndTheOnePreferred) {
    struct Caso {
        const char* lista;
        const char* preferida;
        std::vector<std::string> itens;
        int indice;
    };
    const Caso casos[] = {
        {"Padrão;LASER;ZEBRA", "ZEBRA", {"Padrão", "LASER", "ZEBRA"}, 2},
        {" Padrão ;; ;LASER;", "LASER", {"Padrão", "LASER"}, 1},
        {"Padrão;LASER", "laser", {"Padrão", "LASER"}, 0},
        {"LASER;Padrão;LASER", "LASER", {"LASER", "Padrão", "LASER"}, 2},
        {"", "LASER", {}, -1},
    };
    janela = ui::Create<TF_eDoc>(&ModuleApplication());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        janela->carregarImpressorasEdoc(c.lista, c.preferida);
        EXPECT_EQ(Itens(*janela->ComboBoxImpressoras), c.itens);
        EXPECT_EQ(janela->ComboBoxImpressoras->ItemIndex(), c.indice);
    }
}

TEST_F(PreferenciaImpressao, TheStoredPrinterIsShownAndTheFirstSendsNoName) {
    Mostra([&](TF_eDoc& j) {
        EXPECT_TRUE(j.CheckUtilizaImpressaoEdoc->Checked());
        EXPECT_TRUE(j.ComboBoxImpressoras->Visible());
        EXPECT_EQ(Itens(*j.ComboBoxImpressoras),
                  (std::vector<std::string>{"Impressora Padrão eDoc", "LASER-FATURAMENTO", "EXPEDICAO-ZEBRA"}));
        EXPECT_EQ(j.ComboBoxImpressoras->Text(), "LASER-FATURAMENTO");
        EXPECT_EQ(j.impressoraSelecionadaEdoc(), "LASER-FATURAMENTO");
        ui::Dispatch::Act(*j.ComboBoxImpressoras, [&] { j.ComboBoxImpressoras->SelectItem(0); });
        EXPECT_EQ(j.impressoraSelecionadaEdoc(), "") << "the manager's default printer";
    });
    auto p = Preferencias();
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0][1].AsInteger(), 1);
    EXPECT_EQ(p.rows[0][2].AsString(), "Impressora Padrão eDoc");
}

TEST_F(PreferenciaImpressao, UncheckingStoresZeroAndNoPrinter) {
    Mostra([](TF_eDoc& j) {
        ui::Dispatch::Click(*j.CheckUtilizaImpressaoEdoc);
        EXPECT_FALSE(j.ComboBoxImpressoras->Visible());
    });
    auto p = Preferencias();
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0][0].AsInteger(), 7101);
    EXPECT_EQ(p.rows[0][1].AsInteger(), 0);
    EXPECT_TRUE(p.rows[0][2].IsNull() || p.rows[0][2].AsString().empty());
    // shown again: unchecked, no printer list
    Mostra([](TF_eDoc& j) {
        EXPECT_FALSE(j.CheckUtilizaImpressaoEdoc->Checked());
        EXPECT_FALSE(j.ComboBoxImpressoras->Visible());
        EXPECT_EQ(j.impressoraSelecionadaEdoc(), "");
    });
}

TEST_F(PreferenciaImpressao, AUserWithoutEmployeeRowReadsAndWritesNone) {
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET USERNAME = 'MARTA' WHERE USERNAME = 'FATURISTA'");
    Sql("INSERT INTO ORVEX.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)"
        " VALUES (1, 1, 'EXPEDICAO-ZEBRA', 0)");
    Mostra([](TF_eDoc& j) {
        EXPECT_FALSE(j.CheckUtilizaImpressaoEdoc->Checked()) << "entity 0's row is nobody's";
        EXPECT_FALSE(j.ComboBoxImpressoras->Visible());
        EXPECT_EQ(j.impressoraSelecionadaEdoc(), "");
        ui::Dispatch::Click(*j.CheckUtilizaImpressaoEdoc);
    });
    auto p = Preferencias();
    ASSERT_EQ(p.rows.size(), 2u) << "nothing written";
    EXPECT_EQ(p.rows[0][2].AsString(), "EXPEDICAO-ZEBRA");
    EXPECT_EQ(p.rows[1][2].AsString(), "LASER-FATURAMENTO");
}

TEST_F(PreferenciaImpressao, AUserWithoutARowGetsOneAtClose) {
    Sql("DELETE FROM ORVEX.USUARIO_PREFERENCIAS");
    Mostra([](TF_eDoc& j) {
        EXPECT_FALSE(j.CheckUtilizaImpressaoEdoc->Checked());
        ui::Dispatch::Click(*j.CheckUtilizaImpressaoEdoc);
        EXPECT_EQ(j.ComboBoxImpressoras->Items().Count(), 3);
        ui::Dispatch::Act(*j.ComboBoxImpressoras, [&] { j.ComboBoxImpressoras->SelectItem(2); });
    });
    auto p = Sql("SELECT ID_USUARIO_PREFERENCIAS, ID_ENTIDADE, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA"
                 " FROM ORVEX.USUARIO_PREFERENCIAS");
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_GE(p.rows[0][0].AsInteger(), 10001) << "its key from the sequence";
    EXPECT_EQ(p.rows[0][1].AsInteger(), 7101);
    EXPECT_EQ(p.rows[0][2].AsInteger(), 1);
    EXPECT_EQ(p.rows[0][3].AsString(), "EXPEDICAO-ZEBRA");
}

}  // namespace comprovantes_entrega_test
