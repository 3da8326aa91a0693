// The conversion list and detail windows driven as a clerk would: a new conversion of two
// titles into three, the lock of another user, an automatic conversion left alone, and a
// conversion closed without destination titles.
#include <gtest/gtest.h>

#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "bankfiles/returns/Conversao_Titulo.h"
#include "bankfiles/returns/Conversao_Titulo_Detalhe.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace {

class JanelaConversao : public AmbienteRemessa {
protected:
    void SetUp() override {
        AmbienteRemessa::SetUp();
        Sql("UPDATE ORVEX_FIN.PARAMETROS SET PRORROGACAO_VENCIMENTO_PAGAR = 0, EMPENHO_CONVERSAO_PAGAR = NULL "
            "WHERE CODIGO_EMPRESA = 1");
        lista = ui::Create<TF_Conversao_Titulos>(&ModuleApplication());
        lista->Show();
    }
    void TearDown() override {
        if (lista) ui::Dispatch::CloseWindow(*lista);
        ui::Dispatch::ProcessPending();
        AmbienteRemessa::TearDown();
    }
    static void Digita(ui::WinControl* caixa, const std::string& texto, ui::WinControl* depois) {
        ui::Dispatch::Focus(*caixa);
        ui::Dispatch::Type(*caixa, texto);
        ui::Dispatch::Focus(*depois);
    }
    // Types a cell of the destination grid's current row and hands it over.
    static void Celula(TF_Conversao_Titulo_Detalhe& d, const std::string& campo, const std::string& texto) {
        ui::DBGrid& g = *d.DBGrid2;
        ui::Dispatch::Focus(g);
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (g.Columns(i)->FieldName() == campo) ui::Dispatch::Act(g, [&] { g.SetSelectedIndex(i); });
        ui::Dispatch::Type(g, texto + "\n");
    }
    static void Linha(TF_Conversao_Titulo_Detalhe& d, const std::string& numero, const std::string& valor) {
        ui::Dispatch::Click(*d.b_adiciona);
        Preenche(d, numero, valor);
    }
    static void Preenche(TF_Conversao_Titulo_Detalhe& d, const std::string& numero, const std::string& valor) {
        Celula(d, "ESPECIE", "CNV");
        Celula(d, "NUMERO_TITULO", numero);
        Celula(d, "DATA_VENCIMENTO", "28/12/2026");
        Celula(d, "VALOR", valor);
    }
    // A new conversion's date and supplier typed, then the origin keys.
    static void NovoCabecalho(TF_Conversao_Titulo_Detalhe& d, const std::string& chaves) {
        Digita(d.dbEdtData, "17/12/2026", d.DBEdit3);
        Digita(d.DBEdit3, "3601", d.Edit1);
        Digita(d.Edit1, chaves, d.DBGrid1);
    }
    double Num(const std::string& sql) { return Valor(sql).AsFloat(); }
    TF_Conversao_Titulos* lista = nullptr;
};

TEST_F(JanelaConversao, DoisTitulosViramTres) {
    pessoa.OnModal("TF_Conversao_Titulo_Detalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Conversao_Titulo_Detalhe&>(f);
        Digita(d.dbEdtData, "17/12/2026", d.DBEdit3);
        Digita(d.DBEdit3, "3601", d.Edit1);
        EXPECT_EQ(d.DBText1->Caption(), "Frigorífico Vale Norte Ltda");
        Digita(d.Edit1, "3671, 3673", d.DBGrid1);
        EXPECT_EQ(d.Q_Item_Origem->RecordCount(), 2);
        EXPECT_EQ(d.DBText2->Caption(), "1.450,00");
        EXPECT_FALSE(d.dbEdtData->Enabled());
        EXPECT_FALSE(d.b_fornecedor->Enabled());
        ui::Dispatch::Click(*d.b_adiciona);
        // a new row starts with the origin total, the origin's index and a key of its own
        EXPECT_DOUBLE_EQ(d.cdsTempTituloDestino->FieldByName("VALOR").AsFloat(), 1450);
        EXPECT_EQ(d.cdsTempTituloDestino->FieldByName("DESCRICAO_INDICE").AsString(), "Real");
        EXPECT_GT(d.cdsTempTituloDestino->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(), 10000);
        Preenche(d, "D-1", "483,34");
        Linha(d, "D-2", "483,33");
        Linha(d, "D-3", "483,33");
        // the rows posted so far; the third is posted by Grava
        EXPECT_EQ(d.lblTotal->Caption(), "966,67");
        ui::Dispatch::Click(*d.B_Grava);
    });
    pessoa.ExpectMessage("Conversão realizada com sucesso!");
    ui::Dispatch::Click(*lista->B_Novo);
    EXPECT_FALSE(pessoa.Pending());
    const double chave = Num("SELECT MAX(SEQUENCIAL_CONVERSAO) FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR");
    EXPECT_GT(chave, 10000);
    const std::string k = std::to_string(static_cast<long long>(chave));
    EXPECT_EQ(Num("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = " + k +
                  " AND SEQUENCIAL_TITULO_ORIGEM IN (3671, 3673)"),
              2);
    auto destinos = Sql("SELECT T.NUMERO_TITULO, T.VALOR, T.ORIGEM, T.CODIGO_FORNECEDOR FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR I,"
                        " ORVEX_FIN.TITULO_PAGAR T WHERE I.SEQUENCIAL_CONVERSAO = " + k +
                        " AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_DESTINO ORDER BY 1");
    ASSERT_EQ(destinos.rows.size(), 3u);
    EXPECT_EQ(destinos.rows[0][0].AsString(), "D-1");
    EXPECT_DOUBLE_EQ(destinos.rows[0][1].AsFloat(), 483.34);
    EXPECT_EQ(destinos.rows[2][2].AsString(), "O");
    EXPECT_EQ(destinos.rows[2][3].AsInteger(), 3601);
    EXPECT_TRUE(Valor("SELECT USUARIO FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO = " + k).IsNull());
}

TEST_F(JanelaConversao, OutroUsuarioSeguraAAlteracao) {
    Sql("UPDATE ORVEX_FIN.CONVERSAO_TITULO_PAGAR SET USUARIO = 'GERENTE', DATA = TO_DATE('17/12/2026', 'DD/MM/YYYY')"
        " WHERE SEQUENCIAL_CONVERSAO = 3601");
    ui::Dispatch::Click(*lista->b_Localiza);
    ASSERT_TRUE(lista->Q_Conversao->Locate("SEQUENCIAL_CONVERSAO", core::Variant(3601.0)));
    pessoa.ExpectMessage("Não é possível alterar o registro! O registro está sendo alterado pelo usuário GERENTE.");
    ui::Dispatch::Click(*lista->B_Altera);
    EXPECT_FALSE(pessoa.Pending());
}

TEST_F(JanelaConversao, AutomaticaSoSeMostraENaoSeExclui) {
    Sql("UPDATE ORVEX_FIN.CONVERSAO_TITULO_PAGAR SET DATA = TO_DATE('17/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_CONVERSAO = 3601");
    ui::Dispatch::Click(*lista->b_Localiza);
    ASSERT_TRUE(lista->Q_Conversao->Locate("SEQUENCIAL_CONVERSAO", core::Variant(3601.0)));
    EXPECT_EQ(lista->DBGrid1->CellText(lista->Q_Conversao->RecNo(), 5), "1.200,00");
    pessoa.ExpectMessage("Atenção! Operação não permitida! Conversão gerada automaticamente no Faturamento de Entrada! OC: 3601");
    ui::Dispatch::Click(*lista->B_Exclui);
    pessoa.OnModal("TF_Conversao_Titulo_Detalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Conversao_Titulo_Detalhe&>(f);
        EXPECT_FALSE(d.B_Adiciona_Origem->Enabled());
        EXPECT_FALSE(d.b_adiciona->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        ASSERT_EQ(d.cdsTempTituloDestino->RecordCount(), 2);
        // every row of the set carries the set's highest item key
        const double maior = Num("SELECT MAX(SEQUENCIAL_ITEM_CONVERSAO) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR"
                                 " WHERE SEQUENCIAL_CONVERSAO = 3601 AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL");
        const double menor = Num("SELECT MIN(SEQUENCIAL_ITEM_CONVERSAO) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR"
                                 " WHERE SEQUENCIAL_CONVERSAO = 3601 AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL");
        ASSERT_LT(menor, maior);
        for (d.cdsTempTituloDestino->First(); !d.cdsTempTituloDestino->Eof(); d.cdsTempTituloDestino->Next())
            EXPECT_DOUBLE_EQ(d.cdsTempTituloDestino->FieldByName("SEQUENCIAL_ITEM_CONVERSAO").AsFloat(), maior);
        ui::Dispatch::Click(*d.B_Sair);
    });
    ui::Dispatch::Click(*lista->B_Altera);
    EXPECT_FALSE(pessoa.Pending());
    EXPECT_EQ(Num("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = 3601"), 3);
}

TEST_F(JanelaConversao, FecharSemDestinoApagaAConversao) {
    pessoa.OnModal("TF_Conversao_Titulo_Detalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Conversao_Titulo_Detalhe&>(f);
        NovoCabecalho(d, "3671");
        ui::Dispatch::Click(*d.B_Sair);
    });
    pessoa.ExpectMessage("Esta Conversão de Título Não Foi Gerada !");
    ui::Dispatch::Click(*lista->B_Novo);
    EXPECT_FALSE(pessoa.Pending());
    EXPECT_EQ(Num("SELECT COUNT(*) FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO > 10000"), 0);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_ORIGEM = 3671"), 0);
}

TEST_F(JanelaConversao, OrigemRecusadaVoltaAoCampoDasChaves) {
    pessoa.OnModal("TF_Conversao_Titulo_Detalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Conversao_Titulo_Detalhe&>(f);
        NovoCabecalho(d, "3671,3675");
        EXPECT_EQ(d.ActiveControl(), d.Edit1);
        EXPECT_TRUE(d.Q_Item_Origem->IsEmpty());
        ui::Dispatch::Click(*d.B_Sair);
    });
    pessoa.ExpectMessage("Os títulos com chave 3675  não pertencem ao fornecedor informado! Por Favor Verifique!");
    ui::Dispatch::Click(*lista->B_Novo);
    EXPECT_FALSE(pessoa.Pending());
    // the first title typed saved the header; the refusal after that left it saved and free
    auto cabecalho = Sql("SELECT CODIGO_FORNECEDOR, USUARIO FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO > 10000");
    ASSERT_EQ(cabecalho.rows.size(), 1u);
    EXPECT_EQ(cabecalho.rows[0][0].AsInteger(), 3601);
    EXPECT_TRUE(cabecalho.rows[0][1].IsNull());
}

TEST_F(JanelaConversao, PesquisaDeTitulosEscolheVariosDeUmaVez) {
    pessoa.OnModal("TF_Conversao_Titulo_Detalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Conversao_Titulo_Detalhe&>(f);
        Digita(d.dbEdtData, "17/12/2026", d.DBEdit3);
        Digita(d.DBEdit3, "3601", d.Edit1);
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& p) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal&>(p);
            db::Query& q = *pesquisa.Query;
            for (int linha = 1; linha <= q.RecordCount(); ++linha) {
                q.SetRecNo(linha);
                const int chave = q.FieldByName("Chave").AsInteger();
                if (chave == 3671 || chave == 3673)
                    ui::Dispatch::Act(*pesquisa.DBGrid1, [&] { pesquisa.DBGrid1->ClickCell(linha, 0, ui::ssCtrl); });
            }
            ui::Dispatch::Click(*pesquisa.B_OK);
        });
        ui::Dispatch::Click(*d.b_titulo);
        EXPECT_EQ(d.Edit1->Text(), "3671,3673");
        ui::Dispatch::Focus(*d.DBGrid1);
        EXPECT_EQ(d.Q_Item_Origem->RecordCount(), 2) << "both chosen titles are added on leaving the keys";
        pessoa.ExpectMessage("Esta Conversão de Título Não Foi Gerada !");
        ui::Dispatch::Click(*d.B_Sair);
    });
    ui::Dispatch::Click(*lista->B_Novo);
    EXPECT_FALSE(pessoa.Pending());
}

TEST_F(JanelaConversao, TabEEnterAndamPelaGradeDeDestino) {
    pessoa.OnModal("TF_Conversao_Titulo_Detalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Conversao_Titulo_Detalhe&>(f);
        NovoCabecalho(d, "3671");
        ui::DBGrid& g = *d.DBGrid2;
        db::MemTable& t = *d.cdsTempTituloDestino;
        const int valor = g.ColumnCount() - 1;
        ui::Dispatch::Click(*d.b_adiciona);
        Preenche(d, "W-1", "500");
        ui::Dispatch::Click(*d.b_adiciona);
        Preenche(d, "W-2", "500");
        ui::Dispatch::Act(g, [&] { t.Post(); });
        ASSERT_EQ(t.RecordCount(), 2);
        t.First();
        struct Passo {
            const char* nome;
            int linha;   // current before the key
            int coluna;  // selected before the key
            ui::Word tecla;
            bool edita;
            int colunaDepois;
            int linhaDepois;
        };
        const Passo passos[] = {
            {"Enter editando passa à coluna seguinte", 1, 4, ui::VK_RETURN, true, 5, 1},
            {"Tab editando passa à coluna seguinte", 1, 5, ui::VK_TAB, true, 6, 1},
            {"Enter na última coluna desce uma linha", 1, valor, ui::VK_RETURN, true, 0, 2},
            {"Tab no Valor da última linha volta à primeira coluna", 2, valor, ui::VK_TAB, false, 0, 2},
            {"Enter fora de edição desce à primeira coluna", 1, 5, ui::VK_RETURN, false, 0, 2},
        };
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.nome);
            ui::Dispatch::Focus(g);
            ui::Dispatch::Act(g, [&] {
                if (t.State() != db::DataSetState::Browse) t.Post();
                t.SetRecNo(p.linha);
                g.SetSelectedIndex(p.coluna);
                if (p.edita) t.Edit();
            });
            ui::Dispatch::Key(f, p.tecla);
            EXPECT_EQ(g.SelectedIndex(), p.colunaDepois);
            EXPECT_EQ(t.RecNo(), p.linhaDepois);
        }
        pessoa.ExpectMessage("Esta Conversão de Título Não Foi Gerada !");
        ui::Dispatch::Click(*d.B_Sair);
    });
    ui::Dispatch::Click(*lista->B_Novo);
    EXPECT_FALSE(pessoa.Pending());
    EXPECT_FALSE(ModuleApplication().OnKeyMessage) << "closing removes the watch";
}

TEST_F(JanelaConversao, F3PesquisaIndiceEEspecieSoNoRamoAgri) {
    Sql("INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (3691, 'Saca de soja', '#,##0.00')");
    for (const char* ramo : {"FRIG", "AGRI"}) {
        SCOPED_TRACE(ramo);
        Sql(std::string("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = '") + ramo + "' WHERE CODIGO_EMPRESA = 1");
        const bool agri = std::string(ramo) == "AGRI";
        pessoa.OnModal("TF_Conversao_Titulo_Detalhe", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_Conversao_Titulo_Detalhe&>(f);
            NovoCabecalho(d, "3671");
            EXPECT_EQ(d.Label9->Visible(), agri);
            ui::Dispatch::Click(*d.b_adiciona);
            ui::DBGrid& g = *d.DBGrid2;
            auto escolhe = [&](const char* busca) {
                pessoa.OnModal("F_PesquisaGlobal", [&, busca](ui::Form& p) {
                    auto& pesquisa = static_cast<TF_PesquisaGlobal&>(p);
                    ui::Dispatch::Type(*pesquisa.Word_Search, busca);
                    ui::Dispatch::Click(*pesquisa.B_Pesquisa);
                    ASSERT_EQ(pesquisa.Query->RecordCount(), 1);
                    ui::Dispatch::Click(*pesquisa.B_OK);
                });
            };
            if (agri) escolhe("soja");
            ui::Dispatch::Focus(g);
            ui::Dispatch::Act(g, [&] { g.SetSelectedIndex(3); });
            ui::Dispatch::Key(f, ui::VK_F3);
            if (agri) escolhe("de convers");
            ui::Dispatch::Act(g, [&] { g.SetSelectedIndex(4); });
            ui::Dispatch::Key(f, ui::VK_F3);
            db::MemTable& t = *d.cdsTempTituloDestino;
            EXPECT_EQ(t.FieldByName("DESCRICAO_INDICE").AsString(), agri ? "Saca de soja" : "Real");
            EXPECT_EQ(t.FieldByName("CODIGO_INDICE").AsInteger(), agri ? 3691 : 1);
            EXPECT_EQ(t.FieldByName("ESPECIE").AsString(), agri ? "CNV" : "");
            EXPECT_EQ(t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), agri ? 3601 : 0);
            ui::Dispatch::Key(f, ui::VK_ESCAPE);  // the pop-up's Cancela drops the row being typed
            EXPECT_EQ(t.RecordCount(), 0);
            pessoa.ExpectMessage("Esta Conversão de Título Não Foi Gerada !");
            ui::Dispatch::Click(*d.B_Sair);
        });
        ui::Dispatch::Click(*lista->B_Novo);
        EXPECT_FALSE(pessoa.Pending());
    }
}

}  // namespace
