// The bank register: a bank's slip cuts copied to another bank, the order of a new cut, the
// bank's default account among its own accounts and the field names a cut may fill.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "finance/slips/emissao/Banco.h"
#include "finance/slips/emissao/BancoConfigBoleto.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"

namespace banco_test {

class CadastroBanco : public ModuloCarregadoTest {
protected:
    // What a bank's default barcode type is cut into, in order.
    std::vector<std::string> Cortes(int banco, const char* tipos = "0, 1") {
        auto rs = Sql("SELECT C.TIPO || ':' || C.ORDEM || ':' || C.NOME_CAMPO || ':' || C.POSICAO || ':' || C.TAMANHO || ':' ||"
                      " C.DESCRICAO FROM ORVEX_FIN.CONFIG_BOLETO C, ORVEX_FIN.TIPO_CODBAR T"
                      " WHERE T.ID_TIPO_CODBAR = C.ID_TIPO_CODBAR AND T.CODIGO_BANCO = " + std::to_string(banco) +
                      " AND T.CODIGO_BARRA_PADRAO = 1 AND C.TIPO IN (" + tipos + ") ORDER BY C.TIPO, C.ORDEM, C.POSICAO");
        std::vector<std::string> r;
        for (const auto& linha : rs.rows) r.push_back(linha[0].AsString());
        return r;
    }
    struct Libera {
        void operator()(ui::Form* f) const { f->Free(); }
    };
    std::unique_ptr<TF_BancoCopiaConfigBoleto, Libera> Copia(double origem, const char* destino, bool barras, bool linha) {
        std::unique_ptr<TF_BancoCopiaConfigBoleto, Libera> c(ui::Create<TF_BancoCopiaConfigBoleto>(nullptr));
        c->BancoOrigem = origem;
        c->cbCodigoBarras->SetChecked(barras);
        c->cbLinhaDigitavel->SetChecked(linha);
        c->NumEdit1->SetText(destino);
        c->Show();
        return c;
    }
};

TEST_F(CadastroBanco, CopiaDosCortes) {
    Sql("INSERT INTO ORVEX_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (3499, 'BANCO SEM TIPO')");
    Sql("INSERT INTO ORVEX_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (3498, 'BANCO SEM CORTES')");
    Sql("INSERT INTO ORVEX_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
        " VALUES (3498, 3498, 'Vazio', 1)");
    // Bradesco's demo cuts, kept aside to put back before each case
    Sql("INSERT INTO ORVEX_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (3497, 'GUARDA')");
    banco::CopiaCortes(237, 3497, {banco::tcCodigoBarras, banco::tcLinhaDigitavel});
    const auto itau = Cortes(341), itauLinha = Cortes(341, "1"), bradescoBarras = Cortes(237, "0");
    ASSERT_FALSE(itau.empty());
    struct Caso {
        const char* nome;
        double origem;
        const char* destino;
        bool barras, linha;
        std::vector<std::pair<std::string, ui::ModalResult>> perguntas;  // expected, answer
        int bancoConferido;
        std::vector<std::string> esperado;
    };
    std::vector<std::string> linhaEBarras = bradescoBarras;
    linhaEBarras.insert(linhaEBarras.end(), itauLinha.begin(), itauLinha.end());
    const Caso casos[] = {
        {"AmbosOsTiposSubstituem", 341, "237", true, true,
         {{"O Banco Destino já possui configurações! Deseja regravá-las?", ui::mrYes}, {"Copia Efetuada!", ui::mrOk}}, 237,
         itau},
        {"SoLinhaDigitavelGuardaOCodigoDeBarras", 341, "237", false, true,
         {{"O Banco Destino já possui configurações! Deseja regravá-las?", ui::mrYes}, {"Copia Efetuada!", ui::mrOk}}, 237,
         linhaEBarras},
        {"DestinoSemTipoGanhaUm", 341, "3499", true, true, {{"Copia Efetuada!", ui::mrOk}}, 3499, itau},
        {"OrigemSemCortesNaoMudaNada", 3498, "341", true, true,
         {{"O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?", ui::mrYes},
          {"O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?", ui::mrYes}},
         341, itau},
        {"OrigemSemCortesRespostaNao", 3498, "341", true, false,
         {{"O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?", ui::mrNo}}, 341,
         itau},
        {"DestinoComCortesRespostaNao", 237, "341", true, true,
         {{"O Banco Destino já possui configurações! Deseja regravá-las?", ui::mrNo}}, 341, itau},
        {"MesmoBanco", 341, "341", true, true, {{"Não é permitido fazer a copia para o mesmo banco!", ui::mrOk}}, 341, itau},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco::CopiaCortes(3497, 237, {banco::tcCodigoBarras, banco::tcLinhaDigitavel});
        auto janela = Copia(c.origem, c.destino, c.barras, c.linha);
        for (const auto& [texto, resposta] : c.perguntas) pessoa.ExpectMessage(texto, resposta);
        ui::Dispatch::Click(*janela->B_Ok);
        pessoa.Verify();
        EXPECT_EQ(Cortes(c.bancoConferido), c.esperado);
    }
}

TEST_F(CadastroBanco, CopiaQueFalhaNaoApagaODestino) {
    const auto antes = Cortes(237);
    // a cut of another barcode type already holds the key the copy's second row would take
    const int64_t proxima = Valor("SELECT ORVEX_FIN.SQ_CONFIG_BOLETO.NEXTVAL FROM DUAL").AsInteger();
    Sql("INSERT INTO ORVEX_FIN.CONFIG_BOLETO (ID_CONFIG_BOLETO, ID_TIPO_CODBAR, TIPO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO)"
        " VALUES (" + std::to_string(proxima + 2) + ", 2905, 0, 1, 'VALOR', 1, 1)");
    EXPECT_THROW(banco::CopiaCortes(341, 237, {banco::tcCodigoBarras, banco::tcLinhaDigitavel}), core::Exception);
    EXPECT_EQ(Cortes(237), antes);
}

TEST_F(CadastroBanco, OrdemDoNovoCorte) {
    EXPECT_EQ(banco::ProximaOrdemConfigBoleto(),
              Valor("SELECT MAX(ORDEM) FROM ORVEX_FIN.CONFIG_BOLETO").AsInteger() + 1)
        << "one more than every bank's greatest";
    Sql("DELETE FROM ORVEX_FIN.CONFIG_BOLETO");
    EXPECT_EQ(banco::ProximaOrdemConfigBoleto(), 0);
}

TEST_F(CadastroBanco, ContaPadraoEntreAsContasDoBanco) {
    // the Itaú account's number, also the number of a Bradesco account
    Sql("INSERT INTO ORVEX_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, CODIGO_EMPRESA,"
        " NOME_CONTA) VALUES (3499, 237, '12345', 1, 'BRADESCO MESMO NUMERO')");
    std::unique_ptr<TF_Banco, Libera> lista(ui::Create<TF_Banco>(nullptr));
    lista->Show();
    db::Query& b = *lista->MainTable;
    ASSERT_TRUE(b.Locate("CODIGO_BANCO", core::Variant(237.0)));
    b.Edit();
    b.FieldByName("NUMERO_CONTA").SetAsString("12345");
    F_BancoDetalhe->DBEdit4Exit(F_BancoDetalhe->DBEdit4);
    EXPECT_EQ(b.FieldByName("NOME_CONTA_CORRENTE").AsString(), "BRADESCO MESMO NUMERO");
    b.Post();
    EXPECT_EQ(b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 3499);
    b.Edit();
    b.FieldByName("NUMERO_CONTA").SetAsString("34567");  // an Itaú number only
    b.Post();
    EXPECT_EQ(b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 3499) << "no account of the bank: kept";
}

TEST_F(CadastroBanco, NomeDeCampoDoTituloAPagar) {
    std::unique_ptr<TF_Banco, Libera> lista(ui::Create<TF_Banco>(nullptr));
    lista->Show();
    TF_BancoConfigBoleto& corte = *F_BancoDetalhe->F_BancoConfigBoleto;
    struct Caso {
        const char* nome;
        const char* campo;
        bool aceito;
    };
    const Caso casos[] = {{"ColunaDoTitulo", "VALOR", true}, {"MinusculasAceitas", "valor", true}, {"Inexistente", "VALOR_X", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        corte.DBEdit2->SetText(c.campo);
        if (!c.aceito) {
            pessoa.ExpectMessage("Nome de Campo Inválido!");
            EXPECT_THROW(corte.DBEdit2Exit(corte.DBEdit2), core::Abort);
        } else {
            EXPECT_NO_THROW(corte.DBEdit2Exit(corte.DBEdit2));
        }
        pessoa.Verify();
    }
}

TEST_F(CadastroBanco, PosicoesDoChequeFicamNoBanco) {
    std::unique_ptr<TF_Banco, Libera> lista(ui::Create<TF_Banco>(nullptr));
    lista->Show();
    db::Query& b = *lista->MainTable;
    ASSERT_TRUE(b.Locate("CODIGO_BANCO", core::Variant(341.0)));
    b.Edit();
    std::unique_ptr<TF_BancoDetalheCheque, Libera> cheque(ui::Create<TF_BancoDetalheCheque>(lista.get()));
    cheque->Show();
    struct Caso {
        const char* nome;
        ui::Control* (*botao)(TF_BancoDetalheCheque&);
        const char* linha;
        const char* coluna;
        const char* fecha;  // the dialog's button
    };
    const Caso casos[] = {
        {"ValorComCancelar", [](TF_BancoDetalheCheque& c) -> ui::Control* { return c.SpeedButton1; }, "LINHA_VALOR",
         "COLUNA_VALOR", "B_Cancel"},
        {"ExtensoComOk", [](TF_BancoDetalheCheque& c) -> ui::Control* { return c.SpeedButton2; }, "LINHA_EXTENSO1",
         "COLUNA_EXTENSO1", "B_Ok"},
        {"AnoComCancelar", [](TF_BancoDetalheCheque& c) -> ui::Control* { return c.Button1; }, "LINHA_ANO", "COLUNA_ANO",
         "B_Cancel"},
    };
    int n = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++n;
        pessoa.OnModal("F_BancoDetalheChequeValores", [&](ui::Form& f) {
            auto* linha = dynamic_cast<ui::DBEdit*>(f.FindComponent("edtLinha"));
            auto* coluna = dynamic_cast<ui::DBEdit*>(f.FindComponent("edtColuna"));
            EXPECT_EQ(linha->DataField(), c.linha);
            ui::Dispatch::Type(*linha, std::to_string(n));
            ui::Dispatch::Type(*coluna, std::to_string(n + 30));
            ui::Dispatch::Click(*dynamic_cast<ui::Control*>(f.FindComponent(c.fecha)));
        });
        ui::Dispatch::Click(*c.botao(*cheque));
        pessoa.Verify();
        EXPECT_EQ(b.FieldByName(c.linha).AsInteger(), n) << "typed straight into the bank row";
        EXPECT_EQ(b.FieldByName(c.coluna).AsInteger(), n + 30);
    }
}

TEST_F(CadastroBanco, ListagemNoPrimeiroClique) {
    std::vector<ListagemAutomaticaPedido> pedidos;
    ListagemAutomatica = [&](const ListagemAutomaticaPedido& p) { pedidos.push_back(p); };
    std::unique_ptr<TF_Banco, Libera> lista(ui::Create<TF_Banco>(nullptr));
    lista->Show();
    EXPECT_FALSE(lista->B_Filtro->Visible()) << "the register has no filter";
    ui::Dispatch::Click(*lista->B_Print);
    ListagemAutomatica = nullptr;
    ASSERT_EQ(pedidos.size(), 1u) << "the first click already lists";
    EXPECT_EQ(pedidos[0].Grid, lista->DBGrid1);
    EXPECT_NE(pedidos[0].Titulo.find("Banco"), std::string::npos) << pedidos[0].Titulo;
}

}  // namespace
