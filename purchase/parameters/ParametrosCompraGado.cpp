#include "purchase/parameters/ParametrosCompraGado.h"

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"
#include "platform/ui/FormLoader.h"
#include "purchase/parameters/ParametrosCompraGado.form.h"
#include "purchase/parameters/ParametrosCompraGadoDetalhe.h"
#include "purchase/parameters/RotinasParametros.h"

TF_ParametrosCompraGado* F_ParametrosCompraGado = nullptr;

namespace parametros_compra_gado {

constexpr const char* kPadraoZero[] = {
    "DIGITA_FUNRURAL_ORDEM_COMPRA",
    "IMPRIME_PAUTA_NOTA",
    "EXIBIR_MEDIA_PESAGEM_CARCACA",
    "PESAGEM_RECEBIMENTO",
    "APROVACAO_ORDEM_COMPRA",
    "UTILIZA_ALIQUOTA_DESCONTO",
    "FUNRURAL_PESSOA_JURIDICA",
    "ITENS_COMPRA_AUTOMATICO",
    "ITENS_RECEBIDO_AUTOMATICO",
    "IMPRIME_SOMENTE_LOTE_INTEGRAL",
    "PESAGEM_RASTREABILIDADE",
    "UTILIZA_SEQ_ESCALA_ABATE",
    "UTILIZA_END_CLASS_FINAL",
    "PERMITE_ALTERAR_SEQ_ABATE",
    "IMPRIME_ROMANEIO_FINAL",
    "INCLUIR_RASTREADO_MESMO_LOTE",
    "UTILIZA_CLASSIFICACAO_CANALETA",
    "IDENTIFICACAO_EMPRESA_ESCALA",
    "DATA_ENTRADA_INFERIOR_SAIDA",
    "IMPRIME_PROCEDENCIA",
    "OBRIGATORIO_DESC_ADIANTAMENTO",
    "COTA_ABATE_DATA_DIGITACAO",
    "ETQ_ABATE_SEM_RASTREABILIDADE",
    "HABILITADO_UE",
    "GERA_ICMS_NFP",
    "IMPR_FRETE_COMISS_DESPESA_GTA",
    "LIMPA_BRINCO_PRIMEIRO_PONTO",
    "CLASSIFICA_CARCACA_PH",
    "IMPRIME_DESPESAS_ACESSORIAS",
    "OBRIGATORIO_DATA_ABATE_TENDAL",
    "SOMA_DEVOLUCAO_NOTA_ENTRADA",
    "RATEAR_ICMS_ITENS",
    "INFORMA_GENERO_PRIMEIRO_PONTO",
    "OBRIGA_RACA_PRIMEIRO_PONTO",
    "UTILIZA_WORKFLOW_PRECO_ACERTO",
    "UTILIZA_DESCONTO_DEFAULT_PRECO",
    "UTILIZA_SEQ_AUTOMATICA_PONTO1",
    "UTILIZA_VALIDADE_OC",
    "BLOQ_NEGOCIACAO_OC_APROVADA",
    "TFSA_UTILIZA",
    "EXIBIR_RESUMO_ABATE_SEXO",
    "EXIBIR_RESUMO_ABATE_ESPECIE",
    "UTILIZA_TOLERANCIA_DESCL_IDADE",
    "IMPRIME_DESPESAS_ACESSORIAS_OC",
    "INFORMAR_IDADE_CLASSIF_FINAL",
    "LOCAL_IMP_ETQ_RASTREABILIDADE",
    "LOTE_ABATE_RESERVA_PECUARISTA",
    "RENDIMENTO_PADRAO_CARCACA",
    "LEITURA_ETIQUETA_PESAGEM_ABATE",
    "INFORMAR_ANIMAIS_MORTOS",
    "UTILIZA_BONIFICACAO_RCM",
    "VALIDAR_ESPECIE_NEGOCIADA_OC",
    "UTILIZA_ETIQUETAS_SIMULTANEAS",
    "IMPRIMIR_P1_TRASEIRO",
    "IMPRIMIR_P1_DIANTEIRO",
    "IMPRIMIR_P1_PONTA_AGULHA",
    "IMPRIMIR_P2_TRASEIRO",
    "IMPRIMIR_P2_DIANTEIRO",
    "IMPRIMIR_P2_PONTA_AGULHA",
    "UTILIZA_APONTAMENTO_OCORRENCIA",
    "EXIBIR_QUADRO_PONTO1",
    "IMPRIME_ADIANTAMENTO_GRUPO_FAT",
    "INFORMAR_VEICULO_PONTO1",
    "OBRIGATORIO_FECHAR_REC_GADO",
    "VALIDAR_COTA_OC",
    "REBAIXAMENTO_PROCEDENCIA",
    "UTILIZA_DESCLASSIFICACAO_BANDA",
    "UTILIZA_CLASS_AUTO_CARCACA",
    "VALIDA_DESTINO_CAMARA",
    "CADASTRAR_GTA_LOTE_ABATE",
    "UTILIZA_LIBERACAO_CAMARA",
    "OBRIGATORIO_ENTRADA_VEICULO",
    "EXIBIR_CARCACA_FORA_SEQUENCIA",
    "VALIDA_CLASSIF_FINAL_BANDA",
    "CONFIRMAR_GENERO_CLAS_FINAL",
    "DIGITA_PH_COLETOR",
    "NAO_ALTERA_CLASSIF_PONTO_ANT",
    "FUNDESA_CALCULAR",
    "AGRUPAR_ITENS_VALOR_UNITARIO",
    "VALIDA_OC_MESMO_CURRAL",
    "DESCONTAR_FUNDEINFRA",
    "DESCONTAR_FUNDEPEC",
};

constexpr const char* kPadraoUm[] = {
    "IMPRIME_IMPOSTO_LIVROS",
    "IMPRIME_DATA_ENTRADA_NOTA",
    "DESTACA_FUNRURAL_NOTA",
    "FECHAMENTO_ESCALA_ABATE",
    "GRAVA_DADOS_PORTA",
    "AGUARDA_ESTABILIZACAO",
    "PERMITE_ALTERAR_DIA",
    "UTILIZA_MOTIVO_RECLASSIFICACAO",
    "IMPRIME_INSS",
    "MODO_DESCLASSIFICACAO_RASTREAB",
    "PONTO_LEITURA_CRACHA_RASTREAB",
    "DATA_EMISSAO_RELATORIO",
    "MODO_CLASSIFICACAO_FINAL",
    "PERMITE_ALTERAR_SEQ_LOTE",
    "FINALIDADE_EMISSAO",
    "SOLICITA_SENHA_CLASS_FINAL",
    "EXIBIR_RESUMO_ABATE_DESTINO",
    "EXIBIR_RESUMO_ABATE_PESO",
    "EXIBIR_RESUMO_ABATE_CLASSIF",
    "ABATE_GENERO_NAO_NEGOCIADO",
    "IMPRIME_TOT_TRIBUTO_INF_NOTA",
    "IMPRIME_VALOR_FUNRURAL_NOTA",
};

// The Funrural components, shown with two decimals.
constexpr const char* kComponentesFunrural[] = {"FUNRURAL_PF_GILRAL", "FUNRURAL_PF_CONTRIBUICAO", "FUNRURAL_PF_SENAR",
                                                "FUNRURAL_PJ_GILRAL", "FUNRURAL_PJ_CONTRIBUICAO", "FUNRURAL_PJ_SENAR"};

db::Field& Campo(db::DataSet& d, const std::string& nome) { return d.FieldByName(nome); }

// Null and empty text count as 0, as the window's integer reads did.
double Numero(db::DataSet& d, const std::string& nome) {
    const db::Field& f = d.FieldByName(nome);
    return f.IsNull() || f.AsString().empty() ? 0.0 : f.AsFloat();
}

bool Vazio(db::DataSet& d, const std::string& nome) { return d.FieldByName(nome).AsString().empty(); }

[[noreturn]] void Recusa(const std::string& mensagem, ui::MsgDlgType tipo) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}
[[noreturn]] void Aviso(const std::string& m) { Recusa(m, ui::MsgDlgType::mtWarning); }
[[noreturn]] void Erro(const std::string& m) { Recusa(m, ui::MsgDlgType::mtError); }

// Focuses control when its page is showing, as the checks that point the user at a field do.
void Foca(ui::WinControl* controle) {
    if (controle && controle->CanFocus()) controle->SetFocus();
}

std::unique_ptr<db::Query> NovaConsulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(sql);
    return q;
}

// One tax type of the row (validation steps 19 and 31 to 33): cadastrado, of entry, not one
// of the four outgoing types, and different from the ones it must not repeat. A refused
// type is cleared.
void ValidaTipoImposto(db::DataSet& linha, const std::string& coluna, const std::string& nome,
                       const std::vector<std::pair<std::string, std::string>>& diferentes) {
    db::Field& campo = linha.FieldByName(coluna);
    if (campo.IsNull()) return;
    auto recusa = [&](const std::string& mensagem) {
        campo.Clear();
        Erro(mensagem);
    };
    auto q = NovaConsulta(
        "SELECT /*PRG #6101*/ codigo_tipo_imposto, entrada, descricao FROM ORVEX_FIS.TIPO_IMPOSTO "
        "WHERE codigo_tipo_imposto = :codigo_tipo_imposto");
    q->ParamByName("codigo_tipo_imposto").SetAsFloat(campo.AsFloat());
    q->Open();
    if (q->IsEmpty()) recusa("Tipo Imposto " + nome + " não cadastrado !");
    if (q->FieldByName("ENTRADA").AsInteger() == 0) recusa("Tipo Imposto " + nome + " não é do tipo entrada !");
    const double codigo = campo.AsFloat();
    if (codigo >= 1 && codigo <= 4 && codigo == static_cast<int>(codigo)) recusa("Tipo Imposto inválido !");
    for (const auto& [outra, mensagem] : diferentes) {
        const db::Field& f = linha.FieldByName(outra);
        if (!f.IsNull() && f.AsFloat() == codigo) recusa(mensagem);
    }
}

// What a check before post sees: the list, the row being posted and the open editor.
struct Verificacao {
    TF_ParametrosCompraGado& lista;
    db::DataSet& d;
    TF_ParametrosCompraGadoDetalhe* editor;
};

void AvisaEFoca(const std::string& mensagem, ui::WinControl* edit) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    Foca(edit);
    throw core::Abort();
}

// The fund being discounted needs its description, rate and tax type.
void VerificaFundo(db::DataSet& d, const char* fundo, const char* sufixo, ui::WinControl* descricao,
                   ui::WinControl* aliquota, ui::WinControl* tipo) {
    const std::tuple<std::string, std::string, ui::WinControl*> casos[] = {
        {std::string("DESCRICAO_CAMPO_") + sufixo, std::string("É necessário informar a Descrição do Campo ") + fundo + "!",
         descricao},
        {std::string("ALIQUOTA_") + sufixo, std::string("É necessário informar a Alíquota ") + fundo + "!", aliquota},
        {std::string("TIPO_IMPOSTO_") + sufixo, std::string("É necessário informar o Tipo Imposto ") + fundo + "!",
         tipo}};
    for (const auto& [coluna, mensagem, edit] : casos) {
        if (!Vazio(d, coluna)) continue;
        ui::MessageDlg(mensagem, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        Foca(edit);
        throw core::Abort();
    }
}

void OcorrenciaTfsaDeduzDoAcerto(Verificacao& v) {
    db::DataSet& d = v.d;
    if (!Campo(d, "TFSA_CODIGO_OCORRENCIA").IsNull()) {
        auto q = NovaConsulta(
            "SELECT codigo_ocorrencia, deduzir_acerto FROM ORVEX_PEC.OCORRENCIA WHERE codigo_ocorrencia = "
            ":codigo_ocorrencia");
        q->ParamByName("codigo_ocorrencia").SetAsFloat(Campo(d, "TFSA_CODIGO_OCORRENCIA").AsFloat());
        q->Open();
        if (!q->IsEmpty() && q->FieldByName("DEDUZIR_ACERTO").AsInteger() == 0)
            Aviso("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique");
    }
}

void LayoutsDeEtiquetaAtivos(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    auto layout = [&](const char* coluna, ui::WinControl* edit) {
        const db::Field& f = Campo(d, coluna);
        if (f.AsString().empty() || LayoutAtivo(f.AsFloat()) != 0) return;
        ui::MessageDlg("O Layout (" + f.AsString() + ") encontra-se inativo! Por favor, verifique! ",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        Foca(edit);
        throw core::Abort();
    };
    layout("ID_LAYOUT_ETQ_ABATE", editor ? editor->dbLayoutAbate : nullptr);
    layout("LAYOUT_ETIQUETA_CLASSIFICACAO", editor ? editor->DBEdit22 : nullptr);
}

void DesclassificacaoPorBandaSemCracha(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_DESCLASSIFICACAO_BANDA") == 1 &&
        Campo(d, "METODO_IDENTIFICA_ANIMAL_ABATE").AsString() == "C")
        Aviso(
            "Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por \"Crahá\", não é possível "
            "utilizar o \"Controle Desclassificação por Banda\"!");
}

void FundepecOuFundeinfra(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "DESCONTAR_FUNDEPEC") == 1 && Numero(d, "DESCONTAR_FUNDEINFRA") == 1)
        Aviso("Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!.");
}

void FormaControleWorkflowAcerto(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_WORKFLOW_PRECO_ACERTO") == 1 && Campo(d, "FORMA_CONTROLE_WORKFLOW_ACERTO").IsNull())
        Aviso("Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento");
}

void ToleranciaDesclassificacaoIdade(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_TOLERANCIA_DESCL_IDADE") == 1 && static_cast<int64_t>(Numero(d, "TOLERANCIA_MES")) == 0)
        Aviso(
            "Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - Ponto de "
            "Controle - Ponto de Controle #1");
}

void OcorrenciaEMoedaTfsa(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "TFSA_UTILIZA") == 1) {
        if (Campo(d, "TFSA_CODIGO_OCORRENCIA").IsNull())
            Aviso("Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA");
        if (Campo(d, "TFSA_CODIGO_INDICE").IsNull())
            Aviso("Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA");
    }
}

void LocalRecebimentoInformado(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Campo(d, "LOCAL_RECEBIMENTO_ANIMAIS").IsNull())
        Aviso("Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala.");
}

void LocalRecebimentoComCincoLetras(Verificacao& v) {
    db::DataSet& d = v.d;
    if (core::text::Length(Campo(d, "LOCAL_RECEBIMENTO_ANIMAIS").AsString()) < 5)
        Aviso("Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres.");
}

void CategoriaDevolucaoSaidaAtiva(Verificacao& v) {
    db::DataSet& d = v.d;
    {
        const db::Field& f = Campo(d, "CATEGORIA_DEVOLUCAO_SAIDA");
        const bool novo = d.State() == db::DataSetState::Insert;
        const bool mudou = f.AsVariant().AsString() != f.OldValue().AsString();
        if ((novo || mudou) &&
            !CategoriaPedidoAtiva(static_cast<double>(static_cast<int64_t>(Numero(d, "CATEGORIA_DEVOLUCAO_SAIDA")))))
            throw core::Abort();
    }
}

void ContasDoPlanoUnificado(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (editor && editor->PlanoContasUnificado == 1) {
        auto conta = [&](const char* coluna, bool opcional, const std::string& mensagem) {
            const db::Field& f = Campo(d, coluna);
            if (opcional && f.IsNull()) return;
            v.lista.Q_Empenho->Close();
            v.lista.Q_Empenho->ParamByName("CODIGO_EMPENHO").SetAsFloat(f.IsNull() ? 0.0 : f.AsFloat());
            v.lista.Q_Empenho->ParamByName("CODIGO_EMPRESA").SetAsFloat(Numero(d, "CODIGO_EMPRESA"));
            v.lista.Q_Empenho->Open();
            if (v.lista.Q_Empenho->IsEmpty()) Erro(mensagem);
        };
        conta("EMPENHO_FUNRURAL", false,
              "Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
              "necessário configurá-la no cadastro de Plano de Contas! ");
        conta("EMPENHO_TRANSFERENCIA", true,
              "Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo Financeiro! "
              "É necessário configurá-la no cadastro de Plano de Contas! ");
        conta("EMPENHO_ADIANTAMENTO", false,
              "Conta Contábil Compra inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
              "necessário configurá-la no cadastro de Plano de Contas! ");
        conta("EMPENHO_ADIANTAMENTO_ICMS", false,
              "Conta Contábil Adiantamento ICMS inválida, não pertencente á empresa ou não visível no Módulo "
              "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
    }
}

void OcorrenciaDevolucaoNoAcerto(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1 && editor &&
        !editor->ValidarOcorrenciaAcerto(Numero(d, "CODIGO_OCORRENCIA_DEV_PFISICA")))
        throw core::Abort();
}

void GrupoIcmsPeloCodigo(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Campo(d, "CODIGO_GRUPO_ICMS").IsNull()) {
        Campo(d, "SEQUENCIAL_GRUPO_ICMS").Clear();
    } else {
        auto q = NovaConsulta(
            "SELECT /*PRG# 1733*/ sequencial_grupo_icms FROM ORVEX_VEN.GRUPO_ICMS WHERE Codigo_Grupo_Icms = "
            ":Codigo_Grupo_Icms");
        q->ParamByName("Codigo_Grupo_Icms").SetAsInteger(Campo(d, "CODIGO_GRUPO_ICMS").AsInteger());
        q->Open();
        if (!q->IsEmpty()) Campo(d, "SEQUENCIAL_GRUPO_ICMS").SetValue(q->Fields(0).AsVariant());
    }
}

void AlmoxarifadoDoEnderecamento(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_END_CLASS_FINAL") == 1 && Campo(d, "CODIGO_ALMOXARIFADO_PADRAO").IsNull())
        Erro("Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! ");
}

void FaixasDaBonificacaoRcm(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_BONIFICACAO_RCM") == 1) {
        if (Campo(d, "RCM_MINIMO").IsNull()) Erro("É necessário informar um valor para o RCM Mínimo! ");
        if (Campo(d, "RCM_MAXIMO").IsNull()) Erro("É necessário informar um valor para o RCM Máximo! ");
        if (Campo(d, "INDICE_BONIFICACAO_MIN").IsNull())
            Erro("É necessário informar uma aliquota para o Índice de Bonificação Mínimo! ");
        if (Campo(d, "INDICE_BONIFICACAO_MAX").IsNull())
            Erro("É necessário informar uma aliquota para o Índice de Bonificação Máximo! ");
    }
}

void FormaImpressaoEtiqueta(Verificacao& v) {
    db::DataSet& d = v.d;
    {
        const std::string forma = Campo(d, "DESCRICAO_FORMA_IMPRESSAO_ETQ").AsString();
        if (forma == "Única") {
            Campo(d, "FORMA_IMPRESSAO_ETIQUETA").SetAsString("UN");
        } else if (forma == "Traseiro/Dianteiro") {
            Campo(d, "FORMA_IMPRESSAO_ETIQUETA").SetAsString("TD");
        } else if (forma == "Traseiro/PA/Dianteiro") {
            Campo(d, "FORMA_IMPRESSAO_ETIQUETA").SetAsString("TP");
        } else {
            ModuleApplication().MessageBox(
                "O campo \"Forma de Impressão Etiqueta\" deve conter algum dos seguintes valores:\r-> Única\r\n"
                "-> Traseiro/Dianteiro\r-> Traseiro/PA/Dianteiro",
                ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
            throw core::Abort();
        }
    }
}

void CategoriasDaNaturezaDeOperacao(Verificacao& v) {
    db::DataSet& d = v.d;
    {
        const core::Variant empresa = Campo(d, "CODIGO_EMPRESA").AsVariant();
        const char* abaPrazo =
            "Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo "
            "Categoria - Campo A Prazo. ";
        const char* abaVista =
            "Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo "
            "Categoria - A Vista. ";
        const char* abaDevolucao =
            "Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo "
            "Categoria - NF Entrada. ";
        const std::tuple<const char*, const char*, const char*> casos[] = {
            {"CATEGORIA_A_PRAZO", "Categoria A Prazo", abaPrazo},
            {"CATEGORIA_A_VISTA", "Categoria A Vista", abaVista},
            {"CATEGORIA_DEVOLUCAO_ENTRADA", "Categoria de Devolução", abaDevolucao}};
        for (const auto& [coluna, rotulo, onde] : casos) {
            const core::Variant categoria(Numero(d, coluna));
            if (!v.lista.ValidaCategoriaNaturezaOperacao(categoria, empresa, rotulo, onde)) throw core::Abort();
        }
    }
}

void CategoriasDeEntradaAtivas(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (editor) {
        const std::tuple<const char*, ui::WinControl*, const char*> casos[] = {
            {"CATEGORIA_A_PRAZO", editor->DBEdit6, "Categoria a Prazo informada não está ativa! "},
            {"CATEGORIA_A_VISTA", editor->DBEdit7, "Categoria a Vista informada não está ativa! "},
            {"CATEGORIA_COMPLEMENTO", editor->DBEdit2, "Categoria de Complemento informada não está ativa! "},
            {"CATEGORIA_DEVOLUCAO_ENTRADA", editor->DBEdit29,
             "Categoria de Devolução de Entrada informada não está ativa! "}};
        for (const auto& [coluna, edit, mensagem] : casos) {
            if (Campo(d, coluna).IsNull()) continue;
            if (!v.lista.CategoriaEntradaInativa(Campo(d, coluna).AsFloat()) || !edit || !edit->CanFocus()) continue;
            ui::MessageDlg(mensagem, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            edit->SetFocus();
            throw core::Abort();
        }
    }
}

void TipoImpostoFunrural(Verificacao& v) {
    db::DataSet& d = v.d;
    ValidaTipoImposto(d, "TIPO_IMPOSTO_FUNRURAL", "Funrural/Descontos", {});
}

void UnidadeMedidaNotaEntrada(Verificacao& v) {
    db::DataSet& d = v.d;
    if (!Campo(d, "UNIDADE_MEDIDA_NOTA_ENTRADA").IsNull()) {
        auto q = NovaConsulta(
            "SELECT visivel_faturamento_entrada FROM ORVEX_MAT.UNIDADE_MEDIDA WHERE codigo_unidade_medida = "
            ":codigo_unidade_medida");
        q->ParamByName("codigo_unidade_medida").SetAsString(Campo(d, "UNIDADE_MEDIDA_NOTA_ENTRADA").AsString());
        q->Open();
        if (q->IsEmpty()) Aviso("Atenção Unidade de Medida Nota Entrada não cadastrada!");
        if (q->Fields(0).AsInteger() == 0)
            Aviso("Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!");
    }
}

void PercentualDescontoAcerto(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "UTILIZA_DESCONTO_DEFAULT_PRECO") == 1 && Numero(d, "PERC_DESCONTO_ACERTO_PRECO") == 0)
        AvisaEFoca("É Necessário Informar um Percentual de Desconto para o Acerto!",
               editor ? editor->edtPercDescontoAcertoPreco : nullptr);
}

void DiasValidadeOrdemCompra(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "UTILIZA_VALIDADE_OC") == 1 && Numero(d, "DIAS_VALIDADE_OC") == 0)
        AvisaEFoca("É Necessário Informar uma quantidade de dias para Validade!",
               editor ? editor->edtDiasValidadeOC : nullptr);
}

void ResumosDeAbate(Verificacao& v) {
    db::DataSet& d = v.d;
    {
        double resumos = 0;
        for (const char* c : {"EXIBIR_RESUMO_ABATE_DESTINO", "EXIBIR_RESUMO_ABATE_SEXO", "EXIBIR_RESUMO_ABATE_PESO",
                              "EXIBIR_RESUMO_ABATE_ESPECIE", "EXIBIR_RESUMO_ABATE_CLASSIF"})
            resumos += Numero(d, c);
        if (resumos == 5)
            Aviso(
                "Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque no "
                "Máximo Quatro!");
        if (resumos == 0) Aviso("É Necessário Marcar ao Menos um Resumo de Abate!");
    }
}

void RendimentoPadraoCarcaca(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "RENDIMENTO_PADRAO_CARCACA") < 0)
        Aviso("ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique.");
}

void LinhaPendenteTfsa(Verificacao& v) {
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (editor && editor->Q_TFSA &&
        (editor->Q_TFSA->State() == db::DataSetState::Edit || editor->Q_TFSA->State() == db::DataSetState::Insert))
        editor->Q_TFSA->Post();
}

void DestinoEQualidadeDosMortos(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "INFORMAR_ANIMAIS_MORTOS") == 1)
        for (const char* c : {"TIPIFICACAO_MORTOS", "QUALIDADE_MORTOS", "TIPIFICACAO_SEQUESTRO", "QUALIDADE_SEQUESTRO"})
            if (Campo(d, c).IsNull())
                Aviso(
                    "Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram "
                    "informados todos os dados referentes ao Destino e a Qualidade. Por favor verifique.");
}

void DadosFundepec(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "DESCONTAR_FUNDEPEC") == 1)
        VerificaFundo(d, "Fundepec", "FUNDEPEC", editor ? editor->edtDescricaoCampoFundepec : nullptr,
              editor ? editor->edtAliquotaFundepec : nullptr, editor ? editor->edtTipoImpostoFundepec : nullptr);
}

void DadosFundeinfra(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "DESCONTAR_FUNDEINFRA") == 1)
        VerificaFundo(d, "Fundeinfra", "FUNDEINFRA", editor ? editor->edtDescricaoCampoFundeinfra : nullptr,
              editor ? editor->edtAliquotaFundeinfra : nullptr, editor ? editor->edtTipoImpostoFundeinfra : nullptr);
}

void FunruralPessoaFisicaIgualComposicao(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "FUNRURAL_PESSOA_FISICA") != Numero(d, "FUNRURAL_PF_TOTAL"))
        Aviso(
            "Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da "
            "Alíquota - Aba Faturamento - Funrural - Composição Alíquota");
}

void FunruralPessoaJuridicaIgualComposicao(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "FUNRURAL_PESSOA_JURIDICA") != Numero(d, "FUNRURAL_PJ_TOTAL"))
        Aviso(
            "Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da Composição da "
            "Alíquota - Aba Faturamento - Funrural - Composição Alíquota");
}

void TipoImpostoContribuicaoPrevidenciaria(Verificacao& v) {
    db::DataSet& d = v.d;
    ValidaTipoImposto(d, "TIPO_IMPOSTO_CONTRIBUICAO_PREV", "Contribuição Previdenciária",
                      {{"TIPO_IMPOSTO_FUNRURAL",
                        "Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo "
                        "Imposto Funrural! Por favor Verique."}});
}

void TipoImpostoGilrat(Verificacao& v) {
    db::DataSet& d = v.d;
    ValidaTipoImposto(d, "TIPO_IMPOSTO_GILRAT", "GILRAT",
                      {{"TIPO_IMPOSTO_CONTRIBUICAO_PREV",
                        "Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto "
                        "Contribuição Previdenciária! Por favor Verifique."},
                       {"TIPO_IMPOSTO_FUNRURAL",
                        "Tipo Imposto GILRAT não pode ser Igual ao Tipo Imposto Funrural! Por "
                        "favor Verique."}});
}

void TipoImpostoSenar(Verificacao& v) {
    db::DataSet& d = v.d;
    ValidaTipoImposto(d, "TIPO_IMPOSTO_SENAR", "SENAR",
                      {{"TIPO_IMPOSTO_GILRAT",
                        "Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor "
                        "Verifique."},
                       {"TIPO_IMPOSTO_FUNRURAL",
                        "Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por "
                        "favor Verique."}});
}

void ApiClassificacaoAutomaticaCarcaca(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_CLASS_AUTO_CARCACA") != 2) {
        Campo(d, "ID_API_CLASS_AUTO_CARCACA").Clear();
        Campo(d, "DESC_API_CLASS_AUTO_CARCACA").Clear();
    } else {
        if (Numero(d, "ID_API_CLASS_AUTO_CARCACA") == 0) {
            Campo(d, "ID_API_CLASS_AUTO_CARCACA").Clear();
            Campo(d, "DESC_API_CLASS_AUTO_CARCACA").Clear();
            Erro(
                "Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor "
                "verifique!");
        }
        auto q = NovaConsulta("SELECT NOME FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API");
        q->ParamByName("ID_INTEGRACAO_API").SetAsFloat(Numero(d, "ID_API_CLASS_AUTO_CARCACA"));
        q->Open();
        if (q->IsEmpty()) {
            Campo(d, "DESC_API_CLASS_AUTO_CARCACA").Clear();
            Erro("Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!");
        }
        Campo(d, "DESC_API_CLASS_AUTO_CARCACA").SetValue(q->FieldByName("NOME").AsVariant());
    }
}

// The checks before post, in the order they run; the first that fails stops the post.
struct Checagem {
    const char* nome;
    void (*verifica)(Verificacao&);
};
const Checagem kChecagens[] = {
    {"OcorrenciaTfsaDeduzDoAcerto", OcorrenciaTfsaDeduzDoAcerto},
    {"LayoutsDeEtiquetaAtivos", LayoutsDeEtiquetaAtivos},
    {"DesclassificacaoPorBandaSemCracha", DesclassificacaoPorBandaSemCracha},
    {"FundepecOuFundeinfra", FundepecOuFundeinfra},
    {"FormaControleWorkflowAcerto", FormaControleWorkflowAcerto},
    {"ToleranciaDesclassificacaoIdade", ToleranciaDesclassificacaoIdade},
    {"OcorrenciaEMoedaTfsa", OcorrenciaEMoedaTfsa},
    {"LocalRecebimentoInformado", LocalRecebimentoInformado},
    {"LocalRecebimentoComCincoLetras", LocalRecebimentoComCincoLetras},
    {"CategoriaDevolucaoSaidaAtiva", CategoriaDevolucaoSaidaAtiva},
    {"ContasDoPlanoUnificado", ContasDoPlanoUnificado},
    {"OcorrenciaDevolucaoNoAcerto", OcorrenciaDevolucaoNoAcerto},
    {"GrupoIcmsPeloCodigo", GrupoIcmsPeloCodigo},
    {"AlmoxarifadoDoEnderecamento", AlmoxarifadoDoEnderecamento},
    {"FaixasDaBonificacaoRcm", FaixasDaBonificacaoRcm},
    {"FormaImpressaoEtiqueta", FormaImpressaoEtiqueta},
    {"CategoriasDaNaturezaDeOperacao", CategoriasDaNaturezaDeOperacao},
    {"CategoriasDeEntradaAtivas", CategoriasDeEntradaAtivas},
    {"TipoImpostoFunrural", TipoImpostoFunrural},
    {"UnidadeMedidaNotaEntrada", UnidadeMedidaNotaEntrada},
    {"PercentualDescontoAcerto", PercentualDescontoAcerto},
    {"DiasValidadeOrdemCompra", DiasValidadeOrdemCompra},
    {"ResumosDeAbate", ResumosDeAbate},
    {"RendimentoPadraoCarcaca", RendimentoPadraoCarcaca},
    {"LinhaPendenteTfsa", LinhaPendenteTfsa},
    {"DestinoEQualidadeDosMortos", DestinoEQualidadeDosMortos},
    {"DadosFundepec", DadosFundepec},
    {"DadosFundeinfra", DadosFundeinfra},
    {"FunruralPessoaFisicaIgualComposicao", FunruralPessoaFisicaIgualComposicao},
    {"FunruralPessoaJuridicaIgualComposicao", FunruralPessoaJuridicaIgualComposicao},
    {"TipoImpostoContribuicaoPrevidenciaria", TipoImpostoContribuicaoPrevidenciaria},
    {"TipoImpostoGilrat", TipoImpostoGilrat},
    {"TipoImpostoSenar", TipoImpostoSenar},
    {"ApiClassificacaoAutomaticaCarcaca", ApiClassificacaoAutomaticaCarcaca},
};
}  // namespace

const ui::HandlerTable& TF_ParametrosCompraGado::Handlers() {
    return forms::ParametrosCompraGadoHandlers<TF_ParametrosCompraGado>(&TF_EntryGrid5::Handlers());
}

TF_ParametrosCompraGado::TF_ParametrosCompraGado(ui::Component* owner) : TF_EntryGrid5(owner) {
    forms::LoadParametrosCompraGado(*this, &Handlers());
    Grid = DBGrid1;
}

TF_ParametrosCompraGado::~TF_ParametrosCompraGado() {
    if (F_ParametrosCompraGado == this) F_ParametrosCompraGado = nullptr;
}

void TF_ParametrosCompraGado::FormShow(ui::Component* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    B_LocalizaClick(B_Localiza);
}

void TF_ParametrosCompraGado::B_LocalizaClick(ui::Component* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable->Close();
    MainTable->Open();
}

void TF_ParametrosCompraGado::B_NovoClick(ui::Component* Sender) {
    F_ParametrosCompraGadoDetalhe = ui::Create<TF_ParametrosCompraGadoDetalhe>(this);
    struct Libera {
        ~Libera() {
            TF_ParametrosCompraGadoDetalhe* d = F_ParametrosCompraGadoDetalhe;
            F_ParametrosCompraGadoDetalhe = nullptr;
            if (d) d->Free();
        }
    } libera;
    if (Sender == B_Novo) {
        F_ParametrosCompraGadoDetalhe->NovoRegistro(MainTable);
    } else if (Sender == B_Exclui) {
        int retorno = 0;
        F_ParametrosCompraGadoDetalhe->ExcluiRegistro(MainTable, true, retorno);
    } else {
        F_ParametrosCompraGadoDetalhe->AlteraRegistro(MainTable);
    }
}

void TF_ParametrosCompraGado::MainTableAfterOpen(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    DataSet.FieldByName("PERCENT_REBAIXAMENTO_LOTE").SetDisplayFormat("##,###,##0.00");
    for (const char* c : {"TARA_PESAGEM_FETO", "TARA_PESAGEM_CARCACA"})
        DataSet.FieldByName(c).SetDisplayFormat("##,###,##0.000");
    for (const auto& c : parametros_compra_gado::kComponentesFunrural) DataSet.FieldByName(c).SetDisplayFormat("##0.00");
    for (const char* c : {"FUNRURAL_PF_TOTAL", "FUNRURAL_PJ_TOTAL"}) DataSet.FieldByName(c).SetDisplayFormat("##0.00");
}

void TF_ParametrosCompraGado::MainTableAfterInsert(db::DataSet& DataSet) {
    for (const char* c : parametros_compra_gado::kPadraoZero) DataSet.FieldByName(c).SetValue(core::Variant(int64_t{0}));
    for (const char* c : parametros_compra_gado::kPadraoUm) DataSet.FieldByName(c).SetValue(core::Variant(int64_t{1}));
    const std::pair<const char*, const char*> textos[] = {
        {"TIPO_FORMULARIO_RELATORIO_SIF", "P"},
        {"DESCRICAO_FUNRURAL", "Desconto"},
        {"FORMA_IMPRESSAO_ETIQUETA", "UN"},
        {"DESCRICAO_FORMA_IMPRESSAO_ETQ", "Única"},
        {"METODO_IDENTIFICA_ANIMAL_ABATE", "C"},
        {"FORMA_CALCULO_VENCIMENTO", "F"},
        {"DESTINATARIO_NF_DEVOLUCAO_PJ", "R"},
        {"QUANDO_IMP_ETQ_CARCACA_ABATE", "S"},
        {"UNIDADE_MEDIDA_NOTA_ENTRADA", "CB"},
        {"TIPO_LOTE_ABATE", "A"},
        {"TIPO_SEQUENCIA_ABATE", "U"},
        {"FORMA_ESCALA_ABATE", "E"},
        {"LOCAL_RECEBIMENTO_ANIMAIS", "Local"},
        {"VALIDAR_COTA_METODO", "G"},
        {"LAYOUT_ACERTO", "A"},
        {"PONTO_DESCLASS_CRONOLOGIA", "CAL"},
        {"REMOCAO_CUPIM", "P"},
        {"MODO_NOTA_PRODUTOR_OBS", "R"},
    };
    for (const auto& [c, v] : textos) DataSet.FieldByName(c).SetAsString(v);
    DataSet.FieldByName("FUNRURAL_PESSOA_FISICA").SetAsFloat(2.3);
    DataSet.FieldByName("PERCENT_REBAIXAMENTO_LOTE").SetAsFloat(50);
}

void TF_ParametrosCompraGado::MainTableBeforePost(db::DataSet& DataSet) {
    parametros_compra_gado::Verificacao v{*this, DataSet, F_ParametrosCompraGadoDetalhe};
    for (const parametros_compra_gado::Checagem& c : parametros_compra_gado::kChecagens) c.verifica(v);
}

void TF_ParametrosCompraGado::MainTableAfterPost(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterPost(DataSet);
    // The row is applied here and its cache emptied only once the observation texts are
    // stored too: a failure leaves the pending row for the next save.
    DataSet.ApplyUpdates();
    {
        auto bloco = parametros_compra_gado::NovaConsulta(
            "BEGIN UPDATE ORVEX_PEC.PARAMETROS SET OBSERVACAO_FUNRURAL_FOLHA = :OBSERVACAO_FUNRURAL_FOLHA, "
            "OBSERVACAO_FUNRURAL_RECEITA = :OBSERVACAO_FUNRURAL_RECEITA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA; "
            "COMMIT; END;");
        TF_ParametrosCompraGadoDetalhe* editor = F_ParametrosCompraGadoDetalhe;
        auto texto = [&](ui::DBMemo* memo, const char* coluna) {
            return memo ? memo->Text() : DataSet.FieldByName(coluna).AsString();
        };
        bloco->ParamByName("OBSERVACAO_FUNRURAL_FOLHA")
            .SetAsString(texto(editor ? editor->mmDadosFolha : nullptr, "OBSERVACAO_FUNRURAL_FOLHA"));
        bloco->ParamByName("OBSERVACAO_FUNRURAL_RECEITA")
            .SetAsString(texto(editor ? editor->mmDadosReceita : nullptr, "OBSERVACAO_FUNRURAL_RECEITA"));
        bloco->ParamByName("CODIGO_EMPRESA").SetAsFloat(DataSet.FieldByName("CODIGO_EMPRESA").AsFloat());
        bloco->ExecSQL();
    }
    DataSet.CommitUpdates();
}

void TF_ParametrosCompraGado::HabilitaDesabilitaCheckLote() {
    if (!F_ParametrosCompraGadoDetalhe || !F_ParametrosCompraGadoDetalhe->chkLoteReservaPecuarista) return;
    const core::Variant config = RetornaConfig("LOTES_ABATE_MANUAL_RESERVADOS");
    const bool mostra =
        !config.IsNull() && config.AsInteger() == 1 && MainTable->FieldByName("TIPO_LOTE_ABATE").AsString() == "M";
    F_ParametrosCompraGadoDetalhe->chkLoteReservaPecuarista->SetVisible(mostra);
}

void TF_ParametrosCompraGado::AtualizaPermissaoUsuarioValorAdicionalFrete(const std::string& Username,
                                                                          TPermissaoUsuario Permissao) {
    // An empty name would reach every employee through the DECODE below.
    if (Username.empty()) throw core::Exception("Usuário não informado! ");
    auto q = parametros_compra_gado::NovaConsulta(
        "UPDATE ORVEX_RH.FUNCIONARIO F SET F.PERMITE_VALOR_ADICIONAL_FRETE = :PERMITE "
        "WHERE F.USERNAME = DECODE(NVL(:USERNAME, 'TODOS'), 'TODOS', F.USERNAME, :USERNAME) AND F.USERNAME IS NOT "
        "NULL");
    q->ParamByName("PERMITE").SetAsInteger(Permissao == puIncluir ? 1 : 0);
    q->ParamByName("USERNAME").SetAsString(Username);
    q->ExecSQL();
}

bool TF_ParametrosCompraGado::ValidaCategoriaNaturezaOperacao(const core::Variant& Categoria,
                                                              const core::Variant& Empresa, const std::string& Rotulo,
                                                              const std::string& Onde) {
    auto q = parametros_compra_gado::NovaConsulta(
        "SELECT ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA "
        "FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA "
        "AND CODIGO_EMPRESA = :EMPRESA");
    q->ParamByName("CATEGORIA").SetValue(Categoria);
    q->ParamByName("EMPRESA").SetValue(Empresa);
    q->Open();
    if (q->IsEmpty()) return true;
    ui::MessageDlg(
        Rotulo + " Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique\r" + Onde,
        ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    return false;
}

bool TF_ParametrosCompraGado::CategoriaEntradaInativa(double Categoria) {
    Q_validaCategoriaAtiva->Close();
    Q_validaCategoriaAtiva->ParamByName("sequencial_categoria_entrada").SetAsFloat(Categoria);
    Q_validaCategoriaAtiva->Open();
    return !Q_validaCategoriaAtiva->IsEmpty() && Q_validaCategoriaAtiva->FieldByName("ATIVA").AsInteger() == 0;
}
