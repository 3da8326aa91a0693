// The checks the list runs before a company's row is posted: each refusal shows its message
// of its kind, ends the post silently and writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "purchase/parameters/tests/AmbienteParametros.h"

namespace {

using ui::MessageIcon;
using Ajuste = std::function<void(db::DataSet&)>;

void Texto(db::DataSet& d, const char* c, const std::string& v) { d.FieldByName(c).SetAsString(v); }
void Numero(db::DataSet& d, const char* c, double v) { d.FieldByName(c).SetAsFloat(v); }
void Nulo(db::DataSet& d, const char* c) { d.FieldByName(c).Clear(); }

struct Recusa {
    const char* nome;
    Ajuste ajuste;
    std::string mensagem;
    MessageIcon icone;
    const char* limpa = nullptr;  // the column the refusal clears
};

class ValidacaoParametros : public AmbienteParametros {
protected:
    void SetUp() override {
        AmbienteParametros::SetUp();
        // A row of step 17: category 15 already configured among the other operations of company 2.
        Sql("INSERT INTO ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA, "
            "SEQUENCIAL_CATEGORIA_ENTRADA, NATUREZA_DENTRO_ESTADO, NATUREZA_FORA_ESTADO, GERA_FINANCEIRO) "
            "VALUES (900, 2, 15, 1101, 2101, 0)");
        // An outgoing tax type that is also marked for entry, to reach the check of the four codes.
        Sql("UPDATE ORVEX_FIS.TIPO_IMPOSTO SET ENTRADA = 1 WHERE CODIGO_TIPO_IMPOSTO = 4");
        VaiParaEmpresa(2);
    }
};

TEST_F(ValidacaoParametros, StoredDemoRowsPassEveryCheck) {
    for (int empresa : {1, 2}) {
        VaiParaEmpresa(empresa);
        MainTable().Edit();
        MainTable().FieldByName("BALANCA").SetAsString("Balança revisada");
        MainTable().Post();
        EXPECT_EQ(Coluna(empresa, "BALANCA").AsString(), "Balança revisada") << empresa;
    }
    EXPECT_TRUE(pessoa.Messages().empty());
}

TEST_F(ValidacaoParametros, EachRefusalShowsItsMessageAndWritesNothing) {
    const std::string cincoResumos =
        "Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque no Máximo "
        "Quatro!";
    const std::string tipoInvalido = "Tipo Imposto inválido !";
    const Recusa casos[] = {
        {"ocorrencia TFSA que nao deduz", [](auto& d) { Numero(d, "TFSA_CODIGO_OCORRENCIA", 3); },
         "Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique", MessageIcon::Warning},
        {"layout de abate inativo", [](auto& d) { Numero(d, "ID_LAYOUT_ETQ_ABATE", 2); },
         "O Layout (2) encontra-se inativo! Por favor, verifique! ", MessageIcon::Error},
        {"layout de classificacao inexistente", [](auto& d) { Numero(d, "LAYOUT_ETIQUETA_CLASSIFICACAO", 99); },
         "O Layout (99) encontra-se inativo! Por favor, verifique! ", MessageIcon::Error},
        {"banda com cracha",
         [](auto& d) {
             Numero(d, "UTILIZA_DESCLASSIFICACAO_BANDA", 1);
             Texto(d, "METODO_IDENTIFICA_ANIMAL_ABATE", "C");
         },
         "Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por \"Crahá\", não é possível "
         "utilizar o \"Controle Desclassificação por Banda\"!",
         MessageIcon::Warning},
        {"fundepec e fundeinfra",
         [](auto& d) {
             Numero(d, "DESCONTAR_FUNDEPEC", 1);
             Numero(d, "DESCONTAR_FUNDEINFRA", 1);
         },
         "Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!.",
         MessageIcon::Warning},
        {"workflow sem forma", [](auto& d) { Numero(d, "UTILIZA_WORKFLOW_PRECO_ACERTO", 1); },
         "Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento",
         MessageIcon::Warning},
        {"tolerancia sem meses", [](auto& d) { Numero(d, "UTILIZA_TOLERANCIA_DESCL_IDADE", 1); },
         "Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - Ponto de "
         "Controle - Ponto de Controle #1",
         MessageIcon::Warning},
        {"TFSA sem ocorrencia", [](auto& d) { Numero(d, "TFSA_UTILIZA", 1); },
         "Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA", MessageIcon::Warning},
        {"TFSA sem moeda",
         [](auto& d) {
             Numero(d, "TFSA_UTILIZA", 1);
             Numero(d, "TFSA_CODIGO_OCORRENCIA", 1);
         },
         "Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA", MessageIcon::Warning},
        {"local de recebimento vazio", [](auto& d) { Nulo(d, "LOCAL_RECEBIMENTO_ANIMAIS"); },
         "Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala.", MessageIcon::Warning},
        {"local de recebimento curto", [](auto& d) { Texto(d, "LOCAL_RECEBIMENTO_ANIMAIS", "Loc"); },
         "Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres.",
         MessageIcon::Warning},
        {"categoria de devolucao inativa", [](auto& d) { Numero(d, "CATEGORIA_DEVOLUCAO_SAIDA", 3); },
         "Atenção! Esta categoria está desativada!", MessageIcon::Error},
        {"categoria de devolucao inexistente", [](auto& d) { Numero(d, "CATEGORIA_DEVOLUCAO_SAIDA", 99); },
         "Categoria não cadastrada!", MessageIcon::Warning},
        {"enderecamento sem almoxarifado",
         [](auto& d) {
             Numero(d, "UTILIZA_END_CLASS_FINAL", 1);
             Nulo(d, "CODIGO_ALMOXARIFADO_PADRAO");
         },
         "Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! ",
         MessageIcon::Error},
        {"RCM sem minimo", [](auto& d) { Numero(d, "UTILIZA_BONIFICACAO_RCM", 1); },
         "É necessário informar um valor para o RCM Mínimo! ", MessageIcon::Error},
        {"RCM sem indice maximo",
         [](auto& d) {
             Numero(d, "UTILIZA_BONIFICACAO_RCM", 1);
             Numero(d, "RCM_MINIMO", 200);
             Numero(d, "RCM_MAXIMO", 300);
             Numero(d, "INDICE_BONIFICACAO_MIN", 1);
         },
         "É necessário informar uma aliquota para o Índice de Bonificação Máximo! ", MessageIcon::Error},
        {"forma de impressao desconhecida", [](auto& d) { Texto(d, "DESCRICAO_FORMA_IMPRESSAO_ETQ", "Dupla"); },
         "O campo \"Forma de Impressão Etiqueta\" deve conter algum dos seguintes valores:\r-> Única\r\n"
         "-> Traseiro/Dianteiro\r-> Traseiro/PA/Dianteiro",
         MessageIcon::Warning},
        {"categoria a vista nas outras operacoes", [](auto& d) { Numero(d, "CATEGORIA_A_VISTA", 15); },
         "Categoria A Vista Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique\rNa Aba "
         "Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - A Vista. ",
         MessageIcon::Error},
        {"tipo funrural inexistente", [](auto& d) { Numero(d, "TIPO_IMPOSTO_FUNRURAL", 99); },
         "Tipo Imposto Funrural/Descontos não cadastrado !", MessageIcon::Error, "TIPO_IMPOSTO_FUNRURAL"},
        {"tipo funrural de saida", [](auto& d) { Numero(d, "TIPO_IMPOSTO_FUNRURAL", 18); },
         "Tipo Imposto Funrural/Descontos não é do tipo entrada !", MessageIcon::Error, "TIPO_IMPOSTO_FUNRURAL"},
        {"tipo funrural reservado", [](auto& d) { Numero(d, "TIPO_IMPOSTO_FUNRURAL", 4); }, tipoInvalido,
         MessageIcon::Error, "TIPO_IMPOSTO_FUNRURAL"},
        {"unidade inexistente", [](auto& d) { Texto(d, "UNIDADE_MEDIDA_NOTA_ENTRADA", "XX"); },
         "Atenção Unidade de Medida Nota Entrada não cadastrada!", MessageIcon::Warning},
        {"unidade fora do faturamento", [](auto& d) { Texto(d, "UNIDADE_MEDIDA_NOTA_ENTRADA", "CX"); },
         "Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!",
         MessageIcon::Warning},
        {"desconto sem percentual", [](auto& d) { Numero(d, "UTILIZA_DESCONTO_DEFAULT_PRECO", 1); },
         "É Necessário Informar um Percentual de Desconto para o Acerto!", MessageIcon::Warning},
        {"validade sem dias",
         [](auto& d) {
             Numero(d, "UTILIZA_VALIDADE_OC", 1);
             Numero(d, "DIAS_VALIDADE_OC", 0);
         },
         "É Necessário Informar uma quantidade de dias para Validade!", MessageIcon::Warning},
        {"cinco resumos",
         [](auto& d) {
             for (const char* c :
                  {"EXIBIR_RESUMO_ABATE_DESTINO", "EXIBIR_RESUMO_ABATE_SEXO", "EXIBIR_RESUMO_ABATE_PESO",
                   "EXIBIR_RESUMO_ABATE_ESPECIE", "EXIBIR_RESUMO_ABATE_CLASSIF"})
                 Numero(d, c, 1);
         },
         cincoResumos, MessageIcon::Warning},
        {"nenhum resumo",
         [](auto& d) {
             for (const char* c :
                  {"EXIBIR_RESUMO_ABATE_DESTINO", "EXIBIR_RESUMO_ABATE_SEXO", "EXIBIR_RESUMO_ABATE_PESO",
                   "EXIBIR_RESUMO_ABATE_ESPECIE", "EXIBIR_RESUMO_ABATE_CLASSIF"})
                 Numero(d, c, 0);
         },
         "É Necessário Marcar ao Menos um Resumo de Abate!", MessageIcon::Warning},
        {"rendimento negativo", [](auto& d) { Numero(d, "RENDIMENTO_PADRAO_CARCACA", -1); },
         "ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique.",
         MessageIcon::Warning},
        {"animais mortos sem qualidade do sequestro",
         [](auto& d) {
             Numero(d, "INFORMAR_ANIMAIS_MORTOS", 1);
             Numero(d, "TIPIFICACAO_MORTOS", 1);
             Numero(d, "QUALIDADE_MORTOS", 1);
             Numero(d, "TIPIFICACAO_SEQUESTRO", 2);
         },
         "Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram informados todos "
         "os "
         "dados referentes ao Destino e a Qualidade. Por favor verifique.",
         MessageIcon::Warning},
        {"fundepec sem descricao", [](auto& d) { Numero(d, "DESCONTAR_FUNDEPEC", 1); },
         "É necessário informar a Descrição do Campo Fundepec!", MessageIcon::Information},
        {"fundeinfra sem tipo",
         [](auto& d) {
             Numero(d, "DESCONTAR_FUNDEINFRA", 1);
             Texto(d, "DESCRICAO_CAMPO_FUNDEINFRA", "Desc. Fundeinfra");
             Numero(d, "ALIQUOTA_FUNDEINFRA", 1.5);
         },
         "É necessário informar o Tipo Imposto Fundeinfra!", MessageIcon::Information},
        {"funrural PF diferente da composicao", [](auto& d) { Numero(d, "FUNRURAL_PESSOA_FISICA", 2.3); },
         "Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da "
         "Alíquota - Aba Faturamento - Funrural - Composição Alíquota",
         MessageIcon::Warning},
        {"funrural PJ diferente da composicao", [](auto& d) { Numero(d, "FUNRURAL_PESSOA_JURIDICA", 0.1); },
         "Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da Composição da "
         "Alíquota - Aba Faturamento - Funrural - Composição Alíquota",
         MessageIcon::Warning},
        {"previdencia igual ao funrural", [](auto& d) { Numero(d, "TIPO_IMPOSTO_CONTRIBUICAO_PREV", 11); },
         "Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.",
         MessageIcon::Error, "TIPO_IMPOSTO_CONTRIBUICAO_PREV"},
        {"previdencia de saida", [](auto& d) { Numero(d, "TIPO_IMPOSTO_CONTRIBUICAO_PREV", 18); },
         "Tipo Imposto Contribuição Previdenciária não é do tipo entrada !", MessageIcon::Error,
         "TIPO_IMPOSTO_CONTRIBUICAO_PREV"},
        {"gilrat igual a previdencia", [](auto& d) { Numero(d, "TIPO_IMPOSTO_GILRAT", 12); },
         "Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto Contribuição Previdenciária! Por favor Verifique.",
         MessageIcon::Error, "TIPO_IMPOSTO_GILRAT"},
        {"gilrat inexistente", [](auto& d) { Numero(d, "TIPO_IMPOSTO_GILRAT", 99); },
         "Tipo Imposto GILRAT não cadastrado !", MessageIcon::Error, "TIPO_IMPOSTO_GILRAT"},
        {"senar igual ao gilrat", [](auto& d) { Numero(d, "TIPO_IMPOSTO_SENAR", 13); },
         "Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor Verifique.", MessageIcon::Error,
         "TIPO_IMPOSTO_SENAR"},
        {"senar igual ao funrural", [](auto& d) { Numero(d, "TIPO_IMPOSTO_SENAR", 11); },
         "Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.", MessageIcon::Error,
         "TIPO_IMPOSTO_SENAR"},
        {"senar reservado", [](auto& d) { Numero(d, "TIPO_IMPOSTO_SENAR", 4); }, tipoInvalido, MessageIcon::Error,
         "TIPO_IMPOSTO_SENAR"},
        {"classificacao automatica sem API",
         [](auto& d) {
             Numero(d, "UTILIZA_CLASS_AUTO_CARCACA", 2);
             Nulo(d, "ID_API_CLASS_AUTO_CARCACA");
         },
         "Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor verifique!",
         MessageIcon::Error},
        {"classificacao automatica com API desconhecida",
         [](auto& d) {
             Numero(d, "UTILIZA_CLASS_AUTO_CARCACA", 2);
             Numero(d, "ID_API_CLASS_AUTO_CARCACA", 77);
             Texto(d, "DESC_API_CLASS_AUTO_CARCACA", "API antiga");
         },
         "Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!",
         MessageIcon::Error, "DESC_API_CLASS_AUTO_CARCACA"},
    };
    const std::string balancaGuardada = Coluna(2, "BALANCA").AsString();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        VaiParaEmpresa(2);
        MainTable().Edit();
        MainTable().FieldByName("BALANCA").SetAsString("Balança nova");
        c.ajuste(MainTable());
        pessoa.ExpectMessage(c.mensagem);
        EXPECT_THROW(MainTable().Post(), core::Abort);
        pessoa.Verify();
        ASSERT_FALSE(pessoa.Prompts().empty());
        EXPECT_EQ(pessoa.Prompts().back().icon, c.icone);
        EXPECT_EQ(MainTable().State(), db::DataSetState::Edit);
        if (c.limpa) {
            EXPECT_TRUE(MainTable().FieldByName(c.limpa).IsNull()) << c.limpa;
        }
        EXPECT_EQ(Coluna(2, "BALANCA").AsString(), balancaGuardada);
        MainTable().Cancel();
    }
}

TEST_F(ValidacaoParametros, BoundaryValuesThatPass) {
    struct Aceita {
        const char* nome;
        Ajuste ajuste;
        const char* coluna;
        std::string guardado;
    };
    const Aceita casos[] = {
        {"local com cinco letras", [](auto& d) { Texto(d, "LOCAL_RECEBIMENTO_ANIMAIS", "Local"); },
         "LOCAL_RECEBIMENTO_ANIMAIS", "Local"},
        {"rendimento zero", [](auto& d) { Numero(d, "RENDIMENTO_PADRAO_CARCACA", 0); }, "RENDIMENTO_PADRAO_CARCACA",
         "0"},
        {"quatro resumos",
         [](auto& d) {
             for (const char* c : {"EXIBIR_RESUMO_ABATE_DESTINO", "EXIBIR_RESUMO_ABATE_SEXO",
                                   "EXIBIR_RESUMO_ABATE_PESO", "EXIBIR_RESUMO_ABATE_ESPECIE"})
                 Numero(d, c, 1);
             Numero(d, "EXIBIR_RESUMO_ABATE_CLASSIF", 0);
         },
         "EXIBIR_RESUMO_ABATE_ESPECIE", "1"},
        {"senar igual a previdencia nao e comparado", [](auto& d) { Numero(d, "TIPO_IMPOSTO_SENAR", 12); },
         "TIPO_IMPOSTO_SENAR", "12"},
        {"forma de impressao pela descricao",
         [](auto& d) { Texto(d, "DESCRICAO_FORMA_IMPRESSAO_ETQ", "Traseiro/PA/Dianteiro"); },
         "FORMA_IMPRESSAO_ETIQUETA", "TP"},
        {"grupo ICMS pelo codigo", [](auto& d) { Numero(d, "CODIGO_GRUPO_ICMS", 2); }, "SEQUENCIAL_GRUPO_ICMS",
         "__grupo2"},
        {"categoria de devolucao inalterada nao e relida", [](auto& d) { Texto(d, "BALANCA", "Só a balança"); },
         "BALANCA", "Só a balança"},
    };
    const std::string grupo2 =
        Valor("SELECT SEQUENCIAL_GRUPO_ICMS FROM ORVEX_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS = 2").AsString();
    // A stored inactive devolution category is only checked when it changes.
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET CATEGORIA_DEVOLUCAO_SAIDA = 3 WHERE CODIGO_EMPRESA = 2");
    MainTable().Close();
    MainTable().Open();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        VaiParaEmpresa(2);
        MainTable().Edit();
        c.ajuste(MainTable());
        MainTable().Post();
        EXPECT_EQ(Coluna(2, c.coluna).AsString(), c.guardado == "__grupo2" ? grupo2 : c.guardado);
    }
    EXPECT_TRUE(pessoa.Messages().empty());
}

TEST_F(ValidacaoParametros, ApiIsClearedWhenAutomatedClassificationIsOff) {
    VaiParaEmpresa(1);
    ASSERT_EQ(Coluna(1, "ID_API_CLASS_AUTO_CARCACA").AsInteger(), 40);
    MainTable().Edit();
    MainTable().FieldByName("UTILIZA_CLASS_AUTO_CARCACA").SetAsInteger(1);
    MainTable().Post();
    EXPECT_TRUE(Coluna(1, "ID_API_CLASS_AUTO_CARCACA").IsNull());
    EXPECT_TRUE(MainTable().FieldByName("DESC_API_CLASS_AUTO_CARCACA").IsNull());
}

// Under the unified chart of accounts each empenho must be a leaf account of the company or
// of a company whose accounts it may use (company 1 uses those of its branch, company 2).
TEST_F(ValidacaoParametros, AccountsUnderTheUnifiedChart) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = 1");
    const std::string funrural =
        "Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
        "necessário configurá-la no cadastro de Plano de Contas! ";
    const std::string transferencia =
        "Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo Financeiro! É "
        "necessário configurá-la no cadastro de Plano de Contas! ";
    struct Caso {
        const char* nome;
        Ajuste ajuste;
        std::string mensagem;  // empty: accepted
    };
    auto contas = [](double f, double a, double i) {
        return [=](db::DataSet& d) {
            Numero(d, "EMPENHO_FUNRURAL", f);
            Numero(d, "EMPENHO_ADIANTAMENTO", a);
            Numero(d, "EMPENHO_ADIANTAMENTO_ICMS", i);
        };
    };
    const Caso casos[] = {
        {"folhas da empresa e da filial", contas(2101, 2103, 2201), ""},
        {"empenho que nao e conta", contas(3102, 2103, 2101), funrural},
        {"conta com filhas", contas(21, 2103, 2101), funrural},
        {"conta de compra vazia conta como zero",
         [&](db::DataSet& d) {
             contas(2101, 2103, 2101)(d);
             Nulo(d, "EMPENHO_ADIANTAMENTO");
         },
         "Conta Contábil Compra inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
         "configurá-la no cadastro de Plano de Contas! "},
        {"transferencia informada invalida",
         [&](db::DataSet& d) {
             contas(2101, 2103, 2101)(d);
             Numero(d, "EMPENHO_TRANSFERENCIA", 3101);
         },
         transferencia},
        {"conta de adiantamento ICMS inativa", contas(2101, 2103, 3109),
         "Conta Contábil Adiantamento ICMS inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
         "necessário configurá-la no cadastro de Plano de Contas! "},
    };
    Sql("INSERT INTO ORVEX_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ATIVA, "
        "VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (90, 1, 3109, 'Conta do empenho inativo', "
        "1, "
        "1, 0, NULL)");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The check reads the flag the editor took from the configuration.
        Altera(1, [&](TF_ParametrosCompraGadoDetalhe& f) {
            ASSERT_EQ(f.PlanoContasUnificado, 1);
            c.ajuste(MainTable());
            if (c.mensagem.empty()) {
                ui::Dispatch::Click(*f.B_Grava);
            } else {
                pessoa.ExpectMessage(c.mensagem);
                ui::Dispatch::Click(*f.B_Grava);
                pessoa.Verify();
                EXPECT_EQ(f.GetModalResult(), ui::mrNone);
                pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                ui::Dispatch::Click(*f.B_Sair);
            }
        });
        if (c.mensagem.empty()) {
            EXPECT_EQ(Coluna(1, "EMPENHO_ADIANTAMENTO_ICMS").AsInteger(), 2201);
        }
    }
}

// Checks that point the user at a field focus it when its page is showing; an inactive
// category whose box is not showing lets the row through.
TEST_F(ValidacaoParametros, RefusalsFocusTheirFieldWhenItsPageShows) {
    struct Caso {
        const char* nome;
        Ajuste ajuste;
        std::string mensagem;
        std::function<ui::WinControl*(TF_ParametrosCompraGadoDetalhe&)> mostra;  // shows the page, gives the box
    };
    auto faturamento = [](TF_ParametrosCompraGadoDetalhe& f, ui::TabSheet* aba) {
        f.PageControl1->SetActivePage(f.tsFaturamento);
        if (aba) f.PageControl3->SetActivePage(aba);
    };
    const Caso casos[] = {
        {"categoria a prazo inativa", [](auto& d) { Numero(d, "CATEGORIA_A_PRAZO", 19); },
         "Categoria a Prazo informada não está ativa! ",
         [&](TF_ParametrosCompraGadoDetalhe& f) -> ui::WinControl* {
             faturamento(f, f.tsNaturezaOperacaoCategoria);
             f.PageControl5->SetActivePage(f.tsFaturamentoEntrada);
             f.pgcFaturamentoEntrada->SetActivePage(f.tsFatEntradaCategoria);
             return f.DBEdit6;
         }},
        {"desconto sem percentual", [](auto& d) { Numero(d, "UTILIZA_DESCONTO_DEFAULT_PRECO", 1); },
         "É Necessário Informar um Percentual de Desconto para o Acerto!",
         [&](TF_ParametrosCompraGadoDetalhe& f) -> ui::WinControl* {
             faturamento(f, nullptr);
             return f.edtPercDescontoAcertoPreco;
         }},
        {"fundepec sem tipo de imposto",
         [](auto& d) {
             Numero(d, "DESCONTAR_FUNDEPEC", 1);
             Texto(d, "DESCRICAO_CAMPO_FUNDEPEC", "Fundepec");
             Numero(d, "ALIQUOTA_FUNDEPEC", 0.25);
         },
         "É necessário informar o Tipo Imposto Fundepec!",
         [&](TF_ParametrosCompraGadoDetalhe& f) -> ui::WinControl* {
             faturamento(f, f.tsFundepec);
             return f.edtTipoImpostoFundepec;
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Altera(2, [&](TF_ParametrosCompraGadoDetalhe& f) {
            c.ajuste(MainTable());
            ui::WinControl* caixa = c.mostra(f);
            ASSERT_NE(caixa, nullptr);
            ASSERT_TRUE(caixa->CanFocus());
            pessoa.ExpectMessage(c.mensagem);
            ui::Dispatch::Click(*f.B_Grava);
            pessoa.Verify();
            EXPECT_EQ(f.GetModalResult(), ui::mrNone);
            EXPECT_EQ(f.ActiveControl(), caixa);
            MainTable().Cancel();
            ui::Dispatch::Click(*f.B_Sair);
        });
    }
    // The same inactive category with the general tab showing is stored.
    Altera(2, [&](TF_ParametrosCompraGadoDetalhe& f) {
        MainTable().FieldByName("CATEGORIA_A_PRAZO").SetAsInteger(19);
        ui::Dispatch::Click(*f.B_Grava);
        EXPECT_NE(f.GetModalResult(), ui::mrNone);
    });
    EXPECT_EQ(Coluna(2, "CATEGORIA_A_PRAZO").AsInteger(), 19);
}

TEST_F(ValidacaoParametros, DevolutionOccurrenceIsCheckedByTheEditor) {
    Altera(1, [&](TF_ParametrosCompraGadoDetalhe& f) {
        MainTable().FieldByName("CODIGO_OCORRENCIA_DEV_PFISICA").SetAsInteger(3);
        pessoa.ExpectMessage("Ocorrência não permitida! Informe apenas ocorrências do tipo Débito");
        ui::Dispatch::Click(*f.B_Grava);
        pessoa.Verify();
        EXPECT_EQ(Coluna(1, "CODIGO_OCORRENCIA_DEV_PFISICA").AsInteger(), 2);
        MainTable().Cancel();
        ui::Dispatch::Click(*f.B_Sair);
    });
}

// 2.0 + 0.1 + 0.2 is 2.3 to the database; the stored rate must still equal its composition
// when the row is read back.
TEST_F(ValidacaoParametros, StoredCompositionEqualsItsRate) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET FUNRURAL_PESSOA_FISICA = 2.3, FUNRURAL_PF_GILRAL = 2.0, "
        "FUNRURAL_PF_CONTRIBUICAO = 0.1, FUNRURAL_PF_SENAR = 0.2 WHERE CODIGO_EMPRESA = 2");
    MainTable().Close();
    MainTable().Open();
    VaiParaEmpresa(2);
    MainTable().Edit();
    MainTable().FieldByName("BALANCA").SetAsString("Balança conferida");
    MainTable().Post();
    EXPECT_EQ(Coluna(2, "BALANCA").AsString(), "Balança conferida");
    EXPECT_TRUE(pessoa.Messages().empty());
}

}  // namespace
