// The chain of checks an order row runs before it is written, whoever posts it: the detail
// window's save, a state mirrored into the row, a move on the planner.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "integrations/SEFAZ.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"

namespace gravacao_ordem_compra {

enum class Caixa { Aviso, Atencao, Erro };

// Shows the refusal, moves the focus to the detail window's control when it can take it,
// and abandons the post.
[[noreturn]] void Recusa(const std::string& texto, Caixa caixa = Caixa::Aviso, const char* foco = nullptr) {
    if (caixa == Caixa::Atencao)
        ModuleApplication().MessageBox(texto, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    else
        ui::MessageDlg(texto, caixa == Caixa::Erro ? ui::MsgDlgType::mtError : ui::MsgDlgType::mtWarning, ui::mbOK,
                       &ModuleApplication());
    if (foco && F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->Visible()) {
        auto* c = dynamic_cast<ui::WinControl*>(F_OrdemCompraDetalhe->FindComponent(foco));
        try {
            if (c && c->CanFocus()) c->SetFocus();
        } catch (const std::exception&) {
        }
    }
    throw core::Abort();
}

bool Mudou(const db::Field& f) { return f.Value() != f.OldValue(); }

bool Vazio(const db::Field& f) { return f.IsNull() || core::text::Trim(f.AsString()).empty(); }

std::string Data(const core::Variant& v) { return core::text::FormatDateTime("dd/mm/yyyy", v.AsDateTime()); }

// The seller's CNPJ and state at the registry: 0 active (or not asked), 1 not active, -1 no answer.
int ConsultaRegistro(TF_SEFAZ*& sefaz, ui::Component* dono, db::DataSet& d) {
    const auto q = AbreConsulta(
        "SELECT NVL(P.CNPJ_PROPRIEDADE, E.CPF_CNPJ) CPF_CNPJ, NVL(CI.UF, E.UF) UF, E.TIPO_ENTIDADE "
        "FROM ORVEX_VEN.ENTIDADE E JOIN ORVEX_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = E.ID_ENTIDADE "
        "JOIN ORVEX_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = :PROPRIEDADE "
        "LEFT JOIN ORVEX_FIN.CEP CP ON CP.CEP = P.CEP LEFT JOIN ORVEX_FIN.CIDADE CI ON CI.CODIGO = CP.CODIGO_CIDADE "
        "WHERE E.ID_ENTIDADE = :PECUARISTA",
        {{"PROPRIEDADE", d.FieldByName("ID_PROPRIEDADE_RURAL").Value()},
         {"PECUARISTA", d.FieldByName("ID_PECUARISTA").Value()}});
    if (q->IsEmpty() || q->FieldByName("TIPO_ENTIDADE").AsString() != "J") return 0;
    if (!sefaz) sefaz = ui::Create<TF_SEFAZ>(dono);
    return sefaz->ConsultaCNPJ(d.FieldByName("Empresa").AsFloat(), q->FieldByName("CPF_CNPJ").AsString(),
                               q->FieldByName("UF").AsString());
}

// The newest block of a farm, refused unless approved away.
void VerificaBloqueio(db::Query& situacao, const core::Variant& propriedade) {
    situacao.Close();
    situacao.ParamByName("ID_PROPRIEDADE_RURAL").SetValue(propriedade);
    situacao.Open();
    if (situacao.IsEmpty() || situacao.FieldByName("TIPO").AsString() != "B" ||
        situacao.FieldByName("SITUACAO_APROVACAO").AsString() == "A")
        return;
    Recusa("Atenção! Propriedade Rural Bloqueada!\rMotivo: " + situacao.FieldByName("MOTIVO").AsString(),
           Caixa::Atencao);
}

std::string Nome20(const db::Field& codigo) {
    if (codigo.IsNull() || codigo.AsFloat() <= 0) return "";
    return RetornaCampo("ORVEX_VEN.ENTIDADE", "substr(NOME,1,20)", "CODIGO_ENTIDADE", "", codigo.Value()).AsString();
}

}  // namespace

bool TF_OrdemCompra::ValidaSeExistenciaAcerto() {
    try {
        return PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = :O",
                             {{"O", MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").Value()}})
                   .AsInteger() == 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool TF_OrdemCompra::ValidaNecessidadeAtualizaRecebimento() {
    try {
        db::Query& o = *MainTable;
        return PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_ORDEM_COMPRA_GADO = :O "
                             "AND ID_PROPRIEDADE_RURAL = :P AND ID_ENTIDADE_PROPRIETARIO = :E",
                             {{"O", o.FieldByName("ID_ORDEM_COMPRA_GADO").Value()},
                              {"P", o.FieldByName("ID_PROPRIEDADE_RURAL").OldValue()},
                              {"E", o.FieldByName("ID_ENTIDADE_PROPRIETARIO").OldValue()}})
                   .AsInteger() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool TF_OrdemCompra::ValidaNecessidadeAtualizaNotaFiscal() {
    try {
        return PrimeiroValor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :O",
                             {{"O", MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").Value()}})
                   .AsInteger() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

void TF_OrdemCompra::MainTableBeforePost(db::DataSet& d) {
    const bool inclui = d.State() == db::DataSetState::Insert;
    const bool altera = d.State() == db::DataSetState::Edit;
    db::Field& pecuarista = d.FieldByName("Código Pecuarista");
    db::Field& propriedade = d.FieldByName("ID_PROPRIEDADE_RURAL");
    const bool trocaParte = gravacao_ordem_compra::Mudou(pecuarista) || gravacao_ordem_compra::Mudou(propriedade);
    const core::Variant ordem = d.FieldByName("ID_ORDEM_COMPRA_GADO").Value();

    if (trocaParte && VerificaExisteEscalaAbate())
        gravacao_ordem_compra::Recusa("ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será "
               "possivel alterar Pecuarista e Propriedade Rural.");
    if (pecuarista.IsNull()) gravacao_ordem_compra::Recusa("ATENÇÃO! É necessário informar o Pecuarista!", gravacao_ordem_compra::Caixa::Aviso, "DBEdit2");
    if (propriedade.IsNull())
        gravacao_ordem_compra::Recusa("ATENÇÃO! É necessário informar a Propriedade Rural!", gravacao_ordem_compra::Caixa::Aviso, "DBEdit3");
    if (altera) {
        const auto r = AbreConsulta(
            "SELECT R.PECUARISTA_PRINCIPAL, E.CODIGO_ENTIDADE FROM ORVEX_PEC.RECEBIMENTO_GADO R, ORVEX_VEN.ENTIDADE E "
            "WHERE E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO AND R.ID_ORDEM_COMPRA_GADO = :O "
            "ORDER BY R.ID_RECEBIMENTO_GADO",
            {{"O", ordem}});
        if (!r->IsEmpty() && r->FieldByName("PECUARISTA_PRINCIPAL").AsInteger() == 1 &&
            r->FieldByName("CODIGO_ENTIDADE").AsString() == pecuarista.AsString())
            gravacao_ordem_compra::Recusa("Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o Pecuarista e/ou Propriedade "
                   "da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!",
                   gravacao_ordem_compra::Caixa::Atencao);
    }
    int registro = 0;
    if (inclui || (altera && gravacao_ordem_compra::Mudou(propriedade))) {
        registro = gravacao_ordem_compra::ConsultaRegistro(F_SEFAZ, this, d);
        if (registro == 1)
            gravacao_ordem_compra::Recusa("ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.", gravacao_ordem_compra::Caixa::Aviso,
                   "DBEdit2");
        if (registro == -1)
            gravacao_ordem_compra::Recusa("ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por "
                   "favor, tente novamente mais tarde.");
    }
    // Asked here, written only when the whole chain lets the post through.
    std::function<void()> levaAosDocumentos;
    if (altera && registro == 0 && trocaParte && ValidaSeExistenciaAcerto() &&
        (ValidaNecessidadeAtualizaRecebimento() || ValidaNecessidadeAtualizaNotaFiscal())) {
        if (ui::MessageDlg("Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas "
                           "Fiscais desta Ordem de Compra. Deseja continuar?",
                           ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) != ui::mrYes)
            throw core::Abort();
        const ParametrosSql p{{"P", propriedade.Value()},
                              {"E", d.FieldByName("ID_ENTIDADE_PROPRIETARIO").Value()},
                              {"O", ordem}};
        levaAosDocumentos = [p] {
            ExecutaSql({"UPDATE ORVEX_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = :P, ID_ENTIDADE_PROPRIETARIO = :E "
                        "WHERE ID_ORDEM_COMPRA_GADO = :O"},
                       p);
            ExecutaSql({"UPDATE ORVEX_PEC.NOTA_FISCAL_PRODUTOR SET ID_PROPRIEDADE_RURAL = :P, ID_ENTIDADE = :E "
                        "WHERE ID_ORDEM_COMPRA_GADO = :O"},
                       p);
        };
    }
    const double proprietario = d.FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat();
    if (proprietario != 0 && propriedade.AsFloat() != 0 && !ValidaPropriedade(proprietario, propriedade.AsFloat()))
        throw core::Abort();
    VerificaFaturada(ordem);
    VerificaDatas(d);
    gravacao_ordem_compra::VerificaBloqueio(*Q_VerificaSituacao, propriedade.Value());
    if (d.FieldByName("ID_PROPRIEDADE_RURAL_RECEB").AsFloat() != 0)
        gravacao_ordem_compra::VerificaBloqueio(*Q_VerificaSituacao, d.FieldByName("ID_PROPRIEDADE_RURAL_RECEB").Value());
    VerificaJanelaAbate(d);
    PosicaoPlanejador(d);
    VerificaCadastros(d);
    VerificaPrecoOriginacao(d);
    if (d.FieldByName("ID_PROPRIEDADE_RURAL_RECEB").Value() == propriedade.Value())
        gravacao_ordem_compra::Recusa("Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!",
               gravacao_ordem_compra::Caixa::Erro);
    if (levaAosDocumentos) levaAosDocumentos();
}

void TF_OrdemCompra::VerificaFaturada(const core::Variant& ordem) {
    const core::Variant faturada = PrimeiroValor(
        "SELECT /*PRG# 3362*/ DECODE(A.ID_ACERTO, NULL, 0, DECODE(NVL(A.CANCELADO, 0), 1, 0, "
        "DECODE(L.DATA_LIBERACAO_FAT, NULL, 0, 1))) FATURADA FROM ORVEX_PEC.LOTE_ABATE L "
        "LEFT JOIN ORVEX_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
        "LEFT JOIN ORVEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO "
        "WHERE L.ID_ORDEM_COMPRA_GADO = :O ORDER BY 1",
        {{"O", ordem}});
    if (!faturada.IsNull() && faturada.AsInteger() == 1)
        gravacao_ordem_compra::Recusa("Operação não Permitida!\r\nOrdem de Compra Faturada!");
}

void TF_OrdemCompra::VerificaDatas(db::DataSet& d) {
    if (d.FieldByName("UTILIZA_VALIDADE_OC").AsInteger() != 1 || d.State() != db::DataSetState::Edit ||
        !F_OrdemCompraDetalhe || !F_OrdemCompraDetalhe->Showing())
        return;
    const db::Field& validade = d.FieldByName("DATA_VALIDADE");
    if (!validade.IsNull() && d.FieldByName("Data Abate").AsFloat() > validade.AsFloat())
        gravacao_ordem_compra::Recusa("Operação não Permitida!\r\nA Data do Abate não poderá ser maior que a Data de Validade da Ordem de "
               "Compra!");
}

void TF_OrdemCompra::VerificaJanelaAbate(db::DataSet& d) {
    const auto janela = AbreConsulta(
        "SELECT /*PRG# 3356*/ TRUNC(SYSDATE) - DIAS_LIMITE_ABATE DATA_ABAIXO, TRUNC(SYSDATE) + DIAS_LIMITE_ABATE "
        "DATA_ACIMA FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
        {{"E", d.FieldByName("Empresa").Value()}});
    // Without a limit configured there is no window to keep.
    if (janela->IsEmpty() || janela->FieldByName("DATA_ABAIXO").IsNull()) return;
    const core::Variant abaixo = janela->FieldByName("DATA_ABAIXO").Value();
    const core::Variant acima = janela->FieldByName("DATA_ACIMA").Value();
    const double abate = d.FieldByName("Data Abate").AsFloat();
    if (abate >= abaixo.AsFloat() && abate <= acima.AsFloat()) return;
    gravacao_ordem_compra::Recusa("A Data do Abate deve estar entre: " + gravacao_ordem_compra::Data(abaixo) + " A " + gravacao_ordem_compra::Data(acima), gravacao_ordem_compra::Caixa::Aviso,
           "AdrockDBDateTimeEdit2");
}

void TF_OrdemCompra::PosicaoPlanejador(db::DataSet& d) {
    db::Field& abate = d.FieldByName("Data Abate");
    if (d.State() == db::DataSetState::Insert || gravacao_ordem_compra::Mudou(abate)) {
        const core::Variant n = PrimeiroValor(
            "SELECT /*PRG# 7184*/ COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE DATA_ABATE = :D "
            "AND ID_ORDEM_COMPRA_GADO <> :O",
            {{"D", abate.Value()}, {"O", d.FieldByName("ID_ORDEM_COMPRA_GADO").Value()}});
        d.FieldByName("CAMPO_RESOURCE").SetAsFloat(n.IsNull() ? 0 : n.AsFloat());
    }
    d.FieldByName("NUMERO_DESCRICAO_OC")
        .SetAsString("O.C: Nº " + d.FieldByName("Número Ordem Compra").AsString() + "\r\nPec: " +
                     gravacao_ordem_compra::Nome20(d.FieldByName("Código Pecuarista")) + "\r\nAss: " +
                     gravacao_ordem_compra::Nome20(d.FieldByName("Código Assessor")) + "\r\nCabeças: " + d.FieldByName("CABECA").AsString());
}

void TF_OrdemCompra::VerificaCadastros(db::DataSet& d) {
    db::Query& compra = *Q_Parametro_Compra;
    const bool temCompra = compra.Active() && !compra.IsEmpty();
    if (temCompra && d.FieldByName("NUMERO_CAR").IsNull() &&
        compra.FieldByName("VALIDA_CADAST_AMBIENTAL_RURAL").AsInteger() == 1)
        gravacao_ordem_compra::Recusa("Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o Cadastro "
               "Ambiental.");
    if (temCompra && d.FieldByName("Código Funcionário").IsNull() &&
        compra.FieldByName("INFORMAR_COMPRADOR_OC").AsInteger() == 1)
        gravacao_ordem_compra::Recusa("Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o Comprador "
               "Informado.");
    const core::Variant empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA").Value();
    const std::string codigo = core::text::FormatFloat("0", empresa.IsNull() ? 0 : empresa.AsFloat());
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :E",
                      {{"E", empresa}})
            .AsInteger() == 0)
        gravacao_ordem_compra::Recusa("Não existe parametros de Ordem de Compra de Gado configurado para a empresa " + codigo + ".");
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E", {{"E", empresa}})
            .AsInteger() == 0)
        gravacao_ordem_compra::Recusa("Não existe parametros de Compra de Gado configurado para a empresa " + codigo + ".");
    if (!validarOCTerceiro())
        gravacao_ordem_compra::Recusa("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista " +
                   d.FieldByName("Código Pecuarista").AsString() + " - " + d.FieldByName("Pecuarista").AsString(),
               gravacao_ordem_compra::Caixa::Aviso, "DBEdit2");
    const core::Variant rastreabilidade = RetornaConfig("UTILIZA_RASTREABILIDADE");
    if ((d.FieldByName("RASTREADO").AsInteger() == 1 ||
         (!rastreabilidade.IsNull() && rastreabilidade.AsInteger() == 1)) &&
        d.FieldByName("SIGLA").IsNull())
        gravacao_ordem_compra::Recusa("Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é obrigatório informar "
               "a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!",
               gravacao_ordem_compra::Caixa::Aviso, "DBEdt_Procedencia");
    if (d.FieldByName("HABILITADO_UE").AsInteger() == 1 && gravacao_ordem_compra::Vazio(d.FieldByName("ID_DESTINO_ABATE")))
        gravacao_ordem_compra::Recusa("A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União Européia\" "
               "marcado.\rÉ obrigatório informar a PROCEDÊNCIA neste caso.",
               gravacao_ordem_compra::Caixa::Aviso, "DBEdt_Procedencia");
    const db::Field& assessor = d.FieldByName("ID_ENTIDADE_ACESSOR");
    if (!assessor.IsNull() && assessor.AsFloat() != 0 && EntidadeAtiva(assessor.AsFloat()) == 0)
        gravacao_ordem_compra::Recusa("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               gravacao_ordem_compra::Caixa::Erro);
    if (d.FieldByName("Código Pecuarista").AsFloat() > 0 &&
        EntidadeAtiva(d.FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat()) == 0)
        gravacao_ordem_compra::Recusa("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               gravacao_ordem_compra::Caixa::Erro);
    if (!ValidaProcedencia(d)) throw core::Abort();
}

void TF_OrdemCompra::VerificaPrecoOriginacao(db::DataSet& d) {
    db::Query& compra = *Q_Parametro_Compra;
    if (!compra.Active() || compra.IsEmpty() || compra.FieldByName("VALIDAR_COTA_OC").AsInteger() != 2) return;
    const core::Variant filtro = compra.FieldByName("COTA_ABATE_DATA_DIGITACAO").AsInteger() == 1
                                     ? d.FieldByName("Data").Value()
                                     : d.FieldByName("Data Abate").Value();
    const core::Variant tabela = PrimeiroValor(
        "SELECT P.ID_PRECO_ORIGINACAO FROM ORVEX_PEC.PRECO_ORIGINACAO P, ORVEX_PEC.PRECO_ORIGINACAO_ITEM I "
        "WHERE I.ID_PRECO_ORIGINACAO = P.ID_PRECO_ORIGINACAO AND P.SITUACAO = 'A' AND NVL(P.ENCERRADA, 0) = 0 "
        "AND TRUNC(:DATA) BETWEEN P.VIGENCIA_INICIAL AND P.VIGENCIA_FINAL AND P.CODIGO_EMPRESA = :E "
        "ORDER BY P.ID_PRECO_ORIGINACAO, I.ID_ESPECIE_GADO",
        {{"DATA", filtro}, {"E", Q_Empresa->FieldByName("CODIGO_EMPRESA").Value()}});
    if (d.State() != db::DataSetState::Insert) return;
    if (tabela.IsNull())
        gravacao_ordem_compra::Recusa("Atenção! Não existe tabela de Preço vigente na data " + gravacao_ordem_compra::Data(filtro) + ". Por favor verifique!",
               gravacao_ordem_compra::Caixa::Erro);
    d.FieldByName("ID_PRECO_ORIGINACAO").SetValue(tabela);
}
