#include "finance/receivables/Titulo_Receber_Novo.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <optional>
#include <vector>

#include "finance/receivables/NotasSaidaAbertas.h"
#include "finance/receivables/RegrasTituloReceber.h"
#include "finance/receivables/Titulo_Receber_Novo.form.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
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
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;

namespace titulo_receber_novo {

namespace tx = core::text;

// Every optional piece of the list's query; all are switched off before each opening.
const std::vector<std::string>& TodosTrechos() {
    static const std::vector<std::string> trechos = [] {
        std::vector<std::string> t;
        for (int i = 0; i < 18; ++i) t.push_back(fmt::format("CRITERIO-{:02d}", i));
        for (const char* p : {"A", "B", "C", "D", "F", "G", "U", "E"}) t.push_back(std::string("CRITERIO-") + p);
        return t;
    }();
    return trechos;
}

enum class Tipo { Texto, Numero, NumeroOuZero, Data };
struct ParametroCampo {
    const char* nome;
    Tipo tipo;
};
// The parameter each search field fills, by the field's index.
constexpr ParametroCampo kParametros[] = {
    {"NUMERO_TITULO", Tipo::Texto},       {"CHAVE", Tipo::Numero},          {"CODIGO_ESPECIE", Tipo::Texto},
    {"NUMERO_TITULO_BANCO", Tipo::Texto}, {"FAVORECIDO", Tipo::Texto},      {"NOME_FANTAZIA", Tipo::Texto},
    {"NOTA_SAIDA", Tipo::Numero},         {"DATA_EMISSAO", Tipo::Data},     {"DATA_VENCIMENTO", Tipo::Data},
    {"DATA_VENCIMENTO_ORIGINAL", Tipo::Data}, {"DATA_BAIXA", Tipo::Data},   {"VALOR", Tipo::Numero},
    {"AGENTE", Tipo::Texto},              {"EMPENHO", Tipo::Texto},         {"BORDERO", Tipo::NumeroOuZero},
    {"CODIGO_CLIENTE", Tipo::Texto},      {"NUMERO_INVOICE", Tipo::Texto},  {"NUMERO_ORDEM_VENDA", Tipo::NumeroOuZero}};

const core::FormatSettings& Formato() { return ModuleApplication().GetFormatSettings(); }

void Para(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

bool Vazio(const db::Field& f) { return f.IsNull() || f.AsString().empty() || f.AsString() == "0"; }


core::Variant Consulta(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

}  // namespace

const ui::HandlerTable& TF_Titulo_Receber_Novo::Handlers() {
    return forms::Titulo_Receber_NovoHandlers<TF_Titulo_Receber_Novo>(nullptr);
}

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(ui::Component* owner) : TF_EntryGrid2(owner) {
    forms::LoadTitulo_Receber_Novo(*this, &Handlers());
    // The toolkit's file dialogs are not form components here.
    OpenDialog1 = ui::Create<ui::SaveDialog>(this);
    OpenDialog1->SetName("OpenDialog1");
    OpenDialog1->SetTitle("Exportar títulos");
    Grid = DBGrid1;
    if (!F_Titulo_Receber_Novo) F_Titulo_Receber_Novo = this;
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() {
    if (F_Titulo_Receber_Novo == this) F_Titulo_Receber_Novo = nullptr;
}

void TF_Titulo_Receber_Novo::FormCreate(ui::Component* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    cte = false;
    id_adiantamento_fornecedor = 0;
    telaAdiantamentoFornecedor = 0;
    id_cte = 0;
    ConsultaParametrosCobranca = false;
    MainTable = Q_Titulo_Receber;
    sql_anterior = Q_Titulo_Receber->SQL().Text();
    // Every search parameter is echoed by the query; those not searched go as Null.
    db::Params& params = Q_Titulo_Receber->GetParams();
    for (int i = 0; i < params.Count(); ++i)
        if (!params[i].Bound()) params[i].SetAsString("");
    detalhe = ui::Create<TF_Titulo_Receber_Novo_Detalhe>(this);
    auto& l = detalhe->lista;
    l.Q_Titulo_Receber = Q_Titulo_Receber;
    l.emConsulta = [this] { return consulta; };
    l.clienteDoAdiantamento = [this] { return AdiantamentoFornecedorDetalhe; };
    l.dataEmissaoEditavel = [this](db::DataSet& d) { return habilitarDataEmissao(d); };
    l.gravaLigacoes = [this] { GravaLigacoesPendentes(); };
    l.pesquisa = [this] { B_PesquisaClick(B_Pesquisa); };
    l.voltaAoInicio = [this] {
        // Back to the list as it opens: open titles of every company, no search text.
        Q_Titulo_Receber->Close();
        Q_Titulo_Receber->ParamByName("CHAVE").SetAsFloat(0);
        DBLookupComboBox1->SetKeyValue(core::Variant(int64_t{0}));
        CheckBox1->SetChecked(true);
        CheckBox2->SetChecked(false);
        CheckBox3->SetChecked(false);
        ComboBox1->SetItemIndex(0);
        ComboBox1Change(ComboBox1);
        Word_Search->SetText("");
        B_PesquisaClick(B_Pesquisa);
    };
    l.esqueceAdiantamento = [this] { id_adiantamento_fornecedor = 0; };
    l.enviaRelatorio = [this](int arquivo, core::DateTime data, double chave) { GeraRelatorio(arquivo, data, chave); };
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(core::Variant(int64_t{0}));
}

void TF_Titulo_Receber_Novo::FormShow(ui::Component* Sender) {
    B_PesquisaClick(B_Pesquisa);
    TF_EntryGrid2::FormShow(Sender);
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
    consulta = false;
    CALCULO_FATURAMENTO = RetornaConfig("CALCULO_FATURAMENTO").AsString();
    if (ui::Column* c = DBGrid1->ColumnByFieldName("CODIGO_EMPENHO"))
        c->Title().Caption = plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho";
}

void TF_Titulo_Receber_Novo::FormDestroy(ui::Component* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (detalhe) detalhe->Free();
    detalhe = nullptr;
}

void TF_Titulo_Receber_Novo::FormKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F9) B_PesquisaClick(B_Pesquisa);
}

void TF_Titulo_Receber_Novo::FormKeyPress(ui::Component* Sender, ui::Char& Key) {
    TF_EntryGrid2::FormKeyPress(Sender, Key);
    if (Key != '\r') return;
    if (DBGrid1->Focused()) {
        const int proxima = DBGrid1->SelectedIndex() + 1;
        DBGrid1->SetSelectedIndex(proxima < DBGrid1->ColumnCount() ? proxima : 0);
    } else {
        SelectNext(ActiveControl(), true, true);
    }
    Key = 0;
}

void TF_Titulo_Receber_Novo::B_NovoClick(ui::Component*) {
    detalhe->b_parcela->SetEnabled(true);
    detalhe->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(ui::Component* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    detalhe->b_parcela->SetEnabled(false);
    detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::DBGrid1DblClick(ui::Component*) { B_Altera->Click(); }

void TF_Titulo_Receber_Novo::B_ExcluiClick(ui::Component* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    detalhe->ExcluiRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_PesquisaClick(ui::Component*) {
    ui::ScopedCursor cursor(ModuleApplication().GetScreen(), ui::crHourGlass);
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->SetSQLText(sql_anterior);
    const core::Variant empresa = DBLookupComboBox1->KeyValue();
    Q_Titulo_Receber->ParamByName("EMPRESA").SetAsFloat(empresa.IsNull() ? 0 : empresa.AsFloat());
    Q_Titulo_Receber->ParamByName("CHAVE").SetAsFloat(0);
    Q_Titulo_Receber->ParamByName("ABERTO").SetAsString(CheckBox1->Checked() ? "S" : "N");
    Q_Titulo_Receber->ParamByName("LIQUIDADO").SetAsString(CheckBox2->Checked() ? "S" : "N");
    Q_Titulo_Receber->ParamByName("VENCIDO").SetAsString(CheckBox3->Checked() ? "S" : "N");
    Q_Titulo_Receber->Open();
}

void TF_Titulo_Receber_Novo::B_PrintClick(ui::Component* Sender) { TF_EntryGrid2::B_PrintClick(Sender); }

void TF_Titulo_Receber_Novo::DBLookupComboBox1Click(ui::Component*) {
    const core::Variant empresa = DBLookupComboBox1->KeyValue();
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->ParamByName("EMPRESA").SetAsFloat(empresa.IsNull() ? 0 : empresa.AsFloat());
    Q_Titulo_Receber->Open();
}

void TF_Titulo_Receber_Novo::ComboBox1Change(ui::Component*) {
    ComboBox2->Items().Clear();
    for (const std::string& op : receber::OperadoresCampo(ComboBox1->ItemIndex())) ComboBox2->Items().Add(op);
    ComboBox2->SetItemIndex(0);
}

void TF_Titulo_Receber_Novo::CliqueCheck(ui::Component* Sender) {
    if (CheckBox1->Checked() || CheckBox2->Checked() || CheckBox3->Checked()) return;
    if (Sender == CheckBox1) CheckBox2->SetChecked(true);
    else CheckBox1->SetChecked(true);
}

void TF_Titulo_Receber_Novo::Word_SearchExit(ui::Component*) {}

bool TF_Titulo_Receber_Novo::SomenteTitulosDoUsuario() {
    const core::Variant v = titulo_receber_novo::Consulta(
        "SELECT VISUALIZAR_TITULO_RECEBER FROM ORVEX_RH.FUNCIONARIO WHERE TRIM(USERNAME) = :USUARIO",
        {{"USUARIO", core::Variant(titulo_receber_novo::tx::Trim(RetornaUsuario()))}});
    return v.IsNull() || v.AsFloat() == 0;
}

void TF_Titulo_Receber_Novo::AplicaOperadorPesquisa(const std::string& Trecho) {
    TrocaOperador(Trecho, receber::OperadorSQL(ComboBox1->ItemIndex(), ComboBox2->Text()));
}

void TF_Titulo_Receber_Novo::TrocaOperador(const std::string& Trecho, const std::string& Operador) {
    const std::string op = Operador;
    for (int i = 0; i < Q_Titulo_Receber->SQL().Count(); ++i) {
        const std::string linha = Q_Titulo_Receber->SQL()[i];
        if (linha.find(Trecho) != std::string::npos)
            Q_Titulo_Receber->SQL().SetStrings(i, titulo_receber_novo::tx::StringReplaceAll(linha, "==", op));
    }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(db::DataSet&) {
    db::Query& q = *Q_Titulo_Receber;
    AtivaTrechoSQL(q, titulo_receber_novo::TodosTrechos(), false);
    q.ParamByName("HOJE").SetAsDateTime(DataServidor().DateOf());
    q.ParamByName("USUARIO").SetAsString(titulo_receber_novo::tx::Trim(RetornaUsuario()));
    std::vector<std::string> ligar;
    if (SomenteTitulosDoUsuario()) ligar.push_back("CRITERIO-U");
    if (q.ParamByName("EMPRESA").AsFloat() != 0) ligar.push_back("CRITERIO-E");
    const double chave = q.ParamByName("CHAVE").Value().IsNull() ? 0 : q.ParamByName("CHAVE").AsFloat();
    if (chave != 0) {
        ligar.push_back("CRITERIO-01");
    } else {
        for (const std::string& p : receber::PecasSituacao(q.ParamByName("ABERTO").AsString() == "S",
                                                           q.ParamByName("LIQUIDADO").AsString() == "S",
                                                           q.ParamByName("VENCIDO").AsString() == "S"))
            ligar.push_back("CRITERIO-" + p);
    }
    const std::string texto = Word_Search->Text();
    const int campo = ComboBox1->ItemIndex();
    const bool pesquisa = !texto.empty() && campo >= 0 && campo < static_cast<int>(std::size(titulo_receber_novo::kParametros));
    const std::string trecho = pesquisa ? fmt::format("CRITERIO-{:02d}", campo) : "";
    if (pesquisa) ligar.push_back(trecho);
    AtivaTrechoSQL(q, ligar, true);
    if (chave != 0) {
        // One title: always by equality, whatever operator list the box holds.
        const int igual = ComboBox2->Items().IndexOf("=");
        if (igual >= 0) ComboBox2->SetItemIndex(igual);
        TrocaOperador("CRITERIO-01", "=");
    }
    if (!pesquisa) return;
    AplicaOperadorPesquisa(trecho);
    const receber::Caixa caixa = RadioMaiuscula->Checked()   ? receber::Caixa::Maiuscula
                                 : RadioMinuscula->Checked() ? receber::Caixa::Minuscula
                                                             : receber::Caixa::Identico;
    const std::string valor = receber::ValorPesquisa(texto, ComboBox2->Text(), caixa);
    db::Param& p = q.ParamByName(titulo_receber_novo::kParametros[campo].nome);
    switch (titulo_receber_novo::kParametros[campo].tipo) {
        case titulo_receber_novo::Tipo::Texto: p.SetAsString(valor); break;
        case titulo_receber_novo::Tipo::Numero: p.SetAsFloat(titulo_receber_novo::tx::StrToFloat(valor, titulo_receber_novo::Formato())); break;
        case titulo_receber_novo::Tipo::NumeroOuZero: {
            double n = 0;
            p.SetAsFloat(titulo_receber_novo::tx::TryStrToFloat(valor, n, titulo_receber_novo::Formato()) ? n : 0);
            break;
        }
        case titulo_receber_novo::Tipo::Data: p.SetAsDateTime(titulo_receber_novo::tx::StrToDate(valor, titulo_receber_novo::Formato())); break;
    }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA",
                          "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID",
                          "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"})
        if (db::Field* f = DataSet.FindField(c)) f->SetDisplayFormat(",0.00");
    for (const char* c : {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        if (db::Field* f = DataSet.FindField(c)) f->SetDisplayFormat(",0.0000");
}

void TF_Titulo_Receber_Novo::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect&, int, ui::Column*,
                                                   ui::GridDrawState State) {
    ui::Font& fonte = DBGrid1->Canvas().Style.Font;
    if ((State & ui::gdSelected) && DBGrid1->Focused()) {
        fonte.FontColor = ui::clWhite;
        return;
    }
    db::Field& baixa = Q_Titulo_Receber->FieldByName("DATA_BAIXA");
    db::Field& vencimento = Q_Titulo_Receber->FieldByName("DATA_VENCIMENTO");
    if (!baixa.IsNull()) fonte.FontColor = ui::clBlack;
    else if (!vencimento.IsNull() && vencimento.AsDateTime() < core::Clock::Today()) fonte.FontColor = ui::clRed;
    else fonte.FontColor = ui::clBlue;
}

void TF_Titulo_Receber_Novo::b_exportarClick(ui::Component*) {
    OpenDialog1->SetFileName("");
    const std::string arquivo = OpenDialog1->Execute() ? OpenDialog1->FileName() : "";
    if (arquivo.empty()) titulo_receber_novo::Para("ATENÇÃO: Escolha um arquivo de saída válido !", ui::MsgDlgType::mtError);
    if (Q_Titulo_Receber->IsEmpty()) titulo_receber_novo::Para("Não há dados para serem gerados !", ui::MsgDlgType::mtInformation);
    Exporta(arquivo);
    ui::MessageDlg("Arquivo gerado !", ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

void TF_Titulo_Receber_Novo::Exporta(const std::string& Arquivo) {
    std::ofstream out(Arquivo + ".csv", std::ios::binary | std::ios::trunc);
    if (!out) throw core::Exception("Não foi possível criar o arquivo " + Arquivo + ".csv");
    db::Query& q = *Q_Titulo_Receber;
    const auto texto = [&q](const char* campo) { return q.FieldByName(campo).DisplayText(); };
    std::string conteudo = receber::CabecalhoExportacao() + "\r\n";
    q.DisableControls();
    try {
        q.First();
        while (!q.Eof()) {
            receber::LinhaExportacao l;
            l.empresa = q.FieldByName("CODIGO_EMPRESA").AsString();
            l.chave = q.FieldByName("CHAVE").AsString();
            l.especie = q.FieldByName("CODIGO_ESPECIE").AsString();
            l.titulo = q.FieldByName("NUMERO_TITULO").AsString();
            l.descricao = q.FieldByName("DESCRICAO_TITULO").AsString();
            l.cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
            l.empenho = q.FieldByName("CODIGO_EMPENHO").AsString();
            l.emissao = texto("DATA_EMISSAO");
            l.vencimento = texto("DATA_VENCIMENTO");
            l.vencimentoOriginal = texto("DATA_VENCIMENTO_ORIGINAL");
            l.valor = q.FieldByName("VALOR").AsFloat();
            l.valorBaixa = q.FieldByName("VALOR_RECEBIDO").AsFloat();
            l.dataBaixa = texto("DATA_BAIXA");
            l.tipoBaixa = q.FieldByName("CODIGO_TIPO_BAIXA").AsString();
            l.especieCobranca = q.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString();
            conteudo += receber::FormataLinhaExportacao(l) + "\r\n";
            q.Next();
        }
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
    // The file goes to spreadsheet programs of the workstation, which read it as ANSI.
    out << titulo_receber_novo::tx::ToAnsi(conteudo);
}

// ---- the life of a title: defaults, checks before post, links after it

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CHAVE").SetAsFloat(ProximaSequencia("ORVEX_FIN.SQ_TITULO_RECEBER"));
    const core::Variant escolhida = DBLookupComboBox1->KeyValue();
    const double empresa =
        !escolhida.IsNull() && escolhida.AsFloat() != 0 ? escolhida.AsFloat() : RetornaEmpresa().AsFloat();
    DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    DataSet.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(empresa);
    if (!receber::JanelasNotaSaida().faturada.aberta && !AdiantamentoFornecedorDetalhe)
        DataSet.FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")
            .SetValue(titulo_receber_novo::Consulta("SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                               {{"E", core::Variant(empresa)}}));
    DataSet.FieldByName("ORIGEM").SetAsString("D");
    DataSet.FieldByName("MANUAL").SetAsInteger(1);
    DataSet.FieldByName("SITUACAO_APROVACAO").SetAsString("P");
    DataSet.FieldByName("DESCRICAO_SITUACAO_APROVACAO").SetAsString("Pendente");
    DataSet.FieldByName("CODIGO_INDICE")
        .SetValue(titulo_receber_novo::Consulta("SELECT CODIGO_INDICE FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                           {{"E", core::Variant(empresa)}}));
    DataSet.FieldByName("DATA_EMISSAO").SetAsDateTime(core::Clock::Today());
    db::Query especie;
    especie.SetDatabaseName("Data_Base");
    especie.SQL().Add(
        "SELECT CODIGO_ESPECIE, DESCRICAO FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = "
        "(SELECT MAX(CODIGO_ESPECIE) FROM ORVEX_FIN.ESPECIE_TITULO)");
    especie.Open();
    if (!especie.IsEmpty()) {
        DataSet.FieldByName("CODIGO_ESPECIE").SetAsString(especie.Fields(0).AsString());
        DataSet.FieldByName("DESCRICAO_ESPECIE_TITULO").SetValue(especie.Fields(1).Value());
    }
    DataSet.FieldByName("VALOR_FECHAMENTO_CAMBIO").SetAsFloat(0);
    const core::Variant cifra = titulo_receber_novo::Consulta(
        "SELECT I.CIFRA FROM ORVEX_FIN.INDICE I, ORVEX.CONFIG_ORVEX C WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL", {});
    if (!cifra.IsNull()) DataSet.FieldByName("CIFRA_MOEDA_NACIONAL").SetValue(cifra);
    DataSet.FieldByName("NUMERO_TITULO_BANCO").SetAsString(".");
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(db::DataSet&) {}

int TF_Titulo_Receber_Novo::DiasEmissaoTituloAvulso() {
    const core::Variant v = titulo_receber_novo::Consulta("SELECT VALOR_N FROM ORVEX_FIS.PARAMETRO_CONTABIL WHERE NOME = :NOME",
                                     {{"NOME", core::Variant(std::string("p$dias_emissao_titulo_avulso"))}});
    return v.IsNull() ? 0 : static_cast<int>(v.AsInteger());
}

bool TF_Titulo_Receber_Novo::habilitarDataEmissao(db::DataSet& DataSet) {
    return DataSet.State() == db::DataSetState::Insert &&
           titulo_receber_novo::tx::Copy(DataSet.FieldByName("ORIGEM").AsString(), 1, 1) == "D" && DiasEmissaoTituloAvulso() > 0;
}

bool TF_Titulo_Receber_Novo::ValidaDataEmissao(db::DataSet& DataSet) {
    if (!habilitarDataEmissao(DataSet)) return true;
    const core::DateTime hoje = core::Clock::Today();
    const int dias = DiasEmissaoTituloAvulso();
    db::Field& emissao = DataSet.FieldByName("DATA_EMISSAO");
    if (!emissao.IsNull() && receber::DataEmissaoPermitida(emissao.AsDateTime(), hoje, dias)) return true;
    ModuleApplication().MessageBox("Data de Emissão não permitida!\n Informe uma data entre " +
                                       titulo_receber_novo::tx::DateToStr(hoje - dias, titulo_receber_novo::Formato()) + " e " + titulo_receber_novo::tx::DateToStr(hoje, titulo_receber_novo::Formato()),
                                   "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(db::DataSet& DataSet) {
    const bool inserindo = DataSet.State() == db::DataSetState::Insert;
    const std::string origem = DataSet.FieldByName("ORIGEM").AsString();
    if (inserindo) DataSet.FieldByName("MANUAL").SetAsInteger(origem == "D" ? 1 : 0);
    DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "",
                               DataSet.FieldByName("CODIGO_ESPECIE").Value()));
    if (inserindo && !receber::JanelasNotaSaida().faturamentoAberto && origem == "F")
        titulo_receber_novo::Para("Não é possível incluir títulos com a Origem Faturamento!", ui::MsgDlgType::mtInformation);
    // a title the bank and the client cannot tell apart, or collect, is not stored
    if (titulo_receber_novo::tx::Trim(DataSet.FieldByName("NUMERO_TITULO").AsString()).empty())
        titulo_receber_novo::Para("O campo Número do Título deve ser informado!", ui::MsgDlgType::mtError);
    if (DataSet.FieldByName("DATA_VENCIMENTO").IsNull())
        titulo_receber_novo::Para("O campo Vencimento deve ser informado!", ui::MsgDlgType::mtError);
    if (!DataSet.FieldByName("VALOR").IsNull() && DataSet.FieldByName("VALOR").AsFloat() < 0)
        titulo_receber_novo::Para("O campo Valor não pode ser negativo!", ui::MsgDlgType::mtError);
    db::Field& cliente = DataSet.FieldByName("CODIGO_CLIENTE");
    DataSet.FieldByName("DESCRICAO_TITULO")
        .SetValue(!cliente.IsNull()
                      ? RetornaCampo("ORVEX_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", "", cliente.Value())
                      : RetornaCampo("ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "",
                                     DataSet.FieldByName("CODIGO_EMPENHO").Value()));
    const bool unificado = plano_contas_unificado != 0;
    const core::Variant tipoGrupo = titulo_receber_novo::Consulta(
        "SELECT G.TIPO FROM ORVEX_GER.EMPENHO E, ORVEX_GER.GRUPO_EMPENHO G "
        "WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO",
        {{"EMPENHO", DataSet.FieldByName("CODIGO_EMPENHO").Value()}});
    if (tipoGrupo.AsString() != "R" && tipoGrupo.AsString() != "I")
        titulo_receber_novo::Para(unificado ? "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
                       : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !",
             ui::MsgDlgType::mtError);
    if (unificado) VerificaContaContabil(DataSet);
    DataSet.FieldByName("TIPO_COBRANCA")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA", "",
                               DataSet.FieldByName("ID_ESPECIE_COBRANCA").Value()));
    if (F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->MainTable == &DataSet) {
        F_Titulo_Receber_Novo_Detalhe->ValidaContaCorrente();
        F_Titulo_Receber_Novo_Detalhe->Panel8->SetVisible(!DataSet.FieldByName("SEQ_CONTA_CORRESPONDENTE").IsNull());
    }
    VerificaAdiantamento(DataSet);
    VerificaEntidades(DataSet);
    if (!ValidaDataEmissao(DataSet)) throw core::Abort();
    if (origem != "F") {
        db::Field& usuario = DataSet.FieldByName("USUARIO_APROVA");
        db::Field& criador = DataSet.FieldByName("USUARIO_CRIACAO");
        if (usuario.AsString().empty() && !criador.IsNull()) usuario.SetValue(criador.Value());
        db::Field& data = DataSet.FieldByName("DATA_APROVA");
        db::Field& criacao = DataSet.FieldByName("DATA_CRIACAO");
        if (data.IsNull() && !criacao.IsNull()) data.SetValue(criacao.Value());
    }
    // A due date the company does not collect on moves before the row is stored, so the
    // stored row and the list agree without a second write.
    db::Field& vencimento = DataSet.FieldByName("DATA_VENCIMENTO");
    if (!vencimento.IsNull()) {
        const core::Variant movido =
            titulo_receber_novo::Consulta("SELECT ORVEX_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:EMPRESA, :DATA) FROM DUAL",
                     {{"EMPRESA", DataSet.FieldByName("CODIGO_EMPRESA_LOCAL").Value()},
                      {"DATA", core::Variant(vencimento.AsDateTime().DateOf())}});
        if (!movido.IsNull() && movido.AsDateTime() != vencimento.AsDateTime()) vencimento.SetValue(movido);
    }
}

void TF_Titulo_Receber_Novo::VerificaContaContabil(db::DataSet& DataSet) {
    db::Field& empenho = DataSet.FieldByName("CODIGO_EMPENHO");
    if (empenho.IsNull()) return;
    db::Query conta;
    conta.SetDatabaseName("Data_Base");
    conta.SQL().SetText(
        "SELECT C.CODIGO_CONTA_CONTABIL, C.POSSUI_CENTRO_CUSTO FROM ORVEX_GER.EMPENHO E, ORVEX_FIS.CONTA_CONTABIL C "
        "WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND C.CONTA = E.CODIGO_EMPENHO "
        "AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN "
        "(SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)) "
        "AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0");
    conta.ParamByName("EMPENHO").SetValue(empenho.Value());
    conta.ParamByName("EMPRESA").SetValue(DataSet.FieldByName("CODIGO_EMPRESA").Value());
    conta.Open();
    if (conta.IsEmpty())
        titulo_receber_novo::Para("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
             "configurá-la no cadastro de Plano de Contas! ",
             ui::MsgDlgType::mtError);
    if (conta.FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() == 0) DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
}

void TF_Titulo_Receber_Novo::VerificaAdiantamento(db::DataSet& DataSet) {
    const core::Variant chave = DataSet.FieldByName("CHAVE").Value();
    const core::Variant ligado = titulo_receber_novo::Consulta(
        "SELECT ID_ADIANTAMENTO_FORNECEDOR FROM ORVEX_FIN.ADIANTAMENTO_RESARCIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = :K",
        {{"K", chave}});
    if (!ligado.IsNull()) id_adiantamento_fornecedor = ligado.AsFloat();
    if (id_adiantamento_fornecedor == 0) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT A.DATA_CRIACAO, A.VALOR_ADIANTAMENTO, "
        "(SELECT ROUND(NVL(SUM(V.VALOR_PAGO), 0), 2) FROM ORVEX_MAT.VENCIMENTOS_NOTA V "
        "  WHERE V.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR) PAGO, "
        "(SELECT NVL(SUM(T.VALOR), 0) FROM ORVEX_FIN.ADIANTAMENTO_RESARCIMENTO R, ORVEX_FIN.TITULO_RECEBER T "
        "  WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR "
        "    AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER "
        "    AND T.SEQUENCIAL_TITULO_RECEBER <> NVL(:K, -1)) OUTROS "
        "FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR A WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ID");
    q.ParamByName("K").SetValue(chave);
    q.ParamByName("ID").SetAsFloat(id_adiantamento_fornecedor);
    q.Open();
    if (q.IsEmpty()) return;
    const double valor = DataSet.FieldByName("VALOR").AsFloat();
    const double pago = q.FieldByName("PAGO").AsFloat(), outros = q.FieldByName("OUTROS").AsFloat();
    const double adiantamento = q.FieldByName("VALOR_ADIANTAMENTO").AsFloat();
    if (ArredondaValor(2, valor + pago + outros) <= ArredondaValor(2, adiantamento)) return;
    const auto fmtValor = [](double v) { return titulo_receber_novo::tx::FormatFloat("####0.00", v, titulo_receber_novo::Formato()); };
    std::string texto = "A somatória dos ressarcimentos: " + fmtValor(valor + outros) + " com valor compensado :" +
                        fmtValor(pago) + ", ultrapassa o valor do adiantamento:" + fmtValor(adiantamento) +
                        ". Por Favor, verifique!";
    if (telaAdiantamentoFornecedor != 1)
        texto = "Este título pertence a um Adiantamento de Fornecedores do dia " +
                titulo_receber_novo::tx::DateToStr(q.FieldByName("DATA_CRIACAO").AsDateTime(), titulo_receber_novo::Formato()) + "." + texto;
    ui::ShowMessage(texto, &ModuleApplication());
    throw core::Abort();
}

void TF_Titulo_Receber_Novo::VerificaEntidades(db::DataSet& DataSet) {
    struct Entidade {
        const char* campo;
        const char* tabela;
        const char* chave;
        const char* quem;
    };
    static const Entidade entidades[] = {{"CODIGO_CLIENTE", "ORVEX_FIN.CLIENTE", "CODIGO_CLIENTE", "Cliente"},
                                         {"CODIGO_CLIENTE_EMITENTE", "ORVEX_FIN.CLIENTE", "CODIGO_CLIENTE", "Emitente"},
                                         {"CODIGO_REPRESENTANTE", "ORVEX_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
                                          "Agente"}};
    for (const Entidade& e : entidades) {
        db::Field& f = DataSet.FieldByName(e.campo);
        if (titulo_receber_novo::Vazio(f)) continue;
        // A code with no row has no active entity either.
        const core::Variant id = RetornaCampo(e.tabela, "ID_ENTIDADE", e.chave, "", f.Value());
        if (id.IsNull() || EntidadeAtiva(id.AsFloat()) != 1)
            titulo_receber_novo::Para(std::string("Atenção! Esse ") + e.quem +
                     " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                 ui::MsgDlgType::mtError);
    }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(db::DataSet&) {
    id_adiantamento_fornecedor = 0;
    const receber::NotasSaidaAbertas& janelas = receber::JanelasNotaSaida();
    if (janelas.faturada.aberta && !avulsa)
        ligacoesPendentes.push_back({janelas.faturada.sequencialNotaSaida,
                                     core::Variant(janelas.faturada.sequencialPedido), false});
    if (janelas.avulsa.aberta && avulsa)
        ligacoesPendentes.push_back({janelas.avulsa.sequencialNotaSaida, core::Variant(), false});
    if (cte && id_cte > 0) ligacoesPendentes.push_back({id_cte, core::Variant(), true});
}

void TF_Titulo_Receber_Novo::GravaLigacoesPendentes() {
    std::vector<Ligacao> pendentes;
    pendentes.swap(ligacoesPendentes);
    const core::Variant titulo = Q_Titulo_Receber->FieldByName("CHAVE").Value();
    for (const Ligacao& l : pendentes) {
        db::Query bloco;
        bloco.SetDatabaseName("Data_Base");
        if (l.conhecimento) {
            bloco.SQL().SetText(
                "BEGIN\n"
                "  UPDATE ORVEX_FIS.CTE_TITULO_RECEBER SET ID_CTE = :NOTA\n"
                "   WHERE ID_CTE = :NOTA AND SEQUENCIAL_TITULO_RECEBER = :TITULO;\n"
                "  IF SQL%ROWCOUNT = 0 THEN\n"
                "    INSERT INTO ORVEX_FIS.CTE_TITULO_RECEBER (ID_CTE_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_CTE)\n"
                "    VALUES (ORVEX_FIS.SQ_CTE_TITULO_RECEBER.NEXTVAL, :TITULO, :NOTA);\n"
                "  END IF;\n"
                "END;");
        } else {
            bloco.SQL().SetText(
                "BEGIN\n"
                "  UPDATE ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = :PEDIDO\n"
                "   WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND SEQUENCIAL_TITULO_RECEBER = :TITULO;\n"
                "  IF SQL%ROWCOUNT = 0 THEN\n"
                "    INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,\n"
                "      SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)\n"
                "    VALUES (ORVEX_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :TITULO, :PEDIDO, :NOTA);\n"
                "  END IF;\n"
                "END;");
            bloco.ParamByName("PEDIDO").SetValue(l.pedido);
        }
        bloco.ParamByName("NOTA").SetAsFloat(l.nota);
        bloco.ParamByName("TITULO").SetValue(titulo);
        bloco.ExecSQL();
    }
}

// ---- occurrence report of one title

namespace titulo_receber_novo {

// The report's lines: caption and the query column it shows.
constexpr std::pair<const char*, const char*> kLinhasRelatorio[] = {
    {"Título", "NUMERO_TITULO"},        {"Empresa", "EMPRESA"},           {"Empresa Local", "EMPRESA_LOCAL"},
    {"Espécie", "ESPECIE"},             {"Cliente", "CLIENTE"},           {"Emitente", "EMITENTE"},
    {"Agente", "AGENTE"},               {"Empenho", "EMPENHO"},           {"Banco", "BANCO"},
    {"Emissão", "DATA_EMISSAO"},        {"Vencimento", "DATA_VENCIMENTO"}, {"Moeda", "MOEDA"},
    {"Valor", "VALOR"},                 {"Multa", "MULTA"},               {"Mora Diária", "MORA_DIARIA"},
    {"Desconto", "DESCONTO"},           {"Desconto até", "DATA_DESCONTO"}, {"Abatimento", "ABATIMENTO"},
    {"Valor Atualizado", "VALOR_ATUALIZADO"}, {"Criado por", "USUARIO_CRIACAO"}, {"Criado em", "DATA_CRIACAO"},
    {"Observação", "OBSERVACAO"}};

std::string ArquivoTemporario(const std::string& nome) {
    const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("orvex-receber-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    return (pasta / nome).string();
}

}  // namespace

void TF_Titulo_Receber_Novo::GeraRelatorio(int GeraArquivo, core::DateTime Data, double Chave) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT T.NUMERO_TITULO, "
        "'(' || TO_CHAR(T.CODIGO_EMPRESA, 'FM00') || ') ' || E.RAZAO_SOCIAL EMPRESA, "
        "'(' || TO_CHAR(T.CODIGO_EMPRESA_LOCAL, 'FM00') || ') ' || EL.RAZAO_SOCIAL EMPRESA_LOCAL, "
        "ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO ESPECIE, T.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL CLIENTE, "
        "T.CODIGO_CLIENTE_EMITENTE || ' - ' || EM.RAZAO_SOCIAL EMITENTE, "
        "T.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL AGENTE, T.CODIGO_EMPENHO || ' - ' || EMP.DESCRICAO EMPENHO, "
        "T.CODIGO_BANCO || ' - ' || B.NOME BANCO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, I.DESCRICAO MOEDA, T.VALOR, "
        "T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.ABATIMENTO, "
        "DECODE(T.DATA_BAIXA, NULL, ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER), "
        "  ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)) VALOR_ATUALIZADO, "
        "T.USUARIO_CRIACAO, T.DATA_CRIACAO, T.OBSERVACAO, :HOJE HOJE, "
        "'TR' || T.SEQUENCIAL_TITULO_RECEBER || '_' || TO_CHAR(SYSDATE, 'DDMMYYYY_HH24MISS') ARQUIVO "
        "FROM ORVEX_FIN.TITULO_RECEBER T "
        "LEFT JOIN ORVEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA "
        "LEFT JOIN ORVEX_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL "
        "LEFT JOIN ORVEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO "
        "LEFT JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE "
        "LEFT JOIN ORVEX_FIN.CLIENTE EM ON EM.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE "
        "LEFT JOIN ORVEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE "
        "LEFT JOIN ORVEX_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO "
        "LEFT JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO "
        "LEFT JOIN ORVEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE "
        "WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE");
    q.ParamByName("CHAVE").SetAsFloat(Chave);
    q.ParamByName("HOJE").SetAsDateTime(Data.DateOf());
    q.Open();
    if (q.IsEmpty()) {
        if (GeraArquivo == 0)
            ui::MessageDlg("Não Existe dados para ser impresso.", ui::MsgDlgType::mtInformation, ui::mbOK,
                           &ModuleApplication());
        return;
    }
    for (const char* c : {"VALOR", "MULTA", "DESCONTO", "ABATIMENTO", "VALOR_ATUALIZADO"})
        q.FieldByName(c).SetDisplayFormat(",0.00");
    print::Report relatorio("ppReport_Ocorrencia");
    relatorio.SetReportTitle("Título a Receber Manual");
    relatorio.SetDataSet(&q);
    print::ReportBand& titulo = relatorio.Band(print::BandType::Title);
    titulo.SetHeight(20);
    auto& cabecalho = titulo.Add<print::ReportLabel>("lblTitulo");
    cabecalho.SetCaption("Título a Receber Manual");
    cabecalho.SetBounds(0, 0, 180, 8);
    auto& usuario = titulo.Add<print::ReportLabel>("lblUsuario");
    usuario.SetCaption("Usuário: " + RetornaUsuario());
    usuario.SetBounds(0, 10, 180, 5);
    print::ReportBand& detalhe = relatorio.Band(print::BandType::Detail);
    double y = 0;
    for (const auto& [legenda, campo] : titulo_receber_novo::kLinhasRelatorio) {
        auto& l = detalhe.Add<print::ReportLabel>(std::string("lbl") + campo);
        l.SetCaption(legenda);
        l.SetBounds(0, y, 40, 5);
        auto& v = detalhe.Add<print::ReportDBText>(std::string("txt") + campo);
        v.SetDataSet(&q);
        v.SetDataField(campo);
        v.SetBounds(42, y, 140, 5);
        y += 6;
    }
    detalhe.SetHeight(y);
    if (GeraArquivo != 1) {
        auto* previa = ui::Create<TF_Preview>(this);
        try {
            previa->Execute(relatorio);
        } catch (...) {
            previa->Free();
            throw;
        }
        previa->Free();
        return;
    }
    const std::string arquivo = titulo_receber_novo::ArquivoTemporario(q.FieldByName("ARQUIVO").AsString() + ".PDF");
    relatorio.ExportToPdf(arquivo);
    core::Blob pdf;
    {
        std::ifstream in(arquivo, std::ios::binary);
        pdf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(arquivo);
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    bloco.SQL().SetText(
        "BEGIN\n"
        "  UPDATE ORVEX_FIN.TITULO_RECEBER_ANEXO SET NOME_RELATORIO = :NOME, RELATORIO_APROVACAO = :PDF\n"
        "   WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE;\n"
        "  IF SQL%ROWCOUNT = 0 THEN\n"
        "    INSERT INTO ORVEX_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER,\n"
        "      NOME_RELATORIO, RELATORIO_APROVACAO)\n"
        "    VALUES (ORVEX_FIN.SQ_TITULO_RECEBER_ANEXO.NEXTVAL, :CHAVE, :NOME, :PDF);\n"
        "  END IF;\n"
        "END;");
    bloco.ParamByName("NOME").SetAsString(q.FieldByName("ARQUIVO").AsString() + ".PDF");
    bloco.ParamByName("PDF").SetAsBlob(pdf);
    bloco.ParamByName("CHAVE").SetAsFloat(Chave);
    bloco.ExecSQL();
}
