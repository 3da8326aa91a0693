// The manager's print, preview and e-mail buttons against an e-document server of the test's
// own: which notes go to its printer, which PDFs are fetched and merged, which are left out and
// what the clerk is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fakes/EDocFake.h"
#include "fakes/PdfPictures.h"
#include "fakes/TempDir.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/PdfTools.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "fiscal/edoc/tests/TransporteDeTeste.h"

namespace acoes_edoc_test {

namespace fs = std::filesystem;

constexpr const char* kNaoImpressos = " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";

class AcoesEDoc : public AmbienteEnvio {
protected:
    // The three notes of list 7001 in the given situations, 7103 created first so that the
    // selection's order is not the ids'.
    void Situacoes(const std::string& s7101, const std::string& s7102, const std::string& s7103, int pdf = 0,
                   int tarja = 0) {
        // the clerk keeps no printer of her own: the manager prints on its default one
        Sql("DELETE FROM ORVEX.USUARIO_PREFERENCIAS");
        const std::string situacoes[] = {s7101, s7102, s7103};
        for (int i = 0; i < 3; ++i) {
            const std::string id = std::to_string(7101 + i);
            Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = '" + situacoes[i] + "', FORMA_EMISSAO = 1, CHAVE_ACESSO = '" +
                Chave44(7101 + i) + "', IMPRIME_DOCUMENTO_PDF = " + std::to_string(pdf) +
                ", NFE_TARJA_CANCELADA = " + std::to_string(tarja) + ", DATA_CRIACAO = TRUNC(SYSDATE) + " +
                (i == 2 ? "0.1" : i == 0 ? "0.2" : "0.3") + " WHERE ID_NOTA_FISCAL = " + id);
        }
    }
    static std::string Chave44(int nota) { return "502612472310850001825500100000" + std::to_string(nota) + "1000000000"; }
    std::string Numero(int nota) {
        return Valor("SELECT NUMERO_DOCUMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + std::to_string(nota))
            .AsString();
    }
    // The files handed to the printer, by name without the folder.
    std::vector<std::string> Impressos() const {
        std::vector<std::string> r;
        for (const auto& p : shell.requests)
            if (p.kind == os::ShellRequest::Kind::Print) r.push_back(fs::path(p.file).filename().string());
        return r;
    }
    std::string CaminhoImpresso(size_t i) const {
        size_t n = 0;
        for (const auto& p : shell.requests)
            if (p.kind == os::ShellRequest::Kind::Print && n++ == i) return p.file;
        return {};
    }
    // List 7001 with every note ticked, the actions run while it shows.
    void AbreMarcado(const std::function<void(TF_eDoc&)>& acoes) {
        AbreRomaneio([&](TF_eDoc& j) {
            ui::Dispatch::Click(*j.b_SelecionarTodos);
            acoes(j);
        });
    }
    // "Imprime" on list 7001, answering the run's closing message.
    void ClicaImprime(const std::string& mensagem) {
        AbreMarcado([&](TF_eDoc& j) {
            pessoa.ExpectMessage(mensagem);
            ui::Dispatch::Click(*j.btnImprime);
        });
    }

    os::RecordingShellSink shell;
    os::ScopedShellSink escopoShell{shell};
};

// One selection of list 7001 printed on the manager's printer or as PDFs.
struct CasoImpressao {
    const char* nome;
    const char* s7101;
    const char* s7102;
    const char* s7103;
    int pdf;
    int tarja;
    std::vector<int> pedidos;     // notes whose print reached the server, in order
    std::vector<int> listados;    // notes named in the warning
    bool outrosImpressos;         // the warning's second line
    bool conferencia;             // the conference DANFE went to the printer
};

class ImpressaoEDoc : public AcoesEDoc, public ::testing::WithParamInterface<CasoImpressao> {};

TEST_P(ImpressaoEDoc, EachSelectedNoteIsPrintedListedOrSentToTheConference) {
    const CasoImpressao& c = GetParam();
    Situacoes(c.s7101, c.s7102, c.s7103, c.pdf, c.tarja);
    std::string lista;
    for (int n : c.listados) lista += (lista.empty() ? "" : ", ") + Numero(n);
    ClicaImprime(c.listados.empty() ? "Documentos impressos na impressora padrão!"
                                    : "Os Documentos " + lista + kNaoImpressos +
                                          (c.outrosImpressos ? "\rOS outros Documentos Selecionados foram impressos!" : ""));
    std::vector<int> pedidos;
    for (const auto& i : servidor.Impressoes()) {
        pedidos.push_back(std::stoi(i.chave.substr(30, 4)));
        EXPECT_EQ(i.pdf, c.pdf == 1);
        if (!i.pdf) {
            EXPECT_EQ(i.modo, "Impressora");
            EXPECT_EQ(i.impressora, "");
        }
    }
    EXPECT_EQ(pedidos, c.pedidos);
    bool danfe = false, conferencia = false;
    for (const auto& f : Impressos()) {
        danfe = danfe || f.rfind("Danfe", 0) == 0;
        conferencia = conferencia || f.rfind("DanfeConferencia", 0) == 0;
    }
    EXPECT_EQ(danfe && !conferencia, c.pdf == 1 && !c.pedidos.empty());
    EXPECT_EQ(conferencia, c.conferencia);
}

INSTANTIATE_TEST_SUITE_P(
    Selecoes, ImpressaoEDoc,
    ::testing::Values(
        // two authorised, one typed: the typed one is named, the others printed
        CasoImpressao{"DoisAutorizadosUmDigitado", "A", "D", "A", 0, 0, {7103, 7101}, {7102}, true, false},
        CasoImpressao{"SoDigitados", "D", "D", "D", 0, 0, {}, {7103, 7101, 7102}, false, false},
        CasoImpressao{"SoDigitadosEmPdf", "D", "D", "D", 1, 0, {}, {7103, 7101, 7102}, false, false},
        // a denied note in normal mode is left for the conference, not fetched
        CasoImpressao{"DenegadaEmPdf", "G", "A", "D", 1, 0, {7102}, {7103, 7101}, true, false},
        // a stamped cancelled note joins the conference DANFE wherever it stands in the selection
        CasoImpressao{"CanceladaComTarjaPrimeiro", "A", "A", "C", 0, 1, {7101, 7102}, {}, false, true},
        CasoImpressao{"CanceladaSemTarja", "A", "C", "A", 0, 0, {7103, 7101}, {7102}, true, false}),
    [](const ::testing::TestParamInfo<CasoImpressao>& i) { return std::string(i.param.nome); });

TEST_F(AcoesEDoc, PdfsAreMergedInSelectionOrderAndAFailedDownloadIsLeftOutAndNamed) {
    Situacoes("A", "A", "A", 1);
    servidor.SetPdfIndisponivel(Chave44(7101));
    std::string log;
    AbreMarcado([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Os Documentos " + Numero(7101) + kNaoImpressos +
                             "\rOS outros Documentos Selecionados foram impressos!");
        ui::Dispatch::Click(*j.btnImprime);
        log = Log(j);
    });
    EXPECT_NE(log.find("Falha no download do PDF do documento " + Chave44(7101)), std::string::npos) << log;
    const std::vector<std::string> impressos = Impressos();
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos[0].rfind("Danfe", 0), 0u);
    EXPECT_EQ(impressos[0].size(), std::string("Danfe").size() + 14 + 4) << impressos[0];
    // the merged file holds 7103's page, then 7102's, as the manager drew them
    const fs::path pasta = fs::path(CaminhoImpresso(0)).parent_path();
    std::vector<std::string> esperados;
    for (int n : {7103, 7102}) {
        const std::string arquivo = (pasta / ("esperado" + std::to_string(n) + ".pdf")).string();
        std::ofstream(arquivo, std::ios::binary) << fakes::EDocFake::PdfComTexto("Documento " + Chave44(n));
        esperados.push_back(arquivo);
    }
    const std::string esperado = (pasta / "esperado.pdf").string();
    print::PdfMerge(esperados, esperado);
    EXPECT_EQ(fakes::DifferentPictures(CaminhoImpresso(0), esperado, 30, 8), "");
}

TEST_F(AcoesEDoc, APrintTheServerRefusesIsNamedInRedAndLeftOut) {
    Situacoes("A", "A", "D");
    servidor.SetFalhaImpressao(Chave44(7102), "Impressora indisponível");
    std::string log;
    AbreMarcado([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Os Documentos " + Numero(7103) + ", " + Numero(7102) + kNaoImpressos +
                             "\rOS outros Documentos Selecionados foram impressos!");
        ui::Dispatch::Click(*j.btnImprime);
        log = Log(j);
        EXPECT_TRUE(j.btnImprime->Enabled());
    });
    EXPECT_NE(log.find("Documento " + Numero(7102) + " não impresso:"), std::string::npos) << log;
    EXPECT_NE(log.find("Impressora indisponível"), std::string::npos) << log;
}

TEST_F(AcoesEDoc, PrinterNameAndKeyTravelUrlEncoded) {
    Situacoes("A", "D", "D");
    AbreMarcado([&](TF_eDoc& j) {
        pessoa.ExpectMessageContaining(kNaoImpressos);
        j.carregarImpressorasEdoc("Impressora Padrão eDoc;Expedição & Notas", "Expedição & Notas");
        ui::Dispatch::Click(*j.btnImprime);
    });
    ASSERT_EQ(servidor.Impressoes().size(), 1u);
    EXPECT_EQ(servidor.Impressoes()[0].impressora, "Expedição & Notas");
    bool codificado = false;
    for (const auto& p : servidor.Requests())
        if (p.path == "/ManagerAPIWeb/nfe/imprime")
            codificado = p.query.find("Impressora=Expedi%C3%A7%C3%A3o+%26+Notas") != std::string::npos;
    EXPECT_TRUE(codificado);
}

TEST_F(AcoesEDoc, ThePreviewOfACancelledNoteWithoutTheStampIsRefused) {
    Situacoes("C", "C", "C");
    AbreMarcado([&](TF_eDoc& j) {
        pessoa.ExpectMessage("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
        ui::Dispatch::Click(*j.btnPreview);
        EXPECT_TRUE(j.btnPreview->Enabled());
    });
    EXPECT_TRUE(servidor.Impressoes().empty());
}

TEST_F(AcoesEDoc, ThePreviewOpensTheMergedPdfsAndShowsTheConferenceDanfe) {
    Situacoes("A", "D", "A");
    bool conferencia = false;
    std::string log;
    AbreMarcado([&](TF_eDoc& j) {
        pessoa.OnModal("TF_Preview", [&](ui::Form& f) {
            conferencia = true;
            f.Close();
        });
        ui::Dispatch::Click(*j.btnPreview);
        log = Log(j);
    });
    EXPECT_TRUE(conferencia);
    EXPECT_NE(log.find("Realizando download da NF-e " + Numero(7103) + " ..."), std::string::npos) << log;
    EXPECT_NE(log.find("Donwload realizado com sucesso, abrindo arquivo ..."), std::string::npos) << log;
    std::vector<std::string> abertos;
    for (const auto& p : shell.requests)
        if (p.kind == os::ShellRequest::Kind::Open) abertos.push_back(fs::path(p.file).filename().string());
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].rfind("Danfe", 0), 0u);
    EXPECT_EQ(servidor.PdfsServidos(), (std::vector<std::string>{Chave44(7103), Chave44(7101)}));
}

// ---- the authorised invoice of the demo handed as PDF

TEST_F(AcoesEDoc, TheDemoPdfInvoicePrintsItsMergedDanfe) {
    janela = ui::Create<TF_eDoc>(&ModuleApplication());
    pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
        pessoa.ExpectMessage("Documentos impressos na impressora padrão!");
        ui::Dispatch::Click(*dynamic_cast<TF_eDoc&>(f).btnImprime);
        ui::Dispatch::CloseWindow(f);
    });
    janela->gerenciarNFe(7320);
    pessoa.Verify();
    ASSERT_EQ(Impressos().size(), 1u);
    EXPECT_EQ(print::PdfPageCount(CaminhoImpresso(0)), 1);
    EXPECT_EQ(servidor.PdfsServidos(), std::vector<std::string>{"50261247231085000182550010000015201000015208"});
}

// ---- CT-e e-mail

// A transport half with one CT-e selected, whose taker role the test sets.
class TransporteUmCTe : public TransporteDeTeste {
public:
    explicit TransporteUmCTe(int papel) : papel_(papel) {}
    db::Query* SelecionarCTe(TF_eDoc&) override {
        selecao_.Close();
        selecao_.SetDatabaseName("Data_Base");
        selecao_.SQL().SetText(
            "SELECT 9401 ID_CTE, '321' NUMERO_DOCUMENTO, 'A' SITUACAO, 1 FORMA_EMISSAO, '5026124723108500018257001000000321100000321' "
            "CHAVE_ACESSO, " +
            std::to_string(papel_) +
            " TOMADOR_PAPEL, 7111 REMETENTE_ID_ENTIDADE, 'Casa de Carnes Pantanal Ltda' REMETENTE_RAZAO_SOCIAL,"
            " 7114 TOMADOR_ID_ENTIDADE, 'Transportes Rota do Boi Ltda' TOMADOR_RAZAO_SOCIAL FROM DUAL");
        selecao_.Open();
        return &selecao_;
    }

private:
    int papel_;
    db::Query selecao_;
};


struct CasoEmailCTe {
    int papel;
    std::vector<std::string> destinatarios;
    const char* linha;  // what the log says of it
};

class EmailCTe : public AcoesEDoc, public ::testing::WithParamInterface<CasoEmailCTe> {
protected:
    void TearDown() override {
        edoc::RegistraTransporte(nullptr);
        AcoesEDoc::TearDown();
    }
};

TEST_P(EmailCTe, TheTakerRoleChoosesTheRecipient) {
    const CasoEmailCTe& c = GetParam();
    TransporteUmCTe transporte(c.papel);
    edoc::RegistraTransporte(&transporte);
    std::string log;
    AbreMarcado([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Deseja reenviar o email da CTe?", ui::mrYes);
        j.TabSheetCTe->SetTabVisible(true);
        ui::Dispatch::Click(*j.btnReenvia);
        log = Log(j);
    });
    std::vector<std::string> destinatarios;
    for (const auto& e : servidor.Emails()) {
        destinatarios.push_back(e.destinatario);
        EXPECT_EQ(e.assunto, "Envio de Conhecimento Transporte Eletrônico CT-e: 321");
        EXPECT_EQ(e.texto, "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
        EXPECT_EQ(e.anexaPdf, "1");
        EXPECT_EQ(e.chave, "5026124723108500018257001000000321100000321");
    }
    EXPECT_EQ(destinatarios, c.destinatarios);
    EXPECT_NE(log.find(c.linha), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Papeis, EmailCTe,
                         ::testing::Values(CasoEmailCTe{4, {"cte@rotadoboi.com.br"},
                                                        "! CTe: 321 ! Destinatário :Transportes Rota do Boi Ltda"},
                                           CasoEmailCTe{0, {"nfe@pantanalcarnes.com.br", "fiscal@pantanalcarnes.com.br"},
                                                        "! CTe: 321 ! Destinatário :Casa de Carnes Pantanal Ltda"},
                                           CasoEmailCTe{9, {}, "Não existe email cadastrado para destinatário: , cte :321"}));


// ---- CT-e print and preview, MDF-e void, NF-e export and e-mail

// A transport half whose CT-e selection is the rows of a given SELECT, shown on the CTe tab;
// its conference DACTE reports rows and records which ones it was asked for.
class TransporteCTes : public TransporteUmCTe {
public:
    explicit TransporteCTes(std::string sql) : TransporteUmCTe(0), sql_(std::move(sql)) {}
    db::Query* SelecionarCTe(TF_eDoc&) override {
        selecao_.Close();
        selecao_.SetDatabaseName("Data_Base");
        selecao_.SQL().SetText(sql_);
        selecao_.Open();
        return &selecao_;
    }
    bool DacteConferencia(TF_eDoc& j, bool manual) override {
        conferencias.push_back(manual ? "manual" : "automatico");
        botoesDuranteConferencia = j.btnImprime->Enabled();
        return true;
    }
    std::vector<std::string> conferencias;
    bool botoesDuranteConferencia = true;

private:
    std::string sql_;
    db::Query selecao_;
};

class AcoesTransporte : public AcoesEDoc {
protected:
    void TearDown() override {
        edoc::RegistraTransporte(nullptr);
        AcoesEDoc::TearDown();
    }
    // Three CT-e: 501 authorised, 502 typed in normal mode, 503 typed in FS-DA (mode 5).
    static std::string TresCTe() {
        auto linha = [](int n, const char* situacao, int modo, int manual) {
            const std::string id = std::to_string(n);
            return "SELECT " + id + " ID_CTE, '" + id + "' NUMERO_DOCUMENTO, '" + situacao + "' SITUACAO, " +
                   std::to_string(modo) + " FORMA_EMISSAO, " + std::to_string(manual) +
                   " DOCUMENTO_MANUAL, '5026124723108500018257001000000" + id + "10000000000' CHAVE_ACESSO FROM DUAL";
        };
        return linha(501, "A", 1, 0) + " UNION ALL " + linha(502, "D", 1, 1) + " UNION ALL " + linha(503, "D", 5, 0) +
               " ORDER BY 1";
    }
    static std::string ChaveCTe(int n) { return "5026124723108500018257001000000" + std::to_string(n) + "10000000000"; }
};

TEST_F(AcoesTransporte, CTeInNormalModePastTypingGoesToTheDefaultPrinterTheRestIsNamed) {
    TransporteCTes transporte(TresCTe());
    edoc::RegistraTransporte(&transporte);
    AbreRomaneio([&](TF_eDoc& j) {
        j.TabSheetCTe->SetTabVisible(true);
        pessoa.ExpectMessage("Os Documentos 502" + std::string(kNaoImpressos) +
                             "\rOS outros Documentos Selecionados foram impressos!");
        ui::Dispatch::Click(*j.btnImprime);
        EXPECT_TRUE(j.btnImprime->Enabled());
    });
    std::vector<std::string> chaves;
    for (const auto& i : servidor.Impressoes()) {
        EXPECT_EQ(i.tipo, "cte");
        EXPECT_FALSE(i.pdf);
        EXPECT_EQ(i.impressora, "");
        chaves.push_back(i.chave);
    }
    EXPECT_EQ(chaves, (std::vector<std::string>{ChaveCTe(501), ChaveCTe(503)}));
}

TEST_F(AcoesTransporte, ThePreviewFetchesAnFsdaCTeAndShowsBothConferencesWithTheButtonsBack) {
    TransporteCTes transporte(TresCTe());
    edoc::RegistraTransporte(&transporte);
    AbreRomaneio([&](TF_eDoc& j) {
        j.TabSheetCTe->SetTabVisible(true);
        ui::Dispatch::Click(*j.btnPreview);
        EXPECT_TRUE(j.btnPreview->Enabled());
    });
    EXPECT_EQ(servidor.PdfsServidos(), (std::vector<std::string>{ChaveCTe(501), ChaveCTe(503)}));
    std::vector<std::string> abertos;
    for (const auto& p : shell.requests)
        if (p.kind == os::ShellRequest::Kind::Open) abertos.push_back(fs::path(p.file).filename().string());
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].rfind("Dactes", 0), 0u) << abertos[0];
    EXPECT_EQ(transporte.conferencias, (std::vector<std::string>{"automatico", "manual"}));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 25 AND NUMERO = 502").AsInteger(), 1);
}

TEST_F(AcoesTransporte, VoidingOnTheMdfeTabIsNotThereYet) {
    TransporteCTes transporte(TresCTe());
    edoc::RegistraTransporte(&transporte);
    AbreRomaneio([&](TF_eDoc& j) {
        j.TabSheetMDFe->SetTabVisible(true);
        j.PageControl1->SetActivePage(j.TabSheetMDFe);
        pessoa.ExpectMessage("Falta Desenvolver!");
        ui::Dispatch::Click(*j.btnInutiliza);
    });
}

TEST_F(AcoesEDoc, TheExportAsksThenTakesAFolderAndSaysWhere) {
    // only authorised or cancelled notes are exported, from the server's own copy
    Situacoes("A", "A", "A");
    for (int nota = 7101; nota <= 7103; ++nota) servidor.AdicionaAutorizada(Chave44(nota), std::to_string(nota), "1");
    fakes::TempDir pasta{"xml-exportados"};
    std::string log;
    AbreMarcado([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Deseja realmente Exportar o XML?", ui::mrNo);
        ui::Dispatch::Click(*j.btnExporta);
        pessoa.ExpectMessage("Deseja realmente Exportar o XML?", ui::mrYes);
        pessoa.ExpectFolder(pasta.Path());
        ui::Dispatch::Click(*j.btnExporta);
        log = Log(j);
        EXPECT_TRUE(j.btnExporta->Enabled());
    });
    EXPECT_NE(log.find("Xml gerado com Sucesso no caminho: " + pasta.Path()), std::string::npos) << log;
}

TEST_F(AcoesEDoc, TheEmailAgainAlsoOffersTheSlipsWhenTheCompanySendsThem) {
    Sql("UPDATE ORVEX_NFE.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    Situacoes("A", "A", "A");  // only authorised or cancelled notes are e-mailed again
    AbreMarcado([&](TF_eDoc& j) {
        ASSERT_EQ(j.Q_Parametros->FieldByName("ENVIAR_EMAIL_BOLETO").AsInteger(), 1);
        pessoa.ExpectMessage("Deseja reenviar o email da nota Fiscal eletrônica?", ui::mrNo);
        pessoa.ExpectMessage("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?", ui::mrNo);
        ui::Dispatch::Click(*j.btnReenvia);
        EXPECT_TRUE(j.btnReenvia->Enabled());
    });
}

TEST_F(AcoesEDoc, APdfAddressOffTheManagersHostIsNotFetched) {
    Situacoes("A", "D", "D", 1);
    servidor.SetBaseEnderecoPdf("http://127.0.0.2:" + std::to_string(servidor.Port()));
    std::string log;
    AbreMarcado([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Os Documentos " + Numero(7103) + ", " + Numero(7101) + ", " + Numero(7102) + kNaoImpressos);
        ui::Dispatch::Click(*j.btnImprime);
        log = Log(j);
    });
    EXPECT_TRUE(servidor.PdfsServidos().empty());
    EXPECT_TRUE(Impressos().empty());
    EXPECT_NE(log.find("Endereço de arquivo fora do Manager eDoc"), std::string::npos) << log;
}


TEST_F(AcoesEDoc, OnTheNfseTabTheEmailAgainIsTheServiceInvoicesOwn) {
    Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, 7205)");
    janela = ui::Create<TF_eDoc>(&ModuleApplication());
    pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
        pessoa.ExpectMessageContaining("Somente é permitido enviar e-mail de NFSes Autorizadas ou Canceladas!");
        ui::Dispatch::Click(*dynamic_cast<TF_eDoc&>(f).btnReenvia);
        ui::Dispatch::CloseWindow(f);
    });
    janela->gerenciarNFSe(10);
    pessoa.Verify();
    for (const auto& p : servidor.Requests()) EXPECT_NE(p.path, "/ManagerAPIWeb/nfse/email");
}

}  // namespace acoes_edoc_test
