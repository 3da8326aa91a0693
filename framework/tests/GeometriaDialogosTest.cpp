// The framework's base windows and dialogs, made in the loaded module on the demo database
// and laid out as they open: no visible control of zero size, none outside its parent, no two
// visible siblings on top of each other, on every page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/DetailGrid2.h"
#include "framework/DetailGrid5.h"
#include "framework/Detail_Grid.h"
#include "framework/EntryGrid2.h"
#include "framework/EntryGrid5.h"
#include "framework/Erro.h"
#include "framework/Filter.h"
#include "framework/FiltroGlobal.h"
#include "framework/FiltroGlobal2.h"
#include "framework/Form.h"
#include "framework/Form5.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal5Report.h"
#include "framework/Preview.h"
#include "framework/Print_Form5.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Layout.h"
#include "platform/ui/testing/GeometryCheck.h"

namespace {

struct Janela {
    const char* nome;
    std::function<ui::Form*(ui::Component*)> cria;
    bool doModulo = false;  // made when the module loads: laid out where it is, not made again
};

template <class T>
Janela De(const char* nome) {
    return {nome, [](ui::Component* dono) -> ui::Form* { return ui::Create<T>(dono); }};
}

template <class T>
Janela DoModulo(const char* nome, T*& variavel) {
    return {nome, [&variavel](ui::Component*) -> ui::Form* { return variavel; }, true};
}

class GeometriaDialogos : public ModuloCarregadoTest, public ::testing::WithParamInterface<Janela> {};

TEST_P(GeometriaDialogos, IsLaidOutForAPersonOnEveryPage) {
    ui::Form* f = GetParam().cria(&ModuleApplication());
    ASSERT_NE(f, nullptr);
    ui::Owned<ui::Form> libera(GetParam().doModulo ? nullptr : f);
    ui::LayOut(*f);
    EXPECT_EQ(ui::testing::GeometryFaults(*f), std::vector<std::string>{});
    // A window that opens at no size shows nothing at all.
    EXPECT_GT(f->Width(), 0);
    EXPECT_GT(f->Height(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Framework, GeometriaDialogos,
    ::testing::Values(DoModulo("Erro", F_Erro), De<TF_ProcessarContabilizacaoInconsistencia>("Inconsistencias"),
                      DoModulo("PesquisaGlobal", F_PesquisaGlobal), DoModulo("PesquisaGlobal2", F_PesquisaGlobal2),
                      DoModulo("PesquisaGlobal5", F_PesquisaGlobal5),
                      DoModulo("PesquisaGlobal5Report", F_PesquisaGlobal5Report),
                      De<TF_FiltroGlobal>("FiltroGlobal"), De<TF_FiltroGlobal2>("FiltroGlobal2"),
                      De<TFilter>("Filter"), De<TFilter5>("Filter5"), De<TF_Preview>("Preview"),
                      De<TF_Print_Form5>("Print_Form5"), De<TF_Print_Form>("Print_Form"),
                      De<TF_RelatorioExportar>("RelatorioExportar"), De<TF_Global_Form>("Global_Form"),
                      De<TF_Single_Form>("Single_Form"), De<TF_Consult_Form>("Consult_Form"),
                      De<TF_Global_Form5>("Global_Form5"), De<TF_Single_Form5>("Single_Form5"),
                      De<TF_Consult_Form5>("Consult_Form5"), De<TF_EntryGrid2>("EntryGrid2"),
                      De<TF_EntryGrid5>("EntryGrid5"), De<TF_Detail_Grid>("Detail_Grid"),
                      De<TF_DetailGrid2>("DetailGrid2"), De<TF_DetailGrid5>("DetailGrid5")),
    [](const ::testing::TestParamInfo<Janela>& i) { return std::string(i.param.nome); });

}  // namespace
