// Invoice print layouts: the register and its editor with the designer, the paper form at the
// printer, the number confirmation, and company 2's notes printed through the stored layout of
// their category (demo notes 8101 and 8102, layout "NF FORMULARIO") and cancelled afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/LayoutNotaFiscal.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocCancelamento.h"
#include "fiscal/edoc/eDocValidaNumeroNota.h"
#include "framework/Designer.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/Printers.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace layout_nota_fiscal_test {

constexpr const char* kCategoria = "Venda balcão formulário";

class LayoutNotaFiscal : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        print::ResetPrinters();
        escopoImpressao.emplace(impressos);
    }
    void TearDown() override {
        escopoImpressao.reset();
        print::ResetPrinters();
        edoc::dadosCancelamentoRegistrados() = edoc::DadosCancelamento{};
        ModuloCarregadoTest::TearDown();
    }

    std::string Situacao(int nota) {
        return Valor("SELECT SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + std::to_string(nota))
            .AsString();
    }
    int Impressos() const {
        int n = 0;
        for (const auto& r : impressos.requests) n += r.kind == os::ShellRequest::Kind::Print;
        return n;
    }

    // The manager on one note, the clerk's actions run while it shows.
    void NaNota(int nota, const std::function<void(TF_eDoc&)>& acoes) {
        ui::Owned<TF_eDoc> janela(ui::Create<TF_eDoc>(&ModuleApplication()));
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            acoes(dynamic_cast<TF_eDoc&>(f));
            ui::Dispatch::CloseWindow(f);
        });
        janela->gerenciarNFe(nota);
        pessoa.Verify();
    }

    // The number confirmation: each text typed and confirmed in turn; the last one is accepted
    // unless cancela, which then leaves with Cancel.
    void Digita(std::vector<std::string> textos, bool cancela = false) {
        pessoa.OnModal("TF_eDocValidaNumeroNota", [this, textos, cancela](ui::Form& f) {
            auto& d = dynamic_cast<TF_eDocValidaNumeroNota&>(f);
            confirmacaoEsperada = d.v_numero_nota;
            for (const std::string& t : textos) {
                d.Edit1->SetText(t);
                ui::Dispatch::Click(*d.SpeedButton2);
            }
            if (cancela) ui::Dispatch::Click(*d.SpeedButton1);
        });
    }

    os::RecordingShellSink impressos;
    std::optional<os::ScopedShellSink> escopoImpressao;
    double confirmacaoEsperada = 0;
};

// ---- the register and the designer

class RegistroLayout : public LayoutNotaFiscal {
protected:
    // The register shown; the actions run on it.
    void NoRegistro(const std::function<void(TF_LayoutNotaFiscal&)>& acoes) {
        ui::Owned<TF_LayoutNotaFiscal> r(ui::Create<TF_LayoutNotaFiscal>(&ModuleApplication()));
        pessoa.OnModal("TF_LayoutNotaFiscal", [&](ui::Form& f) {
            acoes(dynamic_cast<TF_LayoutNotaFiscal&>(f));
            ui::Dispatch::CloseWindow(f);
        });
        r->ShowModal();
        pessoa.Verify();
    }
    // A new layout typed in the editor, then "Abrir Arquivo"; the designer's actions run.
    void NovoEAbre(const std::string& descricao, const std::function<void(TppDesigner&)>& noGerador) {
        NoRegistro([&](TF_LayoutNotaFiscal& r) {
            pessoa.OnModal("TF_LayoutNotaFiscalDetalhe", [&](ui::Form& f) {
                auto& e = dynamic_cast<TF_LayoutNotaFiscalDetalhe&>(f);
                if (!descricao.empty()) ui::Dispatch::Type(*e.DBEditDescricao, descricao);
                if (descricao.empty()) pessoa.ExpectMessage("É necessário preencher o campo Descrição! Por favor, verifique!");
                if (noGerador) pessoa.OnModal("TppDesigner", [&](ui::Form& g) { noGerador(dynamic_cast<TppDesigner&>(g)); });
                ui::Dispatch::Click(*e.B_AbrirArquivo);
                ui::Dispatch::CloseWindow(f);
            });
            ui::Dispatch::Click(*r.B_Novo);
        });
    }
    core::Variant Layout(const std::string& descricao) {
        return Valor("SELECT LAYOUT FROM ORVEX_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = '" + descricao + "'");
    }
    int Linhas(const std::string& descricao) {
        return Valor("SELECT COUNT(*) FROM ORVEX_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = '" + descricao + "'").AsInteger();
    }
    static constexpr const char* kEditado =
        "object NF_BALCAO: TppReport\n"
        "  DataPipeline = RBpp_NotaFiscal\n"
        "  object Topo: TppTitleBand\n"
        "    object Titulo: TppLabel\n"
        "      Width = 60\n"
        "      Caption = 'Nota de balcão'\n"
        "    end\n"
        "  end\n"
        "  object Corpo: TppDetailBand\n"
        "    object Numero: TppDBText\n"
        "      Left = 70\n"
        "      Width = 20\n"
        "      Field = RBpp_NotaFiscal.NUMERO_DOCUMENTO\n"
        "    end\n"
        "  end\n"
        "end\n";
};

TEST_F(RegistroLayout, ANewLayoutIsSavedBeforeTheDesignerAndYesStoresTheTemplate) {
    std::string inicial;
    bool jaGravado = false;
    NovoEAbre("nf balcao", [&](TppDesigner& g) {
        jaGravado = Linhas("NF BALCAO") == 1 && Layout("NF BALCAO").IsNull();
        inicial = g.TemplateText();
        EXPECT_EQ(g.Caption(), "Gerador de Relatórios");
        ui::LayOut(g);
        EXPECT_EQ(ui::LintLayout(g), std::vector<std::string>{});
        g.MemoModelo->SetText(kEditado);
        ui::Dispatch::Click(*g.B_Visualiza);
        ASSERT_NE(g.Documento(), nullptr);
        EXPECT_TRUE(g.Documento()->Pages.at(0).HasText("Nota de balcão"));
        pessoa.ExpectMessage("Deseja salvar as alterações?", ui::mrYes);
        ui::Dispatch::CloseWindow(g);
    });
    EXPECT_TRUE(jaGravado);
    EXPECT_EQ(inicial, "object NF_BALCAO: TppReport\nend\n");
    EXPECT_EQ(Layout("NF BALCAO").AsString(), kEditado);
}

TEST_F(RegistroLayout, CancelKeepsTheDesignerOpenAndNoDiscards) {
    int fechamentos = 0;
    NovoEAbre("NF RASCUNHO", [&](TppDesigner& g) {
        g.MemoModelo->SetText(kEditado);
        pessoa.ExpectMessage("Deseja salvar as alterações?", ui::mrCancel);
        fechamentos += ui::Dispatch::CloseWindow(g) && !g.Visible();
        EXPECT_TRUE(g.Visible());
        EXPECT_EQ(g.TemplateText(), kEditado);
        pessoa.ExpectMessage("Deseja salvar as alterações?", ui::mrNo);
        ui::Dispatch::CloseWindow(g);
    });
    EXPECT_EQ(fechamentos, 0);
    EXPECT_EQ(Linhas("NF RASCUNHO"), 1);
    EXPECT_TRUE(Layout("NF RASCUNHO").IsNull());
}

TEST_F(RegistroLayout, AnEmptyDescriptionOpensNoDesigner) {
    NovoEAbre("", nullptr);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO IS NULL").AsInteger(), 1);
}

TEST_F(RegistroLayout, TheDemoLayoutOpensAsStoredAndItsPipelinesAreTheManagersQueries) {
    std::string texto;
    std::vector<std::string> pipelines;
    NoRegistro([&](TF_LayoutNotaFiscal& r) {
        ui::LayOut(r);
        EXPECT_EQ(ui::LintLayout(r), std::vector<std::string>{});
        ASSERT_TRUE(r.MainTable->Locate("DESCRICAO", core::Variant("NF FORMULARIO")));
        pessoa.OnModal("TF_LayoutNotaFiscalDetalhe", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_LayoutNotaFiscalDetalhe&>(f);
            ui::LayOut(e);
            EXPECT_EQ(ui::LintLayout(e), std::vector<std::string>{});
            pessoa.OnModal("TppDesigner", [&](ui::Form& g) {
                texto = dynamic_cast<TppDesigner&>(g).TemplateText();
                for (const auto& [nome, dados] : e.Pipelines()) pipelines.push_back(nome + (dados ? "" : " (sem dados)"));
                ui::Dispatch::CloseWindow(g);
            });
            ui::Dispatch::Click(*e.B_AbrirArquivo);
            EXPECT_NE(e.Q_NotaFiscal->SQL().Text().find("ID_LAYOUT_NOTA_FISCAL"), std::string::npos);
            ui::Dispatch::CloseWindow(f);
        });
        ui::Dispatch::Click(*r.B_Altera);
    });
    EXPECT_EQ(texto, Valor("SELECT LAYOUT FROM ORVEX_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = 8100").AsString());
    EXPECT_EQ(pipelines, (std::vector<std::string>{"RBpp_Imprime_Comprovante_Retencao (sem dados)", "RBpp_ItemNota",
                                                   "RBpp_NotaFiscal"}));
}

// ---- the paper form

TEST_F(LayoutNotaFiscal, SetCustomFormTwiceLeavesOneFormSelectedAsThePaper) {
    ui::Owned<TF_LayoutNotaFiscal> r(ui::Create<TF_LayoutNotaFiscal>(&ModuleApplication()));
    r->SetCustomForm("Custom", 18, 18);
    r->SetCustomForm("Custom", 18, 18);
    std::unique_ptr<print::PrinterInfo> p = print::CurrentPrinter();
    int custom = 0;
    for (const auto& f : p->forms)
        if (f.name == "Custom") {
            ++custom;
            EXPECT_EQ(f.width, 180000);
            EXPECT_EQ(f.height, 180000);
            EXPECT_EQ(f.right, 180000);
            EXPECT_EQ(f.flags, 0u);
        }
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(p->forms.size(), 4u);  // the three standard forms and Custom
    EXPECT_EQ(p->devMode.formName, "Custom");
    EXPECT_EQ(p->devMode.paperSize, 4);
    EXPECT_EQ(p->devMode.fields & (print::kDmFormName | print::kDmPaperSize), print::kDmFormName | print::kDmPaperSize);

    r->SetFormToPrinter("Legal");
    EXPECT_EQ(print::CurrentPrinter()->devMode.paperSize, 2);
    EXPECT_EQ(print::CurrentPrinter()->devMode.formName, "Legal");

    // A printer that cannot list its forms raises the system's text; no printer, nothing.
    print::PrinterInfo rede;
    rede.name = "Rede";
    rede.enumError = "O servidor de impressão não está disponível.";
    print::InstallPrinters({rede}, 0);
    try {
        r->SetCustomForm("Custom", 18, 18);
        ADD_FAILURE() << "the failing list passed";
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), "O servidor de impressão não está disponível.");
    }
    print::InstallPrinters({}, -1);
    r->SetCustomForm("Custom", 18, 18);
    EXPECT_EQ(print::CurrentPrinter(), nullptr);
}

// ---- the number confirmation

TEST_F(LayoutNotaFiscal, TheConfirmationTakesOnlyTheExpectedNumberInAnyWriting) {
    struct Caso {
        const char* digitado;
        const char* erro;  // nullptr: accepted
    } casos[] = {
        {"", "É necessário informar o número da Nota!"},
        {"4522",
         "O Número de Documento informado (4522) não corresponde com a Sequencia correta de Numeração das Notas (4521). "
         "Por favor, verifique!"},
        {"452", "O Número de Documento informado (452) não corresponde com a Sequencia correta de Numeração das Notas "
                "(4521). Por favor, verifique!"},
        {"004521", nullptr},
        {" 4521 ", nullptr},
    };
    for (const Caso& c : casos) {
        ui::Owned<TF_eDocValidaNumeroNota> d(ui::Create<TF_eDocValidaNumeroNota>(&ModuleApplication()));
        d->v_numero_nota = 4521;
        ui::ModalResult fechou = ui::mrNone;
        pessoa.OnModal("TF_eDocValidaNumeroNota", [&](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "Formulário de Confirmação");
            ui::LayOut(f);
            EXPECT_EQ(ui::LintLayout(f), std::vector<std::string>{});
            d->Edit1->SetText(c.digitado);
            if (c.erro) pessoa.ExpectMessage(c.erro);
            ui::Dispatch::Click(*d->SpeedButton2);
            EXPECT_EQ(f.GetModalResult() == ui::mrOk, c.erro == nullptr) << c.digitado;
            if (c.erro) {
                EXPECT_EQ(f.ActiveControl(), d->Edit1) << c.digitado;
                ui::Dispatch::Click(*d->SpeedButton1);
            }
        });
        fechou = d->ShowModal();
        EXPECT_EQ(fechou, c.erro ? ui::mrCancel : ui::mrOk) << c.digitado;
        pessoa.Verify();
    }
}

// ---- printing the notes of company 2

TEST_F(LayoutNotaFiscal, ImprimePrintsTheNoteThroughItsCategorysLayoutAndMarksItPrinted) {
    std::vector<std::string> textos;
    NaNota(8101, [&](TF_eDoc& j) {
        ASSERT_TRUE(j.Pnl_Impressao->Visible());
        Digita({"4521"});
        ui::Dispatch::Click(*j.btnImprimeNota);
        ASSERT_TRUE(j.CurrentReport);
        print::Document doc = j.CurrentReport->Prepare();
        ASSERT_EQ(doc.PageCount(), 1);
        EXPECT_DOUBLE_EQ(doc.Pages[0].width, 180);
        textos = doc.Pages[0].Texts();
        EXPECT_EQ(j.Q_NFe->FieldByName("SITUACAO").AsString(), "A");
    });
    EXPECT_EQ(confirmacaoEsperada, 4521);
    EXPECT_EQ(Situacao(8101), "A");
    EXPECT_EQ(Situacao(8102), "D");
    EXPECT_EQ(Impressos(), 1);
    for (const char* t : {"4521", "Mercado Bom Preço Ltda", "9876543200011-0", "Traseiro bovino resfriado",
                          "Acém bovino resfriado", "X", kCategoria})
        EXPECT_NE(std::find(textos.begin(), textos.end(), t), textos.end()) << t;
    // the form the layout prints on went to the printer first
    EXPECT_EQ(print::CurrentPrinter()->devMode.formName, "Custom");
}

TEST_F(LayoutNotaFiscal, AWrongNumberIsRefusedAndCancellingPrintsNothing) {
    NaNota(8101, [&](TF_eDoc& j) {
        Digita({"4522"}, true);
        pessoa.ExpectMessageContaining("O Número de Documento informado (4522)");
        ui::Dispatch::Click(*j.btnImprimeNota);
    });
    EXPECT_EQ(Situacao(8101), "D");
    EXPECT_EQ(Impressos(), 0);
}

TEST_F(LayoutNotaFiscal, ACategoryWithoutLayoutStopsThePrint) {
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = NULL WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 8100");
    std::string log;
    NaNota(8101, [&](TF_eDoc& j) {
        Digita({"4521"});
        pessoa.ExpectMessage(std::string("Layout não cadastrado na Categoria ") + kCategoria + "! Por favor, verifique!");
        ui::Dispatch::Click(*j.btnImprimeNota);
        log = j.RichProgresso->Text();
    });
    EXPECT_EQ(Situacao(8101), "D");
    EXPECT_EQ(Impressos(), 0);
    // the missing layout was shown: nothing of it goes to the log
    EXPECT_EQ(log.find("Nota 4521"), std::string::npos) << log;
}

TEST_F(LayoutNotaFiscal, ARunErrorIsLoggedInRedWithTheNotesNumberAndTheNoteStaysInTyping) {
    Sql("UPDATE ORVEX_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = 'object NF: TppReport' WHERE ID_LAYOUT_NOTA_FISCAL = 8100");
    NaNota(8101, [&](TF_eDoc& j) {
        Digita({"4521"});
        ui::Dispatch::Click(*j.btnImprimeNota);
        const ui::RichEdit& log = *j.RichProgresso;
        const std::string esperada = "Nota 4521: Modelo de relatório, linha 1: falta \"end\"";
        bool achou = false;
        for (int i = 0; i < log.Lines().Count(); ++i) {
            if (log.Lines()[i] != esperada) continue;
            achou = true;
            EXPECT_EQ(log.LineAttributes(static_cast<size_t>(i)).color, ui::clRed);
        }
        EXPECT_TRUE(achou) << log.Text();
    });
    EXPECT_EQ(Situacao(8101), "D");
    EXPECT_EQ(Impressos(), 0);
}

// The selection rules, on selections made up as the manager's query hands them over.
TEST_F(LayoutNotaFiscal, FiftyTypedNotesPassFiftyOneOrAMixedSelectionAreRefused) {
    auto selecao = [](int notas, const char* outra) {
        auto m = std::make_unique<db::MemTable>();
        m->GetFieldDefs().Add("ID_NOTA_FISCAL", db::FieldType::Integer);
        m->GetFieldDefs().Add("NUMERO_DOCUMENTO", db::FieldType::Integer);
        m->GetFieldDefs().Add("SITUACAO", db::FieldType::String, 1);
        m->CreateDataSet();
        for (int i = 0; i < notas; ++i) m->AppendRecord({9000 + i, 500 + i, i == 1 && outra ? outra : "D"});
        return m;
    };
    struct Caso {
        int notas;
        const char* outra;
        const char* aviso;  // nullptr: the confirmation comes, for the first note's number
    } casos[] = {
        {51, nullptr, "Atenção! Envio não permitido, selecione no máximo 50 Notas"},
        {50, nullptr, nullptr},
        {2, "A", "Atenção! Somente é permitido imprimir Notas em Digitação!"},
        {0, nullptr, "Atenção! Selecione uma nota para prosseguir! "},
    };
    NaNota(8101, [&](TF_eDoc& j) {
        for (const Caso& c : casos) {
            auto notas = selecao(c.notas, c.outra);
            confirmacaoEsperada = 0;
            if (c.aviso) pessoa.ExpectMessage(c.aviso);
            else Digita({}, true);
            j.imprimirNotasLayout(notas.get());
            pessoa.Verify();
            EXPECT_EQ(confirmacaoEsperada, c.aviso ? 0 : 500) << c.notas;
        }
    });
    EXPECT_EQ(Impressos(), 0);
}

// ---- cancelling printed notes

TEST_F(LayoutNotaFiscal, APrintedNoteIsCancelledAndANoteInTypingOnlyWarns) {
    NaNota(8102, [&](TF_eDoc& j) {
        pessoa.ExpectMessage("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!");
        edoc::dadosCancelamento("Erro de digitação", "", true, 0, 0, 0);
        j.cancelarNotaImpressa(8102);
    });
    EXPECT_EQ(Situacao(8102), "D");

    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 8102");
    NaNota(8102, [&](TF_eDoc& j) {
        edoc::dadosCancelamento("Erro de digitação", "", true, 0, 0, 1);
        j.cancelarNotaImpressa(8102);
    });
    EXPECT_EQ(Situacao(8102), "C");
}

TEST_F(LayoutNotaFiscal, TheCancellationWindowTakesThePrintModeAndThePrintedNoteIsCancelled) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (8101, 8102)");
    // "Integral" through its button; the form print as "Formulário" runs it on the romaneio tab
    struct Caso {
        int nota, imprime;
    } casos[] = {{8102, 0}, {8101, 1}};
    for (const Caso& c : casos) {
        int modo = -1;
        NaNota(c.nota, [&](TF_eDoc& j) {
            pessoa.ExpectMessage("Deseja realmente Cancelar esta(s) Nota(s)?", ui::mrYes);
            pessoa.OnModal("TF_eDocCancelamento", [&](ui::Form& f) {
                auto& d = dynamic_cast<TF_eDocCancelamento&>(f);
                modo = d.imprime;
                ui::Dispatch::Type(*d.MemoJustificativaCancelamento, "Formulário danificado na impressora");
                ui::Dispatch::Click(*d.SpeedButton3);
            });
            if (c.imprime == 0) ui::Dispatch::Click(*j.btnCancelaIntegral);
            else j.cancelarImpressao(1);
            EXPECT_EQ(j.imprimeCancelamento, 0);
        });
        EXPECT_EQ(modo, c.imprime);
        EXPECT_EQ(Situacao(c.nota), "C");
    }
}

// "Formulário" follows the Romaneio tab only, whatever the cancellation leaves behind.
TEST_F(LayoutNotaFiscal, FormularioIsEnabledOnlyOnTheRomaneioTab) {
    NaNota(8101, [&](TF_eDoc& j) {
        j.habilitaControlesImpressao(true, false);
        EXPECT_FALSE(j.btnCancelaFormulario->Enabled());
        EXPECT_TRUE(j.btnCancelaIntegral->Enabled());
        j.habilitaControlesImpressao(false, true);
        EXPECT_FALSE(j.btnCancelaFormulario->Enabled());
        EXPECT_TRUE(j.btnDocumentosPy->Enabled());
        j.PageControl1->SetActivePage(j.TabSheetRomaneio);
        j.habilitaControlesImpressao(true, false);
        EXPECT_TRUE(j.btnCancelaFormulario->Enabled());
    });
}

}  // namespace layout_nota_fiscal_test
