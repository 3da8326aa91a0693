// The checks of a road freight bill before it is saved, in their order, and the entry that
// opens the bill editor for the list.
#include <string>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormLoader.h"
#include "transport/EditorFreteCTRC.h"
#include "transport/FretesCTRCDetalhe.h"
#include "transport/ListaFretesCTRC.h"

namespace fretes_gravacao {

// What a check sees: the list (company and its parameters), the bill being posted and the
// open editor, whose field it points at.
struct VerificacaoFrete {
    ListaFretesCTRC& lista;
    db::DataSet& d;
    TF_Fretes_CTRC_Detalhe* editor;
    bool cte;  // the company issues CT-e (UTILIZA_CTE 1)
};

bool Nulo(const VerificacaoFrete& v, const char* coluna) { return v.d.FieldByName(coluna).IsNull(); }
bool NuloOuZero(const VerificacaoFrete& v, const char* coluna) {
    const db::Field& f = v.d.FieldByName(coluna);
    return f.IsNull() || notas::NumeroOuZero(f.Value()) == 0;
}

[[noreturn]] void Recusa(const VerificacaoFrete& v, const std::string& texto, const char* coluna,
                         ui::MsgDlgType tipo = ui::MsgDlgType::mtInformation) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
    if (v.editor && coluna) v.editor->FocaCampo(coluna);
    throw core::Abort();
}

bool Confirma(const std::string& texto) {
    return ui::MessageDlg(texto, ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) == ui::mrYes;
}

void DataRetorno(VerificacaoFrete& v) {
    if (Nulo(v, "DATA_RETORNO")) v.d.FieldByName("DATA_RETORNO").SetValue(v.d.FieldByName("DATA_EMISSAO").Value());
}

void NumeroEEmissao(VerificacaoFrete& v) {
    if (Nulo(v, "NUMERO_CTRC")) Recusa(v, "É necessário Informar o número CTRC!", "NUMERO_CTRC");
    if (Nulo(v, "DATA_EMISSAO")) Recusa(v, "É necessário Informar a data de Emissão!", "DATA_EMISSAO");
}

// What a CT-e company's bill must carry, one after the other.
void CamposCTe(VerificacaoFrete& v) {
    if (!v.cte) return;
    const std::pair<const char*, const char*> obrigatorios[] = {
        {"ID_CIDADE_COLETA", "É necessário Informar o Local de Coleta!"},
        {"TOTAL_FATURA", "É necessário Informar o Valor da Fatura!"},
        {"ID_CIDADE_ENTREGA", "É necessário Informar o Local da Entrega!"},
        {"ID_ENTIDADE_REMETENTE", "É necessário Informar dados do Remetente!"},
        {"ID_ENTIDADE_DESTINATARIO", "É necessário Informar dados do Destinatário!"},
        {"SITUACAO_TRIBUTACAO_ICMS", "É necessário Informar a Situação Tributária do ICMS!"}};
    for (const auto& [coluna, texto] : obrigatorios)
        if (Nulo(v, coluna)) Recusa(v, texto, coluna);
    // The bill keeps the situation as a number ("020" as 20): compared without leading zeros.
    const core::Variant situacao = v.d.FieldByName("SITUACAO_TRIBUTACAO_ICMS").Value();
    const core::Variant reducao = notas::Consulta(
        "SELECT /*PRG#14960*/ CODIGO_TIPO_REDUCAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA WHERE NVL(LTRIM(CODIGO_SITUACAO_TRIBUTARIA, '0'), '0') = NVL(LTRIM(TO_CHAR(:S), '0'), '0')",
        {{"S", situacao}});
    if (notas::NumeroOuZero(reducao) != 0 && NuloOuZero(v, "ALIQUOTA_REDUCAO"))
        Recusa(v, "É necessário informar o campo Alíquota de Redução!", "ALIQUOTA_REDUCAO");
    const std::pair<const char*, const char*> seguintes[] = {
        {"CODIGO_NATUREZA_OPERACAO", "É necessário Informar o CFOP."},
        {"QUEMPAGA", "É necessário Informar o campo Quem Paga do Frete!"},
        {"CODIGO_VEICULO", "É necessário Informar o campo Código Veículo!"}};
    for (const auto& [coluna, texto] : seguintes)
        if (Nulo(v, coluna)) Recusa(v, texto, coluna);
    if (situacao.AsString().empty())
        Recusa(v, "É necessário Informar a Situação Tributária do ICMS!", "SITUACAO_TRIBUTACAO_ICMS");
    if (notas::Consulta("SELECT /*PRG#14960*/ 1 FROM ORVEX_FIS.SITUACAO_TRIBUTARIA WHERE NVL(LTRIM(CODIGO_SITUACAO_TRIBUTARIA, '0'), '0') = NVL(LTRIM(TO_CHAR(:S), '0'), '0')",
                        {{"S", situacao}})
            .IsNull())
        Recusa(v, "Situação Tributária ICMS inexistente !", "SITUACAO_TRIBUTACAO_ICMS", ui::MsgDlgType::mtError);
}

void Carimbos(VerificacaoFrete& v) {
    db::Field& obs = v.d.FieldByName("OBSERVACAO");
    if (!obs.IsNull()) obs.SetAsString(core::text::UpperCase(obs.AsString()));
    v.d.FieldByName("CODIGO_EMPRESA").SetAsFloat(v.lista.EmpresaEscolhida());
    if (v.d.State() != db::DataSetState::Insert) {
        v.d.FieldByName("USUARIO_ALTERACAO").SetAsString(RetornaUsuario());
        v.d.FieldByName("ALTERADO").SetAsFloat(1);
    }
}

void PartesENatureza(VerificacaoFrete& v) {
    const std::pair<const char*, const char*> campos[] = {
        {"ID_ENTIDADE_REMETENTE", "O campo Entidade do Remetente não foi informado!"},
        {"ID_ENTIDADE_DESTINATARIO", "O campo Entidade do Destinatário não foi informado!"},
        {"ID_NATUREZA_CARGA", "O campo Natureza Carga não foi informado!"},
        {"ID_CIDADE_COLETA", "O campo Local de Coleta não foi informado!"},
        {"ID_CIDADE_ENTREGA", "O campo Local de Entrega não foi informado!"}};
    for (const auto& [coluna, texto] : campos)
        if (NuloOuZero(v, coluna)) Recusa(v, texto, coluna);
}

void CfopDeSaida(VerificacaoFrete& v) {
    if (Nulo(v, "CODIGO_NATUREZA_OPERACAO"))
        Recusa(v, "O campo CFOP não foi informado!", "CODIGO_NATUREZA_OPERACAO");
    if (notas::Consulta("SELECT /*PRG#14960*/ 1 FROM ORVEX_MAT.NATUREZA_OPERACAO"
                        " WHERE CODIGO_NATUREZA_OPERACAO = :C AND OPERACAO = 'S'",
                        {{"C", core::Variant(notas::NumeroOuZero(v.d.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()))}})
            .IsNull())
        Recusa(v, "Natureza de Operação inexistente !", "CODIGO_NATUREZA_OPERACAO", ui::MsgDlgType::mtError);
}

void ViagemDoVeiculo(VerificacaoFrete& v) {
    if (Nulo(v, "ID_VIAGEM_TRANSPORTADORA")) return;
    const bool mesma = !notas::Consulta("SELECT 1 FROM ORVEX_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = :V"
                                        "   AND CODIGO_MOTORISTA = :M AND PLACA_VEICULO = :P",
                                        {{"V", v.d.FieldByName("ID_VIAGEM_TRANSPORTADORA").Value()},
                                         {"M", v.d.FieldByName("CODIGO_MOTORISTA").Value()},
                                         {"P", v.d.FieldByName("PLACA").Value()}})
                            .IsNull();
    if (!mesma && !Confirma("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "))
        throw core::Abort();
}

void RntrcDoVeiculo(VerificacaoFrete& v) {
    if (Nulo(v, "CODIGO_VEICULO") || !v.cte) return;
    auto q = notas::AbreConsulta("SELECT RNTRC FROM ORVEX_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :C",
                                 {{"C", v.d.FieldByName("CODIGO_VEICULO").Value()}});
    if (!q->IsEmpty() && q->FieldByName("RNTRC").IsNull())
        Recusa(v, "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!", nullptr,
               ui::MsgDlgType::mtError);
}

void SintegraRegistro70(VerificacaoFrete& v) {
    const double registro70 = notas::NumeroOuZero(notas::Consulta(
        "SELECT C.REGISTRO_70 FROM ORVEX_VEN.PARAMETROS P, ORVEX_VEN.CATEGORIA_PEDIDO C"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA",
        {{"EMPRESA", core::Variant(v.lista.EmpresaEscolhida())}}));
    if (registro70 != 1) return;
    const bool falta = v.d.FieldByName("SERIE_NF_TRANSPORTADA").AsString().empty() ||
                       Nulo(v, "EMISSAO_NF_TRANSPORTADA") || Nulo(v, "TOTAL_NF_TRANSPORTADA") ||
                       Nulo(v, "MODELO_NF_TRANSPORTADA");
    if (falta &&
        !Confirma("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para "
                  "gerar o arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal "
                  "transportada, essas informações são necessárias para geração do Sintegra. Deseja Continuar? "))
        throw core::Abort();
}

using Passo = void (*)(VerificacaoFrete&);
constexpr Passo kPassosGravacao[] = {DataRetorno,     NumeroEEmissao,  CamposCTe,      Carimbos,
                                     PartesENatureza, CfopDeSaida,     ViagemDoVeiculo, RntrcDoVeiculo,
                                     SintegraRegistro70};

}  // namespace fretes_gravacao

void VerificaFreteAntesDeGravar(ListaFretesCTRC& lista, db::DataSet& frete) {
    const bool cte = notas::NumeroOuZero(lista.Parametros().FieldByName("UTILIZA_CTE").Value()) == 1;
    fretes_gravacao::VerificacaoFrete v{lista, frete, F_Fretes_CTRC_Detalhe, cte};
    for (fretes_gravacao::Passo passo : fretes_gravacao::kPassosGravacao) passo(v);
}

void AbreEditorFreteCTRC(ListaFretesCTRC& lista, ui::Component* owner, int operacao) {
    auto* editor = ui::Create<TF_Fretes_CTRC_Detalhe>(owner, lista);
    try {
        db::Query* q = &lista.Fretes();
        if (operacao == 0) editor->NovoRegistro(q);
        else editor->AlteraRegistro(q);
    } catch (...) {
        editor->Free();
        throw;
    }
    editor->Free();
}
