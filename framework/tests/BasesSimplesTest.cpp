#include <gtest/gtest.h>

#include "framework/DataModuleLibrary.h"
#include "framework/Detail_Grid.h"
#include "framework/Erro.h"
#include "framework/DetailGrid2.h"
#include "framework/Filter.h"
#include "framework/Form.h"
#include "framework/Form5.h"
#include "framework/tests/JanelasTeste.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"

namespace {

template <class Base>
class ComMemo : public Base {
public:
    ComMemo(ui::Component* owner, const std::string& nome) : Base(owner) {
        this->SetName(nome);
        E1 = ui::Create<ui::Edit>(this);
        E1->SetParent(this);
        M1 = ui::Create<ui::Memo>(this);
        M1->SetParent(this);
        E2 = ui::Create<ui::Edit>(this);
        E2->SetParent(this);
    }
    ui::Edit* E1 = nullptr;
    ui::Memo* M1 = nullptr;
    ui::Edit* E2 = nullptr;
};

class BasesSimplesTest : public JanelasTeste {};

// Enter moves on from an edit; in a memo the newer base breaks the line, the older leaves it.
TEST_F(BasesSimplesTest, SingleWindowsEnterEscAndSair1) {
    auto* novo = ui::Create<ComMemo<TF_Single_Form5>>(&ModuleApplication(), "F_Novo");
    auto* velho = ui::Create<ComMemo<TF_Single_Form>>(&ModuleApplication(), "F_Velho");
    EXPECT_EQ(novo->Caption(), "<Inserir um Título>");
    EXPECT_EQ(velho->Sair1->Caption(), "&Salir");
    pessoa.OnModal("F_Novo", [&](ui::Form& f) {
        ui::Dispatch::Focus(*novo->E1);
        ui::Dispatch::Key(f, ui::VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), novo->M1);
        ui::Dispatch::Key(f, ui::VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), novo->M1) << "the memo keeps Enter";
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
        EXPECT_TRUE(f.ModalEnded());
    });
    novo->ShowModal();
    pessoa.OnModal("F_Velho", [&](ui::Form& f) {
        ui::Dispatch::Focus(*velho->M1);
        ui::Dispatch::Key(f, ui::VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), velho->E2);
        ui::Dispatch::Click(*velho->Sair1);
        EXPECT_TRUE(f.ModalEnded());
    });
    velho->ShowModal();
    novo->Free();
    velho->Free();
}

// A payment editor that checks before saving, on the overridable Grava.
class TF_PaisDetalhe2 : public TF_DetailGrid2 {
public:
    TF_PaisDetalhe2(ui::Component* owner, db::DataSource* ds) : TF_DetailGrid2(owner) {
        SetName("F_PaisDetalhe2");
        E_Nome = ui::Create<ui::DBEdit>(this);
        E_Nome->SetParent(this);
        E_Nome->SetDataSource(ds);
        E_Nome->SetDataField("NOME");
        C_Opcao = ui::Create<ui::CheckBox>(this);
        C_Opcao->SetParent(this);
    }
    void Grava() override {
        if (recusa) throw core::Exception("Informe o nome");
        ++gravacoes;
        TF_DetailGrid2::Grava();
    }
    ui::DBEdit* E_Nome = nullptr;
    ui::CheckBox* C_Opcao = nullptr;
    int gravacoes = 0;
    bool recusa = false;
};

TEST_F(BasesSimplesTest, DetailGrid2GoesThroughTheOverridingGravaAndAlwaysAsksInPortuguese) {
    auto* editor = ui::Create<TF_PaisDetalhe2>(&ModuleApplication(), ds.get());
    paises->Locate("ID_PAIS", core::Variant(int64_t{3}));
    pessoa.OnModal("F_PaisDetalhe2", [&](ui::Form& f) {
        editor->recusa = true;
        ui::Dispatch::Click(*editor->B_Grava);  // the check stops it: the error window shows
        EXPECT_FALSE(f.ModalEnded());
        editor->recusa = false;
        ui::Dispatch::Type(*editor->E_Nome, "PY");
        ui::Dispatch::Focus(*editor->C_Opcao);
        ui::Dispatch::Click(*editor->B_Grava);
        EXPECT_EQ(f.ActiveControl(), editor->C_Opcao) << "the focus stays where it was";
        EXPECT_TRUE(f.ModalEnded());
    });
    pessoa.OnModal("F_Erro", [&](ui::Form&) { ui::Dispatch::Click(*F_Erro->SpeedButton1); });
    editor->AlteraRegistro(paises);
    EXPECT_EQ(editor->gravacoes, 1);
    EXPECT_EQ(NomeNoServidor(3), "PY");

    ModuleApplication().SetLanguage(2);
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    editor->ExcluiRegistro(paises);
    EXPECT_EQ(Paises(), 2);
    ModuleApplication().SetLanguage(1);

    editor->B_Grava->SetEnabled(false);
    pessoa.OnModal("F_PaisDetalhe2", [&](ui::Form&) { ui::Dispatch::Click(*editor->B_Sair); });
    editor->ConsultaRegistro(paises);
    EXPECT_TRUE(editor->B_Grava->Enabled()) << "enabled after a look, whatever it was before";
    editor->Free();
}

TEST_F(BasesSimplesTest, Filter5OkHandsTheEditOverAndEnterNeverPressesOk) {
    auto* dialogo = ui::Create<ComMemo<TFilter5>>(&ModuleApplication(), "F_Filter5");
    std::string escrito;
    dialogo->E1->OnExit = [&](ui::Component*) { escrito = dialogo->E1->Text(); };
    pessoa.OnModal("F_Filter5", [&](ui::Form& f) {
        ui::Dispatch::Type(*dialogo->E1, "42");
        ui::Dispatch::Key(f, ui::VK_RETURN);
        EXPECT_FALSE(f.ModalEnded());
        EXPECT_EQ(f.ActiveControl(), dialogo->M1);
        ui::Dispatch::Focus(*dialogo->E1);
        ui::Dispatch::Click(*dialogo->SpeedButton2);
    });
    EXPECT_EQ(dialogo->ShowModal(), ui::mrOk);
    EXPECT_EQ(escrito, "42");
    dialogo->Free();

    auto* velho = ui::Create<ComMemo<TFilter>>(&ModuleApplication(), "F_Filter");
    pessoa.OnModal("F_Filter", [&](ui::Form&) { ui::Dispatch::Click(*velho->B_OK); });
    EXPECT_EQ(velho->ShowModal(), ui::mrCancel) << "TFilter ends with Cancel whichever button";
    velho->Free();
}

class TF_PaisCheque : public TF_Detail_Grid {
public:
    TF_PaisCheque(ui::Component* owner, db::DataSource* ds) : TF_Detail_Grid(owner) {
        E_Id = ui::Create<ui::DBEdit>(this);
        E_Id->SetParent(this);
        E_Id->SetDataSource(ds);
        E_Id->SetDataField("ID_PAIS");
        E_Nome = ui::Create<ui::DBEdit>(this);
        E_Nome->SetParent(this);
        E_Nome->SetDataSource(ds);
        E_Nome->SetDataField("NOME");
        FirstTabField = E_Id;
    }
    ui::DBEdit* E_Id = nullptr;
    ui::DBEdit* E_Nome = nullptr;
};

TEST_F(BasesSimplesTest, Detail_GridModes) {
    // bankdesk's editor posts straight to the database.
    paises->Close();
    paises->SetCachedUpdates(false);
    paises->Open();
    auto* janela = ui::Create<TF_PaisCheque>(&ModuleApplication(), ds.get());
    const int antes = paises->RecordCount();
    pessoa.OnModal("F_Detail_Grid", [&](ui::Form& f) {
        for (const char* id : {"10", "11"}) {
            ui::Dispatch::Type(*janela->E_Id, id);
            ui::Dispatch::Type(*janela->E_Nome, std::string("P") + id);
            ui::Dispatch::Click(*janela->B_OK);
        }
        EXPECT_EQ(f.ActiveControl(), janela->E_Id);
        ui::Dispatch::Click(*janela->B_Cancela);
    });
    janela->NovoRegistro(paises);
    EXPECT_EQ(paises->RecordCount(), antes + 2) << "two posted, the third new row cancelled";
    EXPECT_EQ(NomeNoServidor(11), "P11");
    EXPECT_EQ(paises->State(), db::DataSetState::Browse);

    pessoa.OnModal("F_Detail_Grid", [&](ui::Form& f) {
        EXPECT_FALSE(janela->E_Nome->Enabled());
        EXPECT_FALSE(janela->E_Id->Enabled());
        ui::Dispatch::Click(*janela->B_OK);
        EXPECT_TRUE(f.ModalEnded());
    });
    janela->ConsultaRegistro(paises);

    paises->First();
    pessoa.OnModal("F_Detail_Grid", [&](ui::Form& f) {
        EXPECT_EQ(paises->State(), db::DataSetState::Edit);
        ui::Dispatch::CloseWindow(f);
    });
    janela->AlteraRegistro(paises);
    EXPECT_EQ(paises->State(), db::DataSetState::Browse) << "closed without OK: the change is cancelled";
    janela->Free();
}

}  // namespace
