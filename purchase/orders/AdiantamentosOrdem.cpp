// The advances of an order in the detail window: the list with its totals and buttons, the
// checks and defaults of an advance, the registration of its payee account, its payable
// title through the payables windows and its receipt.
#include <string>

#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/print/Document.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/CamposOrdem.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraAdiantamento.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/RAdiantamentoRecibo.h"

using campos::EmEdicao;
using campos::Recusa;
using campos::SemTexto;

namespace {

constexpr const char* kFormatoValor = "##,###,##0.00";

[[noreturn]] void Erro(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

// The plant's parameters (opened for the order's company) ask for the approval of orders.
bool ExigeAprovacao(db::Query& parametros) {
    return parametros.Active() && parametros.FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() == 1;
}

}  // namespace

void TF_OrdemCompraDetalhe::Ativa_Adiantamento() {
    const core::Variant ordem = Ordem().FieldByName("Número Ordem Compra").Value();
    for (db::Query* q : {Q_Adiantamento, Q_Total_Adiantamento}) {
        q->Close();
        q->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
        q->Open();
    }
    const std::string situacao = Ordem().FieldByName("Situação").AsString();
    const bool exigeAprovacao = ExigeAprovacao(*Q_Parametros);
    const bool trava = (exigeAprovacao && situacao == "AP") || situacao == "RE" || situacao == "CA";
    for (ui::Control* b : {SpeedButton18, SpeedButton19, SpeedButton20}) b->SetEnabled(!trava);
    const bool tem = !Q_Adiantamento->IsEmpty();
    SpeedButton7->SetEnabled(tem);
    SpeedButton8->SetEnabled(tem);
}

void TF_OrdemCompraDetalhe::SpeedButton18Click(ui::Component* Sender) {
    if (!lista.situacaoPermite(false) || !SpeedButton18->Enabled()) return;
    db::Query& o = Ordem();
    if (o.State() == db::DataSetState::Insert) {
        Grava();
        Altera();
    }
    try {
        if (Sender == SpeedButton18 || Sender == Adiciona2) {
            F_OrdemCompraAdiantamento->NovoRegistro(Q_Adiantamento);
        } else if (!Q_Adiantamento->IsEmpty()) {
            if (Sender == SpeedButton20 || Sender == Exclui2) {
                int retorno = 0;
                F_OrdemCompraAdiantamento->ExcluiRegistro(Q_Adiantamento, true, retorno);
            } else {
                F_OrdemCompraAdiantamento->AlteraRegistro(Q_Adiantamento);
            }
        }
    } catch (...) {
        Ativa_Adiantamento();
        throw;
    }
    Ativa_Adiantamento();
}

void TF_OrdemCompraDetalhe::DBGrid15TitleClick(ui::Component*, ui::Column* Column) { CliqueTitulo(Column); }

void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterInsert(db::DataSet& d) {
    db::Query& o = Ordem();
    d.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_ADIANTAMENTO_COMPRA_GADO"));
    d.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(o.FieldByName("Número Ordem Compra").Value());
    d.FieldByName("Data Pagamento").SetAsDateTime(core::Clock::Today());
    d.FieldByName("DEDUZ_ACERTO_FINAL").SetAsFloat(1);
    d.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(o.FieldByName("Empresa").Value());
    d.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .SetValue(RetornaCampo("ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", o.FieldByName("Empresa").Value()));
    d.FieldByName("Favorecido").SetValue(o.FieldByName("Pecuarista").Value());
    d.FieldByName("CNPJ_CPF_FAVORECIDO")
        .SetValue(RetornaCampo("ORVEX_VEN.ENTIDADE", "CPF_CNPJ", "CODIGO_ENTIDADE", "",
                               o.FieldByName("Código Pecuarista").Value()));
    d.FieldByName("TIPO_CONTA").SetAsFloat(1);
    d.FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforePost(db::DataSet& d) {
    db::Query& o = Ordem();
    TF_OrdemCompraAdiantamento* editor = F_OrdemCompraAdiantamento;
    // Only the editor on screen speaks for the species: the list it keeps from an earlier
    // advance must not overwrite the species of an advance posted from elsewhere.
    if (editor && editor->Visible() && editor->Q_Especie_Titulo->Active() && !editor->Q_Especie_Titulo->IsEmpty())
        d.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
            .SetValue(editor->Q_Especie_Titulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
    d.FieldByName("Deduzir").SetAsString(d.FieldByName("DEDUZ_ACERTO_FINAL").AsInteger() == 1 ? "1" : "0");
    if (!PrimeiroValor(" select /*PRG# 3362*/ 1 from ORVEX_PEC.acerto WHERE ID_ORDEM_COMPRA_GADO = :ORDEM "
                       "AND VALOR_ADIANTAMENTO > 0 AND CANCELADO = 0",
                       {{"ORDEM", o.FieldByName("Número Ordem Compra").Value()}})
             .IsNull())
        Recusa("ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar "
               "Adiantamento(s)! ");
    if (d.FieldByName("Tipo").AsString() == "ICMS COMPRA" &&
        (SemTexto(d.FieldByName("Favorecido")) || d.FieldByName("Banco").IsNull() ||
         SemTexto(d.FieldByName("Agência")) || SemTexto(d.FieldByName("Conta Corrente"))))
        Erro("Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! ");
    const int unificado = editor ? editor->plano_contas_unificado
                                 : static_cast<int>(RetornaConfig("plano_contas_unificado").AsInteger());
    if (unificado == 1 && !SemTexto(d.FieldByName("CODIGO_EMPENHO")) &&
        PrimeiroValor("SELECT 1 FROM (" + SqlContasContabeisAdiantamento(":EMPRESA") +
                          ") WHERE \"Código Conta Contábil\" = :EMPENHO",
                      {{"EMPRESA", o.FieldByName("Empresa").Value()}, {"EMPENHO", d.FieldByName("CODIGO_EMPENHO").Value()}})
            .IsNull())
        Erro("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
             "configurá-la no cadastro de Plano de Contas! ");
    const core::Variant banco = d.FieldByName("Banco").Value();
    if (banco.IsNull() ||
        PrimeiroValor("SELECT CODIGO_BANCO FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = :B", {{"B", banco}}).IsNull())
        Recusa("ATENÇÃO: Banco Inexistente ou não informado! ");
    if (SemTexto(d.FieldByName("Favorecido"))) Recusa("ATENÇÃO: Nome do Favorecido não informado! ");
    if (SemTexto(d.FieldByName("Agência"))) Recusa("ATENÇÃO: Agência do Favorecido não informada! ");
    if (SemTexto(d.FieldByName("Conta Corrente"))) Recusa("ATENÇÃO: Conta Corrente do Favorecido não informada! ");
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterPost(db::DataSet& d) {
    const core::Variant vendedor = Ordem().FieldByName("ID_ENTIDADE_PROPRIETARIO").Value();
    const core::Variant conta = PrimeiroValor(
        "SELECT /*PRG# 3362*/ ID_CONTA_CORRENTE_ENTIDADE , CODIGO_BANCO, AGENCIA, CONTA, NOME "
        "FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE CODIGO_BANCO = :CODIGO_BANCO AND CONTA = :CONTA "
        "AND AGENCIA = :AGENCIA AND ID_ENTIDADE = :ID_ENTIDADE",
        {{"CODIGO_BANCO", d.FieldByName("Banco").Value()},
         {"CONTA", d.FieldByName("Conta Corrente").Value()},
         {"AGENCIA", d.FieldByName("Agência").Value()},
         {"ID_ENTIDADE", vendedor}});
    if (!conta.IsNull()) {
        if (!SemTexto(d.FieldByName("CNPJ_CPF_FAVORECIDO")))
            ExecutaSql({"UPDATE ORVEX_FIN.CONTA_CORRENTE_ENTIDADE SET CNPJ_CPF_FAVORECIDO = :C",
                        " WHERE ID_CONTA_CORRENTE_ENTIDADE = :ID"},
                       {{"C", d.FieldByName("CNPJ_CPF_FAVORECIDO").Value()}, {"ID", conta}});
        return;
    }
    if (ui::MessageDlg("Deseja incluir no cadastro de contas correntes?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo, &ModuleApplication()) != ui::mrYes)
        return;
    ExecutaSql({"INSERT INTO ORVEX_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, CODIGO_BANCO, ID_ENTIDADE,",
                "  CONTA, AGENCIA, NOME, ATIVA, TIPO, CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, DIGITO_AGENCIA,",
                "  DIGITO_CONTA)",
                " VALUES (:ID, :CODIGO_BANCO, :ID_ENTIDADE, :CONTA, :AGENCIA, :NOME, 1, :TIPO, :CNPJ, :PESSOA,",
                "  :DIGITO_AGENCIA, :DIGITO_CONTA)"},
               {{"ID", core::Variant(ProximaSequencia("ORVEX_FIN.SQ_CONTA_CORRENTE_ENTIDADE"))},
                {"CODIGO_BANCO", d.FieldByName("Banco").Value()},
                {"ID_ENTIDADE", vendedor},
                {"CONTA", d.FieldByName("Conta Corrente").Value()},
                {"AGENCIA", d.FieldByName("Agência").Value()},
                {"NOME", d.FieldByName("Favorecido").Value()},
                {"TIPO", d.FieldByName("Tipo").Value()},
                {"CNPJ", d.FieldByName("CNPJ_CPF_FAVORECIDO").Value()},
                {"PESSOA", d.FieldByName("TIPO_PESSOA_FAVORECIDO").Value()},
                {"DIGITO_AGENCIA", d.FieldByName("DIGITO_AGENCIA").Value()},
                {"DIGITO_CONTA", d.FieldByName("DIGITO_CONTA_CORRENTE").Value()}});
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforeDelete(db::DataSet& d) {
    const core::Variant titulo = d.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    if (titulo.IsNull()) return;
    if (PrimeiroValor("SELECT DATA_BAIXA FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                      {{"T", titulo}})
            .IsNull())
        return;
    ModuleApplication().MessageBox("Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar "
                                   "Baixado(Liquidado).\rTitulo a Pagar Chave: " +
                                       Numero(titulo),
                                   "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    throw core::Abort();
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterScroll(db::DataSet& d) {
    SpeedButton7->SetHint(d.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull() ? "Gera Título" : "Modifica Título");
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterOpen(db::DataSet& d) {
    d.FieldByName("Valor").SetDisplayFormat(kFormatoValor);
    Q_AdiantamentoAfterScroll(d);
}

void TF_OrdemCompraDetalhe::Q_Total_AdiantamentoAfterOpen(db::DataSet& d) {
    for (const char* c : {"Valor Total", "TOTAL SIM"}) d.FieldByName(c).SetDisplayFormat(kFormatoValor);
    d.First();  // the footer's texts show the formats
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoCalcFields(db::DataSet& d) {
    // The dataset reads as calculating here; only a line being typed is ever modified.
    if (d.Modified() && d.FieldByName("Percentual").AsFloat() > 100) ui::ShowMessage("> 100", &ModuleApplication());
}

// ---- payable title of an advance

void TF_OrdemCompraDetalhe::SpeedButton7Click(ui::Component*) {
    if (!lista.situacaoPermite(false) || Q_Adiantamento->IsEmpty()) return;
    if (Q_Adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull())
        GeraTituloAdiantamento();
    else
        ModificaTituloAdiantamento();
}

namespace {

// The payables list, never shown, for one title of the advance; released on every way out.
struct ListaTitulos {
    explicit ListaTitulos(ui::Component* dono) {
        F_Titulo_Pagar = ui::Create<TF_Titulo_Pagar>(dono);
        F_Titulo_Pagar->Q_Empresa->Open();
    }
    ~ListaTitulos() {
        if (F_Titulo_Pagar) F_Titulo_Pagar->Free();
        F_Titulo_Pagar = nullptr;
    }
    ListaTitulos(const ListaTitulos&) = delete;
    ListaTitulos& operator=(const ListaTitulos&) = delete;
    db::Query& Abre(const core::Variant& chave, bool situacoes) {
        db::Query& t = *F_Titulo_Pagar->Q_TituloPagar;
        t.Close();
        t.ParamByName("chave").SetValue(chave);
        t.ParamByName("empresa").SetAsFloat(0);
        t.ParamByName("Usuario").SetAsString(RetornaUsuario());
        if (situacoes)
            for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(p).SetAsString("S");
        t.Open();
        return t;
    }
};

}  // namespace

void TF_OrdemCompraDetalhe::GeraTituloAdiantamento() {
    db::Query& a = *Q_Adiantamento;
    db::Query& o = Ordem();
    const double fornecedor =
        PrimeiroValor("SELECT /*PRG# 3362*/ CODIGO_FORNECEDOR FROM ORVEX_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE ",
                      {{"ID_ENTIDADE", o.FieldByName("ID_ENTIDADE_PROPRIETARIO").Value()}})
            .AsFloat();
    const core::Variant especie = a.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value();
    if (PrimeiroValor("SELECT 1 FROM ORVEX_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = :USUARIO "
                      "AND ID_ESPECIE_TITULO = :ESPECIE",
                      {{"USUARIO", core::text::UpperCase(core::text::Trim(RetornaUsuario()))}, {"ESPECIE", especie}})
            .IsNull())
        Recusa("Espécie de Título não permitida para o usuário! Por favor, verifique!");

    ListaTitulos lista(this);
    db::Query& t = lista.Abre(core::Variant(1.0), false);
    F_Titulo_Pagar->titulo = true;
    t.Insert();
    const bool exigeAprovacao = ExigeAprovacao(*Q_Parametros);
    t.FieldByName("CODIGO_EMPRESA").SetValue(o.FieldByName("Empresa").Value());
    t.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(a.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
    if (fornecedor != 0) {
        t.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(fornecedor);
        t.FieldByName("Razao_Social_Fornecedor")
            .SetValue(RetornaCampo("ORVEX_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "",
                                   core::Variant(fornecedor)));
    }
    t.FieldByName("DATA_EMISSAO").SetAsDateTime(DataServidor());
    t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(a.FieldByName("Data Pagamento").Value());
    t.FieldByName("DATA_VENCIMENTO").SetValue(a.FieldByName("Data Pagamento").Value());
    t.FieldByName("CODIGO_INDICE").SetAsFloat(1);
    t.FieldByName("ORIGEM").SetAsString("A");
    t.FieldByName("VALOR").SetValue(a.FieldByName("Valor").Value());
    t.FieldByName("NUMERO_TITULO").SetAsString(Numero(o.FieldByName("Número Ordem Compra").Value()));
    t.FieldByName("NUMERO_TITULO_BANCO").SetAsString(".");
    t.FieldByName("Codigo_Empenho").SetValue(a.FieldByName("CODIGO_EMPENHO").Value());
    t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
    t.FieldByName("Descricao_Especie_Titulo")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "DESCRICAO", "SEQUENCIAL_ESPECIE_TITULO", "", especie));
    t.FieldByName("codigo_especie")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE", "SEQUENCIAL_ESPECIE_TITULO", "", especie));
    t.FieldByName("COMPRA_GADO_APROVADA").SetAsFloat(exigeAprovacao ? 0 : 1);
    if (fornecedor != 0)
        t.FieldByName("Razao_Social_Fornecedor")
            .SetValue(RetornaCampo("ORVEX_MAT.Fornecedor", "Razao_Social", "Codigo_Fornecedor", "",
                                   t.FieldByName("CODIGO_FORNECEDOR").Value()));

    TF_Titulo_Pagar_Detalhe& e = *F_Titulo_Pagar_Detalhe;
    e.AtivaOuDesativa = true;
    e.RG_Origem->SetReadOnly(true);
    e.RG_Origem->SetEnabled(false);
    e.DBEdit2->SetEnabled(false);
    e.b_Fornecedor->SetEnabled(false);
    e.B_Novo->SetEnabled(false);
    e.Novo1->SetEnabled(false);
    e.DBEdit7->SetReadOnly(true);
    // The advance takes the title's key inside the title's own save: both are written or
    // neither is.
    const core::Variant idAdiantamento = a.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").Value();
    bool vinculou = false;
    e.OnCommit = [&t, &a, idAdiantamento, &vinculou](bool excluindo) {
        if (excluindo) return;
        const core::Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
        if (PrimeiroValor(" select /*PRG# 3362*/ 1 from ORVEX_fin.titulo_pagar where sequencial_titulo_pagar = "
                          ":sequencial_titulo_pagar ",
                          {{"sequencial_titulo_pagar", chave}})
                .IsNull())
            return;
        if (a.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").Value() != idAdiantamento)
            a.Locate("ID_ADIANTAMENTO_COMPRA_GADO", idAdiantamento);
        if (!EmEdicao(a)) a.Edit();
        a.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
        a.Post();
        a.ApplyUpdates();
        const core::Variant adiantamentoFornecedor =
            PrimeiroValor("SELECT /*PRG# 3362*/ id_adiantamento_fornecedor FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR "
                          " WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar ",
                          {{"sequencial_titulo_pagar", chave}});
        if (!adiantamentoFornecedor.IsNull())
            ExecutaSql({"BEGIN", "UPDATE ORVEX_fin.titulo_pagar ",
                        "   SET id_adiantamento_fornecedor = :id_adiantamento_fornecedor ",
                        " WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar; ", "END;"},
                       {{"id_adiantamento_fornecedor", adiantamentoFornecedor}, {"sequencial_titulo_pagar", chave}});
        vinculou = true;
    };
    // A link the title's save did not keep is dropped from the list as well.
    const auto descarta = [&a] {
        if (EmEdicao(a)) a.Cancel();
        if (a.UpdatesPending()) a.CancelUpdates();
    };
    try {
        e.ShowModal();
    } catch (...) {
        descarta();
        Ativa_Adiantamento();
        throw;
    }
    const bool gravado =
        vinculou && !PrimeiroValor("SELECT 1 FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                                   {{"T", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}})
                         .IsNull();
    if (gravado) a.CommitUpdates();
    else descarta();
    Ativa_Adiantamento();
}

void TF_OrdemCompraDetalhe::ModificaTituloAdiantamento() {
    ListaTitulos lista(this);
    db::Query& t = lista.Abre(Q_Adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value(), true);
    if (t.IsEmpty()) {
        ui::MessageDlg("Usuário não possui direitos para alterar este vencimento !", ui::MsgDlgType::mtInformation,
                       ui::mbOK, &ModuleApplication());
        return;
    }
    TF_Titulo_Pagar_Detalhe& e = *F_Titulo_Pagar_Detalhe;
    e.B_Novo->SetVisible(false);
    e.B_Novo->SetCaption("");
    e.Novo1->SetVisible(false);
    e.Novo1->SetEnabled(false);
    e.RG_Origem->SetReadOnly(true);
    F_Titulo_Pagar->B_Altera->Click();
}

// ---- receipt

void TF_OrdemCompraDetalhe::SpeedButton8Click(ui::Component*) {
    if (Q_Adiantamento->IsEmpty()) return;
    Q_Empresa->Close();
    Q_Empresa->ParamByName("CODIGO_EMPRESA").SetValue(Ordem().FieldByName("Empresa").Value());
    Q_Empresa->Open();
    F_RAdiantamentoRecibo = ui::Create<TF_RAdiantamentoRecibo>(this);
    ui::Owned<TF_RAdiantamentoRecibo> recibo(F_RAdiantamentoRecibo);
    struct Limpa {
        ~Limpa() { F_RAdiantamentoRecibo = nullptr; }
    } limpa;
    F_Preview = ui::Create<TF_Preview>(this);
    ui::Owned<TF_Preview> viewer(F_Preview);
    viewer->Execute(recibo->Documento());
}
