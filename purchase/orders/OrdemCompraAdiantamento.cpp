#include "purchase/orders/OrdemCompraAdiantamento.h"

#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/Preview.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/CF_OrdemCompraDetalhe.h"
#include "purchase/orders/DetalheOrdem.h"
#include "purchase/orders/CF_OrdemCompraAdiantamento.form.h"
#include "purchase/orders/CamposOrdem.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraAdiantamento.form.h"
#include "purchase/orders/OrdemCompraContaFavorecido.h"
#include "purchase/orders/RotulosRelatorio.h"

TF_OrdemCompraAdiantamento* F_OrdemCompraAdiantamento = nullptr;

using campos::EmEdicao;
using campos::SemTexto;

namespace {

namespace tx = core::text;

// The seller's active accounts and the bank data of his supplier record that no registered
// account repeats, numbered by Seq (the twelfth column, the lookup's result).
constexpr const char* kContasFavorecido =
    "SELECT /*PRG# 3357*/ X.*, ROWNUM Seq FROM ("
    "SELECT C.CODIGO_BANCO \"Banco\", B.NOME \"Descrição\", C.AGENCIA \"Agência\", C.DIGITO_AGENCIA \"Dígito Agência\","
    " C.CONTA \"Conta\", C.DIGITO_CONTA \"Dígito Conta\", C.NOME \"Favorecido\", E.CPF_CNPJ \"CNPJ/CPF\","
    " C.ID_ENTIDADE \"Código Favorecido\", C.TIPO_CONTA \"Tipo Conta\", C.TIPO_PESSOA_FAVORECIDO \"Tipo Pessoa\""
    " FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE C, ORVEX_FIN.BANCO B, ORVEX_VEN.ENTIDADE E"
    " WHERE C.ATIVA = 1 AND C.ID_ENTIDADE = :ID_ENTIDADE AND B.CODIGO_BANCO = C.CODIGO_BANCO"
    " AND E.ID_ENTIDADE = C.ID_ENTIDADE"
    " UNION "
    "SELECT F.CODIGO_BANCO, B.NOME, F.CODIGO_AGENCIA, F.DIGITO_AGENCIA, F.CONTA_CORRENTE_FORNECEDOR,"
    // the supplier keeps the account kind as text ("CC"/"PP" in older records): a union takes one type
    " F.DIGITO_CONTA_CORRENTE, F.RAZAO_SOCIAL, F.CGC, F.ID_ENTIDADE,"
    " DECODE(F.TIPO_CONTA, 'CC', 1, 'PP', 2, TO_NUMBER(F.TIPO_CONTA)), 'J'"
    " FROM ORVEX_MAT.FORNECEDOR F, ORVEX_FIN.BANCO B"
    " WHERE F.ID_ENTIDADE = :ID_ENTIDADE AND B.CODIGO_BANCO = F.CODIGO_BANCO"
    " AND NOT EXISTS (SELECT 1 FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE R WHERE R.ID_ENTIDADE = F.ID_ENTIDADE"
    " AND R.CODIGO_BANCO = F.CODIGO_BANCO AND R.AGENCIA = F.CODIGO_AGENCIA"
    " AND NVL(R.DIGITO_AGENCIA, ' ') = NVL(F.DIGITO_AGENCIA, ' ') AND R.CONTA = F.CONTA_CORRENTE_FORNECEDOR"
    " AND NVL(R.DIGITO_CONTA, ' ') = NVL(F.DIGITO_CONTA_CORRENTE, ' '))"
    ") X";

std::string EntreAspas(const std::string& texto) {
    std::string r = "'";
    for (char c : texto) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + "'";
}

// The lookup dialog runs plain SQL: every :NOME becomes the given number or quoted text.
std::string Substitui(std::string sql, const std::string& nome, const std::string& valor) {
    for (size_t p = sql.find(nome); p != std::string::npos; p = sql.find(nome, p + valor.size()))
        sql.replace(p, nome.size(), valor);
    return sql;
}

void Aviso(const std::string& texto, ui::WinControl* foco) {
    ModuleApplication().MessageBox(texto, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    if (foco && foco->CanFocus()) foco->SetFocus();
    throw core::Abort();
}

}  // namespace

std::string SqlContasContabeisAdiantamento(const std::string& empresa) {
    return "SELECT /*PRG# 3357*/ DISTINCT EM.DESCRICAO \"Descrição\", EM.CODIGO_EMPENHO \"Código Conta Contábil\""
           " FROM ORVEX_GER.EMPENHO EM, ORVEX_FIS.CONTA_CONTABIL CC, ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
           " WHERE EM.CODIGO_EMPENHO = CC.CONTA AND CO.CODIGO_CONTA_CONTABIL (+) = CC.CODIGO_CONTA_CONTABIL"
           " AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1"
           " AND (CC.CODIGO_EMPRESA = " + empresa +
           " OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL FI"
           " WHERE FI.CODIGO_EMPRESA_FILIAL = " + empresa + "))"
           " AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0";
}

TCF_OrdemCompraAdiantamento::TCF_OrdemCompraAdiantamento(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadCF_OrdemCompraAdiantamento(*this, nullptr);
}

const ui::HandlerTable& TF_OrdemCompraAdiantamento::Handlers() {
    return forms::OrdemCompraAdiantamentoHandlers<TF_OrdemCompraAdiantamento>(nullptr);
}

TF_OrdemCompraAdiantamento::TF_OrdemCompraAdiantamento(ui::Component* owner) : TCF_OrdemCompraAdiantamento(owner) {
    forms::LoadOrdemCompraAdiantamento(*this, &Handlers());
    // The fields are the advance row of the detail window that owns the editor.
    auto* detalhe = dynamic_cast<TCF_OrdemCompraDetalhe*>(owner);
    db::DataSource* adiantamentos = detalhe ? detalhe->DS_Adiantamento : nullptr;
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::Component* c = Components(i);
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(adiantamentos);
        else if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(adiantamentos);
        else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) r->SetDataSource(adiantamentos);
        else if (auto* k = dynamic_cast<ui::DBCheckBox*>(c)) k->SetDataSource(adiantamentos);
        else if (auto* b = dynamic_cast<ui::DBComboBox*>(c)) b->SetDataSource(adiantamentos);
    }
    FirstTabField = AdrockDBDateTimeEdit1;
}

TF_OrdemCompraAdiantamento::~TF_OrdemCompraAdiantamento() {
    if (F_OrdemCompraAdiantamento == this) F_OrdemCompraAdiantamento = nullptr;
}

DetalheOrdem& TF_OrdemCompraAdiantamento::Detalhe() { return dynamic_cast<DetalheOrdem&>(*Owner()); }

db::Query& TF_OrdemCompraAdiantamento::Ordem() { return OrdemDaLista(); }

db::Query& TF_OrdemCompraAdiantamento::Adiantamento() { return Detalhe().AdiantamentosDaOrdem(); }

void TF_OrdemCompraAdiantamento::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    if (AdrockDBDateTimeEdit1->CanFocus()) AdrockDBDateTimeEdit1->SetFocus();
    Q_Especie_Titulo->Close();
    Q_Especie_Titulo->ParamByName("usuario").SetAsString(tx::UpperCase(tx::Trim(RetornaUsuario())));
    Q_Especie_Titulo->Open();
    db::Query& a = Adiantamento();
    const bool alterando = a.State() == db::DataSetState::Edit;
    if (alterando) DBLookupComboBox1->SetKeyValue(a.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
    else if (!Q_Especie_Titulo->IsEmpty())
        DBLookupComboBox1->SetKeyValue(Q_Especie_Titulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
    // The paying company of a saved advance stays: its title may already carry it.
    DBEdit7->SetEnabled(!alterando);
    SpeedButton2->SetEnabled(!alterando);
    DBEdit7->SetColor(alterando ? ui::clMenu : ui::clWindow);
    B_Imprimir->SetEnabled(alterando);
    plano_contas_unificado = static_cast<int>(RetornaConfig("plano_contas_unificado").AsInteger());
    Label1->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    AtualizaMascaraCnpjCpf();
    OnCommit = [this](bool excluindo) {
        if (!excluindo) AtualizaCadastroFornecedor();
    };
}

void TF_OrdemCompraAdiantamento::AtualizaMascaraCnpjCpf() {
    const int i = rdgTipoFavorecido->ItemIndex();
    if (i < 0) return;
    const std::string tipo = i == 0 ? "J" : "F";
    Label14->SetCaption(i == 0 ? "CNPJ" : "CPF");
    Adiantamento().FieldByName("CNPJ_CPF_FAVORECIDO").SetEditMask(TF_OrdemCompraContaFavorecido::RetornaMascaraCnpjCpf(tipo));
}

void TF_OrdemCompraAdiantamento::rdgTipoFavorecidoClick(ui::Component*) { AtualizaMascaraCnpjCpf(); }

void TF_OrdemCompraAdiantamento::RetornaMascaraCnpjCpf(std::string& mascara, bool porId, double entidade) {
    mascara = PrimeiroValor(std::string("SELECT /*PRG#3357*/ DECODE(E.TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', "
                                        "C.MASCARA_CPF) MASCARA FROM ORVEX_VEN.ENTIDADE E, ORVEX.CONFIG_ORVEX C WHERE ") +
                                (porId ? "E.ID_ENTIDADE" : "E.CODIGO_ENTIDADE") + " = :ENTIDADE",
                            {{"ENTIDADE", core::Variant(entidade)}})
                  .AsString();
}

void TF_OrdemCompraAdiantamento::DBComboBox1Exit(ui::Component*) {
    db::Query& a = Adiantamento();
    const bool semConta = SemTexto(a.FieldByName("Favorecido")) && a.FieldByName("Banco").IsNull() &&
                          SemTexto(a.FieldByName("Agência")) && SemTexto(a.FieldByName("Conta Corrente"));
    if (semConta) {
        const auto conta = AbreConsulta(
            "SELECT /*PRG# 3357*/ CODIGO_BANCO, AGENCIA, CONTA, NOME FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE "
            "WHERE TIPO = :TIPO AND ID_ENTIDADE = :ID_ENTIDADE",
            {{"TIPO", a.FieldByName("Tipo").Value()}, {"ID_ENTIDADE", Ordem().FieldByName("ID_ENTIDADE_PROPRIETARIO").Value()}});
        if (!EmEdicao(a)) a.Edit();
        const bool achou = !conta->IsEmpty();
        a.FieldByName("Favorecido").SetValue(achou ? conta->FieldByName("NOME").Value() : core::Variant());
        a.FieldByName("Banco").SetValue(achou ? conta->FieldByName("CODIGO_BANCO").Value() : core::Variant());
        a.FieldByName("Agência").SetValue(achou ? conta->FieldByName("AGENCIA").Value() : core::Variant());
        a.FieldByName("Conta Corrente").SetValue(achou ? conta->FieldByName("CONTA").Value() : core::Variant());
    }
    if (a.FieldByName("Tipo").AsString() == "ICMS COMPRA" && a.FieldByName("Valor").IsNull()) {
        db::Query& q = *Q_AdiantamentoICMS;
        q.Close();
        q.ParamByName("id_ordem_compra_gado").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
        q.ParamByName("codigo_empresa").SetValue(Ordem().FieldByName("Empresa").Value());
        q.Open();
        if (!EmEdicao(a)) a.Edit();
        a.FieldByName("Valor").SetValue(q.FieldByName("VALOR_ICMS").Value());
        a.FieldByName("CODIGO_EMPENHO").SetValue(q.FieldByName("EMPENHO_ADIANTAMENTO_ICMS").Value());
        DBEdit6Exit(DBEdit6);
    }
}

bool TF_OrdemCompraAdiantamento::Escolhe(ui::DBEdit* caixa, const std::string& sql, int resultado, int padrao,
                                         const char* campo) {
    if (caixa->CanFocus()) caixa->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(sql, resultado, padrao, 3, pgWordSearch, "");
    if (v.IsNull()) return false;
    db::Query& a = Adiantamento();
    if (!EmEdicao(a)) a.Edit();
    a.FieldByName(campo).SetValue(v);
    return true;
}

void TF_OrdemCompraAdiantamento::SpeedButton12Click(ui::Component*) {
    if (Escolhe(DBEdit3, " select /*PRG# 3357*/ codigo_banco \"Banco\", nome \"Nome\" from ORVEX_FIN.banco ", 1, 2,
                "Banco"))
        DBEdit3Exit(DBEdit3);
}

void TF_OrdemCompraAdiantamento::DBEdit3Exit(ui::Component*) {
    db::Query& a = Adiantamento();
    const db::Field& banco = a.FieldByName("Banco");
    if (banco.IsNull() || banco.AsFloat() == 0) throw core::Exception("Este Banco não existe!");
    if (!EmEdicao(a)) a.Edit();
    a.FieldByName("Nome Banco").SetValue(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco.Value()));
}

void TF_OrdemCompraAdiantamento::SpeedButton1Click(ui::Component*) {
    const std::string empresa = Numero(Ordem().FieldByName("Empresa").Value());
    const std::string sql =
        plano_contas_unificado != 0
            ? SqlContasContabeisAdiantamento(empresa)
            : "SELECT /*PRG# 3357*/ DISTINCT EM.DESCRICAO \"Descrição\", EM.CODIGO_EMPENHO \"Código Empenho\""
              " FROM ORVEX_RH.FUNCIONARIO F, ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO OC, ORVEX_GER.EMPENHO_CONTA EC,"
              " ORVEX_GER.EMPENHO EM, ORVEX_GER.GRUPO_EMPENHO G"
              " WHERE F.USERNAME = " + EntreAspas(RetornaUsuario()) +
                  " AND OC.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO"
                  " AND EC.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO AND EC.CODIGO_EMPRESA = " + empresa +
                  " AND EM.CODIGO_EMPENHO = EC.CODIGO_EMPENHO AND G.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO"
                  " AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1";
    if (Escolhe(DBEdit6, sql, 2, 1, "CODIGO_EMPENHO")) DBEdit6Exit(DBEdit6);
}

void TF_OrdemCompraAdiantamento::DBEdit6Exit(ui::Component*) {
    db::Query& a = Adiantamento();
    const core::Variant codigo = a.FieldByName("CODIGO_EMPENHO").Value();
    if (!EmEdicao(a)) a.Edit();
    a.FieldByName("DESCRICAO_EMPENHO")
        .SetValue(codigo.IsNull() ? core::Variant()
                                  : RetornaCampo("ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", codigo));
}

void TF_OrdemCompraAdiantamento::SpeedButton2Click(ui::Component*) {
    if (Escolhe(DBEdit7, " SELECT /*PRG# 3357*/ CODIGO_EMPRESA \"Código\",RAZAO_SOCIAL \"Razão Social\"  FROM ORVEX_FIS.EMPRESA ",
                1, 2, "CODIGO_EMPRESA_LOCAL"))
        DBEdit7Exit(DBEdit7);
}

void TF_OrdemCompraAdiantamento::DBEdit7Exit(ui::Component*) {
    db::Query& a = Adiantamento();
    const core::Variant codigo = a.FieldByName("CODIGO_EMPRESA_LOCAL").Value();
    if (!EmEdicao(a)) a.Edit();
    a.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .SetValue(codigo.IsNull() ? core::Variant()
                                  : RetornaCampo("ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", codigo));
}

void TF_OrdemCompraAdiantamento::DBEdit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton12->Click();
}
void TF_OrdemCompraAdiantamento::DBEdit6KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton1->Click();
}
void TF_OrdemCompraAdiantamento::DBEdit7KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton2->Click();
}

void TF_OrdemCompraAdiantamento::SpeedButton3Click(ui::Component*) {
    struct Fim {
        TF_OrdemCompraAdiantamento& j;
        ~Fim() { j.AtualizaMascaraCnpjCpf(); }
    } fim{*this};
    const core::Variant entidade = Ordem().FieldByName("ID_ENTIDADE_PROPRIETARIO").Value();
    const core::Variant seq =
        F_PesquisaGlobal5->Open(Substitui(kContasFavorecido, ":ID_ENTIDADE", Numero(entidade)), 12, 2, 1, pgWordSearch, "");
    if (seq.IsNull()) return;
    // The chosen row is read again by its number, bound, never spliced into the statement.
    const auto escolhida = AbreConsulta(std::string("SELECT * FROM (") + kContasFavorecido + ") WHERE Seq = :Seq",
                                        {{"ID_ENTIDADE", entidade}, {"Seq", seq}});
    if (escolhida->IsEmpty()) return;
    db::Query& a = Adiantamento();
    if (!EmEdicao(a)) a.Edit();
    a.FieldByName("Favorecido").SetValue(escolhida->FieldByName("Favorecido").Value());
    a.FieldByName("CNPJ_CPF_FAVORECIDO").SetValue(escolhida->FieldByName("CNPJ/CPF").Value());
    a.FieldByName("Banco").SetValue(escolhida->FieldByName("Banco").Value());
    DBEdit3Exit(DBEdit3);
    a.FieldByName("Agência").SetValue(escolhida->FieldByName("Agência").Value());
    a.FieldByName("DIGITO_AGENCIA").SetValue(escolhida->FieldByName("Dígito Agência").Value());
    a.FieldByName("Conta Corrente").SetValue(escolhida->FieldByName("Conta").Value());
    a.FieldByName("DIGITO_CONTA_CORRENTE").SetValue(escolhida->FieldByName("Dígito Conta").Value());
    a.FieldByName("TIPO_CONTA").SetValue(escolhida->FieldByName("Tipo Conta").Value());
    std::string mascara;
    RetornaMascaraCnpjCpf(mascara, true, escolhida->FieldByName("Código Favorecido").AsFloat());
    a.FieldByName("CNPJ_CPF_FAVORECIDO").SetEditMask(mascara);
    a.FieldByName("TIPO_PESSOA_FAVORECIDO").SetValue(escolhida->FieldByName("Tipo Pessoa").Value());
}

void TF_OrdemCompraAdiantamento::B_GravaClick(ui::Component* Sender) {
    ExecutaOnExit();
    db::Query& a = Adiantamento();
    bool ativa = false;
    try {
        ativa = Detalhe().ValidaContaFavorecido(Ordem().FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat(),
                                                a.FieldByName("Banco").AsFloat(), a.FieldByName("Agência").AsString(),
                                                a.FieldByName("Conta Corrente").AsString());
    } catch (...) {
        throw core::Abort();
    }
    if (!ativa)
        Aviso("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, "
              "por favor verifique.",
              DBEdit3);
    if (ChkBxIncluirContaCorrenteEntidade->Checked()) {
        // The payee's own name is what the supplier record would receive.
        if (SemTexto(a.FieldByName("Favorecido"))) Aviso("Atenção! Nome do Favorecido não informado!", DBEdit2);
        if (a.FieldByName("Banco").IsNull()) Aviso("Atenção! Banco do Favorecido não informado!", DBEdit3);
        if (SemTexto(a.FieldByName("Agência"))) Aviso("Atenção! Agência do Favorecido não informado!", DBEdit4);
        if (SemTexto(a.FieldByName("Conta Corrente")))
            Aviso("Atenção! Conta Corrente do Favorecido não informado!", DBEdit5);
    }
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_OrdemCompraAdiantamento::AtualizaCadastroFornecedor() {
    if (!ChkBxIncluirContaCorrenteEntidade->Checked()) return;
    db::Query& a = Adiantamento();
    const core::Variant vendedor = Ordem().FieldByName("ID_ENTIDADE_PROPRIETARIO").Value();
    db::Query& f = *Q_Fornecedor;
    f.Close();
    f.ParamByName("id_entidade").SetValue(vendedor);
    f.Open();
    // A seller without a supplier record has none to update; his accounts still do.
    if (!f.IsEmpty()) {
        f.Edit();
        f.FieldByName("CODIGO_BANCO").SetValue(a.FieldByName("Banco").Value());
        f.FieldByName("CONTA_CORRENTE_FORNECEDOR").SetValue(a.FieldByName("Conta Corrente").Value());
        f.FieldByName("CODIGO_AGENCIA").SetValue(a.FieldByName("Agência").Value());
        f.FieldByName("DIGITO_CONTA_CORRENTE").SetValue(a.FieldByName("DIGITO_CONTA_CORRENTE").Value());
        f.FieldByName("DIGITO_AGENCIA").SetValue(a.FieldByName("DIGITO_AGENCIA").Value());
        f.FieldByName("TIPO_CONTA").SetValue(a.FieldByName("TIPO_CONTA").Value());
        f.Post();
    }
    ExecutaSql({"update ORVEX_FIN.CONTA_CORRENTE_ENTIDADE", "set TIPO_PESSOA_FAVORECIDO = :tipo_entidade",
                " where ID_ENTIDADE = :id_entidade"},
               {{"tipo_entidade", a.FieldByName("TIPO_PESSOA_FAVORECIDO").Value()}, {"id_entidade", vendedor}});
}

void TF_OrdemCompraAdiantamento::Q_FornecedorAfterPost(db::DataSet&) {
    Q_Fornecedor->ApplyUpdates();
    Q_Fornecedor->CommitUpdates();
}

void TF_OrdemCompraAdiantamento::Q_FornecedorAfterDelete(db::DataSet& d) { Q_FornecedorAfterPost(d); }

// ---- advance sheet

namespace {

std::string Par(const std::string& a, const std::string& b) { return a + " - " + b; }

}  // namespace

print::Document TF_OrdemCompraAdiantamento::FichaAdiantamento() {
    using rotulos::Texto;
    db::Query& a = Adiantamento();
    db::Query& o = Ordem();
    ppReport1 = std::make_unique<print::Report>("ppReport1");
    print::Report& r = *ppReport1;
    r.SetReportTitle("Adiantamento Ordem Compra Matéria-Prima");
    r.Page().leftMargin = r.Page().topMargin = r.Page().rightMargin = r.Page().bottomMargin = 6.35;
    r.SetPrintIfEmpty(true);

    auto& cab = r.Band(print::BandType::Title);
    cab.SetName("ppHeaderBand1");
    cab.SetHeight(22);
    Texto(cab, "ppLabelTitulo", "Adiantamento Ordem Compra Matéria-Prima", 50, 4, 147, 14, true, print::Alignment::Center);

    const int tipoConta = static_cast<int>(a.FieldByName("TIPO_CONTA").AsFloat());
    const std::string especie = Q_Especie_Titulo->Active() && !Q_Especie_Titulo->IsEmpty()
                                    ? Q_Especie_Titulo->FieldByName("DESCRICAO").AsString()
                                    : "";
    // caption, element, value
    const std::vector<std::vector<std::string>> linhas = {
        {"Adiantamento da Ordem de Compra:", "ppORDEM", a.FieldByName("ID_ORDEM_COMPRA_GADO").AsString()},
        {"Assessor Pecuário:", "ppASSESSOR",
         Par(o.FieldByName("Código Assessor").AsString(), o.FieldByName("Assessor Pecuário").AsString())},
        {"Pecuarista:", "ppPECUARISTA",
         Par(o.FieldByName("Código Pecuarista").AsString(), o.FieldByName("Pecuarista").AsString())},
        {"Propriedade:", "ppPROPRIEDADE",
         Par(o.FieldByName("ID_PROPRIEDADE_RURAL").AsString(), o.FieldByName("Propriedade Rural").AsString())},
        {"Data Pagamentoto:", "ppDATA_PAGAMENTO", AdrockDBDateTimeEdit1->Text()},
        {"Tipo:", "ppTIPO", a.FieldByName("Tipo").AsString()},
        {"Valor:", "ppVALOR", DBEdit1->Text()},
        {"Espécie Título:", "ppESPECIE", especie},
        {"Conta Contábil:", "ppCONTA_CONTABIL",
         Par(a.FieldByName("CODIGO_EMPENHO").AsString(), a.FieldByName("DESCRICAO_EMPENHO").AsString())},
        {"Local:", "ppLOCAL",
         Par(a.FieldByName("CODIGO_EMPRESA_LOCAL").AsString(), a.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString())},
    };
    const std::vector<std::vector<std::string>> favorecido = {
        {"Nome:", "ppFAVORECIDO", a.FieldByName("Favorecido").AsString()},
        {"Banco:", "ppBANCO", Par(a.FieldByName("Banco").AsString(), a.FieldByName("Nome Banco").AsString())},
        {"Agência:", "ppAGENCIA", a.FieldByName("Agência").AsString()},
        {"Dígito:", "ppDIGITO_AGENCIA", a.FieldByName("DIGITO_AGENCIA").AsString()},
        {"Conta:", "ppCONTA", a.FieldByName("Conta Corrente").AsString()},
        {"Dígito:", "ppDIGITO_CONTA", a.FieldByName("DIGITO_CONTA_CORRENTE").AsString()},
        {"Tipo:", "ppTIPO_CONTA",
         tipoConta >= 1 && tipoConta <= DBRadioGroup1->Items().Count() ? DBRadioGroup1->Items()[tipoConta - 1] : ""},
        {"CNPJ/CPF:", "ppCNPJ_CPF", edtCnpjCpf->Text()},
    };
    auto& corpo = r.Band(print::BandType::Detail);
    corpo.SetName("ppDetailBand1");
    double y = 2;
    for (const auto& l : linhas) {
        Texto(corpo, "lbl" + l[1], l[0], 0, y, 60, 10, true);
        Texto(corpo, l[1], l[2], 62, y, 135, 10);
        y += 7;
    }
    y += 3;
    Texto(corpo, "lblFavorecido", "Favorecido", 0, y, 60, 11, true);
    y += 8;
    for (const auto& l : favorecido) {
        Texto(corpo, "lbl" + l[1], l[0], 0, y, 60, 10, true);
        Texto(corpo, l[1], l[2], 62, y, 135, 10);
        y += 7;
    }
    corpo.SetHeight(y + 2);

    auto& rodape = r.Band(print::BandType::PageFooter);
    rodape.SetName("ppFooterBand1");
    rodape.SetHeight(8);
    Texto(rodape, "ppUsuario", RetornaUsuario(), 0, 2, 60, 8);
    auto& emissao = rodape.Add<print::ReportSysData>("ppEmissao");
    emissao.SetData(print::SysDataKind::DateTime);
    emissao.SetText("Emissão ");
    emissao.SetBounds(70, 2, 70, 4);
    auto& pagina = rodape.Add<print::ReportSysData>("ppPagina");
    pagina.SetData(print::SysDataKind::PageNumber);
    pagina.SetText("Página ");
    pagina.SetBounds(150, 2, 47, 4);
    pagina.SetAlignment(print::Alignment::Right);
    ppReport1BeforePrint();
    return r.Prepare();
}

void TF_OrdemCompraAdiantamento::ppReport1BeforePrint() {
    rotulos::Logotipo(ppReport1->Band(print::BandType::Title), "ppImage1", 0, 0, 45, 20);
}

void TF_OrdemCompraAdiantamento::B_ImprimirClick(ui::Component*) {
    const print::Document ficha = FichaAdiantamento();
    F_Preview = ui::Create<TF_Preview>(this);
    ui::Owned<TF_Preview> viewer(F_Preview);
    viewer->Execute(ficha);
    db::Query& a = Adiantamento();
    if (!EmEdicao(a)) a.Edit();
}
