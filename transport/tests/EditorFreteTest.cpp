// The bill editor opened from the list: a new bill typed and saved, the freight from the price
// table, the CFOP proposal, and the refusals of the save checks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "transport/EditorFreteCTRC.h"
#include "transport/FreteCTRCNota.h"
#include "transport/FretesCTRCDetalhe.h"
#include "transport/tests/AmbienteFretes.h"

namespace editor_frete_test {

class EditorFrete : public AmbienteFretes {
protected:
    void SetUp() override {
        AmbienteFretes::SetUp();
        // a price of 1.00 a ton with its toll, meat (type 1), company 2
        Sql("INSERT INTO ORVEX_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, VALOR_FRETE, VALOR_PEDAGIO,"
            " COMPLEMENTO_CIDADE, TIPO_FRETE) VALUES (7760, 2, 1.00, 12.34, 'ARAGUAINA - COLINAS', 1)");
    }
    TF_Fretes_CTRC& ListaComEditor(double empresa = 2) {
        TF_Fretes_CTRC& l = Lista(empresa);
        l.abreEditor = [](TF_Fretes_CTRC& lista, int operacao) { AbreEditorFreteCTRC(lista, &lista, operacao); };
        return l;
    }
    // Types text into the field and leaves it for the next one, as the clerk's Tab would.
    static void Digita(TF_Fretes_CTRC_Detalhe& e, ui::WinControl* campo, const std::string& texto,
                       ui::WinControl* proximo) {
        for (ui::Control* p = campo->Parent(); p; p = p->Parent())
            if (auto* folha = dynamic_cast<ui::TabSheet*>(p)) e.PageControl1->SetActivePage(folha);
        ASSERT_TRUE(ui::Dispatch::Focus(*campo)) << campo->Name();
        campo->SetText(texto);
        ui::Dispatch::Focus(*proximo);
    }
    // The fields of a bill of company 2 (no CT-e): plant to the Palmas wholesaler, chilled beef,
    // Araguaína to Palmas, 1005.1 kg at the 1.00 price, the in-state freight CFOP.
    static void PreencheFrete(TF_Fretes_CTRC_Detalhe& e) {
        Digita(e, e.edRemetente, "7700", e.edDestinatario);
        Digita(e, e.edDestinatario, "7701", e.edVeiculo);
        Digita(e, e.edPesoFrete, "1005,1", e.edPrecoFrete);
        Digita(e, e.edPrecoFrete, "7760", e.edSecCat);
        Digita(e, e.edCFOP, "5102", e.edPesoFrete);
        Digita(e, e.edCidadeColeta, "7700", e.edCidadeEntrega);
        Digita(e, e.edCidadeEntrega, "7701", e.DBMemo1);
        Digita(e, e.edNaturezaCarga, "7700", e.edQtdeVolumes);
    }
    void Novo(const std::function<void(TF_Fretes_CTRC_Detalhe&)>& acoes) {
        TF_Fretes_CTRC& l = ListaComEditor();
        pessoa.OnModal("TF_Fretes_CTRC_Detalhe", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_Fretes_CTRC_Detalhe&>(f);
            acoes(e);
            if (e.Visible()) ui::Dispatch::CloseWindow(e);
        });
        EXPECT_TRUE(Clica(l.B_Novo));
    }
};

TEST_F(EditorFrete, NovoFreteGravadoComOFreteDoPrecoArredondadoUmaVez) {
    // company 2 has no CT-e environment: it numbers on from the bills of the shared numbering
    const double proximo = Valor("SELECT MAX(NUMERO_CTRC) + 1 FROM ORVEX_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA IN"
                                 " (SELECT CODIGO_EMPRESA FROM ORVEX_VEN.PARAMETROS WHERE NVL(CONTROLA_CTRC_EMPRESA, 0) = 0)")
                               .AsFloat();
    ASSERT_GT(proximo, 1);
    Novo([&](TF_Fretes_CTRC_Detalhe& e) {
        EXPECT_EQ(e.Lista().Fretes().FieldByName("NUMERO_CTRC").AsFloat(), proximo);
        EXPECT_EQ(e.Lista().Fretes().FieldByName("SERIE").AsString(), "U");
        PreencheFrete(e);
        // leaving the price: its value a ton, its type, the cursor on the freight value which,
        // entered, takes 1005.1 / 1000 x 1.00 = 1.0051 -> 1.01
        EXPECT_DOUBLE_EQ(e.Valor_Frete, 1.00);
        EXPECT_EQ(e.lbComplementoCidade->Caption(), "ARAGUAINA - COLINAS");
        Digita(e, e.edValorSubtotal, e.edValorSubtotal->Text(), e.edSecCat);
        EXPECT_TRUE(ui::Dispatch::Click(*e.B_Grava));
    });
    auto rs = Sql("SELECT VALOR_SUBTOTAL, TIPO_PRECO, VALOR_PEDAGIO, BASE_CALCULO, VALOR_TOTAL, CODIGO_EMPRESA,"
                  "       ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, UF_DESTINATARIO, DATA_RETORNO, DATA_EMISSAO,"
                  "       NVL(SITUACAO, 'P')"
                  "  FROM ORVEX_PEC.FRETE_CTRC WHERE ID_PRECO_FRETE = 7760");
    ASSERT_EQ(rs.rows.size(), 1u);
    const auto& r = rs.rows[0];
    EXPECT_DOUBLE_EQ(r[0].AsFloat(), 1.01);
    EXPECT_EQ(r[1].AsFloat(), 1);
    // the first pass over the price at a new bill is the clerk's: the price's toll is taken
    EXPECT_DOUBLE_EQ(r[2].AsFloat(), 12.34);
    EXPECT_DOUBLE_EQ(r[3].AsFloat(), 13.35);
    EXPECT_DOUBLE_EQ(r[4].AsFloat(), 13.35);
    EXPECT_EQ(r[5].AsFloat(), 2);
    EXPECT_EQ(r[6].AsFloat(), 7700);
    EXPECT_EQ(r[7].AsFloat(), 7701);
    EXPECT_EQ(r[8].AsString(), "TO");
    EXPECT_EQ(r[9].AsFloat(), r[10].AsFloat());
    EXPECT_EQ(r[11].AsString(), "P");
}

// Each missing field is refused with its message, the bill staying in the editor.
TEST_F(EditorFrete, GravacaoRecusaOQueFalta) {
    struct Caso {
        const char* nome;
        std::function<void(TF_Fretes_CTRC_Detalhe&)> desfaz;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"remetente", [](TF_Fretes_CTRC_Detalhe& e) { Digita(e, e.edRemetente, "0", e.edDestinatario); },
         "O campo Entidade do Remetente não foi informado!"},
        {"natureza", [](TF_Fretes_CTRC_Detalhe& e) { e.Lista().Fretes().FieldByName("ID_NATUREZA_CARGA").SetAsFloat(0); },
         "O campo Natureza Carga não foi informado!"},
        {"entrega", [](TF_Fretes_CTRC_Detalhe& e) { e.Lista().Fretes().FieldByName("ID_CIDADE_ENTREGA").Clear(); },
         "O campo Local de Entrega não foi informado!"},
        {"CFOP", [](TF_Fretes_CTRC_Detalhe& e) { e.Lista().Fretes().FieldByName("CODIGO_NATUREZA_OPERACAO").Clear(); },
         "O campo CFOP não foi informado!"},
        {"CFOP de entrada",
         [](TF_Fretes_CTRC_Detalhe& e) { e.Lista().Fretes().FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsString("1101"); },
         "Natureza de Operação inexistente !"},
        {"número", [](TF_Fretes_CTRC_Detalhe& e) { e.Lista().Fretes().FieldByName("NUMERO_CTRC").Clear(); },
         "É necessário Informar o número CTRC!"},
    };
    for (const Caso& c : casos) {
        Novo([&](TF_Fretes_CTRC_Detalhe& e) {
            PreencheFrete(e);
            c.desfaz(e);
            pessoa.ExpectMessage(c.mensagem);
            ui::Dispatch::Click(*e.B_Grava);
            EXPECT_TRUE(e.Visible()) << c.nome;
            pessoa.Verify();
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        });
        pessoa.Verify();
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.FRETE_CTRC WHERE ID_PRECO_FRETE = 7760").AsFloat(), 0);
}

// A CT-e company's bill needs the value of the goods: its page comes to the front.
TEST_F(EditorFrete, EmpresaComCTeExigeOValorDaMercadoria) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_CTE = 1 WHERE CODIGO_EMPRESA = 2");
    Novo([this](TF_Fretes_CTRC_Detalhe& e) {
        PreencheFrete(e);
        e.PageControl1->SetActivePage(e.tsCTRC);
        pessoa.ExpectMessage("É necessário Informar o Valor da Fatura!");
        ui::Dispatch::Click(*e.B_Grava);
        EXPECT_EQ(e.PageControl1->ActivePage(), e.tsNotaTransportada);
        EXPECT_EQ(e.ActiveControl(), e.edTotalFatura);
        // a situation with base reduction ("020", kept as 20) needs its reduction rate
        db::Query& f = e.Lista().Fretes();
        f.FieldByName("TOTAL_FATURA").SetAsFloat(1000);
        f.FieldByName("SITUACAO_TRIBUTACAO_ICMS").SetAsFloat(20);
        pessoa.ExpectMessage("É necessário informar o campo Alíquota de Redução!");
        ui::Dispatch::Click(*e.B_Grava);
        EXPECT_EQ(e.ActiveControl(), e.edAliquotaReducao);
        f.FieldByName("SITUACAO_TRIBUTACAO_ICMS").SetAsFloat(0);
        pessoa.ExpectMessage("É necessário Informar o campo Código Veículo!");
        ui::Dispatch::Click(*e.B_Grava);
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
    });
    pessoa.Verify();
}

// The trip of another truck is asked about: No keeps the bill unsaved, Yes saves it.
TEST_F(EditorFrete, ViagemDeOutraPlacaPergunta) {
    const char* pergunta = "Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ";
    for (ui::ModalResult resposta : {ui::mrNo, ui::mrYes}) {
        Novo([&](TF_Fretes_CTRC_Detalhe& e) {
            PreencheFrete(e);
            Digita(e, e.edPlaca, "OUT1A23", e.edViagem);
            Digita(e, e.edViagem, "7730", e.edVeiculo);
            pessoa.ExpectMessage(pergunta, resposta);
            ui::Dispatch::Click(*e.B_Grava);
            if (resposta == ui::mrNo) pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        });
        pessoa.Verify();
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.FRETE_CTRC WHERE ID_PRECO_FRETE = 7760").AsFloat(),
                  resposta == ui::mrYes ? 1 : 0);
    }
}


// Bill 101 (id 7700) altered from the list.
class EditorFreteExistente : public EditorFrete {
protected:
    void Altera(const std::function<void(TF_Fretes_CTRC_Detalhe&)>& acoes) {
        Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET CODIGO_NATUREZA_OPERACAO = NVL(CODIGO_NATUREZA_OPERACAO, 5102),"
            " UF_DESTINATARIO = NVL(UF_DESTINATARIO, 'TO') WHERE ID_FRETE_CTRC = 7700");
        TF_Fretes_CTRC& l = ListaComEditor();
        ASSERT_TRUE(Fretes().Locate("ID_FRETE_CTRC", core::Variant(static_cast<int64_t>(7700))));
        pessoa.OnModal("TF_Fretes_CTRC_Detalhe", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_Fretes_CTRC_Detalhe&>(f);
            acoes(e);
            if (e.Visible()) ui::Dispatch::Click(*e.B_Grava);
        });
        EXPECT_TRUE(Clica(l.B_Altera));
    }
    double Coluna(const char* c) {
        return Valor(std::string("SELECT ") + c + " FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7700").AsFloat();
    }
};

// Opening takes the price's type and recomputes the totals but keeps the typed toll; leaving
// the same code keeps it too; another code brings its own toll.
TEST_F(EditorFreteExistente, PedagioSoMudaComOutroPreco) {
    Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET ID_PRECO_FRETE = 7733, TIPO_PRECO = 2, VALOR_PEDAGIO = 85.4 WHERE ID_FRETE_CTRC = 7700");
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET ICMS_PAGO_TOMADOR = 1 WHERE CODIGO_EMPRESA = 2");
    Altera([](TF_Fretes_CTRC_Detalhe& e) {
        db::Query& f = e.Lista().Fretes();
        EXPECT_DOUBLE_EQ(e.Valor_Frete, 110.00);
        EXPECT_EQ(f.FieldByName("TIPO_PRECO").AsFloat(), 1);
        EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_PEDAGIO").AsFloat(), 85.4);
        // 1875 + 85.4 of base, the 235.25 of ICMS on top since the taker pays it
        EXPECT_NEAR(f.FieldByName("BASE_CALCULO").AsFloat(), 1960.40, 1e-9);
        EXPECT_NEAR(f.FieldByName("VALOR_TOTAL").AsFloat(), 2195.65, 1e-9);
        Digita(e, e.edPrecoFrete, "7733", e.edSecCat);
        EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_PEDAGIO").AsFloat(), 85.4);
        Digita(e, e.edPrecoFrete, "7734", e.edSecCat);
        EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_PEDAGIO").AsFloat(), 15.00);
        EXPECT_EQ(f.FieldByName("TIPO_PRECO").AsFloat(), 3);
    });
    EXPECT_DOUBLE_EQ(Coluna("VALOR_PEDAGIO"), 15.00);
    EXPECT_EQ(Coluna("TIPO_PRECO"), 3);
    EXPECT_EQ(Coluna("ALTERADO"), 1);
}

// A price code that left the table no longer stops the opening: the rest of it still runs.
TEST_F(EditorFreteExistente, PrecoSumidoNaoInterrompeAAbertura) {
    Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET ID_PRECO_FRETE = 7769 WHERE ID_FRETE_CTRC = 7700");
    pessoa.ExpectMessage("Código preço frete inválido");
    Altera([](TF_Fretes_CTRC_Detalhe& e) {
        EXPECT_EQ(e.lbNomeCidadeEntrega->Caption(), "PALMAS");
        EXPECT_TRUE(e.Lista().Fretes().FieldByName("ID_PRECO_FRETE").IsNull());
    });
}

// Another cargo nature proposes the CFOP of the route for the bill's company, not another
// company's row of the same route; leaving the same nature again proposes nothing.
TEST_F(EditorFreteExistente, NaturezaNovaPropoeOCfopDaRotaDaEmpresa) {
    Sql("UPDATE ORVEX_VEN.NATUREZA_OPERACAO_FRETE SET UF_REMETENTE = 'TO', UF_DESTINATARIO = 'TO',"
        " CODIGO_NATUREZA_OPERACAO = 6101 WHERE ID_NATUREZA_OPERACAO_FRETE = 7730");
    Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET CODIGO_NATUREZA_OPERACAO = 5551 WHERE ID_FRETE_CTRC = 7700");
    Altera([](TF_Fretes_CTRC_Detalhe& e) {
        db::Query& f = e.Lista().Fretes();
        Digita(e, e.edNaturezaCarga, "7731", e.edQtdeVolumes);
        EXPECT_EQ(f.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(), 5102);
        f.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(6101);
        Digita(e, e.edNaturezaCarga, "7731", e.edQtdeVolumes);
        EXPECT_EQ(f.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(), 6101);
    });
    EXPECT_EQ(Coluna("CODIGO_NATUREZA_OPERACAO"), 6101);
}

// All the invoices of a bill share one species; a model-1A invoice is another issuer's.
TEST_F(EditorFreteExistente, UmaEspeciePorFrete) {
    Altera([this](TF_Fretes_CTRC_Detalhe& e) {
        e.PageControl1->SetActivePage(e.tsNotaTransportada);
        pessoa.OnModal("TF_Frete_CTRC_Nota", [](ui::Form& f) {
            auto& n = dynamic_cast<TF_Frete_CTRC_Nota&>(f);
            EXPECT_TRUE(n.pnlNFe->Visible());
            ASSERT_TRUE(ui::Dispatch::Act(*n.rgEspecie, [&] { n.rgEspecie->SelectItem(1); }));
            EXPECT_TRUE(n.pnl1A->Visible());
            EXPECT_FALSE(n.pnlNFe->Visible());
            ASSERT_TRUE(ui::Dispatch::Focus(*n.edDocumento));
            n.edDocumento->SetText("555");
            ui::Dispatch::Focus(*n.edSerie);
            EXPECT_TRUE(ui::Dispatch::Click(*n.B_Grava));
        });
        EXPECT_TRUE(ui::Dispatch::Click(*e.B_Adiciona));
        pessoa.Verify();
        EXPECT_EQ(e.Q_Notas->RecordCount(), 1);
        pessoa.OnModal("TF_Frete_CTRC_Nota", [this](ui::Form& f) {
            auto& n = dynamic_cast<TF_Frete_CTRC_Nota&>(f);
            EXPECT_TRUE(n.pnlNFe->Visible());
            pessoa.ExpectMessage(
                "Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a "
                "espécie NF Modelo 1A!\rSomente é possível inserir notas com a mesma espécie.");
            ui::Dispatch::Click(*n.B_Grava);
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            ui::Dispatch::CloseWindow(n);
        });
        ui::Dispatch::Click(*e.B_Adiciona);
        pessoa.Verify();
        EXPECT_EQ(e.Q_Notas->RecordCount(), 1);
    });
    auto rs = Sql("SELECT MODELO_NF, NOTA_FISCAL_PROPRIA, NUMERO_DOCUMENTO FROM ORVEX_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = 7700");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsString(), "1A");
    EXPECT_EQ(rs.rows[0][1].AsFloat(), 0);
    EXPECT_EQ(rs.rows[0][2].AsFloat(), 555);
}

}  // namespace editor_frete_test
