#include "finance/receivables/Recebimento_Titulo.h"

#include <fmt/format.h>

#include <set>

#include "finance/receivables/ContextoDevolucao.h"
#include "finance/receivables/PrimeirosValores.h"
#include "finance/receivables/Recebimento_Titulo.form.h"
#include "finance/receivables/Recebimento_Titulo_Banco.h"
#include "finance/receivables/Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/EntryGrid2.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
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
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/FormLoader.h"

TF_Recebimento_Titulo* F_Recebimento_Titulo = nullptr;

namespace {

namespace tx = core::text;

enum Criterio { kChave, kNumero, kCliente, kPeriodo, kCodigoBarras, kRepresentante };

constexpr const char* kTipoInvalido = "Tipo de baixa inválida !";
constexpr const char* kTiposAceitos = "CBVDFN";

[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo, ui::WinControl* foco = nullptr) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
    if (foco && foco->CanFocus()) foco->SetFocus();
    throw core::Abort();
}

double Numero(const std::string& texto) {
    const std::string t = tx::Trim(texto);
    if (t.empty()) return 0;
    try {
        return tx::StrToFloat(t);
    } catch (const std::exception&) {
        return 0;
    }
}

bool Liga(const db::Query& p, const char* coluna) { return p.FieldByName(coluna).AsInteger() == 1; }

}  // namespace

const ui::HandlerTable& TF_Recebimento_Titulo::Handlers() {
    return forms::Recebimento_TituloHandlers<TF_Recebimento_Titulo>(&TF_Single_Form::Handlers());
}

TF_Recebimento_Titulo::TF_Recebimento_Titulo(ui::Component* owner) : TF_Single_Form(owner) {
    forms::LoadRecebimento_Titulo(*this, &Handlers());
    DBGrid3->SetOptions(DBGrid3->Options() | ui::dgRowSelect | ui::dgMultiSelect);
    LigaLiquidados();
    DBGrid3->OnTitleClick = [this](ui::Component*, ui::Column* c) { OrdenaGridPorColuna(DBGrid3, c); };
    if (!F_Recebimento_Titulo) F_Recebimento_Titulo = this;
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() {
    if (F_Recebimento_Titulo == this) F_Recebimento_Titulo = nullptr;
}

void TF_Recebimento_Titulo::FormCreate(ui::Component* Sender) {
    TF_Single_Form::FormCreate(Sender);
    sql_anterior_titulo = Q_Titulo_Aberto->SQL().Text();
    sql_anterior = Q_Recebimento_Titulo->SQL().Text();
    sql_anterior_cheque = Q_Cheque_Pre->SQL().Text();
    // The working lines are the session's own; a new window starts without any and commits
    // nothing.
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("DELETE FROM WORK_RECEBIMENTO");
    q.ExecSQL();
}

std::string TF_Recebimento_Titulo::Criterio() const { return ComboBox1->Text(); }

double TF_Recebimento_Titulo::EmpresaLocal() const {
    if (devolucao)
        return Q_Titulo_Aberto->Active() ? Q_Titulo_Aberto->FieldByName("CODIGO_EMPRESA_LOCAL").AsFloat() : 0;
    return DBLookupComboBox1->KeyValue().IsNull() ? 0 : DBLookupComboBox1->KeyValue().AsFloat();
}

void TF_Recebimento_Titulo::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    PageControl1->SetActivePage(tsPendentes);
    Q_Empresa->Close();
    Q_Empresa->Open();
    if (devolucao) {
        b_executaClick(b_executa);
    } else {
        Q_Local->Close();
        Q_Local->Open();
        DBLookupComboBox1->SetKeyValue(RetornaEmpresa());
        DBLookupComboBox3->SetKeyValue(core::Variant(int64_t{0}));
        DataBase->SetDate(core::Clock::Today());
        ComboBox1->SetItemIndex(kChave);
        for (ui::Control* c : std::initializer_list<ui::Control*>{DateEdit1, DateEdit2, b_executa, Label2, Edit2, Edit_Mes,
                                                                  Label6, Edit4, b_cliente})
            c->SetVisible(false);
        Edit1->SetVisible(true);
        b_detalhes->SetEnabled(false);
        b_baixar->SetEnabled(false);
    }
    Q_Tipo_Baixa->Close();
    Q_Tipo_Baixa->Open();
    DBLookupComboBox2->SetKeyValue(core::Variant(int64_t{0}));
    AdrockDateTimeEdit1->SetDate(core::Clock::Today());
    AdrockDateTimeEdit2->SetDate(core::Clock::Today());
    permite_cancelar = static_cast<int>(
        RetornaCampo("ORVEX_RH.FUNCIONARIO", "NVL(CANCELAR_LIQUIDACAO, 0)", "USERNAME", "", core::Variant(RetornaUsuario()))
            .AsInteger());
    if (!devolucao && DataBase->CanFocus()) DataBase->SetFocus();
}

// ---- search

void TF_Recebimento_Titulo::ComboBox1Change(ui::Component*) {
    clausula_in_titulo.clear();
    Q_Titulo_Aberto->Close();
    const int c = ComboBox1->ItemIndex();
    const bool porCliente = c == kCliente || c == kRepresentante;
    Edit1->SetVisible(c == kChave);
    Edit4->SetVisible(c == kNumero || c == kCodigoBarras);
    for (ui::Control* x : std::initializer_list<ui::Control*>{Label2, Edit2, b_cliente, Label6, Edit_Mes})
        x->SetVisible(porCliente);
    DateEdit1->SetVisible(c == kPeriodo);
    DateEdit2->SetVisible(c == kPeriodo);
    b_executa->SetVisible(porCliente || c == kPeriodo);
    if (c == kChave) Edit1->SetText("");
    if (c == kNumero || c == kCodigoBarras) Edit4->SetText("");
    if (porCliente) {
        Label2->SetCaption("");
        Edit2->SetText("");
    }
    if (c == kPeriodo) {
        DateEdit1->SetText("");
        DateEdit2->SetText("");
    }
    b_detalhes->SetEnabled(false);
}

void TF_Recebimento_Titulo::ParametrosTitulos() {
    Q_Titulo_Aberto->ParamByName("EMPRESA").SetValue(DBLookupComboBox3->KeyValue());
    Q_Titulo_Aberto->ParamByName("LOCAL").SetValue(DBLookupComboBox1->KeyValue());
    Q_Titulo_Aberto->ParamByName("DATA_BASE").SetAsDateTime(DataBase->Date());
}

void TF_Recebimento_Titulo::AbreTitulos(const std::string& condicao) {
    Q_Titulo_Aberto->Close();
    Q_Titulo_Aberto->SQL().SetText(sql_anterior_titulo);
    Q_Titulo_Aberto->SQL().Add(condicao);
    ParametrosTitulos();
    Q_Titulo_Aberto->Open();
}

// Keys go into the list as the program writes them, never as typed.
void TF_Recebimento_Titulo::AdicionaTitulo(double chave, ui::Edit* campo) {
    if (!clausula_in_titulo.empty()) clausula_in_titulo += ",";
    clausula_in_titulo += fmt::format("{:.0f}", chave);
    AbreTitulos("AND SEQUENCIAL_TITULO_RECEBER IN (" + clausula_in_titulo + ")");
    campo->SetText("");
    if (campo->CanFocus()) campo->SetFocus();
}

namespace {

// The first title of the company and local company found by a column.
core::Variant ProcuraTitulo(const std::string& coluna, const core::Variant& valor, double empresa, double local,
                            bool soAbertos) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.TITULO_RECEBER WHERE " + coluna +
                    " = :VALOR AND CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, CODIGO_EMPRESA, :CODIGO_EMPRESA)"
                    " AND CODIGO_EMPRESA_LOCAL = :LOCAL" +
                    std::string(soAbertos ? " AND DATA_BAIXA IS NULL" : "") + " ORDER BY SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("VALOR").SetValue(valor);
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    q.ParamByName("LOCAL").SetAsFloat(local);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

}  // namespace

void TF_Recebimento_Titulo::Edit1Exit(ui::Component*) {
    const double chave = Numero(Edit1->Text());
    if (chave == 0) return;
    const double empresa = DBLookupComboBox3->KeyValue().IsNull() ? 0 : DBLookupComboBox3->KeyValue().AsFloat();
    const core::Variant achado =
        ProcuraTitulo("SEQUENCIAL_TITULO_RECEBER", core::Variant(chave), empresa, EmpresaLocal(), true);
    if (achado.IsNull())
        Recusa("Título receber inexistente nesta empresa ou já liquidado !", ui::MsgDlgType::mtError, Edit1);
    AdicionaTitulo(achado.AsFloat(), Edit1);
}

void TF_Recebimento_Titulo::InsereTitulos1Click(ui::Component*) {
    Edit1Exit(Edit1);
    if (Edit1->CanFocus()) Edit1->SetFocus();
}

void TF_Recebimento_Titulo::Edit4Exit(ui::Component*) {
    const std::string texto = tx::Trim(Edit4->Text());
    if (texto.empty()) return;
    const double empresa = DBLookupComboBox3->KeyValue().IsNull() ? 0 : DBLookupComboBox3->KeyValue().AsFloat();
    const bool barras = ComboBox1->ItemIndex() == kCodigoBarras;
    const core::Variant achado = ProcuraTitulo(barras ? "NUMERO_TITULO_BANCO" : "NUMERO_TITULO", core::Variant(texto),
                                               empresa, EmpresaLocal(), !barras);
    if (achado.IsNull())
        Recusa(barras ? "Título receber inexistente nesta empresa!"
                      : "Título receber inexistente nesta empresa ou já liquidado!",
               ui::MsgDlgType::mtError, Edit4);
    AdicionaTitulo(achado.AsFloat(), Edit4);
}

void TF_Recebimento_Titulo::InsereTtulos1Click(ui::Component*) {
    Edit4Exit(Edit4);
    if (Edit4->CanFocus()) Edit4->SetFocus();
}

void TF_Recebimento_Titulo::Edit2Exit(ui::Component*) {
    Label2->SetCaption("");
    const core::Variant codigo(Numero(Edit2->Text()));
    Label2->SetCaption(ComboBox1->ItemIndex() == kCliente
                           ? RetornaCampo("ORVEX_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", "", codigo).AsString()
                           : RetornaCampo("ORVEX_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", "", codigo)
                                 .AsString());
}

void TF_Recebimento_Titulo::Edit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) ui::Dispatch::Click(*b_cliente);
}

void TF_Recebimento_Titulo::b_clienteClick(ui::Component*) {
    if (Edit2->CanFocus()) Edit2->SetFocus();
    const bool cliente = ComboBox1->ItemIndex() == kCliente;
    db::Query& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL().SetText(cliente ? "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_CLIENTE \"Código\", NOME_FANTAZIA \"Fantasia\" "
                              "FROM ORVEX_FIN.CLIENTE WHERE RAZAO_SOCIAL LIKE :WORDSEARCH ORDER BY 1"
                            : "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\" "
                              "FROM ORVEX_FIN.REPRESENTANTE WHERE RAZAO_SOCIAL LIKE :WORDSEARCH ORDER BY 1");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    Edit2->SetText(v.AsString());
    Edit2Exit(Edit2);
}

void TF_Recebimento_Titulo::Edit_MesExit(ui::Component*) { b_executaClick(b_executa); }

void TF_Recebimento_Titulo::b_executaClick(ui::Component*) {
    Q_Titulo_Aberto->Close();
    const receber::ContextoDevolucao* contexto = receber::Devolucao();
    Q_Titulo_Aberto->SQL().SetText(devolucao && contexto ? contexto->SqlTitulosAbertos() : sql_anterior_titulo);
    const int c = ComboBox1->ItemIndex();
    if (c != kCliente && c != kRepresentante) {
        Q_Titulo_Aberto->SQL().Add(" AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) ");
        if (DateEdit2->Date() < DateEdit1->Date()) {
            DateEdit1->SetText("");
            Recusa("Data Inicial não pode ser maior que Data Final !", ui::MsgDlgType::mtError, DateEdit1);
        }
        Q_Titulo_Aberto->ParamByName("INICIAL").SetAsDateTime(DateEdit1->Date());
        Q_Titulo_Aberto->ParamByName("FINAL").SetAsDateTime(DateEdit2->Date());
        ParametrosTitulos();
        Q_Titulo_Aberto->Open();
    } else if (Numero(Edit2->Text()) != 0) {
        Q_Titulo_Aberto->SQL().Add(c == kCliente ? "AND CODIGO_CLIENTE = :CODIGO " : "AND CODIGO_REPRESENTANTE = :CODIGO ");
        Q_Titulo_Aberto->SQL().Add(
            "AND TO_CHAR(Data_Vencimento, 'MM') = DECODE( :MES, '00', TO_CHAR(Data_Vencimento, 'MM'), :MES ) ");
        Q_Titulo_Aberto->ParamByName("CODIGO").SetAsFloat(Numero(Edit2->Text()));
        ParametrosTitulos();
        const int mes = std::clamp(static_cast<int>(Numero(Edit_Mes->Text())), 0, 12);
        Q_Titulo_Aberto->ParamByName("MES").SetAsString(fmt::format("{:02d}", mes));
        Q_Titulo_Aberto->Open();
    }
    PageControl1->SetActivePage(tsPendentes);
}

void TF_Recebimento_Titulo::Reativa_Sql(ui::Component*) {
    if (ComboBox1->ItemIndex() != kPeriodo) {
        // A list never searched has nothing to refresh.
        if (!Q_Titulo_Aberto->Active()) return;
        Q_Titulo_Aberto->Close();
        Q_Titulo_Aberto->Open();
        return;
    }
    Q_Titulo_Aberto->Close();
    Q_Titulo_Aberto->SQL().SetText(sql_anterior_titulo);
    Q_Titulo_Aberto->SQL().Add(" AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) ");
    Q_Titulo_Aberto->ParamByName("INICIAL").SetAsDateTime(DateEdit1->Date());
    Q_Titulo_Aberto->ParamByName("FINAL").SetAsDateTime(DateEdit2->Date());
    ParametrosTitulos();
    Q_Titulo_Aberto->Open();
    b_detalhes->SetEnabled(PageControl1->ActivePage() == tsPendentes && !Q_Titulo_Aberto->IsEmpty());
}

void TF_Recebimento_Titulo::DataBaseEnter(ui::Component*) { v_data_base = DataBase->Date(); }

void TF_Recebimento_Titulo::DataBaseExit(ui::Component*) {
    if (DataBase->Date() == v_data_base) return;
    Q_Titulo_Aberto->ParamByName("DATA_BASE").SetAsDateTime(DataBase->Date());
    Reativa_Sql(DataBase);
}

void TF_Recebimento_Titulo::DBLookupComboBox1CloseUp(ui::Component*) {
    const ui::Control* destino = ActiveControl();
    if (destino == DataBase || destino == DateEdit1 || destino == DateEdit2 || destino == AdrockDateTimeEdit1 ||
        destino == AdrockDateTimeEdit2)
        return;
    DBLookupComboBox3->SetKeyValue(Q_Local->FieldByName("CODIGO_EMPRESA").Value());
}

void TF_Recebimento_Titulo::Q_Titulo_AbertoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR", "VALOR_RECEBIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "ACRESCIMO1", "DESCONTO1"})
        DataSet.FieldByName(c).SetDisplayFormat("##,###,##0.00");
    b_detalhes->SetEnabled(!DataSet.IsEmpty());
}

void TF_Recebimento_Titulo::DBGrid3DblClick(ui::Component*) {
    if (b_detalhes->Enabled()) b_detalhesClick(b_detalhes);
}

void TF_Recebimento_Titulo::b_detalhesClick(ui::Component*) {
    auto* lista = ui::Create<TF_Titulo_Receber_Novo>(&ModuleApplication());
    db::Query& q = *lista->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("EMPRESA").SetValue(Q_Titulo_Aberto->FieldByName("CODIGO_EMPRESA").Value());
    q.ParamByName("CHAVE").SetValue(Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p).SetAsString("S");
    q.Open();
    TF_Titulo_Receber_Novo_Detalhe* detalhe = F_Titulo_Receber_Novo_Detalhe;
    try {
        HabilitaControles(detalhe, false);
        detalhe->B_Sair->SetEnabled(true);
        detalhe->ShowModal();
    } catch (...) {
        lista->Release();
        throw;
    }
    lista->Release();
}

// ---- settlement type and run

void TF_Recebimento_Titulo::Edit3Exit(ui::Component*) {
    const double codigo = Numero(Edit3->Text());
    if (codigo == 0) {
        b_baixar->SetEnabled(false);
        return;
    }
    const std::string condicao = "RECEBER = 1 AND orvex_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1";
    Label4->SetCaption(
        RetornaCampo("Orvex_Fin.Tipo_Baixa", "Descricao", "codigo_tipo_baixa", condicao, core::Variant(codigo)).AsString());
    v_tipo_baixa = RetornaCampo("Orvex_Fin.Tipo_Baixa", "Tipo", "codigo_tipo_baixa", condicao, core::Variant(codigo)).AsString();
    if (v_tipo_baixa.empty()) {
        b_baixar->SetEnabled(false);
        throw core::Abort();
    }
    if (v_tipo_baixa.size() != 1 || std::string(kTiposAceitos).find(v_tipo_baixa) == std::string::npos) {
        b_baixar->SetEnabled(false);
        Recusa(std::string(kTipoInvalido) + "\n" +
                   "Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', 'Cancelamento', "
                   "'Desconto Folha', 'Conversão' e 'A Vista'.",
               ui::MsgDlgType::mtInformation);
    }
    b_baixar->SetEnabled(true);
    DBGrid3->SetOptions(v_tipo_baixa == "B" || v_tipo_baixa == "C" || v_tipo_baixa == "V"
                            ? DBGrid3->Options() | ui::dgMultiSelect
                            : DBGrid3->Options() & ~ui::dgMultiSelect);
}

void TF_Recebimento_Titulo::Edit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) ui::Dispatch::Click(*b_tipobaixa);
}

void TF_Recebimento_Titulo::b_tipobaixaClick(ui::Component*) {
    db::Query& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL().SetText(
        "SELECT Descricao \"Descrição\", Codigo_Tipo_Baixa \"Código\", DECODE(Tipo,'C', 'Cheque Pré-Datado', 'B', 'Banco', "
        "'N', 'Cancelamento', 'F', 'Desconto Folha', 'D', 'A Vista', 'V', 'Conversão', '') \"Tipo\" "
        "FROM ORVEX_FIN.Tipo_Baixa WHERE Descricao LIKE :WORDSEARCH AND Tipo IN ('C', 'B', 'N', 'D', 'F', 'V' ) "
        "AND RECEBER = 1 AND orvex_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    Edit3->SetText(v.AsString());
    Edit3Exit(Edit3);
}

void TF_Recebimento_Titulo::b_baixarClick(ui::Component* Sender) {
    if (Numero(Edit3->Text()) == 0) {
        b_baixar->SetEnabled(false);
        Recusa(kTipoInvalido, ui::MsgDlgType::mtInformation, Edit3);
    }
    Edit3Exit(Sender);
    db::Query exec;
    exec.SetDatabaseName("Data_Base");
    exec.SQL().SetText("delete from work_recebimento");
    exec.ExecSQL();
    LimpaClausulaIn(1);
    ui::BookmarkList& marcados = DBGrid3->SelectedRows();
    if (Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty()) {
        const db::Bookmark atual = Q_Titulo_Aberto->GetBookmark();
        for (int i = 0; i < marcados.Count(); ++i) {
            Q_Titulo_Aberto->GotoBookmark(marcados.Items(i));
            InsereClausulaIn(1, Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
        }
        Q_Titulo_Aberto->GotoBookmark(atual);
    }
    db::Query bloqueados;
    bloqueados.SetDatabaseName("Data_Base");
    bloqueados.SQL().SetText(
        "SELECT DISTINCT T.NUMERO_TITULO FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.TIPO_BAIXA_ESPECIE_COBRANCA B "
        "WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1) "
        "AND B.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND B.CODIGO_TIPO_BAIXA = :TIPO");
    bloqueados.ParamByName("TIPO").SetAsFloat(Numero(Edit3->Text()));
    bloqueados.Open();
    if (!bloqueados.IsEmpty()) {
        std::string numeros;
        for (; !bloqueados.Eof(); bloqueados.Next())
            numeros += (numeros.empty() ? "" : ", ") + bloqueados.Fields(0).AsString();
        Recusa("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): " + numeros + "!",
               ui::MsgDlgType::mtInformation);
    }
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaLocal());
    Q_Parametros->Open();
    if (Q_Parametros->IsEmpty())
        Recusa("Atenção! É preciso configurar a tabela de parâmetros financeiros!", ui::MsgDlgType::mtWarning);
    const int c = ComboBox1->ItemIndex();
    const bool direto = v_tipo_baixa == "D" || v_tipo_baixa == "F" || v_tipo_baixa == "N";
    if ((c == kChave || c == kNumero || c == kCodigoBarras) && !direto && Q_Titulo_Aberto->Active() &&
        !Q_Titulo_Aberto->IsEmpty())
        marcados.SetCurrentRowSelected(true);
    if (direto) {
        Q_Recebimento_Titulo->Close();
        Q_Recebimento_Titulo->SQL().SetText(sql_anterior);
        Q_Recebimento_Titulo->Open();
        InsereLinha();
        AbreLinhas("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (" +
                   fmt::format("{:.0f}", Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat()) + ")");
        LiquidaDireto();
        Q_Recebimento_Titulo->Close();
        Q_Recebimento_Titulo->SQL().SetText(sql_anterior);
    } else {
        const std::string chaves = FazLinhas();
        AbreLinhas("AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (" +
                   chaves + ")");
        if (v_tipo_baixa == "B") {
            AbreBanco(Q_Recebimento_Titulo->RecordCount());
        } else if (v_tipo_baixa == "C") {
            LiquidaCheques();
        } else {
            db::Query clientes;
            clientes.SetDatabaseName("Data_Base");
            clientes.SQL().SetText(
                "SELECT COUNT(DISTINCT T.CODIGO_CLIENTE) FROM WORK_RECEBIMENTO W, ORVEX_FIN.TITULO_RECEBER T "
                "WHERE T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER");
            clientes.Open();
            if (clientes.Fields(0).AsInteger() > 1)
                Recusa("ATENÇÃO: Os titulos devem ser do mesmo cliente !", ui::MsgDlgType::mtError);
            LiquidaConversao();
        }
        Q_Recebimento_Titulo->Close();
        Q_Recebimento_Titulo->SQL().SetText(sql_anterior);
    }
    Reativa_Sql(Sender);
}

// One line for the current open title with its first amounts; posted and stored at once.
void TF_Recebimento_Titulo::InsereLinha() {
    db::Query& t = *Q_Titulo_Aberto;
    db::Query& l = *Q_Recebimento_Titulo;
    db::Query& p = *Q_Parametros;
    l.Append();
    l.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetValue(t.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    l.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetAsFloat(1);
    l.FieldByName("SEQUENCIAL_CHEQUE_PRE").SetAsFloat(1);
    receber::ValoresLinha v;
    if (!(devolucao && devolucao_integral && (v_tipo_baixa == "D" || v_tipo_baixa == "F" || v_tipo_baixa == "N"))) {
        receber::TituloAberto aberto;
        aberto.valorAberto = t.FieldByName("VALOR_ABERTO").AsFloat();
        aberto.valorAtualizado = t.FieldByName("VALOR_ATUALIZADO").AsFloat();
        aberto.valorMulta = t.FieldByName("VALOR_MULTA").AsFloat();
        aberto.valorMora = t.FieldByName("VALOR_MORA").AsFloat();
        aberto.diasAtraso = static_cast<int>(t.FieldByName("DIAS_ATRASO_BASE").AsInteger());
        aberto.dataDesconto = t.FieldByName("DATA_DESCONTO").Value();
        aberto.desconto = t.FieldByName("DESCONTO").AsFloat();
        aberto.abatimento = t.FieldByName("ABATIMENTO").AsFloat();
        receber::DestinoValores d;
        d.acrescimo1Multa = Liga(p, "REC_ACRESCIMO1_MULTA");
        d.acrescimo1Mora = Liga(p, "REC_ACRESCIMO1_MORA");
        d.acrescimo2Multa = Liga(p, "REC_ACRESCIMO2_MULTA");
        d.acrescimo2Mora = Liga(p, "REC_ACRESCIMO2_MORA");
        d.desconto1DescontoAte = Liga(p, "REC_DESCONTO1_DESCONTO_ATE");
        d.desconto2DescontoAte = Liga(p, "REC_DESCONTO2_DESCONTO_ATE");
        d.desconto1Abatimento = Liga(p, "REC_DESCONTO1_ABATIMENTO");
        d.desconto2Abatimento = Liga(p, "REC_DESCONTO2_ABATIMENTO");
        v = receber::PrimeirosValores(aberto, d, DataBase->Date());
        for (const auto& [conta, numero] : {std::pair{"CONTA_CA1", "NUMERO_ACRESCIMO1"}, std::pair{"CONTA_CA2", "NUMERO_ACRESCIMO2"},
                                            std::pair{"CONTA_CD1", "NUMERO_DESCONTO1"}, std::pair{"CONTA_CD2", "NUMERO_DESCONTO2"}})
            l.FieldByName(conta).SetValue(p.FieldByName(numero).Value());
    }
    l.FieldByName("VALOR_LIQUIDO").SetAsFloat(v.valorLiquido);
    l.FieldByName("VALOR_BRUTO").SetAsFloat(v.valorBruto);
    l.FieldByName("ACRESCIMO1").SetAsFloat(v.acrescimo1);
    l.FieldByName("ACRESCIMO2").SetAsFloat(v.acrescimo2);
    l.FieldByName("DESCONTO1").SetAsFloat(v.desconto1);
    l.FieldByName("DESCONTO2").SetAsFloat(v.desconto2);
    l.FieldByName("CODIGO_TIPO_BAIXA").SetAsFloat(Numero(Edit3->Text()));
    l.FieldByName("DATA").SetAsDateTime(DataBase->Date());
    l.Post();
    l.ApplyUpdates();
    l.CommitUpdates();
}

// One line per marked title (the current one when none is), their keys as the list's IN.
std::string TF_Recebimento_Titulo::FazLinhas() {
    Q_Recebimento_Titulo->Close();
    Q_Recebimento_Titulo->SQL().SetText(sql_anterior);
    Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo);
    Q_Recebimento_Titulo->Open();
    std::string chaves;
    const auto junta = [&] {
        chaves += (chaves.empty() ? "" : ",") +
                  fmt::format("{:.0f}", Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
    };
    ui::BookmarkList& marcados = DBGrid3->SelectedRows();
    if (marcados.Count() == 0) {
        InsereLinha();
        junta();
    } else {
        Q_Titulo_Aberto->DisableControls();
        for (Q_Titulo_Aberto->First(); !Q_Titulo_Aberto->Eof(); Q_Titulo_Aberto->Next()) {
            if (!marcados.CurrentRowSelected()) continue;
            InsereLinha();
            junta();
        }
        Q_Titulo_Aberto->First();
        Q_Titulo_Aberto->EnableControls();
    }
    marcados.Clear();
    return chaves;
}

void TF_Recebimento_Titulo::AbreLinhas(const std::string& condicao) {
    Q_Recebimento_Titulo->Close();
    Q_Recebimento_Titulo->SQL().SetText(sql_anterior);
    Q_Recebimento_Titulo->SQL().Add(condicao);
    Q_Recebimento_Titulo->Open();
}

void TF_Recebimento_Titulo::AbreBanco(int linhas) {
    double total = 0;
    for (Q_Recebimento_Titulo->First(); !Q_Recebimento_Titulo->Eof(); Q_Recebimento_Titulo->Next())
        total += Q_Recebimento_Titulo->FieldByName("VALOR_LIQUIDO").AsFloat();
    Q_Recebimento_Titulo->First();
    db::Query empresa;
    empresa.SetDatabaseName("Data_Base");
    empresa.SQL().SetText(
        "SELECT E.CODIGO_HISTORICO_RECEBIMENTO CODIGO_HISTORICO, I.CODIGO_INDICE, I.DESCRICAO FROM ORVEX_FIS.EMPRESA E "
        "LEFT JOIN ORVEX_FIN.INDICE I ON I.CODIGO_INDICE = E.CODIGO_INDICE WHERE E.CODIGO_EMPRESA = :EMPRESA");
    empresa.ParamByName("EMPRESA").SetAsFloat(EmpresaLocal());
    empresa.Open();
    F_Recebimento_Titulo_Banco = ui::Create<TF_Recebimento_Titulo_Banco>(&ModuleApplication());
    TF_Recebimento_Titulo_Banco& banco = *F_Recebimento_Titulo_Banco;
    try {
        banco.DateEdit1->SetDate(DataBase->Date());
        banco.Label9->SetCaption(tx::FormatFloat("#,###,###,##0.00", total));
        banco.Edit7->SetText(linhas == 1 ? Q_Recebimento_Titulo->FieldByName("NUMERO_TITULO").AsString() : "DIVERSOS");
        banco.Edit5->SetText(empresa.IsEmpty() ? "" : empresa.FieldByName("CODIGO_HISTORICO").AsString());
        banco.Edit5Exit(b_baixar);
        banco.Label14->SetCaption(empresa.IsEmpty() ? "" : empresa.FieldByName("DESCRICAO").AsString());
        Q_Movimento->Close();
        Q_Movimento->ParamByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetAsFloat(0);
        Q_Movimento->Open();
        banco.operacao = "N";
        banco.ShowModal();
    } catch (...) {
        banco.Release();
        F_Recebimento_Titulo_Banco = nullptr;
        throw;
    }
    banco.Release();
    F_Recebimento_Titulo_Banco = nullptr;
}

// Typed account numbers become the keys stored, of the local company or its branches.
void TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost(db::DataSet& DataSet) {
    const std::string condicao = fmt::format(
        "codigo_empresa = {0:.0f} OR codigo_empresa IN (SELECT codigo_empresa FROM orvex_fis.filial "
        "WHERE codigo_empresa_filial = {0:.0f})",
        EmpresaLocal());
    for (const auto& [numero, chave] :
         {std::pair{"CONTA_CA1", "CONTA_ACRESCIMO1"}, std::pair{"CONTA_CA2", "CONTA_ACRESCIMO2"},
          std::pair{"CONTA_CD1", "CONTA_DESCONTO1"}, std::pair{"CONTA_CD2", "CONTA_DESCONTO2"}}) {
        const db::Field& n = DataSet.FieldByName(numero);
        DataSet.FieldByName(chave).SetValue(
            n.IsNull() || n.AsFloat() == 0
                ? core::Variant()
                : RetornaCampo("ORVEX_FIS.Conta_Contabil", "Codigo_Conta_Contabil", "Conta", condicao,
                               core::Variant(n.AsString())));
    }
}

void TF_Recebimento_Titulo::Q_Recebimento_TituloAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR",
                          "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"})
        DataSet.FieldByName(c).SetDisplayFormat("##,###,##0.00");
}

void TF_Recebimento_Titulo::Q_MovimentoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Q_Recebimento_Titulo->FieldByName("CODIGO_EMPRESA").Value());
}

// The direct kinds settle the one line as the clerk leaves it in the line editor.
void TF_Recebimento_Titulo::LiquidaDireto() {
    auto* editor = ui::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    int salvo = 0;
    try {
        editor->AdrockDBDateTimeEdit1->SetEnabled(true);
        editor->AdrockDBDateTimeEdit1->SetColor(ui::clWindow);
        editor->AlteraRegistro(Q_Recebimento_Titulo);
        salvo = static_cast<int>(editor->Tag());
    } catch (...) {
        editor->Release();
        throw;
    }
    editor->Release();
    if (salvo != 1) return;
    db::Query& l = *Q_Recebimento_Titulo;
    db::Query fatura;
    fatura.SetDatabaseName("Data_Base");
    fatura.SQL().SetText(
        "INSERT INTO ORVEX_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,"
        " CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,"
        " CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO, USUARIO, DATA_CRIACAO) VALUES (ORVEX_FIN.SQ_RECEBIMENTO_FATURA.NEXTVAL,"
        " :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1,"
        " :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, :OBSERVACAO,"
        " USER, SYSDATE)");
    for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1",
                          "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
        fatura.ParamByName(c).SetAsFloat(l.FieldByName(c).AsFloat());
    for (const char* c : {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
        fatura.ParamByName(c).SetAsFloat(l.FieldByName(c).IsNull() ? 0 : l.FieldByName(c).AsFloat());
    fatura.ParamByName("DATA").SetAsDateTime(l.FieldByName("DATA").AsDateTime());
    fatura.ParamByName("OBSERVACAO").SetAsString(l.FieldByName("OBSERVACAO").AsString());
    fatura.ExecSQL();
    db::Query estado;
    estado.SetDatabaseName("Data_Base");
    estado.SQL().SetText("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(:TITULO); END;");
    estado.ParamByName("TITULO").SetAsFloat(l.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
    estado.ExecSQL();
}

// Marked rows, and the current one while the grid has the focus, are written in white.
void TF_Recebimento_Titulo::DBGrid3DrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                                  ui::GridDrawState State) {
    if (((State & ui::gdSelected) && DBGrid3->Focused()) || DBGrid3->SelectedRows().CurrentRowSelected())
        DBGrid3->Canvas().Style.Font.FontColor = ui::clWhite;
    DBGrid3->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Recebimento_Titulo::ExecutaConsulta1Click(ui::Component*) {
    if (b_executa->Visible()) ui::Dispatch::Click(*b_executa);
}

void TF_Recebimento_Titulo::MenuItem1Click(ui::Component*) { Close(); }

void TF_Recebimento_Titulo::MenuItem2Click(ui::Component*) {
    if (SpeedButton1->Visible()) ui::Dispatch::Click(*SpeedButton1);
}
