#include "finance/receivables/Instrucao_Titulo.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "finance/receivables/ContextoDevolucao.h"
#include "finance/receivables/Instrucao_Titulo.form.h"
#include "finance/receivables/Instrucao_Titulo_Detalhe.h"
#include "finance/receivables/RegrasInstrucao.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

TF_Instrucao_Titulo* F_Instrucao_Titulo = nullptr;

namespace {

namespace tx = core::text;

constexpr const char* kNenhum = "< Nenhum >";
constexpr const char* kAtencao = ".:: Atenção ::.";
constexpr const char* kInvalida = "Instrução cobrança inválida !";
constexpr int kChaveIncluidos = 0;
constexpr int kChaveInstruidos = 5;

using Binds = std::vector<std::pair<std::string, core::Variant>>;

[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo, ui::WinControl* foco) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
    if (foco && foco->CanFocus()) foco->SetFocus();
    throw core::Abort();
}

void Aviso(const std::string& texto, unsigned icone) {
    ModuleApplication().MessageBox(texto, kAtencao, ui::MB_OK | icone);
}

std::unique_ptr<db::Query> Consulta(const std::string& sql, const Binds& binds = {}) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : binds) q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

void Executa(const std::string& sql, const Binds& binds) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : binds) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

// An instruction as the window reads it; a code that is not a number raises the conversion error.
std::unique_ptr<db::Query> LeInstrucao(const std::string& codigo) {
    return Consulta(
        "SELECT CAMPO_MODIFICACAO, DESCRICAO, GERA_REMESSA, TIPO_COMPLEMENTO, COMPLEMENTO TEM_COMPLEMENTO,"
        " ORVEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO"
        " FROM ORVEX_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO",
        {{"CODIGO", core::Variant(static_cast<double>(tx::StrToInt(tx::Trim(codigo))))}});
}

void ConfereInstrucao(db::Query& i, ui::WinControl* foco) {
    if (i.IsEmpty()) Recusa(kInvalida, ui::MsgDlgType::mtError, foco);
    if (i.FieldByName("PERMISSAO_USUARIO").AsInteger() == 0)
        Recusa("Operação não permitida! Usuário: \"" + RetornaUsuario() +
                   "\", não tem permissão na instrução de cobrança: \"" + i.FieldByName("DESCRICAO").AsString() +
                   "\".  Por favor, verifique",
               ui::MsgDlgType::mtInformation, nullptr);
}

const char* kContas =
    "SELECT C.NUMERO_CONTA \"Número\", C.NOME_CONTA \"Descrição\", B.CODIGO_BANCO \"Banco\", B.NOME \"Nome Banco\","
    " A.CODIGO_AGENCIA \"Agência\", A.NOME \"Nome Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"Chave\""
    " FROM ORVEX_FIN.CONTA_CORRENTE C, ORVEX_FIN.AGENCIA A, ORVEX_FIN.BANCO B"
    " WHERE A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO"
    "   AND B.CODIGO_BANCO = :BANCO"
    "   AND (C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN"
    "        (SELECT E.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = :LOCAL))";

}  // namespace

// ---- the account

void TContaCorrente::carregaDados(double chave) {
    auto q = Consulta(
        "SELECT C.NUMERO_CONTA, C.NOME_CONTA, C.CODIGO_BANCO, B.NOME NOME_BANCO, A.CODIGO_AGENCIA, A.NOME NOME_AGENCIA"
        " FROM ORVEX_FIN.CONTA_CORRENTE C LEFT JOIN ORVEX_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO"
        " AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA LEFT JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO"
        " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :CHAVE",
        {{"CHAVE", core::Variant(chave)}});
    if (q->IsEmpty()) return limpaDados();
    sequencialContaCorrente = chave;
    numeroConta = q->FieldByName("NUMERO_CONTA").AsFloat();
    codigoBanco = q->FieldByName("CODIGO_BANCO").AsFloat();
    descricaoConta = q->FieldByName("NOME_CONTA").AsString();
    nomeBanco = q->FieldByName("NOME_BANCO").AsString();
    codigoAgencia = q->FieldByName("CODIGO_AGENCIA").AsString();
    nomeAgencia = q->FieldByName("NOME_AGENCIA").AsString();
}

void TContaCorrente::limpaDados() { *this = TContaCorrente(); }

// ---- the window

const ui::HandlerTable& TF_Instrucao_Titulo::Handlers() {
    return forms::Instrucao_TituloHandlers<TF_Instrucao_Titulo>(&TF_Single_Form::Handlers());
}

TF_Instrucao_Titulo::TF_Instrucao_Titulo(ui::Component* owner) : TF_Single_Form(owner) {
    forms::LoadInstrucao_Titulo(*this, &Handlers());
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgRowSelect | ui::dgMultiSelect);
    DBGrid2->SetOptions(DBGrid2->Options() | ui::dgRowSelect);
    if (!F_Instrucao_Titulo) F_Instrucao_Titulo = this;
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() {
    if (F_Instrucao_Titulo == this) F_Instrucao_Titulo = nullptr;
}

void TF_Instrucao_Titulo::FormCreate(ui::Component* Sender) {
    TF_Single_Form::FormCreate(Sender);
    sql_anterior_titulo = Q_Titulo->SQL().Text();
    Detalhe = ui::Create<TF_Instrucao_Titulo_Detalhe>(this);
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(core::Variant(int64_t{0}));
    db::FieldDefs& d = Q_Instrucao->GetFieldDefs();
    using FT = db::FieldType;
    for (const auto& [nome, tipo, tamanho] : std::initializer_list<std::tuple<const char*, FT, int>>{
             {"SEQUENCIAL_TITULO_RECEBER", FT::Float, 0}, {"NUMERO_TITULO", FT::String, 30},
             {"NUMERO_TITULO_BANCO", FT::String, 30}, {"DATA_VENCIMENTO", FT::DateTime, 0}, {"VALOR", FT::Float, 0},
             {"FAVORECIDO", FT::String, 40}, {"CODIGO_INSTRUCAO_COBRANCA", FT::Float, 0}, {"DATA", FT::DateTime, 0},
             {"USUARIO", FT::Float, 0}, {"COMPLEMENTO", FT::String, 30}, {"DESCRICAO_INSTRUCAO", FT::String, 40},
             {"ID_ESPECIE_COBRANCA", FT::Float, 0}, {"OBSERVACAO", FT::String, 1024},
             {"SEQUENCIAL_CONTA_CORRENTE", FT::Float, 0}})
        d.Add(nome, tipo, tamanho);
}

void TF_Instrucao_Titulo::FormDestroy(ui::Component* Sender) { TF_Single_Form::FormDestroy(Sender); }

void TF_Instrucao_Titulo::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    pnlContaCorrente->SetVisible(false);
    LimpaClausulaIn(kChaveIncluidos);
    LimpaClausulaIn(kChaveInstruidos);
    gravadas_.clear();
    if (!devolucao) Lb_Instrucao->SetCaption(kNenhum);
    Lb_Especie->SetCaption(kNenhum);
    if (!devolucao) {
        sql_apos_pesquisa = sql_anterior_titulo;
        Q_Titulo->Close();
        Q_Titulo->SQL().SetText(sql_anterior_titulo);
        ParametrosTitulos(*Q_Titulo);
        Q_Titulo->Open();
    }
    ComboBox1->Items().Clear();
    if (Q_Titulo->Active())
        for (const db::Field* f : Q_Titulo->FieldList()) ComboBox1->Items().Add(f->FieldName());
    ComboBox1->SetItemIndex(std::min(4, ComboBox1->Items().Count() - 1));
    ComboBox2->SetItemIndex(0);
    Q_Instrucao->Close();
    Q_Instrucao->CreateDataSet();
    Q_Instrucao->FieldByName("VALOR").SetDisplayFormat(",0.00");
    b_remove->SetEnabled(false);
    b_confirmar->SetEnabled(false);
    Q_Parametro->Close();
    Q_Parametro->ParamByName("CODIGO_EMPRESA").SetValue(RetornaEmpresa());
    Q_Parametro->Open();
    Q_Parametros_Financeiro->Close();
    Q_Parametros_Financeiro->ParamByName("CODIGO_EMPRESA").SetValue(RetornaEmpresa());
    Q_Parametros_Financeiro->Open();
}

// ---- instruction and species

void TF_Instrucao_Titulo::Edit_InstrucaoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_instrucao->Enabled()) b_instrucao->Click();
}

void TF_Instrucao_Titulo::b_instrucaoClick(ui::Component*) {
    std::string sql =
        "SELECT UPPER(DESCRICAO) \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM ORVEX_FIN.INSTRUCAO_COBRANCA"
        " WHERE UPPER(DESCRICAO) LIKE :WORDSEARCH"
        "   AND ORVEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1";
    const core::Variant limite =
        Q_Parametro->Active() && !Q_Parametro->IsEmpty() ? Q_Parametro->FieldByName("CODIGO_INSTRUCAO_COBRANCA").Value()
                                                         : core::Variant();
    if (!limite.IsNull()) sql += " AND CODIGO_INSTRUCAO_COBRANCA <= " + tx::IntToStr(limite.AsInteger());
    const core::Variant codigo = PesquisaPalavra(Edit_Instrucao, sql + " ORDER BY 1");
    if (codigo.IsNull()) return;
    Edit_Instrucao->SetText(tx::IntToStr(codigo.AsInteger()));
    Edit_InstrucaoExit(Edit_Instrucao);
}

void TF_Instrucao_Titulo::Edit_InstrucaoExit(ui::Component*) {
    Lb_Instrucao->SetCaption(kNenhum);
    if (tx::Trim(Edit_Instrucao->Text()).empty()) return;
    auto i = LeInstrucao(Edit_Instrucao->Text());
    ConfereInstrucao(*i, Edit_Instrucao);
    Lb_Instrucao->SetCaption(i->FieldByName("DESCRICAO").AsString());
    const bool muda = i->FieldByName("CAMPO_MODIFICACAO").AsString() == "I";
    Edit_Especie->SetEnabled(muda);
    b_especie->SetEnabled(muda);
    if (muda) {
        if (Edit_Especie->CanFocus()) Edit_Especie->SetFocus();
        return;
    }
    for (ui::Edit* e : {EdtEmpresaLocal, EdtContaCorrente, Edit_Especie}) e->SetText("");
    pnlContaCorrente->SetVisible(false);
    for (ui::Label* l : {lblDescricaoEmpresaLocal, lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia, Lb_Especie})
        l->SetCaption("");
    if (ComboBox1->Enabled() && ComboBox1->CanFocus()) ComboBox1->SetFocus();
}

void TF_Instrucao_Titulo::Edit_EspecieKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_especie->Enabled()) b_especie->Click();
}

void TF_Instrucao_Titulo::b_especieClick(ui::Component*) {
    const core::Variant codigo = PesquisaPalavra(
        Edit_Especie, "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_FIN.ESPECIE_COBRANCA"
                      " WHERE UPPER(DESCRICAO) LIKE :WORDSEARCH ORDER BY 2",
        1);
    if (codigo.IsNull()) return;
    Edit_Especie->SetText(tx::IntToStr(codigo.AsInteger()));
    Edit_EspecieExit(Edit_Especie);
}

void TF_Instrucao_Titulo::Edit_EspecieExit(ui::Component*) {
    if (tx::Trim(Edit_Especie->Text()).empty())
        Recusa("É necessário selecionar uma Espécie Cobrança!", ui::MsgDlgType::mtWarning, Edit_Especie);
    pnlContaCorrente->SetVisible(false);
    const core::Variant id(static_cast<double>(tx::StrToInt(tx::Trim(Edit_Especie->Text()))));
    auto e = Consulta("SELECT DESCRICAO, TIPO, COBRANCA_ELETRONICA FROM ORVEX_FIN.ESPECIE_COBRANCA"
                      " WHERE ID_ESPECIE_COBRANCA = :ID",
                      {{"ID", id}});
    Lb_Especie->SetCaption(e->IsEmpty() ? "" : e->FieldByName("DESCRICAO").AsString());
    if (e->IsEmpty()) return;
    if (e->FieldByName("TIPO").AsString() == "CO") pnlContaCorrente->SetVisible(true);
    const receber::ContextoDevolucao* retorno = receber::Devolucao();
    if (!devolucao || !retorno) return;
    const std::string coluna =
        receber::ColunaInstrucaoDevolucao(retorno->TipoDevolucao(), retorno->Abrangencia(), retorno->QuebraPeso(),
                                          e->FieldByName("COBRANCA_ELETRONICA").AsInteger() == 1);
    if (coluna.empty() || Q_Parametros_Financeiro->IsEmpty()) return;
    const core::Variant codigo = Q_Parametros_Financeiro->FieldByName(coluna).Value();
    Edit_Instrucao->SetText(codigo.IsNull() ? "" : tx::IntToStr(codigo.AsInteger()));
    Lb_Instrucao->SetCaption(
        RetornaCampo("ORVEX_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA", "", codigo).AsString());
}

// ---- local company and account

void TF_Instrucao_Titulo::b_pesquisaEmpresaLocalClick(ui::Component*) { SelecionaEmpresaLocal(true); }
void TF_Instrucao_Titulo::EdtEmpresaLocalExit(ui::Component*) { SelecionaEmpresaLocal(false); }
void TF_Instrucao_Titulo::EdtEmpresaLocalKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SelecionaEmpresaLocal(true);
}
void TF_Instrucao_Titulo::b_pesquisaContaCorrenteClick(ui::Component*) { SelecionaContaCorrente(true); }
void TF_Instrucao_Titulo::EdtContaCorrenteExit(ui::Component*) { SelecionaContaCorrente(false); }
void TF_Instrucao_Titulo::EdtContaCorrenteKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SelecionaContaCorrente(true);
}

void TF_Instrucao_Titulo::SelecionaEmpresaLocal(bool pesquisa) {
    if (pesquisa && b_pesquisaEmpresaLocal->Enabled()) {
        const core::Variant c = PesquisaPalavra(
            EdtEmpresaLocal, "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ORVEX_FIS.EMPRESA"
                             " WHERE UPPER(RAZAO_SOCIAL) LIKE :WORDSEARCH ORDER BY 1",
            1);
        if (!c.IsNull()) EdtEmpresaLocal->SetText(tx::IntToStr(c.AsInteger()));
    }
    if (tx::Trim(EdtEmpresaLocal->Text()).empty()) return;
    const core::Variant nome =
        RetornaCampo("ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "",
                     core::Variant(static_cast<double>(tx::StrToInt(tx::Trim(EdtEmpresaLocal->Text())))));
    if (nome.IsNull()) {
        Aviso("Empresa Local não cadastrada!", ui::MB_ICONWARNING);
        lblDescricaoEmpresaLocal->SetCaption("");
        if (EdtEmpresaLocal->CanFocus()) EdtEmpresaLocal->SetFocus();
        return;
    }
    lblDescricaoEmpresaLocal->SetCaption(nome.AsString());
    B_PesquisaClick(B_Pesquisa);
}

bool TF_Instrucao_Titulo::SelecionaContaCorrente(bool pesquisa) {
    const auto falha = [](const std::string& texto, unsigned icone, ui::WinControl* foco) {
        Aviso(texto, icone);
        if (foco && foco->CanFocus()) foco->SetFocus();
        return false;
    };
    if (tx::Trim(Edit_Especie->Text()).empty())
        return falha("Informe a Epécie de Cobrança!", ui::MB_ICONWARNING, Edit_Especie);
    auto e = Consulta("SELECT CODIGO_BANCO FROM ORVEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID",
                      {{"ID", core::Variant(static_cast<double>(tx::StrToInt(tx::Trim(Edit_Especie->Text()))))}});
    if (e->IsEmpty()) return falha("Espécie de Cobrança não cadastrada!", ui::MB_ICONWARNING, nullptr);
    const core::Variant banco = e->FieldByName("CODIGO_BANCO").Value();
    if (banco.IsNull()) return falha("Banco não informado na Epécie de Cobrança!", ui::MB_ICONWARNING, nullptr);
    if (tx::Trim(EdtEmpresaLocal->Text()).empty()) return falha("Informe a Empresa Local!", ui::MB_ICONINFORMATION, nullptr);
    // Bank and company are numbers this window formats; nothing typed reaches the statement.
    const std::string lista = SubstituiTexto(
        SubstituiTexto(kContas, ":BANCO", tx::IntToStr(banco.AsInteger())), ":LOCAL",
        tx::IntToStr(tx::StrToInt(tx::Trim(EdtEmpresaLocal->Text()))));
    const auto escolhe = [&]() {
        const core::Variant c =
            PesquisaPalavra(EdtContaCorrente, lista + " AND UPPER(C.NOME_CONTA) LIKE :WORDSEARCH ORDER BY 3, 1", 7);
        return c.IsNull() ? 0.0 : c.AsFloat();
    };
    double chave = 0;
    if (pesquisa && b_pesquisaContaCorrente->Enabled()) chave = escolhe();
    if (!pesquisa && tx::Trim(EdtContaCorrente->Text()).empty())
        return falha("Conta Corrente não Informada!\rPreenchimento obrigatório para Instruções de alteração de Espécie de "
                     "Cobrança.",
                     ui::MB_ICONWARNING, EdtContaCorrente);
    // The typed number, as a number: "033050" is account 33050; text that is no number is refused.
    const int64_t numero = pesquisa ? 0 : tx::StrToInt(tx::Trim(EdtContaCorrente->Text()));
    std::vector<double> achadas;
    for (auto contas = Consulta(lista); !contas->Eof(); contas->Next()) {
        int64_t daConta = 0;
        const bool numeroConfere = numero == 0 || (tx::TryStrToInt(tx::Trim(contas->FieldByName("Número").AsString()), daConta) &&
                                                   daConta == numero);
        const bool chaveConfere = chave == 0 || contas->FieldByName("Chave").AsFloat() == chave;
        if (numeroConfere && chaveConfere) achadas.push_back(contas->FieldByName("Chave").AsFloat());
    }
    if (achadas.empty()) {
        for (ui::Label* l : {lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia}) l->SetCaption("");
        return falha("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!", ui::MB_ICONWARNING,
                     EdtContaCorrente);
    }
    chave = achadas.size() == 1 ? achadas.front() : escolhe();
    contaCorrenteSelecionada.carregaDados(chave);
    if (contaCorrenteSelecionada.getSequencialContaCorrente() <= 0) return false;
    const TContaCorrente& c = contaCorrenteSelecionada;
    lblDescricaoContaCorrente->SetCaption(c.descricaoConta);
    lblDescricaoBanco->SetCaption(tx::IntToStr(static_cast<int64_t>(c.codigoBanco)) + " - " + c.nomeBanco);
    lblDescricaoAgencia->SetCaption(c.codigoAgencia + " - " + c.nomeAgencia);
    EdtContaCorrente->SetText(tx::IntToStr(static_cast<int64_t>(c.numeroConta)));
    return true;
}

// ---- search panel

void TF_Instrucao_Titulo::CheckBox1Click(ui::Component*) {
    const bool periodo = CheckBox1->Checked();
    for (ui::Control* c : std::initializer_list<ui::Control*>{AdrockDateTimeEdit1, AdrockDateTimeEdit2, RadioButton1,
                                                              RadioButton2})
        c->SetVisible(periodo);
    if (!periodo) return;
    AdrockDateTimeEdit1->SetDate(core::Clock::Today());
    AdrockDateTimeEdit2->SetDate(core::Clock::Today());
    CheckBox2->SetChecked(false);
}

void TF_Instrucao_Titulo::CheckBox2Click(ui::Component*) {
    const bool pastas = CheckBox2->Checked();
    for (ui::Control* c : std::initializer_list<ui::Control*>{cbEspecie, edEspecie, SpeedButton1, lbEspecie})
        c->SetVisible(pastas);
    cbEspecie->SetChecked(false);
    if (pastas) CheckBox1->SetChecked(false);
}

void TF_Instrucao_Titulo::cbEspecieClick(ui::Component*) {
    const bool especie = cbEspecie->Checked();
    edEspecie->SetEnabled(especie);
    edEspecie->SetColor(especie ? ui::clWindow : ui::clBtnFace);
    SpeedButton1->SetEnabled(especie);
    if (especie && edEspecie->CanFocus()) edEspecie->SetFocus();
}

void TF_Instrucao_Titulo::edEspecieKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && SpeedButton1->Enabled()) SpeedButton1->Click();
}

void TF_Instrucao_Titulo::SpeedButton1Click(ui::Component*) {
    const core::Variant codigo = PesquisaPalavra(
        edEspecie, "SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ORVEX_FIN.ESPECIE_TITULO"
                   " WHERE UPPER(DESCRICAO) LIKE :WORDSEARCH ORDER BY 1");
    if (codigo.IsNull()) return;
    edEspecie->SetText(codigo.AsString());
    edEspecieExit(edEspecie);
}

void TF_Instrucao_Titulo::edEspecieExit(ui::Component*) {
    lbEspecie->SetCaption(
        RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "", core::Variant(edEspecie->Text())).AsString());
}

std::string TF_Instrucao_Titulo::BaseTitulos() const {
    if (CheckBox1->Checked())
        return sql_anterior_titulo + (RadioButton1->Checked() ? "  AND T.DATA_VENCIMENTO" : "  AND T.DATA_EMISSAO") +
               " BETWEEN :DATA_INICIAL AND :DATA_FINAL";
    if (CheckBox2->Checked())
        return Q_PastasFechadas->SQL().Text() + (cbEspecie->Checked() ? " AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE" : "");
    return sql_anterior_titulo;
}

// The column is one of the grid's own fields and the value a bind, so the clerk's text never
// becomes part of the statement.
std::string TF_Instrucao_Titulo::ComFiltro(const std::string& sql) {
    std::vector<std::string> campos;
    for (const std::string& c : ComboBox1->Items()) campos.push_back(c);
    std::string valor = Word_Search->Text();
    if (RadioMaiuscula->Checked()) valor = tx::UpperCase(valor);
    else if (RadioMinuscula->Checked()) valor = tx::LowerCase(valor);
    const receber::Filtro f = receber::MontaFiltro(ComboBox1->Text(), campos, ComboBox2->Text(), valor);
    filtro_ = f.valor;
    return "SELECT * FROM (\n" + sql + "\n)\n/* Clausula WHERE */\n" + f.sql + "\n/* Clausula ORDER BY */";
}

std::vector<int64_t> TF_Instrucao_Titulo::ChavesPendentes() const {
    std::vector<int64_t> chaves;
    if (!Q_Instrucao->Active()) return chaves;
    const db::Bookmark atual = Q_Instrucao->GetBookmark();
    Q_Instrucao->DisableControls();
    for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next())
        chaves.push_back(Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger());
    if (Q_Instrucao->BookmarkValid(atual)) Q_Instrucao->GotoBookmark(atual);
    Q_Instrucao->EnableControls();
    return chaves;
}

// The returns flow's statement has parameters of its own and none of the window's.
void TF_Instrucao_Titulo::ParametrosTitulos(db::Query& q) {
    const core::Variant empresa = DBLookupComboBox1->KeyValue();
    if (db::Param* p = q.GetParams().FindParam("EMPRESA"))
        p->SetValue(empresa.IsNull() ? core::Variant(int64_t{0}) : empresa);
    const std::string texto = tx::UpperCase(q.SQL().Text());
    if (CheckBox1->Checked() && texto.find(":DATA_INICIAL") != std::string::npos) {
        q.ParamByName("DATA_INICIAL").SetAsDateTime(AdrockDateTimeEdit1->Date());
        q.ParamByName("DATA_FINAL").SetAsDateTime(AdrockDateTimeEdit2->Date());
    }
    if (cbEspecie->Checked() && texto.find(":CODIGO_ESPECIE") != std::string::npos)
        q.ParamByName("CODIGO_ESPECIE").SetAsString(edEspecie->Text());
    if (texto.find(":VALOR_FILTRO") != std::string::npos) q.ParamByName("VALOR_FILTRO").SetAsString(filtro_);
}

void TF_Instrucao_Titulo::Montar_SQL_Titulo() {
    Q_Titulo->Close();
    const std::string pendentes = receber::ClausulaPendentes(ChavesPendentes());
    Q_Titulo->SQL().SetText("SELECT * FROM ( " + sql_apos_pesquisa + " ) " + (pendentes.empty() ? "" : "\n" + pendentes));
    ParametrosTitulos(*Q_Titulo);
    Q_Titulo->Open();
}

void TF_Instrucao_Titulo::B_PesquisaClick(ui::Component*) {
    if (devolucao) return;
    Q_Titulo->Close();
    sql_apos_pesquisa = ComFiltro(BaseTitulos());
    Montar_SQL_Titulo();
}

void TF_Instrucao_Titulo::SpeedButton2Click(ui::Component*) {
    if (devolucao) return;
    Q_Titulo->Close();
    const std::string base = "SELECT * FROM (\n" + BaseTitulos() + "\n)";
    sql_apos_pesquisa = base + "\n WHERE \"Chave\" IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)";
    sql_apos_pesquisa2 = ComFiltro(BaseTitulos());
    const std::string pendentes = receber::ClausulaPendentes(ChavesPendentes());
    const std::string resto = pendentes.empty() ? "" : "\n" + pendentes;
    Q_Auxiliar->Close();
    Q_Auxiliar->SQL().SetText("SELECT * FROM ( " + sql_apos_pesquisa2 + " ) " + resto);
    ParametrosTitulos(*Q_Auxiliar);
    Q_Auxiliar->Open();
    const bool achou = !Q_Auxiliar->IsEmpty();
    for (; !Q_Auxiliar->Eof(); Q_Auxiliar->Next()) InsereClausulaIn(kChaveIncluidos, Q_Auxiliar->FieldByName("Chave").Value());
    Q_Auxiliar->Close();
    Montar_SQL_Titulo();
    if (achou) b_adicionaClick(b_adiciona);
}

void TF_Instrucao_Titulo::b_selecionaClick(ui::Component*) {
    if (!Q_Titulo->Active()) return;
    Q_Titulo->DisableControls();
    for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next()) DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_Titulo->First();
    Q_Titulo->EnableControls();
}

void TF_Instrucao_Titulo::DBGrid1TitleClick(ui::Component*, ui::Column* Column) {
    if (!Column || !Column->Field()) return;
    const std::string sql = receber::OrdenaPor(Q_Titulo->SQL().Text(), Column->Field()->FieldName());
    Q_Titulo->Close();
    Q_Titulo->SQL().SetText(sql);
    ParametrosTitulos(*Q_Titulo);
    Q_Titulo->Open();
}

void TF_Instrucao_Titulo::Q_TituloBeforeOpen(db::DataSet& DataSet) {
    auto& q = dynamic_cast<db::Query&>(DataSet);
    if (!q.GetParams().FindParam("CODIGO_EMPRESA_LOCAL")) return;
    const std::string local = tx::Trim(EdtEmpresaLocal->Text());
    const bool usa = pnlContaCorrente->Visible() && !local.empty();
    q.ParamByName("CODIGO_EMPRESA_LOCAL").SetValue(core::Variant(usa ? static_cast<double>(tx::StrToInt(local)) : 0.0));
}

void TF_Instrucao_Titulo::Q_TituloAfterOpen(db::DataSet& DataSet) {
    if (db::Field* v = DataSet.FindField("Valor")) v->SetDisplayFormat(",0.00");
    b_adiciona->SetEnabled(!DataSet.IsEmpty());
}

// ---- pending lines

namespace {

// The complement may be locked for the clerk; the window still writes it.
void GravaComplemento(db::Field& complemento, const std::string& texto) {
    const bool travado = complemento.ReadOnly();
    complemento.SetReadOnly(false);
    complemento.SetAsString(texto);
    complemento.SetReadOnly(travado);
}

}  // namespace

void TF_Instrucao_Titulo::NovaLinha(const std::string& tipoComplemento, bool temComplemento) {
    Q_Instrucao->Append();
    db::Field& complemento = Q_Instrucao->FieldByName("COMPLEMENTO");
    complemento.SetEditMask("");
    complemento.SetReadOnly(false);
    Detalhe->DBEdit1->SetEnabled(temComplemento);
    Detalhe->DBEdit1->SetColor(temComplemento ? ui::clWindow : ui::clMenu);
    if (!temComplemento) return GravaComplemento(complemento, ".");
    if (tipoComplemento == "D") complemento.SetEditMask("99/99/0000");
    if (tipoComplemento == "V") {
        complemento.SetAsString(".");
        complemento.SetReadOnly(true);
    }
}

void TF_Instrucao_Titulo::PreencheLinha() {
    db::MemTable& l = *Q_Instrucao;
    const db::Query& t = *Q_Titulo;
    for (const auto& [linha, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"NUMERO_TITULO", "Numero"},
             {"NUMERO_TITULO_BANCO", "NUMERO_TITULO_BANCO"}, {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"},
             {"FAVORECIDO", "Favorecido"}})
        l.FieldByName(linha).SetValue(t.FieldByName(titulo).Value());
    l.FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetAsFloat(static_cast<double>(tx::StrToInt(tx::Trim(Edit_Instrucao->Text()))));
    l.FieldByName("DESCRICAO_INSTRUCAO").SetAsString(Lb_Instrucao->Caption());
    if (Edit_Especie->Enabled() && !tx::Trim(Edit_Especie->Text()).empty())
        l.FieldByName("ID_ESPECIE_COBRANCA").SetAsFloat(static_cast<double>(tx::StrToInt(tx::Trim(Edit_Especie->Text()))));
    if (pnlContaCorrente->Visible())
        l.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(contaCorrenteSelecionada.getSequencialContaCorrente());
}

bool TF_Instrucao_Titulo::DetalheConfirmado() {
    if (Detalhe->ShowModal() == ui::mrOk) return true;
    Q_Instrucao->Cancel();
    return false;
}

void TF_Instrucao_Titulo::PostaLinha() {
    const double valor = Q_Instrucao->FieldByName("VALOR").AsFloat();
    Q_Instrucao->Post();
    valor_total += valor;
}

void TF_Instrucao_Titulo::b_adicionaClick(ui::Component*) {
    if (pnlContaCorrente->Visible() && !SelecionaContaCorrente(false)) return;
    if (tx::Trim(Edit_Instrucao->Text()).empty()) Recusa(kInvalida, ui::MsgDlgType::mtError, Edit_Instrucao);
    auto instrucao = LeInstrucao(Edit_Instrucao->Text());
    ConfereInstrucao(*instrucao, Edit_Instrucao);
    const std::string tipo = instrucao->FieldByName("TIPO_COMPLEMENTO").AsString();
    const bool temComplemento = instrucao->FieldByName("TEM_COMPLEMENTO").AsInteger() == 1;
    NovaLinha(tipo, temComplemento);
    const bool mudaEspecie = Edit_Especie->Enabled();
    if (devolucao && receber::Devolucao() && !Q_Titulo->IsEmpty())
        GravaComplemento(Q_Instrucao->FieldByName("COMPLEMENTO"),
                         receber::ComplementoDevolucao(*receber::Devolucao(),
                                                       {Q_Titulo->FieldByName("Valor").AsFloat(),
                                                        Q_Titulo->FieldByName("ABATIMENTO").AsFloat(),
                                                        Q_Titulo->FieldByName("VALOR_ABERTO").AsFloat()}));
    Q_Instrucao->FieldByName("DATA").SetAsDateTime(core::Clock::Today());
    if (DBGrid1->SelectedRows().Count() < 2) {
        PreencheLinha();
        if (mudaEspecie) {
            GravaComplemento(Q_Instrucao->FieldByName("COMPLEMENTO"), tx::Trim(Edit_Especie->Text()));
            Q_Instrucao->FieldByName("OBSERVACAO").SetAsString(".");
        } else if (!DetalheConfirmado()) {
            return AtualizaTotais();
        }
        PostaLinha();
        if (!devolucao) Montar_SQL_Titulo();
        return AtualizaTotais();
    }
    if (!mudaEspecie && !DetalheConfirmado()) return AtualizaTotais();
    const core::Variant data = mudaEspecie ? core::Variant(core::Clock::Today()) : Q_Instrucao->FieldByName("DATA").Value();
    const std::string complemento =
        mudaEspecie ? tx::Trim(Edit_Especie->Text()) : Q_Instrucao->FieldByName("COMPLEMENTO").AsString();
    const std::string observacao = mudaEspecie ? "." : Detalhe->DBMemo1->Text();
    ui::BookmarkList& marcados = DBGrid1->SelectedRows();
    Q_Titulo->DisableControls();
    for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next()) {
        if (!marcados.CurrentRowSelected()) continue;
        PreencheLinha();
        Q_Instrucao->FieldByName("DATA").SetValue(data);
        GravaComplemento(Q_Instrucao->FieldByName("COMPLEMENTO"), complemento);
        Q_Instrucao->FieldByName("OBSERVACAO").SetAsString(observacao);
        PostaLinha();
        NovaLinha(tipo, temComplemento);
    }
    Q_Instrucao->Cancel();
    Q_Titulo->EnableControls();
    if (!devolucao) Montar_SQL_Titulo();
    AtualizaTotais();
}

void TF_Instrucao_Titulo::Adiciona1Click(ui::Component* Sender) {
    if (b_adiciona->Enabled()) b_adicionaClick(Sender);
}

void TF_Instrucao_Titulo::AtualizaTotais() {
    Label6->SetCaption(tx::FormatFloat("0.00", valor_total));
    b_remove->SetEnabled(Q_Instrucao->Active() && !Q_Instrucao->IsEmpty());
    b_confirmar->SetEnabled(b_remove->Enabled());
}

void TF_Instrucao_Titulo::b_removeClick(ui::Component*) {
    if (Q_Instrucao->IsEmpty()) return;
    valor_total -= Q_Instrucao->FieldByName("VALOR").AsFloat();
    Q_Instrucao->Delete();
    if (!devolucao) Montar_SQL_Titulo();
    else if (!Q_Instrucao->IsEmpty())
        Q_Titulo->Locate("Chave", Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    AtualizaTotais();
}

void TF_Instrucao_Titulo::Remove1Click(ui::Component* Sender) {
    if (b_remove->Enabled()) b_removeClick(Sender);
}

// ---- confirmation

void TF_Instrucao_Titulo::GravaLinha() {
    const db::MemTable& l = *Q_Instrucao;
    const double sequencia = ProximaSequencia("orvex_fin.sq_instrucao_titulo");
    const double conta = l.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    Executa("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,"
            " SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE)"
            " VALUES (:SEQUENCIA, :INSTRUCAO, :TITULO, :DATA, UID, :COMPLEMENTO, :OBSERVACAO, :CONTA)",
            {{"SEQUENCIA", core::Variant(sequencia)},
             {"INSTRUCAO", l.FieldByName("CODIGO_INSTRUCAO_COBRANCA").Value()},
             {"TITULO", l.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()},
             {"DATA", l.FieldByName("DATA").Value()},
             {"COMPLEMENTO", l.FieldByName("COMPLEMENTO").Value()},
             {"OBSERVACAO", l.FieldByName("OBSERVACAO").Value()},
             {"CONTA", conta == 0 ? core::Variant() : core::Variant(conta)}});
    gravadas_.push_back(sequencia);
    if (devolucao) {
        const receber::ContextoDevolucao* retorno = receber::Devolucao();
        Executa("BEGIN ORVEX_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO(:DEVOLUCAO, :INSTRUCAO); END;",
                {{"DEVOLUCAO", core::Variant(retorno ? retorno->IdDevolucao() : 0.0)}, {"INSTRUCAO", core::Variant(sequencia)}});
        InsereClausulaIn(kChaveInstruidos, l.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    } else {
        AjustaMultaMora();
    }
}

void TF_Instrucao_Titulo::AjustaMultaMora() {
    const core::Variant especie = Q_Instrucao->FieldByName("ID_ESPECIE_COBRANCA").Value();
    if (especie.IsNull()) return;
    auto e = Consulta("SELECT TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM ORVEX_FIN.ESPECIE_COBRANCA"
                      " WHERE ID_ESPECIE_COBRANCA = :ID",
                      {{"ID", especie}});
    if (e->IsEmpty()) return;
    auto t = Consulta("SELECT T.* FROM ORVEX_FIN.V_TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO"
                      " AND T.DATA_BAIXA IS NULL",
                      {{"TITULO", Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()}});
    if (t->IsEmpty() || t->FieldByName("ORIGEM").AsString() != "D" || e->FieldByName("TIPO").AsString() != "CO" ||
        t->FieldByName("CODIGO_BANCO").Value() == e->FieldByName("CODIGO_BANCO").Value())
        return;
    const auto config = [](const char* coluna) {
        try {
            return RetornaConfig(coluna).AsString();
        } catch (const std::exception&) {
            return std::string();
        }
    };
    const receber::MultaMora m = receber::MultaMoraEspecie(
        t->FieldByName("VALOR").AsFloat(), e->FieldByName("PERCENTUAL_MORA_DIARIA").AsFloat(),
        e->FieldByName("MULTA").AsFloat(), config("CALCULO_MORA"), config("CALCULO_MULTA"));
    Executa("UPDATE ORVEX_FIN.TITULO_RECEBER SET MULTA = :MULTA, MORA_DIARIA = :MORA_DIARIA"
            " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO",
            {{"MULTA", core::Variant(m.multa)}, {"MORA_DIARIA", core::Variant(m.moraDiaria)},
             {"TITULO", t->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()}});
}

void TF_Instrucao_Titulo::b_confirmarClick(ui::Component*) {
    db::Database& base = Q_Titulo->GetDatabase();
    const bool propria = !devolucao && !base.InTransaction();
    if (propria) base.StartTransaction();
    const size_t antes = gravadas_.size();
    try {
        for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next()) GravaLinha();
        if (!devolucao) base.Commit();
    } catch (...) {
        if (!devolucao) {
            if (base.InTransaction()) base.Rollback();
            gravadas_.resize(antes);
        }
        throw;
    }
    Atualiza_Dados();
    if (devolucao) {
        Q_Titulo->Close();
        // Inside the order of a clicked column title, where the returns flow's conditions are.
        Q_Titulo->SQL().SetText(receber::AcrescentaCondicao(
            Q_Titulo->SQL().Text(),
            "AND T.SEQUENCIAL_TITULO_RECEBER NOT IN(SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 5)"));
        Q_Titulo->Open();
    }
    ui::MessageDlg("Operação confirmada !", ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

void TF_Instrucao_Titulo::Atualiza_Dados() {
    Q_Instrucao->EmptyDataSet();
    if (!devolucao) Edit_Instrucao->SetText("");
    Edit_Especie->SetText("");
    if (!devolucao) Lb_Instrucao->SetCaption("");
    Lb_Especie->SetCaption("");
    pnlContaCorrente->SetVisible(false);
    EdtEmpresaLocal->SetText("");
    EdtContaCorrente->SetText("");
    for (ui::Label* l : {lblDescricaoEmpresaLocal, lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia})
        l->SetCaption("");
    contaCorrenteSelecionada.limpaDados();
    // A confirmed batch starts the next one from nothing.
    valor_total = 0;
    AtualizaTotais();
    if (!devolucao && Edit_Instrucao->CanFocus()) Edit_Instrucao->SetFocus();
}

// ---- returns mode's closing check

bool TF_Instrucao_Titulo::ConfereDevolucao() {
    const receber::ContextoDevolucao* r = receber::Devolucao();
    if (!devolucao || !r) return true;
    if (r->Agrupamento() != 0 || (r->TipoDevolucao() != 0 && r->TipoDevolucao() != 1) || r->Abrangencia() != 1 ||
        r->Composicao() == "O")
        return true;
    double soma = 0;
    for (auto q = Consulta("SELECT I.COMPLEMENTO FROM ORVEX_FIN.INSTRUCAO_TITULO I, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                           " WHERE R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER"
                           "   AND I.CODIGO_INSTRUCAO_COBRANCA = :INSTRUCAO AND R.SEQUENCIAL_PEDIDO = :PEDIDO",
                           {{"INSTRUCAO", core::Variant(r->CodigoInstrucaoIntegral())},
                            {"PEDIDO", core::Variant(r->SequencialPedido())}});
         !q->Eof(); q->Next()) {
        double v = 0;
        if (tx::TryStrToFloat(tx::Trim(q->FieldByName("COMPLEMENTO").AsString()), v)) soma += v;
    }
    const double devolvido = r->Totais().totalDesconto;
    if (std::abs(soma - devolvido) < 0.005) return true;
    const int resposta = ModuleApplication().MessageBox(
        "Valor da Instrução (R$ " + tx::FormatFloat("###,###,##0.00", soma) +
            ") não confere com o Valor Total da Devolução (R$ " + tx::FormatFloat("###,###,##0.00", devolvido) +
            "). Deseja Continuar!",
        Caption(), ui::MB_YESNO | ui::MB_ICONINFORMATION);
    if (resposta == ui::mrYes) return true;
    // Only what this window wrote goes: instructions the return booked earlier stay.
    for (double s : gravadas_)
        Executa("DELETE FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :S", {{"S", core::Variant(s)}});
    gravadas_.clear();
    return false;
}

void TF_Instrucao_Titulo::FormClose(ui::Component*, ui::CloseAction& Action) {
    if (!ConfereDevolucao()) Action = ui::CloseAction::caNone;
}
