// The typed fields of the receivable title detail: lookups, exit checks and derived values.
#include "finance/receivables/RegrasTituloReceber.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace {

// The entities a title names; their codes are refused when no active entity stands behind them.
struct Entidade {
    const char* tabela;
    const char* chave;
    const char* nome;  // the list column showing the name
    const char* quem;
};
constexpr Entidade kEntidades[] = {{"ORVEX_FIN.CLIENTE", "CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "Cliente"},
                                   {"ORVEX_FIN.CLIENTE", "CODIGO_CLIENTE", "EMITENTE", "Emitente"},
                                   {"ORVEX_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE",
                                    "Agente"}};
enum { kCliente, kEmitente, kAgente };

core::Variant Le(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params,
                 const std::string& coluna) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.FieldByName(coluna).Value();
}

// A configuration switch that an installation may not have: empty then.
std::string ConfigTexto(const char* coluna) {
    try {
        return core::text::UpperCase(RetornaConfig(coluna).AsString());
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace

bool TF_Titulo_Receber_Novo_Detalhe::OrigemDiversos() const { return AdrockDBRadioGroup1->ItemIndex() == 0; }

ui::SpeedButton* TF_Titulo_Receber_Novo_Detalhe::BotaoDoCampo(const ui::Control* campo) const {
    const std::pair<const ui::Control*, ui::SpeedButton*> pares[] = {
        {DBEdit2, b_cliente},      {DBEdit14, b_emitente},           {DBEdit16, b_representante},
        {DBEdit3, b_empenho},      {DBEdit30, b_empresa},            {DBEdit12, B_Especie},
        {DBEdit13, b_indice},      {DBEdit8, b_Especie_Cobranca},    {DBEdit15, b_objeto_custo},
        {DBEdit27, b_banco},       {DBEdit11, b_Local},              {DBEdit17, b_conta_corrente}};
    for (const auto& [c, b] : pares)
        if (c == campo) return b;
    return nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe::Edita(ui::Control* campo, bool editavel) {
    HabilitaEdicaoControle(campo, editavel);
    if (ui::SpeedButton* b = BotaoDoCampo(campo)) b->SetEnabled(editavel);
}

void TF_Titulo_Receber_Novo_Detalhe::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    ui::SpeedButton* b = BotaoDoCampo(dynamic_cast<ui::Control*>(Sender));
    if (b && b->Enabled()) b->Click();
}

void TF_Titulo_Receber_Novo_Detalhe::RecusaCampo(ui::DBEdit* campo, const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    if (campo->CanFocus()) campo->SetFocus();
    throw core::Abort();
}

// ---- lookups

namespace {
const char* const kSqlCliente =
    "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC_CPF \"CGC\""
    "  FROM ORVEX_FIN.CLIENTE C, ORVEX_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE"
    "   AND C.RAZAO_SOCIAL LIKE :WORDSEARCH ORDER BY C.RAZAO_SOCIAL";
}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::b_clienteClick(ui::Component*) {
    const core::Variant v = PesquisaPalavra(DBEdit2, kSqlCliente);
    if (v.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_CLIENTE").SetValue(v);
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Receber_Novo_Detalhe::b_emitenteClick(ui::Component*) {
    const core::Variant v = PesquisaPalavra(
        DBEdit14, "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\" FROM ORVEX_FIN.CLIENTE C,"
                  " ORVEX_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.RAZAO_SOCIAL LIKE :WORDSEARCH"
                  " ORDER BY C.RAZAO_SOCIAL");
    if (v.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_CLIENTE_EMITENTE").SetValue(v);
    DBEdit14Exit(DBEdit14);
}

void TF_Titulo_Receber_Novo_Detalhe::b_representanteClick(ui::Component*) {
    std::string sql =
        "SELECT R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\" FROM ORVEX_FIN.REPRESENTANTE R,"
        " ORVEX_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND R.RAZAO_SOCIAL LIKE :WORDSEARCH";
    const bool soDoCliente = ConfigTexto("FILTRA_AGENTE_TITULO_RECEBER") == "1";
    if (soDoCliente)
        sql += " AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE FROM ORVEX_FIN.CLIENTE_REPRESENTANTE CR"
               " WHERE CR.CODIGO_CLIENTE = :CLIENTE)";
    sql += " ORDER BY R.RAZAO_SOCIAL";
    if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(sql);
    if (soDoCliente) pesquisa.ParamByName("CLIENTE").SetValue(MainTable->FieldByName("CODIGO_CLIENTE").Value());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_REPRESENTANTE").SetValue(v);
    DBEdit16Exit(DBEdit16);
}

void TF_Titulo_Receber_Novo_Detalhe::b_empenhoClick(ui::Component*) {
    std::string sql =
        "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ORVEX_GER.EMPENHO E, ORVEX_GER.GRUPO_EMPENHO G"
        " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1"
        "   AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND UPPER(E.DESCRICAO) LIKE :WORDSEARCH";
    if (plano_contas_unificado == 1) {
        const std::string empresa = std::to_string(MainTable->FieldByName("CODIGO_EMPRESA").AsInteger());
        sql += " AND E.CODIGO_EMPENHO IN (SELECT CC.CONTA FROM ORVEX_FIS.CONTA_CONTABIL CC WHERE (CC.CODIGO_EMPRESA = " +
               empresa + " OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F"
                         " WHERE F.CODIGO_EMPRESA_FILIAL = " + empresa +
               ")) AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)";
    }
    sql += " ORDER BY 2";
    const core::Variant v = PesquisaPalavra(DBEdit3, sql);
    if (v.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_EMPENHO").SetValue(v);
    DBEdit3Exit(DBEdit3);
}

void TF_Titulo_Receber_Novo_Detalhe::b_empresaClick(ui::Component*) {
    const core::Variant v = PesquisaPalavra(
        DBEdit30, "SELECT RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\" FROM ORVEX_FIS.EMPRESA"
                  " WHERE RAZAO_SOCIAL LIKE :WORDSEARCH AND ORVEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1");
    if (v.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_EMPRESA").SetValue(v);
    DBEdit30Exit(DBEdit30);
}

namespace {
// A plain list (no word search) in the shared lookup; the chosen row's column.
core::Variant PesquisaLista(ui::WinControl* campo, const std::string& sql, int coluna) {
    if (campo && campo->CanFocus()) campo->SetFocus();
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(sql);
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = false;
    return F_PesquisaGlobal->Open();
}
}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::B_EspecieClick(ui::Component*) {
    const core::Variant v = PesquisaLista(
        DBEdit12, "SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ORVEX_FIN.ESPECIE_TITULO ORDER BY DESCRICAO",
        2);
    if (v.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_ESPECIE").SetValue(v);
    DBEdit12Exit(DBEdit12);
}

void TF_Titulo_Receber_Novo_Detalhe::b_indiceClick(ui::Component*) {
    const core::Variant v = PesquisaLista(
        DBEdit13->CanFocus() ? DBEdit13 : nullptr,
        "SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM ORVEX_FIN.INDICE ORDER BY DESCRICAO", 2);
    if (v.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_INDICE").SetValue(v);
    DBEdit13Exit(DBEdit13);
}

void TF_Titulo_Receber_Novo_Detalhe::b_Especie_CobrancaClick(ui::Component*) {
    const core::Variant v = PesquisaPalavra(
        DBEdit8, "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_FIN.ESPECIE_COBRANCA"
                 " WHERE DESCRICAO LIKE :WORDSEARCH ORDER BY DESCRICAO",
        1);
    if (v.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("ID_ESPECIE_COBRANCA").SetAsFloat(v.AsFloat());
    DBEdit8Exit(DBEdit8);
}

// ---- exit checks

void TF_Titulo_Receber_Novo_Detalhe::VerificaEntidade(ui::DBEdit* campo, int qual) {
    const Entidade& e = kEntidades[qual];
    const db::Field& codigo = MainTable->FieldByName(campo->DataField());
    if (!EmEdicaoTitulo() || core::text::Trim(codigo.AsString()).empty()) return;
    MainTable->FieldByName(e.nome).SetValue(RetornaCampo(e.tabela, "RAZAO_SOCIAL", e.chave, "", codigo.Value()));
    // An unknown code has no active entity either.
    const core::Variant id = RetornaCampo(e.tabela, "ID_ENTIDADE", e.chave, "", codigo.Value());
    if (id.IsNull() || EntidadeAtiva(id.AsFloat()) != 1) {
        ui::MessageDlg(std::string("Atenção! Esse ") + e.quem +
                           " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        if (campo->CanFocus()) campo->SetFocus();
        throw core::Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit(ui::Component*) {
    VerificaEntidade(DBEdit2, kCliente);
    Label32->SetCaption(
        RetornaCampo("ORVEX_FIN.CLIENTE", "CGC_CPF", "CODIGO_CLIENTE", "", MainTable->FieldByName("CODIGO_CLIENTE").Value())
            .AsString());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit(ui::Component*) { VerificaEntidade(DBEdit14, kEmitente); }

void TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit(ui::Component*) { VerificaEntidade(DBEdit16, kAgente); }

void TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit(ui::Component*) {
    const db::Field& empenho = MainTable->FieldByName("CODIGO_EMPENHO");
    if (!EmEdicaoTitulo() || empenho.AsString().empty()) return;
    MainTable->FieldByName("DESCRICAO_EMPENHO")
        .SetValue(RetornaCampo("ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", empenho.Value()));
    if (plano_contas_unificado == 1) verifica_conta_contabil(empenho.AsFloat());
    if (plano_contas_unificado != 0) {
        db::Query c;
        c.SetDatabaseName("Data_Base");
        c.SQL().SetText(
            "SELECT ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) POSSUI_FILHO, E.ATIVO,"
            "       E.TIPO_EMPENHO_FINANCEIRO FROM ORVEX_GER.EMPENHO E, ORVEX_FIS.CONTA_CONTABIL CC"
            " WHERE E.CODIGO_EMPENHO = CC.CONTA AND E.CODIGO_EMPENHO = :EMPENHO"
            "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN"
            "        (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))");
        c.ParamByName("EMPENHO").SetValue(empenho.Value());
        c.ParamByName("EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
        c.Open();
        // Not an account of the company reads as an inactive one.
        if (!c.IsEmpty() && c.FieldByName("POSSUI_FILHO").AsInteger() == 1)
            RecusaCampo(DBEdit3, "Não pode haver lançamentos para conta " + empenho.AsString() +
                                     " porque ela não é do Ultimo Nível");
        if (c.IsEmpty() || c.FieldByName("ATIVO").AsInteger() == 0) RecusaCampo(DBEdit3, "Conta Contábil Desativada!!");
        if (c.FieldByName("TIPO_EMPENHO_FINANCEIRO").AsInteger() == 0)
            RecusaCampo(DBEdit3, "Conta Contábil não ativada para Financeiro!!");
        return;
    }
    const core::Variant ativo = RetornaCampo("ORVEX_GER.EMPENHO", "ATIVO", "CODIGO_EMPENHO", "", empenho.Value());
    const core::Variant financeiro =
        RetornaCampo("ORVEX_GER.EMPENHO", "TIPO_EMPENHO_FINANCEIRO", "CODIGO_EMPENHO", "", empenho.Value());
    if (ativo.AsInteger() == 0) RecusaCampo(DBEdit3, "Empenho Desativado!!");
    if (financeiro.AsInteger() == 0) RecusaCampo(DBEdit3, "Empenho não ativado para Financeiro!!");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit(ui::Component*) {
    const db::Field& objeto = MainTable->FieldByName("CODIGO_OBJETO_CUSTO");
    if (!EmEdicaoTitulo() || objeto.AsString().empty()) return;
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
        .SetValue(RetornaCampo("ORVEX_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", objeto.Value()));
    if (RetornaCampo("ORVEX_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", "", objeto.Value()).AsInteger() == 0)
        RecusaCampo(DBEdit15, "Objeto de Custo Desativado!!");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(ui::Component*) {
    const core::Variant empresa = MainTable->FieldByName("CODIGO_EMPRESA").Value();
    if (EmEdicaoTitulo())
        MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA")
            .SetValue(RetornaCampo("ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", empresa));
    if (empresa.IsNull()) return;
    if (RetornaCampo("ORVEX_FIN.PARAMETROS", "OBRIGATORIO_OBJETO_CUSTO", "CODIGO_EMPRESA", "", empresa).AsInteger() == 1)
        for (const char* nome : {"DBEdit15", "Label_DBEdit15", "b_objeto_custo", "DBText_OBJETO_CUSTO"})
            Find<ui::Control>(nome)->SetVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(ui::Component*) {
    if (!EmEdicaoTitulo()) return;
    MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")
        .SetValue(RetornaCampo("ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "",
                               MainTable->FieldByName("CODIGO_EMPRESA_LOCAL").Value()));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit(ui::Component*) {
    if (!EmEdicaoTitulo()) return;
    const core::Variant codigo = MainTable->FieldByName("CODIGO_ESPECIE").Value();
    MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "", codigo));
    // The stored key is the species' sequence, the field shows its code.
    const core::Variant seq =
        RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "", codigo);
    if (!seq.IsNull()) MainTable->FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(seq);
}

double TF_Titulo_Receber_Novo_Detalhe::CotacaoIndiceHoje(const core::Variant& indice) {
    const core::Variant v = Le("SELECT ORVEX_FIN.VALOR_INDICE(:INDICE, :DATA) VALOR FROM DUAL",
                               {{"INDICE", indice}, {"DATA", core::Variant(DataServidor().DateOf())}}, "VALOR");
    return v.IsNull() ? 1 : v.AsFloat();
}

std::string TF_Titulo_Receber_Novo_Detalhe::CifraMoeda(const core::Variant& indice) {
    return RetornaCampo("ORVEX_FIN.INDICE", "CIFRA", "CODIGO_INDICE", "", indice).AsString();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit(ui::Component*) {
    const core::Variant indice = MainTable->FieldByName("CODIGO_INDICE").Value();
    const double nacional = RetornaConfig("MOEDA_NACIONAL").AsFloat();
    const bool estrangeira = !indice.IsNull() && indice.AsFloat() != nacional;
    if (!EmEdicaoTitulo()) return;
    MainTable->FieldByName("DESCRICAO_INDICE")
        .SetValue(RetornaCampo("ORVEX_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "", indice));
    if (estrangeira) {
        const core::Variant dia = Le(
            "SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - R$ ' ||"
            " TO_CHAR(ORVEX_FIN.VALOR_INDICE(:INDICE, TRUNC(SYSDATE)), 'FM9999D00000') COTACAO FROM DUAL",
            {{"INDICE", indice}}, "COTACAO");
        MainTable->FieldByName("COTACAO_DIA").SetValue(dia);
    }
    Label45->SetVisible(estrangeira);
    DBText28->SetVisible(estrangeira);
    const std::string formato = MainTable->FieldByName("VALOR").DisplayFormat();
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        MainTable->FieldByName(c).SetDisplayFormat(formato);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit(ui::Component*) {
    if (!EmEdicaoTitulo()) return;
    db::Query& t = *MainTable;
    const core::Variant especie = t.FieldByName("ID_ESPECIE_COBRANCA").Value();
    t.FieldByName("DESCRICAO_ESPECIE_COBRANCA")
        .SetValue(especie.IsNull() ? core::Variant(std::string("< Todos >"))
                                   : RetornaCampo("ORVEX_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", "",
                                                  especie));
    if (!OrigemDiversos()) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit27, DBEdit6, DBEdit5}) Edita(c, true);
        PageControl1Change(PageControl1);
        return;
    }
    db::Query e;
    e.SetDatabaseName("Data_Base");
    e.SQL().SetText(
        "SELECT TIPO, CODIGO_BANCO, JUROS PERCENTUAL_MORA_DIARIA, MULTA FROM ORVEX_FIN.ESPECIE_COBRANCA"
        " WHERE ID_ESPECIE_COBRANCA = :ESPECIE");
    e.ParamByName("ESPECIE").SetValue(especie);
    e.Open();
    LimpaContaCorrente();
    if (e.FieldByName("TIPO").AsString() != "CO") {
        Edita(DBEdit27, true);
        mora = 0;
        multa = 0;
        Edita(DBEdit6, true);
        Edita(DBEdit5, true);
    } else {
        // A bank collection species fixes the bank and brings its rates.
        t.FieldByName("CODIGO_BANCO").SetValue(e.FieldByName("CODIGO_BANCO").Value());
        DBEdit27Exit(DBEdit27);
        DBEdit27Enter(DBEdit27);
        Edita(DBEdit27, false);
        DBEdit27->SetEnabled(false);
        mora = e.FieldByName("PERCENTUAL_MORA_DIARIA").AsFloat();
        multa = e.FieldByName("MULTA").AsFloat();
    }
    PageControl1Change(PageControl1);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit(ui::Component*) {
    db::Query& t = *MainTable;
    const core::Variant indice = t.FieldByName("CODIGO_INDICE").Value();
    const double valor = t.FieldByName("VALOR").AsFloat();
    if (t.State() == db::DataSetState::Insert) {
        const double cotacao = indice.IsNull() ? 1 : CotacaoIndiceHoje(indice);
        if (indice.AsFloat() != 1) {
            t.FieldByName("VALOR_ABERTO").SetAsFloat(valor * cotacao);
            t.FieldByName("VALOR_TOTAL_CONVERTIDO").SetAsFloat(valor);
        }
        t.FieldByName("VALOR_CONVERTIDO").SetAsFloat(valor * cotacao);
        t.FieldByName("VALOR_ATUALIZADO").SetAsFloat(valor * cotacao);
        Q_Cotacao->Close();
        Q_Cotacao->Open();
        t.FieldByName("VALOR_CAMBIO").SetValue(Q_Cotacao->FieldByName("VALOR_CAMBIO").Value());
        t.FieldByName("COTACAO_HOJE").SetValue(Q_Cotacao->FieldByName("COTACAO_HOJE").Value());
    }
    const bool estrangeira = indice.AsFloat() != RetornaConfig("MOEDA_NACIONAL").AsFloat();
    ExibePaineisMoeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(CifraMoeda(indice));
    if (!OrigemDiversos() || !EmEdicaoTitulo()) return;
    // A rate of 0 leaves the amount to the person.
    if (mora != 0) {
        t.FieldByName("MORA_DIARIA").SetAsFloat(receber::MoraDiaria(valor, mora, ConfigTexto("CALCULO_MORA")));
        Edita(DBEdit6, false);
    } else {
        Edita(DBEdit6, true);
    }
    if (multa != 0) {
        t.FieldByName("MULTA").SetAsFloat(receber::MultaTitulo(valor, multa, ConfigTexto("CALCULO_MULTA")));
        Edita(DBEdit5, false);
    } else {
        Edita(DBEdit5, true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Enter(ui::Component*) {
    DBDateEdit4->SetEnabled(true);
    HabilitaEdicaoControle(DBDateEdit4, true);
    DBDateEdit4->SetColor(ui::clWindow);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit(ui::Component*) {
    db::Field& desconto = MainTable->FieldByName("DESCONTO");
    if (EmEdicaoTitulo() && desconto.IsNull()) desconto.SetAsFloat(0);
    AjustaDataDesconto();
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto() {
    const db::Field& desconto = MainTable->FieldByName("DESCONTO");
    const bool habilitado = DBEdit7->Enabled();
    if (habilitado && !desconto.IsNull() && desconto.AsFloat() != 0) return;
    // Without a discount there is no limit date.
    if (habilitado && EmEdicaoTitulo()) MainTable->FieldByName("DATA_DESCONTO").Clear();
    HabilitaEdicaoControle(DBDateEdit4, false);
    DBDateEdit4->SetColor(ui::clMenu);
}

void TF_Titulo_Receber_Novo_Detalhe::AdrockDBDateTimeEdit2Exit(ui::Component*) {
    if (MainTable->State() != db::DataSetState::Insert && gerou_parcela != 1) return;
    const core::Variant original = MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL").Value();
    MainTable->FieldByName("DATA_VENCIMENTO").SetValue(original);
    HabilitaEdicaoControle(AdrockDBDateTimeEdit3, false);
    AdrockDBDateTimeEdit3->SetEnabled(false);
    // Moving the focus leaves this field again.
    static bool focando = false;
    if (focando || !DBEdit13->CanFocus()) return;
    focando = true;
    try {
        DBEdit13->SetFocus();
    } catch (...) {
        focando = false;
        throw;
    }
    focando = false;
}

void TF_Titulo_Receber_Novo_Detalhe::AdrockDBRadioGroup1Change(ui::Component*) {
    // Showing the row's origin also clicks the group; only a choice that differs from the
    // stored origin is the person's.
    if (!MainTable || !MainTable->Active() || !EmEdicaoTitulo() ||
        MainTable->FieldByName("ORIGEM").AsString() == AdrockDBRadioGroup1->Value())
        return;
    ConfiguraBotaoAprovacao();
    const int item = AdrockDBRadioGroup1->ItemIndex();
    if (item == 1 && EmEdicaoTitulo()) MainTable->FieldByName("CODIGO_CLIENTE").Clear();
    bool emitente = true;
    if (item != 1 && item != 2) emitente = RetornaConfig("UTILIZA_EMITENTE_TITULO").AsFloat() != 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit2, DBEdit3, DBEdit27}) Edita(c, true);
    Edita(DBEdit14, emitente);
    b_banco->SetVisible(true);
    Label40->SetVisible(item == 2);
    DBText26->SetVisible(item == 2);
    Edita(DBEdit17, DBEdit27->Enabled() && !DBEdit27->ReadOnly());
}
